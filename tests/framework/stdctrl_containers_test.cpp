// Labels, images, panels, group boxes and scroll boxes: what they paint, how they size and align, the
// label's accelerator, the scroll box's range and position.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/controls/edit.h"
#include "framework/controls/group_box.h"
#include "framework/controls/image.h"
#include "framework/controls/label.h"
#include "framework/controls/panel.h"
#include "framework/controls/scroll_box.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

using testing::MemoryBitmap;
using testing::StdControlTest;

// A caption wider than the 10 by 10 bounds has to grow the label without any call for it, so auto
// size is on from the start. The painting part then needs a fixed size, and the click part needs
// the label where that fixed size puts it.
TEST_F(StdControlTest, LabelSizesToItsTextAndPaintsOpaqueOrTransparent) {
  auto* label = Make<TLabel>(Rect(10, 10, 20, 20));
  label->SetCaption("Initializing..");
  // Heights depend on the font, so the one-line height is measured here and only compared later.
  const int oneLine = label->Height();
  EXPECT_GT(label->Width(), 40);
  label->SetCaption("Initializing..\r\nRunning");
  EXPECT_GT(label->Height(), oneLine);
  // Auto size goes off before the bounds are set; otherwise the next caption would resize the
  // label again. The 100 by 20 bounds at (10, 10) must come out as 10, 10, 110, 30.
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 100, 20);
  label->SetCaption("DC Power : ON");
  EXPECT_EQ(label->BoundsRect(), Rect(10, 10, 110, 30));

  label->SetColor(clYellow);
  Form()->Show();
  MemoryBitmap bitmap(Form()->Width(), Form()->Height());
  // The form is painted at the bitmap's origin, so the label's bounds within the form serve
  // directly as the area to count in.
  Form()->PaintTo(bitmap.DC(), 0, 0);
  const RECT area = label->BoundsRect().ToRECT();
  const int yellow = bitmap.Count(area, clYellow);
  // The area has 2000 pixels. Asking for more than half of them leaves room for the text drawn
  // over the yellow.
  EXPECT_GT(yellow, 100 * 20 / 2);
  label->SetTransparent(true);
  // The same bitmap is painted again without clearing it. A count of zero therefore also shows
  // that the form's own background covers the yellow of the first pass.
  Form()->PaintTo(bitmap.DC(), 0, 0);
  EXPECT_EQ(bitmap.Count(area, clYellow), 0);
  EXPECT_GT(testing::PaintedPixelsOnParent(label), 0);  // the text still

  // A click on the label (through its parent's window) is its click.
  int clicks = 0;
  label->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, label);
    ++clicks;
  };
  // (15, 15) lies inside the label, and the same point is clicked again once the label is hidden.
  // Only the first click may count, so the total stays at 1.
  PostClick(Form()->Handle(), 15, 15);
  label->SetVisible(false);
  PostClick(Form()->Handle(), 15, 15);
  EXPECT_EQ(clicks, 1);
}

// WM_SYSCHAR is what Alt with a letter produces. It goes to the other edit, which has the focus,
// so the key has to find its way from there to the label, and the small letter must match the
// capital marked in the caption.
TEST_F(StdControlTest, LabelAcceleratorFocusesItsFocusControl) {
  auto* label = Make<TLabel>(Rect(10, 10, 60, 30));
  auto* edit = Make<TEdit>(Rect(70, 10, 150, 31));
  auto* other = Make<TEdit>(Rect(70, 40, 150, 61));
  label->SetCaption("&Offset");
  label->SetFocusControl(edit);
  Form()->Show();
  other->SetFocus();
  PostMessageA(other->Handle(), WM_SYSCHAR, 'o', 0);
  ProcessMessages();
  EXPECT_TRUE(edit->Focused());
  // The label holds a pointer to an edit it does not own. Freeing the edit must clear that
  // pointer, or the label would later focus a destroyed control.
  edit->Free();
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// A 10 by 10 red bitmap in a 40 by 40 image makes each mode tell itself apart by the number of red
// pixels and by where they lie.
TEST_F(StdControlTest, ImageShowsItsBitmapPlainCentredOrStretched) {
  auto* image = Make<TImage>(Rect(10, 10, 50, 50));
  TBitmap* bitmap = image->Picture()->Bitmap();
  bitmap->SetSize(10, 10);
  bitmap->Canvas()->Brush()->SetColor(clRed);
  bitmap->Canvas()->FillRect(Rect(0, 0, 10, 10));
  Form()->Show();
  MemoryBitmap target(Form()->Width(), Form()->Height());
  const RECT area = image->BoundsRect().ToRECT();
  // Each call paints the form anew and leaves the result in the target, so the single pixel checks
  // must follow the count whose painting they look at.
  const auto redPixels = [&] {
    Form()->PaintTo(target.DC(), 0, 0);
    return target.Count(area, clRed);
  };
  EXPECT_EQ(redPixels(), 100);
  EXPECT_EQ(target.Pixel(10, 10), clRed);
  image->SetCenter(true);
  EXPECT_EQ(redPixels(), 100);
  // Centring leaves (40 - 10) / 2 = 15 pixels on each side, so the red starts at 10 + 15 = 25.
  EXPECT_EQ(target.Pixel(25, 25), clRed);
  EXPECT_NE(target.Pixel(10, 10), clRed);
  // Centring is still on here; stretching takes precedence and fills the whole image.
  image->SetStretch(true);
  EXPECT_EQ(redPixels(), 40 * 40);
  // Auto size shrinks the control to the bitmap's 10 by 10. The area counted in keeps the earlier
  // 40 by 40 bounds, which still contain the smaller image.
  image->SetAutoSize(true);
  EXPECT_EQ(image->BoundsRect(), Rect(10, 10, 20, 20));
  image->Picture()->Assign(nullptr);
  EXPECT_TRUE(image->Picture()->Empty());
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(StdControlTest, BitmapLoadsFromAFileAndRejectsWhatIsNoBitmap) {
  TBitmap source;
  source.SetSize(3, 2);
  source.Canvas()->SetPixels(2, 1, clBlue);
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  // GetTempPathA returns the folder with its closing backslash, so the name can follow directly.
  const std::string file = std::string(folder) + "stdctrl_glyph.bmp";
  // Written as a .bmp file by hand: file header, info header, bottom-up rows of 32-bit pixels.
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = 3;
  // A positive height means the bottom row comes first in the file. Array entries 0 to 2 are
  // therefore row y = 1, and entry 2 is the pixel (2, 1) checked below.
  info.biHeight = 2;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  // Blue is the low byte of a pixel in the file, whereas a TColor such as clBlue has red there. At
  // 32 bits a pixel the rows need no padding.
  std::vector<std::uint32_t> pixels(6, 0x00FFFFFF);
  pixels[2] = 0x000000FF;  // bottom row, right: blue
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  // The pixels follow both headers: 14 + 40 = 54 bytes. The whole file is 54 + 6 * 4 = 78 bytes
  // long.
  header.bfOffBits = sizeof(header) + sizeof(info);
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size() * sizeof(std::uint32_t));
  FILE* out = fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  fwrite(&header, sizeof(header), 1, out);
  fwrite(&info, sizeof(info), 1, out);
  fwrite(pixels.data(), sizeof(std::uint32_t), pixels.size(), out);
  fclose(out);

  TBitmap loaded;
  loaded.LoadFromFile(file);
  // With the file gone, the reads below show that the bitmap keeps its own pixels, and the second
  // load has nothing to open.
  DeleteFileA(file.c_str());
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.Height(), 2);
  EXPECT_EQ(loaded.Canvas()->Pixels(2, 1), clBlue);
  EXPECT_EQ(loaded.Canvas()->Pixels(0, 0), clWhite);
  EXPECT_THROW(loaded.LoadFromFile(file), EFOpenError);
  // A failed load must leave the earlier picture in place.
  EXPECT_EQ(loaded.Width(), 3);
}

TEST_F(StdControlTest, PanelDrawsBevelsAndBorderAndAlignsChildrenInside) {
  auto* panel = Make<TPanel>(Rect(10, 10, 110, 60));
  panel->SetBevelOuter(bvLowered);
  panel->SetBevelInner(bvRaised);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  panel->SetColor(clAqua);
  auto* inner = Make<TPanel>(TRect{}, panel);
  inner->SetAlign(alClient);
  inner->SetBevelOuter(bvNone);
  inner->SetColor(clLime);
  // The inset is the outer bevel, the inner bevel and the border: 2 + 2 + 3 = 7 on each side of
  // the 100 by 50 panel.
  EXPECT_EQ(inner->BoundsRect(), Rect(7, 7, 93, 43));
  panel->SetBorderWidth(0);
  // Changing the border realigns the child at once, here before the form is shown. Only the two
  // bevels remain, 2 + 2 = 4.
  EXPECT_EQ(inner->BoundsRect(), Rect(4, 4, 96, 46));

  panel->SetBorderWidth(3);
  Form()->Show();
  // The panel paints itself at the origin, so the pixel positions below are relative to the panel,
  // not to the form.
  MemoryBitmap bitmap(100, 50);
  panel->PaintTo(bitmap.DC(), 0, 0);
  EXPECT_EQ(bitmap.Pixel(0, 0), static_cast<TColor>(ColorToRGB(clBtnShadow)));  // lowered outer bevel
  EXPECT_EQ(bitmap.Pixel(99, 49), static_cast<TColor>(ColorToRGB(clBtnHighlight)));
  // From the edge inwards come the outer bevel (0 and 1), the border (2 to 4) and the inner bevel
  // (5 and 6). Pixel 3 tells this order from one with both bevels outside the border.
  EXPECT_EQ(bitmap.Pixel(3, 3), clAqua);  // the border in the panel's colour
  EXPECT_EQ(bitmap.Pixel(7, 7), clLime);  // the aligned child
  EXPECT_EQ(bitmap.Count(RECT{7, 7, 93, 43}, clLime), 86 * 36);
}

// The child's bounds are relative to the group, which is 100 pixels high. The limits are loose
// because the caption's height depends on the font.
TEST_F(StdControlTest, GroupBoxAlignsChildrenBelowItsCaption) {
  auto* group = Make<TGroupBox>(Rect(10, 10, 210, 110));
  group->SetCaption("Encoders");
  auto* child = Make<TPanel>(TRect{}, group);
  child->SetAlign(alClient);
  EXPECT_GT(child->Top(), 8);
  EXPECT_LT(child->BoundsRect().Bottom, 100);
  EXPECT_GT(testing::PaintedPixelsOnParent(group), 0);
}

// With ParentBackground a group paints only its frame and caption over what lies there (a parent's image
// painted by its erase); its erase then fills with its colour. Without, its painting fills with its colour.
TEST_F(StdControlTest, GroupBoxWithParentBackgroundPaintsOnlyItsFrameAndCaption) {
  auto* group = Make<TGroupBox>(Rect(10, 10, 210, 110));
  group->SetCaption("Encoders");
  group->SetColor(clYellow);
  Form()->Show();
  for (const bool parentBackground : {false, true}) {
    group->SetParentBackground(parentBackground);
    MemoryBitmap bitmap(200, 100);
    bitmap.Fill(clLime);
    // With a DC in its WPARAM the group paints there instead of on the screen. Whatever is still
    // lime afterwards was left untouched by the group.
    group->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.DC()));
    const TColor inside = parentBackground ? clLime : clYellow;
    EXPECT_EQ(bitmap.Pixel(100, 60), inside) << parentBackground;
    EXPECT_EQ(bitmap.Pixel(196, 2), inside) << parentBackground;  // above the frame's top line
    EXPECT_GT(bitmap.Count(RECT{8, 0, 60, 16}, clBlack), 10) << "the caption";
    // The frame's top line runs right of the caption, not through it.
    const int line = 16 / 2;
    int lineRow = -1;
    // Column 150 lies right of the caption. The scan goes down from the top and stops at the first
    // pixel that differs from the inside colour, which is the frame's line; -1 means there is
    // none.
    for (int y = 0; y < 16 && lineRow < 0; ++y) lineRow = bitmap.Pixel(150, y) != inside ? y : -1;
    ASSERT_GE(lineRow, 0) << parentBackground;
    EXPECT_LE(lineRow, line);
    EXPECT_EQ(bitmap.Pixel(7, lineRow), bitmap.Pixel(150, lineRow));
    // The line is there at x = 7 but must be missing from 9 to 11, where the gap for the caption
    // begins.
    EXPECT_EQ(bitmap.Count(RECT{9, lineRow, 12, lineRow + 1}, bitmap.Pixel(150, lineRow)), 0) << "under the caption";

    // The bitmap is filled again so that the erase is judged apart from the painting before it.
    bitmap.Fill(clLime);
    group->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(bitmap.DC()));
    EXPECT_EQ(bitmap.Pixel(100, 60), parentBackground ? clYellow : clLime) << parentBackground;
  }
}

// The assignment pages: rows 35 pixels apart in a scroll box, moved by its vertical position.
TEST_F(StdControlTest, ScrollBoxRangeComesFromItsChildrenAndPositionMovesThem) {
  auto* box = Make<TScrollBox>(Rect(0, 0, 300, 150));
  std::vector<TPanel*> rows;
  for (int row = 0; row < 20; ++row) rows.push_back(Make<TPanel>(Bounds(10, 5 + 35 * row, 200, 30), box));
  TControlScrollBar* bar = box->VertScrollBar();
  // The range reaches to the bottom of the lowest child: 5 + 665 + 30 = 700.
  EXPECT_EQ(bar->Range(), 5 + 35 * 19 + 30);
  Form()->Show();
  const int client = box->ClientHeight();
  EXPECT_EQ(bar->MaxPosition(), bar->Range() - client);

  // The client height is at most 150, so the highest position is at least 550 and 520 is not
  // clamped. The first row moves to -515 and the last to 150.
  bar->SetPosition(520);
  EXPECT_EQ(bar->Position(), 520);
  EXPECT_EQ(rows[0]->Top(), 5 - 520);
  EXPECT_EQ(rows[19]->Top(), 5 + 35 * 19 - 520);
  EXPECT_EQ(bar->Range(), 5 + 35 * 19 + 30);  // the range does not move with the children
  EXPECT_EQ(GetScrollPos(box->Handle(), SB_VERT), 520);

  bar->SetPosition(bar->Range());  // to the end
  EXPECT_EQ(bar->Position(), bar->MaxPosition());
  SendMessageA(box->Handle(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(rows[0]->Top(), 5);
  SendMessageA(box->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(bar->Position(), bar->Increment());
  SendMessageA(box->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
  // A page is one client height, added to the line step already made.
  EXPECT_EQ(bar->Position(), bar->Increment() + client);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position(), 0);

  box->ScrollInView(rows[19]);
  // Coming from position 0, the box scrolls just far enough for the row's bottom edge to meet that
  // of the client area.
  EXPECT_EQ(rows[19]->BoundsRect().Bottom, client);
  // With a range of its own the bar scrolls beyond the children.
  bar->SetRange(2000);
  // A range set by hand turns auto scroll off, or the children would bring it back to 700.
  EXPECT_FALSE(box->AutoScroll());
  bar->SetPosition(1900);
  EXPECT_EQ(bar->Position(), 2000 - client);
}

// Rows are added while the page shows: the bar follows them.
TEST_F(StdControlTest, ScrollBoxBarFollowsChildrenAddedAndRemovedWhileShown) {
  auto* box = Make<TScrollBox>(Rect(0, 0, 300, 150));
  Form()->Show();
  const auto barRange = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(box->Handle(), SB_VERT, &info);
    // The window's nMax is inclusive, so a range of 340 is held as 339. When the page covers the
    // whole range there is nothing to scroll, and that counts as 0.
    return info.nMax + 1 > static_cast<int>(info.nPage) ? info.nMax + 1 : 0;
  };
  EXPECT_EQ(barRange(), 0);
  std::vector<TLabel*> rows;
  for (int row = 0; row < 10; ++row) {
    auto* label = Create<TLabel>(Form());
    label->SetParent(box);
    label->SetBounds(10, 5 + 35 * row, 100, 20);
    rows.push_back(label);
  }
  EXPECT_EQ(barRange(), 5 + 35 * 9 + 20);
  box->VertScrollBar()->SetPosition(100);
  rows.back()->Free();
  EXPECT_EQ(barRange(), 5 + 35 * 8 + 20);
  // The range shrinks from 340 to 305, which still allows positions up to at least 155, so 100
  // stays as it was.
  EXPECT_EQ(box->VertScrollBar()->Position(), 100);
}

}  // namespace
}  // namespace fw
