#pragma once
// The grid's nine drop-down cell editors are built on the drop-down controls and one of them on the grid
// drop-down, which itself embeds a grid: they live in the library above the grid (ui_grid_pickers). That
// library registers one creator per kind here (RegisterGridPickerEditors, ui/grid/edit/picker_editors.h);
// the drop-down kinds call the creator on first use, with the grid as the owner. Without a registered creator a
// getter returns nothing and cells of that kind are not edited.
//
// The table is process-wide and written only from the main thread, before or between edits.
namespace fw {
class TWinControl;
}

namespace ui {

class TVxCustomDropDown;
class TVxStringGrid;

enum class TDropDownEditorKind {
  Trackbar,
  Memo,
  Calculator,
  Timepicker,
  DetailPicker,
  Grid,
  Color,
  Image,
  VxGrid,
};
constexpr int kDropDownEditorKinds = static_cast<int>(TDropDownEditorKind::VxGrid) + 1;

// Makes the kind's editor owned by the grid (the kind parents it to the grid, hides it and sets it up).
using TDropDownEditorCreator = TVxCustomDropDown* (*)(fw::TWinControl* grid);
// The grid embedded in an editor of kind VxGrid.
using TEmbeddedGridAccessor = TVxStringGrid* (*)(TVxCustomDropDown* editor);

void SetDropDownEditorCreator(TDropDownEditorKind kind, TDropDownEditorCreator creator);
// Null when none is registered.
TDropDownEditorCreator DropDownEditorCreator(TDropDownEditorKind kind);
void SetEmbeddedGridAccessor(TEmbeddedGridAccessor accessor);
TEmbeddedGridAccessor EmbeddedGridAccessor();
// The grid embedded in an editor of kind VxGrid keeps its header row fixed (nothing without an accessor).
void KeepEmbeddedHeaderRowFixed(TVxCustomDropDown* editor);

// The grid drop-down's end of an update (its lookup list rebuilt from the rows the OnGetEditorProp handler
// filled); the grid calls it for an editor of kind VxGrid when the editor is shown. Null: nothing rebuilt.
using TDropDownUpdateEnd = void (*)(TVxCustomDropDown* editor);
void SetVxGridUpdateEnd(TDropDownUpdateEnd updateEnd);
TDropDownUpdateEnd VxGridUpdateEnd();

}  // namespace ui
