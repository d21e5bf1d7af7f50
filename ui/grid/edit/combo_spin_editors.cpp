// The combo and spin cell editors in the grid's edit cycle: laying them over the cell, filled and focused,
// and writing their values back into the cell when the edit ends (a spin only a value the user changed).
#include <windows.h>

#include "framework/rtl/floattext.h"
#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "framework/rtl/clock.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/combo_editor_look.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/core/held_exception.h"
#include "ui/grid/string_grid.h"

namespace ui {
namespace {

// The cell's text as each spin kind's value, and its value written back into the cell.
void FillIntSpin(TGridSpin& spin, const std::string& text) {
  spin.SetValue(fw::StrToIntDef(fw::Trim(text), 0));
  spin.SetSpinType(sptNormal);
}

void FillFloatSpin(TGridSpin& spin, const std::string& text) {
  std::string plain;
  StripNumberFormatting(text, plain);
  spin.SetFloatValue(fw::StrToFloatDef(fw::Trim(plain), 0));
  spin.SetSpinType(sptFloat);
}

void FillTimeSpin(TGridSpin& spin, const std::string& text) {
  spin.SetText(text);
  spin.SetSpinType(sptTime);
}

void FillDateSpin(TGridSpin& spin, const std::string& text) {
  fw::TDateTime date = 0;
  if (fw::Trim(text).empty() || !fw::TryStrToDate(fw::Trim(text), date)) date = fw::Now();
  spin.SetDateValue(date);
  spin.SetSpinType(sptDate);
}

void WriteIntSpin(TVxStringGrid& grid, int col, int row, TGridSpin& spin) { grid.SetInts(col, row, spin.Value()); }

void WriteFloatSpin(TVxStringGrid& grid, int col, int row, TGridSpin& spin) {
  grid.SetFloats(col, row, spin.FloatValue());
}

void WriteTimeSpin(TVxStringGrid& grid, int col, int row, TGridSpin& spin) {
  grid.SetEditTextDispl(col, row, spin.Text());
}

void WriteDateSpin(TVxStringGrid& grid, int col, int row, TGridSpin& spin) {
  grid.SetDates(col, row, spin.DateValue());
}

}  // namespace

void TGridEditing::ShowComboEditor(const TEditorPlace& place, bool list) {
  const fw::TRect& cell = place.cell;
  const fw::TColor color = place.color;
  const int ACol = place.col.Index();
  const int ARow = place.row.Index();
  const int width = cell.Right - cell.Left - 1;
  const int height = cell.Bottom - cell.Top - 1;
  TGridCombo* combo = comboEditor_;
  editing_ = true;
  // A program's handler that raises while the editor is set up (its properties, the change notices of the
  // item or text put into it) leaves no edit without an editor: the editor opens, then the first exception
  // passes on.
  THeldException held;
  combo->SetDropDownCount(q.ControlLook()->DropDownCount());
  TEditLink* link = q.EditLink();
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  combo->SetBounds(cell.Left, cell.Top, 0, 0);
  combo->SetEnabled(true);
  combo->SetDroppedDown(false);
  bool forced = false;
  if (list) {
    combo->SetStyle(fw::csDropDownList);
    const int index = combo->Items()->IndexOf(q.GetCellEx(q.GetRealCol(), q.Row()));
    if (index >= 0) {
      combo->SetItemIndex(index);
    } else {
      combo->SetItemIndex(0);
      held.Run([combo] { combo->RunChange(); });
      forced = true;
    }
  } else {
    combo->SetStyle(fw::csDropDown);
    if (combo->HandleAllocated()) SendMessageA(combo->Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 6);
  }
  const int itemHeight = combo->HandleAllocated()
                             ? static_cast<int>(SendMessageA(combo->Handle(), CB_GETITEMHEIGHT, 0, 0))
                             : combo->ItemHeight();
  combo->SetBounds(cell.Left, cell.Top, width, itemHeight * (combo->DropDownCount() + 1) + height);
  held.Run([&] { combo->SetText(q.GetEditText(ACol, ARow)); });
  combo->SetColor(color);
  if (!list) combo->SetMaxLength(q.MaxComboLength);
  combo->SetVisible(true);
  const bool flat = FlatComboLook(q.Look());
  combo->SetFlat(flat);
  combo->SetEtched(flat);
  if (q.Navigation()->AutoComboDropSize()) {
    combo->FitDropDownWidth();
  } else if (combo->DropWidth() > 0 && combo->HandleAllocated()) {
    SendMessageA(combo->Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(combo->DropWidth()), 0);
  }
  if (combo->CanFocus()) combo->SetFocus();
  if (typedChar_ != 0 && combo->HandleAllocated()) {
    PostMessageA(combo->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  if (q.MouseActions()->DirectComboDrop() || q.ControlLook()->DropDownAlwaysVisible()) combo->SetDroppedDown(true);
  if (q.MouseActions()->DirectEdit() && q.MouseActions()->DirectComboDrop()) {
    const fw::TGridRect selection = q.Selection();
    q.SelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
  }
  if (forced && combo->Items()->Count() > 0) {
    held.Run([combo] { combo->FireComboChange(0, combo->Items()->Strings(0)); });
  }
  editControl_ = combo;
  held.PassOn();
}

void TGridEditing::ShowSpinEditor(const TEditorPlace& place, TSpinFill fill) {
  const fw::TRect& cell = place.cell;
  const fw::TColor color = place.color;
  const int ACol = place.col.Index();
  const int ARow = place.row.Index();
  TGridSpin* spin = q.GetSpinEditor();
  editing_ = true;
  spin->RebuildWindow();
  spin->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
  spin->SetVisible(true);
  spin->SetEnabled(true);
  spin->SetColor(color);
  spin->ExcelStyleDecimalSeparator = q.ExcelStyleDecimalSeparator;
  // As for the combo box: a raising set-up handler or change notice leaves the editor open and focused.
  THeldException held;
  TEditLink* link = q.EditLink();
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  const std::string text = q.GetEditText(ACol, ARow);
  held.Run([&] { fill(*spin, text); });
  held.Run([&] { EditorValueOpened(spin->Text()); });
  if (spin->CanFocus()) spin->SetFocus();
  if (typedChar_ != 0 && spin->HandleAllocated()) {
    PostMessageA(spin->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  // A press on a half of an always-shown spin button opens the editor one step up or down, once: an editor
  // the same press opens again starts from the value the first one wrote back.
  if (spinUpPressed_) {
    spin->IncrementValue(false);
  } else if (spinDownPressed_) {
    spin->DecrementValue(false);
  }
  spinUpPressed_ = false;
  spinDownPressed_ = false;
  editControl_ = spin;
  held.PassOn();
}

void TGridEditing::StoreComboEditorValue(TRealCol storeCol, TDisplRow storeRow) {
  const int realCol = storeCol.Index();
  const int row = storeRow.Index();
  if (!editing_) return;
  editing_ = false;
  if (q.EditorValueChanged()) q.SetEditTextDispl(realCol, row, comboEditor_->Text());
  comboEditor_->SetVisible(false);
  comboEditor_->SetEnabled(false);
}

void TGridEditing::StoreSpinEditorValue(TRealCol storeCol, TDisplRow storeRow, TSpinWrite write) {
  const int realCol = storeCol.Index();
  const int row = storeRow.Index();
  editing_ = false;
  TGridSpin* spin = q.GetSpinEditor();
  // The value as the spin read it from the cell, or a cancelled edit, leaves the cell's own text.
  if (!q.EditorValueChanged(spin->Text())) {
  } else if (spin->AllowEmptyValue && fw::Trim(spin->Text()).empty()) {
    q.SetCellEx(realCol, row, "");
  } else {
    write(q, realCol, row, *spin);
  }
  spin->SetEnabled(false);
  spin->SetVisible(false);
}

void TGridEditing::ShowIntSpinKind(const TEditorPlace& place) { ShowSpinEditor(place, FillIntSpin); }
void TGridEditing::ShowFloatSpinKind(const TEditorPlace& place) { ShowSpinEditor(place, FillFloatSpin); }
void TGridEditing::ShowTimeSpinKind(const TEditorPlace& place) { ShowSpinEditor(place, FillTimeSpin); }
void TGridEditing::ShowDateSpinKind(const TEditorPlace& place) { ShowSpinEditor(place, FillDateSpin); }
void TGridEditing::StoreIntSpinKind(TRealCol col, TDisplRow row) { StoreSpinEditorValue(col, row, WriteIntSpin); }
void TGridEditing::StoreFloatSpinKind(TRealCol col, TDisplRow row) { StoreSpinEditorValue(col, row, WriteFloatSpin); }
void TGridEditing::StoreTimeSpinKind(TRealCol col, TDisplRow row) { StoreSpinEditorValue(col, row, WriteTimeSpin); }
void TGridEditing::StoreDateSpinKind(TRealCol col, TDisplRow row) { StoreSpinEditorValue(col, row, WriteDateSpin); }

}  // namespace ui
