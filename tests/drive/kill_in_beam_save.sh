#!/usr/bin/env bash
# A crash inside a continuous beam's save, which writes the user's set (s1.dat, s1prop.txt,
# s1xy.txt, and removes the s1.sup a plane frame left under that name) together with the working
# files the analysis reads (TINPUT2.DAT, TINPUT2.LOD, COOD.dat): the suite is killed (SIGKILL)
# just before each rename the save makes in turn, while a 6 m beam under 30 kN/m is saved over a
# 5 m one under 20 kN/m. After the suite starts again, the set and the working files must all be
# those of the 5 m beam or all those of the 6 m one, and no temporary may be left.
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"
beam_script() {  # beam_script SPAN LOAD REPLACE: the save of that beam
  sed -e "s/ SPAN$/ $1/" -e "s/ LOAD$/ $2/" -e "s/^REPLACE$/$3/" \
    "$here/kill_in_finish/beam_save.script" \
    >"$work/beam$1.script"
  echo "$work/beam$1.script"
}
files="s1.dat s1prop.txt s1xy.txt s1.sup TINPUT2.DAT TINPUT2.LOD COOD.dat"
state() {  # state DRIVE: each file of the set and of the input, or "missing"
  local f
  for f in $files; do
    local at
    at="$(find "$1/KVT" -maxdepth 1 -iname "$f" | head -1)"
    if [[ -n "$at" ]]; then echo "== $f"; cat "$at"; echo; else echo "== $f missing"; fi
  done
}

# The 5 m beam saved, and a plane frame's supports under its name.
start="$work/start"
mkdir -p "$start"
drive_run "$start" "$(beam_script 5 20 "")" "$work/five.out"
printf '3,1,1,1\r\n-1,0,0,0\r\n' >"$start/KVT/s1.sup"
state "$start" >"$work/old"
grep -q '^== s1.sup$' "$work/old" || fail "the 5 m beam's set was not laid"

# The 6 m save run whole: its renames, and the state it leaves.
probe="$work/probe"
cp -r "$start" "$probe"
six="$(beam_script 6 30 "answer yes")"
drive_run "$probe" "$six" "$work/probe.out" LD_PRELOAD="$shim" KVT_RENAME_LOG="$work/renames"
state "$probe" >"$work/new"
grep -q '^== s1.sup missing$' "$work/new" || fail "the 6 m save kept the plane frame's s1.sup"
grep -q '^6,' "$work/new" || fail "the 6 m save did not save a 6 m beam"
mapfile -t renames < <(grep -iE '/(s1\.dat|s1prop\.txt|s1xy\.txt|TINPUT2\.(DAT|LOD)|COOD\.dat)$' \
  "$work/renames" | cut -d' ' -f1 | sort -un)
[[ ${#renames[@]} -ge 6 ]] || fail "the save made fewer than six renames: ${renames[*]}"

for n in "${renames[@]}"; do
  d="$work/kill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$six" "$work/kill$n.out" LD_PRELOAD="$shim" KVT_KILL_AT_RENAME="$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/restart$n.out"
  state "$d" >"$work/after$n"
  if ! cmp -s "$work/after$n" "$work/old" && ! cmp -s "$work/after$n" "$work/new"; then
    fail "killed at rename $n: the set and the working files are a mixture after the restart"
    diff "$work/old" "$work/after$n"
  fi
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at rename $n: temporaries left after the restart: $left"
done

exit $((failures > 0))
