// A cell's hint, raised by the mouse resting on the cell of a shown form, goes the moment its form is hidden or
// closed: it never stays standing over where the form was until the hint's pause ends. For each source of a
// cell hint: a text that does not fit, the program's hint for a normal cell and for a fixed one, an HTML cell's
// text (shown in the grid's own hint window).
#include <windows.h>

#include <functional>
#include <string>

#include "framework/controls/hint_window.h"
#include "framework/forms/application.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui::testing {
namespace {

class HintsGoWithTheirFormTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    App().SetHintPause(20);
    App().SetHintShortPause(10);
    App().SetHintHidePause(0);  // a hint never hides by itself: only the form's going can take it
  }
  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  // The mouse comes to rest over the cell: the cursor is put there and the move goes through the queue.
  void RestMouseOn(TVxStringGrid* grid, int col, int row) {
    const fw::TRect cell = grid->CellRect(col, row);
    POINT client{cell.Left + 6, cell.Top + cell.Height() / 2};
    POINT screen = client;
    ClientToScreen(grid->Handle(), &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    ProcessMessages();
  }
  // Runs the loop until the hint window shows; bounded, so that a hint that never comes fails the test.
  bool WaitForHintShown() {
    const ULONGLONG deadline = GetTickCount64() + 20000;
    while (!App().HintWindow()->IsShowing() && GetTickCount64() < deadline) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      ProcessMessages();
    }
    return App().HintWindow()->IsShowing();
  }
};

TEST_F(HintsGoWithTheirFormTest, EachCellHintGoesTheMomentItsFormIsHiddenOrClosed) {
  const std::string longText = "a text far too long for a column of sixty-four pixels to show";
  struct Source {
    const char* name;
    int col;
    int row;
    std::function<void(TVxStringGrid*)> setUp;
    std::string hint;
    bool htmlWindow;
  };
  const Source sources[] = {
      {"a text that does not fit", 2, 2,
       [&](TVxStringGrid* grid) {
         grid->HintShowLargeText = true;
         grid->SetCells(2, 2, longText);
       },
       longText, false},
      {"the program's hint of a normal cell", 3, 1,
       [](TVxStringGrid* grid) {
         grid->OnGridHint = [](fw::TObject*, int row, int col, std::string& hint) {
           if (col == 3 && row == 1) hint = "from the program";
         };
       },
       "from the program", false},
      {"the program's hint of a fixed cell", 0, 2,
       [](TVxStringGrid* grid) {
         grid->HintShowCells = true;
         grid->SetCells(0, 2, "fixed");
         grid->OnGridHint = [](fw::TObject*, int row, int col, std::string& hint) {
           if (col == 0 && row == 2) hint = "of the fixed cell";
         };
       },
       "of the fixed cell", false},
      {"an HTML cell", 1, 3,
       [](TVxStringGrid* grid) {
         grid->HintShowCells = true;
         grid->HTMLHint = true;
         grid->SetCells(1, 3, "<b>bold</b> text");
       },
       "<b>bold</b> text", true},
  };
  const struct {
    const char* name;
    std::function<void(fw::TForm*)> hide;
  } ways[] = {{"Hide", [](fw::TForm* form) { form->Hide(); }}, {"Close", [](fw::TForm* form) { form->Close(); }}};

  for (const Source& source : sources) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(source.name) + ", " + way.name);
      auto* form = fw::Create<fw::TForm>(&App());
      form->SetBounds(120, 120, 420, 300);
      auto* grid = fw::testing::MakeChild<TVxStringGrid>(form, form, fw::TRect{0, 0, 400, 260});
      grid->SetColCount(5);
      grid->SetRowCount(6);
      grid->SetHint("the grid");
      grid->SetShowHint(true);
      source.setUp(grid);
      form->Show();
      ProcessMessages();

      RestMouseOn(grid, source.col, source.row);
      ASSERT_TRUE(WaitForHintShown());
      fw::THintWindow* shown = App().HintWindow();
      EXPECT_EQ(shown->Caption(), source.hint);
      EXPECT_EQ(dynamic_cast<THTMLHintWindow*>(shown) != nullptr, source.htmlWindow);
      const HWND hintWindow = shown->Handle();

      way.hide(form);
      EXPECT_FALSE(form->Visible());
      // At once: no message is handled between the form's going and the look.
      EXPECT_FALSE(IsWindow(hintWindow) && IsWindowVisible(hintWindow));
      EXPECT_FALSE(App().HintWindow()->IsShowing());
      // Nor does a hint due for the grid come back while the form is away.
      ProcessMessages();
      Sleep(3 * static_cast<DWORD>(App().HintPause()));
      ProcessMessages();
      EXPECT_FALSE(App().HintWindow()->IsShowing());
      form->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
