// The combo and spin editors' notifications as the grid's window receives them: a real pick in the dropped
// list (drop-down, change, object change and close-up events, with and without DirectComboClose), typing
// into the combo editor and into another combo, Enter with AdvanceOnEnter followed by Escape, a click on a
// half of an always-shown spin button, and the spin editor's typing stored into the cell at once.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/settings/control_look.h"

namespace ui::testing {
namespace {

class ComboNotificationTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    kind_ = edComboList;
    Combo()->Items()->AddObject("red", grid_);
    Combo()->Items()->AddObject("green", nullptr);
    Combo()->Items()->AddObject("blue", Form());
    grid_->OnComboDropDown = [this](fw::TObject*, int row, int col) { Note("drop", col, row); };
    grid_->OnComboCloseUp = [this](fw::TObject*, int row, int col) { Note("close", col, row); };
    grid_->OnComboChange = [this](fw::TObject* sender, int col, int row, int index, const std::string& text) {
      EXPECT_EQ(sender, grid_);
      Note("change", col, row, std::to_string(index) + " " + text);
    };
    grid_->OnComboObjectChange = [this](fw::TObject*, int col, int row, int index, const std::string& text,
                                        fw::TObject* object) {
      EXPECT_EQ(object, index >= 0 ? Combo()->Items()->Objects(index) : nullptr);
      Note("object", col, row, std::to_string(index) + " " + text);
    };
  }
  TGridCombo* Combo() { return grid_->GetComboEditor(); }
  // The grid with the focus, on the form shown again (the grid's window was made before the form showed).
  void FocusGrid() {
    Form()->Show();
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
  }
  void Note(const std::string& what, int col, int row, const std::string& more = "") {
    events_.push_back(what + " " + std::to_string(col) + "," + std::to_string(row) + (more.empty() ? "" : " " + more));
  }
  // A left click on the item of the open list, as the user makes it.
  void PickInList(int index) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(Combo()->Handle(), &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT item{};
    ASSERT_NE(SendMessageA(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)),
              LB_ERR);
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(info.hwndList, WM_MOUSEMOVE, 0, at);
    SendMessageA(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(info.hwndList, WM_LBUTTONUP, 0, at);
  }
  void Type(HWND edit, const std::string& text) {
    for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  }
  static HWND EditOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events_) n += e == event ? 1 : 0;
    return n;
  }

  std::vector<std::string> events_;
};

TEST_F(ComboNotificationTest, APickInTheOpenListReachesTheGridsEvents) {
  struct Case {
    const char* name;
    bool directClose;
  };
  FocusGrid();
  for (const Case& c :
       {Case{"the list closes, the edit goes on", false}, Case{"DirectComboClose ends the edit", true}}) {
    SCOPED_TRACE(c.name);
    events_.clear();
    grid_->MouseActions()->SetDirectComboClose(c.directClose);
    grid_->SetCells(2, 1, "green");
    EditAt(2, 1);
    ASSERT_TRUE(Combo()->Visible());
    Combo()->SetDroppedDown(true);
    EXPECT_EQ(events_, std::vector<std::string>{"drop 2,1"});
    PickInList(2);
    EXPECT_FALSE(Combo()->DroppedDown());
    // One report of the pick from each event, then the close-up.
    EXPECT_EQ(Count("change 2,1 2 blue"), 1) << ::testing::PrintToString(events_);
    EXPECT_EQ(Count("object 2,1 2 blue"), 1) << ::testing::PrintToString(events_);
    EXPECT_EQ(Count("close 2,1"), 1) << ::testing::PrintToString(events_);
    EXPECT_EQ(Combo()->Text(), "blue");
    if (c.directClose) {
      EXPECT_FALSE(grid_->Editing());
      EXPECT_FALSE(Combo()->Visible());
      EXPECT_EQ(grid_->Cells(2, 1), "blue");
      EXPECT_EQ(GetFocus(), grid_->Handle());
    } else {
      EXPECT_TRUE(grid_->Editing());
      EXPECT_TRUE(Combo()->Visible());
      EXPECT_EQ(grid_->Cells(2, 1), "green");
      grid_->HideCellEditor();
      EXPECT_EQ(grid_->Cells(2, 1), "blue");
    }
  }
}

TEST_F(ComboNotificationTest, TypingReportsOnceFromTheEditorAndFromAnyOtherCombo) {
  kind_ = edComboEdit;
  auto* other = Make<fw::TComboBox>(fw::TRect{0, 200, 100, 220}, grid_);
  other->Handle();
  grid_->SetCells(1, 2, "re");
  EditAt(1, 2);
  ASSERT_TRUE(Combo()->Visible());
  struct Case {
    const char* name;
    HWND edit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The combo editor's own text: no item matches "rex".
      {"the combo editor", EditOf(Combo()->Handle()), {"change 1,2 -1 rex", "object 1,2 -1 rex"}},
      // Another combo reports the combo editor's text, no item, at the shown column.
      {"another combo on the grid", EditOf(other->Handle()), {"change 1,2 -1 rex"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.edit, nullptr);
    events_.clear();
    SendMessageA(c.edit, EM_SETSEL, 2, 2);
    Type(c.edit, "x");
    EXPECT_EQ(events_, c.expected);
  }
  grid_->HideCellEditor();
}

TEST_F(ComboNotificationTest, EnterAdvancesToOneEditorAndEscapeThereKeepsBothCells) {
  kind_ = edComboEdit;
  grid_->Navigation()->SetAdvanceOnEnter(true);
  ASSERT_TRUE(grid_->Navigation()->AdvanceAutoEdit());
  grid_->SetCells(1, 1, "first");
  grid_->SetCells(2, 1, "second");
  FocusGrid();
  EditAt(1, 1);
  ASSERT_TRUE(WaitForFocus(EditOf(Combo()->Handle())));
  Combo()->SetText("typed");
  SendMessageA(EditOf(Combo()->Handle()), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(grid_->Cells(1, 1), "typed");
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_TRUE(grid_->Editing());
  EXPECT_TRUE(Combo()->Visible());
  EXPECT_EQ(Combo()->Text(), "second");
  // The combo is the one editor: no text editor lies over it.
  fw::TInplaceEdit* text = grid_->GetInplaceEditor();
  EXPECT_TRUE(text == nullptr || !text->Visible());

  Combo()->SetText("dropped");
  SendMessageA(EditOf(Combo()->Handle()), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 1), "typed");
  EXPECT_EQ(grid_->Cells(2, 1), "second");
}

class SpinClickTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    kind_ = edSpinEdit;
    grid_->ControlLook()->SetSpinButtonsAlwaysVisible(true);
    grid_->MouseActions()->SetDirectEdit(true);
  }
};

TEST_F(SpinClickTest, AClickOnAHalfOfTheButtonOpensTheEditorOneStepAwayOnce) {
  struct Case {
    const char* name;
    bool lower;
    const char* shown;
  };
  for (const Case& c : {Case{"lower half", true, "4"}, Case{"upper half", false, "6"}}) {
    SCOPED_TRACE(c.name);
    grid_->SetCells(2, 3, "5");
    const fw::TRect cell = grid_->CellRect(2, 3);
    const int x = cell.Right - 5;
    const int y = c.lower ? cell.Bottom - 3 : cell.Top + 3;
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    TGridSpin* spin = grid_->GetSpinEditor();
    ASSERT_TRUE(spin->Visible());
    EXPECT_EQ(spin->Text(), c.shown);
    grid_->HideCellEditor();
    EXPECT_EQ(grid_->Cells(2, 3), c.shown);
    // Opened again from the keyboard: the click's step is not taken twice.
    grid_->ShowCellEdit();
    ASSERT_TRUE(spin->Visible());
    EXPECT_EQ(spin->Text(), c.shown);
    grid_->HideCellEditor();
  }
}

TEST_F(SpinClickTest, TypingInTheSpinEditorIsStoredAsItChangesOnceTheTextEditorWasUsed) {
  // The grid stores an editor's typing at once only after a text editor served an edit.
  kind_ = edNormal;
  EditAt(1, 1);
  grid_->HideCellEditor();
  kind_ = edSpinEdit;
  grid_->SetCells(1, 2, "7");
  EditAt(1, 2);
  TGridSpin* spin = grid_->GetSpinEditor();
  ASSERT_TRUE(spin->Visible());
  SendMessageA(spin->Handle(), EM_SETSEL, 0, -1);
  SendMessageA(spin->Handle(), WM_CHAR, '9', 1);
  EXPECT_EQ(grid_->Cells(1, 2), "9");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 2), "9");
}

}  // namespace
}  // namespace ui::testing
