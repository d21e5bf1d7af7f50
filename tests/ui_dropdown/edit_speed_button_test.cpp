// The edit's button part and its speed button: the faces (filled in the part's colours, themed, flat,
// classic) painted into a memory bitmap, and a left mouse-up firing OnClick with the part as Sender.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/ui_dropdown/unicode_window_fixture.h"
#include "ui/controls/edit_button.h"
#include "ui/dropdown/unicode/uni_edit_btn.h"
#include "ui/foundation/theme_library.h"

namespace ui {
namespace {

using testing::UnicodeWindowTest;
using fw::testing::MemoryBitmap;

class SpeedButtonTest : public UnicodeWindowTest {
 public:
  void SetUp() override {
    UnicodeWindowTest::SetUp();
    saved_ = ThemeLib;
    states.clear();
    opened.clear();
  }
  void TearDown() override {
    ThemeLib = saved_;
    UnicodeWindowTest::TearDown();
  }

  // The part painted alone into a fuchsia bitmap of its size: the pixels of the colour.
  static int Painted(TAsgEditButton* part, fw::TColor color) {
    MemoryBitmap bitmap(part->Width(), part->Height());
    bitmap.Fill(fw::clFuchsia);
    part->PaintTo(bitmap.DC(), 0, 0);
    const RECT all{0, 0, part->Width(), part->Height()};
    return bitmap.Count(all, color);
  }

  static inline std::vector<int> states;
  static inline std::wstring opened;

 private:
  TThemeLibrary saved_;
};

TEST_F(SpeedButtonTest, TheFaceFollowsTheColoursTheThemeTheFlatAndTheClassicLook) {
  auto* part = Make<TAsgEditButton>(fw::Rect(10, 10, 30, 30));
  TVxSpeedButton* button = part->Button();
  EXPECT_EQ(button->Width(), 20);  // the speed button fills the part
  ThemeLib.IsThemeActive = []() -> BOOL { return TRUE; };
  ThemeLib.OpenThemeData = [](HWND, LPCWSTR classes) -> HTHEME {
    opened = classes;
    return reinterpret_cast<HTHEME>(0x1234);
  };
  ThemeLib.DrawThemeBackground = [](HTHEME, HDC, int part, int state, const RECT*, const RECT*) -> HRESULT {
    EXPECT_EQ(part, 1);
    states.push_back(state);
    return S_OK;
  };
  ThemeLib.CloseThemeData = [](HTHEME) -> HRESULT { return S_OK; };

  // A set ButtonColor fills the face (hot and down colours while hovered or pressed), with no frame,
  // even with the themed look on.
  part->ButtonColor = fw::clLime;
  part->ButtonColorHot = fw::clYellow;
  part->ButtonColorDown = fw::clRed;
  button->SetIsWinXP(true);
  EXPECT_EQ(Painted(part, fw::clLime), 400);
  button->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(Painted(part, fw::clYellow), 400);
  button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(Painted(part, fw::clRed), 400);
  button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(states.empty());

  // Unset: the theme's push button in its state.
  part->ButtonColor = TAsgEditButton::kNoColor;
  Painted(part, fw::clFuchsia);
  button->Perform(fw::CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(button));
  Painted(part, fw::clFuchsia);
  EXPECT_EQ(states, (std::vector<int>{2, 1}));
  EXPECT_EQ(opened, L"button");

  // Without themes: flat draws a raised edge, the classic look a push-button frame; both paint the face.
  ThemeLib.IsThemeActive = []() -> BOOL { return FALSE; };
  part->SetFlat(true);
  const int flatFuchsia = Painted(part, fw::clFuchsia);
  part->SetFlat(false);
  const int classicFuchsia = Painted(part, fw::clFuchsia);
  EXPECT_EQ(flatFuchsia, 0);
  EXPECT_EQ(classicFuchsia, 0);
  EXPECT_EQ(states.size(), 2u);
}

TEST_F(SpeedButtonTest, ALeftMouseUpClicks) {
  auto* edit = Make<TAsgUniEditBtn>(fw::Rect(10, 10, 160, 24));
  std::vector<fw::TObject*> clicks;
  edit->OnClickBtn = [&](fw::TObject* Sender) { clicks.push_back(Sender); };
  TAsgEditButton* part = edit->ButtonPart();
  const LPARAM at = MAKELPARAM(part->Width() / 2, part->Height() / 2);
  SendMessageW(part->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(part->Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(clicks, std::vector<fw::TObject*>{part});
}

}  // namespace
}  // namespace ui
