// The date editors' events, relayed for the current cell: a change of the date-and-time editor, a change of
// the date picker (told as an edit change), and the picker's calendar closing and dropping down.
#include "ui/grid/edit/kinds/date_relays.h"

#include <windows.h>

#include "framework/rtl/datetime.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/mouse_actions.h"

namespace ui {

namespace {

// The month calendar of a date-time picker and its minimum size (commctrl).
constexpr UINT kDtmGetMonthCal = 0x1000 + 8;
constexpr UINT kMcmGetMinReqRect = 0x1000 + 9;
constexpr LONG_PTR kMcsWeekNumbers = 0x04;
constexpr LONG_PTR kMcsNoTodayCircle = 0x08;
constexpr LONG_PTR kMcsNoToday = 0x10;

}  // namespace

void RelayDateTimeChange(TEditorHost& host, bool ticked, fw::TDateTime value) {
  host.ReportDateTimeChange(ticked ? value : 0);
}

void RelayDatePickerChange(TEditorHost& host, const std::string& valueText) { host.ReportEditorChange(valueText); }

void RelayDatePickerCloseUp(TEditorHost& host) {
  FireEvent(Completed(), host.Events().OnDatePickerCloseUp, &host.Owner(), host.CurrentCell().Row.Index(),
            host.CurrentCell().Col.Index());
  if (host.Settings().mouseActions->DirectDateClose()) host.CloseEditor();
}

void RelayDatePickerDropDown(TEditorHost& host, HWND picker, bool showToday, bool showTodayCircle,
                             bool weekNumbers) {
  const auto calendar = reinterpret_cast<HWND>(::SendMessageA(picker, kDtmGetMonthCal, 0, 0));
  if (calendar != nullptr) {
    LONG_PTR style = ::GetWindowLongPtrA(calendar, GWL_STYLE);
    if (!showToday) style |= kMcsNoToday;
    if (!showTodayCircle) style |= kMcsNoTodayCircle;
    if (weekNumbers) style |= kMcsWeekNumbers;
    ::SetWindowLongPtrA(calendar, GWL_STYLE, style);
    RECT minimum{};
    ::SendMessageA(calendar, kMcmGetMinReqRect, 0, reinterpret_cast<LPARAM>(&minimum));
    ::MoveWindow(calendar, 0, 0, minimum.right - minimum.left + 2, minimum.bottom - minimum.top + 2, TRUE);
  }
  FireEvent(Completed(), host.Events().OnDatePickerDropDown, &host.Owner(), host.CurrentCell().Row.Index(),
            host.CurrentCell().Col.Index());
}

}  // namespace ui
