/*
 * Converts text between a cell's 8-bit form, UTF-16 and the byte form. Incoming bytes go through
 * TextOfByteForm to UTF-16 and from there through CellTextOf to cell text; outgoing text takes
 * CellCharacters and then ByteFormOf. Each 16-bit unit is converted on its own, so surrogate pairs
 * are never joined.
 */
#include "ui/grid/io/transfer_text.h"

#include <algorithm>

#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

constexpr unsigned kLead = 0xE0;
constexpr unsigned kFollow = 0x80;
constexpr wchar_t kReplacement = 0xFFFD;

bool Follows(unsigned char byte) { return (byte & 0xC0) == kFollow; }

}  // namespace

std::wstring CellCharacters(std::string_view cell) {
  std::wstring characters;
  DecodeUnicodeText(cell, characters);
  return characters;
}

std::string CellTextOf(std::wstring_view characters) {
  // Whether the code page holds every character is found by converting there and back and
  // comparing.
  std::string narrow = NarrowText(characters);
  // A character the code page lacks comes back as another one (its default or a best fit).
  if (WidenText(narrow) == characters) return narrow;
  std::string encoded;
  EncodeUnicodeText(characters, encoded);
  return encoded;
}

std::string ByteFormOf(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t c : text) {
    const auto unit = static_cast<unsigned>(c) & 0xFFFFu;
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
      continue;
    }
    // The unit 0x20AC becomes E2 82 AC. A unit from 0x80 to 0x7FF also takes three bytes: 0xE9
    // becomes E0 83 A9, so this differs from UTF-8.
    bytes += static_cast<char>(kLead | (unit >> 12));
    bytes += static_cast<char>(kFollow | ((unit >> 6) & 0x3F));
    bytes += static_cast<char>(kFollow | (unit & 0x3F));
  }
  return bytes;
}

std::wstring TextOfByteForm(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      text += static_cast<wchar_t>(lead);
      ++at;
      continue;
    }
    // Only the three bytes of one unit stand here; anything else is no character.
    if ((lead & 0xF0) != kLead || at + 2 >= bytes.size() || !Follows(static_cast<unsigned char>(bytes[at + 1])) ||
        !Follows(static_cast<unsigned char>(bytes[at + 2]))) {
      text += kReplacement;
      // Moves on by one byte only, so a valid character right after a stray byte is still read.
      ++at;
      continue;
    }
    const unsigned unit = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(bytes[at + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(bytes[at + 2]) & 0x3Fu);
    text += static_cast<wchar_t>(unit);
    at += 3;
  }
  return text;
}

std::string CellTextOfByteForm(std::string_view bytes) {
  const bool plain =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return plain ? std::string(bytes) : CellTextOf(TextOfByteForm(bytes));
}

}  // namespace ui
