#!/usr/bin/env bash
# Runs the whole test suite of a sanitized build (SETTINGS_SANITIZE=ON) and
# fails on any test failure and on any sanitizer report, including reports
# from processes that tests start (the program under the end-to-end tests).
#
#   tests/sanitizers/run.sh BUILD_DIR [CTEST_ARGS...]
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: tests/sanitizers/run.sh BUILD_DIR [CTEST_ARGS...]}" && pwd)"
shift

# shellcheck source=options.sh
source "$here/options.sh"
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
sanitizer_options "$reports"

ctest --test-dir "$build" --output-on-failure "$@"
status=$?

shopt -s nullglob
found=("$reports"/*)
if ((${#found[@]} > 0)); then
  for report in "${found[@]}"; do
    echo "=== sanitizer report $report" >&2
    cat "$report" >&2
  done
  echo "sanitizers: ${#found[@]} report(s), kept in $reports" >&2
  exit 1
fi
exit "$status"
