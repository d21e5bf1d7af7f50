// The Office build of the text engine and the Office-style check box, radio button, group box and radio
// group, on real windows; glyphs come from the bitmaps linked into this program.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/actions/action_list.h"
#include "framework/controls/edit.h"
#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/services/service.h"
#include "framework/services/shellopen.h"
#include "tests/ui_controls/styled_test_support.h"
#include "ui/controls/html_text_office.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_button.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/vx_group_box.h"
#include "ui/foundation/banded_gradient.h"
#include "ui/foundation/theme_library.h"

namespace ui {
namespace {

// Checks the drawing by reading pixels back from memory bitmaps, and the controls' behaviour by
// driving them with posted clicks, sent messages and direct calls. The engine tests draw straight
// onto a canvas; the control tests build on a shared fixture that supplies the form. Callbacks
// write to counters or logs in the fixture or the test, so a missing, doubled or misordered report
// shows up. Colours are written blue, green, red, with red in the low byte, and are compared
// exactly.
constexpr fw::TColor kTick = 0x802000;  // the glyphs' dark blue (0, 32, 128)
constexpr fw::TColor kGrayedSquare = 0xDC5000;  // the grayed glyph's blue (0, 80, 220)

// ---- the Office build of the engine ----

class OfficeEngineTest : public ::testing::Test {
 protected:
  // The canvas draws into the bitmap's device context, so the result can be read back as pixels.
  // The font is fixed here because tests also measure with canvas_.TextWidth, which has to agree
  // with what the engine draws.
  OfficeEngineTest() : bitmap_(200, 60) {
    canvas_.SetHandle(bitmap_.DC());
    canvas_.Font()->SetName("DejaVu Sans");
    canvas_.Font()->SetSize(10);
    canvas_.Font()->SetColor(fw::clBlack);
  }
  // Lets go of the bitmap's context while the bitmap still exists: this body runs before either
  // member is destroyed.
  ~OfficeEngineTest() override { canvas_.SetHandle(nullptr); }
  // The default bounds cover the whole bitmap. The engine writes TextWidth and TextHeight back
  // into the same structure, so a test that compares two drawings keeps one for each.
  THTMLTextParams Params(const std::string& text, fw::TRect bounds = fw::Rect(0, 0, 200, 60)) {
    THTMLTextParams p;
    p.Text = text;
    p.Bounds = bounds;
    return p;
  }
  // Walks the columns from the left and returns the first with fewer than 60 white pixels, 60
  // being the bitmap's height. A bitmap with nothing drawn gives -1.
  int FirstInk() {
    for (int x = 0; x < 200; ++x) {
      if (bitmap_.Count(RECT{x, 0, x + 1, 60}, fw::clWhite) < 60) return x;
    }
    return -1;
  }

  testing::MemoryBitmap bitmap_;
  fw::TCanvas canvas_;
};

TEST_F(OfficeEngineTest, LeadingBlanksAreTrimmedFromEveryLine) {
  THTMLTextParams plain = Params("Wide");
  DrawHTMLTextOffice(&canvas_, plain, 0);
  const int left = FirstInk();
  // Without this wipe FirstInk could find the first drawing again, and the comparison would pass
  // even if the padded text had landed further right.
  bitmap_.Fill(fw::clWhite);
  THTMLTextParams padded = Params("    Wide");
  DrawHTMLTextOffice(&canvas_, padded, 0);
  EXPECT_EQ(FirstInk(), left);
  EXPECT_EQ(padded.TextWidth, plain.TextWidth);
  // Line spacing is added to every line.
  THTMLTextParams spaced = Params("a<BR>b");
  spaced.MeasureOnly = true;
  DrawHTMLTextOffice(&canvas_, spaced, 3);
  THTMLTextParams tight = Params("a<BR>b");
  tight.MeasureOnly = true;
  DrawHTMLTextOffice(&canvas_, tight, 0);
  // Two lines with 3 extra pixels each make 6, so the spacing also counts for the last line and
  // not just between lines.
  EXPECT_EQ(spaced.TextHeight, tight.TextHeight + 6);
}

TEST_F(OfficeEngineTest, WithoutWrappingARunNearTheRightEdgeIsLeftOut) {
  const int first = canvas_.TextWidth("AAAA");
  const int w = canvas_.TextWidth("w");
  // The second run starts less than one "w" before the right edge: it is not drawn at all.
  THTMLTextParams p = Params("AAAA<B>BBBB</B>", fw::Rect(0, 0, first + w - 2, 60));
  // The bounds leave w - 2 pixels after the first run, two short of the width of a "w".
  p.WordWrap = false;
  DrawHTMLTextOffice(&canvas_, p, 0);
  // Counting starts 2 pixels past the first run, so a glyph edge that spills slightly over its
  // measured width is not taken for the second run.
  EXPECT_EQ(bitmap_.Count(RECT{first + 2, 0, 200, 60}, fw::clWhite), (200 - first - 2) * 60);
}

TEST_F(OfficeEngineTest, ABodyGradientIsSixtyFourColumns) {
  THTMLTextParams p = Params("<BODY BGCOLOR=\"#000000\" BGCOLORTO=\"#FF0000\">", fw::Rect(0, 0, 128, 60));
  DrawHTMLTextOffice(&canvas_, p, 0);
  std::set<fw::TColor> colours;
  // At 128 pixels wide each of the 64 bands covers two columns. Sampling every column of one row
  // meets them all, and the set drops the repeats.
  for (int x = 0; x < 128; ++x) colours.insert(bitmap_.Pixel(x, 30));
  EXPECT_EQ(colours.size(), 64u);
  EXPECT_EQ(bitmap_.Pixel(0, 30), 0x000000);
  EXPECT_LT(bitmap_.Pixel(1, 30) & 0xFF, bitmap_.Pixel(127, 30) & 0xFF);  // darker to redder, left to right
}

TEST_F(OfficeEngineTest, BandedGradientGeometry) {
  FillBandedGradient(&canvas_, 0x000000, 0x0000C8, true, fw::Rect(0, 0, 100, 10), 4, fw::clNone);
  // Band i starts at round(i * 100 / 4) and takes red = i * 200 / 4.
  EXPECT_EQ(bitmap_.Pixel(0, 5), 0x000000);
  EXPECT_EQ(bitmap_.Pixel(24, 5), 0x000000);
  EXPECT_EQ(bitmap_.Pixel(25, 5), 0x000032);
  EXPECT_EQ(bitmap_.Pixel(50, 5), 0x000064);
  // The last band is i = 3: it covers columns 75 to 99 with red 3 * 200 / 4 = 150, or 0x96. The
  // end colour 0xC8 is not reached, because i stops one short of the band count.
  EXPECT_EQ(bitmap_.Pixel(99, 5), 0x000096);
  EXPECT_EQ(bitmap_.Pixel(100, 5), fw::clWhite);
  bitmap_.Fill(fw::clWhite);
  // A band count of 0 is treated as one band in the start colour instead of dividing by zero or
  // drawing nothing.
  FillBandedGradient(&canvas_, 0x000000, 0x0000C8, false, fw::Rect(0, 0, 10, 40), 0, 0x00FF00);
  EXPECT_EQ(bitmap_.Pixel(5, 20), 0x000000);  // one band
  EXPECT_EQ(bitmap_.Pixel(0, 20), 0x00FF00);  // outlined
}

// ---- check box ----

class OfficeCheckBoxTest : public testing::StyledControlTest {
 protected:
  // Every test starts with the focus on other_, so it can tell whether an action moved the focus
  // to the box. The form has to be visible before the edit can take it.
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    Form()->Show();
    box_ = Make<TVxOfficeCheckBox>(fw::Rect(10, 10, 160, 30));
    box_->Font()->SetName("DejaVu Sans");
    box_->OnClick = [this](fw::TObject*) { ++clicks_; };
    other_ = Make<fw::TEdit>(fw::Rect(10, 60, 100, 80));
    // Focus moves only inside the active window: make sure the form is the one, as a user's click would.
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    other_->SetFocus();
    // A fatal failure in SetUp keeps the test body from running, so a focus that never arrived is
    // reported here and not as a wrong result later.
    ASSERT_TRUE(WaitForFocus(other_->Handle()));
  }
  // The point lies in the 16-pixel strip that holds the glyph, left of the caption and any anchor
  // in it.
  void Click() { PostClick(box_->Handle(), 5, 8); }
  // Sends the message directly to the box's window, so it arrives even when the focus is
  // elsewhere. The first click test depends on this: its focus is still on other_ when the space
  // bar is pressed.
  void Key(UINT message, WPARAM key) {
    SendMessageA(box_->Handle(), message, key, 0);
    ProcessMessages();
  }
  // Paints the box afresh into a private bitmap, so the count shows the current state without
  // waiting for the screen. Only the glyph strip is counted, which leaves the caption out.
  int GlyphPixels(fw::TColor colour) {
    testing::MemoryBitmap bitmap(150, 20);
    box_->PaintTo(bitmap.DC(), 0, 0);
    return bitmap.Count(RECT{0, 0, 16, 20}, colour);
  }

  TVxOfficeCheckBox* box_ = nullptr;
  fw::TEdit* other_ = nullptr;
  int clicks_ = 0;
};

TEST_F(OfficeCheckBoxTest, ClicksAreReportedOnceByCodeMouseSpaceAndAccelerator) {
  box_->SetChecked(true);
  EXPECT_EQ(clicks_, 1);
  // Setting the value the box already has is no change, so the count stays at 1.
  box_->SetChecked(true);
  EXPECT_EQ(clicks_, 1);
  box_->SetChecked(false);
  EXPECT_EQ(clicks_, 2);

  Click();
  EXPECT_TRUE(box_->Checked());
  EXPECT_EQ(clicks_, 3);
  EXPECT_EQ(GetFocus(), other_->Handle());  // without a tab stop the click leaves the focus where it was
  // The count is read after both messages. Toggling on key down as well as key up would give two
  // clicks and leave the box checked.
  Key(WM_KEYDOWN, VK_SPACE);
  Key(WM_KEYUP, VK_SPACE);
  EXPECT_FALSE(box_->Checked());
  EXPECT_EQ(clicks_, 4);

  box_->SetCaption("&Test");
  EXPECT_EQ(box_->Perform(fw::CM_DIALOGCHAR, 'T'), 1);
  EXPECT_TRUE(box_->Checked());
  EXPECT_EQ(clicks_, 5);
}

// Through its action link the box follows its action's caption, checked state and enabled state.
TEST_F(OfficeCheckBoxTest, TheActionsCaptionCheckedAndEnabledStateReachTheBox) {
  auto* list = fw::Create<fw::TActionList>(Form());
  auto* action = fw::Create<fw::TAction>(Form());
  action->SetActionList(list);
  action->SetCaption("Arm");
  action->SetChecked(true);
  // The action already has its caption and checked state, so the first two checks cover what is
  // copied on linking. The later ones cover changes passed on afterwards.
  box_->SetAction(action);
  EXPECT_EQ(box_->Caption(), "Arm");
  EXPECT_TRUE(box_->Checked());
  action->SetChecked(false);
  EXPECT_FALSE(box_->Checked());
  action->SetCaption("Disarm");
  EXPECT_EQ(box_->Caption(), "Disarm");
  action->SetEnabled(false);
  EXPECT_FALSE(box_->Enabled());
  action->SetEnabled(true);
  EXPECT_TRUE(box_->Enabled());
}

// A click that changes nothing is no change to report.
TEST_F(OfficeCheckBoxTest, ReadOnlyIgnoresTogglesAndReportsNoClick) {
  box_->SetReadOnly(true);
  box_->SetCaption("&Test");
  // With the focus on the box, a lack of focus cannot be the reason why the mouse, space bar and
  // accelerator change nothing.
  box_->SetFocus();
  ASSERT_TRUE(WaitForFocus(box_->Handle()));
  Click();
  Key(WM_KEYDOWN, VK_SPACE);
  Key(WM_KEYUP, VK_SPACE);
  box_->Perform(fw::CM_DIALOGCHAR, 'T');
  EXPECT_FALSE(box_->Checked());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(OfficeCheckBoxTest, AnchorsActOnlyWhileFocused) {
  box_->SetTabStop(true);  // a box that takes the focus from a click
  box_->SetCaption("<A HREF=\"http://example.invalid\">web</A> <A HREF=\"local\">here</A>");
  std::vector<std::string> opened;
  std::vector<HWND> owners;
  // Takes the place of the shell service, so the target and the owner window are recorded instead
  // of a browser being started.
  const fw::ServiceDouble<void(HWND, const std::string&)> shell(fw::ShellOpen, [&](HWND owner, const std::string& t) {
    owners.push_back(owner);
    opened.push_back(t);
  });
  std::vector<std::string> anchors;
  box_->OnAnchorClick = [&](fw::TObject*, const std::string& a) { anchors.push_back(a); };
  // Find the two anchors once focused.
  box_->SetFocus();
  ProcessMessages();
  int web = -1;
  int local = -1;
  // Where the links fall depends on the font, so they are searched for pixel by pixel, starting
  // right of the glyph and keeping the first hit of each. One not found stays at -1 and fails the
  // assertions below.
  for (int x = 17; x < 150; ++x) {
    const std::string a = box_->IsAnchor(x, 10);
    if (a == "http://example.invalid" && web < 0) web = x;
    if (a == "local" && local < 0) local = x;
  }
  ASSERT_GT(web, 0);
  ASSERT_GT(local, 0);
  other_->SetFocus();
  ProcessMessages();
  EXPECT_EQ(box_->IsAnchor(web + 1, 10), "http://example.invalid");  // hit-testing itself needs no focus

  PostClick(box_->Handle(), web + 1, 10);  // the first click only focuses (and toggles)
  EXPECT_TRUE(opened.empty());
  // Taken after the first click because that one does toggle the box; the two anchor clicks that
  // follow are measured against this value.
  const bool checked = box_->Checked();
  PostClick(box_->Handle(), web + 1, 10);
  PostClick(box_->Handle(), local + 1, 10);
  // The web address goes to the shell alone and the other target to OnAnchorClick alone, each
  // exactly once.
  EXPECT_EQ(opened, std::vector<std::string>{"http://example.invalid"});
  EXPECT_EQ(owners, std::vector<HWND>{nullptr});  // the shell opens it with no owner window
  EXPECT_EQ(anchors, std::vector<std::string>{"local"});
  EXPECT_EQ(box_->Checked(), checked);  // an anchor click toggles nothing
}

TEST_F(OfficeCheckBoxTest, SetCheckMessageAndTheGlyphOfEachState) {
  // An unchecked box has no pixel of the tick's colour in the strip, so those counted later must
  // belong to the tick.
  EXPECT_EQ(GlyphPixels(kTick), 0);
  // The message's first parameter is the state: 0 unchecked, 1 checked, 2 grayed.
  SendMessageA(box_->Handle(), BM_SETCHECK, 2, 0);
  EXPECT_EQ(box_->State(), fw::cbGrayed);
  EXPECT_GT(GlyphPixels(kGrayedSquare), 10);
  SendMessageA(box_->Handle(), BM_SETCHECK, 1, 0);
  EXPECT_TRUE(box_->Checked());
  EXPECT_GT(GlyphPixels(kTick), 10);
  EXPECT_EQ(GlyphPixels(kGrayedSquare), 0);
}

TEST_F(OfficeCheckBoxTest, ThemedGlyphSmokeTest) {
  // ThemeLib is shared with the other tests, so its function is kept here and put back straight
  // after painting, before the check.
  const auto active = ThemeLib.IsThemeActive;
  ThemeLib.IsThemeActive = []() -> BOOL { return TRUE; };
  box_->SetThemed(true);
  box_->SetChecked(true);
  testing::MemoryBitmap bitmap(150, 20);
  // Fuchsia marks what the box did not paint.
  bitmap.Fill(fw::clFuchsia);
  box_->PaintTo(bitmap.DC(), 0, 0);
  ThemeLib.IsThemeActive = active;
  // Themed or, when the "button" class cannot be opened, from the bitmaps: a glyph is there.
  const RECT strip{0, 0, 16, 20};
  // clBtnFace is a system colour code; it must be resolved to the actual RGB value before it can
  // match a pixel.
  const auto face = static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace));
  // The strip has 16 * 20 = 320 pixels. If fewer than that are marker or plain background,
  // something else was drawn there.
  EXPECT_LT(bitmap.Count(strip, fw::clFuchsia) + bitmap.Count(strip, face), 16 * 20);
}

// ---- radio buttons ----

class OfficeRadioButtonTest : public testing::StyledControlTest {
 protected:
  // Each button logs itself when it reports a click, so log_ shows both who reported and in what
  // order.
  TVxOfficeRadioButton* Radio(int top, int group) {
    auto* radio = Make<TVxOfficeRadioButton>(fw::Rect(10, top, 150, top + 20));
    radio->SetGroupIndex(static_cast<std::uint8_t>(group));
    radio->OnClick = [this, radio](fw::TObject*) { log_.push_back(radio); };
    return radio;
  }
  std::vector<TVxOfficeRadioButton*> log_;
};

TEST_F(OfficeRadioButtonTest, CheckingOneUnchecksItsGroupAndKeepsOneTabStop) {
  TVxOfficeRadioButton* a = Radio(10, 0);
  TVxOfficeRadioButton* b = Radio(40, 0);
  TVxOfficeRadioButton* c = Radio(70, 1);
  c->SetChecked(true);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked());  // another group
  EXPECT_FALSE(a->TabStop());
  EXPECT_TRUE(b->TabStop());
  // Button a appears once, for being checked. Losing its check to b is not reported as a click.
  EXPECT_EQ(log_, (std::vector<TVxOfficeRadioButton*>{c, a, b}));
}

TEST_F(OfficeRadioButtonTest, TabbingInChecksAndClickingAnUnfocusedOneReportsOnce) {
  Form()->Show();
  auto* edit = Make<fw::TEdit>(fw::Rect(10, 100, 100, 120));
  TVxOfficeRadioButton* a = Radio(10, 0);
  TVxOfficeRadioButton* b = Radio(40, 0);
  a->SetTabStop(true);
  edit->SetFocus();
  ProcessMessages();
  a->SetFocus();  // focus arriving by the keyboard
  ProcessMessages();
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(log_, std::vector<TVxOfficeRadioButton*>{a});
  log_.clear();
  PostClick(b->Handle(), 5, 8);
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  // The click also brings the focus, and focus alone can check a button, as a has just shown. The
  // single entry proves that the two together report once.
  EXPECT_EQ(log_, std::vector<TVxOfficeRadioButton*>{b});
}

// ---- group box ----

class VxGroupBoxTest : public testing::StyledControlTest {
 protected:
  // The box is 200 by 100, which the expected rectangles below count on. The form is not shown
  // here, so HandleNeeded creates the window explicitly.
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    box_ = Make<TVxGroupBox>(fw::Rect(10, 10, 210, 110));
    box_->Font()->SetName("DejaVu Sans");
    box_->SetCaption("Group");
    box_->HandleNeeded();
  }
  // Measures the caption independently of the control. DT_CALCRECT only fills in the rectangle,
  // and as it starts at (0, 0), right and bottom are the width and height. The literal must match
  // the caption set in SetUp.
  fw::TSize TextSize() {
    fw::WindowDC screen(nullptr);
    fw::SelectedObject font(screen.Get(), box_->Font()->Handle());
    RECT r{0, 0, 1000, 100};
    DrawTextA(screen.Get(), "Group", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    return fw::TSize{r.right, r.bottom};
  }
  TVxGroupBox* box_ = nullptr;
};

TEST_F(VxGroupBoxTest, CaptionRectanglesByPositionAndCheckBox) {
  const fw::TSize text = TextSize();
  struct Case {
    TCaptionPosition position;
    int left;
    int top;
  };
  // For a text of 40 by 13, say, the caption is 15 high; top right starts at 200 - 8 - 40 = 152,
  // top centre at (200 - 40) / 2 = 80, and the bottom positions at 100 - 15 = 85.
  const Case cases[] = {
      {cpTopLeft, 8, 0},
      {cpTopRight, 200 - 8 - text.cx, 0},
      {cpTopCenter, (200 - text.cx) / 2, 0},
      {cpBottomLeft, 8, 100 - (text.cy + 2)},
      {cpBottomCenter, (200 - text.cx) / 2, 100 - (text.cy + 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    box_->SetCaptionPosition(c.position);
    fw::TRect check, textRect, caption;
    box_->GetCaptionRects(check, textRect, caption);
    EXPECT_EQ(caption, fw::Bounds(c.left, c.top, text.cx, text.cy + 2));
    // While the check box is hidden its rectangle is all -1, so no point inside the group box can
    // hit it.
    EXPECT_EQ(check, fw::Rect(-1, -1, -1, -1));
  }
  box_->SetCaptionPosition(cpTopLeft);
  box_->CheckBox()->SetVisible(true);
  box_->CheckBox()->SetThemed(false);
  fw::TRect check, textRect, caption;
  box_->GetCaptionRects(check, textRect, caption);
  // The taller of glyph and text decides the height. With a text 13 high that is 14 + 2 = 16, and
  // the glyph is centred at (16 - 14) / 2 = 1.
  const int h = std::max(14, text.cy) + 2;
  EXPECT_EQ(caption, fw::Bounds(8, 0, 14 + 3 + text.cx, h));
  EXPECT_EQ(check, fw::Bounds(8, (h - 14) / 2, 14, 14));
  EXPECT_EQ(textRect.Left, 8 + 14 + 3);
  // On the right the glyph ends flush with the caption, and the same 3-pixel gap now lies between
  // the text's end and the glyph.
  box_->CheckBox()->SetPosition(cpRight);
  box_->GetCaptionRects(check, textRect, caption);
  EXPECT_EQ(check.Right, caption.Right);
  EXPECT_EQ(textRect.Right, check.Left - 3);
}

TEST_F(VxGroupBoxTest, ChildrenSitInsideTheBorderAndBelowTheCaption) {
  const int captionHeight = TextSize().cy + 2;
  auto* child = Make<fw::TEdit>(fw::TRect{}, box_);
  child->SetAlign(fw::alClient);
  // With a caption 15 high the child gets (2, 16, 198, 98).
  EXPECT_EQ(child->BoundsRect(), fw::Rect(2, captionHeight + 1, 198, 98));
  box_->SetCaptionPosition(cpBottomLeft);
  box_->SetBorderStyle(bsDouble);
  // The child is realigned without a further call. The double border takes 3 pixels a side instead
  // of 2, and the caption's height now comes off the bottom: 100 - 15 - 1 = 84.
  EXPECT_EQ(child->BoundsRect(), fw::Rect(3, 3, 197, 100 - captionHeight - 1));
}

TEST_F(VxGroupBoxTest, TheCaptionCheckBoxCyclesAndDrivesTheChildren) {
  auto* edit = Make<fw::TEdit>(fw::Rect(10, 30, 100, 50), box_);
  auto* office = Make<TVxOfficeCheckBox>(fw::Rect(10, 60, 100, 80), box_);
  int officeClicks = 0;
  office->OnClick = [&](fw::TObject*) { ++officeClicks; };
  int clicks = 0;
  box_->OnCheckBoxClick = [&](fw::TObject*) { ++clicks; };
  box_->CheckBox()->SetVisible(true);
  // With the grayed state allowed the cycle has three steps, seen below as grayed, checked,
  // unchecked, each reported once.
  box_->CheckBox()->SetAllowGrayed(true);

  box_->ToggleCheck();
  EXPECT_EQ(box_->CheckBox()->State(), fw::cbGrayed);
  EXPECT_TRUE(edit->Enabled());  // grayed leaves the children alone
  box_->ToggleCheck();
  EXPECT_EQ(box_->CheckBox()->State(), fw::cbChecked);
  EXPECT_TRUE(edit->Enabled());
  box_->ToggleCheck();
  EXPECT_EQ(box_->CheckBox()->State(), fw::cbUnchecked);
  EXPECT_FALSE(edit->Enabled());
  EXPECT_FALSE(office->Enabled());
  EXPECT_EQ(clicks, 3);

  box_->CheckBox()->SetChecked(true);  // from code: reported and applied too
  EXPECT_EQ(clicks, 4);
  EXPECT_TRUE(edit->Enabled());

  box_->CheckBox()->SetAction(caCheckAll);
  // The box is still checked from above, so it is cleared first; otherwise setting it to true
  // would be no change and nothing would reach the children.
  box_->CheckBox()->SetChecked(false);
  box_->CheckBox()->SetChecked(true);
  EXPECT_TRUE(office->Checked());
  EXPECT_GT(officeClicks, 0);
}

TEST_F(VxGroupBoxTest, TheCheckBoxHasItsOwnHint) {
  box_->SetHint("box");
  box_->CheckBox()->SetVisible(true);
  box_->CheckBox()->SetHint("check");
  fw::TRect check, text, caption;
  box_->GetCaptionRects(check, text, caption);
  fw::THintInfo info;
  info.HintStr = "box";
  info.CursorPos = fw::Point(check.Left + 2, check.Top + 2);
  // The hint record is passed by address and edited in place. Over the glyph its text is replaced;
  // over the caption text the preset "box" must survive.
  box_->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.HintStr, "check");
  info.HintStr = "box";
  info.CursorPos = fw::Point(text.Right - 2, text.Top + 2);
  box_->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.HintStr, "box");
}

TEST_F(VxGroupBoxTest, TheBorderDoesNotCrossTheCaption) {
  box_->SetTransparent(false);
  box_->SetBorderColor(0x00FF00);
  testing::MemoryBitmap bitmap(200, 100);
  box_->PaintTo(bitmap.DC(), 0, 0);
  // The top border runs at half the caption's height, so this is the row where line and caption
  // would meet.
  const int half = box_->CaptionHeight() / 2;
  const fw::TSize text = TextSize();
  EXPECT_EQ(bitmap.Count(RECT{10, half, 8 + text.cx - 2, half + 1}, 0x00FF00), 0);
  // The strip is one pixel high, so a solid line gives a count equal to its width; a text 40 wide
  // makes that 190 - 52 = 138.
  EXPECT_EQ(bitmap.Count(RECT{8 + text.cx + 4, half, 190, half + 1}, 0x00FF00), 190 - (8 + text.cx + 4));
  EXPECT_EQ(bitmap.Pixel(0, 50), 0x00FF00);
}

// ---- radio group ----

class OfficeRadioGroupTest : public testing::StyledControlTest {
 protected:
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    group_ = Make<TVxOfficeRadioGroup>(fw::Rect(4, 2, 262, 40));
    group_->Font()->SetName("DejaVu Sans");
    group_->SetCaption("Aircraft Type");
    group_->HandleNeeded();
    // Logs the index as it stands during the callback, so a report sent before the index was
    // updated would show the old value.
    group_->OnClick = [this](fw::TObject*) { indexes_.push_back(group_->ItemIndex()); };
  }
  TVxOfficeRadioGroup* group_ = nullptr;
  std::vector<int> indexes_;
};

TEST_F(OfficeRadioGroupTest, ItemIndexIsClampedAndReportedOnce) {
  group_->Items()->Add("ORVA 737QTX");
  group_->Items()->Add("ORVA 777");
  group_->Items()->Add("Third");
  // Past the end, 7 becomes the last index, 2. Setting 2 again is then no change, which is why the
  // log holds just 2 and 0.
  group_->SetItemIndex(7);
  EXPECT_EQ(group_->ItemIndex(), 2);
  group_->SetItemIndex(2);
  group_->SetItemIndex(0);
  EXPECT_EQ(indexes_, (std::vector<int>{2, 0}));
  EXPECT_TRUE(group_->Buttons(0)->Checked());
  EXPECT_FALSE(group_->Buttons(2)->Checked());
  // Any negative index comes out as -1, meaning that no button is checked.
  group_->SetItemIndex(-5);
  EXPECT_EQ(group_->ItemIndex(), -1);
  EXPECT_FALSE(group_->Buttons(0)->Checked());

  group_->SetItemIndex(2);
  // Deleting the checked last item moves the index, and the check with it, to the item that is now
  // last.
  group_->Items()->Delete(2);
  EXPECT_EQ(group_->ItemIndex(), 1);
  EXPECT_EQ(group_->ButtonCount(), 2);
  EXPECT_TRUE(group_->Buttons(1)->Checked());
}

TEST_F(OfficeRadioGroupTest, AStoredIndexIsCheckedAfterReadingWithoutAClick) {
  struct Case {
    int stored;
    int expected;
  };
  for (const Case c : {Case{1, 1}, Case{5, 1}, Case{-3, -1}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    auto* group = Make<TVxOfficeRadioGroup>(fw::Rect(4, 50, 262, 88));
    group->HandleNeeded();
    int clicks = 0;
    group->OnClick = [&](fw::TObject*) { ++clicks; };
    fw::TReader reader(Form(), Form());
    // The callback plays the part of the stored properties being read. With two items, a stored 5
    // ends as 1 and a stored -3 as -1, and neither counts as a click.
    reader.ReadComponent(group, [&] {
      group->Items()->Add("ORVA 737QTX");
      group->Items()->Add("ORVA 777");
      group->SetItemIndex(c.stored);
    });
    EXPECT_EQ(group->ItemIndex(), c.expected);
    ASSERT_EQ(group->ButtonCount(), 2);
    EXPECT_EQ(group->Buttons(1)->Checked(), c.expected == 1);
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(OfficeRadioGroupTest, ButtonsDoNotTakeTheGroupsHintSettingAndMoveOnce) {
  group_->SetShowHint(true);
  group_->Items()->Add("A");
  group_->Items()->Add("B");
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(group_->Buttons(i)->ParentShowHint());

  // Each button window is moved by one positioning when the layout changes.
  static int moves = 0;
  // Static because the lambda below has to convert to a plain window procedure, which cannot
  // capture locals; the unary plus forces that conversion.
  static WNDPROC original = nullptr;
  HWND second = group_->Buttons(1)->Handle();
  original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(second, GWLP_WNDPROC));
  SetWindowLongPtrA(second, GWLP_WNDPROC,
                    reinterpret_cast<LONG_PTR>(+[](HWND window, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
                      if (msg == WM_WINDOWPOSCHANGED) ++moves;
                      return CallWindowProcA(original, window, msg, w, l);
                    }));
  // Drops anything counted so far, so that only the change of columns is measured.
  moves = 0;
  group_->SetColumns(2);
  // The control's own procedure goes back before the checks, so the counting one is gone by the
  // time the window is destroyed.
  SetWindowLongPtrA(second, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(group_->Buttons(1)->Left(), 132);
}

TEST_F(OfficeRadioGroupTest, ButtonsAskWhetherTheyAreEnabled) {
  // The flag arrives already holding the group's own state, and the handler only narrows it. That
  // is why button 0 is disabled at the end, although the handler has nothing against it.
  group_->OnIsEnabled = [](fw::TObject*, int index, bool& enabled) { enabled = enabled && index != 1; };
  for (const char* item : {"A", "B", "C"}) group_->Items()->Add(item);
  EXPECT_TRUE(group_->Buttons(0)->Enabled());
  EXPECT_FALSE(group_->Buttons(1)->Enabled());
  EXPECT_TRUE(group_->Buttons(2)->Enabled());
  group_->SetEnabled(false);
  // Lays the buttons out again, after which they reflect the group's disabled state.
  group_->ArrangeButtons();
  EXPECT_FALSE(group_->Buttons(0)->Enabled());
}

TEST_F(OfficeRadioGroupTest, AUserClickSetsTheIndexBeforeOnClick) {
  Form()->Show();
  group_->Items()->Add("A");
  group_->Items()->Add("B");
  group_->SetColumns(2);
  group_->SetItemIndex(0);
  indexes_.clear();
  PostClick(group_->Buttons(1)->Handle(), 4, 4);
  EXPECT_EQ(group_->ItemIndex(), 1);
  // The handler reads ItemIndex itself; had the report come before the update, the entry would be
  // 0.
  EXPECT_EQ(indexes_, std::vector<int>{1});
}

TEST_F(OfficeRadioGroupTest, ButtonsAreLaidOutByColumnsBelowTheCaption) {
  group_->Items()->Add("ORVA 737QTX");
  group_->Items()->Add("ORVA 777");
  group_->SetColumns(2);
  TVxGroupButton* first = group_->Buttons(0);
  TVxGroupButton* second = group_->Buttons(1);
  // Two columns of 124 starting at 8 put the second button at 8 + 124 = 132.
  EXPECT_EQ(first->Width(), 124);
  EXPECT_EQ(first->Left(), 8);
  EXPECT_EQ(second->Left(), 132);
  EXPECT_EQ(second->Top(), first->Top());
  EXPECT_TRUE(second->Visible());
  const int withCaption = first->Top();
  group_->SetCaption("");
  group_->ArrangeButtons();
  TEXTMETRICA metrics{};
  {
    fw::WindowDC screen(nullptr);
    fw::SelectedObject font(screen.Get(), group_->Font()->Handle());
    GetTextMetricsA(screen.Get(), &metrics);
  }
  // Without a caption the buttons move up by half the font's height, rounded down: 8 pixels for a
  // height of 16 or 17.
  EXPECT_EQ(first->Top(), withCaption - metrics.tmHeight / 2);
}

}  // namespace
}  // namespace ui
