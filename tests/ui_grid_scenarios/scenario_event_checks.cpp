#include "tests/ui_grid_scenarios/scenario_event_checks.h"

#include <functional>
#include <sstream>

#include "framework/controls/grid_types.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

namespace {

// Runs the check with the event's arguments after the sender, then the handler bound before.
template <class Event, class Check>
void ChainCheck(Event& event, Check check) {
  event = [check, prior = event](fw::TObject* sender, auto&&... args) {
    check(args...);
    if (prior) prior(sender, std::forward<decltype(args)>(args)...);
  };
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void ChangeEventChecks::Install(TVxStringGrid* grid, const int* keyCol) {
  grid_ = grid;
  keyCol_ = keyCol;
  ChainCheck(grid->OnCheckBoxChange, [this](int col, int row, bool state) { CheckBoxChanged(col, row, state); });
  ChainCheck(grid->OnCellsChanged,
             [this](const fw::TRect& cells) { CellsChanged(cells.Left, cells.Top, cells.Right, cells.Bottom); });
  ChainCheck(grid->OnEditChange, [this](int, int, const std::string& text) { EditChanged(text); });
  // Each opening of an editor starts a new edit, of the text its cell holds.
  ChainCheck(grid->OnGetEditorType, [this](int col, int row, TEditorType&) {
    lastEditText_.reset();
    if (const std::optional<CellKey> cell = KeyOfCell(col, row)) opened_.emplace(*cell, grid_->GetRawCellText(col, row));
  });
  BeginStep();
}

std::optional<ChangeEventChecks::CellKey> ChangeEventChecks::KeyOfCell(int realCol, int row) const {
  if (row < 0 || row >= grid_->RowCount() || realCol < 0) return std::nullopt;
  const std::string key = grid_->GetRawCellText(*keyCol_, row);
  if (key.empty()) return std::nullopt;
  return CellKey{key, realCol};
}

std::string ChangeEventChecks::TextAt(const CellKey& cell) const {
  for (int row = 0; row < grid_->RowCount(); ++row) {
    if (grid_->GetRawCellText(*keyCol_, row) == cell.first) return grid_->GetRawCellText(cell.second, row);
  }
  return std::string();
}

void ChangeEventChecks::Note(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

std::optional<std::string> ChangeEventChecks::TextBefore(const CellKey& cell) const {
  if (const auto opened = opened_.find(cell); opened != opened_.end()) return opened->second;
  if (const auto found = found_.find(cell); found != found_.end()) return found->second;
  return std::nullopt;
}

void ChangeEventChecks::BeginStep(bool user) {
  userStep_ = user;
  found_.clear();
  seenByCheckBox_.clear();
  seenByCellsChanged_.clear();
  toldCells_.clear();
  editedCell_.reset();
  problem_.clear();
  if (grid_ == nullptr) return;
  // An edit whose columns moved since it opened names its cell by another column now.
  std::vector<std::string> heads = ColumnHeads();
  if (!grid_->Editing() || heads != heads_) opened_.clear();
  heads_ = std::move(heads);
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  for (int row = 0; row < grid_->RowCount(); ++row) {
    const std::string key = grid_->GetRawCellText(*keyCol_, row);
    if (key.empty()) continue;
    for (int col = 0; col < realCols; ++col) found_[{key, col}] = grid_->GetRawCellText(col, row);
  }
  if (grid_->Editing()) {
    const TDisplCell edited = grid_->EditPart().EditedCell();
    if (edited.Col.Index() >= 0 && edited.Col.Index() < grid_->ColCount()) {
      editedCell_ = KeyOfCell(grid_->RealOf(edited.Col).Index(), edited.Row.Index());
    }
  }
}

void ChangeEventChecks::CheckBoxChanged(int realCol, int row, bool state) {
  const std::optional<CellKey> cell = KeyOfCell(realCol, row);
  if (!cell || !ColumnsAsFound()) return;
  bool checked = false;
  if (grid_->GetCheckBoxState(realCol, grid_->RealRowIndex(row), checked) && checked != state) {
    Note("OnCheckBoxChange told " + std::string(state ? "checked" : "unchecked") + " for the box of (" +
         std::to_string(realCol) + ", " + std::to_string(row) + "), which its handler found " +
         (checked ? "checked" : "unchecked"));
  }
  const std::string now = grid_->GetRawCellText(realCol, row);
  const auto seen = seenByCheckBox_.find(*cell);
  const auto found = found_.find(*cell);
  const std::string before = seen != seenByCheckBox_.end() ? seen->second
                             : found != found_.end()       ? found->second
                                                           : std::string();
  if ((seen != seenByCheckBox_.end() || found != found_.end()) && before == now) {
    Note("OnCheckBoxChange for the box of (" + std::to_string(realCol) + ", " + std::to_string(row) +
         ") whose text stayed " + Quoted(now) + (seen != seenByCheckBox_.end() ? " since its last event" : ""));
  }
  seenByCheckBox_[*cell] = now;
}

std::vector<std::string> ChangeEventChecks::ColumnHeads() const {
  std::vector<std::string> heads;
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  for (int col = 0; col < realCols; ++col) heads.push_back(grid_->RowCount() > 0 ? grid_->GetRawCellText(col, 0) : "");
  return heads;
}

bool ChangeEventChecks::ColumnsAsFound() const { return ColumnHeads() == heads_; }

void ChangeEventChecks::CellsChanged(int left, int top, int right, int bottom) {
  // One cell: the write-back of an edit. The events of whole rows, columns and loads tell other changes; a
  // cell of a column that moved or came since the step began is no cell the step found.
  if (left != right || top != bottom || !ColumnsAsFound()) return;
  const std::optional<CellKey> cell = KeyOfCell(left, top);
  if (!cell) return;
  const std::string now = grid_->GetRawCellText(left, top);
  const auto seen = seenByCellsChanged_.find(*cell);
  const std::optional<std::string> before = seen != seenByCellsChanged_.end() ? seen->second : TextBefore(*cell);
  opened_.erase(*cell);
  if (before && *before == now) {
    Note("OnCellsChanged for the cell (" + std::to_string(left) + ", " + std::to_string(top) + ") whose text stayed " +
         Quoted(now) + (seen != seenByCellsChanged_.end() ? " since its last event" : ""));
  }
  seenByCellsChanged_[*cell] = now;
  toldCells_.push_back(*cell);
}

void ChangeEventChecks::EditChanged(const std::string& text) {
  if (lastEditText_ && *lastEditText_ == text) {
    Note("OnEditChange told " + Quoted(text) + " twice in a row in one edit");
  }
  lastEditText_ = text;
}

std::string ChangeEventChecks::Problem() {
  std::string problem = problem_;
  // An edit whose value went into its cell, its editor closed, is told.
  if (problem.empty() && userStep_ && editedCell_ && !grid_->Editing() && ColumnsAsFound()) {
    const std::optional<std::string> before = TextBefore(*editedCell_);
    const std::string now = TextAt(*editedCell_);
    bool told = false;
    for (const CellKey& cell : toldCells_) told = told || cell == *editedCell_;
    if (before && *before != now && !told) {
      problem = "the edit of the cell of row " + editedCell_->first + ", column " + std::to_string(editedCell_->second) +
                " wrote " + Quoted(now) + " over " + Quoted(*before) + " and OnCellsChanged told nothing";
    }
  }
  BeginStep();
  return problem;
}

}  // namespace ui::scenarios
