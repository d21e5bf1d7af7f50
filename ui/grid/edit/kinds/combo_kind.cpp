// The combo kinds' shared steps: the grid's combo editor made with the grid, laid over the cell (the list
// combo on the cell's item, or its first one), filled, focused and dropped down as the grid's settings ask,
// and its text written back when the user changed it.
#include "ui/grid/edit/kinds/combo_kind.h"

#include <windows.h>

#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/combo_editor_look.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

struct TComboShared : TKindShared {
  TGridCombo* combo = nullptr;
};

}  // namespace

TGridCombo* TComboKind::ComboOf(TEditorHost& host) { return host.Kinds().SharedOf<TComboShared>().combo; }

void TComboKind::Make() {
  TEditorHost& host = Host();
  TGridCombo*& combo = host.Kinds().SharedOf<TComboShared>().combo;
  if (combo != nullptr || host.Owner().ComponentState().Contains(fw::csDesigning)) return;
  combo = MakeCellEditor<TGridCombo>(host);
  combo->IsWinXP = (*host.Settings().platform).WinXP;
  combo->IsVista = (*host.Settings().platform).Vista && (*host.Settings().platform).ComCtl6;
  combo->SetParent(&host.Owner());
}

fw::TWinControl* TComboKind::Control() { return ComboOf(Host()); }

void TComboKind::Show(const TEditorPlace& place) {
  TGridCombo* combo = ComboOf(Host());
  if (combo == nullptr) return;
  TEditorHost& host = Host();
  const bool list = list_;
  const fw::TRect& cell = place.cell;
  const int width = cell.Right - cell.Left - 1;
  const int height = cell.Bottom - cell.Top - 1;
  Host().MarkEditing(true);
  // A program's handler that raises while the editor is set up (its properties, the change notices of the
  // item or text put into it) leaves no edit without an editor: the editor opens, then the first exception
  // passes on.
  THeldException held;
  combo->SetDropDownCount(host.Settings().controlLook->DropDownCount());
  held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
  combo->SetBounds(cell.Left, cell.Top, 0, 0);
  combo->SetEnabled(true);
  combo->SetDroppedDown(false);
  bool forced = false;
  if (list) {
    combo->SetStyle(fw::csDropDownList);
    const int index =
        combo->Items()->IndexOf(host.CellText(host.CurrentCell().Col, host.CurrentCell().Row, TCellTextForm::Shown));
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
  held.Run([&] { combo->SetText(EditText(place)); });
  combo->SetColor(place.color);
  if (!list) combo->SetMaxLength(host.Settings().text.maxComboLength);
  combo->SetVisible(true);
  const bool flat = FlatComboLook(host.Settings().look);
  combo->SetFlat(flat);
  combo->SetEtched(flat);
  if (host.Settings().navigation->AutoComboDropSize()) {
    combo->FitDropDownWidth();
  } else if (combo->DropWidth() > 0 && combo->HandleAllocated()) {
    SendMessageA(combo->Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(combo->DropWidth()), 0);
  }
  if (combo->CanFocus()) combo->SetFocus();
  const char typed = place.typed;
  if (typed != 0 && combo->HandleAllocated()) {
    PostMessageA(combo->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
  }
  if (host.Settings().mouseActions->DirectComboDrop() || host.Settings().controlLook->DropDownAlwaysVisible()) {
    combo->SetDroppedDown(true);
  }
  if (host.Settings().mouseActions->DirectEdit() && host.Settings().mouseActions->DirectComboDrop())
    host.Relay(TGridRelay::SelectionRetold);
  // The list cannot show the cell's text: the first item it takes instead is a change.
  if (forced && combo->Items()->Count() > 0) {
    combo->HearOpeningValue(
        -1, host.CellText(host.CurrentCell().Col, host.CurrentCell().Row, TCellTextForm::Shown));
    held.Run([combo] { combo->ReportComboValue(); });
  } else {
    combo->HearOpeningValue();
  }
  host.EditWith(combo);
  held.PassOn();
}

void TComboKind::Store(TRealCol col, TDisplRow row) {
  TGridCombo* combo = ComboOf(Host());
  if (combo == nullptr || !Host().Editing()) return;
  Host().MarkEditing(false);
  if (Host().EditorValueChanged(Value())) Host().SetCellText(col, row, combo->Text(), TCellWrite::WrittenBack);
  combo->SetVisible(false);
  combo->SetEnabled(false);
}

std::string TComboKind::Value() {
  TGridCombo* combo = ComboOf(Host());
  return combo != nullptr ? combo->Text() : std::string();
}

void TComboKind::TakeFaceColors(const TControlFaceColors& colors) {
  TGridCombo* combo = ComboOf(Host());
  if (combo == nullptr) return;
  TakeFaceButtonColors(*combo, colors);
  combo->SetBorderColor(Host().Owner().Color());
  combo->SetFlat(true);
}

}  // namespace ui
