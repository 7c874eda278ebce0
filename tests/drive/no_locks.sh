#!/usr/bin/env bash
# A drive whose file system keeps no locks (every flock fails with ENOLCK, in the suite and in the
# engines it starts): the combined footing's run goes ahead, told that a second copy of KVT is not
# kept out, and no ledger of temporaries is left behind; one left empty by a process stopped
# before it could remove it goes at the next start.
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"

d="$work/drive"
mkdir -p "$d"
ledgers() { find "$d" -maxdepth 1 -name '.kvt-temporaries-*' | wc -l; }

drive_run "$d" "$here/foundations/combine.drive" "$work/run.out" LD_PRELOAD="$shim"
grep -q "The calculation program FOOT2COL.EXE runs without the drive's run lock: the drive's file system keeps no file locks, so its run lock C:\\\\.kvt-run cannot be held. A second copy of KVT started on this drive is not kept from running a calculation in C:\\\\KVT\\\\ at the same time." "$work/run.out" ||
  fail "the run was not told that it is not guarded: $(grep -m1 msgbox "$work/run.out")"
grep -q 'engine C:\\KVT\\FOOT2COL.EXE -> exit 0' "$work/run.out" || fail "FOOT2COL did not run to its end"
grep -q 'Column 1 factored load = 900.00 kN' "$work/run.out" || fail "Output did not show the report"
[[ $(ledgers) -le 1 ]] || fail "$(ledgers) ledgers of temporaries left at the drive's root"

: >"$d/.kvt-temporaries-STOPPD"
drive_run "$d" "$here/kill_in_finish/restart.script" "$work/restart.out" LD_PRELOAD="$shim"
[[ $(ledgers) -eq 0 ]] || fail "$(ledgers) ledgers of temporaries left after the next start"
left="$(find "$d" -name '*~*')"
[[ -z "$left" ]] || fail "temporaries left: $left"
exit $((failures > 0))
