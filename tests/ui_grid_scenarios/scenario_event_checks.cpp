#include "tests/ui_grid_scenarios/scenario_event_checks.h"

#include <functional>
#include <sstream>

#include "framework/controls/grid_types.h"
#include "tests/ui_grid_scenarios/chained_check.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void ChangeEventChecks::Install(TVxStringGrid* grid, const int* keyCol) {
  grid_ = grid;
  keyCol_ = keyCol;
  ChainCheck(grid->OnCheckBoxChange, [this](int col, int row, bool state) { CheckBoxChanged(col, row, state); });
  ChainCheck(grid->OnEditChange, [this](int, int, const std::string& text) { EditChanged(text); });
  // Each opening of an editor starts a new edit.
  ChainCheck(grid->OnGetEditorType, [this](int, int, TEditorType&) { lastEditText_.reset(); });
  BeginStep();
}

std::optional<ChangeEventChecks::CellKey> ChangeEventChecks::KeyOfCell(int realCol, int row) const {
  if (row < 0 || row >= grid_->RowCount() || realCol < 0) return std::nullopt;
  const std::string key = grid_->GetRawCellText(*keyCol_, row);
  if (key.empty()) return std::nullopt;
  return CellKey{key, realCol};
}

void ChangeEventChecks::Note(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

void ChangeEventChecks::BeginStep() {
  found_.clear();
  seenByCheckBox_.clear();
  problem_.clear();
  if (grid_ == nullptr) return;
  heads_ = ColumnHeads();
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  for (int row = 0; row < grid_->RowCount(); ++row) {
    const std::string key = grid_->GetRawCellText(*keyCol_, row);
    if (key.empty()) continue;
    for (int col = 0; col < realCols; ++col) found_[{key, col}] = grid_->GetRawCellText(col, row);
  }
}

void ChangeEventChecks::CheckBoxChanged(int realCol, int row, bool state) {
  const std::optional<CellKey> cell = KeyOfCell(realCol, row);
  if (!cell || ColumnHeads() != heads_) return;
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

void ChangeEventChecks::EditChanged(const std::string& text) {
  if (lastEditText_ && *lastEditText_ == text) {
    Note("OnEditChange told " + Quoted(text) + " twice in a row in one edit");
  }
  lastEditText_ = text;
}

std::string ChangeEventChecks::Problem() {
  std::string problem = problem_;
  BeginStep();
  return problem;
}

}  // namespace ui::scenarios
