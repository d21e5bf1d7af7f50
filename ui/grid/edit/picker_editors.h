#pragma once
// The grid's drop-down cell editors live in ui_grid_pickers, above the grid. A program (or test program)
// that links them calls RegisterGridPickerEditors once at start-up, before a grid edits a drop-down kind:
// it registers the nine editors' creators and the embedded-grid accessor with the grid
// (dropdown_editor_creators.h). Main thread only.
namespace ui {

void RegisterGridPickerEditors();
// The start-up of everything a grid with drop-down cell editors needs: the grid's modules (and through
// them the drop-downs' and the foundation's, RegisterGridModules), then the editors' creators registered
// at the start. Call before the modules start.
void RegisterGridPickerModules();

}  // namespace ui
