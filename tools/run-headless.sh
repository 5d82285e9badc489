#!/usr/bin/env bash
# Runs Settings where there is no display: a private X server with a window
# manager, long enough to see the main window come up, and keeps a screenshot
# of it as the evidence. Everything started here is ended on every exit path.
#
# Environment: SETTINGS_BUILD_DIR (default: build) holds the built program;
# SETTINGS_SCREENSHOT (default: $SETTINGS_BUILD_DIR/screenshot.png).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${SETTINGS_BUILD_DIR:-build}
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"
program="$build_dir/Settings"
screenshot=${SETTINGS_SCREENSHOT:-$build_dir/screenshot.png}
window_timeout=${SETTINGS_WINDOW_TIMEOUT:-20}

if [[ ! -x "$program" ]]; then
  echo "run-headless: $program is not built" >&2
  exit 1
fi

xvfb_pid='' wm_pid='' program_pid=''
workdir=$(mktemp -d)

# Each child leads its own process group, so whatever it started goes too.
stop() {
  local pid=$1
  [[ -n "$pid" ]] || return 0
  kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || true
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop "$program_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display number itself and reports it once it accepts
# connections, so there is no race with other X servers on this machine.
exec {display_fd}>"$workdir/display"
setsid Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
for _ in $(seq 100); do
  [[ -s "$workdir/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s "$workdir/display" ]]; then
  echo "run-headless: the X server did not start:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$workdir"
echo "run-headless: X server on $DISPLAY"

setsid openbox >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# The program must be framed by the window manager from its first map, so
# wait until openbox has claimed the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

setsid "$program" &
program_pid=$!

if ! window=$(timeout "$window_timeout" xdotool search --sync --onlyvisible --name '^Setup$' 2>/dev/null | head -n1) ||
  [[ -z "$window" ]]; then
  echo "run-headless: no visible window captioned \"Setup\" appeared within ${window_timeout}s" >&2
  kill -0 "$program_pid" 2>/dev/null || echo "run-headless: the program has already ended" >&2
  exit 1
fi
# Mapped is not yet painted.
sleep 1
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "run-headless: the program ended right after showing its window" >&2
  exit 1
fi

mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo "run-headless: window \"Setup\" is up (id $window); screenshot: $screenshot"
