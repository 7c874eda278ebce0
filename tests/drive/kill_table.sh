#!/usr/bin/env bash
# The kill table: a Finish or a Save of the suite killed (SIGKILL, nothing cleaned up) just
# before each rename it makes and before each write into one of its temporaries, the suite then
# started again on that drive, and then the step that reads what was saved (an engine run, the
# form or editor opened again). After each kill the row's files must be all as they were or all
# as saved, no temporary ("name~XXXXXX") may be left once the suite has started again, and the
# next step must give what it gives on the old files or on the new ones, whichever stand.
#
# A row is a folder kill_table/NAME holding:
#   files         the row's files, one a line, as paths of the drive ("KVT/csl.cvl"), any case
#   drive/        (optional) files laid on the fresh drive first (its KVT folder is C:\KVT)
#   start.script  (optional) run first on a fresh drive: what was there before
#   again.script  the Finish or Save tried
#   next.script   the step that reads the files, run after the restart
#   refusal       (optional) a pattern (grep -E) of the next step's refusal, which stands in for
#                 its result when the files stand whole but what is made from them (an engine's
#                 prepared input) was not yet made again when the kill came
#   forbidden     (optional) a pattern (grep -E) that no next step may show, on the old files,
#                 the new ones or after any kill: what a file cut short would give
# Usage: kill_table.sh DRIVER SHIM ROW
set -uo pipefail
driver="$1"
shim="$2"
row="$(cd "$(dirname "$0")" && pwd)/kill_table/$3"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"
[[ -d "$row" ]] || { echo "FAIL: no row $3"; exit 1; }
mapfile -t files < <(grep -v '^#' "$row/files" | grep -v '^$')

state() {  # the row's files as they stand on drive $1
  local f at
  for f in "${files[@]}"; do
    at="$(find "$1" -ipath "$1/$f" | head -1)"
    if [[ -n "$at" ]]; then echo "== $f"; cat "$at"; echo; else echo "== $f missing"; fi
  done
}
temporaries() { find "$1" -name '*~*' | sed "s|^$1/||"; }
# A transcript without the names of the drive's folders (each run has one of its own).
next_run() {  # next_run DRIVE OUT
  drive_run "$1" "$row/next.script" "$2.raw"
  sed "s|$1|DRIVE|g" "$2.raw" >"$2"
}

start="$work/start"
mkdir -p "$start"
[[ -d "$row/drive" ]] && cp -r "$row/drive/." "$start/"
if [[ -f "$row/start.script" ]]; then
  drive_run "$start" "$row/start.script" "$work/start.out"
else
  drive_run "$start" "$here/kill_in_finish/restart.script" "$work/start.out"
fi
state "$start" >"$work/old"

probe="$work/probe"
cp -r "$start" "$probe"
drive_run "$probe" "$row/again.script" "$work/probe.out" LD_PRELOAD="$shim" \
  KVT_RENAME_LOG="$work/renames" KVT_WRITE_LOG="$work/writes"
state "$probe" >"$work/new"
cmp -s "$work/old" "$work/new" && fail "the save changed none of the row's files"

for side in old new; do
  d="$work/next_$side"
  if [[ $side == old ]]; then cp -r "$start" "$d"; else cp -r "$probe" "$d"; fi
  next_run "$d" "$work/next_$side.out"
done
cmp -s "$work/next_old.out" "$work/next_new.out" &&
  fail "the next step reads the same on the old files and the new"
forbidden() {  # forbidden OUT: the next step's transcript shows what no whole file gives
  [[ -f "$row/forbidden" ]] && grep -qE -f "$row/forbidden" "$1"
}
for side in old new; do
  forbidden "$work/next_$side.out" && fail "the next step on the $side files: $(grep -E -f "$row/forbidden" "$work/next_$side.out" | head -1)"
done

names="$(for f in "${files[@]}"; do basename "$f"; done | sed 's/[.]/\\./g' | paste -sd'|')"
mapfile -t renames < <(grep -iE "/($names)\$" "$work/renames" 2>/dev/null | cut -d' ' -f1 |
  sort -un)
[[ ${#renames[@]} -ge 1 ]] || fail "the save renamed none of the row's files"
# The writes into the temporaries of the row's files and of the save's note.
mapfile -t writes < <(grep -iE "/($names|KVTSAVE\.JNL)~[^/]*\$" "$work/writes" 2>/dev/null |
  cut -d' ' -f1 | sort -un)
[[ ${#writes[@]} -ge 1 ]] || fail "the save wrote no temporary of the row's files"

try() {  # try rename|write N
  local how="$1" n="$2" d="$work/$1$2" var
  [[ $how == rename ]] && var=KVT_KILL_AT_RENAME || var=KVT_KILL_AT_WRITE
  cp -r "$start" "$d"
  drive_run "$d" "$row/again.script" "$work/$how$n.out" LD_PRELOAD="$shim" "$var=$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/$how$n.restart"
  state "$d" >"$work/$how$n.after"
  local side=""
  cmp -s "$work/$how$n.after" "$work/old" && side=old
  cmp -s "$work/$how$n.after" "$work/new" && side=new
  if [[ -z "$side" ]]; then
    fail "killed at $how $n: the files are a mixture after the restart"
    diff "$work/old" "$work/$how$n.after" | head -20
  fi
  local left
  left="$(temporaries "$d")"
  [[ -z "$left" ]] || fail "killed at $how $n: temporaries left after the restart: $left"
  [[ -n "$side" ]] || return
  next_run "$d" "$work/$how$n.next"
  forbidden "$work/$how$n.next" && fail "killed at $how $n: the next step reads a file cut short"
  if cmp -s "$work/$how$n.next" "$work/next_$side.out"; then
    :
  elif [[ $side == new && -f "$row/refusal" ]] && grep -qE -f "$row/refusal" "$work/$how$n.next"; then
    refusals=$((refusals + 1))  # the save's files stand whole but are not yet prepared: told
  else
    fail "killed at $how $n: the next step does not read the $side files as it reads them whole"
    diff "$work/next_$side.out" "$work/$how$n.next" | head -20
  fi
}
refusals=0
for n in "${renames[@]}"; do try rename "$n"; done
for n in "${writes[@]}"; do try write "$n"; done
echo "$3: ${#renames[@]} renames and ${#writes[@]} writes killed, $refusals next steps refused"
exit $((failures > 0))
