/*
 * Turns the date before and after a typed digit into the caret's next step by looking at which
 * parts differ.
 */
#include "ui/dropdown/date/date_auto_tab.h"

namespace ui {

TDateAutoTabStep DateAutoTabStep(const std::string& Format, const TDateParts& Before, const TDateParts& After) {
  const bool day = Before.Day != After.Day;
  const bool month = Before.Month != After.Month;
  const bool year = Before.Year != After.Year;
  if (Format.empty()) {
    if (day || month) return TDateAutoTabStep::NextField;
    return year ? TDateAutoTabStep::Companion : TDateAutoTabStep::None;
  }
  // The last field is tested first and wins when several parts changed. With "dd/MM/yyyy" a new
  // year gives Companion, a new day NextField.
  const char last = Format.back();
  if ((day && (last == 'D' || last == 'd')) || (month && (last == 'M' || last == 'm')) ||
      (year && (last == 'Y' || last == 'y'))) {
    return TDateAutoTabStep::Companion;
  }
  return day || month || year ? TDateAutoTabStep::NextField : TDateAutoTabStep::None;
}

}  // namespace ui
