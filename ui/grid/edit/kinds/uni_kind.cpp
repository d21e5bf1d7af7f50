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
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

// Lays a Unicode editor over a cell and brings its text back. Showing marks the grid as editing,
// sizes and fills the control, focuses it and hands it to the host as the current editor; storing
// compares the encoded value with the opening one and writes only a difference. The text kinds and
// the combo kinds share the reading and writing steps, and both combo kinds work on one control,
// whose pointer lives in the shared record here. Text is read before the control is retired.
struct TUniComboShared : TKindShared {
  TGridUniCombo* combo = nullptr;
};

}  // namespace

// The handler gets the real column but the display row, and what it leaves in the text is what the
// editor shows, not what the cell stores.
std::wstring TUniKind::EditedWideText(TDisplCol cellCol, TDisplRow cellRow) {
  TEditorHost& host = Host();
  const TRealCol col = host.RealOf(cellCol);
  std::wstring text = host.CellWideText(col, cellRow);
  FireEvent(Completed(), host.Events().OnGetEditWideText, &host.Owner(), col.Index(), cellRow.Index(), text);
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
  editor->Font()->Assign(Host().Owner().Canvas()->Font());
  editor->SetText(EditedWideText(place.col, place.row));
  if (editor->CanFocus()) editor->SetFocus();
  // The selection is made before the typed character is posted, so that character replaces the old
  // text instead of joining it.
  if (selectAll && !editor->Text().empty()) editor->SelectAll();
  PostTypedCharTo(editor, place.typed);
  Host().EditWith(editor);
}

// The extra pixels make the inner width the cell's less twice the margin less 3. With a margin of
// 2, a cell from 0 to 100 gives 3 to 96, which is 93 wide.
fw::TRect TUniKind::InsideCellMargins(const fw::TRect& cell) const {
  const fw::TPoint margin = Host().Settings().cellMargin;
  return fw::TRect{cell.Left + margin.X + 1, cell.Top + margin.Y + 1, cell.Right - margin.X - 2,
                   cell.Bottom - margin.Y - 2};
}

void TUniKind::StoreWideValue(TRealCol col, TDisplRow row, const std::wstring& value) {
  TEditorHost& host = Host();
  // The comparison takes the encoded text from the kind's live editor, not the value passed in, so
  // the editor must still hold its text here. Callers retire it only afterwards.
  const bool changed = host.EditorValueChanged(Value());
  host.MarkEditing(false);
  if (!changed) {
    // The cell holds what it held when the editor opened: nothing is left to check. A check kept pending would
    // compare a later edit of this cell with the text from before whatever rewrote it meanwhile (a load).
    host.DropPendingValidation();
    return;
  }
  // The handler hears of the new value before the cell holds it, and only when the value changed.
  FireEvent(Completed(), host.Events().OnSetEditWideText, &host.Owner(), col.Index(), row.Index(), value);
  host.SetCellWideText(col, row, value);
}

// This is the form in which the host compares values for a change; the cell itself is written from
// the wide text.
std::string TUniKind::EncodedText(TCustomUNIEdit* editor) {
  if (editor == nullptr) return {};
  std::string encoded;
  EncodeUnicodeText(editor->Text(), encoded);
  return encoded;
}

// Returns the slot itself, not a copy of the pointer, so Make can fill it and the other combo kind
// finds the same control.
TGridUniCombo*& TUniComboKind::ComboOf(TEditorHost& host) { return host.Kinds().SharedOf<TUniComboShared>().combo; }

void TUniComboKind::Make() {
  TEditorHost& host = Host();
  TGridUniCombo*& combo = ComboOf(host);
  // The second combo kind finds the first one's control and leaves it. While designing the slot
  // stays null, which Show and Value check for.
  if (combo != nullptr || host.Owner().ComponentState().Contains(fw::csDesigning)) return;
  combo = MakeCellEditor<TGridUniCombo>(host);
  combo->SetIsWinXP((*host.Settings().platform).WinXP);
}

fw::TWinControl* TUniComboKind::Control() { return AdoptedByGrid(Host().Owner(), ComboOf(Host())); }

void TUniComboKind::Show(const TEditorPlace& place) {
  TEditorHost& host = Host();
  if (ComboOf(host) == nullptr) return;
  const bool list = list_;
  const fw::TRect& cell = place.cell;
  TGridUniCombo* editor = AdoptedByGrid(host.Owner(), ComboOf(host));
  host.MarkEditing(true);
  struct Item {
    std::wstring text;
    fw::TObject* object;
  };
  // The items are copied out with their objects before the style changes, then put back in the
  // same order, so each text keeps its object.
  std::vector<Item> items;
  for (int i = 0; i < editor->Items()->Count(); ++i) {
    items.push_back(Item{editor->Items()->Strings(i), editor->Items()->GetObjectAt(i)});
  }
  editor->SetBounds(cell.Left, cell.Top, 0, 0);
  editor->SetDroppedDown(false);
  editor->SetEnabled(true);
  // Set at each showing, because the other combo kind may have left the shared control in its own
  // style.
  editor->SetStyle(list ? fw::csDropDownList : fw::csDropDown);
  editor->Items()->Clear();
  for (const Item& item : items) editor->Items()->AddObject(item.text, item.object);
  const std::wstring text = EditedWideText(place.col, place.row);
  if (list) editor->SetItemIndex(editor->Items()->IndexOf(text));
  // A text missing from the items gives index -1, and the first item is taken instead: with items
  // a and b and the text c, a is chosen. An empty list keeps no choice.
  if (editor->ItemIndex() < 0 && editor->Items()->Count() > 0) editor->SetItemIndex(0);
  editor->SetWidth(cell.Right - cell.Left - 1);
  // A combo box's window height includes its dropped list. With items 16 high, a drop-down count
  // of 8 and a cell 20 high, this gives 16 * 9 + 20 - 1 = 163.
  editor->SetHeight(editor->ItemHeight() * (host.Settings().controlLook->DropDownCount() + 1) + cell.Bottom - cell.Top -
                    1);
  // Choosing an item also changes the text of an editable combo, so the cell's text is set after
  // the index.
  editor->SetText(text);
  editor->HearOpeningValue();
  editor->SetColor(place.color);
  editor->SetVisible(true);
  editor->Font()->Assign(host.Owner().Canvas()->Font());
  editor->SetFlat(FlatComboLook(host.Settings().look));
  editor->SetEtched(FlatComboLook(host.Settings().look));
  if (host.Settings().navigation->AutoComboDropSize()) editor->FitDropDownWidth();
  if (editor->CanFocus()) editor->SetFocus();
  PostTypedCharTo(editor, place.typed);
  if (host.Settings().mouseActions->DirectComboDrop() || host.Settings().controlLook->DropDownAlwaysVisible()) {
    editor->SetDroppedDown(true);
  }
  if (editor->DropWidth() > 0 && editor->HandleAllocated()) {
    SendMessageW(editor->Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(editor->DropWidth()), 0);
  }
  host.EditWith(editor);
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

}  // namespace ui
