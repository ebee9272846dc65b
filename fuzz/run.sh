#!/usr/bin/env bash
# Builds the IES reader's libFuzzer target with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and fuzzes it for about a minute, seeded from tests/data/ies and
# the shared corpus when present. Exits non-zero when the fuzzer finds a crash, a leak or a
# timeout; the input that caused it is left in build-fuzz/artifacts/.
#   fuzz/run.sh [SECONDS]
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
cmake --build "$BUILD" --parallel "$(nproc)" --target veltaro_fuzz_ies

# The first directory is the working corpus the fuzzer adds to; the others are read-only seeds.
mkdir -p "$BUILD/fuzz-corpus" "$BUILD/artifacts"
SEEDS=(tests/data/ies)
[ -d ../shared/ies-corpus ] && SEEDS+=(../shared/ies-corpus)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
"$BUILD/fuzz/veltaro_fuzz_ies" "$BUILD/fuzz-corpus" "${SEEDS[@]}" \
  -dict=fuzz/ies.dict -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -max_total_time="$SECONDS_TO_RUN" -artifact_prefix="$BUILD/artifacts/" \
  -print_final_stats=1 || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzz/run.sh: the fuzzer failed (status $status); inputs in $BUILD/artifacts/:" >&2
  ls -l "$BUILD/artifacts/" >&2 || true
  exit "$status"
fi
echo "fuzz/run.sh: no crash, leak or timeout in ${SECONDS_TO_RUN} s"
