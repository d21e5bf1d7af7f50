/*
 * Holds the grid's mouse settings, copies them and lists them for storing. The switches sit
 * together in v_, with the combo items in a list beside it. Most setters in the class just write
 * their field; the three defined here also notify the grid through OnRepaint, OnChange or
 * OnEditOff, after the new value is in place, so a handler reads the current settings.
 */
#include "ui/grid/settings/mouse_actions.h"

#include "ui/foundation/fire_event.h"
#include "ui/grid/settings/stored_settings.h"

namespace ui {

void TMouseActions::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TMouseActions*>(Source);
  if (source == nullptr) return;
  // Copying the struct goes round the setters, so no event fires and HotmailRowSelect does not
  // switch on its companions; they arrive as the source has them.
  v_ = source->v_;
  fixedComboValues_.Assign(&source->fixedComboValues_);
}

void TMouseActions::SetHotmailRowSelect(bool Value) {
  v_.hotmailRowSelect = Value;
  // The coupling works one way: switching it off again leaves DisjunctRowSelect and CheckAllCheck
  // on, whatever they were before.
  if (Value) {
    v_.disjunctRowSelect = true;
    v_.checkAllCheck = true;
  }
  // There is no test for an equal value, so writing the same one twice asks for two repaints.
  FireEvent(Completed(), OnRepaint, this);
}

void TMouseActions::SetWheelAction(TWheelAction Value) {
  // An equal value ends here, so OnChange reports real changes only.
  if (v_.wheelAction == Value) return;
  v_.wheelAction = Value;
  FireEvent(Completed(), OnChange, this);
}

void TMouseActions::SetEditOnDblClickOnly(bool Value) {
  v_.editOnDblClickOnly = Value;
  // Writing true fires even if it was true already; writing false is silent.
  if (Value) FireEvent(Completed(), OnEditOff, this);
}

void TMouseActions::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using M = TMouseActions;
  using stored::Choice;
  using stored::Switch;
  // The names follow the order of their enums, fceLeftClick being 2 in both; no values are passed
  // along, so a change to an enum has to be made here too.
  const std::vector<std::string> edits{"fceNone", "fceDblClick", "fceLeftClick", "fceRightClick"};
  const std::vector<std::string> editors{"fceEdit", "fceComboEdit", "fceComboList"};
  // The last argument repeats the initialiser in Values, and the two must be changed together.
  Switch(List, "ColSelect", &M::ColSelect, &M::SetColSelect, false);
  Switch(List, "RowSelect", &M::RowSelect, &M::SetRowSelect, false);
  Switch(List, "AllSelect", &M::AllSelect, &M::SetAllSelect, false);
  Switch(List, "DirectEdit", &M::DirectEdit, &M::SetDirectEdit, false);
  Switch(List, "DirectComboDrop", &M::DirectComboDrop, &M::SetDirectComboDrop, false);
  Switch(List, "DirectComboClose", &M::DirectComboClose, &M::SetDirectComboClose, false);
  Switch(List, "DirectDateClose", &M::DirectDateClose, &M::SetDirectDateClose, false);
  Switch(List, "DirectDateDrop", &M::DirectDateDrop, &M::SetDirectDateDrop, false);
  Switch(List, "DisjunctRowSelect", &M::DisjunctRowSelect, &M::SetDisjunctRowSelect, false);
  Switch(List, "DisjunctColSelect", &M::DisjunctColSelect, &M::SetDisjunctColSelect, false);
  Switch(List, "AllColumnSize", &M::AllColumnSize, &M::SetAllColumnSize, false);
  Switch(List, "AllRowSize", &M::AllRowSize, &M::SetAllRowSize, false);
  Switch(List, "CaretPositioning", &M::CaretPositioning, &M::SetCaretPositioning, false);
  Switch(List, "SizeFixedCol", &M::SizeFixedCol, &M::SetSizeFixedCol, false);
  Switch(List, "SizeFixedRow", &M::SizeFixedRow, &M::SetSizeFixedRow, false);
  Switch(List, "DisjunctCellSelect", &M::DisjunctCellSelect, &M::SetDisjunctCellSelect, false);
  Choice(List, "FixedRowsEdit", edits, &M::FixedRowsEdit, &M::SetFixedRowsEdit, fceNone);
  Choice(List, "FixedColsEdit", edits, &M::FixedColsEdit, &M::SetFixedColsEdit, fceNone);
  Choice(List, "FixedRowsEditor", editors, &M::FixedRowsEditor, &M::SetFixedRowsEditor, fceEdit);
  Choice(List, "FixedColsEditor", editors, &M::FixedColsEditor, &M::SetFixedColsEditor, fceEdit);
  // This setter also writes DisjunctRowSelect, listed before it, and CheckAllCheck, listed after
  // it, so its place in the order matters.
  Switch(List, "HotmailRowSelect", &M::HotmailRowSelect, &M::SetHotmailRowSelect, false);
  Switch(List, "RangeSelectAndEdit", &M::RangeSelectAndEdit, &M::SetRangeSelectAndEdit, false);
  Switch(List, "NoAutoRangeScroll", &M::NoAutoRangeScroll, &M::SetNoAutoRangeScroll, false);
  Switch(List, "PreciseCheckBoxCheck", &M::PreciseCheckBoxCheck, &M::SetPreciseCheckBoxCheck, false);
  Switch(List, "PreciseNodeClick", &M::PreciseNodeClick, &M::SetPreciseNodeClick, true);
  Switch(List, "CheckAllCheck", &M::CheckAllCheck, &M::SetCheckAllCheck, false);
  Switch(List, "NodeAllExpandContract", &M::NodeAllExpandContract, &M::SetNodeAllExpandContract, false);
  Switch(List, "MoveRowOnNodeClick", &M::MoveRowOnNodeClick, &M::SetMoveRowOnNodeClick, false);
  Switch(List, "RowSelectPersistent", &M::RowSelectPersistent, &M::SetRowSelectPersistent, false);
  Switch(List, "SelectOnRightClick", &M::SelectOnRightClick, &M::SetSelectOnRightClick, false);
  Switch(List, "NoScrollOnPartialRow", &M::NoScrollOnPartialRow, &M::SetNoScrollOnPartialRow, false);
  // Stored as it is, without a range check; 0 leaves the step to the grid.
  stored::Number(List, "WheelIncrement", &M::WheelIncrement, &M::SetWheelIncrement, 0);
  Choice(List, "WheelAction", {"waMoveSelection", "waScroll"}, &M::WheelAction, &M::SetWheelAction,
         waMoveSelection);
  Switch(List, "AutoSizeColOnDblClick", &M::AutoSizeColOnDblClick, &M::SetAutoSizeColOnDblClick, true);
  Switch(List, "EditOnDblClickOnly", &M::EditOnDblClickOnly, &M::SetEditOnDblClickOnly, false);
  Switch(List, "DisjunctRowSelectNoCtrl", &M::DisjunctRowSelectNoCtrl, &M::SetDisjunctRowSelectNoCtrl, false);
  // Listed as an object through its getter alone: the list belongs to this object and is never
  // replaced, only its items change.
  List.Object<M>("FixedComboValues", [](M* o) { return o->FixedComboValues(); });
}

}  // namespace ui
