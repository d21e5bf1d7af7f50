// Editing the form controls held in HTML cells: an edit or a combo box laid over the control's rectangle,
// the value written back into the control's tag when the editor is left; and the in-cell scroll bar kept
// on the current cell.
#include <windows.h>

#include "framework/controls/scroll_bar.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_controls.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

constexpr int kControlEditHeight = 14;
constexpr int kDefaultDropCount = 8;

// These three types share the one edit control; opening and leaving both use this test, so they
// agree on which editor holds the value.
bool IsEditType(const std::string& type) { return type == "EDIT" || type == "PASSWORD" || type == "MASK"; }

}  // namespace

// Lays the matching editor over the control and fills it. Other control types return before any
// state changes. The cell, id and type are recorded first because ControlEditExit reads them to
// find the tag to write back to. The column is a real one, the row a displayed one.
void TGridEditing::ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                                     const fw::TRect& rect, const std::string& value, const std::string& controlId) {
  const bool edit = IsEditType(controlType);
  if (!edit && controlType != "COMBO") return;
  controlCell_ = TRealCell{TRealCol{realCol}, TDisplRow{row}};
  controlId_ = controlId;
  controlType_ = controlType;
  controlEditing_ = true;
  const int maxLength = GetHTMLControlMaxLen(cellText, controlId);
  if (edit) {
    TControlEdit* editor = ControlEdit();
    editor->SetBounds(editor->Left(), editor->Top(), 0, editor->Height());
    // The same editor serves every edit control, so the password character and mask are set at
    // each opening; otherwise the previous control's would remain.
    editor->SetPasswordChar(controlType == "PASSWORD" ? '*' : '\0');
    editor->SetEditMask(controlType == "MASK" ? GetHTMLControlProp(cellText, controlId) : std::string());
    editor->OnExit = [this](fw::TObject* Sender) { ControlEditExit(Sender); };
    editor->SetText(value);
    editor->SetBorderStyle(fw::bsNone);
    // A rectangle at left 10, top 20 and 100 wide puts the editor at 11, 28, 96 wide and 14 high.
    editor->SetBounds(rect.Left + 1, rect.Top + 8, rect.Width() - 4, kControlEditHeight);
    editor->SetMaxLength(maxLength);
    editor->SetParent(&q);
    editor->SetVisible(true);
    if (editor->HandleAllocated()) BringWindowToTop(editor->Handle());
    if (editor->CanFocus()) editor->SetFocus();
    return;
  }
  TControlCombo* combo = ControlCombo();
  combo->IsWinXP = q.PlatformFlags().WinXP;
  combo->SetBounds(combo->Left(), combo->Top(), 0, combo->Height());
  combo->SetFlat(false);
  bool allowTyping = true;
  int dropCount = kDefaultDropCount;
  combo->SetBounds(rect.Left - 1, rect.Top + 4, rect.Width(), combo->Height());
  combo->SetParent(&q);
  // The list is filled anew for every control.
  combo->Items()->Clear();
  if (q.OnControlComboList) {
    FireEvent(Completed(), q.OnControlComboList, &q, row, realCol, controlId, controlType, value, combo->Items(),
              allowTyping, dropCount);
  }
  combo->SetStyle(allowTyping ? fw::csDropDown : fw::csDropDownList);
  // A value missing from the list selects no item but is still set as the text below.
  const int index = combo->Items()->IndexOf(value);
  if (index >= 0) combo->SetItemIndex(index);
  combo->SetText(value);
  combo->SetDropDownCount(dropCount);
  combo->OnExit = [this](fw::TObject* Sender) { ControlEditExit(Sender); };
  // A combo box's height includes its dropped list: an item height of 16 and a drop count of 8
  // give 16 * 10 = 160.
  combo->SetBounds(combo->Left(), combo->Top(), combo->Width(), combo->ItemHeight() * (dropCount + 2));
  combo->SetMaxLength(maxLength);
  combo->SetVisible(true);
  combo->SetDroppedDown(true);
  if (combo->CanFocus()) combo->SetFocus();
}

// Writes the editor's value into the cell and reports the edit as done. Enter and Tab run the exit
// handling themselves and then move the focus, which can bring a second exit; the flag, cleared
// before anything else, makes that one return at once.
void TGridEditing::ControlEditExit(fw::TObject*) {
  if (!ControlEditing()) return;
  controlEditing_ = false;
  fw::TWinControl* editor = nullptr;
  if (IsEditType(ControlType())) {
    editor = ControlEdit();
  } else if (ControlType() == "COMBO") {
    editor = ControlCombo();
  }
  std::string value;
  if (editor != nullptr) {
    value = editor->Text();
    const int realCol = controlCell_.Col.Index();
    // The cell's text is read now, not kept from the opening, so changes made to the rest of it
    // meanwhile survive; only this control's value is replaced.
    std::string text = q.GetCellEx(realCol, controlCell_.Row.Index());
    SetHTMLControlValue(text, ControlID(), value);
    q.SetCellEx(realCol, controlCell_.Row.Index(), text);
    editor->SetVisible(false);
  }
  // The control's edit is over whether the handler returns or raises.
  FireEvent(Finished([this] { controlType_.clear(); }), q.OnControlEditDone, &q, controlCell_.Row.Index(),
            controlCell_.Col.Index(), ControlID(), ControlType(), value);
}

void TVxStringGrid::UpdateCellControls(bool rebuild) {
  if (!HandleAllocated()) return;
  if (rebuild) {
    // Emptied first, so that controls no longer in a cell drop out and none is listed twice.
    model_->ControlList()->Clear();
    // Every column of the store, the hidden ones too: their cells keep their controls.
    for (int col = 0; col < GetColCountEx(); ++col) {
      for (int row = 0; row < RowCount(); ++row) {
        if (!HasCellProperties(col, row)) continue;
        TCellProperties* props = GetCellProperties(col, row);
        if (props != nullptr && props->Control != nullptr) {
          // The column is already a real one; the displayed row has to be converted.
          model_->ControlList()->Add(col, DisplToRealRow(row), props->Control);
        }
      }
    }
  }
  fw::TScrollBar* bar = CellScrollBar();
  if (bar == nullptr || !bar->Visible()) return;
  // Both ends count: with top row 5 and 10 visible rows, rows 5 to 14 are in view.
  const bool inView = Row() >= TopRow() && Row() <= TopRow() + VisibleRowCount() - 1 && Col() >= LeftCol() &&
                      Col() <= LeftCol() + VisibleColCount() - 1;
  if (inView) {
    // Where the painter draws the current cell's bar.
    const fw::TRect place = CellScrollBarRect(CurrentDisplCol(), TDisplRow{Row()});
    bar->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  } else {
    // Out of view the bar shrinks to no height instead of being hidden: it still counts as
    // visible, so a later call passes the check above and can place it again.
    bar->SetBounds(bar->Left(), bar->Top(), bar->Width(), 0);
  }
}

}  // namespace ui
