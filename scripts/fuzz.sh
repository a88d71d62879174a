#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one (or all) for
# the given number of seconds: bash scripts/fuzz.sh TARGET|all SECONDS [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?target name (config, dxf, nc, xpm) or all}
seconds=${2:-60}
runs=${3:--1}
build=${KELVOR_FUZZ_DIR:-$here/build-fuzz}
"$here/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVOR_FUZZ=ON -DKELVOR_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${KELVOR_JOBS:-$(nproc)}" --target fuzz_all
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "$target" = all ]; then
  targets=$(cd "$here/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//')
else
  targets=$target
fi
for t in $targets; do
  mkdir -p "$build/corpus/$t" "$build/crashes/$t"
  echo "== $t: $seconds s"
  "$build/fuzz_$t" -max_total_time="$seconds" -runs="$runs" -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "$here/fuzz/corpus/$t"
done
