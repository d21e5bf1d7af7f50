/*
 * Turns text in a small HTML dialect into plain text, colours, numbers and draw flags, and marks
 * search matches inside it without disturbing its tags. Two scanners share one notion of a tag:
 * WalkOutsideTags gives just the remaining characters, while VisibleTextOf also records where each
 * one stood, which lets HighlightText search the visible text and write its marks back into the
 * markup. UnhighlightText reverses that and relies on the same escapes. The highlight colours and
 * the theme answer are kept in file-level variables shared by all callers. A rotated font has to
 * be selected first and restored afterwards with the same state object.
 */
#include "ui/foundation/html_text_routines.h"

#include <array>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/graphics/canvas.h"
#include "framework/rtl/ansicase.h"
#include "framework/rtl/syslocale.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/style_detection.h"

namespace ui {

namespace {

struct NamedColor {
  const char* name;
  fw::TColor color;
};

// The top bit separates a system colour index from a plain colour value: System(15) gives
// 0x8000000F.
constexpr fw::TColor System(int index) { return static_cast<fw::TColor>(0x80000000u | static_cast<unsigned>(index)); }

// Plain values carry blue in the high byte and red in the low one, so clred is 0x0000FF. The
// declared size has to equal the number of rows: a spare slot would hold a null name, which the
// comparison in HTMLColorByName cannot take.
constexpr std::array<NamedColor, 40> kColorNames = {{
    {"clred", 0x0000FF},         {"clblack", 0x000000},       {"clblue", 0xFF0000},
    {"clgreen", 0x008000},       {"claqua", 0xFFFF00},        {"clyellow", 0x00FFFF},
    {"clfuchsia", 0xFF00FF},     {"clwhite", 0xFFFFFF},       {"cllime", 0x00FF00},
    {"clsilver", 0xC0C0C0},      {"clgray", 0x808080},        {"clolive", 0x008080},
    {"clnavy", 0x800000},        {"clpurple", 0x800080},      {"clteal", 0x808000},
    {"clmaroon", 0x000080},      {"clbackground", System(1)}, {"clactivecaption", System(2)},
    {"clinactivecaption", System(3)}, {"clmenu", System(4)},  {"clwindow", System(5)},
    {"clwindowframe", System(6)}, {"clmenutext", System(7)},  {"clwindowtext", System(8)},
    {"clcaptiontext", System(9)}, {"clactiveborder", System(10)}, {"clinactiveborder", System(11)},
    {"clappworkspace", System(12)}, {"clhighlight", System(13)}, {"clhighlighttext", System(14)},
    {"clbtnface", System(15)},   {"clbtnshadow", System(16)}, {"clgraytext", System(17)},
    {"clbtntext", System(18)},   {"clinactivecaptiontext", System(19)}, {"clbtnhighlight", System(20)},
    {"cl3ddkshadow", System(21)}, {"cl3dlight", System(22)},  {"clinfotext", System(23)},
    {"clinfobk", System(24)},
}};

// Both start as the system's highlight pair and are replaced together by SetHighlightColors.
fw::TColor highlightColor = fw::clHighlight;
fw::TColor highlightTextColor = fw::clHighlightText;
int themeSupport = -1;  // not yet detected

// "<" to the next ">" is a tag; a "<" without one is text.
std::size_t TagEnd(std::string_view text, std::size_t open) { return text.find('>', open); }

// Text outside tags; a "<" without a ">" after it keeps the rest as it is.
std::string WalkOutsideTags(std::string_view text) {
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      result += text.substr(i);
      break;
    }
    result += text.substr(i, open - i);
    const std::size_t close = TagEnd(text, open);
    if (close == std::string_view::npos) {
      result += text.substr(open);
      break;
    }
    i = close + 1;
  }
  return result;
}

// A text's characters outside tags (as WalkOutsideTags gives them) and where each stands in the text.
struct TVisibleText {
  std::string text;
  std::vector<std::size_t> places;
};

// Both members grow together, so text[k] came from places[k] and the places rise steadily. "a<b>c"
// gives the text "ac" with the places 0 and 4.
TVisibleText VisibleTextOf(std::string_view text) {
  TVisibleText visible;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = TagEnd(text, i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
      // A "<" without a ">" after it: the rest is text.
      for (; i < text.size(); ++i) {
        visible.text += text[i];
        visible.places.push_back(i);
      }
      break;
    }
    visible.text += text[i];
    visible.places.push_back(i++);
  }
  return visible;
}

}  // namespace

// The comparison is exact, so a caller has to lower the case of the name first.
fw::TColor HTMLColorByName(std::string_view Name) {
  for (const NamedColor& entry : kColorNames) {
    if (Name == entry.name) return entry.color;
  }
  return fw::clBlack;
}

int HexPairValue(std::string_view Text) {
  if (Text.size() < 2) return 0;
  // Codes up to 64 count as decimal digits and higher ones as capital letters: '7' is 55 - 48 = 7
  // and 'F' is 70 - 55 = 15, so "1F" gives 16 + 15 = 31. Characters are not checked.
  const auto digit = [](char c) {
    const int code = static_cast<unsigned char>(c);
    return code <= 64 ? code - 48 : code - 55;
  };
  return 16 * digit(Text[0]) + digit(Text[1]);
}

fw::TColor HTMLHexColor(std::string_view Text) {
  // The length test comes first because substr throws when its start lies past the end. A missing
  // pair counts as 0, so "#FF" is pure red; "#FF8000" gives 255 + 128 * 256 = 0x0080FF. The
  // character at index 0 is skipped whatever it is.
  const auto pair = [&Text](std::size_t at) { return at < Text.size() ? HexPairValue(Text.substr(at)) : 0; };
  return pair(1) + pair(3) * 256 + pair(5) * 65536;
}

int PosNoCase(std::string_view Pattern, std::string_view Text) {
  return fw::Pos(fw::UpperCase(Pattern), fw::UpperCase(Text));
}

// Only the text is put in capitals; a pattern with a small letter would never match. Position is
// written even without a match, as 0.
int PosUpper(std::string_view Pattern, std::string_view Text, int& Position) {
  Position = fw::Pos(Pattern, fw::UpperCase(Text));
  return Position;
}

int PosOut(std::string_view Pattern, std::string_view Text, int& Position) {
  Position = fw::Pos(Pattern, Text);
  return Position;
}

// The position found in the capitalised copy is used on the original, which holds because changing
// case keeps every character in its place. Callers loop until this returns false, so a replacement
// must not contain the pattern, or the loop would not end.
bool ReplaceFirstNoCase(std::string_view Pattern, std::string_view Replacement, std::string& Text) {
  const int at = PosNoCase(Pattern, Text);
  if (at == 0) return false;
  Text.replace(static_cast<std::size_t>(at - 1), Pattern.size(), Replacement);
  return true;
}

int IntOfText(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size() && Text[i] == ' ') ++i;
  bool negative = false;
  // The sign is read before the base prefix, so "-$10" gives -16.
  if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) negative = Text[i++] == '-';
  int base = 10;
  if (i < Text.size() && (Text[i] == '$' || Text[i] == 'x' || Text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Unsigned arithmetic makes too many digits wrap modulo 2^32 instead of being undefined.
  std::uint32_t value = 0;
  for (; i < Text.size(); ++i) {
    const char c = Text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // This return leaves out the sign: "-12" gives -12, but "-12px" gives 12.
    if (digit < 0) return static_cast<int>(value);  // other characters follow: the digits so far, unsigned
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  return static_cast<int>(negative ? 0u - value : value);  // unsigned: no overflow at the int limits
}

bool ReadWholeInteger(std::string_view Text, int& Value, bool Signed) {
  std::size_t i = 0;
  bool negative = false;
  if (Signed && !Text.empty() && (Text[0] == '-' || Text[0] == '+')) negative = Text[i++] == '-';
  // Catches both an empty text and a sign standing alone.
  if (i == Text.size()) return false;
  // The negative side reaches one further: "-2147483648" is accepted and "2147483648" refused.
  // Testing the limit after each digit also keeps the 64-bit value far from overflowing, however
  // long the text is.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  std::int64_t value = 0;
  for (; i < Text.size(); ++i) {
    if (Text[i] < '0' || Text[i] > '9') return false;
    value = value * 10 + (Text[i] - '0');
    if (value > limit) return false;
  }
  Value = static_cast<int>(negative ? -value : value);
  return true;
}

// The carriage return alone stands for the break, and line feeds are dropped, so a CR LF pair
// yields one tag and not two. With BreakToBR false the lines are simply joined.
std::string LineBreaksToBR(std::string_view Text, bool BreakToBR) {
  std::string result;
  for (const char c : Text) {
    if (c == '\r' && BreakToBR) result += "<BR>";
    else if (c != '\r' && c != '\n') result += c;
  }
  return result;
}

// Takes the angle brackets off a marker but leaves its "#": "a<#b>c" becomes "a#bc". Without a
// closing bracket only the opening one goes. The search resumes at the erased place, so a "<"
// standing just before it is not joined with the "#" into a new marker.
std::string RemoveFieldMarkers(std::string_view Text) {
  std::string result(Text);
  std::size_t from = 0;
  for (std::size_t at; (at = result.find("<#", from)) != std::string::npos; from = at) {
    result.erase(at, 1);
    const std::size_t close = result.find('>', at);
    if (close != std::string::npos) result.erase(close, 1);
  }
  return result;
}

UINT BiDiTextFlags(UINT Flags, int BiDiMode) {
  if (!fw::SysLocale.MiddleEast) return Flags;
  // Mode 1 mirrors the alignment: right becomes left, and left, which has no flag bit of its own,
  // becomes right. Centred text stays centred. Other non-zero modes only add the reading order.
  if (BiDiMode == 1) {
    if ((Flags & DT_RIGHT) != 0) Flags &= ~static_cast<UINT>(DT_RIGHT);
    else if ((Flags & DT_CENTER) == 0) Flags |= DT_RIGHT;
  }
  if (BiDiMode != 0) Flags |= DT_RTLREADING;
  return Flags;
}

void SelectRotatedFont(fw::TCanvas* Canvas, int Angle, TRotatedFontState& State) {
  LOGFONTA font{};
  GetObjectA(Canvas->Font()->Handle(), sizeof(font), &font);
  // GDI counts these angles in tenths of a degree, so 90 degrees is 900.
  font.lfEscapement = Angle * 10;
  font.lfOrientation = Angle * 10;
  HFONT rotated = CreateFontIndirectA(&font);
  // State keeps the font that was selected before. Selecting again with the same state before
  // restoring would overwrite it and lose the way back.
  State.Previous = static_cast<HFONT>(SelectObject(Canvas->Handle(), rotated));
}

void RestoreRotatedFont(fw::TCanvas* Canvas, TRotatedFontState& State) {
  if (State.Previous == nullptr) return;
  // The old font goes back in first, since a GDI font should not be deleted while it is selected
  // into a device context. Clearing Previous afterwards makes a second call do nothing.
  HGDIOBJ rotated = SelectObject(Canvas->Handle(), State.Previous);
  DeleteObject(rotated);
  State.Previous = nullptr;
}

void DetectThemeSupport() { themeSupport = IsWinXPOrLater() ? 1 : 0; }

bool ThemeSupport() {
  if (themeSupport < 0) DetectThemeSupport();
  return themeSupport == 1;
}

void SetHighlightColors(fw::TColor Background, fw::TColor Text) {
  highlightColor = Background;
  highlightTextColor = Text;
}

fw::TColor HighlightColor() { return highlightColor; }
fw::TColor HighlightTextColor() { return highlightTextColor; }

// Breaks and rules become line ends before the tags are dropped, otherwise they would vanish with
// the rest. Only the bare forms count, in either case; one with attributes is removed like another
// tag. Character escapes stay as they are.
std::string StripHTML(std::string_view Text) {
  std::string text(Text);
  while (ReplaceFirstNoCase("<BR>", "\r\n", text)) {
  }
  while (ReplaceFirstNoCase("<HR>", "\r\n", text)) {
  }
  return WalkOutsideTags(text);
}

std::string StripTagsForSearch(std::string_view Text) { return WalkOutsideTags(Text); }

// For "a<b>c" the indexes 1 and 2 give 1 and 5, index 3 gives 6, the place after the text, and
// index 4 gives 0.
int VisibleToTextPos(std::string_view Text, int Index) {
  const std::vector<std::size_t> places = VisibleTextOf(Text).places;
  const auto count = static_cast<int>(places.size());
  if (Index >= 1 && Index <= count) return static_cast<int>(places[static_cast<std::size_t>(Index - 1)]) + 1;
  return Index == count + 1 ? static_cast<int>(Text.size()) + 1 : 0;
}

bool FindTextFrom(std::string_view Search, std::string_view Text, int Offset, int& Position, bool CaseSensitive) {
  // The offset is capped at the text's length because substr throws beyond it; the rest is then
  // empty.
  const std::string_view rest = Text.substr(std::min<std::size_t>(static_cast<std::size_t>(Offset), Text.size()));
  const int at = CaseSensitive ? fw::Pos(Search, rest) : fw::Pos(fw::AnsiUpperCase(Search), fw::AnsiUpperCase(rest));
  if (at == 0) return false;
  Position = Offset + at;
  return true;
}

void HighlightText(std::string_view Text, std::string_view Search, std::string_view TagName, std::string& Result,
                   bool CaseSensitive) {
  // Set first, so that the early returns below hand back the text unmarked.
  Result = Text;
  const TVisibleText visible = VisibleTextOf(Text);
  // The matches as visible character ranges; the next search starts right after a match.
  std::vector<std::pair<std::size_t, std::size_t>> matches;
  int offset = 0;
  int position = 0;
  // An empty search text is kept out because its matches would not move the offset forward.
  while (!Search.empty() && FindTextFrom(Search, visible.text, offset, position, CaseSensitive)) {
    const std::size_t start = static_cast<std::size_t>(position) - 1;
    matches.emplace_back(start, start + Search.size());
    // Matches therefore never overlap and come in rising order: "aa" is found once in "aaa". The
    // marking loop needs that order, as it steps through them with a single index.
    offset = position - 1 + static_cast<int>(Search.size());
  }
  if (matches.empty()) return;
  // A "<" or ">" that is text goes in escaped, so that the marks neither end nor open a tag with it; the
  // removal turns the escapes back. An escape that was in the text already would come back as the character:
  // such a text keeps no marks.
  const bool escape = visible.text.find_first_of("<>") != std::string::npos;
  if (Text.find("&lt;") != std::string_view::npos || Text.find("&gt;") != std::string_view::npos) return;
  const std::string openTag = "<" + std::string(TagName) + ">";
  const std::string closeTag = "</" + std::string(TagName) + ">";
  std::string marked;
  marked.reserve(Text.size() + matches.size() * (openTag.size() + closeTag.size()) + 16);
  std::size_t from = 0;  // the next character of the text to copy
  std::size_t match = 0;
  // Runs one step past the last visible character, so that a match ending there is closed and the
  // tags after it are copied.
  for (std::size_t v = 0; v <= visible.places.size(); ++v) {
    // Tags stay where they are; a mark goes right before the visible character it opens or closes at.
    const std::size_t place = v < visible.places.size() ? visible.places[v] : Text.size();
    marked.append(Text, from, place - from);
    // Closing comes before opening, and moves on to the next match, so two matches that touch get
    // a closing mark followed directly by an opening one.
    if (match < matches.size() && matches[match].second == v) {
      marked += closeTag;
      ++match;
    }
    if (match < matches.size() && matches[match].first == v) marked += openTag;
    if (v == visible.places.size()) break;
    const char c = Text[place];
    if (escape && c == '<') marked += "&lt;";
    else if (escape && c == '>') marked += "&gt;";
    else marked += c;
    from = place + 1;
  }
  Result = std::move(marked);
}

void UnhighlightText(std::string_view Text, std::string_view TagName, std::string& Result) {
  Result = Text;
  const std::string name = fw::UpperCase(TagName);
  bool removed = false;
  while (ReplaceFirstNoCase("<" + name + ">", "", Result)) removed = true;
  while (ReplaceFirstNoCase("</" + name + ">", "", Result)) removed = true;
  // The escapes are the marking's: a text without marks keeps its own.
  if (!removed) return;
  std::string plain;
  plain.reserve(Result.size());
  // One pass from left to right, so a character just restored is not read again as part of another
  // escape. The step of 3 plus the loop's own increment skips the four characters of the escape.
  for (std::size_t i = 0; i < Result.size(); ++i) {
    const std::string_view rest = std::string_view(Result).substr(i);
    if (rest.starts_with("&lt;") || rest.starts_with("&gt;")) {
      plain += rest[1] == 'l' ? '<' : '>';
      i += 3;
    } else {
      plain += Result[i];
    }
  }
  Result = std::move(plain);
}

}  // namespace ui
