// What a user sees of the main window in program mode: captioned tabs, the "Encoders" group laid out by knob
// and column with its help marks and their hints, the looks the form stores on its buttons, and the header's
// glow buttons doing what their captions say.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/group_box.h"
#include "framework/controls/hint_window.h"
#include "framework/controls/image.h"
#include "framework/controls/label.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/up_down.h"
#include "framework/graphics/bitmap.h"
#include "framework/services/filedialogs.h"
#include "main_form_fixture.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/picture_file.h"
#include "ui/controls/color_button.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {

class MainWindowLookTest : public MainFormTest {
 protected:
  // The form as a user meets it after "Enable Program Mode".
  TZedArave* ProgramModeForm() {
    TZedArave* form = MakeForm();
    form->Button35Click();
    return form;
  }
  // A left click on a glow button's window, as the mouse gives it.
  static void Press(ui::TVxGlowButton* button) {
    HWND window = button->Handle();
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  }
  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
};

// Pixels of the rectangle whose colour differs between two paintings.
int Differing(const fw::testing::MemoryBitmap& a, const fw::testing::MemoryBitmap& b, const fw::TRect& r) {
  int count = 0;
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  }
  return count;
}

// The stored tab face asks for "Tahoma", which a machine need not have: the captions are written all the same.
TEST_F(MainWindowLookTest, BothVisibleTabsShowTheirCaptions) {
  TZedArave* form = ProgramModeForm();
  ui::TVxSmoothTabPager* pager = form->pagecontrol1;
  fw::testing::MemoryBitmap captioned(pager->Width(), pager->Height());
  pager->PaintTo(captioned.DC(), 0, 0);
  std::vector<std::string> captions;
  for (ui::TVxSmoothTabPage* page : form->pages) {
    captions.push_back(page->Caption());
    page->SetCaption("");
  }
  fw::testing::MemoryBitmap bare(pager->Width(), pager->Height());
  pager->PaintTo(bare.DC(), 0, 0);
  for (std::size_t i = 0; i < form->pages.size(); ++i) form->pages[i]->SetCaption(captions[i]);

  for (int index : {0, 3}) {
    const fw::TRect tab = pager->GetTabRect(index);
    ASSERT_GT(tab.Width(), 0) << captions[static_cast<std::size_t>(index)];
    EXPECT_GT(Differing(captioned, bare, tab), 60)
        << "no text in the tab " << captions[static_cast<std::size_t>(index)];
  }
}

// A pixel of a window as the window shows it (its own device context), as 0x00BBGGRR.
COLORREF ShownPixel(HWND window, int x, int y) {
  const HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

// The screen column where a check box's box begins: the first column of its window holding a dark pixel.
int BoxLeftOnScreen(fw::TWinControl* box) {
  const HWND window = box->Handle();
  for (int x = 0; x < box->Width(); ++x) {
    for (int y = 0; y < box->Height(); ++y) {
      const COLORREF c = ShownPixel(window, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x90) return box->ClientToScreen(fw::TPoint{x, 0}).X;
    }
  }
  return -1;
}

// "777 Complete Cold and Dark" stands on the status page's own face (a gradient), with no strip of another
// colour around its caption, and its box lines up with the box of "Hide On Startup" in the group above.
// Probes: beside the caption, in every row, the box's window shows what the page shows just to its right.
TEST_F(MainWindowLookTest, TheColdAndDarkBoxStandsOnThePageFaceInLineWithTheBoxAbove) {
  TZedArave* form = ProgramModeForm();
  form->Show();
  Pump();
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
  fw::TCheckBox* box = form->complete_cold_and_dark;
  const HWND page = form->pages[0]->Handle();
  ASSERT_TRUE(IsWindowVisible(box->Handle()));
  const int right = box->Left() + box->Width();
  int samePixels = 0;
  for (int y = 0; y < box->Height(); ++y) {
    const COLORREF face = ShownPixel(page, right + 2, box->Top() + y);
    for (const int x : {box->Width() - 1, box->Width() - 8}) {
      const COLORREF shown = ShownPixel(box->Handle(), x, y);
      EXPECT_EQ(shown, face) << "row " << y << ", column " << x;
      samePixels += shown == face ? 1 : 0;
    }
  }
  EXPECT_EQ(samePixels, 2 * box->Height());
  // The page is a gradient: its face is not one colour, so the probes above follow it.
  EXPECT_NE(ShownPixel(page, right + 2, 2), ShownPixel(page, right + 2, form->pages[0]->ClientHeight() - 4));

  EXPECT_EQ(BoxLeftOnScreen(box), BoxLeftOnScreen(form->hide_on_startup));
  FreeForm(form);
}

// What a window shows in its client area, read through its own device context.
void ReadShown(fw::TWinControl* control, fw::testing::MemoryBitmap& shown) {
  const HDC dc = GetDC(control->Handle());
  BitBlt(shown.DC(), 0, 0, control->ClientWidth(), control->ClientHeight(), dc, 0, 0, SRCCOPY);
  ReleaseDC(control->Handle(), dc);
}

// The controls of a page that stand on its face and draw no face of their own around what they show: group
// boxes, the standard check boxes and radio buttons, and those inside such groups.
void StandingOnTheFace(fw::TWinControl* parent, std::vector<fw::TWinControl*>& found) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<fw::TWinControl*>(parent->Controls(i));
    if (control == nullptr || !control->Visible()) continue;
    if (auto* group = dynamic_cast<fw::TCustomGroupBox*>(control)) {
      found.push_back(group);
      StandingOnTheFace(group, found);
    } else if (dynamic_cast<fw::TCustomCheckBox*>(control) != nullptr ||
               dynamic_cast<fw::TRadioButton*>(control) != nullptr) {
      found.push_back(control);
    }
  }
}

// The points of a control that show the face behind it, in its client coordinates: a check box's or radio
// button's two columns right of its caption; a group box's strip above its frame right of the caption, and
// two columns inside its frame, where none of its children lies.
std::vector<POINT> FacePoints(fw::TWinControl* control) {
  std::vector<POINT> points;
  const int width = control->ClientWidth(), height = control->ClientHeight();
  if (dynamic_cast<fw::TCustomGroupBox*>(control) == nullptr) {
    for (int y = 0; y < height; ++y) points.insert(points.end(), {POINT{width - 1, y}, POINT{width - 3, y}});
    return points;
  }
  const int caption = 16;  // a line of the caption's font and a little
  for (int y = 0; y < caption / 2 - 3; ++y) points.push_back(POINT{width - 6, y});
  for (int y = caption + 2; y < height - 4; ++y) {
    for (const int x : {4, width - 5}) {
      bool free = true;
      for (int i = 0; i < control->ControlCount(); ++i) {
        const fw::TControl* child = control->Controls(i);
        free = free && !(child->Visible() && x >= child->Left() - 1 && x <= child->Left() + child->Width() &&
                         y >= child->Top() - 1 && y <= child->Top() + child->Height());
      }
      if (free) points.push_back(POINT{x, y});
    }
  }
  return points;
}

// Every page of the window, each picked in turn (the pages whose tabs program mode hides too): its group
// boxes and standard boxes show the page's face (a gradient) behind their frames and captions, with no white
// or grey rectangle. The probes compare what each control shows with the face the page paints alone. Each
// page's picture is written as main-window-page-<n>.bmp.
TEST_F(MainWindowLookTest, EveryPageShowsItsFaceBehindItsGroupsAndBoxes) {
  TZedArave* form = ProgramModeForm();
  form->Show();
  Pump();
  int probedControls = 0;
  for (std::size_t index = 0; index < form->pages.size(); ++index) {
    ui::TVxSmoothTabPage* page = form->pages[index];
    form->pagecontrol1->SetActivePage(page);
    Pump();
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    ASSERT_TRUE(IsWindowVisible(page->Handle())) << page->Caption();
    testsupport::SavePicture(form->Handle(), L"main-window-page-" + std::to_wstring(index + 1));

    fw::testing::MemoryBitmap face(page->ClientWidth(), page->ClientHeight());
    page->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(face.DC()));
    page->Perform(WM_PAINT, reinterpret_cast<WPARAM>(face.DC()));
    std::vector<fw::TWinControl*> controls;
    StandingOnTheFace(page, controls);
    for (fw::TWinControl* control : controls) {
      fw::testing::MemoryBitmap shown(control->ClientWidth(), control->ClientHeight());
      ReadShown(control, shown);
      POINT offset{0, 0};
      MapWindowPoints(control->Handle(), page->Handle(), &offset, 1);
      int wrong = 0;
      std::string first;
      for (const POINT p : FacePoints(control)) {
        if (p.y + offset.y >= page->ClientHeight() || p.x + offset.x >= page->ClientWidth()) continue;
        const fw::TColor expected = face.Pixel(p.x + offset.x, p.y + offset.y);
        if (shown.Pixel(p.x, p.y) == expected) continue;
        if (wrong++ == 0) {
          first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") shows " +
                  std::to_string(shown.Pixel(p.x, p.y)) + " for " + std::to_string(expected);
        }
      }
      EXPECT_EQ(wrong, 0) << page->Caption() << ": " << control->Name() << " first at " << first;
      ++probedControls;
    }
  }
  // The status page's two groups, "Hide On Startup" and "777 Complete Cold and Dark"; the control axis page's
  // eighteen "Reverse" boxes.
  EXPECT_GE(probedControls, 4 + 18);
  FreeForm(form);
}

// Program mode from the header's button: every control of the status page, the "Running" text among them,
// lies inside the page, and the page ends above the status bar.
TEST_F(MainWindowLookTest, TheStatusPageFitsAboveTheStatusBar) {
  TZedArave* form = ProgramModeForm();
  form->Show();
  Pump();
  ui::TVxSmoothTabPage* page = form->pages[0];
  ASSERT_EQ(form->pagecontrol1->ActivePage(), page);
  const int bottom = page->ClientHeight();
  for (int i = 0; i < page->ControlCount(); ++i) {
    fw::TControl* c = page->Controls(i);
    if (c->Visible() || c == form->Label5) {
      EXPECT_LE(c->Top() + c->Height(), bottom) << c->Name();
    }
  }
  const fw::TPoint pageEnd = page->ClientToScreen(fw::TPoint{0, bottom});
  const fw::TPoint barTop = form->StatusBar1->ClientToScreen(fw::TPoint{0, 0});
  EXPECT_LE(pageEnd.Y, barTop.Y);
}

TEST_F(MainWindowLookTest, TheEncodersGroupHasOneLabelledRowPerKnobUnderThreeHelpMarkedColumns) {
  TZedArave* form = ProgramModeForm();
  const struct {
    const char* label;
    const char* caption;
    int upDowns[3];  // clicks before acceleration, time window, gain
  } knobs[] = {{"encoder_crs_label", "CRS", {1, 2, 12}},
               {"encoder_ias_label", "IAS", {3, 4, 11}},
               {"encoder_hdg_label", "HDG", {5, 6, 10}},
               {"encoder_alt_label", "ALT", {7, 8, 9}}};
  fw::TImage* heads[] = {form->Image1, form->Image2, form->Image3};
  int previousTop = -1;
  for (const auto& knob : knobs) {
    auto* label = dynamic_cast<fw::TLabel*>(form->FindComponent(knob.label));
    ASSERT_NE(label, nullptr) << knob.caption;
    EXPECT_EQ(label->Caption(), knob.caption);
    const int top = form->encoder_controls[static_cast<std::size_t>(knob.upDowns[0])].edit->Top();
    EXPECT_GT(top, previousTop) << knob.caption << " lies below the knob before it";
    previousTop = top;
    EXPECT_LT(label->Left(), form->encoder_controls[static_cast<std::size_t>(knob.upDowns[0])].edit->Left());
    EXPECT_NEAR(label->Top(), top, 6) << knob.caption;
    for (int column = 0; column < 3; ++column) {
      const EncoderControls& c = form->encoder_controls[static_cast<std::size_t>(knob.upDowns[column])];
      EXPECT_EQ(c.edit->Parent(), form->encoders_group);
      EXPECT_EQ(c.edit->Top(), top) << knob.caption << " column " << column;
      EXPECT_EQ(c.upDown->Left(), c.edit->Left() + c.edit->Width());
      // The column's help mark stands above its values.
      const fw::TImage* head = heads[column];
      EXPECT_LT(head->Top() + head->Height(), top);
      EXPECT_GE(head->Left(), c.edit->Left());
      EXPECT_LE(head->Left() + head->Width(), c.upDown->Left() + c.upDown->Width());
    }
  }

  // Each help mark is drawn: the badge's blue inside its rectangle, nothing of the transparent colour.
  fw::testing::MemoryBitmap group(form->encoders_group->Width(), form->encoders_group->Height());
  form->encoders_group->PaintTo(group.DC(), 0, 0);
  for (const fw::TImage* head : heads) {
    const RECT r{head->Left(), head->Top(), head->Left() + head->Width(), head->Top() + head->Height()};
    EXPECT_GT(group.Count(r, static_cast<fw::TColor>(0xC8783A)), 60) << head->Name();
    EXPECT_EQ(group.Count(r, static_cast<fw::TColor>(0xFF00FF)), 0) << head->Name();
  }
}

TEST_F(MainWindowLookTest, HoveringAHelpMarkShowsItsHintForEightSeconds) {
  TZedArave* form = ProgramModeForm();
  EXPECT_EQ(App().HintHidePause(), 8000);
  EXPECT_EQ(form->Image1->Hint(), "The number of clicks required\rbefore Acceleration mode is Enabled.");
  EXPECT_EQ(form->Image2->Hint(),
            "The time in milliseconds that clicks must be within\rto remain in Acceleration mode.");
  EXPECT_EQ(form->Image3->Hint(), "Acceleration Gain\rIncrease the value to make the encoder change faster.");
  App().SetHintPause(20);
  form->Show();
  Pump();
  for (fw::TImage* head : {form->Image1, form->Image3}) {
    const fw::TPoint screen = head->ClientToScreen(fw::TPoint{4, 4});
    SetCursorPos(screen.X, screen.Y);
    POINT client{screen.X, screen.Y};
    ScreenToClient(form->encoders_group->Handle(), &client);
    PostMessageA(form->encoders_group->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    const DWORD start = GetTickCount();
    fw::THintWindow* window = App().HintWindow();
    while (!(window->IsShowing() && window->Caption() == head->Hint()) && GetTickCount() - start < 20000) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      App().ProcessMessages();
    }
    EXPECT_TRUE(window->IsShowing()) << head->Name();
    EXPECT_EQ(window->Caption(), head->Hint());
  }
}

TEST_F(MainWindowLookTest, EveryPlacedW7ButtonCarriesTheStoredLook) {
  TZedArave* form = MakeForm();
  int buttons = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* b = dynamic_cast<ui::TW7SpeedButton*>(form->Components(i));
    if (b == nullptr) continue;
    ++buttons;
    const bool mode = b == form->button35;
    EXPECT_FALSE(b->Flat()) << b->Name();
    EXPECT_EQ(b->Light(), mode) << b->Name();
    EXPECT_EQ(b->ShowArrow(), mode) << b->Name();
    EXPECT_EQ(b->FadeInInterval(), 15u) << b->Name();
    EXPECT_EQ(b->FadeOutInterval(), 40u) << b->Name();
    EXPECT_EQ(b->IconSize(), ui::is16px) << b->Name();
    EXPECT_EQ(b->Font()->Name(), "Segoe UI") << b->Name();
    EXPECT_EQ(b->Font()->Height(), -12) << b->Name();
    EXPECT_EQ(b->Font()->Color(), static_cast<fw::TColor>(0x5B391E)) << b->Name();
  }
  EXPECT_GE(buttons, 40);
  // "Reset Test Mode" is the yellow colour button, hidden until an output is tested.
  EXPECT_EQ(form->reset_test->BackColor(), fw::clYellow);
  EXPECT_FALSE(form->reset_test->Visible());
}

// A click on the header's Save button (through its window, as the mouse gives it) saves what Save saves.
TEST_F(MainWindowLookTest, TheSaveButtonSavesTheRolesAndSettingsAndTurnsWhiteAgain) {
  TZedArave* form = ProgramModeForm();
  form->Load_Input_Assignments("");
  form->cdu_cpt_board = "3302CDU00001";
  form->ShowSaveState();
  EXPECT_TRUE(form->save_marked());
  form->p_3digit_mach->SetChecked(true);
  Press(form->VxGlowButton3);
  EXPECT_FALSE(form->save_marked());
  EXPECT_NE(folder_.Read("ASSIGNMENTS.INI").find("CPT=3302CDU00001"), std::string::npos);
  EXPECT_NE(folder_.Read("CONFIG.INI").find("USE_3_DIGIT_MACH=1"), std::string::npos);
  EXPECT_EQ(form->status_text(1), "Assignments Saved");
}

// The hidden New and Open buttons run New Configuration and Load Configuration.
TEST_F(MainWindowLookTest, TheNewAndOpenButtonsRunTheirFileCommands) {
  TZedArave* form = MakeForm();
  answer_ = IDNO;
  Press(form->VxGlowButton1);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].Caption, "Clear All Assignments");
  int opened = 0;
  fw::ServiceDouble<std::optional<std::string>(const fw::FileDialogRequest&)> open{
      fw::ShowOpenFileDialog, [&](const fw::FileDialogRequest& r) {
        ++opened;
        EXPECT_EQ(r.Filter, "Import/Export File|*.ini");
        return std::optional<std::string>();
      }};
  Press(form->VxGlowButton2);
  EXPECT_EQ(opened, 1);
}

// The header as a user meets it: no two of its shown controls overlap (the window-less banners share one place
// and show one at a time), and ticking "Test ALL Outputs" puts the "Test Mode Active" banner on it at the next LED
// pass, until the box is unticked.
TEST_F(MainWindowLookTest, TheHeaderKeepsItsControlsApartAndShowsTheTestModeBanner) {
  TZedArave* form = MakeForm();
  form->Show();
  Pump();
  ui::TVxSmoothPanel* header = form->header_panel;
  for (ui::TVxSmoothLabel* banner : {form->Test_Mode_Label, form->initializing_devices, form->save_label}) {
    EXPECT_EQ(banner->Parent(), header) << banner->Name();
    EXPECT_EQ(banner->BoundsRect(), form->Test_Mode_Label->BoundsRect()) << banner->Name();
    EXPECT_EQ(banner->Width(), 391);
    EXPECT_EQ(banner->Height(), 40);
  }
  std::vector<fw::TControl*> shown;
  for (int i = 0; i < header->ControlCount(); ++i) {
    fw::TControl* c = header->Controls(i);
    if (c->Visible() || c == form->Test_Mode_Label) shown.push_back(c);
  }
  for (std::size_t a = 0; a < shown.size(); ++a) {
    const fw::TRect ra = shown[a]->BoundsRect();
    EXPECT_LE(ra.Right, header->Width()) << shown[a]->Name();
    EXPECT_LE(ra.Bottom, header->Height()) << shown[a]->Name();
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      RECT common{};
      const RECT x = ra.ToRECT();
      const RECT y = shown[b]->BoundsRect().ToRECT();
      EXPECT_FALSE(IntersectRect(&common, &x, &y)) << shown[a]->Name() << " overlaps " << shown[b]->Name();
    }
  }

  const fw::TRect place = form->Test_Mode_Label->BoundsRect();
  fw::testing::MemoryBitmap before(header->Width(), header->Height());
  header->PaintTo(before.DC(), 0, 0);
  const HWND box = form->Test_Mode1->Handle();
  SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ASSERT_TRUE(form->test_mode_active);
  form->Output_Loop_LED();
  EXPECT_TRUE(form->Test_Mode_Label->Visible());
  EXPECT_FALSE(form->Label5->Visible());
  fw::testing::MemoryBitmap shownBanner(header->Width(), header->Height());
  header->PaintTo(shownBanner.DC(), 0, 0);
  // The banner's band, lime at its top row (the fill leaves the last column), and its text.
  int lime = 0;
  for (int x = place.Left; x < place.Right - 1; ++x) {
    const fw::TColor c = shownBanner.Pixel(x, place.Top + 1);
    lime += (c & 0xFF) < 0x30 && ((c >> 8) & 0xFF) > 0xE0 && ((c >> 16) & 0xFF) < 0x30 ? 1 : 0;
  }
  EXPECT_EQ(lime, place.Width() - 1);
  EXPECT_GT(Differing(before, shownBanner, place), place.Width() * place.Height() / 2);

  SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  form->Output_Loop_LED();
  EXPECT_FALSE(form->Test_Mode_Label->Visible());
  fw::testing::MemoryBitmap after(header->Width(), header->Height());
  header->PaintTo(after.DC(), 0, 0);
  EXPECT_EQ(Differing(before, after, place), 0);
}

// In basic mode (115 pixels, from the start and from the header's button) the status bar lies whole inside the
// window's client area, below the header.
TEST_F(MainWindowLookTest, BasicModeShowsTheWholeStatusBar) {
  TZedArave* form = MakeForm();
  form->Show();
  Pump();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "at start" : "back from program mode");
    ASSERT_EQ(form->Height(), 115);
    EXPECT_EQ(form->StatusBar1->Top(), form->header_panel->Height());
    EXPECT_LE(form->StatusBar1->Top() + form->StatusBar1->Height(), form->ClientHeight());
    form->Button35Click();
    form->Button35Click();
  }
}

// Labels on the pages show the page's face behind them: an empty one leaves no mark.
TEST_F(MainWindowLookTest, EmptyLabelsOnTheCduPageLeaveThePageFaceAlone) {
  TZedArave* form = ProgramModeForm();
  ui::TVxSmoothTabPage* page = form->pages[3];
  form->pagecontrol1->SelectPage(3);
  Pump();
  fw::TLabel* label = form->brightness_labels[1];
  ASSERT_EQ(label->Caption(), "");
  ASSERT_GT(label->Width(), 0);
  fw::testing::MemoryBitmap withLabel(page->Width(), page->Height());
  page->PaintTo(withLabel.DC(), 0, 0);
  label->SetVisible(false);
  fw::testing::MemoryBitmap without(page->Width(), page->Height());
  page->PaintTo(without.DC(), 0, 0);
  EXPECT_EQ(Differing(withLabel, without, label->BoundsRect()), 0);
}

}  // namespace
}  // namespace trelvik::testing
