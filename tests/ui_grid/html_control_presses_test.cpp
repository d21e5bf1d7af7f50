// Presses on the form controls of HTML cells, through the real grid on a hidden form: CHECK and RADIO
// controls toggled with OnControlClick, the vetoes that keep them, a press beside a control, and the cell
// kinds that move the cell's text (a check box before it, a scrolled scroll-bar cell).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

std::string Check(const char* id, const char* value) {
  return std::string("<CONTROL TYPE=\"CHECK\" ID=\"") + id + "\" VALUE=\"" + value + "\" WIDTH=\"20\">";
}
std::string Radio(const char* id, const char* value) {
  return std::string("<CONTROL TYPE=\"RADIO\" ID=\"") + id + "\" VALUE=\"" + value + "\" WIDTH=\"20\">";
}
// The value a control of the cell text carries, as the tag reads.
bool Carries(const std::string& text, const char* id, const char* value) {
  return text.find(std::string("ID=\"") + id + "\" VALUE=\"" + value + "\"") != std::string::npos;
}

class HtmlControlsPressTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 760, 420);
    grid_ = Make<HookGrid>(fw::TRect{0, 0, 700, 380});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetDefaultColWidth(130);
    grid_->SetDefaultRowHeight(30);
    SetEditing(true);
    grid_->OnControlClick = [this](fw::TObject*, int ARow, int ACol, const std::string& id, const std::string& type,
                                   const std::string& value) {
      clicks_.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + id + " " + type + " " + value);
    };
    Form()->Show();
  }
  void TearDown() override {
    grid_->Free();
    StdControlTest::TearDown();
  }
  void SetEditing(bool on) {
    fw::TGridOptions options = grid_->Options();
    if (on) {
      options.Include(fw::goEditing);
    } else {
      options.Exclude(fw::goEditing);
    }
    grid_->SetOptions(options);
  }
  // Presses the middle of the 16-pixel control that starts dx pixels into the cell's text, on its first line.
  // Returns the point pressed.
  fw::TPoint PressControl(int col, int row, int dx, int dy = 0) {
    const fw::TRect r = grid_->CellRect(col, row);
    const fw::TPoint margin = grid_->CellMargin();
    const fw::TPoint at{r.Left + margin.X + 2 + dx + 8, r.Top + margin.Y + 1 + dy + 8};
    const LPARAM point = MAKELPARAM(at.X, at.Y);
    SendMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(grid_->Handle(), WM_LBUTTONUP, 0, point);
    return at;
  }

  HookGrid* grid_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(HtmlControlsPressTest, CheckAndRadioControlsToggleAndReportTheirNewValue) {
  grid_->SetCells(1, 1, Check("c1", "FALSE") + " agree");
  grid_->SetCells(1, 2, Radio("r1", "TRUE") + Radio("r2", "FALSE") + Check("k", "TRUE"));
  grid_->SetCells(2, 3, "<CONTROL TYPE=\"check\" ID=\"low\" VALUE=\"true\" WIDTH=\"20\">");
  struct Step {
    int col, row, dx;
    const char* event;
    std::vector<std::pair<const char*, const char*>> values;  // control ID, value afterwards
  };
  const Step steps[] = {
      {1, 1, 0, "1,1 c1 CHECK TRUE", {{"c1", "TRUE"}}},
      {1, 1, 0, "1,1 c1 CHECK FALSE", {{"c1", "FALSE"}}},
      {1, 2, 16, "1,2 r2 RADIO TRUE", {{"r1", "FALSE"}, {"r2", "TRUE"}, {"k", "TRUE"}}},
      {1, 2, 0, "1,2 r1 RADIO TRUE", {{"r1", "TRUE"}, {"r2", "FALSE"}, {"k", "TRUE"}}},
      {1, 2, 0, "1,2 r1 RADIO TRUE", {{"r1", "TRUE"}, {"r2", "FALSE"}}},  // a checked radio stays checked
      {1, 2, 32, "1,2 k CHECK FALSE", {{"r1", "TRUE"}, {"k", "FALSE"}}},  // a check box leaves the radios
      {2, 3, 0, "2,3 low CHECK FALSE", {{"low", "FALSE"}}},  // "true" in any case is checked
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event);
    clicks_.clear();
    PressControl(step.col, step.row, step.dx);
    EXPECT_EQ(clicks_, std::vector<std::string>{step.event});
    const std::string text = grid_->Cells(step.col, step.row);
    for (const auto& [id, value] : step.values) EXPECT_TRUE(Carries(text, id, value)) << id << " in " << text;
  }
  EXPECT_NE(grid_->Cells(1, 1).find(" agree"), std::string::npos);
}

TEST_F(HtmlControlsPressTest, ControlsStayAsTheyAreWhereTheCellMayNotBeEdited) {
  struct Case {
    const char* name;
    bool editing;
    bool readOnly;
    bool refuse;
  };
  const Case cases[] = {
      {"without goEditing", false, false, false},
      {"read-only cell", true, true, false},
      {"OnCanEditCell refuses", true, false, true},
  };
  std::vector<std::string> asked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Check("c", "FALSE") + Radio("r", "FALSE");
    grid_->SetCells(2, 2, text);
    SetEditing(c.editing);
    grid_->GetCellProperties(2, 2)->ReadOnly = c.readOnly;
    asked.clear();
    grid_->OnCanEditCell = [&](fw::TObject*, int ARow, int ACol, bool& CanEdit) {
      asked.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
      if (c.refuse) CanEdit = false;
    };
    clicks_.clear();
    PressControl(2, 2, 0);
    PressControl(2, 2, 16);
    EXPECT_EQ(grid_->Cells(2, 2), text);
    EXPECT_TRUE(clicks_.empty());
    if (c.refuse) {
      EXPECT_EQ(asked, (std::vector<std::string>{"2,2", "2,2"}));
    }
  }
}

TEST_F(HtmlControlsPressTest, PressBesideTheControlsSelectsTheCellOnly) {
  const std::string text = Check("c", "FALSE") + " terms";
  grid_->SetCells(3, 4, text);
  std::vector<std::string> cellClicks;
  grid_->OnClickCell = [&](fw::TObject*, int ARow, int ACol) {
    cellClicks.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
  };
  PressControl(3, 4, 60);
  EXPECT_EQ(cellClicks, std::vector<std::string>{"3,4"});
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(grid_->Cells(3, 4), text);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 4);
}

TEST_F(HtmlControlsPressTest, ControlsAreFoundWhereCheckBoxAndScrolledCellsShowThem) {
  // A check box is drawn over the start of the text and does not move it: a control there lies under the box,
  // and a press on the box is not the control's.
  grid_->CreateCellGraphic(1, 1)->CellType = ctCheckBox;
  grid_->SetCells(1, 1, Check("boxed", "FALSE"));
  PressControl(1, 1, -8);
  EXPECT_TRUE(Carries(grid_->Cells(1, 1), "boxed", "FALSE")) << grid_->Cells(1, 1);

  // A scroll-bar cell scrolled down by two lines shows its third line at the top, where it is pressed.
  fw::TBitmap measure;
  measure.SetWidth(1);
  measure.SetHeight(1);
  measure.Canvas()->Font()->Assign(grid_->Font());
  const int lineHeight = measure.Canvas()->TextHeight("gh");
  grid_->CreateCellGraphic(2, 1)->CellType = ctScrollbar;
  grid_->SetScrollBarPosition(2, 1, 2 * lineHeight);
  grid_->SetCells(2, 1, "one<BR>two<BR>" + Check("scrolled", "FALSE"));
  clicks_.clear();
  PressControl(2, 1, 0);
  EXPECT_EQ(clicks_, std::vector<std::string>{"2,1 scrolled CHECK TRUE"});
  EXPECT_TRUE(Carries(grid_->Cells(2, 1), "scrolled", "TRUE"));
}

TEST_F(HtmlControlsPressTest, ButtonIsHeldDownAndAnEditOpensItsEditorOverTheControlAlsoWhenScrolled) {
  grid_->SetCells(1, 3, "<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Go\" WIDTH=\"60\">");
  PressControl(1, 3, 10);
  EXPECT_EQ(clicks_, std::vector<std::string>{"1,3 go BUTTON Go"});
  EXPECT_EQ(grid_->EditPart().ControlCell(), (TRealCell{TRealCol{1}, TDisplRow{3}}));
  EXPECT_FALSE(grid_->EditPart().ControlEditing());

  // An edit two lines down in a scroll-bar cell scrolled by two lines shows at the cell's top, and its
  // editor opens there, over the point pressed.
  fw::TBitmap measure;
  measure.SetWidth(1);
  measure.SetHeight(1);
  measure.Canvas()->Font()->Assign(grid_->Font());
  const int lineHeight = measure.Canvas()->TextHeight("gh");
  grid_->SetRowHeights(4, 3 * lineHeight + 30);
  grid_->CreateCellGraphic(2, 4)->CellType = ctScrollbar;
  grid_->SetScrollBarPosition(2, 4, 2 * lineHeight);
  grid_->SetCells(2, 4, "one<BR>two<BR><CONTROL TYPE=\"EDIT\" ID=\"name\" VALUE=\"Ann\" WIDTH=\"80\">");
  clicks_.clear();
  const fw::TPoint pressed = PressControl(2, 4, 20);
  EXPECT_EQ(clicks_, std::vector<std::string>{"2,4 name EDIT Ann"});
  ASSERT_TRUE(grid_->EditPart().ControlEditing());
  TControlEdit* editor = grid_->EditPart().ControlEdit();
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Text(), "Ann");
  EXPECT_LE(editor->Top(), pressed.Y);
  EXPECT_GE(editor->Top() + editor->Height(), pressed.Y);
  EXPECT_LE(editor->Left(), pressed.X);
}

}  // namespace
}  // namespace ui::testing
