// A program's OnEditChange handler that raises at every change stops none of the user's typing: in the
// editors that complete what was typed (the time picker's mask and its completion of a time typed in part,
// the calculator's entry, the text editor under the program's mask) each character lands where it lands
// without the raise, and the cell stores the same text, whichever way the edit is left with the handler
// still raising. Each raise reaches the application's exception handler.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"

namespace ui::testing {
namespace {

struct TypedCase {
  TEditorType kind;
  const char* mask;  // the program's edit mask for the cell ("" none)
  const char* cell;
  // Typed over the editor's whole text, or from its first position on.
  bool overAll;
  const char* typed;
  const char* stored;
};

const TypedCase kTypedCases[] = {
    // A cell's "7" shows as the seconds: typed over, the 7 is the hour; typed at the start, both stay.
    {edTimePickerDropDown, "", "7", true, "7", "07:00:00"},
    {edTimePickerDropDown, "", "7", false, "7", "07:00:07"},
    {edTimePickerDropDown, "", "", false, "1145", "11:45:00"},
    {edTimePickerDropDown, "", "10:30", false, "11", "11:30:00"},
    {edTimePickerDropDown, "", "", false, "123456", "12:34:56"},
    {edCalculatorDropDown, "", "", true, "1145", "1145.00"},
    {edCalculatorDropDown, "", "2", true, "+3", "5.00"},
    {edNormal, "00:00;1;_", "", true, "1145", "11:45"},
};

class RaisingEditChangeTypingTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    grid_->OnGetEditMask = [this](fw::TObject*, int, int, std::string& value) { value = mask_; };
    App().OnException = [this](fw::TObject*, fw::Exception& e) { reported_.push_back(e.Message()); };
  }
  void TearDown() override {
    App().OnException = nullptr;
    PickerEditorTest::TearDown();
  }

  std::string mask_;
  std::vector<std::string> reported_;
};

TEST_F(RaisingEditChangeTypingTest, EveryTypedCharacterLandsAndTheCellStoresWhatTheKindMakesOfIt) {
  int changes = 0;
  for (const TypedCase& c : kTypedCases) {
    for (const WORD out : {WORD{VK_RETURN}, WORD{VK_TAB}, WORD{0}}) {
      SCOPED_TRACE(std::string(EditorKind(c.kind).storedName) + " on \"" + c.cell + "\", typed " + c.typed +
                   (c.overAll ? " over it" : " from the start") +
                   ", left by " + (out == VK_RETURN ? "Enter" : out == VK_TAB ? "Tab" : "a click"));
      grid_->OnEditChange = nullptr;
      mask_ = c.mask;
      grid_->SetCells(1, 1, c.cell);
      grid_->SetFocus();
      grid_->MoveToCell(0, 1);
      ProcessMessages();
      kind_ = c.kind;
      EditAt(1, 1);
      ProcessMessages();
      const HWND editor = GetFocus();
      ASSERT_TRUE(grid_->Editing());
      ASSERT_TRUE(editor != grid_->Handle() && IsChild(grid_->Handle(), editor));
      SendMessageA(editor, EM_SETSEL, 0, c.overAll ? -1 : 0);
      changes = 0;
      grid_->OnEditChange = [&changes](fw::TObject*, int, int, const std::string&) {
        ++changes;
        throw fw::Exception("change handler");
      };
      reported_.clear();
      for (const char ch : std::string(c.typed)) {
        SendMessageA(editor, WM_CHAR, static_cast<unsigned char>(ch), 1);
        ProcessMessages();
      }
      if (out != 0) {
        Press(out);
      } else {
        ClickCell(3, 4);
      }
      // A late write-back would show once the focus moved on again.
      grid_->OnEditChange = nullptr;
      ClickCell(2, 4);
      EXPECT_EQ(grid_->Cells(1, 1), c.stored);
      EXPECT_GE(changes, 1);
      EXPECT_EQ(reported_.size(), static_cast<size_t>(changes)) << "each raise reaches the application once";
      grid_->HideCellEditor();
    }
  }
}

}  // namespace
}  // namespace ui::testing
