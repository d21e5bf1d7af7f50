// Proportional scroll bars: the thumb shows the visible share of the scrollable columns (rows) over the
// bar's range 0..127.
#include <windows.h>

#include "framework/rtl/arith.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

// The sums the bars are made of, over widths (heights) with their grid lines.
struct TLineSums {
  int Fixed = 0;    // the grid line and the fixed lines
  int Normal = 0;   // the normal lines
  int Before = 0;   // the normal lines before the first one in view
  int Total = 0;    // every size, without lines
};

template <class SizeOf>
TLineSums SumLines(int count, int fixed, int first, int lineWidth, SizeOf size) {
  TLineSums sums;
  sums.Fixed = lineWidth;
  for (int i = 0; i < count; ++i) {
    const int withLine = size(i) + lineWidth;
    sums.Total += size(i);
    if (i < fixed) {
      sums.Fixed += withLine;
    } else {
      sums.Normal += withLine;
      if (i < first) sums.Before += withLine;
    }
  }
  return sums;
}

// Sets the bar's range, page and position for the visible share r; false when everything fits.
bool SetProportionalBar(HWND window, int bar, const TLineSums& sums, int extent, bool lastPosWhenFits) {
  if (sums.Normal <= 0) return false;
  const double r = static_cast<double>(extent - sums.Fixed) / sums.Normal;
  if (r >= 0.9999) return false;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = static_cast<int>(fw::Trunc((r + 127) / (1 - r)));
  info.nPage = static_cast<UINT>(info.nMax - 126);
  if (extent < sums.Normal) {
    info.fMask |= SIF_POS;
    info.nPos = static_cast<int>(fw::Trunc(static_cast<double>(sums.Before) / (sums.Normal - extent) * 128));
  } else if (lastPosWhenFits) {
    info.fMask |= SIF_POS;
    info.nPos = 127;
  }
  SetScrollInfo(window, bar, &info, TRUE);
  return true;
}

}  // namespace

void TVxStringGrid::UpdateHorzScrollBar() {
  if (Loading() || ComponentState().Contains(fw::csDesigning) || !ScrollProportional || painter_->Zooming()) return;
  if (!HandleAllocated()) return;
  const TLineSums sums = SumLines(ColCount(), TBaseGrid::FixedCols(), LeftCol(), GridLineWidth(),
                                  [this](int col) { return ColWidths(col); });
  if (!SetProportionalBar(Handle(), SB_HORZ, sums, Width(), false)) return;
  SyncFlatHScrollBar();
  if (ScrollBarAlways == saHorz || ScrollBarAlways == saBoth) return;
  if (sums.Total < Width() || (ScrollBars() != fw::ssHorizontal && ScrollBars() != fw::ssBoth)) {
    ShowScrollBar(Handle(), SB_HORZ, FALSE);
  }
}

void TVxStringGrid::UpdateVertScrollBar() {
  if (Loading() || ComponentState().Contains(fw::csDesigning) || !ScrollProportional || painter_->Zooming()) return;
  if (!HandleAllocated() || VisibleRowCount() + TBaseGrid::FixedRows() >= RowCount()) return;
  const TLineSums sums = SumLines(RowCount(), TBaseGrid::FixedRows(), TopRow(), GridLineWidth(),
                                  [this](int row) { return RowHeights(row); });
  if (SetProportionalBar(Handle(), SB_VERT, sums, Height(), true)) SyncFlatVScrollBar();
}

}  // namespace ui
