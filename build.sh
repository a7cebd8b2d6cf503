#!/usr/bin/env bash
# The one entry of the project: ./build.sh test | run | bench | asan | fuzz [SECONDS]
# Installs the Debian packages it needs when missing, configures, builds, then
# runs the tests or the batch calculation of the bundled example position;
# asan runs the whole suite under AddressSanitizer and UBSan, fuzz runs every
# fuzz target for SECONDS (default 60) in build folders of their own.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="${WQLS_BUILD_DIR:-$ROOT/build}"
ASAN_BUILD="${WQLS_ASAN_BUILD_DIR:-$ROOT/build-asan}"
FUZZ_BUILD="${WQLS_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
# Parallel jobs of the build and the tests; a shared machine can set fewer.
JOBS="${WQLS_JOBS:-$(nproc)}"
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || { echo "WQLS_JOBS must be a positive whole number" >&2; exit 2; }

# locales: the sources from which a test compiles a German numeric locale;
# fonts-dejavu-core: the fixed-pitch font the property sheets are drawn in;
# libbenchmark-dev: the calculation benchmarks (./build.sh bench);
# p7zip-full: the archiver 7za that unpacks an object's export file;
# xvfb, openbox, xdotool, libxcb1-dev: the tests that look at the windows on
# a real X screen of a laptop's size (a virtual one, with a window manager,
# clicked by real pointer events; the test watches the screen through libxcb);
# libxcb1-dev also for the dialogs, which read the X server's focus events.
PACKAGES=(g++ cmake ninja-build qtbase5-dev qtbase5-dev-tools qttranslations5-l10n libgtest-dev libbenchmark-dev locales fonts-dejavu-core p7zip-full xvfb openbox xdotool libxcb1-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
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
  cmake --build "$BUILD" --parallel "$JOBS"
}

# The fuzzing engine comes with Debian's clang (its libclang_rt.fuzzer
# archive, in the compiler-rt package of clang's version); clang itself
# cannot build our code page 850 units, g++ builds everything.
install_fuzz_engine() {
  install_missing clang
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-${major}-dev"
}

# Runs one fuzz target for $1 seconds on its seeds; prints one summary line.
# New inputs go to a working corpus in the build folder, findings to
# findings/<name>/ there.
run_fuzz_target() {
  local seconds=$1 exe=$2 name
  name=$(basename "$exe")
  name=${name#fuzz_}
  local work="$FUZZ_BUILD/fuzz-corpus/$name" found="$FUZZ_BUILD/findings/$name"
  local log="$FUZZ_BUILD/fuzz-logs/$name.log"
  mkdir -p "$work" "$found" "$(dirname "$log")"
  local rc=0
  # UBSan's own runtime does not tell the engine that it stops the program:
  # with abort it does, and the engine keeps the input.
  UBSAN_OPTIONS=abort_on_error=1:print_stacktrace=1 \
    "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$ROOT/tests/fuzz/fuzz.dict" \
    -artifact_prefix="$found/" "$work" "$ROOT/tests/fuzz/corpus/$name" >"$log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz_$name: ${runs:-?} executions, no finding"
  else
    echo "fuzz_$name: ${runs:-?} executions, FINDING (exit $rc): see $log and $found/"
  fi
  return "$rc"
}

fuzz_all() {
  local seconds=$1
  [[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 fuzz [SECONDS]" >&2; exit 2; }
  install_missing
  install_fuzz_engine
  cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWQLS_FUZZ=ON >/dev/null
  cmake --build "$FUZZ_BUILD" --target fuzz --parallel "$JOBS"
  # One target per core at a time; each runs for the given time.
  local jobs=0 failed=0 exe
  local summary="$FUZZ_BUILD/fuzz-logs/summary.txt"
  mkdir -p "$FUZZ_BUILD/fuzz-logs"
  : >"$summary"
  for exe in "$FUZZ_BUILD"/tests/fuzz/fuzz_*; do
    [ -x "$exe" ] || continue
    if [ "$jobs" -ge "$JOBS" ]; then
      wait -n || failed=1
      jobs=$((jobs - 1))
    fi
    run_fuzz_target "$seconds" "$exe" >>"$summary" &
    jobs=$((jobs + 1))
  done
  while [ "$jobs" -gt 0 ]; do
    wait -n || failed=1
    jobs=$((jobs - 1))
  done
  sort "$summary"
  return "$failed"
}

# The main job: the example position (examples/) calculated in batch mode in
# a scratch copy, as the wall and load program would call it: wqls writes the
# calculation document and answers in the exchange file, which is read here.
run_example() {
  local work answer rc=0
  work=$(mktemp -d "${TMPDIR:-/tmp}/wqls-run.XXXXXX")
  cp "$ROOT"/examples/DECKE_01.* "$work"/
  # Qt wants a private runtime folder; a session without one gets a scratch one.
  local runtime="${XDG_RUNTIME_DIR:-$work/runtime}"
  mkdir -p -m 700 "$runtime"
  # A run that reaches its end returns 1.
  XDG_RUNTIME_DIR="$runtime" _KVX_CWD_="$work" "$BUILD/wqls" DECKE 0 1 0 || rc=$?
  answer="$work/DECKE_01.x"
  if [ "$rc" -ne 1 ] || [ "$(head -n1 "$answer" | tr -d '\r')" != "#AUSNUTZUNG" ]; then
    echo "wqls ended with $rc and gave no answer; see $work" >&2
    return 1
  fi
  local value
  value=$(sed -n '2p' "$answer" | tr -d '\r ')
  echo "Position DECKE_01 (batch mode, scratch copy in $work)"
  if [ "$value" = "-1.0" ]; then
    echo "Calculation errors:"
    sed -n '3,/^#LOCK/p' "$answer" | sed '$d' | tr -d '\r' | iconv -f CP850 -t UTF-8 2>/dev/null || true
    echo "Verdict: no result"
  else
    echo "Maximum utilisation: $value"
    if awk -v u="$value" 'BEGIN { exit !(u <= 1.0) }'; then
      echo "Verdict: all checks satisfied (U_max <= 1)"
    else
      echo "Verdict: NOT satisfied (U_max > 1)"
    fi
  fi
  echo "Calculation document: $work/DECKE_01.oli"
}

# ctest names the tests it skipped but not why. Every skipped test prints
# its reason in one line of its own (tests/support/test_main.cpp), which
# ctest's log keeps; also for a skip inside a program that ctest runs as one
# entry and counts as passed.
print_skips() {
  local log="$1/Testing/Temporary/LastTest.log" why
  [ -f "$log" ] || return 0
  why=$(sed -n 's/^\[  BECAUSE \] /  /p' "$log" | sort -u)
  [ -z "$why" ] && return 0
  echo
  echo "Skipped tests and why:"
  echo "$why"
}

case "${1:-}" in
  test)
    configure_and_build
    rc=0
    ctest --test-dir "$BUILD" --output-on-failure --parallel "$JOBS" || rc=$?
    print_skips "$BUILD"
    exit "$rc"
    ;;
  run)
    configure_and_build
    run_example
    ;;
  bench)
    # Speed of the calculation; not part of the test run. A benchmark that
    # reports an error ends its program, and so this step, with a non-zero status.
    configure_and_build
    cmake --build "$BUILD" --target bench
    ;;
  asan)
    install_missing
    cmake -S "$ROOT" -B "$ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWQLS_SANITIZE=ON >/dev/null
    cmake --build "$ASAN_BUILD" --parallel "$JOBS"
    rc=0
    ctest --test-dir "$ASAN_BUILD" --output-on-failure --parallel "$JOBS" || rc=$?
    print_skips "$ASAN_BUILD"
    exit "$rc"
    ;;
  fuzz)
    fuzz_all "${2:-60}"
    ;;
  *)
    echo "usage: $0 test|run|bench|asan|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
