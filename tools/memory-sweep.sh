#!/usr/bin/env bash
# Runs the program under a range of address-space limits, again and again,
# and tells how each run ended. Running out of memory must end it with one
# line saying so and status 1; the sweep fails on a run that ends by a
# signal (a crash, an abort) and on any status other than 0 (the sheet was
# written), 1 with that one line (or, before the program could start, a
# library's own line that it ran out), or 127 (too little memory for the
# system to load the program at all).
#
#   tools/memory-sweep.sh [BUILD_DIR [RUNS_PER_LIMIT [PROGRAM_ARGS...]]]
#
# The limits go from 60 to 140 MiB in steps of 5 (SWEEP_FROM, SWEEP_TO and
# SWEEP_STEP, in KiB, choose others); SWEEP_JOBS runs that many at once
# (default 3). The program's arguments default to "--address 300"; each run
# writes its sheet to a folder of the sweep's own.
set -uo pipefail

build=${1:-build}
runs=${2:-12}
shift $(($# > 2 ? 2 : $#))
program="$(cd "$build" && pwd)/Settings"
[[ -x "$program" ]] || { echo "memory-sweep: $program is not built" >&2; exit 2; }
from=${SWEEP_FROM:-60000}
to=${SWEEP_TO:-140000}
step=${SWEEP_STEP:-5000}
jobs=${SWEEP_JOBS:-3}
(($# > 0)) || set -- --address 300

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\0' "$@" >"$work/arguments"

# One run: LIMIT RUN -> "LIMIT STATUS KIND", KIND saying in one word how it
# ended; what a run that ended wrongly said is kept beside the results.
one_run() {
  local limit=$1 run=$2 dir="$work/$1-$2" errors status kind arguments
  mapfile -d '' arguments <"$work/arguments"
  mkdir -p "$dir"
  errors=$(bash -c 'ulimit -v "$1" && shift && exec "$@"' _ "$limit" \
    "$program" "${arguments[@]}" --sheet "$dir/m.pdf" 2>&1 >/dev/null)
  status=$?
  if ((status > 128)); then
    kind="signal-$((status - 128))"
  elif ((status == 1)) && [[ "${errors,,}" == *": not enough memory"* ]] &&
    (($(grep -c '^Settings: ' <<<"$errors") == 1)); then
    kind=memory
  elif ((status == 1)) && ! grep -q '^Settings: ' <<<"$errors" && [[ "${errors,,}" == *"out of memory"* ]]; then
    # A library that ran out while the system loaded it, before the program
    # started, and ended the process itself, saying so.
    kind=memory
  elif ((status == 0 || status == 127)); then
    kind=-
  else
    kind=other
  fi
  [[ "$kind" == signal-* || "$kind" == other ]] && printf '%s\n' "$errors" >"$work/said-$kind-$limit-$run"
  rm -rf "$dir"
  echo "$limit $status $kind"
}
export -f one_run
export work program

for ((limit = from; limit <= to; limit += step)); do
  for ((run = 1; run <= runs; ++run)); do
    echo "$limit $run"
  done
done | xargs -P "$jobs" -L 1 bash -c 'one_run "$@"' _ >"$work/results"

printf '%-9s %5s %5s %5s %5s %7s %6s\n' "limit KiB" runs "0" "1 oom" "127" signal other
awk -v from="$from" -v to="$to" -v step="$step" '
  { total[$1]++
    if ($3 ~ /^signal/) signal[$1]++
    else if ($3 == "other") other[$1]++
    else if ($2 == 0) ok[$1]++
    else if ($2 == 1) oom[$1]++
    else noload[$1]++ }
  END {
    for (l = from; l <= to; l += step) {
      printf "%-9d %5d %5d %5d %5d %7d %6d\n", l, total[l], ok[l], oom[l], noload[l], signal[l], other[l]
      all += total[l]; bad += signal[l] + other[l]; signals += signal[l] }
    printf "%d runs: %d ended by a signal, %d otherwise wrongly\n", all, signals, bad - signals
    exit bad > 0 }' "$work/results"
status=$?
shopt -s nullglob
for said in "$work"/said-*; do
  echo "=== ${said##*/said-}"
  tail -n 5 "$said"
done
exit "$status"
