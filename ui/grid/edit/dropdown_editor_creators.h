#pragma once
// The grid's nine drop-down cell editors are built on the drop-down controls and one of them on the grid
// drop-down, which itself embeds a grid: they live in the library above the grid (ui_grid_pickers). That
// library registers one creator per kind here (RegisterGridPickerEditors, ui/grid/edit/picker_editors.h);
// the drop-down kinds call the creator on first use, with the grid as the owner. Without a registered creator a
// getter returns nothing and cells of that kind are not edited.
//
// The table is process-wide and written only from the main thread, before or between edits.
#include <string>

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

// The grid drop-down takes a cell's text as the editor opens: the row the text names becomes its value (the
// first whose lookup text is the text, the first row for an empty text), then the text. The grid calls it
// for an editor of kind VxGrid; null: the text alone is written.
using TDropDownTextFill = void (*)(TVxCustomDropDown* editor, const std::string& text);
void SetVxGridTextFill(TDropDownTextFill fill);
TDropDownTextFill VxGridTextFill();

}  // namespace ui
