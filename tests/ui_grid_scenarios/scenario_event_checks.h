// The grid's change events counted against the changes of the cells, checked after every step of a scenario:
// each change event tells a change the step really made, once, and its handler sees the change in place; an
// edit whose value went into its cell is told.
// - OnCheckBoxChange: the box it names holds the state the event tells, and its cell's text differs from the
//   text the step found (a second event for the same box in one step is a second toggle: its text differs from
//   the one the first event saw);
// - OnCellsChanged of one cell (an edit's write-back): the cell's text differs from the text its editor opened
//   on (the text editor writes the cell as the user types), else from the text the step found, and from the text
//   an earlier event of the step saw; and a user's step that closed an editor open at its start, whose cell then
//   holds another text than the editor opened on, was told by one (while the columns stand as the step found
//   them);
// - OnEditChange: within one edit, each tells a text other than the one told before it.
// Cells are followed by their rows' keys (the runner's key column), so rows that move keep their texts; a row
// without a key yet (new in the step) is no row the step found.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

class ChangeEventChecks {
 public:
  // Chains onto the grid's change events (the handlers already bound keep running after the check); keyCol is
  // the real column of the rows' keys, which the runner keeps up to date. Install after every other handler of
  // the scenario is bound.
  void Install(TVxStringGrid* grid, const int* keyCol);
  // Before a step (user: one the user takes): the cells as the step finds them, and which cell an open editor
  // edits.
  void BeginStep(bool user = false);
  // After the step (or a part of it that is checked on its own): what differs, empty when every event told a
  // change; the cells as they are now become those the next part finds.
  std::string Problem();

 private:
  using CellKey = std::pair<std::string, int>;  // the row's key and the real column
  std::optional<CellKey> KeyOfCell(int realCol, int row) const;
  std::string TextAt(const CellKey& cell) const;
  // The text a cell held before the change under way: as an editor opened on it, else as the step found it.
  std::optional<std::string> TextBefore(const CellKey& cell) const;
  // The header texts of the real columns: the columns stand as the step found them while these are the same.
  std::vector<std::string> ColumnHeads() const;
  bool ColumnsAsFound() const;
  void Note(const std::string& problem);
  void CheckBoxChanged(int realCol, int row, bool state);
  void CellsChanged(int left, int top, int right, int bottom);
  void EditChanged(const std::string& text);

  TVxStringGrid* grid_ = nullptr;
  const int* keyCol_ = nullptr;
  bool userStep_ = false;
  std::map<CellKey, std::string> found_;
  std::vector<std::string> heads_;
  // The cells editors opened on in the edit under way, with their texts then.
  std::map<CellKey, std::string> opened_;
  // What the events of the step saw: a cell's text at its last event.
  std::map<CellKey, std::string> seenByCheckBox_;
  std::map<CellKey, std::string> seenByCellsChanged_;
  std::vector<CellKey> toldCells_;
  // The cell an editor open at the step's start edits, with its text then.
  std::optional<CellKey> editedCell_;
  // The last text OnEditChange told in the open edit; none once an editor opens.
  std::optional<std::string> lastEditText_;
  std::string problem_;
};

}  // namespace ui::scenarios
