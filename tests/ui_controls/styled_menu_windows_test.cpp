// The open drop-downs of a styled menu bar, as the system shows them: the program's menu (File; Edit with
// the Operation Mode sub-menu and Log) opened by keys, each open window taken as a picture (written to the
// pictures folder for a person to look at) and probed at its edges: the frame closes round what the items
// paint, in the first drop-down and in the sub-menu alike, and every item's painting starts at its left edge.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/menu_keys.h"
#include "tests/support/picture_file.h"
#include "tests/ui_controls/styled_test_support.h"
#include "ui/controls/main_menu.h"
#include "ui/controls/menu_item_painting.h"

namespace ui {
namespace {

using testing::MemoryBitmap;
using testing::StyledControlTest;

// What an open menu window shows: its pixels, its region and its items' rectangles (window coordinates).
struct MenuWindowPicture {
  explicit MenuWindowPicture(HWND window) : bitmap(Size(window).cx, Size(window).cy) {
    UpdateWindow(window);  // a repaint the window still owes comes first
    const HDC dc = GetWindowDC(window);
    BitBlt(bitmap.DC(), 0, 0, Size(window).cx, Size(window).cy, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, shape) != ERROR) GetRgnBox(shape, &region);
    DeleteObject(shape);
    RECT screen{};
    GetWindowRect(window, &screen);
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      RECT r{};
      GetMenuItemRect(window, menu, static_cast<UINT>(i), &r);
      items.push_back(RECT{r.left - screen.left, r.top - screen.top, r.right - screen.left, r.bottom - screen.top});
    }
  }
  static SIZE Size(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }
  // Where the items' painting ends at the right.
  int ItemsRight() const {
    int right = 0;
    for (const RECT& item : items) right = std::max<int>(right, item.right);
    return right - kDropDownRightCut;
  }
  void Save(const std::wstring& name) const {
    const int width = static_cast<int>(region.right) + 1;
    const int height = static_cast<int>(region.bottom) + 1;
    const HDC screen = GetDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HDC dc = CreateCompatibleDC(bitmap.DC());
    const HGDIOBJ old = SelectObject(dc, copy);
    BitBlt(dc, 0, 0, width, height, bitmap.DC(), 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    testsupport::SavePicture(copy, name);
    DeleteObject(copy);
  }

  MemoryBitmap bitmap;
  RECT region{};
  std::vector<RECT> items;
};

TEST_F(StyledControlTest, AnOpenSubMenuIsFramedRoundWhatItsItemsPaint) {
  auto* menu = fw::Create<TVxMainMenu>(Form());
  const auto item = [&](fw::TMenuItem* parent, const char* caption) {
    auto* added = fw::Create<fw::TMenuItem>(Form());
    added->SetCaption(caption);
    parent->Add(added);
    return added;
  };
  menu->BeginUpdate();
  fw::TMenuItem* file = item(menu->Items(), "&File");
  item(file, "Save Configuration");
  item(file, "E&xit");
  fw::TMenuItem* edit = item(menu->Items(), "&Edit");
  fw::TMenuItem* mode = item(edit, "Operation Mode");
  item(mode, "Basic Mode");
  item(mode, "Program Mode");
  item(edit, "Log");
  menu->EndUpdate();
  Form()->SetMenu(menu);
  Form()->Show();
  ProcessMessages();

  // Alt+E opens Edit on Operation Mode, the right arrow its sub-menu on Basic Mode: both windows show a
  // highlighted first item.
  std::deque<MenuWindowPicture> pictures;  // pictures stay where they are made
  testsupport::MenuKeyScript script(Form()->Handle(),
                                    {{nullptr, WM_SYSKEYDOWN, 'E'},
                                     {edit->Handle(), WM_KEYDOWN, VK_RIGHT},
                                     {mode->Handle(), WM_KEYDOWN, VK_ESCAPE,
                                      [&] {
                                        pictures.emplace_back(testsupport::MenuWindow(edit->Handle()));
                                        pictures.emplace_back(testsupport::MenuWindow(mode->Handle()));
                                      }},
                                     {nullptr, WM_KEYDOWN, VK_ESCAPE},
                                     {nullptr, WM_KEYDOWN, VK_ESCAPE}},
                                    [this] { ProcessMessages(); });
  ASSERT_TRUE(script.Run());
  ASSERT_EQ(pictures.size(), 2u);
  pictures[0].Save(L"styled-menu-edit");
  pictures[1].Save(L"styled-menu-operation-mode");

  TCustomVxMenuStyler* styler = menu->GetCurrentMenuStyler();
  const fw::TColor border = styler->MenuBorderColor();
  const fw::TColor background = styler->Background()->Color();
  const fw::TColor highlight = styler->SelectedItem()->Color();
  const fw::TColor iconBar = styler->IconBar()->Color();
  const char* const names[] = {"Edit", "Operation Mode"};
  for (std::size_t w = 0; w < pictures.size(); ++w) {
    SCOPED_TRACE(names[w]);
    const MenuWindowPicture& p = pictures[w];
    ASSERT_EQ(p.items.size(), 2u);
    const int right = p.ItemsRight();
    // The region ends with the frame: the background line right after the items, then the border.
    EXPECT_EQ(p.region.right, right + 2);
    for (const RECT& r : p.items) {
      const int y = (r.top + r.bottom) / 2;
      EXPECT_EQ(p.bitmap.Pixel(right, y), background) << "y " << y;
      EXPECT_EQ(p.bitmap.Pixel(right + 1, y), border) << "y " << y;
    }
    // The highlight of the first item reaches the frame and stops there.
    const int y = (p.items[0].top + p.items[0].bottom) / 2;
    EXPECT_EQ(p.bitmap.Pixel(right - 2, y), highlight);
    // The second item's icon column starts at the item's left edge.
    const RECT& second = p.items[1];
    for (int row = second.top + 1; row < second.bottom - 1; ++row) {
      EXPECT_EQ(p.bitmap.Pixel(second.left, row), iconBar) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace ui
