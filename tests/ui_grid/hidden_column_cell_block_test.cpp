// The cell-format clipboard and the cell drop between two grids that hide different columns, through real
// messages: the block carries the cells the user sees in the source, each read at its real column, and lands
// on the shown columns of the target, each written at its real column; a hidden column keeps its cells on
// both sides.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/ole.h"
#include "framework/services/keystate.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/source_data_object.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

constexpr int kBlockCols = 6;
constexpr int kRows = 6;
constexpr fw::TColor kMarked = 0x2040C0;

class HiddenColumnCellBlockTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    Form()->SetBounds(0, 0, 900, 320);
    source_ = MakeGrid(0, "c");
    target_ = MakeGrid(440, "t");
    Form()->Show();
    ProcessMessages();
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
    if (oleStarted_) ::OleUninitialize();
  }

  // Every cell holds its grid's letter and its real address ("c3r2").
  TVxStringGrid* MakeGrid(int left, const std::string& letter) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{left, 0, left + 420, 260});
    grid->SetColCount(kBlockCols);
    grid->SetRowCount(kRows);
    grid->SetDefaultRowHeight(30);
    grid->SetDefaultColWidth(64);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goRangeSelect});
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Navigation()->SetAllowFmtClipboard(true);
    for (int col = 0; col < kBlockCols; ++col) {
      for (int row = 0; row < kRows; ++row) grid->SetCells(col, row, letter + Address(col, row));
    }
    grid->Handle();
    return grid;
  }
  static std::string Address(int col, int row) { return std::to_string(col) + "r" + std::to_string(row); }

  // The texts of a grid's row, by real column.
  static std::vector<std::string> RowTexts(TVxStringGrid* grid, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < kBlockCols; ++col) texts.push_back(grid->Cells(col, row));
    return texts;
  }

  fw::TPoint Middle(TVxStringGrid* grid, int displCol, int row) {
    const fw::TRect r = grid->CellRect(displCol, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // A selection drawn with the mouse from one shown cell to another.
  void DragSelect(TVxStringGrid* grid, int fromCol, int fromRow, int toCol, int toRow) {
    // A press in the current cell would edit it.
    if (grid->Col() == fromCol && grid->Row() == fromRow) grid->MoveToCell(fromCol + 1, fromRow + 1);
    const fw::TPoint from = Middle(grid, fromCol, fromRow);
    const fw::TPoint to = Middle(grid, toCol, toRow);
    grid->SetFocus();
    SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.X, from.Y));
    SendMessageA(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.X, to.Y));
    SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.X, to.Y));
    ProcessMessages();
  }
  void PressWithControl(TVxStringGrid* grid, WORD key) {
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                            [](int k) -> SHORT { return k == VK_CONTROL ? SHORT(-32768) : 0; });
    SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  // Ctrl+C over the source's shown cells drawn from (left, top) to (right, bottom).
  void CopyFromSource(int left, int top, int right, int bottom) {
    DragSelect(source_, left, top, right, bottom);
    ASSERT_EQ(source_->Selection(), (fw::TGridRect{left, top, right, bottom}));
    PressWithControl(source_, 'C');
  }
  // Ctrl+V at the target's shown cell.
  void PasteIntoTarget(int col, int row) {
    DragSelect(target_, col, row, col, row);
    PressWithControl(target_, 'V');
  }

  // The source hides real column 2 and marks two of the cells the user sees: a colour on real column 3 and a
  // check box on real column 4; the hidden column's cell carries a colour of its own that must stay behind.
  void ArrangeSource() {
    source_->SetCellBrushColor(3, 1, kMarked);
    source_->CreateCellGraphic(4, 2)->CellType = ctDataCheckBox;
    source_->SetCellBrushColor(2, 1, 0x00FF00);
    source_->HideColumn(2);
  }
  // What the target holds after the source's shown cells (display 1 .. 3, rows 1 .. 2: real 1, 3, 4) landed
  // at display column 1, row 3, with its real column 1 hidden (display 1 .. 3: real 2, 3, 4).
  void ExpectLanded() {
    EXPECT_EQ(RowTexts(target_, 3), (std::vector<std::string>{"t0r3", "t1r3", "c1r1", "c3r1", "c4r1", "t5r3"}));
    EXPECT_EQ(RowTexts(target_, 4), (std::vector<std::string>{"t0r4", "t1r4", "c1r2", "c3r2", "c4r2", "t5r4"}));
    EXPECT_EQ(target_->GetCellBrushColor(3, 3), kMarked);
    EXPECT_TRUE(target_->HasCheckBox(4, 4));
    EXPECT_FALSE(target_->HasCheckBox(3, 4));
    // The hidden column of the target got nothing, also no properties.
    EXPECT_FALSE(target_->HasCellProperties(1, 3));
    EXPECT_FALSE(target_->HasCheckBox(1, 4));
  }

  bool oleStarted_ = false;
  TVxStringGrid* source_ = nullptr;
  TVxStringGrid* target_ = nullptr;
};

TEST_F(HiddenColumnCellBlockTest, CellsCopiedAndPastedBetweenGridsHidingOtherColumnsAreTheShownOnes) {
  ArrangeSource();
  CopyFromSource(1, 1, 3, 2);
  target_->HideColumn(1);
  PasteIntoTarget(1, 3);
  ExpectLanded();

  // Cut takes the shown cells' texts and properties; the hidden column between keeps both.
  PressWithControl(source_, 'X');
  EXPECT_EQ(RowTexts(source_, 1), (std::vector<std::string>{"c0r1", "", "c2r1", "", "", "c5r1"}));
  EXPECT_FALSE(source_->HasCellProperties(3, 1));
  EXPECT_FALSE(source_->HasCheckBox(4, 2));
  EXPECT_EQ(source_->GetCellBrushColor(2, 1), 0x00FF00);
}

TEST_F(HiddenColumnCellBlockTest, CellsDraggedOntoAGridHidingAnotherColumnLandOnItsShownColumns) {
  ArrangeSource();
  DragSelect(source_, 1, 1, 3, 2);
  // What a drag of the selection offers, as the drag start makes it: the selection's text and its cells.
  fw::TMemoryStream block;
  const fw::TGridRect from = source_->Selection();
  source_->WriteCellBlock(TGridRect{from.Left, from.Top, from.Right, from.Bottom}, &block);
  std::string text;
  source_->GetSelectionAsText(text);
  EXPECT_EQ(text, "c1r1\tc3r1\tc4r1\r\nc1r2\tc3r2\tc4r2");

  target_->HideColumn(1);
  oleStarted_ = SUCCEEDED(::OleInitialize(nullptr));
  RegisterDragFormats();
  const auto data = fw::ComRef<IDataObject>::Share(new TSourceDataObject(text, &block, -1, std::string()));
  const auto dropTarget = fw::ComRef<IDropTarget>::Share(new TGridDropTarget(target_));
  const fw::TPoint middle = target_->ClientToScreen(Middle(target_, 1, 3));
  const POINTL at{middle.X, middle.Y};
  DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  ASSERT_EQ(dropTarget->DragEnter(data.Get(), MK_LBUTTON, at, &effect), S_OK);
  effect = DROPEFFECT_COPY;
  ASSERT_EQ(dropTarget->Drop(data.Get(), 0, at, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  ExpectLanded();
}

TEST_F(HiddenColumnCellBlockTest, ACutOfDisjunctColumnsClearsTheSelectedColumnsBehindAHiddenOne) {
  source_->MouseActions()->SetDisjunctColSelect(true);
  source_->HideColumn(1);
  // A click on display column 3 (real 4) selects that column alone.
  DragSelect(source_, 3, 2, 3, 2);
  ASSERT_TRUE(source_->GetColSelect(3));
  PressWithControl(source_, 'X');
  EXPECT_EQ(RowTexts(source_, 2), (std::vector<std::string>{"c0r2", "c1r2", "c2r2", "c3r2", "", "c5r2"}));
}

TEST_F(HiddenColumnCellBlockTest, ACutKeepsAMergedAreaItHoldsOnlyInPart) {
  // Real 2 .. 3 rows 1 .. 2, its base in the hidden column; real 4 .. 5 rows 1 .. 2, wholly in the cut.
  source_->MergeCells(2, 1, 2, 2);
  source_->MergeCells(4, 1, 2, 2);
  source_->HideColumn(2);
  // Display 1 .. 4 are real 1, 3 .. 5; drawn towards a plain cell, which stays the current one.
  DragSelect(source_, 1, 1, 4, 3);
  ASSERT_EQ(source_->Selection(), (fw::TGridRect{1, 1, 4, 3}));
  PressWithControl(source_, 'X');
  // The area's text went with the cut (it was copied from its base); the area stays whole. The split area's
  // covered cell shows its own text again.
  EXPECT_EQ(RowTexts(source_, 1), (std::vector<std::string>{"c0r1", "", "", "", "", "c5r1"}));
  for (int row = 1; row <= 2; ++row) {
    EXPECT_TRUE(source_->IsMergedCell(3, row)) << row;
    EXPECT_EQ(source_->BaseCellOf(3, row), (fw::TPoint{2, 1})) << row;
  }
  EXPECT_EQ(source_->CellSpan(2, 1), (fw::TPoint{1, 1}));
  // The area the cut held whole is split like every other cut cell.
  for (int col = 4; col <= 5; ++col) {
    EXPECT_FALSE(source_->HasCellProperties(col, 1)) << col;
    EXPECT_FALSE(source_->HasCellProperties(col, 2)) << col;
  }
}

// A cell with properties brings its spans: pasted onto the shown part of an area based in a hidden column, it
// splits the area whole rather than leaving the area's other cells under a base that lost it.
TEST_F(HiddenColumnCellBlockTest, ACellPastedOntoAnAreaBasedInAHiddenColumnSplitsTheArea) {
  source_->SetCellBrushColor(1, 1, kMarked);
  CopyFromSource(1, 1, 1, 1);
  // Real 2 .. 3, rows 1 .. 3; with real 2 hidden, the area shows at display 2 (real 3).
  target_->MergeCells(2, 1, 2, 3);
  target_->HideColumn(2);
  PasteIntoTarget(2, 1);
  // The pasted text lands in the cell it was pasted on; the hidden base keeps the area's text.
  EXPECT_EQ(RowTexts(target_, 1), (std::vector<std::string>{"t0r1", "t1r1", "t2r1", "c1r1", "t4r1", "t5r1"}));
  EXPECT_EQ(target_->GetCellBrushColor(3, 1), kMarked);
  for (int col = 2; col <= 3; ++col) {
    for (int row = 1; row <= 3; ++row) {
      EXPECT_FALSE(target_->IsMergedCell(col, row)) << col << ", " << row;
      EXPECT_EQ(target_->BaseCellOf(col, row), (fw::TPoint{col, row})) << col << ", " << row;
    }
  }
  EXPECT_EQ(target_->Cells(3, 2), "t3r2");
}

// A merged area copied whole lands whole on shown columns next to each other; landing on both sides of a
// hidden column it would claim the hidden cell, so it is undone there, every cell keeping the text it got.
TEST_F(HiddenColumnCellBlockTest, AnAreaPastedAcrossAHiddenColumnIsUndone) {
  source_->MergeCells(1, 1, 2, 2);
  CopyFromSource(1, 1, 2, 2);
  // Display 1 .. 2 are real 1 and 3; display 3 .. 4 real 4 and 5.
  target_->HideColumn(2);
  PasteIntoTarget(1, 3);
  for (int row = 3; row <= 4; ++row) {
    EXPECT_EQ(RowTexts(target_, row),
              (std::vector<std::string>{"t0r" + std::to_string(row), "c1r1", "t2r" + std::to_string(row), "c1r1",
                                        "t4r" + std::to_string(row), "t5r" + std::to_string(row)}));
    for (int col = 1; col <= 3; ++col) EXPECT_FALSE(target_->IsMergedCell(col, row)) << col << ", " << row;
  }

  PasteIntoTarget(3, 3);
  EXPECT_EQ(target_->CellSpan(4, 3), (fw::TPoint{1, 1}));
  EXPECT_EQ(target_->BaseCellOf(5, 4), (fw::TPoint{4, 3}));
  EXPECT_EQ(target_->Cells(5, 4), "c1r1");
}

// Cells copied from an area and pasted back in their place lay the area out as it is: it stays, and the
// texts its covered cells keep unseen (also the hidden column's) stay theirs.
TEST_F(HiddenColumnCellBlockTest, AnAreaPastedBackInItsPlaceKeepsItsCoveredCellsTexts) {
  source_->MergeCells(1, 1, 3, 2);
  source_->HideColumn(2);
  CopyFromSource(1, 1, 2, 2);
  DragSelect(source_, 1, 1, 1, 1);
  PressWithControl(source_, 'V');
  for (int col = 1; col <= 3; ++col) {
    for (int row = 1; row <= 2; ++row) {
      EXPECT_EQ(source_->GetRawCellText(col, row), "c" + Address(col, row)) << col << ", " << row;
      EXPECT_EQ(source_->BaseCellOf(col, row), (fw::TPoint{1, 1})) << col << ", " << row;
    }
  }
  EXPECT_EQ(source_->CellSpan(1, 1), (fw::TPoint{2, 1}));
}

TEST_F(HiddenColumnCellBlockTest, APastedTextReportsEachCellByItsRealColumn) {
  target_->Navigation()->SetAllowFmtClipboard(false);
  target_->Navigation()->SetAllowSmartClipboard(true);
  target_->HideColumn(1);
  std::vector<int> before;
  std::vector<int> after;
  target_->OnClipboardBeforePasteCell = [&](fw::TObject*, int col, int, std::string&, bool&) { before.push_back(col); };
  target_->OnClipboardAfterPasteCell = [&](fw::TObject*, int col, int, const std::string&) { after.push_back(col); };
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  {
    fw::Clipboard()->Open();
    fw::Clipboard()->SetAsText("x\ty");
    fw::Clipboard()->Close();
  }
  DragSelect(target_, 1, 3, 1, 3);
  PressWithControl(target_, 'V');
  EXPECT_EQ(RowTexts(target_, 3), (std::vector<std::string>{"t0r3", "t1r3", "x", "y", "t4r3", "t5r3"}));
  EXPECT_EQ(before, (std::vector<int>{2, 3}));
  EXPECT_EQ(after, (std::vector<int>{2, 3}));

  // The smart fill of one value over a selection reports its cells the same way (the first by the paste).
  before.clear();
  {
    fw::Clipboard()->Open();
    fw::Clipboard()->SetAsText("z");
    fw::Clipboard()->Close();
  }
  DragSelect(target_, 1, 4, 2, 4);
  PressWithControl(target_, 'V');
  EXPECT_EQ(RowTexts(target_, 4), (std::vector<std::string>{"t0r4", "t1r4", "z", "z", "t4r4", "t5r4"}));
  EXPECT_EQ(before, (std::vector<int>{2, 3}));
}

TEST_F(HiddenColumnCellBlockTest, TheShownCellsOfAGridWithAHiddenColumnPlacedBackKeepTheHiddenColumn) {
  source_->HideColumn(2);
  // Every shown cell is the whole grid the user sees; placed back, it must not clear the grid and take the
  // hidden column's cells away.
  fw::TMemoryStream block;
  source_->WriteCellBlock(TGridRect{0, 0, source_->ColCount() - 1, kRows - 1}, &block);
  block.SetPosition(0);
  EXPECT_TRUE(TGridExchange::Of(*source_).CheckCellBlock(fw::TPoint{0, 0}, &block).FullGrid);
  source_->LoadCellsFromBinStream(fw::TPoint{0, 0}, &block);
  EXPECT_EQ(source_->ColCount(), kBlockCols - 1);
  EXPECT_EQ(RowTexts(source_, 1), (std::vector<std::string>{"c0r1", "c1r1", "c2r1", "c3r1", "c4r1", "c5r1"}));

  // A block reaching past the last rows (a selection left where rows went) is written with the cells there.
  fw::TMemoryStream past;
  EXPECT_NO_THROW(source_->WriteCellBlock(TGridRect{1, kRows - 1, 2, kRows + 1}, &past));
  past.SetPosition(0);
  const TCellBlockHeader header = TGridExchange::Of(*source_).CheckCellBlock(fw::TPoint{1, 1}, &past);
  EXPECT_EQ(header.RowCount, 3);
  EXPECT_EQ(header.ColCount, 2);
}

}  // namespace
}  // namespace ui::testing
