#!/usr/bin/env bash
# The grid's clipboard text against a spreadsheet's, with Python's csv module as the spreadsheet: Python writes
# random tables as a spreadsheet copies them, the grid (ui_grid_tests, SpreadsheetText.*) pastes each with Ctrl+V
# and must hold the table, then copies it with Ctrl+C; Python reads what the grid copied and must get the table.
# Skipped, with a message, where python3 is not installed (exit 77, CTest's skip code for this test).
# Usage: check.sh WINE_RUN PREFIX UI_GRID_TESTS FOLDER
set -euo pipefail
wine_run=$1 prefix=$2 program=$3 folder=$4
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v python3 >/dev/null 2>&1; then
  echo "SKIPPED: python3 is not installed here, so the clipboard text is not checked against Python's csv module"
  exit 77
fi
rm -rf "$folder"
mkdir -p "$folder"
python3 "$here/spreadsheet_text.py" make "$folder" "${TRELVIK_SPREADSHEET_TABLES:-200}" \
  "${TRELVIK_SPREADSHEET_SEED:-139}"
# The grid's program sees the folder through Wine's drive Z:, the machine's root.
TRELVIK_SPREADSHEET_TEXTS="Z:$(echo "$folder" | tr / '\\')" "$wine_run" --prefix "$prefix" "$program" \
  --gtest_filter='SpreadsheetText.*'
python3 "$here/spreadsheet_text.py" check "$folder"
