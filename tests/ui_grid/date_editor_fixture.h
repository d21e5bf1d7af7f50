// A shown editing grid for the date and time editors: the date-time picker module started for the suite, and
// day-first dates with 24-hour times ("dd/mm/yyyy", "hh:nn:ss", "hh:nn") for each test, the program's formats put
// back afterwards.
#pragma once

#include "framework/rtl/formatsettings.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/dropdown/date/date_time_picker_module.h"

namespace ui::testing {

class DayFirstDateEditorTest : public ShownCellEditorTest {
 protected:
  static void SetUpTestSuite() {
    CellEditorTest::SetUpTestSuite();
    pickerModuleHere_ = DateTimePickerShiftFocusMessage() == 0;
    if (pickerModuleHere_) StartDateTimePickerModule();
  }
  static void TearDownTestSuite() {
    if (pickerModuleHere_) StopDateTimePickerModule();
    CellEditorTest::TearDownTestSuite();
  }
  void SetUp() override {
    savedFormats_ = fw::FormatSettings;
    fw::FormatSettings.ShortDateFormat = "dd/mm/yyyy";
    fw::FormatSettings.DateSeparator = '/';
    fw::FormatSettings.TimeSeparator = ':';
    fw::FormatSettings.ShortTimeFormat = "hh:nn";
    fw::FormatSettings.LongTimeFormat = "hh:nn:ss";
    ShownCellEditorTest::SetUp();
  }
  void TearDown() override {
    ShownCellEditorTest::TearDown();
    fw::FormatSettings = savedFormats_;
  }

 private:
  fw::TFormatSettings savedFormats_;
  static inline bool pickerModuleHere_ = false;
};

}  // namespace ui::testing
