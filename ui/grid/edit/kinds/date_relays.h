// The date kinds' relays of their controls' events to the grid, for the current cell: the date-and-time
// editor's value as it opens and as it changes (OnDateTimeChange, one per change), the date picker's change (an edit change of the date, or of the time for
// the time kind), and the picker's calendar closing (OnDatePickerCloseUp; with DirectDateClose the edit ends)
// and dropping down (the month calendar styled and sized to its minimum, then OnDatePickerDropDown).
#pragma once

#include <windows.h>

#include <string>

#include "framework/rtl/datetime.h"

namespace ui {

class TEditorHost;

// The editor's value reported as its change (0 while its box is unticked): heard without an event while the
// editor is filled, told as OnDateTimeChange where it differs from the value heard last.
void RelayDateTimeChange(TEditorHost& host, bool ticked, fw::TDateTime value);
// The picker's value as the cell takes it (TGridDatePicker::ValueText), the text its opening was heard as.
void RelayDatePickerChange(TEditorHost& host, const std::string& valueText);
void RelayDatePickerCloseUp(TEditorHost& host);
void RelayDatePickerDropDown(TEditorHost& host, HWND picker, bool showToday, bool showTodayCircle, bool weekNumbers);

}  // namespace ui
