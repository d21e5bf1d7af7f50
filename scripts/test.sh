#!/usr/bin/env bash
# Installs what is missing, builds the release exactly as scripts/build-release.sh does and checks the
# binaries it put in out/, then builds the test build (x86_64) and runs every test under Wine.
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

begin_phase "release (out/)"
# The test build's configuring (a processor's work for a while, the compiler's checks and the sources' batches)
# runs meanwhile: the release build leaves a processor idle at its start and at its last links.
build="$root/build/x86_64"
source "$root/scripts/compiler-cache.sh"
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" \
      "${compiler_cache_args[@]}" --no-warn-unused-cli >"$build/configure.log" 2>&1 &
configure=$!
"$root/scripts/build-release.sh"
cmake -DOBJDUMP=i686-w64-mingw32-objdump -DOUT="$root/out" -P "$root/cmake/check_release.cmake"

begin_phase "tests build (x86_64)"
if ! wait "$configure"; then
  cat "$build/configure.log" >&2
  exit 1
fi
# The first Wine prefix, which Wine sets up and the others are copied from (a processor's work for half a
# minute), is made meanwhile: at the tests' start the other suites' prefixes would wait for it.
"$root/scripts/wine-run.sh" --prefix "$build/wineprefix" --prepare >"$build/wineprefix.prepare.log" 2>&1 &
prefix=$!
cmake --build "$build" -j "$jobs"
# Should it have failed, the tests' own fixture makes it again and shows why.
wait "$prefix" || true

begin_phase "tests (x86_64)"
# Most areas spend their time waiting on Wine and on windows' messages rather than computing, so more areas
# run at once than there are processors; the longest start first (see the areas' COST in the CMake files).
ctest --test-dir "$build" --output-on-failure -j "$((jobs > 2 ? jobs : 3))"

begin_phase "fonts pinned"
# The Wine processes see only the project's fonts (scripts/wine-run.sh, scripts/fonts/wine-fonts.conf), whatever
# the machine has installed. The check: the areas that measure and draw text run once more while a family of the
# check's own, in a folder of the build tree, is visible to the system's fontconfig and preferred for every face;
# they must pass again.
check_fonts="$build/font-check"
mkdir -p "$check_fonts"
perl "$root/scripts/fonts/make-check-font.pl" "$check_fonts/check-sans.ttf"
cat >"$check_fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
  <dir>$check_fonts</dir>
  <match target="pattern">
    <edit name="family" mode="prepend" binding="strong"><string>Check Sans</string></edit>
  </match>
</fontconfig>
EOF
FONTCONFIG_FILE="$check_fonts/fonts.conf" ctest --test-dir "$build" --output-on-failure -j "$((jobs > 2 ? jobs : 3))" \
  -R '^(ui_foundation|ui_controls|ui_text|ui_dropdown)$'
