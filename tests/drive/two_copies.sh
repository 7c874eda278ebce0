#!/usr/bin/env bash
# Two copies of the suite on one drive at once, each running the 3D road with its own load (10
# and 20 kN), in a shell whose KVT_DRIVE_C names yet another drive. Each copy must give the
# transcript it gives alone, or be told that the other copy's run is under way; never the other's
# results, and nothing may reach the drive the environment names.
set -uo pipefail
driver="$1"
road="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sed 's/^type apmloadfrm.Text27 10$/type apmloadfrm.Text27 20/' "$road" >"$work/b.drive"
cp "$road" "$work/a.drive"
if cmp -s "$work/a.drive" "$work/b.drive"; then
  echo "FAIL: the road no longer gives the load in apmloadfrm.Text27"
  exit 1
fi
mkdir -p "$work/elsewhere"
export KVT_DRIVE_C="$work/elsewhere"
export XDG_CONFIG_HOME="$work/config"  # settings stay out of the real home

run() {  # run NAME DRIVE: the transcript in $work/NAME.out
  "$driver" --drive-c "$2" "$work/$1.drive" >"$work/$1.out" 2>"$work/$1.err"
}

for copy in a b; do
  rm -rf "$work/alone" && mkdir -p "$work/alone"
  run "$copy" "$work/alone"
  cp "$work/$copy.out" "$work/$copy.alone"
done
if cmp -s "$work/a.alone" "$work/b.alone"; then
  echo "FAIL: the two loads give the same transcript alone"
  exit 1
fi

failures=0
refused="another copy of KVT on this drive is running"
for round in 1 2 3 4 5; do
  rm -rf "$work/shared" && mkdir -p "$work/shared"
  run a "$work/shared" &
  first=$!
  run b "$work/shared" &
  second=$!
  wait "$first" "$second"
  whole=0
  for copy in a b; do
    if cmp -s "$work/$copy.alone" "$work/$copy.out"; then
      whole=$((whole + 1))
    elif ! grep -q "$refused" "$work/$copy.out"; then
      echo "FAIL round $round: copy $copy gave neither its own results nor a refusal"
      diff -u "$work/$copy.alone" "$work/$copy.out" | head -40
      failures=$((failures + 1))
    fi
  done
  if [[ $whole -eq 0 ]]; then
    echo "FAIL round $round: both copies were refused"
    failures=$((failures + 1))
  fi
done
if [[ -n "$(ls -A "$work/elsewhere")" ]]; then
  echo "FAIL: the engines wrote on the drive KVT_DRIVE_C names:"
  ls -R "$work/elsewhere" | head
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "two copies on one drive: each its own results or told"
exit $((failures > 0))
