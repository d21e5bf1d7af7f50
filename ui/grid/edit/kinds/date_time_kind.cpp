// edDateTimeEdit: the grid's date-and-time picker (made on first use, its events routed to the grid's relays),
// laid over the cell with the cell's date and time (the current ones when it holds none) and written back when
// changed. Also a date picker's change notification, told as OnDateTimeChange.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "framework/rtl/clock.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

class TDateTimeKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;

  TGridDateTimePicker* Picker() {
    if (picker_ == nullptr) {
      TVxStringGrid* q = &Grid();
      TGridDateTimePicker* picker = MakeCellEditor<TGridDateTimePicker>(q);
      picker->SetParent(q);
      picker->SetAutoTab(true);
      TGridEditing* relay = &Edit();
      picker->OnCloseUp = [relay](fw::TObject*) { relay->DatePickerCloseUp(); };
      picker->OnChange = [relay, picker](fw::TObject*) { relay->DateTimePickerChange(picker->DateTime()); };
      picker_ = picker;
    }
    return picker_;
  }
  TGridDateTimePicker* Made() const { return picker_; }

  void Show(const TEditorPlace& place) override {
    if (!ComCtrlOK()) return;
    TVxStringGrid& q = Grid();
    const fw::TRect& cell = place.cell;
    const int height = cell.Bottom - cell.Top - 1;
    const std::string text = EditText(place);
    TEditLink* link = q.EditLink();
    THeldException held;
    TGridDateTimePicker* picker = Picker();
    Edit().MarkEditing(true);
    picker->SetParent(&q);
    fw::TDateTime value = fw::Now();
    if (text.empty() || !fw::TryStrToDateTime(fw::Trim(text), value)) value = fw::Now();
    Edit().NoteDateTimeBeforeEdit(value);
    held.Run([&] { picker->SetDateTime(value); });
    picker->SetKind(dkDateTime);
    picker->SetBorderStyle(fw::bsNone);
    picker->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1,
                      picker->Height() < height ? height : picker->Height());
    held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
    held.Run([&] { Edit().EditorValueOpened(picker->ValueText()); });
    BringCellEditorForward(picker, place.color);
    // The keys start on the date's first field, whatever the system's control does as it takes the focus.
    picker->SelectFirstField();
    Edit().EditWith(picker);
    held.PassOn();
  }

  void Store(TRealCol col, TDisplRow row) override {
    if (!ComCtrlOK() || picker_ == nullptr) return;
    const std::string text = picker_->ValueText();
    if (Edit().EditorValueChanged(text)) Grid().SetEditTextDispl(col.Index(), row.Index(), text);
    Edit().MarkEditing(false);
    picker_->SetEnabled(false);
    picker_->SetVisible(false);
  }

  std::string Value() override { return picker_ != nullptr ? picker_->ValueText() : std::string(); }
  bool NotesOwnOpeningValue() const override { return true; }

 private:
  TGridDateTimePicker* picker_ = nullptr;
};

TDateTimeKind& DateTimeKindOf(TGridEditing& edit) {
  return static_cast<TDateTimeKind&>(edit.Kinds().Of(edDateTimeEdit));
}

}  // namespace

std::unique_ptr<TKindEditor> MakeDateTimeKind(TGridEditing& edit) { return MakeKindEditor<TDateTimeKind>(edit); }

TGridDateTimePicker* TVxStringGrid::GetDateTimePickerEditor() { return DateTimeKindOf(*edit_).Picker(); }

void TGridEditing::NotifyDateTimeChange(const NMHDR* header) {
  // The date-and-time editor reports its own changes (date and time together) through its relay.
  TGridDateTimePicker* own = DateTimeKindOf(*this).Made();
  const bool fromDateTimeEditor = own != nullptr && own->HandleAllocated() && header->hwndFrom == own->Handle();
  if (q.OnDateTimeChange && !fromDateTimeEditor) {
    const SYSTEMTIME& time = reinterpret_cast<const NMDATETIMECHANGE*>(header)->st;
    fw::TDateTime value = 0;
    if (time.wYear != 0 && time.wMonth != 0 && time.wDay != 0) {
      value = fw::EncodeDate(time.wYear, time.wMonth, time.wDay) +
              fw::EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    }
    FireEvent(Completed(), q.OnDateTimeChange, &q, q.GetRealCol(), q.Row(), value);
  }
}

}  // namespace ui
