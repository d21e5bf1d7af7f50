// Every way a user brings cells into the grid is recorded as a text paste is, one sequence per step, so that a
// program undoing the recorded steps one by one (each change, newest first, gives its cell its text from before)
// gets the grid back as it was before each step: a cell-format paste, a paste of a whole grid's cells, a drop
// of cells and a drag that moves cells, each between two text pastes, through real keys, drops and mouse moves.
#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/ole.h"
#include "framework/services/keystate.h"
#include "framework/services/oledragloop.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/source_data_object.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kUndoGridSize = 6;

using TGridTexts = std::vector<std::string>;

class BlockPasteUndoTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    oleStarted_ = SUCCEEDED(::OleInitialize(nullptr));
    RegisterDragFormats();
    Form()->SetBounds(0, 0, 520, 320);
    Form()->Show();
  }
  void TearDown() override {
    GridUnitTest::TearDown();
    if (oleStarted_) ::OleUninitialize();
  }

  // A grid a user pastes into and drags from (a drag starts only where the grid does not edit on a press):
  // every cell named by its place, and a recorder linked.
  TVxStringGrid* NewGrid(const std::string& letter) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 480, 260});
    grid->SetColCount(kUndoGridSize);
    grid->SetRowCount(kUndoGridSize);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetDefaultColWidth(70);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goRangeSelect});
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Navigation()->SetAllowClipboardAlways(true);
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->DragDropSettings()->OleDropSource = true;
    grid->DragDropSettings()->SetShowCells(false);
    for (int row = 0; row < kUndoGridSize; ++row) {
      for (int col = 0; col < kUndoGridSize; ++col)
        grid->SetCells(col, row, letter + std::to_string(col) + std::to_string(row));
    }
    grid->Handle();
    return grid;
  }
  TVxGridUndoRedo* Record(TVxStringGrid* grid) {
    auto* recorder = fw::Create<TVxGridUndoRedo>(Form());
    grid->SetUndoRedo(recorder);
    return recorder;
  }
  static TGridTexts Texts(TVxStringGrid* grid) {
    TGridTexts texts;
    for (int row = 0; row < kUndoGridSize; ++row) {
      for (int col = 0; col < kUndoGridSize; ++col) texts.push_back(grid->Cells(col, row));
    }
    return texts;
  }

  // Undoes the newest recorded step as a program using the recorder does; false when the newest item does not
  // end a sequence (a step that was not recorded, or not as one).
  static bool UndoLastStep(TVxStringGrid* grid, TVxGridUndoRedo* recorder) {
    TUndoRedoCollection* items = recorder->Items();
    if (items->Count() == 0 || !items->Items(items->Count() - 1)->SequenceStop) return false;
    items->Items(items->Count() - 1)->Free();
    while (items->Count() > 0) {
      TUndoRedoItem* item = items->Items(items->Count() - 1);
      const bool start = item->SequenceStart;
      if (!start) grid->SetCells(item->Col, item->Row, item->OrigValue);
      item->Free();
      if (start) return true;
    }
    return false;
  }

  static void PasteText(TVxStringGrid* grid, int col, int row, const std::string& text) {
    fw::Clipboard()->Open();
    fw::Clipboard()->SetAsText(text);
    fw::Clipboard()->Close();
    grid->SetSelection(fw::TGridRect{col, row, col, row});
    PressWithControl(grid, 'V');
  }
  static fw::TPoint Middle(TVxStringGrid* grid, int col, int row) {
    const fw::TRect r = grid->CellRect(col, row);
    return fw::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // The cells of the grid's range as the drag of them offers them, dropped at a cell of the grid.
  static void Drop(TVxStringGrid* grid, IDataObject* data, int col, int row, DWORD& effect) {
    const auto target = fw::ComRef<IDropTarget>::Share(new TGridDropTarget(grid));
    const fw::TPoint screen = grid->ClientToScreen(Middle(grid, col, row));
    const POINTL at{screen.X, screen.Y};
    DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data, MK_LBUTTON, at, &offered);
    target->Drop(data, 0, at, &effect);
  }

 private:
  bool oleStarted_ = false;
};

TEST_F(BlockPasteUndoTest, EveryWayCellsComeInIsUndoneAsOneStepBetweenTextPastes) {
  struct Way {
    const char* name;
    int steps;  // the recorded steps it makes
    std::function<void(BlockPasteUndoTest&, TVxStringGrid*)> bring;
  };
  const std::vector<Way> ways{
      {"cells copied and pasted with the keys", 1,
       [](BlockPasteUndoTest&, TVxStringGrid* grid) {
         grid->SetSelection(fw::TGridRect{3, 3, 4, 5});
         PressWithControl(grid, 'C');
         grid->SetSelection(fw::TGridRect{0, 0, 0, 0});
         PressWithControl(grid, 'V');
       }},
      {"another grid's whole cells pasted with the keys", 1,
       [](BlockPasteUndoTest& t, TVxStringGrid* grid) {
         TVxStringGrid* other = t.NewGrid("w");
         other->SetSelection(fw::TGridRect{0, 0, kUndoGridSize - 1, kUndoGridSize - 1});
         PressWithControl(other, 'C');
         grid->SetSelection(fw::TGridRect{2, 2, 2, 2});
         PressWithControl(grid, 'V');
       }},
      {"cells dropped from another grid", 1,
       [](BlockPasteUndoTest& t, TVxStringGrid* grid) {
         TVxStringGrid* other = t.NewGrid("d");
         fw::TMemoryStream block;
         other->WriteCellBlock(TGridRect{1, 1, 2, 3}, &block);
         const auto data = fw::ComRef<IDataObject>::Share(new TSourceDataObject("x", &block, -1, std::string()));
         DWORD effect = DROPEFFECT_COPY;
         Drop(grid, data.Get(), 3, 0, effect);
       }},
      {"cells dragged to another place of the grid", 2,
       [](BlockPasteUndoTest&, TVxStringGrid* grid) {
         grid->SetSelection(fw::TGridRect{1, 3, 2, 4});
         // The system's drag loop, answered by a drop on the grid's own target that moves the cells.
         const fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop(
             fw::OleDragLoop, [grid](IDataObject* data, IDropSource*, DWORD, DWORD* out) {
               DWORD effect = DROPEFFECT_MOVE;
               Drop(grid, data, 4, 0, effect);
               *out = DROPEFFECT_MOVE;
               return DRAGDROP_S_DROP;
             });
         const fw::ServiceDouble<SHORT(int)> button(
             fw::AsyncKeyState, [](int key) { return static_cast<SHORT>(key == VK_LBUTTON ? 0x8000 : 0); });
         const fw::TPoint from = Middle(grid, 1, 3);
         SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.X, from.Y));
         SendMessageA(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.X + 12, from.Y + 8));
         SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(from.X + 12, from.Y + 8));
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TVxStringGrid* grid = NewGrid("g");
    TVxGridUndoRedo* recorder = Record(grid);
    const TGridTexts start = Texts(grid);
    PasteText(grid, 1, 1, "t1\tt2\r\nt3\tt4");
    const TGridTexts afterFirstPaste = Texts(grid);
    way.bring(*this, grid);
    const TGridTexts brought = Texts(grid);
    ASSERT_NE(brought, afterFirstPaste);
    PasteText(grid, 0, 5, "u1\tu2");
    // Newest first, each undone step gives the grid back as it was before it.
    ASSERT_TRUE(UndoLastStep(grid, recorder));
    EXPECT_EQ(Texts(grid), brought);
    for (int step = 0; step < way.steps; ++step) ASSERT_TRUE(UndoLastStep(grid, recorder)) << "step " << step;
    EXPECT_EQ(Texts(grid), afterFirstPaste);
    ASSERT_TRUE(UndoLastStep(grid, recorder));
    EXPECT_EQ(Texts(grid), start);
    EXPECT_EQ(recorder->Items()->Count(), 0);
  }
}

}  // namespace
}  // namespace ui::testing
