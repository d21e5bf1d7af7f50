// The drop-down button: its geometry, the press that fires OnClick before the release, and its looks
// painted into a memory bitmap (styled in three states with the separator, glyph, themed, classic and the
// read-only look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"
#include "tests/ui_dropdown/dropdown_test_support.h"

namespace ui::testing {
namespace {

using DropDownButtonTest = DropDownTest;

// The edit button painted alone (its speed button included) into a bitmap of its size.
class PaintedButton {
 public:
  // Painting happens once, here, so the object is a snapshot: changing the button later needs a
  // new one. The fuchsia fill makes pixels the button leaves unpainted easy to tell from its own
  // colours.
  explicit PaintedButton(TDropDownEditButton* button) : bitmap_(button->Width(), button->Height()) {
    bitmap_.Fill(fw::clFuchsia);
    button->PaintTo(bitmap_.DC(), 0, 0);
  }
  fw::TColor Pixel(int x, int y) const { return bitmap_.Pixel(x, y); }

 private:
  MemoryBitmap bitmap_;
};

TEST_F(DropDownButtonTest, TheButtonKeepsItsWidthAndTheArrowFillsItsHeight) {
  auto* dropDown = MakeDropDown();
  TDropDownEditButton* button = dropDown->Button();
  // Asks for a width of 60 and gets 17: the position and height are taken over, the width is not.
  // The arrow inside then covers the full 17 by 30.
  button->SetBounds(3, 4, 60, 30);
  EXPECT_EQ(button->Left(), 3);
  EXPECT_EQ(button->Width(), 17);
  EXPECT_EQ(button->Button()->BoundsRect(), (fw::TRect{0, 0, 17, 30}));
  EXPECT_FALSE(button->ControlStyle().Contains(fw::csAcceptsControls));
  EXPECT_TRUE(button->ControlStyle().Contains(fw::csOpaque));
}

TEST_F(DropDownButtonTest, APressOnTheArrowFiresOnClickBeforeTheRelease) {
  auto* dropDown = MakeDropDown();
  // The window is shown and its pending messages are handled first, so the posted press below is
  // the one thing under test.
  Form()->Show();
  ProcessMessages();
  TDropDownEditButton* button = dropDown->Button();
  std::vector<fw::TObject*> senders;
  button->OnClick = [&](fw::TObject* Sender) { senders.push_back(Sender); };
  // The press goes to the edit button's window and reaches the arrow at that point. OnClick has
  // fired before any release is posted, and its sender is the edit button, not the arrow inside
  // it.
  PostMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ProcessMessages();
  EXPECT_EQ(senders, std::vector<fw::TObject*>{button});
  PostMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ProcessMessages();
  EXPECT_EQ(senders.size(), 1u);  // the release opens nothing more
  // Another button than the left one opens nothing.
  button->Button()->Perform(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(senders.size(), 1u);
}

struct StyledCase {
  const char* name;
  bool hot;
  bool pressed;
  fw::TColor fill;
  fw::TColor arrowSet;  // the arrow colour given for that state
  fw::TColor arrowDrawn;
};

TEST_F(DropDownButtonTest, TheStyledLookShowsEachStateWithTheSeparatorLine) {
  // The pressed colour wins over the hot one, as the fourth case shows. An arrow colour left at
  // clNone is drawn black.
  constexpr fw::TColor normal = 0x40A040, hot = 0x30C0F0, down = 0x2050C0;
  const std::vector<StyledCase> cases{
      {"normal, arrow unset", false, false, normal, fw::clNone, fw::clBlack},
      {"hot", true, false, hot, fw::clNone, fw::clBlack},
      {"pressed", false, true, down, fw::clNone, fw::clBlack},
      {"pressed while hot", true, true, down, fw::clNone, fw::clBlack},
      {"normal, arrow set", false, false, normal, fw::clMaroon, fw::clMaroon},
      {"hot, arrow set", true, false, hot, fw::clNavy, fw::clNavy},
  };
  for (const StyledCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dropDown = MakeDropDown();
    dropDown->SetBorderColor(fw::clBlue);
    TDropDownEditButton* button = dropDown->Button();
    button->SetButtonColor(normal);
    button->SetButtonColorHot(hot);
    button->SetButtonColorDown(down);
    // The arrow colour is set for the tested state alone, with pressed asked before hot to match
    // the order in which the button picks its look.
    if (c.pressed) {
      button->SetArrowColorDown(c.arrowSet);
    } else if (c.hot) {
      button->SetArrowColorHot(c.arrowSet);
    } else {
      button->SetArrowColor(c.arrowSet);
    }
    TVxDropDownSpeedButton* arrow = button->Button();
    // The mouse enters before it presses, so "pressed while hot" has both states at once when it
    // is painted.
    if (c.hot) arrow->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(arrow));
    if (c.pressed) arrow->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(arrow->Hot(), c.hot);
    const PaintedButton painted(button);
    // On the 17-pixel-wide button, (5, 2) is face above the arrow and (8, 8) lies in the arrow.
    // The bottom-right corner has the fill too, so there is no frame on that side, while column 0
    // is the separator in the border colour.
    EXPECT_EQ(painted.Pixel(5, 2), c.fill);
    EXPECT_EQ(painted.Pixel(button->Width() - 1, button->Height() - 1), c.fill);
    EXPECT_EQ(painted.Pixel(0, 5), fw::clBlue);
    EXPECT_EQ(painted.Pixel(8, 8), c.arrowDrawn);
    // The press is ended before the control is freed, so no button goes away in the middle of
    // mouse tracking.
    if (c.pressed) arrow->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    dropDown->Free();
  }

  // Without a frame colour the separator is still drawn, in the colour an unset colour paints with (the
  // unset arrow's black).
  auto* plain = MakeDropDown();
  // The next checks mean something only while the border colour is still unset by default.
  ASSERT_EQ(plain->BorderColor(), fw::clNone);
  plain->Button()->SetButtonColor(normal);
  const PaintedButton unset(plain->Button());
  EXPECT_EQ(unset.Pixel(0, 5), fw::clBlack);
  EXPECT_EQ(unset.Pixel(1, 5), normal);
}

TEST_F(DropDownButtonTest, AGlyphReplacesTheArrowUnscaledAtTheCorner) {
  auto* dropDown = MakeDropDown();
  fw::TBitmap glyph;
  glyph.SetSize(6, 6);
  // A lime square with two fuchsia pixels: the corner one names the transparent colour, the one at
  // (2, 3) shows that it is applied inside the picture.
  glyph.Canvas()->Brush()->SetColor(fw::clLime);
  glyph.Canvas()->FillRect(fw::TRect{0, 0, 6, 6});
  glyph.Canvas()->SetPixels(0, 5, fw::clFuchsia);  // the bottom-left colour is the transparent one
  glyph.Canvas()->SetPixels(2, 3, fw::clFuchsia);
  dropDown->SetDropDownButtonGlyph(&glyph);
  TDropDownEditButton* button = dropDown->Button();
  const PaintedButton painted(button);
  // Lime at (5, 0) and face colour at (6, 2) fix the glyph at the top-left corner in its own
  // 6-pixel width. System colours are resolved to RGB, since the bitmap returns plain RGB values.
  EXPECT_EQ(painted.Pixel(2, 2), fw::clLime);
  EXPECT_EQ(painted.Pixel(5, 0), fw::clLime);
  EXPECT_EQ(painted.Pixel(2, 3), static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace)));  // transparent
  EXPECT_EQ(painted.Pixel(6, 2), static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace)));  // not stretched
  EXPECT_EQ(painted.Pixel(8, 8), static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace)));  // no arrow
  EXPECT_EQ(painted.Pixel(button->Width() - 1, 10), fw::clGray);
}

// The visual-styles functions replaced by recorders, and the themed flag forced on.
class ThemedButtonTest : public DropDownButtonTest {
 public:
  void SetUp() override {
    DropDownButtonTest::SetUp();
    // The table is global to the program, so a copy is kept and put back in TearDown; otherwise
    // later tests would call the recorders.
    saved_ = ThemeLib;
    ThemeLib.IsThemeActive = []() -> BOOL { return TRUE; };
    // The replacements are plain function pointers, so these lambdas can capture nothing, which is
    // why the recorders are static. The handle just has to be non-null, as the functions replaced
    // here do not look into it.
    ThemeLib.OpenThemeData = [](HWND, LPCWSTR classes) -> HTHEME {
      opened = classes;
      return reinterpret_cast<HTHEME>(0x1234);
    };
    ThemeLib.DrawThemeBackground = [](HTHEME, HDC, int part, int state, const RECT* r, const RECT*) -> HRESULT {
      drawn.push_back({part, state, *r});
      return S_OK;
    };
    ThemeLib.CloseThemeData = [](HTHEME) -> HRESULT {
      ++closed;
      return S_OK;
    };
    // Static recorders outlive a single test, so each one starts by emptying them.
    drawn.clear();
    closed = 0;
  }
  void TearDown() override {
    ThemeLib = saved_;
    DropDownButtonTest::TearDown();
  }

  struct Drawn {
    int part;
    int state;
    RECT rect;
  };
  static inline std::vector<Drawn> drawn;
  static inline std::wstring opened;
  static inline int closed = 0;

 private:
  TThemeLibrary saved_;
};

TEST_F(ThemedButtonTest, TheThemedLookDrawsTheComboButtonInItsState) {
  const fw::ServiceDouble<bool()> themed(DropDownThemedControls, [] { return true; });
  auto* dropDown = MakeDropDown();
  TDropDownEditButton* button = dropDown->Button();
  TVxDropDownSpeedButton* arrow = button->Button();
  // Both the arrow and the drop-down must take the themed path, or no drawing would be recorded at
  // all.
  ASSERT_TRUE(arrow->Themed());
  ASSERT_TRUE(dropDown->Themed());

  // Only the recorded drawing matters, so the snapshot is thrown away at once. The braces are
  // needed: with parentheses the statement would declare a variable called button.
  PaintedButton{button};
  arrow->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(arrow));
  PaintedButton{button};
  arrow->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PaintedButton{button};
  // The arrow is released and left before the read-only step, so state 4 is not mixed with a press
  // or a hot look.
  arrow->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  arrow->Perform(fw::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(arrow));
  dropDown->SetReadOnly(true);
  PaintedButton{button};
  EXPECT_FALSE(arrow->Enabled());
  // Read-only is taken back first, so the last painting shows the disabled control by itself.
  dropDown->SetReadOnly(false);
  dropDown->SetEnabled(false);
  PaintedButton{button};

  std::vector<int> states;
  for (const Drawn& d : drawn) {
    EXPECT_EQ(d.part, 1);
    states.push_back(d.state);
  }
  // The five paintings in order: normal 1, hot 2, pressed 3, read-only 4, disabled 4. Read-only
  // and disabled look the same to the theme.
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 4}));
  EXPECT_EQ(opened, L"combobox");
  // One close for each painting, so no theme handle is kept open between them.
  EXPECT_EQ(closed, 5);
  ASSERT_FALSE(drawn.empty());
  // The left edge is 1 in both cases. For the 17-pixel width the right edge is 17 from Vista on;
  // earlier systems get one pixel more at the top, right and bottom.
  const RECT expected = IsWinVistaOrLater() ? RECT{1, 0, button->Width(), button->Height()}
                                            : RECT{1, -1, button->Width() + 1, button->Height() + 1};
  EXPECT_EQ(drawn[0].rect.left, expected.left);
  EXPECT_EQ(drawn[0].rect.top, expected.top);
  EXPECT_EQ(drawn[0].rect.right, expected.right);
  EXPECT_EQ(drawn[0].rect.bottom, expected.bottom);

  // A styled or glyph button is never drawn by the theme, and a read-only one keeps its look there.
  drawn.clear();
  // Enabled again but read-only: with a colour of its own the button must skip the theme and keep
  // that colour rather than look disabled.
  dropDown->SetEnabled(true);
  dropDown->SetReadOnly(true);
  button->SetButtonColor(fw::clGreen);
  const PaintedButton styled(button);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(styled.Pixel(5, 2), fw::clGreen);
}

TEST_F(DropDownButtonTest, TheClassicLookDrawsTheBlackArrowAndShowsReadOnlyAsDisabled) {
  // Fixes the answer to "no theme", so the result does not depend on the desktop the test runs on.
  const fw::ServiceDouble<bool()> unthemed(DropDownThemedControls, [] { return false; });
  auto* dropDown = MakeDropDown();
  TDropDownEditButton* button = dropDown->Button();
  const PaintedButton painted(button);
  EXPECT_EQ(painted.Pixel(8, 8), fw::clBlack);
  // Column 0 is plain button face and column 1 the white edge of the raised look, so the drawn
  // button begins one pixel in.
  EXPECT_EQ(painted.Pixel(1, 5), fw::clWhite);
  EXPECT_EQ(painted.Pixel(0, 5), static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace)));
  EXPECT_TRUE(button->Button()->Enabled());

  dropDown->SetReadOnly(true);
  // A second snapshot is needed, as the first still shows the writable button. Read-only disables
  // the arrow, and the pixel at (8, 8) stays black in that look too.
  const PaintedButton readOnly(button);
  EXPECT_FALSE(button->Button()->Enabled());
  EXPECT_EQ(readOnly.Pixel(8, 8), fw::clBlack);

  // bsButton: a push-button face with the arrow.
  dropDown->SetReadOnly(false);
  // Set after read-only is lifted, so the arrow is enabled again and the new style is the one
  // difference from the first snapshot.
  button->Button()->SetButtonStyle(TButtonStyle::bsButton);
  EXPECT_EQ(PaintedButton(button).Pixel(8, 8), fw::clBlack);
}

}  // namespace
}  // namespace ui::testing
