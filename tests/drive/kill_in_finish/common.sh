# Sourced by the kill-at-rename tests after `driver` and `shim` are set: a work folder of the
# test's own (kept when KVT_KEEP_WORK is set) with its own settings, the failures counted, and a
# run of the driver.
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"; [[ -n "${KVT_KEEP_WORK:-}" ]] && echo "work: $work"
[[ -n "${KVT_KEEP_WORK:-}" ]] || trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"  # settings stay out of the real home
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

drive_run() {  # drive_run DRIVE SCRIPT OUT [env...]: the transcript in OUT
  local drive="$1" script="$2" out="$3"
  shift 3
  local settings=("$@")
  # KVT_NO_LOCKS_SHIM: every run on a drive whose file system keeps no locks, kills and all.
  if [[ -n "${KVT_NO_LOCKS_SHIM:-}" ]]; then
    local i preloaded=0
    for i in "${!settings[@]}"; do
      if [[ ${settings[$i]} == LD_PRELOAD=* ]]; then
        settings[$i]="${settings[$i]}:$KVT_NO_LOCKS_SHIM"
        preloaded=1
      fi
    done
    ((preloaded)) || settings+=("LD_PRELOAD=$KVT_NO_LOCKS_SHIM")
  fi
  # The shell's own word on the killed driver is not wanted in the test's output.
  { env "${settings[@]}" "$driver" --drive-c "$drive" "$script" >"$out" 2>"$out.err"; } 2>/dev/null
}
