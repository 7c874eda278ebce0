#!/usr/bin/env bash
# An analysis input left by the previous frame is never taken as current after a crash. On a
# drive where a 3 m column was analysed (its top moves 0.00237 m):
#  - the 9 m column's geometry saved, the suite stopped before its input was prepared, then the
#    analysis run at once after a restart;
#  - the 9 m column's loads finished with PREP3DF killed (SIGKILL) just before each of its
#    renames, then the analysis run.
# FRAME3D must then refuse (or give the 9 m column, 0.064 m); never the 3 m column with exit 0;
# and no temporary of the killed run is left once the suite has started again.
set -uo pipefail
driver="$1"
shim="$2"
source "$(cd "$(dirname "$0")" && pwd)/kill_in_finish/common.sh"

start="$work/start"
mkdir -p "$start"
drive_run "$start" "$here/space_frame_road.drive" "$work/road.out"
grep -q '^4,.00237' "$start/KVT/DISPL.DAT" 2>/dev/null ||
  fail "the 3 m column road does not give 0.00237 m at freedom 4"

# Never the 3 m column's numbers, and a refusal told, after a run of the analysis.
refused_or_new() {  # refused_or_new DRIVE OUT WHAT
  local got
  got="$(grep '^4,' "$1/KVT/DISPL.DAT" 2>/dev/null | tr -d '\r' | cut -d, -f2)"
  if grep -q 'engine C:\\KVT\\FRAME3D.EXE -> exit 0' "$2"; then
    [[ "$got" == .064* ]] || fail "$3: FRAME3D ran with exit 0 on the old column ($got at freedom 4)"
  else
    grep -q 'FRAME3D.EXE -> exit' "$2" || fail "$3: FRAME3D did not run"
    [[ "$got" != .00237* ]] || fail "$3: DISPL.DAT still gives the old column after a refusal"
  fi
}

# The geometry Finish of the 9 m column, waiting for the preparer it starts.
{ cat "$here/kill_in_finish/finish_nine_metres.script"; echo "wait engines"; } >"$work/nine.script"

# The geometry saved, the suite stopped before its input was prepared: the input files of the
# 3 m column's run, as they were before the Finish.
d="$work/saved"
cp -r "$start" "$d"
drive_run "$d" "$work/nine.script" "$work/saved.out"
grep -q ',9,' "$(find "$d/KVT" -ipath '*/qubren/column.ccc')" || fail "the 9 m geometry was not saved"
for f in INPUT4.DOC INPUT4.SUM DISP.CVL INPUT3.DOC PREP3DF.RUN; do
  rm -f "$d/KVT/$f"
  [[ -e "$start/KVT/$f" ]] && cp -p "$start/KVT/$f" "$d/KVT/$f"
done
drive_run "$d" "$here/kill_in_finish/analyse_only.script" "$work/saved_run.out"
refused_or_new "$d" "$work/saved_run.out" "geometry saved, input not prepared"
grep -q 'INPUT4.DOC is not current' "$d/KVT/APM1.DOC" ||
  fail "geometry saved, input not prepared: APM1.DOC does not say INPUT4.DOC is not current"

# The preparer the Finish starts killed at each of its renames.
probe="$work/probe"
cp -r "$start" "$probe"
drive_run "$probe" "$work/nine.script" "$work/probe.out" \
  LD_PRELOAD="$shim" KVT_KILL_ONLY=PREP3DF.EXE KVT_RENAME_LOG="$work/renames"
mapfile -t renames < <(cut -d' ' -f1 "$work/renames" 2>/dev/null | sort -un)
[[ ${#renames[@]} -ge 3 ]] || fail "PREP3DF made fewer than three renames"
for n in "${renames[@]}"; do
  d="$work/kill$n"
  cp -r "$start" "$d"
  drive_run "$d" "$work/nine.script" "$work/kill$n.out" \
    LD_PRELOAD="$shim" KVT_KILL_ONLY=PREP3DF.EXE KVT_KILL_AT_RENAME="$n"
  grep -q 'PREP3DF.EXE -> exit 0' "$work/kill$n.out" &&
    fail "killed at rename $n: PREP3DF was not killed"
  drive_run "$d" "$here/kill_in_finish/analyse_only.script" "$work/run$n.out"
  refused_or_new "$d" "$work/run$n.out" "PREP3DF killed at rename $n"
  # The temporaries the killed run left go when the suite starts again.
  drive_run "$d" "$here/kill_in_finish/restart.script" "$work/restart$n.out"
  left="$(find "$d" -name '*~*')"
  [[ -z "$left" ]] || fail "PREP3DF killed at rename $n: temporaries left after a restart: $left"
done

exit $((failures > 0))
