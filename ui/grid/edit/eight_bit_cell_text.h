// A cell's 16-bit text as the 8-bit editors (the text editor and the kinds of 8-bit text) may hold it. A 16-bit
// text is stored as "|\" and its characters' bytes; an 8-bit editor never shows or copies that stored form, but
// the characters the cell shows: in the system's 8-bit code page, when it holds every one of them unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The characters of a stored 16-bit text as 8-bit text, when that text reads back as the same characters (and
// is no stored 16-bit text itself); nothing for one the code page cannot hold, or for a text not stored wide.
std::optional<std::string> EightBitFormOfWideText(std::string_view stored);

// The text an 8-bit editor holds for a stored cell text: a 16-bit text's characters where the code page holds
// them (EightBitFormOfWideText), any other text as it is.
std::string EightBitEditorText(std::string_view stored);

// Whether stored is a 16-bit text whose characters an 8-bit editor cannot hold unchanged.
bool IsWideTextBeyondEightBits(std::string_view stored);

}  // namespace ui
