// The floating footer and the column calculations: the six calculations with their counting and error
// rules, the footer's settings and what they do to the grid's last row, the row count moving the footer
// row, the template's column tags, hints and clicks by column, and the panel's painting.
#include <cmath>
#include <string>
#include <vector>

#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/rtl/syslocale.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;
using FooterTest = fw::testing::StdControlTest;

// Records what the calculations report to the search-notification hook.
class CalcGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  std::vector<std::pair<int, int>> notes;

 protected:
  void FindNotify(int stage, int index) override { notes.emplace_back(stage, index); }
};

// A grid of one header row and the given texts in column 1, rows 1 on.
CalcGrid* ColumnOf(FooterTest& test, const std::vector<std::string>& texts) {
  auto* grid = test.Make<CalcGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(static_cast<int>(texts.size()) + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) grid->SetCells(1, static_cast<int>(i) + 1, texts[i]);
  return grid;
}

TEST_F(FooterTest, CalculationsOverADisplayedColumnSkipOrCountTheTextsAsSpecified) {
  CalcGrid* grid = ColumnOf(*this, {"10", "", "-", "(5)"});
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnSum(1, -1, -1)), 5.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnAverage(1, -1, -1)), 1.25);  // over all four rows
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnMin(1, -1, -1)), -5.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnMax(1, -1, -1)), 10.0);
  // (10 - 1.25)^2 + 2 x 1.25^2 + (-5 - 1.25)^2 = 118.75, over four rows.
  EXPECT_NEAR(static_cast<double>(grid->CalcColumnStdDev(1, -1, -1)), std::sqrt(118.75 / 4), 1e-12);
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnAverage(1, 3, 2)), 0.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnStdDev(1, 3, 2)), 0.0);

  // A bounded range; the start, every counted row and the end are reported.
  grid->notes.clear();
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnSum(1, 1, 2)), 10.0);
  const std::vector<std::pair<int, int>> notes{{0, 1}, {5, 1}, {5, 2}, {2, -1}};
  EXPECT_EQ(grid->notes, notes);

  CalcGrid* letters = ColumnOf(*this, {"a", "A", "", "b"});
  EXPECT_DOUBLE_EQ(static_cast<double>(letters->CalcColumnDistinct(1, -1, -1)), 3.0);
}

TEST_F(FooterTest, ATextThatIsNoNumberIsSkippedWhereverItStands) {
  const struct {
    std::vector<std::string> texts;
    double sum, min, max, stdDev;
  } cases[] = {
      // The spread is taken over the average's values: a note counts as 0 there, as in the average.
      {{"4", "abc", "7"}, 11, 4, 7, std::sqrt(((4 - 11.0 / 3) * (4 - 11.0 / 3) + (11.0 / 3) * (11.0 / 3) +
                                              (7 - 11.0 / 3) * (7 - 11.0 / 3)) / 3)},
      {{"abc", "-4", "7"}, 3, -4, 7, std::sqrt((1 + 25 + 36) / 3.0)},
      {{"n/a", "x"}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.front());
    CalcGrid* grid = ColumnOf(*this, c.texts);
    EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnSum(1, -1, -1)), c.sum);
    EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnMin(1, -1, -1)), c.min);
    EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnMax(1, -1, -1)), c.max);
    EXPECT_NEAR(static_cast<double>(grid->CalcColumnStdDev(1, -1, -1)), c.stdDev, 1e-12);
  }
}

TEST_F(FooterTest, ACoveredPartOfAMergedCellIsNotCounted) {
  CalcGrid* grid = ColumnOf(*this, {"1", "2", "3"});
  grid->SetCells(0, 2, "20");
  grid->MergeCells(0, 2, 2, 1);  // row 2: column 1 is covered by column 0's area
  EXPECT_DOUBLE_EQ(static_cast<double>(grid->CalcColumnSum(1, -1, -1)), 4.0);
}

TEST_F(FooterTest, VisibleMakesTheLastRowTheFooterRowOnlyInTheFixedLastRowStyle) {
  const struct {
    TFooterStyle style;
    int fixedFooters;
  } cases[] = {{fsFixedLastRow, 1}, {fsColumnPreview, 0}, {fsCustomPreview, 0}, {fsCustomPaint, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    auto* grid = Make<TVxStringGrid>();
    TFloatingFooter* footer = grid->FloatingFooter();
    EXPECT_EQ(footer->Height(), grid->DefaultRowHeight());
    footer->SetFooterStyle(c.style);
    footer->SetVisible(true);
    EXPECT_EQ(grid->FixedFooters(), c.fixedFooters);
    EXPECT_EQ(grid->ReserveLastRow, c.fixedFooters == 1);
    EXPECT_TRUE(grid->FooterPanel()->Visible());
    EXPECT_EQ(grid->FooterPanel()->Height(), grid->DefaultRowHeight() - 1);
    footer->SetVisible(false);
    EXPECT_EQ(grid->FixedFooters(), 0);
    EXPECT_FALSE(grid->ReserveLastRow);
    EXPECT_EQ(grid->FooterPanel()->Height(), 0);
    grid->Free();
  }
}

TEST_F(FooterTest, AssignCopiesTheSettingsAndShowsTheFooterThroughVisible) {
  auto* source = Make<TVxStringGrid>();
  auto* target = Make<TVxStringGrid>();
  TFloatingFooter* from = source->FloatingFooter();
  from->SetColor(0x123456);
  from->SetColumn(2);
  from->SetCustomTemplate("<#1>");
  from->SetBorderColor(0x00FF00);
  from->SetShowHint(true);
  from->CalculateHiddenRows = false;
  from->SetVisible(true);
  target->SetFloatingFooter(from);
  TFloatingFooter* to = target->FloatingFooter();
  EXPECT_EQ(to->Color(), 0x123456);
  EXPECT_EQ(to->Column(), 2);
  EXPECT_EQ(to->CustomTemplate(), "<#1>");
  EXPECT_EQ(to->BorderColor(), 0x00FF00);
  EXPECT_TRUE(to->ShowHint());
  EXPECT_FALSE(to->CalculateHiddenRows);
  EXPECT_EQ(target->FixedFooters(), 1);
}

TEST_F(FooterTest, TheFooterRowFollowsTheRowCountWithItsCellObjectsAndIsRecalculated) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(5);
  grid->FloatingFooter()->SetVisible(true);
  for (int row = 1; row < 4; ++row) grid->SetCells(1, row, std::to_string(row));
  grid->SetCells(0, 4, "Total");
  TCellProperties* sumCell = grid->GetCellProperties(1, 4);
  sumCell->CalcType = 1;
  grid->UpdateFooterRow(-1);
  EXPECT_EQ(grid->Cells(1, 4), "6.00");

  grid->SetRowCount(10);
  for (int row = 4; row < 9; ++row) grid->SetCells(1, row, "1");
  grid->UpdateFooterRow(-1);
  EXPECT_EQ(grid->Cells(0, 9), "Total");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{9}), sumCell);  // moved, not freed
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{4}), nullptr);
  EXPECT_EQ(grid->Cells(0, 4), "");
  EXPECT_EQ(grid->Cells(1, 9), "11.00");

  // Shrinking moves it up the same way.
  grid->SetRowCount(6);
  EXPECT_EQ(grid->Cells(0, 5), "Total");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{5}), sumCell);
  EXPECT_EQ(grid->Cells(1, 5), "7.00");  // rows 1 to 4: 1 + 2 + 3 + 1
}

TEST_F(FooterTest, RowOperationsThatPlaceEveryRowKeepTheFooterRowLast) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(2);
  grid->SetRowCount(6);
  for (int row = 1; row < 5; ++row) grid->SetCells(1, row, std::to_string(row));
  grid->FloatingFooter()->SetVisible(true);
  grid->SetCells(0, 5, "Total");
  TCellProperties* footerCell = grid->GetCellProperties(1, 5);

  TIntList hidden(0, 0);
  hidden.Add(2);
  grid->HideRowList(hidden);
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(0, 4), "Total");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{4}), footerCell);
  EXPECT_EQ(grid->Cells(1, 3), "4");

  grid->UnhideLastLevel();
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_EQ(grid->Cells(1, 2), "2");
  EXPECT_EQ(grid->Cells(0, 5), "Total");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{5}), footerCell);

  grid->InsertRowsInternal(2, 1, false);
  EXPECT_EQ(grid->Cells(0, 6), "Total");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{6}), footerCell);
}

TEST_F(FooterTest, FooterCellsTakeTheirCalculationKindAndTheCustomEvents) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(8);
  grid->SetRowCount(5);
  const char* values[] = {"2", "4", "4"};
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col < 8; ++col) grid->SetCells(col, row, values[row - 1]);
  }
  grid->FloatingFooter()->SetVisible(true);
  const struct {
    int col;
    std::uint8_t kind;
    std::string text;
  } cases[] = {{1, 1, "10.00"}, {2, 2, "3.33"}, {3, 3, "3"}, {4, 4, "2.00"}, {5, 5, "4.00"}, {6, 8, "2.00"},
               {7, 9, "0.94"}};
  for (const auto& c : cases) grid->GetCellProperties(c.col, 4)->CalcType = c.kind;
  grid->UpdateFooterRow(-1);
  for (const auto& c : cases) EXPECT_EQ(grid->Cells(c.col, 4), c.text) << "kind " << int(c.kind);

  // Custom: the grid's event first, else the footer's; with neither the cell is emptied.
  grid->GetCellProperties(1, 4)->CalcType = 7;
  grid->FloatingFooter()->OnCalcFooter = [](fw::TObject*, int, int, std::string& value) { value = "footer"; };
  grid->UpdateFooter(1);
  EXPECT_EQ(grid->Cells(1, 4), "footer");
  std::vector<int> asked;
  grid->OnFooterCalc = [&](fw::TObject*, int col, int row, std::string& value) {
    asked = {col, row};
    value = "grid";
  };
  grid->UpdateFooter(1);
  EXPECT_EQ(grid->Cells(1, 4), "grid");
  EXPECT_EQ(asked, (std::vector<int>{1, 4}));
  grid->OnFooterCalc = nullptr;
  grid->FloatingFooter()->OnCalcFooter = nullptr;
  grid->UpdateFooter(1);
  EXPECT_EQ(grid->Cells(1, 4), "");

  // Only the fixed-last-row style calculates.
  grid->FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid->SetCells(2, 4, "kept");
  grid->UpdateFooterRow(-1);
  EXPECT_EQ(grid->Cells(2, 4), "kept");
}

TEST_F(FooterTest, AFooterCountingHiddenRowsNeverReadsItsOwnCell) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(2);
  grid->SetRowCount(5);
  for (int row = 1; row < 4; ++row) grid->SetCells(1, row, std::to_string(row * 10));
  grid->FloatingFooter()->SetVisible(true);
  grid->GetCellProperties(1, 4)->CalcType = 1;
  grid->HideRows(2, 2);  // one hidden row: the range reaches the last shown row
  for (int pass = 0; pass < 2; ++pass) {
    grid->UpdateFooterRow(-1);
    EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), "60.00") << "pass " << pass;
  }
  grid->FloatingFooter()->CalculateHiddenRows = false;
  grid->UpdateFooterRow(-1);
  EXPECT_EQ(grid->Cells(1, grid->RowCount() - 1), "40.00");
}

TEST_F(FooterTest, TemplateTagsAreFilledFromTheCurrentRow) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetCells(1, 1, "A");
  grid->SetCells(2, 1, "12.5");
  grid->SetRow(1);
  const struct {
    const char* text;
    const char* filled;
  } cases[] = {
      {"Item <#1>: <b><#2></b>", "Item A: <b>12.5</b>"},
      {"<#x> rest", " rest"},
      {"no tags at all", "no tags at all"},
      {"<#1> and <#2", "A and <#2"},  // unclosed: the scan ends, the rest stays text
      {"<#", "<#"},
  };
  for (const auto& c : cases) EXPECT_EQ(grid->FooterPanel()->FillTemplate(c.text), c.filled) << c.text;
}

// A 300 x 200 grid of 20 columns 40 wide, two of them fixed, scrolled to column 5, its footer shown.
TVxStringGrid* ScrolledFooterGrid(FooterTest& test, bool rightToLeft) {
  auto* grid = test.Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  if (rightToLeft) grid->SetBiDiMode(fw::bdRightToLeft);
  grid->HandleNeeded();
  grid->SetColCount(20);
  grid->SetFixedCols(2);
  grid->SetDefaultColWidth(40);
  grid->SetLeftCol(5);
  grid->FloatingFooter()->SetVisible(true);
  return grid;
}

TEST_F(FooterTest, HintsAndClicksFindTheColumnAsTheFooterPaintsIt) {
  TVxStringGrid* grid = ScrolledFooterGrid(*this, false);
  TFooterPanel* panel = grid->FooterPanel();
  std::vector<int> hinted;
  grid->OnGridHint = [&](fw::TObject*, int row, int col, std::string& hint) {
    hinted = {row, col};
    hint = "column " + std::to_string(col);
  };
  const auto hintAt = [&](int x) {
    fw::THintInfo info;
    info.CursorPos = fw::TPoint{x, 3};
    const LRESULT refused = panel->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    return std::make_pair(refused, info.HintStr);
  };
  grid->FloatingFooter()->SetShowHint(true);
  EXPECT_EQ(hintAt(5), std::make_pair(LRESULT{0}, std::string("column 0")));
  EXPECT_EQ(hinted, (std::vector<int>{grid->RowCount() - 1, 0}));
  EXPECT_EQ(panel->LastHintColumn(), 0);
  EXPECT_EQ(hintAt(85).second, "column 5");  // the first scrolling column
  hinted.clear();
  EXPECT_EQ(hintAt(80 + 15 * 40 + 1).second, "");  // right of the last column: no column, no event
  EXPECT_TRUE(hinted.empty());
  EXPECT_EQ(panel->LastHintColumn(), -1);
  grid->FloatingFooter()->SetShowHint(false);
  EXPECT_EQ(hintAt(5).first, 1);  // refused
  EXPECT_EQ(panel->LastHintColumn(), -1);

  std::vector<std::string> clicks;
  grid->OnClick = [&](fw::TObject* sender) { clicks.push_back(sender == grid ? "click" : "?"); };
  grid->OnClickCell = [&](fw::TObject*, int row, int col) {
    clicks.push_back(std::to_string(row) + "," + std::to_string(col));
  };
  SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(125, 3));
  SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(125, 3));
  EXPECT_EQ(clicks, (std::vector<std::string>{"click", std::to_string(grid->RowCount() - 1) + ",6"}));
}

// The footer finds a shown column; its hint and its click report the real column, as every event does.
TEST_F(FooterTest, HintsAndClicksRightOfAHiddenColumnReportTheRealColumn) {
  TVxStringGrid* grid = ScrolledFooterGrid(*this, false);
  grid->HideColumn(2);
  grid->SetLeftCol(2);  // the footer's third column (x 80 .. 119) is real column 3
  TFooterPanel* panel = grid->FooterPanel();
  grid->FloatingFooter()->SetShowHint(true);
  int hinted = -1;
  grid->OnGridHint = [&](fw::TObject*, int, int col, std::string&) { hinted = col; };
  fw::THintInfo info;
  info.CursorPos = fw::TPoint{85, 3};
  panel->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(hinted, 3);
  EXPECT_EQ(panel->LastHintColumn(), 3);
  std::vector<int> clicked;
  grid->OnClickCell = [&](fw::TObject*, int, int col) { clicked.push_back(col); };
  SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(85, 3));
  SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(85, 3));
  SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(45, 3));  // a fixed column: itself
  SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(45, 3));
  EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
}

TEST_F(FooterTest, RightToLeftHintsAndClicksCountTheColumnsFromTheRightEdge) {
  const fw::TSysLocale saved = fw::SysLocale;
  fw::SysLocale.MiddleEast = true;
  TVxStringGrid* grid = ScrolledFooterGrid(*this, true);
  grid->FloatingFooter()->SetShowHint(true);
  TFooterPanel* panel = grid->FooterPanel();
  ASSERT_TRUE(grid->UseRightToLeftAlignment());
  const int width = panel->ClientWidth();
  grid->OnGridHint = [](fw::TObject*, int, int col, std::string& hint) { hint = "column " + std::to_string(col); };
  const auto hintAt = [&](int x) {
    fw::THintInfo info;
    info.CursorPos = fw::TPoint{x, 3};
    panel->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    return info.HintStr;
  };
  EXPECT_EQ(hintAt(width - 1 - 5), "column 0");
  EXPECT_EQ(hintAt(width - 1 - 85), "column 5");  // the first scrolling column
  // The left edge shows the column that the painting reaches last.
  EXPECT_EQ(hintAt(0), "column " + std::to_string(5 + (width - 1 - 80) / 40));

  std::vector<int> clicked;
  grid->OnClickCell = [&](fw::TObject*, int, int col) { clicked.push_back(col); };
  SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(width - 1 - 125, 3));
  SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(width - 1 - 125, 3));
  EXPECT_EQ(clicked, std::vector<int>{6});
  fw::SysLocale = saved;
}

TEST_F(FooterTest, ThePanelPaintsTheFooterRowInItsColourAndHandsScrollingCellsToOnFooterPaint) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 200});
  grid->HandleNeeded();
  grid->SetColCount(4);
  grid->SetDefaultColWidth(50);
  grid->Flat = true;
  grid->SetColor(0xFFFFFF);
  TFloatingFooter* footer = grid->FloatingFooter();
  footer->SetColor(0x0000FF);
  footer->SetBorderColor(0x00FF00);
  footer->SetVisible(true);
  TFooterPanel* panel = grid->FooterPanel();
  ASSERT_GT(panel->Height(), 10);
  std::vector<std::pair<int, fw::TRect>> painted;
  grid->OnFooterPaint = [&](fw::TObject* sender, int col, fw::TCanvas*, const fw::TRect& r) {
    if (sender == panel) painted.emplace_back(col, r);
  };
  MemoryBitmap bitmap(panel->Width(), panel->Height());
  panel->PaintTo(bitmap.DC(), 0, 0);
  // Columns 1 to 3 (column 0 is fixed and painted by the grid), each starting right of the last.
  ASSERT_EQ(painted.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(painted[i].first, i + 1);
    EXPECT_EQ(painted[i].second.Left, 50 * (i + 1));
    EXPECT_EQ(painted[i].second.Right, 50 * (i + 2) - 1);
  }
  EXPECT_EQ(bitmap.Pixel(75, panel->Height() / 2), 0x0000FF);  // the footer colour
  EXPECT_EQ(bitmap.Pixel(300, panel->Height() / 2), 0xFFFFFF);  // right of the columns: the grid's colour
  EXPECT_EQ(bitmap.Pixel(100, 0), 0x00FF00);  // the border line along the painted part
  EXPECT_NE(bitmap.Pixel(300, 0), 0x00FF00);
}

// The figures are worked out where they are read or painted, and only after a change: the program's own
// calculation is asked once for each change of the cells, however often the footer is painted or read between
// two changes, and not for a write of the text a cell holds already.
TEST_F(FooterTest, TheProgramsOwnCalculationIsAskedOnceForEachChangeOfTheCells) {
  Form()->SetBounds(0, 0, 400, 300);
  Form()->Show();
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
  grid->SetColCount(3);
  grid->SetRowCount(5);
  for (int row = 1; row <= 3; ++row) grid->SetCells(2, row, std::to_string(row));
  grid->FloatingFooter()->SetVisible(true);
  const int footer = grid->RowCount() - 1;
  grid->GetCellProperties(1, footer)->CalcType = 7;
  grid->GetCellProperties(2, footer)->CalcType = 1;
  int asked = 0;
  grid->OnFooterCalc = [&asked](fw::TObject*, int, int, std::string& value) { value = std::to_string(++asked); };
  const auto paintAndRead = [&] {
    for (int i = 0; i < 2; ++i) {
      grid->Repaint();
      grid->FooterPanel()->Repaint();
      ProcessMessages();
      (void)grid->Cells(1, footer);
    }
  };
  paintAndRead();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(grid->Cells(2, footer), "6.00");
  paintAndRead();
  EXPECT_EQ(asked, 1) << "nothing changed";
  grid->SetCells(2, 2, "2");
  paintAndRead();
  EXPECT_EQ(asked, 1) << "a cell written with its own text";
  grid->SetCells(2, 2, "12");
  paintAndRead();
  EXPECT_EQ(asked, 2) << "a cell's text changed";
  EXPECT_EQ(grid->Cells(2, footer), "16.00");
  EXPECT_EQ(grid->Cells(1, footer), "2");
  grid->MoveRow(1, 3);
  paintAndRead();
  EXPECT_EQ(asked, 3) << "rows moved";
  grid->OnFooterCalc = nullptr;
}

TEST_F(FooterTest, TheFaceColourRecordColoursTheFooterLikeTheHeader) {
  auto* grid = Make<TVxStringGrid>();
  TControlFaceColors colors{};
  colors.HeaderFill = 0x336699;
  grid->ApplyStyleColors(colors);
  EXPECT_EQ(grid->FloatingFooter()->Color(), 0x336699);
}

using FooterEditTest = EditingGridTest;

// A note among the figures of a column with a footer: every edit of another cell recalculates the footer,
// and none of them raises to the application.
TEST_F(FooterEditTest, EditingAColumnThatHoldsANoteRecalculatesItsFooterWithoutAnError) {
  std::vector<std::string> errors;
  App().OnException = [&errors](fw::TObject*, fw::Exception& e) { errors.push_back(e.Message()); };
  const char* texts[] = {"n/a", "4", "8", "6"};
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 3; ++col) grid_->SetCells(col, row, texts[row - 1]);
  }
  grid_->FloatingFooter()->SetVisible(true);
  const int footer = grid_->RowCount() - 1;
  const std::uint8_t kinds[] = {4, 5, 9};  // minimum, maximum, standard deviation
  for (int col = 1; col <= 3; ++col) grid_->GetCellProperties(col, footer)->CalcType = kinds[col - 1];

  for (int col = 1; col <= 3; ++col) {
    grid_->MoveToCell(col, 2);
    SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
    SendMessageA(grid_->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001));
    TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(WaitForFocus(editor->Handle()));
    SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
    for (const char c : std::string("12")) SendMessageA(editor->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
    SendMessageA(editor->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(editor->Handle(), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    ProcessMessages();
    EXPECT_EQ(grid_->Cells(col, 2), "12");
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  // Over 12, 8 and 6 (the note is no figure); the spread over 0, 12, 8, 6 around their average 6.5.
  EXPECT_EQ(grid_->Cells(1, footer), "6.00");
  EXPECT_EQ(grid_->Cells(2, footer), "12.00");
  EXPECT_EQ(grid_->Cells(3, footer), "4.33");
  App().OnException = nullptr;
}

// Page Down in an open editor near the end of a grid whose last row is the footer: the page ends on the row
// above the footer, and the editor's mode never outlives the edit (a move toward the footer row is refused
// without scrolling the edited cell away).
TEST_F(FooterEditTest, PageDownInAnEditorEndsAboveTheFooterRowWithTheEditClosed) {
  grid_->SetRowCount(30);
  grid_->FloatingFooter()->SetVisible(true);
  const int footer = grid_->RowCount() - 1;
  grid_->MoveToCell(1, footer - 5);
  SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
  SendMessageA(grid_->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001));
  TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(WaitForFocus(editor->Handle()));
  SendMessageA(editor->Handle(), WM_KEYDOWN, VK_NEXT, 1);
  SendMessageA(editor->Handle(), WM_KEYUP, VK_NEXT, static_cast<LPARAM>(0xC0000001));
  ProcessMessages();
  EXPECT_EQ(grid_->Row(), footer - 1);
  EXPECT_FALSE(grid_->CellRect(1, grid_->Row()).IsEmpty());
  EXPECT_EQ(grid_->EditorMode(), grid_->Editing());
  EXPECT_FALSE(IsWindowVisible(editor->Handle()));
  // Once more on the last normal row: the footer row stays out of reach.
  SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_NEXT, 1);
  ProcessMessages();
  EXPECT_EQ(grid_->Row(), footer - 1);
}

// An edit whose cell is scrolled out of view ends as the editor gives the focus back to the grid; scrolled
// back, the cell shows no editor over a grid that no longer edits.
TEST_F(FooterEditTest, AnEditorScrolledOutOfViewDoesNotComeBackAfterItsEditEnded) {
  grid_->SetRowCount(40);
  grid_->MoveToCell(1, 1);
  SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
  SendMessageA(grid_->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001));
  TVxInplaceEdit* editor = grid_->EditPart().TextEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(WaitForFocus(editor->Handle()));
  SendMessageA(grid_->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  ProcessMessages();
  EXPECT_EQ(grid_->EditorMode(), grid_->Editing());
  SendMessageA(grid_->Handle(), WM_VSCROLL, SB_TOP, 0);
  ProcessMessages();
  EXPECT_EQ(grid_->EditorMode(), grid_->Editing());
  EXPECT_EQ(IsWindowVisible(editor->Handle()) != FALSE, grid_->Editing());
}

}  // namespace
}  // namespace ui::testing
