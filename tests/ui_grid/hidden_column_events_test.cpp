// The column events of the framework grid's paths beside a hidden column, through real messages: a column sized
// by its border or by a double click, moved by its header, sorted, its header menu opened, the current cell
// moved by the mouse, the keys and the advance after an edit, a column added by the advance, and the cell
// the mouse points at for its cursor, hint and clicks. Each names the real column, never the shown one.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/menus/menu.h"
#include "framework/services/cursorpos.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "framework/rtl/datetime.h"
#include "ui/controls/spin_buttons.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/sort_settings.h"

namespace ui::testing {
namespace {

class HiddenColumnEventsTest : public OneHiddenColumnTest {
 protected:
  void Log(const std::string& event, int col) { events_.push_back(event + " " + std::to_string(col)); }
  // The events logged, each once.
  std::set<std::string> Logged() const { return std::set<std::string>(events_.begin(), events_.end()); }
  // The columns one event named.
  std::set<int> Logged(const std::string& event) const {
    std::set<int> cols;
    for (const std::string& e : events_) {
      if (e.rfind(event + " ", 0) == 0) cols.insert(std::stoi(e.substr(event.size() + 1)));
    }
    return cols;
  }
  // A drag with the left button from one point to another, through the grid's window.
  void Drag(fw::TPoint from, fw::TPoint to) {
    DragBetween(grid_, from, to);
    ProcessMessages();
  }

  std::vector<std::string> events_;
};

TEST_F(HiddenColumnEventsTest, SizingAColumnByItsBorderOrADoubleClickNamesItsRealColumn) {
  AddOption(grid_, fw::goColSizing);
  grid_->OnColumnSize = [this](fw::TObject*, int ACol, bool&) { Log("size", ACol); };
  grid_->OnColumnSizing = [this](fw::TObject*, int ACol, int) { Log("sizing", ACol); };
  grid_->OnEndColumnSize = [this](fw::TObject*, int ACol) { Log("end", ACol); };
  grid_->OnUpdateColumnSize = [this](fw::TObject*, int ACol, int&) { Log("update", ACol); };
  const fw::TRect header = grid_->CellRect(kShownCol, 0);
  const int width = grid_->ColWidths(kShownCol);
  Drag(fw::TPoint{header.Right - 1, header.Top + 10}, fw::TPoint{header.Right + 30, header.Top + 10});
  ASSERT_GT(grid_->ColWidths(kShownCol), width);
  // The size query asks about the cell just left of the mouse, which may be the next column as it goes right.
  EXPECT_EQ(Logged("size").count(kRealCol), 1u);
  EXPECT_EQ(Logged("size").count(kShownCol), 0u);
  EXPECT_EQ(Logged("sizing"), std::set<int>{kRealCol});
  EXPECT_EQ(Logged("end"), std::set<int>{kRealCol});
  EXPECT_EQ(Logged("update"), std::set<int>{kRealCol});

  events_.clear();
  grid_->MouseActions()->SetAutoSizeColOnDblClick(true);
  const fw::TRect sized = grid_->CellRect(kShownCol, 0);
  SendMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(sized.Right - 2, sized.Top + 10));
  ProcessMessages();
  // The column sized to its texts narrows: the press then lies over the next column.
  EXPECT_EQ(Logged("size").count(kRealCol), 1u);
  EXPECT_EQ(Logged("size").count(kShownCol), 0u);
  EXPECT_EQ(Logged("end"), std::set<int>{kRealCol});
  EXPECT_EQ(Logged("update"), std::set<int>{kRealCol});
}

// A border grabbed just past the last row (column), where no cell is under the press, sizes that row
// (column): the sizing reports name it, not -1.
TEST_F(HiddenColumnEventsTest, SizingTheLastRowOrColumnFromJustPastItsBorderNamesIt) {
  AddOption(grid_, fw::goColSizing);
  AddOption(grid_, fw::goRowSizing);
  grid_->SetRowCount(3);
  // Wide and high enough to leave room past the last column and row.
  const int lastCol = grid_->ColCount() - 1;
  int width = 0;
  for (int c = 0; c <= lastCol; ++c) width += grid_->ColWidths(c) + 1;
  grid_->SetBounds(grid_->Left(), grid_->Top(), width + 60, 3 * (grid_->DefaultRowHeight() + 1) + 60);
  ProcessMessages();
  grid_->OnRowSizing = [this](fw::TObject*, int ARow, int) { Log("row", ARow); };
  grid_->OnColumnSizing = [this](fw::TObject*, int ACol, int) { Log("col", ACol); };
  const int lastRow = grid_->RowCount() - 1;
  for (int past = 1; past <= 4; ++past) {
    SCOPED_TRACE(past);
    events_.clear();
    const fw::TRect rowCell = grid_->CellRect(0, lastRow);
    Drag(fw::TPoint{rowCell.Left + 3, rowCell.Bottom + past}, fw::TPoint{rowCell.Left + 3, rowCell.Bottom + past + 12});
    EXPECT_EQ(Logged("row"), std::set<int>{lastRow});
    events_.clear();
    const fw::TRect colCell = grid_->CellRect(lastCol, 0);
    Drag(fw::TPoint{colCell.Right + past, colCell.Top + 3}, fw::TPoint{colCell.Right + past + 12, colCell.Top + 3});
    EXPECT_EQ(Logged("col"), std::set<int>{grid_->RealColIndex(lastCol)});
  }
}

// A header border taken by the mouse, by a drag or by a click that lands within the sizing reach of a border,
// sizes the column whose border the grid takes: every sizing and header event of the action names that column's
// real index. A column narrower than the reach is taken by the border nearest the point, which need not be the
// border of the cell a few pixels left of it; a column sized to no width shares its border with the column before
// it and is the one taken there, so it can be opened again. The hidden real column 1 lies before every column but
// the fixed one.
TEST_F(HiddenColumnEventsTest, EverySizingAndHeaderEventNamesTheRealColumnWhoseBorderIsTaken) {
  AddOption(grid_, fw::goColSizing);
  grid_->SortSettings()->SetShow(true);
  grid_->OnColumnSize = [this](fw::TObject*, int ACol, bool&) { Log("size", ACol); };
  grid_->OnColumnSizing = [this](fw::TObject*, int ACol, int) { Log("sizing", ACol); };
  grid_->OnEndColumnSize = [this](fw::TObject*, int ACol) { Log("end", ACol); };
  grid_->OnUpdateColumnSize = [this](fw::TObject*, int ACol, int&) { Log("update", ACol); };
  grid_->OnClickCell = [this](fw::TObject*, int ARow, int ACol) {
    if (ARow == 0) Log("click", ACol);
  };
  grid_->OnCanSort = [this](fw::TObject*, int ACol, bool&) { Log("can sort", ACol); };
  grid_->OnClickSort = [this](fw::TObject*, int ACol) { Log("sorted", ACol); };
  // The grid wide enough for a press past its last column.
  grid_->SetBounds(grid_->Left(), grid_->Top(), 640, grid_->Height());
  enum class Grab { RightBorder, Middle, PastLastBorder, OnBorder };
  constexpr int kAsMade = -1;
  enum class Done { Drag, Click };
  const struct {
    const char* Name;
    int DisplCol;
    int Width;  // kAsMade: as the fixture made it
    Grab Where;
    Done How;
    int RealCol;                  // the column whose border the grid takes (or whose header is clicked)
    std::set<std::string> Named;  // the events that must come
  } cases[] = {
      {"a wide column's border dragged", kShownCol, kAsMade, Grab::RightBorder, Done::Drag, kRealCol,
       {"size", "sizing", "end", "update"}},
      {"a narrow column dragged from its middle", 2, 8, Grab::Middle, Done::Drag, 3,
       {"size", "sizing", "end", "update"}},
      {"the narrow fixed column dragged from its middle", 0, 8, Grab::Middle, Done::Drag, 0,
       {"size", "sizing", "end", "update"}},
      {"the last column dragged from past its border", 4, kAsMade, Grab::PastLastBorder, Done::Drag, 5,
       {"size", "sizing", "end", "update"}},
      {"a narrow column's header clicked in its middle", 2, 8, Grab::Middle, Done::Click, 3, {"size", "sizing"}},
      {"the narrow fixed column's header clicked in its middle", 0, 8, Grab::Middle, Done::Click, 0,
       {"size", "sizing"}},
      {"a wide column's header clicked in its middle", kShownCol, kAsMade, Grab::Middle, Done::Click, kRealCol,
       {"click", "can sort", "sorted"}},
      {"a column of no width dragged by its border", 2, 0, Grab::OnBorder, Done::Drag, 3,
       {"size", "sizing", "end", "update"}},
      {"a column of no width after the hidden one and the fixed column", 1, 0, Grab::OnBorder, Done::Drag, 2,
       {"size", "sizing", "end", "update"}},
      {"a column of no width clicked at its border", 2, 0, Grab::OnBorder, Done::Click, 3, {"size", "sizing"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int col = 0; col < grid_->ColCount(); ++col) grid_->SetColWidths(col, 60 + 6 * col);
    if (c.Width != kAsMade) grid_->SetColWidths(c.DisplCol, c.Width);
    ProcessMessages();
    events_.clear();
    const fw::TRect header = grid_->CellRect(c.DisplCol, 0);
    const int y = header.Top + 8;
    const int x = c.Where == Grab::RightBorder ? header.Right - 1
                  : c.Where == Grab::Middle    ? (header.Left + header.Right) / 2
                  : c.Where == Grab::OnBorder     ? header.Right
                                                  : header.Right + 3;
    std::vector<int> widths;
    for (int col = 0; col < grid_->ColCount(); ++col) widths.push_back(grid_->ColWidths(col));
    // The mouse comes to the point and lets go there (a click), or after moving it 24 pixels right (a drag).
    Drag(fw::TPoint{x, y}, fw::TPoint{c.How == Done::Drag ? x + 24 : x, y});
    // A drag widened the column meant and no other.
    for (int col = 0; col < grid_->ColCount(); ++col) {
      const bool sized = c.How == Done::Drag && col == grid_->DisplOf(TRealCol{c.RealCol}).Index();
      EXPECT_EQ(grid_->ColWidths(col) != widths[static_cast<std::size_t>(col)], sized) << "shown column " << col;
    }
    std::set<std::string> named;
    for (const std::string& e : events_) {
      const std::string event = e.substr(0, e.rfind(' '));
      named.insert(event);
      EXPECT_EQ(Logged(event), std::set<int>{c.RealCol}) << event;
    }
    for (const std::string& event : c.Named) EXPECT_EQ(named.count(event), 1u) << event;
  }

  // Rows the same way: a low row dragged from the middle of its fixed cell is the row sized and reported.
  AddOption(grid_, fw::goRowSizing);
  grid_->OnRowSize = [this](fw::TObject*, int ARow, bool&) { Log("row size", ARow); };
  grid_->OnRowSizing = [this](fw::TObject*, int ARow, int) { Log("row sizing", ARow); };
  grid_->OnEndRowSize = [this](fw::TObject*, int ARow) { Log("row end", ARow); };
  constexpr int kLowRow = 2;
  grid_->SetRowHeights(kLowRow, 8);
  ProcessMessages();
  events_.clear();
  const fw::TRect cell = grid_->CellRect(0, kLowRow);
  const fw::TPoint from{cell.Left + 10, (cell.Top + cell.Bottom) / 2};
  Drag(from, fw::TPoint{from.X, from.Y + 20});
  EXPECT_GT(grid_->RowHeights(kLowRow), 8);
  EXPECT_EQ(grid_->RowHeights(kLowRow - 1), 30);
  EXPECT_EQ(Logged("row size"), std::set<int>{kLowRow});
  EXPECT_EQ(Logged("row sizing"), std::set<int>{kLowRow});
  EXPECT_EQ(Logged("row end"), std::set<int>{kLowRow});
}

TEST_F(HiddenColumnEventsTest, MovingAColumnByItsHeaderNamesTheRealColumnsItLeavesAndReaches) {
  AddOption(grid_, fw::goColMoving);
  grid_->OnColumnMove = [this](fw::TObject*, int ACol, bool&) { Log("move", ACol); };
  grid_->OnColumnMoving = [this](fw::TObject*, int ACol, bool&) { Log("moving", ACol); };
  grid_->OnColumnMoved = [this](fw::TObject*, int from, int to) { Log("moved " + std::to_string(from), to); };
  Drag(Mid(grid_, kShownCol, 0), Mid(grid_, kShownCol + 1, 0));
  ASSERT_EQ(grid_->Cells(kRealCol + 1, 1), Address(kRealCol, 1)) << "the column moved one to the right";
  EXPECT_EQ(Logged(), (std::set<std::string>{"move 4", "moving 5", "moved 4 5"}));
}

TEST_F(HiddenColumnEventsTest, SortingAndTheHeaderMenuNameTheRealColumn) {
  grid_->SortSettings()->SetShow(true);
  grid_->OnCanSort = [this](fw::TObject*, int ACol, bool&) { Log("can sort", ACol); };
  grid_->OnClickSort = [this](fw::TObject*, int ACol) { Log("sorted", ACol); };
  Click(grid_, Mid(grid_, kShownCol, 0).X, Mid(grid_, kShownCol, 0).Y);
  ProcessMessages();
  EXPECT_EQ(Logged(), (std::set<std::string>{"can sort 4", "sorted 4"}));

  events_.clear();
  grid_->SortSettings()->SetShow(false);
  grid_->ControlLook()->SetFixedDropDownButton(true);
  grid_->HoverFixedCells = hfFixedRows;
  auto* menu = fw::Create<fw::TPopupMenu>(Form());
  grid_->SetFixedDropDownMenu(menu);
  grid_->OnFixedDropDownClick = [this](fw::TObject*, int ACol, int, fw::TPopupMenu*& AMenu, bool&) {
    Log("menu", ACol);
    Log("tag", AMenu != nullptr ? static_cast<int>(AMenu->Tag()) : -1);
    AMenu = nullptr;  // no menu shown
  };
  const fw::TRect header = grid_->CellRect(kShownCol, 0);
  Move(grid_, header.Right - 6, header.Top + 8);
  Click(grid_, header.Right - 6, header.Top + 8);
  ProcessMessages();
  EXPECT_EQ(Logged(), (std::set<std::string>{"menu 4", "tag 4"}));
}

TEST_F(HiddenColumnEventsTest, TheCurrentCellsMovesByMouseKeysAndAdvanceNameRealColumns) {
  grid_->MoveToCell(kShownCol - 1, 2);
  grid_->SetFocus();
  grid_->OnSelectCell = [this](fw::TObject*, int ACol, int, bool&) { Log("select", ACol); };
  grid_->OnColChanging = [this](fw::TObject*, int OldCol, int NewCol, bool&) {
    Log("col " + std::to_string(OldCol), NewCol);
  };
  grid_->OnCellChanging = [this](fw::TObject*, int, int OldCol, int, int NewCol, bool&) {
    Log("cell " + std::to_string(OldCol), NewCol);
  };
  grid_->OnClickCell = [this](fw::TObject*, int, int ACol) { Log("click", ACol); };
  grid_->OnDblClickCell = [this](fw::TObject*, int, int ACol) { Log("double", ACol); };
  grid_->OnRightClickCell = [this](fw::TObject*, int, int ACol) { Log("right", ACol); };
  grid_->OnAutoAdvance = [this](fw::TObject*, int, int OldCol, int&, int& NewCol, bool&) {
    Log("advance " + std::to_string(OldCol), NewCol);
  };
  const fw::TPoint target = Mid(grid_, kShownCol, 3);

  // The mouse: shown column 3 of row 3 is clicked, then double and right clicked.
  Click(grid_, target.X, target.Y);
  SendMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(target.X, target.Y));
  Release(grid_, target.X, target.Y);
  SendMessageA(grid_->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, At(target.X, target.Y));
  SendMessageA(grid_->Handle(), WM_RBUTTONUP, 0, At(target.X, target.Y));
  ProcessMessages();
  EXPECT_EQ(Logged(), (std::set<std::string>{"col 3 4", "cell 3 4", "select 4", "click 4", "double 4",
                                                  "right 4"}));
  EXPECT_EQ(grid_->Col(), kShownCol);

  // The keys: Left, then the advance of an edit ended by Enter, to the next shown column.
  events_.clear();
  grid_->Navigation()->SetAdvanceOnEnter(true);
  Key(grid_->Handle(), VK_LEFT);
  ASSERT_EQ(grid_->Col(), kShownCol - 1);
  grid_->ShowCellEdit();
  ProcessMessages();
  ASSERT_TRUE(grid_->EditorMode());
  Key(GetFocus(), VK_RETURN);
  ProcessMessages();
  EXPECT_EQ(grid_->Col(), kShownCol);
  EXPECT_EQ(Logged(), (std::set<std::string>{"col 4 3", "cell 4 3", "select 3", "advance 3 4", "cell 3 4",
                                               "col 3 4", "select 4"}));
}

TEST_F(HiddenColumnEventsTest, TheCellUnderTheMouseIsAskedAboutByItsRealColumn) {
  grid_->OnCanClickCell = [this](fw::TObject*, int, int ACol, bool&) { Log("can click", ACol); };
  grid_->OnGetCellCursor = [this](fw::TObject*, int ACol, int, int, int, fw::TCursor&) { Log("cursor", ACol); };
  grid_->OnGridHint = [this](fw::TObject*, int, int ACol, std::string&) { Log("hint", ACol); };
  const fw::TPoint target = Mid(grid_, kShownCol, 3);
  POINT screen{target.X, target.Y};
  ClientToScreen(grid_->Handle(), &screen);
  fw::ServiceDouble<POINT()> cursor(fw::CursorPos, [screen] { return screen; });
  SendMessageA(grid_->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(grid_->Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  Click(grid_, target.X, target.Y);
  fw::THintInfo info;
  info.HintControl = grid_;
  info.CursorPos = target;
  grid_->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  ProcessMessages();
  EXPECT_EQ(Logged(), (std::set<std::string>{"cursor 4", "can click 4", "hint 4"}));
}

// A spin editor's up and down buttons, pressed and let go, report the step on the real column, whatever the
// spin's kind.
TEST_F(HiddenColumnEventsTest, TheSpinButtonsOfEverySpinKindNameTheRealColumn) {
  grid_->OnSpinClick = [this](fw::TObject*, int ACol, int, int, bool) { Log("spin", ACol); };
  grid_->OnFloatSpinClick = [this](fw::TObject*, int ACol, int, double, bool) { Log("spin", ACol); };
  grid_->OnDateSpinClick = [this](fw::TObject*, int ACol, int, fw::TDateTime, bool) { Log("spin", ACol); };
  grid_->OnTimeSpinClick = [this](fw::TObject*, int ACol, int, fw::TDateTime, bool) { Log("spin", ACol); };
  const struct {
    const char* Name;
    TEditorType Kind;
    std::string Text;
  } kinds[] = {{"whole numbers", edSpinEdit, "4"},
               {"floats", edFloatSpinEdit, "4.5"},
               {"dates", edDateSpinEdit, fw::DateToStr(fw::EncodeDate(2026, 3, 15))},
               {"times", edTimeSpinEdit, fw::TimeToStr(fw::EncodeTime(10, 30, 0, 0))}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    events_.clear();
    grid_->SetCells(kRealCol, 2, kind.Text);
    Open(kind.Kind, OpenBy::Key, kShownCol, 2);
    TGridSpin* spin = grid_->GetSpinEditor();
    ASSERT_TRUE(spin->Visible());
    TAsgSpinButton* pair = spin->Button();
    for (TVxTimerSpeedButton* button : {pair->UpButton(), pair->DownButton()}) {
      const LPARAM at = MAKELPARAM(button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
      SendMessageA(pair->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageA(pair->Handle(), WM_LBUTTONUP, 0, at);
    }
    ProcessMessages();
    EXPECT_EQ(Logged("spin"), std::set<int>{kRealCol});
    grid_->HideCellEditor();
  }
}

// A press that a cell's own button or expand button takes, and one on a selected cell that may start a drag,
// each report the click on the real column.
TEST_F(HiddenColumnEventsTest, APressOnACellButtonOrOneThatMayStartADragNamesTheRealColumn) {
  enum class Pressed { Button, Expand, Drag };
  const struct {
    const char* Name;
    Pressed What;
  } cases[] = {{"cell button", Pressed::Button}, {"expand button", Pressed::Expand}, {"drag start", Pressed::Drag}};
  constexpr int kRow = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    events_.clear();
    grid_->RemoveCellGraphic(kRealCol, kRow);
    grid_->MoveToCell(1, 1);
    grid_->OnClickCell = [this](fw::TObject*, int, int ACol) { Log("click", ACol); };
    grid_->OnButtonClick = [this](fw::TObject*, int ACol, int) { Log("button", ACol); };
    grid_->OnExpandClick = [this](fw::TObject*, int ACol, int, bool) { Log("expand", ACol); };
    fw::TPoint at = Mid(grid_, kShownCol, kRow);
    if (c.What == Pressed::Drag) {
      grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
      grid_->DragDropSettings()->OleDropSource = true;
      grid_->MoveToCell(kShownCol, kRow);
    } else {
      TCellGraphic* graphic = grid_->CreateCellGraphic(kRealCol, kRow);
      graphic->CellType = c.What == Pressed::Button ? ctButton : ctExpand;
      graphic->CellIndex = grid_->RowHeights(kRow);
      graphic->CellAngle = grid_->RowHeights(kRow);
      graphic->CellText = "Go";
      graphic->CellHAlign = haFull;
      graphic->CellVAlign = vaFull;
      if (c.What == Pressed::Expand) {
        const fw::TRect button = grid_->GetExpandRect(kRealCol, kRow);
        at = fw::TPoint{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2};
      }
    }
    Click(grid_, at.X, at.Y);
    ProcessMessages();
    EXPECT_EQ(Logged("click"), std::set<int>{kRealCol});
    if (c.What == Pressed::Button) {
      EXPECT_EQ(Logged("button"), std::set<int>{kRealCol});
    }
    if (c.What == Pressed::Expand) {
      EXPECT_EQ(Logged("expand"), std::set<int>{kRealCol});
    }
  }
}

// The footer row hands each scrolling cell it paints to the application by the cell's real column.
TEST_F(HiddenColumnEventsTest, TheFooterRowPaintsEachScrollingCellByItsRealColumn) {
  TFloatingFooter* footer = grid_->FloatingFooter();
  footer->SetFooterStyle(fsFixedLastRow);
  footer->SetVisible(true);
  std::set<int> painted;
  grid_->OnFooterPaint = [&painted](fw::TObject*, int ACol, fw::TCanvas*, const fw::TRect&) { painted.insert(ACol); };
  TFooterPanel* panel = grid_->FooterPanel();
  ASSERT_NE(panel, nullptr);
  RedrawWindow(panel->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ProcessMessages();
  // Real column 1 is hidden: the scrolling cells shown are real columns 2 to 5.
  EXPECT_EQ(painted, (std::set<int>{2, 3, 4, 5}));
}

// The application's own editor: a combo box, in place.
class ComboLink : public TEditLink {
 public:
  ComboLink(fw::TComponent* owner, fw::TComboBox* combo) : TEditLink(owner), combo_(combo) {}
  fw::TWinControl* GetEditControl() override { return combo_; }
  void SetEditorValue(const std::string& Value) override { combo_->SetText(Value); }
  std::string GetEditorValue() override { return combo_->Text(); }

 private:
  fw::TComboBox* combo_;
};

TEST_F(HiddenColumnEventsTest, AnEditLinksComboChangeNamesTheRealColumn) {
  auto* combo = Make<fw::TComboBox>(fw::TRect{0, 0, 80, 24});
  combo->Hide();
  combo->Items()->Add("one");
  combo->Items()->Add("two");
  auto* link = fw::Create<ComboLink>(Form(), combo);
  grid_->SetEditLink(link);
  kind_ = edCustom;
  grid_->OnComboChange = [this](fw::TObject*, int ACol, int, int index, const std::string&) {
    Log("combo " + std::to_string(index), ACol);
  };
  grid_->MoveToCell(kShownCol, 2);
  grid_->ShowCellEdit();
  ProcessMessages();
  ASSERT_EQ(grid_->EditPart().EditControl(), combo);
  // The user picks the second item: the combo tells its parent, the grid.
  SendMessageA(combo->Handle(), CB_SETCURSEL, 1, 0);
  SendMessageA(grid_->Handle(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->Handle()));
  EXPECT_EQ(events_, std::vector<std::string>{"combo 1 4"});
  grid_->HideCellEditor();
  grid_->SetEditLink(nullptr);
}

TEST_F(HiddenColumnEventsTest, AColumnTheAdvanceAddsIsNamedByItsRealColumn) {
  grid_->Navigation()->SetAdvanceOnEnter(true);
  grid_->Navigation()->SetAdvanceInsert(true);
  grid_->Navigation()->SetAdvanceDirection(adTopBottom);
  std::vector<int> inserted;
  grid_->OnAutoInsertCol = [&](fw::TObject*, int ACol) { inserted.push_back(ACol); };
  const int last = grid_->ColCount() - 1;
  grid_->MoveToCell(last, kRows - 1);
  grid_->SetFocus();
  grid_->ShowCellEdit();
  ProcessMessages();
  ASSERT_TRUE(grid_->EditorMode());
  Key(GetFocus(), VK_RETURN);
  ProcessMessages();
  ASSERT_EQ(grid_->ColCount(), last + 2);
  // The new shown column is the last real one: real column kCols, behind the hidden one.
  EXPECT_EQ(inserted, std::vector<int>{kCols});
}

}  // namespace
}  // namespace ui::testing
