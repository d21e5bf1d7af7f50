// The grid's getters of its editors' controls, a program's way to configure them: each asks the kind's editor for
// its control (made on first use where the kind makes it so), and the rich-text kind for its hidden renderer.
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/edit/kinds/rich_edit_kind.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The kind's control, of the class the kind makes.
template <class Control>
Control* ControlOfKind(TVxStringGrid& grid, TEditorType kind) {
  // The cast is not checked at run time: the class named by each getter must be the one its kind
  // makes, or the pointer is used as the wrong type. It also needs the full class definitions,
  // which is why every control's header is included above. A new getter needs both its header and
  // the matching kind.
  return static_cast<Control*>(grid.EditPart().Kinds().Of(kind).Control());
}

}  // namespace

TGridCheckBox* TVxStringGrid::GetCheckBoxEditor() { return ControlOfKind<TGridCheckBox>(*this, edCheckBox); }
TGridCombo* TVxStringGrid::GetComboEditor() { return ControlOfKind<TGridCombo>(*this, edComboEdit); }
TGridSpin* TVxStringGrid::GetSpinEditor() { return ControlOfKind<TGridSpin>(*this, edSpinEdit); }
TGridEditBtn* TVxStringGrid::GetEditBtnEditor() { return ControlOfKind<TGridEditBtn>(*this, edEditBtn); }
// The unit editor is a kind and a class of its own, so edEditBtn cannot stand in for edUnitEditBtn
// here.
TGridUnitEditBtn* TVxStringGrid::GetUnitEditBtnEditor() {
  return ControlOfKind<TGridUnitEditBtn>(*this, edUnitEditBtn);
}
TGridButton* TVxStringGrid::GetButtonEditor() { return ControlOfKind<TGridButton>(*this, edButton); }
// Between edits this control holds a single blank, left by its exit, so the cell's text has to be
// read from the grid and not from here. The memo and the edit with a button do the same.
TGridUniEdit* TVxStringGrid::GetUniEditEditor() { return ControlOfKind<TGridUniEdit>(*this, edUniEdit); }
TGridUniMemo* TVxStringGrid::GetUniMemoEditor() { return ControlOfKind<TGridUniMemo>(*this, edUniMemo); }
TGridUniEditBtn* TVxStringGrid::GetUniEditBtnEditor() { return ControlOfKind<TGridUniEditBtn>(*this, edUniEditBtn); }
// Asks for the control under edUniComboEdit; the same class also serves edUniComboList, which this
// getter does not ask for.
TGridUniCombo* TVxStringGrid::GetUniComboEditor() { return ControlOfKind<TGridUniCombo>(*this, edUniComboEdit); }
TGridDatePicker* TVxStringGrid::GetDatePickerEditor() { return ControlOfKind<TGridDatePicker>(*this, edDateEdit); }
TGridDateTimePicker* TVxStringGrid::GetDateTimePickerEditor() {
  return ControlOfKind<TGridDateTimePicker>(*this, edDateTimeEdit);
}
TVxRichEdit* TVxStringGrid::GetRichEditEditor() { return ControlOfKind<TVxRichEdit>(*this, edRichEdit); }
// Has the same type as the result of GetRichEditEditor but comes from the editor host and not from
// the kind's control, so the two must not be mixed up.
TVxRichEdit* TVxStringGrid::GetRichRenderer() { return RichRendererOf(EditorHost()); }

TVxTrackBarDropDown* TVxStringGrid::GetTrackbarDropDownEditor() {
  return ControlOfKind<TVxTrackBarDropDown>(*this, edTrackbarDropDown);
}
TVxMemoDropDown* TVxStringGrid::GetMemoDropDownEditor() {
  return ControlOfKind<TVxMemoDropDown>(*this, edMemoDropDown);
}
TVxCalculatorDropdown* TVxStringGrid::GetCalculatorDropDownEditor() {
  return ControlOfKind<TVxCalculatorDropdown>(*this, edCalculatorDropDown);
}
TVxTimePickerDropDown* TVxStringGrid::GetTimepickerDropDownEditor() {
  return ControlOfKind<TVxTimePickerDropDown>(*this, edTimePickerDropDown);
}
TVxDetailDropDown* TVxStringGrid::GetDetailPickerDropDownEditor() {
  return ControlOfKind<TVxDetailDropDown>(*this, edDetailDropDown);
}
TVxMultiColumnDropDown* TVxStringGrid::GetGridDropDownEditor() {
  return ControlOfKind<TVxMultiColumnDropDown>(*this, edGridDropDown);
}
TVxColorPickerDropDown* TVxStringGrid::GetColorDropDownEditor() {
  return ControlOfKind<TVxColorPickerDropDown>(*this, edColorPickerDropDown);
}
TVxImagePickerDropDown* TVxStringGrid::GetImageDropDownEditor() {
  return ControlOfKind<TVxImagePickerDropDown>(*this, edImagePickerDropDown);
}
// edVxGridDropDown and edGridDropDown are separate kinds: this one is cast to TVxCustomDropDown,
// the other to TVxMultiColumnDropDown, and swapping the kinds would still compile.
TVxCustomDropDown* TVxStringGrid::GetVxGridDropDownEditor() {
  return ControlOfKind<TVxCustomDropDown>(*this, edVxGridDropDown);
}

}  // namespace ui
