// Choosing a cell's editor kind when editing starts (CanEditShow) and laying the control of a non-text
// kind over the cell, filled, coloured and focused (ShowCellEditor), with the custom edit link shown in
// place or on its pop-up form.
#include <windows.h>

#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/object.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr char kPopupFormName[] = "gridform";

}  // namespace

bool TVxStringGrid::CanEditShow() { return edit_->CanEditShow(); }

bool TGridEditing::CanEditShow() {
  if (validating_) return false;
  bool answer = q.TBaseGrid::CanEditShow() && q.Row() >= q.FixedRows();
  if (q.ComponentState().Contains(fw::csDesigning)) return answer;
  // The header rows a grid keeps fixed while no other row is left (every row filtered out) are not edited,
  // although the framework counts them as normal rows then.
  if (q.FixedRowAlways() && q.Row() < q.RequestedFixedRows() && q.RowCount() <= q.RequestedFixedRows()) answer = false;
  // Nor are the footer rows, where the current cell is left when a filter hides every normal row.
  if (q.Row() >= q.RowCount() - q.FixedFooters()) answer = false;
  // An editor control of its own edits the cell already: the text editor never goes over it (a program's
  // second ShowEditor, a key the framework takes for one).
  if (Editing() && NonTextEditing()) answer = false;
  // The cell the editor shows and writes: the base cell of the current cell's merged area.
  const TRealCell base = q.BaseCellOf(q.CurrentRealCol(), TDisplRow{q.Row()});
  const TDisplRow baseRow = base.Row;
  const int baseCol = base.Col.Index();
  const int baseRowIndex = baseRow.Index();
  if (answer && !NonTextEditing() &&
      (q.HasCheckBox(baseCol, baseRowIndex) || q.IsRadio(baseCol, baseRowIndex) ||
       q.IsRadioButton(baseCol, baseRowIndex) || q.IsButton(baseCol, baseRowIndex))) {
    answer = false;
  } else if (answer && !NonTextEditing()) {
    loadingEditor_ = true;
    // The editor shows and writes the merged area's base cell: Escape puts back that cell's text.
    valueBeforeEdit_ = q.GetRawCellText(baseCol, baseRowIndex);
    valueBeforeEditCol_ = base.Col;
    valueBeforeEditRow_ = q.RealOf(baseRow);
    currentEditor_ = q.DefaultEditor;
    // A raising handler stops the opening: the editor's text changes are no longer held back.
    FireEvent(StateBefore([this] { loadingEditor_ = false; }), q.OnGetEditorType, &q, baseCol, baseRowIndex,
              currentEditor_);
    if (CurrentEditor() == edNone) {
      loadingEditor_ = false;
      return false;
    }
    // The edit begins on the current cell, however it was opened (a key, typing, a click, Tab): its end
    // writes there. A refused value being reopened, or an edit of this cell still to be checked, keeps the
    // value from before its edit.
    if (!reopeningEditor_ && !(ValidatePending() && editCell_ == q.CurrentDisplCell())) {
      q.SaveEditOriginal(q.Col(), q.Row());
    }
    editing_ = true;
    editorActive_ = true;
    // Says which editor the current cell's edit uses: set for the text editor, cleared for a control.
    textEditAllowed_ = IsTextEditorKind(CurrentEditor());
    if (!textEditAllowed_) {
      loadingEditor_ = false;
      ShowCellEditor(q.DisplOf(base.Col), baseRow);
      answer = false;
      q.PlaceFocusHelper();
    }
  }
  if (answer) {
    validatePending_ = true;
    q.PlaceFocusHelper();
  }
  return answer;
}

void TGridEditing::ShowCellEditor(TDisplCol col, TDisplRow row) {
  validatePending_ = true;
  nonTextEditing_ = true;
  donePending_ = true;
  // Placed and coloured by the display column; the kinds' rows read and write by the real one.
  fw::TRect cell = q.CellAreaRect(col, row);
  if (q.BiDiMode() == fw::bdRightToLeft) ++cell.Left;
  const fw::TColor color = ResolveEditorLook(col, TDisplRow{q.Row()});

  q.SetGridState(fw::gsNormal);
  editControl_ = nullptr;
  // Filled, the editor holds the value its edit opened with (also when a set-up handler raised on the way);
  // the spin, date and time editors note theirs themselves, before a press on a spin button steps it.
  const fw::PairedScope opened([this] {
    if (!EditorKind(currentEditor_).behaviour->notesOwnOpeningValue) EditorValueOpened(EditorValueText());
  });
  cellAtShow_ = q.GetRawCellText(q.RealOf(col).Index(), row.Index());
  storedWhileOpen_ = false;
  {
    // Filling the editor with the cell's value is no change of the user's: the editors report none.
    const FlagScope filling = EditorLoadRun();
    (this->*EditorKind(currentEditor_).behaviour->show)(TEditorPlace{col, row, cell, color});
  }
  typedChar_ = 0;
}

void TGridEditing::ShowNoEditor(const TEditorPlace&) {}

void TGridEditing::ShowCheckBoxKind(const TEditorPlace& place) {
  ShowCheckBoxEditor(place.cell, q.GetEditText(place.col.Index(), place.row.Index()));
}

void TGridEditing::ShowEditLinkKind(const TEditorPlace& place) {
  if (q.EditLink() == nullptr) return;
  ShowEditLink(place.cell, place.color, q.Canvas()->Font(), q.GetEditText(place.col.Index(), place.row.Index()));
}

// The editable combo takes any text; the list combo one of its items.
void TGridEditing::ShowComboEditKind(const TEditorPlace& place) {
  if (comboEditor_ != nullptr) ShowComboEditor(place, false);
}

void TGridEditing::ShowComboListKind(const TEditorPlace& place) {
  if (comboEditor_ != nullptr) ShowComboEditor(place, true);
}

void TGridEditing::ShowRichKind(const TEditorPlace& place) { ShowRichEditor(place.cell, place.color); }

void TGridEditing::ShowEditLink(const fw::TRect& cell, fw::TColor color, fw::TFont* font, const std::string& text) {
  TEditLink* link = q.EditLink();
  editing_ = true;
  link->Grid = &q;
  link->EditCol = q.RealToDisplCol(q.BaseCellOf(q.GetRealCol(), q.Row()).X);
  link->EditRow = q.Row();
  const bool popup = link->EditStyle == esPopup;
  if (popup) {
    if (link->WantPopupAutoWidth) link->PopupWidth = cell.Right - cell.Left;
    if (link->PopupForm == nullptr) {
      if (fw::TComponent* old = fw::Application->FindComponent(kPopupFormName)) old->Free();
      auto* form = fw::Create<fw::TForm>(static_cast<fw::TComponent*>(fw::Application));
      form->SetName(kPopupFormName);
      form->FreeNotification(link);
      link->PopupForm = form;
    }
    fw::TCustomForm* form = link->PopupForm;
    fw::TPoint at{link->PopupLeft, link->PopupTop};
    if (at.X == -1 || at.Y == -1) at = q.ClientToScreen(fw::TPoint{cell.Left, cell.Top});
    form->OnDeactivate = [link](fw::TObject* Sender) { link->PopupFormDeactivate(Sender); };
    form->SetBounds(at.X, at.Y, 0, 0);
    form->SetFormStyle(fw::fsStayOnTop);
    form->SetBorderStyle(fw::bsNone);
    form->Show();
    form->SetBounds(at.X, at.Y, link->PopupWidth, link->PopupHeight);
    link->CreateEditor(form);
    link->SetRect(fw::TRect{0, 0, link->PopupWidth, link->PopupHeight});
  } else {
    link->CreateEditor(&q);
    link->SetRect(cell);
  }
  link->SetVisible(true);
  link->SetCellProps(color, font);
  link->SetProperties();
  q.AskEditorProp(q.CurrentRealCol(), TDisplRow{q.Row()});
  link->SetEditorValue(text);
  link->SetFocus(true);
  donePending_ = true;
  fw::TWinControl* control = link->GetEditControl();
  if (control != nullptr && typedChar_ != 0 && control->HandleAllocated()) {
    PostMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  editControl_ = control;
  if (control != nullptr) control->FreeNotification(&q);
  if (!popup && control != nullptr && !link->WndProcHooked) HookEditLinkControl(control);
}

void TGridEditing::HookEditLinkControl(fw::TWinControl* control) {
  editLinkWindowProc_ = control->WindowProc();
  q.EditLink()->WndProcHooked = true;
  control->SetWindowProc([this, control](fw::TMessage& Message) {
    // The hook may be replaced below: only locals from here on.
    const TGridEditing* part = this;
    TVxStringGrid* grid = &q;
    fw::TWinControl* edited = control;
    const auto previous = part->editLinkWindowProc_;
    if (previous) {
      previous(Message);
    } else {
      edited->WndProc(Message);
    }
    if (Message.Msg == WM_KILLFOCUS && grid->EditLink() != nullptr && grid->EditLink()->WndProcHooked) {
      grid->EditLink()->EditExit();
    }
  });
}

void TGridEditing::UnhookEditLinkControl(fw::TWinControl* control) {
  // An empty procedure is the control's own: it is given back as well, or the next edit's hook would find this
  // one in its place and call itself.
  control->SetWindowProc(std::move(editLinkWindowProc_));
  editLinkWindowProc_ = nullptr;
}

void TVxStringGrid::AskEditorProp(TRealCol col, TDisplRow row) {
  TEditLink* link = EditLink();
  GetEditorProp(col.Index(), row.Index(), link);
  SetEditLink(link);
}

void TVxStringGrid::GetEditorProp(int ACol, int ARow, TEditLink*& AEditLink) {
  FireEvent(Completed(), OnGetEditorProp, this, ACol, ARow, AEditLink);
  FireEvent(Completed(), OnGridGetEditorProp, this, ACol, ARow);
}

bool TVxStringGrid::EditorWantsTab() {
  return Options().Contains(fw::goTabs) || static_cast<bool>(OnCellValidate) || static_cast<bool>(OnCellValidateWide);
}

}  // namespace ui
