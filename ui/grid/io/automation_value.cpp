// TAutomationValue (automation.h): the values the spreadsheet import reads from the automation server.
#include <utility>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "ui/grid/io/automation.h"

namespace ui {

// Builds tagged values and reads them back under checks. Each From function sets Kind together
// with the fields that kind uses, and the readers go by Kind to choose a field or throw. Integers,
// numbers and booleans also carry their text from the start, so AsText returns it without
// converting anything.
TAutomationValue TAutomationValue::FromText(std::string text) {
  TAutomationValue v;
  v.Kind = avText;
  v.Text = std::move(text);
  return v;
}

TAutomationValue TAutomationValue::FromInteger(std::int32_t value) {
  TAutomationValue v;
  v.Kind = avInteger;
  v.Integer = value;
  v.Text = fw::IntToStr(value);
  return v;
}

TAutomationValue TAutomationValue::FromNumber(double value, std::string text) {
  TAutomationValue v;
  v.Kind = avNumber;
  v.Number = value;
  v.Text = std::move(text);
  return v;
}

TAutomationValue TAutomationValue::FromBoolean(bool value) {
  TAutomationValue v;
  v.Kind = avBoolean;
  v.Boolean = value;
  v.Text = value ? "True" : "False";
  return v;
}

TAutomationValue TAutomationValue::FromError() {
  TAutomationValue v;
  v.Kind = avError;
  return v;
}

// A null reference leaves the value as constructed, so avObject is set here only with an object
// that AsText and AsObject can dereference unchecked.
TAutomationValue TAutomationValue::FromObject(TAutomationRef object) {
  TAutomationValue v;
  if (object) {
    v.Kind = avObject;
    v.Object = std::move(object);
  }
  return v;
}

TAutomationValue TAutomationValue::FromArray(int rows, int cols, std::vector<TAutomationValue> items) {
  // Negative sizes are refused before the casts, which would turn them into huge counts; 0 rows
  // with no items passes.
  if (rows < 0 || cols < 0 || items.size() != static_cast<size_t>(rows) * static_cast<size_t>(cols)) {
    throw fw::Exception("Array size does not match its items");
  }
  TAutomationValue v;
  v.Kind = avArray;
  v.Rows = rows;
  v.Cols = cols;
  v.Items = std::move(items);
  return v;
}

std::string TAutomationValue::AsText() const {
  switch (Kind) {
    case avEmpty: return std::string();
    // The default value may itself be an object, which is followed in turn, or an error or array,
    // which throws.
    case avObject: return Object->DefaultValue().AsText();
    case avError: throw fw::Exception("An error value has no text");
    case avArray: throw fw::Exception("An array has no text");
    default: return Text;
  }
}

std::int32_t TAutomationValue::AsInteger() const {
  if (Kind == avInteger) return Integer;
  // A number is parsed from its text; Number is not consulted.
  if (Kind == avText || Kind == avNumber) return fw::StrToInt(Text);
  throw fw::Exception("Not an integer value");
}

IAutomationObject& TAutomationValue::AsObject() const {
  if (Kind != avObject) throw fw::Exception("Not an automation object");
  return *Object;
}

const TAutomationValue& TAutomationValue::At(int row, int col) const {
  if (Kind != avArray || row < 1 || row > Rows || col < 1 || col > Cols) {
    throw fw::Exception("No array item at " + fw::IntToStr(row) + ", " + fw::IntToStr(col));
  }
  // Indexes count from 1 and items lie row by row: with 3 columns, At(2, 1) reads item 3.
  return Items[static_cast<size_t>(row - 1) * static_cast<size_t>(Cols) + static_cast<size_t>(col - 1)];
}

}  // namespace ui
