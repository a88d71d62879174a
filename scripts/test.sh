#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test twice: in the normal build,
# then once more built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (KELVOR_SANITIZE=0 leaves the second run out).
# The sanitizers write their reports to files of their own, so a report from
# any process (a test's child included) fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVOR_BUILD_DIR:-$here/build}
jobs=${KELVOR_JOBS:-$(nproc)}
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

if [ "${KELVOR_SANITIZE:-1}" != "0" ]; then
  asan="$build-asan"
  CC=clang CXX=clang++ cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVOR_SANITIZE=ON -DKELVOR_BENCHMARKS=OFF >/dev/null
  cmake --build "$asan" -j "$jobs"
  reports="$asan/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$reports/asan"
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
  status=0
  (cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=$?
  if [ -n "$(ls -A "$reports")" ]; then
    echo "Sanitizer reports:" >&2
    cat "$reports"/* >&2
    status=1
  fi
  exit "$status"
fi
