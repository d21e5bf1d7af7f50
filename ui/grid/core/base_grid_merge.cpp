// TBaseGrid: merged areas, their queries and the geometry of cells and areas.
#include <windows.h>

#include <algorithm>
#include <type_traits>

#include "ui/grid/core/base_grid.h"

namespace ui {

namespace {

// The sum of the first `count` sizes; hidden ones (below 0) take no room. In 64 bits: many wide columns add
// up past an int.
template <class Size>
long long SumOfSizes(int count, Size size) {
  long long sum = 0;
  for (int i = 0; i < count; ++i) sum += std::max(size(i), 0);
  return sum;
}

// Where a column (row) starts: fixed ones from 0, the others after the fixed ones from the first in view; as
// the framework places them, never farther out than fw::TGridAxis::kFarOut on either side.
template <class Size>
int StartOf(int index, int fixedCount, int first, Size size) {
  const long long start = index < fixedCount
                              ? SumOfSizes(index, size)
                              : SumOfSizes(index, size) - SumOfSizes(first, size) + SumOfSizes(fixedCount, size);
  return static_cast<int>(std::clamp<long long>(start, -fw::TGridAxis::kFarOut, fw::TGridAxis::kFarOut));
}

// A cell left over from an area that rows moved, hid or removed apart: its spans name a base cell that is no
// base or does not reach back to it. It reads and writes as a cell of its own.
bool IsStrayAreaCell(const TBaseGrid& grid, const TCellProperties* props, TRealCol realCol, TDisplRow storeRow) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  if (props == nullptr || props->IsBaseCell || props->CellSpanX == -1 || props->CellSpanY == -1) return false;
  const fw::TPoint base = props->BaseCellFromSpans(col, row);
  if (base.X == col && base.Y == row) return false;
  const bool inside = base.X >= 0 && base.Y >= 0 && base.Y < grid.RowCount();
  const auto* baseProps = inside ? dynamic_cast<const TCellProperties*>(grid.Objects(base.X, base.Y)) : nullptr;
  return baseProps == nullptr || !baseProps->IsBaseCell || base.X + baseProps->CellSpanX < col ||
         base.Y + baseProps->CellSpanY < row;
}

}  // namespace

// ---- Merged cells ---------------------------------------------------------------------------------------

void TBaseGrid::MergeCells(int col, int row, int colCount, int rowCount) {
  // An area merged over cells of others takes their place whole: each of them is undone first, so no area is
  // left with cells that another one took.
  for (int c = col; c < col + colCount; ++c) {
    for (int r = row; r < row + rowCount; ++r) {
      const TCellProperties* props = PropsAt(TRealCol{c}, TDisplRow{r});
      if (props != nullptr && (props->CellSpanX != -1 || props->CellSpanY != -1)) UnmergeCells(c, r);
    }
  }
  ++mergedAreaCount_;
  ++mergeChanges_;
  for (int c = col; c < col + colCount; ++c) {
    for (int r = row; r < row + rowCount; ++r) {
      TCellProperties* props = GetCellProperties(c, r);
      const bool base = c == col && r == row;
      props->IsBaseCell = base;
      props->CellSpanX = base ? colCount - 1 : c - col;
      props->CellSpanY = base ? rowCount - 1 : r - row;
    }
  }
  for (int c = col; c < col + colCount; ++c) {
    for (int r = row; r < row + rowCount; ++r) InvalidateCellArea(DisplayColumnOf(c), r);
  }
}

void TBaseGrid::UnmergeCells(int col, int row) {
  ++mergeChanges_;
  const TRealCell cell{TRealCol{col}, TDisplRow{row}};
  if (TCellProperties* own = PropsAt(cell.Col, cell.Row); IsStrayAreaCell(*this, own, cell.Col, cell.Row)) {
    // What is left of an area that rows moved apart: only this cell forgets it.
    own->IsBaseCell = true;
    own->CellSpanX = -1;
    own->CellSpanY = -1;
    InvalidateCellArea(DisplayColumnOf(col), row);
    return;
  }
  const fw::TPoint base = BaseCellOf(col, row);
  const TCellProperties* baseProps = GetCellProperties(base.X, base.Y);
  const int spanX = baseProps->CellSpanX;
  const int spanY = baseProps->CellSpanY;
  for (int c = base.X; c <= base.X + spanX; ++c) {
    for (int r = base.Y; r <= base.Y + spanY; ++r) {
      TCellProperties* props = GetCellProperties(c, r);
      props->IsBaseCell = true;
      props->CellSpanX = -1;
      props->CellSpanY = -1;
    }
  }
  for (int c = base.X; c <= base.X + spanX; ++c) {
    for (int r = base.Y; r <= base.Y + spanY; ++r) InvalidateCellArea(DisplayColumnOf(c), r);
  }
  --mergedAreaCount_;
}

void TBaseGrid::SplitAreasTornByMove(TDisplRow from, TDisplRow to) { SplitAreasTornAlong(from, to); }

void TBaseGrid::SplitAreasTornByMove(TRealCol from, TRealCol to) { SplitAreasTornAlong(from, to); }

template <class Line>
void TBaseGrid::SplitAreasTornAlong(Line movedFrom, Line movedTo) {
  constexpr bool rows = std::is_same_v<Line, TDisplRow>;
  const int from = movedFrom.Index();
  const int to = movedTo.Index();
  if (from == to) return;
  // The line the moved one lands beside, past the place it takes: an area holding both is torn apart.
  const int beside = from < to ? to + 1 : to - 1;
  const int across = rows ? GetColCountEx() : RowCount();
  for (const int line : {from, to}) {
    for (int i = 0; i < across; ++i) {
      const int col = rows ? i : line;
      const int row = rows ? line : i;
      if (!IsMergedCell(col, row)) continue;
      TRealCell base;
      const TCellProperties* props = BasePropsOf(TRealCol{col}, TDisplRow{row}, base);
      if (props == nullptr) continue;
      const int first = rows ? base.Row.Index() : base.Col.Index();
      const int last = first + (rows ? props->CellSpanY : props->CellSpanX);
      // An area one line deep along the move travels whole with its line, or stays.
      if (last <= first) continue;
      const bool holdsMoved = first <= from && from <= last;
      const bool landsInside = first <= std::min(to, beside) && std::max(to, beside) <= last;
      if (holdsMoved || landsInside) UnmergeCells(col, row);
    }
  }
}

void TBaseGrid::DropHalfArea(TRealCol realCol, TDisplRow storeRow) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  TCellProperties* own = PropsAt(realCol, storeRow);
  if (own == nullptr || (own->CellSpanX == -1 && own->CellSpanY == -1)) return;
  ++mergeChanges_;
  const auto plain = [](TCellProperties* props) {
    props->IsBaseCell = true;
    props->CellSpanX = -1;
    props->CellSpanY = -1;
  };
  if (!own->IsBaseCell) {
    if (IsStrayAreaCell(*this, own, realCol, storeRow)) {
      plain(own);
      InvalidateCellArea(DisplayColumnOf(col), row);
    }
    return;
  }
  const int lastCol = col + std::max(own->CellSpanX, 0);
  const int lastRow = row + std::max(own->CellSpanY, 0);
  const auto leadsHere = [col, row](const TCellProperties* props, int c, int r) {
    return props != nullptr && !props->IsBaseCell && props->CellSpanX == c - col && props->CellSpanY == r - row;
  };
  bool whole = true;
  for (int c = col; c <= lastCol && whole; ++c) {
    for (int r = row; r <= lastRow && whole; ++r) {
      whole = (c == col && r == row) || leadsHere(PropsAt(TRealCol{c}, TDisplRow{r}), c, r);
    }
  }
  if (whole) return;
  for (int c = col; c <= lastCol; ++c) {
    for (int r = row; r <= lastRow; ++r) {
      TCellProperties* props = PropsAt(TRealCol{c}, TDisplRow{r});
      if (props != nullptr && (props == own || leadsHere(props, c, r))) plain(props);
    }
  }
  // Each claimed cell shows as itself again, also where the area was painted over it.
  for (int c = col; c <= lastCol; ++c) {
    for (int r = row; r <= lastRow; ++r) InvalidateCellArea(DisplayColumnOf(c), r);
  }
}

TRealCell TBaseGrid::BaseCellOf(TRealCol col, TDisplRow row) {
  const TCellProperties* props = PropsAt(col, row);
  if (props == nullptr || IsStrayAreaCell(*this, props, col, row)) return TRealCell{col, row};
  const fw::TPoint base = props->BaseCellFromSpans(col.Index(), row.Index());
  return TRealCell{TRealCol{base.X}, TDisplRow{base.Y}};
}

fw::TPoint TBaseGrid::BaseCellOf(int realCol, int row) {
  const TRealCell base = BaseCellOf(TRealCol{realCol}, TDisplRow{row});
  return fw::TPoint{base.Col.Index(), base.Row.Index()};
}

fw::TPoint TBaseGrid::ShownBaseCellOf(TDisplCol col, TDisplRow row) {
  const TRealCell base = BaseCellOf(RealColOf(col), row);
  return fw::TPoint{DisplColOf(base.Col).Index(), base.Row.Index()};
}

bool TBaseGrid::IsShownBaseCell(TDisplCol col, TDisplRow row) {
  const fw::TPoint base = ShownBaseCellOf(col, row);
  return base.X == col.Index() && base.Y == row.Index();
}

TDisplCol TBaseGrid::ShownColumnPastArea(TDisplCol col, TDisplRow row) {
  TRealCell base;
  const TCellProperties* props = BasePropsOf(RealColOf(col), row, base);
  if (props == nullptr || props->CellSpanX < 0) return TDisplCol{col.Index() + 1};
  return DisplColOf(TRealCol{base.Col.Index() + props->CellSpanX + 1});
}

TCellProperties* TBaseGrid::BasePropsOf(TRealCol col, TDisplRow row, TRealCell& base) {
  base = TRealCell{col, row};
  const TCellProperties* props = PropsAt(col, row);
  if (props == nullptr || IsStrayAreaCell(*this, props, col, row)) return nullptr;
  base = BaseCellOf(col, row);
  return PropsAt(base.Col, base.Row);
}

bool TBaseGrid::IsBaseCell(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props == nullptr || props->IsBaseCell || IsStrayAreaCell(*this, props, TRealCol{col}, TDisplRow{row});
}

bool TBaseGrid::IsMergedCell(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props != nullptr && (props->CellSpanX > 0 || props->CellSpanY > 0) &&
         !IsStrayAreaCell(*this, props, TRealCol{col}, TDisplRow{row});
}

bool TBaseGrid::IsXMergedCell(int col, int row) { return IsMergedCell(col, row) && !IsBaseCell(col, row); }

bool TBaseGrid::SpansColumns(int col, int row) {
  TRealCell base;
  const TCellProperties* props = BasePropsOf(TRealCol{col}, TDisplRow{row}, base);
  return props != nullptr && props->CellSpanX > 0;
}

bool TBaseGrid::SpansRows(int col, int row) {
  TRealCell base;
  const TCellProperties* props = BasePropsOf(TRealCol{col}, TDisplRow{row}, base);
  return props != nullptr && props->CellSpanY > 0;
}

fw::TPoint TBaseGrid::CellSpan(int col, int row) {
  const TCellProperties* own = PropsAt(TRealCol{col}, TDisplRow{row});
  if (own == nullptr || own->CellSpanX == -1 || own->CellSpanY == -1) return fw::TPoint{0, 0};
  TRealCell base;
  const TCellProperties* props = BasePropsOf(TRealCol{col}, TDisplRow{row}, base);
  return props != nullptr ? fw::TPoint{props->CellSpanX, props->CellSpanY} : fw::TPoint{0, 0};
}

bool TBaseGrid::RowsInSameMerge(int row1, int row2) {
  bool paired = false;
  // The shown columns, each at its real column: the last one past a hidden column too.
  for (int shown = 0; shown < ColCount(); ++shown) {
    const int col = RealColOf(TDisplCol{shown}).Index();
    if (!SpansRows(col, row1) || !SpansRows(col, row2)) continue;
    if (BaseCellOf(col, row1).Y != BaseCellOf(col, row2).Y) return false;
    paired = true;
  }
  return paired;
}

// ---- Geometry -------------------------------------------------------------------------------------------

fw::TRect TBaseGrid::CellRectFromSizes(int col, int row) {
  const auto width = [this](int i) { return ColWidths(i); };
  const auto height = [this](int i) { return RowHeights(i); };
  const int x = StartOf(col, FixedCols(), LeftCol(), width);
  const int y = StartOf(row, FixedRows(), TopRow(), height);
  return fw::TRect{x, y, x + std::max(ColWidths(col), 0), y + std::max(RowHeights(row), 0)};
}

bool TBaseGrid::AreaCornerRects(TDisplCol col, TDisplRow row, fw::TRect& first, fw::TRect& last) {
  if (col.Index() < 0) return false;
  const TRealCol realCol = RealColOf(col);
  const TCellProperties* props = PropsAt(realCol, row);
  if (props == nullptr || (props->CellSpanX == -1 && props->CellSpanY == -1)) return false;
  TRealCell base;
  const TCellProperties* baseProps = BasePropsOf(realCol, row, base);
  // Spans that lead before the grid's first column or row make no area.
  if (base.Col.Index() < 0 || base.Row.Index() < 0) return false;
  const int spanX = baseProps != nullptr ? std::max(baseProps->CellSpanX, 0) : 0;
  const int spanY = baseProps != nullptr ? std::max(baseProps->CellSpanY, 0) : 0;
  // The area is placed on the shown columns among its real ones: a hidden column inside takes no room, a
  // hidden first or last column leaves the area to its shown ones. An area merged
  // beyond the grid's present counts ends at its last column (row).
  const int firstCol = DisplColOf(base.Col).Index();
  const int lastCol = std::max(DisplColOf(TRealCol{base.Col.Index() + spanX + 1}).Index() - 1, firstCol);
  first = CellRectFromSizes(firstCol, base.Row.Index());
  last = CellRectFromSizes(std::min(lastCol, ColCount() - 1), std::min(base.Row.Index() + spanY, RowCount() - 1));
  return true;
}

fw::TRect TBaseGrid::CellRectEx(int col, int row) {
  fw::TRect first;
  fw::TRect last;
  if (AreaCornerRects(TDisplCol{col}, TDisplRow{row}, first, last)) {
    if (first.Width() == 0) first.Right += 1;
    if (last.Width() == 0) last.Left -= 1;
    return fw::CoveringRect(first, last);
  }
  const TCellProperties* props = col >= 0 ? PropsAt(RealColOf(TDisplCol{col}), TDisplRow{row}) : nullptr;
  if (props != nullptr && props->Control != nullptr) return CellRectFromSizes(col, row);
  const fw::TRect shown = CellRect(col, row);
  return fw::TRect{shown.Left, shown.Top, shown.Left + ColWidths(col), shown.Top + RowHeights(row)};
}

fw::TPoint TBaseGrid::CellSize(int col, int row) {
  fw::TRect first;
  fw::TRect last;
  if (!AreaCornerRects(TDisplCol{col}, TDisplRow{row}, first, last)) return fw::TPoint{ColWidths(col), RowHeights(row)};
  const fw::TRect area = fw::CoveringRect(first, last);
  return fw::TPoint{area.Width(), area.Height()};
}

void TBaseGrid::InvalidateCellArea(int col, int row) {
  if (!HandleAllocated() || col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  // While a bulk write gathers its repaints, the area joins them as the whole grid: one repaint at the end
  // instead of a window request per cell.
  if (GatheringCellRepaints()) {
    fw::TCustomGrid::InvalidateGridRect(fw::TGridRect{0, 0, ColCount() - 1, RowCount() - 1});
    return;
  }
  const RECT r = CellRectEx(col, row).ToRECT();
  InvalidateRect(Handle(), &r, TRUE);
}

}  // namespace ui
