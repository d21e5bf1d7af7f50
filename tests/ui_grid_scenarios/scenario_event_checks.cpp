#include "tests/ui_grid_scenarios/scenario_event_checks.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "framework/controls/grid_types.h"
#include "tests/ui_grid_scenarios/chained_check.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A first-row cell under edit, which tells nothing of the columns.
const char kEditedHead[] = "\x01(edited)";

// The same columns: every head the same, but for a cell under edit in either. One head that differs while no
// head is under edit is a cell of the first row written (a program's write there): no rearrangement of the
// columns changes a single head, and adding or taking columns changes their count.
bool SameColumns(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  int differing = 0;
  bool edited = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == kEditedHead || b[i] == kEditedHead) {
      edited = true;
    } else if (a[i] != b[i]) {
      ++differing;
    }
  }
  return differing == 0 || (differing == 1 && !edited);
}

// A text without the marks the search bar's highlight puts around its matches: how a cell shows a match is no
// change of what it holds.
std::string Unmarked(const std::string& text) {
  if (text.find("<hi>") == std::string::npos) return text;
  std::string plain;
  UnhighlightText(text, "hi", plain);
  return plain;
}

}  // namespace

void ChangeEventChecks::Install(TVxStringGrid* grid, const int* keyCol, const std::string* footerKey,
                                const std::vector<int>* columnsFrom) {
  grid_ = grid;
  keyCol_ = keyCol;
  footerKey_ = footerKey;
  columnsFrom_ = columnsFrom;
  ChainCheck(grid->OnCheckBoxChange, [this](int col, int row, bool state) { CheckBoxChanged(col, row, state); });
  ChainCheck(grid->OnCellsChanged,
             [this](const fw::TRect& cells) { CellsChanged(cells.Left, cells.Top, cells.Right, cells.Bottom); });
  ChainCheck(grid->OnEditChange, [this](int, int, const std::string& text) { EditChanged(text); });
  ChainCheck(grid->OnCellValidate,
             [this](int col, int row, const std::string& value, bool&) { Validated(col, row, value); });
  ChainCheck(grid->OnCellValidateWide, [this](int col, int row, const std::wstring& value, bool&) {
    std::string encoded;
    EncodeUnicodeText(value, encoded);
    Validated(col, row, encoded);
  });
  // Each opening of an editor starts a new edit, of the text its cell holds; but an editor opened on the cell
  // whose value still waits for its check goes on with that edit: the text it finds is the value waiting, not
  // the text before the edit (which a rearrangement of the columns since may have made the check forget).
  ChainCheck(grid->OnGetEditorType, [this](int col, int row, TEditorType&) {
    const std::optional<CellKey> cell = KeyOfCell(col, row);
    if (cell && !(grid_->EditPart().ValidatePending() && EditUnderWayCell() == cell)) {
      opened_.emplace(*cell, grid_->GetRawCellText(col, row));
    }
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

std::optional<std::string> ChangeEventChecks::TextBefore(const CellKey& cell) const {
  if (const auto opened = opened_.find(cell); opened != opened_.end()) return opened->second;
  if (const auto found = found_.find(cell); found != found_.end()) return found->second;
  return std::nullopt;
}

void ChangeEventChecks::Note(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

void ChangeEventChecks::BeginStep(bool user, bool closing, bool usersChanges) {
  userStep_ = user;
  closingStep_ = closing;
  usersChanges_ = usersChanges;
  keysIntoEditor_ = false;
  found_.clear();
  seenByCheckBox_.clear();
  seenByCellsChanged_.clear();
  toldInStep_.reset();
  underWay_.reset();
  told_.clear();
  seenByBlock_.clear();
  programWrote_.clear();
  problem_.clear();
  if (grid_ == nullptr) return;
  rowsFound_ = grid_->RowCount();
  allRowsFound_ = rowsFound_ + grid_->NumHiddenRows();
  keysFound_.clear();
  for (int row = 0; row < rowsFound_; ++row) keysFound_.push_back(grid_->GetRawCellText(*keyCol_, row));
  editorOpen_ = grid_->Editing();
  // Its cell first (the first row's heads leave it out); the text it holds apart from the edit once the edits
  // of moved columns are forgotten.
  if (const std::optional<CellKey> cell = EditUnderWayCell()) underWay_.emplace(*cell, std::string());
  // An edit goes on while its editor shows or its value waits for its check (an editor a scroll closed); one
  // whose columns moved since it opened names its cell by another column now.
  std::vector<std::string> heads = ColumnHeads();
  if (!EditUnderWay() || !(columnsKept_ || SameColumns(heads, heads_))) {
    opened_.clear();
    programsText_.clear();
  }
  columnsKept_ = false;
  heads_ = ColumnHeads();
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  for (int row = 0; row < grid_->RowCount(); ++row) {
    const std::string key = grid_->GetRawCellText(*keyCol_, row);
    if (key.empty()) continue;
    for (int col = 0; col < realCols; ++col) found_[{key, col}] = grid_->GetRawCellText(col, row);
  }
  if (!underWay_) return;
  if (const std::optional<std::string> held = TextBefore(underWay_->first)) {
    underWay_->second = *held;
  } else {
    underWay_.reset();
  }
}

std::optional<ChangeEventChecks::CellKey> ChangeEventChecks::EditUnderWayCell() const {
  if (!EditUnderWay()) return std::nullopt;
  // The cell is kept by its real column: a value waiting for its check stays with it, its column hidden too.
  const TRealCell edited = grid_->EditPart().EditedCell();
  if (edited.Col.Index() < 0 || edited.Col.Index() >= grid_->ColCount() + grid_->NumHiddenColumns())
    return std::nullopt;
  // The edit of a merged area is an edit of its base cell.
  const fw::TPoint base = grid_->BaseCellOf(edited.Col.Index(), edited.Row.Index());
  return KeyOfCell(base.X, base.Y);
}

void ChangeEventChecks::CheckClosedEditTold() {
  if (!closingStep_ || !underWay_ || !ColumnsAsFound()) return;
  const auto& [found, held] = *underWay_;
  // Two columns holding the same first-row texts change places unseen by the heads: the cell is where the
  // runner's model found its column went.
  CellKey cell = found;
  if (columnsFrom_ != nullptr && !columnsFrom_->empty()) {
    const auto to = std::find(columnsFrom_->begin(), columnsFrom_->end(), found.second);
    if (to == columnsFrom_->end()) return;
    cell.second = static_cast<int>(to - columnsFrom_->begin());
  }
  if (EditUnderWayCell() == cell || told_.count(found) != 0 || told_.count(cell) != 0) return;
  // A row the step hid or removed shows nothing to compare.
  bool shown = false;
  for (int row = 0; row < grid_->RowCount() && !shown; ++row) {
    shown = grid_->GetRawCellText(*keyCol_, row) == cell.first;
  }
  const std::string now = TextAt(cell);
  // A box's toggle in the step (a group's spreading into the edit's cell) tells the text it leaves there.
  const auto box = seenByCheckBox_.find(cell);
  if (box != seenByCheckBox_.end() && box->second == now) return;
  if (shown && now != held) {
    Note("the edit of the cell of row " + Quoted(cell.first) + ", column " + std::to_string(cell.second) +
         " closed with its text changed from " + Quoted(held) + " to " + Quoted(now) + ", told by no OnCellsChanged");
  }
}

void ChangeEventChecks::CheckBoxChanged(int realCol, int row, bool state) {
  const std::optional<CellKey> cell = KeyOfCell(realCol, row);
  // The toggled box's own cell changes the first row's texts when it is in that row: no sign of columns moved.
  if (!cell || !ColumnsAsFound(*cell)) return;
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

std::vector<std::string> ChangeEventChecks::ColumnHeads(const std::optional<CellKey>& toggled) const {
  std::vector<std::string> heads;
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  const std::string firstKey = grid_->RowCount() > 0 ? grid_->GetRawCellText(*keyCol_, 0) : std::string();
  for (int col = 0; col < realCols; ++col) {
    // A cell of the first row under edit (of the merged area under edit) changes as it is typed, a box's as it
    // is toggled: it tells nothing of the columns.
    const CellKey cell{firstKey, col};
    const bool underEdit = underWay_ && underWay_->first == CellKey{firstKey, grid_->BaseCellOf(col, 0).X};
    const bool edited = !firstKey.empty() && (opened_.count(cell) != 0 || underEdit || toggled == cell ||
                                              seenByCheckBox_.count(cell) != 0);
    heads.push_back(grid_->RowCount() == 0 ? "" : edited ? kEditedHead : grid_->GetRawCellText(col, 0));
  }
  return heads;
}

bool ChangeEventChecks::ColumnsAsFound(const std::optional<CellKey>& toggled) const {
  return columnsKept_ || SameColumns(ColumnHeads(toggled), heads_);
}

bool ChangeEventChecks::EditUnderWay() const { return grid_->Editing() || grid_->EditPart().ValidatePending(); }

void ChangeEventChecks::CellsChanged(int left, int top, int right, int bottom) {
  // One cell: the write-back of an edit. The events of whole rows, columns and loads tell other changes; a
  // cell of a column that moved or came since the step began is no cell the step found.
  if (left != right || top != bottom) return BlockChanged(left, top, right, bottom);
  // The edit of a merged area is an edit of its base cell, which the event's cell shows.
  const fw::TPoint base = grid_->BaseCellOf(left, top);
  const std::optional<CellKey> cell = KeyOfCell(base.X, base.Y);
  if (!cell) return BlockChanged(left, top, right, bottom);
  told_.insert(*cell);
  if (!ColumnsAsFound()) return;
  // Only the write-back of an edit the check saw open: a column removed or a block pasted may name one cell too.
  if (opened_.count(*cell) == 0 && seenByCellsChanged_.count(*cell) == 0) return BlockChanged(left, top, right, bottom);
  const std::string now = grid_->GetRawCellText(base.X, base.Y);
  const auto seen = seenByCellsChanged_.find(*cell);
  const std::optional<std::string> before = seen != seenByCellsChanged_.end() ? seen->second : TextBefore(*cell);
  // An edit that goes on after its change was told (an arrow the grid did not follow) is measured against the
  // text it told from then on.
  if (EditUnderWayCell() == cell) {
    opened_[*cell] = now;
  } else {
    opened_.erase(*cell);
  }
  if (before && *before == now) {
    Note("OnCellsChanged for the cell (" + std::to_string(left) + ", " + std::to_string(top) + ") whose text stayed " +
         Quoted(now) + (seen != seenByCellsChanged_.end() ? " since its last event" : ""));
  }
  seenByCellsChanged_[*cell] = now;
}

bool ChangeEventChecks::RowsAsFound() const {
  return grid_->RowCount() == rowsFound_ && grid_->RowCount() + grid_->NumHiddenRows() == allRowsFound_;
}

void ChangeEventChecks::BlockChanged(int left, int top, int right, int bottom) {
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  bool changed = false;
  bool unknown = false;
  // A row's key cleared with its cells (a cut of whole rows): the row the step found there while the rows
  // stand as they were.
  const auto keyAt = [this](int row) {
    std::string key = grid_->GetRawCellText(*keyCol_, row);
    if (key.empty() && RowsAsFound()) key = keysFound_[static_cast<std::size_t>(row)];
    return key;
  };
  // Each cell named, and the base of the merged area it lies in (which holds the text the area shows).
  const auto note = [&](int col, int row) {
    const std::string key = keyAt(row);
    if (key.empty()) {
      unknown = true;
      return;
    }
    const CellKey cell{key, col};
    const std::string now = grid_->GetRawCellText(col, row);
    const auto seen = seenByBlock_.find(cell);
    const auto found = found_.find(cell);
    if (seen != seenByBlock_.end()) {
      changed = changed || seen->second != now;
    } else if (found != found_.end()) {
      changed = changed || found->second != now;
    } else {
      unknown = true;
    }
    seenByBlock_[cell] = now;
  };
  for (int row = std::max(0, top); row <= std::min(bottom, grid_->RowCount() - 1); ++row) {
    for (int col = std::max(0, left); col <= std::min(right, realCols - 1); ++col) {
      note(col, row);
      const fw::TPoint base = grid_->BaseCellOf(col, row);
      if ((base.X != col || base.Y != row) && base.Y >= 0 && base.Y < grid_->RowCount()) note(base.X, base.Y);
    }
  }
  // A cut also frees the cells' properties with their texts when the cell block goes with them; the text of a cell
  // under edit as the step found it is the editor's typing, not the text the cell held apart from the edit.
  const std::optional<CellKey> edited = EditUnderWayCell();
  const bool aroundEdit =
      (edited && seenByBlock_.count(*edited) != 0) || (underWay_ && seenByBlock_.count(underWay_->first) != 0);
  if (!usersChanges_ || changed || unknown || aroundEdit || !RowsAsFound() || !ColumnsAsFound() ||
      grid_->Navigation()->AllowFmtClipboard()) {
    return;
  }
  Note("OnCellsChanged for the cells (" + std::to_string(left) + ", " + std::to_string(top) + ") .. (" +
       std::to_string(right) + ", " + std::to_string(bottom) + "), none of whose texts changed");
}

void ChangeEventChecks::Validated(int realCol, int row, const std::string& value) {
  if (row < 0 || row >= grid_->RowCount() || realCol < 0) return;
  const fw::TPoint base = grid_->BaseCellOf(realCol, row);
  const std::optional<CellKey> cell = KeyOfCell(base.X, base.Y);
  // Only an edit the check saw open: its cell's text apart from the edit is known (not where it was taken for a
  // program's write under the edit, which a paste into a formatting editor may be too).
  if (!cell || !ColumnsAsFound() || (opened_.count(*cell) == 0 && seenByCellsChanged_.count(*cell) == 0) ||
      programsText_.count(*cell) != 0) {
    return;
  }
  const auto seen = seenByCellsChanged_.find(*cell);
  const std::optional<std::string> before = seen != seenByCellsChanged_.end() ? seen->second : TextBefore(*cell);
  if (!before) return;
  // Texts of 16 bits compared as such: a cell may hold one as plain text.
  std::wstring wideBefore;
  std::wstring wideValue;
  DecodeUnicodeText(*before, wideBefore);
  DecodeUnicodeText(value, wideValue);
  if (*before == value || wideBefore == wideValue) {
    Note("OnCellValidate checked the value " + Quoted(value) + " of the cell (" + std::to_string(realCol) + ", " +
         std::to_string(row) + "), which it held " +
         (seen != seenByCellsChanged_.end() ? "since its last OnCellsChanged" : "before the edit"));
  }
}

void ChangeEventChecks::CheckChangesTold() {
  if (!usersChanges_ || grid_ == nullptr || !ColumnsAsFound() || (columnsFrom_ != nullptr && !columnsFrom_->empty()))
    return;
  const std::optional<CellKey> editing = EditUnderWayCell();
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  for (int row = 0; row < grid_->RowCount(); ++row) {
    const std::string key = grid_->GetRawCellText(*keyCol_, row);
    if (key.empty() || (footerKey_ != nullptr && key == *footerKey_)) continue;
    for (int col = 0; col < realCols; ++col) {
      const CellKey cell{key, col};
      const auto found = found_.find(cell);
      const std::string now = grid_->GetRawCellText(col, row);
      if (found == found_.end() || Unmarked(found->second) == Unmarked(now)) continue;
      // An edit's cell is judged by the edit's own checks.
      if (cell == editing || opened_.count(cell) != 0 || (underWay_ && underWay_->first == cell) ||
          told_.count(cell) != 0 || seenByBlock_.count(cell) != 0) {
        continue;
      }
      const auto box = seenByCheckBox_.find(cell);
      if (box != seenByCheckBox_.end() && box->second == now) continue;
      Note("the cell of row " + Quoted(key) + ", column " + std::to_string(col) + " changed from " +
           Quoted(found->second) + " to " + Quoted(now) +
           (box != seenByCheckBox_.end() ? " and from " + Quoted(box->second) + " its last OnCheckBoxChange saw" : "") +
           " in the step, told by no event");
    }
  }
}

void ChangeEventChecks::ProgramWrote(int realCol, int row, const std::string& text) {
  if (row < 0 || row >= grid_->RowCount()) return;
  const fw::TPoint base = grid_->BaseCellOf(realCol, row);
  if (const std::optional<CellKey> cell = KeyOfCell(base.X, base.Y)) programWrote_[*cell] = text;
  // A write into the first row changes its heads and moves no column: the heads found take it, so that the step
  // after it is not taken for a rearrangement (which forgets the text an edit under way opened on).
  if (base.Y != 0 || heads_.size() != static_cast<std::size_t>(grid_->ColCount() + grid_->NumHiddenColumns())) return;
  const std::vector<std::string> heads = ColumnHeads();
  for (std::size_t col = 0; col < heads.size(); ++col) {
    if (grid_->BaseCellOf(static_cast<int>(col), 0).X == base.X) heads_[col] = heads[col];
  }
}

void ChangeEventChecks::EditChanged(const std::string& text) { toldInStep_ = text; }

std::string ChangeEventChecks::Problem() {
  CheckClosedEditTold();
  CheckChangesTold();
  std::string problem = problem_;
  // A program's step that wrote a cell under an edit under way all through it (its editor open all through, or
  // closed with its value waiting for its check all through) gave it the text the edit is measured against from
  // then on (a write of the text the cell holds already changes nothing); a step that closed the editor wrote the
  // edit's own value back, unless the program wrote the cell itself and it holds what the program wrote. The text
  // the step's keys typed into the editor (a paste into it), which OnEditChange told, is the user's.
  if (!userStep_ && !keysIntoEditor_ && grid_ != nullptr && underWay_ && EditUnderWay() && ColumnsAsFound()) {
    const bool editorAsFound = grid_->Editing() == editorOpen_;
    for (auto& [cell, held] : opened_) {
      const auto found = found_.find(cell);
      const auto written = programWrote_.find(cell);
      const std::string now = TextAt(cell);
      const bool programs = editorAsFound || (written != programWrote_.end() && written->second == now);
      if (found != found_.end() && found->second != now && toldInStep_ != now && programs) {
        held = now;
        programsText_.insert(cell);
      }
    }
  }
  BeginStep(userStep_, closingStep_, usersChanges_);
  return problem;
}

}  // namespace ui::scenarios
