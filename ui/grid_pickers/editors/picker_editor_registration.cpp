// The creators of the grid's nine drop-down cell editors, the embedded-grid accessor and the grid
// drop-down's end of an update, registered with the grid.
#include <string>

#include "framework/classes/class_registry.h"
#include "framework/rtl/object.h"
#include "framework/startup/modules.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid_pickers/editors/picker_editor_wrappers.h"
#include "ui/grid/edit/picker_editors.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

namespace {

// Gives each editor class a plain function of one common signature, whose address the grid can
// keep as the creator for a kind.
template <class TEditor>
TVxCustomDropDown* CreateEditor(fw::TWinControl* grid) {
  return fw::Create<TEditor>(grid);
}

// Stored forms may name the editors as well.
template <class TEditor>
void RegisterEditor(TDropDownEditorKind kind, const char* className) {
  SetDropDownEditorCreator(kind, CreateEditor<TEditor>);
  fw::RegisterPersistentClass<TEditor>(className);
}

// The accessor may be handed any drop-down editor; one of another class yields nullptr, so the
// caller must expect that.
TVxStringGrid* EmbeddedGridOf(TVxCustomDropDown* editor) {
  auto* gridEditor = dynamic_cast<TGridVxGridDropDown*>(editor);
  return gridEditor != nullptr ? gridEditor->GetGrid() : nullptr;
}

// Does nothing for an editor that is not a grid drop-down.
void EndVxGridUpdate(TVxCustomDropDown* editor) {
  if (auto* list = dynamic_cast<TCustomVxGridDropDown*>(editor)) list->EndUpdate();
}

// An empty text selects the first item, any other the item its look-up finds. The text is set
// last, so the edit shows exactly the given text whatever the selection put there. The editor
// itself must not be null.
void FillVxGrid(TVxCustomDropDown* editor, const std::string& text) {
  if (auto* list = dynamic_cast<TCustomVxGridDropDown*>(editor)) {
    list->SetItemIndex(text.empty() ? 0 : list->IndexOfLookup(text));
  }
  editor->SetText(text);
}

}  // namespace

// Fills the grid's tables of creators and hooks. A new editor kind needs its line here.
void RegisterGridPickerEditors() {
  using Kind = TDropDownEditorKind;
  RegisterEditor<TGridTrackbarDropDown>(Kind::Trackbar, "TGridTrackbarDropDown");
  RegisterEditor<TGridMemoDropDown>(Kind::Memo, "TGridMemoDropDown");
  RegisterEditor<TGridCalculatorDropDown>(Kind::Calculator, "TGridCalculatorDropDown");
  RegisterEditor<TGridTimepickerDropDown>(Kind::Timepicker, "TGridTimepickerDropDown");
  RegisterEditor<TGridDetailPickerDropDown>(Kind::DetailPicker, "TGridDetailPickerDropDown");
  RegisterEditor<TGridGridDropDown>(Kind::Grid, "TGridGridDropDown");
  RegisterEditor<TGridColorDropDown>(Kind::Color, "TGridColorDropDown");
  RegisterEditor<TGridImageDropDown>(Kind::Image, "TGridImageDropDown");
  // This kind gets a creator only. Unlike the eight above, its class name is not registered here
  // for stored forms.
  SetDropDownEditorCreator(Kind::VxGrid, CreateEditor<TGridVxGridDropDown>);
  SetEmbeddedGridAccessor(EmbeddedGridOf);
  SetVxGridUpdateEnd(EndVxGridUpdate);
  SetVxGridTextFill(FillVxGrid);
}

// Registers the grid's own modules first, so a program that calls this needs no separate call for
// them. The editors' function is only handed over here, not run.
void RegisterGridPickerModules() {
  RegisterGridModules();
  fw::Modules().Register({"Grid drop-down cell editors", &RegisterGridPickerEditors, nullptr});
}

}  // namespace ui
