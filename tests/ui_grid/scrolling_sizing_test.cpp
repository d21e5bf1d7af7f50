// Scrolling and sizing: scroll hints and live scrolling from scroll messages sent to the grid's window, the
// in-cell scroll bar's steps, proportional scroll bars, the stretched column, proportional sizing after a
// user's sizing with its events, the XOR sizing lines, the dialog code and forgetting a removed partner.
#include <string>
#include <vector>

#include "framework/controls/scroll_bar.h"
#include "framework/services/cursorpos.h"
#include "framework/services/screenmetrics.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;
using ScrollingTest = fw::testing::StdControlTest;

// The message carries the scroll code in the low word of wParam and the position in the high word,
// so a position has 16 bits. A bar of 0 means the window's own scroll bar; a control's handle
// there means that control sent it.
LRESULT Scroll(TVxStringGrid* grid, UINT message, int code, int pos = 0, LPARAM bar = 0) {
  return SendMessageA(grid->Handle(), message, MAKEWPARAM(code, pos), bar);
}

// Gives the same large area for whatever point is asked about, so a hint near (200, 150) has ample
// room and its expected place does not depend on the real screen.
fw::MonitorArea BigMonitor(POINT) {
  fw::MonitorArea area;
  area.Bounds = RECT{0, 0, 4000, 3000};
  area.WorkArea = area.Bounds;
  return area;
}

TEST_F(ScrollingTest, ThumbTrackingShowsTheLineTheThumbMapsToAndEndScrollHidesIt) {
  // Both doubles last until the test ends. With the cursor fixed at (200, 150) the hint's window
  // rectangle can be checked as exact numbers.
  const fw::ServiceDouble<POINT()> cursor(fw::CursorPos, [] { return POINT{200, 150}; });
  const fw::ServiceDouble<fw::MonitorArea(POINT)> monitor(fw::NearestMonitor, BigMonitor);
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  grid->SetColCount(300);
  grid->SetRowCount(400);
  grid->ScrollHints = shBoth;
  grid->HintColor = 0x00FFFF;
  // Thumb positions 0 to 127 are spread over the first lines a view can start on, and the 1 added
  // skips the fixed line. With 4 visible columns, say, 64 x 295 / 127 = 148.7 rounds to 149 and
  // gives column 150; position 127 gives 296, which is 300 - 4.
  const int col = MulDiv(64, 300 - grid->VisibleColCount() - 1, 127) + 1;
  const int row = MulDiv(100, 400 - grid->VisibleRowCount() - 1, 127) + 1;

  Scroll(grid, WM_HSCROLL, SB_THUMBTRACK, 64);
  THTMLHintWindow* hint = HookGrid::PainterOf(*grid).ScrollHintWindow();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(HookGrid::PainterOf(*grid).ScrollHintShown());
  EXPECT_EQ(hint->Caption(), "Col : " + std::to_string(col));
  EXPECT_EQ(hint->Color(), 0x00FFFF);
  RECT r{};
  GetWindowRect(hint->Handle(), &r);
  EXPECT_EQ(r.left, 210);  // 10 px right of the cursor, at its height
  EXPECT_EQ(r.top, 150);
  EXPECT_EQ(grid->LeftCol(), 1);  // no live scrolling without ScrollSynch

  // The handler is set after the first tracking message, so that one is not in the list. The
  // vertical message comes before the horizontal one below, hence the row first and the column
  // second.
  std::vector<int> asked;
  grid->OnScrollHint = [&](fw::TObject*, int line, std::string& text) {
    asked.push_back(line);
    text = "<b>" + std::to_string(line) + "</b>";
  };
  Scroll(grid, WM_VSCROLL, SB_THUMBTRACK, 100);
  EXPECT_EQ(hint->Caption(), "<b>" + std::to_string(row) + "</b>");
  Scroll(grid, WM_HSCROLL, SB_THUMBTRACK, 64);
  EXPECT_EQ(asked, (std::vector<int>{row, col}));

  Scroll(grid, WM_HSCROLL, SB_ENDSCROLL);
  EXPECT_FALSE(HookGrid::PainterOf(*grid).ScrollHintShown());
  EXPECT_FALSE(hint->IsShowing());

  // Only the directions asked for show hints.
  grid->ScrollHints = shVertical;
  Scroll(grid, WM_HSCROLL, SB_THUMBTRACK, 64);
  EXPECT_FALSE(HookGrid::PainterOf(*grid).ScrollHintShown());
  Scroll(grid, WM_VSCROLL, SB_THUMBTRACK, 64);
  EXPECT_TRUE(HookGrid::PainterOf(*grid).ScrollHintShown());
  Scroll(grid, WM_VSCROLL, SB_ENDSCROLL);
}

TEST_F(ScrollingTest, ScrollSynchMovesTheViewWhileTheThumbIsDragged) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  grid->SetColCount(300);
  grid->SetRowCount(400);
  grid->ScrollSynch = true;
  // Same mapping as for the hints, but here the view itself moves. Position 127 gives (400 - V -
  // 1) + 1 = 400 - V, the top row of the last page, and position 0 gives row 1, just below the
  // fixed row.
  Scroll(grid, WM_HSCROLL, SB_THUMBTRACK, 64);
  EXPECT_EQ(grid->LeftCol(), MulDiv(64, 300 - grid->VisibleColCount() - 1, 127) + 1);
  Scroll(grid, WM_VSCROLL, SB_THUMBTRACK, 127);
  EXPECT_EQ(grid->TopRow(), 400 - grid->VisibleRowCount());
  Scroll(grid, WM_VSCROLL, SB_THUMBTRACK, 0);
  EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(ScrollingTest, TheInCellScrollBarStepsByTenAndAHundredAndReportsTheCell) {
  auto* grid = Make<HookGrid>();
  grid->HandleNeeded();
  fw::TScrollBar* bar = grid->CellScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Parent(), grid);
  EXPECT_FALSE(bar->Visible());
  // No mouse has moved here, so the cell the bar belongs to is set by hand. The scroll event
  // reports this column and row, and the expected events below start with 2, 3 for that reason.
  grid->Painter().Mouse().CellScrollBarCell = TRealCell{TRealCol{2}, TDisplRow{3}};
  std::vector<std::vector<int>> events;
  grid->OnScrollCell = [&](fw::TObject*, int col, int row, int pos, int min, int max) {
    events.push_back({col, row, pos, min, max});
  };
  // The bar's handle in lParam is what tells the grid that the message concerns the cell's bar and
  // not its own vertical one.
  const LPARAM handle = reinterpret_cast<LPARAM>(bar->Handle());
  // Results are held within 0 to 50: 20 + 10 = 30, but 45 + 10 stops at 50 and 5 - 10 stops at 0.
  // A page of 100 from 0 also ends at 50, and tracking takes the position from the message, 33.
  const struct {
    int start, code, pos, expected;
  } cases[] = {
      {20, SB_LINEDOWN, 0, 30}, {45, SB_LINEDOWN, 0, 50}, {20, SB_LINEUP, 0, 10}, {5, SB_LINEUP, 0, 0},
      {20, SB_THUMBTRACK, 33, 33}, {0, SB_PAGEDOWN, 0, 50},  // the bar keeps a page inside its range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " from " + std::to_string(c.start));
    // The arguments are position, minimum and maximum. The list is cleared after this call, so an
    // event caused by the reset could not be taken for one from the message.
    bar->SetParams(c.start, 0, 50);
    events.clear();
    // The result is 1 when the bar's position changed; the messages further down that change
    // nothing return 0.
    EXPECT_EQ(Scroll(grid, WM_VSCROLL, c.code, c.pos, handle), 1);
    EXPECT_EQ(bar->Position(), c.expected);
    EXPECT_EQ(events, (std::vector<std::vector<int>>{{2, 3, c.expected, 0, 50}}));
  }
  // No change, no event; the grid itself does not scroll for the cell's bar.
  bar->SetParams(0, 0, 50);
  events.clear();
  // With 100 rows the grid has somewhere to scroll to, so a top row still at 1 shows that the
  // cell's messages did not reach its own scrolling.
  grid->SetRowCount(100);
  EXPECT_EQ(Scroll(grid, WM_VSCROLL, SB_LINEUP, 0, handle), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Scroll(grid, WM_VSCROLL, SB_ENDSCROLL, 0, handle), 0);
  EXPECT_EQ(grid->TopRow(), 1);
}

struct BarInfo {
  int max, page, pos;
  bool visible;
};

// cbSize has to be set before GetScrollInfo is called. Visibility is read from the window style,
// because SCROLLINFO does not hold it, and the zeroed structure leaves zeros if the call fills
// nothing in.
BarInfo ReadBar(TVxStringGrid* grid, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(grid->Handle(), bar, &info);
  const LONG style = GetWindowLongA(grid->Handle(), GWL_STYLE);
  const bool visible = (style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
  return {info.nMax, static_cast<int>(info.nPage), info.nPos, visible};
}

TEST_F(ScrollingTest, ProportionalBarsShowTheVisibleShareOfTheScrollableColumnsAndRows) {
  // 1 fixed and 9 normal columns of 64 px with 1 px lines in a grid 400 px wide: r = (400 - 66) / 585.
  const struct {
    // The expected values fit max + 1 = trunc(128 / (1 - r)) and page = max - 126. For r = 0.4,
    // 128 / 0.6 = 213.3 gives max 212 and page 86. The furthest thumb position, max - page + 1, is
    // then 127 in all four cases.
    int width, leftCol;
    BarInfo expected;
  } cases[] = {
      {400, 1, {297, 171, 0, true}},
      {400, 3, {297, 171, 89, true}},   // 130 px before the view: trunc(130 / 185 x 128)
      {500, 1, {494, 368, 0, true}},    // r = (500 - 66) / 585
      {300, 2, {212, 86, 29, true}},    // r = (300 - 66) / 585; trunc(65 / 285 x 128)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, c.width, 200});
    grid->HandleNeeded();
    grid->SetColCount(10);
    grid->SetDefaultColWidth(64);
    grid->SetRowCount(3);
    grid->ScrollProportional = true;
    // Left column 1 has nothing scrolled out before it, so the position is 0. Left column 3 puts
    // columns 1 and 2 before the view, 2 x 65 = 130 px.
    grid->SetLeftCol(c.leftCol);
    grid->UpdateHorzScrollBar();
    const BarInfo bar = ReadBar(grid, SB_HORZ);
    EXPECT_EQ(bar.max, c.expected.max);
    EXPECT_EQ(bar.page, c.expected.page);
    EXPECT_EQ(bar.pos, c.expected.pos);
    EXPECT_TRUE(bar.visible);
    grid->Free();
  }
}

TEST_F(ScrollingTest, AProportionalHorizontalBarHidesWhenAllColumnsFitUnlessAlwaysShown) {
  for (TScrollBarAlways always : {saNone, saVert, saHorz, saBoth}) {
    SCOPED_TRACE(static_cast<int>(always));
    // Five columns of 78 px (390) in 393 px: only the grid lines do not fit.
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 393, 200});
    grid->HandleNeeded();
    grid->SetColCount(5);
    grid->SetDefaultColWidth(78);
    grid->SetRowCount(3);
    // The lines add 5 px, so 395 px stand against 393. The bar must still stay hidden for saNone
    // and saVert, which means the lines alone do not count as columns that do not fit.
    grid->ScrollBarAlways = always;
    grid->ScrollProportional = true;
    grid->UpdateHorzScrollBar();
    EXPECT_EQ(ReadBar(grid, SB_HORZ).visible, always == saHorz || always == saBoth);
    grid->Free();
  }
}

TEST_F(ScrollingTest, AProportionalVerticalBarOnlyWhenRowsDoNotFit) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  grid->HandleNeeded();
  grid->SetDefaultRowHeight(20);
  grid->SetRowCount(30);
  grid->ScrollProportional = true;
  grid->SetTopRow(5);
  grid->UpdateVertScrollBar();
  // 1 fixed and 29 normal rows of 21 px: r = (200 - 22) / 609; 84 px above the view of 200.
  const BarInfo bar = ReadBar(grid, SB_VERT);
  // r = 178 / 609 = 0.292, and 128 / 0.708 = 180.9 gives max 179 and page 53. Rows 1 to 4 lie
  // above top row 5, 4 x 21 = 84 px, and 609 - 200 = 409 px can be scrolled.
  EXPECT_EQ(bar.max, 179);
  EXPECT_EQ(bar.page, 53);
  EXPECT_EQ(bar.pos, 26);  // trunc(84 / 409 x 128)
  EXPECT_TRUE(bar.visible);
}

// Rows added one by one while the growth's layout is held (a paste of many lines) leave the proportional bar as
// it was; the hold's end gives it what a grid of that count shows.
TEST_F(ScrollingTest, RowsGrownWhileTheLayoutIsHeldGiveTheProportionalBarOnceAtTheEnd) {
  // Both grids get the same size, row height and bar mode, so the row count's history is the one
  // difference between them. No bar update is called by hand: the count change or the end of the
  // hold has to do it.
  const auto make = [this](int rows) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grid->HandleNeeded();
    grid->SetDefaultRowHeight(20);
    grid->ScrollProportional = true;
    grid->SetRowCount(rows);
    return grid;
  };
  TVxStringGrid* grown = make(3);
  {
    // The hold lasts as long as this object. The check inside the block therefore sees the held
    // state, where the bar is still that of 3 rows, which fit; the later reads see the state after
    // release.
    const fw::PairedScope held = grown->HoldGrowthLayout();
    for (int row = 3; row < 30; ++row) grown->AddRow();
    EXPECT_FALSE(ReadBar(grown, SB_VERT).visible);
  }
  TVxStringGrid* made = make(30);
  const BarInfo want = ReadBar(made, SB_VERT);
  const BarInfo got = ReadBar(grown, SB_VERT);
  EXPECT_TRUE(got.visible);
  EXPECT_EQ(got.max, want.max);
  EXPECT_EQ(got.page, want.page);
  EXPECT_EQ(got.pos, want.pos);
}

TEST_F(ScrollingTest, TheStretchedColumnFillsTheClientWidthUpToOnePixel) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 200});
  grid->SetColCount(4);
  grid->SetDefaultColWidth(64);
  grid->ColumnSize()->SetStretch(true);  // stretches the last column
  // One pixel is left free on the right. With a client width of 400, for example, the last column
  // gets 400 - 192 - 1 = 207.
  EXPECT_EQ(grid->ColWidths(3), grid->ClientWidth() - 3 * 64 - 1);
  // Any later width change stretches again.
  grid->SetColWidths(1, 100);
  EXPECT_EQ(grid->ColWidths(3), grid->ClientWidth() - 64 - 100 - 64 - 1);
  // Wider than the client: the default width (the grid is not scrolled).
  grid->SetColWidths(0, 300);
  // The first three columns now take 300 + 100 + 64 = 464 px, more than the grid's whole width of
  // 400, so no room is left to stretch into.
  EXPECT_EQ(grid->ColWidths(3), 64);

  auto* one = Make<TVxStringGrid>(fw::TRect{0, 0, 250, 200});
  one->SetColCount(1);
  // The single column must not be a fixed one here. It takes the full client width, without the
  // spare pixel of the case above.
  one->SetFixedCols(0);
  one->ColumnSize()->StretchColumn = 0;
  one->ColumnSize()->SetStretch(true);
  EXPECT_EQ(one->ColWidths(0), one->ClientWidth());
}

TEST_F(ScrollingTest, AStretchColumnOutOfRangeRaisesOnlyWhenAskedForDirectly) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 200});
  grid->SetColCount(4);
  grid->ColumnSize()->StretchColumn = 3;
  grid->ColumnSize()->SetStretch(true);
  try {
    // Four columns have the indexes 0 to 3, so 4 is the first one out of range. The failure line
    // after the call is reached only if nothing was thrown.
    grid->StretchColumn(4);
    ADD_FAILURE() << "no error";
  } catch (const EVxGridError& e) {
    EXPECT_STREQ(e.what(), "Stretch column index out of range");
  }
  // Taking the stretch column away completes; the remaining columns are left as they are.
  const int width = grid->ColWidths(2);
  // The column set to stretch was 3, and three columns leave 0 to 2. The stretching that follows a
  // count or width change has to pass over this quietly, unlike the direct call above.
  EXPECT_NO_THROW(grid->SetColCount(3));
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_NO_THROW(grid->SetColWidths(1, 80));
  EXPECT_EQ(grid->ColWidths(2), width);
}

TEST_F(ScrollingTest, FinishingAUserSizingScalesTheOtherLinesAndFiresTheEndEvents) {
  auto* grid = Make<HookGrid>(fw::TRect{0, 0, 400, 200});
  grid->SetColCount(5);
  grid->SetDefaultColWidth(50);
  grid->SetColWidths(0, 30);
  grid->MouseActions()->SetAllColumnSize(true);
  std::vector<std::string> events;
  grid->OnEndColumnSize = [&](fw::TObject*, int col) { events.push_back("end " + std::to_string(col)); };
  grid->OnUpdateColumnSize = [&](fw::TObject*, int col, int& width) {
    events.push_back("update " + std::to_string(col) + " " + std::to_string(width));
    width = 120;
  };
  // Puts the grid in the state at the end of a user's drag of column 2, which started at 50 px.
  // The next width set for that column then counts as the end of the sizing.
  grid->Input().SetUserSizing({.Col = 2, .OldSize = 50, .FinishingCol = true});
  grid->SetColWidths(2, 100);
  // The update event is given 100, the width just set, before its handler replaces it with 120.
  EXPECT_EQ(events, (std::vector<std::string>{"end 2", "update 2 100"}));
  EXPECT_EQ(grid->ColWidths(0), 30);  // fixed columns keep their width
  // The ratio comes from the width that was set, 100 / 50 = 2, so 50 becomes 100. Had the
  // handler's 120 been used, these columns would be 120 wide.
  for (int col : {1, 3, 4}) EXPECT_EQ(grid->ColWidths(col), 100) << col;
  EXPECT_EQ(grid->ColWidths(2), 120);  // the width the update event gave, written back once
  // The sizing state must be cleared at the end, or a later width set by the program would be
  // taken for another finished drag and scale the columns again.
  EXPECT_EQ(grid->Input().UserSizing().Col, -1);
  EXPECT_FALSE(grid->Input().UserSizing().FinishingCol);

  // Rows the same way, with the rounding of the ratio.
  grid->SetRowCount(4);
  grid->SetDefaultRowHeight(20);
  grid->MouseActions()->SetAllRowSize(true);
  std::vector<int> ended;
  grid->OnEndRowSize = [&](fw::TObject*, int row) { ended.push_back(row); };
  // 25 / 20 = 1.25 turns the other normal rows from 20 into 25. Row 0 is fixed and keeps its 20.
  grid->Input().SetUserSizing({.Row = 1, .OldSize = 20, .FinishingRow = true});
  grid->SetRowHeights(1, 25);
  EXPECT_EQ(ended, (std::vector<int>{1}));
  EXPECT_EQ(grid->RowHeights(0), 20);
  EXPECT_EQ(grid->RowHeights(2), 25);
  EXPECT_EQ(grid->RowHeights(3), 25);
}

TEST_F(ScrollingTest, ASizingLineDrawnTwiceLeavesNoTrace) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 150});
  MemoryBitmap bitmap(grid->Width(), grid->Height());
  bitmap.Fill(fw::clWhite);
  // Counts the white pixels among the first 100 along x = 50 or y = 40, exactly where the lines
  // are drawn.
  const auto whiteAlong = [&](bool vertical) {
    int white = 0;
    for (int i = 0; i < 100; ++i) white += bitmap.Pixel(vertical ? 50 : i, vertical ? i : 40) == 0xFFFFFF ? 1 : 0;
    return white;
  };
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "column line" : "row line");
    // Sends the grid's drawing into the bitmap. The handle is taken away again after the second
    // drawing, so the canvas does not hold on to the bitmap's DC.
    grid->Canvas()->SetHandle(bitmap.DC());
    if (vertical) {
      grid->DrawColSizeLine(50);
    } else {
      grid->DrawRowSizeLine(40);
    }
    const int drawn = whiteAlong(vertical);
    EXPECT_LT(drawn, 100);
    EXPECT_GT(drawn, 0);  // dotted
    // XOR with the same pattern twice gives back the old pixel. The bitmap is not refilled between
    // the two rounds, so the row line also relies on the column line having gone completely.
    if (vertical) {
      grid->DrawColSizeLine(50);
    } else {
      grid->DrawRowSizeLine(40);
    }
    grid->Canvas()->SetHandle(nullptr);
    EXPECT_EQ(whiteAlong(vertical), 100);
  }
}

TEST_F(ScrollingTest, TheGridWantsCharactersUnlessEditingWithoutGotoWhenSorted) {
  auto* grid = Make<TVxStringGrid>();
  // Asks what a dialog would ask before it handles a key itself. The answer is a set of bits, so a
  // single flag is tested.
  const auto wantsChars = [&] { return (SendMessageA(grid->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0; };
  grid->SetOptions(fw::TGridOptions(grid->Options()).Exclude(fw::goEditing));
  EXPECT_TRUE(wantsChars());
  grid->Navigation()->SetAutoGotoWhenSorted(true);
  EXPECT_TRUE(wantsChars());
  // Without this flag a dialog would use the arrow keys to move the focus between controls, and
  // the grid would not get them.
  EXPECT_NE(SendMessageA(grid->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, 0);
}

TEST_F(ScrollingTest, AFreedPartnerGridIsForgotten) {
  auto* grid = Make<TVxStringGrid>();
  auto* partner = Make<TVxStringGrid>();
  grid->SyncGrid()->SetGrid(partner);
  ASSERT_EQ(grid->SyncGrid()->Grid(), partner);
  // The partner goes first while the grid still refers to it. The grid has to drop its pointer at
  // that moment, or later synchronising would use a destroyed object.
  partner->Free();
  EXPECT_EQ(grid->SyncGrid()->Grid(), nullptr);
}

}  // namespace
}  // namespace ui::testing
