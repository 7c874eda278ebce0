#!/usr/bin/env bash
# The clearing at a start: files whose names end in "~" and six letters or digits that the user
# saved or laid (in C:\KVT, in QUBREN, in folders of the user's own, at any depth) are kept byte
# for byte, while the temporaries of saves killed part-way are cleared wherever those saves were
# writing: in C:\KVT, outside it, and deeper than two folders below it.
# Usage: startup_keeps_user_files.sh DRIVER SHIM
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"

drive="$work/drive"
mkdir -p "$drive"
drive_run "$drive" "$here/kill_in_finish/restart.script" "$work/first.out"
[[ -d "$drive/KVT/Qubren" || -d "$drive/KVT/QUBREN" ]] || fail "the first start made no QUBREN"
qubren="$(find "$drive/KVT" -maxdepth 1 -iname qubren | head -1)"
mkdir -p "$drive/Work" "$qubren/a/b/c"

# A note saved through the viewer's Save As under such a name.
cat >"$work/note.script" <<'EOF'
show frmMain
type frmMain.rtbBody the final design note
answer file C:\KVT\QUBREN\note~FINAL1
click frmMain.mnuFile_SaveAs
EOF
drive_run "$drive" "$work/note.script" "$work/note.out"
note="$(find "$qubren" -maxdepth 1 -name 'note~FINAL1' | head -1)"
[[ -n "$note" ]] || fail "the viewer did not save note~FINAL1"

# The user's files: a path of the drive, then what it holds.
user_files=(
  "KVT/QUBREN/p1.dat~backup|the first frame, kept aside"
  "KVT/QUBREN/plan.drg~OLD123|an old plan"
  "KVT/Design~FINAL1|the final design"
  "KVT/QUBREN/frame~123456|frame notes"
  "KVT/MYCALC~ABC123|a calculation"
  "KVT/QUBREN/a/b/c/deep~XYZ789|three folders down"
  "Work/report.DOC~Q1W2E3|in a folder of the user's own"
)
for row in "${user_files[@]}"; do
  at="${row%%|*}"
  at="${at/KVT\/QUBREN/${qubren#$drive/}}"
  printf '%s\r\n' "${row#*|}" >"$drive/$at"
done

# Every one of them, to be found unchanged after each start that follows.
find "$drive" -type f -name '*~*' | sort | while read -r f; do
  echo "== ${f#$drive/}"
  cat "$f"
done >"$work/kept.before"

# Saves killed before their first write, each into a folder of its own: the temporary each one
# made is left on the drive for the next start (the next driver run's) to clear.
killed_saves=(
  'C:\Work\note.DOC'
  'C:\KVT\QUBREN\a\b\c\note.DOC'
  'C:\KVT\note.DOC'
)
for target in "${killed_saves[@]}"; do
  printf 'show frmMain\ntype frmMain.rtbBody a note never saved\nanswer file %s\nclick frmMain.mnuFile_SaveAs\n' \
    "$target" >"$work/killed.script"
  drive_run "$drive" "$work/killed.script" "$work/killed.out" LD_PRELOAD="$shim" \
    KVT_KILL_AT_WRITE=1
  left="$(find "$drive" -type f -name 'note.DOC~*' | wc -l)"
  [[ $left -eq 1 ]] || fail "the save into $target killed: $left temporaries where one was expected"
done

drive_run "$drive" "$here/kill_in_finish/restart.script" "$work/restart.out"

find "$drive" -type f -name '*~*' ! -name 'note.DOC~*' | sort | while read -r f; do
  echo "== ${f#$drive/}"
  cat "$f"
done >"$work/kept.after"
if ! cmp -s "$work/kept.before" "$work/kept.after"; then
  fail "the start changed or removed files of the user's"
  diff "$work/kept.before" "$work/kept.after"
fi
left="$(find "$drive" -name 'note.DOC*' | sed "s|^$drive/||")"
[[ -z "$left" ]] || fail "temporaries of the killed saves left after the start: $left"

# The note saved under its own name opens again after the start.
cat >"$work/open.script" <<'EOF'
show frmMain
answer file C:\KVT\QUBREN\note~FINAL1
click frmMain.tblFile file_open
print frmMain.rtbBody.Text
EOF
drive_run "$drive" "$work/open.script" "$work/open.out"
grep -q 'the final design note' "$work/open.out" ||
  fail "note~FINAL1 does not open after the start: $(tail -3 "$work/open.out")"

exit $((failures > 0))
