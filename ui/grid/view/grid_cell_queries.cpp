// The string grid's cell queries: each gives its built-in answer and fires its one event, so painting,
// editing, sorting and filtering ask through them and a derived grid overrides the operation.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/classes/updatescope.h"
#include "framework/controls/cursors.h"
#include "framework/forms/screen.h"
#include "framework/graphics/pen.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/hint_info.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/model/distinct_texts.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/check_texts.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/background.h"

namespace ui {

namespace {

// The cell types whose own brush colour fills the cell; the others paint their graphic's background.
bool TakesCellBrush(TCellType type) {
  return type == ctIcon || type == ctNone || type == ctImageList || type == ctEmpty || type == ctImages ||
         type == ctComment;
}

}  // namespace

void TVxStringGrid::GetCellHint(int col, int row, std::wstring& wideHint, std::string& hint) {
  FireEvent(Completed(), OnGridHint, this, row, col, hint);
  OfficeHint()->Notes()->SetText(hint);
  FireEvent(Completed(), OnGridWideHint, this, row, col, wideHint);
  if (!wideHint.empty()) EncodeUnicodeText(wideHint, hint);
  FireEvent(Completed(), OnOfficeHint, this, col, row, OfficeHint());
}

void TVxStringGrid::GetCellColor(int col, int row, fw::TFont* font, fw::TBrush* brush, fw::TGridDrawState state) {
  if (ActiveCellShow) {
    // The headers of the current cell: its row in the last fixed column, its column in the last fixed row.
    const int displayCol = DisplayColumnOf(col);
    const bool rowHeader = row == Row() && FixedCols() > 0 && displayCol == FixedCols() - 1;
    const bool colHeader = displayCol == Col() && FixedRows() > 0 && row == FixedRows() - 1;
    if (rowHeader || colHeader) {
      font->Assign(ActiveCellFont());
      brush->SetColor(ActiveCellColor);
    }
  }
  if (const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row})) {
    if (TakesCellBrush(GetCellType(col, row)) && props->BrushColor() != kColorNotSet)
      brush->SetColor(props->BrushColor());
    if (props->FontColor != kColorNotSet) font->SetColor(props->FontColor);
    if (!props->FontStyle.Empty()) font->SetStyle(props->FontStyle);
    if (props->FontSize != 0) font->SetSize(props->FontSize);
    if (!props->FontName.empty()) font->SetName(props->FontName);
  }
  FireEvent(Completed(), OnGetCellColor, this, row, col, state, brush, font);
}

void TVxStringGrid::GetCellPrintColor(int col, int row, fw::TBrush* brush, fw::TFont* font, fw::TGridDrawState state) {
  FireEvent(Completed(), OnGetCellPrintColor, this, row, col, state, brush, font);
}

void TVxStringGrid::GetCellBorder(int col, int row, TCellBorders& borders, fw::TPen* pen) {
  const TGrouping* g = Grouping();
  if (g->HeaderUnderline && col > 0 && RowIsNode(row)) {
    borders = TCellBorders{cbBottom};
    pen->SetColor(g->HeaderLineColor);
    pen->SetWidth(g->HeaderLineWidth);
  }
  if (g->SummaryLine && col > 0 && IsSummaryRow(row)) {
    borders = TCellBorders{cbTop};
    pen->SetColor(g->SummaryLineColor);
    pen->SetWidth(g->SummaryLineWidth);
  }
  FireEvent(Completed(), OnGetCellBorder, this, row, col, pen, borders);
}

void TVxStringGrid::GetCellPrintBorder(int col, int row, fw::TPen* pen, TCellBorders& borders) {
  FireEvent(Completed(), OnGetCellPrintBorder, this, row, col, pen, borders);
}

void TVxStringGrid::GetAlignment(int col, int row, fw::TAlignment& hAlign, TVAlignment& vAlign) {
  if (col == 0 && MouseActions()->HotmailRowSelect()) hAlign = fw::taCenter;
  FireEvent(Completed(), OnGetAlignment, this, row, col, hAlign, vAlign);
}

void TVxStringGrid::GetCellFormat(int col, TSortStyle& style, std::string& prefix, std::string& suffix) {
  FireEvent(Completed(), OnGetFormat, this, col, style, prefix, suffix);
}

void TVxStringGrid::GetCellEditorSpin(int col, int row, TEditorType& editor) {
  FireEvent(Completed(), OnGetEditorType, this, col, row, editor);
}

void TVxStringGrid::GetCellEditorCombo(int col, int row, TEditorType& editor) {
  FireEvent(Completed(), OnGetEditorType, this, col, row, editor);
}

bool TVxStringGrid::HasEditorNone(int col, int row) {
  if (!OnGetEditorType) return false;
  TEditorType editor = edNormal;
  FireEvent(Completed(), OnGetEditorType, this, col, row, editor);
  return editor == edNone;
}

void TVxStringGrid::IsFixedCell(int col, int row, bool& fixed) {
  // The fixed columns are counted where the columns show: with a fixed column hidden, the real column after
  // it shows, and is, fixed.
  const int shownCol = DisplOf(TRealCol{col}).Index();
  fixed = fixed ||
          (FixedRowAlways() && row <= model_->RequestedFixedRows() && RowCount() == model_->RequestedFixedRows()) ||
          (FixedColAlways() && shownCol < model_->RequestedFixedCols() && ColCount() == model_->RequestedFixedCols()) ||
          shownCol < FixedCols() || row < FixedRows();
  if (!fixed) FireEvent(Completed(), OnIsFixedCell, this, row, col, fixed);
}

void TVxStringGrid::DoCanEditCell(int col, int row, bool& canEdit) {
  FireEvent(StateBefore(), OnCanEditCell, this, row, col, canEdit);
}

void TVxStringGrid::CanEditCellEx(int col, int row, bool& canEdit) {
  const fw::TPoint base = BaseCellOf(col, row);
  if (canEdit) {
    if (const TCellProperties* props = PropsAt(TRealCol{base.X}, TDisplRow{base.Y})) {
      canEdit = !props->ReadOnly;
      if (!Options().Contains(fw::goEditing) && !EditingSuspended && !MouseActions()->RangeSelectAndEdit()) {
        canEdit = false;
      }
    }
  }
  if (base.X < GetColCountEx()) {
    DoCanEditCell(base.X, base.Y, canEdit);
  } else {
    canEdit = true;
  }
}

void TVxStringGrid::DoIsPasswordCell(int col, int row, bool& password) {
  FireEvent(Completed(), OnIsPasswordCell, this, row, col, password);
}

void TVxStringGrid::DoGetWordWrap(int col, int row, bool& wordWrap) {
  FireEvent(Completed(), OnGetWordWrap, this, col, row, wordWrap);
}

bool TVxStringGrid::HasComboBox(int col, int row) {
  bool result = false;
  if (OnHasComboBox) {
    FireEvent(Completed(), OnHasComboBox, this, col, row, result);
  } else if (ControlLook()->DropDownAlwaysVisible()) {
    TEditorType editor = DefaultEditor;
    GetCellEditorCombo(col, row, editor);
    result = EditorKind(editor).look == TEditorLook::ComboButton;
  }
  return result;
}

bool TVxStringGrid::HasSpinEdit(int col, int row) {
  if (col < FixedCols() || row < FixedRows()) return false;
  bool result = false;
  if (OnHasSpinEdit) {
    FireEvent(Completed(), OnHasSpinEdit, this, col, row, result);
  } else if (ControlLook()->SpinButtonsAlwaysVisible()) {
    TEditorType editor = DefaultEditor;
    GetCellEditorSpin(col, row, editor);
    result = EditorKind(editor).look == TEditorLook::SpinButtons;
  }
  return result;
}

void TVxStringGrid::GetCheckTrue(int col, int row, std::string& text) {
  text = kCheckTrueText;
  FireEvent(Completed(), OnGetCheckTrue, this, col, row, text);
}

void TVxStringGrid::GetCheckFalse(int col, int row, std::string& text) {
  text = kCheckFalseText;
  FireEvent(Completed(), OnGetCheckFalse, this, col, row, text);
}

namespace {

// A value with a blank reads as a name with a quoted value, as the filter conditions take it. A value in
// markup is named by its plain text, as the cell shows it, so the list shows and sorts that.
std::string FilterValue(std::string text) {
  if (text.find('<') != std::string::npos) {
    const std::string plain = StripHTML(text);
    if (plain != text) return plain + "=\"" + text + "\"";
  }
  if (text.find(' ') == std::string::npos) return text;
  return text + "=\"" + text + "\"";
}

}  // namespace

bool TVxStringGrid::GetColumnFilter(int col) {
  fw::TStringList* values = model_->DistinctValues();
  values->Clear();
  values->SetSorted(false);
  if (FilterDropDownAuto && (col >= FixedCols() || FilterDropDownColumns == fdAll)) {
    // Gathered first and sorted once: a sorted insertion per row would move the list's tail each time.
    std::vector<std::string> gathered;
    gathered.reserve(static_cast<std::size_t>(std::max(0, RowCount() + NumHiddenRows())));
    // A column that reads in place gives each cell's stored text, without a copy of it on the way.
    const bool inPlace = model_->ColumnReadsInPlace(TRealCol{col});
    const int firstRow = FixedRows();
    const int lastRow = RowCount() - FixedFooters() - 1;
    const int inPlaceEnd = inPlace ? std::max(std::min(model_->LastRowReadInPlace(), lastRow) + 1, firstRow) : firstRow;
    // Those read by where their cells lie, each to its row's place: after a sort, the rows' own order would wait
    // for each row's memory.
    gathered.resize(static_cast<std::size_t>(inPlaceEnd - firstRow));
    CellStore().VisitRowsByPlace(firstRow, inPlaceEnd, col, [&](int row) {
      gathered[static_cast<std::size_t>(row - firstRow)] = FilterValue(fw::Trim(CellStore().Text(col, row)));
    });
    for (int row = inPlaceEnd; row <= lastRow; ++row) {
      // A cell merged across columns is a heading over the rows, not a value of this column.
      if (SpansColumns(col, row)) continue;
      gathered.push_back(FilterValue(fw::Trim(GetCellEx(col, row))));
    }
    for (const TGridItem* kept : KeptRowsInRowOrder(model_->HiddenRows(), RowCount() + NumHiddenRows())) {
      if (col < kept->CellCount()) gathered.push_back(FilterValue(kept->CellText(TRealCol{col})));
    }
    const std::vector<std::size_t> distinct = SortedDistinctTexts(gathered, values->CaseSensitive());
    const fw::UpdateScope update(*values);
    values->SetCapacity(static_cast<int>(distinct.size()) + 1);
    for (const std::size_t value : distinct) values->Add(gathered[value]);
  }
  if (!FilterDropDownClear.empty()) values->Insert(0, FilterDropDownClear);
  FireEvent(Completed(), OnGetColumnFilter, this, col, values);
  return values->Count() > 0;
}

bool TGridPainter::ColumnHasFilterValues(TRealCol realCol) {
  const int col = realCol.Index();
  if (q.OnGetColumnFilter) return q.GetColumnFilter(col);
  if (!q.FilterDropDownClear.empty()) return true;
  if (!q.FilterDropDownAuto || (col < q.FixedCols() && q.FilterDropDownColumns != fdAll)) return false;
  for (int row = q.FixedRows(); row <= q.RowCount() - q.FixedFooters() - 1; ++row) {
    if (!q.SpansColumns(col, row)) return true;
  }
  const int allRows = q.RowCount() + q.NumHiddenRows();
  for (int i = 0; i < q.Model().HiddenRows().Count(); ++i) {
    const TGridItem* kept = q.Model().HiddenRows().Item(i);
    if (kept->Idx() >= 0 && kept->Idx() < allRows && col < kept->CellCount()) return true;
  }
  return false;
}

void TVxStringGrid::GetCellCursor(int col, int row, int x, int y) {
  if (!OnGetCellCursor) return;
  fw::TCursor cursor = Cursor();
  FireEvent(Completed(), OnGetCellCursor, this, col, row, x, y, cursor);
  ::SetCursor(fw::Screen->Cursors(cursor));
}

void TVxStringGrid::SearchFooterAction(const std::string& text, int col, int row, TSearchAction action) {
  FireEvent(Completed(), OnSearchFooterAction, this, text, col, row, action);
}

void TVxStringGrid::ButtonClick(int col, int row) {
  FireEvent(Completed(), OnButtonClick, this, col, row);
}

void TVxStringGrid::ExpandClick(int col, int row, bool expanded) {
  FireEvent(Completed(), OnExpandClick, this, col, row, expanded);
  SetRowHeights(row, GetExpandHeight(col, row, expanded));
}

void TVxStringGrid::ComboCloseUp(fw::TGridCoord cell) {
  FireEvent(Completed(), OnComboCloseUp, this, cell.Y, cell.X);
}

void TVxStringGrid::ComboDropDown(fw::TGridCoord cell) {
  FireEvent(Completed(), OnComboDropDown, this, cell.Y, cell.X);
}

void TVxStringGrid::GetCellDefaults(int col, int row, TCellGradientDirection& gradientDirection, bool& wordWrap,
                                    TVAlignment& vAlign, fw::TAlignment& hAlign, fw::TColor& colorMirrorTo,
                                    fw::TColor& colorMirror, fw::TColor& colorTo, fw::TBrush* brush, fw::TFont* font) {
  // A cell of the store (a real column); whether it is fixed is asked where it shows.
  const TRealCol realCol{col};
  const TDisplCol shownCol = DisplOf(realCol);
  TBaseGrid::GetCellDefaults(col, row, gradientDirection, wordWrap, vAlign, hAlign, colorMirrorTo, colorMirror,
                             colorTo, brush, font);
  fw::TGridDrawState state;
  TCellVisuals v{gradientDirection, wordWrap, vAlign, hAlign, colorMirrorTo, colorMirror, colorTo};
  ResolveCellVisuals({.Col = realCol.Index(), .Row = row, .DisplayColumn = false, .WithSelection = false,
                      .Font = font, .Brush = brush, .Visuals = &v, .State = &state});
  gradientDirection = v.gradientDirection;
  wordWrap = v.wordWrap;
  vAlign = v.vAlign;
  hAlign = v.hAlign;
  colorMirrorTo = v.colorMirrorTo;
  colorMirror = v.colorMirror;
  colorTo = v.colorTo;
  // A fill the painter makes of its own (fixed cells, bands, a gradient background, the selection) is
  // never kept as the cell's colour.
  const TBackGroundDisplay display = BackGround()->Display();
  const bool gradientBackground = display == bdGradientHorz || display == bdGradientVert;
  if (IsFixed(shownCol.Index(), row) || Bands()->Active() || gradientBackground || state.Contains(fw::gdSelected)) {
    brush->SetColor(kColorNotSet);
    colorTo = kColorNotSet;
  }
}

}  // namespace ui
