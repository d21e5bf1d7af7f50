// TVxStringGrid: marking search matches in cell texts with a tag and removing the marks again, over a
// range, a column or the whole grid (hidden columns included, as real columns).
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {
namespace {

// The column and grid methods below set and remove marks under this same tag. Marks set through
// HighlightInRange under another tag have to be removed with that tag.
constexpr const char* kHighlightTag = "hi";

}  // namespace

// Both corners are included, and a range whose end lies before its start runs no loop, so a grid
// without normal rows needs no check of its own.
void TGridModel::HighlightWalk(const std::string& text, const std::string& tag, bool caseSensitive,
                               bool highlight, TRealCol col1, TDisplRow row1, TRealCol col2, TDisplRow row2) {
  for (int row = row1.Index(); row <= row2.Index(); ++row) {
    for (int col = col1.Index(); col <= col2.Index(); ++col) {
      // Only a base cell is read and written; the other cells of a merged area are passed over.
      if (!q.IsBaseCell(col, row)) continue;
      // With a display handler the text is read through GetCellEx, otherwise raw. Whichever was
      // read is also what the result is compared with below, so only a mark added or removed
      // counts as a change.
      const std::string cell = q.OnGetDisplText ? q.GetCellEx(col, row) : q.GetRawCellText(col, row);
      std::string result;
      if (highlight) {
        HighlightText(cell, text, tag, result, caseSensitive);
      } else {
        UnhighlightText(cell, tag, result);
      }
      // A cell without a match (or a mark) keeps its own text, not the one shown.
      if (result != cell) q.SetCellEx(col, row, result);
    }
  }
}

void TVxStringGrid::HighlightInRange(const std::string& text, const std::string& tag, bool caseSensitive, int col1,
                                     int row1, int col2, int row2) {
  model_->HighlightWalk(text, tag, caseSensitive, true, TRealCol{col1}, TDisplRow{row1}, TRealCol{col2},
                        TDisplRow{row2});
}

void TVxStringGrid::UnHighlightInRange(const std::string& tag, int col1, int row1, int col2, int row2) {
  // The empty text and the first false (case) are fillers: the removing branch of the walk uses
  // the tag alone.
  model_->HighlightWalk("", tag, false, false, TRealCol{col1}, TDisplRow{row1}, TRealCol{col2}, TDisplRow{row2});
}

void TVxStringGrid::HighlightInColumn(bool fixedCells, bool caseSensitive, int col, const std::string& text) {
  if (fixedCells) {
    HighlightInRange(text, kHighlightTag, caseSensitive, col, 0, col, RowCount() - 1);
  } else {
    // With 10 rows, one fixed row and one footer row this covers rows 1 to 8 (10 - 1 - 1); the
    // fixedCells branch covers 0 to 9.
    HighlightInRange(text, kHighlightTag, caseSensitive, col, FixedRows(), col, RowCount() - FixedFooters() - 1);
  }
}

void TVxStringGrid::UnHighlightInColumn(bool fixedCells, int col) {
  if (fixedCells) {
    UnHighlightInRange(kHighlightTag, col, 0, col, RowCount() - 1);
  } else {
    UnHighlightInRange(kHighlightTag, col, FixedRows(), col, RowCount() - FixedFooters() - 1);
  }
}

void TVxStringGrid::HighlightInGrid(bool fixedCells, bool caseSensitive, const std::string& text) {
  if (fixedCells) {
    HighlightInRange(text, kHighlightTag, caseSensitive, 0, 0, GetColCountEx() - 1, RowCount() - 1);
  } else {
    // The walk takes real columns, so the hidden ones are added to the shown count. With 6
    // columns, one fixed on each side and none hidden, the last column is 6 - 1 + 0 - 1 = 4.
    HighlightInRange(text, kHighlightTag, caseSensitive, FixedCols(), FixedRows(),
                     ColCount() - FixedRightCols() + NumHiddenColumns() - 1, RowCount() - FixedFooters() - 1);
  }
}

void TVxStringGrid::UnHighlightInGrid(bool fixedCells) {
  if (fixedCells) {
    UnHighlightInRange(kHighlightTag, 0, 0, GetColCountEx() - 1, RowCount() - 1);
  } else {
    UnHighlightInRange(kHighlightTag, FixedCols(), FixedRows(), ColCount() - FixedRightCols() + NumHiddenColumns() - 1,
                       RowCount() - FixedFooters() - 1);
  }
}

}  // namespace ui
