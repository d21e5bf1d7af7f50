#!/usr/bin/env bash
# Soak (not part of the test command): runs the generators of bad input from every outside source and the long
# run of the real program, each under Wine, headless, in a Wine prefix of its own (build/x86_64/soak-prefix),
# and prints one table: inputs tried per source, failures (each with the saved input that reproduces it),
# what was checked, and for the long run the program's handles, GDI and USER objects and working set at start
# and end.
#
# Usage: scripts/soak.sh [--seconds N] [--count N] [--seed S] [--hang-seconds N] [SOURCE...]
#   SOURCE: html reports board-concurrency simconnect files tcp joystick ini grid-streams readers
#           grid-round-trips grid-scenarios dropdown-scenarios settings-walk longrun
#           (default: all of them)
#   --seconds N  the whole soak's time: each source gets an equal share, the long run a double one
#   --count N    inputs per source instead (the long run: actions); without either, the test suite's counts
#   --seed S     the generators' seed (default: each source's own fixed seed, as in the test suite)
#   --hang-seconds N  the scenario sources' bound on one scenario (default 60): one that takes longer is a hang,
#                it is saved and shortened like a failure, and the soak goes on with the next scenario
# A failing input is saved in build/x86_64/soak/ as <source>-<seed>-<index>.bin and replayed alone at once, in a
# fresh process: the table says "replays alone: yes" or "no" (a no is a fault of the runner, counted as
# runner-faults). A scenario source shortens a failure in that fresh process and keeps the shortest scenario
# only when it fails alone too (the whole one as <index>-whole.bin); run it alone with TRELVIK_SCENARIO_FILE
# (README, "Scenarios and replays"). A hang ends the test program: its scenario is shortened by running the
# program again on it (TRELVIK_SCENARIO_SHORTEN, its trials kept in <input>.journal so a trial that hangs again is
# not lost; the first trial, the whole scenario in a fresh process, tells whether it hangs alone), and the source
# starts again after it.
# Exit status: 0 when every source ran clean, 1 when any failed, 2 for a wrong option.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/x86_64"
# TRELVIK_SOAK_PREFIX and TRELVIK_SOAK_SAVED name another Wine prefix and save folder, for soaks run side by side
# (programs of one Wine session take the focus from each other's windows).
prefix="${TRELVIK_SOAK_PREFIX:-$build/soak-prefix}"
saved="${TRELVIK_SOAK_SAVED:-$build/soak}"

# One line per source: name, test program, the test that is its generator ("-": a soak program of its own,
# given the options as arguments), and whether a scenario of it that takes too long is a hang ("hang").
sources_table="
html        html_soak           -
reports     boardapi_dll_tests  ReportsSoakTest.*
board-concurrency boardapi_dll_tests BoardApiConcurrency.*
simconnect  aircraft_tests      RecordsSoakTest.*
files       controller_tests    FilesSoakTest.*
tcp         controller_tests    TcpRecordsSoakTest.*
joystick    controller_tests    AxisChannelsTest.StatesAndAssignmentsAtAndBeyondTheirRangesAreSurvived
ini         framework_tests     IniFileProfileTest.GeneratedFilesReadAndWriteAsTheProfileFunctionsDo
grid-streams ui_grid_tests      GridStreamsSoakTest.*
readers     ui_grid_tests       ReaderFuzzTest.DamagedInputsAreTakenOrRefusedWithTheTargetAsItWasAndNothingReadPastTheirEnd hang
grid-round-trips ui_grid_tests  RoundTripPropertyTest.*
grid-scenarios ui_grid_scenarios_tests GridScenarios.RandomScenariosKeepTheGridEqualToItsPlainModel hang
dropdown-scenarios ui_dropdown_scenarios_tests DropDownScenarios.RandomScenariosLeaveTheControlWhole hang
settings-walk controller_tests  SettingsShownInForceTest.ASeededWalkOfTheWaysKeepsWhatIsShownInForceAndSaved
longrun     program_e2e_tests   LongRun.*
"

# An option given without its value, or with one that is not a whole number, is a wrong option (status 2).
number_value() {
  case "${2:-}" in
    ''|*[!0-9]*) echo "soak: $1 takes a whole number" >&2; exit 2 ;;
  esac
}
seconds=0 count=0 seed="" hang_seconds=60
chosen=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) number_value "$1" "${2:-}"; seconds=$2; shift 2 ;;
    --count) number_value "$1" "${2:-}"; count=$2; shift 2 ;;
    --seed) number_value "$1" "${2:-}"; seed=$2; shift 2 ;;
    --hang-seconds) number_value "$1" "${2:-}"; hang_seconds=$2; shift 2 ;;
    -h|--help) sed -n '2,25p' "$0"; exit 0 ;;
    -*) echo "soak: unknown option $1" >&2; exit 2 ;;
    *) chosen+=("$1"); shift ;;
  esac
done
known=$(awk 'NF {print $1}' <<<"$sources_table")
[ ${#chosen[@]} -gt 0 ] || mapfile -t chosen <<<"$known"
for source in "${chosen[@]}"; do
  grep -qx "$source" <<<"$known" || { echo "soak: unknown source $source (one of: $(echo $known))" >&2; exit 2; }
done

"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" --no-warn-unused-cli >/dev/null
targets=$(for source in "${chosen[@]}"; do awk -v s="$source" '$1 == s {print $2}' <<<"$sources_table"; done | sort -u)
# shellcheck disable=SC2086
cmake --build "$build" -j "${JOBS:-$(nproc)}" $(printf -- '--target %s ' $targets) >/dev/null

mkdir -p "$saved"
shares=0
for source in "${chosen[@]}"; do
  if [ "$source" = longrun ]; then shares=$((shares + 2)); else shares=$((shares + 1)); fi
done

windows_path() { echo "Z:${1//\//\\}"; }
rows=()
status=0
for source in "${chosen[@]}"; do
  read -r _ program filter hangs < <(awk -v s="$source" '$1 == s' <<<"$sources_table")
  share=0
  if [ "$seconds" -gt 0 ]; then
    share=$((seconds / shares))
    [ "$source" = longrun ] && share=$((share * 2))
  fi
  log="$saved/$source.log"
  echo "== $source ($program$([ "$share" -gt 0 ] && echo ", $share s")) ==" >&2
  start=$(date +%s)
  # With a time, a count of 0 means "until the time is up"; without either, the test's own count.
  runs=$count
  [ "$share" -gt 0 ] || [ "$count" -gt 0 ] || runs=""
  if [ "$filter" = "-" ]; then
    arguments=(--out "$(windows_path "$saved")")
    [ "$share" -gt 0 ] && arguments+=(--seconds "$share")
    [ -n "$runs" ] && [ "$runs" -gt 0 ] && arguments+=(--count "$runs")
    [ -n "$seed" ] && arguments+=(--seed "$seed")
    set +e
    "$root/scripts/wine-run.sh" --prefix "$prefix" "$build/bin/$program.exe" "${arguments[@]}" >"$log" 2>&1
    code=$?
    set -e
    summary=$(grep -a "^SOAK $source " "$log" | tail -n 1 || true)
  else
    bound=0
    [ "$hangs" = hang ] && bound=$hang_seconds
    : >"$log"
    run_seed=$seed first=${TRELVIK_SOAK_FIRST:-0} tried=0 hung=0 hung_inputs="" left_seconds=$share summary=""
    # Each pass runs the generator from input `first` (the first pass from TRELVIK_SOAK_FIRST's, or 0); a hang
    # ends the pass, and the next starts after it.
    while :; do
      segment="$log.part"
      set +e
      TRELVIK_SOAK_SECONDS=$left_seconds TRELVIK_SOAK_COUNT=$runs TRELVIK_SOAK_FIRST=$first \
        TRELVIK_SOAK_SEED=$run_seed TRELVIK_SOAK_SAVE=$(windows_path "$saved") TRELVIK_SOAK_HANG_SECONDS=$bound \
        "$root/scripts/wine-run.sh" --prefix "$prefix" "$build/bin/$program.exe" --gtest_filter="$filter" \
        >"$segment" 2>&1
      code=$?
      set -e
      cat "$segment" >>"$log"
      hang=$(grep -a "^SOAK-HANG $source " "$segment" | tail -n 1 || true)
      if [ -z "$hang" ]; then
        part=$(grep -a "^SOAK $source " "$segment" | tail -n 1 || true)
        if [ -n "$part" ]; then
          # The summary of the whole source: this pass's, with the inputs and hangs of the passes before it.
          part_inputs=$(sed -n 's/.* inputs=\([0-9]*\).*/\1/p' <<<"$part")
          part_failures=$(sed -n 's/.* failures=\([0-9]*\).*/\1/p' <<<"$part")
          counts="inputs=$((part_inputs + tried)) failures=$((part_failures + hung))"
          summary=$(sed -e "s/ inputs=[0-9]* failures=[0-9]*/ $counts/" <<<"$part")
          [ "$hung" -eq 0 ] || summary="$summary hangs=$hung"
        fi
        break
      fi
      # A hang: its scenario was saved; shorten it, then go on after it.
      hung=$((hung + 1))
      index=$(sed -n 's/.* index=\([0-9]*\).*/\1/p' <<<"$hang")
      left=$(sed -n 's/.* left=\(-\{0,1\}[0-9]*\).*/\1/p' <<<"$hang")
      run_seed=$(sed -n 's/.* seed=\([0-9]*\).*/\1/p' <<<"$hang")
      input=$(sed -n 's/.* input=\([^ ]*\).*/\1/p' <<<"$hang")
      unix_input="$saved/$(basename "${input//\\//}")"
      tried=$((tried + index - first + 1))
      echo "   $source: scenario $index (seed $run_seed) took more than $bound s; shortening it" >&2
      rm -f "$unix_input.journal"
      for _ in 1 2 3 4 5 6 7 8; do
        set +e
        TRELVIK_SCENARIO_SHORTEN="$input" TRELVIK_SOAK_HANG_SECONDS=$bound TRELVIK_SOAK_SAVE=$(windows_path "$saved") \
          "$root/scripts/wine-run.sh" --prefix "$prefix" "$build/bin/$program.exe" --gtest_filter="$filter" \
          >"$log.part" 2>&1
        set -e
        cat "$log.part" >>"$log"
        grep -aq "^SOAK-SHORTENED $source " "$log.part" && break
      done
      echo "SOAK-FAILURE $source seed=$run_seed index=$index input=$input hang: took more than $bound s" >>"$log"
      alone=$(grep -a "^SOAK-SHORTENED $source " "$log.part" | sed -n 's/.* alone=\([a-z]*\).*/\1/p' | tail -n 1)
      echo "SOAK-ALONE $source seed=$run_seed index=$index input=$input replays alone: ${alone:-unknown}" >>"$log"
      rm -f "$saved/$source-$run_seed-current.bin"
      first=$((index + 1))
      if [ -n "$runs" ] && [ "$runs" -gt 0 ]; then
        runs=$left
        [ "$runs" -gt 0 ] || { summary="SOAK $source inputs=$tried failures=$hung hangs=$hung"; break; }
      elif [ -z "$runs" ]; then
        # The test's own count: what was left of it.
        runs=$left
        [ "$runs" -gt 0 ] || { summary="SOAK $source inputs=$tried failures=$hung hangs=$hung"; break; }
      fi
      if [ "$share" -gt 0 ]; then
        left_seconds=$((share - ($(date +%s) - start)))
        [ "$left_seconds" -gt 0 ] || { summary="SOAK $source inputs=$tried failures=$hung hangs=$hung"; break; }
      fi
    done
    rm -f "$log.part"
  fi
  took=$(( $(date +%s) - start ))
  inputs=$(sed -n 's/.* inputs=\([0-9]*\).*/\1/p' <<<"$summary")
  failures=$(sed -n 's/.* failures=\([0-9]*\).*/\1/p' <<<"$summary")
  # A pass that a hang ended printed no summary of its own: its failures are counted from their lines.
  failed_lines=$(grep -ac "^SOAK-FAILURE $source " "$log" || true)
  [ -z "$failures" ] || [ "${failed_lines:-0}" -le "$failures" ] || failures=$failed_lines
  checked=$(sed -e 's/^SOAK [a-z-]* inputs=[0-9]* failures=[0-9]* *//' <<<"$summary")
  measure=$(grep -a "^SOAK-MEASURE $source " "$log" | tail -n 1 | sed -e "s/^SOAK-MEASURE $source //" || true)
  # Each saved input with whether it failed again alone.
  inputs_saved=$(grep -a "^SOAK-FAILURE $source " "$log" | sed -n 's/.* input=\([^ ]*\).*/\1/p' | sort -u |
    while read -r file; do
      verdict=$(grep -aF "input=$file replays alone: " "$log" | tail -n 1 |
        sed -e 's/.*replays alone: \(yes\|not tried\|no\|unknown\).*/\1/')
      printf '%s (replays alone: %s) ' "$file" "${verdict:-not tried}"
    done || true)
  if [ -z "$summary" ]; then
    # The program ended before its summary: the input it was on is kept as <source>-<seed>-current.bin.
    failures="crashed"
    inputs_saved=$(ls "$saved/$source"-*-current.bin 2>/dev/null | tr '\n' ' ' || true)
  fi
  if [ "$code" -ne 0 ] || [ "$failures" != "0" ]; then
    status=1
    echo "   $source failed (exit $code); its output: $log" >&2
  fi
  # The states a scenario source reached, as its run reported them.
  reach=$(grep -a "^SOAK-REACH $source " "$log" | tail -n 1 | sed -e "s/^SOAK-REACH $source //" || true)
  [ -z "$reach" ] || measure="${measure:+$measure; }reached: $reach"
  rows+=("$source|${inputs:--}|${failures:--}|$took|${checked:--}|${measure:--}|${inputs_saved:--}|$code")
done

echo
printf '%-14s %8s %9s %6s  %s\n' "source" "inputs" "failures" "secs" "checked / measured (exit; saved inputs)"
for row in "${rows[@]}"; do
  IFS='|' read -r source inputs failures took checked measure inputs_saved code <<<"$row"
  printf '%-14s %8s %9s %6s  %s\n' "$source" "$inputs" "$failures" "$took" "$checked (exit $code)"
  [ "$measure" = "-" ] || printf '%-14s %8s %9s %6s  %s\n' "" "" "" "" "$measure"
  [ "$inputs_saved" = "-" ] || printf '%-14s %8s %9s %6s  saved: %s\n' "" "" "" "" "$inputs_saved"
done
exit "$status"
