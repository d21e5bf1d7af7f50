// The "Encoders" group of the status page: twelve edits, each with an up-down beside it, that set the
// mode-control encoders' acceleration. What an edit shows is the value in force, the one the switch handling
// uses and Save writes.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "controller/app/encoder_up_down.h"
#include "controller/app/zedarave.h"
#include "framework/controls/edit.h"
#include "framework/controls/up_down.h"

namespace trelvik {

namespace {

constexpr int kEncoderUpDowns = 12;

// The number a text of decimal digits stands for, blanks around it allowed; a number past what any range of
// the edits holds reads as that largest number. Nothing for any other text (letters, a sign, no digit).
std::optional<std::int32_t> EncoderDigits(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  constexpr std::int64_t kLargest = INT32_MAX;
  std::int64_t value = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + (c - '0'), kLargest);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t& TZedArave::EncoderValue(int upDown) {
  ProgramSettings& s = settings_;
  std::int32_t* const values[] = {&s.crs.count, &s.crs.delay, &s.ias.count, &s.ias.delay,
                                  &s.hdg.count, &s.hdg.delay, &s.alt.count, &s.alt.delay,
                                  &s.alt.gain,  &s.hdg.gain,  &s.ias.gain,  &s.crs.gain};
  return *values[std::clamp(upDown, 1, kEncoderUpDowns) - 1];
}

void TZedArave::UpDownClick(int upDown) {
  if (upDown < 1 || upDown > kEncoderUpDowns) return;
  EncoderValue(upDown) = encoder_controls[static_cast<std::size_t>(upDown)].upDown->Position();
}

// A text that is the value in force is left alone. Digits out of range are clamped, as the up-down keeps its
// own position within the range.
void TZedArave::TakeEncoderText(int upDown) {
  if (upDown < 1 || upDown > kEncoderUpDowns) return;
  const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
  std::int32_t& value = EncoderValue(upDown);
  const std::string text = c.edit->Text();
  if (text == std::to_string(value)) return;
  if (const std::optional<std::int32_t> typed = EncoderDigits(text)) {
    value = std::clamp(*typed, c.upDown->Min(), c.upDown->Max());
  }
  c.upDown->SetPosition(value);
  c.edit->SetText(std::to_string(value));
}

void TZedArave::ShowEncoderValues() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
    const std::int32_t value = EncoderValue(upDown);
    c.upDown->SetPosition(value);  // which writes its position, within its range, into the edit
    c.edit->SetText(std::to_string(value));
  }
}

void TZedArave::TakeEncoderTexts() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) TakeEncoderText(upDown);
}

void TZedArave::ConnectEncoders() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
    c.upDown->OnWindowMade = [this, upDown] {
      const EncoderControls& made = encoder_controls[static_cast<std::size_t>(upDown)];
      made.edit->SetText(std::to_string(EncoderValue(upDown)));
    };
    c.upDown->OnClick = [this, upDown](fw::TObject*, fw::TUDBtnType) { UpDownClick(upDown); };
    // The arrow steps from the value in force, the typed one once taken.
    c.upDown->OnChanging = [this, upDown](fw::TObject*, bool&) { TakeEncoderText(upDown); };
    c.edit->OnExit = [this, upDown](fw::TObject*) { TakeEncoderText(upDown); };
    // Ctrl+A selects the whole text, as in every edit of the program; its character is not typed.
    fw::TEdit* edit = c.edit;
    c.edit->OnKeyDown = [edit](fw::TObject*, std::uint16_t& Key, fw::TShiftState Shift) {
      const fw::TShiftState modifiers = Shift * fw::TShiftState{fw::ssShift, fw::ssAlt, fw::ssCtrl};
      if (Key == 'A' && modifiers == fw::TShiftState{fw::ssCtrl}) {
        edit->SelectAll();
        Key = 0;
      }
    };
    c.edit->OnKeyPress = [](fw::TObject*, char& Key) {
      if (Key == '\x01') Key = 0;
    };
  }
}

}  // namespace trelvik
