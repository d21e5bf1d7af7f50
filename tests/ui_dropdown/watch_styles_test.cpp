// The watch's looks and the colour sets of the style interface. Each look is a table of the properties it
// sets; the whole appearance (fonts, picture and the watch's switches included) is compared with the
// defaults overridden by that table, so a wrong value and a value the look must not touch both show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "tests/ui_dropdown/watch_test_support.h"
#include "ui/dropdown/watch/watch_styles.h"

namespace ui {
namespace {

using testing::WatchTest;

// A property value as text, so numbers, colours, enumerations and font names share one table.
struct Value {
  // Stores any non-pointer value as its decimal number, so a bool becomes "0" or "1" and an
  // enumeration its ordinal. The constructor is implicit, which lets a table row be written as
  // {"HourFont.Size", 10}. Pointers are shut out because the cast to long long would not compile
  // for them.
  template <class T>
    requires(!std::is_pointer_v<T>)
  Value(T v) : text(std::to_string(static_cast<long long>(v))) {}
  // String literals come here and keep their text, so a font name is compared character by
  // character.
  Value(const char* s) : text(s) {}
  std::string text;
};
using Entries = std::vector<std::pair<std::string, Value>>;
using Look = std::map<std::string, std::string>;

// Adds five keys under the given prefix, such as "HourFont.Size". The tables must spell their font
// entries in exactly this form.
void PutFont(Look& look, const std::string& name, fw::TFont* font) {
  look[name + ".Name"] = font->Name();
  look[name + ".Size"] = Value(font->Size()).text;
  look[name + ".Color"] = Value(font->Color()).text;
  look[name + ".Bold"] = Value(font->Style().Contains(fw::fsBold)).text;
  // Italic, underline and strike-out share one flag. No table has an entry for it, so a look that
  // switched on any of the three would show as a difference, though not which one.
  look[name + ".OtherStyles"] = Value(font->Style().Contains(fw::fsItalic) || font->Style().Contains(fw::fsUnderline) ||
                                      font->Style().Contains(fw::fsStrikeOut))
                                    .text;
}

// The keys written here are the names the tables may use. A property without a line here is never
// compared, so a new property of the appearance needs one for the tests below to notice it.
Look Snapshot(TWatchAppearance* a) {
  Look look;
  const auto put = [&look](const char* name, Value v) { look[name] = v.text; };
  put("Size", a->Size());
  put("Shape", a->Shape());
  put("BackgroundColor", a->BackgroundColor());
  put("BackgroundColorTo", a->BackgroundColorTo());
  put("BackgroundGradient", a->BackgroundGradient());
  // Only whether there is a picture is recorded, not its contents; two different non-empty
  // pictures compare as equal.
  put("PictureEmpty", a->Picture()->Empty());
  put("BorderColor", a->BorderColor());
  put("BorderWidth", a->BorderWidth());
  put("TickMarks", a->TickMarks());
  put("HourColor", a->HourColor());
  put("HourMarkLength", a->HourMarkLength());
  put("HourMarkWidth", a->HourMarkWidth());
  put("HourMarkStyle", a->HourMarkStyle());
  put("MinuteColor", a->MinuteColor());
  put("MinuteMarkLength", a->MinuteMarkLength());
  put("MinuteMarkWidth", a->MinuteMarkWidth());
  PutFont(look, "HourFont", a->HourFont());
  PutFont(look, "AMPMFont", a->AMPMFont());
  put("AMPMColor", a->AMPMColor());
  put("AMPMBorderColor", a->AMPMBorderColor());
  put("AMPMFrame", a->AMPMFrame());
  put("PointerStyle", a->PointerStyle());
  put("HourPointer", a->HourPointer());
  put("HourPointerShadow", a->HourPointerShadow());
  put("HourPointerSize", a->HourPointerSize());
  put("MinutePointer", a->MinutePointer());
  put("MinutePointerShadow", a->MinutePointerShadow());
  put("MinutePointerSize", a->MinutePointerSize());
  put("SecondPointer", a->SecondPointer());
  put("SecondPointerSize", a->SecondPointerSize());
  put("CenterPointSize", a->CenterPointSize());
  put("CenterPointColor", a->CenterPointColor());
  put("CenterPointBorderColor", a->CenterPointBorderColor());
  put("CenterPointOuterBorderColor", a->CenterPointOuterBorderColor());
  return look;
}

// Adds the switches that live on the watch and not in its appearance. The style value itself is
// left out, so the tests check Style() separately.
Look Snapshot(TVxWatch* watch) {
  Look look = Snapshot(watch->Appearance());
  look["ShowAMPM"] = Value(watch->ShowAMPM()).text;
  look["ShowNumbers"] = Value(watch->ShowNumbers()).text;
  look["Animation"] = Value(watch->Animation()).text;
  look["AnimationFactor"] = Value(watch->AnimationFactor()).text;
  return look;
}

// Takes the look by value, so the caller's defaults stay intact and can serve for the next table.
// Entries are applied in order and a repeated name ends with its last value, which the shared
// blocks below rely on.
Look Override(Look look, const Entries& entries) {
  for (const auto& [name, value] : entries) {
    // Catches a misspelled name in a table. The check does not stop the test: the unknown name is
    // still added, and Differences then lists it as "(missing)".
    EXPECT_TRUE(look.count(name)) << "no property " << name;
    look[name] = value.text;
  }
  return look;
}

// The properties that differ, one per line ("name: actual, expected").
std::string Differences(const Look& actual, const Look& expected) {
  std::string lines;
  // Walks the expected names only, so a name found just in the actual look goes unreported. Both
  // sides come from Snapshot and therefore have the same names, apart from those a table
  // misspells.
  for (const auto& [name, value] : expected) {
    const auto found = actual.find(name);
    const std::string got = found == actual.end() ? "(missing)" : found->second;
    if (got != value) lines += name + ": " + got + ", expected " + value + "\n";
  }
  // An empty result means equality. The tests compare it with "" so that a failure prints the list
  // of differing properties.
  return lines;
}

constexpr fw::TColor kBlack = 0x000000;
constexpr fw::TColor kWhite = 0xFFFFFF;

// What each look sets on a 180 x 180 watch (the neon and sport blocks written out), the switches included.
const std::map<TWatchStyle, Entries>& Looks() {
  // Built once, on the first call, by a lambda run in place; the returned reference stays valid
  // for the rest of the run. The map orders the looks by their enumeration value, so that is the
  // order in which the test visits them.
  static const std::map<TWatchStyle, Entries> looks = [] {
    std::map<TWatchStyle, Entries> m;
    // The looks test checks these entries only after a detour through another look, because
    // setting classic on a new watch applies nothing.
    m[wsClassic] = {{"AMPMFont.Name", "MS Sans Serif"}, {"HourFont.Name", "Comic Sans MS"}, {"HourFont.Size", 10},
                    {"HourFont.Bold", 1}, {"HourMarkLength", 8}, {"HourPointer", kBlack}, {"HourPointerSize", 5},
                    {"MinuteMarkLength", 4}, {"ShowAMPM", 1}, {"ShowNumbers", 1}};
    // The only table without a ShowAMPM entry, since this look leaves the box as it finds it.
    // Colours hold red in the low byte: 0x002BD5 is red 0xD5, green 0x2B and blue 0.
    m[wsTower] = {{"AMPMFont.Name", "MS Sans Serif"}, {"BorderWidth", 1}, {"BackgroundColor", 0xB1F0FE},
                  {"BackgroundGradient", wgDiagonalForward}, {"CenterPointColor", 0x002BD5}, {"CenterPointSize", 6},
                  {"HourFont.Name", "Century"}, {"HourFont.Bold", 1}, {"HourPointerSize", 5},
                  {"SecondPointer", 0x002BD5}, {"Shape", wsRect}, {"PointerStyle", psPointer},
                  {"BackgroundColorTo", 0x5BCCE8}, {"AMPMColor", 0xB1F0FE}, {"TickMarks", tmHours},
                  {"ShowNumbers", 0}};
    // Both background colours are black, so the gradient shows no change. The look turns off the
    // AM/PM box and the numbers, which makes it a useful predecessor in the looks test.
    m[wsFluorescent] = {{"AMPMFont.Name", "MS Sans Serif"}, {"AMPMFrame", apRoundRect}, {"BorderColor", 0xFF3E3E},
                        {"BackgroundColor", kBlack}, {"BackgroundColorTo", kBlack}, {"CenterPointColor", 0xFF3E3E},
                        {"CenterPointBorderColor", kBlack}, {"CenterPointSize", 20}, {"HourFont.Name", "MS Sans Serif"},
                        {"HourColor", 0xFF3E3E}, {"HourMarkLength", 10}, {"HourPointer", 0xFF3E3E},
                        {"HourPointerSize", 2}, {"MinuteColor", 0xFF3E3E}, {"MinutePointer", 0xFF3E3E},
                        {"MinutePointerSize", 2}, {"Shape", wsRoundRect}, {"CenterPointOuterBorderColor", kBlack},
                        {"HourMarkWidth", 2}, {"HourMarkStyle", hmsQuartDblLine}, {"TickMarks", tmHours},
                        {"ShowAMPM", 0}, {"ShowNumbers", 0}};
    // The number font gets a colour although the numbers are switched off; the value is stored and
    // compared all the same.
    m[wsEmerald] = {{"AMPMFont.Color", 0xA00000}, {"AMPMFont.Name", "MS Sans Serif"}, {"AMPMFrame", apRoundRect},
                    {"BorderColor", 0x3AE800}, {"BackgroundColor", 0x3AE800}, {"BackgroundColorTo", kBlack},
                    {"BackgroundGradient", wgDiagonalForward}, {"CenterPointBorderColor", 0x40FF00},
                    {"CenterPointColor", 0x38E100}, {"CenterPointSize", 16}, {"HourFont.Name", "MS Sans Serif"},
                    {"HourPointer", 0x40FF00}, {"HourPointerSize", 5}, {"MinutePointer", 0x40FF00},
                    {"Shape", wsRect}, {"PointerStyle", psPointer}, {"AMPMColor", fw::clNone},
                    {"HourFont.Color", 0x3AE800}, {"CenterPointOuterBorderColor", kBlack},
                    {"HourMarkStyle", hmsQuartDblLine}, {"HourColor", 0x3AE800}, {"SecondPointer", 0x00FFFF},
                    {"TickMarks", tmHours}, {"ShowAMPM", 0}, {"ShowNumbers", 0}};
    // The AM/PM box gets clNone for both its fill and its border. These are values the look must
    // store, not entries without effect.
    m[wsBlueStar] = {{"AMPMFont.Name", "MS Sans Serif"}, {"AMPMFont.Color", 0xA00000}, {"AMPMBorderColor", fw::clNone},
                     {"AMPMFrame", apRoundRect}, {"BorderColor", 0xFFD5D5}, {"BackgroundColor", 0xFFD5D5},
                     {"BackgroundColorTo", 0xA00000}, {"BackgroundGradient", wgRadial},
                     {"HourFont.Name", "MS Sans Serif"}, {"HourPointer", 0xA00000}, {"HourPointerSize", 5},
                     {"MinutePointer", 0xA00000}, {"Shape", wsRoundRect}, {"PointerStyle", psPointer},
                     {"AMPMColor", fw::clNone}, {"HourFont.Color", 0xFFD5D5}, {"ShowAMPM", 1}, {"ShowNumbers", 1}};
    m[wsFuchsia] = {{"AMPMFont.Name", "MS Sans Serif"}, {"AMPMFrame", apRoundRect}, {"BorderColor", 0xFFD0FF},
                    {"BackgroundColor", kBlack}, {"BackgroundColorTo", kBlack}, {"CenterPointBorderColor", 0xDD68DD},
                    {"CenterPointSize", 20}, {"HourFont.Name", "MS Sans Serif"}, {"HourColor", 0xFFD0FF},
                    {"HourMarkLength", 10}, {"HourPointer", 0xFFD0FF}, {"HourPointerSize", 2},
                    {"MinuteColor", 0xFFD0FF}, {"MinutePointer", 0xFFD0FF}, {"MinutePointerSize", 2},
                    {"Shape", wsRect}, {"CenterPointOuterBorderColor", kBlack}, {"HourMarkWidth", 2},
                    {"HourMarkStyle", hmsQuartDblLine}, {"SecondPointer", 0xDD68DD}, {"TickMarks", tmQuartHours},
                    {"ShowAMPM", 0}, {"ShowNumbers", 0}};
    m[wsBlack] = {{"AMPMFont.Name", "MS Sans Serif"}, {"BackgroundColor", 0x202020}, {"BorderColor", kBlack},
                  {"CenterPointBorderColor", kWhite}, {"CenterPointOuterBorderColor", kWhite},
                  {"CenterPointColor", kWhite}, {"HourColor", 0x585858}, {"HourFont.Color", kWhite},
                  {"HourFont.Name", "Century Gothic"}, {"HourFont.Size", 11}, {"HourPointer", kWhite},
                  {"HourPointerSize", 5}, {"MinuteColor", 0x585858}, {"MinutePointer", kWhite},
                  {"MinuteMarkLength", 4}, {"ShowAMPM", 0}, {"ShowNumbers", 1}};
    // There is no entry for the AM/PM font, so its default name is expected even when the look
    // before had set another one.
    m[wsBlackWhite] = {{"BackgroundColor", kWhite}, {"BorderColor", kBlack}, {"BorderWidth", 8},
                       {"CenterPointBorderColor", kBlack}, {"CenterPointOuterBorderColor", kBlack},
                       {"CenterPointColor", kBlack}, {"CenterPointSize", 8}, {"HourColor", 0x585858},
                       {"HourFont.Color", kBlack}, {"HourFont.Name", "Century Gothic"}, {"HourFont.Size", 14},
                       {"HourFont.Bold", 1}, {"HourPointer", kBlack}, {"HourPointerSize", 5},
                       {"MinutePointer", kBlack}, {"MinuteMarkLength", 4}, {"SecondPointer", 0x000080},
                       {"PointerStyle", psPointer}, {"TickMarks", tmQuartHours}, {"ShowAMPM", 0}, {"ShowNumbers", 1}};
    // Three entries are clNone: both hand shadows and the outer ring of the centre. A table has to
    // name them, since leaving them out would mean that the default value is expected.
    m[wsGray] = {{"AMPMFont.Name", "MS Sans Serif"}, {"AMPMFont.Size", 10}, {"BackgroundColor", 0xD1D1D1},
                 {"BackgroundColorTo", 0x6C6C6C}, {"BackgroundGradient", wgRadial}, {"BorderColor", 0x454545},
                 {"CenterPointBorderColor", 0x454545}, {"CenterPointColor", kBlack},
                 {"CenterPointOuterBorderColor", fw::clNone}, {"HourColor", kBlack}, {"HourFont.Name", "Comic Sans MS"},
                 {"HourFont.Size", 8}, {"HourPointer", 0x4E4E4E}, {"HourPointerShadow", fw::clNone},
                 {"HourPointerSize", 1}, {"MinuteColor", 0x808080}, {"MinutePointer", 0x4E4E4E},
                 {"MinutePointerShadow", fw::clNone}, {"MinutePointerSize", 1}, {"SecondPointer", 0x0000FF},
                 {"ShowAMPM", 1}, {"ShowNumbers", 1}};
    // The two mark lengths come from the control's side of 180: 180 / 4.5 = 40 for the hours and
    // 180 / 3 = 60 for the minutes. On a watch of another size these entries would not hold.
    m[wsSuperNova] = {{"BackgroundColorTo", 0xD1D3D3}, {"BorderColor", fw::clNone},
                      {"CenterPointOuterBorderColor", kBlack}, {"CenterPointSize", 10}, {"HourMarkLength", 40},
                      {"HourPointer", kBlack}, {"MinuteColor", 0x808080}, {"MinuteMarkLength", 60},
                      {"MinutePointer", kBlack}, {"ShowAMPM", 0}, {"ShowNumbers", 0}};
    // The entries that the next two looks have in common. Each look copies them and appends its
    // own.
    const Entries sport = {{"HourColor", 0xABB0B1}, {"HourFont.Color", 0x797979}, {"HourFont.Name", "Times New Roman"},
                           {"HourFont.Size", 9}, {"HourPointerSize", 2}, {"MinuteColor", 0x808080},
                           {"MinutePointerSize", 2}, {"MinuteMarkLength", 1}, {"TickMarks", tmQuartHours},
                           {"ShowAMPM", 0}, {"ShowNumbers", 1}};
    m[wsSports] = sport;
    // CenterPointSize depends on the control's side: 180 / 3.6 = 50. Appended entries would win
    // over the shared ones, but here no name occurs twice.
    m[wsSports].insert(m[wsSports].end(),
                       {{"BackgroundColor", kBlack}, {"BorderColor", kBlack}, {"BorderWidth", 1},
                        {"CenterPointBorderColor", 0xFF0000}, {"CenterPointOuterBorderColor", kBlack},
                        {"CenterPointColor", 0x191919}, {"CenterPointSize", 50}, {"HourPointer", 0x0000FF},
                        {"HourPointerShadow", fw::clNone}, {"MinutePointer", 0x00FFFF},
                        {"MinutePointerShadow", fw::clNone}, {"SecondPointer", 0x188BFE}});
    m[wsSmooth] = sport;
    // Unlike the look before, this one has a second background colour and real shadow colours, so
    // its table names both shadows with a colour instead of clNone.
    m[wsSmooth].insert(m[wsSmooth].end(),
                       {{"BackgroundColor", kWhite}, {"BackgroundColorTo", 0xABB0B1}, {"BorderColor", 0x585858},
                        {"BorderWidth", 1}, {"CenterPointBorderColor", kBlack},
                        {"CenterPointOuterBorderColor", 0x4A4A4A}, {"CenterPointColor", kWhite},
                        {"CenterPointSize", 6}, {"HourPointer", 0x4A4A4A}, {"HourPointerShadow", 0xB2B2B2},
                        {"MinutePointer", 0x4A4A4A}, {"MinutePointerShadow", 0xB2B2B2}, {"SecondPointer", 0x4A4A4A}});
    return m;
  }();
  return looks;
}

class WatchStylesTest : public WatchTest {
 protected:
  // Leaves the watch with a face size and a picture, which a look must drop.
  static void Customise(TVxWatch* watch) {
    // No table has an entry for Size or PictureEmpty, so the defaults are expected for both. A
    // look that kept this 100 or the picture below would therefore fail.
    watch->Appearance()->SetSize(100);
    fw::TBitmap bitmap;
    // A tiny bitmap will do, because Snapshot only records whether the picture is empty.
    bitmap.SetSize(4, 4);
    fw::TPicture picture;
    picture.SetGraphic(&bitmap);
    watch->Appearance()->SetPicture(&picture);
    // The factor belongs to the watch and not to its appearance, so resetting the appearance does
    // not touch it. The looks test expects the 3 to survive every look but the classic one.
    watch->SetAnimationFactor(3);
  }
};

// Each look is applied twice: to a new watch, which shows what it sets, and to one already changed
// by another look and by Customise, which shows that it also puts back what it does not set
// itself.
TEST_F(WatchStylesTest, EachLookOnAFreshWatchAndAfterAnotherLookSetsItsTableAndNothingElse) {
  // The defaults are read from a new watch instead of being written down here, so the tables only
  // need to list what a look sets.
  const Look defaults = Snapshot(MakeWatch());
  for (const auto& [style, entries] : Looks()) {
    // Adds the look's number to each failure message, as all looks run through the same checks.
    SCOPED_TRACE(style);
    const Look expected = Override(defaults, entries);

    TVxWatch* fresh = MakeWatch();
    // The stored value changes nothing: a new watch set to the classic look keeps the defaults.
    fresh->SetStyle(style);
    // A new watch already has the classic style, so setting it again is no change and must leave
    // the defaults alone. Going to the tower and back makes the classic look really apply, and the
    // comparison with its table below then means something.
    if (style == wsClassic) {
      EXPECT_EQ(Differences(Snapshot(fresh), defaults), "");
      fresh->SetStyle(wsTower);
      fresh->SetStyle(wsClassic);
    }
    EXPECT_EQ(fresh->Style(), style);
    EXPECT_EQ(Differences(Snapshot(fresh), expected), "");

    // After another look (which switched the AM/PM box off) and a custom size and picture.
    TVxWatch* used = MakeWatch();
    // The look before must differ from the one under test, or setting the style would be no change
    // and nothing would be applied. Fluorescent therefore gets emerald as its predecessor; both
    // switch the AM/PM box and the numbers off.
    used->SetStyle(style == wsFluorescent ? wsEmerald : wsFluorescent);
    Customise(used);
    used->SetStyle(style);
    // Works on a copy with the two exceptions added, since a watch with a history differs from a
    // new one only in what a look leaves alone.
    Look after = expected;
    if (style == wsTower) after["ShowAMPM"] = "0";  // the tower keeps the box as it was
    if (style != wsClassic) after["AnimationFactor"] = "3";  // only the classic look sets the watch's animation
    EXPECT_EQ(Differences(Snapshot(used), after), "");
  }
}

// The lengths are worked out from the control's side when the style is set and are kept in one
// byte, so a result above 255 loses 256: 300 becomes 44 and 278 becomes 22.
TEST_F(WatchStylesTest, SizeDependentLengthsFollowTheControlAndWrapAsBytes) {
  struct Case {
    int side;
    TWatchStyle style;
    const char* property;
    int expected;
  };
  // The rows marked 22.0, 26.0 and 25.0 divide exactly. A quotient that came out a hair too small
  // and was then cut off would give 21, 25 or 24 and fail.
  const Case cases[] = {
      {900, wsSuperNova, "HourMarkLength", 200},   // 900 / 4.5
      {900, wsSuperNova, "MinuteMarkLength", 44},  // 900 div 3 = 300, kept in a byte
      {1000, wsSports, "CenterPointSize", 22},     // 1000 / 3.6 = 277.8 -> 278, kept in a byte
      {99, wsSuperNova, "HourMarkLength", 22},     // 22.0
      {100, wsSuperNova, "HourMarkLength", 22},    // 22.2
      {117, wsSuperNova, "HourMarkLength", 26},    // 26.0
      {90, wsSports, "CenterPointSize", 25},       // 25.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.side));
    // The two sides differ by 50 so that using the wrong one shows: for the first row the larger
    // side would give 950 / 4.5 = 211 instead of 200.
    TVxWatch* watch = MakeWatch(c.side + 50, c.side);  // the smaller side counts
    watch->SetStyle(c.style);
    // Looking up a name that Snapshot does not write yields an empty text, so a misspelled
    // property fails here instead of passing unnoticed.
    EXPECT_EQ(Snapshot(watch)[c.property], std::to_string(c.expected));
  }
}

// Sets 8, 16 and -1 expect the common entries alone, so a number without colours of its own still
// blackens the fonts and the outer ring and changes nothing else. Set 3 is used for the notices
// further down and set 7 in the test after this one.
TEST(WatchColorSetTest, SetsRecolourTheAppearanceAndSetEightOnlyBlackensTheFontsAndRing) {
  // Every set first blackens the centre's outer ring and both fonts.
  const Entries common = {
      {"CenterPointOuterBorderColor", kBlack}, {"HourFont.Color", kBlack}, {"AMPMFont.Color", kBlack}};
  // AMPMBorderColor, AMPMColor, the two background colours, BorderColor, the centre's ring and fill, the marks
  // and hands, the shadows and the second hand.
  const auto set = [&](fw::TColor ampmBorder, fw::TColor ampm, fw::TColor bg, fw::TColor bgTo, fw::TColor border,
                       fw::TColor ring, fw::TColor centre, fw::TColor marks, fw::TColor shadows, fw::TColor second) {
    // Starts from the common entries and appends the set's own. One argument may feed several
    // properties: marks goes to the hour and minute marks and to both hands, shadows to both hand
    // shadows.
    Entries e = common;
    e.insert(e.end(), {{"AMPMBorderColor", ampmBorder}, {"AMPMColor", ampm}, {"BackgroundColor", bg},
                       {"BackgroundColorTo", bgTo}, {"BorderColor", border}, {"CenterPointBorderColor", ring},
                       {"CenterPointColor", centre}, {"HourColor", marks}, {"MinuteColor", marks},
                       {"HourPointer", marks}, {"MinutePointer", marks}, {"HourPointerShadow", shadows},
                       {"MinutePointerShadow", shadows}, {"SecondPointer", second}});
    return e;
  };
  // Set 5 has a dark background and gives both fonts a light colour.
  Entries five = set(0xF2F1F0, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xFFEFE3, 0xFFEFE3, 0xF2F1F0, kWhite, 0xF2F1F0);
  // The font colours now occur twice in the list. Override applies entries in order, so these
  // later ones replace the black from the common block.
  five.insert(five.end(), {{"HourFont.Color", 0xF2F1F0}, {"AMPMFont.Color", 0xF2F1F0}});
  const std::vector<std::pair<int, Entries>> cases = {
      {0, set(0x962D00, 0xD68759, 0xFFD2AF, 0xFFD2AF, 0xD68759, 0xD68759, 0xD68759, 0xD68759, kWhite, kWhite)},
      {2, set(0x962D00, 0x82C0AF, 0xB9EAE1, 0xB9EAE1, 0x82C0AF, 0x82C0AF, 0x82C0AF, 0x82C0AF, kWhite, kWhite)},
      {4, set(0xF0DED0, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0x723708, kWhite, 0x723708)},
      {5, five},
      {6, set(kBlack, fw::clBtnFace, fw::clBtnFace, fw::clBtnFace, kBlack, kBlack, kBlack, kBlack, kWhite, kBlack)},
      {8, common},
      {9, set(0xE8E0DB, 0xF8F4F1, 0xF8F4F1, 0xF8F4F1, 0xE8E0DB, 0xE8E0DB, 0x74706F, 0x74706F, kWhite, 0x74706F)},
      {10, set(0xFEDF9A, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, kWhite, 0xFEDF9A)},
      {14, set(0xD2CDC8, 0xEDE5E0, kWhite, kWhite, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xC0C0C0, 0xD2CDC8)},
      {15, set(0x6D6D6D, 0x919191, 0xBFBFBF, 0xBFBFBF, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, kWhite, 0x6D6D6D)},
      {16, common},
      {-1, common},
  };
  // An appearance made on its own, without a watch, supplies the defaults; the colour sets need
  // nothing else.
  TWatchAppearance reference;
  const Look defaults = Snapshot(&reference);
  for (const auto& [style, entries] : cases) {
    SCOPED_TRACE(style);
    // A new appearance for each set, so that no colour left by the set before can hide a missing
    // one.
    TWatchAppearance a;
    ApplyWatchColorSet(a, style);
    EXPECT_EQ(Differences(Snapshot(&a), Override(defaults, entries)), "");
  }

  // The AM/PM box's colours are stored without a notice; the other colours notify through their setters.
  TWatchAppearance a;
  // The first use of set 3 changes colours and must notify. Afterwards only the two AM/PM colours
  // are altered and the set is applied again: the other setters receive the values they already
  // hold, so any notice now could only come from the AM/PM colours.
  int notices = 0;
  a.OnChange = [&](TWatchAppearance*) { ++notices; };
  ApplyWatchColorSet(a, 3);
  EXPECT_GT(notices, 0);
  a.StoreAMPMColor(0x123456);
  a.StoreAMPMBorderColor(0x654321);
  // Cleared after the preparation, so that only the second use of the set is counted.
  notices = 0;
  ApplyWatchColorSet(a, 3);
  EXPECT_EQ(notices, 0);
  // Shows that the silent second run did write both AM/PM colours back; without this check, a set
  // that skipped them would pass as well.
  EXPECT_EQ(a.AMPMColor(), fw::TColor{0x808080});
  EXPECT_EQ(a.AMPMBorderColor(), fw::TColor{0x962D00});
}

TEST_F(WatchStylesTest, TheWatchsStyleOperationRecoloursItsOwnAppearance) {
  TVxWatch* watch = MakeWatch();
  // Called through the interface, as by a caller that knows the watch only as an IControlStyle.
  // Two colours of set 7 are enough to show that the call reaches this watch's appearance.
  static_cast<IControlStyle*>(watch)->SetComponentStyle(7);
  EXPECT_EQ(watch->Appearance()->BackgroundColor(), fw::TColor{0xF5F9FA});
  EXPECT_EQ(watch->Appearance()->SecondPointer(), fw::TColor{0x7E9898});
  EXPECT_EQ(watch->Style(), wsClassic);  // a colour set is no look
}

TEST(WatchAppearanceResetTest, SetDefaultsRestoresEveryValueSilently) {
  TWatchAppearance reference;
  TWatchAppearance a;
  // Moves values of every kind away from their defaults: colours through a set, then numbers,
  // enumerations, fonts and the picture.
  ApplyWatchColorSet(a, 5);
  a.SetSize(77);
  a.SetShape(wsRoundRect);
  a.SetTickMarks(tmNone);
  a.SetHourMarkStyle(hmsQuartDblLine);
  a.SetMinuteMarkWidth(4);
  a.SetSecondPointerSize(3);
  a.HourFont()->SetName("Courier New");
  a.HourFont()->SetStyle(fw::TFontStyles{fw::fsItalic});
  a.AMPMFont()->SetSize(20);
  fw::TBitmap bitmap;
  bitmap.SetSize(4, 4);
  fw::TPicture picture;
  picture.SetGraphic(&bitmap);
  a.SetPicture(&picture);
  // Makes sure the preparation really changed something. Otherwise the comparison after
  // SetDefaults would succeed even if that method did nothing.
  ASSERT_NE(Differences(Snapshot(&a), Snapshot(&reference)), "");

  int notices = 0;
  // Attached only after the preparation, so the count covers SetDefaults alone.
  a.OnChange = [&](TWatchAppearance*) { ++notices; };
  a.SetDefaults();
  EXPECT_EQ(Differences(Snapshot(&a), Snapshot(&reference)), "");
  EXPECT_EQ(notices, 0);
  // The new picture still reports its changes.
  a.SetPicture(&picture);
  // The count was still 0 before this call, so 1 means exactly one notice. It would stay at 0 if
  // the reset had left the picture without its link to the appearance.
  EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace ui
