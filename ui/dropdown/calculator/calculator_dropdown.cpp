// The calculator drop-down's construction, properties, pop-up and style.
#include "ui/dropdown/calculator/calculator_dropdown.h"

#include "ui/dropdown/base/dropdown_form.h"

namespace ui {

// Sets up the calculator edit and its pop-up. AfterConstruction gives the defaults,
// CreateDropDownForm puts the keypad into the pop-up window and routes its clicks to CalcKeyClick,
// and BeforeDropDown prepares the keypad and the entry state for each opening. ApplyStyle only
// writes colours into the appearance object, which the keypad receives at the next BeforeDropDown.
TVxCalculatorDropdown::TVxCalculatorDropdown(fw::TComponent* AOwner)
    : TVxCustomDropDown(AOwner), calcButtonAppearance_(std::make_unique<TCalcButtonAppearance>()) {}

TVxCalculatorDropdown::~TVxCalculatorDropdown() = default;

void TVxCalculatorDropdown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  SetDropDownColor(fw::clWhite);
  SetDropDownWidth(230);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  // Must agree with showThousandSeparator_, which starts as false, because
  // SetShowThousandSeparator returns early when the flag does not change.
  SetEditType(etDecimal);
  pending_ = coNone;
  SetPrecision(2);
  decimalDivisor_ = 0;
  // Makes Closed() true before the first drop-down, so operator keys typed in the edit compute at
  // once.
  calculatorClosed_ = true;
  memory_ = 0;
}

void TVxCalculatorDropdown::SetShowThousandSeparator(bool Value) {
  if (Value == showThousandSeparator_) return;
  showThousandSeparator_ = Value;
  // Read in the kind the text is written in, then written back in the new one.
  const double value = GetFloatValue();
  SetEditType(Value ? etGrouped : etDecimal);
  SetFloatValue(value);
}

void TVxCalculatorDropdown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  // The keypad is built once and kept if this method runs again; the control and the click handler
  // are assigned each time.
  if (keypad_ == nullptr) {
    keypad_ = fw::Create<TCustomButtonPanel>(this);
    keypad_->SetParent(DropDownForm());
    keypad_->SetDropDown(this);
    keypad_->SetHeight(150);
    keypad_->CreateKeys();
  }
  SetControl(keypad_);
  keypad_->OnKeyClick = [this](fw::TObject* Sender, int Index) { CalcKeyClick(Sender, Index); };
}

void TVxCalculatorDropdown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  // Closing the pop-up by activating another window keeps the value.
  if (DropDownForm() != nullptr) DropDownForm()->SetCancelOnDeactivate(false);
  if (keypad_ != nullptr) {
    keypad_->SetKeyAppearance(calcButtonAppearance_.get());
    keypad_->SetColor(DropDownColor());
    keypad_->ArrangeKeys();
  }
  // The first digit replaces the number the edit already holds, while an operator pressed first
  // takes that number as its left operand.
  newValue_ = true;
  decimalDivisor_ = 0;
  // From here on Closed() depends on whether the pop-up window is visible.
  calculatorClosed_ = false;
}

void TVxCalculatorDropdown::ApplyStyle(int Style) {
  TVxCustomDropDown::ApplyStyle(Style);
  const TVxButtonAppearance* button = ButtonAppearance();
  TCalcButtonAppearance* keys = calcButtonAppearance_.get();
  keys->SetBorderColor(button->BorderColor());
  keys->SetBorderColorHot(button->BorderColorHot());
  keys->SetBorderColorDown(button->BorderColorDown());
  keys->SetColor(button->Color());
  keys->SetColorTo(button->ColorTo());
  keys->SetColorDown(button->ColorDown());
  keys->SetColorDownTo(button->ColorDownTo());
  keys->SetColorHot(button->ColorHot());
  keys->SetColorHotTo(button->ColorHotTo());
  if (Style >= 13 && Style <= 15) {
    keys->SetGlowColorDown(button->ColorHot());
    keys->SetGlowColorHot(button->ColorHot());
  } else {
    keys->SetGlowColorDown(0x00D5C244);
    keys->SetGlowColorHot(button->ColorDownTo());
  }
}

}  // namespace ui
