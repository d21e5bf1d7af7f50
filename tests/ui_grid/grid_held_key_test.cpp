// Space and Enter held on the grid's control cells and in its check-box editor, through the system's input queue
// in each way a user holds a key (tests/support/held_keys.h): a cell's check box or radio toggles, its button
// clicks, once per press however long the key is held, as the key goes down; the search panel's check box
// toggles as Space is released.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "framework/controls/edit.h"
#include "tests/support/held_keys.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/settings/grid_check_box.h"
#include "ui/grid/settings/mouse_actions.h"

namespace ui::testing {
namespace {

using trelvik::testing::HeldKeySubject;
using trelvik::testing::HeldWay;
using trelvik::testing::KeyClick;

class GridHeldKeyTest : public trelvik::testing::HeldKeyTest<ShownCellEditorTest> {
 protected:
  // A control cell of the kind at (col, row): the grid has the focus there, the cell's state set by reset.
  HeldKeySubject OnCell(int col, int row, std::function<bool()> on, std::function<void()> reset) {
    HeldKeySubject subject{grid_->Handle(), Clicks(), {}, std::move(on), {}};
    subject.prepare = [this, col, row, reset = std::move(reset)] {
      grid_->MoveToCell(col, row);
      reset();
    };
    return subject;
  }
  TCellGraphic* Graphic(int col, int row, TCellType type) {
    TCellGraphic* graphic = grid_->CreateCellGraphic(col, row);
    graphic->CellType = type;
    return graphic;
  }
};

TEST_F(GridHeldKeyTest, AControlCellOrTheCheckBoxEditorActsOncePerPressOfSpaceOrEnter) {
  grid_->OnCheckBoxClick = [this](fw::TObject*, int, int, bool) { ++clicks_; };
  grid_->OnRadioClick = [this](fw::TObject*, int, int, int) { ++clicks_; };
  grid_->OnRadioButtonClick = [this](fw::TObject*, int, int) { ++clicks_; };
  grid_->OnButtonClick = [this](fw::TObject*, int, int) { ++clicks_; };

  const auto checkBoxCell = [this] {
    Graphic(1, 1, ctCheckBox);
    return OnCell(
        1, 1,
        [this] {
          bool checked = false;
          grid_->GetCheckBoxState(1, 1, checked);
          return checked;
        },
        [this] { grid_->SetCheckBoxState(1, 1, false); });
  };
  // Three items: each toggle picks the next, so that a toggle repeated lands elsewhere than one.
  const auto radioCell = [this] {
    TCellGraphic* radio = Graphic(2, 1, ctRadio);
    auto* items = new fw::TStringList;
    for (const char* item : {"One", "Two", "Three"}) items->Add(item);
    radio->CellContent = items;
    return OnCell(
        2, 1,
        [this] {
          int index = -1;
          grid_->GetRadioIndex(2, 1, index);
          return index == 1;
        },
        [this] { grid_->SetRadioIndex(2, 1, 0); });
  };
  const auto radioButtonCell = [this] {
    TCellGraphic* radio = Graphic(3, 1, ctRadioButton);
    return OnCell(
        3, 1, [radio] { return radio->CellBoolean; }, [this] { grid_->SetRadioButtonState(3, 1, false); });
  };
  const auto buttonCell = [this] {
    TCellGraphic* button = Graphic(1, 2, ctButton);
    button->CellIndex = (20 << 16) | 60;
    button->CellVAlign = vaCenter;
    return OnCell(1, 2, {}, [] {});
  };
  // The editor opens on the cell afresh for each way, unchecked, with the focus.
  const auto checkBoxEditor = [this] {
    EditAt(edCheckBox, 2, 3);
    TGridCheckBox* editor = grid_->GetCheckBoxEditor();
    return HeldKeySubject{editor->Handle(), Clicks(), {}, [editor] { return editor->Checked(); }, {}};
  };

  const struct {
    const char* name;
    WORD key;
    std::function<HeldKeySubject()> make;
  } rows[] = {
      {"check-box cell, Space", VK_SPACE, checkBoxCell},       {"radio-group cell, Space", VK_SPACE, radioCell},
      {"radio-button cell, Space", VK_SPACE, radioButtonCell}, {"button cell, Space", VK_SPACE, buttonCell},
      {"button cell, Enter", VK_RETURN, buttonCell},           {"check-box editor, Space", VK_SPACE, checkBoxEditor},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const HeldWay way : {HeldWay::kSinglePress, HeldWay::kHeldThenReleased, HeldWay::kHeldThenEscape}) {
      const HeldKeySubject subject = row.make();
      trelvik::testing::CheckHeldWay(*keys_, row.key, KeyClick::kAsItGoesDown, way, subject);
      keys_->Settle();
    }
  }
}

// Space toggles a row's or a column's disjunct selection once however long it is held.
TEST_F(GridHeldKeyTest, ASpaceHeldTogglesADisjunctSelectionOnce) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  const struct {
    const char* name;
    std::function<void()> allow;
    std::function<bool()> selected;
  } cases[] = {
      {"row", [this] { grid_->MouseActions()->SetDisjunctRowSelect(true); }, [this] { return grid_->GetRowSelect(2); }},
      {"column", [this] { grid_->MouseActions()->SetDisjunctColSelect(true); },
       [this] { return grid_->GetColSelect(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.allow();
    grid_->MoveToCell(2, 2);
    grid_->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(*keys_, grid_->Handle()));
    const bool before = c.selected();
    ASSERT_TRUE(keys_->Press(VK_SPACE));
    EXPECT_NE(c.selected(), before) << "a single press";
    keys_->Hold(VK_SPACE);
    EXPECT_EQ(c.selected(), before) << "held: toggled back as it went down";
    for (int i = 0; i < trelvik::testing::kHeldRepeats; ++i) {
      keys_->Repeat(VK_SPACE, 1);
      EXPECT_EQ(c.selected(), before) << "repeat " << i;
    }
    ASSERT_TRUE(keys_->LetGo(VK_SPACE));
    EXPECT_EQ(c.selected(), before) << "released";
    grid_->MouseActions()->SetDisjunctRowSelect(false);
    grid_->MouseActions()->SetDisjunctColSelect(false);
  }
}

// The search panel's check box toggles as Space is released, as a standard check box does: once however long
// Space is held, not when Escape or Tab gave the press up before.
TEST_F(GridHeldKeyTest, TheSearchPanelsCheckBoxTogglesOncePerPressOfSpace) {
  for (const HeldWay way : trelvik::testing::kHeldWays) {
    auto* box = Make<TVxCheckBox>(fw::TRect{10, 300, 160, 320});
    box->SetTabStop(true);
    box->OnClick = Counter();
    Make<fw::TEdit>(fw::TRect{10, 350, 100, 370});
    const HeldKeySubject subject{
        box->Handle(), Clicks(), [box] { return box->Pressed(); }, [box] { return box->Checked(); }, {}};
    trelvik::testing::CheckHeldWay(*keys_, VK_SPACE, KeyClick::kAtRelease, way, subject);
    for (int i = Form()->ControlCount() - 1; i >= 0; --i) {
      if (Form()->Controls(i) != grid_) Form()->Controls(i)->Free();
    }
    keys_->Settle();
  }
}

}  // namespace
}  // namespace ui::testing
