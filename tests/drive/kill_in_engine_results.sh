#!/usr/bin/env bash
# A crash while an engine puts its results in place: EQFRAME (the flat slab by the equivalent
# frame) run again on a slab-beam under another load and killed (SIGKILL) just before each rename
# it makes in turn. Once the suite has started again its result files (the report FLAT.DOC and
# the files the member readers take, ELE.DAT and MOMENT.FIX among them) must all be those of the
# first run or all those of the second, never the new report beside the old moments, and no
# temporary may be left.
# Usage: kill_in_engine_results.sh DRIVER SHIM ENGINE_FOLDER
set -uo pipefail
driver="$1"
shim="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
engines="$(cd "$3" && pwd)"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"
results="FLAT.DOC MOMENT.FIX DISPL.CVL ELE.DAT ELE1.DAT COF.CVL APK.CVL CONDI.CVL STF.CVL"

lay_input() {  # lay_input DRIVE LOAD: a one-bay slab-beam on two 4 m columns under LOAD kN/m
  local k="$1/KVT"
  mkdir -p "$k"
  printf '%s\r\n' "1,1,2,3,4,5,6,6,0,1.25,.0065104166666667" \
    "2,7,7,7,1,2,3,0,4,.25,.005208333333333" "3,7,7,7,4,5,6,0,4,.25,.005208333333333" \
    "0,0,0,0,0,0,0,0,0,0,0" "1,1,2,3,4,5,6,6,0,1.25,.0065104166666667" \
    "$2,0,0,0" "0,0,0,0" "0,0,0,0" "0,0,0,0" "0,0,0,0" "0,5000" \
    "2,7,7,7,1,2,3,0,4,.25,.005208333333333" "0,0,0,0" "0,0,0,0" "0,0,0,0" "0,0,0,0" \
    "0,0,0,0" "0,0" "3,7,7,7,4,5,6,0,4,.25,.005208333333333" "0,0,0,0" "0,0,0,0" \
    "0,0,0,0" "0,0,0,0" "0,0,0,0" "0,0" "0,0,0,0,0,0,0,0,0,0,0" >"$k/INP.DOC"
  printf '%s\r\n' "1,2" "3,1" "4,2" >"$k/P.CVL"
  printf '%s\r\n' "0" "1" "1" >"$k/SELCT.CVL"
  printf '%s\r\n' "6,3,1" >"$k/DISP.CVL"
  printf '%s\r\n' "3.7,3.3" "20000000" "1" "0" "415,25" >"$k/CFF.CVL"
  : >"$k/SHEAR.CVL"
}
run_engine() {  # run_engine DRIVE [env...]
  local drive="$1"
  shift
  { (cd "$drive/KVT" && env "$@" "$engines/EQFRAME.EXE" --drive-c "$drive" >/dev/null 2>&1); } \
    2>/dev/null
}
state() {
  local f at
  for f in $results; do
    at="$(find "$1/KVT" -maxdepth 1 -iname "$f" | head -1)"
    if [[ -n "$at" ]]; then echo "== $f"; cat "$at"; echo; else echo "== $f missing"; fi
  done
}

start="$work/start"
mkdir -p "$start"
drive_run "$start" "$here/kill_in_finish/restart.script" "$work/start.out"
lay_input "$start" 10
run_engine "$start"
state "$start" >"$work/old"
grep -q 'MEMBER NUMBER' "$work/old" || fail "the first run wrote no report"
lay_input "$start" 20

probe="$work/probe"
cp -r "$start" "$probe"
run_engine "$probe" LD_PRELOAD="$shim" KVT_RENAME_LOG="$work/renames"
state "$probe" >"$work/new"
cmp -s "$work/old" "$work/new" && fail "the second run changed no result file"
names="$(echo "$results" | tr ' ' '\n' | sed 's/[.]/\\./g' | paste -sd'|')"
mapfile -t renames < <(grep -iE "/($names)\$" "$work/renames" | cut -d' ' -f1 | sort -un)
[[ ${#renames[@]} -ge 2 ]] || fail "the run put fewer than two results in place: ${renames[*]}"

for n in "${renames[@]}"; do
  d="$work/kill$n"
  cp -r "$start" "$d"
  run_engine "$d" LD_PRELOAD="$shim" KVT_KILL_AT_RENAME="$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/restart$n.out"
  state "$d" >"$work/after$n"
  if ! cmp -s "$work/after$n" "$work/old" && ! cmp -s "$work/after$n" "$work/new"; then
    fail "killed at rename $n: the results are a mixture of two runs after the restart"
    diff "$work/old" "$work/after$n" | head -10
  fi
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at rename $n: temporaries left after the restart: $left"
done
echo "EQFRAME: ${#renames[@]} renames killed"
exit $((failures > 0))
