#include "tests/ui_grid_scenarios/scenario_edit_change_checks.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "framework/controls/date_time_picker.h"
#include "framework/controls/win_control.h"
#include "tests/ui_grid_scenarios/chained_check.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

namespace {

std::string QuotedTold(const std::string& text) { return "\"" + text + "\""; }

// A kind as its row names it.
std::string KindName(TEditorType kind) { return EditorKind(kind).storedName; }

std::string ListedTold(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + QuotedTold(text);
  return list;
}

// The text a window shows, as 8-bit text.
std::string ShownWindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

// A date picker's value as it shows, for comparing (none shown: the box unticked).
std::string DatePickerShown(HWND picker) {
  SYSTEMTIME time{};
  if (SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) return "(none)";
  char text[64];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute, time.wSecond);
  return text;
}

}  // namespace

void EditChangeChecks::Install(TVxStringGrid* grid) {
  grid_ = grid;
  ChainCheck(grid->OnEditChange, [this](int, int, const std::string& text) { EditChanged(text); });
  ChainCheck(grid->OnGetEditorType, [this](int, int, TEditorType&) { lastTold_.reset(); });
  ChainCheck(grid->OnEditingDone, [this] { editEnded_ = editEnded_ || inInput_; });
}

bool EditChangeChecks::Tells(TEditorType kind, Input input) {
  switch (EditorKind(kind).told) {
    case TChangesTold::Value: return true;
    case TChangesTold::WheelSteps: return input == Input::Wheel;
    case TChangesTold::None: return false;
  }
  return false;
}

EditChangeChecks::Shown EditChangeChecks::Read() const {
  Shown shown;
  shown.open = grid_->Editing();
  if (!shown.open) return shown;
  TGridEditing& edit = grid_->EditPart();
  shown.kind = edit.CurrentEditor();
  const TRealCell cell = edit.EditedCell();
  shown.col = cell.Col.Index();
  shown.row = cell.Row.Index();
  if (shown.col >= 0 && shown.col < grid_->ColCount() + grid_->NumHiddenColumns() && shown.row >= 0 &&
      shown.row < grid_->RowCount()) {
    const fw::TPoint base = grid_->BaseCellOf(shown.col, shown.row);
    shown.cellText = grid_->GetRawCellText(base.X, base.Y);
  }
  if (!Tells(shown.kind, Input::Wheel)) return shown;
  fw::TWinControl* control = EditorKind(shown.kind).textEditor ? static_cast<fw::TWinControl*>(edit.TextEditor())
                                                               : edit.Kinds().Of(shown.kind).Control();
  if (control == nullptr || !control->HandleAllocated()) return shown;
  shown.window = control->Handle();
  if (dynamic_cast<fw::TDateTimePicker*>(control) != nullptr) {
    shown.text = DatePickerShown(control->Handle());
  } else {
    shown.text = ShownWindowText(control->Handle());
    shown.textTold = true;
  }
  return shown;
}

void EditChangeChecks::BeginInput(Input input) {
  if (grid_ == nullptr) return;
  inInput_ = true;
  input_ = input;
  told_.clear();
  editEnded_ = false;
  before_ = Read();
}

void EditChangeChecks::EndInput(const std::string& what) {
  if (grid_ == nullptr || !inInput_) return;
  inInput_ = false;
  const Shown after = Read();
  const std::string events = std::to_string(told_.size()) + " OnEditChange" +
                             (told_.empty() ? "" : " (" + ListedTold(told_) + ")");
  // The same editor on the same cell (the grid asking the kind again on the way is no new edit); an edit the
  // input ended is left, also where the next opens on the same cell.
  const bool sameEdit = before_.open && after.open && !editEnded_ && after.kind == before_.kind &&
                        after.window == before_.window && after.col == before_.col && after.row == before_.row;
  // The text the one event saw against the text the editor shows after the input.
  const auto seesShown = [&] {
    if (told_.size() == 1 && after.open && after.textTold && after.text && told_[0] != *after.text) {
      Note(what + " told OnEditChange " + QuotedTold(told_[0]) + " where its editor then showed " +
           QuotedTold(*after.text));
    }
  };
  if (!before_.open) {
    // Only the character typed into the editor it opens is the user's change; the filling is not.
    const std::size_t allowed = input_ == Input::Character && after.open && Tells(after.kind, input_) ? 1 : 0;
    if (told_.size() > allowed) Note(what + " opened an editor and told " + events);
    seesShown();
    return;
  }
  if (!Tells(before_.kind, input_) || input_ == Input::Escape) {
    if (!told_.empty()) {
      Note(what + (input_ == Input::Escape ? ", which puts the cell's value back," : "") + " in the editor " +
           KindName(before_.kind) + " told " + events);
    }
    return;
  }
  if (!sameEdit) {
    // The input left the edit (and may have opened another): what the editor made of its value as it was left,
    // and the filling of the next, are no changes of the user's.
    if (!told_.empty()) {
      Note(what + " left the editor " + KindName(before_.kind) + " showing " + QuotedTold(before_.text.value_or("?")) +
           " and told " + events);
    }
    return;
  }
  if (!before_.text || !after.text) {
    if (told_.size() > 1) Note(what + " told " + events);
    return;
  }
  const bool changed = *after.text != *before_.text;
  // The grid filled the editor again from its cell (a vertical move key that moved nowhere), which the program
  // wrote while the editor was open: the editor now shows the value in force, which is no change of the user's.
  const bool refilled = changed && told_.empty() && after.textTold && before_.text != before_.cellText &&
                        after.cellText == before_.cellText && after.text == after.cellText;
  if (!refilled && told_.size() != (changed ? 1u : 0u)) {
    Note(what + " in the editor " + KindName(before_.kind) +
         (changed ? " changed its text from " + QuotedTold(*before_.text) + " to " + QuotedTold(*after.text)
                  : " left its text " + QuotedTold(*after.text)) +
         " and told " + events);
    return;
  }
  seesShown();
}

void EditChangeChecks::EditChanged(const std::string& text) {
  if (!inInput_) Note("OnEditChange told " + QuotedTold(text) + " outside a user's key or click");
  if (lastTold_ && *lastTold_ == text) Note("OnEditChange told " + QuotedTold(text) + " twice in a row in one edit");
  lastTold_ = text;
  told_.push_back(text);
}

void EditChangeChecks::Note(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

std::string EditChangeChecks::Problem() {
  std::string problem;
  problem.swap(problem_);
  return problem;
}

}  // namespace ui::scenarios
