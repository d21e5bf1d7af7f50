// The grid's change events counted against the changes of the cells, checked after every step of a scenario:
// each change event tells a change the step really made, once, and its handler sees the change in place.
// - OnCheckBoxChange: the box it names holds the state the event tells, and its cell's text differs from the
//   text the step found (a second event for the same box in one step is a second toggle: its text differs from
//   the one the first event saw);
// - OnCellsChanged of one cell (an edit's write-back; a merged area's base cell): the cell's text differs from the
//   text it held before the write-back: the text its editor opened on (the text editor writes the cell as the user
//   types), or the text a program's step wrote into the cell while the edit was under way (its editor shown or its
//   value waiting for its check; what the step's keys typed into the editor, a paste, is the user's), else the
//   text the step found; and from the text an earlier event of the step saw (OnEditChange is counted against
//   the editor's text in scenario_edit_change_checks.h);
// - an edit a user's step closes, whose cell then holds another text than it held apart from the edit, told that
//   change: one OnCellsChanged named its cell in the step (in a user's step and at the scenario's end); the cell
//   goes with its column where the step moved the columns;
// - OnCellValidate (OnCellValidateWide) of an edit the check saw open: the value it checks differs from the text
//   the cell held before the edit, and from the text an earlier accepted check of the step stored;
// - OnCellsChanged of a block of cells (a paste, a cut) in a step of a user's changes that leaves the rows and
//   columns where they were: a cell inside it holds another text than it held before (as the step found it, or as
//   an earlier event of the step saw it); cells of a row without a key yet tell nothing;
// - every cell a step of a user's changes changed (a data row's cell that then holds another text than the step
//   found) was named by one of these events: a box by its OnCheckBoxChange, whose last one saw the text the box
//   kept, any other cell by an OnCellsChanged; the cell of an edit still under way and the footer's calculated row
//   aside.
// Cells are followed by their rows' keys (the runner's key column), so rows that move keep their texts; a row
// without a key yet (new in the step) is no row the step found, nor is a cell of a column that moved or came.
#pragma once

#include <map>
#include <optional>
#include <set>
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
  // footerKey: the key of the row whose cells the footer works out (empty for none); columnsFrom: the column each
  // real column came from when the runner's model took in a new order of the columns in the step (empty when none
  // moved), which the first row's texts cannot tell where two columns hold the same.
  void Install(TVxStringGrid* grid, const int* keyCol, const std::string* footerKey,
               const std::vector<int>* columnsFrom);
  // Before a step (user: one the user takes; closing: the edit the step closes must tell its change, as a user's
  // step does; usersChanges: every change of the step is a user's, and each must be told, as the changes of a
  // program's copy and paste by the keys are): the cells as the step finds them, and which cell an open editor
  // edits.
  void BeginStep(bool user = false, bool closing = false, bool usersChanges = false);
  // After the step (or a part of it that is checked on its own): what differs, empty when every event told a
  // change; the cells as they are now become those the next part finds.
  std::string Problem();
  // The runner, as the program, wrote a cell itself in the step (real column, row), after whatever else the step
  // did: its text is the program's even where the step closed an editor.
  void ProgramWrote(int realCol, int row, const std::string& text);
  // The step's keys went into the open editor (a paste into it): what its cell then holds is the user's, in
  // whatever form the editor writes it, never a program's write under the edit.
  void KeysIntoEditor() { keysIntoEditor_ = true; }
  // The runner's model knows the step moved no column, whatever the first row's texts now read (a load wrote
  // them): the columns stand as the step found them.
  void ColumnsKept() { columnsKept_ = true; }

 private:
  using CellKey = std::pair<std::string, int>;  // the row's key and the real column
  std::optional<CellKey> KeyOfCell(int realCol, int row) const;
  std::string TextAt(const CellKey& cell) const;
  // The text a cell held before the change under way: as an editor opened on it (or as a program's step wrote
  // it while the editor was open), else as the step found it.
  std::optional<std::string> TextBefore(const CellKey& cell) const;
  // The first row's texts of the real columns (a cell under edit or a box toggled in the step, `toggled` among
  // them, marked as such): the columns stand as the step found them while these are the same.
  std::vector<std::string> ColumnHeads(const std::optional<CellKey>& toggled = std::nullopt) const;
  bool ColumnsAsFound(const std::optional<CellKey>& toggled = std::nullopt) const;
  // The rows stand as the step found them: as many shown, and as many in all (a row removed while a filter is
  // off for a while leaves as many shown as before).
  bool RowsAsFound() const;
  bool EditUnderWay() const;
  // The cell of the edit under way (its editor shown or its value waiting for its check); none without one.
  std::optional<CellKey> EditUnderWayCell() const;
  // An edit under way as the step began and closed by it, its cell holding another text than it held, with no
  // OnCellsChanged for it.
  void CheckClosedEditTold();
  void Note(const std::string& problem);
  void CheckBoxChanged(int realCol, int row, bool state);
  void CellsChanged(int left, int top, int right, int bottom);
  // An OnCellsChanged that is no edit's write-back the check saw: the cells it names, the change among them.
  void BlockChanged(int left, int top, int right, int bottom);
  void Validated(int realCol, int row, const std::string& value);
  void EditChanged(const std::string& text);
  // Every cell a user's step changed was named by an event of that change.
  void CheckChangesTold();

  TVxStringGrid* grid_ = nullptr;
  const int* keyCol_ = nullptr;
  const std::string* footerKey_ = nullptr;
  const std::vector<int>* columnsFrom_ = nullptr;
  bool columnsKept_ = false;
  int rowsFound_ = 0;
  int allRowsFound_ = 0;  // shown and hidden
  std::vector<std::string> keysFound_;  // by display row
  bool userStep_ = false;
  bool closingStep_ = false;
  bool usersChanges_ = false;
  bool keysIntoEditor_ = false;
  std::map<CellKey, std::string> found_;
  std::vector<std::string> heads_;
  // The cells editors opened on in the edit under way, with the texts they hold apart from the edit.
  std::map<CellKey, std::string> opened_;
  // Those of them whose text apart from the edit was taken for a program's write during the edit.
  std::set<CellKey> programsText_;
  // What the events of the step saw: a cell's text at its last event.
  std::map<CellKey, std::string> seenByCheckBox_;
  std::map<CellKey, std::string> seenByCellsChanged_;
  // Whether an editor was open at the step's start.
  bool editorOpen_ = false;
  // The edit under way at the step's start (its editor shown or its value waiting for its check): its cell, a
  // merged area's base, with the text the cell held apart from it; every cell one OnCellsChanged named in the step.
  std::optional<std::pair<CellKey, std::string>> underWay_;
  std::set<CellKey> told_;
  // The cells of the blocks OnCellsChanged named in the step, with the texts they held at its last event.
  std::map<CellKey, std::string> seenByBlock_;
  // The cells the program wrote itself in the step (a merged area's base), with the texts it wrote.
  std::map<CellKey, std::string> programWrote_;
  // The last text OnEditChange told in the step.
  std::optional<std::string> toldInStep_;
  std::string problem_;
};

}  // namespace ui::scenarios
