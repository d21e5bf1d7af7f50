#include "ui/grid/io/cells_as_found.h"

#include <algorithm>
#include <climits>

#include "ui/grid/io/cell_look_record.h"
#include "ui/grid/string_grid.h"

namespace ui {
namespace {

fw::TRect ClippedToGrid(TVxStringGrid& grid, const fw::TRect& area) {
  return fw::TRect{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, grid.GetColCountEx() - 1),
                   std::min(area.Bottom, grid.RowCount() - 1)};
}

}  // namespace

TCellsAsFound::TCellsAsFound(TVxStringGrid& grid, const fw::TRect& area, TCellsCompared compared)
    : grid_(grid), compared_(compared), found_(ClippedToGrid(grid, area)) {
  if (found_.Right < found_.Left || found_.Bottom < found_.Top) return;
  const auto cells = static_cast<std::size_t>(found_.Right - found_.Left + 1) *
                     static_cast<std::size_t>(found_.Bottom - found_.Top + 1);
  texts_.reserve(cells);
  if (compared == TCellsCompared::TextsAndLooks) looks_.reserve(cells);
  for (int row = found_.Top; row <= found_.Bottom; ++row) {
    for (int col = found_.Left; col <= found_.Right; ++col) {
      texts_.push_back(grid.GetCellEx(col, row));
      if (compared == TCellsCompared::TextsAndLooks) looks_.push_back(CellLookRecord(grid, col, row));
    }
  }
}

std::optional<fw::TRect> TCellsAsFound::Changed(const fw::TRect& area) const {
  fw::TRect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  const auto take = [&changed](int col, int row) {
    changed = fw::TRect{std::min(changed.Left, col), std::min(changed.Top, row), std::max(changed.Right, col),
                        std::max(changed.Bottom, row)};
  };
  const fw::TRect now = ClippedToGrid(grid_, area);
  const bool anyFound = found_.Right >= found_.Left && found_.Bottom >= found_.Top;
  for (int row = now.Top; row <= now.Bottom; ++row) {
    for (int col = now.Left; col <= now.Right; ++col) {
      const bool wasFound =
          anyFound && col >= found_.Left && col <= found_.Right && row >= found_.Top && row <= found_.Bottom;
      const std::size_t at = wasFound ? static_cast<std::size_t>(row - found_.Top) *
                                                static_cast<std::size_t>(found_.Right - found_.Left + 1) +
                                            static_cast<std::size_t>(col - found_.Left)
                                      : 0;
      const std::string text = grid_.GetCellEx(col, row);
      const bool looks = compared_ == TCellsCompared::TextsAndLooks;
      const std::string look = looks ? CellLookRecord(grid_, col, row) : std::string();
      if (wasFound ? (text != texts_[at] || (looks && look != looks_[at])) : (!text.empty() || !look.empty()))
        take(col, row);
    }
  }
  if (changed.Right < changed.Left) return std::nullopt;
  return changed;
}

}  // namespace ui
