// Node rows of the string grid: levels, spans, parents and indents of nested nodes, contracting and
// expanding through the hidden-row store (sub-nodes, span 0, ExpandOne, all at once), the glyph hit test,
// rows inserted and removed inside a tree, and the check-box cycle of node rows.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/counted_cell_props.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using NodeTest = fw::testing::StdControlTest;

std::string Text(int row) { return "r" + std::to_string(row); }

// Ten rows whose column 1 holds "r<row>".
TVxStringGrid* MakeTreeGrid(NodeTest& test) {
  auto* grid = test.Make<TVxStringGrid>();
  for (int row = 0; row < grid->RowCount(); ++row) grid->SetCells(1, row, Text(row));
  return grid;
}

std::vector<std::string> Column1(TVxStringGrid* grid) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->GetRawCellText(1, row));
  return texts;
}

std::vector<std::string> Rows(std::initializer_list<int> rows) {
  std::vector<std::string> texts;
  for (int row : rows) texts.push_back(row < 0 ? "" : Text(row));
  return texts;
}

int LevelOf(TVxStringGrid* grid, int row) { return grid->RowNodeLevel(TDisplRow{row}); }

// A custom filter that hides the one row whose column 1 holds row n's text.
void FilterOutTheRowOf(TVxStringGrid* grid, int n) {
  TFilterData* condition = grid->Filter()->Add();
  condition->Condition = "*";
  condition->Column = 1;
  grid->OnCustomFilter = [grid, n](fw::TObject*, int row, bool& accept) { accept = grid->Cells(1, row) != Text(n); };
  grid->SetFilterActive(true);
}

TEST_F(NodeTest, AddedNodeCoversItsSpanAndMovesTheCurrentColumnOffColumnZero) {
  auto* grid = MakeTreeGrid(*this);
  EXPECT_FALSE(grid->GridHasNodes());
  EXPECT_EQ(grid->NodeIndent(3), 0);
  EXPECT_EQ(grid->ParentNodeRow(3), -1);
  grid->SetFixedCols(0);
  grid->MoveToCell(0, 5);

  grid->AddNode(2, 3);
  EXPECT_TRUE(grid->GridHasNodes());
  EXPECT_EQ(grid->NodeCount(), 1);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_TRUE(grid->RowIsNode(2));
  EXPECT_FALSE(grid->RowIsNode(3));
  EXPECT_FALSE(grid->RowIsNode(-1));
  EXPECT_EQ(grid->NodeSpanOf(2), 3);
  EXPECT_EQ(grid->NodeSpanOf(3), -1);
  EXPECT_EQ(grid->GetNodeLevel(2), 1);
  EXPECT_EQ(grid->GetNodeLevel(3), -1);
  EXPECT_FALSE(grid->IsNodeContracted(2));
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(LevelOf(grid, row), row >= 2 && row <= 4 ? 1 : 0) << row;
  EXPECT_EQ(grid->GetCellGraphic(0, 2)->CellVariantValue, TCellVariant(-1));

  grid->MarkSummaryRow(7);
  EXPECT_TRUE(grid->IsSummaryRow(7));
  EXPECT_FALSE(grid->IsSummaryRow(2));

  grid->ChangeNodeSpan(2, 1);
  grid->ChangeNodeSubNodeCount(2, 2);
  grid->ChangeNodeSpan(3, 5);  // no node: nothing
  EXPECT_EQ(grid->NodeSpanOf(2), 4);
  EXPECT_EQ(grid->NodeSubNodeCount(2), 2);
  EXPECT_EQ(grid->NodeSubNodeCount(3), 0);
  grid->ChangeNodeSpan(2, -1);
  grid->RemoveNode(3);  // no node: the count stays
  EXPECT_EQ(grid->NodeCount(), 1);
  grid->RemoveNode(2);
  EXPECT_EQ(grid->NodeCount(), 0);
  EXPECT_FALSE(grid->RowIsNode(2));
  for (int row = 2; row <= 5; ++row) EXPECT_EQ(LevelOf(grid, row), 0) << row;
}

// A node at row 2 with span 6 and a sub-node at row 4 with span 2.
TVxStringGrid* MakeNestedGrid(NodeTest& test) {
  auto* grid = MakeTreeGrid(test);
  grid->AddNode(2, 6);
  grid->AddNode(4, 2);
  return grid;
}

TEST_F(NodeTest, NestedNodesGiveLevelsParentsIndentsAndTreeLines) {
  auto* grid = MakeNestedGrid(*this);
  struct Case {
    int row, level, parent, indent, line;
  };
  const Case cases[] = {
      {1, 0, -1, 0, 2}, {2, 1, 2, 12, 0}, {3, 1, 2, 12, 2}, {4, 2, 2, 24, 0}, {5, 2, 4, 24, 1},
      {6, 1, 2, 12, 2}, {7, 1, 2, 12, 1}, {8, 0, -1, 0, 1}, {9, 0, -1, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelOf(grid, c.row), c.level) << c.row;
    EXPECT_EQ(grid->ParentNodeRow(c.row), c.parent) << c.row;
    EXPECT_EQ(grid->NodeIndent(c.row), c.indent) << c.row;
    EXPECT_EQ(grid->GetNodeLine(c.row), c.line) << c.row;
  }
  grid->CellNode()->SetNodeIndent(20);
  EXPECT_EQ(grid->NodeIndent(5), 40);
}

// The filter's end leaves the contracted node's rows hidden under it; opening the node then brings every row back
// once, each with its own cell objects, and clearing the grid frees each object once.
TEST_F(NodeTest, SwitchingOffAFilterOverAContractedNodeKeepsItsRowsAndOpeningItBringsEveryRowBackOnce) {
  auto* grid = MakeTreeGrid(*this);
  int gone = 0;
  std::vector<TCellProperties*> props;
  for (int row = 0; row < grid->RowCount(); ++row) {
    props.push_back(new CountedProps(grid, 2, row, &gone));
    grid->ReplaceCellProperties(2, row, props.back());
  }
  grid->AddNode(2, 3);
  grid->ContractNode(2);
  ASSERT_EQ(Column1(grid), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
  // A filter that hides the row after the node: its entry and the node's share an index.
  FilterOutTheRowOf(grid, 6);
  ASSERT_EQ(Column1(grid), Rows({0, 1, 2, 5, 7, 8, 9}));

  grid->SetFilterActive(false);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid->IsNodeContracted(2));
  grid->ExpandNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  for (int row = 0; row < grid->RowCount(); ++row) {
    EXPECT_EQ(grid->Objects(2, row), props[static_cast<std::size_t>(row)]) << row;
  }
  grid->ClearAll();
  EXPECT_EQ(gone, 10);
}

// A filter over a contracted node hides a row below it: the filter's entry keeps that row's real index (the
// maps stay true), expanding the node by its glyph brings back the node's own rows only, and the filter's end
// puts the row back between its neighbours.
TEST_F(NodeTest, AFilterOverAContractedNodeKeepsTheRealRowsThroughTheNodesClicks) {
  auto* grid = MakeTreeGrid(*this);
  grid->MouseActions()->SetPreciseNodeClick(false);
  grid->AddNode(2, 3);
  const auto clickNode = [grid] {
    const fw::TPoint p = Mid(grid, 0, 2);
    Click(grid, p.X, p.Y);
  };
  clickNode();
  ASSERT_TRUE(grid->IsNodeContracted(2));
  ASSERT_EQ(Column1(grid), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
  FilterOutTheRowOf(grid, 6);
  ASSERT_EQ(Column1(grid), Rows({0, 1, 2, 5, 7, 8, 9}));
  EXPECT_TRUE(grid->IsHiddenRow(6));
  EXPECT_FALSE(grid->IsHiddenRow(5));
  EXPECT_EQ(grid->DisplToRealRow(4), 7);
  EXPECT_EQ(grid->RealToDisplRow(7), 4);

  clickNode();
  ASSERT_FALSE(grid->IsNodeContracted(2));
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 7, 8, 9}));
  EXPECT_EQ(grid->NumHiddenRows(), 1);

  grid->SetFilterActive(false);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NumHiddenRows(), 0);
}

// Without fixed columns the node column is a normal one, but the nodes' marks stay in it: as with a fixed
// column, a header dropped onto it lands beside it, and its own header dragged (also by the enhanced move) moves
// nothing; the node then contracts, expands and goes as before. A grid without nodes moves its first column as
// any other.
TEST_F(NodeTest, AHeaderDragNeitherTakesNorLandsOnTheNodeColumn) {
  const struct {
    const char* Name;
    bool Node;
    bool Enhanced;
    int From;
    int To;
    int Lands;  // where the dragged column ends up; -1 where it stays
  } cases[] = {{"a header dropped onto the node column", true, false, 2, 0, 1},
               {"the node column's header dragged", true, false, 0, 2, -1},
               {"a header dropped onto the node column, enhanced", true, true, 2, 0, -1},
               {"the node column's header dragged, enhanced", true, true, 0, 2, -1},
               {"a header dragged between other columns", true, false, 1, 3, 3},
               {"a header dragged onto the first column of a grid without nodes", false, false, 2, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* grid = MakeTreeGrid(*this);
    for (int col = 0; col < grid->ColCount(); ++col) {
      for (int row = 0; row < grid->RowCount(); ++row) grid->SetCells(col, row, "c" + std::to_string(col) + Text(row));
    }
    grid->SetFixedCols(0);
    AddOption(grid, fw::goColMoving);
    grid->EnhRowColMove = c.Enhanced;
    if (c.Node) grid->AddNode(2, 3);
    const auto columns = [grid] {
      std::vector<std::string> firstCells;
      for (int col = 0; col < grid->ColCount(); ++col) firstCells.push_back(grid->GetRawCellText(col, 9));
      return firstCells;
    };
    std::vector<std::string> expected = columns();
    if (c.Lands >= 0) {
      const auto moved = expected[static_cast<std::size_t>(c.From)];
      expected.erase(expected.begin() + c.From);
      expected.insert(expected.begin() + c.Lands, moved);
    }
    DragBetween(grid, Mid(grid, c.From, 0), Mid(grid, c.To, 0));
    EXPECT_EQ(columns(), expected);
    EXPECT_EQ(grid->RowIsNode(2), c.Node);
    if (!grid->RowIsNode(2)) {
      grid->Free();
      continue;
    }
    grid->ContractNode(2);
    EXPECT_EQ(grid->RowCount(), 8);
    grid->ExpandNode(2);
    EXPECT_EQ(grid->RowCount(), 10);
    grid->RemoveNode(2);
    EXPECT_FALSE(grid->GridHasNodes());
    for (int row = 0; row < grid->RowCount(); ++row) EXPECT_EQ(LevelOf(grid, row), 0) << row;
    EXPECT_EQ(columns(), expected);
    grid->Free();
  }
}

TEST_F(NodeTest, ContractingTheSubNodeThenTheOuterNodeHidesTheSubtreeAndExpandingShowsItAll) {
  auto* grid = MakeNestedGrid(*this);
  grid->ContractNode(4);
  EXPECT_TRUE(grid->IsNodeContracted(4));
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 6, 7, 8, 9}));
  EXPECT_TRUE(grid->IsHiddenRow(5));

  grid->ContractNode(2);
  EXPECT_TRUE(grid->IsNodeContracted(2));
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 8, 9}));
  for (int row = 3; row <= 7; ++row) EXPECT_TRUE(grid->IsHiddenRow(row)) << row;
  EXPECT_EQ(grid->RealToDisplRow(8), 3);
  EXPECT_EQ(grid->ParentNodeRow(3), -1);  // the row after the contracted node lies outside it

  grid->ExpandNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_FALSE(grid->IsNodeContracted(2));
  EXPECT_FALSE(grid->IsNodeContracted(4));  // marked expanded while the outer node was contracted
  EXPECT_EQ(LevelOf(grid, 5), 2);
  EXPECT_EQ(grid->NodeSpanOf(4), 2);

  // A node down to the last row with a contracted sub-node inside: every row of it goes, and comes back.
  auto* edge = MakeTreeGrid(*this);
  edge->AddNode(2, 8);
  edge->AddNode(4, 2);
  edge->ContractNode(4);
  edge->ContractNode(2);
  EXPECT_EQ(Column1(edge), Rows({0, 1, 2}));
  edge->ExpandNode(2);
  EXPECT_EQ(Column1(edge), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(NodeTest, ASpanZeroNodeReachesUpToTheNextNodeAlsoWhenAllAreContracted) {
  auto* grid = MakeTreeGrid(*this);
  grid->AddNode(2, 0);
  grid->AddNode(6, 2);
  grid->ContractNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 6, 7, 8, 9}));
  grid->ExpandNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  grid->ContractAllNodes();
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 6, 8, 9}));
  EXPECT_TRUE(grid->IsNodeContracted(2));
  EXPECT_TRUE(grid->IsNodeContracted(3));
  grid->ExpandAllNodes();
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(grid->IsNodeContracted(2));
  EXPECT_FALSE(grid->IsNodeContracted(6));
}

// Every node contracted at once, then a sort that takes a node row away from the rows it hid (with and without a
// filter level below the nodes'): expanding every node brings every one of them back, none stays hidden.
TEST_F(NodeTest, ExpandingAllNodesAfterASortMovedThemShowsEveryRowTheyHid) {
  for (const bool filtered : {false, true}) {
    SCOPED_TRACE(filtered ? "under a filter" : "no filter");
    auto* grid = MakeTreeGrid(*this);
    if (filtered) FilterOutTheRowOf(grid, 1);
    grid->AddNode(5, 3);
    grid->ContractAllNodes();
    ASSERT_EQ(grid->NumHiddenRows(), filtered ? 3 : 2);
    grid->SortSettings()->Column = 1;
    grid->SortSettings()->Direction = sdDescending;
    grid->QSort();
    grid->ExpandAllNodes();
    EXPECT_EQ(grid->NumHiddenRows(), filtered ? 1 : 0);
    if (filtered) grid->SetFilterActive(false);
    std::vector<std::string> texts = Column1(grid);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid->NumHiddenRows(), 0);
  }
}

TEST_F(NodeTest, WithExpandOneExpandingANodeContractsTheOthersFirst) {
  auto* grid = MakeTreeGrid(*this);
  grid->AddNode(2, 3);
  grid->AddNode(6, 3);
  grid->CellNode()->SetExpandOne(true);
  grid->ContractNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
  grid->ExpandNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 9}));
  EXPECT_FALSE(grid->IsNodeContracted(2));
  EXPECT_TRUE(grid->IsNodeContracted(6));
}

// Without precise clicks any press on a node row's cell hits its glyph (where the glyph is drawn and hit with
// precise clicks: cell_graphic_hit_test.cpp); a row without a node has none to hit.
TEST_F(NodeTest, WithoutPreciseClicksTheWholeNodeCellHitsItsGlyph) {
  auto* grid = MakeNestedGrid(*this);
  grid->MouseActions()->SetPreciseNodeClick(false);
  EXPECT_TRUE(grid->HitsNodeGlyph(2, 300));
  grid->MouseActions()->SetPreciseNodeClick(true);
  EXPECT_FALSE(grid->HitsNodeGlyph(2, 300));
  for (int x = 0; x < 60; ++x) EXPECT_FALSE(grid->HitsNodeGlyph(3, x)) << x;
}

TEST_F(NodeTest, RowsInsertedAndRemovedInsideNodesKeepTheEnclosingSpans) {
  auto* grid = MakeNestedGrid(*this);
  std::vector<int> deleted;
  grid->OnAutoDeleteRow = [&deleted](fw::TObject*, int row) { deleted.push_back(row); };

  // Inside the sub-node: both nodes grow, the new row takes the sub-node's level.
  grid->InsertRowEx(5);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NodeSpanOf(4), 3);
  EXPECT_EQ(grid->NodeSpanOf(2), 7);
  EXPECT_EQ(LevelOf(grid, 5), 2);
  EXPECT_EQ(grid->ParentNodeRow(6), 4);
  EXPECT_EQ(grid->ParentNodeRow(8), 2);

  grid->RemoveRowEx(5);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NodeSpanOf(4), 2);
  EXPECT_EQ(grid->NodeSpanOf(2), 6);
  EXPECT_EQ(grid->NodeSubNodeCount(2), 0);

  // A top-level row outside every node: the nodes stay as they are.
  grid->InsertRowEx(9);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 9}));
  EXPECT_EQ(grid->NodeSpanOf(2), 6);
  grid->RemoveRowEx(9);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(deleted, (std::vector<int>{5, 9}));
}

// A contracted sub-node's row removed as a row of its node: the sub-node ends, its row comes back inside the
// outer node at the outer node's level, and the outer node spans what is left of it.
TEST_F(NodeTest, ARemovedContractedSubNodeRowGivesItsRowsBackToTheOuterNode) {
  auto* grid = MakeNestedGrid(*this);
  grid->ContractNode(4);
  grid->RemoveRowEx(4);
  EXPECT_EQ(grid->NumHiddenRows(), 0);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NodeCount(), 1);
  EXPECT_EQ(grid->NodeSpanOf(2), 5);
  for (int row = 0; row < grid->RowCount(); ++row) EXPECT_EQ(LevelOf(grid, row), row >= 2 && row <= 6 ? 1 : 0) << row;
  grid->ContractNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 8, 9}));
  grid->ExpandNode(2);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST_F(NodeTest, AChildInsertedAtATopLevelNodeRowTakesTheRowsTextsAndTheContractedNodeExpands) {
  auto* grid = MakeTreeGrid(*this);
  grid->AddNode(2, 3);
  grid->SetCellUserObject(2, 2, grid);
  grid->ContractNode(2);
  grid->InsertRowEx(2);
  // The node opened, grew by the row, and stays above its new first child, which has its texts.
  EXPECT_FALSE(grid->IsNodeContracted(2));
  EXPECT_EQ(Column1(grid), Rows({0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid->NodeSpanOf(2), 4);
  EXPECT_EQ(grid->NodeSubNodeCount(2), 1);
  EXPECT_EQ(LevelOf(grid, 3), 1);
  EXPECT_EQ(grid->GetCellUserObject(2, 3), grid);
  EXPECT_EQ(grid->GetCellUserObject(2, 2), nullptr);
  EXPECT_TRUE(grid->RowIsNode(2));
}

TEST_F(NodeTest, HiddenRowsPropertiesComeBackWithTheirNodesAndAreFreedOnce) {
  int destroyed = 0;
  {
    auto* grid = MakeNestedGrid(*this);
    for (int row = 3; row <= 7; ++row) {
      grid->ReplaceCellProperties(2, row, new CountedProps(grid, 2, row, &destroyed));
    }
    grid->ContractNode(4);
    grid->ContractNode(2);
    grid->Free();  // the contracted rows are expanded first
    EXPECT_EQ(destroyed, 5);
  }
  destroyed = 0;
  auto* grid = MakeNestedGrid(*this);
  for (int row = 3; row <= 7; ++row) grid->ReplaceCellProperties(2, row, new CountedProps(grid, 2, row, &destroyed));
  grid->ContractAllNodes();
  grid->RemoveAllNodes();
  EXPECT_EQ(grid->NodeCount(), 0);
  EXPECT_EQ(Column1(grid), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int row = 0; row < 10; ++row) EXPECT_EQ(LevelOf(grid, row), 0) << row;
  EXPECT_EQ(destroyed, 0);
  grid->ContractNode(2);  // no node left: nothing
  EXPECT_EQ(grid->RowCount(), 10);

  grid->AddNode(2, 3);
  grid->ContractNode(2);
  grid->ClearAll();  // removes the nodes, showing their rows, then frees everything
  EXPECT_EQ(grid->RowCount(), 10);
  EXPECT_EQ(grid->NodeCount(), 0);
  EXPECT_EQ(destroyed, 5);
  grid->Free();
  EXPECT_EQ(destroyed, 5);
}

TEST_F(NodeTest, ATriStateCheckBoxOnANodeRowSkipsTheGreyedState) {
  auto* grid = MakeTreeGrid(*this);
  grid->AddNode(2, 3);
  for (int row : {2, 6}) grid->CreateCellGraphic(1, row)->CellType = ctTriStateCheckBox;
  struct Case {
    int row;
    std::vector<fw::TCheckBoxState> cycle;
  };
  const Case cases[] = {
      {2, {fw::cbChecked, fw::cbUnchecked, fw::cbChecked}},
      {6, {fw::cbGrayed, fw::cbChecked, fw::cbUnchecked}},
  };
  for (const Case& c : cases) {
    for (fw::TCheckBoxState expected : c.cycle) {
      grid->ToggleCheckBox(1, c.row, false);
      EXPECT_EQ(grid->GetCellGraphic(1, c.row)->CellCheckBoxState, expected) << c.row;
    }
  }
}

TEST_F(NodeTest, CellNodeCopiesItsSettingsAndTheMetroColoursFlattenTheGlyphs) {
  auto* grid = MakeTreeGrid(*this);
  TCellNode source(nullptr);
  source.SetColor(0x123456);
  source.SetNodeType(cnLeaf);
  source.SetNodeColor(0x654321);
  source.SetExpandOne(true);
  source.SetShowTree(false);
  source.SetShowTreeFull(false);
  source.SetNodeIndent(30);
  source.SetTreeColor(0x111111);
  source.ContractGlyph()->SetSize(8, 9);
  grid->SetCellNode(&source);
  TCellNode* node = grid->CellNode();
  EXPECT_EQ(node->Color(), 0x123456);
  EXPECT_EQ(node->NodeType(), cnLeaf);
  EXPECT_EQ(node->NodeColor(), 0x654321);
  EXPECT_TRUE(node->ExpandOne());
  EXPECT_FALSE(node->ShowTree());
  EXPECT_FALSE(node->ShowTreeFull());
  EXPECT_EQ(node->NodeIndent(), 30);
  EXPECT_EQ(node->TreeColor(), 0x111111);
  EXPECT_EQ(node->ContractGlyph()->Height(), 9);
  EXPECT_NE(node->ContractGlyph(), source.ContractGlyph());
  EXPECT_TRUE(node->ExpandGlyph()->Empty());

  auto* copy = Make<TVxStringGrid>();
  copy->Assign(grid);
  EXPECT_EQ(copy->CellNode()->NodeType(), cnLeaf);

  grid->ApplyStyleColors(TControlFaceColors{});
  EXPECT_EQ(node->NodeType(), cnFlat);
}

}  // namespace
}  // namespace ui::testing
