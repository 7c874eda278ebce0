#!/usr/bin/env bash
# A crash inside the space-frame geometry Finish: the suite is killed (SIGKILL) just before each
# rename the Finish makes in turn, while a 9 m column is saved over a 3 m one that was analysed.
# After a restart, the analysis of the frame (geometry form closed without Finish, loads finished)
# must be of the frame saved in column.CCC, or refused; never the other column's with exit 0.
# The temporaries the killed save left are gone once the engines have run and the geometry is
# finished again.
set -uo pipefail
driver="$1"
shim="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
[[ -n "${KVT_KEEP_WORK:-}" ]] || trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"  # settings stay out of the real home
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

drive_run() {  # drive_run DRIVE SCRIPT OUT [env...]: the transcript in OUT
  local drive="$1" script="$2" out="$3"
  shift 3
  env "$@" "$driver" --drive-c "$drive" "$script" >"$out" 2>"$out.err"
}

# The 3 m column through the whole road; its top moves P L^3 / 3 E I = 0.00237 m.
start="$work/start"
mkdir -p "$start"
drive_run "$start" "$here/space_frame_road.drive" "$work/road.out"
grep -q '^4,.00237' "$start/KVT/DISPL.DAT" 2>/dev/null ||
  fail "the 3 m column road does not give 0.00237 m at freedom 4"

# The renames of the Finish: those that come after the file dialog of the 9 m save.
probe="$work/probe"
cp -r "$start" "$probe"
drive_run "$probe" "$here/kill_in_finish/finish_nine_metres.script" "$work/probe.out" \
  LD_PRELOAD="$shim" KVT_RENAME_LOG="$work/renames"
grep -qi 'column.CCC$' "$work/renames" 2>/dev/null || fail "the 9 m Finish renamed no column.CCC"
mapfile -t renames < <(grep -iE '/(column\.CCC|APM1[124]\.CVL|GEOMETRY\.SET)$' "$work/renames" |
  cut -d' ' -f1 | sort -un)
[[ ${#renames[@]} -ge 2 ]] || fail "the Finish made fewer than two renames"

# Freedom 4 of the column as saved in column.CCC: its Z is field 6 of line 3.
expected_for() {
  local z
  z="$(find "$1" -ipath '*/kvt/qubren/column.ccc' -exec sed -n '3p' {} \; | tr -d '\r' |
    cut -d, -f6)"
  case "$z" in
    3) echo ".00237" ;;
    9) echo ".064" ;;
    *) echo "unknown" ;;
  esac
}

for n in "${renames[@]}"; do
  d="$work/kill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$here/kill_in_finish/finish_nine_metres.script" "$work/kill$n.out" \
    LD_PRELOAD="$shim" KVT_KILL_AT_RENAME="$n"
  want="$(expected_for "$d")"
  drive_run "$d" "$here/kill_in_finish/analyse_after_restart.script" "$work/after$n.out"
  if grep -q 'engine C:\\KVT\\PREP3DF.EXE -> exit 0' "$work/after$n.out"; then
    got="$(grep '^4,' "$d/KVT/DISPL.DAT" | tr -d '\r' | cut -d, -f2)"
    [[ "$got" == "$want"* ]] ||
      fail "killed at rename $n: the analysis gives $got at freedom 4, the saved column $want"
  elif ! grep -q 'engine C:\\KVT\\PREP3DF.EXE -> exit' "$work/after$n.out"; then
    fail "killed at rename $n: PREP3DF did not run after the restart"
    cat "$work/after$n.out"
  fi
  left="$(find "$d/KVT" -maxdepth 1 -name '*~*')"
  [[ -z "$left" ]] || fail "killed at rename $n: temporaries left in the working folder: $left"
  # Finishing the geometry again clears what the killed save left beside column.CCC.
  drive_run "$d" "$here/kill_in_finish/finish_nine_metres.script" "$work/again$n.out"
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at rename $n: temporaries left after a new Finish: $left"
done

exit $((failures > 0))
