#!/usr/bin/env bash
# Set up, build and run Veltaro on Debian 12.
#   ./build.sh run    install what is missing, build the two programs into build/, start the
#                     application (the tests are built by ./build.sh test)
#   ./build.sh test   install what is missing, build into build/, run every test with ctest and
#                     say what was skipped and why
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake qt6-base-dev libgl-dev fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev
          # for the checks of the printed report: reading PDF files back, a real print queue
          poppler-utils cups printer-driver-cups-pdf
          # for the checks of the install and of the Debian package
          desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl groff-base dpkg-dev
          # for the check that shards run through GNU parallel join into one run
          parallel)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# With targets, only those and what they need: the application and the command line build in a
# fraction of the time the whole test suite takes.
build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build build --parallel "$(nproc)" "${targets[@]}"
}

case "${1:-}" in
  run)
    install_missing
    build veltaro veltaro-cli
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display found (DISPLAY is not set). To run Veltaro under a virtual X server:"
      echo "  sudo apt-get install -y xvfb && xvfb-run -a -s '-screen 0 1400x900x24' build/app/veltaro"
      exit 2
    fi
    exec build/app/veltaro
    ;;
  test)
    install_missing
    build
    status=0
    # pipefail: the status is ctest's, not tee's.
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" | tee build/ctest-output.txt ||
      status=$?
    tests/summarise_skips.sh build build/ctest-output.txt || true
    exit "$status"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
