// The date picker kinds' base: the grid's date picker (made on first use, its events routed to the grid's
// relays), which the date kinds (a drop-down calendar, edDateEdit, or up-down fields, edDateEditUpDown) and
// the time kind (edTimeEdit) share; its value text written back in the program's formats when changed. Without
// common controls of version 4.70 or later none of them shows.
#pragma once

#include <string>

#include "framework/rtl/datetime.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

class TGridDatePicker;

class TDatePickerKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  // The grid's date picker, made on first use.
  static TGridDatePicker* PickerOf(TEditorHost& host);

  std::string Value() override;
  bool NotesOwnOpeningValue() const override { return true; }
  void TakeFaceColors(const TControlFaceColors& colors) override;
  fw::TWinControl* Control() override;

 protected:
  // The picker laid over the cell with the cell's date, with a calendar that drops down or with up-down
  // fields, or with the cell's time.
  enum class TPickerFace { Calendar, UpDown, Time };
  void ShowPicker(const TEditorPlace& place, TPickerFace face);
  // The picker's value written back when changed, the picker hidden (and its calendar, for the date kinds).
  void StorePicker(TRealCol col, TDisplRow row, bool hideCalendar);
  // The cell text as the date editor reads it; the current date and time when it is empty or no date.
  fw::TDateTime DateOfEditText(const std::string& text);
};

}  // namespace ui
