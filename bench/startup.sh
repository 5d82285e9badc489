#!/usr/bin/env bash
# Times whole runs of start-up to first paint, the real main window against an
# empty window with the same menu bar, in Xvfb under openbox. Prints medians.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe=$build/bench/startup_probe
[ -x "$probe" ] || { echo "build the startup_probe target first" >&2; exit 1; }

display=90
while [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=:$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_run() {
  local start end
  start=$(date +%s%N)
  DISPLAY=:$display QT_QPA_PLATFORM=xcb "$probe" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
# Warm-up, then the two alternate run by run, so that whatever else the
# machine does weighs on both alike.
time_run empty >/dev/null
time_run settings >/dev/null
empty_runs=() settings_runs=()
for _ in $(seq "$runs"); do
  empty_runs+=("$(time_run empty)")
  settings_runs+=("$(time_run settings)")
done
empty_us=$(printf '%s\n' "${empty_runs[@]}" | median)
settings_us=$(printf '%s\n' "${settings_runs[@]}" | median)
echo "empty window with menu bar: median ${empty_us} us over $runs runs"
echo "Settings main window:       median ${settings_us} us over $runs runs"
awk -v a="$settings_us" -v b="$empty_us" 'BEGIN {printf "ratio: %.3f\n", a / b}'
