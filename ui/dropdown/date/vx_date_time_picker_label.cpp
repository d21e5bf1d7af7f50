// The date-time picker's attached caption label: what the picker itself does beside the shared label.
#include "ui/dropdown/date/vx_date_time_picker.h"

namespace ui {

void TVxDateTimePicker::SetLabelAlwaysEnabled(bool value) {
  label_.SetAlwaysEnabled(value);
  Invalidate();
}

void TVxDateTimePicker::SetParent(fw::TWinControl* value) {
  TCustomDateTimePicker::SetParent(value);
  label_.ParentChanged();
}

void TVxDateTimePicker::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TCustomDateTimePicker::SetBounds(ALeft, ATop, AWidth, AHeight);
  label_.BoundsChanged();
}

}  // namespace ui
