// Sizing columns and rows to their content: each cell's text measured in its own font, its graphic, the
// cell margins, the grid lines and the caller's extra room, kept within the grid's size limits.
#include <windows.h>

#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/view/text_width_cache.h"

namespace ui {

namespace {

// The sort indicator and the filter button take this much room beside a header text.
constexpr int kSortIndicatorWidth = 10;
constexpr int kFilterButtonWidth = 12;
constexpr int kComboButtonWidth = 16;

// Cells of these types count with the default row height when a row is sized, whatever their text
// or graphic measures.
bool IsCheckOrRadio(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRadioButton;
}

}  // namespace

int TVxStringGrid::GetXMargins() { return 2 * CellMargin().X; }

int TVxStringGrid::GetYMargins() { return 2 * CellMargin().Y; }

// Sizes every column first and adds the extra width in a second pass. Without the fixed columns,
// the fixed ones on the right are left out as well as those on the left.
void TVxStringGrid::AutoSizeColumns(bool includeFixed, int extraWidth) {
  const int first = includeFixed ? 0 : FixedCols();
  const int last = includeFixed ? ColCount() - 1 : ColCount() - 1 - FixedRightCols();
  for (int col = first; col <= last; ++col) AutoSizeCol(col, 0);
  if (extraWidth == 0) return;
  for (int col = first; col <= last; ++col) {
    SetColWidths(col, CheckLimits(ColWidths(col) + extraWidth, ColWidthLowerLimit, ColWidthUpperLimit));
  }
}

// The extra width is added to whatever width the sizing left, which is the old width if the column
// was not allowed to shrink.
void TVxStringGrid::AutoSizeCol(int col, int extraWidth) {
  AutoSizeColInt(col, AutoSizeNoShrink);
  if (extraWidth != 0) {
    SetColWidths(col, CheckLimits(ColWidths(col) + extraWidth, ColWidthLowerLimit, ColWidthUpperLimit));
  }
}

// Finds the widest need among the chosen rows and sets the column to it. Cell contents are looked
// up by realCol, while widths are read and set by col; mixing the two would size the wrong column
// once they differ.
void TVxStringGrid::AutoSizeColInt(int col, bool growOnly) {
  const int realCol = RealColIndex(col);
  int firstRow = 0;
  int lastRow = RowCount() - 1;
  // arNormal measures the rows between the fixed rows and the footers, arFixed the fixed rows
  // alone, and any other setting all rows.
  switch (ColumnSize()->Rows) {
    case arNormal:
      firstRow = TBaseGrid::FixedRows();
      lastRow = RowCount() - 1 - FixedFooters();
      break;
    case arFixed:
      lastRow = TBaseGrid::FixedRows() - 1;
      break;
    default:
      break;
  }

  // The column's texts are measured from one width table per font, unless a sizing around this one holds
  // its tables already.
  TTextWidthCache widths;
  TTextWidthCache* const outer = sizingWidths_;
  if (outer == nullptr) sizingWidths_ = &widths;
  // Puts the previous pointer back on every exit, so sizingWidths_ does not outlive the local
  // table it points to.
  const fw::PairedScope restore([this, outer] { sizingWidths_ = outer; });
  int largest = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    // A cell that spans columns is not measured, since its full text would widen this one column.
    if (SpansColumns(realCol, row)) continue;
    fw::TPoint text;
    GetCellTextExtent(realCol, row, text, false, false);
    int graphicWidth = 0;
    int graphicHeight = 0;
    GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight);
    int need = graphicWidth + text.X;
    if (ControlLook()->DropDownAlwaysVisible() && HasComboBox(realCol, row)) need += kComboButtonWidth;
    if (FilterDropDownAuto && row == FilterDropDownRow() && ColumnHasFilterValues(TRealCol{realCol})) {
      need += kFilterButtonWidth;
    }
    if (IsSortIndicatorCell(realCol, row) && realCol == sortSettings_->Column) need += kSortIndicatorWidth;
    const TCellGraphic* graphic = GetCellGraphic(realCol, row);
    if (graphic != nullptr && graphic->CellHAlign == haFull) {
      // Chosen so that the sum below comes to the graphic's width plus one margin. With a margin
      // of 2, a line width of 1 and a graphic 40 wide, need is 34 and the column gets 4 + 34 + 2 +
      // 2 = 42.
      need = graphicWidth - 2 * (GridLineWidth() + 1) - CellMargin().X;
    }
    if (need > largest) largest = need;
  }

  int width = GetXMargins() + largest + 2 * GridLineWidth() + 2;
  // When only growing is allowed, a column already wide enough is left before UpdateColumnSize is
  // reached.
  if (growOnly && ColWidths(col) >= width) return;
  // UpdateColumnSize is given the width before the limits are applied to it.
  UpdateColumnSize(realCol, width);
  SetColWidths(col, CheckLimits(width, ColWidthLowerLimit, ColWidthUpperLimit));
}

void TVxStringGrid::AutoSizeRow(int row, int extraHeight) {
  AutoSizeRowInt(row, AutoSizeNoShrink);
  if (extraHeight != 0) {
    SetRowHeights(row, CheckLimits(RowHeights(row) + extraHeight, RowHeightLowerLimit, RowHeightUpperLimit));
  }
}

// Takes the tallest need among the row's cells, text and graphic heights added together, and moves
// an open editor if the new height changed what is in view. Cells spanning rows and ignored
// columns do not count.
void TVxStringGrid::AutoSizeRowInt(int row, bool growOnly) {
  int largest = 0;
  for (int col = 0; col < ColCount(); ++col) {
    const int realCol = RealColIndex(col);
    if (SpansRows(realCol, row) || IsIgnoredColumn(realCol)) continue;
    fw::TPoint text;
    GetCellTextExtentEx(realCol, col, text, false, WordWrap(), row);
    int textHeight = text.Y;
    int graphicWidth = 0;
    int graphicHeight = 0;
    GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight);
    const TCellGraphic* graphic = GetCellGraphic(realCol, row);
    if (graphic != nullptr) {
      // A graphic that fills the cell adds no height of its own beside text; without text it asks
      // for the default row height.
      if (graphic->CellVAlign == vaFull) graphicHeight = textHeight != 0 ? 0 : DefaultRowHeight();
      if ((graphic->CellType == ctDataCheckBox || graphic->CellType == ctVirtCheckBox) && graphicHeight > 0) {
        textHeight = 0;
      }
    }
    int need = textHeight + graphicHeight;
    if (IsXMergedCell(realCol, row)) need = 0;
    // Comes after the merged-cell rule on purpose: a check box or radio button keeps the default
    // row height even where that rule set the need to 0.
    if (graphic != nullptr && IsCheckOrRadio(graphic->CellType)) need = DefaultRowHeight();
    if (need > largest) largest = need;
  }

  const int height = GetYMargins() + largest + 2 * GridLineWidth();
  if (growOnly && RowHeights(row) >= height) return;
  const auto allRowsVisible = [this] { return VisibleRowCount() + FixedRows() >= RowCount(); };
  // Has to be taken before the height changes, since only the step from all rows visible to not
  // all visible calls for placing the editor again.
  const bool allVisibleBefore = allRowsVisible();
  SetRowHeights(row, CheckLimits(height, RowHeightLowerLimit, RowHeightUpperLimit));
  // The grown row pushed rows out of view (the scroll bar came): the editor is laid over its cell again,
  // the caret at the end of its text.
  if (SizeWhileTyping()->Height && Editing() && allVisibleBefore && !allRowsVisible()) {
    // The edit goes on: the value it started from stays the one Escape goes back to.
    const std::string startValue = valueBeforeEdit_;
    ShowCellEdit();
    valueBeforeEdit_ = startValue;
    fw::TInplaceEdit* editor = InplaceEditor();
    if (editor != nullptr && editor->HandleAllocated() && editor->Visible()) {
      const int end = GetWindowTextLengthA(editor->Handle());
      SendMessageA(editor->Handle(), EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
    }
  }
}

// Sets the height from a line count without looking at any text, using the font of the first
// column that is not fixed. Each line gets an eighth more for spacing: a 16 pixel font gives 18
// per line, so 3 lines and an extra height of 4 make 58.
void TVxStringGrid::SizeRowToLines(int row, int lines, int extraHeight) {
  fw::TCanvas* canvas = Canvas();
  const int realCol = RealColIndex(FixedCols());
  ApplyCellFont(realCol, FixedCols(), canvas->Brush(), canvas->Font(), row);
  const int lineHeight = canvas->TextHeight("gh");
  SetRowHeights(row, CheckLimits(extraHeight + lines * (lineHeight + lineHeight / 8), RowHeightLowerLimit,
                                 RowHeightUpperLimit));
}

// Sizes columns and rows in one walk over the cells, measuring text without word wrap. Rows only
// ever grow here; columns may shrink unless AutoSizeNoShrink is set.
void TVxStringGrid::AutoSizeCells(bool includeFixed, int extraWidth, int extraHeight) {
  const fw::PairedScope update = UpdateLock();
  const int firstCol = includeFixed ? 0 : FixedCols();
  const int firstRow = includeFixed ? 0 : TBaseGrid::FixedRows();
  for (int col = firstCol; col < ColCount(); ++col) {
    const int realCol = RealColIndex(col);
    // Holds the width reached so far. Starting from 0 lets the first measured cell replace the old
    // width, and later cells can only raise it.
    int running = AutoSizeNoShrink ? ColWidths(col) : 0;
    for (int row = firstRow; row < RowCount(); ++row) {
      int graphicWidth = 0;
      int graphicHeight = 0;
      GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight);
      fw::TPoint text;
      GetCellTextExtentEx(realCol, col, text, false, false, row);
      const int needWidth = text.X + graphicWidth + extraWidth + CellMargin().X;
      const int needHeight = text.Y + graphicHeight + extraHeight + CellMargin().Y;
      if (!SpansColumns(realCol, row) && running < needWidth) {
        const int width = CheckLimits(needWidth, ColWidthLowerLimit, ColWidthUpperLimit);
        // Compared again after the limits, which avoids setting the same width repeatedly. With an
        // upper limit of 100, a need of 150 sets 100, and a later need of 120 changes nothing.
        if (running < width) {
          SetColWidths(col, width);
          running = width;
        }
      }
      if (!SpansRows(realCol, row) && RowHeights(row) < needHeight) {
        const int height = CheckLimits(needHeight, RowHeightLowerLimit, RowHeightUpperLimit);
        if (RowHeights(row) < height) SetRowHeights(row, height);
      }
    }
  }
}

// Gives the largest line count among the row's cells, and at least 1, also for a grid without
// columns or with multi-line cells turned off.
int TVxStringGrid::MaxLinesInRow(int row) {
  if (ColCount() == 0 || !Multilinecells) return 1;
  int largest = 1;
  for (int col = 0; col < ColCount(); ++col) {
    const int lines = LineCount(GetCellEx(RealColIndex(col), row), true);
    if (lines > largest) largest = lines;
  }
  return largest;
}

}  // namespace ui
