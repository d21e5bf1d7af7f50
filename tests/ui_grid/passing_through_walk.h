// A user passing through a cell whose editor cannot show its text as it is (a date, time, number or check
// editor on a cell holding "b"), through real messages: each kind of the families walked entered by F2, by a
// click on the current cell, by Tab from the cell before and by Shift+Tab from the cell after (the editor kept
// shown; the cells beside take the same kind, the text editor or an edit with a unit, which may report a change
// after the next cell's editor opened), and left unchanged every way its family leaves. The cell holds its text
// byte for byte while the editor is open as well as after, also once a click on a third cell ended whatever the
// way out opened; no row is marked modified and the program hears of no change, validation or changed cells.
// Each area walks the kinds it links (the drop-down editors are linked in the pickers' area).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid/hidden_column_edit_fixture.h"
#include "ui/grid/settings/show_modified.h"

namespace ui::testing {

class PassingThroughEditorsTest : public HiddenColumnEditTest {
 protected:
  static constexpr int kCol = 3;
  static constexpr int kRow = 2;
  static constexpr const char* kHeld = "b";

  void Listen() {
    grid_->OnEditChange = [this](fw::TObject*, int col, int row, const std::string&) { Heard('e', col, row); };
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string&, bool&) { Heard('v', col, row); };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) { Heard('c', cells.Left, cells.Top); };
  }
  void Heard(char what, int col, int row) {
    heard_ += std::string(" ") + what + "(" + std::to_string(col) + "," + std::to_string(row) + ")";
  }

  // The edited cell made current the way in asks and its editor opened: "2" F2, "c" a click on the current
  // cell, "t" Tab from the cell before it, "s" Shift+Tab from the cell after it (each opened by F2 first).
  void WayIn(char way) {
    const int from = way == 't' ? kCol - 1 : way == 's' ? kCol + 1 : kCol;
    grid_->MoveToCell(from, kRow);
    grid_->SetFocus();
    ProcessMessages();
    switch (way) {
      case 'c': ClickCell(kCol, kRow); break;
      case 't':
      case 's':
        Press(VK_F2, false);
        Press(VK_TAB, way == 's');
        break;
      default: Press(VK_F2, false); break;
    }
  }

  void WayOut(char way) {
    switch (way) {
      case 'N': Press(VK_RETURN, false); break;
      case 'T': Press(VK_TAB, false); break;
      case 'S': Press(VK_TAB, true); break;
      case 'C': ClickCell(kCol, kRow + 1); break;
      case 'E': Press(VK_ESCAPE, false); break;
      case 'F':
        other_->SetFocus();
        ProcessMessages();
        break;
      default: break;
    }
  }

  static std::string Without(std::string told, const std::string& event) {
    for (std::size_t at = told.find(event); at != std::string::npos; at = told.find(event)) {
      told.erase(at, event.size());
    }
    return told;
  }

  void Walk(const std::vector<KindFamily>& families);

  fw::TWinControl* other_ = nullptr;
  // The kind of the cells beside the edited one.
  TEditorType beside_ = edNormal;
  std::string heard_;
};

inline const char* PassingThroughWayIn(char way) {
  switch (way) {
    case '2': return "F2";
    case 'c': return "a click on the current cell";
    case 't': return "Tab from the cell before";
    case 's': return "Shift+Tab from the cell after";
  }
  return "?";
}

inline void PassingThroughEditorsTest::Walk(const std::vector<KindFamily>& families) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  grid_->ShowModified()->SetEnabled(true);
  other_ = Make<fw::TEdit>(fw::TRect{0, 270, 50, 290});
  Listen();
  grid_->OnGetEditorType = [this](fw::TObject*, int col, int, TEditorType& kind) {
    kind = col == kCol ? kind_ : beside_;
  };
  int walked = 0;
  for (const TEditorType kind : EveryEditorKind()) {
    if (std::find(families.begin(), families.end(), FamilyOf(kind)) == families.end()) continue;
    // Tab and Shift+Tab enter the cell only where they leave the cell before (after) with the editor kept shown:
    // always from the text editor, from the kind's own editor where its family's keys do.
    const std::vector<std::string> keys = SplitKeyCells(KeysOf(kind)->cells);
    const bool tabsOn = keys.size() > 2 && keys[1] == "r*" && keys[2] == "l*";
    for (const TEditorType beside : {kind, edNormal, edFloatUnitEditBtn}) {
      const std::string waysIn = beside != kind || tabsOn ? "2cts" : "2c";
      for (const char in : waysIn) {
        for (const char out : std::string(KeysOf(kind)->exits)) {
          if (out == 'L') continue;
          SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", in by " + PassingThroughWayIn(in) + ", out by " +
                       out + ", beside it " + EditorKind(beside).storedName);
          kind_ = kind;
          beside_ = beside;
          grid_->HideCellEditor();
          for (int col = 1; col < kCols; ++col) grid_->SetCells(col, kRow, kHeld);
          for (int row = 0; row < kRows; ++row) grid_->SetRowModified(row, false);
          heard_.clear();
          WayIn(in);
          ASSERT_TRUE(grid_->Editing() || grid_->EditorMode());
          ASSERT_EQ(grid_->Col(), kCol);
          EXPECT_EQ(grid_->Cells(kCol, kRow), kHeld) << "while the editor is open";
          WayOut(out);
          ClickCell(1, kRows - 1);
          for (int col = 1; col < kCols; ++col) EXPECT_EQ(grid_->Cells(col, kRow), kHeld) << "column " << col;
          EXPECT_FALSE(grid_->GetRowModified(kRow));
          // Escape puts the editor's own text back, which it reports as an editor change.
          EXPECT_EQ(out == 'E' ? Without(heard_, " e(3,2)") : heard_, "");
          ++walked;
        }
      }
    }
  }
  EXPECT_GT(walked, 0);
}

}  // namespace ui::testing
