#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test: once in the normal build,
# and once more built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer when KELVOR_SANITIZE=1.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVOR_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

if [ "${KELVOR_SANITIZE:-0}" != "0" ]; then
  asan="$build-asan"
  CC=clang CXX=clang++ cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVOR_SANITIZE=ON -DKELVOR_BENCHMARKS=OFF >/dev/null
  cmake --build "$asan" -j "$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
fi
