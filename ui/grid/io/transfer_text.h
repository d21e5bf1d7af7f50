// Text as it leaves the grid for other programs and comes in from them. A cell keeps its characters as 8-bit
// text in the system code page, or encoded as Unicode ("|\" and UTF-16) where that code page lacks some; the
// clipboard and a drag carry the characters as UTF-16 beside the 8-bit text older readers take.
//
// The delimited-text reader and writer work on bytes, so 16-bit text passes through them in a byte form of its
// own: a character below 128 (the TAB, CR, LF and the double quote among them) stands as itself, every other
// 16-bit unit (a lone surrogate too) as three bytes of 128 or more. Nothing is lost either way.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// A cell's characters: an encoded Unicode text decoded, any other text read in the system code page.
std::wstring CellCharacters(std::string_view cell);
// The cell text that holds the characters: the 8-bit text when the system code page holds them all (so a
// text any 8-bit reader could take stays as such a reader stores it), else the encoded Unicode text.
std::string CellTextOf(std::wstring_view characters);

std::string ByteFormOf(std::wstring_view text);
std::wstring TextOfByteForm(std::string_view bytes);
// CellTextOf the characters of a byte form; characters below 128 alone (every code page holds them as
// themselves) are their own cell text, read without a conversion.
std::string CellTextOfByteForm(std::string_view bytes);

}  // namespace ui
