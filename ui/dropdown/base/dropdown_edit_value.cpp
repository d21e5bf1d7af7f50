// The drop-down edit's value: the Text setter, the edit kinds, Precision, the numeric reads and writes,
// the regrouping of thousands, the caret helpers, the modification flag, the focus clean-up and the
// one-shot suppression of a change notification. The separators come from fw::FormatSettings at every use.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/classes/paired_scope.h"
#include "framework/rtl/floattext.h"
#include "framework/rtl/format.h"
#include "framework/rtl/formatsettings.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/base/dropdown_number_text.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// "%.<decimals>f" or, for grouped thousands, "%.<decimals>n".
std::string FixedFormat(int Decimals, bool Grouped) {
  return "%." + std::to_string(Decimals) + (Grouped ? "n" : "f");
}

// The most digits a double carries exactly; longer integer parts would come back changed from a number.
constexpr size_t kExactDigits = 15;

// An integer part of more digits than a number keeps, regrouped as its text (leading zeros dropped);
// empty for anything else, which is regrouped through its value.
std::string GroupedDigits(const std::string& Integer) {
  std::string digits = dropdown::StripThousandSeparators(Integer);
  const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits.size() <= kExactDigits || !allDigits) return {};
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() <= kExactDigits) return {};
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<size_t>(at), 1, fw::FormatSettings.ThousandSeparator);
  }
  return digits;
}

}  // namespace

void TVxCustomDropDown::SetText(const std::string& Value) {
  std::string value = Value;
  if (value.empty() && NumericKind()) value = "0";
  // "Error" is what the calculator shows after a failed operation: it stays as it is.
  if (precision_ > 0 && !value.empty() && value != "Error") {
    value = fw::Format(FixedFormat(precision_, editType_ == etGrouped), ParseFloat(value));
  }
  // The written text is the value also when a change handler raises: the old text and the flag follow it.
  const fw::PairedScope written([this, value] {
    oldText_ = value;
    SetModifiedFlag(false);
  });
  // The program's write is one change at most: none when the control holds what it held.
  AsOneChange([this, &value] { fw::TCustomMaskEdit::SetText(value); });
}

void TVxCustomDropDown::SetTextDirect(const std::string& Value) { fw::TCustomMaskEdit::SetText(Value); }

void TVxCustomDropDown::SetTextSilently(const std::string& Value) {
  const FlagScope silent(silentWrite_);
  SetTextDirect(Value);
}

void TVxCustomDropDown::SetEditType(int Kind) {
  if (Kind == editType_) return;
  editType_ = Kind;
  SetPasswordChar('\0');
  const int kind = dropdown::ClassifyNumber(Text());
  if (editType_ == etInteger && kind != dropdown::ncInteger) {
    SetIntValue(0);
  } else if (DecimalKind() && kind > dropdown::ncDecimal) {
    SetFloatValue(0);
  }
}

void TVxCustomDropDown::SetPrecision(int Value) {
  if (Value == precision_ || editType_ == etInteger) return;
  precision_ = Value;
  SetFloatValue(dropdown::ClassifyNumber(Text()) > dropdown::ncDecimal ? 0.0 : GetFloatValue());
}

void TVxCustomDropDown::SetFloatValue(double X) {
  SetText(fw::Format(precision_ < 0 ? std::string("%g") : FixedFormat(precision_, false), X));
  if (editType_ == etGrouped) FormatThousands();
  SetModifiedFlag(true);
}

void TVxCustomDropDown::SetIntValue(int N) {
  SetText(std::to_string(N));
  SetModifiedFlag(true);
}

double TVxCustomDropDown::GetFloatValue() {
  std::string text = Text();
  if (editType_ == etGrouped) {
    text = dropdown::StripThousandSeparators(text);
    if (!text.empty() && text.back() == fw::FormatSettings.DecimalSeparator) text.pop_back();
    if (text.empty() || text == "-") return 0;
    return ParseFloat(text);
  }
  if (text.empty() || text == "Error" || text == "-") return 0;
  return ParseFloat(text);
}

double TVxCustomDropDown::ParseFloat(const std::string& S) const {
  double value = 0;
  if (!fw::TryStrToFloat(dropdown::StripThousandSeparators(S), value)) return 0;
  return value;
}

void TVxCustomDropDown::FormatThousands() {
  const std::string text = Text();
  if (text.empty()) return;
  const int caret = SelStart();
  std::string body = text;
  std::string sign;
  if (body.front() == '-') {
    sign = "-";
    body.erase(0, 1);
  }
  const char decimal = fw::FormatSettings.DecimalSeparator;
  const size_t separator = body.find(decimal);
  const std::string fraction = separator == std::string::npos ? std::string() : body.substr(separator, 255);
  std::string integer = GroupedDigits(body.substr(0, separator));
  if (integer.empty()) {
    integer = fw::Format("%n", std::trunc(std::fabs(GetFloatValue())));
    integer = integer.substr(0, integer.find(decimal));
  }
  const std::string grouped = sign + integer + fraction;
  // The rewrite is the control's own: the keystroke that caused it has reported its change already.
  SetTextSilently(grouped);
  SetSelStart(std::max(0, caret + static_cast<int>(grouped.size()) - static_cast<int>(text.size())));
}

void TVxCustomDropDown::SelectValue() {
  SetSelStart(0);
  SetSelLength(static_cast<int>(Text().size()));
}

void TVxCustomDropDown::CaretAfterDecimal() {
  const size_t separator = Text().find(fw::FormatSettings.DecimalSeparator);
  SetSelStart(separator == std::string::npos ? 0 : static_cast<int>(separator) + 1);
}

void TVxCustomDropDown::CaretBeforeDecimal() {
  const size_t separator = Text().find(fw::FormatSettings.DecimalSeparator);
  SetSelStart(separator == std::string::npos ? 0 : static_cast<int>(separator));
}

void TVxCustomDropDown::SetModifiedFlag(bool Value) {
  if (Loading() || !editorEnabled_ || ReadOnly()) return;
  SetModified(Value);
  modifiedFlag_ = Value;
}

// ---- focus ----

void TVxCustomDropDown::FocusReceived(fw::TMessage& Message) {
  if (Loading()) return;
  fw::TCustomMaskEdit::Dispatch(Message);
  if (editorEnabled_) {
    if (AutoSelect()) {
      SelectValue();
    } else if (DecimalKind()) {
      CaretBeforeDecimal();
    }
    return;
  }
  HideCaret(Handle());
  Invalidate();
}

void TVxCustomDropDown::FocusLost(fw::TMessage& Message) {
  if (Loading()) return;
  // The focus going into the control's own pop-up (its opening, a click into it) is no leaving: the value
  // stays as typed, and is tidied when the control is left. The focus going to another control closes the
  // pop-up as another window taking the activation does (keeping or cancelling by the picker's rule), before
  // the value is tidied.
  const bool intoPopup = dropDownForm_ != nullptr && dropDownForm_->Contains(reinterpret_cast<HWND>(Message.WParam));
  if (!intoPopup) {
    if (droppedDown_ && dropDownForm_ != nullptr) HideDropDown(dropDownForm_->CancelOnDeactivate());
    // The tidied value is one change, reported before the focus has gone.
    AsOneChange([this] {
      if (DecimalKind() && precision_ > 0) {
        const bool modified = modifiedFlag_;
        SetFloatValue(GetFloatValue());
        modifiedFlag_ = modified;
      }
      if (editType_ == etInteger && Text().empty()) SetText(EmptyIntegerText());
      if (DecimalKind() && Text().empty()) SetFloatValue(0);
    });
  }
  {
    const FlagScope popup(focusIntoPopup_, intoPopup);
    fw::TCustomMaskEdit::Dispatch(Message);
  }
  if (!editorEnabled_) Invalidate();
}

void TVxCustomDropDown::ValidateEdit() {
  // A text the mask does not take yet is the user's to finish in the pop-up: it is checked when the control
  // is left, not when its own pop-up takes the focus.
  if (focusIntoPopup_) return;
  fw::TCustomMaskEdit::ValidateEdit();
}

// ---- change notification ----

bool TVxCustomDropDown::ChangeSuppressed(fw::TMessage& Message) {
  if (HIWORD(Message.WParam) != EN_CHANGE || !changeSuppressed_) return false;
  changeSuppressed_ = false;
  return true;
}

void TVxCustomDropDown::Change() {
  if (oneChange_.Busy()) {
    changeHeld_ = true;
    TextChanged();
    return;
  }
  // What the descendant derives from the text comes first, its own rewrites part of this change: the handler
  // sees the new state whole, and once.
  heldReports_.clear();
  oneChange_.Run([this] { TextChanged(); }, [] {});
  changeHeld_ = false;
  RunChangeHandler([this] { dropdown::FireEvent(dropdown::Completed(), OnChange, this); });
  RunHeldReports();
}

void TVxCustomDropDown::RunChangeHandler(const std::function<void()>& Handler) { changeRaised_.RunHandler(Handler); }

void TVxCustomDropDown::AsOneChange(const std::function<void()>& Action) {
  const bool outermost = !oneChange_.Busy();
  // A change or a report kept by an action that raised is no part of this one.
  if (outermost) {
    changeHeld_ = false;
    heldReports_.clear();
  }
  // The text the action wrote is complete: a raising handler has nothing left to put right.
  bool moved = false;
  oneChange_.Run(Action, [&moved] { moved = true; });
  if (!outermost) return;
  // Taken out first: a handler may start another change, which holds reports of its own. Each report keeps its
  // place beside OnChange: before it when it came before the text changed.
  const std::vector<HeldReport> reports = std::exchange(heldReports_, {});
  for (const HeldReport& held : reports) {
    if (held.beforeChange) RunChangeHandler(held.report);
  }
  changeHeld_ = false;
  if (moved) {
    RunChangeHandler([this] { dropdown::FireEvent(dropdown::Completed(), OnChange, this); });
  }
  for (const HeldReport& held : reports) {
    if (!held.beforeChange) RunChangeHandler(held.report);
  }
}

void TVxCustomDropDown::ReportWhenWhole(const void* Key, const std::function<void()>& Report) {
  if (!oneChange_.Busy()) {
    RunChangeHandler(Report);
    return;
  }
  for (const HeldReport& held : heldReports_) {
    if (held.key == Key) return;
  }
  heldReports_.push_back(HeldReport{Key, Report, !changeHeld_});
}

void TVxCustomDropDown::RunHeldReports() {
  const std::vector<HeldReport> reports = std::exchange(heldReports_, {});
  for (const HeldReport& held : reports) RunChangeHandler(held.report);
}

}  // namespace ui
