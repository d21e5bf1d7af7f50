// An edit's write-back hides its control, which loses the focus on the way, and the control's exit asks the grid
// to close the editor: that is the end already under way. Every kind with a control of its own ends once, however
// the edit ends (the program's HideCellEditor while the control has the focus, Enter, a click on another cell).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "tests/ui_grid_pickers/picker_list_items.h"

namespace ui::testing {
namespace {

// A grid that counts the ends of its edits: each HideCellEditor that finds an edit open.
class EndCountingGrid : public HookGrid {
 public:
  using HookGrid::HookGrid;
  void HideCellEditor() override {
    if (Editing()) ++ends;
    TVxStringGrid::HideCellEditor();
  }
  int ends = 0;
};

enum class EndWay { ProgramHides, Enter, ClickElsewhere };

class EditorEndsOnceTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    // The fixture's grid gives way to one that counts, set up as it was.
    grid_->SetVisible(false);
    auto* counting = Make<EndCountingGrid>(fw::TRect{0, 0, 380, 260});
    counting->SetColCount(5);
    counting->SetRowCount(6);
    counting->SetOptions(counting->Options() + fw::TGridOptions{fw::goEditing});
    counting->OnGetEditorType = [this](fw::TObject*, int, int, TEditorType& kind) { kind = kind_; };
    grid_ = counting;
    counting_ = counting;
    FillPickerLists(grid_);
    SetForegroundWindow(Form()->Handle());
  }

  EndCountingGrid* counting_ = nullptr;
};

TEST_F(EditorEndsOnceTest, EveryKindsControlEndsItsEditOnceWhenItsWriteBackTakesItsFocus) {
  constexpr int kCol = 2, kRow = 2;
  const struct {
    const char* name;
    EndWay way;
  } ways[] = {{"the program's HideCellEditor", EndWay::ProgramHides},
              {"Enter", EndWay::Enter},
              {"a click on another cell", EndWay::ClickElsewhere}};
  for (const TEditorType kind : EveryEditorKind()) {
    const KindFamily family = FamilyOf(kind);
    if (family == KindFamily::Text || family == KindFamily::NoEditor || family == KindFamily::EditLink) continue;
    for (const auto& way : ways) {
      // Enter ends only the kinds it ends (it presses the push button, breaks a memo's line).
      const TEnterKey enter = EditorKind(kind).enter;
      if (way.way == EndWay::Enter && enter != TEnterKey::Ends && enter != TEnterKey::EndsOrBreak) continue;
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", ended by " + way.name);
      kind_ = kind;
      grid_->HideCellEditor();
      grid_->SetCells(kCol, kRow, "");
      grid_->MoveToCell(kCol, kRow);
      grid_->SetFocus();
      Keys().Settle();
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      ASSERT_NE(GetFocus(), grid_->Handle()) << "the control has the focus";
      counting_->ends = 0;
      switch (way.way) {
        case EndWay::ProgramHides: grid_->HideCellEditor(); break;
        case EndWay::Enter: Keys().Press(VK_RETURN); break;
        case EndWay::ClickElsewhere: PostClickOnCell(3, 4); break;
      }
      Keys().Settle();
      EXPECT_FALSE(grid_->Editing());
      EXPECT_EQ(counting_->ends, 1);
    }
  }
}

}  // namespace
}  // namespace ui::testing
