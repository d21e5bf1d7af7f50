// The watch's looks (Style) and the colour sets of the style interface.
#include "ui/dropdown/watch/watch_styles.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "ui/dropdown/watch/watch.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

constexpr fw::TColor kBlack = 0x00000000;
constexpr fw::TColor kWhite = 0x00FFFFFF;

// Lengths and sizes that follow the control's size are kept in a byte: larger values wrap.
std::uint8_t AsByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// What a look sets on a font; an attribute left out keeps the reset value. Bold false: no style at all.
struct FontLook {
  const char* name = nullptr;
  std::optional<int> size = std::nullopt;
  std::optional<fw::TColor> color = std::nullopt;
  // Three cases: absent leaves the style alone, true sets bold and nothing else, false clears
  // every style.
  std::optional<bool> bold = std::nullopt;
};

// A length that follows the control's size (the smaller of its height and width).
using SideLength = std::uint8_t (*)(int side);

// One look: the values it gives after the reset (a value left out keeps the reset value), the AM/PM colours
// stored silently, the watch's animation, and whether ShowAMPM (unless keepAMPM) and ShowNumbers follow.
struct WatchLook {
  // The key SetStyle searches by. The first match wins, so a second row for the same style would
  // never be used.
  TWatchStyle style = wsClassic;
  FontLook ampmFont = {};
  FontLook hourFont = {};
  std::optional<TAMPMFrame> ampmFrame = std::nullopt;
  // StoreAMPMColor takes this and StoreAMPMBorderColor the border; being silent, neither brings
  // about a redraw, which is one reason SetStyle ends with Invalidate.
  std::optional<fw::TColor> ampmColor = std::nullopt;
  std::optional<fw::TColor> ampmBorderColor = std::nullopt;
  std::optional<TWatchShape> shape = std::nullopt;
  std::optional<int> borderWidth = std::nullopt;
  std::optional<fw::TColor> borderColor = std::nullopt;
  std::optional<fw::TColor> backgroundColor = std::nullopt;
  std::optional<fw::TColor> backgroundColorTo = std::nullopt;
  // Has an effect only while the face has no picture, since DrawFace fills with either the picture
  // or the gradient.
  std::optional<TWatchGradient> backgroundGradient = std::nullopt;
  std::optional<fw::TColor> centerPointColor = std::nullopt;
  std::optional<fw::TColor> centerPointBorderColor = std::nullopt;
  std::optional<fw::TColor> centerPointOuterBorderColor = std::nullopt;
  // Also the measure for both rings: DrawCenterDisc takes a fifth of it for the outer ring's width
  // and a tenth for the inner one's. At 0 disc and rings all disappear.
  std::optional<std::uint8_t> centerPointSize = std::nullopt;
  // Null when the look has a fixed size or none. ApplyLook calls it after setting the fixed value,
  // so it would win if a row gave both; the two mark lengths below work the same way.
  SideLength centerPointSizeBySide = nullptr;
  std::optional<fw::TColor> hourColor = std::nullopt;
  // 0 would not hide the marks but ask for the automatic length, a tenth of the radius; the minute
  // marks treat 0 likewise, with a twentieth.
  std::optional<std::uint8_t> hourMarkLength = std::nullopt;
  SideLength hourMarkLengthBySide = nullptr;
  std::optional<std::uint8_t> hourMarkWidth = std::nullopt;
  // The doubled style affects the four quarter marks alone; DrawTicks draws the other hours as
  // single lines.
  std::optional<THourMarkStyle> hourMarkStyle = std::nullopt;
  std::optional<fw::TColor> minuteColor = std::nullopt;
  std::optional<std::uint8_t> minuteMarkLength = std::nullopt;
  SideLength minuteMarkLengthBySide = nullptr;
  // Also limits the numbers: with tmHours DrawNumbers draws none, whatever the numbers flag says,
  // and with tmQuartHours just 3, 6, 9 and 12.
  std::optional<TTickMarks> tickMarks = std::nullopt;
  std::optional<TPointerStyle> pointerStyle = std::nullopt;
  std::optional<fw::TColor> hourPointer = std::nullopt;
  // clNone and a missing value differ: clNone is set and removes the shadow, while a missing value
  // keeps the shadow colour of the reset. The same holds for the other colours where clNone
  // switches a part off, such as the rings of the centre.
  std::optional<fw::TColor> hourPointerShadow = std::nullopt;
  std::optional<std::uint8_t> hourPointerSize = std::nullopt;
  std::optional<fw::TColor> minutePointer = std::nullopt;
  std::optional<fw::TColor> minutePointerShadow = std::nullopt;
  std::optional<std::uint8_t> minutePointerSize = std::nullopt;
  // Seen only in clock mode with seconds switched on, so most changes to it do not show on a watch
  // with a set time.
  std::optional<fw::TColor> secondPointer = std::nullopt;
  // ApplyLook has no step that turns animation off, so a look without a factor leaves the watch's
  // animation as it finds it.
  std::optional<int> animationFactor = std::nullopt;  // set: animation on with this factor
  // Ignored when keepAMPM is set. wsTower has false here and keepAMPM true, so ShowAMPM stays as
  // the user had it.
  bool ampm = true;
  bool numbers = true;
  bool keepAMPM = false;
};

// Colours are written blue, green, red from the high byte down: 0x00FF3E3E is a strong blue and
// not a red, and kEmerald's E8 in the middle is its green.
constexpr fw::TColor kFluorescent = 0x00FF3E3E;
constexpr fw::TColor kFuchsia = 0x00FFD0FF;
constexpr fw::TColor kEmerald = 0x003AE800;
constexpr fw::TColor kBlueStar = 0x00FFD5D5;

// One row per look, found by its style, so the order of the rows has no meaning. Within a row the
// designated initialisers must follow the order in which WatchLook declares its members, or the
// row does not compile; a new member therefore has to be named at the matching place. What a row
// leaves out comes from the reset in SetStyle, so changing those defaults changes the looks that
// rely on them too.
const WatchLook kLooks[] = {
    {.style = wsClassic,
     .ampmFont = {.name = "MS Sans Serif", .bold = false},
     .hourFont = {.name = "Comic Sans MS", .size = 10, .bold = true},
     .hourMarkLength = 8,
     .minuteMarkLength = 4,
     .hourPointer = kBlack, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointerShadow = fw::clBtnShadow,
     .animationFactor = 10,
     .ampm = true, .numbers = true},
    {.style = wsTower,
     .ampmFont = {.name = "MS Sans Serif", .bold = false},
     .hourFont = {.name = "Century", .color = fw::clWindowText, .bold = true},
     .ampmFrame = apRect, .ampmColor = 0x00B1F0FE,
     .shape = wsRect, .borderWidth = 1,
     .backgroundColor = 0x00B1F0FE, .backgroundColorTo = 0x005BCCE8, .backgroundGradient = wgDiagonalForward,
     .centerPointColor = 0x00002BD5, .centerPointSize = 6,
     .tickMarks = tmHours, .pointerStyle = psPointer,
     .hourPointer = kBlack, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointerShadow = fw::clBtnShadow, .secondPointer = 0x00002BD5,
     .ampm = false, .numbers = false, .keepAMPM = true},
    // The glowing looks: marks and hands in one colour on a dark face.
    {.style = wsFluorescent,
     .ampmFont = {.name = "MS Sans Serif", .size = 10, .color = fw::clWindowText, .bold = false},
     .hourFont = {.name = "MS Sans Serif", .size = 8, .color = fw::clWindowText, .bold = false},
     .ampmFrame = apRoundRect,
     .shape = wsRoundRect, .borderColor = kFluorescent,
     .backgroundColor = kBlack, .backgroundColorTo = kBlack,
     .centerPointColor = kFluorescent, .centerPointBorderColor = kBlack, .centerPointOuterBorderColor = kBlack,
     .centerPointSize = 20,
     .hourColor = kFluorescent, .hourMarkLength = 10, .hourMarkWidth = 2, .hourMarkStyle = hmsQuartDblLine,
     .minuteColor = kFluorescent, .tickMarks = tmHours,
     .hourPointer = kFluorescent, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 2,
     .minutePointer = kFluorescent, .minutePointerShadow = fw::clBtnShadow, .minutePointerSize = 2,
     .ampm = false, .numbers = false},
    {.style = wsEmerald,
     .ampmFont = {.name = "MS Sans Serif", .color = 0x00A00000, .bold = false},
     .hourFont = {.name = "MS Sans Serif", .color = kEmerald, .bold = false},
     .ampmFrame = apRoundRect, .ampmColor = fw::clNone,
     .shape = wsRect, .borderColor = kEmerald,
     .backgroundColor = kEmerald, .backgroundColorTo = kBlack, .backgroundGradient = wgDiagonalForward,
     .centerPointColor = 0x0038E100, .centerPointBorderColor = 0x0040FF00, .centerPointOuterBorderColor = kBlack,
     .centerPointSize = 16,
     .hourColor = kEmerald, .hourMarkStyle = hmsQuartDblLine,
     .tickMarks = tmHours, .pointerStyle = psPointer,
     .hourPointer = 0x0040FF00, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointer = 0x0040FF00, .minutePointerShadow = fw::clBtnShadow, .secondPointer = 0x0000FFFF,
     .ampm = false, .numbers = false},
    {.style = wsBlueStar,
     .ampmFont = {.name = "MS Sans Serif", .size = 10, .color = 0x00A00000, .bold = false},
     .hourFont = {.name = "MS Sans Serif", .size = 8, .color = kBlueStar, .bold = false},
     .ampmFrame = apRoundRect, .ampmColor = fw::clNone, .ampmBorderColor = fw::clNone,
     .shape = wsRoundRect, .borderColor = kBlueStar,
     .backgroundColor = kBlueStar, .backgroundColorTo = 0x00A00000, .backgroundGradient = wgRadial,
     .pointerStyle = psPointer,
     .hourPointer = 0x00A00000, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointer = 0x00A00000, .minutePointerShadow = fw::clBtnShadow,
     .ampm = true, .numbers = true},
    {.style = wsFuchsia,
     .ampmFont = {.name = "MS Sans Serif", .size = 10, .color = fw::clWindowText, .bold = false},
     .hourFont = {.name = "MS Sans Serif", .size = 8, .color = fw::clWindowText, .bold = false},
     .ampmFrame = apRoundRect,
     .shape = wsRect, .borderColor = kFuchsia,
     .backgroundColor = kBlack, .backgroundColorTo = kBlack,
     .centerPointBorderColor = 0x00DD68DD, .centerPointOuterBorderColor = kBlack, .centerPointSize = 20,
     .hourColor = kFuchsia, .hourMarkLength = 10, .hourMarkWidth = 2, .hourMarkStyle = hmsQuartDblLine,
     .minuteColor = kFuchsia, .tickMarks = tmQuartHours,
     .hourPointer = kFuchsia, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 2,
     .minutePointer = kFuchsia, .minutePointerShadow = fw::clBtnShadow, .minutePointerSize = 2,
     .secondPointer = 0x00DD68DD,
     .ampm = false, .numbers = false},
    {.style = wsBlack,
     .ampmFont = {.name = "MS Sans Serif", .bold = false},
     .hourFont = {.name = "Century Gothic", .size = 11, .color = kWhite},
     .borderColor = kBlack,
     .backgroundColor = 0x00202020, .backgroundColorTo = fw::clNone,
     .centerPointColor = kWhite, .centerPointBorderColor = kWhite, .centerPointOuterBorderColor = kWhite,
     .hourColor = 0x00585858, .minuteColor = 0x00585858, .minuteMarkLength = 4,
     .hourPointer = kWhite, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointer = kWhite, .minutePointerShadow = fw::clBtnShadow,
     .ampm = false, .numbers = true},
    {.style = wsBlackWhite,
     .hourFont = {.name = "Century Gothic", .size = 14, .color = kBlack, .bold = true},
     .borderWidth = 8, .borderColor = kBlack,
     .backgroundColor = kWhite, .backgroundColorTo = fw::clNone,
     .centerPointColor = kBlack, .centerPointBorderColor = kBlack, .centerPointOuterBorderColor = kBlack,
     .centerPointSize = 8,
     .hourColor = 0x00585858, .minuteMarkLength = 4,
     .tickMarks = tmQuartHours, .pointerStyle = psPointer,
     .hourPointer = kBlack, .hourPointerShadow = fw::clBtnShadow, .hourPointerSize = 5,
     .minutePointer = kBlack, .minutePointerShadow = fw::clBtnShadow, .secondPointer = 0x00000080,
     .ampm = false, .numbers = true},
    {.style = wsGray,
     .ampmFont = {.name = "MS Sans Serif", .size = 10},
     .hourFont = {.name = "Comic Sans MS", .size = 8, .bold = false},
     .borderColor = 0x00454545,
     .backgroundColor = 0x00D1D1D1, .backgroundColorTo = 0x006C6C6C, .backgroundGradient = wgRadial,
     .centerPointColor = kBlack, .centerPointBorderColor = 0x00454545, .centerPointOuterBorderColor = fw::clNone,
     .hourColor = kBlack, .minuteColor = 0x00808080,
     .hourPointer = 0x004E4E4E, .hourPointerShadow = fw::clNone, .hourPointerSize = 1,
     .minutePointer = 0x004E4E4E, .minutePointerShadow = fw::clNone, .minutePointerSize = 1,
     .secondPointer = 0x000000FF,
     .ampm = true, .numbers = true},
    {.style = wsSuperNova,
     .borderColor = fw::clNone,
     .backgroundColorTo = 0x00D1D3D3,
     .centerPointOuterBorderColor = kBlack, .centerPointSize = 10,
     .hourMarkLengthBySide = [](int side) { return AsByte(RoundToInt(side / 4.5)); },
     .minuteColor = 0x00808080,
     .minuteMarkLengthBySide = [](int side) { return AsByte(side / 3); },
     .hourPointer = kBlack, .hourPointerShadow = fw::clBtnShadow,
     .minutePointer = kBlack,
     .ampm = false, .numbers = false},
    // The sport dials: thin hands, grey marks, Times New Roman numbers and the quarter marks only.
    {.style = wsSports,
     .hourFont = {.name = "Times New Roman", .size = 9, .color = 0x00797979},
     .borderWidth = 1, .borderColor = kBlack,
     .backgroundColor = kBlack, .backgroundColorTo = fw::clNone,
     .centerPointColor = 0x00191919, .centerPointBorderColor = 0x00FF0000, .centerPointOuterBorderColor = kBlack,
     .centerPointSizeBySide = [](int side) { return AsByte(RoundToInt(side / 3.6)); },
     .hourColor = 0x00ABB0B1, .minuteColor = 0x00808080, .minuteMarkLength = 1, .tickMarks = tmQuartHours,
     .hourPointer = 0x000000FF, .hourPointerShadow = fw::clNone, .hourPointerSize = 2,
     .minutePointer = 0x0000FFFF, .minutePointerShadow = fw::clNone, .minutePointerSize = 2,
     .secondPointer = 0x00188BFE,
     .ampm = false, .numbers = true},
    {.style = wsSmooth,
     .hourFont = {.name = "Times New Roman", .size = 9, .color = 0x00797979},
     .borderWidth = 1, .borderColor = 0x00585858,
     .backgroundColor = kWhite, .backgroundColorTo = 0x00ABB0B1,
     .centerPointColor = kWhite, .centerPointBorderColor = kBlack, .centerPointOuterBorderColor = 0x004A4A4A,
     .centerPointSize = 6,
     .hourColor = 0x00ABB0B1, .minuteColor = 0x00808080, .minuteMarkLength = 1, .tickMarks = tmQuartHours,
     .hourPointer = 0x004A4A4A, .hourPointerShadow = 0x00B2B2B2, .hourPointerSize = 2,
     .minutePointer = 0x004A4A4A, .minutePointerShadow = 0x00B2B2B2, .minutePointerSize = 2,
     .secondPointer = 0x004A4A4A,
     .ampm = false, .numbers = true},
};

// Touches just the attributes the look gives; the rest keep what the font already has, which after
// SetStyle's reset is the default.
void ApplyFont(fw::TFont* font, const FontLook& look) {
  if (look.name != nullptr) font->SetName(look.name);
  if (look.size) font->SetSize(*look.size);
  if (look.color) font->SetColor(*look.color);
  // Replaces the whole style set, so an italic or underline would go as well.
  if (look.bold) font->SetStyle(*look.bold ? fw::TFontStyles{fw::fsBold} : fw::TFontStyles{});
}

// Calls setter with the value when the look sets it.
template <class T, class Setter>
void Put(const std::optional<T>& value, Setter setter) {
  // Tests whether there is a value and not what it is: 0, black and clNone are all passed on, and
  // only a missing value skips the setter.
  if (value) setter(*value);
}

// Copies one row onto the appearance. It relies on SetDefaults having run just before; otherwise
// every value the row leaves out would remain from the previous look. ShowAMPM and ShowNumbers are
// left to SetStyle.
void ApplyLook(TVxWatch& watch, TWatchAppearance& a, const WatchLook& look) {
  // The lengths that depend on the side are worked out from the control's size at this moment, so
  // the size should be set before the look is chosen.
  const int side = std::min(watch.Height(), watch.Width());
  ApplyFont(a.AMPMFont(), look.ampmFont);
  ApplyFont(a.HourFont(), look.hourFont);
  Put(look.ampmFrame, [&](TAMPMFrame v) { a.SetAMPMFrame(v); });
  Put(look.ampmColor, [&](fw::TColor v) { a.StoreAMPMColor(v); });
  Put(look.ampmBorderColor, [&](fw::TColor v) { a.StoreAMPMBorderColor(v); });
  Put(look.shape, [&](TWatchShape v) { a.SetShape(v); });
  Put(look.borderWidth, [&](int v) { a.SetBorderWidth(v); });
  Put(look.borderColor, [&](fw::TColor v) { a.SetBorderColor(v); });
  Put(look.backgroundColor, [&](fw::TColor v) { a.SetBackgroundColor(v); });
  Put(look.backgroundColorTo, [&](fw::TColor v) { a.SetBackgroundColorTo(v); });
  Put(look.backgroundGradient, [&](TWatchGradient v) { a.SetBackgroundGradient(v); });
  Put(look.centerPointColor, [&](fw::TColor v) { a.SetCenterPointColor(v); });
  Put(look.centerPointBorderColor, [&](fw::TColor v) { a.SetCenterPointBorderColor(v); });
  Put(look.centerPointOuterBorderColor, [&](fw::TColor v) { a.SetCenterPointOuterBorderColor(v); });
  Put(look.centerPointSize, [&](std::uint8_t v) { a.SetCenterPointSize(v); });
  // For wsSports with a side of 200: 200 / 3.6 = 55.6, rounded to a centre disc 56 across.
  if (look.centerPointSizeBySide != nullptr) a.SetCenterPointSize(look.centerPointSizeBySide(side));
  Put(look.hourColor, [&](fw::TColor v) { a.SetHourColor(v); });
  Put(look.hourMarkLength, [&](std::uint8_t v) { a.SetHourMarkLength(v); });
  // For wsSuperNova with a side of 200: 200 / 4.5 = 44.4, so hour marks 44 long, far beyond the
  // automatic tenth of the radius.
  if (look.hourMarkLengthBySide != nullptr) a.SetHourMarkLength(look.hourMarkLengthBySide(side));
  Put(look.hourMarkWidth, [&](std::uint8_t v) { a.SetHourMarkWidth(v); });
  Put(look.hourMarkStyle, [&](THourMarkStyle v) { a.SetHourMarkStyle(v); });
  Put(look.minuteColor, [&](fw::TColor v) { a.SetMinuteColor(v); });
  Put(look.minuteMarkLength, [&](std::uint8_t v) { a.SetMinuteMarkLength(v); });
  // wsSuperNova divides in whole numbers: a side of 200 gives 66. The result is kept in a byte, so
  // a side of 900 gives 300 and is stored as 44.
  if (look.minuteMarkLengthBySide != nullptr) a.SetMinuteMarkLength(look.minuteMarkLengthBySide(side));
  Put(look.tickMarks, [&](TTickMarks v) { a.SetTickMarks(v); });
  Put(look.pointerStyle, [&](TPointerStyle v) { a.SetPointerStyle(v); });
  Put(look.hourPointer, [&](fw::TColor v) { a.SetHourPointer(v); });
  Put(look.hourPointerShadow, [&](fw::TColor v) { a.SetHourPointerShadow(v); });
  Put(look.hourPointerSize, [&](std::uint8_t v) { a.SetHourPointerSize(v); });
  Put(look.minutePointer, [&](fw::TColor v) { a.SetMinutePointer(v); });
  Put(look.minutePointerShadow, [&](fw::TColor v) { a.SetMinutePointerShadow(v); });
  Put(look.minutePointerSize, [&](std::uint8_t v) { a.SetMinutePointerSize(v); });
  Put(look.secondPointer, [&](fw::TColor v) { a.SetSecondPointer(v); });
  if (look.animationFactor) {
    // Animation belongs to the watch and not to its appearance, so SetDefaults on the appearance
    // is not what sets it; this is the one place in ApplyLook that changes the watch itself.
    watch.SetAnimation(true);
    watch.SetAnimationFactor(*look.animationFactor);
  }
}

// One colour set of the style interface.
struct ColorSet {
  // clNone would mean no border line; with the box colour clNone too, DrawAMPM would draw the text
  // without a box.
  fw::TColor ampmBorder;
  fw::TColor ampm;
  fw::TColor background;
  // The same as the background in all sets but 10 and 11, which makes the face flat there whatever
  // gradient kind the look has chosen.
  fw::TColor backgroundTo;
  fw::TColor border;
  // The colour of the inner ring. The outer one has no place in the set, because
  // ApplyWatchColorSet makes it black for every style.
  fw::TColor centerBorder;
  fw::TColor center;
  // One colour shared by hour marks, minute marks, hour hand and minute hand.
  fw::TColor marksAndHands;
  // Shared by both hands and drawn at the opacity of kShadowAlpha. It is white in the applied sets
  // except 14, whose face is itself white and would not show a white shadow.
  fw::TColor shadows;
  // White in sets 0 to 2; in the other applied sets the same as the marks and hands.
  fw::TColor second;
};

// Style numbers 0-15; set 8 is never applied (its place only keeps the numbering).
constexpr ColorSet kColorSets[16] = {
    {0x00962D00, 0x00D68759, 0x00FFD2AF, 0x00FFD2AF, 0x00D68759, 0x00D68759, 0x00D68759, 0x00D68759, kWhite, kWhite},
    {0x00962D00, 0x00BDA4A5, 0x00E6D8D8, 0x00E6D8D8, 0x00BDA4A5, 0x00BDA4A5, 0x00BDA4A5, 0x00BDA4A5, kWhite, kWhite},
    {0x00962D00, 0x0082C0AF, 0x00B9EAE1, 0x00B9EAE1, 0x0082C0AF, 0x0082C0AF, 0x0082C0AF, 0x0082C0AF, kWhite, kWhite},
    {0x00962D00, 0x00808080, 0x00F2F2F2, 0x00F2F2F2, 0x00808080, 0x00808080, 0x00808080, 0x00808080, kWhite,
     0x00808080},
    {0x00F0DED0, 0x00F0DED0, 0x00FFEFE3, 0x00FFEFE3, 0x00F0DED0, 0x00FFEFE3, 0x00FFEFE3, 0x00723708, kWhite,
     0x00723708},
    {0x00F2F1F0, 0x005C534C, 0x005C534C, 0x005C534C, 0x00F2F1F0, 0x00FFEFE3, 0x00FFEFE3, 0x00F2F1F0, kWhite,
     0x00F2F1F0},
    {kBlack, fw::clBtnFace, fw::clBtnFace, fw::clBtnFace, kBlack, kBlack, kBlack, kBlack, kWhite, kBlack},
    {0x007E9898, 0x00F5F9FA, 0x00F5F9FA, 0x00F5F9FA, 0x007E9898, 0x007E9898, 0x007E9898, 0x007E9898, kWhite,
     0x007E9898},
    {},
    {0x00E8E0DB, 0x00F8F4F1, 0x00F8F4F1, 0x00F8F4F1, 0x00E8E0DB, 0x00E8E0DB, 0x0074706F, 0x0074706F, kWhite,
     0x0074706F},
    {0x00FEDF9A, 0x00FFFDF9, 0x00FFFDF9, 0x00FFFAF0, 0x00FEDF9A, 0x00FEDF9A, 0x00FEDF9A, 0x00FEDF9A, kWhite,
     0x00FEDF9A},
    {0x00FBD6B8, 0x00FDFBFA, 0x00FDFBFA, 0x00FDF3EB, 0x00FBD6B8, 0x00FBD6B8, 0x00FBD6B8, 0x00FBD6B8, kWhite,
     0x00FBD6B8},
    {0x00808080, fw::clBtnFace, fw::clBtnFace, fw::clBtnFace, 0x00808080, 0x00808080, 0x00808080, 0x00808080, kWhite,
     0x00808080},
    {0x00C7B29F, 0x00F0DAC7, 0x00FDF6EF, 0x00FDF6EF, 0x00C7B29F, 0x00C7B29F, 0x00C7B29F, 0x00C7B29F, kWhite,
     0x00C7B29F},
    {0x00D2CDC8, 0x00EDE5E0, kWhite, kWhite, 0x00D2CDC8, 0x00D2CDC8, 0x00D2CDC8, 0x00D2CDC8, 0x00C0C0C0, 0x00D2CDC8},
    {0x006D6D6D, 0x00919191, 0x00BFBFBF, 0x00BFBFBF, 0x006D6D6D, 0x006D6D6D, 0x006D6D6D, 0x006D6D6D, kWhite,
     0x006D6D6D},
};

// The numbers and AM/PM text of the dark set 5 are light.
constexpr fw::TColor kSet5Text = 0x00F2F1F0;

}  // namespace

// Recolours the watch and leaves shape, sizes, kind of marks and gradient direction as the look
// set them. The outer ring and both fonts turn black before the number is checked, so an unknown
// number, or 8, still changes those three and nothing else.
void ApplyWatchColorSet(TWatchAppearance& a, int Style) {
  a.SetCenterPointOuterBorderColor(kBlack);
  a.HourFont()->SetColor(kBlack);
  a.AMPMFont()->SetColor(kBlack);
  // Keeps the index within the table's 16 rows. Row 8 is empty, which means all zeros, and
  // applying it would turn every colour black.
  if (Style < 0 || Style > 15 || Style == 8) return;
  const ColorSet& set = kColorSets[Style];
  // Both AM/PM colours are stored silently here as in ApplyLook; the plain setters further down
  // are the ones that can report a change.
  a.StoreAMPMBorderColor(set.ampmBorder);
  a.StoreAMPMColor(set.ampm);
  // The box of this set is dark (0x005C534C), and the black given above would hardly show on it.
  // Since black is set first on every call, going from set 5 to another set also takes the light
  // text away again.
  if (Style == 5) a.AMPMFont()->SetColor(kSet5Text);
  a.SetBackgroundColor(set.background);
  a.SetBackgroundColorTo(set.backgroundTo);
  a.SetBorderColor(set.border);
  a.SetCenterPointBorderColor(set.centerBorder);
  a.SetCenterPointColor(set.center);
  // From here one colour goes to four setters and the shadow colour to two; a set cannot give the
  // hour and minute hands different colours.
  a.SetHourColor(set.marksAndHands);
  a.SetMinuteColor(set.marksAndHands);
  a.SetHourPointerShadow(set.shadows);
  a.SetHourPointer(set.marksAndHands);
  a.SetMinutePointerShadow(set.shadows);
  a.SetMinutePointer(set.marksAndHands);
  a.SetSecondPointer(set.second);
  if (Style == 5) a.HourFont()->SetColor(kSet5Text);
}

// Switches the look in a fixed order: reset, then the row's values, then the two Show flags, then
// a redraw. Moving the reset further down would wipe out what the row has just set.
void TVxWatch::SetStyle(TWatchStyle value) {
  // Choosing the current style again does nothing, so changes made to the appearance since then
  // survive; to get the plain look back, another style has to be chosen in between.
  if (value == style_) return;
  style_ = value;
  TWatchAppearance& a = *appearance_;
  // Also drops what the user changed by hand, so that a look comes out the same whichever one was
  // there before.
  a.SetDefaults();
  const auto look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                 [value](const WatchLook& row) { return row.style == value; });
  // A style without a row consists of the reset values alone, with the numbers shown; ShowAMPM is
  // left as it is.
  if (look == std::end(kLooks)) {
    SetShowNumbers(true);
  } else {
    ApplyLook(*this, a, *look);
    // Called after ApplyLook, so the box's colours and font are in place by the time it is shown
    // or hidden.
    if (!look->keepAMPM) SetShowAMPM(look->ampm);
    SetShowNumbers(look->numbers);
  }
  // The reset itself is silent: a look that sets nothing a setter reports must still be drawn.
  Invalidate();
}

// Style here is the number of a colour set, 0 to 15, and not a TWatchStyle. style_ does not
// change, so a later SetStyle with the current look returns early and these colours stay, while a
// different look resets them.
void TVxWatch::ApplyStyle(int Style) { ApplyWatchColorSet(*appearance_, Style); }

}  // namespace ui
