// The ways out of every editor, decided here for all kinds: which keys end an edit, take its value, cancel it
// or move on. A control says only which keys it uses itself, hands its value back and shows what it is given
// back (TEditorKeySide, editor_host.h).
#include <windows.h>

#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The keys that may end an edit; every other key is the control's.
bool MayEndEdit(WORD key) {
  switch (key) {
    case VK_RETURN: case VK_TAB: case VK_ESCAPE: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
      return true;
    default:
      return false;
  }
}

bool EnterIsTheControls(TEditorType kind) {
  const TEnterKey enter = EditorKind(kind).enter;
  return enter == TEnterKey::LineBreak || enter == TEnterKey::Clicks;
}

}  // namespace

bool TGridEditing::EditorKey(WORD& key, fw::TShiftState shift, TEditorKeySide& side) {
  if (!MayEndEdit(key)) return false;
  // Where the kind's row makes Enter a line break or a press, it is the control's and ends nothing.
  if (key == VK_RETURN && EnterIsTheControls(CurrentEditor())) return false;
  const TEditorKeyUse use = side.KeyUse(key, shift);
  if (use == TEditorKeyUse::Own) return false;
  const WORD pressed = key;
  key = 0;
  const fw::PairedScope run = side.KeyRun();
  if (pressed == VK_ESCAPE) {
    // A cancelled edit writes nothing back: the control shows the value before the edit again.
    CancelEditorValue();
    side.ShowAgain(TShownAgain::Cancelled);
    const fw::PairedScope leaving = side.LeavingRun(pressed);
    HandleEditorKey(VK_ESCAPE, shift);
    return true;
  }
  const bool tab = pressed == VK_TAB && EditorWantsTab();
  if (!TakeValueOf(side, pressed, tab)) return true;
  {
    const fw::PairedScope leaving = side.LeavingRun(pressed);
    if (tab) {
      LeaveEditorByTab(shift.Contains(fw::ssShift));
      // With goTabs the grid moved on; without, a Tab is posted to the grid, and the edit ends here.
      if (q.Options().Contains(fw::goTabs)) return true;
    }
    // The edit ends on the cell (no key replayed), or with the key going on as the grid's own.
    HandleEditorKey(use == TEditorKeyUse::Stay ? WORD{0} : pressed, shift);
  }
  // The grid's advance may have opened the new cell's editor already: a second opening would lay the text
  // editor over it.
  const TNavigation* navigation = q.Navigation();
  if (side.EditsAgainAfterKey(pressed) && navigation->AdvanceOnEnter() && navigation->AdvanceAutoEdit() &&
      !Editing()) {
    q.ShowCellEdit();
  }
  return true;
}

bool TGridEditing::TakeValueOf(TEditorKeySide& side, WORD key, bool byTab) {
  const fw::PairedScope taking = side.TakeRun(key);
  {
    // What the control makes of its value as it is left is no change of the user's.
    const FlagScope quiet = EditorExitRun();
    side.Settle();
  }
  const bool changed = EditorValueChanged();
  const TEditorValue value = side.HandBack();
  bool taken = true;
  switch (value.form) {
    case TEditorValue::Form::None:
      return true;
    case TEditorValue::Form::Text:
      taken = TakeEditorValue(value.text);
      break;
    case TEditorValue::Form::KindWriteBack:
      taken = TakeEditorWriteBack();
      break;
    case TEditorValue::Form::Wide:
    case TEditorValue::Form::WideWrittenFirst: {
      // Left unchanged, the cell's own text is checked; a changed value the memo and the edit with a button write
      // into the cell (in a merged area its base) first.
      const TRealCell cell = q.CurrentRealCell();
      const std::wstring text = changed ? value.wide : CellWideText(cell.Col, cell.Row);
      if (value.form == TEditorValue::Form::WideWrittenFirst && changed) {
        StoreWideTextAtBase(cell.Col.Index(), cell.Row.Index(), text);
      }
      taken = CheckWideValue(text);
      break;
    }
  }
  if (!taken) {
    side.ShowAgain(byTab ? TShownAgain::RefusedByTab : TShownAgain::Refused);
    return false;
  }
  side.ShowAgain(changed ? TShownAgain::Taken : TShownAgain::Kept);
  return true;
}

void TGridEditing::LeaveEditorByTab(bool backward) {
  if (q.Options().Contains(fw::goTabs)) {
    q.HideCellEditor();
    if (q.CanFocus()) q.SetFocus();
    q.TabAdvance(backward);
  } else if (q.HandleAllocated()) {
    PostMessageA(q.Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
}

}  // namespace ui
