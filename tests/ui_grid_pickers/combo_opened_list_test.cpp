// The grid's editable combo editors (8-bit and Unicode) opened by F2, their list opened by F4 and then left:
// the item the list selects by itself as it opens (one whose text matches the cell's, also only in case) is
// no choice of the user's. Left without a move in the list, the cell keeps its text byte for byte and no
// validation or change is reported; a real pick (a key in the list, a click on an item) stores the item.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"

namespace ui::testing {
namespace {

enum class ComboExit { Enter, Tab, ClickElsewhere, PickByKey, PickByClick };

const char* ComboExitName(ComboExit exit) {
  switch (exit) {
    case ComboExit::Enter: return "Enter";
    case ComboExit::Tab: return "Tab";
    case ComboExit::ClickElsewhere: return "a click on another cell";
    case ComboExit::PickByKey: return "Up in the list, Enter";
    case ComboExit::PickByClick: return "a click on the first item";
  }
  return "";
}

class ComboOpenedListTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    for (const char* item : {"Apple", "Banana"}) grid_->GetComboEditor()->Items()->Add(item);
    for (const wchar_t* item : {L"Apple", L"Banana"}) grid_->GetUniComboEditor()->Items()->Add(item);
    grid_->OnCellValidate = [this](fw::TObject*, int, int, std::string&, bool&) { ++validations_; };
    grid_->OnCellValidateWide = [this](fw::TObject*, int, int, std::wstring&, bool&) { ++validations_; };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect&) { ++changes_; };
  }

  void Click(HWND window, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(window, WM_LBUTTONUP, 0, where);
    ProcessMessages();
  }
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    Click(grid_->Handle(), POINT{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // The first item of the open list, clicked.
  void ClickFirstItem(fw::TWinControl* combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo->Handle(), &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT item{};
    SendMessageA(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    Click(info.hwndList, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  }

  int validations_ = 0;
  int changes_ = 0;
};

TEST_F(ComboOpenedListTest, AnItemTheListSelectsAsItOpensIsNoChoiceOfTheUsers) {
  constexpr int col = 1, row = 2;
  struct Held {
    const char* name;
    const char* text;
  };
  const Held helds[] = {{"an item's text", "Banana"}, {"an item's text in another case", "banana"},
                        {"no item's text", "Zebra"}};
  const ComboExit exits[] = {ComboExit::Enter, ComboExit::Tab, ComboExit::ClickElsewhere, ComboExit::PickByKey,
                             ComboExit::PickByClick};
  for (const TEditorType kind : {edComboEdit, edUniComboEdit}) {
    for (const Held& held : helds) {
      for (const ComboExit exit : exits) {
        const bool picks = exit == ComboExit::PickByKey || exit == ComboExit::PickByClick;
        // Up from no item chosen has nowhere to go by the system list's own rule.
        if (exit == ComboExit::PickByKey && std::string(held.text) == "Zebra") continue;
        SCOPED_TRACE(std::string(kind == edComboEdit ? "edComboEdit" : "edUniComboEdit") + " holding " + held.name +
                     ", " + ComboExitName(exit));
        grid_->SetCells(col, row, held.text);
        kind_ = kind;
        grid_->SetFocus();
        grid_->MoveToCell(col, row);
        ProcessMessages();
        validations_ = 0;
        changes_ = 0;
        Press(VK_F2);
        fw::TWinControl* combo = grid_->EditPart().EditControl();
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(grid_->Editing());
        Press(VK_F4);
        ASSERT_TRUE(SendMessageA(combo->Handle(), CB_GETDROPPEDSTATE, 0, 0));
        switch (exit) {
          case ComboExit::Enter: Press(VK_RETURN); break;
          case ComboExit::Tab: Press(VK_TAB); break;
          case ComboExit::ClickElsewhere: ClickCell(3, 4); break;
          case ComboExit::PickByKey:
            Press(VK_UP);
            Press(VK_RETURN);
            if (grid_->Editing() && grid_->Col() == col && grid_->Row() == row) Press(VK_RETURN);
            break;
          case ComboExit::PickByClick:
            ClickFirstItem(combo);
            ClickCell(3, 4);
            break;
        }
        ProcessMessages();
        // A pick is stored as the kind stores a value (the Unicode kind as a 16-bit cell); a use without one
        // leaves the cell's bytes.
        const auto holds = [&] {
          if (picks) {
            EXPECT_EQ(grid_->GetCellWideText(col, row), L"Apple");
          } else {
            EXPECT_EQ(grid_->Cells(col, row), held.text);
            EXPECT_FALSE(grid_->CellIsWide(col, row));
          }
        };
        holds();
        EXPECT_EQ(validations_ >= 1, picks);
        EXPECT_EQ(changes_ >= 1, picks);
        grid_->SetFocus();
        grid_->MoveToCell(0, 1);
        ProcessMessages();
        holds();
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
