#!/usr/bin/env bash
# Runs one script of the forms driver on a fresh drive and compares its transcript with the
# expected one beside it (NAME.drive -> NAME.out). A NAME.table file holds several cases, each
# "=== title", the script's lines, "---", and the transcript; every case runs on its own drive,
# all of them, or only the one whose number (from 1) follows the table's name.
# The exit status must be 2 when the transcript ends on a script error, else 0.
# A script with the line "# test: no engines" runs from a program folder without engines.
# A folder NAME.files beside NAME.drive holds files laid on the fresh drive first (its KVT
# folder is C:\KVT), as an editor would have saved them.
# KVT_DRIVE_UPDATE=1 writes the transcripts instead of comparing them.
set -uo pipefail
driver="$1"
script="$2"
only="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0

# run_case TITLE SCRIPT_FILE EXPECTED_FILE [PREPARED_FOLDER]
run_case() {
  local title="$1" script_file="$2" expected_file="$3" prepared="${4:-}"
  local drive="$work/drive" prog="$work/prog" exe="$driver"
  rm -rf "$drive" "$prog" "$work/config"
  mkdir -p "$drive"
  # Each case keeps its settings (recent files, searches) to itself, never in the real home.
  export XDG_CONFIG_HOME="$work/config"
  if [[ -n "$prepared" && -d "$prepared" ]]; then
    cp -r "$prepared/." "$drive/"
  fi
  if grep -q '^# test: no engines' "$script_file"; then
    # The driver from a program folder of its own, without the engines beside it.
    mkdir -p "$prog"
    ln "$driver" "$prog/kvt-drive" 2>/dev/null || cp "$driver" "$prog/kvt-drive"
    cp "$(dirname "$driver")/logo.ico" "$prog/"
    exe="$prog/kvt-drive"
  fi
  local actual="$work/actual"
  "$exe" --drive-c "$drive" "$script_file" >"$actual" 2>"$work/stderr"
  local status=$?
  if [[ "${KVT_DRIVE_UPDATE:-}" == 1 ]]; then
    cp "$actual" "$expected_file"
    return
  fi
  if [[ ! -f "$expected_file" ]]; then
    echo "FAIL $title: no expected transcript $expected_file; this is what the script gives:"
    cat "$actual"
    failures=$((failures + 1))
    return
  fi
  local want=0
  if [[ -s "$expected_file" ]] && tail -n 1 "$expected_file" | grep -q '^script error at line '; then
    want=2
  fi
  if ! cmp -s "$expected_file" "$actual"; then
    echo "FAIL $title: the transcript differs (- expected, + actual)"
    diff -u "$expected_file" "$actual" | tail -n +3
    failures=$((failures + 1))
  elif [[ $status -ne $want ]]; then
    echo "FAIL $title: exit status $status where $want was expected"
    cat "$work/stderr"
    failures=$((failures + 1))
  fi
}

if [[ "$script" == *.table ]]; then
  # Split the table into its cases.
  n=0
  mode=none
  titles=()
  while IFS= read -r line || [[ -n "$line" ]]; do
    if [[ "$line" == "=== "* ]]; then
      n=$((n + 1))
      titles[n]="${line#=== }"
      : >"$work/case$n.drive"
      : >"$work/case$n.out"
      mode=script
    elif [[ "$line" == "---" && "$mode" == script ]]; then
      mode=expected
    elif [[ "$mode" == script ]]; then
      printf '%s\n' "$line" >>"$work/case$n.drive"
    elif [[ "$mode" == expected ]]; then
      printf '%s\n' "$line" >>"$work/case$n.out"
    fi
  done <"$script"
  if [[ "${KVT_DRIVE_UPDATE:-}" == 1 ]]; then
    echo "KVT_DRIVE_UPDATE does not rewrite tables; run the cases by hand" >&2
    exit 1
  fi
  for ((i = 1; i <= n; i++)); do
    [[ -n "$only" && "$only" != "$i" ]] && continue
    run_case "${titles[i]}" "$work/case$i.drive" "$work/case$i.out"
  done
else
  expected="${script%.drive}.out"
  run_case "$(basename "$script")" "$script" "$expected" "${script%.drive}.files"
fi

exit $((failures > 0))
