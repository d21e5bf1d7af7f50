// Sizing columns and rows to their content: each cell's text measured in its own font, its graphic, the
// cell margins, the grid lines and the caller's extra room, kept within the grid's size limits.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/inplace_edit.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_font.h"
#include "ui/grid/view/text_width_cache.h"

namespace ui {

namespace {

// The sort indicator and the filter button take this much room beside a header text.
constexpr int kSortIndicatorWidth = 10;
constexpr int kFilterButtonWidth = 12;
constexpr int kComboButtonWidth = 16;

bool IsCheckOrRadio(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRadioButton;
}

}  // namespace

int TVxStringGrid::GetXMargins() { return 2 * CellMargin().X; }

int TVxStringGrid::GetYMargins() { return 2 * CellMargin().Y; }

// The widths a sizing of many columns measured ahead for each column's plain cells, reading the store a row at
// a time (a column at a time reaches every row once per column, and rows a sort has moved lie all over the
// memory): the largest of them and the rows left to the cell queries, in order.
struct TDirectSizing {
  struct TColumn {
    bool measured = false;
    int largest = 0;
    std::vector<int> otherRows;
  };
  std::vector<TColumn> columns;  // by real column
};

void TVxStringGrid::AutoSizeColumns(bool includeFixed, int extraWidth) {
  const int first = includeFixed ? 0 : FixedCols();
  const int last = includeFixed ? ColCount() - 1 : ColCount() - 1 - FixedRightCols();
  TGridPainter& painter = *painter_;
  TTextWidthCache widths;
  TTextWidthCache* const outerWidths = painter.SizingWidths();
  if (outerWidths == nullptr) painter.SetSizingWidths(&widths);
  TDirectSizing direct;
  TDirectSizing* const outerDirect = painter.SizingDirect();
  const fw::PairedScope restore([&painter, outerWidths, outerDirect] {
    painter.SetSizingWidths(outerWidths);
    painter.SetSizingDirect(outerDirect);
  });
  // Measuring ahead changes the order in which cells are read: only where nothing can see that order or change
  // a cell while the columns are sized (no handler of the column size, the filter values or combo buttons).
  if (outerDirect == nullptr && !OnUpdateColumnSize && !OnGetColumnFilter && !ControlLook()->DropDownAlwaysVisible()) {
    std::vector<int> realCols;
    for (int col = first; col <= last; ++col) {
      const int realCol = RealColIndex(col);
      if (realCol >= 0 && painter.DirectSizingColumn(TRealCol{realCol})) realCols.push_back(realCol);
    }
    if (!realCols.empty()) {
      TDisplRow firstRow{0};
      TDisplRow lastRow{0};
      painter.SizingRows(firstRow, lastRow);
      // The sort indicator's row and the filter button's take their room in the column's own pass.
      const int sortRow = SortSettings()->Row();
      const int filterRow = FilterDropDownAuto ? FilterDropDownRow() : -1;
      direct.columns.resize(static_cast<std::size_t>(*std::max_element(realCols.begin(), realCols.end()) + 1));
      for (const int realCol : realCols) direct.columns[static_cast<std::size_t>(realCol)].measured = true;
      for (int row = firstRow.Index(); row <= lastRow.Index(); ++row) {
        for (const int realCol : realCols) {
          TDirectSizing::TColumn& column = direct.columns[static_cast<std::size_t>(realCol)];
          int width = 0;
          if (row != sortRow && row != filterRow && painter.DirectCellWidth(TRealCol{realCol}, TDisplRow{row}, width)) {
            column.largest = std::max(column.largest, width);
          } else {
            column.otherRows.push_back(row);
          }
        }
      }
      painter.SetSizingDirect(&direct);
    }
  }
  for (int col = first; col <= last; ++col) AutoSizeCol(col, 0);
  if (extraWidth == 0) return;
  for (int col = first; col <= last; ++col) {
    SetColWidths(col, CheckLimits(ColWidths(col) + extraWidth, ColWidthLowerLimit, ColWidthUpperLimit));
  }
}

void TVxStringGrid::AutoSizeCol(int col, int extraWidth) {
  AutoSizeColInt(col, AutoSizeNoShrink);
  if (extraWidth != 0) {
    SetColWidths(col, CheckLimits(ColWidths(col) + extraWidth, ColWidthLowerLimit, ColWidthUpperLimit));
  }
}

void TGridPainter::SizingRows(TDisplRow& firstRow, TDisplRow& lastRow) {
  firstRow = TDisplRow{0};
  lastRow = TDisplRow{q.RowCount() - 1};
  switch (q.ColumnSize()->Rows) {
    case arNormal:
      firstRow = TDisplRow{q.TBaseGrid::FixedRows()};
      lastRow = TDisplRow{q.RowCount() - 1 - q.FixedFooters()};
      break;
    case arFixed: lastRow = TDisplRow{q.TBaseGrid::FixedRows() - 1}; break;
    default:
      break;
  }
}

// A cell with an empty slot (no properties: no merged area, graphic or font of its own) in a normal row and
// column of a grid of this very class, where no handler is asked on the way to its text and font, shows its
// stored text in the grid's font: it is measured from that font's table straight away, with the same result
// as the cell-by-cell queries. Any other cell, or a text the table cannot give, goes through them.
// The fixed columns are counted where the columns show, as the cell queries count them.
bool TGridPainter::DirectSizingColumn(TRealCol realCol) {
  const int shownCol = q.DisplOf(realCol).Index();
  return q.Model().ShowsStoredTexts(realCol) && !q.OnGetFloatFormat && !q.OnIsFixedCell && !q.OnGetCellColor &&
         !(realCol == TRealCol{0} && q.MouseActions()->HotmailRowSelect()) && shownCol >= q.FixedCols() &&
         !(q.FixedColAlways() && shownCol < q.Model().RequestedFixedCols() &&
           q.ColCount() == q.Model().RequestedFixedCols());
}

bool TGridPainter::DirectCellWidth(TRealCol realCol, TDisplRow row, int& width) {
  const int storeRow = row.Index();
  if (storeRow < q.FixedRows() || storeRow < q.TBaseGrid::FixedRows() ||
      (q.FixedRowAlways() && storeRow <= q.Model().RequestedFixedRows() &&
       q.RowCount() == q.Model().RequestedFixedRows())) {
    return false;
  }
  fw::TObject* object = nullptr;
  const std::string& text = q.CellStore().TextAndObject(realCol.Index(), storeRow, object);
  if (object != nullptr || CellTextType(text, q.EnableHTML) != kCellPlain) return false;
  if (q.Multilinecells && text.find('\r') != std::string::npos) return false;
  if (q.URLShow && !q.URLFull && IsURL(text)) return false;
  if (sizingWidths_->gridFont == nullptr) {
    // The font the cell queries give such a cell, as they put it on the canvas.
    fw::TFont* font = q.Canvas()->Font();
    AssignFontIfDiffers(font, q.Font());
    font->SetSize(font->Size() + ZoomLevel());
    sizingWidths_->gridFont = &sizingWidths_->FontOf(*q.Canvas());
  }
  return TTextWidthCache::SumOf(*sizingWidths_->gridFont, text, width);
}

void TVxStringGrid::AutoSizeColInt(int col, bool growOnly) {
  const int realCol = RealColIndex(col);
  TDisplRow firstRow{0};
  TDisplRow lastRow{0};
  TGridPainter& painter = *painter_;
  painter.SizingRows(firstRow, lastRow);

  // The column's texts are measured from one width table per font, unless a sizing around this one holds
  // its tables already.
  TTextWidthCache widths;
  TTextWidthCache* const outer = painter.SizingWidths();
  if (outer == nullptr) painter.SetSizingWidths(&widths);
  const fw::PairedScope restore([&painter, outer] { painter.SetSizingWidths(outer); });
  TTextWidthCache& sizingWidths = *painter.SizingWidths();

  const TDirectSizing::TColumn* ahead = nullptr;
  const TDirectSizing* const sizingDirect = painter.SizingDirect();
  if (sizingDirect != nullptr && realCol >= 0 && realCol < static_cast<int>(sizingDirect->columns.size()) &&
      sizingDirect->columns[static_cast<std::size_t>(realCol)].measured) {
    ahead = &sizingDirect->columns[static_cast<std::size_t>(realCol)];
  }
  const bool directColumn = ahead == nullptr && painter.DirectSizingColumn(TRealCol{realCol});
  const bool sortColumn = realCol == SortSettings()->Column;
  const bool comboButtons = ControlLook()->DropDownAlwaysVisible();
  const int filterRow = FilterDropDownAuto ? FilterDropDownRow() : -1;
  int largest = ahead != nullptr ? ahead->largest : 0;
  // The grid font's table is taken afresh for the column, and after any query or hook that may have run a
  // handler (which could change the grid's font).
  sizingWidths.gridFont = nullptr;
  const auto measure = [&](int row) {
    int need = 0;
    const TCellGraphic* graphic = nullptr;
    int graphicWidth = 0;
    const bool direct = directColumn && painter.DirectCellWidth(TRealCol{realCol}, TDisplRow{row}, need);
    if (!direct || comboButtons || row == filterRow) sizingWidths.gridFont = nullptr;
    if (!direct) {
      if (SpansColumns(realCol, row)) return;
      fw::TPoint text;
      GetCellTextExtent(realCol, row, text, false, false);
      int graphicHeight = 0;
      GetCellGraphicSize(realCol, row, graphicWidth, graphicHeight);
      need = graphicWidth + text.X;
      graphic = GetCellGraphic(realCol, row);
    }
    if (comboButtons && HasComboBox(realCol, row)) need += kComboButtonWidth;
    if (row == filterRow && painter.ColumnHasFilterValues(TRealCol{realCol})) need += kFilterButtonWidth;
    if (sortColumn && IsSortIndicatorCell(realCol, row)) need += kSortIndicatorWidth;
    if (graphic != nullptr && graphic->CellHAlign == haFull) {
      need = graphicWidth - 2 * (GridLineWidth() + 1) - CellMargin().X;
    }
    if (need > largest) largest = need;
  };
  if (ahead != nullptr) {
    for (const int row : ahead->otherRows) measure(row);
  } else {
    for (int row = firstRow.Index(); row <= lastRow.Index(); ++row) measure(row);
  }

  int width = GetXMargins() + largest + 2 * GridLineWidth() + 2;
  if (growOnly && ColWidths(col) >= width) return;
  UpdateColumnSize(realCol, width);
  SetColWidths(col, CheckLimits(width, ColWidthLowerLimit, ColWidthUpperLimit));
}

void TVxStringGrid::AutoSizeRow(int row, int extraHeight) {
  AutoSizeRowInt(row, AutoSizeNoShrink);
  if (extraHeight != 0) {
    SetRowHeights(row, CheckLimits(RowHeights(row) + extraHeight, RowHeightLowerLimit, RowHeightUpperLimit));
  }
}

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
      if (graphic->CellVAlign == vaFull) graphicHeight = textHeight != 0 ? 0 : DefaultRowHeight();
      if ((graphic->CellType == ctDataCheckBox || graphic->CellType == ctVirtCheckBox) && graphicHeight > 0) {
        textHeight = 0;
      }
    }
    int need = textHeight + graphicHeight;
    if (IsXMergedCell(realCol, row)) need = 0;
    if (graphic != nullptr && IsCheckOrRadio(graphic->CellType)) need = DefaultRowHeight();
    if (need > largest) largest = need;
  }

  const int height = GetYMargins() + largest + 2 * GridLineWidth();
  if (growOnly && RowHeights(row) >= height) return;
  const auto allRowsVisible = [this] { return VisibleRowCount() + FixedRows() >= RowCount(); };
  const bool allVisibleBefore = allRowsVisible();
  SetRowHeights(row, CheckLimits(height, RowHeightLowerLimit, RowHeightUpperLimit));
  // The grown row pushed rows out of view (the scroll bar came): the editor is laid over its cell again,
  // the caret at the end of its text.
  if (SizeWhileTyping()->Height && Editing() && allVisibleBefore && !allRowsVisible()) {
    // The edit goes on: the value it started from stays the one Escape goes back to.
    const std::string startValue = ValueBeforeEdit();
    ShowCellEdit();
    KeepValueBeforeEdit(startValue);
    fw::TInplaceEdit* editor = InplaceEditor();
    if (editor != nullptr && editor->HandleAllocated() && editor->Visible()) {
      const int end = GetWindowTextLengthA(editor->Handle());
      SendMessageA(editor->Handle(), EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
    }
  }
}

void TVxStringGrid::SizeRowToLines(int row, int lines, int extraHeight) {
  fw::TCanvas* canvas = Canvas();
  const int realCol = RealColIndex(FixedCols());
  ApplyCellFont(realCol, FixedCols(), canvas->Brush(), canvas->Font(), row);
  const int lineHeight = canvas->TextHeight("gh");
  SetRowHeights(row, CheckLimits(extraHeight + lines * (lineHeight + lineHeight / 8), RowHeightLowerLimit,
                                 RowHeightUpperLimit));
}

void TVxStringGrid::AutoSizeCells(bool includeFixed, int extraWidth, int extraHeight) {
  const fw::PairedScope update = UpdateLock();
  const int firstCol = includeFixed ? 0 : FixedCols();
  const int firstRow = includeFixed ? 0 : TBaseGrid::FixedRows();
  for (int col = firstCol; col < ColCount(); ++col) {
    const int realCol = RealColIndex(col);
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
