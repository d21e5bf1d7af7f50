// What the standard controls the framework wraps get of their own messages: the mouse leaving them (the
// system's WM_MOUSELEAVE after the cursor went elsewhere), the focus coming and going, Space and clicks. Each
// is judged on the pixels the window shows (read back from its own device context), against what it showed
// before or what it paints afresh.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/button.h"
#include "framework/controls/check_box.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/date_time_picker.h"
#include "framework/controls/edit.h"
#include "framework/controls/list_box.h"
#include "framework/controls/memo.h"
#include "framework/controls/progress_bar.h"
#include "framework/controls/rich_edit.h"
#include "framework/controls/scroll_bar.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/track_bar.h"
#include "framework/controls/up_down.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

using testing::MemoryBitmap;
using testing::StdControlTest;

// The client area as the window shows it now.
std::vector<TColor> Shown(TWinControl* control) {
  RECT client{};
  GetClientRect(control->Handle(), &client);
  MemoryBitmap bitmap(client.right, client.bottom);
  const HDC window = GetDC(control->Handle());
  BitBlt(bitmap.DC(), 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
  ReleaseDC(control->Handle(), window);
  std::vector<TColor> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(bitmap.Pixel(x, y));
  }
  return pixels;
}

// How many pixels differ between two pictures of the same window.
int Differing(const std::vector<TColor>& a, const std::vector<TColor>& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

// Counts one message a control gets, in front of its message method, for as long as it lives.
class Heard {
 public:
  Heard(TWinControl* control, UINT message) : control_(control), before_(control->WindowProc()) {
    control_->SetWindowProc([this, message](TMessage& m) {
      if (m.Msg == message) ++count_;
      before_ ? before_(m) : control_->WndProc(m);
    });
  }
  ~Heard() { control_->SetWindowProc(before_); }
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
  int Count() const { return count_; }

 private:
  TWinControl* control_;
  TControl::TWndMethod before_;
  int count_ = 0;
};

class PassedMessagesTest : public StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(60, 60, 420, 320);
    away_ = Make<TButton>(Rect(300, 240, 380, 265));
  }
  // Handles what arrives until done() holds; false when it did not within five seconds.
  bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (!done()) {
      if (GetTickCount64() >= deadline) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      ProcessMessages();
    }
    return true;
  }
  // Every pending paint done.
  void Settle() {
    ProcessMessages();
    UpdateWindow(Form()->Handle());
    RedrawWindow(Form()->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ProcessMessages();
  }
  // What the window paints afresh, whole.
  std::vector<TColor> Fresh(TWinControl* control) {
    RedrawWindow(control->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return Shown(control);
  }
  // The cursor over the point of the control and the move it makes there, then the cursor away from the
  // form until the system tells the control the mouse left it.
  bool PassOver(TWinControl* control, POINT at) {
    bool left = false;
    {
      const Heard leaves(control, WM_MOUSELEAVE);
      POINT screen = at;
      ClientToScreen(control->Handle(), &screen);
      SetCursorPos(screen.x, screen.y);
      PostMessageA(control->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
      ProcessMessages();
      Settle();
      hot_ = Shown(control);
      SetCursorPos(5, 5);
      left = PumpUntil([&leaves] { return leaves.Count() > 0; });
    }
    Settle();
    return left;
  }

  TButton* away_ = nullptr;
  std::vector<TColor> hot_;
};

struct WrappedControl {
  const char* name;
  std::function<TWinControl*(PassedMessagesTest&)> make;
  POINT over;       // where the mouse passes, in the control's client area
  bool showsHover;  // the control marks the part under the mouse (with the desktop's theme)
};

TWinControl* MakeUpDown(PassedMessagesTest& test) {
  auto* edit = test.Make<TEdit>(Rect(10, 10, 60, 31));
  auto* upDown = test.Make<TUpDown>(Rect(60, 10, 76, 31));
  upDown->SetAssociate(edit);
  return upDown;
}

// Makes a control of class T at bounds, then sets it up when asked.
template <class T>
std::function<TWinControl*(PassedMessagesTest&)> Maker(TRect bounds, void (*setUp)(T*) = nullptr) {
  return [bounds, setUp](PassedMessagesTest& test) -> TWinControl* {
    T* control = test.Make<T>(bounds);
    if (setUp != nullptr) setUp(control);
    return control;
  };
}

const WrappedControl kWrapped[] = {
    {"up-down", MakeUpDown, POINT{8, 4}, true},
    {"track bar", Maker<TTrackBar>(Rect(10, 10, 210, 45), [](TTrackBar* bar) {
       bar->SetMax(10);
       bar->SetPosition(0);
     }),
     POINT{12, 15}, false},
    {"button", Maker<TButton>(Rect(10, 10, 100, 35), [](TButton* button) { button->SetCaption("Save"); }),
     POINT{20, 10}, false},
    {"check box", Maker<TCheckBox>(Rect(10, 10, 150, 30), [](TCheckBox* box) { box->SetCaption("Hide On Startup"); }),
     POINT{6, 10}, false},
    {"edit", Maker<TEdit>(Rect(10, 10, 110, 31), [](TEdit* edit) { edit->SetText("180"); }), POINT{10, 8}, false},
    {"memo", Maker<TMemo>(Rect(10, 10, 150, 80)), POINT{10, 8}, false},
    {"list box", Maker<TListBox>(Rect(10, 10, 150, 80), [](TListBox* list) {
       list->Items()->Add("VDK CDU");
       list->Items()->Add("VDK EFIS CA");
     }),
     POINT{10, 8}, false},
    {"combo box", Maker<TComboBox>(Rect(10, 10, 150, 31), [](TComboBox* combo) { combo->Items()->Add("B737"); }),
     POINT{130, 8}, false},
    {"scroll bar", Maker<TScrollBar>(Rect(10, 10, 210, 27)), POINT{190, 8}, true},
    {"progress bar", Maker<TProgressBar>(Rect(10, 10, 210, 30), [](TProgressBar* bar) { bar->SetPosition(40); }),
     POINT{20, 8}, false},
    {"status bar", Maker<TStatusBar>(TRect{}, [](TStatusBar* bar) {
       bar->SetSimplePanel(true);
       bar->SetSimpleText("Flight Sim Detected");
     }),
     POINT{20, 8}, false},
    {"date and time picker", Maker<TDateTimePicker>(Rect(10, 10, 190, 31)), POINT{175, 8}, true},
    {"rich edit", Maker<TRichEdit>(Rect(10, 10, 150, 80)), POINT{10, 8}, false},
};

// The mouse passes over each wrapped control and leaves: the control looks as it did before, and one that
// marks the part under the mouse (the up-down's arrow, the scroll bar's arrow, the
// picker's button) showed the mark meanwhile. Several up-downs side by
// side are left unmarked one after the other.
TEST_F(PassedMessagesTest, EveryWrappedControlShowsTheMouseLeavingIt) {
  Form()->Show();
  for (const WrappedControl& wrapped : kWrapped) {
    SCOPED_TRACE(wrapped.name);
    TWinControl* control = wrapped.make(*this);
    Settle();
    const std::vector<TColor> before = Fresh(control);
    ASSERT_TRUE(PassOver(control, wrapped.over)) << "the system never told the control the mouse left";
    if (wrapped.showsHover) {
      EXPECT_GT(Differing(before, hot_), 0) << "the part under the mouse is not marked";
    }
    EXPECT_EQ(Differing(before, Shown(control)), 0) << "the control still shows the mouse over it";
    control->Free();
    Settle();
  }

  std::vector<TWinControl*> upDowns;
  for (int i = 0; i < 3; ++i) {
    upDowns.push_back(MakeUpDown(*this));
    upDowns.back()->SetLeft(60 + 80 * i);
  }
  Settle();
  std::vector<std::vector<TColor>> before;
  for (TWinControl* upDown : upDowns) before.push_back(Fresh(upDown));
  for (TWinControl* upDown : upDowns) ASSERT_TRUE(PassOver(upDown, POINT{8, 14}));
  for (size_t i = 0; i < upDowns.size(); ++i) EXPECT_EQ(Differing(before[i], Shown(upDowns[i])), 0) << i;
}

// The focus comes and goes on each wrapped control: what it shows is what it paints afresh.
TEST_F(PassedMessagesTest, EveryWrappedControlShowsWhereTheFocusIs) {
  Form()->Show();
  for (const WrappedControl& wrapped : kWrapped) {
    SCOPED_TRACE(wrapped.name);
    TWinControl* control = wrapped.make(*this);
    Settle();
    Fresh(control);
    for (TWinControl* focus : {control, static_cast<TWinControl*>(away_)}) {
      if (!focus->TabStop() && focus == control) continue;
      focus->SetFocus();
      Settle();
      const std::vector<TColor> shown = Shown(control);
      EXPECT_EQ(Differing(shown, Fresh(control)), 0) << (focus == control ? "focused" : "after the focus left");
    }
    control->Free();
    Settle();
  }
}

// A change of the system colours reaches only top-level windows: the form hands it to every wrapped control.
TEST_F(PassedMessagesTest, TheFormHandsAChangeOfTheSystemColoursToEveryWrappedControl) {
  Form()->Show();
  std::vector<std::unique_ptr<Heard>> heard;
  for (const WrappedControl& wrapped : kWrapped) {
    heard.push_back(std::make_unique<Heard>(wrapped.make(*this), WM_SYSCOLORCHANGE));
  }
  SendMessageA(Form()->Handle(), WM_SYSCOLORCHANGE, 0, 0);
  for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i]->Count(), 1) << kWrapped[i].name;
}

// A check box or radio button with the focus keeps its dotted frame through Space, a click and a change the
// program makes: what the window shows is what it paints afresh, with the frame.
TEST_F(PassedMessagesTest, AFocusedButtonKeepsItsFocusFrameThroughEveryChange) {
  Form()->Show();
  auto* box = Make<TCheckBox>(Rect(10, 10, 150, 30));
  box->SetCaption("Hide On Startup");
  auto* radio = Make<TRadioButton>(Rect(10, 40, 150, 60));
  radio->SetCaption("ORVA 777");
  const UINT scan = MapVirtualKeyA(VK_SPACE, 0);
  const struct {
    const char* how;
    std::function<void(TButtonControl*)> act;
  } changes[] = {
      {"Space",
       [scan](TButtonControl* c) {
         PostMessageA(c->Handle(), WM_KEYDOWN, VK_SPACE, static_cast<LPARAM>(1 | (scan << 16)));
         PostMessageA(c->Handle(), WM_CHAR, ' ', static_cast<LPARAM>(1 | (scan << 16)));
         PostMessageA(c->Handle(), WM_KEYUP, VK_SPACE, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
       }},
      {"a click", [this](TButtonControl* c) { PostClick(c->Handle(), 5, 10); }},
      {"the program", [](TButtonControl* c) {
         if (auto* check = dynamic_cast<TCheckBox*>(c)) {
           check->SetChecked(!check->Checked());
         } else if (auto* button = dynamic_cast<TRadioButton*>(c)) {
           button->SetChecked(!button->Checked());
         }
       }},
  };
  for (TButtonControl* control : {static_cast<TButtonControl*>(box), static_cast<TButtonControl*>(radio)}) {
    for (const auto& change : changes) {
      SCOPED_TRACE(std::string(control->Caption()) + ", " + change.how);
      control->SetFocus();
      Settle();
      change.act(control);
      Settle();
      ASSERT_TRUE(control->Focused());
      const std::vector<TColor> shown = Shown(control);
      EXPECT_EQ(Differing(shown, Fresh(control)), 0);
      away_->SetFocus();
      Settle();
      EXPECT_GT(Differing(shown, Shown(control)), 0) << "no focus frame was shown";
    }
  }
}

}  // namespace
}  // namespace fw
