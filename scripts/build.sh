#!/usr/bin/env bash
# Configures and builds into build/ (or the folder named by KELVOR_BUILD_DIR):
# the targets named as arguments (scripts/run.sh names only the program), or
# everything, every test suite and benchmark included, when none is named.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVOR_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "${KELVOR_JOBS:-$(nproc)}" "${targets[@]}"
