// Tab and Shift+Tab pressed in an open editor, and Enter with AdvanceOnEnter, stop at a merged area as at one
// cell and open its editor: at the place the area shows, which is its first shown column when its base column is
// hidden (the cell a click makes current there). The area lies over two real columns of row 2: 2 and 3 (with
// real column 2 hidden it shows at display column 2, and real column 4 is display column 3), or 4 and 5 at the
// row's end (with real column 4 hidden it shows at display column 4). Each area walks the kinds it links
// (the drop-down editors are linked in the pickers' area), by the keys that leave the kind's editor for the cell
// beside in the families' table.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "ui/grid/settings/navigation.h"

namespace ui::testing {

class MergedAreaTabWalkTest : public HiddenColumnEditTest {
 protected:
  struct Step {
    const char* name;
    bool baseHidden;
    int key;  // the key's place in the families' table: 0 Enter (with AdvanceOnEnter), 1 Tab, 2 Shift+Tab
    int fromCol, wantCol;
    int areaCol = 2;  // the area's first real column
    int fromRow = 2;  // the row the key is pressed on (the area's is 2)
  };

  // Opens each kind of the families on the step's first cell by F2, presses the key and checks where it went.
  void Walk(const std::vector<KindFamily>& families) {
    const Step kSteps[] = {
        {"Shift+Tab back into the area, its base hidden", true, 2, 3, 2},
        {"Tab on into the area, its base hidden", true, 1, 1, 2},
        {"Enter on into the area, its base hidden", true, 0, 1, 2},
        {"Tab out of the area, its base hidden", true, 1, 2, 3},
        {"Shift+Tab back into the area at its base", false, 2, 4, 2},
        {"Tab on into the area at its base", false, 1, 1, 2},
        {"Shift+Tab from a row's first cell back into the area ending the row above", false, 2, 1, 4, 4, 3},
        {"Shift+Tab from a row's first cell back into the area ending the row above, its base hidden", true, 2, 1, 4,
         4, 3},
    };
    const char* const kLeaves[] = {"r*", "r*", "l*"};
    const WORD kPressed[] = {VK_RETURN, VK_TAB, VK_TAB};
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    const HiddenLayout plain{"none", {}, 1, 1, 3};
    int walked = 0;
    for (const TEditorType kind : EveryEditorKind()) {
      if (std::find(families.begin(), families.end(), FamilyOf(kind)) == families.end()) continue;
      const FamilyKeys* keys = KeysOf(kind);
      ASSERT_NE(keys, nullptr);
      const std::vector<std::string> moves = SplitKeyCells(keys->cellsAdvancing);
      for (const Step& step : kSteps) {
        // A kind that keeps the key, or leaves the cell another way by it, is walked by the key table.
        if (moves.size() < 3 || moves[static_cast<size_t>(step.key)] != kLeaves[step.key]) continue;
        SCOPED_TRACE(std::string(step.name) + ", " + EditorKind(kind).storedName);
        Arrange(plain);
        grid_->MergeCells(step.areaCol, 2, 2, 1);
        if (step.baseHidden) grid_->HideColumn(step.areaCol);
        grid_->Navigation()->SetAdvanceOnEnter(step.key == 0);
        kind_ = kind;
        grid_->MoveToCell(step.fromCol, step.fromRow);
        grid_->SetFocus();
        Press(VK_F2, false);
        ASSERT_NE(FocusedEditor(), nullptr);
        ASSERT_EQ(grid_->Col(), step.fromCol);
        Press(kPressed[step.key], step.key == 2);
        EXPECT_EQ(grid_->Col(), step.wantCol);
        EXPECT_EQ(grid_->Row(), 2);
        EXPECT_TRUE(grid_->Editing() || grid_->EditorMode());
        ++walked;
        grid_->HideCellEditor();
        grid_->HideEditor();
        grid_->UnHideColumnsAll();
        grid_->UnmergeCells(step.areaCol, 2);
        grid_->Navigation()->SetAdvanceOnEnter(false);
      }
    }
    EXPECT_GT(walked, 0);
  }
};

}  // namespace ui::testing
