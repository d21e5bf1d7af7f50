#include "tests/ui_grid_scenarios/state_checks.h"

#include <windows.h>

#include "framework/controls/inplace_edit.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {
namespace {

bool Shown(fw::TWinControl* control) {
  return control != nullptr && control->HandleAllocated() && IsWindowVisible(control->Handle());
}

}  // namespace

std::string EditingAnswerProblem(TVxStringGrid& grid) {
  const bool textEditor = Shown(grid.GetInplaceEditor());
  const bool editControl = Shown(grid.EditPart().EditControl());
  const bool checkBox = Shown(grid.GetCheckBoxEditor());
  const bool shown = textEditor || editControl || checkBox;
  // An editor whose cell is out of view is hidden until the cell comes back.
  const fw::TRect cell = grid.CellRect(grid.Col(), grid.Row());
  const bool inView = !cell.IsEmpty();
  std::string problem;
  if (grid.Editing() && !shown && inView) problem = "the grid says it edits, but no editor is shown";
  if (!grid.Editing() && shown) {
    problem = std::string("the grid says it does not edit, but ") +
              (textEditor ? "its text editor" : editControl ? "an editor control" : "its check box editor") +
              " is shown";
  }
  if (problem.empty() && grid.EditorMode() && !grid.Editing()) {
    problem = "the text editor is on, but the grid does not edit";
  }
  return problem;
}

std::string FilterAnswerProblem(const TVxStringGrid& grid, int modelHideLevels, bool nodesLevel) {
  // Contracting every node hides their rows at a level of their own, below or over the filter's, which the grid
  // keeps until they are all expanded: the model then counts no levels. Never more than the two.
  if (nodesLevel) {
    if (grid.FilterActive() && grid.HideLevel() == 0) return "the filter is on with no hide level";
    if (grid.FilterActive() && grid.HideLevel() > 2)
      return "the filter is on with " + std::to_string(grid.HideLevel()) + " hide levels";
    if (!grid.FilterActive() && grid.HideLevel() > 1)
      return "the filter is off with " + std::to_string(grid.HideLevel()) + " hide levels";
    return {};
  }
  if (grid.FilterActive() != (grid.HideLevel() > 0)) {
    return std::string("the filter is ") + (grid.FilterActive() ? "on" : "off") + " with " +
           std::to_string(grid.HideLevel()) + " hide levels";
  }
  if (grid.HideLevel() != modelHideLevels) {
    return "the rows are hidden at " + std::to_string(grid.HideLevel()) + " levels, not " +
           std::to_string(modelHideLevels);
  }
  return {};
}

std::string RepaintProblem(TVxStringGrid& grid) {
  if (!grid.HandleAllocated() || !IsWindowVisible(grid.Handle())) return {};
  const int before = grid.PaintPass();
  RedrawWindow(grid.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (grid.PaintPass() != before) return {};
  return "the window did not paint";
}

}  // namespace ui::scenarios
