// The custom edit link: what a descendant answers by default, and the glue that writes its value back
// into the grid and closes it.
#include "ui/grid/edit/edit_link.h"

#include "framework/controls/win_control.h"
#include "framework/forms/form.h"
#include "framework/controls/inplace_edit.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

// Supplies do-nothing or pass-through defaults around GetEditControl, so a descendant without a
// control can still be called. An edit ends through EditExit, which stores a changed value, hides
// the grid's editor and then releases the control. A pop-up reaches it through its form's
// deactivation and ClosePopup, which hides the form last.
TEditLink::TEditLink(fw::TComponent* AOwner) : fw::TComponent(AOwner) {}

fw::TWinControl* TEditLink::GetEditControl() { return nullptr; }

void TEditLink::CreateEditor(fw::TWinControl* AParent) {
  if (fw::TWinControl* control = GetEditControl()) control->SetParent(AParent);
}

void TEditLink::SetRect(const fw::TRect& R) {
  if (fw::TWinControl* control = GetEditControl()) control->SetBoundsRect(R);
}

void TEditLink::SetVisible(bool Value) {
  if (fw::TWinControl* control = GetEditControl()) control->SetVisible(Value);
}

void TEditLink::SetCellProps(fw::TColor AColor, fw::TFont* AFont) {
  fw::TWinControl* control = GetEditControl();
  if (control == nullptr) return;
  control->SetColor(AColor);
  if (AFont != nullptr) control->Font()->Assign(AFont);
}

void TEditLink::SetProperties() {}

void TEditLink::SetEditorValue(const std::string&) {}

std::string TEditLink::GetEditorValue() { return std::string(); }

void TEditLink::SetFocus(bool Value) {
  fw::TWinControl* control = GetEditControl();
  // False is ignored: focus is only ever taken here, and only by a control able to accept it.
  if (Value && control != nullptr && control->CanFocus()) control->SetFocus();
}

void TEditLink::PopupClosing() {}

void TEditLink::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TComponent::Notification(AComponent, Operation);
  // Keeps the null tests on PopupForm truthful once the form is freed elsewhere.
  if (Operation == fw::opRemove && AComponent == PopupForm) PopupForm = nullptr;
}

void TEditLink::SetCellValue(const std::string& Value) {
  if (Grid == nullptr) return;
  // Writes to the grid's current cell at the time of the call, not to EditCol and EditRow, so it
  // must run before the current cell moves.
  Grid->SetEditTextDispl(Grid->GetRealCol(), Grid->Row(), Value);
}

void TEditLink::RestoreEditControl() {
  fw::TWinControl* control = GetEditControl();
  // A pop-up's control stays as it is; hiding its form takes it off the screen.
  if (control == nullptr || EditStyle == esPopup) return;
  if (WndProcHooked && Grid != nullptr) Grid->EditPart().UnhookEditLinkControl(control);
  WndProcHooked = false;
  if (control->HandleAllocated()) control->Hide();
}

void TEditLink::EditExit() {
  // Read before the editor is hidden. Opened on "12" and left at "12", nothing is stored, unless
  // that "12" was itself a correction; a cancelled edit stores nothing.
  const std::string value = GetEditorValue();
  // A value left as the editor opened with it leaves the cell's own text.
  if (Grid == nullptr || Grid->EditPart().EditorValueChanged(value)) SetCellValue(value);
  if (Grid != nullptr) Grid->HideCellEditor();
  RestoreEditControl();
}

void TEditLink::ClosePopup() {
  EditExit();
  if (EditStyle == esPopup && PopupForm != nullptr) {
    PopupClosing();
    PopupForm->Hide();
  }
}

void TEditLink::PopupFormDeactivate(fw::TObject*) {
  // Hiding the form inside ClosePopup can deactivate it again; the flag stops that second call
  // from ending the edit twice.
  if (closingPopup_) return;
  if (Grid != nullptr && Grid->GetInplaceEditor() != nullptr) Grid->GetInplaceEditor()->SetText(GetEditorValue());
  if (UpdateOnDeactivate) {
    const std::string value = GetEditorValue();
    if (Grid == nullptr || Grid->EditPart().EditorValueChanged(value)) SetCellValue(value);
    return;
  }
  {
    const FlagScope closing(closingPopup_);
    ClosePopup();
  }
  // Reached only when the pop-up was closed; the path that keeps it open has returned above.
  if (Grid != nullptr) Grid->EditPart().IgnoreNextSetFocus();
}

}  // namespace ui
