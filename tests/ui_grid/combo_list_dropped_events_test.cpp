// The combo editors' list (8-bit and Unicode, editable and list-only) dropped down and closed again by every key a
// user drops or closes it with, over every kind of text the editor holds (an item's text in another case, an
// item's own text, the start of an item's, a text no item begins with, an empty one). The oracle reads the editor's
// window after each step: OnEditChange tells each change of the shown text once, seeing it, and nothing where the
// text stayed; a step that ends the edit tells nothing. The list's own selection of an item as it drops is no
// choice of the user's: an edit combo goes on showing the typed text, and the edit ended by Enter or Escape leaves
// the cell's text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kAltHeld;
using trelvik::testing::kNoKeyHeld;
using trelvik::testing::kShiftHeld;

std::string ComboWindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, static_cast<int>(sizeof text));
  return text;
}

struct DropKey {
  const char* name;
  WORD key;
  unsigned held;
};
constexpr DropKey kDropKeys[] = {
    {"F4", VK_F4, kNoKeyHeld}, {"Shift+F4", VK_F4, kShiftHeld}, {"Alt+Down", VK_DOWN, kAltHeld}};

enum class Closing { Escape, Enter, ClickAway, F4Again };
constexpr Closing kClosings[] = {Closing::Escape, Closing::Enter, Closing::ClickAway, Closing::F4Again};

const char* ClosingName(Closing closing) {
  switch (closing) {
    case Closing::Escape: return "Escape";
    case Closing::Enter: return "Enter";
    case Closing::ClickAway: return "a click on another cell";
    case Closing::F4Again: return "F4 again";
  }
  return "";
}

class ComboListDroppedEventsTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ReadyForKeys());
    for (const wchar_t* item : {L"Apple", L"Banana", L"Cherry"}) grid_->GetUniComboEditor()->Items()->Add(item);
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& text) {
      told_.push_back({text, ComboWindowText(combo_)});
    };
  }

  // A click on another cell where the open list holds the mouse, as the system gives a user's click.
  void ClickAnotherCell() {
    const fw::TRect cell = grid_->CellRect(0, 1);
    POINT at{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    ClientToScreen(grid_->Handle(), &at);
    const HWND target = GetCapture() != nullptr ? GetCapture() : grid_->Handle();
    ScreenToClient(target, &at);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Keys().Settle();
  }

  // One step of the user's on the open editor: while the editor stays open, the change of its text is told once
  // and seen as told; a step that ends the edit tells nothing.
  template <class Step>
  void Expect(const char* what, Step&& step) {
    SCOPED_TRACE(what);
    const std::string before = ComboWindowText(combo_);
    told_.clear();
    step();
    if (!grid_->Editing() || !IsWindowVisible(combo_)) {
      EXPECT_TRUE(told_.empty()) << told_.size() << " told as the edit ended, the first \"" << told_[0].told << "\"";
      return;
    }
    const std::string after = ComboWindowText(combo_);
    ASSERT_EQ(told_.size(), after != before ? 1u : 0u) << "\"" << before << "\" -> \"" << after << "\"";
    for (const Told& t : told_) {
      EXPECT_EQ(t.told, after);
      EXPECT_EQ(t.seen, after) << "the handler saw the editor before the change was in place";
    }
  }

  struct Told {
    std::string told;
    std::string seen;
  };
  HWND combo_ = nullptr;
  std::vector<Told> told_;
};

TEST_F(ComboListDroppedEventsTest, EachChangeOfTheShownTextIsToldOnceAsTheListDropsAndCloses) {
  constexpr int col = 2, row = 3;
  struct Kind {
    TEditorType kind;
    const char* name;
    bool typed;  // the text is the user's to type (the edit part has the focus)
  };
  constexpr Kind kinds[] = {{edComboEdit, "edit combo", true},
                            {edComboList, "list combo", false},
                            {edUniComboEdit, "Unicode edit combo", true},
                            {edUniComboList, "Unicode list combo", false}};
  for (const auto& [kind, kindName, typed] : kinds) {
    for (const char* held : {"banana", "Banana", "ban", "Zebra", ""}) {
      for (const DropKey& drop : kDropKeys) {
        for (const Closing closing : kClosings) {
          SCOPED_TRACE(std::string(kindName) + " holding \"" + held + "\", " + drop.name + ", then " +
                       ClosingName(closing));
          grid_->HideCellEditor();
          kind_ = kind;
          grid_->SetCells(col, row, held);
          grid_->MoveToCell(col, row);
          grid_->SetFocus();
          Keys().Settle();
          Keys().Press(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          combo_ = GetFocus();
          if (typed) combo_ = GetParent(combo_);
          const std::string opened = ComboWindowText(combo_);

          Expect("dropping the list", [&] { Keys().Press(drop.key, drop.held); });
          ASSERT_TRUE(SendMessageA(combo_, CB_GETDROPPEDSTATE, 0, 0));
          const std::string shown = ComboWindowText(combo_);
          Expect("closing the list", [&] {
            switch (closing) {
              case Closing::Escape: Keys().Press(VK_ESCAPE); break;
              case Closing::Enter: Keys().Press(VK_RETURN); break;
              case Closing::ClickAway: ClickAnotherCell(); break;
              case Closing::F4Again: Keys().Press(VK_F4); break;
            }
          });
          EXPECT_FALSE(SendMessageA(combo_, CB_GETDROPPEDSTATE, 0, 0));
          // The list left with no move in it changes no cell.
          if (closing == Closing::Escape || closing == Closing::Enter) {
            EXPECT_EQ(grid_->Cells(col, row), held);
          }
          if (typed) {
            EXPECT_EQ(shown, opened) << "dropping the list changed the typed text";
          }
        }
      }
    }
  }
  grid_->HideCellEditor();
}

}  // namespace
}  // namespace ui::testing
