// The grid's drag and drop on a real grid placed off screen: the drop target's registration and
// acceptance switches, the position check with its markers and scrolling, text, column, file and cell
// drops, the arrow windows' shapes, the drop source's drag picture, the settings' copies and the drag
// auto-scroll's timer.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/messaging/timer.h"
#include "framework/rtl/ole.h"
#include "framework/services/cursorpos.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/drag_drop_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/drag_scroll_options.h"

namespace ui::testing {
namespace {

// Opens the hooks the drag auto-scroll, the drag image and loading run through.
class ExposedGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::DragOver;
  using TVxStringGrid::Loaded;
};

// Holds a real grid on a form moved off screen and a drop target of its own that SetUp does not
// register with OLE. Tests call that target's methods directly with screen points, so no drag loop
// or mouse is needed; what concerns registration goes through the grid's own target, reached by
// TGridExchange::Of.
class DragDropGridTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    // OleInitialize also succeeds when the thread had OLE started already, and each success needs
    // its own OleUninitialize; the flag lets TearDown call it just then.
    oleStarted_ = SUCCEEDED(::OleInitialize(nullptr));
    Form()->SetBounds(-3000, -3000, 500, 300);
    grid_ = Make<ExposedGrid>(fw::TRect{0, 0, 400, 250});
    grid_->Handle();
    target_ = new TGridDropTarget(grid_);
    // The reference keeps the target alive and serves the calls made through IDropTarget, while
    // target_ is the same object for calls to its own methods. target_ is not to be used once the
    // reference is reset.
    targetRef_ = fw::ComRef<IDropTarget>::Share(target_);
  }
  // The order matters: the target and the grid, whose window may still be registered for drops, go
  // while OLE is running, and OLE is shut down last.
  void TearDown() override {
    targetRef_.Reset();
    grid_->Free();
    StdControlTest::TearDown();
    if (oleStarted_) ::OleUninitialize();
  }
  // The screen point in the middle of a cell, or at a client point.
  fw::TPoint CellPoint(int col, int row) {
    const fw::TRect r = grid_->CellRectEx(col, row);
    return grid_->ClientToScreen(fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  fw::TPoint ClientPoint(int x, int y) { return grid_->ClientToScreen(fw::TPoint{x, y}); }
  // Row 0 is filled too, so with the prefix "r" the header reads r0 and each text names the row it
  // started in. Tests that move rows rely on this.
  void FillColumn(int col, const std::string& prefix) {
    for (int row = 0; row < grid_->RowCount(); ++row) grid_->SetCells(col, row, prefix + std::to_string(row));
  }
  // Gives the marker's place in screen coordinates. Directions are 0 up, 1 down, 2 right and 3
  // left; 2 marks a drop row, 0 and 1 together mark a drop column.
  RECT ArrowRect(int direction) {
    RECT r{};
    GetWindowRect(TGridExchange::Of(*grid_).ArrowWindow(direction)->Handle(), &r);
    return r;
  }

  bool oleStarted_ = false;
  ExposedGrid* grid_ = nullptr;
  TGridDropTarget* target_ = nullptr;
  fw::ComRef<IDropTarget> targetRef_;
};

TEST_F(DragDropGridTest, DropTargetRegistersOnlyWhenAskedAndIgnoresTheSwitchesUntilLoaded) {
  EXPECT_EQ(TGridExchange::Of(*grid_).DropTarget(), nullptr);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTargetRegistered());
  TDragDropSettings* settings = grid_->DragDropSettings();
  // All three switches are off before the target is made, so finding them allowed on the new
  // target shows that registering did not copy them.
  settings->OleAcceptText = false;
  settings->OleAcceptFiles = false;
  settings->OleAcceptURLs = false;
  settings->SetOleDropTarget(true);
  ASSERT_TRUE(TGridExchange::Of(*grid_).DropTargetRegistered());
  EXPECT_TRUE(TGridExchange::Of(*grid_).DropTarget()->TextAllowed);
  EXPECT_TRUE(TGridExchange::Of(*grid_).DropTarget()->FilesAllowed);
  EXPECT_TRUE(TGridExchange::Of(*grid_).DropTarget()->LinksAllowed);
  // Used as a probe: OLE takes one target per window, so this error tells that one is registered,
  // and the failed call registers nothing.
  EXPECT_EQ(::RegisterDragDrop(grid_->Handle(), targetRef_.Get()), DRAGDROP_E_ALREADYREGISTERED);

  grid_->Loaded();  // loading copies the switches into the registered target
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTarget()->TextAllowed);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTarget()->FilesAllowed);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTarget()->LinksAllowed);

  settings->SetOleDropTarget(false);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTargetRegistered());
  // This call succeeds and leaves the fixture's own target registered, which sets up the next
  // case.
  ASSERT_EQ(::RegisterDragDrop(grid_->Handle(), targetRef_.Get()), S_OK);  // the window is free again
  // Registered elsewhere: the grid's own registration fails, and switching off leaves the other alone.
  settings->SetOleDropTarget(true);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTargetRegistered());
  settings->SetOleDropTarget(false);
  // The window still counts as registered, so switching off did not revoke a registration the grid
  // had not made itself.
  EXPECT_EQ(::RegisterDragDrop(grid_->Handle(), targetRef_.Get()), DRAGDROP_E_ALREADYREGISTERED);
  ::RevokeDragDrop(grid_->Handle());

  // The window's end takes the registration back.
  settings->SetOleDropTarget(true);
  ASSERT_TRUE(TGridExchange::Of(*grid_).DropTargetRegistered());
  const HWND window = grid_->Handle();
  grid_->Free();
  // TearDown frees grid_, so a new grid has to stand in for the one just freed. target_ was made
  // for the old grid and is not called after this.
  grid_ = Make<ExposedGrid>(fw::TRect{0, 0, 400, 250});
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(DragDropGridTest, SettingsCopiesBypassTheWritersAndScrollOptionsCopyAllValues) {
  // The rich text switch belongs to the whole process; its value is kept here and put back below,
  // so that other tests find it as it was.
  const bool richBefore = RichTextDrag();
  TDragDropSettings other(nullptr);
  other.SetOleDropTarget(true);
  other.SetOleDropRTF(true);
  other.SetShowCells(false);
  other.OleColumnReorder = true;
  // Setting OleDropRTF on the other object may have turned the switch on, so it is turned off
  // before the copy. A copy that went through the writer would turn it on again and be noticed.
  SetRichTextDrag(false);
  grid_->SetDragDropSettings(&other);
  TDragDropSettings* settings = grid_->DragDropSettings();
  EXPECT_TRUE(settings->OleDropTarget());
  EXPECT_TRUE(settings->OleDropRTF());
  EXPECT_FALSE(settings->ShowCells());
  EXPECT_TRUE(settings->OleColumnReorder);
  EXPECT_FALSE(TGridExchange::Of(*grid_).DropTargetRegistered());  // nothing registered
  EXPECT_FALSE(RichTextDrag());                 // and the process-wide switch untouched
  SetRichTextDrag(richBefore);

  TDragScrollOptions options;
  options.Active = true;
  options.Delays.InitialDelay = 10;
  options.Delays.RepeatDelay = 20;
  options.Margins.TopMargin = 1;
  options.Margins.RightMargin = 4;
  grid_->SetDragScrollOptions(&options);
  // Points at the grid's own options, not at the local object, so the checks read what was copied.
  // The numbers differ from one another so that a mixed-up delay or margin would show.
  const TDragScrollOptions* copied = grid_->DragScrollOptions();
  EXPECT_TRUE(copied->Active);
  EXPECT_EQ(copied->Delays.InitialDelay, 10u);
  EXPECT_EQ(copied->Delays.RepeatDelay, 20u);
  EXPECT_EQ(copied->Margins.TopMargin, 1);
  EXPECT_EQ(copied->Margins.RightMargin, 4);
  // Assigning an object of an unrelated class must neither fail nor reset anything; Active is read
  // again to show it.
  grid_->DragScrollOptions()->Assign(grid_->DragDropSettings());  // another class: ignored
  EXPECT_TRUE(copied->Active);
}

TEST_F(DragDropGridTest, ArrowWindowsAreBarePopupsShapedAsArrows) {
  struct Case {
    int direction;
    POINT inside[2];
    POINT outside[2];
  };
  // Points are in window coordinates. Those inside lie on the arrow's axis, x = 5 for up and down
  // and y = 5 for right and left; those outside lie off it, beside the shaft or the head.
  const Case cases[] = {
      {0, {{5, 1}, {5, 7}}, {{1, 8}, {9, 1}}},  // up
      {1, {{5, 2}, {5, 6}}, {{1, 1}, {1, 7}}},  // down
      {2, {{2, 5}, {6, 5}}, {{2, 1}, {7, 1}}},  // right
      {3, {{6, 5}, {2, 5}}, {{6, 1}, {1, 1}}},  // left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    TArrowWindow* arrow = TGridExchange::Of(*grid_).ArrowWindow(c.direction);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Direction(), c.direction);
    EXPECT_EQ(arrow->Color(), 0x00FF00);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(arrow->Handle(), GWL_STYLE));
    // The mask keeps four style bits and expects WS_POPUP alone, which rules out a child window, a
    // border and a caption in one comparison.
    EXPECT_EQ(style & (WS_POPUP | WS_CHILD | WS_BORDER | WS_CAPTION), static_cast<DWORD>(WS_POPUP));
    EXPECT_FALSE(IsWindowVisible(arrow->Handle()));
    // GetWindowRgn copies into a region that must exist beforehand, so an empty one is made; the
    // copy belongs to the test, which deletes it.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(arrow->Handle(), region), ERROR);
    for (const POINT& p : c.inside) EXPECT_TRUE(PtInRegion(region, p.x, p.y)) << p.x << "," << p.y;
    for (const POINT& p : c.outside) EXPECT_FALSE(PtInRegion(region, p.x, p.y)) << p.x << "," << p.y;
    DeleteObject(region);
  }
}

TEST_F(DragDropGridTest, DragOverRefusesFixedRowsAndMarksTheDropRow) {
  bool allow = true;
  // Starts at -2, which is no cell and also differs from the -1 used for a place outside the
  // cells, so an event that never came would be noticed.
  int overRow = -2;
  int overCol = -2;
  grid_->OnOleDragOver = [&](fw::TObject*, int ARow, int ACol, bool&) {
    overRow = ARow;
    overCol = ACol;
  };
  target_->DragOverPoint(CellPoint(2, 0), allow, kOfferedText);
  EXPECT_FALSE(allow);
  // The event is told of the header row even though the drop is refused there.
  EXPECT_EQ(overRow, 0);
  EXPECT_FALSE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());

  target_->DragOverPoint(CellPoint(2, 3), allow, kOfferedText);
  EXPECT_TRUE(allow);
  EXPECT_EQ(overCol, 2);
  ASSERT_TRUE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());
  const fw::TPoint cellTop =
      grid_->ClientToScreen(fw::TPoint{grid_->CellRectEx(2, 3).Left, grid_->CellRectEx(2, 3).Top});
  // The right arrow stands 10 pixels left of the cell, level with its top, so that it points at
  // the row the drop goes to.
  EXPECT_EQ(ArrowRect(2).left, cellTop.X - 10);
  EXPECT_EQ(ArrowRect(2).top, cellTop.Y);

  // Files make any point acceptable; the event may refuse.
  target_->DragOverPoint(ClientPoint(390, 5), allow, kOfferedFiles);
  EXPECT_TRUE(allow);
  // The handler's refusal has the last word: the same cell was accepted for text a moment ago, and
  // now the marker disappears as well.
  grid_->OnOleDragOver = [](fw::TObject*, int, int, bool& Allow) { Allow = false; };
  target_->DragOverPoint(CellPoint(2, 3), allow, kOfferedText);
  EXPECT_FALSE(allow);
  EXPECT_FALSE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());
  grid_->OnOleDragOver = nullptr;

  // A single row kept as header with FixedRowAlways takes the drop; the marker stands at row 1.
  grid_->SetFixedRowAlways(true);
  grid_->SetRowCount(1);
  target_->DragOverPoint(CellPoint(2, 0), allow, kOfferedText);
  // Row 0 was refused at the start of this test; it is accepted here because no other row is left
  // to take the drop.
  EXPECT_TRUE(allow);
  target_->DragLeft();
  EXPECT_FALSE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());
}

TEST_F(DragDropGridTest, DragOverScrollsDownEachStepAndSidewaysEveryOtherTick) {
  // Far more rows and columns than the 400 by 250 grid can show, so there is room to scroll both
  // ways.
  grid_->SetRowCount(50);
  grid_->SetColCount(30);
  bool allow = true;
  const int top = grid_->TopRow();
  // The partly shown row at the bottom edge.
  const fw::TPoint bottomEdge = ClientPoint(100, grid_->ClientRect().Bottom - 2);
  int col = -1;
  int row = -1;
  grid_->CellAtScreenPoint(bottomEdge, col, row);
  // VisibleRowCount leaves out the row cut off by the bottom edge, so that row's index is the top
  // row plus the count.
  ASSERT_EQ(row, top + grid_->VisibleRowCount());
  // Downward scrolling does not wait for the timer: each call moves one row.
  for (int step = 1; step <= 3; ++step) {
    target_->DragOverPoint(bottomEdge, allow, kOfferedText);
    EXPECT_EQ(grid_->TopRow(), top + step);
  }
  // The counter's parity decides: even steps sideways once and makes it odd until the timer ticks.
  if (TGridExchange::Of(*grid_).DragScrollCounter() % 2 != 0) TGridExchange::Of(*grid_).StepDragScrollCounter();
  const int left = grid_->LeftCol();
  const auto overNextColumn = [&] {
    target_->DragOverPoint(ClientPoint(grid_->ClientRect().Right - 2, 50), allow, kOfferedText);
  };
  // With the counter even, the first call scrolls and makes it odd, the second finds it odd and
  // stays, and the timer message makes it even again so that the third scrolls. The left column
  // goes from left to left + 1, left + 1 and left + 2.
  overNextColumn();
  EXPECT_EQ(grid_->LeftCol(), left + 1);
  overNextColumn();
  EXPECT_EQ(grid_->LeftCol(), left + 1);
  // Sent directly, the message is handled before the call returns, so the test does not wait for a
  // real tick.
  SendMessageA(grid_->Handle(), WM_TIMER, 111, 0);  // the grid's timer advances the counter
  overNextColumn();
  EXPECT_EQ(grid_->LeftCol(), left + 2);
}

TEST_F(DragDropGridTest, TextDropInsertsRowsBetweenOrAppendsBelowTheLastRow) {
  TDragDropSettings* settings = grid_->DragDropSettings();
  settings->OleInsertRows = true;
  FillColumn(1, "r");
  std::vector<std::string> drops;
  grid_->OnOleDrop = [&](fw::TObject*, int ARow, int ACol, const std::string& Data, bool&) {
    drops.push_back(std::to_string(ARow) + "," + std::to_string(ACol) + " " + Data);
  };
  target_->DropText(CellPoint(1, 3), "x");
  EXPECT_EQ(drops, (std::vector<std::string>{"3,1 x"}));
  // The grid had ten rows. The new one goes in at row 3, so r2 stays in row 2, r3 moves to row 4,
  // and the selection lands on the inserted row.
  EXPECT_EQ(grid_->RowCount(), 11);
  EXPECT_EQ(grid_->Cells(1, 2), "r2");
  EXPECT_EQ(grid_->Cells(1, 4), "r3");  // the rows from the drop row on moved down
  EXPECT_EQ(grid_->Selection().Top, 3);

  // Below the last row with entire rows and appending: a row is added at the end.
  grid_->SetRowCount(5);
  FillColumn(1, "s");
  settings->OleEntireRows = true;
  settings->OleAppendRows = true;
  const fw::TPoint below = ClientPoint(100, grid_->CellRectEx(1, 4).Bottom + 10);
  bool allow = true;
  target_->DragOverPoint(below, allow, kOfferedText);
  EXPECT_TRUE(allow);
  ASSERT_TRUE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());
  // For an append the marker stands at the bottom edge of the last row, where the new row will
  // begin.
  EXPECT_EQ(ArrowRect(2).top, grid_->ClientToScreen(fw::TPoint{0, grid_->CellRectEx(1, 4).Bottom}).Y);
  drops.clear();
  target_->DropText(below, "y");
  // The event names row 4, the last row there is, because it comes before the row is added and may
  // still refuse it. The added row is 5, and that is the one selected.
  EXPECT_EQ(drops, (std::vector<std::string>{"4,1 y"}));
  EXPECT_EQ(grid_->RowCount(), 6);
  EXPECT_EQ(grid_->Cells(1, 4), "s4");
  EXPECT_EQ(grid_->Selection().Top, 5);
  EXPECT_FALSE(TGridExchange::Of(*grid_).ArrowWindow(2)->ArrowShown());

  // Refused by the event: nothing inserted.
  grid_->OnOleDrop = [](fw::TObject*, int, int, const std::string&, bool& Allow) { Allow = false; };
  target_->DropText(CellPoint(1, 2), "z");
  // The refusal comes before any row is inserted, so the count stays at six although OleInsertRows
  // and OleAppendRows are both on.
  EXPECT_EQ(grid_->RowCount(), 6);

  // Two lines below the last row of an editable grid: two rows are added and the text is pasted into them.
  grid_->OnOleDrop = nullptr;
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
  const fw::TPoint belowAll = ClientPoint(100, grid_->CellRectEx(1, 5).Bottom + 10);
  target_->DropText(belowAll, "a\tb\r\nc\td");
  // Six rows plus one for each of the two lines makes eight. Tabs split each line into columns 1
  // and 2, and the selection covers the pasted block, rows 6 to 7.
  ASSERT_EQ(grid_->RowCount(), 8);
  EXPECT_EQ(grid_->Cells(1, 6) + grid_->Cells(2, 6) + grid_->Cells(1, 7) + grid_->Cells(2, 7), "abcd");
  EXPECT_EQ(grid_->Selection().Top, 6);
  EXPECT_EQ(grid_->Selection().Bottom, 7);
  EXPECT_EQ(grid_->Selection().Right, 2);
}

// Five columns whose headers read A to E; the call gives the headers in their shown order.
std::function<std::string()> LetterColumns(TVxStringGrid* grid) {
  grid->SetColCount(5);
  for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, std::string(1, static_cast<char>('A' + col)));
  // The returned function reads the header afresh on every call, so one made before a drop shows
  // the order after it. It keeps the grid's pointer and must not outlive the grid.
  return [grid] {
    std::string text;
    for (int col = 0; col < grid->ColCount(); ++col) text += grid->Cells(col, 0);
    return text;
  };
}

// The nodes' marks stand in column 0: a column dropped there, or column 0 dropped elsewhere, moves nothing while
// the grid has nodes; the others still reorder.
TEST_F(DragDropGridTest, ColumnDropNeitherTakesNorLandsOnTheNodeColumn) {
  const auto header = LetterColumns(grid_);
  grid_->AddNode(2, 2);
  grid_->DragDropSettings()->OleColumnReorder = true;
  target_->DropColumn(CellPoint(0, 0), 2);
  EXPECT_EQ(header(), "ABCDE");
  target_->DropColumn(CellPoint(3, 0), 0);
  EXPECT_EQ(header(), "ABCDE");
  EXPECT_TRUE(grid_->RowIsNode(2));
  target_->DropColumn(CellPoint(3, 0), 1);
  // Taking B out leaves ACDE, and putting it in at index 3 gives ACDBE: the dropped column ends up
  // at the index it was dropped on.
  EXPECT_EQ(header(), "ACDBE");
  EXPECT_TRUE(grid_->RowIsNode(2));
}

TEST_F(DragDropGridTest, ColumnDropReordersTheColumnsAlsoRightOfTheLastOne) {
  const auto header = LetterColumns(grid_);
  std::vector<std::string> drops;
  grid_->OnOleDropCol = [&](fw::TObject*, int ARow, int ACol, int DropCol) {
    drops.push_back(std::to_string(ARow) + " " + std::to_string(ACol) + "->" + std::to_string(DropCol));
  };
  target_->DropColumn(CellPoint(3, 0), 1);
  // The handler runs for this drop as well; the list checked below has "0 1->3" twice, once
  // without and once with reordering.
  EXPECT_EQ(header(), "ABCDE");  // without OleColumnReorder only the event tells
  grid_->DragDropSettings()->OleColumnReorder = true;
  target_->DropColumn(CellPoint(3, 0), 1);
  EXPECT_EQ(header(), "ACDBE");
  const fw::TPoint rightOfLast = ClientPoint(grid_->CellRectEx(4, 0).Right + 20, 10);
  target_->DropColumn(rightOfLast, 1);
  // Right of the last column counts as column 4. Column 1 is C by now, so ACDBE becomes ADBEC.
  EXPECT_EQ(header(), "ADBEC");
  EXPECT_EQ(drops, (std::vector<std::string>{"0 1->3", "0 1->3", "0 1->4"}));
  EXPECT_TRUE(grid_->EnhRowColMove);

  // The markers of a column drag: right of the last column is allowed at its right edge.
  bool allow = false;
  // A column drag offers text too. The column's rule must win, otherwise the cell in row 3 below
  // would be accepted as it is for plain text.
  target_->DragOverPoint(rightOfLast, allow, kOfferedColumn | kOfferedText);
  EXPECT_TRUE(allow);
  EXPECT_TRUE(TGridExchange::Of(*grid_).ArrowWindow(0)->ArrowShown());
  EXPECT_TRUE(TGridExchange::Of(*grid_).ArrowWindow(1)->ArrowShown());
  target_->DragOverPoint(CellPoint(2, 3), allow, kOfferedColumn | kOfferedText);
  EXPECT_FALSE(allow);  // a column only lands in the header row
}

TEST_F(DragDropGridTest, OneDroppedFileIsReadAsCsvByItsNameAndTwoDoNothing) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string name = std::string(folder) + "g77drop.csv.txt";
  {
    // Binary mode keeps \r\n as written; in text mode Windows would turn each \n into another
    // \r\n. The enclosing block closes the file before the grid reads it.
    std::ofstream file(name, std::ios::binary);
    file << "a,b\r\nc,d\r\n";
  }
  fw::TStringList names;
  names.Add(name);
  // The same name twice is enough, since it is the number of files that matters: with two, not
  // even the event is raised.
  names.Add(name);
  int events = 0;
  grid_->OnOleDropFile = [&](fw::TObject*, int, int, const std::string&, bool&) { ++events; };
  target_->DropFiles(CellPoint(1, 1), &names);
  EXPECT_EQ(events, 0);

  names.Delete(1);
  grid_->OnOleDropFile = [&](fw::TObject*, int ARow, int ACol, const std::string& FileName, bool& Allow) {
    ++events;
    EXPECT_EQ(ARow, 1);
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(FileName, name);
    // Refusing here must leave the file unread, which is checked by looking for "d" in every cell.
    Allow = false;
  };
  target_->DropFiles(CellPoint(1, 1), &names);
  EXPECT_EQ(events, 1);
  grid_->OnOleDropFile = nullptr;
  const auto holds = [&](const std::string& text) {
    for (int row = 0; row < grid_->RowCount(); ++row) {
      for (int col = 0; col < grid_->ColCount(); ++col) {
        if (grid_->Cells(col, row) == text) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(holds("d"));

  std::vector<std::string> asked;
  grid_->OnOleDrop = [&](fw::TObject*, int ARow, int ACol, const std::string& Data, bool&) {
    asked.push_back(std::to_string(ARow) + "," + std::to_string(ACol) + " " + Data);
  };
  target_->DropFiles(CellPoint(1, 1), &names);
  // With OnOleDrop as the only handler, the file's name arrives as its data and the position is
  // -1,-1 rather than the cell under the point.
  EXPECT_EQ(asked, (std::vector<std::string>{"-1,-1 " + name}));
  EXPECT_TRUE(holds("a"));
  // A cell holding exactly "d" shows that the lines were split at the commas; otherwise the text
  // would be "c,d".
  EXPECT_TRUE(holds("d"));
  std::remove(name.c_str());
}

TEST_F(DragDropGridTest, LinksAndRichTextGoIntoTheCellUnlessRefused) {
  std::string asked;
  grid_->OnOleDropURL = [&](fw::TObject*, int ARow, int ACol, const std::string& URL, bool& Allow) {
    asked = std::to_string(ARow) + "," + std::to_string(ACol) + " " + URL;
    Allow = URL != "http://refused";
  };
  target_->DropLink(CellPoint(2, 3), "http://example.org");
  // Events give the row before the column while CellPoint takes the column first, so the point (2,
  // 3) is reported as "3,2".
  EXPECT_EQ(asked, "3,2 http://example.org");
  EXPECT_EQ(grid_->Cells(2, 3), "http://example.org");
  target_->DropLink(CellPoint(2, 4), "http://refused");
  EXPECT_EQ(grid_->Cells(2, 4), "");
  grid_->OnOleDrop = [&](fw::TObject*, int, int, const std::string& Data, bool&) { asked = Data; };
  target_->DropRichText(CellPoint(1, 1), "{\\rtf1 x}");
  EXPECT_EQ(asked, "{\\rtf1 x}");
  // Rich text is stored as its source, markup included, not as the plain text it would show.
  EXPECT_EQ(grid_->Cells(1, 1), "{\\rtf1 x}");
}

// While every normal row is hidden and the header row is kept alone, nothing dropped on the header lands there,
// text, a link or rich text alike: the column titles stay, and the hidden rows come back holding their own texts.
TEST_F(DragDropGridTest, ADropOnTheHeaderRowLeftAloneLeavesTheTitlesWhateverIsDropped) {
  // The lambdas capture nothing, so they convert to plain function pointers, and the target and
  // the point are passed in.
  const struct {
    const char* Name;
    void (*Drop)(TGridDropTarget* target, fw::TPoint at);
  } drops[] = {
      {"text", [](TGridDropTarget* t, fw::TPoint at) { t->DropText(at, "dropped"); }},
      {"link", [](TGridDropTarget* t, fw::TPoint at) { t->DropLink(at, "http://example.org"); }},
      {"rich text", [](TGridDropTarget* t, fw::TPoint at) { t->DropRichText(at, "{\\rtf1 x}"); }},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.Name);
    // Every round sets up the rows and texts anew, so a drop that went wrong in one round does not
    // spoil the next.
    grid_->SetFixedRowAlways(false);
    grid_->SetRowCount(4);
    FillColumn(1, "c");
    // Has to follow FillColumn, which writes c0 into the header as well.
    grid_->SetCells(1, 0, "Title");
    grid_->HideRows(1, 3);
    ASSERT_EQ(grid_->RowCount(), 1);
    drop.Drop(target_, CellPoint(1, 0));
    EXPECT_EQ(grid_->Cells(1, 0), "Title");
    EXPECT_EQ(grid_->RowCount(), 1);
    grid_->UnhideRows(1, 3);
    ASSERT_EQ(grid_->RowCount(), 4);
    // Comparing each row with its own text catches a drop that reached a hidden row as well as
    // rows returning in the wrong order.
    for (int row = 1; row < 4; ++row) EXPECT_EQ(grid_->Cells(1, row), "c" + std::to_string(row));
  }
}

// With a column hidden before it, the shown cell under the point takes the text, not the cell of the store at
// the shown column's index.
TEST_F(DragDropGridTest, ALinkDroppedRightOfAHiddenColumnGoesIntoTheShownCell) {
  grid_->HideColumn(1);
  target_->DropLink(CellPoint(2, 3), "http://example.org");
  // With store column 1 hidden, the shown columns 0, 1 and 2 are store columns 0, 2 and 3. The
  // drop is aimed by the shown index, and Cells reads by the store's.
  EXPECT_EQ(grid_->Cells(3, 3), "http://example.org");
  EXPECT_EQ(grid_->Cells(2, 3), "");
}

TEST_F(DragDropGridTest, CellsDroppedOutsideTheCellsAreRefused) {
  // The formats are registered first, because the data object below is filled under the one
  // CellsDragFormat returns.
  RegisterDragFormats();
  FillColumn(1, "c");
  auto* made = new TTestDataObject;
  made->Add(static_cast<CLIPFORMAT>(CellsDragFormat()), {2, 0, 0, 0, 1, 2});
  made->AddFiles({"notes.bin"}, false);
  const auto data = fw::ComRef<IDataObject>::Share(made);
  const fw::TPoint outside = ClientPoint(grid_->CellRectEx(grid_->ColCount() - 1, 1).Right + 20, 30);
  const POINTL at{outside.X, outside.Y};
  // OLE passes the effect both ways: the allowed ones go in and the chosen one comes out. That is
  // why it is set again before Drop, after DragEnter has overwritten it.
  DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  ASSERT_EQ(targetRef_->DragEnter(data.Get(), MK_LBUTTON, at, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
  effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  ASSERT_EQ(targetRef_->Drop(data.Get(), 0, at, &effect), S_OK);
  // Entering answered with a move although the point was already outside the cells; the position
  // is what refuses the drop itself, and column 1 keeps its texts.
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  for (int row = 0; row < grid_->RowCount(); ++row) EXPECT_EQ(grid_->Cells(1, row), "c" + std::to_string(row));
}

TEST_F(DragDropGridTest, DropSourceMovesTheHeaderImageOrFreesTheCellPicture) {
  TGridDropSource* source = TGridExchange::Of(*grid_).DropSource();
  ASSERT_NE(source, nullptr);
  // Stands in for the cursor's position while this object lives, so the result does not depend on
  // where the mouse really is.
  const fw::ServiceDouble<POINT()> cursor(fw::CursorPos, [] { return POINT{-2500, -2600}; });
  grid_->DragDropSettings()->SetShowCells(false);
  THeaderDragButton* header = TGridExchange::Of(*grid_).HeaderDragButton();
  header->SetBounds(0, 0, 60, 20);
  source->DragStep();
  RECT r{};
  GetWindowRect(header->Handle(), &r);
  EXPECT_EQ(r.left, -2500);
  // The header image hangs with its lower left corner at the cursor, so it is the bottom, not the
  // top, that equals -2600.
  EXPECT_EQ(r.bottom, -2600);

  grid_->DragDropSettings()->SetShowCells(true);
  // DragImageWindow gives a reference to the grid's own slot, so the picture window can be put
  // there without starting a drag.
  TGridExchange::Of(*grid_).DragImageWindow() = fw::Create<fw::TForm>(Form());
  TGridExchange::Of(*grid_).DragImageWindow()->SetBounds(0, 0, 30, 30);
  TGridExchange::Of(*grid_).DragImageWindow()->Handle();
  source->DragStep();
  GetWindowRect(TGridExchange::Of(*grid_).DragImageWindow()->Handle(), &r);
  // The cell picture is kept 4 pixels right of and below the cursor: -2500 + 4 = -2496 and -2600 +
  // 4 = -2596.
  EXPECT_EQ(r.left, -2496);
  EXPECT_EQ(r.top, -2596);
  // No escape and no mouse button held means the button was let go, so the source answers with a
  // drop. The same call ends the picture, leaving the slot null.
  EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
  EXPECT_EQ(TGridExchange::Of(*grid_).DragImageWindow(), nullptr);
}

TEST_F(DragDropGridTest, DragAutoScrollArmsItsTimerThenStepsAtTheRepeatDelay) {
  grid_->SetRowCount(30);
  bool accept = true;
  grid_->DragOver(nullptr, 100, grid_->Height() - 10, fw::dsDragMove, accept);
  EXPECT_EQ(HookGrid::PainterOf(*grid_).DragScrollTimerObject(), nullptr);  // inactive by default

  TDragScrollOptions* options = grid_->DragScrollOptions();
  options->Active = true;
  options->Delays.InitialDelay = 700;
  options->Delays.RepeatDelay = 90;
  // Same point as before, 10 pixels above the bottom edge; this time the options are active, so a
  // timer is made and starts with the initial delay.
  grid_->DragOver(nullptr, 100, grid_->Height() - 10, fw::dsDragMove, accept);
  fw::TTimer* timer = HookGrid::PainterOf(*grid_).DragScrollTimerObject();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Interval(), 700u);
  EXPECT_TRUE(timer->Enabled());

  const int top = grid_->TopRow();
  // The tick is called by hand, so nothing waits for 700 ms. The first one both scrolls a row and
  // changes the interval to the repeat delay.
  grid_->DragScrollTimer(timer);
  EXPECT_EQ(timer->Interval(), 90u);
  EXPECT_EQ(grid_->TopRow(), top + 1);
  // Counts the tick already made above. The limit of 100 ends the loop if scrolling should ever
  // stop short of the last row.
  int ticks = 1;
  while (grid_->TopRow() + grid_->VisibleRowCount() < grid_->RowCount() && ticks < 100) {
    grid_->DragScrollTimer(timer);
    ++ticks;
  }
  const int last = grid_->TopRow();
  EXPECT_EQ(ticks, last - top);  // one row per tick
  grid_->DragScrollTimer(timer);
  EXPECT_EQ(grid_->TopRow(), last);  // no rows left

  grid_->DragOver(nullptr, 100, 100, fw::dsDragMove, accept);  // out of the margins
  // Leaving the margins does away with the timer object instead of just stopping it, so the
  // pointer held in timer is not used after this.
  EXPECT_EQ(HookGrid::PainterOf(*grid_).DragScrollTimerObject(), nullptr);
}

}  // namespace
}  // namespace ui::testing
