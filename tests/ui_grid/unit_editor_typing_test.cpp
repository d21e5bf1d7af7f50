// The unit editors (edUnitEditBtn, edFloatUnitEditBtn) typed into as a user types: each key's down and up
// posted to the window that has the focus and dispatched by the message loop, which makes the characters.
// The typed value must reach the cell whole, with the unit chosen or without one, however the editor is
// left, and the character that opens the editor on a cell must be neither lost nor doubled.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/menus/menu.h"
#include "framework/rtl/formatsettings.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class UnitEditorTypingTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    separator_ = fw::FormatSettings.DecimalSeparator;
    fw::FormatSettings.DecimalSeparator = '.';
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    grid_->SetColWidths(1, 160);  // room for the text beside the unit and the button
    grid_->GetUnitEditBtnEditor()->Units()->Add("kg");
    grid_->GetUnitEditBtnEditor()->Units()->Add("g");
  }

  void TearDown() override {
    fw::FormatSettings.DecimalSeparator = separator_;
    ShownCellEditorTest::TearDown();
  }

  void Settle() {
    for (int i = 0; i < 4; ++i) ProcessMessages();
  }

  // One key as a user presses it: down and up posted to the window with the focus.
  void Press(WORD key) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16;
    PostMessageA(GetFocus(), WM_KEYDOWN, key, scan | 1);
    Settle();
    PostMessageA(GetFocus(), WM_KEYUP, key, scan | static_cast<LPARAM>(0xC0000001u));
    Settle();
  }
  void Type(const std::string& text) {
    for (const char c : text) Press(static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  }

  // A left click in the middle of a grid cell.
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Settle();
  }

  void FocusCell(int col, int row) {
    grid_->MoveToCell(col, row);
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    Settle();
  }

  char separator_ = '.';
};

enum class Unit { None, FromTheCell, FromTheMenu };
enum class Open { F2, FirstTypedChar };
enum class Leave { Enter, Tab, ClickAway, Program };

// Every way in, with every unit, against every way out: the cell holds the typed value and the unit.
TEST_F(UnitEditorTypingTest, TheTypedValueReachesTheCellWholeHoweverTheEditorIsLeft) {
  const struct {
    Unit unit;
    const char* cell;
    const char* stored;
    const char* name;
  } units[] = {{Unit::None, "", "7.8", "no unit"},
               {Unit::FromTheCell, "5kg", "7.8kg", "the cell's unit"},
               {Unit::FromTheMenu, "5", "7.8g", "a unit chosen from the menu"}};
  const struct {
    Leave leave;
    const char* name;
  } leaves[] = {{Leave::Enter, "Enter"}, {Leave::Tab, "Tab"}, {Leave::ClickAway, "a click on another cell"},
                {Leave::Program, "the program's end of the edit"}};
  fw::ServiceDouble track(fw::TrackPopupMenuService, [](HMENU, UINT, int, int, HWND) -> UINT { return 2; });
  for (const TEditorType kind : {edUnitEditBtn, edFloatUnitEditBtn}) {
    for (const auto& unit : units) {
      for (const Open open : {Open::F2, Open::FirstTypedChar}) {
        for (const auto& leave : leaves) {
          SCOPED_TRACE(std::string(kind == edUnitEditBtn ? "unit edit" : "float unit edit") + ", " + unit.name +
                       (open == Open::F2 ? ", opened by F2" : ", opened by typing") + ", left by " + leave.name);
          grid_->SetCells(1, 2, unit.cell);
          kind_ = kind;
          FocusCell(1, 2);
          if (open == Open::F2) {
            Press(VK_F2);
            ASSERT_TRUE(grid_->Editing());
            SendMessageA(GetFocus(), EM_SETSEL, 0, -1);  // the user selects the old value to type over it
            Type("7");
          } else {
            Type("7");
            ASSERT_TRUE(grid_->Editing());
          }
          if (unit.unit == Unit::FromTheMenu) {
            // The unit chosen between two keys; the button's click leaves the value selected, so the user
            // goes to its end to type on.
            Press(VK_F4);
            Press(VK_END);
          }
          Type(".8");
          TGridUnitEditBtn* editor = grid_->GetUnitEditBtnEditor();
          EXPECT_EQ(editor->Text(), "7.8");
          switch (leave.leave) {
            case Leave::Enter: Press(VK_RETURN); break;
            case Leave::Tab: Press(VK_TAB); break;
            case Leave::ClickAway: ClickCell(3, 4); break;
            case Leave::Program: grid_->HideCellEditor(); break;
          }
          EXPECT_FALSE(grid_->Editing() && grid_->Col() == 1 && grid_->Row() == 2) << "still editing the cell";
          EXPECT_EQ(grid_->Cells(1, 2), unit.stored);
          grid_->HideCellEditor();
        }
      }
    }
  }
}

// The unit editors are right-aligned, and the room for the text is what the column leaves beside the unit and
// the button: a value longer than that room still reaches the cell whole, however the editor is opened (F2, its
// first character, a double click on the cell) and left, with or without a unit.
TEST_F(UnitEditorTypingTest, AValueWiderThanTheEditorsRoomReachesTheCellWhole) {
  enum class In { F2, FirstTypedChar, DoubleClick };
  const struct {
    In in;
    const char* name;
  } ways[] = {{In::F2, "F2"}, {In::FirstTypedChar, "its first character"}, {In::DoubleClick, "a double click"}};
  const struct {
    const char* cell;
    const char* stored;
  } units[] = {{"", "1234567"}, {"kg", "1234567kg"}};
  for (const TEditorType kind : {edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn}) {
    for (const int width : {64, 72, 96}) {
      for (const auto& way : ways) {
        for (const auto& unit : units) {
          for (const WORD leave : {WORD{VK_RETURN}, WORD{VK_TAB}}) {
            SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", column " + std::to_string(width) +
                         " wide, opened by " + way.name + ", cell \"" + unit.cell + "\", left by " +
                         (leave == VK_RETURN ? "Enter" : "Tab"));
            kind_ = kind;
            grid_->SetColWidths(1, width);
            grid_->SetCells(1, 2, unit.cell);
            FocusCell(1, 2);
            if (way.in == In::F2) Press(VK_F2);
            if (way.in == In::DoubleClick) {
              const fw::TRect r = grid_->CellRect(1, 2);
              // Left of the middle: on the text, not on the unit or the button of the editor the first click opens.
              POINT at{r.Left + 4, (r.Top + r.Bottom) / 2};
              PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
              PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
              Settle();
              ClientToScreen(grid_->Handle(), &at);
              const HWND under = WindowFromPoint(at);
              ScreenToClient(under, &at);
              PostMessageA(under, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
              PostMessageA(under, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
              Settle();
            }
            Type(way.in == In::FirstTypedChar ? "1" : "");
            ASSERT_TRUE(grid_->Editing());
            Type(way.in == In::FirstTypedChar ? "234567" : "1234567");
            EXPECT_EQ(grid_->GetUnitEditBtnEditor()->Text(), "1234567");
            Press(leave);
            EXPECT_EQ(grid_->Cells(1, 2), unit.stored);
            grid_->HideCellEditor();
          }
        }
      }
    }
  }
}

// Keys typed faster than the grid opens its editor: the whole burst is queued before the message loop runs,
// and the system hands each key to the window with the focus when it is taken from the queue. The first
// opens the editor and is its first character, once; the others follow it.
TEST_F(UnitEditorTypingTest, ABurstOfKeysThatOpensTheEditorKeepsEveryCharacterOnce) {
  for (const TEditorType kind : {edUnitEditBtn, edFloatUnitEditBtn}) {
    SCOPED_TRACE(kind == edUnitEditBtn ? "unit edit" : "float unit edit");
    grid_->SetCells(1, 2, "5kg");
    kind_ = kind;
    FocusCell(1, 2);
    ASSERT_EQ(GetForegroundWindow(), Form()->Handle());
    std::vector<INPUT> keys;
    for (const char c : std::string("78")) {
      INPUT down{};
      down.type = INPUT_KEYBOARD;
      down.ki.wVk = static_cast<WORD>(VkKeyScanA(c) & 0xFF);
      INPUT up = down;
      up.ki.dwFlags = KEYEVENTF_KEYUP;
      keys.push_back(down);
      keys.push_back(up);
    }
    ASSERT_EQ(SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)), keys.size());
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (grid_->GetUnitEditBtnEditor()->Text().size() < 2 && GetTickCount64() < deadline) {
      Settle();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    Settle();
    EXPECT_EQ(grid_->GetUnitEditBtnEditor()->Text(), "78");
    Press(VK_RETURN);
    EXPECT_EQ(grid_->Cells(1, 2), "78kg");
  }
}

}  // namespace
}  // namespace ui::testing
