#pragma once
// The grid's drop-down cell editors live in ui_grid_pickers, above the grid. A program (or test program)
// that links them calls RegisterGridPickerEditors once at start-up, before a grid edits a drop-down kind:
// it registers the nine editors' creators and the embedded-grid accessor with the grid
// (dropdown_editor_creators.h). Main thread only.
namespace ui {

void RegisterGridPickerEditors();

}  // namespace ui
