# The sanitizers' run-time options for the sanitized suites and the fuzz
# targets; sourced by run.sh here and by fuzz/run.sh.
#
# Every finding ends the process with a failure (ASan always does; UBSan is
# built non-recoverable and halts here too), leaks are looked for at exit,
# and the only leaks let pass are those listed, with their reasons, in
# lsan.supp: none in our code.

sanitizers_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# sanitizer_options [REPORT_DIR]: exports the options; with REPORT_DIR, every
# report goes to a file there (REPORT_DIR/asan.PID, REPORT_DIR/ubsan.PID),
# also from processes a test starts in turn, such as the program under the
# end-to-end tests, whose own output the test may never show.
sanitizer_options() {
  local log=""
  if [[ -n "${1:-}" ]]; then
    log=":log_path=$1/asan"
  fi
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1${log}${ASAN_OPTIONS_EXTRA:+:$ASAN_OPTIONS_EXTRA}"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1${1:+:log_path=$1/ubsan}"
  # Without print_suppressions=0 a clean run would still write the table of
  # suppressions used, and count as a report.
  export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0"
}
