/*
 * Copies the navigation switches, changes the few that need more than a plain store, and lists
 * them all as stored properties. The values sit together in one struct, v_, so a copy is a single
 * assignment that runs no setter. Of the three setters here, two report a real change through
 * Changed and the third adjusts a second switch instead. The listing pairs each name with a getter
 * and a setter, so a value written through it has the same side effects as one set in code.
 */
#include "ui/grid/settings/navigation.h"

#include "ui/grid/settings/stored_settings.h"

namespace ui {

// OnChange lies outside v_, so the target keeps its own handler. Because setters are bypassed, a
// source with AdvanceAuto on and AdvanceOnEnter off arrives in exactly that state. A null source
// fails the cast and changes nothing.
void TNavigation::Assign(fw::TPersistent* Source) {
  if (auto* source = dynamic_cast<TNavigation*>(Source)) v_ = source->v_;
}

void TNavigation::SetAdvanceInsert(bool Value) {
  // Setting the value already held must not fire OnChange.
  if (v_.advanceInsert == Value) return;
  // Stored before Changed runs, so a handler that reads the switch sees the new value.
  v_.advanceInsert = Value;
  Changed();
}

void TNavigation::SetAdvanceDirection(TAdvanceDirection Value) {
  if (v_.advanceDirection == Value) return;
  v_.advanceDirection = Value;
  Changed();
}

// Fires no OnChange, even when it turns AdvanceOnEnter on.
void TNavigation::SetAdvanceAuto(bool Value) {
  // A repeated true ends here: with AdvanceAuto on and AdvanceOnEnter since cleared, another
  // SetAdvanceAuto(true) leaves AdvanceOnEnter off.
  if (v_.advanceAuto == Value) return;
  v_.advanceAuto = Value;
  // One way only: switching AdvanceAuto off leaves AdvanceOnEnter as it stands.
  if (Value) v_.advanceOnEnter = true;
}

// The last argument of each entry repeats the initialiser in Values. Nothing ties the two together
// at compile time, so change both at once.
void TNavigation::ListStoredProperties(fw::TStoredProperties& List) const {
  // The inherited properties go into the list ahead of the ones added here.
  fw::TPersistent::ListStoredProperties(List);
  using N = TNavigation;
  using stored::Choice;
  using stored::Switch;
  // In the order of TAdvanceDirection, adLeftRight 0 and adTopBottom 1; shared by the two
  // direction properties below.
  const std::vector<std::string> directions{"adLeftRight", "adTopBottom"};
  Switch(List, "AllowInsertRow", &N::AllowInsertRow, &N::SetAllowInsertRow, false);
  Switch(List, "AllowDeleteRow", &N::AllowDeleteRow, &N::SetAllowDeleteRow, false);
  Switch(List, "AdvanceOnEnter", &N::AdvanceOnEnter, &N::SetAdvanceOnEnter, false);
  Switch(List, "AdvanceInsert", &N::AdvanceInsert, &N::SetAdvanceInsert, false);
  Switch(List, "AutoGotoWhenSorted", &N::AutoGotoWhenSorted, &N::SetAutoGotoWhenSorted, false);
  Switch(List, "AutoGotoIncremental", &N::AutoGotoIncremental, &N::SetAutoGotoIncremental, false);
  Switch(List, "AutoComboDropSize", &N::AutoComboDropSize, &N::SetAutoComboDropSize, false);
  Switch(List, "AllowClipboardShortCuts", &N::AllowClipboardShortCuts, &N::SetAllowClipboardShortCuts, false);
  Switch(List, "AllowRTFClipboard", &N::AllowRTFClipboard, &N::SetAllowRTFClipboard, false);
  Switch(List, "AllowSmartClipboard", &N::AllowSmartClipboard, &N::SetAllowSmartClipboard, false);
  Switch(List, "AllowClipboardAlways", &N::AllowClipboardAlways, &N::SetAllowClipboardAlways, false);
  Switch(List, "AllowClipboardColGrow", &N::AllowClipboardColGrow, &N::SetAllowClipboardColGrow, true);
  Switch(List, "AllowClipboardRowGrow", &N::AllowClipboardRowGrow, &N::SetAllowClipboardRowGrow, true);
  Choice(List, "ClipboardPasteAction", {"paReplace", "paInsert"}, &N::ClipboardPasteAction,
         &N::SetClipboardPasteAction, paReplace);
  Switch(List, "CopyHTMLTagsToClipboard", &N::CopyHTMLTagsToClipboard, &N::SetCopyHTMLTagsToClipboard, true);
  // This setter fires OnChange on a change, while the one for TabAdvanceDirection stores silently.
  Choice(List, "AdvanceDirection", directions, &N::AdvanceDirection, &N::SetAdvanceDirection, adLeftRight);
  Switch(List, "AdvanceAuto", &N::AdvanceAuto, &N::SetAdvanceAuto, false);
  Switch(List, "AdvanceAutoEdit", &N::AdvanceAutoEdit, &N::SetAdvanceAutoEdit, true);
  Switch(List, "CursorWalkEditor", &N::CursorWalkEditor, &N::SetCursorWalkEditor, false);
  Switch(List, "CursorWalkAlwaysEdit", &N::CursorWalkAlwaysEdit, &N::SetCursorWalkAlwaysEdit, true);
  Switch(List, "MoveRowOnSort", &N::MoveRowOnSort, &N::SetMoveRowOnSort, false);
  Switch(List, "KeepScrollOnSort", &N::KeepScrollOnSort, &N::SetKeepScrollOnSort, false);
  Switch(List, "ImproveMaskSel", &N::ImproveMaskSel, &N::SetImproveMaskSel, false);
  Switch(List, "AlwaysEdit", &N::AlwaysEdit, &N::SetAlwaysEdit, false);
  Choice(List, "InsertPosition", {"pInsertBefore", "pInsertAfter"}, &N::InsertPosition, &N::SetInsertPosition,
         pInsertBefore);
  Switch(List, "LineFeedOnEnter", &N::LineFeedOnEnter, &N::SetLineFeedOnEnter, false);
  // Names follow THomeEndAction: heFirstLastColumn 0, heFirstLastRow 1, heFirstLastCell 2. A value
  // added to the enum needs its name here too.
  Choice(List, "HomeEndKey", {"heFirstLastColumn", "heFirstLastRow", "heFirstLastCell"}, &N::HomeEndKey,
         &N::SetHomeEndKey, heFirstLastColumn);
  Switch(List, "KeepHorizScroll", &N::KeepHorizScroll, &N::SetKeepHorizScroll, false);
  Switch(List, "AllowFmtClipboard", &N::AllowFmtClipboard, &N::SetAllowFmtClipboard, false);
  Switch(List, "TabToNextAtEnd", &N::TabToNextAtEnd, &N::SetTabToNextAtEnd, false);
  Switch(List, "EditSelectAll", &N::EditSelectAll, &N::SetEditSelectAll, true);
  Choice(List, "TabAdvanceDirection", directions, &N::TabAdvanceDirection, &N::SetTabAdvanceDirection,
         adLeftRight);
  Switch(List, "SkipFixedCells", &N::SkipFixedCells, &N::SetSkipFixedCells, true);
  Switch(List, "SkipDisabledRows", &N::SkipDisabledRows, &N::SetSkipDisabledRows, true);
  Switch(List, "AllowCtrlEnter", &N::AllowCtrlEnter, &N::SetAllowCtrlEnter, true);
  Switch(List, "AppendOnArrowDown", &N::AppendOnArrowDown, &N::SetAppendOnArrowDown, false);
  Switch(List, "LeftRightRowSelect", &N::LeftRightRowSelect, &N::SetLeftRightRowSelect, true);
  Switch(List, "MoveScrollOnly", &N::MoveScrollOnly, &N::SetMoveScrollOnly, false);
  Switch(List, "ComboGetUpDown", &N::ComboGetUpDown, &N::SetComboGetUpDown, true);
  Switch(List, "AdvanceOnEnterLoop", &N::AdvanceOnEnterLoop, &N::SetAdvanceOnEnterLoop, true);
  Choice(List, "CursorAdvance", {"caDefault", "caSnake", "caLoop"}, &N::CursorAdvance, &N::SetCursorAdvance,
         caDefault);
}

}  // namespace ui
