// The date picker kinds' shared steps: the grid's date picker made on first use, laid over the cell with the
// cell's date, focused, dropped down as the grid's settings ask, with the character that opened the edit; its
// value written back when the user changed it; and the face colours it takes.
#include "ui/grid/edit/kinds/date_picker_kind.h"

#include <windows.h>

#include "framework/rtl/clock.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/kinds/date_relays.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/mouse_actions.h"

namespace ui {

namespace {

struct TDatePickerShared : TKindShared {
  TGridDatePicker* picker = nullptr;
};

}  // namespace

TGridDatePicker* TDatePickerKind::PickerOf(TEditorHost& host) {
  TGridDatePicker*& picker = host.Kinds().SharedOf<TDatePickerShared>().picker;
  if (picker == nullptr) {
    TEditorHost* relay = &host;
    TGridDatePicker* made = MakeCellEditor<TGridDatePicker>(host);
    made->SetParent(&host.Owner());
    made->OnCloseUp = [relay](fw::TObject*) { RelayDatePickerCloseUp(*relay); };
    made->OnDropDown = [relay, made](fw::TObject*) {
      RelayDatePickerDropDown(*relay, made->Handle(), made->ShowToday, made->ShowTodayCircle, made->Weeknumbers);
    };
    made->OnChange = [relay, made](fw::TObject*) { RelayDatePickerChange(*relay, made->ValueText()); };
    picker = made;
  }
  return picker;
}

fw::TDateTime TDatePickerKind::DateOfEditText(const std::string& text) {
  TEditorHost& host = Host();
  fw::TDateTime date = fw::Now();
  if (text.empty()) return date;
  if (host.Events().OnCustomStrToDate) {
    FireEvent(Completed(), host.Events().OnCustomStrToDate, &host.Owner(), text, date);
  } else if (!fw::TryStrToDate(fw::Trim(text), date)) {
    date = fw::Now();
  }
  return date;
}

// A program's handler that raises while the picker is set up (its properties, the change notice of the cell's
// date put into it) leaves no edit without an editor: the picker opens, then the first exception passes on.
void TDatePickerKind::ShowPicker(const TEditorPlace& place, TPickerFace face) {
  if (!ComCtrlOK()) return;
  TEditorHost& host = Host();
  const fw::TRect& cell = place.cell;
  const int width = cell.Right - cell.Left - 1;
  const int height = cell.Bottom - cell.Top - 1;
  const std::string text = EditText(place);
  THeldException held;
  TGridDatePicker* picker = PickerOf(host);
  host.MarkEditing(true);
  picker->SetParent(&host.Owner());
  picker->RebuildWindow();
  if (face == TPickerFace::Time) {
    // A cell without a time opens on the current one.
    fw::TDateTime time = 0;
    held.Run([&] {
      if (!text.empty() && fw::TryStrToTime(fw::Trim(text), time)) {
        picker->SetTime(time);
      } else {
        picker->SetDateTime(fw::Now());
      }
    });
    picker->SetKind(fw::dtkTime);
    picker->SetBounds(cell.Left, cell.Top, width, height);
    held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
  } else {
    held.Run([&] { picker->SetDateTime(DateOfEditText(text)); });
    picker->SetKind(fw::dtkDate);
    picker->SetDateMode(face == TPickerFace::UpDown ? fw::dmUpDown : fw::dmComboBox);
    held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
    picker->SetBounds(cell.Left, cell.Top, width, picker->Height() != height ? height : picker->Height());
  }
  held.Run([&] { host.EditorValueOpened(picker->ValueText()); });
  held.Run([&] { RelayDateTimeChange(host, picker->Checked(), picker->DateTime()); });  // heard: being filled
  BringCellEditorForward(picker, place.color);
  // The keys start on the first field, whatever the system's control does as it takes the focus.
  picker->SelectFirstField();
  if (face != TPickerFace::Time) {
    if (host.Settings().mouseActions->DirectDateDrop() && picker->HandleAllocated()) {
      SendMessageA(picker->Handle(), WM_KEYDOWN, VK_F4, 0);
    }
    const char typed = place.typed;
    if (typed != 0 && picker->HandleAllocated()) {
      PostMessageA(picker->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
    }
  }
  host.EditWith(picker);
  held.PassOn();
}

void TDatePickerKind::StorePicker(TRealCol col, TDisplRow row, bool hideCalendar) {
  TGridDatePicker* picker = Host().Kinds().SharedOf<TDatePickerShared>().picker;
  if (!ComCtrlOK() || picker == nullptr) return;
  // A program's end of the edit takes what the user typed into a field too.
  picker->TakeHeldTyping();
  const std::string text = picker->ValueText();
  if (Host().EditorValueChanged(text)) Host().SetCellText(col, row, text, TCellWrite::WrittenBack);
  Host().MarkEditing(false);
  picker->SetEnabled(false);
  picker->SetVisible(false);
  if (!hideCalendar) return;
  if (HWND calendar = picker->CalendarHandle()) ShowWindow(calendar, SW_HIDE);
}

std::string TDatePickerKind::Value() {
  TGridDatePicker* picker = Host().Kinds().SharedOf<TDatePickerShared>().picker;
  return picker != nullptr ? picker->ValueText() : std::string();
}

void TDatePickerKind::TakeFaceColors(const TControlFaceColors& colors) {
  TGridDatePicker* picker = PickerOf(Host());
  TakeFaceButtonColors(*picker, colors);
  picker->SetBorderColor(colors.NormalFill);
  picker->SetMetroLook(true);
}

fw::TWinControl* TDatePickerKind::Control() { return PickerOf(Host()); }

}  // namespace ui
