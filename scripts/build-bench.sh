#!/usr/bin/env bash
# Builds the benchmark programs (tests/bench/, the target benchmarks) as scripts/bench.sh runs them: the x86_64
# test build in a folder of its own, build/x86_64-bench, its libraries at the release's -O2 rather than the tests'
# -Og. The test command runs it too, in the background, so that a benchmark cannot stop building unnoticed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh"
build="$root/build/x86_64-bench"
source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" -DTRELVIK_OPTIMIZATION=-O2 \
      "${compiler_cache_args[@]}" --no-warn-unused-cli >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target benchmarks
