// The Unicode kinds' shared steps: their editors laid over the cell with the cell's 16-bit text, focused,
// with the character that opened the edit, and their value written back into the merged area's base cell when
// the user changed it; the Unicode combo's items kept as the cell's text is chosen among them.
#include "ui/grid/edit/kinds/uni_kind.h"

#include <windows.h>

#include <vector>

#include "framework/graphics/canvas.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/combo_editor_look.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

struct TUniComboShared : TKindShared {
  TGridUniCombo* combo = nullptr;
};

}  // namespace

std::wstring TUniKind::EditedWideText(TDisplCol cellCol, TDisplRow cellRow) {
  TVxStringGrid& q = Grid();
  const int realCol = q.RealOf(cellCol).Index();
  std::wstring text = q.GetCellWideText(realCol, cellRow.Index());
  FireEvent(Completed(), q.OnGetEditWideText, &q, realCol, cellRow.Index(), text);
  return text;
}

void TUniKind::ShowUniTextEditor(TCustomUNIEdit* editor, const TEditorPlace& place, const fw::TRect& bounds,
                                 bool selectAll) {
  Host().MarkEditing(true);
  editor->RecreateWnd();
  editor->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  editor->SetVisible(true);
  editor->SetEnabled(true);
  editor->SetColor(place.color);
  editor->Font()->Assign(Grid().Canvas()->Font());
  editor->SetText(EditedWideText(place.col, place.row));
  if (editor->CanFocus()) editor->SetFocus();
  if (selectAll && !editor->Text().empty()) editor->SelectAll();
  PostTypedCharTo(editor, Host().TypedChar());
  Host().EditWith(editor);
}

fw::TRect TUniKind::InsideCellMargins(const fw::TRect& cell) const {
  const fw::TPoint margin = Grid().CellMargin();
  return fw::TRect{cell.Left + margin.X + 1, cell.Top + margin.Y + 1, cell.Right - margin.X - 2,
                   cell.Bottom - margin.Y - 2};
}

void TUniKind::StoreWideValue(TRealCol storeCol, TDisplRow storeRow, const std::wstring& value) {
  TVxStringGrid& q = Grid();
  const int ACol = storeCol.Index();
  const int ARow = storeRow.Index();
  const bool changed = Host().ValueChanged();
  Host().MarkEditing(false);
  if (!changed) {
    // The cell holds what it held when the editor opened: nothing is left to check. A check kept pending would
    // compare a later edit of this cell with the text from before whatever rewrote it meanwhile (a load).
    Host().DropPendingValidation();
    return;
  }
  FireEvent(Completed(), q.OnSetEditWideText, &q, ACol, ARow, value);
  Host().StoreWideTextAtBase(ACol, ARow, value);
  q.InvalidateCellArea(q.DisplOf(TRealCol{ACol}).Index(), ARow);
}

std::string TUniKind::EncodedText(TCustomUNIEdit* editor) {
  if (editor == nullptr) return {};
  std::string encoded;
  EncodeUnicodeText(editor->Text(), encoded);
  return encoded;
}

TGridUniCombo*& TUniComboKind::ComboOf(TEditorHost& host) { return host.Kinds().SharedOf<TUniComboShared>().combo; }

void TUniComboKind::Make() {
  TVxStringGrid& q = Grid();
  TGridUniCombo*& combo = ComboOf(Host());
  if (combo != nullptr || q.ComponentState().Contains(fw::csDesigning)) return;
  combo = MakeCellEditor<TGridUniCombo>(&q);
  combo->SetIsWinXP(q.PlatformFlags().WinXP);
}

void TUniComboKind::Show(const TEditorPlace& place) {
  TVxStringGrid& q = Grid();
  if (ComboOf(Host()) == nullptr) return;
  const bool list = list_;
  const fw::TRect& cell = place.cell;
  TGridUniCombo* editor = AdoptedByGrid(&Grid(), ComboOf(Host()));
  Host().MarkEditing(true);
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
  editor->HearOpeningValue();
  editor->SetColor(place.color);
  editor->SetVisible(true);
  editor->Font()->Assign(q.Canvas()->Font());
  editor->SetFlat(FlatComboLook(q.Look()));
  editor->SetEtched(FlatComboLook(q.Look()));
  if (q.Navigation()->AutoComboDropSize()) editor->FitDropDownWidth();
  if (editor->CanFocus()) editor->SetFocus();
  PostTypedCharTo(editor, Host().TypedChar());
  if (q.MouseActions()->DirectComboDrop() || q.ControlLook()->DropDownAlwaysVisible()) editor->SetDroppedDown(true);
  if (editor->DropWidth() > 0 && editor->HandleAllocated()) {
    SendMessageW(editor->Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(editor->DropWidth()), 0);
  }
  Host().EditWith(editor);
}

void TUniComboKind::Store(TRealCol col, TDisplRow row) {
  TGridUniCombo* combo = ComboOf(Host());
  StoreWideValue(col, row, combo->Text());
  RetireCellEditor(combo);
}

std::string TUniComboKind::Value() {
  TGridUniCombo* combo = ComboOf(Host());
  if (combo == nullptr) return {};
  std::string encoded;
  EncodeUnicodeText(combo->Text(), encoded);
  return encoded;
}

TGridUniCombo* TVxStringGrid::GetUniComboEditor() { return AdoptedByGrid(this, TUniComboKind::ComboOf(EditorHost())); }

}  // namespace ui
