// The grid's side of its edit-with-button, unit, push-button and Unicode cell editors: made at
// construction, laid over the cell, filled and focused when editing starts, and their value written back
// into the cell when the edit ends.
#include <windows.h>

#include <vector>

#include "framework/graphics/canvas.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/combo_editor_look.h"
#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/core/held_exception.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The editors join the grid's window the first time they are shown: a grid that never edits with them
// makes none of their windows (and needs no Unicode window support).
template <class T>
T* Adopted(TVxStringGrid* grid, T* editor) {
  if (editor != nullptr && editor->Parent() != grid) editor->SetParent(grid);
  return editor;
}

// A typed character that started the edit goes to the editor once it has the focus.
void PostTypedChar(fw::TWinControl* editor, char typed) {
  if (typed == 0 || !editor->HandleAllocated()) return;
  PostMessageW(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
}

// An edit laid over its cell comes forward: shown, enabled, in the cell's colour, focused, grown to the cell's
// height, with the character that started the edit.
template <typename Editor>
void ShowAtCellHeight(Editor* editor, const TEditorPlace& place, char typed) {
  BringCellEditorForward(editor, place.color);
  editor->SetHeight(place.cell.Bottom - place.cell.Top - 1);
  PostTypedChar(editor, typed);
}

void Retire(fw::TWinControl* editor) {
  editor->SetEnabled(false);
  editor->SetVisible(false);
}

}  // namespace

void TVxStringGrid::MakeButtonKindEditors() { edit_->MakeButtonKindEditors(); }

void TGridEditing::MakeButtonKindEditors() {
  const bool themed = q.PlatformFlags().WinXP;
  uniEditEditor_ = MakeCellEditor<TGridUniEdit>(&q);
  uniEditEditor_->SetBorderStyle(fw::bsNone);
  uniMemoEditor_ = MakeCellEditor<TGridUniMemo>(&q);
  uniMemoEditor_->SetBorderStyle(fw::bsNone);
  uniEditBtnEditor_ = MakeCellEditor<TGridUniEditBtn>(&q);
  uniEditBtnEditor_->SetBorderStyle(fw::bsNone);
  uniEditBtnEditor_->SetIsWinXP(themed);
  uniEditBtnEditor_->SetButtonCaption("...");
  uniEditBtnEditor_->OnClickBtn = [this](fw::TObject* Sender) { q.WideEllipsClick(Sender); };
  uniComboEditor_ = MakeCellEditor<TGridUniCombo>(&q);
  uniComboEditor_->SetIsWinXP(themed);
  editBtnEditor_ = MakeCellEditor<TGridEditBtn>(&q);
  editBtnEditor_->SetButtonCaption("...");
  editBtnEditor_->SetBorderStyle(fw::bsNone);
  editBtnEditor_->SetIsWinXP(themed);
  unitEditBtnEditor_ = MakeCellEditor<TGridUnitEditBtn>(&q);
  unitEditBtnEditor_->SetButtonCaption("...");
  unitEditBtnEditor_->SetBorderStyle(fw::bsNone);
  unitEditBtnEditor_->OnUnitChanged = [this](fw::TObject* Sender, const std::string& NewUnit) {
    q.UnitChanged(Sender, NewUnit);
  };
  buttonEditor_ = MakeCellEditor<TGridButton>(&q);
}

TGridEditBtn* TVxStringGrid::EditBtnEditor() { return edit_->EditBtnEditor(); }

TGridEditBtn* TGridEditing::EditBtnEditor() { return Adopted(&q, editBtnEditor_); }
TGridUnitEditBtn* TVxStringGrid::UnitEditBtnEditor() { return edit_->UnitEditBtnEditor(); }

TGridUnitEditBtn* TGridEditing::UnitEditBtnEditor() { return Adopted(&q, unitEditBtnEditor_); }
TGridButton* TVxStringGrid::ButtonEditor() { return edit_->ButtonEditor(); }

TGridButton* TGridEditing::ButtonEditor() { return Adopted(&q, buttonEditor_); }
TGridUniEdit* TVxStringGrid::UniEditEditor() { return edit_->UniEditEditor(); }

TGridUniEdit* TGridEditing::UniEditEditor() { return Adopted(&q, uniEditEditor_); }
TGridUniMemo* TVxStringGrid::UniMemoEditor() { return edit_->UniMemoEditor(); }

TGridUniMemo* TGridEditing::UniMemoEditor() { return Adopted(&q, uniMemoEditor_); }
TGridUniEditBtn* TVxStringGrid::UniEditBtnEditor() { return edit_->UniEditBtnEditor(); }

TGridUniEditBtn* TGridEditing::UniEditBtnEditor() { return Adopted(&q, uniEditBtnEditor_); }
TGridUniCombo* TVxStringGrid::UniComboEditor() { return edit_->UniComboEditor(); }

TGridUniCombo* TGridEditing::UniComboEditor() { return Adopted(&q, uniComboEditor_); }

// The cell's 16-bit text as a Unicode editor shows it (the program's handler may change it).
std::wstring TGridEditing::EditedWideText(TDisplCol cellCol, TDisplRow cellRow) {
  const int realCol = q.RealOf(cellCol).Index();
  std::wstring text = q.GetCellWideText(realCol, cellRow.Index());
  FireEvent(Completed(), q.OnGetEditWideText, &q, realCol, cellRow.Index(), text);
  return text;
}

void TGridEditing::ShowEditBtnKind(const TEditorPlace& place) {
  if (editBtnEditor_ == nullptr) return;
  const fw::TRect& cell = place.cell;
  TGridEditBtn* editor = q.EditBtnEditor();
  editing_ = true;
  // A change notice of the cell's text that raises leaves the editor open: its exception passes on after.
  THeldException held;
  editor->RecreateWnd();
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, editor->Height());
  held.Run([&] { editor->SetText(q.GetEditText(place.col.Index(), place.row.Index())); });
  editor->SetMaxLength(q.GetEditLimit());
  ShowAtCellHeight(editor, place, typedChar_);
  editControl_ = editor;
  held.PassOn();
}

void TGridEditing::ShowUnitEditBtnKind(const TEditorPlace& place) {
  if (unitEditBtnEditor_ == nullptr) return;
  const fw::TRect& cell = place.cell;
  TGridUnitEditBtn* editor = q.UnitEditBtnEditor();
  editing_ = true;
  // As for the edit with a button: the editor opens whatever a change notice or set-up handler raises.
  THeldException held;
  editor->RecreateWnd();
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, editor->Height());
  editor->SetMaxLength(q.GetEditLimit());
  editor->SetUnitID("");
  // A value that ends in none of the units stays whole in the editor (it is not lost on write-back).
  const std::string text = q.GetEditText(place.col.Index(), place.row.Index());
  held.Run([&] {
    editor->SetText(text);
    editor->SetTextWithUnit(text);
  });
  held.Run([&] { q.AskEditorProp(q.RealOf(place.col), place.row); });
  ShowAtCellHeight(editor, place, typedChar_);
  editControl_ = editor;
  held.PassOn();
}

void TGridEditing::ShowPushButtonKind(const TEditorPlace& place) {
  if (buttonEditor_ == nullptr) return;
  const fw::TRect& cell = place.cell;
  TGridButton* editor = q.ButtonEditor();
  editing_ = true;
  editor->RebuildWindow();
  editor->SetBounds(cell.Left - 1, cell.Top - 1, cell.Right - cell.Left + 1, cell.Bottom - cell.Top + 1);
  editor->SetCaption(q.GetEditText(place.col.Index(), place.row.Index()));
  editor->SetVisible(true);
  editor->SetEnabled(true);
  if (editor->CanFocus()) editor->SetFocus();
  editControl_ = editor;
}

void TGridEditing::ShowUniTextEditor(TCustomUNIEdit* editor, const TEditorPlace& place, const fw::TRect& bounds,
                                     bool selectAll) {
  editing_ = true;
  editor->RecreateWnd();
  editor->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  editor->SetVisible(true);
  editor->SetEnabled(true);
  editor->SetColor(place.color);
  editor->Font()->Assign(q.Canvas()->Font());
  editor->SetText(EditedWideText(place.col, place.row));
  if (editor->CanFocus()) editor->SetFocus();
  if (selectAll && !editor->Text().empty()) editor->SelectAll();
  PostTypedChar(editor, typedChar_);
  editControl_ = editor;
}

// The Unicode edit and memo lie inside the cell's margins; the edit with a button over the whole cell.
fw::TRect TGridEditing::InsideCellMargins(const fw::TRect& cell) const {
  const fw::TPoint margin = q.CellMargin();
  return fw::TRect{cell.Left + margin.X + 1, cell.Top + margin.Y + 1, cell.Right - margin.X - 2,
                   cell.Bottom - margin.Y - 2};
}

void TGridEditing::ShowUniEditKind(const TEditorPlace& place) {
  if (uniEditEditor_ != nullptr) ShowUniTextEditor(q.UniEditEditor(), place, InsideCellMargins(place.cell), false);
}

void TGridEditing::ShowUniMemoKind(const TEditorPlace& place) {
  if (uniMemoEditor_ != nullptr) ShowUniTextEditor(q.UniMemoEditor(), place, InsideCellMargins(place.cell), true);
}

// The editable combo takes any text; the list combo one of its items.
void TGridEditing::ShowUniComboEditKind(const TEditorPlace& place) { ShowUniCombo(place, false); }

void TGridEditing::ShowUniComboListKind(const TEditorPlace& place) { ShowUniCombo(place, true); }

void TGridEditing::ShowUniCombo(const TEditorPlace& place, bool list) {
  if (uniComboEditor_ == nullptr) return;
  const fw::TRect& cell = place.cell;
  TGridUniCombo* editor = q.UniComboEditor();
  editing_ = true;
  struct Item {
    std::wstring text;
    fw::TObject* object;
  };
  std::vector<Item> items;
  for (int i = 0; i < editor->Items()->Count(); ++i) {
    items.push_back(Item{editor->Items()->Strings(i), editor->Items()->GetObjectAt(i)});
  }
  editor->SetBounds(cell.Left, cell.Top, 0, 0);
  editor->SetDroppedDown(false);
  editor->SetEnabled(true);
  editor->SetStyle(list ? fw::csDropDownList : fw::csDropDown);
  editor->Items()->Clear();
  for (const Item& item : items) editor->Items()->AddObject(item.text, item.object);
  const std::wstring text = EditedWideText(place.col, place.row);
  if (list) editor->SetItemIndex(editor->Items()->IndexOf(text));
  if (editor->ItemIndex() < 0 && editor->Items()->Count() > 0) editor->SetItemIndex(0);
  editor->SetWidth(cell.Right - cell.Left - 1);
  editor->SetHeight(editor->ItemHeight() * (q.ControlLook()->DropDownCount() + 1) + cell.Bottom - cell.Top - 1);
  editor->SetText(text);
  editor->SetColor(place.color);
  editor->SetVisible(true);
  editor->Font()->Assign(q.Canvas()->Font());
  editor->SetFlat(FlatComboLook(q.Look()));
  editor->SetEtched(FlatComboLook(q.Look()));
  if (q.Navigation()->AutoComboDropSize()) editor->FitDropDownWidth();
  if (editor->CanFocus()) editor->SetFocus();
  PostTypedChar(editor, typedChar_);
  if (q.MouseActions()->DirectComboDrop() || q.ControlLook()->DropDownAlwaysVisible()) editor->SetDroppedDown(true);
  if (editor->DropWidth() > 0 && editor->HandleAllocated()) {
    SendMessageW(editor->Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(editor->DropWidth()), 0);
  }
  editControl_ = editor;
}

void TGridEditing::ShowUniEditBtnKind(const TEditorPlace& place) {
  if (uniEditBtnEditor_ == nullptr) return;
  const fw::TRect& cell = place.cell;
  ShowUniTextEditor(q.UniEditBtnEditor(), place, fw::TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1},
                    false);
}

// An edit left unchanged, or cancelled, writes nothing back.
void TGridEditing::StoreEditBtnKind(TRealCol storeCol, TDisplRow storeRow) {
  if (!editing_) return;
  const bool changed = q.EditorValueChanged();
  editing_ = false;
  if (changed) q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), editBtnEditor_->Text());
  Retire(editBtnEditor_);
}

void TGridEditing::StoreUnitEditBtnKind(TRealCol storeCol, TDisplRow storeRow) {
  if (q.EditorValueChanged()) q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), unitEditBtnEditor_->GetTextWithUnit());
  Retire(unitEditBtnEditor_);
  editing_ = false;
}

void TGridEditing::StorePushButtonKind(TRealCol, TDisplRow) {
  Retire(buttonEditor_);
  editing_ = false;
}

void TGridEditing::StoreWideValue(TRealCol storeCol, TDisplRow storeRow, const std::wstring& value) {
  const int ACol = storeCol.Index();
  const int ARow = storeRow.Index();
  const bool changed = q.EditorValueChanged();
  editing_ = false;
  if (!changed) return;
  FireEvent(Completed(), q.OnSetEditWideText, &q, ACol, ARow, value);
  // The editor showed the merged area's base cell and writes there, as the text kinds do. A text the cell
  // holds already stays as it is held: an unchanged or cancelled edit does not turn a plain cell into an
  // encoded one.
  const fw::TPoint base = q.BaseCellOf(ACol, ARow);
  std::wstring held;
  DecodeUnicodeText(q.GetRawCellText(base.X, base.Y), held);
  if (value != held) q.SetCellWideText(base.X, base.Y, value);
  q.InvalidateCellArea(q.DisplOf(TRealCol{ACol}).Index(), ARow);
}

void TGridEditing::StoreUniEditKind(TRealCol col, TDisplRow row) {
  StoreWideValue(col, row, uniEditEditor_->Text());
  Retire(uniEditEditor_);
}

void TGridEditing::StoreUniMemoKind(TRealCol col, TDisplRow row) {
  StoreWideValue(col, row, uniMemoEditor_->Text());
  Retire(uniMemoEditor_);
}

void TGridEditing::StoreUniEditBtnKind(TRealCol col, TDisplRow row) {
  StoreWideValue(col, row, uniEditBtnEditor_->Text());
  Retire(uniEditBtnEditor_);
}

void TGridEditing::StoreUniComboKind(TRealCol col, TDisplRow row) {
  StoreWideValue(col, row, uniComboEditor_->Text());
  Retire(uniComboEditor_);
}

void TVxStringGrid::CloseButtonEditor() { edit_->CloseButtonEditor(); }

void TGridEditing::CloseButtonEditor() {
  Retire(buttonEditor_);
  editing_ = false;
  nonTextEditing_ = false;
  donePending_ = false;
  if (q.CanFocus()) q.SetFocus();
}

void TVxStringGrid::WideEllipsClick(fw::TObject* arg0) { edit_->WideEllipsClick(arg0); }

void TGridEditing::WideEllipsClick(fw::TObject*) {
  const std::wstring before = uniEditBtnEditor_->Text();
  std::wstring value = before;
  FireEvent(Completed(), q.OnWideEllipsClick, &q, q.GetRealCol(), q.Row(), value);
  if (value != before) uniEditBtnEditor_->SetText(value);
}

}  // namespace ui
