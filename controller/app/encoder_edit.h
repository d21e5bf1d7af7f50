// The edit of an encoder's value. It takes only what its value can hold: a typed character that is not a
// digit, or a digit that would make the number larger than Largest(), is refused with the default beep.
// What typing cannot refuse (a number below the range, an empty text, pasted letters) the form checks when
// the edit is left; OnLeft runs for that once the focus has gone elsewhere (posted at WM_KILLFOCUS, so that
// whatever it shows comes after the focus change, not inside it).
#pragma once

#include <functional>
#include <string>

#include "framework/controls/edit.h"

namespace trelvik {

class TEncoderEdit : public fw::TEdit {
 public:
  using fw::TEdit::TEdit;

  int Largest() const { return largest_; }
  void SetLargest(int value) { largest_ = value; }

  std::function<void()> OnLeft;

  // Whether the text would be typed: decimal digits only, their number no larger than Largest(). An empty
  // text is typed (on the way to a number).
  bool Typeable(const std::string& text) const;

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void KeyPress(char& Key) override;

 private:
  int largest_ = 0;
};

}  // namespace trelvik
