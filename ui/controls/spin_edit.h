// TAsgSpinEdit: an edit whose text holds an integer, float, date or time value, stepped with its embedded
// up/down buttons and the arrow and page keys. Reads of a text that is no value never raise: each falls
// back as its accessor says. Limits apply when the editor is left, not while typing; equal limits mean
// no limit. GUI thread only.
#pragma once

#include <string>

#include "framework/controls/mask_edit.h"
#include "framework/rtl/datetime.h"
#include "ui/controls/spin_buttons.h"

namespace ui {

enum TAsgSpinType { sptNormal, sptFloat, sptDate, sptTime };
enum TEditAlign { eaLeft, eaRight, eaCenter };

// The 1-based position of Sub in Text after its first N characters (counted from the start of Text), 0
// when it does not occur there.
int PosAfter(const std::string& Sub, const std::string& Text, int N);
// The date with its year moved by N, month and day kept; 29 February into a year without it gives
// 28 February.
fw::TDateTime AddYears(int N, fw::TDateTime Date);

class TAsgSpinEdit : public fw::TCustomMaskEdit {
 public:
  explicit TAsgSpinEdit(fw::TComponent* AOwner);

  TAsgSpinType SpinType() const { return spinType_; }
  // Rewrites the current value through the new type's accessors.
  void SetSpinType(TAsgSpinType value);
  int Value();
  void SetValue(int value);
  double FloatValue();
  void SetFloatValue(double value);
  fw::TDateTime DateValue();
  void SetDateValue(fw::TDateTime value);
  fw::TDateTime TimeValue();
  void SetTimeValue(fw::TDateTime value);

  int MinValue = 0;
  int MaxValue = 100;
  double MinFloatValue = 0.0;
  double MaxFloatValue = 100.0;
  fw::TDateTime MinDateValue = 0;
  fw::TDateTime MaxDateValue = 0;
  int Increment = 1;
  double IncrementFloat = 0.1;
  double IncrementFloatPage = 1.0;
  int IncrementHours = 1;
  int IncrementMinutes = 1;
  int IncrementSeconds = 1;
  int Precision() const { return precision_; }
  void SetPrecision(int value);
  bool ShowSeconds = true;
  bool EditorEnabled = true;
  bool ExcelStyleDecimalSeparator = false;
  bool ReturnIsTab = false;
  bool AllowEmptyValue = false;
  TSpinDirection Direction() const { return direction_; }
  void SetDirection(TSpinDirection value);
  TEditAlign EditAlign() const { return editAlign_; }
  void SetEditAlign(TEditAlign value);
  void SetSpinFlat(bool value);
  void SetSpinTransparent(bool value);
  bool IsWinXP() const { return isWinXP_; }
  void SetIsWinXP(bool value);

  // The limits applied: equal bounds pass the value unchanged.
  int ClampIntValue(int value) const;
  double ClampFloatValue(double value) const;
  fw::TDateTime ClampDateValue(fw::TDateTime value) const;

  virtual void IncrementValue(bool Page);
  virtual void DecrementValue(bool Page);
  // Whether the typed key may go into the text (in this order: Backspace, the characters a value can
  // hold, "-" at the start and once, then the type's rules and EditorEnabled).
  virtual bool AcceptsChar(char& Key);
  virtual void UpClick(fw::TObject* Sender);
  virtual void DownClick(fw::TObject* Sender);

  TAsgSpinButton* Button() const { return button_; }
  // The smallest height that shows the font.
  int MinHeight();

  // The arrow and page keys step the value before any other key handling sees them.
  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;
  void Resize() override;
  // The edit area beside the buttons.
  void SetEditRect();
  // Writes the text keeping the caret where it was.
  void WriteKeepingCaret(const std::string& text);
  // The value rewritten within its type's limits when it lies outside them.
  void ClampOnExit();

 private:
  void StepDate(int sign);
  void StepTime(int sign);

  TAsgSpinType spinType_ = sptNormal;
  int precision_ = 0;
  TSpinDirection direction_ = spVertical;
  TEditAlign editAlign_ = eaLeft;
  bool isWinXP_ = false;
  TAsgSpinButton* button_ = nullptr;
  fw::TDateTime dateValue_ = 0;
  fw::TDateTime timeValue_ = 0;
  bool monthBeforeDay_ = true;
};

}  // namespace ui
