#include "tests/ui_grid_scenarios/scenario_edit_cycles.h"

#include <cctype>

#include "framework/rtl/datetime.h"
#include "tests/ui_grid_scenarios/scenario_list_rows.h"
#include "ui/foundation/text_utils.h"

namespace ui::scenarios {
namespace {

struct TypedFormRow {
  TEditorType kind;
  TypedForm form;
};

// The kinds whose typing sets the value, and those on which a typed character opens the editor without going on
// into it (a check box, a button, the time editor, the date-and-time editor); on every other kind it goes on.
constexpr TypedFormRow kTypedForms[] = {
    {edNormal, {"new", StoredForm::Exact, true}},
    {edPassword, {"new", StoredForm::Exact, true}},
    {edUpperCase, {"new", StoredForm::Upper, true}},
    {edCapital, {"new", StoredForm::Upper, true}},
    {edLowerCase, {"nEw", StoredForm::Lower, true}},
    {edMixedCase, {"nEw", StoredForm::Proper, true}},
    {edNumeric, {"42", StoredForm::Exact, true}},
    {edPositiveNumeric, {"42", StoredForm::Exact, true}},
    {edFloat, {"42", StoredForm::Exact, true}},
    {edPositiveFloat, {"42", StoredForm::Exact, true}},
    // The list editors carry rows (scenario_list_rows.h): a row's whole text typed is the row's, whatever their
    // look-up or completion proposes on the way; a list-only one stores the row it shows, and the lists of rows
    // complete the first characters of a row to the row.
    {edComboEdit, {kTypedListRow, StoredForm::Exact, true}},
    {edGridDropDown, {kTypedListRow, StoredForm::Completed, true}},
    {edVxGridDropDown, {kTypedListRow, StoredForm::Completed, true}},
    {edDetailDropDown, {kTypedListRow, StoredForm::Exact, true}},
    {edUniComboEdit, {kTypedListRow, StoredForm::Wide, true}},
    {edComboList, {kTypedListRow, StoredForm::ListRow, true}},
    {edUniComboList, {kTypedListRow, StoredForm::ListRow, true}},
    {edEditBtn, {"new", StoredForm::Exact, true}},
    {edNumericEditBtn, {"42", StoredForm::Exact, true}},
    {edFloatEditBtn, {"42", StoredForm::Exact, true}},
    {edUnitEditBtn, {"42", StoredForm::Consistent, true}},
    {edNumericUnitEditBtn, {"42", StoredForm::Consistent, true}},
    {edFloatUnitEditBtn, {"42", StoredForm::Consistent, true}},
    {edSpinEdit, {"42", StoredForm::Consistent, true}},
    {edFloatSpinEdit, {"42", StoredForm::Consistent, true}},
    {edUniEdit, {"new", StoredForm::Wide, true}},
    {edUniEditBtn, {"new", StoredForm::Wide, true}},
    {edUniMemo, {"new", StoredForm::Wide, true}},
    {edMemoDropDown, {"new", StoredForm::FirstLine, true}},
    {edCalculatorDropDown, {"5", StoredForm::Consistent, true}},
    {edTrackbarDropDown, {"42", StoredForm::Consistent, true}},
    {edTimePickerDropDown, {"1145", StoredForm::Consistent, true}},
    {edCheckBox, {"ab", StoredForm::NotTyped, false}},
    {edButton, {"ab", StoredForm::NotTyped, false}},
    {edTimeEdit, {"ab", StoredForm::NotTyped, false}},
    {edDateTimeEdit, {"ab", StoredForm::NotTyped, false}},
};

std::string Cased(const std::string& text, int (*to)(int)) {
  std::string out;
  for (char ch : text) out += static_cast<char>(to(static_cast<unsigned char>(ch)));
  return out;
}

std::string WordsCapitalised(const std::string& text) {
  std::string out;
  bool first = true;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    out += static_cast<char>(first ? std::toupper(c) : std::tolower(c));
    first = std::isspace(c) != 0;
  }
  return out;
}

}  // namespace

std::string CycleSampleText(TEditorType kind, int which) {
  if (kind == edDateEdit || kind == edDateEditUpDown || kind == edDateSpinEdit)
    return fw::FormatDateTime("ddddd", which == 6 ? fw::EncodeDate(2024, 12, 31) : fw::EncodeDate(2024, 3, 14));
  if (kind == edTimeEdit || kind == edTimeSpinEdit)
    return fw::FormatDateTime("tt", which == 6 ? fw::EncodeTime(23, 59, 59, 0) : fw::EncodeTime(14, 5, 33, 0));
  const TypedForm form = TypedFormOf(kind);
  if (form.typed != nullptr && std::isdigit(static_cast<unsigned char>(form.typed[0])) != 0)
    return which == 6 ? "905" : "2024";
  return which == 6 ? "Ab" : "ab cd";
}

TypedForm TypedFormOf(TEditorType kind) {
  for (const TypedFormRow& row : kTypedForms) {
    if (row.kind == kind) return row.form;
  }
  return TypedForm{"ab", StoredForm::NotTyped, true};
}

bool StoredAsTyped(StoredForm form, const std::string& typed, const std::string& stored) {
  switch (form) {
    case StoredForm::Exact:
      return stored == typed;
    case StoredForm::Completed:
      for (const char* row : kListRows) {
        if (!typed.empty() && Cased(row, std::toupper).starts_with(Cased(typed, std::toupper))) return stored == row;
      }
      return stored == typed;
    case StoredForm::Upper:
      return stored == Cased(typed, std::toupper);
    case StoredForm::Lower:
      return stored == Cased(typed, std::tolower);
    case StoredForm::Proper:
      return stored == WordsCapitalised(typed);
    case StoredForm::Wide: {
      std::wstring wide;
      DecodeUnicodeText(stored, wide);
      return wide == std::wstring(typed.begin(), typed.end());
    }
    case StoredForm::FirstLine:
      return stored.rfind(typed, 0) == 0 && stored.find_first_not_of("\r\n", typed.size()) == std::string::npos;
    case StoredForm::ListRow: {
      // Checked on a cell emptied before the opening: its own text is the empty one.
      std::wstring wide;
      DecodeUnicodeText(stored, wide);
      return wide.empty() || IsListRow(std::string(wide.begin(), wide.end()));
    }
    case StoredForm::Consistent:
    case StoredForm::NotTyped:
      return true;
  }
  return true;
}

}  // namespace ui::scenarios
