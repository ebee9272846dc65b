#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and fuzzes each for its share of the time (two minutes in all by default): the IES reader,
# seeded from tests/data/ies and the shared corpus when present, and the calculation, seeded from
# the example project with each of its IES files. Exits non-zero when a fuzzer finds a crash, a
# broken invariant, a leak or a timeout; the input that caused it is left in
# build-fuzz/artifacts/.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

TOTAL_SECONDS="${1:-120}"
TARGETS=(ies calculation)
SHARE=$(( TOTAL_SECONDS / ${#TARGETS[@]} ))
[ "$SHARE" -ge 1 ] || SHARE=1
BUILD=build-fuzz

# A build folder configured with another compiler cannot be switched to clang in place.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTARO_FUZZ=ON -DVELTARO_BUILD_APP=OFF -DVELTARO_BUILD_CLI=OFF -DVELTARO_BUILD_TESTS=OFF \
  -DVELTARO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target veltaro_fuzz_ies veltaro_fuzz_calculation

mkdir -p "$BUILD/artifacts"
# The calculation's seeds: the example project alone, and followed by each of its IES files.
mkdir -p "$BUILD/calculation-seeds"
cp examples/Example.KRV "$BUILD/calculation-seeds/example"
for ies in examples/*.IES; do
  { cat examples/Example.KRV; printf '\n@@IES@@\n'; cat "$ies"; } \
    >"$BUILD/calculation-seeds/example-$(basename "$ies")"
done

IES_SEEDS=(tests/data/ies)
[ -d ../shared/ies-corpus ] && IES_SEEDS+=(../shared/ies-corpus)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz NAME DICT MAX_LEN SEEDS...: the first directory is the working corpus the fuzzer adds to,
# the others are read-only seeds.
fuzz() {
  local name=$1 dict=$2 maxLen=$3
  shift 3
  mkdir -p "$BUILD/fuzz-corpus-$name"
  echo "== fuzzing the $name target for $SHARE s"
  local status=0
  "$BUILD/fuzz/veltaro_fuzz_$name" "$BUILD/fuzz-corpus-$name" "$@" \
    -dict="$dict" -max_len="$maxLen" -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$SHARE" -artifact_prefix="$BUILD/artifacts/$name-" \
    -print_final_stats=1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz/run.sh: the $name fuzzer failed (status $status); inputs in $BUILD/artifacts/:" >&2
    ls -l "$BUILD/artifacts/" >&2 || true
    exit "$status"
  fi
}

fuzz ies fuzz/ies.dict 65536 "${IES_SEEDS[@]}"
fuzz calculation fuzz/project.dict 65536 "$BUILD/calculation-seeds"
echo "fuzz/run.sh: no crash, broken invariant, leak or timeout in ${TOTAL_SECONDS} s"
