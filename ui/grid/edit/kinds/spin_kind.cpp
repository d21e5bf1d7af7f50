// The spin kinds' shared steps: the grid's spin editor, made on first use, laid over the cell and filled by the
// kind, one step up or down for a press on an always-shown spin button; its value written back by the kind when
// the user changed it (a blank text empties the cell when the spin allows it).
#include "ui/grid/edit/kinds/spin_kind.h"

#include <windows.h>

#include "framework/rtl/textutils.h"
#include "ui/controls/spin_buttons.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/grid_spin.h"

namespace ui {

namespace {

struct TSpinShared : TKindShared {
  TGridSpin* spin = nullptr;
};

}  // namespace

TGridSpin* TSpinKind::SpinOf(TEditorHost& host) {
  TGridSpin*& spin = host.Kinds().SharedOf<TSpinShared>().spin;
  if (spin == nullptr) {
    spin = MakeCellEditor<TGridSpin>(host);
    spin->SetBorderStyle(fw::bsNone);
    spin->SetIsWinXP((*host.Settings().platform).WinXP);
    spin->SetParent(&host.Owner());
  }
  return spin;
}

void TSpinKind::Show(const TEditorPlace& place) {
  TEditorHost& host = Host();
  const fw::TRect& cell = place.cell;
  TGridSpin* spin = SpinOf(host);
  host.MarkEditing(true);
  spin->RebuildWindow();
  spin->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
  spin->SetVisible(true);
  spin->SetEnabled(true);
  spin->SetColor(place.color);
  spin->ExcelStyleDecimalSeparator = host.Settings().text.excelStyleDecimalSeparator;
  // As for the combo box: a raising set-up handler or change notice leaves the editor open and focused.
  THeldException held;
  held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
  const std::string text = EditText(place);
  held.Run([&] { Fill(*spin, text); });
  held.Run([&] { host.EditorValueOpened(spin->Text()); });
  if (spin->CanFocus()) spin->SetFocus();
  const char typed = place.typed;
  if (typed != 0 && spin->HandleAllocated()) {
    PostMessageA(spin->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
  }
  // A press on a half of an always-shown spin button opens the editor one step up or down, once: an editor
  // the same press opens again starts from the value the first one wrote back.
  const int press = place.spinPress;
  if (press > 0) {
    spin->IncrementValue(false);
  } else if (press < 0) {
    spin->DecrementValue(false);
  }
  host.EditWith(spin);
  held.PassOn();
}

void TSpinKind::Store(TRealCol col, TDisplRow row) {
  Host().MarkEditing(false);
  TGridSpin* spin = SpinOf(Host());
  // The value as the spin read it from the cell, or a cancelled edit, leaves the cell's own text.
  if (Host().EditorValueChanged(spin->Text())) WriteBack(col, row);
  spin->SetEnabled(false);
  spin->SetVisible(false);
}

void TSpinKind::WriteBack(TRealCol col, TDisplRow row) {
  TGridSpin* spin = Host().Kinds().SharedOf<TSpinShared>().spin;
  if (spin == nullptr) return;
  if (spin->AllowEmptyValue && fw::Trim(spin->Text()).empty()) {
    Host().SetCellText(col, row, "", TCellWrite::Plain);
  } else {
    Write(col, row, *spin);
  }
}

std::string TSpinKind::Value() {
  TGridSpin* spin = Host().Kinds().SharedOf<TSpinShared>().spin;
  return spin != nullptr ? spin->Text() : std::string();
}

fw::TWinControl* TSpinKind::StoredAsTyped() const { return Host().Kinds().SharedOf<TSpinShared>().spin; }

fw::TWinControl* TSpinKind::Control() { return SpinOf(Host()); }

void TSpinKind::TakeFaceColors(const TControlFaceColors& colors) {
  TGridSpin* spin = SpinOf(Host());
  if (TAsgSpinButton* button = spin->Button()) TakeFaceButtonColors(*button, colors);
}

}  // namespace ui
