// The date kinds' relays of their controls' events to the grid, for the current cell: the date-and-time
// editor's change (OnDateTimeChange), the date picker's change (an edit change of the date, or of the time for
// the time kind), and the picker's calendar closing (OnDatePickerCloseUp; with DirectDateClose the edit ends)
// and dropping down (the month calendar styled and sized to its minimum, then OnDatePickerDropDown).
#pragma once

#include <windows.h>

#include "framework/rtl/datetime.h"

namespace ui {

class TEditorHost;

void RelayDateTimeChange(TEditorHost& host, fw::TDateTime value);
void RelayDatePickerChange(TEditorHost& host, fw::TDateTime value, bool editsTime);
void RelayDatePickerCloseUp(TEditorHost& host);
void RelayDatePickerDropDown(TEditorHost& host, HWND picker, bool showToday, bool showTodayCircle, bool weekNumbers);

}  // namespace ui
