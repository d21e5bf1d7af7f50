// The string grid's date and time cell editors. TGridDatePicker edits edDateEdit, edDateEditUpDown and
// edTimeEdit: after a typed digit it posts itself "DTPShiftFocus" and, once the native control has taken
// the digit, moves on to the next field when PickerFieldAdvances says so; Escape takes the cell's text
// back and cancels the edit, Enter and Tab write and validate, leaving it writes a changed value back.
// TGridDateTimePicker edits edDateTimeEdit (a date and its time companion); its Escape puts back the value
// before editing and cancels the edit. Both write the cell in the program's formats, never in the
// system's order that the native control shows. The grid makes each on first use, owned and parented by
// the grid. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/dropdown/date/date_auto_tab.h"
#include "ui/dropdown/date/vx_date_time_picker.h"
#include "ui/controls/styled_date_time_picker.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

// The fields of a picker's value that a typed digit can change.
struct TPickerFields {
  TDateParts Date;
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
};
TPickerFields PickerFieldsOf(fw::TDateTime value);

// Whether the caret moves on to the next field after a digit changed Before into After. A time moves on
// when its hour, minute or second changed. A date moves on when a field changed that is not the last of
// Format (its last letter, d, M or y in either case; with an empty format the year is the last field).
// The program's format for a picker of the kind (the long time format for a time, else the short date format),
// in the control's letters: what the picker shows while the program gives it no format of its own.
std::string ProgramPickerFormat(bool TimeKind);

bool PickerFieldAdvances(bool TimeKind, const std::string& Format, const TPickerFields& Before,
                         const TPickerFields& After);
// Whether a digit changed the fields of the kind (a time's hour, minute or second; a date's day, month or year).
bool PickerFieldsChanged(bool TimeKind, const TPickerFields& Before, const TPickerFields& After);

// Runs read while the process-wide LongTimeFormat is Format (unchanged when Format is empty) and puts
// the format back afterwards, also when read raises (the exception goes on).
std::string ReadUnderLongTimeFormat(const std::string& Format, const std::function<std::string()>& read);

class TGridDatePicker : public TAsgDateTimePicker, private TEditorKeySide {
 public:
  explicit TGridDatePicker(fw::TComponent* AOwner);

  // Read by the grid when the calendar drops down.
  bool Weeknumbers = false;
  bool ShowToday = true;
  bool ShowTodayCircle = true;

  // A new window before the editor is shown.
  void RebuildWindow() { RecreateWnd(); }
  // The value as the text reads (a time for dtkTime, else a date); false, the value unchanged, when it
  // does not convert.
  bool TakeText(const std::string& text);
  // The value as the cell takes it, in the program's formats whatever the system shows: a date in the
  // short date format (empty while unticked); a time in the long time format, or in the picker's Format
  // when that is set.
  std::string ValueText() const;
  // Digits typed into a field that the native control still holds are taken into the value (no change of the
  // user's as the editor is left).
  void TakeHeldTyping();
  // Whether the value is changing in steps that are told as one once done (Enter or Tab writing the value):
  // the native control's notices of them are not the user's changes.
  bool HoldsDateTimeChange() const { return holdingDateTime_; }

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void CreateWnd() override;
  void DoEnter() override;
  void WndProc(fw::TMessage& Message) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoExit() override;
  // "DTPShiftFocus" arrived: a Right arrow to the control when the digit changed a field that is not the
  // last one, or changed nothing but filled such a field (typed over with the value it held).
  virtual void LastFieldChanged();

 private:
  // Its ways out: Enter, Tab, Escape, the page keys and End while its calendar is closed, Enter while it is
  // open; its value is its text. The value Enter or Tab takes changes in steps, told once (TakeRun).
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::Text, ValueText(), {}}; }
  void ShowAgain(TShownAgain why) override;
  void Settle() override { FinishTypedEntry(); }
  fw::PairedScope TakeRun(WORD key) override;
  // The calendar closed up: the focus it had goes back to the picker, unless a click took it elsewhere, which
  // leaves the editor.
  void FocusAfterCalendar();
  void DrawWindowFrame();
  // Whether the window taking the focus is the picker's own month calendar (dropped down: the edit goes on).
  bool FocusGoesToCalendar(HWND focus);

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
  TPickerFields saved_;
  bool holdingDateTime_ = false;
  // The value the last key handed back was taken (the edit ends with it).
  bool taken_ = false;
};

class TGridDateTimePicker : public TVxDateTimePicker, private TEditorKeySide {
 public:
  explicit TGridDateTimePicker(fw::TComponent* AOwner);
  // The value as the cell takes it: the short date, a blank and the short time of the program's formats;
  // empty while unticked.
  std::string ValueText();
  // Enter and Escape are the editor's, and Tab while the grid wants it: the form would move the focus.
  void Dispatch(fw::TMessage& Message) override;
  // The value it opened with, which Escape puts back.
  void KeepOpeningValue(fw::TDateTime value) { openingValue_ = value; }
  // Digits typed into a field of the date or of its time that the native control still holds are taken into the
  // value, as the focus leaving the field would take them (their change told), before the value is read.
  void TakeHeldTyping();

 protected:
  void CreateWnd() override;
  void DoEnter() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void WndProc(fw::TMessage& Message) override;

 private:
  // The date and its time companion show the program's short date and short time formats where the program
  // set none of its own.
  void FollowProgramFormats();
  // Its ways out: Enter, Escape and Tab while the grid wants it; it stores when the edit ends, and Escape puts
  // the value it opened with back.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {}; }
  void ShowAgain(TShownAgain why) override;

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
  fw::TDateTime openingValue_ = 0;
};

}  // namespace ui
