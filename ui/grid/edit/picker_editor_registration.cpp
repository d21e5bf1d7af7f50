// The creators of the grid's nine drop-down cell editors, the embedded-grid accessor and the grid
// drop-down's end of an update, registered with the grid.
#include "framework/classes/object.h"
#include "framework/startup/modules.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/picker_editor_wrappers.h"
#include "ui/grid/edit/picker_editors.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/grid_unit.h"

namespace ui {

namespace {

// Lets the grid make and use its drop-down editors through registered function pointers, without
// naming their classes. Each creator is this template instantiated for one editor class and stored
// under its kind, while the two helpers take the common base and find the concrete editor by a
// cast. The start-up entry runs the whole registration when the modules start.
template <class TEditor>
TVxCustomDropDown* CreateEditor(TVxStringGrid* grid) {
  return fw::Create<TEditor>(grid);
}

// Gives null for any other kind of editor, and for a null one, so the caller must check the
// result.
TVxStringGrid* EmbeddedGridOf(TVxCustomDropDown* editor) {
  auto* gridEditor = dynamic_cast<TGridVxGridDropDown*>(editor);
  return gridEditor != nullptr ? gridEditor->GetGrid() : nullptr;
}

void EndVxGridUpdate(TVxCustomDropDown* editor) {
  // Other editors are passed over without an error.
  if (auto* list = dynamic_cast<TCustomVxGridDropDown*>(editor)) list->EndUpdate();
}

}  // namespace

void RegisterGridPickerEditors() {
  using Kind = TDropDownEditorKind;
  SetDropDownEditorCreator(Kind::Trackbar, CreateEditor<TGridTrackbarDropDown>);
  SetDropDownEditorCreator(Kind::Memo, CreateEditor<TGridMemoDropDown>);
  SetDropDownEditorCreator(Kind::Calculator, CreateEditor<TGridCalculatorDropDown>);
  SetDropDownEditorCreator(Kind::Timepicker, CreateEditor<TGridTimepickerDropDown>);
  SetDropDownEditorCreator(Kind::DetailPicker, CreateEditor<TGridDetailPickerDropDown>);
  SetDropDownEditorCreator(Kind::Grid, CreateEditor<TGridGridDropDown>);
  SetDropDownEditorCreator(Kind::Color, CreateEditor<TGridColorDropDown>);
  SetDropDownEditorCreator(Kind::Image, CreateEditor<TGridImageDropDown>);
  SetDropDownEditorCreator(Kind::VxGrid, CreateEditor<TGridVxGridDropDown>);
  SetEmbeddedGridAccessor(EmbeddedGridOf);
  SetVxGridUpdateEnd(EndVxGridUpdate);
}

void RegisterGridPickerModules() {
  // The grid's modules are registered first, ahead of the entry that depends on them. The creators
  // are not set by this call, only once that entry is run.
  RegisterGridModules();
  fw::Modules().Register({"Grid drop-down cell editors", &RegisterGridPickerEditors, nullptr});
}

}  // namespace ui
