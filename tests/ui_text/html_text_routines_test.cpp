/*
 * Checks the helpers for HTML-like text: colours, searching, line breaks, reading direction, tag
 * stripping, highlighting and rotated fonts. Most tests run a table of inputs through one function
 * and name the failing input in the message. Highlighting is checked twice, first against exact
 * output and then by marking and unmarking a text, which has to give back the original. The locale
 * and highlight colour tests change global settings and restore them at their end, so a return
 * added before that point would leak into other tests.
 */
#include "ui/foundation/html_text_routines.h"

#include <gtest/gtest.h>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/rtl/syslocale.h"

using namespace ui;

TEST(HtmlColors, NamesAndHexColors) {
  struct Case {
    const char* name;
    fw::TColor expected;
  };
  // Names match in lower case, so "clRed" gives 0 just like an unknown name, and 0 is also the
  // value of black. Values hold blue, green, red from high to low byte, which makes red 0x0000FF.
  // The system colours carry the high bit 0x80000000 plus an index.
  for (const Case c : {Case{"cl3ddkshadow", static_cast<fw::TColor>(0x80000015)},
                       Case{"clgraytext", static_cast<fw::TColor>(0x80000011)}, Case{"clred", 0x0000FF},
                       Case{"clnavy", 0x800000}, Case{"clinfobk", static_cast<fw::TColor>(0x80000018)},
                       Case{"clbackground", static_cast<fw::TColor>(0x80000001)}, Case{"clRed", 0},
                       Case{"nocolour", 0}}) {
    EXPECT_EQ(HTMLColorByName(c.name), c.expected) << c.name;
  }
  EXPECT_EQ(HTMLHexColor("#FF0000"), 0x0000FF) << "pure red";
  // The pairs are read as red 00, green FF, blue 80 and stored in reverse, giving 0x80FF00.
  EXPECT_EQ(HTMLHexColor("#00FF80"), 0x80FF00);
  EXPECT_EQ(HTMLHexColor("#12"), 0x12) << "missing pairs give 0";
  EXPECT_EQ(HexPairValue("7F"), 0x7F);
  EXPECT_EQ(HexPairValue("A"), 0);
  // 'f' is 102, so each digit counts as 102 - 55 = 47 and the pair gives 16 * 47 + 47 = 799.
  EXPECT_EQ(HexPairValue("ff"), 16 * ('f' - 55) + ('f' - 55)) << "lower-case digits are not read as hex";
}

TEST(HtmlStrings, SearchReplaceAndIntegers) {
  // Positions count from 1 and 0 means not found.
  EXPECT_EQ(PosNoCase("bc", "aBCd"), 2);
  int position = -1;
  // PosUpper upper-cases the text but not the needle, so the needle must be passed in upper case.
  // PosOut compares exactly, and on a miss it overwrites the position with 0.
  EXPECT_EQ(PosUpper("BC", "abc", position), 2);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(PosOut("BC", "abc", position), 0);
  EXPECT_EQ(position, 0);
  std::string text = "one <Br> two <br>";
  EXPECT_TRUE(ReplaceFirstNoCase("<bR>", "|", text));
  EXPECT_EQ(text, "one | two <br>");
  EXPECT_FALSE(ReplaceFirstNoCase("<hr>", "|", text));

  struct Case {
    const char* text;
    int expected;
  };
  // The minus sign survives in "  -17" but not in "-17px", which gives 17. "$", "0x" and "x"
  // introduce hexadecimal, and reading stops at the first character that does not fit: "x1Fzz" is
  // 0x1F = 31.
  for (const Case c : {Case{"42", 42}, Case{"  -17", -17}, Case{"-17px", 17}, Case{"12px", 12}, Case{"$1F", 31},
                       Case{"0x1f", 31}, Case{"X10", 16}, Case{"x1Fzz", 31}, Case{"", 0}, Case{"abc", 0},
                       Case{"4 2", 4}}) {
    EXPECT_EQ(IntOfText(c.text), c.expected) << c.text;
  }
}

TEST(HtmlStrings, LineBreaksAndFieldMarkers) {
  // CR LF counts as one break, a lone CR as another, and the final lone LF disappears. With false
  // the breaks are removed with nothing in their place.
  EXPECT_EQ(LineBreaksToBR("a\r\nb\rc\n", true), "a<BR>b<BR>c");
  EXPECT_EQ(LineBreaksToBR("a\r\nb", false), "ab");
  EXPECT_EQ(RemoveFieldMarkers("x<#name>y<#b>"), "x#namey#b");
  // The "<" of a marker goes even when no ">" follows.
  EXPECT_EQ(RemoveFieldMarkers("<#open"), "#open");
}

TEST(HtmlStrings, BiDiFlagsOnBothKindsOfLocale) {
  // The whole locale record is saved, since the test switches MiddleEast both ways. A failing
  // EXPECT does not leave the function, so the restore at the end still runs.
  const fw::TSysLocale saved = fw::SysLocale;
  fw::SysLocale.MiddleEast = false;
  EXPECT_EQ(BiDiTextFlags(DT_LEFT, 1), static_cast<UINT>(DT_LEFT));
  EXPECT_EQ(BiDiTextFlags(DT_RIGHT | DT_VCENTER, 2), static_cast<UINT>(DT_RIGHT | DT_VCENTER));
  fw::SysLocale.MiddleEast = true;
  struct Case {
    UINT flags;
    int mode;
    UINT expected;
  };
  // Mode 1 swaps left and right and adds right-to-left reading, mode 2 adds the reading flag
  // alone, and mode 0 changes nothing. DT_LEFT is 0, so turning right into left shows up as the
  // DT_RIGHT bit missing.
  for (const Case c : {Case{DT_LEFT, 1, DT_RIGHT | DT_RTLREADING}, Case{DT_RIGHT, 1, DT_RTLREADING},
                       Case{DT_CENTER, 1, DT_CENTER | DT_RTLREADING}, Case{DT_LEFT, 2, DT_RTLREADING},
                       Case{DT_RIGHT, 0, DT_RIGHT}}) {
    EXPECT_EQ(BiDiTextFlags(c.flags, c.mode), c.expected) << c.flags << " mode " << c.mode;
  }
  fw::SysLocale = saved;
}

TEST(HtmlStrip, TagsBreaksAndUnclosedTags) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // br and hr become CR LF and other tags vanish. A "<" that no ">" closes is kept as text, and
  // escapes are not decoded.
  for (const Case c : {Case{"<b>bold</b> text", "bold text"}, Case{"a<br>b<BR>c", "a\r\nb\r\nc"},
                       Case{"x<hr>y", "x\r\ny"}, Case{"a<b>c < d", "ac < d"}, Case{"&lt;kept&gt;", "&lt;kept&gt;"},
                       Case{"plain", "plain"}, Case{"", ""}}) {
    EXPECT_EQ(StripHTML(c.text), c.expected) << c.text;
  }
}

TEST(HtmlHighlight, MarksEveryMatchAndUnmarksThem) {
  struct Case {
    const char* text;
    const char* search;
    bool caseSensitive;
    const char* expected;
  };
  // Escaping goes together with marking: "2 > 1" gets its "&gt;" when "2" is found, but stays
  // untouched when "9" is not.
  const Case cases[] = {
      {"abcabc", "b", true, "a<hi>b</hi>ca<hi>b</hi>c"},
      {"aaaa", "aa", true, "<hi>aa</hi><hi>aa</hi>"},  // adjacent matches
      {"xAx", "a", false, "x<hi>A</hi>x"},
      {"xAx", "a", true, "xAx"},
      // Closed before the next visible character.
      {"<b>bold</b> bold", "old", true, "<b>b<hi>old</b></hi> b<hi>old</hi>"},
      {"2 > 1 <i>x</i>", "2", true, "<hi>2</hi> &gt; 1 <i>x</i>"},  // a literal ">" escaped, the tags kept
      {"<b>Total</b> > 5", "5", true, "<b>Total</b> &gt; <hi>5</hi>"},
      {"<i>>", ">", true, "<i><hi>&gt;</hi>"},
      {"a < b", "b", true, "a &lt; <hi>b</hi>"},  // a "<" without a ">" after it is text
      {"2 > 1", "9", true, "2 > 1"},              // no match: nothing escaped
      {"a &lt; b", "b", true, "a &lt; b"},        // an escape of its own: no marks
      {"abc", "", true, "abc"},
  };
  for (const Case& c : cases) {
    std::string marked;
    HighlightText(c.text, c.search, "hi", marked, c.caseSensitive);
    EXPECT_EQ(marked, c.expected) << c.text << " / " << c.search;
  }

  std::string marked, back;
  HighlightText("one two one", "one", "mark", marked, true);
  UnhighlightText(marked, "Mark", back);
  EXPECT_EQ(back, "one two one");
  // The tag matches in any case. Because the text holds marks, its escapes are decoded too; a text
  // without marks keeps them, as the end of the next test shows.
  UnhighlightText("a &lt;b&gt; <MARK>c</mark>", "mark", back);
  EXPECT_EQ(back, "a <b> c");
}

// Marked and unmarked, every text without the tag comes back byte for byte: tags around and inside the
// matches, "<" and ">" that are text, "&" and escapes of its own, a tag that never closes, letters in
// another case.
TEST(HtmlHighlight, UnmarkingGivesBackTheTextThatWasMarked) {
  struct Case {
    const char* text;
    const char* search;
    bool caseSensitive;
  };
  const Case cases[] = {
      {"<b>Total</b> > 5", "5", true},   {"<i>>", ">", true},           {"a < b < c", "<", true},
      {"x<b>y</b>z", "xyz", false},      {"&lt;b&gt; > b", "b", true},  {"a &amp; b > a", "a", true},
      {"<a href=\"x\">x</a>", "x", true}, {"2 < 3 <b", "3", true},      {"&l<t;", "t", true},
      {"AbA", "a", false},               {"<<<", "<", true},            {">&>", "&", true},
      {"<hx>x</hx>", "x", true},         {"", "x", true},
  };
  for (const Case& c : cases) {
    std::string marked, back;
    HighlightText(c.text, c.search, "hi", marked, c.caseSensitive);
    UnhighlightText(marked, "hi", back);
    EXPECT_EQ(back, c.text) << "marked " << marked;
  }
  // A text nobody marked keeps its escapes.
  std::string back;
  UnhighlightText("&lt;b&gt;", "hi", back);
  EXPECT_EQ(back, "&lt;b&gt;");
}

TEST(HtmlHighlight, VisiblePositions) {
  // Maps a visible character to its place in the tagged text. In "<b>ab</b>c" the a is at 4, b at
  // 5 and c at 10. One past the last visible character gives 11, the end of the text, and anything
  // further gives 0.
  EXPECT_EQ(VisibleToTextPos("<b>ab</b>c", 1), 4);
  EXPECT_EQ(VisibleToTextPos("<b>ab</b>c", 3), 10);
  EXPECT_EQ(VisibleToTextPos("<b>ab</b>c", 4), 11);
  EXPECT_EQ(VisibleToTextPos("<b>ab</b>c", 5), 0);
  int position = 0;
  // The search starts after the given position: from 2, the "b" at 2 is passed over and the one at
  // 4 is found. Starting at 0 covers the whole text.
  EXPECT_TRUE(FindTextFrom("b", "abab", 2, position, true));
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(FindTextFrom("B", "abab", 2, position, true));
  EXPECT_TRUE(FindTextFrom("B", "abab", 0, position, false));
  EXPECT_EQ(position, 2);
}

TEST(HtmlFonts, RotatedFontIsSelectedAndRestored) {
  fw::TBitmap* bitmap = fw::Create<fw::TBitmap>();
  bitmap->SetWidth(10);
  bitmap->SetHeight(10);
  fw::TCanvas* canvas = bitmap->Canvas();
  HFONT before = static_cast<HFONT>(GetCurrentObject(canvas->Handle(), OBJ_FONT));
  TRotatedFontState state;
  SelectRotatedFont(canvas, 90, state);
  LOGFONTA font{};
  GetObjectA(GetCurrentObject(canvas->Handle(), OBJ_FONT), sizeof(font), &font);
  // Windows measures font angles in tenths of a degree, so 90 degrees becomes 900.
  EXPECT_EQ(font.lfEscapement, 900);
  EXPECT_EQ(font.lfOrientation, 900);
  RestoreRotatedFont(canvas, state);
  // The very same font handle must be selected again, not merely an equal font.
  EXPECT_EQ(GetCurrentObject(canvas->Handle(), OBJ_FONT), before);
  bitmap->Free();

  SetHighlightColors(fw::clRed, fw::clWhite);
  EXPECT_EQ(HighlightColor(), fw::clRed);
  EXPECT_EQ(HighlightTextColor(), fw::clWhite);
  SetHighlightColors(fw::clHighlight, fw::clHighlightText);
  EXPECT_TRUE(ThemeSupport()) << "Wine reports a Windows later than 5.0";
}
