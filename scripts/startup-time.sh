#!/usr/bin/env bash
# Start-up time of the suite, median of ten starts (RUNS=n for another count):
#   kvt, fresh drive:  from the start of the process to its first window painted, a new empty
#                      drive each time (the working folder made and every engine installed);
#   kvt, reused drive: the same, on one drive used again and again;
#   kvt-drive:         a one-line script run whole, on a fresh drive each time;
#   bare Qt window:    the same measure for a window with a label and a button and nothing of
#                      the suite (bench/first_paint), when built: what loading Qt, connecting to
#                      the display and painting text cost on this machine, under kvt's figures.
# kvt runs under its own Xvfb and reports the moment of its first paint (KVT_FIRST_PAINT=exit),
# after which it ends. The start is the moment the shell that starts it hands over to it (exec):
# what the shell and `timeout` take to fork themselves before that is not the program's.
# The display is kept as a desktop keeps it: Xvfb with no client left resets itself (it reloads
# its keyboard maps and fonts, about 75 ms of its time here), and a start that follows an exit at
# once would wait for that; -noreset keeps it up, as a window manager's being connected does.
# A desktop session also has a message bus, to which Qt connects at the first widget (for the
# screen readers): without one, Qt's bus library starts a helper to look for one, which forks
# the program. The measures run in a session bus of their own when there is none
# (dbus-run-session, where installed).
# WM=openbox (or another window manager) measures under that window manager instead.
# Needs a build (scripts/bootstrap.sh) and Xvfb.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${KVT_BIN_DIR:-$root/build/bin}"
runs="${RUNS:-10}"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
if [ -n "${WM:-}" ]; then
  "$WM" >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi

now_ns() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.4f\n", ns / 1e9 }'; }
# Nanoseconds of a time written as seconds, a point and up to nine decimals.
stamp_ns() {
  local frac="${1#*.}000000000"
  echo $(( ${1%.*} * 1000000000 + 10#${frac:0:9} ))
}

# Seconds from the start of a program (KVT_FIRST_PAINT=exit) to the first paint it reports. The
# shell notes the time and becomes the program (exec), so the start is the program's own.
paint_time() {
  local out started painted
  # shellcheck disable=SC2016
  out=$(KVT_FIRST_PAINT=exit LC_ALL=C timeout 30 bash -c \
    'echo "started at $EPOCHREALTIME" >&2; exec "$@"' "$1" "$@" 2>&1 >/dev/null || true)
  started=$(grep -m1 '^started at' <<<"$out" || true)
  painted=$(grep -m1 'first paint at' <<<"$out" || true)
  [ -n "$painted" ] && [ -n "$started" ] || { echo "$1 did not paint a window" >&2; exit 1; }
  seconds $(( $(stamp_ns "${painted##* }") - $(stamp_ns "${started##* }") ))
}

# Seconds from the start of kvt to its first paint, on the drive given.
first_paint() { paint_time "$bin/kvt" --drive-c "$1"; }
bare_paint() { paint_time "$bin/kvt_bare_window"; }

# Seconds kvt-drive takes for a one-line script, on a fresh drive.
drive_script() {
  local drive="$1" start end
  echo 'show Startupfrm' >"$work/one.drive"
  start=$(now_ns)
  "$bin/kvt-drive" --drive-c "$drive" "$work/one.drive" >/dev/null 2>&1 || true
  end=$(now_ns)
  seconds $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

fresh_paint() { first_paint "$work/fresh-$1"; }
reused_paint() { first_paint "$work/reused"; }
fresh_script() { drive_script "$work/script-$1"; }

names=("kvt, fresh drive" "kvt, reused drive" "kvt-drive, one line")
measures=(fresh_paint reused_paint fresh_script)
if [ -x "$bin/kvt_bare_window" ]; then
  names+=("bare Qt window (floor)")
  measures+=(bare_paint)
fi

first_paint "$work/reused" >/dev/null  # the reused drive's first run makes it
# Each round takes every measure once, so that a machine busier at one moment than another
# weighs on all of them alike.
declare -a values
for i in $(seq "$runs"); do
  for m in "${!measures[@]}"; do values[m]+="$("${measures[m]}" "$i") "; done
done
for m in "${!measures[@]}"; do
  printf '%-26s median %.3f s   (%s)\n' "${names[m]}" "$(tr ' ' '\n' <<<"${values[m]}" | grep . | median)" \
    "${values[m]% }"
done
