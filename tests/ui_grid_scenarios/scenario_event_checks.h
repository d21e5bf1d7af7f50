// The grid's change events counted against the changes of the cells, checked after every step of a scenario:
// each change event tells a change the step really made, once, and its handler sees the change in place.
// - OnCheckBoxChange: the box it names holds the state the event tells, and its cell's text differs from the
//   text the step found (a second event for the same box in one step is a second toggle: its text differs from
//   the one the first event saw);
// - OnEditChange: within one edit, each tells a text other than the one told before it.
// Cells are followed by their rows' keys (the runner's key column), so rows that move keep their texts; a row
// without a key yet (new in the step) is no row the step found, nor is a cell of a column that moved or came.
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
  // Before a step: the cells as the step finds them.
  void BeginStep();
  // After the step (or a part of it that is checked on its own): what differs, empty when every event told a
  // change; the cells as they are now become those the next part finds.
  std::string Problem();

 private:
  using CellKey = std::pair<std::string, int>;  // the row's key and the real column
  std::optional<CellKey> KeyOfCell(int realCol, int row) const;
  // The header texts of the real columns: the columns stand as the step found them while these are the same.
  std::vector<std::string> ColumnHeads() const;
  void Note(const std::string& problem);
  void CheckBoxChanged(int realCol, int row, bool state);
  void EditChanged(const std::string& text);

  TVxStringGrid* grid_ = nullptr;
  const int* keyCol_ = nullptr;
  std::map<CellKey, std::string> found_;
  std::vector<std::string> heads_;
  // What the events of the step saw: a box's cell text at its last event.
  std::map<CellKey, std::string> seenByCheckBox_;
  // The last text OnEditChange told in the open edit; none once an editor opens.
  std::optional<std::string> lastEditText_;
  std::string problem_;
};

}  // namespace ui::scenarios
