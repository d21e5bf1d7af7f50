#!/usr/bin/env bash
# Installs what is missing, builds the test build (x86_64) and, in the background at the lowest priority, the
# release exactly as scripts/build-release.sh does and the benchmark programs as scripts/bench.sh builds them
# (scripts/build-bench.sh; none is run), runs every test under Wine, then checks the binaries the release put in
# out/.
# Exits non-zero on any failure, a failed release or benchmark build included. Prints the time of each phase at
# the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

# The time of each phase, printed when the script ends, also when a phase failed.
phase_names=() phase_seconds=()
phase_name="" phase_start=$SECONDS
begin_phase() {
  end_phase
  phase_name=$1 phase_start=$SECONDS
  echo "== $1 =="
}
end_phase() {
  if [ -n "$phase_name" ]; then
    phase_names+=("$phase_name") phase_seconds+=($((SECONDS - phase_start)))
    phase_name=""
  fi
}
# The release and the benchmark programs, built in the background: ended with the command should it end before
# their phases.
release="" benchmarks=""
print_phases() {
  local status=$?
  local job
  for job in $release $benchmarks; do
    kill -- "-$job" 2>/dev/null || true
  done
  end_phase
  echo "== time per phase =="
  local i
  for i in "${!phase_names[@]}"; do
    printf '%-22s %4d s\n' "${phase_names[$i]}" "${phase_seconds[$i]}"
  done
  printf '%-22s %4d s\n' "all" "$SECONDS"
  exit $status
}
trap print_phases EXIT

begin_phase "install"
# A virtual display for the test of the run command's pictures (the other tests need none); the compiler
# cache for both builds.
"$root/scripts/bootstrap.sh" xvfb xauth ccache

begin_phase "test build (x86_64)"
# The release builds meanwhile, at the lowest priority: the test build and the suites come first, and the release
# takes what they leave of the processors (the suites wait on Wine, on windows' messages and on timers a tenth of
# the time on two processors; the test build's last links run one at a time). It is checked when the tests end.
# The first Wine prefix, which Wine sets up and the others are copied from (a processor's work for half a
# minute), is made meanwhile as well: at the tests' start the other suites' prefixes would wait for it.
build="$root/build/x86_64"
release_log="$root/build/release.log"
benchmarks_log="$root/build/benchmarks.log"
mkdir -p "$build"
# Its own process group (job control for the moment it starts), so that it can be ended as a whole; the same
# session, since the scheduler weighs the priority of processes only against others of their session.
set -m
nice -n 19 "$root/scripts/build-release.sh" </dev/null >"$release_log" 2>&1 &
release=$!
set +m
"$root/scripts/wine-run.sh" --prefix "$build/wineprefix" --prepare >"$build/wineprefix.prepare.log" 2>&1 &
prefix=$!
source "$root/scripts/compiler-cache.sh"
# The processors named, so that on a few the long areas run in fewer shares (the top CMakeLists.txt).
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" \
      -DTRELVIK_TEST_PROCESSORS="$jobs" "${compiler_cache_args[@]}" --no-warn-unused-cli >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs"
# Should it have failed, the tests' own fixture makes it again and shows why.
wait "$prefix" || true

begin_phase "tests (x86_64)"
# The benchmark programs build meanwhile as the release does, at the lowest priority, and are checked after it
# (their libraries at -O2 in build/x86_64-bench): started now, not beside the test build, so that no more
# compilers run at once than the test build's and the release's.
set -m
nice -n 19 "$root/scripts/build-bench.sh" </dev/null >"$benchmarks_log" 2>&1 &
benchmarks=$!
set +m
# Most areas spend part of their time waiting on Wine, on windows' messages and on the program's timers rather
# than computing, so on a few processors twice as many areas run at once (with three at once, two processors
# still idled about a tenth of the phase); the longest start first (see the areas' COST in the CMake files).
# Among them the fonts check: the areas that measure and draw text run once more while a family of the check's
# own is visible to the system's fontconfig and preferred for every face (<area>_fonts_pinned); they must pass
# again, since the Wine processes see only the project's fonts (scripts/wine-run.sh, scripts/fonts/wine-fonts.conf).
tests=0
ctest --test-dir "$build" --output-on-failure -j "$((jobs > 2 ? jobs : 2 * jobs))" || tests=$?

# What is left of a build started in the background (its process group, its log, what it builds) once the tests
# have ended; it fails the command as the tests do.
finish_background_build() {
  local status=0
  wait "$1" || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$2" >&2
    echo "test: $3 failed (above)" >&2
    exit 1
  fi
}

begin_phase "release (out/)"
finish_background_build "$release" "$release_log" "the release build"
release=""
cmake -DOBJDUMP=i686-w64-mingw32-objdump -DOUT="$root/out" -P "$root/cmake/check_release.cmake"

begin_phase "benchmark build"
finish_background_build "$benchmarks" "$benchmarks_log" "the benchmark programs' build"
benchmarks=""
exit "$tests"
