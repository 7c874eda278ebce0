#!/usr/bin/env bash
# Two copies of the suite on one drive at once, in a shell whose KVT_DRIVE_C names yet another
# drive: each running the 3D road with its own load (10 and 20 kN), then each running the 2D
# analysis of the stair the plane editor saved (members/waist_slab_stair.files) with its own
# modulus (25 and 20 GN/m2), its report shown in the output viewer. Each copy must give the
# transcript it gives alone, or be told that the other copy's run is under way; never the other's
# results, never its own completed run called incomplete, and nothing may reach the drive the
# environment names.
set -uo pipefail
driver="$1"
road="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/elsewhere"
export KVT_DRIVE_C="$work/elsewhere"
export XDG_CONFIG_HOME="$work/config"  # settings stay out of the real home
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run() {  # run NAME DRIVE: the transcript in $work/NAME.out
  "$driver" --drive-c "$2" "$work/$1.drive" >"$work/$1.out" 2>"$work/$1.err"
}
fresh() {  # fresh DRIVE FILES: an empty drive, with the files of the folder FILES laid on it
  rm -rf "$1" && mkdir -p "$1"
  if [[ -n "$2" ]]; then cp -r "$2/." "$1/"; fi
}

# What a copy is told of the other's run: under way, or since its own run ended.
refused="another copy of KVT on this drive is running|was written again after this copy's run"
pair() {  # pair TITLE FILES: a.drive and b.drive run alone, then at once five times
  local title="$1" files="$2" copy round first second whole
  for copy in a b; do
    fresh "$work/alone" "$files"
    run "$copy" "$work/alone"
    cp "$work/$copy.out" "$work/$copy.alone"
  done
  if cmp -s "$work/a.alone" "$work/b.alone"; then
    fail "$title: the two copies give the same transcript alone"
    return
  fi
  for round in 1 2 3 4 5; do
    fresh "$work/shared" "$files"
    run a "$work/shared" &
    first=$!
    run b "$work/shared" &
    second=$!
    wait "$first" "$second"
    whole=0
    for copy in a b; do
      if cmp -s "$work/$copy.alone" "$work/$copy.out"; then
        whole=$((whole + 1))
      elif ! grep -qiE "$refused" "$work/$copy.out"; then
        fail "$title, round $round: copy $copy gave neither its own results nor a refusal"
        diff -u "$work/$copy.alone" "$work/$copy.out" | head -40
      fi
    done
    [[ $whole -gt 0 ]] || fail "$title, round $round: both copies were refused"
  done
}

sed 's/^type apmloadfrm.Text27 10$/type apmloadfrm.Text27 20/' "$road" >"$work/b.drive"
cp "$road" "$work/a.drive"
cmp -s "$work/a.drive" "$work/b.drive" &&
  fail "the road no longer gives the load in apmloadfrm.Text27"
pair "the 3D road" ""

# The 2D stair: its input prepared and analysed, the report shown in the viewer.
for copy in a b; do
  [[ $copy == a ]] && modulus=25000000 || modulus=20000000
  cat >"$work/$copy.drive" <<SCRIPT
show frm2Dframe
click frm2Dframe.runinputcmd
wait engines
click frm2Dframe.runappcmd
type conti2dfrm.Text1 $modulus
answer ok
click conti2dfrm.Option1
click conti2dfrm.Command1
wait engines
show ProgramList
click ProgramList.outputbtn
print frmMain.rtbBody.Text
SCRIPT
done
pair "the 2D stair" "$here/members/waist_slab_stair.files"

# As on a loaded machine: the first copy held still (SIGSTOP) at one moment after another of its
# run, the second copy's whole run made meanwhile, then the first let go. Wherever it was held
# (before its analysis, during it, between its end and the output shown), the first copy shows
# its own numbers or is told; the second its own or is told.
files="$here/members/waist_slab_stair.files"
for pause in 0.02 0.04 0.06 0.08 0.10 0.12 0.14 0.16 0.18 0.20; do
  fresh "$work/shared" "$files"
  ( exec "$driver" --drive-c "$work/shared" "$work/a.drive" >"$work/a.out" 2>"$work/a.err" ) &
  first=$!
  sleep "$pause"
  kill -STOP "$first" 2>/dev/null
  run b "$work/shared"
  kill -CONT "$first" 2>/dev/null
  wait "$first"
  for copy in a b; do
    cmp -s "$work/$copy.alone" "$work/$copy.out" && continue
    grep -qiE "$refused" "$work/$copy.out" && continue
    fail "the 2D stair, the first copy held at $pause s: copy $copy gave neither its own results nor a refusal"
    diff -u "$work/$copy.alone" "$work/$copy.out" | head -40
  done
done

if [[ -n "$(ls -A "$work/elsewhere")" ]]; then
  fail "the engines wrote on the drive KVT_DRIVE_C names:"
  ls -R "$work/elsewhere" | head
fi
[[ $failures -eq 0 ]] && echo "two copies on one drive: each its own results or told"
exit $((failures > 0))
