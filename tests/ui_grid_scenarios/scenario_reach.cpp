/*
 * Turns raw shares into client points by asking the grid for its own geometry. The point functions
 * gather the candidates, let Pick choose among them by share, and write the point only when they
 * return true, so a false leaves the caller's point as it was. Loops run over display rows and
 * columns, while the check box and cell property calls take the real column, hence the
 * RealColIndex conversions. SetProgramOption stands apart: it maps an option number to the
 * matching grid setting.
 */
#include "tests/ui_grid_scenarios/scenario_reach.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/controls/list_box.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::scenarios {
namespace {

// A cell shown whole enough to be clicked: inside the client area and a few pixels wide and high.
bool CellShown(TVxStringGrid& grid, const fw::TRect& cell) {
  return cell.Right - cell.Left > 4 && cell.Bottom - cell.Top > 4 && cell.Left >= 0 && cell.Top >= 0 &&
         cell.Right <= grid.ClientWidth() && cell.Bottom <= grid.ClientHeight();
}

fw::TPoint Middle(const fw::TRect& r) { return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Two different ones of `count` (at least 2) things by their shares: the second, where the shares pick the
// same, is the next one round.
std::pair<size_t, size_t> TwoOf(int count, int share, int otherShare) {
  // With three things and both shares 9999, both picks are 2, and the second wraps round to 0.
  // With a count of 1 the two would be the same, so callers check for two first.
  const int first = Pick(share, count);
  int second = Pick(otherShare, count);
  if (second == first) second = (first + 1) % count;
  return {static_cast<size_t>(first), static_cast<size_t>(second)};
}

// The normal rows and columns shown in view.
std::vector<int> RowsShown(TVxStringGrid& grid, int col) {
  std::vector<int> rows;
  // Footer rows are left out. The rectangle tested is that of the given column, so a column
  // scrolled out of view yields no rows at all.
  for (int r = grid.FixedRows(); r < grid.RowCount() - grid.FixedFooters(); ++r) {
    if (CellShown(grid, grid.CellRect(col, r))) rows.push_back(r);
  }
  return rows;
}

std::vector<int> ColsShown(TVxStringGrid& grid, int row) {
  std::vector<int> cols;
  for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
    if (CellShown(grid, grid.CellRect(c, row))) cols.push_back(c);
  }
  return cols;
}

}  // namespace

// The clamp keeps the result below count: of 7 things, share 5000 gives 3 and 9999 gives 6. The
// product is an int, so count has to stay under about 214,000.
int Pick(int share, int count) { return count <= 0 ? 0 : std::clamp(share, 0, 9999) * count / 10000; }

bool NodeButtonPoint(TVxStringGrid& grid, int share, fw::TPoint& point) {
  std::vector<fw::TPoint> buttons;
  for (int r : RowsShown(grid, 0)) {
    if (!grid.RowIsNode(r)) continue;
    const fw::TRect cell = grid.CellRect(0, r);
    // The grid tells only whether an x hits the glyph, so the cell is walked from its left edge to
    // the first hit. The point goes one pixel further in, at the cell's middle height.
    for (int x = cell.Left; x < cell.Right; ++x) {
      if (grid.HitsNodeGlyph(r, x)) {
        buttons.push_back(fw::TPoint{x + 1, (cell.Top + cell.Bottom) / 2});
        break;
      }
    }
  }
  if (buttons.empty()) return false;
  point = buttons[static_cast<size_t>(Pick(share, static_cast<int>(buttons.size())))];
  return true;
}

bool CheckBoxPoint(TVxStringGrid& grid, int colShare, int rowShare, fw::TPoint& point) {
  std::vector<int> cols;
  // A column qualifies by a check box in any row below the headers, in view or not. The row is
  // then picked only among normal rows in view, so the answer can be false although the chosen
  // column has boxes.
  for (int c = 0; c < grid.ColCount(); ++c) {
    const int real = grid.RealColIndex(c);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      if (grid.HasCheckBox(real, r)) {
        cols.push_back(c);
        break;
      }
    }
  }
  if (cols.empty()) return false;
  const int col = cols[static_cast<size_t>(Pick(colShare, static_cast<int>(cols.size())))];
  const int real = grid.RealColIndex(col);
  std::vector<int> rows;
  for (int r : RowsShown(grid, col)) {
    if (grid.HasCheckBox(real, r)) rows.push_back(r);
  }
  if (rows.empty()) return false;
  const int row = rows[static_cast<size_t>(Pick(rowShare, static_cast<int>(rows.size())))];
  const fw::TRect cell = grid.CellRect(col, row);
  // Probing every second pixel is enough to meet any box at least two pixels wide and high inside
  // the cell. The first hit is near the box's top left corner, so the point is moved two pixels
  // inwards.
  for (int y = cell.Top + 1; y < cell.Bottom; y += 2) {
    for (int x = cell.Left + 1; x < cell.Right; x += 2) {
      if (grid.IsInCheckBox(real, row, x, y)) {
        point = fw::TPoint{x + 2, y + 2};
        return true;
      }
    }
  }
  return false;
}

bool FixedDragPoints(TVxStringGrid& grid, int kind, int share, int target, fw::TPoint& from, fw::TPoint& to) {
  // Columns are dragged by header row 0, so this kind needs a fixed row; the two row kinds below
  // need a fixed column instead.
  if (kind == 2) {
    if (grid.FixedRows() == 0) return false;
    const std::vector<int> cols = ColsShown(grid, 0);
    if (cols.size() < 2) return false;
    const auto [first, second] = TwoOf(static_cast<int>(cols.size()), share, target);
    from = Middle(grid.CellRect(cols[first], 0));
    to = Middle(grid.CellRect(cols[second], 0));
    return true;
  }
  if (grid.FixedCols() == 0) return false;
  const std::vector<int> rows = RowsShown(grid, 0);
  if (rows.empty()) return false;
  const fw::TRect cell = grid.CellRect(0, rows[static_cast<size_t>(Pick(share, static_cast<int>(rows.size())))]);
  if (kind == 0) {
    // Bottom is the first pixel below the cell, so one less is the last pixel row inside it, where
    // the border is grabbed.
    from = fw::TPoint{(cell.Left + cell.Right) / 2, cell.Bottom - 1};
    // Pick gives 0 to 80, so the drag runs from 30 pixels up to 50 down; a target of 5000 gives 40
    // - 30, ten pixels down.
    to = fw::TPoint{from.X, from.Y + Pick(target, 81) - 30};
    return true;
  }
  // Sizing a row needs only that row, but moving one needs a second to drop it on.
  if (rows.size() < 2) return false;
  const auto [first, second] = TwoOf(static_cast<int>(rows.size()), share, target);
  from = Middle(grid.CellRect(0, rows[first]));
  to = Middle(grid.CellRect(0, rows[second]));
  return true;
}

std::vector<int> ColsBorderedNear(TVxStringGrid& grid, int x, int reach) {
  // Where the grid itself puts each column in view (it draws its lines inside the cells, so that the columns
  // lie edge to edge, whatever width of line it draws).
  std::vector<int> cols;
  // Returns false for a column out of view, which ends the scrolling loop below. Column 0 is
  // exempt because at no width its rectangle is also empty at the origin.
  const auto laid = [&](int c) {
    const fw::TRect cell = grid.CellRect(c, 0);
    // Out of view: an empty rectangle at the origin.
    if (cell.Right == 0 && cell.Left == 0 && c > 0) return false;
    if (std::abs(x - cell.Right) <= reach) cols.push_back(c);
    return true;
  };
  // Fixed columns stay in place however far the grid is scrolled, so they are laid first. The
  // scrolling ones follow from LeftCol, and the max keeps a fixed column from being listed twice.
  for (int c = 0; c < std::min(grid.FixedCols(), grid.ColCount()); ++c) laid(c);
  for (int c = std::max(grid.LeftCol(), grid.FixedCols()); c < grid.ColCount(); ++c) {
    if (!laid(c)) break;
  }
  return cols;
}

bool FilterGlyphPoint(TVxStringGrid& grid, int share, fw::TPoint& point) {
  const int row = grid.FilterDropDownRow();
  // The glyph is looked for only in a header row, so a filter row outside the fixed rows has none
  // to click.
  if (row < 0 || row >= grid.FixedRows()) return false;
  const std::vector<int> cols = ColsShown(grid, row);
  if (cols.empty()) return false;
  const fw::TRect cell = grid.CellRect(cols[static_cast<size_t>(Pick(share, static_cast<int>(cols.size())))], row);
  point = fw::TPoint{cell.Right - 8, cell.Top + 5};
  return true;
}

bool FilterItemPoint(TVxStringGrid& grid, int share, fw::TPoint& point) {
  fw::TCustomListBox* list = grid.FilterDropDownCheck
                                 ? static_cast<fw::TCustomListBox*>(testing::HookGrid::ModelOf(grid).DropCheckList())
                                 : static_cast<fw::TCustomListBox*>(testing::HookGrid::ModelOf(grid).DropList());
  // The list object can exist while its window is closed, so only a visible window counts as an
  // open list.
  if (list == nullptr || !list->HandleAllocated() || !IsWindowVisible(list->Handle())) return false;
  const int count = static_cast<int>(SendMessageA(list->Handle(), LB_GETCOUNT, 0, 0));
  if (count <= 0) return false;
  const int item = Pick(share, count);
  // Scrolls the item into view before its rectangle is read; otherwise an item further down a long
  // list could give a point outside the list's client area.
  SendMessageA(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(item), 0);
  RECT rect{};
  if (SendMessageA(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect)) ==
      LB_ERR) {
    return false;
  }
  // A check list ticks an item by its box at the item's left.
  point = fw::TPoint{grid.FilterDropDownCheck ? rect.left + 7 : (rect.left + rect.right) / 2,
                     (rect.top + rect.bottom) / 2};
  return true;
}

// In the order of kProgramOptions.
void SetProgramOption(TVxStringGrid& grid, int option, bool on) {
  constexpr std::uint8_t kSumCalc = 1;
  constexpr std::uint8_t kCustomCalc = 7;
  switch (option) {
    case 0:
      grid.Navigation()->SetAdvanceOnEnter(on);
      break;
    case 1:
      grid.Navigation()->SetAdvanceInsert(on);
      break;
    case 2:
      grid.Navigation()->SetAppendOnArrowDown(on);
      break;
    case 3:
      grid.SetFilterDropDownAuto(on);
      break;
    case 4:
      grid.FilterDropDownCheck = on;
      break;
    case 5: {
      TFloatingFooter* footer = grid.FloatingFooter();
      // Only a visible footer that shows the fixed last row takes its calculations from that row's
      // cells. Off writes a sum, whatever calculation the last shown column had before.
      if (!footer->Visible() || footer->FooterStyle() != fsFixedLastRow || grid.ColCount() <= grid.FixedCols()) break;
      const int row = grid.RowCount() - 1;
      grid.GetCellProperties(grid.RealColIndex(grid.ColCount() - 1), row)->CalcType = on ? kCustomCalc : kSumCalc;
      grid.UpdateFooterRow(-1);
      break;
    }
    case 6:
    case 7: {
      const fw::TGridOptions moving{option == 6 ? fw::goRowMoving : fw::goColMoving};
      grid.SetOptions(on ? grid.Options() + moving : grid.Options() - moving);
      break;
    }
    case 8:
      grid.SearchFooter()->SetVisible(on);
      break;
    case 9: {
      const int col = grid.ColCount() - 1;
      // Switching this off does nothing: check boxes already given stay. On covers the shown
      // normal rows alone, and passes over node rows, summary rows and cells that have a box
      // already.
      if (!on || col < grid.FixedCols()) break;
      const int real = grid.RealColIndex(col);
      for (int r = grid.FixedRows(); r < grid.RowCount() - grid.FixedFooters(); ++r) {
        if (grid.RowIsNode(r) || grid.IsSummaryRow(r) || grid.HasCheckBox(real, r)) continue;
        grid.CreateCellGraphic(real, r)->CellType = ctDataCheckBox;
      }
      break;
    }
    case 10:
      // Inserting and deleting rows by key are switched together, as one option.
      grid.Navigation()->SetAllowInsertRow(on);
      grid.Navigation()->SetAllowDeleteRow(on);
      break;
    case 11:
      grid.SortSettings()->SetShow(on);
      break;
    case 12: {
      const fw::TGridOptions sizing{fw::goColSizing, fw::goRowSizing};
      grid.SetOptions(on ? grid.Options() + sizing : grid.Options() - sizing);
      break;
    }
    case 14:
      // While this is on, a click on a node row's box also changes the boxes of the rows under it.
      grid.Grouping()->AutoCheckGroup = on;
      break;
    default:  // ComboColumn: the editor kinds are the runner's
      break;
  }
}

}  // namespace ui::scenarios
