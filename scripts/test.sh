#!/usr/bin/env bash
# Installs what is missing, builds the release exactly as scripts/build-release.sh does and, side by side with
# it, the test build (x86_64), checks the binaries the release put in out/, then runs every test under Wine.
# Exits non-zero on any failure, a failed release build included. Prints the time of each phase at the end.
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
print_phases() {
  local status=$?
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

begin_phase "builds (out/, x86_64)"
# The release and the test build side by side from one pool of jobs (scripts/builds.mk). The first Wine prefix,
# which Wine sets up and the others are copied from (a processor's work for half a minute), is made meanwhile:
# at the tests' start the other suites' prefixes would wait for it.
build="$root/build/x86_64"
source "$root/scripts/compiler-cache.sh"
mkdir -p "$build"
"$root/scripts/wine-run.sh" --prefix "$build/wineprefix" --prepare >"$build/wineprefix.prepare.log" 2>&1 &
prefix=$!
make --no-print-directory -j "$jobs" -f "$root/scripts/builds.mk" ROOT="$root" BUILD="$build" \
     CACHE_ARGS="${compiler_cache_args[*]}"
cmake -DOBJDUMP=i686-w64-mingw32-objdump -DOUT="$root/out" -P "$root/cmake/check_release.cmake"
# Should it have failed, the tests' own fixture makes it again and shows why.
wait "$prefix" || true

begin_phase "tests (x86_64)"
# Most areas spend part of their time waiting on Wine, on windows' messages and on the program's timers rather
# than computing, so on a few processors twice as many areas run at once (with three at once, two processors
# still idled about a tenth of the phase); the longest start first (see the areas' COST in the CMake files).
# Among them the fonts check: the areas that measure and draw text run once more while a family of the check's
# own is visible to the system's fontconfig and preferred for every face (<area>_fonts_pinned); they must pass
# again, since the Wine processes see only the project's fonts (scripts/wine-run.sh, scripts/fonts/wine-fonts.conf).
ctest --test-dir "$build" --output-on-failure -j "$((jobs > 2 ? jobs : 2 * jobs))"
