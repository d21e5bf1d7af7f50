// The grid's MouseUp override, run by the window's release handling for every button: the column filter
// lists opened from a header's filter glyph, a sizing abandoned beyond the grid's edge, disjunct cell
// selection and the selection change report; the framework's own release (the size or move applied, the
// range selection ended) and OnMouseUp run at its last step.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/windows/filter_drop_down.h"

namespace ui {

namespace {

constexpr int kGlyphZoneLeft = 16;
constexpr int kGlyphZoneRight = 3;
constexpr int kGlyphZoneHeight = 19;

// The shown part of a value-list entry: the text before the first "=", or all of it.
std::string DisplayPart(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The condition of a value-list entry: the text after the first "=", or all of it.
std::string ConditionPart(const std::string& entry) {
  const size_t equals = entry.find('=');
  return equals == std::string::npos ? entry : entry.substr(equals + 1);
}

std::string QuotedWhenBlank(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

}  // namespace

void TVxStringGrid::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  // 1. The designer's helper menu has no place outside the designer.
  if (ComponentState().Contains(fw::csDesigning)) {
    TBaseGrid::MouseUp(Button, Shift, X, Y);
    return;
  }
  // 2, 3.
  const bool report = Button == fw::mbLeft || (Button == fw::mbRight && MouseActions()->SelectOnRightClick());
  const fw::TGridRect sel0 = Selection();
  const fw::TGridCoord cell = MouseCoord(X, Y);
  const int c = cell.X;
  const int r = cell.Y;
  // 4. The filter list of a header's glyph; a release anywhere else closes the single list.
  if (!input_->OpenFilterList(TDisplCol{c}, TDisplRow{r}, X, Y)) {
    if (model_->DropList()->Visible()) model_->DropList()->Hide();
    FilterDropDownColumn = -1;
  }
  // 5. The pressed header look ends with any button's release.
  input_->SetFixedDropDownPressed(false);
  if (input_->FixedCellPressed()) {
    input_->SetFixedCellPressed(false);
    const fw::TGridCoord hovered = input_->HoveredFixedCell();
    if (hovered.X >= 0 && hovered.Y >= 0) RepaintCell(hovered.X, hovered.Y);
  }
  // 6. A border let go beyond the grid's right (bottom) edge sizes nothing: the framework's release, which
  // would apply the size, never runs, so the column (row) keeps the size it had at the press.
  if ((GridState() == fw::gsColSizing && X > Width()) || (GridState() == fw::gsRowSizing && Y > Height())) {
    input_->ForgetFrameworkSizing();
    CancelGridState();
    return;
  }
  // 7. Disjunct cells.
  TIntList* cells = model_->SelectedCells();
  if (MouseActions()->DisjunctCellSelect() && Button == fw::mbLeft && c >= 0 && r >= 0) {
    const fw::TPoint base = ShownBaseCellOf(TDisplCol{c}, TDisplRow{r});
    const bool ctrl = Shift.Contains(fw::ssCtrl);
    if (IsFixed(base.X, base.Y)) {
      if (!ctrl) {
        cells->Clear();
        Invalidate();
      }
    } else {
      bool canSelect = true;
      FireEvent(StateBefore(), OnSelectCell, this, model_->ReportedCol(base.X), base.Y, canSelect);
      if (!canSelect) return;
      const std::int32_t key = model_->DisjunctCellKey(TDisplCol{base.X}, TDisplRow{base.Y});
      if (Shift.Contains(fw::ssShift)) {
        cells->Add(key);
      } else if (ctrl) {
        if (cells->HasValue(key)) cells->RemoveValue(key);
        else cells->Add(key);
      } else {
        for (int i = 0; i < cells->Count(); ++i) model_->RepaintDisjunctCell(cells->GetItem(i));
        cells->Clear();
        cells->Add(key);
      }
      const fw::TGridRect sel = Selection();
      if (sel.Left == sel.Right && sel.Top == sel.Bottom) {
        RepaintCell(sel.Left, sel.Top);
      } else {
        for (int row = sel.Top; row <= sel.Bottom; ++row) {
          for (int col = sel.Left; col <= sel.Right; ++col) {
            const std::int32_t k = model_->DisjunctCellKey(TDisplCol{col}, TDisplRow{row});
            if (k != key && !cells->HasValue(k)) cells->Add(k);
          }
        }
        for (int i = 0; i < cells->Count(); ++i) model_->RepaintDisjunctCell(cells->GetItem(i));
        RepaintCell(c, r);
      }
    }
  }
  // 8. A report whose handler raises still ends what the press started: a column or row move left running
  // would be dropped by the next click anywhere.
  try {
    if (report) SelectionChanged(sel0.Left, sel0.Top, sel0.Right, sel0.Bottom);
  } catch (...) {
    input_->CancelMoveMode();
    CancelGridState();
    if (HandleAllocated() && ::GetCapture() == Handle()) ::ReleaseCapture();
    throw;
  }
  // 9. The framework's release and OnMouseUp.
  if (GridState() == fw::gsColMoving && Button == fw::mbRight) return;
  TBaseGrid::MouseUp(Button, Shift, X, Y);
  const fw::TGridCoord hovered = input_->HoveredFixedCell();
  if (IsCellHit(hovered) && hovered.Y == FixedRows() - 1 && ControlLook()->FixedGradientDownFrom() != kColorNotSet) {
    input_->RepaintCellIfValid(ShownCell(hovered));
  }
  const fw::TGridRect now = Selection();
  if (!(now == sel0)) SelectionChanged(now.Left, now.Top, now.Right, now.Bottom);
}

bool TGridInput::OpenFilterList(TDisplCol c, TDisplRow r, int X, int Y) {
  if (c.Index() < 0 || r.Index() < 0 || r.Index() != q.FilterDropDownRow()) return false;
  const int rcol = q.RealOf(c).Index();
  if (rcol == q.FilterDropDownColumn) return false;
  const fw::TRect cell = q.CellRect(c.Index(), r.Index());
  if (!(X > cell.Right - kGlyphZoneLeft && X < cell.Right - kGlyphZoneRight && Y < cell.Top + kGlyphZoneHeight)) {
    return false;
  }
  if (!q.GetColumnFilter(rcol)) return false;
  q.FilterDropDownColumn = rcol;
  TFilterDropDown* look = q.FilterDropDown();
  fw::TCustomListBox* list = q.FilterDropDownCheck ? static_cast<fw::TCustomListBox*>(q.Model().DropCheckList())
                                                   : static_cast<fw::TCustomListBox*>(q.Model().DropList());
  list->SetColor(look->Color);
  list->Font()->Assign(look->Font());
  list->Clear();
  // The entries are taken first: filling the list may ask for the column's values again.
  std::vector<std::string> entries;
  const fw::TStringList* values = q.Model().DistinctValues();
  for (int i = 0; i < values->Count(); ++i) entries.push_back(values->Strings(i));
  const int count = static_cast<int>(entries.size());
  int widest = 0;
  fw::TBitmap scratch;
  scratch.SetWidth(1);
  scratch.SetHeight(1);
  scratch.Canvas()->Font()->Assign(look->Font());
  for (const std::string& entry : entries) {
    // The list shows the entry as the cell shows it: without its markup.
    const std::string shown = StripHTML(DisplayPart(entry));
    list->Items()->Add(shown);
    widest = std::max(widest, scratch.Canvas()->TextWidth(shown));
  }
  if (q.FilterDropDownCheck) {
    // An entry is ticked when one of the column's conditions is that entry.
    TFilter* conditions = q.Filter();
    for (int i = 0; i < count; ++i) {
      const std::string& entry = entries[static_cast<size_t>(i)];
      const std::string shown = DisplayPart(entry);
      const std::string condition = ConditionPart(entry);
      bool ticked = false;
      for (int k = 0; k < conditions->Count(); ++k) {
        const TFilterData* data = conditions->Items(k);
        if (data->Column != rcol) continue;
        if (data->Condition == shown || data->Condition == QuotedWhenBlank(shown) || data->Condition == condition) {
          ticked = true;
        }
      }
      q.Model().DropCheckList()->SetChecked(i, ticked);
    }
  } else if (count > 0) {
    list->SetItemIndex(0);
  }
  int width = look->Width;
  int height = look->Height;
  // The list's window exists before it is measured: its own item height decides whether all entries fit
  // without a scroll bar, and a scroll bar would cut the widest entry.
  list->SetParent(&q);
  if (look->AutoSize) {
    const int itemHeight = static_cast<int>(::SendMessageA(list->Handle(), LB_GETITEMHEIGHT, 0, 0));
    height = count * itemHeight + 2 * GetSystemMetrics(SM_CYEDGE);
    width = widest + 8 + 2 * GetSystemMetrics(SM_CXEDGE);
    if (q.FilterDropDownCheck) width += itemHeight;  // the check boxes stand before the texts
  }
  // The list opens under its column, below the filter button.
  int left = cell.Left;
  if (look->ColumnWidth) width = cell.Width();
  if (left + width > q.Width()) left = std::max(q.CellRect(c.Index(), 0).Right - width, 0);
  list->SetBounds(left, cell.Top + kGlyphZoneLeft, width, height);
  list->Show();
  if (list->CanFocus()) list->SetFocus();
  return true;
}

}  // namespace ui
