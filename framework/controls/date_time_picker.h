#pragma once
// TDateTimePicker: the comctl32 date and time picker. The value (DateTime; Date its whole days, Time its
// time of day) is kept in the object and written into the window. With ShowCheckbox the control shows a
// check box; unchecked, the window holds no date (Checked off) while DateTime keeps the last value.
//
// Events come from the window's notifications (reflected as CN_NOTIFY): OnChange for every change of
// the value or check box by the user, OnDropDown/OnCloseUp around the month calendar (whose window
// CalendarHandle gives while dropped), OnUserInput for text typed into a control with ParseInput. Values
// set by the program fire nothing. The native control holds digits typed into a field until the field is
// left; a write by the program that changes the value, the box or the format takes such typing first (with
// its OnChange), as leaving the field would, so that it cannot land on the program's value later.
#include <functional>
#include <string>
#include <utility>

#include "framework/classes/change_watch.h"
#include "framework/controls/win_control.h"
#include "framework/rtl/datetime.h"

namespace fw {

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateMode { dmComboBox, dmUpDown };

// The user typed UserString: set DateAndTime and AllowChange (false keeps the old value).
using TDTParseInputEvent =
    std::function<void(TObject* Sender, const std::string& UserString, TDateTime& DateAndTime, bool& AllowChange)>;

class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* AOwner);

  TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind value);
  TDTDateMode DateMode() const { return dateMode_; }
  void SetDateMode(TDTDateMode value);
  TDateTime DateTime() const { return dateTime_; }
  // Milliseconds are dropped; the window gets the value through SetDateTime in every case.
  virtual void SetDateTime(TDateTime value);
  TDateTime Date() const;
  void SetDate(TDateTime value);
  TDateTime Time() const;
  void SetTime(TDateTime value);
  // The display format in the control's picture letters ("dd.MM.yyyy", "HH:mm"); empty: the locale's.
  const std::string& Format() const { return format_; }
  void SetFormat(const std::string& value);
  // The format shown while Format is empty, in the same letters; empty: the locale's.
  const std::string& DefaultFormat() const { return defaultFormat_; }
  void SetDefaultFormat(const std::string& value);
  // The format the control shows: Format, else DefaultFormat (empty: the locale's).
  const std::string& ShownFormat() const { return format_.empty() ? defaultFormat_ : format_; }
  bool ShowCheckbox() const { return showCheckbox_; }
  void SetShowCheckbox(bool value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  // Typed text goes to OnUserInput (date kind with the drop-down only).
  bool ParseInput() const { return parseInput_; }
  void SetParseInput(bool value);
  bool DroppedDown() const { return CalendarHandle() != nullptr; }
  // Selects the first field of a control that has just taken the focus, as Windows' control does by itself:
  // Wine's takes it with no field selected, so there the first Right would only select the first field, and
  // Up, Down and digits would change nothing. The keys then stand in a field the control knows (below).
  void SelectFirstField();
  // Whether the digits typed into the field the keys stand in fill it (two digits, four in a year of three or
  // more letters; one that no second digit can follow, as a day of 4 to 9, a month of 2 to 9, an hour of 3 to 9
  // (2 to 9 on a 12-hour clock) or a minute or second of 6 to 9, alone). Unknown unless the keys stand in a field
  // the control knows: the first one from SelectFirstField or from the first Right after Wine's control took the
  // focus from the keyboard or the program, one on with each Right and back with each Left (not past either end);
  // a mouse press, the focus going, another key that moves or types, a format of the system's (empty ShownFormat)
  // or a field that takes no digits leave it unknown. Up and Down start the field's digits over, and so does a
  // digit after the field was filled.
  enum class TTypedField { Unknown, Open, Filled, LastFilled };
  TTypedField TypedField() const;
  // The month calendar's window while it is dropped down, else nullptr.
  HWND CalendarHandle() const;
  // Takes digits typed into a field and still held by the native control into the value, as the focus
  // leaving would; nothing when the window lacks the focus or no character reached it since it last took
  // the focus or the typing.
  void FinishTypedEntry();

  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnChange;
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;
  TDTParseInputEvent OnUserInput;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  virtual void Change();
  // Writes the stored value and check box into the window; descendants follow up on each write.
  virtual void WriteToWindow();
  // Stores and writes the value as it is, typing held in a field left where it is (for reading back a
  // value the control itself spreads over windows).
  void StoreDateTime(TDateTime value);

 private:
  // A date or an empty box another window set with DTM_SETSYSTEMTIME is the program's write: the value kept
  // becomes what the window took (no OnChange, as for the setters) and is written out as theirs is.
  void TakeWindowValue();
  void HandleNotify(TMessage& Message);
  void SendShownFormat();
  void FollowKeyField(const TMessage& Message);

  TDateTimeKind kind_ = dtkDate;
  TDTDateMode dateMode_ = dmComboBox;
  TDateTime dateTime_ = 0;
  std::string format_;
  std::string defaultFormat_;
  bool showCheckbox_ = false;
  bool checked_ = true;
  bool parseInput_ = false;
  bool writingWindow_ = false;  // WriteToWindow's own DTM_SETSYSTEMTIME is under way
  bool typedEntry_ = false;  // characters reached the window since the focus last left it
  // The field the keys stand in (-1: unknown; kNoFieldYet: none, the focus taken by Wine's control), and the
  // digits typed into it since the keys came to it.
  static constexpr int kNoFieldYet = -2;
  int keyField_ = -1;
  bool mousePressing_ = false;  // a mouse button's press is being handled (the focus it gives is the mouse's)
  std::string fieldDigits_;
  // The user's change of the value or of the box runs inside it: one OnChange when either differs after.
  ChangeWatch<std::pair<bool, TDateTime>> valueWatch_{[this] { return std::pair{checked_, dateTime_}; }};
};

}  // namespace fw
