/*
 * Takes a snapshot of an area's cells at construction and compares it with a second one, made by
 * the same routine, when Changed is called. Both snapshots pack texts and looks into one string
 * with a list of end offsets, so a cell is found by arithmetic and compared as views, without a
 * string of its own. The first snapshot is never replaced, so a later call to Changed still
 * compares with the state at construction.
 */
#include "ui/grid/io/cells_as_found.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "framework/classes/paired_scope.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/io/cell_look_record.h"
#include "ui/grid/string_grid.h"

namespace ui {

// found_ is filled by Record, which reads the other three members, so they must stay declared
// before it in the class.
TCellsAsFound::TCellsAsFound(TVxStringGrid& grid, const fw::TRect& shown, TCellsCompared compared)
    : grid_(grid),
      area_(shown),
      looks_(compared == TCellsCompared::TextsAndLooks ? std::make_unique<TCellLookRecorder>(grid) : nullptr),
      found_(Record()) {}

// Defined here because the header only forward-declares TCellLookRecorder, and the unique_ptr
// needs the complete type to delete it.
TCellsAsFound::~TCellsAsFound() = default;

TCellsAsFound::TRecord TCellsAsFound::Record() {
  TRecord record;
  record.shown = fw::TRect{std::max(area_.Left, 0), std::max(area_.Top, 0), std::min(area_.Right, grid_.ColCount() - 1),
                           std::min(area_.Bottom, grid_.RowCount() - 1)};
  const fw::TRect& shown = record.shown;
  // An empty area leaves cols and ends empty; Changed then looks up no cell in this record.
  if (shown.Right < shown.Left || shown.Bottom < shown.Top) return record;
  for (int col = shown.Left; col <= shown.Right; ++col) record.cols.push_back(grid_.RealOf(TDisplCol{col}).Index());
  record.ends.reserve(record.cols.size() * static_cast<std::size_t>(shown.Bottom - shown.Top + 1) * 2);
  // Recording a look copies the cell's properties, which asks for a repaint of a cell that did not change.
  const fw::PairedScope repaints = looks_ ? grid_.GatherCellRepaints() : fw::PairedScope();
  for (int row = shown.Top; row <= shown.Bottom; ++row) {
    for (const int col : record.cols) {
      record.bytes += grid_.GetCellEx(col, row);
      record.ends.push_back(record.bytes.size());
      if (looks_) looks_->Append(col, row, record.bytes);
      // Pushed even without looks, where it equals the text's end: each cell keeps two entries and
      // its look reads as empty.
      record.ends.push_back(record.bytes.size());
    }
  }
  return record;
}

namespace {

// A cell's text and look as a record holds them.
struct TCellBytes {
  std::string_view text;
  std::string_view look;
};

}  // namespace

std::optional<fw::TRect> TCellsAsFound::Changed() {
  const TRecord now = Record();
  const auto cellOf = [](const TRecord& record, int col, int row) {
    // With shown columns 2 to 4 and top row 5, the cell at column 3, row 6 gives (1 * 3 + 1) * 2 =
    // 8: its text runs from ends[7] to ends[8], its look on to ends[9].
    const std::size_t at = (static_cast<std::size_t>(row - record.shown.Top) * record.cols.size() +
                            static_cast<std::size_t>(col - record.shown.Left)) *
                           2;
    const std::size_t start = at == 0 ? 0 : record.ends[at - 1];
    const std::string_view bytes(record.bytes);
    return TCellBytes{bytes.substr(start, record.ends[at] - start),
                      bytes.substr(record.ends[at], record.ends[at + 1] - record.ends[at])};
  };
  const fw::TRect& was = found_.shown;
  // Starts inside out, so the first differing cell sets all four sides, and Right stays below Left
  // when none differs.
  fw::TRect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int row = now.shown.Top; row <= now.shown.Bottom; ++row) {
    for (int col = now.shown.Left; col <= now.shown.Right; ++col) {
      const TCellBytes cell = cellOf(now, col, row);
      // Guards the lookup: cellOf checks no bounds, and the grid may have grown since the first
      // record.
      const bool wasFound = col >= was.Left && col <= was.Right && row >= was.Top && row <= was.Bottom;
      const TCellBytes before = wasFound ? cellOf(found_, col, row) : TCellBytes{};
      if (cell.text == before.text && cell.look == before.look) continue;
      const int storeCol = now.cols[static_cast<std::size_t>(col - now.shown.Left)];
      changed = fw::TRect{std::min(changed.Left, storeCol), std::min(changed.Top, row),
                          std::max(changed.Right, storeCol), std::max(changed.Bottom, row)};
    }
  }
  if (changed.Right < changed.Left) return std::nullopt;
  return changed;
}

}  // namespace ui
