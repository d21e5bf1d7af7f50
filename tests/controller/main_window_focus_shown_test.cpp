// Where the focus goes in the main window on a click and on Tab, and that it is seen there: a control that has
// the focus shows it (its frame, or the caret), on screen and not only in a fresh painting; a control that must
// not take the focus keeps it where it was; no other control shows a frame. And at the heights of basic mode the
// pages are neither drawn in part nor under the mouse.
#include <gmock/gmock.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/controls/check_box.h"
#include "framework/controls/custom_control.h"
#include "framework/controls/edit.h"
#include "framework/controls/group_box.h"
#include "framework/controls/list_box.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/up_down.h"
#include "framework/menus/menu_item.h"
#include "framework/messaging/timer.h"
#include "framework/services/keystate.h"
#include "main_form_fixture.h"
#include "tests/framework/ui_test_support.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_button_base.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {

// A control's painting, pixel by pixel.
struct Picture {
  int width = 0;
  std::vector<fw::TColor> pixels;
  fw::TColor Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// What the windows of the thread paint, from each WM_PAINT's update region: dispatched by the message loop or
// sent at once (a repaint). Pixels a control changes outside it stay on screen as they were.
class PaintRecorder {
 public:
  PaintRecorder() {
    current_ = this;
    loop_ = SetWindowsHookExA(WH_GETMESSAGE, &PaintRecorder::FromLoop, nullptr, GetCurrentThreadId());
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, &PaintRecorder::Sent, nullptr, GetCurrentThreadId());
  }
  ~PaintRecorder() {
    UnhookWindowsHookEx(loop_);
    UnhookWindowsHookEx(sent_);
    Forget();
    current_ = nullptr;
  }
  // Starts again from nothing painted.
  void Forget() {
    for (auto& [window, region] : painted_) DeleteObject(region);
    painted_.clear();
    recording_ = true;
  }
  // Keeps what was painted so far and records no more (until Forget).
  void Stop() { recording_ = false; }
  // Whether the window's client pixel was painted since the last Forget.
  bool Painted(HWND window, int x, int y) const {
    const auto found = painted_.find(window);
    return found != painted_.end() && PtInRegion(found->second, x, y) != FALSE;
  }

 private:
  void Record(HWND window) {
    if (!recording_) return;
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    if (GetUpdateRgn(window, update, FALSE) != NULLREGION) {

      HRGN& all = painted_[window];
      if (all == nullptr) all = CreateRectRgn(0, 0, 0, 0);
      CombineRgn(all, all, update, RGN_OR);
    }
    DeleteObject(update);
  }
  static LRESULT CALLBACK FromLoop(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_PAINT && current_ != nullptr) {
      current_->Record(msg->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && msg->message == WM_PAINT && current_ != nullptr) current_->Record(msg->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline PaintRecorder* current_ = nullptr;
  HHOOK loop_ = nullptr;
  HHOOK sent_ = nullptr;
  std::map<HWND, HRGN> painted_;
  bool recording_ = true;
};

class MainWindowFocusShownTest : public MainFormTest {
 protected:
  // The window as the program shows it, in program mode or in basic mode from the menu.
  TZedArave* ShownForm(bool programMode) {
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\n");
    TZedArave* form = MakeForm();
    form->Timer1->SetEnabled(false);
    form->Show();
    if (programMode) {
      form->ProgramMode1->OnClick(form->ProgramMode1);
    } else {
      form->RunMode1->OnClick(form->RunMode1);
    }
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());
    Pump();
    return form;
  }
  void Pump() { App().ProcessMessages(); }

  static Picture PictureOf(fw::TWinControl* control) {
    fw::testing::MemoryBitmap bitmap(control->Width(), control->Height());
    control->PaintTo(bitmap.DC(), 0, 0);
    Picture picture{control->Width(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(control->Width()) * static_cast<std::size_t>(control->Height()));
    for (int y = 0; y < control->Height(); ++y) {
      for (int x = 0; x < control->Width(); ++x) picture.pixels.push_back(bitmap.Pixel(x, y));
    }
    return picture;
  }
  static int Differing(const Picture& a, const Picture& b, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    }
    return count;
  }
  // The control that holds the focus (the one whose window, or a window of whose, has it); nullptr for none.
  static fw::TWinControl* Focused(TZedArave* form) {
    for (HWND w = GetFocus(); w != nullptr && w != form->Handle(); w = GetParent(w)) {
      if (fw::TWinControl* control = fw::FindControl(w)) return control;
    }
    return nullptr;
  }
  static std::string NameOf(fw::TControl* control) {
    if (control == nullptr) return "nothing";
    return control->Name().empty() ? std::string("a ") + typeid(*control).name() : control->Name();
  }
  // The focused control shows its focus: it holds the caret, or its painting differs from its painting without
  // the focus (its frame); a control that paints itself and has just taken the focus has painted the frame on
  // screen since.
  void ExpectFocusShown(TZedArave* form, fw::TWinControl* focused, bool arrived = true) {
    ASSERT_NE(focused, nullptr);
    SCOPED_TRACE("the focus on " + NameOf(focused));
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    const HWND window = focused->Handle();
    if (thread.hwndCaret == window) return;
    painted_.Stop();  // what the screen shows now; the checks below paint as well
    const Picture now = PictureOf(focused);
    ::SetFocus(form->Handle());
    const Picture without = PictureOf(focused);
    focused->SetFocus();
    int frame = 0;
    int unpainted = 0;
    for (int y = 0; y < focused->Height(); ++y) {
      for (int x = 0; x < focused->Width(); ++x) {
        if (now.Pixel(x, y) == without.Pixel(x, y)) continue;
        ++frame;
        unpainted += painted_.Painted(window, x, y) ? 0 : 1;
      }
    }
    EXPECT_GT(frame, 0) << "no frame";
    if (arrived && dynamic_cast<fw::TCustomControl*>(focused) != nullptr) {
      EXPECT_EQ(unpainted, 0) << "of the frame's " << frame << " pixels, these were not painted on screen";
    }
  }
  // No control but the focused one shows a focus frame: each self-painting control of the window paints the
  // same once it has had the focus and lost it again (it has then heard that it is without the focus).
  void ExpectNoOtherFrame(TZedArave* form, fw::TWinControl* focused) {
    for (fw::TWinControl* control : AllControls(form)) {
      // The controls that draw a frame of their own: those with a tab stop, and the Office-style boxes
      // (which have none in this window).
      auto* painting = dynamic_cast<fw::TCustomControl*>(control);
      if (painting == nullptr || control == focused || !control->HandleAllocated() ||
          !IsWindowVisible(control->Handle()) || !form->OffersFocusTo(control) ||
          !(control->TabStop() || dynamic_cast<ui::TVxOfficeButtonBase*>(control) != nullptr)) {
        continue;
      }
      // An unchecked radio button would be checked by the focus: it shows no frame anyway.
      if (auto* radio = dynamic_cast<ui::TCustomVxOfficeRadioButton*>(control); radio != nullptr && !radio->Checked()) {
        continue;
      }
      const Picture shown = PictureOf(control);
      control->SetFocus();
      if (focused != nullptr) focused->SetFocus(); else ::SetFocus(form->Handle());
      const Picture without = PictureOf(control);
      EXPECT_EQ(Differing(shown, without, control->Width(), control->Height()), 0)
          << NameOf(control) << " shows a focus frame while " << NameOf(focused) << " has the focus";
    }
  }

  // Every windowed control of the window, parents before what they hold.
  static std::vector<fw::TWinControl*> AllControls(fw::TWinControl* parent) {
    std::vector<fw::TWinControl*> all;
    for (int i = 0; i < parent->ControlCount(); ++i) {
      if (auto* windowed = dynamic_cast<fw::TWinControl*>(parent->Controls(i))) {
        all.push_back(windowed);
        for (fw::TWinControl* inner : AllControls(windowed)) all.push_back(inner);
      }
    }
    return all;
  }

  PaintRecorder painted_;
  bool shift_ = false;
  fw::ServiceDouble<SHORT(int)> keys_{fw::KeyState, [this](int key) -> SHORT {
                                        return key == VK_SHIFT && shift_ ? static_cast<SHORT>(0x8000) : 0;
                                      }};
};

// Every control of program mode's status and CDU pages and of the header, clicked: the focus goes where the
// click means it to (the up-downs' edits for their arrows) or stays where it was, and it is seen there.
TEST_F(MainWindowFocusShownTest, AClickFocusesOnlyWhatShowsTheFocusAndKeepsTheFocusOtherwise) {
  TZedArave* form = ShownForm(true);
  const auto named = [form](const char* name) { return static_cast<fw::TControl*>(form->FindComponent(name)); };
  const auto edit = [form](int upDown) { return form->encoder_controls[static_cast<std::size_t>(upDown)].edit; };
  struct Case {
    const char* what;
    std::function<fw::TControl*()> clicked;
    std::function<fw::TWinControl*()> focus;  // nullptr: the focus stays where it was
    int page;
    POINT at{-1, -1};  // where in the control (its centre when not given): on no control it holds
  };
  const Case cases[] = {
      {"ORVA 737QTX", [&] { return form->aircraft_type->Buttons(0); },
       [&] { return form->aircraft_type->Buttons(0); }, 0},
      {"Test ALL Outputs", [&] { return named("Test_Mode1"); }, nullptr, 0},
      {"the status page's tab", [&] { return nullptr; }, [&] { return form->pagecontrol1; }, 0},
      {"board list", [&] { return named("board_info_disp"); }, [&] { return form->board_info_disp; }, 0},
      {"simulator list", [&] { return named("fs_info"); }, [&] { return form->fs_info; }, 0},
      {"Hide On Startup", [&] { return named("hide_on_startup"); }, [&] { return form->hide_on_startup; }, 0},
      {"777 Complete Cold and Dark", [&] { return named("complete_cold_and_dark"); },
       [&] { return form->complete_cold_and_dark; }, 0},
      {"CRS count", [&] { return edit(1); }, [&] { return edit(1); }, 0},
      {"CRS count's arrows", [&] { return form->encoder_controls[1].upDown; }, [&] { return edit(1); }, 0},
      {"ALT gain's arrows", [&] { return form->encoder_controls[9].upDown; }, [&] { return edit(9); }, 0},
      {"the header", [&] { return named("header_panel"); }, nullptr, 0},
      {"the Encoders group", [&] { return named("encoders_group"); }, nullptr, 0, {30, 8}},
      {"the Other Options group", [&] { return named("other_options"); }, nullptr, 0, {250, 10}},
      {"the status page", [&] { return form->pages[0]; }, nullptr, 0, {600, 240}},
      {"the status bar", [&] { return named("StatusBar1"); }, nullptr, 0},
      {"Assign CAPTAIN CDU", [&] { return named("W7SpeedButton10"); }, nullptr, 3},
      {"Clear (captain CDU)", [&] { return named("W7SpeedButton5"); }, nullptr, 3},
      {"the CDU page", [&] { return form->pages[3]; }, nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->pagecontrol1->SetActivePage(form->pages[static_cast<std::size_t>(c.page)]);
    // The focus starts on a control none of the cases takes it to.
    fw::TWinControl* start = c.page == 0 ? static_cast<fw::TWinControl*>(form->encoder_controls[6].edit)
                                         : form->aircraft_type->Buttons(form->aircraft_type->ItemIndex());
    start->SetFocus();
    Pump();
    fw::TWinControl* expected = c.focus ? c.focus() : start;
    ASSERT_NE(expected, nullptr);
    painted_.Forget();
    if (fw::TControl* clicked = c.clicked()) {
      Click(form, clicked, c.at);
    } else {
      const fw::TRect tab = form->pagecontrol1->GetTabRect(form->pagecontrol1->ActivePageIndex());
      POINT at{(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2};
      MapWindowPoints(form->pagecontrol1->Handle(), form->Handle(), &at, 1);
      ClickAt(form, at);
    }
    if (Focused(form) != expected) {
      ADD_FAILURE() << "the focus went to " << NameOf(Focused(form)) << ", not to " << NameOf(expected);
      continue;
    }
    ExpectFocusShown(form, expected, expected != start);
    ExpectNoOtherFrame(form, expected);
    if (form->Test_Mode1->Checked()) form->Test_Mode1->SetChecked(false);
  }
  FreeForm(form);
}

// Tab and Shift+Tab round program mode's status page and header: each control they reach shows the focus at
// once, the aircraft group its frame about the caption too, and no other control keeps a frame.
TEST_F(MainWindowFocusShownTest, TabShowsTheFocusOnEveryControlItReaches) {
  TZedArave* form = ShownForm(true);
  for (const WORD shift : {WORD{0}, WORD{VK_SHIFT}}) {
    SCOPED_TRACE(shift != 0 ? "Shift+Tab" : "Tab");
    form->board_info_disp->SetFocus();
    Pump();
    std::vector<std::string> seen;
    for (int press = 0; press < 40; ++press) {
      Pump();
      painted_.Forget();
      shift_ = shift != 0;
      Press(VK_TAB);
      shift_ = false;
      fw::TWinControl* focused = Focused(form);
      ASSERT_NE(focused, nullptr);
      const std::string name = NameOf(focused);
      if (!seen.empty() && name == seen.front()) break;
      seen.push_back(name);
      ExpectFocusShown(form, focused);
      ExpectNoOtherFrame(form, focused);
    }
    EXPECT_THAT(seen, ::testing::IsSupersetOf({"hide_on_startup", "p_crs_count", "board_info_disp"}));
    EXPECT_THAT(seen, ::testing::Not(::testing::Contains("Test_Mode1")));
  }
  FreeForm(form);
}

// Basic mode from the menu (125) and a window of 150 leave the pages a strip below the header: the pager is not
// shown there, and a click on the strip changes no page and moves the focus nowhere (a pager there would draw
// its focus frame on a tab while the focus goes back to the aircraft group, whose arrows then switch the
// aircraft); program mode opens again with one focus frame.
TEST_F(MainWindowFocusShownTest, TheStripBelowTheHeaderInBasicModeIsNoPager) {
  for (const int height : {125, 150}) {
    SCOPED_TRACE(height);
    TZedArave* form = ShownForm(false);
    form->SetHeight(height);
    Pump();
    ui::TVxSmoothTabPager* pager = form->pagecontrol1;
    EXPECT_FALSE(pager->HandleAllocated() && IsWindowVisible(pager->Handle())) << "the pager is on view";
    const int page = pager->ActivePageIndex();
    fw::TWinControl* focus = Focused(form);
    RECT client{};
    GetClientRect(form->Handle(), &client);
    const int headerBottom = form->header_panel->Top() + form->header_panel->Height();
    for (int y = headerBottom; y < client.bottom; y += 4) {
      for (const int x : {40, 200, 400}) {  // the status tab, the CDU tab, beyond the tabs
        const POINT at{x, y};
        const HWND under = WindowAt(form->Handle(), at);
        EXPECT_FALSE(pager->HandleAllocated() && (under == pager->Handle() || IsChild(pager->Handle(), under)))
            << "the pager takes the mouse at " << x << ", " << y;
        ClickAt(form, at);
        EXPECT_EQ(pager->ActivePageIndex(), page);
        EXPECT_EQ(NameOf(Focused(form)), NameOf(focus));
      }
    }

    form->ProgramMode1->OnClick(form->ProgramMode1);
    Pump();
    EXPECT_TRUE(pager->HandleAllocated() && IsWindowVisible(pager->Handle()));
    ExpectNoOtherFrame(form, Focused(form));
    FreeForm(form);
  }
}

}  // namespace
}  // namespace trelvik::testing
