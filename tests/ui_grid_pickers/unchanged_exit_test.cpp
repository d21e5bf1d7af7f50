// Every editor kind of the grid left without a change: Escape with its list closed or open, a click on
// another cell, Enter and Tab leave the cell holding exactly what it held, also when the editor cannot show
// that text as its value (a word in a number editor, a text none of the list's items, HTML, a line without
// its line end, a colour no list entry has).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_uni_editors.h"

namespace ui::testing {
namespace {

// How the edit ends.
enum class Exit { Escape, EscapeFromOpenList, ClickElsewhere, Enter, Tab };
constexpr Exit kExits[] = {Exit::Escape, Exit::EscapeFromOpenList, Exit::ClickElsewhere, Exit::Enter, Exit::Tab};
constexpr char kExitLetters[] = "ELCNT";

const char* ExitName(Exit exit) {
  switch (exit) {
    case Exit::Escape: return "Escape";
    case Exit::EscapeFromOpenList: return "Escape with the list open";
    case Exit::ClickElsewhere: return "a click on another cell";
    case Exit::Enter: return "Enter";
    case Exit::Tab: return "Tab";
  }
  return "";
}

struct Case {
  TEditorType kind;
  const char* name;
  std::string text;  // what the cell holds
  // The ways out the editor has, of E (Escape), L (Escape with the list open), C (a click on another cell),
  // N (Enter) and T (Tab): the rich-text and Unicode memo editors take Enter as a new line, the rich-text
  // editor has no Escape, the check box none either, the button takes Enter as a press, and the edit link's
  // plain edit control ends only with the focus. Escape cancels a character typed or an item browsed to.
  const char* exits;
};

const Case kCases[] = {
    {edNormal, "text", "<b>x</b>", "ECNT"},
    {edNumeric, "numeric text", "n/a", "ECNT"},
    {edPositiveNumeric, "positive numeric text", "-5", "ECNT"},
    {edFloat, "float text", "n/a", "ECNT"},
    {edPositiveFloat, "positive float text", "-1.5", "ECNT"},
    {edCapital, "capital text", "abc", "ECNT"},
    {edMixedCase, "mixed-case text", "abc DEF", "ECNT"},
    {edLowerCase, "lower-case text", "ABC", "ECNT"},
    {edUpperCase, "upper-case text", "abc", "ECNT"},
    {edPassword, "password", "<i>secret</i>", "ECNT"},
    {edValidChars, "valid characters", "xyz", "ECNT"},
    {edSpinEdit, "spin", "n/a", "ECNT"},
    {edFloatSpinEdit, "float spin", "1.5", "ECNT"},
    {edComboEdit, "combo", "<b>Zebra</b>", "ELCNT"},
    {edComboList, "list combo", "Zebra", "ELCNT"},
    {edEditBtn, "edit with button", "<b>x</b>", "ECNT"},
    {edNumericEditBtn, "numeric edit with button", "n/a", "ECNT"},
    {edFloatEditBtn, "float edit with button", "n/a", "ECNT"},
    {edUnitEditBtn, "unit edit", "5 kg", "ECNT"},
    {edFloatUnitEditBtn, "float unit edit", "n/a", "ECNT"},
    {edCheckBox, "check box", "<b>x</b>", "CNT"},
    {edButton, "button", "<b>x</b>", "ECT"},
    {edDateEdit, "date", "n/a", "ECNT"},
    {edDateEditUpDown, "up-down date", "n/a", "ECNT"},
    {edTimeEdit, "time", "n/a", "ECNT"},
    {edDateTimeEdit, "date and time", "n/a", "ECNT"},
    {edRichEdit, "rich edit", "plain", "CT"},
    {edCustom, "edit link", "<b>x</b>", "C"},
    {edUniEdit, "Unicode edit", "<b>x</b>", "ECNT"},
    {edUniMemo, "Unicode memo", "one\r\ntwo", "ECT"},
    {edUniEditBtn, "Unicode edit with button", "<b>x</b>", "ECNT"},
    {edUniComboEdit, "Unicode combo", "Zebra", "ELCNT"},
    {edUniComboList, "Unicode list combo", "Zebra", "ELCNT"},
    {edTrackbarDropDown, "track bar", "n/a", "ELCNT"},
    {edTrackbarDropDown, "track bar", "7.5", "ELCNT"},
    {edMemoDropDown, "memo", "Apple", "ELCNT"},
    {edMemoDropDown, "memo", "<b>Apple</b>\r\n", "ELCNT"},
    {edCalculatorDropDown, "calculator", "n/a", "ELCNT"},
    {edCalculatorDropDown, "calculator", "1.5", "ELCNT"},
    {edTimePickerDropDown, "time picker", "n/a", "ELCNT"},
    {edTimePickerDropDown, "time picker", "9:5", "ELCNT"},
    {edDetailDropDown, "detail", "Zebra", "ELCNT"},
    {edDetailDropDown, "detail", "<i>Alpha</i>", "ELCNT"},
    {edGridDropDown, "multi-column", "Zebra", "ELCNT"},
    {edColorPickerDropDown, "colour", "n/a", "ELCNT"},
    {edImagePickerDropDown, "image", "9", "ELCNT"},
    {edImagePickerDropDown, "image", "n/a", "ELCNT"},
    {edVxGridDropDown, "grid", "Zebra", "ELCNT"},
};

class UnchangedExitTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    UseImages();
    FillPickerLists(grid_);
    for (const char* item : {"Apple", "Banana"}) grid_->Combobox()->Items()->Add(item);
    auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
    edit->Hide();
    grid_->SetEditLink(fw::Create<EditControlLink>(Form(), edit));
    for (const wchar_t* item : {L"Apple", L"Banana"}) grid_->UniComboEditor()->Items()->Add(item);
  }

  HWND Focused() const {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : grid_->Handle();
  }
  void Press(WORD key) {
    const HWND window = Focused();
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  void Type(char c) {
    SendMessageA(Focused(), WM_CHAR, static_cast<unsigned char>(c), 1);
    ProcessMessages();
  }
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }
  // Opens the editor's list as its key does (the combos through their own message).
  void OpenList(fw::TWinControl* editor) {
    if (auto* dropDown = dynamic_cast<TVxCustomDropDown*>(editor)) {
      Press(VK_F4);
      EXPECT_TRUE(dropDown->DroppedDown());
    } else {
      SendMessageA(editor->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
      ProcessMessages();
    }
  }

  void End(Exit exit, fw::TWinControl* editor) {
    switch (exit) {
      // Escape cancels whatever was typed or browsed to.
      case Exit::Escape:
        Type('7');
        Press(VK_ESCAPE);
        break;
      case Exit::EscapeFromOpenList:
        OpenList(editor);
        Press(VK_DOWN);
        Press(VK_ESCAPE);
        // A list the first Escape closed leaves the editor open: the second ends the edit.
        if (grid_->Editing()) Press(VK_ESCAPE);
        break;
      case Exit::ClickElsewhere: ClickCell(3, 4); break;
      case Exit::Enter: Press(VK_RETURN); break;
      case Exit::Tab: Press(VK_TAB); break;
    }
  }
};

TEST_F(UnchangedExitTest, EveryEditorKindLeftWithoutAChangeLeavesTheCellAsItWas) {
  constexpr int col = 1, row = 2;
  for (const Case& c : kCases) {
    for (int e = 0; e < 5; ++e) {
      const Exit exit = kExits[e];
      if (std::string(c.exits).find(kExitLetters[e]) == std::string::npos) continue;
      SCOPED_TRACE(std::string(c.name) + " holding \"" + c.text + "\", " + ExitName(exit));
      grid_->SetCells(col, row, c.text);
      grid_->RemoveCellGraphic(col, row);
      if (c.kind == edImagePickerDropDown) grid_->CreateCellGraphic(col, row)->CellType = ctDataImage;
      if (c.kind == edColorPickerDropDown) grid_->SetCellBrushColor(col, row, 0x123456);
      kind_ = c.kind;
      EditAt(col, row);
      ProcessMessages();
      fw::TWinControl* editor = grid_->EditControl();
      if (editor == nullptr) editor = grid_->GetInplaceEditor();
      if (c.kind != edCheckBox && c.kind != edDateTimeEdit) {
        ASSERT_NE(editor, nullptr);
      }
      End(exit, editor);
      ProcessMessages();
      // Tab goes on into the next cell's editor.
      if (exit != Exit::Tab) {
        EXPECT_FALSE(grid_->Editing());
      }
      EXPECT_EQ(grid_->Cells(col, row), c.text);
      grid_->SetFocus();
      grid_->MoveToCell(0, 1);
      ProcessMessages();
      EXPECT_EQ(grid_->Cells(col, row), c.text);
      if (c.kind == edColorPickerDropDown) {
        EXPECT_EQ(grid_->GetCellBrushColor(col, row), fw::TColor{0x123456});
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
