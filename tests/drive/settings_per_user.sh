#!/usr/bin/env bash
# The forms driver keeps the viewer's settings where its environment says, as kvt does: in
# $XDG_CONFIG_HOME/kvt, else ~/.config/kvt; never beside the program, which every user shares.
# Runs with settings folders of their own write only there.
set -uo pipefail
driver="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prog="$(dirname "$driver")"
printf 'show frmMain\nclose frmMain\n' >"$work/viewer.drive"
touch "$work/stamp"
sleep 1

fail() {
  echo "FAIL: $*"
  exit 1
}

run() {  # run NAME [ENV...]: the viewer shown and closed on a drive of its own
  local name="$1"
  shift
  mkdir -p "$work/drive_$name"
  env "$@" "$driver" --drive-c "$work/drive_$name" "$work/viewer.drive" >"$work/$name.out" 2>&1 ||
    { cat "$work/$name.out"; fail "the run $name ended with an error"; }
}

run a HOME="$work/home" XDG_CONFIG_HOME="$work/a"
run b HOME="$work/home" XDG_CONFIG_HOME="$work/b"
for who in a b; do
  grep -q '^isColorizingEnabled=1' "$work/$who/kvt/kvt.ini" 2>/dev/null ||
    fail "the run $who kept no settings in $work/$who/kvt/kvt.ini"
done
[[ -e "$work/home/.config" ]] && fail "a run with XDG_CONFIG_HOME wrote into the home folder"

run c HOME="$work/home" XDG_CONFIG_HOME=
[[ -f "$work/home/.config/kvt/kvt.ini" ]] || fail "without XDG_CONFIG_HOME the settings are not in ~/.config/kvt"

newer="$(find "$prog" -maxdepth 1 \( -name '*.ini' -o -name '*.syn' \) -newer "$work/stamp")"
[[ -z "$newer" ]] || fail "settings were written beside the program: $newer"
echo "ok"
