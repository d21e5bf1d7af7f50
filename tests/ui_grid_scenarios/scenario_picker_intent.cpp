/*
 * Replays one use of the drop-down on a plain value. Start takes the held value, Type or Open and
 * Move change it, and Close(true) puts back what Open saved, so Open has to run before a cancel.
 * known_ drops when a move cannot be foretold, and Expected then returns nothing.
 */
#include "tests/ui_grid_scenarios/scenario_picker_intent.h"

#include <algorithm>
#include <cctype>

namespace ui::scenarios {
namespace {

std::string PickerUpper(std::string text) {
  // std::toupper needs a value in unsigned char's range, so a negative char is cast first.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

std::string DescribePickerValue(const PickerValue& value) {
  return "\"" + value.text + "\" (index " + std::to_string(value.index) + ")";
}

void PickerIntent::Start(const PickerValue& held) {
  value_ = held;
  known_ = true;
  moved_ = false;
}

int PickerIntent::FirstStartingWith(const std::string& prefix) const {
  const std::string wanted = PickerUpper(prefix);
  for (size_t i = 0; i < lookup_.size(); ++i) {
    // An empty prefix matches nothing. Among several matches the earliest item wins: with Apple
    // before Apricot, "ap" gives Apple.
    if (!wanted.empty() && PickerUpper(lookup_[i]).rfind(wanted, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

void PickerIntent::Type(const std::string& typed) {
  // The typed characters so far stand at the start of the text; the rest (a completion) is selected, so the
  // next character takes its place.
  std::string entry;
  for (char ch : typed) {
    entry += ch;
    const int found = FirstStartingWith(entry);
    if (found >= 0) {
      value_ = PickerValue{lookup_[static_cast<size_t>(found)], found};
    } else {
      // Keeps the characters before this one as the last match spelled them: after "ap" found
      // "Apple", an "x" gives "Ap" + "x" = "Apx" with no index.
      value_.text = value_.text.substr(0, std::min(value_.text.size(), entry.size() - 1)) + ch;
      value_.index = -1;
    }
  }
}

void PickerIntent::Open() {
  opened_ = value_;
  moved_ = false;
}

void PickerIntent::Move(int step) {
  moved_ = true;
  if (!known_) return;
  // From no value the row a first move reaches is the list's own choice.
  if (value_.index < 0 || lookup_.empty()) {
    known_ = false;
    return;
  }
  const int row = std::clamp(value_.index + step, 0, static_cast<int>(lookup_.size()) - 1);
  value_ = PickerValue{lookup_[static_cast<size_t>(row)], row};
}

void PickerIntent::Close(bool cancel) {
  if (cancel) {
    value_ = opened_;
    // The saved value is certain even if a move had made the current one unknown.
    known_ = true;
  }
}

std::string PickerIntent::Inconsistency(const PickerValue& value) const {
  if (value.index < -1 || value.index >= static_cast<int>(lookup_.size()))
    return "the value names no row of the list (index " + std::to_string(value.index) + ")";
  if (value.index >= 0 && lookup_[static_cast<size_t>(value.index)] != value.text)
    return "the value names the row \"" + lookup_[static_cast<size_t>(value.index)] + "\" while the text shows \"" +
           value.text + "\"";
  return {};
}

}  // namespace ui::scenarios
