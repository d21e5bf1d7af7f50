// TVxTimePickerDropDown: a drop-down edit whose value is a time of day. The edit shows two-digit hours,
// minutes and (with ShowSeconds) seconds behind an edit mask; Up and Down step the part under the caret.
// The pop-up holds an analog watch on a panel, optionally with a time-entry control (the framework's
// date-time picker of time kind) under it; the watch follows the value while the pop-up is open and closing
// the pop-up takes the watch's time, unless it was cancelled.
//
// Typing: a complete text (hh:mm, or hh:mm:ss with ShowSeconds) is read into Time at each change; blanks
// read as "0", a text that is not parts of one or two digits between the separators, or that names no time
// of day (an hour above 23, a minute or second above 59), leaves Time as it was. A partly typed time is
// completed when the edit is left, when the pop-up opens and when it closes (not cancelled); digits that name
// no time then show Time again. A time typed while the pop-up is open moves the watch (and the time-entry
// control), which the closing takes. Typing, the Time setter and
// closing the pop-up fire no OnTimeChange; stepping with Up and Down, the part setters and, while
// ShowTimePicker is on, a change made on the watch fire it.
//
// Construction follows the drop-down base: WatchAppearance and WatchSettings are made in the constructor
// (the base's style step recolours WatchAppearance), the panel and the watch with the pop-up form, and the
// defaults in AfterConstruction after the base's. The panel, the watch and the time-entry control are
// owned components of the drop-down. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/controls/date_time_picker.h"
#include "framework/controls/panel.h"
#include "framework/rtl/datetime.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/watch/watch.h"

namespace ui {

class TVxTimePickerDropDown : public TVxCustomDropDown {
 public:
  explicit TVxTimePickerDropDown(fw::TComponent* AOwner);
  ~TVxTimePickerDropDown() override;
  void AfterConstruction() override;

  // The value. Setting another value rewrites the text (its change handling runs) without OnTimeChange.
  fw::TDateTime Time() const { return time_; }
  void SetTime(fw::TDateTime Value);
  // The text and the mask include seconds. A change keeps the time and rewrites the text.
  bool ShowSeconds() const { return showSeconds_; }
  void SetShowSeconds(bool Value);
  // The pop-up shows a time-entry control under the watch.
  bool ShowTimePicker() const { return showTimePicker_; }
  void SetShowTimePicker(bool Value) { showTimePicker_ = Value; }
  // Given to the watch at each drop-down.
  bool ShowWatchAMPM() const { return showWatchAMPM_; }
  void SetShowWatchAMPM(bool Value) { showWatchAMPM_ = Value; }
  bool ShowWatchNumbers() const { return showWatchNumbers_; }
  void SetShowWatchNumbers(bool Value) { showWatchNumbers_ = Value; }
  bool Animation() const { return animation_; }
  void SetAnimation(bool Value) { animation_ = Value; }
  int AnimationFactor() const { return animationFactor_; }
  void SetAnimationFactor(int Value) { animationFactor_ = Value; }
  // Copied into the watch at each drop-down; the setters copy the given object.
  TWatchAppearance* WatchAppearance() const { return watchAppearance_.get(); }
  void SetWatchAppearance(TWatchAppearance* Value);
  TWatchSettings* WatchSettings() const { return watchSettings_.get(); }
  void SetWatchSettings(TWatchSettings* Value);

  fw::TNotifyEvent OnTimeChange;

  // Replace one part of the time and fire OnTimeChange; nothing for the current value or one out of range.
  void SetHourPart(int Value);
  void SetMinutePart(int Value);
  void SetSecondPart(int Value);
  // The text of a time: two-digit parts between the time separators, the seconds only with ShowSeconds.
  std::string FormatTime(int Hour, int Minute, int Second) const;
  // The text holds the separator, and after the first one no further separator (ShowSeconds off) or
  // exactly one more (ShowSeconds on).
  bool HasTimeSeparators(const std::string& Text) const;
  // Empty, or its first character and (when there is one) its second character are decimal digits.
  static bool IsTimeDigits(const std::string& Part);
  // The one reading of a time text (the program's, the typed and the completed one): blanks are the positions of
  // the mask not typed yet and read as "0" ("1 " ten), or, where that names no time, a part typed in part is its
  // digits ("9 " nine); two or three parts of one or two digits between the separators, read
  // by fw::TryStrToTime: its time of day in whole seconds; false for a text without a digit or that names none.
  static bool ReadTimeText(const std::string& Text, int& Hour, int& Minute, int& Second);
  // A partly typed time becomes the value, and the text its full form ("11:45:  " shows "11:45:00"); typed
  // digits that name no time give way to the value's text ("25:00:00" shows the time it did not replace); a
  // blank text and a text the user has not changed since it was written stay as they are. Run as the edit is
  // left and as the pop-up opens and closes (the grid's editor runs it before it takes the text).
  void FinishTypedTime();

  // The pop-up's parts (null at design time; the time-entry control until ShowTimePicker was used).
  fw::TPanel* Panel() const { return panel_; }
  TVxWatch* Watch() const { return watch_; }
  fw::TDateTimePicker* TimeEntry() const { return timeEntry_; }
  // The watch's and the time-entry control's OnChange while the pop-up is open. The value follows a user's key
  // or click on the watch at once (the time its hands sweep to), not when they arrive: what the user asked for
  // is the value by the end of the key or the click, however long the hands take.
  void WatchChange(fw::TObject* Sender);
  void TimePickerChange(fw::TObject* Sender);

  // ---- the drop-down protocol ----
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void HideDropDown(bool Cancel) override;
  void AfterDropUp() override;
  void DropDownFormKeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DropDownFormKeyUp(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, fw::TShiftState Shift) override;
  void DropDownControlKeyPress(char& Key) override;
  // The drop-down's colours, then the same colour set for WatchAppearance (seen at the next drop-down).
  void ApplyStyle(int Style) override;
  // A time in another form ("10:30", "9:5") shows in the control's own, the seconds added or dropped.
  void SetText(const std::string& Value) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void DoExit() override;
  // A complete typed time becomes the value.
  void TextChanged() override;
  // A cancel: the time the pop-up opened with.
  void RestoreOpeningValue() override { time_ = timeAtOpen_; }
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

 private:
  std::string EditMaskFor(bool Seconds) const;
  // ReadTimeText's reading of each part: blanks as "0", or (digitsTyped) a part with a digit as its digits.
  static bool ReadTimeParts(const std::string& Text, bool digitsTyped, int& Hour, int& Minute, int& Second);
  // A complete text read into the stored time (see the header note); the rewrite of a full hour.
  void ParseTypedTime(const std::string& Text);
  // The part (0 hours, 1 minutes, 2 seconds) through the Time setter, then OnTimeChange.
  void ReplacePart(int Index, int Value);
  // The text shows the value (two-digit parts), rewritten only when it shows something else.
  void ShowTime();
  // The watch and the time-entry control show the value without their change reports (typing fires no
  // OnTimeChange); a watch that runs as a clock goes its own way.
  void PopupFollowsTime();
  // The value and the time-entry control take a time the watch shows or sweeps to (OnTimeChange where the
  // time-entry control changed).
  void TakeWatchTime(fw::TDateTime Shown);
  // After a user's key or click on the watch (not one that runs as a clock): the time its hands sweep to.
  void FollowWatchTarget();

  fw::TDateTime time_ = 0;
  bool showSeconds_ = true;
  bool showTimePicker_ = false;
  bool showWatchAMPM_ = true;
  bool showWatchNumbers_ = true;
  bool animation_ = true;
  int animationFactor_ = 10;
  std::unique_ptr<TWatchAppearance> watchAppearance_;
  std::unique_ptr<TWatchSettings> watchSettings_;
  // Set while the control writes its own text: the change handling does not read it.
  bool internalCall_ = false;
  // Set while a cancelled pop-up closes: the watch's time is not taken.
  bool cancelling_ = false;
  // The time when the pop-up opened, put back when it closes cancelled.
  fw::TDateTime timeAtOpen_ = 0;
  fw::TPanel* panel_ = nullptr;
  TVxWatch* watch_ = nullptr;
  fw::TDateTimePicker* timeEntry_ = nullptr;
};

}  // namespace ui
