// The "Encoders" group of the status page: twelve edits, each with an up-down beside it, that set the
// mode-control encoders' acceleration. What an edit shows is the value in force, the one the switch handling
// uses and Save writes: an edit takes only digits within its up-down's range, refusing the rest as it is typed
// (encoder_edit.h); a text it cannot hold when it is left, when Save runs or when the window is closed, is told to
// the user and the value in force shown again.
#include <windows.h>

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

// Up-downs 1 to 12 by the value each sets in a settings record.
std::int32_t& EncoderValueIn(ProgramSettings& s, int upDown) {
  std::int32_t* const values[] = {&s.crs.count, &s.crs.delay, &s.ias.count, &s.ias.delay,
                                  &s.hdg.count, &s.hdg.delay, &s.alt.count, &s.alt.delay,
                                  &s.alt.gain,  &s.hdg.gain,  &s.ias.gain,  &s.crs.gain};
  return *values[std::clamp(upDown, 1, kEncoderUpDowns) - 1];
}

}  // namespace

std::int32_t& TZedArave::EncoderValue(int upDown) { return EncoderValueIn(settings_, upDown); }

void TZedArave::UpDownClick(int upDown) {
  if (upDown < 1 || upDown > kEncoderUpDowns) return;
  EncoderValue(upDown) = encoder_controls[static_cast<std::size_t>(upDown)].upDown->Position();
}

// A text that is the value in force stands for it, also outside the range (a hand-edited CONFIG.INI).
std::optional<std::int32_t> TZedArave::EncoderShown(int upDown) {
  if (upDown < 1 || upDown > kEncoderUpDowns) return std::nullopt;
  const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
  const std::int32_t value = EncoderValue(upDown);
  const std::string text = c.edit->Text();
  if (text == std::to_string(value)) return value;
  const std::optional<std::int32_t> typed = EncoderDigits(text);
  if (!typed || *typed < c.upDown->Min() || *typed > c.upDown->Max()) return std::nullopt;
  return typed;
}

void TZedArave::ShowEncoderValue(int upDown) {
  const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
  const std::int32_t value = EncoderValue(upDown);
  c.upDown->SetPosition(value);  // which writes its position, within its range, into the edit
  c.edit->SetText(std::to_string(value));
}

bool TZedArave::TakeEncoderText(int upDown) {
  const std::optional<std::int32_t> shown = EncoderShown(upDown);
  if (!shown) return false;
  EncoderValue(upDown) = *shown;
  ShowEncoderValue(upDown);
  return true;
}

// The value in force is shown before the user is told: the box's own message loop may run the check of an edit
// just left, which then finds nothing to tell.
void TZedArave::RefuseEncoderText(int upDown, const std::string& more) {
  const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
  ShowEncoderValue(upDown);
  ShowMessage(c.name + " takes a whole number from " + std::to_string(c.upDown->Min()) + " to " +
              std::to_string(c.upDown->Max()) + ": it stays " + std::to_string(EncoderValue(upDown)) + "." + more);
}

// Checked once the focus has moved on. Nothing while the focus came back to the edit, or left the program (the
// edit is checked when it is left again, or by Save).
void TZedArave::EncoderLeft(int upDown) {
  const HWND focus = GetFocus();
  const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
  if (focus == nullptr || (c.edit->HandleAllocated() && focus == c.edit->Handle())) return;
  if (!TakeEncoderText(upDown)) RefuseEncoderText(upDown, "");
}

bool TZedArave::TakeEncoderTexts() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    if (TakeEncoderText(upDown)) continue;
    RefuseEncoderText(upDown, " Nothing was saved.");
    return false;
  }
  return true;
}

void TZedArave::RefuseEncoderTexts() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    if (!TakeEncoderText(upDown)) RefuseEncoderText(upDown, "");
  }
}

void TZedArave::ShowEncoderValues() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) ShowEncoderValue(upDown);
}

bool TZedArave::ShownEncoderValues(ProgramSettings& shown) {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    const std::optional<std::int32_t> value = EncoderShown(upDown);
    if (!value) return false;
    EncoderValueIn(shown, upDown) = *value;
  }
  return true;
}

void TZedArave::ConnectEncoders() {
  for (int upDown = 1; upDown <= kEncoderUpDowns; ++upDown) {
    const EncoderControls& c = encoder_controls[static_cast<std::size_t>(upDown)];
    c.upDown->OnWindowMade = [this, upDown] {
      const EncoderControls& made = encoder_controls[static_cast<std::size_t>(upDown)];
      made.edit->SetText(std::to_string(EncoderValue(upDown)));
    };
    c.upDown->OnClick = [this, upDown](fw::TObject*, fw::TUDBtnType) { UpDownClick(upDown); };
    // The arrow steps from the value the edit shows; from a number out of the range, from the range's nearest
    // end; from any other text, from the value in force.
    c.upDown->OnChanging = [this, upDown](fw::TObject*, bool&) {
      if (TakeEncoderText(upDown)) return;
      const EncoderControls& stepped = encoder_controls[static_cast<std::size_t>(upDown)];
      if (const std::optional<std::int32_t> typed = EncoderDigits(stepped.edit->Text())) {
        EncoderValue(upDown) = std::clamp(*typed, stepped.upDown->Min(), stepped.upDown->Max());
      }
      ShowEncoderValue(upDown);
    };
    c.edit->OnExit = [this, upDown](fw::TObject*) { TakeEncoderText(upDown); };
    c.edit->OnLeft = [this, upDown] { EncoderLeft(upDown); };
    c.edit->OnChange = [this](fw::TObject*) { ShowSaveState(); };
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
