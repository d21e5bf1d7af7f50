// A glow button held down by Space from the keyboard, through the system's input queue: its face shows pressed
// for as long as the key is held, the key's click comes once, and the face at rest comes back with the release.
// The faces are compared as painted. (Enter on the focused button is the form's default answer, a dialog key:
// it clicks at once, as a standard button does.)
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/posted_input.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_controls/glow_test_support.h"

namespace ui {
namespace {

class GlowHeldKeyTest : public testing::GlowButtonTest {
 protected:
  void SetUp() override {
    testing::GlowButtonTest::SetUp();
    SetGlowFadeInterval(0);  // the hot and pressed looks come at once
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    keys_.emplace(App());
  }
  // The button's face as it paints now, pixel by pixel.
  static std::vector<fw::TColor> Face(TVxGlowButton* button) {
    fw::testing::MemoryBitmap bitmap(button->Width(), button->Height());
    button->PaintTo(bitmap.DC(), 0, 0);
    std::vector<fw::TColor> pixels;
    for (int y = 0; y < button->Height(); ++y) {
      for (int x = 0; x < button->Width(); ++x) pixels.push_back(bitmap.Pixel(x, y));
    }
    return pixels;
  }
  std::optional<trelvik::testing::RealKeyboard> keys_;
};

TEST_F(GlowHeldKeyTest, TheFaceShowsPressedWhileSpaceIsHeldAndTheClickComesOnce) {
  const struct {
    const char* name;
    TVxButtonStyle style;
  } cases[] = {{"plain", bsButton}, {"check style", bsCheck}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TVxGlowButton* button = Button();
    button->SetStyle(c.style);
    int clicks = 0;
    button->OnClick = [&](fw::TObject*) { ++clicks; };
    button->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, button->Handle()));
    keys_->Settle();
    const std::vector<fw::TColor> atRest = Face(button);

    keys_->Hold(VK_SPACE);
    EXPECT_EQ(button->FaceState().ButtonState, gbsPressed);
    EXPECT_NE(Face(button), atRest) << "the held button shows its face at rest";
    EXPECT_EQ(clicks, 1);

    ASSERT_TRUE(keys_->LetGo(VK_SPACE));
    EXPECT_EQ(clicks, 1);
    if (c.style == bsButton) {
      EXPECT_EQ(button->FaceState().ButtonState, gbsUp);
      EXPECT_EQ(Face(button), atRest) << "the released button keeps a pressed face";
    } else {
      EXPECT_TRUE(button->Down());  // the click checked it: the checked face, which is the pressed one
      EXPECT_EQ(button->FaceState().ButtonState, gbsPressed);
    }
    button->Free();
  }
}

}  // namespace
}  // namespace ui
