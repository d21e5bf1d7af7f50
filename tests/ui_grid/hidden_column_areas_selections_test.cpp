// Merged areas, selection texts, the smart fill, the rich-text copy and the disjunct column flags beside
// hidden columns, through real messages: each reads and keeps cells by their real column and places them
// where they show.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/controls/inplace_edit.h"
#include "framework/services/keystate.h"
#include "tests/framework/ui_test_support.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {
namespace {

class HiddenColumnAreasTest : public HiddenColumnEditTest {
 protected:
  // Every cell holds its real address and the listed real columns are hidden.
  void Hide(const std::vector<int>& hidden) {
    Arrange(HiddenLayout{"", hidden, 1, 1, 0});
    grid_->SetCells(1, 0, Address(1, 0));
  }
  fw::TPoint Middle(int displCol, int row) {
    const fw::TRect r = grid_->CellRect(displCol, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // A selection drawn with the mouse from one shown cell to another.
  void Drag(int fromCol, int fromRow, int toCol, int toRow) {
    // A press in the current cell would edit it.
    if (grid_->Col() == fromCol && grid_->Row() == fromRow) grid_->MoveToCell(toCol, toRow);
    const fw::TPoint from = Middle(fromCol, fromRow);
    const fw::TPoint to = Middle(toCol, toRow);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.X, from.Y));
    SendMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.X, to.Y));
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(to.X, to.Y));
    ProcessMessages();
  }
  // A key pressed on the grid with Ctrl held for the key-state service.
  void PressWithControl(WORD key) {
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                            [](int k) -> SHORT { return k == VK_CONTROL ? SHORT(-32768) : 0; });
    SendMessageA(grid_->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid_->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  static void PutClipboardText(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
  }
  static std::string ClipboardFormat(UINT format) {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE block = GetClipboardData(format)) {
      text = static_cast<const char*>(GlobalLock(block));
      GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
  }
};

// A merged area in a normal row, with a column hidden left of it or inside it.
struct AreaLayout {
  const char* Name;
  int Hidden;         // the hidden real column
  int BaseDisplCol;   // where the area starts showing (its base cell is real column 2)
  int LastDisplCol;   // its last shown column (real column 4)
};

TEST_F(HiddenColumnAreasTest, AMergedAreaBesideOrAcrossAHiddenColumnIsEnteredAtItsBaseAndEditedWhole) {
  const AreaLayout layouts[] = {
      {"hidden left of the area", 1, 1, 3},
      {"hidden inside the area", 3, 2, 3},
  };
  constexpr int kRow = 2;
  for (const AreaLayout& layout : layouts) {
    SCOPED_TRACE(layout.Name);
    grid_->HideCellEditor();
    Hide({layout.Hidden});
    grid_->MergeCells(2, kRow, 3, 1);
    // The area is painted in its base cell's colour over all its shown columns, and no further.
    const auto green = static_cast<fw::TColor>(RGB(0, 0xC0, 0));
    grid_->GetCellProperties(2, kRow)->SetBrushColor(green);
    {
      fw::testing::MemoryBitmap picture(grid_->Width(), grid_->Height());
      grid_->PaintTo(picture.DC(), 0, 0);
      const fw::TRect covered = grid_->CellRect(layout.LastDisplCol, kRow);
      const fw::TRect after = grid_->CellRect(layout.LastDisplCol + 1, kRow);
      EXPECT_EQ(picture.Pixel(covered.Left + 3, covered.Top + 3), green);
      EXPECT_NE(picture.Pixel(after.Left + 3, after.Top + 3), green);
    }
    // The area's covered part, the shown cell of real column 4, is clicked twice: the first click makes
    // the area's base cell current, the second edits it.
    Open(edNormal, OpenBy::Mouse, layout.LastDisplCol, kRow);
    EXPECT_EQ(grid_->Col(), layout.BaseDisplCol);
    EXPECT_EQ(grid_->GetRealCol(), 2);
    ASSERT_TRUE(grid_->Editing());
    ASSERT_FALSE(askedCols_.empty());
    for (int asked : askedCols_) EXPECT_EQ(asked, 2);
    HWND editor = FocusedEditor();
    ASSERT_NE(editor, nullptr);
    const fw::TRect placed = RectInGrid(editor);
    EXPECT_EQ(placed.Left, grid_->CellRect(layout.BaseDisplCol, kRow).Left);
    EXPECT_EQ(placed.Right, grid_->CellRect(layout.LastDisplCol, kRow).Right - 1);
    // The area's rectangle covers the same shown columns from any of its shown cells.
    const fw::TRect area = grid_->CellRectEx(layout.LastDisplCol, kRow);
    EXPECT_EQ(area.Left, placed.Left);
    EXPECT_EQ(area.Right, grid_->CellRect(layout.LastDisplCol, kRow).Right);
    grid_->HideCellEditor();
    grid_->UnmergeCells(2, kRow);
  }
}

// With the fixed column hidden, real column 1 shows in the fixed column: an area based there is a fixed cell
// wherever it is pressed. A press on its normal part ends an open edit as a press on any fixed cell does:
// the typed text is kept, the editor is gone and the current cell stays.
TEST_F(HiddenColumnAreasTest, APressOnAnAreaBasedInTheFixedColumnEndsTheEditAndMovesNothing) {
  Hide({0});
  constexpr int kAreaRow = 2;
  grid_->MergeCells(1, kAreaRow, 2, 1);
  ASSERT_EQ(grid_->ShownBaseCellOf(TDisplCol{1}, TDisplRow{kAreaRow}), (fw::TPoint{0, kAreaRow}));
  Open(edNormal, OpenBy::Key, 3, 3);
  ASSERT_TRUE(grid_->Editing());
  Type(L"typed");

  ClickCell(1, kAreaRow);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_FALSE(grid_->EditorMode());
  EXPECT_FALSE(IsWindowVisible(grid_->GetInplaceEditor()->Handle()));
  EXPECT_EQ(grid_->Cells(4, 3), "typed");
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 3);
  // Nor does the keyboard edit it: the area's cells show in the fixed column's place.
  EXPECT_FALSE(grid_->CanEditCell(2, kAreaRow));
}

TEST_F(HiddenColumnAreasTest, TheSelectionTextsAndTheSmartFillTakeTheCellsTheUserSees) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRangeSelect});
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Navigation()->SetAllowSmartClipboard(true);
  grid_->Navigation()->SetAllowRTFClipboard(true);
  Hide({1});

  // The text an OLE drag of the selection carries.
  Drag(1, 1, 2, 2);
  ASSERT_EQ(grid_->Selection(), (fw::TGridRect{1, 1, 2, 2}));
  std::string dragged;
  grid_->GetSelectionAsText(dragged);
  EXPECT_EQ(dragged, "c2r1\tc3r1\r\nc2r2\tc3r2");

  // The rich-text copy of the selection's first cell.
  const std::string rich = "{\\rtf1\\ansi shown}";
  grid_->SetCells(2, 3, rich);
  Drag(1, 3, 2, 3);
  PressWithControl('C');
  EXPECT_EQ(ClipboardFormat(RegisterClipboardFormatA("Rich Text Format")), rich);

  // The smart fill continues the series of the first two shown cells; the hidden cell keeps its text.
  PutClipboardText("1\t2");
  Drag(1, 4, 4, 4);
  ASSERT_EQ(grid_->Selection(), (fw::TGridRect{1, 4, 4, 4}));
  PressWithControl('V');
  EXPECT_EQ((std::vector<std::string>{grid_->Cells(1, 4), grid_->Cells(2, 4), grid_->Cells(3, 4), grid_->Cells(4, 4),
                                      grid_->Cells(5, 4)}),
            (std::vector<std::string>{"c1r4", "1", "2", "3", "4"}));
}

TEST_F(HiddenColumnAreasTest, ADisjunctColumnFlagKeepsItsRealColumnWhileAColumnBeforeItIsHidden) {
  grid_->MouseActions()->SetDisjunctColSelect(true);
  Hide({});
  grid_->MoveToCell(kCols - 2, 2);
  grid_->SetFocus();
  // Right to the last column selects it alone.
  Key(grid_->Handle(), VK_RIGHT);
  ASSERT_EQ(grid_->Col(), kCols - 1);
  ASSERT_TRUE(grid_->GetColSelect(kCols - 1));

  grid_->HideColumn(1);
  // The selected column is still the last shown one; the painter reads its flag too.
  EXPECT_TRUE(grid_->GetColSelect(grid_->ColCount() - 1));
  EXPECT_FALSE(grid_->GetColSelect(1));
  UpdateWindow(grid_->Handle());

  // A plain click selects the clicked column alone.
  ClickCell(2, 3);
  EXPECT_TRUE(grid_->GetColSelect(2));
  EXPECT_FALSE(grid_->GetColSelect(grid_->ColCount() - 1));
  EXPECT_THROW(grid_->GetColSelect(grid_->ColCount()), EVxGridError);

  // Shown again, the hidden column comes back unselected.
  grid_->UnHideColumn(1);
  EXPECT_FALSE(grid_->GetColSelect(1));
  EXPECT_TRUE(grid_->GetColSelect(3));
}

TEST_F(HiddenColumnAreasTest, AlwaysVisibleButtonsArePaintedAndPressedByTheShownCellsRealColumn) {
  Hide({1});
  std::vector<int> combo;
  std::vector<int> spin;
  grid_->OnHasComboBox = [&combo](fw::TObject*, int col, int, bool& has) {
    combo.push_back(col);
    has = col == kCols - 1;
  };
  std::vector<int> pressed;
  bool pressing = false;
  grid_->OnHasSpinEdit = [&](fw::TObject*, int col, int, bool& has) {
    (pressing ? pressed : spin).push_back(col);
    has = false;
  };
  grid_->ControlLook()->SetDropDownAlwaysVisible(true);
  grid_->ControlLook()->SetSpinButtonsAlwaysVisible(true);
  InvalidateRect(grid_->Handle(), nullptr, TRUE);
  UpdateWindow(grid_->Handle());

  // The painted normal cells are real columns 2..5: the hidden one is never asked, the last one is.
  for (const std::vector<int>* asked : {&combo, &spin}) {
    ASSERT_FALSE(asked->empty());
    EXPECT_EQ(std::count(asked->begin(), asked->end(), 1), 0);
    EXPECT_GT(std::count(asked->begin(), asked->end(), kCols - 1), 0);
  }

  // A press on the always-visible spin buttons asks the pressed cell's real column.
  const fw::TRect last = grid_->CellRect(grid_->ColCount() - 1, 2);
  pressing = true;
  SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(last.Right - 4, last.Top + 4));
  pressing = false;
  SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(last.Right - 4, last.Top + 4));
  ProcessMessages();
  EXPECT_EQ(pressed, std::vector<int>{kCols - 1});
}

// The edited row is marked modified where it shows, below a hidden row too.
TEST_F(HiddenColumnAreasTest, AnEditedRowBelowAHiddenRowIsMarkedWhereItShows) {
  Hide({});
  grid_->HideRows(1, 1);
  Open(edNormal, OpenBy::Key, 2, 2);
  Type(L"x");
  ClickCell(1, 1);
  ASSERT_EQ(grid_->Cells(2, 2), "x");
  EXPECT_TRUE(grid_->GetRowModified(2));
  EXPECT_FALSE(grid_->GetRowModified(3));
}

// The nodes live in real column 0, which a click cannot make current; while it is hidden the first shown
// column is an ordinary column and takes the click.
TEST_F(HiddenColumnAreasTest, TheNodeColumnRefusesTheCurrentCellOnlyWhereItShows) {
  struct Case {
    const char* Name;
    std::vector<int> Hidden;
    bool Taken;
  };
  const Case cases[] = {
      {"the node column shown", {}, false},
      {"the node column hidden", {0}, true},
  };
  grid_->Navigation()->SetAdvanceOnEnter(true);
  grid_->Navigation()->SetAdvanceDirection(adLeftRight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    grid_->SetFixedCols(0);
    Hide(c.Hidden);
    grid_->AddNode(1, 3);
    grid_->MoveToCell(2, 3);
    ClickCell(0, 2);
    EXPECT_EQ(grid_->Col(), c.Taken ? 0 : 2);
    EXPECT_EQ(grid_->Row(), c.Taken ? 2 : 3);
    // The advance past the last column goes on in the next row's first column the current cell takes.
    const int last = grid_->ColCount() - 1;
    grid_->MoveToCell(last, 2);
    grid_->AdvanceEdit(last, 2, false, false, true, false, false);
    EXPECT_EQ(grid_->Col(), c.Taken ? 0 : 1);
    EXPECT_EQ(grid_->Row(), 3);
    grid_->RemoveAllNodes();
  }
}

// A row under a node starts its text at the node indent in the node column only: while real column 0 is
// hidden, the first shown column writes a child row's text where it writes every other row's.
TEST_F(HiddenColumnAreasTest, TheNodeIndentMovesTheTextOfTheNodeColumnOnly) {
  struct Case {
    const char* Name;
    std::vector<int> Hidden;
    int Indent;  // how much further right the child row's text starts than a row outside the node
  };
  const Case cases[] = {
      {"the node column shown", {}, 12},
      {"the node column hidden", {0}, 0},
  };
  constexpr int kChildRow = 2;
  constexpr int kPlainRow = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    grid_->SetFixedCols(0);
    Hide(c.Hidden);
    grid_->CellNode()->SetNodeIndent(12);
    // Without the tree lines, the first black pixels of a row are its text's.
    grid_->CellNode()->SetShowTree(false);
    grid_->AddNode(1, 3);
    ASSERT_EQ(grid_->NodeIndent(kChildRow), 12);
    const int shownCol = grid_->RealColIndex(0);
    for (int row : {kChildRow, kPlainRow}) grid_->SetCells(shownCol, row, "|||");
    grid_->MoveToCell(3, 0);
    fw::testing::MemoryBitmap picture(grid_->Width(), grid_->Height());
    grid_->PaintTo(picture.DC(), 0, 0);
    // The first black pixel from the cell's left edge, along the middle of the row.
    const auto textLeft = [&](int row) {
      const fw::TRect r = grid_->CellRect(0, row);
      for (int x = r.Left; x < r.Right; ++x) {
        if (picture.Pixel(x, (r.Top + r.Bottom) / 2) == fw::clBlack) return x - r.Left;
      }
      return -1;
    };
    ASSERT_GE(textLeft(kPlainRow), 0);
    EXPECT_EQ(textLeft(kChildRow) - textLeft(kPlainRow), c.Indent);
    grid_->RemoveAllNodes();
  }
}

// The row check boxes of the row selection live in real column 0; while it is hidden, a check box of the
// first shown column is an ordinary one: a grid that does not edit leaves it as it is, and a click on its row
// selects the row as a click on any other cell does, the second click too.
TEST_F(HiddenColumnAreasTest, ACheckBoxOfTheFirstShownColumnIsNoRowCheckBoxWhileRealColumnZeroIsHidden) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  grid_->SetFixedCols(0);
  Hide({0});
  grid_->MouseActions()->SetHotmailRowSelect(true);
  grid_->CreateCellGraphic(1, 2)->CellType = ctCheckBox;
  grid_->MoveToCell(3, 3);
  ClickCell(0, 2);
  ClickCell(0, 2);
  bool checked = true;
  ASSERT_TRUE(grid_->GetCheckBoxState(1, 2, checked));
  EXPECT_FALSE(checked);
  EXPECT_TRUE(grid_->GetRowSelect(2));
  grid_->MouseActions()->SetHotmailRowSelect(false);
}

// A selection dragged upwards into a merged area leaves the current cell inside the area. A key that moves
// nothing (Ctrl on its own, before Ctrl+X) leaves it and the selection there, so that a cut that follows takes the
// dragged rows, never the area's base row alone.
TEST_F(HiddenColumnAreasTest, AKeyThatMovesNothingKeepsADraggedSelectionThatEndsInAnArea) {
  Hide({});
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goRowSelect, fw::goRangeSelect});
  grid_->MergeCells(1, 2, 2, 2);
  Drag(1, 4, 1, 3);
  ASSERT_EQ(grid_->Row(), 3);
  ASSERT_EQ(grid_->Selection().Top, 3);
  ASSERT_EQ(grid_->Selection().Bottom, 4);
  for (WORD key : {WORD{VK_CONTROL}, WORD{VK_SHIFT}}) {
    SendMessageA(grid_->Handle(), WM_KEYDOWN, key, 1);
    ProcessMessages();
    EXPECT_EQ(grid_->Row(), 3) << key;
    EXPECT_EQ(grid_->Selection().Top, 3) << key;
    EXPECT_EQ(grid_->Selection().Bottom, 4) << key;
  }
}

}  // namespace
}  // namespace ui::testing
