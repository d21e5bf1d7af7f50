// The search bar's find: its edit searches as the user types (auto search), its buttons find the next and
// previous occurrence from the last cell found and highlight every occurrence, in the bar's column or the
// whole grid; a row found is scrolled above a visible bar.
#include <windows.h>

#include <optional>
#include <string>

#include "ui/foundation/fire_event.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

namespace {

constexpr fw::TColor kNotFoundColor = 0x0000FF;

// The edit repaints its background after a width change there and back.
void RecolorEdit(TRetEdit* edit, fw::TColor color) {
  edit->SetColor(color);
  edit->SetWidth(edit->Width() + 1);
  edit->SetWidth(edit->Width() - 1);
}

}  // namespace

void TGridModel::ScrollRowAboveSearchFooter(TDisplRow row) {
  if (!SearchFooterVisible(q) || SearchPanel() == nullptr) return;
  int limit = q.Height() - SearchPanel()->Height();
  if (q.FixedCols() + q.VisibleColCount() < q.ColCount()) limit -= ::GetSystemMetrics(SM_CYHSCROLL);
  while (q.CellRect(0, row.Index()).Bottom > limit) {
    const int top = q.TopRow();
    q.SetTopRow(top + 1);
    if (q.TopRow() == top) break;
  }
}

std::optional<TDisplCol> TGridModel::SearchFooterColumn() {
  const int col = SearchFooter()->SearchColumn();
  if (col < 0 || col >= q.ColCount()) return std::nullopt;
  return TDisplCol{col};
}

void TGridModel::SearchFooterMarks(bool on, const std::string& text) {
  const std::optional<TDisplCol> col = SearchFooterColumn();
  const bool matchCase = SearchPanel()->MatchCaseTicked();
  if (!col) {
    if (on) {
      q.HighlightInGrid(false, matchCase, text);
    } else {
      q.UnHighlightInGrid(false);
    }
  } else {
    // The marks go where the search looks: the cells of the shown column, at its real column.
    const int realCol = q.RealOf(*col).Index();
    if (on) {
      q.HighlightInColumn(false, matchCase, realCol, text);
    } else {
      q.UnHighlightInColumn(false, realCol);
    }
  }
}

void TVxStringGrid::SearchEditChange(fw::TObject*) {
  TRetEdit* edit = model_->SearchPanel()->SearchEdit();
  if (edit == nullptr) return;
  const std::string text = edit->Text();
  bool defaultSearch = true;
  FireEvent(Completed(), OnSearchEditChange, this, text, defaultSearch);
  if (!defaultSearch || !SearchFooter()->AutoSearch()) return;

  const bool highlightDown = model_->SearchPanel()->HighlightDown();
  TGridFindFlags flags = gfGotoCell;
  if (highlightDown) flags |= gfStripHTML;
  if (model_->SearchPanel()->MatchCaseTicked()) flags |= gfMatchCase;
  if (SearchFooter()->SearchActiveColumnOnly()) flags |= gfCurrentColumn;
  if (SearchFooter()->SearchMatchStart()) flags |= gfMatchStart;
  if (SearchFooter()->SearchFixedCells()) flags |= gfFixedCells;
  if (SearchFooter()->SearchHiddenRows()) flags |= gfHiddenRows;
  if (SearchFooter()->SearchDirection() == sdLeftRight) flags |= gfRowByRow;
  if (const std::optional<TDisplCol> col = model_->SearchFooterColumn()) {
    model_->SetPresetSearchColumn(col->Index());
    flags |= gfPresetColumn;
  }
  const bool marks = highlightDown || SearchFooter()->AlwaysHighLight();
  if (marks) model_->SearchFooterMarks(false, text);

  if (!text.empty()) {
    const fw::TPoint found = FindCell(fw::TPoint{-1, -1}, text, flags);
    SearchFooterAction(text, model_->ReportedCol(found.X), found.Y, saAutoSearch);
    if (found.X == -1) {
      RecolorEdit(edit, kNotFoundColor);
    } else {
      RecolorEdit(edit, fw::clWindow);
      // A hit in a hidden row is reported by its real row; it is scrolled to where the search left it shown.
      const fw::TPoint shown = model_->FoundCellAs(0);
      ScrollInView(shown.X, shown.Y);
      if (marks) model_->SearchFooterMarks(true, text);
    }
  } else {
    RecolorEdit(edit, fw::clWindow);
    if (highlightDown) model_->SearchFooterMarks(false, text);
  }
}

void TGridModel::SearchFooterFind(bool next) {
  TRetEdit* edit = SearchPanel()->SearchEdit();
  if (edit == nullptr) return;
  const std::string text = edit->Text();
  if (!SearchFooter()->AutoSearch()) {
    if (text != SearchFooter()->LastSearch) KeepFoundCell(fw::TPoint{-1, -1}, 0);
    SearchFooter()->LastSearch = text;
  }
  TGridFindFlags flags = gfGotoCell;
  if (!next) flags |= gfBackward;
  if (SearchPanel()->HighlightDown()) flags |= gfStripHTML;
  if (SearchPanel()->MatchCaseTicked()) flags |= gfMatchCase;
  if (SearchFooter()->SearchActiveColumnOnly()) flags |= gfCurrentColumn;
  if (SearchFooter()->SearchMatchStart()) flags |= gfMatchStart;
  if (const std::optional<TDisplCol> col = SearchFooterColumn()) {
    SetPresetSearchColumn(col->Index());
    flags |= gfPresetColumn;
  }
  if (next && SearchFooter()->SearchDirection() == sdLeftRight) flags |= gfRowByRow;

  // The search goes on from the last hit, also one the auto search found in a row hidden then.
  const fw::TPoint found = q.FindCell(FoundCellAs(flags), text, flags);
  if (found.X != -1 && next) q.ScrollInView(found.X, found.Y);
  const bool footer = FloatingFooterShown(q);
  if (q.Row() > q.TopRow() + q.VisibleRowCount() - 2 - (footer ? 1 : 0) &&
      q.VisibleRowCount() + q.FixedRows() + (footer ? 1 : 0) < q.RowCount()) {
    q.SetTopRow(q.TopRow() + 2);
  }
  if (found.X != -1 && !next) q.ScrollInView(found.X, found.Y);
  // The hit is reported by its real column.
  q.SearchFooterAction(text, ReportedCol(found.X), found.Y, next ? saFindNext : saFindPrevious);
  SearchPanel()->Invalidate();
}

void TVxStringGrid::SearchFooterHighlight(fw::TObject*) {
  TRetEdit* edit = model_->SearchPanel()->SearchEdit();
  if (edit == nullptr) return;
  model_->SearchFooterMarks(model_->SearchPanel()->HighlightDown(), edit->Text());
}

}  // namespace ui
