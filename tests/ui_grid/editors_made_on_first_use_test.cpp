// The grid's other editors made on first use: the hidden rich-text renderer (zero-sized, borderless,
// transparent) through which rich-text cells are drawn, measured and copied as plain text, and the spin
// editor's set-up.
#include <windows.h>

#include <string>

#include "framework/clipboard/clipboard.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/ui_test_support.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {
namespace {

constexpr char kOneLine[] = "{\\rtf1\\ansi Hello {\\b bold} world\\par}";
constexpr char kThreeLines[] = "{\\rtf1\\ansi one\\par two\\par three\\par}";

class EditorGettersTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 240});
    grid_->SetColCount(4);
    grid_->SetRowCount(4);
    grid_->SetColWidths(1, 200);
    grid_->SetRowHeights(1, 80);
    grid_->SetRowHeights(2, 80);
    grid_->Handle();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }
  TVxStringGrid* grid_ = nullptr;
};

TEST_F(EditorGettersTest, RichRendererIsMadeOnceHiddenZeroSizedBorderlessAndTransparent) {
  TVxRichEdit* renderer = grid_->GetRichRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(grid_->GetRichRenderer(), renderer);
  EXPECT_NE(renderer, grid_->GetRichEditEditor());
  EXPECT_EQ(renderer->Owner(), grid_);
  EXPECT_EQ(renderer->Parent(), grid_);
  EXPECT_FALSE(renderer->Visible());
  EXPECT_EQ(renderer->BoundsRect(), (fw::TRect{0, 0, 0, 0}));
  EXPECT_EQ(renderer->BorderStyle(), fw::bsNone);
  const LONG_PTR exStyle = GetWindowLongPtrA(renderer->Handle(), GWL_EXSTYLE);
  EXPECT_NE(exStyle & WS_EX_TRANSPARENT, 0);
  EXPECT_FALSE(IsWindowVisible(renderer->Handle()));
}

TEST_F(EditorGettersTest, RichTextCellsAreDrawnMeasuredAndCopiedAsPlainTextThroughTheRenderer) {
  grid_->SetCells(1, 1, kOneLine);
  grid_->SetCells(1, 2, kThreeLines);

  // Drawn: painting the cell lays its rich text out in the renderer. Painted into a bitmap, so a window of
  // another test on the same desktop cannot clip the paint.
  Form()->Show();
  fw::testing::MemoryBitmap bitmap(grid_->Width(), grid_->Height());
  grid_->PaintTo(bitmap.DC(), 0, 0);
  TVxRichEdit* renderer = grid_->GetRichRenderer();
  EXPECT_NE(renderer->Text().find("one"), std::string::npos);  // row 2 is painted after row 1
  EXPECT_FALSE(renderer->Visible());

  // Measured: by the renderer's layout, so three paragraphs ask for more height than one.
  fw::TPoint one{};
  fw::TPoint three{};
  grid_->GetCellTextExtent(1, 1, one, false, false);
  grid_->GetCellTextExtent(1, 2, three, false, false);
  EXPECT_GT(one.Y, 0);
  EXPECT_GT(three.Y, one.Y);

  // Copied: the plain text, without the rich-text markup.
  grid_->CopyRangeToClipboard(TGridRect{1, 1, 1, 1}, false);
  const std::string copied = fw::Clipboard()->AsText();
  EXPECT_NE(copied.find("Hello bold world"), std::string::npos);
  EXPECT_EQ(copied.find("\\rtf"), std::string::npos);
}

TEST_F(EditorGettersTest, SpinEditorIsMadeOnceHiddenDisabledBorderlessAndThemedAsTheGrid) {
  TGridSpin* spin = grid_->GetSpinEditor();
  EXPECT_EQ(grid_->GetSpinEditor(), spin);
  EXPECT_EQ(spin->Parent(), grid_);
  EXPECT_FALSE(spin->Visible());
  EXPECT_FALSE(spin->Enabled());
  EXPECT_EQ(spin->BorderStyle(), fw::bsNone);
  EXPECT_EQ(spin->IsWinXP(), grid_->PlatformFlags().WinXP);
}

}  // namespace
}  // namespace ui::testing
