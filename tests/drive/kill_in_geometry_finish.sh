#!/usr/bin/env bash
# A crash inside the space-frame geometry Finish: the suite is killed (SIGKILL) just before each
# rename the Finish makes in turn, while a 9 m column is saved over a 3 m one that was analysed.
# After a restart, the analysis of the frame (geometry form closed without Finish, loads finished)
# must be of the frame saved in column.CCC, or refused; never the other column's with exit 0.
# The temporaries the killed save left are gone once the engines have run and the geometry is
# finished again. Then the same for kills while a file is written, and for the load form's Finish.
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"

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
  drive_run "$d" "$here/kill_in_finish/analyse_after_restart.script" "$work/after$n.out"
  # The column as saved once the suite has settled the save the crash cut short.
  want="$(expected_for "$d")"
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

# Killed while a file of the Finish is written (at each write into a temporary, the save's note
# included): after a restart the column is the old one or the new one, and the temporary the
# write was cut in is gone, as is every other, once the suite has started again.
drive_run "$probe" "$here/kill_in_finish/finish_nine_metres.script" "$work/probe_writes.out" \
  LD_PRELOAD="$shim" KVT_WRITE_LOG="$work/writes"
mapfile -t writes < <(cut -d' ' -f1 "$work/writes" 2>/dev/null | sort -un)
[[ ${#writes[@]} -ge 5 ]] || fail "the Finish wrote fewer than five temporaries"
for n in "${writes[@]}"; do
  d="$work/writekill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$here/kill_in_finish/finish_nine_metres.script" "$work/writekill$n.out" \
    LD_PRELOAD="$shim" KVT_KILL_AT_WRITE="$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/writerestart$n.out"
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at write $n: temporaries left after the restart: $left"
  drive_run "$d" "$here/kill_in_finish/analyse_after_restart.script" "$work/writeafter$n.out"
  want="$(expected_for "$d")"
  if grep -q 'engine C:\\KVT\\FRAME3D.EXE -> exit 0' "$work/writeafter$n.out"; then
    got="$(grep '^4,' "$d/KVT/DISPL.DAT" | tr -d '\r' | cut -d, -f2)"
    [[ "$got" == "$want"* ]] ||
      fail "killed at write $n: the analysis gives $got at freedom 4, the saved column $want"
  fi
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at write $n: temporaries left after the analysis: $left"
done

# The load form's Finish killed the same way, 20 kN given over the 10 kN the road saved: after a
# restart its table column.CCL and the working files input6.lod and LOADS.SET are all as they were
# or all as saved.
loads_state() {
  local f at
  for f in qubren/column.ccl input6.lod loads.set; do
    at="$(find "$1/KVT" -ipath "*/kvt/$f" | head -1)"
    echo "== $f"
    [[ -n "$at" ]] && cat "$at"
  done
}
sed 's/^type apmloadfrm.Text27 10$/type apmloadfrm.Text27 20/' \
  "$here/kill_in_finish/analyse_after_restart.script" >"$work/twenty.script"
cp -r "$start" "$work/loads"
drive_run "$work/loads" "$work/twenty.script" "$work/loads.out" \
  LD_PRELOAD="$shim" KVT_RENAME_LOG="$work/load_renames"
loads_state "$start" >"$work/loads_old"
loads_state "$work/loads" >"$work/loads_new"
cmp -s "$work/loads_old" "$work/loads_new" && fail "the 20 kN Finish changed no load file"
mapfile -t renames < <(grep -iE '/(column\.CCL|input6\.lod|LOADS\.SET)$' "$work/load_renames" |
  cut -d' ' -f1 | sort -un)
[[ ${#renames[@]} -ge 3 ]] || fail "the load Finish made fewer than three renames"
for n in "${renames[@]}"; do
  d="$work/loadkill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$work/twenty.script" "$work/loadkill$n.out" \
    LD_PRELOAD="$shim" KVT_KILL_AT_RENAME="$n"
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/loadrestart$n.out"
  loads_state "$d" >"$work/loads_after$n"
  cmp -s "$work/loads_after$n" "$work/loads_old" || cmp -s "$work/loads_after$n" "$work/loads_new" ||
    fail "killed at load rename $n: the load files are a mixture after the restart"
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "killed at load rename $n: temporaries left after the restart: $left"
done

exit $((failures > 0))
