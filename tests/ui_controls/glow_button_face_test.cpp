// The glow button's face: the colour decision as a table over states, fades and overrides, the drawing
// pieces, the face painter (measure mode, split drop-down part, arrow, captions) and Paint on a form
// (corners repainted from the parent, a transparent face).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/service.h"
#include "tests/ui_controls/glow_test_support.h"
#include "tests/ui_foundation/test_images.h"
#include "ui/controls/glow_face.h"
#include "ui/controls/glow_face_colors.h"
#include "ui/controls/glow_primitives.h"
#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_objects.h"

namespace ui {
namespace {

// ---- the colour decision ----

// Every look distinct: normal 0x1n, hot 0x2n, down 0x3n, checked 0x4n, disabled 0x5n, with n 0-3 for the
// four fills and 4 for the border.
void SetLooks(TGlowButtonAppearance& a) {
  // All these values sit in the lowest byte, so a blend of two looks can be checked by plain
  // arithmetic. Halfway between hot 0x20 and normal 0x10 is 0x18, and the low digit moves with its
  // slot: 0x21 and 0x11 give 0x19.
  a.SetColor(0x10); a.SetColorTo(0x11); a.SetColorMirror(0x12); a.SetColorMirrorTo(0x13); a.SetBorderColor(0x14);
  a.SetColorHot(0x20); a.SetColorHotTo(0x21); a.SetColorMirrorHot(0x22); a.SetColorMirrorHotTo(0x23);
  a.SetBorderColorHot(0x24);
  a.SetColorDown(0x30); a.SetColorDownTo(0x31); a.SetColorMirrorDown(0x32); a.SetColorMirrorDownTo(0x33);
  a.SetBorderColorDown(0x34);
  a.SetColorChecked(0x40); a.SetColorCheckedTo(0x41); a.SetColorMirrorChecked(0x42);
  a.SetColorMirrorCheckedTo(0x43); a.SetBorderColorChecked(0x44);
  a.SetColorDisabled(0x50); a.SetColorDisabledTo(0x51); a.SetColorMirrorDisabled(0x52);
  a.SetColorMirrorDisabledTo(0x53); a.SetBorderColorDisabled(0x54);
}

// One row of the table: the state handed to GlowFaceColors and the six results expected from it.
// The rows fill it by position, so a field added or moved in the middle shifts the expectations of
// all rows.
struct FaceCase {
  const char* name;
  TGlowFaceState state;
  fw::TColor color, colorTo, mirror, mirrorTo, border;
  bool highlighted;
};

// Starts from a default state and lets the row change what matters to it, so a row shows just its
// difference from the normal look. The parameter is a plain function pointer, which means the
// lambdas passed in cannot capture anything.
TGlowFaceState With(void (*change)(TGlowFaceState&)) {
  TGlowFaceState s;
  change(s);
  return s;
}

// Runs GlowFaceColors over one set of distinct looks, so a wrong choice shows up as another look's
// number. Highlighted is checked apart from the fills: a hot fade at 100 has the hot fills yet is
// not highlighted, because that row sets neither HotColors nor HotFocus.
TEST(GlowFaceColors, ChosenByStateFadeAndOverrides) {
  TGlowButtonAppearance a;
  SetLooks(a);
  const FaceCase cases[] = {
      {"normal", TGlowFaceState{}, 0x10, 0x11, 0x12, 0x13, 0x14, false},
      {"hot", With([](TGlowFaceState& s) { s.HotColors = true; }), 0x20, 0x21, 0x22, 0x23, 0x24, true},
      {"pressed", With([](TGlowFaceState& s) { s.ButtonState = gbsPressed; }), 0x30, 0x31, 0x32, 0x33, 0x34, true},
      {"down in a group", With([](TGlowFaceState& s) { s.ButtonState = gbsGroupDown; s.HotColors = true; }), 0x40,
       0x41, 0x42, 0x43, 0x44, false},
      {"checked", With([](TGlowFaceState& s) { s.Style = bsCheck; s.ButtonState = gbsPressed; }), 0x40, 0x41, 0x42,
       0x43, 0x44, false},
      {"disabled", With([](TGlowFaceState& s) { s.Enabled = false; s.ButtonState = gbsDisabled; s.HotColors = true; }),
       0x50, 0x51, 0x52, 0x53, 0x54, false},
      {"disabled without ShowDisabled keeps its state",
       With([](TGlowFaceState& s) { s.Enabled = false; s.ButtonState = gbsDisabled; s.ShowDisabled = false; }), 0x10,
       0x11, 0x12, 0x13, 0x14, false},
      {"hot fade at 50: midpoint of hot and normal, border too",
       With([](TGlowFaceState& s) { s.Fading = true; s.HotFade = 50; s.HotColors = true; }), 0x18, 0x19, 0x1A, 0x1B,
       0x1C, true},
      {"hot fade at 100 is the hot look", With([](TGlowFaceState& s) { s.Fading = true; s.HotFade = 100; }), 0x20, 0x21,
       0x22, 0x23, 0x24, false},
      {"no hot fade on a transparent button",
       With([](TGlowFaceState& s) { s.Fading = true; s.HotFade = 50; s.Transparent = true; }), 0x10, 0x11, 0x12, 0x13,
       0x14, false},
      {"pressed fade: down towards hot",
       With([](TGlowFaceState& s) {
         // Halfway from down 0x30 to hot 0x20 is 0x28. The border fades as well, from 0x34 and
         // 0x24 to 0x2C, unlike in the checked fades below, where it stays at 0x44.
         s.Fading = true; s.DownFade = 50; s.PressedGlow = true; s.ButtonState = gbsPressed;
       }),
       0x28, 0x29, 0x2A, 0x2B, 0x2C, true},
      {"group down under the pointer while fading: checked blended with down",
       With([](TGlowFaceState& s) {
         // Checked 0x40 and down 0x30 meet at 0x38, while the border keeps the checked 0x44 and
         // the face does not count as highlighted.
         s.Fading = true; s.DownFade = 50; s.ButtonState = gbsGroupDown; s.MouseInControl = true; s.GroupIndex = 1;
       }),
       0x38, 0x39, 0x3A, 0x3B, 0x44, false},
      {"check pressed inside: checked towards down",
       With([](TGlowFaceState& s) {
         // A fade of 25 rather than 50 makes the direction visible, since at 50 both directions
         // would give 0x38. Here the result is a quarter checked and three quarters down: 0x30 +
         // 0x10 * 25 / 100 = 0x34.
         s.Fading = true; s.DownFade = 25; s.Style = bsCheck; s.ButtonState = gbsPressed; s.PressedGlow = true;
         s.MouseInside = true;
       }),
       0x34, 0x35, 0x36, 0x37, 0x44, false},
      {"check pressed outside: down towards checked",
       With([](TGlowFaceState& s) {
         // The same state as the row before except that MouseInside is left unset, which swaps the
         // ends of the blend: 0x40 - 0x10 * 25 / 100 = 0x3C.
         s.Fading = true; s.DownFade = 25; s.Style = bsCheck; s.ButtonState = gbsPressed; s.PressedGlow = true;
       }),
       0x3C, 0x3D, 0x3E, 0x3F, 0x44, false},
      {"a joined button held down keeps the normal border",
       With([](TGlowFaceState& s) { s.HotColors = true; s.Position = bpLeft; s.MouseDown = true; }), 0x20, 0x21, 0x22,
       0x23, 0x14, true},
      {"the disabled look overrides the joined border",
       With([](TGlowFaceState& s) { s.Enabled = false; s.Position = bpRight; s.MouseDown = true; }), 0x50, 0x51, 0x52,
       0x53, 0x54, false},
      {"hot focus shows the hot look", With([](TGlowFaceState& s) { s.HotFocus = true; }), 0x20, 0x21, 0x22, 0x23, 0x24,
       true},
      {"... but not while pressed",
       With([](TGlowFaceState& s) { s.HotFocus = true; s.PressedGlow = true; s.ButtonState = gbsPressed; }), 0x30, 0x31,
       0x32, 0x33, 0x34, true},
  };
  // The checks are EXPECTs, so one failing row does not hide the rows after it; the trace puts the
  // row's name into the failure message.
  for (const FaceCase& c : cases) {
    const TGlowFaceColors f = GlowFaceColors(a, c.state);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Color, c.color);
    EXPECT_EQ(f.ColorTo, c.colorTo);
    EXPECT_EQ(f.ColorMirror, c.mirror);
    EXPECT_EQ(f.ColorMirrorTo, c.mirrorTo);
    EXPECT_EQ(f.BorderColor, c.border);
    EXPECT_EQ(f.Highlighted, c.highlighted);
  }
  // The looks carry their gradient kinds; a lower half without colour takes the upper half's.
  a.SetGradientHot(ggDiagonalForward);
  a.SetGradientMirrorHot(ggDiagonalBackward);
  const TGlowFaceColors hot = GlowFaceColors(a, With([](TGlowFaceState& s) { s.HotColors = true; }));
  EXPECT_EQ(hot.Gradient, ggDiagonalForward);
  EXPECT_EQ(hot.GradientMirror, ggDiagonalBackward);
  // Color is still 0x10 from SetLooks, so the result must be 0x10 and neither clNone nor the old
  // mirror colour 0x12.
  a.SetColorMirror(fw::clNone);
  EXPECT_EQ(GlowFaceColors(a, TGlowFaceState{}).ColorMirror, 0x10);
}

// PaintedButtonState settles the state to paint from the stored state and the button's properties.
// Not being enabled wins over everything, even a grouped button that is down. A stored gbsDisabled
// on an enabled button is stale and is worked out afresh: up, group-down for a grouped button that
// is down, or pressed for a check button that is down. A plain gbsPressed passes through.
TEST(GlowFaceColors, PaintedButtonState) {
  struct Case {
    std::uint8_t state;
    bool enabled, down;
    int group;
    TVxButtonStyle style;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {gbsUp, false, false, 0, bsButton, gbsDisabled},
      {gbsGroupDown, false, true, 1, bsButton, gbsDisabled},
      {gbsDisabled, true, false, 0, bsButton, gbsUp},
      {gbsDisabled, true, true, 1, bsButton, gbsGroupDown},
      {gbsDisabled, true, true, 0, bsCheck, gbsPressed},
      {gbsUp, true, true, 0, bsCheck, gbsPressed},
      {gbsPressed, true, false, 0, bsButton, gbsPressed},
  };
  for (const Case& c : cases) {
    // The state is a std::uint8_t, which a stream would print as a character; the cast makes the
    // message show its number.
    EXPECT_EQ(PaintedButtonState(c.state, c.enabled, c.down, c.group, c.style), c.expected)
        << int(c.state) << c.enabled << c.down << c.group;
  }
}

// ---- drawing pieces ----

class GlowDrawingTest : public testing::GlowButtonTest {
 protected:
  // The canvas draws straight into the memory bitmap's DC, so whatever the painter does can be
  // read back with Pixel. The bitmap is 120 by 60, and the coordinates in the tests below depend
  // on that size.
  void SetUp() override {
    testing::GlowButtonTest::SetUp();
    bitmap_ = std::make_unique<testing::MemoryBitmap>(120, 60);
    canvas_.SetHandle(bitmap_->DC());
  }
  // The canvas lets go of the DC before the base fixture is torn down, while the bitmap that the
  // DC belongs to still exists.
  void TearDown() override {
    canvas_.SetHandle(nullptr);
    testing::GlowButtonTest::TearDown();
  }
  fw::TColor Pixel(int x, int y) { return bitmap_->Pixel(x, y); }
  // A TColor holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0xFF0000
  // is blue.
  static int Red(fw::TColor c) { return c & 0xFF; }
  static int Blue(fw::TColor c) { return (c >> 16) & 0xFF; }

  // Declared before the canvas so that it is destroyed after it: members go in reverse order, and
  // the canvas may not outlive the bitmap whose DC it has used.
  std::unique_ptr<testing::MemoryBitmap> bitmap_;
  fw::TCanvas canvas_;
};

// Draws four fills side by side on one bitmap and then probes them. Where a gradient has already
// begun to mix, the test compares which channel is stronger; where one colour should stand alone,
// it asks for the exact value.
TEST_F(GlowDrawingTest, FillGlowHalfColourOrderAndGeometry) {
  const fw::TColor red = 0x0000FF;
  const fw::TColor blue = 0xFF0000;
  {
    // The inner block ends the GDI+ graphics object before the pixels are read, because GDI+ may
    // hold drawing back until it is flushed or destroyed.
    TGPGraphics g(bitmap_->DC());
    // Linear: Color1 at the top, Color2 at the bottom.
    FillGlowHalf(&g, fw::Rect(0, 0, 40, 40), red, blue, ggVertical, true);
    // Radial upper half: Color1 outside the ellipse (the bottom corners), Color2 at the top middle.
    FillGlowHalf(&g, fw::Rect(40, 0, 80, 40), red, blue, ggRadial, true);
    // Radial lower half: Color2 outside the ellipse (the corners), Color1 towards the bottom middle.
    FillGlowHalf(&g, fw::Rect(80, 0, 120, 40), red, blue, ggRadial, false);
    // A half without a second colour is all the first.
    FillGlowHalf(&g, fw::Rect(0, 40, 120, 60), red, fw::clNone, ggVertical, false);
  }
  // One row in from either end the linear gradient is already a blend, so exact red or blue cannot
  // be expected here.
  EXPECT_GT(Red(Pixel(20, 1)), Blue(Pixel(20, 1)));
  EXPECT_GT(Blue(Pixel(20, 38)), Red(Pixel(20, 38)));
  // The right edge of a rectangle is exclusive: the second fill covers x 40 to 79 and y 0 to 39,
  // which makes these its two bottom corners.
  EXPECT_EQ(Pixel(40, 39), red);
  EXPECT_EQ(Pixel(79, 39), red);
  EXPECT_GT(Blue(Pixel(60, 1)), Red(Pixel(60, 1)));
  EXPECT_EQ(Pixel(80, 0), blue);
  EXPECT_EQ(Pixel(119, 39), blue);
  EXPECT_GT(Red(Pixel(100, 37)), Blue(Pixel(100, 37)));
  EXPECT_EQ(Pixel(5, 50), red);
  EXPECT_EQ(Pixel(115, 55), red);
}

// Draws the arrow in both directions from its top-left point. The down arrow has rows of 5, 3 and
// 1 pixels, with the highlight colour along the two slanted sides and under the tip. The right
// arrow is the same shape with x and y exchanged.
TEST_F(GlowDrawingTest, DropDownArrowPixels) {
  const fw::TColor c = 0x000000;
  const fw::TColor h = 0x00FF00;
  bitmap_->Fill(fw::clWhite);
  DrawDropDownArrow(&canvas_, fw::TPoint{10, 10}, c, h, true);
  DrawDropDownArrow(&canvas_, fw::TPoint{30, 10}, c, h, false);
  struct Expect {
    int x, y;
    fw::TColor colour;
  };
  // With the origin at (10, 10) the rows start at x 10, 11 and 12. The tip is therefore (12, 12)
  // and its highlight (12, 13), and the white entries check that nothing is drawn past the ends.
  const Expect down[] = {{10, 10, c}, {11, 10, c}, {12, 10, c}, {13, 10, c}, {14, 10, c}, {15, 10, fw::clWhite},
                         {11, 11, c}, {12, 11, c}, {13, 11, c}, {12, 12, c}, {10, 11, h}, {14, 11, h},
                         {11, 12, h}, {13, 12, h}, {12, 13, h}, {12, 14, fw::clWhite}};
  for (const Expect& e : down) EXPECT_EQ(Pixel(e.x, e.y), e.colour) << "down " << e.x << "," << e.y;
  // The mirror of the table above: pixel (10 + i, 10 + j) of the down arrow is (30 + j, 10 + i)
  // here, so the tip (12, 12) becomes (32, 12) and its highlight (33, 12).
  const Expect right[] = {{30, 10, c}, {30, 14, c}, {30, 15, fw::clWhite}, {31, 11, c}, {31, 13, c}, {32, 12, c},
                          {31, 10, h}, {31, 14, h}, {32, 11, h}, {32, 13, h}, {33, 12, h}, {34, 12, fw::clWhite}};
  for (const Expect& e : right) EXPECT_EQ(Pixel(e.x, e.y), e.colour) << "right " << e.x << "," << e.y;
}

// The last argument is the corner radius: 0 gives a square outline, 3 a rounded one. A width of 20
// from x = 2 puts the right edge on x = 22, so the outline touches 21 columns.
TEST_F(GlowDrawingTest, BorderSquareOrRounded) {
  bitmap_->Fill(fw::clWhite);
  {
    TGPGraphics g(bitmap_->DC());
    DrawGlowBorder(&g, fw::clBlack, 2, 2, 20, 10, 0);
    DrawGlowBorder(&g, fw::clBlack, 40, 2, 20, 10, 3);
  }
  EXPECT_EQ(Pixel(2, 2), fw::clBlack);
  EXPECT_EQ(Pixel(22, 12), fw::clBlack);  // Width and Height are the outline's extent
  EXPECT_EQ(Pixel(40, 2), fw::clWhite);   // a rounded corner leaves the corner pixel
  EXPECT_EQ(Pixel(50, 2), fw::clBlack);
  EXPECT_EQ(Pixel(40, 7), fw::clBlack);
}

// The picture is red with green at the bottom left and the top right. Drawing it on white shows
// that the colour of the bottom-left pixel is left out wherever it occurs, not just in that
// corner.
TEST_F(GlowDrawingTest, ABmpPictureLeavesOutItsBottomLeftColour) {
  const fw::TColor red = 0x0000FF;
  // The pixel function answers in 0x00RRGGBB, the reverse byte order of a TColor, so its 0xFF0000
  // is the same red as the constant 0x0000FF above.
  const auto bytes = testing::MakeBmp(4, 4, [](int x, int y) -> std::uint32_t {
    return (x == 0 && y == 3) || (x == 3 && y == 0) ? 0x00FF00 : 0xFF0000;  // 0x00RRGGBB
  });
  TGDIPPicture picture;
  fw::TMemoryStream stream;
  // The stream stands at its end after this write and is not rewound, so the test relies on
  // LoadFromStream reading from the beginning.
  stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
  picture.LoadFromStream(&stream);
  bitmap_->Fill(fw::clWhite);
  {
    TGPGraphics g(bitmap_->DC());
    DrawGlowPicture(&g, fw::TPoint{10, 10}, &picture);
  }
  EXPECT_EQ(Pixel(10, 10), red);
  EXPECT_EQ(Pixel(12, 12), red);
  EXPECT_EQ(Pixel(10, 13), fw::clWhite);  // the key colour, at the bottom left
  EXPECT_EQ(Pixel(13, 10), fw::clWhite);  // ... and wherever else it stands
  EXPECT_EQ(Pixel(14, 10), fw::clWhite);  // natural size
}

// ---- the face painter ----

int R(float v) { return static_cast<int>(fw::Round(v)); }

// A caption's box as the face painter measures it with GDI+: centred in a 4096-pixel square, "&" shown as an
// underline, ClearType hinting.
GpRectF MeasureCaption(fw::TFont* Font, const std::string& Text) {
  // The bitmap is there just to supply a DC to measure with. Nothing is drawn on it, and its size
  // does not limit the text, which is laid out in the large square passed to MeasureString.
  testing::MemoryBitmap bitmap(4, 4);
  TGPGraphics g(bitmap.DC());
  g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
  std::unique_ptr<TGPFont> font = CreateGPFont(Font, true);
  TGPStringFormat format(0);
  format.SetAlignment(StringAlignmentCenter);
  format.SetLineAlignment(StringAlignmentCenter);
  format.SetHotkeyPrefix(HotkeyPrefixShow);
  GpRectF box{};
  int fitted = 0;
  int lines = 0;
  // The length handed to MeasureString counts wide characters, so it is taken from the converted
  // text and not from the ANSI one.
  const std::wstring wide = AnsiToWide(Text);
  g.MeasureString(wide, static_cast<int>(wide.size()), font.get(), MakeRect(0, 0, 4096, 4096), &format, box, fitted,
                  lines);
  return box;
}

// Starts every test from the plainest face: one flat colour in all fills, no border, no rounding,
// covering the whole bitmap. A pixel of another colour then comes from the feature the test has
// switched on.
class GlowFacePainterTest : public GlowDrawingTest {
 protected:
  void SetUp() override {
    GlowDrawingTest::SetUp();
    font_.SetName("DejaVu Sans");
    font_.SetSize(10);
    font_.SetColor(kText);
    face_.R = fw::Rect(0, 0, 120, 60);
    // The face keeps a pointer to the fixture's font, the same font that Measure uses, so expected
    // and painted sizes are taken from one source.
    face_.Font = &font_;
    face_.Colors = Solid(kFace);
    face_.Rounded = false;
    face_.Border = false;
  }
  // Gives both gradients equal ends so that they paint as a flat colour and pixels can be compared
  // exactly. Highlighted is left at its default for a test to set.
  static TGlowFaceColors Solid(fw::TColor c) {
    TGlowFaceColors f;
    f.Color = f.ColorTo = f.ColorMirror = f.ColorMirrorTo = f.BorderColor = c;
    f.Gradient = f.GradientMirror = ggVertical;
    return f;
  }
  int Count(const RECT& r, fw::TColor c) { return bitmap_->Count(r, c); }
  GpRectF Measure(const std::string& text) { return MeasureCaption(&font_, text); }

  static constexpr fw::TColor kFace = 0x00C000;
  static constexpr fw::TColor kText = 0x0000FF;
  fw::TFont font_;
  TGlowFace face_;
};

TEST_F(GlowFacePainterTest, MeasureModeDrawsTheBackgroundButNoCaptionAndWritesTheSize) {
  face_.Caption = "Save";
  face_.MeasureOnly = true;
  const fw::TSize measured = DrawGlowButton(&canvas_, face_);
  const GpRectF box = Measure("Save");
  EXPECT_EQ(measured.cx, R(box.Width) + 2);  // spacing 2, no glyph
  EXPECT_EQ(measured.cy, R(box.Height) + 2);
  const RECT all{0, 0, 120, 60};
  // All 7200 pixels in the face colour prove two things at once: the background was painted in
  // full, and no caption pixel was drawn over it.
  EXPECT_EQ(Count(all, kFace), 120 * 60);
  face_.MeasureOnly = false;
  DrawGlowButton(&canvas_, face_);
  EXPECT_LT(Count(all, kFace), 120 * 60);  // now the caption is there
}

TEST_F(GlowFacePainterTest, BackslashNInACaptionBreaksTheLine) {
  // In the source "\\n" is a backslash followed by a letter, not a line feed. Either case of the
  // letter becomes CR LF, and with true as the second argument it becomes a single space instead.
  EXPECT_EQ(GlowCaptionText("One\\nTwo\\Nthree", false), "One\r\nTwo\r\nthree");
  EXPECT_EQ(GlowCaptionText("One\\nTwo", true), "One Two");
  face_.Caption = "One\\nTwo";
  face_.MeasureOnly = true;
  const fw::TSize measured = DrawGlowButton(&canvas_, face_);
  const GpRectF twoLines = Measure("One\r\nTwo");
  const GpRectF oneLine = Measure("One");
  EXPECT_EQ(measured.cy, R(twoLines.Height) + 2);
  // Two lines should be about twice the height of one. A break counted twice would add an empty
  // line and come to about three times, which the upper bound of 2.5 rules out.
  EXPECT_GT(twoLines.Height, 1.8f * oneLine.Height);
  EXPECT_LT(twoLines.Height, 2.5f * oneLine.Height);  // no empty line between them
}

// The notes are much wider than "Go", so the measured width must follow the notes. It is their
// width plus the spacing of 2 even though the layout asks for the glyph on top.
TEST_F(GlowFacePainterTest, NotesWidenTheMeasureAndLayTheGlyphLeft) {
  fw::TStringList notes;
  notes.Add("a much longer line of notes");
  face_.Caption = "Go";
  face_.Notes = &notes;
  face_.NotesFont = &font_;
  face_.Layout = blGlyphTop;
  face_.MeasureOnly = true;
  const fw::TSize measured = DrawGlowButton(&canvas_, face_);
  const GpRectF notesBox = Measure(notes.Text());
  EXPECT_EQ(measured.cx, R(notesBox.Width) + 2);  // the side-by-side rule, not the top-layout one
}

// The drop-down part is 14 pixels wide, so it covers x 106 to 119. The probes at x = 50 and x =
// 112 sit in the two parts, near the top and the bottom to catch both halves of the fill and to
// stay clear of the arrow in the middle.
TEST_F(GlowFacePainterTest, SplitDropDownPartOnTheRight) {
  face_.DropDownButton = true;
  face_.DropDownSplit = true;
  face_.Colors.Highlighted = true;
  // A border colour that occurs nowhere else on the face lets the separator be recognised,
  // although the face's own border is switched off.
  face_.Colors.BorderColor = 0x800080;
  face_.DropDownState = 2;  // pointer on the button part: the band is shaded
  DrawGlowButton(&canvas_, face_);
  const fw::TColor shaded = ShadeColor(kFace, -10);
  EXPECT_EQ(Pixel(50, 10), kFace);
  EXPECT_EQ(Pixel(50, 50), kFace);
  EXPECT_EQ(Pixel(112, 5), shaded);
  EXPECT_EQ(Pixel(112, 55), shaded);
  EXPECT_EQ(Pixel(120 - 14, 30), 0x800080);  // the separator at the 14-pixel part's left edge
  face_.DropDownState = 1;  // over the drop-down part: the button part is shaded
  // Painted over the first result without clearing the bitmap, since the background covers the
  // whole face again.
  DrawGlowButton(&canvas_, face_);
  EXPECT_EQ(Pixel(50, 10), shaded);
  EXPECT_EQ(Pixel(50, 50), shaded);
  EXPECT_EQ(Pixel(112, 55), kFace);
}

// Here the band is 12 rows high: 60 - 12 = 48 is its first row, so y = 47 is the last row of the
// button part and must keep the plain colour.
TEST_F(GlowFacePainterTest, SplitDropDownPartAtTheBottom) {
  face_.DropDownButton = true;
  face_.DropDownSplit = true;
  face_.DropDownPosition = dpBottom;
  face_.Colors.Highlighted = true;
  face_.DropDownState = 2;
  DrawGlowButton(&canvas_, face_);
  const fw::TColor shaded = ShadeColor(kFace, -10);
  EXPECT_EQ(Pixel(60, 5), kFace);
  EXPECT_EQ(Pixel(60, 47), kFace);  // the button part ends 12 rows above the bottom
  EXPECT_EQ(Pixel(5, 50), shaded);
  EXPECT_EQ(Pixel(5, 59), shaded);
}

TEST_F(GlowFacePainterTest, AnArrowWithoutCaptionIsCentredInTheDropDownPart) {
  face_.DropDownButton = true;
  DrawGlowButton(&canvas_, face_);
  // x = (14 - 5) div 2 + 106 = 110; y = (60 - 3) div 2 + 1 = 29.
  EXPECT_EQ(Pixel(110, 29), fw::clBlack);
  // The arrow's top row runs from x = 110 to 114 and its tip is two rows down at (112, 31). The
  // white pixel beneath the tip is the highlight colour, not background, which would be kFace
  // here.
  EXPECT_EQ(Pixel(114, 29), fw::clBlack);
  EXPECT_EQ(Pixel(112, 31), fw::clBlack);
  EXPECT_EQ(Pixel(112, 32), fw::clWhite);
  face_.Enabled = false;
  DrawGlowButton(&canvas_, face_);
  EXPECT_EQ(Pixel(110, 29), 0x808080);
}

// On a white bitmap an untouched pixel stays white, so the full count shows that neither fill nor
// border was drawn. Setting Down brings the fill back although TransparentFace is still set.
TEST_F(GlowFacePainterTest, ATransparentFaceDrawsNoBackgroundOrBorderButItsMenuOrDownStateDoes) {
  bitmap_->Fill(fw::clWhite);
  face_.TransparentFace = true;
  face_.Border = true;
  DrawGlowButton(&canvas_, face_);
  const RECT all{0, 0, 120, 60};
  EXPECT_EQ(Count(all, fw::clWhite), 120 * 60);
  face_.Down = true;
  DrawGlowButton(&canvas_, face_);
  EXPECT_EQ(Pixel(60, 30), kFace);
}

// ---- Paint on a form ----

class GlowPaintTest : public testing::GlowButtonTest {
 protected:
  void SetUp() override {
    testing::GlowButtonTest::SetUp();
    Form()->SetColor(kParent);
    Form()->Show();
  }
  // Makes a button whose normal, hot and down looks share one colour for fill and border and which
  // has no caption. Any pixel of another colour must then come from something else, such as the
  // parent showing at the corners.
  TVxGlowButton* SolidButton(fw::TColor c) {
    TVxGlowButton* b = Button();
    TControlFaceColors colours;
    colours.NormalFill = colours.NormalBorder = colours.HotFill = colours.HotBorder = colours.DownFill =
        colours.DownBorder = c;
    b->ApplyStyleColors(colours);
    b->SetRounded(true);
    b->SetCaption("");
    return b;
  }
  static constexpr fw::TColor kParent = 0x00FF00;
};

// Corners are rounded just on the sides where the button is not joined to a neighbour: the left
// one of a row on its left, the right one on its right, a middle one nowhere. The parent's colour
// in a corner pixel is the sign of rounding.
TEST_F(GlowPaintTest, RoundedCornersAreRepaintedFromTheParentByPosition) {
  struct Case {
    TButtonPosition position;
    bool left, right;
  };
  const Case cases[] = {
      {bpStandalone, true, true}, {bpLeft, true, false}, {bpRight, false, true}, {bpMiddle, false, false}};
  for (const Case& c : cases) {
    TVxGlowButton* b = SolidButton(0xC00000);
    b->SetPosition(c.position);
    testing::MemoryBitmap bitmap(b->Width(), b->Height());
    b->PaintTo(bitmap.DC(), 0, 0);
    const int w = b->Width() - 1;
    const int h = b->Height() - 1;
    SCOPED_TRACE(static_cast<int>(c.position));
    // Compares two truth values, so a corner expected to be square need only differ from the
    // parent's colour; its exact shade is not checked.
    EXPECT_EQ(bitmap.Pixel(0, 0) == kParent, c.left);
    EXPECT_EQ(bitmap.Pixel(0, h) == kParent, c.left);
    EXPECT_EQ(bitmap.Pixel(w, 0) == kParent, c.right);
    EXPECT_EQ(bitmap.Pixel(w, h) == kParent, c.right);
    EXPECT_EQ(bitmap.Pixel(w / 2, h / 2), 0xC00000);
  }
}

// The button's own colour differs from the form's, so if every pixel counted is the parent's, no
// fill or border of the button was painted.
TEST_F(GlowPaintTest, ATransparentButtonThatIsNotHotShowsOnlyTheParent) {
  TVxGlowButton* b = SolidButton(0xC00000);
  b->SetTransparent(true);
  testing::MemoryBitmap bitmap(b->Width(), b->Height());
  b->PaintTo(bitmap.DC(), 0, 0);
  const RECT all{0, 0, b->Width(), b->Height()};
  EXPECT_EQ(bitmap.Count(all, kParent), b->Width() * b->Height());
}

// A grouped check button pressed and let go outside paints as it did before the press, not down.
TEST_F(GlowPaintTest, AGroupedCheckButtonReleasedOutsidePaintsUpAsBefore) {
  // Without fades a look is complete at once, so the faces can be compared pixel by pixel without
  // running any timer ticks.
  SetGlowFadeInterval(0);
  SetCursorPos(900, 700);  // nowhere near: no hot look
  TVxGlowButton* b = Button();
  TVxGlowButton* sibling = Button(fw::Rect(10, 60, 110, 101));
  for (TVxGlowButton* member : {b, sibling}) member->SetGroupIndex(1);
  b->SetStyle(bsCheck);
  b->SetCaption("Group");
  // Another member of the group is down before the press, so the test can also check that a
  // release outside leaves the group's choice where it was.
  sibling->SetDown(true);
  const auto paint = [b] {
    auto bitmap = std::make_unique<testing::MemoryBitmap>(b->Width(), b->Height());
    b->PaintTo(bitmap->DC(), 0, 0);
    return bitmap;
  };
  const auto differing = [b](const testing::MemoryBitmap& one, const testing::MemoryBitmap& other) {
    int count = 0;
    for (int y = 0; y < b->Height(); ++y) {
      for (int x = 0; x < b->Width(); ++x) count += one.Pixel(x, y) != other.Pixel(x, y) ? 1 : 0;
    }
    return count;
  };
  const auto up = paint();
  b->SetDown(true);
  const auto down = paint();
  b->SetDown(false);
  // Guards the final comparison: if the up and down faces looked alike, finding no difference at
  // the end would prove nothing. It is an ASSERT because the rest is pointless without it.
  ASSERT_GT(differing(*up, *down), 0);
  SendMessageA(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 20));
  ASSERT_TRUE(b->Down());  // the press shows its click's Down
  // A y of -30 travels as the 16-bit word 0xFFE2 and is read back as signed, 30 pixels above the
  // button. The release therefore counts as outside and must undo the press.
  SendMessageA(b->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, static_cast<WORD>(-30)));
  ProcessMessages();
  EXPECT_FALSE(b->Down());
  EXPECT_TRUE(sibling->Down());
  EXPECT_EQ(differing(*up, *paint()), 0);
}

// Follows the state number handed to the event: 0 at rest, 1 under the pointer, 2 when down. The
// pointer is never reported as leaving, so the last step also shows that down takes precedence
// over hot.
TEST_F(GlowPaintTest, OnDrawButtonFollowsEachFace) {
  TVxGlowButton* b = SolidButton(0xC00000);
  std::vector<TGlowButtonState> states;
  b->OnDrawButton = [&](fw::TObject*, fw::TCanvas*, const fw::TRect& r, TGlowButtonState s) {
    EXPECT_EQ(r.Width(), 100);
    states.push_back(s);
  };
  testing::MemoryBitmap bitmap(b->Width(), b->Height());
  // Returns -1 unless the event came exactly once, so a paint that raises it twice or not at all
  // fails the comparison too.
  auto paintedState = [&] {
    states.clear();
    b->PaintTo(bitmap.DC(), 0, 0);
    return states.size() == 1 ? states[0] : -1;
  };
  EXPECT_EQ(paintedState(), 0);
  // The message is performed directly, so the hot state does not depend on where the real pointer
  // is.
  b->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(b));
  EXPECT_EQ(paintedState(), 1);
  b->SetStyle(bsCheck);
  b->SetDown(true);
  EXPECT_EQ(paintedState(), 2);
}

TEST_F(GlowPaintTest, AutoSizeFollowsTheCaption) {
  TVxGlowButton* b = Button();
  b->Appearance()->SetSystemFont(false);
  b->Font()->SetName("DejaVu Sans");
  b->Font()->SetSize(10);
  b->SetAutoSize(true);
  b->SetCaption("A longer caption");
  const GpRectF box = MeasureCaption(b->Font(), "A longer caption");
  // Content: caption width + spacing; then 3 x spacing + 2 x margin + 2.
  EXPECT_EQ(b->Width(), (R(box.Width) + 2) + 3 * 2 + 2 * 1 + 2);
}

// Checks that a failure while decoding reaches the caller as an exception before the face event is
// raised, and that the button can still paint afterwards.
TEST_F(GlowPaintTest, APictureThatCannotBeDecodedForLackOfMemoryAbandonsOnlyThatPaint) {
  TVxGlowButton* b = SolidButton(0xC00000);
  const auto bytes = testing::MakePng(8, 8, [](int, int) -> std::uint32_t { return 0xFF0000FF; });
  fw::TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
  b->Picture()->LoadFromStream(&stream);
  int faces = 0;
  b->OnDrawButton = [&](fw::TObject*, fw::TCanvas*, const fw::TRect&, TGlowButtonState) { ++faces; };
  testing::MemoryBitmap bitmap(b->Width(), b->Height());
  {
    // Makes the image memory request fail for as long as this object lives. The inner block ends
    // before the second paint, which therefore gets its memory from the real service again.
    fw::ServiceDouble<HGLOBAL(UINT, SIZE_T)> none(ImageMemoryAllocate, [](UINT, SIZE_T) -> HGLOBAL { return nullptr; });
    try {
      b->PaintTo(bitmap.DC(), 0, 0);
      // Reached just when PaintTo returns normally; without it a paint that swallowed the failure
      // would pass this block unnoticed.
      ADD_FAILURE() << "the paint went on";
    } catch (const fw::Exception& e) {
      EXPECT_STREQ(e.what(), "Could not allocate memory for image");
    }
  }
  EXPECT_EQ(faces, 0);
  b->PaintTo(bitmap.DC(), 0, 0);  // the next paint is not kept out
  EXPECT_EQ(faces, 1);
}

}  // namespace
}  // namespace ui
