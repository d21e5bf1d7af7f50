/*
 * Trims, changes case, compares, searches and edits 8-bit text. Comparisons come in two families:
 * ordinal ones, which fold only the letters a to z, and collation ones, which ask Windows under
 * the user's locale and for which AppendAnsiSortKey builds reusable keys. The editing functions
 * take 1-based positions and turn them into 0-based offsets, by clamping or after a range check.
 */
#include "framework/rtl/textutils.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace fw {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int Sign(int value) { return (value > 0) - (value < 0); }

int CollationCompare(std::string_view a, std::string_view b, DWORD flags) {
  const int result = CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                                    static_cast<int>(b.size()));
  // The system answers 1, 2 or 3 for less, equal or greater, so taking off CSTR_EQUAL (2) leaves
  // -1, 0 or 1. A failed call gives 0, which is passed on as equal.
  return result == 0 ? 0 : result - CSTR_EQUAL;
}

// Index clamped into [1, length + 1], as a 0-based offset.
std::size_t Offset(std::string_view text, std::int64_t index) {
  // For "abc", index 0 gives offset 0 and index 9 gives 3, the end of the text.
  return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 1, static_cast<std::int64_t>(text.size()) + 1) - 1);
}

}  // namespace

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return std::string(text);
}

std::string TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return std::string(text);
}

std::string TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return result;
}

int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

// Folding to upper case places '_' after the letters, where lower case would place it before them.
int CompareText(std::string_view a, std::string_view b) { return CompareStr(UpperCase(a), UpperCase(b)); }

// Compared in place: the readers of stored records ask it for every property name.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

int AnsiCompareStr(std::string_view a, std::string_view b) { return CollationCompare(a, b, 0); }

int AnsiCompareText(std::string_view a, std::string_view b) { return CollationCompare(a, b, NORM_IGNORECASE); }

bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

// What keys already holds stays, so many keys can be packed into one string and told apart by the
// returned lengths.
std::size_t AppendAnsiSortKey(std::string_view text, bool ignoreCase, std::string& keys) {
  const DWORD flags = LCMAP_SORTKEY | (ignoreCase ? NORM_IGNORECASE : 0);
  // An empty source with its length is refused; as a terminated string it gives the key of no text.
  const char* source = text.empty() ? "" : text.data();
  const int length = text.empty() ? -1 : static_cast<int>(text.size());
  const std::size_t start = keys.size();
  // Looks up &keys[start] at each call, since a resize may move the buffer. With room 0 the system
  // only reports the size needed.
  const auto map = [&](int room) {
    return LCMapStringA(LOCALE_USER_DEFAULT, flags, source, length, room > 0 ? &keys[start] : nullptr, room);
  };
  // A key takes a few bytes per character; a longer one is measured first.
  std::size_t room = text.size() * 4 + 16;
  keys.resize(start + room);
  int written = map(static_cast<int>(room));
  if (written == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    keys.resize(start);
    room = static_cast<std::size_t>(std::max(map(0), 0));
    keys.resize(start + room);
    written = room > 0 ? map(static_cast<int>(room)) : 0;
  }
  // Cuts off the unused room, or all of it after a failure, so that keys ends with the last byte
  // written.
  keys.resize(start + static_cast<std::size_t>(std::max(written, 0)));
  if (written <= 0) {
    // No key from the system: the text's own bytes behind a high one, so that no two such texts become one.
    keys += '\xff';
    keys.append(text);
  }
  return keys.size() - start;
}

int Pos(std::string_view needle, std::string_view text) {
  if (needle.empty()) return 0;
  const std::size_t at = text.find(needle);
  return at == std::string_view::npos ? 0 : static_cast<int>(at + 1);
}

// The clamped offset keeps substr from throwing: ("hello", 4, 10) gives "lo", and index -1 with
// count 3 gives "hel".
std::string Copy(std::string_view text, std::int64_t index, std::int64_t count) {
  if (count <= 0) return std::string();
  return std::string(text.substr(Offset(text, index), static_cast<std::size_t>(count)));
}

void Delete(std::string& text, std::int64_t index, std::int64_t count) {
  // Unlike Copy and Insert, an index outside the text is not clamped but leaves the text as it is.
  if (index < 1 || index > static_cast<std::int64_t>(text.size()) || count <= 0) return;
  text.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void Insert(std::string_view source, std::string& text, std::int64_t index) {
  text.insert(Offset(text, index), source);
}

std::string StringReplace(std::string_view text, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags) {
  // An empty pattern would match without moving forward, and rfReplaceAll would never end.
  if (oldPattern.empty()) return std::string(text);
  const bool ignoreCase = (flags & rfIgnoreCase) != 0;
  // Upper-casing keeps every length, so offsets found here also fit text, from which the parts
  // between matches are copied in their own case.
  const std::string haystack = ignoreCase ? UpperCase(text) : std::string(text);
  const std::string needle = ignoreCase ? UpperCase(oldPattern) : std::string(oldPattern);
  std::string result;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = haystack.find(needle, from);
    if (at == std::string::npos) break;
    result.append(text.substr(from, at - from)).append(newPattern);
    // Goes on behind the match, so inserted text is not searched again: "a" to "aa" in "aba" gives
    // "aabaa".
    from = at + needle.size();
    if ((flags & rfReplaceAll) == 0) break;
  }
  return result.append(text.substr(from));
}

}  // namespace fw
