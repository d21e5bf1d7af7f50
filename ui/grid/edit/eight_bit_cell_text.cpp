#include "ui/grid/edit/eight_bit_cell_text.h"

#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

bool IsStoredWide(std::string_view text) { return text.starts_with("|\\"); }

}  // namespace

std::optional<std::string> EightBitFormOfWideText(std::string_view stored) {
  if (!IsStoredWide(stored)) return std::nullopt;
  std::wstring characters;
  DecodeUnicodeText(stored, characters);
  std::string narrow = NarrowText(characters);
  // A character the code page lacks turns into another (its default or a look-alike); a NUL cuts what an edit
  // control holds; and an 8-bit text starting as a stored 16-bit one would be read as one.
  if (WidenText(narrow) != characters || narrow.find('\0') != std::string::npos || IsStoredWide(narrow)) {
    return std::nullopt;
  }
  return narrow;
}

std::string EightBitEditorText(std::string_view stored) {
  return EightBitFormOfWideText(stored).value_or(std::string(stored));
}

bool IsWideTextBeyondEightBits(std::string_view stored) {
  return IsStoredWide(stored) && !EightBitFormOfWideText(stored).has_value();
}

}  // namespace ui
