// Editing with hidden columns, through real messages: every editor kind opened by mouse and by key on a
// shown cell right of a hidden column (and on the last shown column with a hidden one before it) lies on
// that cell, and what is typed lands in the cell's real column (in a merged area whose base column is
// hidden, in the base cell); an HTML cell's controls are edited there
// and Tab goes to the same cell's next control; a header click sorts and reports the real column; the
// hover puts the cell scroll bar on the shown cell, and scrolling it moves the real cell's position; Tab,
// Shift+Tab and Enter from every editor kind stop at a merged area where it shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/scroll_bar.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "tests/ui_grid/merged_area_tab_walk.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {
namespace {

// Where a kind's window lies over the cell's rectangle (R: left, top, right, bottom; W and H: the width and
// height less one pixel).
enum class Placement {
  Cell,        // (left, top, W, H)
  CellWidth,   // left, top and W; the height is the kind's own (combo boxes)
  Around,      // one pixel larger on every side: (left - 1, top - 1, W + 2, H + 2)
  InMargins,   // inside the cell margins: (left + mx + 1, top + my + 1, W - 2mx - 2, H - 2my - 2)
};

// What the cell holds after the editor was left.
enum class Stored {
  Typed,          // the typed text
  HoldsTyped,     // a text holding the typed one (rich text)
  AnyValue,       // a value of the editor's own (a date or time the picker holds, once a field is stepped)
  Nothing,        // the editor writes nothing back: the cell stays empty
};

struct KindOnAHiddenColumn {
  TEditorType Kind;
  const char* Name;
  Placement Where;
  Stored What;
};

const KindOnAHiddenColumn kKindsOnAHiddenColumn[] = {
    {edNormal, "text", Placement::Cell, Stored::Typed},
    {edNumeric, "numeric text", Placement::Cell, Stored::Typed},
    {edSpinEdit, "spin", Placement::Cell, Stored::Typed},
    {edComboEdit, "combo", Placement::CellWidth, Stored::Typed},
    {edEditBtn, "edit with button", Placement::Cell, Stored::Typed},
    {edUnitEditBtn, "unit edit", Placement::Cell, Stored::Typed},
    {edCheckBox, "check box", Placement::Cell, Stored::Nothing},
    {edButton, "button", Placement::Around, Stored::Nothing},
    {edUniEdit, "wide edit", Placement::InMargins, Stored::Typed},
    {edUniMemo, "wide memo", Placement::InMargins, Stored::Typed},
    {edUniEditBtn, "wide edit with button", Placement::Cell, Stored::Typed},
    {edUniComboEdit, "wide combo", Placement::CellWidth, Stored::Typed},
    {edRichEdit, "rich text", Placement::Cell, Stored::HoldsTyped},
    {edDateEdit, "date", Placement::Cell, Stored::AnyValue},
    {edTimeEdit, "time", Placement::Cell, Stored::AnyValue},
};

class HiddenColumnEditorsTest : public HiddenColumnEditTest {
 protected:
  void ExpectPlaced(Placement where, const fw::TRect& cell, const fw::TRect& editor) {
    const int w = cell.Right - cell.Left - 1;
    const int h = cell.Bottom - cell.Top - 1;
    const fw::TPoint m = grid_->CellMargin();
    fw::TRect expected{cell.Left, cell.Top, cell.Left + w, cell.Top + h};
    if (where == Placement::Around) expected = fw::TRect{cell.Left - 1, cell.Top - 1, cell.Left + w + 1, cell.Top + h + 1};
    if (where == Placement::InMargins) {
      expected = fw::TRect{cell.Left + m.X + 1, cell.Top + m.Y + 1, cell.Left + w - m.X - 1, cell.Top + h - m.Y - 1};
    }
    EXPECT_EQ(editor.Left, expected.Left);
    EXPECT_EQ(editor.Top, expected.Top);
    EXPECT_EQ(editor.Right, expected.Right);
    if (where != Placement::CellWidth) {
      EXPECT_EQ(editor.Bottom, expected.Bottom);
    }
  }
};

TEST_F(HiddenColumnEditorsTest, EveryKindLiesOnTheShownCellAndStoresIntoItsRealColumn) {
  for (const HiddenLayout& layout : kHiddenLayouts) {
    for (const KindOnAHiddenColumn& kind : kKindsOnAHiddenColumn) {
      for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
        SCOPED_TRACE(std::string(layout.Name) + ", " + kind.Name + " by " + Name(by));
        Arrange(layout);
        Open(kind.Kind, by, layout.DisplCol, layout.Row);
        ASSERT_EQ(grid_->Col(), layout.DisplCol);
        ASSERT_TRUE(grid_->Editing());
        EXPECT_EQ(askedCols_, std::vector<int>{layout.RealCol});
        HWND editor = FocusedEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_NE(GetWindowLongA(editor, GWL_STYLE) & WS_VISIBLE, 0);
        ExpectPlaced(kind.Where, grid_->CellRect(layout.DisplCol, layout.Row), RectInGrid(editor));

        if (kind.What == Stored::AnyValue) {
          // A picker writes back only a value that changed: a field is stepped.
          Key(editor, VK_RIGHT);
          Key(editor, VK_UP);
        } else if (kind.What != Stored::Nothing) {
          Type(L"42");
        }
        Leave(layout);
        EXPECT_FALSE(grid_->Editing());
        const std::string stored = grid_->Cells(layout.RealCol, layout.Row);
        switch (kind.What) {
          case Stored::Typed: EXPECT_EQ(grid_->GetCellWideText(layout.RealCol, layout.Row), L"42"); break;
          case Stored::HoldsTyped: EXPECT_NE(stored.find("42"), std::string::npos) << stored; break;
          case Stored::AnyValue: EXPECT_FALSE(stored.empty()); break;
          case Stored::Nothing: EXPECT_EQ(stored, ""); break;
        }
        EXPECT_EQ(OtherCellsChanged(layout), std::vector<std::string>{});
        grid_->HideCellEditor();
      }
    }
  }
}

// A cell the application calls fixed (OnIsFixedCell, asked with the real column) is not edited by F2 when
// columns before it are hidden: the fixed test is asked of the cell's own real column.
TEST_F(HiddenColumnEditorsTest, F2LeavesACellTheApplicationCallsFixedUneditedRightOfAHiddenColumn) {
  for (const HiddenLayout& layout : kHiddenLayouts) {
    SCOPED_TRACE(layout.Name);
    std::vector<int> asked;
    grid_->OnIsFixedCell = [&](fw::TObject*, int row, int col, bool& fixed) {
      if (row == layout.Row) asked.push_back(col);
      fixed = col == layout.RealCol;
    };
    Arrange(layout);
    Open(edNormal, OpenBy::Key, layout.DisplCol, layout.Row);
    ASSERT_EQ(grid_->Col(), layout.DisplCol);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_NE(std::find(asked.begin(), asked.end(), layout.RealCol), asked.end());
    grid_->HideCellEditor();
  }
  grid_->OnIsFixedCell = nullptr;
}

// The mask of the text editor is asked for the edited cell's real column, as every other question of the
// edit is, whether the editor is opened by mouse or by key.
TEST_F(HiddenColumnEditorsTest, TheEditMaskIsAskedForTheShownCellsRealColumn) {
  std::vector<int> asked;
  grid_->OnGetEditMask = [&](fw::TObject*, int col, int, std::string&) { asked.push_back(col); };
  for (const HiddenLayout& layout : kHiddenLayouts) {
    for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
      SCOPED_TRACE(std::string(layout.Name) + ", " + Name(by));
      Arrange(layout);
      asked.clear();
      Open(edNormal, by, layout.DisplCol, layout.Row);
      ASSERT_TRUE(grid_->Editing());
      ASSERT_FALSE(asked.empty());
      for (int col : asked) EXPECT_EQ(col, layout.RealCol);
      grid_->HideCellEditor();
    }
  }
  grid_->OnGetEditMask = nullptr;
}

// The Unicode combo opened by a click or by F2 keeps the focus once the click or key is over, and what is
// typed into it, Greek or Chinese, is what the cell holds after it is left; left unchanged or with
// Escape it leaves a plain cell's text as it was.
TEST_F(HiddenColumnEditorsTest, TheWideComboKeepsTheFocusAndStoresWideText) {
  const HiddenLayout& layout = kHiddenLayouts[0];
  for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
    for (const bool escape : {false, true}) {
      SCOPED_TRACE(std::string(Name(by)) + (escape ? ", Escape" : ", unchanged"));
      Arrange(layout);
      grid_->SetCells(layout.RealCol, layout.Row, "1,5");
      Open(edUniComboEdit, by, layout.DisplCol, layout.Row);
      ASSERT_TRUE(grid_->Editing());
      if (escape) {
        Type(L"x");
        Key(GetFocus(), VK_ESCAPE);
        ProcessMessages();
      }
      Leave(layout);
      EXPECT_FALSE(grid_->Editing());
      EXPECT_EQ(grid_->Cells(layout.RealCol, layout.Row), "1,5");
    }
    for (const wchar_t* text : {L"\u0391\u03b2\u03b3", L"\u4e2d\u6587"}) {
      SCOPED_TRACE(Name(by));
      Arrange(layout);
      Open(edUniComboEdit, by, layout.DisplCol, layout.Row);
      ProcessMessages();
      ASSERT_TRUE(grid_->Editing());
      HWND editor = FocusedEditor();
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor, grid_->GetUniComboEditor()->Handle());
      EXPECT_TRUE(grid_->GetUniComboEditor()->Visible());
      Type(text);
      ProcessMessages();
      EXPECT_EQ(grid_->GetUniComboEditor()->Text(), text);
      Leave(layout);
      EXPECT_FALSE(grid_->Editing());
      EXPECT_EQ(grid_->GetCellWideText(layout.RealCol, layout.Row), text);
    }
  }
}

// A merged area is edited as its base cell, also where the current cell is another of the area's (its base
// column hidden): a Unicode editor writes what is typed into the base, as the text editor does, and the
// cell under it keeps its own text. The area lies over real columns 2 and 3.
TEST_F(HiddenColumnEditorsTest, AMergedAreaIsWrittenIntoItsBaseCellByEveryWideKind) {
  struct Case {
    const char* name;
    bool baseHidden;
  };
  for (const Case& layout : {Case{"base shown", false}, Case{"base hidden", true}}) {
    for (TEditorType kind : {edNormal, edUniEdit, edUniMemo, edUniEditBtn, edUniComboEdit}) {
      for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
        // A key edits the area's base cell once the base column is shown: that case has no other cell.
        if (by == OpenBy::Key && !layout.baseHidden) continue;
        SCOPED_TRACE(std::string(layout.name) + ", kind " + EditorKind(kind).storedName + " by " + Name(by));
        const HiddenLayout plain{"none", {}, 3, 3, 2};
        Arrange(plain);
        grid_->SetCells(3, 2, "c3r2");
        grid_->MergeCells(2, 2, 2, 1);
        if (layout.baseHidden) grid_->HideColumn(2);
        // The area's second cell (real column 3) is clicked or made current; a shown base takes the current
        // cell, a hidden one leaves it on the second cell, which is display column 2 then.
        Open(kind, by, layout.baseHidden ? 2 : 3, 2);
        ASSERT_TRUE(grid_->Editing());
        ASSERT_EQ(grid_->Col(), 2);
        Type(L"42");
        Leave(plain);
        EXPECT_FALSE(grid_->Editing());
        EXPECT_EQ(grid_->GetCellWideText(2, 2), L"42");
        EXPECT_EQ(grid_->GetRawCellText(3, 2), "c3r2");
        grid_->HideCellEditor();
        grid_->UnHideColumnsAll();
        grid_->UnmergeCells(2, 2);
      }
    }
  }
}

// The keys that leave a wide editor write its value into the merged area's base cell also where the program made
// another cell of the area current (the base shown): the cell under the area keeps its own text. A value the
// check refuses leaves the base with the text from before the edit (the memo and the edit with a button write
// the value first).
TEST_F(HiddenColumnEditorsTest, AWideEditorsOwnKeysWriteTheMergedAreasBaseCell) {
  struct Case {
    TEditorType kind;
    WORD key;
    bool refused;
  };
  const Case cases[] = {
      {edUniEdit, VK_TAB, false},    {edUniEdit, VK_RETURN, false},    {edUniMemo, VK_TAB, false},
      {edUniEditBtn, VK_TAB, false}, {edUniEditBtn, VK_RETURN, false}, {edUniEditBtn, VK_DOWN, false},
      {edUniEdit, VK_TAB, true},     {edUniMemo, VK_TAB, true},        {edUniEditBtn, VK_RETURN, true},
  };
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  bool refuse = false;
  grid_->OnCellValidateWide = [&refuse](fw::TObject*, int, int, std::wstring&, bool& valid) { valid = !refuse; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind ") + EditorKind(c.kind).storedName + ", key " + std::to_string(c.key) +
                 (c.refused ? ", refused" : ""));
    Arrange(HiddenLayout{"none", {}, 3, 3, 2});
    grid_->SetCells(3, 2, "c3r2");
    grid_->MergeCells(2, 2, 2, 3);
    kind_ = c.kind;
    refuse = c.refused;
    grid_->SetFocus();
    grid_->SetCol(3);
    grid_->SetRow(2);
    ProcessMessages();
    ASSERT_EQ(grid_->Col(), 3);
    Press('4', false);
    ASSERT_TRUE(grid_->Editing());
    Press(c.key, false);
    EXPECT_EQ(grid_->GetCellWideText(2, 2), c.refused ? L"c2r2" : L"4");
    EXPECT_EQ(grid_->GetRawCellText(3, 2), "c3r2");
    refuse = false;
    grid_->HideCellEditor();
    grid_->UnmergeCells(2, 2);
  }
  grid_->OnCellValidateWide = nullptr;
}

// The drop-down kinds are linked, and walked, in the pickers' area.
TEST_F(MergedAreaTabWalkTest, FromEveryEditorKindTheKeysStopAtAMergedAreaWhereItShows) {
  Walk({KindFamily::Text, KindFamily::Spin, KindFamily::EditableCombo, KindFamily::ListCombo,
        KindFamily::EditWithButton, KindFamily::PushButton, KindFamily::CheckBox, KindFamily::DatePicker,
        KindFamily::DateTimePicker, KindFamily::RichText, KindFamily::UnicodeEdit, KindFamily::UnicodeMemo,
        KindFamily::UnicodeCombo, KindFamily::UnicodeListCombo});
}

// The cells of this grid hold two edit controls; they are edited where the cell shows and written into
// the cell's real column.
class HiddenColumnControlsTest : public HiddenColumnEditTest {
 protected:
  void SetUp() override {
    HiddenColumnEditTest::SetUp();
    for (int col = 0; col < kCols; ++col) grid_->SetColWidths(col, 150);
    grid_->OnControlEditDone = [this](fw::TObject*, int ARow, int ACol, const std::string& id, const std::string&,
                                      const std::string& value) {
      done_.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + id + "=" + value);
    };
  }
  static std::string Controls(const char* a, const char* b) {
    return std::string("<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"") + a + "\" WIDTH=\"50\"> <CONTROL TYPE=\"EDIT\" "
           "ID=\"b\" VALUE=\"" + b + "\" WIDTH=\"50\">";
  }
  static bool Carries(const std::string& text, const char* id, const char* value) {
    return text.find(std::string("ID=\"") + id + "\" VALUE=\"" + value + "\"") != std::string::npos;
  }
  // Presses the middle of the first control of a shown cell.
  void PressFirstControl(int displCol, int row) {
    const fw::TRect r = grid_->CellRect(displCol, row);
    const fw::TPoint margin = grid_->CellMargin();
    const LPARAM at = MAKELPARAM(r.Left + margin.X + 2 + 20, r.Top + margin.Y + 1 + 8);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }
  static void Char(HWND window, char c) {
    SendMessageA(window, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
  }
  std::vector<std::string> done_;
};

TEST_F(HiddenColumnControlsTest, AControlCellIsEditedInItsRealColumnAndTabGoesToItsNextControl) {
  for (const HiddenLayout& layout : kHiddenLayouts) {
    for (OpenBy by : {OpenBy::Mouse, OpenBy::Key}) {
      SCOPED_TRACE(std::string(layout.Name) + " by " + Name(by));
      Arrange(layout);
      grid_->SetCells(layout.RealCol, layout.Row, Controls("one", "two"));
      // The column whose real index is the shown one also holds controls: they must stay as they are.
      grid_->SetCells(layout.DisplCol, layout.Row, Controls("other", "other"));
      done_.clear();
      if (by == OpenBy::Mouse) {
        PressFirstControl(layout.DisplCol, layout.Row);
      } else {
        grid_->MoveToCell(layout.DisplCol, layout.Row);
        grid_->SetFocus();
        Key(grid_->Handle(), VK_F2);
      }
      TControlEdit* edit = grid_->EditPart().ControlEdit();
      ASSERT_TRUE(edit->Visible());
      EXPECT_EQ(edit->Text(), "one");
      const fw::TRect cell = grid_->CellRect(layout.DisplCol, layout.Row);
      EXPECT_GE(edit->Left(), cell.Left);
      EXPECT_LE(edit->Left() + edit->Width(), cell.Right);
      EXPECT_EQ(grid_->EditPart().ControlCell(), (TRealCell{TRealCol{layout.RealCol}, TDisplRow{layout.Row}}));

      SetWindowTextA(edit->Handle(), "");
      for (char c : std::string("new")) Char(edit->Handle(), c);
      Char(edit->Handle(), VK_TAB);  // stores, then the next control of the same cell
      ASSERT_TRUE(edit->Visible());
      EXPECT_EQ(grid_->EditPart().ControlID(), "b");
      EXPECT_EQ(edit->Text(), "two");
      EXPECT_GE(edit->Left(), cell.Left);
      EXPECT_LE(edit->Left() + edit->Width(), cell.Right);
      SetWindowTextA(edit->Handle(), "");
      for (char c : std::string("more")) Char(edit->Handle(), c);
      Char(edit->Handle(), VK_RETURN);

      const std::string place = std::to_string(layout.RealCol) + "," + std::to_string(layout.Row);
      EXPECT_EQ(done_, (std::vector<std::string>{place + " a=new", place + " b=more"}));
      const std::string text = grid_->Cells(layout.RealCol, layout.Row);
      EXPECT_TRUE(Carries(text, "a", "new")) << text;
      EXPECT_TRUE(Carries(text, "b", "more")) << text;
      EXPECT_EQ(grid_->Cells(layout.DisplCol, layout.Row), Controls("other", "other"));
    }
  }
}

class HiddenColumnMouseTest : public HiddenColumnEditTest {};

TEST_F(HiddenColumnMouseTest, AHeaderClickSortsByTheRealColumnAndAHeaderCheckBoxReportsIt) {
  const HiddenLayout& layout = kHiddenLayouts[0];
  Arrange(layout);
  fw::TGridOptions options = grid_->Options();
  options.Exclude(fw::goEditing);
  grid_->SetOptions(options);
  const std::vector<std::string> keys = {"b", "d", "a", "c"};
  for (int row = 1; row < kRows; ++row) grid_->SetCells(4, row, keys[static_cast<size_t>(row - 1)]);
  grid_->SortSettings()->SetShow(true);
  // A check box in the header of the real column the shown cell maps to, none in the one of its index.
  grid_->CreateCellGraphic(layout.RealCol, 0)->CellType = ctCheckBox;
  std::vector<int> checkUps;
  grid_->OnCheckBoxMouseUp = [&](fw::TObject*, int col, int, fw::TCheckBoxState) { checkUps.push_back(col); };
  std::vector<int> canSort;
  grid_->OnCanSort = [&](fw::TObject*, int col, bool&) { canSort.push_back(col); };

  ClickCell(layout.DisplCol, 0);
  EXPECT_EQ(checkUps, std::vector<int>{layout.RealCol});
  EXPECT_EQ(canSort, std::vector<int>{});  // a click on a check box sorts nothing

  // The next shown column is real column 4: it sorts by its keys.
  ClickCell(layout.DisplCol + 1, 0);
  EXPECT_EQ(canSort, std::vector<int>{4});
  EXPECT_EQ(grid_->SortSettings()->Column, 4);
  std::string order;
  for (int row = 1; row < kRows; ++row) order += grid_->Cells(4, row);
  EXPECT_EQ(order, "abcd");
}

TEST_F(HiddenColumnMouseTest, TheHoverPutsTheCellScrollBarOnTheShownCellAndScrollingMovesTheRealCell) {
  for (const HiddenLayout& layout : kHiddenLayouts) {
    SCOPED_TRACE(layout.Name);
    Arrange(layout);
    grid_->CreateCellGraphic(layout.RealCol, layout.Row)->CellType = ctScrollbar;
    grid_->SetScrollBarRange(layout.RealCol, layout.Row, TScrollBarRange{10, 60});
    grid_->SetScrollBarPosition(layout.RealCol, layout.Row, 20);
    std::vector<std::vector<int>> scrolled;
    grid_->OnScrollCell = [&](fw::TObject*, int col, int row, int pos, int, int) {
      scrolled.push_back({col, row, pos});
    };
    fw::TScrollBar* bar = grid_->CellScrollBar();

    const fw::TPoint over = Mid(grid_, layout.DisplCol, layout.Row);
    Move(grid_, over.X, over.Y);
    ASSERT_TRUE(bar->Visible());
    const fw::TRect cell = grid_->CellRect(layout.DisplCol, layout.Row);
    const int line = grid_->GridLineWidth();
    EXPECT_EQ(bar->Left(), cell.Right - 17 - line);
    EXPECT_EQ(bar->Top(), cell.Top + line);
    EXPECT_EQ(bar->Position(), 20);
    EXPECT_EQ(grid_->Painter().Mouse().CellScrollBarCell, (TRealCell{TRealCol{layout.RealCol}, TDisplRow{layout.Row}}));

    SendMessageA(grid_->Handle(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar->Handle()));
    EXPECT_EQ(grid_->GetScrollBarPosition(layout.RealCol, layout.Row), bar->Position());
    EXPECT_EQ(scrolled, (std::vector<std::vector<int>>{{layout.RealCol, layout.Row, bar->Position()}}));

    // The shown cell before it is no scroll-bar cell: the bar goes.
    const fw::TPoint before = Mid(grid_, layout.DisplCol - 1, layout.Row);
    Move(grid_, before.X, before.Y);
    EXPECT_FALSE(bar->Visible());
    grid_->RemoveCellGraphic(layout.RealCol, layout.Row);
  }
}

}  // namespace
}  // namespace ui::testing

