#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and fuzzes each for about a minute: the IES reader (seeded from tests/data/ies and the shared
# corpus when present), the EULUMDAT reader with both photometric writers (seeded from
# fuzz/seeds/eulumdat and the shared corpus when present), the project reader (seeded from
# examples/), the settings reader (seeded from fuzz/seeds/settings), the road surface table
# reader (seeded from data/road-surfaces) and the calculation, project
# and photometric values through every kind (seeded from the example project with each of its IES
# files). Exits non-zero when a fuzzer finds a crash, a broken invariant, a leak or a timeout; the
# input that caused it is left in build-fuzz/artifacts/<target>/.
#   fuzz/run.sh [SECONDS PER TARGET] [TARGET...]  targets: ies eulumdat project settings calculation
#                                                 roadsurface inventory measuredsheet
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN="${1:-60}"
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(ies eulumdat project settings calculation roadsurface inventory measuredsheet)
BUILD=build-fuzz

# A build folder configured with another compiler cannot be switched to clang in place.
if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTARO_FUZZ=ON -DVELTARO_BUILD_APP=OFF -DVELTARO_BUILD_CLI=OFF -DVELTARO_BUILD_TESTS=OFF \
  -DVELTARO_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" \
  $(for t in "${TARGETS[@]}"; do printf -- '--target veltaro_fuzz_%s ' "$t"; done)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz TARGET DICTIONARY MAX_LEN SEED_FOLDER...
# The first folder is the working corpus the fuzzer adds to; the seeds are only read.
fuzz() {
  local target=$1 dict=$2 maxLen=$3
  shift 3
  local corpus="$BUILD/fuzz-corpus/$target" artifacts="$BUILD/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  local status=0
  "$BUILD/fuzz/veltaro_fuzz_$target" "$corpus" "$@" \
    -dict="$dict" -max_len="$maxLen" -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$SECONDS_TO_RUN" -artifact_prefix="$artifacts" \
    -print_final_stats=1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz/run.sh: the $target fuzzer failed (status $status); inputs in $artifacts:" >&2
    ls -l "$artifacts" >&2 || true
    return "$status"
  fi
  echo "fuzz/run.sh: $target: no crash, leak or timeout in ${SECONDS_TO_RUN} s"
}

for target in "${TARGETS[@]}"; do
  case "$target" in
    ies)
      seeds=(tests/data/ies)
      [ -d ../shared/ies-corpus ] && seeds+=(../shared/ies-corpus)
      fuzz ies fuzz/ies.dict 65536 "${seeds[@]}"
      ;;
    eulumdat)
      seeds=(fuzz/seeds/eulumdat)
      [ -d ../shared/ldt-corpus ] && seeds+=(../shared/ldt-corpus)
      fuzz eulumdat fuzz/ldt.dict 65536 "${seeds[@]}"
      ;;
    project) fuzz project fuzz/profile.dict 32768 examples ;;
    settings) fuzz settings fuzz/profile.dict 16384 fuzz/seeds/settings ;;
    roadsurface) fuzz roadsurface fuzz/csv.dict 16384 data/road-surfaces ;;
    inventory) fuzz inventory fuzz/csv.dict 16384 fuzz/seeds/inventory ;;
    measuredsheet) fuzz measuredsheet fuzz/csv.dict 16384 fuzz/seeds/measuredsheet ;;
    calculation)
      # The example project alone, by radiosity, and followed by each of its IES files.
      seeds="$BUILD/calculation-seeds"
      mkdir -p "$seeds"
      cp examples/Example.KRV "$seeds/example"
      # The keys add an even number of characters: the target reflects the light as for the example.
      sed 's/^\[Indoor\]$/[Indoor]\nInterReflectionModel=1\nRadiosityPatchSize=0.5/' \
        examples/Example.KRV >"$seeds/example-radiosity"
      for ies in examples/*.IES; do
        { cat examples/Example.KRV; printf '\n@@IES@@\n'; cat "$ies"; } \
          >"$seeds/example-$(basename "$ies")"
      done
      fuzz calculation fuzz/project.dict 65536 "$seeds"
      ;;
    *)
      echo "fuzz/run.sh: unknown target '$target'" >&2
      exit 2
      ;;
  esac
done
