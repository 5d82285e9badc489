#!/usr/bin/env bash
# Prints one table: every start-up figure of Settings beside the floor it is
# held against and beside its peer (the same main window written in plain
# Qt), measured side by side in the same run (whole processes in turn,
# A B C A B C ...), as medians, on Qt's offscreen platform and in Xvfb under
# openbox. README "Reading make bench" says how to read it.
#
# Usage: bench/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build-bench}
runs=${2:-21}
probe=$build/bench/startup_probe
peer=$build/bench/peer_probe
pair_run=$build/bench/pair_run
decode=$build/bench/decode_probe
repaint=$build/bench/repaint_probe
for program in "$probe" "$peer" "$pair_run" "$decode"; do
  [[ -x "$program" ]] || { echo "bench: $program is not built" >&2; exit 1; }
done

xvfb_pid='' wm_pid=''
workdir=$(mktemp -d)
cleanup() {
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# A private X server (it reports its own free display number) and a window
# manager that has claimed the screen.
start_x() {
  exec {fd}>"$workdir/display"
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.1; done
  [[ -s "$workdir/display" ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# The peer's two cells, for the rows it has no figure in.
no_peer='|             - | -               |'

# row TITLE FIGURE_LINE SCALE UNIT GOAL: one table row from a pair_run line,
# "name settings floor ratio" or, with the peer as third command,
# "name settings floor peer ratio_to_floor ratio_to_peer"; memory rows show
# the differences instead of the ratios.
row() {
  local title=$1 line=$2 scale=$3 unit=$4 goal=$5
  awk -v t="$title" -v s="$scale" -v u="$unit" -v g="$goal" -v none="$no_peer" '{
    a = $2 * s; b = $3 * s
    with_peer = NF >= 6
    if (with_peer) { c = $4 * s; to_floor = $5; to_peer = $6 } else to_floor = $4
    if (u == "MiB") {
      floor_cell = sprintf("%+7.1f MiB", a - b); peer_cell = sprintf("%+7.1f MiB", a - c)
    } else {
      floor_cell = sprintf("%7.3f x", to_floor); peer_cell = sprintf("%7.3f x", to_peer)
    }
    printf "| %-34s | %9.1f %-3s | %9.1f %-3s | %-11s | %-12s ", t, a, u, b, u, floor_cell, g
    if (with_peer)
      printf "| %9.1f %-3s | %-15s |\n", c, u, peer_cell
    else
      print none
  }' <<<"$line"
}

figure() { grep "^$1 " <<<"$2"; }

startup_rows() {
  local where=$1 out
  out=$("$pair_run" "$runs" "$probe" settings -- "$probe" empty -- "$peer")
  row "first paint: wall, $where" "$(figure out1 "$out")" 0.001 ms "<= 1.05 x"
  row "first paint: CPU, $where" "$(figure out2 "$out")" 0.001 ms "<= 1.05 x"
  row "first paint: peak memory, $where" "$(figure out3 "$out")" "$(awk 'BEGIN{print 1/1024}')" MiB "<= +2 MiB"
  row "whole run: wall, $where" "$(figure wall_s "$out")" 1000 ms ""
  row "whole run: CPU, $where" "$(figure cpu_s "$out")" 1000 ms ""
  row "whole run: peak memory, $where" "$(figure peak_kib "$out")" "$(awk 'BEGIN{print 1/1024}')" MiB ""
}

popup_rows() {
  local where=$1 size out
  size=$("$probe" popup 2>/dev/null | awk '{print $3, $4}')
  # shellcheck disable=SC2086 # the size is two words
  out=$("$pair_run" "$runs" "$probe" popup -- "$probe" toolwindow $size)
  row "popup first opening, $where" "$(figure out1 "$out")" 0.001 ms "<= 2 x"
  row "popup reopening, $where" "$(figure out2 "$out")" 0.001 ms "a show"
}

# repaint_rows: instructions of one repaint that draws nothing new, counted
# by callgrind (the probe collects around each repaint alone), beside a
# control of the same size whose paint is one drawImage.
instructions() {
  local out
  out=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file=/dev/null "$repaint" "$@" 2>&1)
  awk '/^[0-9]+ [0-9]+ [0-9]+$/ { n = $1; size = $2 " " $3 }
       /Collected :/ { collected = $NF }
       END { if (n) print collected / n, size }' <<<"$out"
}

repaint_rows() {
  local mode title ours floor
  for mode in switch circle; do
    [[ $mode == switch ]] && title="repaint: same switch" || title="repaint: circle lit/unlit"
    read -r ours w h < <(instructions "$mode")
    read -r floor _ < <(instructions blockcopy "$w" "$h")
    awk -v t="$title, ${w}x$h" -v a="$ours" -v b="$floor" -v none="$no_peer" 'BEGIN {
      printf "| %-34s | %7.1f k Ir | %7.1f k Ir | %7.3f x   | %-12s %s\n", t, a / 1000, b / 1000, a / b, "a block copy", none }'
  done
}

echo "Settings beside its floors and its peer: medians of $runs runs each, in turn;"
echo "ratio = median of the rounds' ratios of Settings to the floor, Settings / peer the same to the peer"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo
echo "| figure                             |      Settings |         floor |       ratio | goal         |          peer | Settings / peer |"
echo "|------------------------------------|---------------|---------------|-------------|--------------|---------------|-----------------|"
read -r ours bare < <("$decode")
awk -v a="$ours" -v b="$bare" -v none="$no_peer" '{}
  END { printf "| %-34s | %9.1f %-3s | %9.1f %-3s | %7.3f x   | %-12s %s\n", "photograph decode (in process)", a / 1000, "ms", b / 1000, "ms", a / b, "<= 1.05 x", none }' </dev/null
(
  export QT_QPA_PLATFORM=offscreen
  startup_rows offscreen
  popup_rows offscreen
)
if [[ -x "$repaint" ]] && command -v valgrind >/dev/null; then
  repaint_rows
else
  echo "| repaints: not counted (needs valgrind and $repaint) |"
fi
(
  trap cleanup EXIT
  start_x
  export QT_QPA_PLATFORM=xcb
  startup_rows "Xvfb + openbox"
  popup_rows "Xvfb + openbox"
)
echo
echo "floors: start-up = an empty maximized window with the same menu bar, quitting after its first paint;"
echo "        decode = a bare libjpeg decode of the same bytes; popup = an empty tool window of the same size;"
echo "        repaint = a control of the same size painting one drawImage (instructions per repaint, callgrind)."
echo "peer:   the same main window in plain Qt (bench/peer_probe.cpp): QMainWindow, the same menus, a bold header,"
echo "        the photograph read by QImageReader and drawn centred with three anti-aliased rings, quitting after its"
echo "        first paint; start-up rows only."
