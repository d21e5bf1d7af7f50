// The date, date-and-time and time cell editors in the grid's edit cycle: made on first use with their
// events routed to the grid's relays, laid over the cell, filled and focused, and, when the user changed
// the value, written back into the cell in the program's formats when the edit ends. Without common
// controls of version 4.70 or later none of them shows. Also a date picker's change notification, told as
// OnDateTimeChange.
#include <windows.h>
#include <commctrl.h>

#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "framework/rtl/clock.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/core/held_exception.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

TGridDatePicker* TVxStringGrid::GetDatePickerEditor() { return edit_->GetDatePickerEditor(); }

// Builds the picker on the first call and returns that same control afterwards, so its events are
// wired once. Date and time edits share it; each Show method therefore sets the kind again, since
// the last edit may have left the other one.
TGridDatePicker* TGridEditing::GetDatePickerEditor() {
  if (datePicker_ == nullptr) {
    TGridDatePicker* picker = MakeCellEditor<TGridDatePicker>(&q);
    picker->SetParent(&q);
    picker->OnCloseUp = [this](fw::TObject*) { q.DatePickerCloseUp(); };
    // The flags are read from the picker when the list drops down, so what a property handler set
    // for this edit is what the relay gets.
    picker->OnDropDown = [this, picker](fw::TObject*) {
      q.DatePickerDropDown(picker->Handle(), picker->ShowToday, picker->ShowTodayCircle, picker->Weeknumbers);
    };
    // The second argument tells the relay whether the shared picker is serving a time edit at that
    // moment.
    picker->OnChange = [this, picker](fw::TObject*) {
      q.DatePickerChange(picker->DateTime(), picker->Kind() == fw::dtkTime);
    };
    datePicker_ = picker;
  }
  return datePicker_;
}

TGridDateTimePicker* TVxStringGrid::GetDateTimePickerEditor() { return edit_->GetDateTimePickerEditor(); }

TGridDateTimePicker* TGridEditing::GetDateTimePickerEditor() {
  if (dateTimePicker_ == nullptr) {
    TGridDateTimePicker* picker = MakeCellEditor<TGridDateTimePicker>(&q);
    picker->SetParent(&q);
    picker->SetAutoTab(true);
    picker->OnCloseUp = [this](fw::TObject*) { q.DatePickerCloseUp(); };
    picker->OnChange = [this, picker](fw::TObject*) { q.DateTimePickerChange(picker->DateTime()); };
    dateTimePicker_ = picker;
  }
  return dateTimePicker_;
}

// Turns the cell's text into the date the picker opens on. Empty text gives the current moment
// without asking the program; otherwise a custom handler, if assigned, replaces the built-in
// parsing altogether, and its date starts out as the current moment.
fw::TDateTime TGridEditing::DateOfEditText(const std::string& text) {
  fw::TDateTime date = fw::Now();
  if (text.empty()) return date;
  if (q.OnCustomStrToDate) {
    FireEvent(Completed(), q.OnCustomStrToDate, &q, text, date);
  } else if (!fw::TryStrToDate(fw::Trim(text), date)) {
    // Set again because a failed parse may have written to the date.
    date = fw::Now();
  }
  return date;
}

// The date kinds (a drop-down calendar or up-down fields) and the time kind share the date picker; the
// date-and-time kind has its own. A program's handler that raises while the picker is set up (its properties,
// the change notice of the cell's date put into it) leaves no edit without an editor: the picker opens, then
// the first exception passes on.
void TGridEditing::ShowDateEditKind(const TEditorPlace& place) { ShowDatePicker(place, false); }

void TGridEditing::ShowUpDownDateKind(const TEditorPlace& place) { ShowDatePicker(place, true); }

void TGridEditing::ShowDatePicker(const TEditorPlace& place, bool upDown) {
  // Left before editing_ is set, so no edit is begun here when the common controls are too old.
  if (!ComCtrlOK()) return;
  const fw::TRect& cell = place.cell;
  // One less than the cell in each direction: a cell from 10 to 110 gets an editor 99 wide.
  const int width = cell.Right - cell.Left - 1;
  const int height = cell.Bottom - cell.Top - 1;
  // Read outside the held runs and before editing_ is set: an exception here passes straight on
  // with no edit begun.
  const std::string text = q.GetEditText(place.col.Index(), place.row.Index());
  TEditLink* link = q.EditLink();
  THeldException held;
  TGridDatePicker* picker = q.GetDatePickerEditor();
  editing_ = true;
  picker->SetParent(&q);
  picker->RebuildWindow();
  // Held as one step because the parsing may run the program's handler; if that raises,
  // SetDateTime is skipped and the set-up goes on.
  held.Run([&] { picker->SetDateTime(DateOfEditText(text)); });
  picker->SetKind(fw::dtkDate);
  picker->SetDateMode(upDown ? fw::dmUpDown : fw::dmComboBox);
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  picker->SetBounds(cell.Left, cell.Top, width, picker->Height() != height ? height : picker->Height());
  // Taken after the cell's date and the property handler's changes are in, so neither counts as
  // the user's change when StoreDateEditKind compares the texts.
  held.Run([&] { EditorValueOpened(picker->ValueText()); });
  BringCellEditorForward(picker, place.color);
  // F4 is the date picker's own key for opening its calendar; it is sent once the picker has been
  // brought forward.
  if (q.MouseActions()->DirectDateDrop() && picker->HandleAllocated()) {
    SendMessageA(picker->Handle(), WM_KEYDOWN, VK_F4, 0);
  }
  // Posted, not sent, so the character that began the edit is handled after this set-up. The cast
  // to unsigned char keeps codes above 127 positive: 0xE9 arrives as 233 and is not sign-extended.
  if (typedChar_ != 0 && picker->HandleAllocated()) {
    PostMessageA(picker->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  editControl_ = picker;
  held.PassOn();
}

void TGridEditing::ShowTimeEditKind(const TEditorPlace& place) {
  if (!ComCtrlOK()) return;
  const fw::TRect& cell = place.cell;
  const std::string text = q.GetEditText(place.col.Index(), place.row.Index());
  TEditLink* link = q.EditLink();
  THeldException held;
  TGridDatePicker* picker = q.GetDatePickerEditor();
  editing_ = true;
  picker->SetParent(&q);
  picker->RebuildWindow();
  fw::TDateTime time = 0;
  held.Run([&] {
    // Only text that reads as a time, blanks around it ignored, sets the time; empty or unreadable
    // text opens on the current time.
    if (!text.empty() && fw::TryStrToTime(fw::Trim(text), time)) {
      picker->SetTime(time);
    } else {
      picker->SetDateTime(fw::Now());
    }
  });
  picker->SetKind(fw::dtkTime);
  picker->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  held.Run([&] { EditorValueOpened(picker->ValueText()); });
  BringCellEditorForward(picker, place.color);
  editControl_ = picker;
  held.PassOn();
}

void TGridEditing::ShowDateTimeEditKind(const TEditorPlace& place) {
  if (!ComCtrlOK()) return;
  const fw::TRect& cell = place.cell;
  const int height = cell.Bottom - cell.Top - 1;
  const std::string text = q.GetEditText(place.col.Index(), place.row.Index());
  TEditLink* link = q.EditLink();
  THeldException held;
  TGridDateTimePicker* picker = q.GetDateTimePickerEditor();
  editing_ = true;
  picker->SetParent(&q);
  fw::TDateTime value = fw::Now();
  if (text.empty() || !fw::TryStrToDateTime(fw::Trim(text), value)) value = fw::Now();
  // Stored before SetDateTime, so it is already in place for a change notice that runs, or raises,
  // in there.
  dateTimeBeforeEdit_ = value;
  held.Run([&] { picker->SetDateTime(value); });
  picker->SetKind(dkDateTime);
  picker->SetBorderStyle(fw::bsNone);
  // The cell's height is a minimum here: with 17 available, a picker 21 high keeps its 21 and
  // reaches below the cell, while with 25 available it grows to 25.
  picker->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1,
                    picker->Height() < height ? height : picker->Height());
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  held.Run([&] { EditorValueOpened(picker->ValueText()); });
  BringCellEditorForward(picker, place.color);
  editControl_ = picker;
  held.PassOn();
}

void TGridEditing::StoreDateEditKind(TRealCol storeCol, TDisplRow storeRow) {
  // Tests the field and does not call the getter, which would make a picker just to end an edit.
  if (!ComCtrlOK() || datePicker_ == nullptr) return;
  const std::string text = datePicker_->ValueText();
  // An untouched value is not written. A cell whose text is no date opens on today, and leaving it
  // unchanged keeps that text instead of storing today's date.
  if (q.EditorValueChanged(text)) q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), text);
  editing_ = false;
  datePicker_->SetEnabled(false);
  datePicker_->SetVisible(false);
  // The dropped-down calendar is a window of its own, so hiding the picker does not hide it.
  if (HWND calendar = datePicker_->CalendarHandle()) ShowWindow(calendar, SW_HIDE);
}

// Ends an edit on the shared date picker; the text is compared and written while editing_ is still
// set.
void TGridEditing::StoreTimeEditKind(TRealCol storeCol, TDisplRow storeRow) {
  if (!ComCtrlOK() || datePicker_ == nullptr) return;
  TGridDatePicker* picker = datePicker_;
  const std::string text = picker->ValueText();
  if (q.EditorValueChanged(text)) q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), text);
  picker->SetEnabled(false);
  picker->SetVisible(false);
  editing_ = false;
}

void TGridEditing::StoreDateTimeEditKind(TRealCol storeCol, TDisplRow storeRow) {
  if (!ComCtrlOK() || dateTimePicker_ == nullptr) return;
  const std::string text = dateTimePicker_->ValueText();
  if (q.EditorValueChanged(text)) q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), text);
  editing_ = false;
  dateTimePicker_->SetEnabled(false);
  dateTimePicker_->SetVisible(false);
}

// Goes through the getter, so the picker is made here if no edit has needed it yet, and the
// colours stay on it for later edits. The date-and-time picker is not touched.
void TGridEditing::ApplyDatePickerFaceColors(const TControlFaceColors& colors) {
  TGridDatePicker* picker = q.GetDatePickerEditor();
  picker->ButtonColor = colors.NormalFill;
  picker->ButtonColorHot = colors.HotFill;
  picker->ButtonColorDown = colors.DownFill;
  picker->ButtonBorderColor = colors.NormalBorder;
  // The outer border takes the fill colour; NormalBorder goes to the button's border only.
  picker->SetBorderColor(colors.NormalFill);
  picker->SetMetroLook(true);
}

void TVxStringGrid::NotifyDateTimeChange(const NMHDR* header) { edit_->NotifyDateTimeChange(header); }

void TGridEditing::NotifyDateTimeChange(const NMHDR* header) {
  // The date-and-time editor reports its own changes (date and time together) through its relay.
  const bool fromDateTimeEditor = dateTimePicker_ != nullptr && dateTimePicker_->HandleAllocated() &&
                                  header->hwndFrom == dateTimePicker_->Handle();
  if (q.OnDateTimeChange && !fromDateTimeEditor) {
    // The header is the first member of the larger structure, so this cast holds only for a
    // date-time change notification.
    const SYSTEMTIME& time = reinterpret_cast<const NMDATETIMECHANGE*>(header)->st;
    fw::TDateTime value = 0;
    // A zero year, month or day cannot be encoded as a date; the handler then gets 0.
    if (time.wYear != 0 && time.wMonth != 0 && time.wDay != 0) {
      // Whole days plus a fraction of a day: 18:00 adds 0.75 to the date's number.
      value = fw::EncodeDate(time.wYear, time.wMonth, time.wDay) +
              fw::EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    }
    FireEvent(Completed(), q.OnDateTimeChange, &q, q.GetRealCol(), q.Row(), value);
  }
}

}  // namespace ui
