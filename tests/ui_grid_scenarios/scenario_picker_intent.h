// What the user meant with the grid drop-down on the scenario's form: its value (the edit's text and ItemIndex)
// after a use, read off the keys as a user reads them:
// - typed over the whole text of the edit, the characters land as typed, the look-up completing them to the
//   first item whose lookup text starts with them (case aside), which becomes the value; typed to match none,
//   the text is what was typed and the value names no item;
// - in the open list, Down and Up move from the value's row; Enter, Tab, Shift+Tab and a click away keep the
//   row the user moved to, or the value the list opened with when the user moved to none (never a row nobody
//   chose); Escape gives back the value the list opened with.
// A step the model cannot tell (a move in a list opened on no value) leaves the value unknown; the rule that
// always holds is checked besides: the value names the row the text shows, or none.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui::scenarios {

struct PickerValue {
  std::string text;
  int index = -1;
  bool operator==(const PickerValue&) const = default;
};

std::string DescribePickerValue(const PickerValue& value);

class PickerIntent {
 public:
  // The items' lookup texts, in the items' order.
  explicit PickerIntent(std::vector<std::string> lookupTexts) : lookup_(std::move(lookupTexts)) {}

  // The control's value as a use begins.
  void Start(const PickerValue& held);
  // Characters typed over the whole text of the edit.
  void Type(const std::string& typed);
  void Open();
  // Down (+1) or Up (-1) in the open list.
  void Move(int step);
  void Close(bool cancel);
  // The value the use must leave; nothing when the model cannot tell.
  std::optional<PickerValue> Expected() const { return known_ ? std::optional<PickerValue>(value_) : std::nullopt; }
  // Empty when the value names the row its text shows, or none; else what is wrong.
  std::string Inconsistency(const PickerValue& value) const;

 private:
  int FirstStartingWith(const std::string& prefix) const;

  std::vector<std::string> lookup_;
  PickerValue value_;
  bool known_ = false;
  PickerValue opened_;
  bool moved_ = false;
};

}  // namespace ui::scenarios
