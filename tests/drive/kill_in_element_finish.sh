#!/usr/bin/env bash
# A crash inside an element form's Finish, which writes the user's file and the engine's working
# files: the suite is killed (SIGKILL) just before each rename the Finish makes in turn, while the
# raft of the raft road is finished again over site.a.CCR with another bearing capacity and column
# load. After the suite starts again the user's file and the working files must all be those of
# the first Finish or all those of the second (never the new capacity with the old loads), and no
# temporary may be left.
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"
files="site.a.CCR tfl.cvl raft.cvl ra.cvl raf.cvl"
state() {
  local f at
  for f in $files; do
    at="$(find "$1/KVT" -maxdepth 1 -iname "$f" | head -1)"
    if [[ -n "$at" ]]; then echo "== $f"; cat "$at"; echo; else echo "== $f missing"; fi
  done
}

start="$work/start"
mkdir -p "$start"
drive_run "$start" "$here/raft_road.drive" "$work/road.out"
state "$start" >"$work/old"
grep -q '^== site.a.CCR$' "$work/old" || fail "the raft road saved no site.a.CCR"

probe="$work/probe"
cp -r "$start" "$probe"
again="$here/kill_in_finish/raft_again.script"
drive_run "$probe" "$again" "$work/probe.out" LD_PRELOAD="$shim" KVT_RENAME_LOG="$work/renames"
state "$probe" >"$work/new"
cmp -s "$work/old" "$work/new" && fail "the second Finish changed no file"
mapfile -t renames < <(grep -iE '/(site\.a\.CCR|tfl\.cvl|raft\.cvl|ra\.cvl|raf\.cvl)$' \
  "$work/renames" | cut -d' ' -f1 | sort -un)
[[ ${#renames[@]} -ge 5 ]] || fail "the Finish made fewer than five renames: ${renames[*]}"

for n in "${renames[@]}"; do
  d="$work/kill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$again" "$work/kill$n.out" LD_PRELOAD="$shim" KVT_KILL_AT_RENAME="$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/restart$n.out"
  state "$d" >"$work/after$n"
  if ! cmp -s "$work/after$n" "$work/old" && ! cmp -s "$work/after$n" "$work/new"; then
    fail "killed at rename $n: the raft's files are a mixture after the restart"
    diff "$work/old" "$work/after$n"
  fi
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at rename $n: temporaries left after the restart: $left"
done

exit $((failures > 0))
