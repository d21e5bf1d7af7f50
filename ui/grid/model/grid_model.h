// TGridModel: the string grid's model part. It holds the model's working state and lists (the grid's getters
// hand out what a program reads of them: the lists, the hidden-row store's levels, the node count, the filter and
// the search footer) and the model's own steps: moving a row's cells into a hidden-row entry and back, the sort
// engine, the grouping, the footer calculation, the filter, the search bar, the selections and the nodes.
// The grid makes it first in its constructor and frees it last; it reaches the grid back through the grid's own
// members (virtual ones dispatch to a derived grid). The grid's files include this header from the model's folder
// up. GUI thread only.
// Its members stand under "----" headings whose "defined in" lines name the files that define them (paths
// from ui/grid/, as string_grid.h gives them); the test member_homes_model holds them true.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/classes/list.h"
#include "framework/classes/paired_scope.h"
#include "framework/classes/stringlist.h"
#include "framework/controls/grid_cell_store.h"
#include "framework/controls/grid_types.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "framework/rtl/kept_room.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/find_flags.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/grid/model/row_column_step_changes.h"

namespace ui {

class TVxStringGrid;
class TGridItem;
class TColumnTally;
class TCellGraphic;
class TFilterCondition;
class TCellProperties;
class THeldException;
class TCellNode;
class TFilter;
class TFilterDropDown;
class TDropList;
class TDropCheckList;
class TSearchFooter;
class TSearchPanel;

class TGridModel {
 public:
  // defined in: model/grid_model.cpp
  explicit TGridModel(TVxStringGrid& grid);
  ~TGridModel();
  TGridModel(const TGridModel&) = delete;
  TGridModel& operator=(const TGridModel&) = delete;
  // The grid's model part, for the grid's helpers that are no part of it and for tests.
  static TGridModel& Of(TVxStringGrid& grid);

  // ---- Hidden rows: the row movers ------------------------------------------------------------------------
  // defined in: model/grid_hidden_rows.cpp
  // Moves a grid row's cells over all real columns (the column count raised by the hidden columns for the
  // duration) and its height into an item, or back; the row (the item) is left without them.
  void MoveRowToItem(TDisplRow row, TGridItem* item);
  void MoveItemToRow(TGridItem* item, TDisplRow row);
  // Texts and objects of every real column, without freeing or repainting anything else.
  void CopyRowCells(TDisplRow from, TDisplRow to);
  void EmptyRowSlots(TDisplRow row);
  // Row first + k takes the texts and objects (every real column) that row order[k] held; order names each
  // of its rows once. The cells move; no text is copied.
  void PermuteRowCells(TDisplRow first, const std::vector<int>& order);
  // The same for rows first .. end - 1 turned as std::rotate turns them: row middle becomes row first.
  void RotateRowCells(TDisplRow first, TDisplRow middle, TDisplRow end);
  // Puts hidden-row entries back among the grid's rows, each at its real row less the store's other entries
  // before it; the grid grows by their number. The store keeps them (the caller deletes them).
  void RestoreHiddenEntries(std::vector<TGridItem*> entries);
  // At destruction: the hidden rows' cell objects go to store rows beyond the counts, where the base grid
  // frees each once.
  void ReturnHiddenRowObjects();
  // The number of store entries whose index lies below the real row.
  int HiddenRowsBefore(TRealRow row) const;
  // The real rows a move of the shown row from to the shown place to turns: the row with the hidden rows right
  // after it (a contracted node's, a filter's, a program's) goes in front of the shown row that will follow it.
  TRealRowTurn RowMoveTurn(TDisplRow from, TDisplRow to) const;
  // For each new row before a shown row (as InsertRowSet takes them), the real index of the row it goes in
  // front of; the real row count for rows added at the end.
  std::vector<int> RealRowsInsertedBefore(const std::vector<TDisplRow>& before) const;
  // The real row a shown place stands in front of: the shown row's own, past the last shown row the one after it.
  int RealRowInFrontOf(int shown) const;

  // ---- Rows at many places in one pass (grouping's header and summary rows), each row moved once ----------
  // defined in: model/grid_row_internal.cpp model/grid_row_operations.cpp
  // The row steps: an empty row before each listed row (rows of the grid as it stands, ascending; a row named
  // twice gets two, RowCount() adds rows at the end), and the listed rows taken out (ascending, each once, all
  // inside the grid), as InsertRowsInternal and RemoveRowsInternal would block by block from the top, each a step
  // on rows told once (RunRowColumnStep from the first new or removed row on). nodesMet: the
  // current cell moves to the first normal column as when the grid has nodes (a removal that follows the nodes'
  // undoing does what the removal of each row among the nodes would have done).
  // hidden: whether the hidden rows' real indices move past the new rows (Follow), or stay because the new rows
  // take their places back (Stay: rows shown again).
  void InsertRowSet(const std::vector<TDisplRow>& before, bool adjust, THiddenIndices hidden);
  void RemoveRowSet(const std::vector<TDisplRow>& gone, bool adjust, bool nodesMet);
  // As InsertRows and RemoveRows of each row from the top: the open editor written back first, the controls,
  // the row lists and selection flags following, the removed rows' cell objects freed over every real column. A
  // handler that raises stops nothing half-way: its exception passes on once the rows are in place.
  void InsertRowsBefore(const std::vector<TDisplRow>& before);
  void RemoveRowsAt(const std::vector<TDisplRow>& gone, bool nodesMet);

  // ---- Rows: the hidden-row store and hide levels, the header rows, rows added at the end -----------------
  // defined in: model/grid_dimensions.cpp model/grid_filtering.cpp model/grid_hidden_rows.cpp
  // defined in: model/grid_row_operations.cpp
  // The hidden-row store, one entry per hidden row, and the number of hide levels open.
  TGridItems& HiddenRows() { return hiddenRows_; }
  const TGridItems& HiddenRows() const { return hiddenRows_; }
  int HideLevel() const { return hideLevel_; }
  void SetHideLevel(int value) { hideLevel_ = value; }
  // The hidden-row store's entry of a hidden row (its cells); nullptr when the row is shown.
  TGridItem* RealRowHiddenItem(TRealRow realRow);
  // Rows about to leave, come back or change places (hidden, shown, swapped), however that comes: an open editor
  // writes its value back first, into the cell it was opened on, which would be another row's afterwards; a
  // check its cell never came to ends with it.
  void EndEditBeforeRowsChange();
  // HideRows for the program (byProgram: the rows stay hidden when a node around them opens) or for a node's
  // contraction.
  void HideRowBlock(int first, int last, bool byProgram);
  // The listed grid rows (ascending) hidden into a level; a new one when opensLevel.
  void HideRowListInLevel(const TIntList& rows, int level, bool opensLevel);
  // UnhideRows once the edit has ended.
  void ShowHiddenRowBlock(int first, int last);
  // Grid rows just shown again that the filter switched on fails go into its level.
  void FilterRowsShownAgain(const std::vector<int>& rows);
  // Hidden rows about to leave no normal row (a filter, a narrowing, the program's hiding): FixedRowAlways is
  // switched on for the while, so the framework keeps the header rows fixed instead of making the last of them
  // a normal row that typing rewrites and Delete removes. A grid without header rows has none to keep.
  void HoldHeaderRows();
  // The last filter level gone: FixedRowAlways goes back off when a filter or a hiding switched it on. The
  // program's own FixedRowAlways forgets that a filter switched it on.
  void EndFilterHeaderRows();
  void ForgetHeldHeaderRows() { fixedRowAlwaysForFilter_ = false; }
  // A row count that a row operation sets after placing every row itself, the footer row included: the count's
  // writer then leaves the footer row where the operation puts it. The writer takes the mark, once.
  void SetRowCountPlaced(int count);
  bool TakeRowsPlacedByCaller() { return std::exchange(rowsPlacedByCaller_, false); }
  // One empty row at the end of the data rows (above a floating footer row), asking and announcing
  // nothing: the callers that add rows ask OnCanAddRow and fire OnAutoAddRow themselves.
  void AppendEmptyRow();
  // Rows added at the end of the data rows: the footer rows go down below them with their cells.
  void AddRowsAboveFooters(int count);
  // A row added above the last one, which goes down to the new last row (a floating footer's, or the data row a
  // preview footer keeps last when the keys append).
  void AddRowAboveLast();
  // The header rows the program set: with every normal row filtered out the grid keeps one fewer fixed
  // (FixedRowAlways), and the one it no longer counts is still a header.
  int HeaderRowsKept() const;
  // At the end of loading, the fixed rows and columns read are the ones asked for.
  void TakeLoadedFixedAreas();
  // Held by an operation that clears cells whose objects it still holds: ClearRect detaches them instead of
  // freeing them while the scope lasts.
  [[nodiscard]] FlagScope KeepCellObjectsWhileClearing() { return FlagScope(keepCellObjects_); }
  bool KeepsCellObjects() const { return keepCellObjects_; }

  // ---- Change notices of cells: held back or gathered -----------------------------------------------------
  // defined in: model/grid_model.cpp
  // Held while clearing cells whose change is told otherwise (a user's whole-grid block, told whole once it is
  // in): ClearRect reports no change while the scope lasts.
  [[nodiscard]] FlagScope SuppressCellsChangedWhileClearing() { return FlagScope(suppressCellsChanged_); }
  bool CellsChangedSuppressed() const { return suppressCellsChanged_; }
  // Held by a user's action made of steps that each tell their change (a smart paste's pastes and fills): while
  // the scope lasts a change of cells is not told but gathered into `into` (the smallest rectangle over every
  // change, none while none came), for the action to tell once when it is complete.
  [[nodiscard]] fw::PairedScope GatherCellsChanged(std::optional<fw::TRect>& into);
  // True when a change of cells is gathered now (and takes it in).
  bool GatheredCellsChanged(const fw::TRect& cells);
  // Runs a step on rows or columns (rows or columns put in, taken out, hidden or shown, cells moving with them)
  // and tells it by one change notice over the cells whose text then differs from the text they held as it began
  // (a cell it took out of the grid where it held something), or by none: the cells of every store column, the
  // hidden ones too, from firstCol and firstRow on, compared after the step with the cell store's record of what
  // the step moved, wrote over and took out (TRowColumnStepChanges; the whole grid recorded before and after it
  // where the record cannot name the shown texts). Nothing is recorded while no one hears of a change. A step run by
  // another's (the rows a grouping puts in, each row of a selection removed) tells nothing of its own: the outer one's
  // comparison holds its change. The notice comes once the step is done, also when the step raised; the step's
  // exception goes on first.
  void RunRowColumnStep(TDisplRow firstRow, TRealCol firstCol, const std::function<void()>& step);
  // What the comparison of the last step told cost (a benchmark's figure of the work a step did).
  TStepComparisonCost LastStepCost() const { return lastStepCost_; }

  // ---- Nodes ----------------------------------------------------------------------------------------------
  // defined in: model/grid_node_rows.cpp model/grid_nodes.cpp
  // The settings the grid publishes (made and freed by the grid at its steps) and the count of node rows, the
  // hidden ones too.
  std::unique_ptr<TCellNode>& CellNodeSlot() { return cellNode_; }
  TCellNode* CellNode() const { return cellNode_.get(); }
  int NodeCount() const { return nodeCount_; }
  void CountNodeAdded() { ++nodeCount_; }
  void CountNodeGone() {
    if (nodeCount_ > 0) --nodeCount_;
  }
  // Real columns first .. first + count - 1 are about to be removed: the node marks in their cells, shown and
  // hidden rows', leave the count with them.
  void CountNodeMarksOfRemovedColumns(TRealCol first, int count);
  // RemoveNode but for the levels of the rows below the node row: the node's span (the rows whose levels still
  // count it, the node row first), or -1 when the row holds no node.
  int TakeNodeAway(TRealRow realRow);
  // TakeNodeAway's last step, the node's rows already open: the node's mark and the node row's level go.
  int TakeNodeMark(TRealRow realRow);
  // The shown rows below a node row that its span (TakeNodeAway's) covered leave its level.
  void RowsBelowLeaveNode(TRealRow realRow, int span);
  // ExpandOneNode once the edit has ended: a contracted node's rows come back, whatever a handler raises on
  // the way (the node is marked open first).
  void OpenContractedNode(TDisplRow row);
  // A node among rows about to be removed ends whatever a handler raises, the edit's check that ExpandOneNode
  // makes first too (the exception goes into held): a node left standing would be met again by the removal of
  // its own row.
  void EndNodeOfRemovedRow(TRealRow realRow, THeldException& held);
  // Before display rows row .. row + count - 1 are removed: a node among them ends first (RemoveNode), so that
  // the rows it covers, hidden ones too, stay in their places and leave its level. The rows to remove no longer
  // stand together then: each goes by itself through remove (RemoveRows, RemoveRowsEx or RemoveRowsShift), the
  // last first, and the result is true. False, with nothing done, when no node was met. A handler that raises
  // while a node opens or a row goes stops nothing: its exception is held for the removal's end.
  using TRowRemoval = void (TVxStringGrid::*)(int row, int count);
  bool RemoveRowsAroundNodes(int row, int count, THeldException& held, TRowRemoval remove);
  // The node graphic of a row's column 0; nullptr for other rows.
  TCellGraphic* NodeGraphicOf(TDisplRow row);
  // The node a row lies inside as one of its rows: for a node row the node enclosing it, not the node itself.
  int HoldingNodeRow(int row);
  // The shown row a node row's span ends before: its span counts real rows, the hidden ones among them too.
  TDisplRow NodeShownEnd(TDisplRow nodeRow);
  // A cell block changes the nodes of the shown rows it lands on (first .. last) and of no other row: before it
  // lands, the nodes apart from those rows' (the rows the grid does not show included); once it is in, the node
  // count is those and the node rows it left there.
  int NodesApartFromRows(TDisplRow first, TDisplRow last);
  void RecountNodesAfterBlock(int nodesApart, TDisplRow first, TDisplRow last);
  // The hide level ContractAllNodes opened: it opens the level, which stays the nodes' until they are all
  // expanded again; the rows still held in it come back once every node is open.
  void OpenNodesLevel();
  bool InNodesLevel(const TGridItem& item) const { return item.Level() == contractAllLevel_; }
  void ShowRowsLeftInNodesLevel();
  // Every node is open or gone: the rows of the level ContractAllNodes opened are all back, and it closes, a
  // filter's level over it moving down in its place.
  void NodesLevelEmptied();
  // Before a filter's level is undone: when the newest level is the nodes' (ContractAllNodes after the filter),
  // every node opens, closing it, so that the filter's own level is the one undone. The real rows of the nodes
  // that were contracted, for ContractNodesAgain once the filter's level is gone.
  std::vector<int> OpenNodesOverFilterLevel();
  void ContractNodesAgain(const std::vector<int>& realRows);

  // ---- Filtering and find: the objects and the state of a search ------------------------------------------
  // defined in: model/grid_filtering.cpp model/grid_find.cpp model/grid_model.cpp model/grid_typed_values.cpp
  // The settings the grid publishes, the filter lists and the search bar, made by the grid at its step and the
  // windows freed at its end.
  void MakeFilterAndSearchObjects();
  void FreeFilterAndSearchWindows();
  TFilter* Filter() const { return filter_.get(); }
  TFilterDropDown* FilterDropDown() const { return filterDropDown_.get(); }
  TDropList* DropList() const { return dropList_; }
  TDropCheckList* DropCheckList() const { return dropCheckList_; }
  TSearchFooter* SearchFooter() const { return searchFooter_.get(); }
  TSearchPanel* SearchPanel() const { return searchPanel_; }
  bool FilterActive() const { return filterActive_; }
  // Switches the filter off for a scope and back to what it was when the scope ends, also when a handler
  // inside raises.
  fw::PairedScope FilterOffForAWhile();
  void SetFilterActiveMark(bool value) { filterActive_ = value; }
  TDisplRow FilterDropDownRow() const { return filterDropDownRow_; }
  void SetFilterDropDownRowMark(TDisplRow row) { filterDropDownRow_ = row; }
  // The flags of the search under way (the last one's after it).
  TGridFindFlags FindFlags() const { return findFlags_; }
  void KeepFindFlags(TGridFindFlags flags) { findFlags_ = flags; }
  // found: a cell (or (-1, -1)) in the kinds the flags give it; the column is real with gfHiddenColumns, shown
  // without, the row real with gfHiddenRows, shown without.
  void KeepFoundCell(fw::TPoint found, TGridFindFlags flags);
  fw::TPoint FoundCellAs(TGridFindFlags flags) const;
  // The last search's hit as FindCell gave it, in the kinds of the last search's flags; (-1, -1) for none.
  fw::TPoint LastFoundCell() const { return FoundCellAs(findFlags_); }
  // The column (row) gfPresetColumn (gfPresetRow) confines a search to: the search bar presets the column.
  int PresetSearchColumn() const { return presetSearchColumn_; }
  int PresetSearchRow() const { return presetSearchRow_; }
  void SetPresetSearchColumn(int col) { presetSearchColumn_ = col; }
  void SetPresetSearchRow(int row) { presetSearchRow_ = row; }
  // Whether a search may read the stored texts: nothing changes the texts shown, no derived grid watches
  // the cells tested, and the hidden rows are not searched.
  bool StoredTextsSearchable(TGridFindFlags flags) const;
  // Whether a cell of the column with an empty slot (no merged area, graphic or properties) shows its stored
  // text: a grid of this very class, where no handler or setting stands between the store and the text shown.
  bool ShowsStoredTexts(TRealCol realCol) const;
  // Whether GetCellEx gives each cell of the column its stored text as it is, in rows 0 .. LastRowReadInPlace:
  // the column shows its stored texts and no merged area stands between a cell and its text. A walk over many
  // rows reads those in place.
  bool ColumnReadsInPlace(TRealCol realCol) const;
  // The last row whose stored texts GetCellEx gives as they are: the floating footer reads its own row.
  int LastRowReadInPlace() const;

  // ---- Sorting: the comparisons and the quick sorts (1: the first row comes after the second) -------------
  // defined in: model/grid_sort_compare.cpp model/grid_sorting.cpp
  int CompareCells(TRealCol col, TDisplRow row1, TDisplRow row2, bool descending);
  void QuickSortRows(TRealCol col, TDisplRow lo, TDisplRow hi);
  void QuickSortRowsIndexed(int depth, TDisplRow lo, TDisplRow hi);
  void QuickSortRowIndexes(TDisplRow lo, TDisplRow hi);
  void SortRangeIndexed(TDisplRow lo, TDisplRow hi);
  void SortNodeGroups(bool indexed, TDisplRow lastDataRow);
  // ---- Sorting: the runs, the work state and the rows' places before sorting ------------------------------
  // defined in: model/grid_row_indexes.cpp model/grid_sorting.cpp
  enum class TSortKind : std::uint8_t { Plain, Indexed, NodeGroups, NodeGroupsIndexed };
  void RunSort(TSortKind kind);
  // Work rows past the data rows: the count changes, the data rows and the footer row stay as they are.
  void SetWorkRowCount(int count);
  void ClearWorkRows(TDisplRow first, TDisplRow last);
  // Row first + k takes the content row order[k] had, through SwapRows, each exchange putting one row in
  // its place for good. Where SwapRows is the grid's own, the exchanges would change no row height or row
  // flag and nothing watches the row-index list, the order is applied in one pass with the same result.
  void ApplyRowOrder(TDisplRow first, const std::vector<int>& order);
  bool RowOrderAppliesInOnePass(TDisplRow first, int count);
  // The unsort's work list takes the row-index list's first count entries, the order the rows go back to.
  void TakeUnsortOrder(int count);
  // The row-index list after the shown row from moved to to.
  void FollowRowMoveInRowIndexes(int from, int to);
  // The row-index list in step with the rows (a list whose count was not the grid's before is left alone).
  // After rows were put in at the rows added (ascending, rows of the grid now): places held for them, filled with
  // places of their own for new rows (right after the row above each, or after every other row for rows the
  // count added at the end) or by their hidden-row entries for rows shown again. Before the rows gone (ascending)
  // leave: their entries go, and for rows that leave for good the places after theirs move up. After the hidden
  // entries came back among the rows as order tells (order[row]: the grid row that comes there, -1 for an
  // entry's).
  enum class TNewRowPlace : std::uint8_t { ShownAgain, AfterRowAbove, AtEnd };
  void KeepRowIndexesOfNewRows(int countBefore, const std::vector<int>& added, TNewRowPlace place);
  // Whether the row-index list is in step with the rows when it is empty (every row hidden): only when each
  // hidden row carries its place.
  bool EmptyListInStep() const;
  void KeepRowIndexesOfRemovedRows(int countBefore, const std::vector<int>& gone, bool rowsGone);
  void KeepRowIndexesOfRestoredRows(int countBefore, const std::vector<int>& order);
  // After a change of count that placed rows up to countPlaced: the row the grid keeps when every row left it,
  // which nobody placed, takes a place after every other row.
  void KeepRowIndexOfKeptRow(int countPlaced);
  // A row's entry into its hidden-row entry as it leaves the grid, and back as it comes back.
  void TakeRowIndexIntoItem(TDisplRow row, TGridItem* item);
  void GiveRowIndexBackToRow(const TGridItem* item, TDisplRow row);
  // Every real row's entry (the hidden rows' from their store entries), and written back so.
  void RealRowEntries(std::vector<std::int32_t>& entries) const;
  void WriteRealRowEntries(const std::vector<std::int32_t>& entries);
  // Whether UnSort has only the shown rows to order, each with an entry; else UnsortRealRows puts every real
  // row, hidden ones too, back in the order of the entries (a row without one stays after the row above it).
  bool UnsortsShownRowsOnly() const;
  bool RowsSorted() const { return rowsSorted_; }
  void SetRowsSorted(bool value) { rowsSorted_ = value; }
  std::vector<int> UnsortedRealOrder() const;
  void UnsortRealRows();
  // The two work lists the grid makes and frees in its fixed order (its construction and destruction alone).
  std::unique_ptr<TIntList>& UnsortWorkSlot() { return unsortWork_; }
  std::unique_ptr<TIntList>& SavedColWidthsSlot() { return savedColWidths_; }

  // ---- Grouping: the group rows' looks and the grouped column's record ------------------------------------
  // defined in: model/grid_grouping.cpp model/grid_node_rows.cpp model/grid_nodes.cpp
  // defined in: model/node_spans_over_group_rows.cpp
  bool GroupingAutoCheckGroup();
  void ApplyGroupRowColors(TDisplRow row, fw::TColor color, fw::TColor colorTo, fw::TColor textColor, bool toRGB);
  // Merged from fromCol over ColCount() - fromCol columns, as the grouping's steps count them.
  void MergeGroupRow(TDisplRow row, TRealCol fromCol, fw::TColor color, fw::TColor colorTo, fw::TColor textColor);
  void ClearGroupRowColors(TDisplRow row, fw::TColor color, fw::TColor colorTo);
  // The summary row closing a group header's group: the first after the header's rows, past rows shown since
  // the grouping that were hidden behind its last (a node's, the program's); -1 when another group or the end
  // comes first.
  TDisplRow GroupSummaryRow(TDisplRow headerRow);
  // The grouped column, its width and its header and footer texts; valuesCol holds the groups' values.
  void RecordGroupColumn(TRealCol col, TRealCol valuesCol, bool displayTexts);
  // The real rows under the contracted nodes that show, each node's as a first and last real row.
  std::vector<std::pair<int, int>> ContractedRealSpans();
  // The real row a node's rows end before: its span's end, or for a span of 0 the next node row shown.
  int NodeRealEnd(TDisplRow nodeRow);
  // A node's span counts real rows, its own row first, hidden ones too. The span of a node at shown row first
  // whose rows are the shown rows up to end (those hidden among them included, not those after end - 1), and the
  // other way: the shown row a span from first ends before (first itself for a span of 0 or less, at most
  // RowCount).
  int RealSpanOf(TDisplRow first, TDisplRow end) const;
  TDisplRow ShownSpanEnd(TDisplRow first, int span) const;
  // The node of a real row, shown or hidden; null for a row that is no node row.
  const TCellGraphic* NodeOfRealRow(int real);
  // The node kept in a hidden row's entry; null when the row is no node row.
  static TCellGraphic* NodeOfHiddenRow(const TGridItem& item);
  // The column-0 graphic kept in a hidden row's entry, of any kind; null for none.
  static TCellGraphic* GraphicOfHiddenRow(const TGridItem& item);
  // Whether a row's column-0 graphic makes it a row of the grouping's own: a group's or sub-group's header (a node
  // that is not the program's) or a summary row.
  static bool IsGroupRowGraphic(const TCellGraphic* graphic);
  // Every node with a span of its own (not 0), shown or with its row hidden, by its real row.
  std::vector<std::pair<int, TCellGraphic*>> NodesWithSpans();
  // The grouping's own rows and the nodes that stay (the program's): after rows were put in at the shown rows
  // added, each node's span grows by the new rows inside it, which count it in their level; before the shown
  // rows gone leave, each node that stays loses the rows of them inside its span.
  void WidenNodesOverNewRows(const std::vector<TDisplRow>& added);
  void NarrowNodesOverRowsGoing(const std::vector<TDisplRow>& gone);
  // The hidden rows inside the group headers' spans (each its node's real row and span; no two overlap) take
  // delta into their level: the grouping's headers count in them as in the shown rows of their groups.
  void ChangeHiddenRowLevels(std::vector<std::pair<int, int>> spans, int delta);
  // The real rows first .. last shown again as a node's expansion shows them, but for those under a node among
  // them still contracted, which stay hidden with it.
  void ShowRowsOutsideContractedNodes(int first, int last);
  // A row just inserted right below a shown row, in front of the rows hidden after that one, as its real row.
  void BringNewRowUnderRowAbove(TDisplRow newRow);
  // The real row after the last normal one: the fixed footer rows follow it.
  int NormalRealRowsEnd() const;
  // The groups' values copied from one real column into another, in every group header row (told by its node
  // mark in real column marksCol), hidden ones too.
  void CopyGroupValues(TRealCol from, TRealCol to, TRealCol marksCol);
  // The grouped column put back in the grid: its width and header and footer texts as recorded.
  void RestoreGroupColumn(TRealCol col);
  // The values of the grouped column that rows hidden while grouped kept aside, by real row; a row shown again
  // since (a program's contracted node opened) gets its value back from them, as a row still hidden does from
  // its entry. Real rows stay where they are between the two.
  std::map<int, std::string> GroupTextsKeptAside() const;
  // Group header and summary rows hidden while the grid was grouped come back, to go with the others.
  void ShowHiddenGroupRows();
  void PutBackGroupTexts(TRealCol col, const std::map<int, std::string>& kept);
  // Once ungrouped, no mark of the grouping is left in any cell, shown or hidden: a header or summary row whose
  // marks a program's column operation took out of column 0 stays as a plain row, and its marks, should a later
  // move bring them back to column 0, must not make it a header or summary of a grouping made after.
  void DropGroupMarksLeftBehind();

  // ---- Filtering, narrowing down and the search footer's steps --------------------------------------------
  // defined in: model/grid_filtering.cpp model/grid_find.cpp model/grid_grouping.cpp model/grid_highlight.cpp
  // defined in: model/search_bar_find.cpp
  // The filter's one condition for NarrowDown: the text inside the real column's cells, or anywhere in the row
  // without a column.
  void NarrowDownCondition(const std::string& text, std::optional<TRealCol> column);
  // The condition chosen in the filter list for the column, stored and (with AutoFilterUpdate) applied.
  void ApplyFilterChoice(TRealCol col, const std::string& condition);
  // The text NarrowDown narrowed to last.
  const std::string& NarrowDownText() const { return narrowDownText_; }
  void KeepNarrowDownText(const std::string& text) { narrowDownText_ = text; }
  // The header rows a filter run keeps, as the program asked for them, and given back when it goes off.
  int FilterHeaderRows() const { return filterFixedRows_; }
  void KeepFilterHeaderRows(int rows) { filterFixedRows_ = rows; }
  // The conditions of the filter run under way (ApplyFilter), one per filter item, each read once: the run's
  // scope, and an item's condition (null outside a run or past its items).
  using TFilterConditions = std::vector<std::unique_ptr<TFilterCondition>>;
  [[nodiscard]] fw::PairedScope FilterRun(const TFilterConditions& conditions);
  const TFilterCondition* RunCondition(int item) const;
  // The text of the last find, upper-cased unless the find matched case.
  const std::string& SearchText() const { return searchText_; }
  void KeepSearchText(const std::string& text, bool matchCase);
  // Scrolls until the row's bottom lies above a visible search bar.
  void ScrollRowAboveSearchFooter(TDisplRow row);
  void SearchFooterFind(bool next);
  // The shown column a search footer action is confined to; none for the whole grid.
  std::optional<TDisplCol> SearchFooterColumn();
  // Highlights every occurrence of the text (or removes the highlights) in the footer's column or grid.
  void SearchFooterMarks(bool on, const std::string& text);
  // A visible search bar lays its controls out anew (one pixel wider and back).
  void RelayoutSearchPanel();
  // Range walks of the highlighting, over real columns (hidden ones included) and the grid's rows.
  void HighlightWalk(const std::string& text, const std::string& tag, bool caseSensitive, bool highlight,
                     TRealCol col1, TDisplRow row1, TRealCol col2, TDisplRow row2);

  // ---- Footer row and column calculations -----------------------------------------------------------------
  // defined in: model/column_calculations.cpp model/grid_dimensions.cpp
  // The footer rows move with the row count: the old last rows' cells go to the new last rows.
  void MoveFooterRows(int oldCount, int rows);
  // A calculation's rows first .. last of one kind.
  template <class Row>
  struct TCalcRows {
    Row First;
    Row Last;
  };
  // The rows a calculation runs over: display rows, or real rows (hidden ones included) when the range runs
  // past the shown data rows; either bound -1 takes the data rows.
  using TCalcRange = std::variant<TCalcRows<TDisplRow>, TCalcRows<TRealRow>>;
  TCalcRange CalcRange(int fromRow, int toRow);
  // Whether a row of a calculation's range holds data: a footer row never does, nor does a header or summary row
  // of a grouped grid, shown or hidden; a row past the grid's rows neither.
  bool IsCalcDataRow(TDisplRow row);
  bool IsCalcDataRow(TRealRow row);
  // IsCalcDataRow as a pass over many rows asks it: the shown data rows' bounds read once, as nothing a pass does
  // moves them; a grouping's header rows and the hidden rows asked of each.
  auto CalcDataRowTest();
  int CalcDataRows(const TCalcRange& range);
  // A row's text as the distinct count reads it: a shown row's as shown (merge-aware), a hidden row's from its entry.
  std::string CalcText(TRealCol col, TDisplRow row);
  std::string CalcText(TRealCol col, TRealRow row);
  // The figure of a counted row of a calculation's range; false for a row not counted or no number.
  bool CountedFloat(TRealCol col, TDisplRow row, long double& value);
  bool CountedFloat(TRealCol col, TRealRow row, long double& value);
  long double CalcColumnExtreme(TRealCol col, const TCalcRange& rows, bool largest);
  // A column whose tally a pass works out.
  struct TTallied {
    TRealCol col;
    TColumnTally* tally;
  };
  // Every data row of the range added to the tallies of the columns, in one pass over the rows (told to
  // FindNotify as a calculation is: the start, each data row, the end); each tally gathered after.
  void TallyColumns(const TCalcRange& range, std::span<const TTallied> columns);
  // The public bounds before their kind is known: either one -1 takes the data rows.
  void NormalizeCalcRange(int& fromRow, int& toRow);

  // ---- Selections and nodes: the selection flags, the saved selection and the row and node steps over them ---
  // defined in: model/grid_column_operations.cpp model/grid_column_order.cpp model/grid_find.cpp
  // defined in: model/grid_hidden_columns.cpp model/grid_navigation.cpp model/grid_nodes.cpp
  // defined in: model/grid_row_operations.cpp model/grid_selection_lists.cpp
  // The disjunct selection's flag of a row (its key: a real row with persistent row selection, else a display
  // row) and of a real column. Reading a row's flag and setting a flag grow the list to hold it; a column
  // flag past the list reads off.
  bool RowFlag(int row);
  void SetRowFlag(int row, bool selected);
  int RowFlagCount() const { return rowSelectFlags_.Count(); }
  bool ColFlag(int col) const;
  void SetColFlag(int col, bool selected);
  int ColFlagCount() const { return colSelectFlags_.Count(); }
  // The selection HideSelection saved, for RestoreSelection.
  void SaveSelection(const fw::TGridRect& selection) { savedSelection_ = selection; }
  const fw::TGridRect& SavedSelection() const { return savedSelection_; }
  // Whether a shown row is in the disjunct row selection: its flag is kept by real row with persistent row
  // selection, by the row of the grid otherwise.
  bool ShownRowSelected(TDisplRow row);
  // Sets a shown row's flag as ShownRowSelected reads it: every way that marks a row the user sees goes through
  // it. A row past the shown rows (the current cell parked there) reads unselected and is left alone.
  void SetShownRowSelect(TDisplRow row, bool selected);
  // A shown cell's key in the selected cells, and the repaint of the cell a key names (when it is shown).
  int DisjunctCellKey(TDisplCol col, TDisplRow row) const;
  void RepaintDisjunctCell(int key);
  // A selection the user chose, which shows whatever was hidden.
  void ShowSelectionAt(const fw::TGridRect& range);
  // A row a selection decision made current is told as a row update from the last row told, once; the row is
  // noted before the handler runs.
  void TellSelectedRowUpdate(TDisplRow row);
  // The selected-rows list made again from the row selection flags.
  void RebuildSelectedRows();
  // Row selection flags follow inserted (from a row inside the list) and removed rows, the selected-rows list
  // made again; the flags of removed rows alone go. The rows are shown rows, named while they are still there:
  // with persistent row selection the flags are kept by real row, and the removed rows' real rows lose theirs.
  void InsertRowSelectFlags(TDisplRow row, int count);
  void DeleteRowSelectFlags(TDisplRow row, int count);
  void DropRowFlags(const std::vector<TDisplRow>& gone);
  // The enclosing node one level out of a node row, -1 at the top; never walks outside the grid.
  TDisplRow EnclosingNodeRow(TDisplRow nodeRow);
  // The texts and objects of columns first .. end - 1 of every row turned as std::rotate turns them: column
  // middle becomes column first. The cells move; no text is copied. The turn says which side held cells.
  // coming: what column first's cells get after the turn, and the levels changed beside it (RotateColumnsIn),
  // none when empty.
  fw::TGridCellStore::TColumnTurn RotateColumnCells(TRealCol first, TRealCol middle, TRealCol end,
                                                    fw::TGridCellStore::TColumnComing coming = {});
  // As emptying the columns first .. middle - 1 and then RotateColumnCells, in one pass over the rows.
  // runsOfFirst: column first's texts as they were, as runs; levels: an earlier column's levels changed in the
  // same pass (EmptyAndRotateColumns).
  fw::TGridCellStore::TColumnTurn EmptyAndRotateColumnCells(TRealCol first, TRealCol middle, TRealCol end,
                                                            std::vector<fw::TGridCellStore::TTextRun>* runsOfFirst,
                                                            const fw::TGridCellStore::TLevelChange* levels);
  // The column an event reports for a shown column: its real column; a negative one (no column) as it is,
  // and from ColCount on the columns past the real ones (ColCount reports GetColCountEx).
  int ReportedCol(int displCol) const;
  // Before a column move: an empty column-order list is filled, and columns added since it was are entered at
  // their own index (none has moved since it came).
  void CompleteColumnOrder();
  // RestoreColumnOrder, with the entries of carried (one per real column) moved as the columns are.
  void RestoreColumnOrderCarrying(std::vector<int>* carried);
  // Finding cells under contracted nodes: opens the contracted node that hides the real row; false when the row
  // stays hidden.
  bool ExpandNodeHolding(TRealRow realRow);

  // ---- Columns: the grouped column, the selection's state, the row update and the row colours -------------
  // defined in: model/cell_check_boxes.cpp model/grid_cell_accessors.cpp model/grid_column_operations.cpp
  // defined in: model/grid_grouping.cpp model/grid_headers.cpp model/grid_navigation.cpp
  // While grouped, the real column the grouping took its rows from (-1: not grouped), where it comes back (in
  // front of the real column at that index), and the real column whose header rows hold the groups' values (-1:
  // none): both follow every insertion, removal and move of columns, so that ungrouping finds the values and
  // puts the column back between the neighbours it had.
  TRealCol GroupedColumn() const { return groupColumn_; }
  void KeepGroupColumn(TRealCol col, TRealCol valuesCol) {
    groupColumn_ = col;
    groupValuesCol_ = valuesCol;
  }
  void KeepGroupValuesColumn(TRealCol col) { groupValuesCol_ = col; }
  // The two follow a column taken out at from and put in again at to, count columns put in at col, and count
  // columns from col taken out of the all real columns there are.
  void FollowGroupColumnsMove(TRealCol from, TRealCol to);
  void FollowGroupColumnsInsertion(int col, int count);
  void FollowGroupColumnsRemoval(int col, int count, int all);
  // The real column ungrouping reads the groups' values from, before the grouped column comes back.
  int GroupValuesColumn() const;
  // Whether the node rows of column 1 show their group's row count (Grouping's ShowGroupCount); never while a
  // cell block is written (GroupValuesRun): a block carries each header's value, not the count shown after it.
  bool ShowsGroupCount() const;
  [[nodiscard]] fw::PairedScope GroupValuesRun();
  // The selection HideSelection moved just outside the cells, until RestoreSelection or a selection the user
  // chose; parked there without being remembered as hidden (nothing comes back); a hidden selection forgotten
  // (the current cell a row operation placed stands).
  bool SelectionHidden() const { return selectionHidden_; }
  void MarkSelectionHidden() { selectionHidden_ = true; }
  void ParkSelection();
  void ForgetSelectionHidden() { selectionHidden_ = false; }
  // The grid itself moves the current cell while it runs: the cell selection asks nothing of the move.
  [[nodiscard]] fw::PairedScope InternalMoveRun();
  bool InternalMove() const { return internalMove_; }
  // The row last told as a row update (-1: none; the next row reached is told whatever it is).
  TDisplRow LastUpdateRow() const { return lastUpdateRow_; }
  void NoteUpdateRow(TDisplRow row) { lastUpdateRow_ = row; }
  void ForgetLastUpdateRow() { lastUpdateRow_ = TDisplRow{-1}; }
  // Writes a colour into the row's cells from FixedCols on; clNone takes it back where there are properties
  // and frees them once only defaults remain.
  void SetRowColor(TDisplRow row, fw::TColor color, void (*write)(TCellProperties*, fw::TColor));
  bool HoldsOnlyDefaults(TRealCol col, TDisplRow row, const TCellProperties* props);
  // The fixed-cell colour set's first four colours, stored as RGB; the grid repaints.
  void SetFixedCellColorFrom(fw::TColor color);
  void SetFixedCellColorTo(fw::TColor color);
  void SetFixedCellColorMirrorFrom(fw::TColor color);
  void SetFixedCellColorMirrorTo(fw::TColor color);
  // The cell graphic of a real row's cell (a hidden row's kept one too), and the repaint of the cell when shown.
  TCellGraphic* RealRowGraphic(TRealCol col, TRealRow realRow);
  void RepaintRealRowCell(TRealCol col, TRealRow realRow);
  // The column header list changed: a derived grid hears of it, and the headers are written.
  void ColumnHeaderListChanged();
  // The largest row and column counts the grid has had (the sort's work rows are measured against the rows), and
  // the fixed rows and columns the program asked for, which FixedRowAlways and FixedColAlways give back once the
  // grid has more of them.
  int LargestRowCount() const { return largestRowCount_; }
  int LargestColCount() const { return largestColCount_; }
  void NoteRowCount(int rows) { largestRowCount_ = std::max(largestRowCount_, rows); }
  void NoteColCount(int cols) { largestColCount_ = std::max(largestColCount_, cols); }
  void ResetLargestRowCount(int rows) { largestRowCount_ = rows; }
  int RequestedFixedRows() const { return requestedFixedRows_; }
  int RequestedFixedCols() const { return requestedFixedCols_; }
  void RequestFixedRows(int rows) { requestedFixedRows_ = rows; }
  void RequestFixedCols(int cols) { requestedFixedCols_ = cols; }
  // ---- The lists the grid makes and frees -----------------------------------------------------------------
  // The column-order list, the columns searching, sorting and auto-sizing skip, the columns of an indexed sort,
  // and the disjunct selection's rows and cells (listed by real column, so that a column hidden or shown before a
  // selected cell leaves that cell selected; a cell whose column is hidden is neither shown nor repainted): the
  // grid makes and frees them in its fixed order.
  std::unique_ptr<TIntList>& ColumnOrderSlot() { return columnOrder_; }
  std::unique_ptr<TIntList>& IgnoredColumnsSlot() { return ignoreColumns_; }
  std::unique_ptr<TSortIndexList>& SortIndexesSlot() { return sortIndexes_; }
  std::unique_ptr<TIntList>& SelectedRowsSlot() { return disjunctRowSelect_; }
  std::unique_ptr<TIntList>& SelectedCellsSlot() { return disjunctCells_; }
  // The header texts of the columns and rows, the lookup items and the merged columns, made and freed the same
  // way.
  std::unique_ptr<fw::TStringList>& ColumnHeadersSlot() { return columnHeaders_; }
  std::unique_ptr<fw::TStringList>& RowHeadersSlot() { return rowHeaders_; }
  std::unique_ptr<fw::TStringList>& LookupItemsSlot() { return lookupItems_; }
  std::unique_ptr<TIntList>& MergedColumnsSlot() { return mergedColumns_; }
  // The row marks, the cell controls, the values a column's filter drop-down offers and the swap list, made and
  // freed the same way.
  std::unique_ptr<TIntList>& ModifiedRowsSlot() { return modifiedRows_; }
  std::unique_ptr<TIntList>& DisabledRowsSlot() { return disabledRows_; }
  std::unique_ptr<TControlList>& ControlListSlot() { return controlList_; }
  std::unique_ptr<fw::TStringList>& DistinctValuesSlot() { return distinctValues_; }
  std::unique_ptr<fw::TStringList>& SwapListSlot() { return swapList_; }
  // The rows' places before sorting (the grid's RowIndexes), made and freed the same way.
  std::unique_ptr<TIntList>& RowIndexesSlot() { return rowIndexes_; }
  // The column-order list: position p holds the index the column now at p had when it was last filled.
  TIntList* ColumnOrder() const { return columnOrder_.get(); }
  TIntList* IgnoreColumns() const { return ignoreColumns_.get(); }
  TSortIndexList* SortIndexes() const { return sortIndexes_.get(); }
  TIntList* SelectedRows() const { return disjunctRowSelect_.get(); }
  TIntList* SelectedCells() const { return disjunctCells_.get(); }
  // Columns whose cells merge vertically wherever neighbouring rows hold the same text; the first entry is
  // the main column, whose merges bound the others'.
  TIntList* MergedColumns() const { return mergedColumns_.get(); }
  TIntList* ModifiedRows() const { return modifiedRows_.get(); }
  TIntList* DisabledRows() const { return disabledRows_.get(); }
  TControlList* ControlList() const { return controlList_.get(); }
  // Sorted, duplicates ignored: the values GetColumnFilter gathers.
  fw::TStringList* DistinctValues() const { return distinctValues_.get(); }

 private:
  // ---- The part's state, and the grouped column's follower ------------------------------------------------
  // defined in: model/grid_column_operations.cpp
  TVxStringGrid& q;
  int sortTarget_ = 1;
  // Whether a sort ran since the last UnSort (or the program's InitRowIndexes): until one does, the rows' order
  // as it stands is the order UnSort goes back to.
  bool rowsSorted_ = false;
  std::unique_ptr<TIntList> unsortWork_;
  std::unique_ptr<TIntList> savedColWidths_;
  int groupColWidth_ = 0;
  std::string groupHeaderText_;
  std::string groupFooterText_;
  std::string narrowDownText_;
  int filterFixedRows_ = 0;
  const TFilterConditions* filterRunConditions_ = nullptr;
  std::string searchText_;
  fw::TList rowSelectFlags_;
  fw::TList colSelectFlags_;
  fw::TGridRect savedSelection_{};
  // Columns: the grouped column, the selection's state and the row update
  // The column of the groups' values as count columns from col go out of the all real columns there are.
  void FollowGroupValuesRemoval(int col, int count, int all);
  TRealCol groupColumn_{-1};
  TRealCol groupValuesCol_{-1};
  bool selectionHidden_ = false;
  bool internalMove_ = false;
  bool groupValuesRun_ = false;
  TDisplRow lastUpdateRow_{0};
  int largestRowCount_ = 0;
  int largestColCount_ = 0;
  int requestedFixedRows_ = 1;
  int requestedFixedCols_ = 1;
  std::unique_ptr<TIntList> columnOrder_;
  std::unique_ptr<TIntList> ignoreColumns_;
  std::unique_ptr<TSortIndexList> sortIndexes_;
  std::unique_ptr<TIntList> disjunctRowSelect_;
  std::unique_ptr<TIntList> disjunctCells_;
  std::unique_ptr<fw::TStringList> columnHeaders_;
  std::unique_ptr<fw::TStringList> rowHeaders_;
  std::unique_ptr<fw::TStringList> lookupItems_;
  std::unique_ptr<TIntList> mergedColumns_;
  std::unique_ptr<TIntList> modifiedRows_;
  std::unique_ptr<TIntList> disabledRows_;
  std::unique_ptr<TControlList> controlList_;
  std::unique_ptr<fw::TStringList> distinctValues_;
  std::unique_ptr<fw::TStringList> swapList_;
  std::unique_ptr<TIntList> rowIndexes_;
  // The room of the lists of every row that a row operation builds and drops (row_internal, row_indexes).
  mutable fw::TKeptRoom<int> rowLists_;
  // Rows: the hidden rows, the nodes, the filter and find state
  TGridItems hiddenRows_;
  int hideLevel_ = 0;
  bool keepCellObjects_ = false;
  bool suppressCellsChanged_ = false;
  std::optional<fw::TRect>* gatheredCellsChanged_ = nullptr;
  TStepComparisonCost lastStepCost_;
  // Set while a step on rows or columns runs (RunRowColumnStep).
  bool rowColumnStepRuns_ = false;
  // Set by a row operation just before it changes the row count and places every row itself.
  bool rowsPlacedByCaller_ = false;
  // FixedRowAlways switched on by a filter the program switched on, for as long as a filter level stands.
  bool fixedRowAlwaysForFilter_ = false;
  std::unique_ptr<TCellNode> cellNode_;
  int nodeCount_ = 0;
  // The hide level ContractAllNodes opened (-1 while none is open).
  int contractAllLevel_ = -1;
  std::unique_ptr<TFilter> filter_;
  std::unique_ptr<TFilterDropDown> filterDropDown_;
  TDropList* dropList_ = nullptr;
  TDropCheckList* dropCheckList_ = nullptr;
  bool filterActive_ = false;
  TDisplRow filterDropDownRow_{0};
  TGridFindFlags findFlags_ = 0;
  // The last search's hit by real column and real row (-1 for none), so that a search under other flags (the
  // hidden rows or columns searched or not) goes on from the same cell.
  TRealCol lastFoundCol_{-1};
  TRealRow lastFoundRow_{-1};
  int presetSearchColumn_ = 0;
  int presetSearchRow_ = 0;
  std::unique_ptr<TSearchFooter> searchFooter_;
  TSearchPanel* searchPanel_ = nullptr;
};

}  // namespace ui
