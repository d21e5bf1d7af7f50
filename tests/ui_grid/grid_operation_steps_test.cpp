// Steps of the grid's operations that several features lean on: the defaults a cell's properties start
// from over a gradient background, the search footer following AutoThemeAdapt, the classes the grid's unit
// registers, Assign's drag-and-drop and hint settings, ClearAll forgetting the typed look-up text, hidden
// rows taking their embedded control out of view, the control editor placed right of a cell's check box,
// and the text editor laid over its cell again when the growing row brings the scroll bar.
#include <windows.h>

#include <string>

#include "framework/classes/class_registry.h"
#include "framework/controls/edit.h"
#include "framework/controls/inplace_edit.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/foundation/hint_info.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/model/drag_scroll_options.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/size_while_typing.h"
#include "ui/grid/view/background.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"

namespace ui::testing {
namespace {

// The fixture only supplies grids: each test sets up one feature, runs the operation that depends
// on it and reads the outcome back through the grid or one of its parts. The tests share no grid;
// a loop that needs a fresh one for each case makes and frees it inside the pass.
class GridOperationStepsTest : public fw::testing::StdControlTest {
 protected:
  // The row count matters to callers: with the default 6 rows, hiding rows 2 and 3 must leave 4.
  TVxStringGrid* MakeGrid(int cols = 5, int rows = 6) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    return grid;
  }
};

TEST_F(GridOperationStepsTest, CellPropertiesKeepNoFillOfTheirOwnOverAGradientBackground) {
  struct Case {
    const char* name;
    TBackGroundDisplay display;
    bool ownFill;
  };
  // The tiled picture is the counter-case: there the properties take the grid's colour as their
  // fill. Without it the test would also pass if the properties never got a fill at all.
  const Case cases[] = {
      {"tiled picture", bdTile, true},
      {"horizontal gradient", bdGradientHorz, false},
      {"vertical gradient", bdGradientVert, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid();
    grid->SetColor(0x00E0F0FF);
    grid->BackGround()->SetColor(0x00FF0000);
    grid->BackGround()->SetColorTo(0x0000FF00);
    // The display must be set before the merge, because the properties take their defaults at the
    // moment the merge makes them.
    grid->BackGround()->SetDisplay(c.display);
    // Merging makes the properties of every cell of the area from the cell's defaults.
    grid->MergeCells(1, 1, 2, 1);
    TCellProperties* props = grid->GetCellProperties(1, 1);
    EXPECT_EQ(props->BrushColor(), c.ownFill ? grid->Color() : kColorNotSet);
    EXPECT_EQ(props->BrushColorTo(), kColorNotSet);
    grid->Free();
  }
}

TEST_F(GridOperationStepsTest, TheSearchFooterFollowsAutoThemeAdapt) {
  auto* grid = MakeGrid();
  // Both values are tried so that, whichever one the footer starts with, at least one pass needs
  // it to change.
  for (const bool on : {true, false}) {
    grid->SetAutoThemeAdapt(on);
    EXPECT_EQ(grid->SearchFooter()->AutoThemeAdapt(), on);
  }
}

TEST_F(GridOperationStepsTest, TheUnitRegistersEveryClassOfTheGridsOwn) {
  // The look-ups by class name below run between the unit's start and its stop.
  StartGridUnit();
  auto* grid = MakeGrid();
  for (const char* name :
       {"TVxStringGrid", "TDropList", "TArrowWindow", "TGridCombo", "TGridSpin", "TGridTransEdit", "TGridTransCombo",
        "TGridCheckBox", "TGridEditBtn", "TGridDateTimePicker", "TGridUnitEditBtn", "TGridButton", "TGridDatePicker",
        "THeaderDragButton", "TControlEdit", "TControlCombo", "TScrollBar", "TVxRichEdit", "TFooterPanel",
        "TSearchPanel"}) {
    SCOPED_TRACE(name);
    // The grid is passed as owner, which the Owner check below confirms for each class.
    fw::TPersistent* made = fw::CreateRegisteredObject(name, grid);
    ASSERT_NE(made, nullptr);
    auto* component = dynamic_cast<fw::TComponent*>(made);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Owner(), grid);
    // Freed within the pass, while its owner still exists, so the made components do not pile up
    // under the grid.
    component->Free();
  }
  StopGridUnit();
}

TEST_F(GridOperationStepsTest, AssignCopiesTheDragSettingsAndTheOfficeHint) {
  auto* source = MakeGrid();
  auto* target = MakeGrid();
  source->DragDropSettings()->OleEntireRows = true;
  source->DragDropSettings()->OleCopyAlways = true;
  source->DragScrollOptions()->Active = true;
  source->DragScrollOptions()->Margins.TopMargin = 17;
  source->OfficeHint()->SetTitle("Totals");
  source->OfficeHint()->Notes()->Add("per month");
  target->Assign(source);
  EXPECT_TRUE(target->DragDropSettings()->OleEntireRows);
  EXPECT_TRUE(target->DragDropSettings()->OleCopyAlways);
  EXPECT_TRUE(target->DragScrollOptions()->Active);
  EXPECT_EQ(target->DragScrollOptions()->Margins.TopMargin, 17);
  EXPECT_EQ(target->OfficeHint()->Title(), "Totals");
  // The list's text ends every line with CR LF, so the single note "per month" reads back with a
  // line break after it.
  EXPECT_EQ(target->OfficeHint()->Notes()->Text(), "per month\r\n");
}

TEST_F(GridOperationStepsTest, ClearAllForgetsTheTypedLookupText) {
  auto* grid = MakeGrid();
  grid->Navigation()->SetAutoGotoWhenSorted(true);
  grid->Navigation()->SetAutoGotoIncremental(true);
  grid->SetCells(1, 2, "smith");
  grid->HandleNeeded();
  // SendMessage returns only after the window has handled the character, so the look-up text can
  // be read on the next line. The typed letter is the first one of "smith" in column 1.
  SendMessageA(grid->Handle(), WM_CHAR, 's', 1);
  // Shows that there is text to forget; otherwise the empty result after ClearAll would prove
  // nothing.
  ASSERT_EQ(grid->EditPart().LookupText(), "s");
  grid->ClearAll();
  EXPECT_EQ(grid->EditPart().LookupText(), "");
  EXPECT_EQ(grid->Cells(1, 2), "");
}

TEST_F(GridOperationStepsTest, HiddenRowsTakeTheControlOfTheirFirstRowOutOfView) {
  auto* grid = MakeGrid();
  auto* control = Make<fw::TEdit>(fw::TRect{10, 10, 60, 30}, grid);
  // The control belongs to row 2, the first of the two rows hidden below.
  grid->GetCellProperties(1, 2)->Control = control;
  ASSERT_TRUE(control->Visible());
  grid->HideRows(2, 3);
  EXPECT_FALSE(control->Visible());
  EXPECT_EQ(grid->RowCount(), 4);
}

// The editor opens over the control where it is painted: the text, and the control in it, start beside the
// check box.
TEST_F(GridOperationStepsTest, TheControlEditorStandsWhereTheControlIsPaintedBesideACheckBox) {
  auto* grid = MakeGrid();
  grid->SetDefaultColWidth(140);
  grid->HandleNeeded();
  const std::string control = "<CONTROL TYPE=\"EDIT\" ID=\"name\" VALUE=\"Ann\" WIDTH=\"60\">";
  grid->SetCells(1, 1, control);
  // Both rows hold the same control markup, so the check box added to row 2 is the only difference
  // between the two positions measured.
  grid->SetCells(1, 2, control);
  grid->CreateCellGraphic(1, 2)->CellType = ctCheckBox;
  grid->StartControlEdit(1, 1, "");
  ASSERT_TRUE(grid->EditPart().ControlEdit()->Visible());
  // The offset is taken from the cell's own left edge. If it were 3 here and the check size 15,
  // the editor in row 2 would have to start 18 from its cell's edge.
  const int plainLeft = grid->EditPart().ControlEdit()->Left() - grid->CellRect(1, 1).Left;
  // The same control editor serves both cells, so it is closed here before it opens on row 2.
  grid->EditPart().ControlEditExit(grid->EditPart().ControlEdit());
  grid->StartControlEdit(1, 2, "");
  ASSERT_TRUE(grid->EditPart().ControlEdit()->Visible());
  EXPECT_EQ(grid->EditPart().ControlEdit()->Left() - grid->CellRect(1, 2).Left,
            plainLeft + grid->ControlLook()->CheckSize());
  grid->EditPart().ControlEditExit(grid->EditPart().ControlEdit());
}

// Adds nothing to its base; it gives these steps a suite of their own on the fixture that supplies
// grid_ and EditAt.
class EditorStepsTest : public ShownCellEditorTest {};

TEST_F(EditorStepsTest, TheTextEditorIsLaidOverItsCellAgainWhenTheGrowingRowBringsTheScrollBar) {
  grid_->SetRowCount(5);
  grid_->SetDefaultRowHeight(24);
  // A narrow column with word wrap makes the long text need many lines, and sizing the height
  // while typing lets the row grow with them.
  grid_->SetColWidths(1, 60);
  grid_->SetWordWrap(true);
  grid_->SizeWhileTyping()->Height = true;
  // Fixed rows are added because the visible count leaves them out. All 5 rows fit at first; the
  // opposite check after typing shows that the row has grown past the view.
  ASSERT_GE(grid_->VisibleRowCount() + grid_->FixedRows(), grid_->RowCount());
  grid_->SetCells(1, 4, "one");
  EditAt(1, 4);
  fw::TInplaceEdit* editor = grid_->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->Visible());
  std::string longText = "one";
  for (int word = 0; word < 30; ++word) longText += " word";
  editor->SetText(longText);
  // The key-up stands in for the end of a keystroke, since SetText replaces the text without any
  // key message.
  SendMessageA(editor->Handle(), WM_KEYUP, 'E', 0);
  ASSERT_LT(grid_->VisibleRowCount() + grid_->FixedRows(), grid_->RowCount());
  EXPECT_TRUE(grid_->Editing());
  ASSERT_TRUE(editor->Visible());
  // Over the cell where it now is, the caret at the end.
  const fw::TRect cell = grid_->CellRect(grid_->Col(), grid_->Row());
  EXPECT_EQ(grid_->Row(), 4);
  EXPECT_NEAR(editor->Top(), cell.Top, 2);
  DWORD start = 0;
  DWORD end = 0;
  // EM_GETSEL writes both ends of the selection. The text is 3 + 30 * 5 = 153 characters long, so
  // start and end both at 153 mean a caret after the last character with nothing selected.
  SendMessageA(editor->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, longText.size());
  EXPECT_EQ(end, longText.size());
  grid_->HideCellEditor();
}

}  // namespace
}  // namespace ui::testing
