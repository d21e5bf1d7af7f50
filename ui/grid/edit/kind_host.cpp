// The edit part as its kinds' host: made with its kinds' editors, the opening steps they ask, leaving an editor
// with where the grid goes next, and the few steps that reach one kind's editor from outside it (the edit link's
// control given back, the date pickers' change notices told apart).
#include <commctrl.h>

#include "framework/controls/win_control.h"
#include "framework/rtl/datetime.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

TEditorHost* EditorHostOf(fw::TComponent* owner) {
  auto* grid = dynamic_cast<TVxStringGrid*>(owner);
  return grid != nullptr ? &grid->EditPart() : nullptr;
}

TGridEditing::TGridEditing(TVxStringGrid& grid) : q(grid), kinds_(std::make_unique<TKindEditors>(*this)) {}

TGridEditing::~TGridEditing() = default;

// The kinds whose control comes with the grid make it now.
void TGridEditing::MakeKindEditors() {
  kinds_->ForEach([](TKindEditor& kind) { kind.Make(); });
}

bool TGridEditing::EndsOnGridFocus() { return kinds_->Of(currentEditor_).EndsOnGridFocus(); }

bool TGridEditing::ValueChanged() { return EditorValueChanged(); }

int TGridEditing::TakeSpinPress() {
  const int press = spinUpPressed_ ? 1 : spinDownPressed_ ? -1 : 0;
  spinUpPressed_ = false;
  spinDownPressed_ = false;
  return press;
}

void TGridEditing::SelectShownRow(TDisplRow row, bool on) { q.Model().SetShownRowSelect(row, on); }

// Enter's advance from the current cell: on along the advance order, the next editable cell's editor opened.
void TGridEditing::AdvanceAsEnter() { q.AdvanceEdit(q.Col(), q.Row(), false, true, true, false, true); }

void TGridEditing::UnhookEditLinkControl(fw::TWinControl* control) { kinds_->Of(edCustom).GiveBack(control); }

void TGridEditing::AskEditorKindAgain(int realCol, int row) {
  if (q.OnGetEditorType) FireEvent(Completed(), q.OnGetEditorType, &q, realCol, row, currentEditor_);
}

void TGridEditing::NotifyDateTimeChange(const NMHDR* header) {
  // The date-and-time editor reports its own changes (date and time together) through its relay.
  fw::TWinControl* own = kinds_->Of(edDateTimeEdit).MadeControl();
  if (own != nullptr && own->HandleAllocated() && header->hwndFrom == own->Handle()) return;
  // The grid's date picker has taken the notice: its value, in place now, is its change.
  const auto* picker = dynamic_cast<const TGridDatePicker*>(fw::FindControl(header->hwndFrom));
  if (picker != nullptr && picker->Owner() == &q) {
    if (picker->HoldsDateTimeChange()) return;
    ReportDateTimeChange(picker->Checked() ? picker->DateTime() : 0);
    return;
  }
  if (!q.OnDateTimeChange) return;
  const SYSTEMTIME& time = reinterpret_cast<const NMDATETIMECHANGE*>(header)->st;
  fw::TDateTime value = 0;
  if (time.wYear != 0 && time.wMonth != 0 && time.wDay != 0) {
    value = fw::EncodeDate(time.wYear, time.wMonth, time.wDay) +
            fw::EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
  }
  FireEvent(Completed(), q.OnDateTimeChange, &q, q.GetRealCol(), q.Row(), value);
}

}  // namespace ui
