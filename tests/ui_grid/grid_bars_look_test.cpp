// What a user sees of the grid's bars and lists: the search bar's edit and check box still painted after
// the grid repaints itself whole, its buttons' captions on one line, and a header's filter list showing
// the column's values as the cells show them, under the column, none cut.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/controls/inplace_edit.h"
#include "framework/graphics/bitmap.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/settings/grid_button.h"
#include "ui/grid/settings/grid_check_box.h"

namespace ui::testing {
namespace {

constexpr fw::TColor kBarColor = 0x0040C0FF;  // an orange no control of the bar paints itself

// A pixel of a window as the screen shows it.
fw::TColor ScreenPixel(HWND window, int x, int y) {
  const HDC dc = GetDC(window);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return static_cast<fw::TColor>(c);
}

// Waits until nothing of the window or its children is left to paint.
void Settle(fw::testing::StdControlTest& test, HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  test.ProcessMessages();
}

class GridBarsLookTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(0, 0, 640, 360);
    Form()->Show();
  }
  TVxStringGrid* MakeSearchGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 600, 300});
    grid->SetColCount(4);
    grid->SetRowCount(20);
    TSearchFooter* footer = grid->SearchFooter();
    footer->SetFindNextCaption("Find &next");
    footer->SetFindPrevCaption("Find &previous");
    footer->SetHighLightCaption("Highlight");
    footer->SetMatchCaseCaption("Match case");
    footer->SetColor(kBarColor);
    footer->SetColorTo(kBarColor);
    footer->SetVisible(true);
    Settle(*this, grid->Handle());
    return grid;
  }
};

TEST_F(GridBarsLookTest, SearchBarControlsStayPaintedWhenTheGridRepaintsWhole) {
  auto* grid = MakeSearchGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  ASSERT_NE(bar->SearchEdit(), nullptr);
  EXPECT_NE(GetWindowLongPtrA(grid->Handle(), GWL_STYLE) & WS_CLIPCHILDREN, 0);
  const std::vector<std::pair<const char*, std::function<void()>>> repaints = {
      {"invalidated whole", [&] { grid->Invalidate(); }},
      {"font changed", [&] { grid->Font()->SetSize(grid->Font()->Size() + 1); }},
      {"F2", [&] { SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 0); }},
  };
  for (const auto& [name, repaint] : repaints) {
    SCOPED_TRACE(name);
    repaint();
    // Only the grid's own update: a repaint that reached the bar's children would hide the fault.
    UpdateWindow(grid->Handle());
    ProcessMessages();
    fw::TEdit* edit = bar->SearchEdit();
    EXPECT_EQ(ScreenPixel(edit->Handle(), edit->ClientWidth() / 2, edit->ClientHeight() / 2),
              fw::ColorToRGB(fw::clWindow));
    // The check box's square: its white inside, left of the caption.
    TVxCheckBox* box = bar->MatchCaseBox();
    EXPECT_NE(ScreenPixel(box->Handle(), 6, box->ClientHeight() / 2), kBarColor);
  }
}

TEST_F(GridBarsLookTest, SearchBarButtonCaptionsStayOnOneLine) {
  auto* grid = MakeSearchGrid();
  TSearchPanel* bar = HookGrid::ModelOf(*grid).SearchPanel();
  bar->SearchEdit()->SetText("x");  // the buttons are enabled, their captions in the font's colour
  for (TVxGridButton* button : {bar->ForwardButton(), bar->BackwardButton(), bar->HighlightButton()}) {
    SCOPED_TRACE(button->Caption());
    // The bar's picture, its buttons painted in it.
    fw::testing::MemoryBitmap picture(bar->Width(), bar->Height());
    picture.Fill(kBarColor);
    bar->PaintTo(picture.DC(), 0, 0);
    // The caption's dark pixels right of the glyph span one text line at most.
    int top = button->Height();
    int bottom = -1;
    for (int y = 0; y < button->Height(); ++y) {
      for (int x = 24; x < button->Width() - 2; ++x) {
        const fw::TColor c = picture.Pixel(button->Left() + x, button->Top() + y);
        if (GetRValue(c) < 0x60 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    ASSERT_GE(bottom, top) << "no caption drawn";
    fw::TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas()->Font()->Assign(button->Font());
    EXPECT_LE(bottom - top + 1, measure.Canvas()->TextHeight("Fgjp"));
  }
}

// The screen rectangle of the dark (text) pixels of a window's client area inside area (client
// coordinates); empty when there are none.
RECT DarkPixelBounds(HWND window, const RECT& area) {
  RECT box{area.right, area.bottom, area.left - 1, area.top - 1};
  const HDC dc = GetDC(window);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (c == CLR_INVALID || GetRValue(c) > 0x60 || GetGValue(c) > 0x60 || GetBValue(c) > 0x60) continue;
      box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                 std::max<LONG>(box.bottom, y)};
    }
  }
  ReleaseDC(window, dc);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return RECT{box.left + origin.x, box.top + origin.y, box.right + origin.x, box.bottom + origin.y};
}

TEST_F(GridBarsLookTest, TheEditorShowsTheTextWhereTheCellShowedIt) {
  auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 400, 200});
  grid->SetColCount(4);
  grid->SetRowCount(5);
  grid->SetDefaultColWidth(110);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->SetCells(1, 2, "Wing 1234");
  grid->SetFocus();
  Settle(*this, grid->Handle());
  const fw::TRect cell = grid->CellRect(1, 2);
  const RECT before =
      DarkPixelBounds(grid->Handle(), RECT{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1});
  ASSERT_GE(before.right, before.left) << "no cell text seen";
  // The user clicks the cell and presses F2.
  Click(grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 0);
  ProcessMessages();
  fw::TInplaceEdit* editor = grid->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->Visible());
  SendMessageA(editor->Handle(), EM_SETSEL, 0, 0);  // no selection colouring the text
  HideCaret(editor->Handle());
  Settle(*this, editor->Handle());
  RECT client{};
  GetClientRect(editor->Handle(), &client);
  const RECT after = DarkPixelBounds(editor->Handle(), client);
  ASSERT_GE(after.right, after.left) << "no editor text seen";
  EXPECT_NEAR(after.left, before.left, 1) << "cell text at " << before.left << "," << before.top;
  EXPECT_NEAR(after.top, before.top, 1) << "editor text at " << after.left << "," << after.top;
}

TEST_F(GridBarsLookTest, TheSortMarkShowsWholeOnAWhiteHeader) {
  // The grey pixels of the header cell, with and without the mark of a descending sort.
  auto greyPixels = [this](bool marked) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 120});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetDefaultColWidth(90);
    grid->SetFixedColor(fw::clWhite);
    grid->SetCells(1, 0, "Name");
    grid->SortSettings()->SetShow(marked);
    grid->SortSettings()->Column = 1;
    grid->SortSettings()->Direction = sdDescending;
    fw::testing::MemoryBitmap picture(grid->Width(), grid->Height());
    grid->PaintTo(picture.DC(), 0, 0);
    const fw::TRect cell = grid->CellRect(1, 0);
    const RECT inside{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1};
    const int grey = picture.Count(inside, 0x808080);
    grid->Free();
    return grey;
  };
  // All three sides of the triangle: the lit side would vanish on white.
  EXPECT_GE(greyPixels(true) - greyPixels(false), 24);
}

class FilterListLookTest : public fw::testing::StdControlTest {
 protected:
  // A header row, a heading merged over all columns, and names in column 1, one of them in markup.
  MouseGrid* MakeGrid() {
    Form()->Show();
    auto* grid = Make<MouseGrid>(fw::TRect{0, 0, 380, 220});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(90);
    grid->SetCells(1, 0, "Name");
    grid->SetCells(1, 1, "<b>Engineering</b> - 7 people");
    grid->MergeCells(1, 1, 3, 1);
    grid->SetCells(1, 2, "Ann");
    grid->SetCells(1, 3, "<i>Bob</i>");
    grid->SetCells(1, 4, "Christopher Longname");
    grid->SetCells(1, 5, "Dee");
    grid->FilterDropDownAuto = true;
    return grid;
  }
  fw::TCustomListBox* OpenList(MouseGrid* grid, int col) {
    const fw::TRect header = grid->CellRect(col, 0);
    Click(grid, header.Right - 8, header.Top + 5);
    ProcessMessages();
    fw::TCustomListBox* list = grid->FilterDropDownCheck
                                   ? static_cast<fw::TCustomListBox*>(HookGrid::ModelOf(*grid).DropCheckList())
                                   : static_cast<fw::TCustomListBox*>(HookGrid::ModelOf(*grid).DropList());
    return list->Visible() ? list : nullptr;
  }
};

TEST_F(FilterListLookTest, ShowsTheValuesAsCellsShowThemUnderTheColumnNoneCut) {
  struct Case {
    const char* name;
    bool autoSize;
    bool check;
  };
  const Case cases[] = {{"fixed size", false, false}, {"auto size", true, false}, {"check list", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    grid->FilterDropDown()->AutoSize = c.autoSize;
    grid->FilterDropDownCheck = c.check;
    fw::TCustomListBox* list = OpenList(grid, 1);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < list->Items()->Count(); ++i) shown.push_back(list->Items()->Strings(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"(All)", "Ann", "Bob", "Christopher Longname", "Dee"}));
    EXPECT_EQ(list->Left(), grid->CellRect(1, 0).Left);
    EXPECT_EQ(list->Top(), grid->CellRect(1, 0).Top + 16);
    // Every entry fits the list's inside, beside the check boxes of the check list.
    const HDC dc = GetDC(list->Handle());
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list->Handle(), WM_GETFONT, 0, 0)));
    for (const std::string& text : shown) {
      SIZE size{};
      GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
      RECT item{};
      SendMessageA(list->Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
      const int room = (item.right - item.left) - (c.check ? item.bottom - item.top : 0);
      EXPECT_LE(size.cx + 2, room) << text;
    }
    SelectObject(dc, old);
    ReleaseDC(list->Handle(), dc);
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
