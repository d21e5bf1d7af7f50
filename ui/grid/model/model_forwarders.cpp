// The grid's members that the model part and the index maps answer, each handing the call to TGridModel
// (model/grid_model.h) or TGridRowColMap (model/grid_row_col_map.h), where the operation itself is defined.
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/string_grid.h"

namespace ui {

int TVxStringGrid::RealToDisplCol(int col) const { return rowColMap_->RealToDisplCol(col); }
int TVxStringGrid::DisplToRealCol(int col) const { return rowColMap_->DisplToRealCol(col); }
bool TVxStringGrid::IsHiddenColumn(int col) const { return rowColMap_->IsHiddenColumn(col); }
bool TVxStringGrid::IsColumnVisible(int col) const { return rowColMap_->IsColumnVisible(col); }
void TVxStringGrid::SetColumnVisible(int col, bool visible) { rowColMap_->SetColumnVisible(col, visible); }
int TVxStringGrid::NumHiddenColumns() const { return rowColMap_->HiddenColumnCount(); }
int TVxStringGrid::NumHiddenRows() const { return model_->HiddenRows().Count(); }
TGridItems* TVxStringGrid::HiddenRows() { return &model_->HiddenRows(); }
int TVxStringGrid::HideLevel() const { return model_->HideLevel(); }
void TVxStringGrid::SetHideLevel(int value) { model_->SetHideLevel(value); }
void TVxStringGrid::AppendEmptyRow() { model_->AppendEmptyRow(); }
TCellNode* TVxStringGrid::CellNode() { return model_->CellNode(); }
int TVxStringGrid::NodeCount() const { return model_->NodeCount(); }
int TVxStringGrid::NodesAmongHiddenRows() { return model_->NodesAmongHiddenRows(); }
void TVxStringGrid::RecountNodesAfterBlock(int nodesAmongHiddenRows) {
  model_->RecountNodesAfterBlock(nodesAmongHiddenRows);
}
TFilter* TVxStringGrid::Filter() { return model_->Filter(); }
bool TVxStringGrid::FilterActive() const { return model_->FilterActive(); }
TFilterDropDown* TVxStringGrid::FilterDropDown() { return model_->FilterDropDown(); }
int TVxStringGrid::FilterDropDownRow() const { return model_->FilterDropDownRow().Index(); }
TDropList* TVxStringGrid::DropList() const { return model_->DropList(); }
TDropCheckList* TVxStringGrid::DropCheckList() const { return model_->DropCheckList(); }
TSearchFooter* TVxStringGrid::SearchFooter() { return model_->SearchFooter(); }
TSearchPanel* TVxStringGrid::SearchPanel() const { return model_->SearchPanel(); }
TRealRowTurn TVxStringGrid::RowMoveTurn(TDisplRow from, TDisplRow to) const { return model_->RowMoveTurn(from, to); }
TDisplRow TVxStringGrid::NodeShownEnd(TDisplRow nodeRow) {
  return model_->ShownSpanEnd(nodeRow, NodeSpanOf(nodeRow.Index()));
}
void TVxStringGrid::InsertRowSelectFlags(TDisplRow row, int count) { model_->InsertRowSelectFlags(row, count); }
bool TVxStringGrid::ColSelected(TRealCol col) const { return model_->ColFlag(col.Index()); }
TIntList* TVxStringGrid::IgnoreColumns() { return model_->IgnoredColumnsSlot().get(); }
bool TVxStringGrid::IsIgnoredColumn(int col) const { return model_->IgnoredColumnsSlot()->HasValue(col); }
TSortIndexList* TVxStringGrid::SortIndexes() { return model_->SortIndexesSlot().get(); }
int TVxStringGrid::GroupColumn() const { return model_->GroupedColumn().Index(); }
void TVxStringGrid::FollowGroupColumnsMove(TRealCol from, TRealCol to) { model_->FollowGroupColumnsMove(from, to); }
bool TVxStringGrid::SelectionHidden() const { return model_->SelectionHidden(); }
int TVxStringGrid::LastUpdateRow() const { return model_->LastUpdateRow().Index(); }
bool TVxStringGrid::InternalMove() const { return model_->InternalMove(); }
void TVxStringGrid::QSort() { model_->RunSort(TGridModel::TSortKind::Plain); }
void TVxStringGrid::QSortIndexed() { model_->RunSort(TGridModel::TSortKind::Indexed); }
void TVxStringGrid::QSortGroup() { model_->RunSort(TGridModel::TSortKind::NodeGroups); }
void TVxStringGrid::QSortGroupIndexed() { model_->RunSort(TGridModel::TSortKind::NodeGroupsIndexed); }
void TVxStringGrid::SearchFooterFindNext(fw::TObject*) { model_->SearchFooterFind(true); }
void TVxStringGrid::SearchFooterFindPrev(fw::TObject*) { model_->SearchFooterFind(false); }

}  // namespace ui
