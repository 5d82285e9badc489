#!/bin/sh
# With a display, a failed start shows its report in a box; the program ends
# with status 1 once the box is closed with Return.
#   ReportsInABox.sh <program>
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$0" 2>/dev/null &
  pid=$!
  box=$(timeout 30 xdotool search --sync --onlyvisible --name "^Settings\$" | head -n 1)
  if [ -z "$box" ]; then
    kill $pid
    echo "no report box came up"
    exit 1
  fi
  xdotool mousemove --window "$box" 20 20 key --window "$box" Return
  wait $pid
  status=$?
  if [ $status -ne 1 ]; then
    echo "exit status $status, expected 1"
    exit 1
  fi' "$1"
