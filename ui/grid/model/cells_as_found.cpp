/*
 * Finds the cells a change altered by comparing two snapshots of one area, the first made by the
 * constructor and the second by Changed. Record packs the texts and looks into one string with a
 * table of end positions, and Changed cuts the cells out of it again. The object must therefore be
 * built before the change is made, and the grid it refers to must outlive it. The first snapshot
 * is never replaced, so a repeated call still compares with the same start.
 */
#include "ui/grid/model/cells_as_found.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/string_grid.h"

namespace ui {

// Record reads the other four members, so found_ has to stay the last one declared in the class.
TCellsAsFound::TCellsAsFound(TVxStringGrid& grid, const fw::TRect& area, TCellColumns columns,
                             std::unique_ptr<TCellLooks> looks)
    : grid_(grid), area_(area), columns_(columns), looks_(std::move(looks)), found_(Record()) {}

TCellsAsFound::~TCellsAsFound() = default;

TCellsAsFound::TRecord TCellsAsFound::Record() {
  TRecord record;
  const int columns = columns_ == TCellColumns::Shown ? grid_.ColCount() : grid_.GetColCountEx();
  // Columns 2 to 9 of a grid with 6 columns are clipped to 2 to 5.
  record.reached = fw::TRect{std::max(area_.Left, 0), std::max(area_.Top, 0), std::min(area_.Right, columns - 1),
                             std::min(area_.Bottom, grid_.RowCount() - 1)};
  const fw::TRect& reached = record.reached;
  if (reached.Right < reached.Left || reached.Bottom < reached.Top) return record;
  for (int col = reached.Left; col <= reached.Right; ++col) {
    record.cols.push_back(columns_ == TCellColumns::Shown ? grid_.RealOf(TDisplCol{col}).Index() : col);
  }
  // Two ends per cell: 3 columns by 2 rows take 12.
  record.ends.reserve(record.cols.size() * static_cast<std::size_t>(reached.Bottom - reached.Top + 1) * 2);
  // Recording a look copies the cell's properties, which asks for a repaint of a cell that did not change.
  const fw::PairedScope repaints = looks_ ? grid_.GatherCellRepaints() : fw::PairedScope();
  for (int row = reached.Top; row <= reached.Bottom; ++row) {
    for (const int col : record.cols) {
      record.bytes += grid_.GetCellEx(col, row);
      record.ends.push_back(record.bytes.size());
      if (looks_) looks_->Append(col, row, record.bytes);
      // Without a recorder of looks this repeats the text's end, which makes the look empty.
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
  const auto reaches = [](const TRecord& record, int col, int row) {
    const fw::TRect& r = record.reached;
    return col >= r.Left && col <= r.Right && row >= r.Top && row <= r.Bottom;
  };
  const auto cellOf = [](const TRecord& record, int col, int row) {
    // With Left 1, Top 2 and 3 columns, the cell at column 2, row 3 gives (1 * 3 + 1) * 2 = 8: its
    // text runs from ends[7] to ends[8], its look on to ends[9]. Valid only for a cell the record
    // reaches.
    const std::size_t at = (static_cast<std::size_t>(row - record.reached.Top) * record.cols.size() +
                            static_cast<std::size_t>(col - record.reached.Left)) *
                           2;
    const std::size_t start = at == 0 ? 0 : record.ends[at - 1];
    const std::string_view bytes(record.bytes);
    return TCellBytes{bytes.substr(start, record.ends[at] - start),
                      bytes.substr(record.ends[at], record.ends[at + 1] - record.ends[at])};
  };
  // Every cell of the area either record reached: one the other did not reach is empty there.
  const int right = std::max(now.reached.Right, found_.reached.Right);
  const int bottom = std::max(now.reached.Bottom, found_.reached.Bottom);
  // Starts inverted to mean no cell yet; still inverted after the loops, it gives nullopt.
  fw::TRect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int row = std::max(area_.Top, 0); row <= bottom; ++row) {
    for (int col = std::max(area_.Left, 0); col <= right; ++col) {
      const bool isNow = reaches(now, col, row);
      const bool wasFound = reaches(found_, col, row);
      // Possible when one record is wider and the other taller.
      if (!isNow && !wasFound) continue;
      const TCellBytes cell = isNow ? cellOf(now, col, row) : TCellBytes{};
      const TCellBytes before = wasFound ? cellOf(found_, col, row) : TCellBytes{};
      if (cell.text == before.text && cell.look == before.look) continue;
      // The current record names the column where it can, since the change may have altered which
      // store column lies behind a shown one.
      const TRecord& named = isNow ? now : found_;
      const int storeCol = named.cols[static_cast<std::size_t>(col - named.reached.Left)];
      changed = fw::CoveringRect(changed, fw::TRect{storeCol, row, storeCol, row});
    }
  }
  if (changed.Right < changed.Left) return std::nullopt;
  return changed;
}

}  // namespace ui
