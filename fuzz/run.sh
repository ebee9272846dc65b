#!/usr/bin/env bash
# Builds the libFuzzer targets of the photometric readers with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and fuzzes each for about a minute: the IES reader seeded from
# tests/data/ies and the shared IES corpus, the EULUMDAT reader from fuzz/ldt-seeds and the shared
# EULUMDAT corpus when present. Exits non-zero when the fuzzer finds a crash, a leak or a
# timeout; the input that caused it is left in build-fuzz/artifacts/<target>/.
#   fuzz/run.sh [SECONDS per target]
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN="${1:-60}"
BUILD=build-fuzz

# A build folder configured with another compiler cannot be switched to clang in place.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTARO_FUZZ=ON -DVELTARO_BUILD_APP=OFF -DVELTARO_BUILD_CLI=OFF -DVELTARO_BUILD_TESTS=OFF \
  -DVELTARO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target veltaro_fuzz_ies veltaro_fuzz_eulumdat

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz TARGET DICTIONARY SEED_FOLDER...: the first folder is the working corpus the fuzzer adds
# to; the seed folders that exist are read-only.
fuzz() {
  local target="$1" dict="$2"
  shift 2
  local seeds=()
  for folder in "$@"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  mkdir -p "$BUILD/fuzz-corpus/$target" "$BUILD/artifacts/$target"
  local status=0
  echo "== fuzzing veltaro_fuzz_$target for ${SECONDS_TO_RUN} s"
  "$BUILD/fuzz/veltaro_fuzz_$target" "$BUILD/fuzz-corpus/$target" "${seeds[@]}" \
    -dict="$dict" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$SECONDS_TO_RUN" -artifact_prefix="$BUILD/artifacts/$target/" \
    -print_final_stats=1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz/run.sh: $target failed (status $status); inputs in $BUILD/artifacts/$target/:" >&2
    ls -l "$BUILD/artifacts/$target/" >&2 || true
    exit "$status"
  fi
}

fuzz ies fuzz/ies.dict tests/data/ies ../shared/ies-corpus
fuzz eulumdat fuzz/ldt.dict fuzz/ldt-seeds ../shared/ldt-corpus
echo "fuzz/run.sh: no crash, leak or timeout in ${SECONDS_TO_RUN} s per target"
