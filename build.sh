#!/usr/bin/env bash
# The one entry of the project: ./build.sh test | ./build.sh run | ./build.sh bench
# Installs the Debian packages it needs when missing, configures, builds, then
# runs the tests or the batch calculation of the bundled example position.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="${WQLS_BUILD_DIR:-$ROOT/build}"

# locales: the sources from which a test compiles a German numeric locale;
# fonts-dejavu-core: the fixed-pitch font the property sheets are drawn in;
# libbenchmark-dev: the calculation benchmarks (./build.sh bench);
# p7zip-full: the archiver 7za that unpacks an object's export file.
PACKAGES=(g++ cmake ninja-build qtbase5-dev qtbase5-dev-tools qttranslations5-l10n libgtest-dev libbenchmark-dev locales fonts-dejavu-core p7zip-full)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
}

configure_and_build() {
  install_missing
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --parallel "$(nproc)"
}

case "${1:-}" in
  test)
    configure_and_build
    ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)"
    ;;
  run)
    configure_and_build
    # Until the calculation is in place the program shows its command line.
    "$BUILD/wqls"
    ;;
  bench)
    # Speed of the calculation; not part of the test run.
    configure_and_build
    cmake --build "$BUILD" --target bench
    ;;
  *)
    echo "usage: $0 test|run|bench" >&2
    exit 2
    ;;
esac
