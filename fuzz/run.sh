#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, one after the other.
#
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
#
# Each target first replays its saved reproducers (fuzz/regressions/TARGET),
# then fuzzes for SECONDS starting from its seeds (fuzz/corpus/TARGET). What
# the fuzzer learns goes to BUILD_DIR/fuzz-corpus/TARGET, so the committed
# seeds stay as they are and a later run goes on from there; a crashing input
# is saved under BUILD_DIR/fuzz-artifacts/TARGET. FUZZ_SEED fixes the
# fuzzer's random seed (libFuzzer prints the one it used). Ends with a table
# of executions and time per target, and fails when any target failed.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}"
seconds="${2:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}"
shift 2
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(AddressCommit BaseAddressStr Pictures RichText FormReader JPEGImage)
fi

# One input may take this long before it counts as a hang.
per_input_timeout=10
# A single allocation past this is a finding: no input of this program needs
# one (the photograph, the largest picture, decodes to 1 MB). The process as a
# whole, sanitizer shadow included, stays under the second bound.
malloc_limit_mb=256
rss_limit_mb=2048

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The same sanitizer options as the sanitized suites; libFuzzer prints the
# reports itself and keeps the input that caused one.
# shellcheck source=../tests/sanitizers/options.sh
source "$here/../tests/sanitizers/options.sh"
sanitizer_options
failed=()
summary=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$target"
  if [[ ! -x "$binary" ]]; then
    echo "fuzz: $binary is missing (make fuzz builds it)" >&2
    failed+=("$target")
    continue
  fi
  corpus="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  limits=(-rss_limit_mb=$rss_limit_mb -malloc_limit_mb=$malloc_limit_mb -timeout=$per_input_timeout)

  regressions=("$here/regressions/$target"/*)
  if [[ -e "${regressions[0]}" ]]; then
    echo "fuzz: $target replays ${#regressions[@]} saved input(s)"
    if ! "$binary" "${limits[@]}" "${regressions[@]}" >"$artifacts/replay.log" 2>&1; then
      cat "$artifacts/replay.log" >&2
      failed+=("$target (replay)")
      continue
    fi
  fi

  dict=()
  if [[ -f "$here/dict/$target.dict" ]]; then
    dict=(-dict="$here/dict/$target.dict")
  fi

  echo "fuzz: $target for $seconds s"
  log="$artifacts/fuzz.log"
  "$binary" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" -seed="${FUZZ_SEED:-0}" \
    -artifact_prefix="$artifacts/" "$corpus" "$here/corpus/$target" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  summary+=("$(printf '%-16s %12s executions %8s s' "$target" "${runs:-?}" "${time:-?}")")
  if ((status != 0)); then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed; its log is $log" >&2
    failed+=("$target")
  fi
done

printf '%s\n' "${summary[@]}"
if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
