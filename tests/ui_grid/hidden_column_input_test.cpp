// The mouse and the keys beside a hidden column or row, through real messages: what they act on is the shown
// cell under the mouse, what they report, ask about and keep is that cell's real column (and, for a persistent
// row selection, its real row); and a drag that started selecting rows over the fixed column never turns its
// row into a column.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/services/keystate.h"
#include "tests/framework/ui_test_support.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/find_flags.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class HiddenColumnInputTest : public OneHiddenColumnTest {
 protected:
  void SetUp() override {
    OneHiddenColumnTest::SetUp();
    grid_->OnCanEditCell = [this](fw::TObject*, int, int ACol, bool& CanEdit) {
      asked_.push_back(ACol);
      CanEdit = CanEdit && ACol == kRealCol;
    };
  }
  void Send(UINT message, WPARAM keys, fw::TPoint at) {
    SendMessageA(grid_->Handle(), message, keys, MAKELPARAM(at.X, at.Y));
  }
  void ClickAt(fw::TPoint at) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }
  // A point dx, dy pixels into the text area of a shown cell.
  fw::TPoint InText(int displCol, int row, int dx, int dy) {
    const fw::TRect r = grid_->CellRect(displCol, row);
    const fw::TPoint margin = grid_->CellMargin();
    return fw::TPoint{r.Left + margin.X + dx, r.Top + margin.Y + dy};
  }
  static std::string At(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

  std::vector<int> asked_;
  std::vector<std::string> events_;
};

TEST_F(HiddenColumnInputTest, AnchorsAndHtmlControlsReportAndAskTheRealColumn) {
  grid_->SetCells(kRealCol, 2, "<a href=\"target\">link</a>");
  grid_->SetCells(kRealCol, 3, "<CONTROL TYPE=\"CHECK\" ID=\"c1\" VALUE=\"FALSE\" WIDTH=\"20\">");
  grid_->OnAnchorHint = [this](fw::TObject*, int ARow, int ACol, std::string&) {
    events_.push_back("hint " + At(ACol, ARow));
  };
  grid_->OnAnchorEnter = [this](fw::TObject*, int ARow, int ACol, const std::string&) {
    events_.push_back("enter " + At(ACol, ARow));
  };
  grid_->OnAnchorExit = [this](fw::TObject*, int ARow, int ACol, const std::string&) {
    events_.push_back("exit " + At(ACol, ARow));
  };
  grid_->OnAnchorClick = [this](fw::TObject*, int ARow, int ACol, const std::string&, bool& AutoHandle) {
    AutoHandle = false;
    events_.push_back("click " + At(ACol, ARow));
  };
  grid_->OnControlClick = [this](fw::TObject*, int ARow, int ACol, const std::string&, const std::string&,
                                 const std::string&) { events_.push_back("control " + At(ACol, ARow)); };

  Send(WM_MOUSEMOVE, 0, InText(kShownCol, 2, 6, 6));
  Send(WM_MOUSEMOVE, 0, InText(kShownCol, 2, 70, 6));  // past the link's text
  ClickAt(InText(kShownCol, 2, 6, 6));
  asked_.clear();
  ClickAt(InText(kShownCol, 3, 10, 9));  // on the check control

  EXPECT_EQ(events_, (std::vector<std::string>{"hint 4,2", "enter 4,2", "exit 4,2", "click 4,2", "control 4,3"}));
  ASSERT_FALSE(asked_.empty());
  for (int col : asked_) EXPECT_EQ(col, kRealCol) << "the control's edit permission is asked of its real column";
  EXPECT_NE(grid_->Cells(kRealCol, 3).find("VALUE=\"TRUE\""), std::string::npos);
}

TEST_F(HiddenColumnInputTest, ARadioGroupPickedByMouseOrKeyReportsTheRealColumn) {
  TCellGraphic* radio = grid_->CreateCellGraphic(kRealCol, 3);
  radio->CellType = ctRadio;
  auto* items = new fw::TStringList;
  items->Add("One");
  items->Add("Two");
  radio->CellContent = items;
  radio->CellIndex = 1;
  grid_->OnRadioClick = [this](fw::TObject*, int ACol, int ARow, int AIdx) {
    events_.push_back(At(ACol, ARow) + " " + std::to_string(AIdx));
  };
  const fw::TRect cell = grid_->CellRect(kShownCol, 3);
  ClickAt(fw::TPoint{cell.Left + 8, cell.Top + 8});  // the first item
  ASSERT_EQ(grid_->Col(), kShownCol);
  grid_->SetFocus();
  Key(grid_->Handle(), VK_SPACE);
  EXPECT_EQ(events_, (std::vector<std::string>{"4,3 0", "4,3 1"}));
}

TEST_F(HiddenColumnInputTest, AButtonReleasedWithEditingOffIsEnabledByItsOwnCellOnly) {
  // Editing off, range selection with editing on: whether the cell may be edited decides whether its button
  // is enabled.
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  grid_->MouseActions()->SetRangeSelectAndEdit(true);
  TCellGraphic* button = grid_->CreateCellGraphic(kRealCol, 2);
  button->CellType = ctButton;
  button->CellIndex = (20 << 16) | 60;
  button->CellVAlign = vaCenter;
  grid_->OnButtonClick = [this](fw::TObject*, int ACol, int ARow) { events_.push_back(At(ACol, ARow)); };
  const fw::TRect face = grid_->GetCellGraphicRect(kShownCol, 2);
  ASSERT_GT(face.Width(), 0);
  const fw::TPoint onFace{(face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2};
  struct Case {
    const char* editable;
    bool buttonCellEditable;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"every cell", true, {"4,2"}},
      // Real column 3, the shown column's index, may be edited: the button's own cell decides.
      {"every cell but the button's", false, {}},
  };
  for (const Case& c : cases) {
    grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
    grid_->MoveToCell(1, 1);
    grid_->OnCanEditCell = [&c](fw::TObject*, int, int ACol, bool& CanEdit) {
      CanEdit = CanEdit && (ACol != kRealCol || c.buttonCellEditable);
    };
    events_.clear();
    ClickAt(onFace);
    EXPECT_EQ(events_, c.clicks) << c.editable;
  }
}

TEST_F(HiddenColumnInputTest, AButtonWhosePressHidesAColumnBeforeItComesUpAndClicksWhereItNowShows) {
  struct Case {
    const char* release;
    bool overTheButton;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"where it was pressed, now another cell", false, {}},
      {"over the button, moved left", true, {"4,2"}},
  };
  grid_->OnCanEditCell = nullptr;
  for (const Case& c : cases) {
    grid_->UnHideColumnsAll();
    TCellGraphic* button = grid_->CreateCellGraphic(kRealCol, 2);
    button->CellType = ctButton;
    button->CellIndex = (20 << 16) | 60;
    button->CellVAlign = vaCenter;
    grid_->MoveToCell(1, 1);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    // The program hides a column before the button while the press goes on.
    grid_->OnClickCell = [this](fw::TObject*, int, int) { grid_->HideColumn(1); };
    grid_->OnButtonClick = [this](fw::TObject*, int ACol, int ARow) { events_.push_back(At(ACol, ARow)); };
    events_.clear();
    const fw::TRect face = grid_->GetCellGraphicRect(kRealCol, 2);
    const fw::TPoint pressed{(face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2};
    Send(WM_LBUTTONDOWN, MK_LBUTTON, pressed);
    ASSERT_TRUE(button->CellBoolean) << c.release;
    ASSERT_TRUE(grid_->IsHiddenColumn(1)) << c.release;
    const fw::TRect moved = grid_->GetCellGraphicRect(kShownCol, 2);
    const fw::TPoint released =
        c.overTheButton ? fw::TPoint{(moved.Left + moved.Right) / 2, (moved.Top + moved.Bottom) / 2} : pressed;
    Send(WM_LBUTTONUP, 0, released);
    ProcessMessages();
    EXPECT_FALSE(button->CellBoolean) << c.release;
    EXPECT_EQ(events_, c.clicks) << c.release;
    grid_->OnClickCell = nullptr;
  }
}

TEST_F(HiddenColumnInputTest, AHeaderCellEditedInPlaceIsAskedAndReportedByItsRealColumn) {
  grid_->MouseActions()->SetFixedRowsEdit(fceLeftClick);
  grid_->OnEditChange = [this](fw::TObject*, int ACol, int ARow, const std::string& Value) {
    events_.push_back(At(ACol, ARow) + " " + Value);
  };
  std::vector<std::string> editorAsked;
  grid_->OnFixedEdit = [&editorAsked](fw::TObject*, int ACol, int ARow, TGridFixedCellEditor&, fw::TStringList*) {
    editorAsked.push_back(At(ACol, ARow));
  };
  const fw::TRect header = grid_->CellRect(kShownCol, 0);
  ClickAt(fw::TPoint{(header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2});
  EXPECT_EQ(editorAsked, std::vector<std::string>{"4,0"})
      << "the header cell's editor kind is asked by its real column";
  ASSERT_FALSE(asked_.empty());
  for (int col : asked_) EXPECT_EQ(col, kRealCol) << "the header cell's edit permission is asked of its real column";
  Type(L"x");
  ProcessMessages();
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back(), "4,0 x");
}

TEST_F(HiddenColumnInputTest, AClickOnASelectedRowBelowAHiddenRowDeselectsThatRowWithPersistentRowSelection) {
  grid_->UnHideColumnsAll();
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  TMouseActions* actions = grid_->MouseActions();
  actions->SetDisjunctRowSelect(true);
  actions->SetDisjunctRowSelectNoCtrl(true);
  actions->SetRowSelectPersistent(true);
  actions->SetSelectOnRightClick(true);
  grid_->HideRows(1, 1);
  const fw::TRect cell = grid_->CellRect(3, 2);
  const fw::TPoint middle{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  struct Case {
    const char* button;
    UINT down, up;
    WPARAM keys;
  };
  const Case cases[] = {
      {"left", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
      {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
  };
  for (const Case& c : cases) {
    grid_->ClearRowSelect();
    grid_->MoveToCell(1, 1);
    // Shown row 2 is real row 3; the persistent flags are kept by real row.
    grid_->SetRowSelect(3, true);
    ASSERT_TRUE(HookGrid::ModelOf(*grid_).ShownRowSelected(TDisplRow{2})) << c.button;
    Send(c.down, c.keys, middle);
    Send(c.up, 0, middle);
    ProcessMessages();
    EXPECT_FALSE(grid_->GetRowSelect(3)) << c.button << ": the clicked row is deselected";
    EXPECT_FALSE(grid_->GetRowSelect(2)) << c.button;
  }
}

// Disjunct cells picked by clicks are kept by real column: showing the hidden column before them, or hiding
// another one, leaves the same cells selected at their new shown places, and no other cell.
TEST_F(HiddenColumnInputTest, DisjunctCellsPickedByClicksStayOnTheirCellsWhenColumnsBeforeThemAreShownOrHidden) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  grid_->MouseActions()->SetDisjunctCellSelect(true);
  const auto middle = [this](int displCol, int row) {
    const fw::TRect r = grid_->CellRect(displCol, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  };
  ClickAt(middle(kShownCol, 2));
  {
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                            [](int k) -> SHORT { return k == VK_CONTROL ? SHORT(-32768) : 0; });
    Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, middle(kShownCol + 1, 3));
    Send(WM_LBUTTONUP, MK_CONTROL, middle(kShownCol + 1, 3));
    ProcessMessages();
  }
  // The real cells picked: (4, 2) and (5, 3).
  const auto selectedReal = [this] {
    std::vector<std::string> cells;
    for (int col = 1; col < grid_->ColCount(); ++col) {
      for (int row = 1; row < grid_->RowCount(); ++row) {
        if (grid_->IsSelected(col, row)) cells.push_back(At(grid_->RealColIndex(col), row));
      }
    }
    return cells;
  };
  const std::vector<std::string> picked{At(kRealCol, 2), At(kRealCol + 1, 3)};
  EXPECT_EQ(selectedReal(), picked);
  grid_->UnHideColumn(1);
  EXPECT_EQ(selectedReal(), picked) << "the hidden column shown again";
  grid_->HideColumn(2);
  EXPECT_EQ(selectedReal(), picked) << "another column hidden";
  grid_->HideColumn(kRealCol);
  EXPECT_EQ(selectedReal(), std::vector<std::string>{At(kRealCol + 1, 3)}) << "a selected cell's own column hidden";
}

TEST_F(HiddenColumnInputTest, SelectAllMarksEveryShownRowWithPersistentRowSelection) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing} + fw::TGridOptions{fw::goRangeSelect});
  TMouseActions* actions = grid_->MouseActions();
  actions->SetDisjunctRowSelect(true);
  actions->SetRowSelectPersistent(true);
  grid_->HideRows(1, 1);
  grid_->SetFocus();
  {
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                            [](int k) -> SHORT { return k == VK_CONTROL ? SHORT(-32768) : 0; });
    Key(grid_->Handle(), 'A');
  }
  // Shown rows 1 to 3 are real rows 2 to 4; the persistent flags are kept by real row.
  for (int shown = 1; shown < grid_->RowCount(); ++shown) {
    EXPECT_TRUE(HookGrid::ModelOf(*grid_).ShownRowSelected(TDisplRow{shown})) << shown;
  }
  EXPECT_TRUE(grid_->GetRowSelect(kRows - 1)) << "the last row, below the hidden one";
}

// Every way that marks the row it makes current marks that shown row's flag by the kind the persistent row
// selection keeps (its real row): an arrow in the open editor, Enter advancing to the next row, and a search
// that goes to the cell found; and a marked row is painted selected where it shows.
TEST_F(HiddenColumnInputTest, EveryWayThatMarksTheNewCurrentRowMarksItsRealRowWithPersistentRowSelection) {
  TMouseActions* actions = grid_->MouseActions();
  actions->SetDisjunctRowSelect(true);
  actions->SetRowSelectPersistent(true);
  grid_->HideRows(1, 1);
  // Shown row 1 is real row 2, shown row 2 real row 3 (which holds "c4r3" in real column 4).
  const struct {
    const char* Name;
    std::function<void(TVxStringGrid*)> Go;
  } entries[] = {
      {"Down in the editor",
       [this](TVxStringGrid* grid) {
         grid->ShowCellEdit();
         ProcessMessages();
         Key(GetFocus(), VK_DOWN);
       }},
      {"Enter advancing",
       [this](TVxStringGrid* grid) {
         grid->Navigation()->SetAdvanceOnEnter(true);
         grid->Navigation()->SetAdvanceDirection(adTopBottom);
         grid->ShowCellEdit();
         ProcessMessages();
         Key(GetFocus(), VK_RETURN);
         grid->Navigation()->SetAdvanceOnEnter(false);
       }},
      {"a search going to the cell",
       [](TVxStringGrid* grid) { grid->FindCell(fw::TPoint{-1, -1}, "c4r3", gfWholeCell | gfGotoCell); }},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.Name);
    grid_->HideCellEditor();
    grid_->ClearRowSelect();
    grid_->MoveToCell(kShownCol, 1);
    grid_->SetFocus();
    entry.Go(grid_);
    ProcessMessages();
    ASSERT_EQ(grid_->Row(), 2);
    EXPECT_TRUE(grid_->GetRowSelect(3)) << "the real row of shown row 2";
    EXPECT_FALSE(grid_->GetRowSelect(2)) << "the hidden row";
    EXPECT_TRUE(HookGrid::ModelOf(*grid_).ShownRowSelected(TDisplRow{2}));
  }

  grid_->HideCellEditor();
  grid_->ClearRowSelect();
  grid_->MoveToCell(1, 1);
  grid_->SetRowSelect(4, true);  // the real row of shown row 3
  grid_->SetSelectionColor(0x00C000);
  grid_->SelectionTextColor = 0x0000FF;
  fw::testing::MemoryBitmap bitmap(grid_->Width(), grid_->Height());
  grid_->PaintTo(bitmap.DC(), 0, 0);
  const auto inside = [this](int row) {
    const fw::TRect r = grid_->CellRect(kShownCol, row);
    return RECT{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  };
  // Shown row 3 is marked: its background and its text take the selection's colours; shown row 2 neither.
  EXPECT_GT(bitmap.Count(inside(3), 0x00C000), 0);
  EXPECT_GT(bitmap.Count(inside(3), 0x0000FF), 0) << "the marked row's text";
  EXPECT_EQ(bitmap.Count(inside(2), 0x00C000), 0);
  EXPECT_EQ(bitmap.Count(inside(2), 0x0000FF), 0);
}

TEST_F(HiddenColumnInputTest, ARowDragOverTheFixedColumnCarriedIntoTheHeaderKeepsSelectingRows) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing} + fw::TGridOptions{fw::goRangeSelect});
  grid_->MouseActions()->SetRowSelect(true);
  grid_->MouseActions()->SetColSelect(true);
  const auto middle = [this](int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  };
  Send(WM_MOUSEMOVE, 0, middle(0, 2));
  Send(WM_LBUTTONDOWN, MK_LBUTTON, middle(0, 2));
  Send(WM_MOUSEMOVE, MK_LBUTTON, middle(0, 3));
  Send(WM_MOUSEMOVE, MK_LBUTTON, middle(0, 3));
  const fw::TGridRect rows{grid_->FixedCols(), 2, grid_->ColCount() - 1, 3};
  ASSERT_EQ(grid_->Selection(), rows);
  Send(WM_MOUSEMOVE, MK_LBUTTON, middle(kShownCol, 0));
  Send(WM_MOUSEMOVE, MK_LBUTTON, middle(kShownCol, 0));
  EXPECT_EQ(grid_->Selection(), rows) << "the row the drag started at is no column";
  Send(WM_LBUTTONUP, 0, middle(kShownCol, 0));
}

}  // namespace
}  // namespace ui::testing
