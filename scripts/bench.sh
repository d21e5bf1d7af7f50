#!/usr/bin/env bash
# Benchmarks: builds the benchmark programs (scripts/build-bench.sh: the x86_64 test build in a folder of its
# own, build/x86_64-bench, with the libraries at the release's -O2; the test command builds them too but runs
# none) and runs them under Wine, headless, in a Wine prefix of their own, against the simulated boards and the
# SimConnect.dll stand-in. Prints a table for each:
#   - the program (Trelvik.exe with a 737 MCP, an EFIS panel and a CDU): switch change -> add-on event sent
#     (p50/p99/max, per-switch and whole-state boards, and the program's share), board reports per add-on data
#     change against the fewest that show it, the idle cost (processor share of one core, working set, reports
#     per second by kind) and the start-up (first board opened, discovery per board); the median of the runs
#     with the smallest and largest value;
#   - the program's main form in process: its objects, its window and its first show timed apart, the windows
#     counted, the working set, and the floor of as many bare windows;
#   - the board library alone (in process): switch change -> callback;
#   - the analog watch of the UI toolkit: one clock tick's hand update and one full paint (180 x 180), averaged;
#   - the string grid: hiding every other row of a 100,000-row grid as one hide level and showing them again,
#     painting the visible cells of a 1,000 x 50 grid with bands and a selection, and importing a 100,000-line,
#     10-column CSV file without and with a progress handler, and sorting 100,000 rows x 10 columns on a
#     numeric column (ssAuto) and UnSort;
#   - the string grid's bulk row operations: 10,000 rows inserted into and removed from 100,000, AutoSizeColumns
#     over 100,000 rows, grouping 100,000 rows on a column of 100 values and ungrouping them;
#   - the grid drop-down: opening a list of 10,000 items and narrowing it by one typed letter;
#   - the string grid's floating footer at 100,000 rows: a typed edit and a scroll, with the figures worked out;
#   - the string grid's paste of its own cell block (10, 100 and 300 cells a side) into a 100,000-row grid;
#   - a user's step on the string grid at 10,000, 100,000 and 400,000 rows, whether its cost follows the change;
#   - the string grid's data operations at four sizes and their growth (last, the longest).
# Every benchmark program runs on one processor, with the Wine session it talks to (the last processor this
# script may use): under Wine each call into the window system or the kernel is a round trip to the wineserver
# process, and with the program and the server on different processors each trip pays a wake-up across them,
# which a Windows system call does not; spread over eight processors that made the same programs two to six
# times slower (docs/PERFORMANCE.md). TRELVIK_BENCH_ALL_PROCESSORS=1 runs them unpinned.
# Usage: scripts/bench.sh [--runs N] [--presses N] [--changes N] [--idle-seconds N] [--absent-axes N]
#        (defaults 3, 100, 10, 20, 0)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/x86_64-bench"
prefix="$build/bench-prefix"

"$root/scripts/build-bench.sh" >/dev/null

pin=()
if [ -z "${TRELVIK_BENCH_ALL_PROCESSORS:-}" ] && command -v taskset >/dev/null; then
  allowed=$(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status)
  pin=(taskset -c "${allowed##*[,-]}")
  # A session left from an earlier run would keep its own processors.
  WINEPREFIX="$prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k >/dev/null 2>&1 || true
fi
bench() { "${pin[@]}" "$root/scripts/wine-run.sh" --prefix "$prefix" "$@"; }

echo "== the program =="
bench "$build/bin/program_bench.exe" "$@"
echo
echo "== the program's main form =="
bench "$build/bin/main_form_bench.exe" 5
echo
echo "== the board library alone =="
bench "$build/bin/switch_latency_bench.exe" 200
echo
echo "== the analog watch =="
bench "$build/bin/watch_bench.exe" 1000
echo
echo "== the string grid =="
bench "$build/bin/grid_hide_rows_bench.exe" 3
bench "$build/bin/grid_paint_bench.exe" 50
bench "$build/bin/grid_csv_import_bench.exe" 3
# The string grid's cell stream: writing a 1,000 x 50 block with properties on every tenth cell and reading
# it back into another grid.
bench "$build/bin/grid_cell_stream_bench.exe" 3
# The cell stream and the text stream, each direction against the CSV import of the same rows, at four sizes
# (125,000 to 1,000,000 rows).
bench "$build/bin/grid_stream_growth_bench.exe" 125000 4 3
# The string grid's paste of its own cell block, 10, 100 and 300 cells a side, into a 100,000-row grid.
bench "$build/bin/grid_paste_bench.exe"
# The string grid's filtering and find: a one-condition filter over 100,000 rows, the last row's text found
# in a 100,000 x 10 grid.
bench "$build/bin/grid_filter_find_bench.exe" 3
bench "$build/bin/grid_sort_bench.exe" 3
# The string grid's operations on many rows: bulk insertion and removal, AutoSizeColumns, grouping.
bench "$build/bin/grid_bulk_rows_bench.exe" 3
# The grid drop-down: opening a list of 10,000 items and narrowing it by one letter typed in the edit.
bench "$build/bin/grid_dropdown_bench.exe" 3
# The string grid's mouse move: 1,000 moves across a 1,000 x 50 grid with the hover row and hot fixed cells.
bench "$build/bin/grid_mouse_move_bench.exe" 1000
# The string grid's floating footer at 100,000 rows: a typed edit and a scroll by one row, and how often the footer's
# figures were worked out for each.
bench "$build/bin/grid_footer_bench.exe" 20
# A user's step at 10,000, 100,000 and 400,000 rows (a typed edit under a sum and under a distinct count, the
# footer's first figures, one row in at the top and out, Group and UnGroup, with and without a change handler):
# its median and worst time, the work it did, and its growth from size to size beside the grid's.
bench "$build/bin/grid_step_growth_bench.exe" 5
# The string grid's data operations at four sizes, each double the last (125,000 to 1,000,000 rows, the grid
# drop-down's list of a tenth as many items; one cell's text of 0.5 to 4 MB), with the growth per doubling, and
# the memory of the million-row grid.
bench "$build/bin/grid_scaling_bench.exe" "${TRELVIK_BENCH_SCALING_ROWS:-125000}" "${TRELVIK_BENCH_SCALING_MB:-0.5}"
