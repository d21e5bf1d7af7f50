// The grid's members that the model part and the index maps answer, each handing the call to TGridModel
// (model/grid_model.h) or TGridRowColMap (model/grid_row_col_map.h), where the operation itself is defined.
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/string_grid.h"

namespace ui {

// Columns count in two ways, real and displayed; turn an index here before passing it to a member
// that expects the other kind.
int TVxStringGrid::RealToDisplCol(int col) const { return rowColMap_->RealToDisplCol(col); }
int TVxStringGrid::DisplToRealCol(int col) const { return rowColMap_->DisplToRealCol(col); }
bool TVxStringGrid::IsHiddenColumn(int col) const { return rowColMap_->IsHiddenColumn(col); }
bool TVxStringGrid::IsColumnVisible(int col) const { return rowColMap_->IsColumnVisible(col); }
void TVxStringGrid::SetColumnVisible(int col, bool visible) { rowColMap_->SetColumnVisible(col, visible); }
int TVxStringGrid::NumHiddenColumns() const { return rowColMap_->HiddenColumnCount(); }
// Counts store entries, not distinct real rows: two entries with the same real index count as two,
// where KeptRowsInRowOrder keeps one.
int TVxStringGrid::NumHiddenRows() const { return model_->HiddenRows().Count(); }
int TVxStringGrid::HideLevel() const { return model_->HideLevel(); }
void TVxStringGrid::SetHideLevel(int value) { model_->SetHideLevel(value); }
TCellNode* TVxStringGrid::CellNode() { return model_->CellNode(); }
int TVxStringGrid::NodeCount() const { return model_->NodeCount(); }
TFilter* TVxStringGrid::Filter() { return model_->Filter(); }
bool TVxStringGrid::FilterActive() const { return model_->FilterActive(); }
TFilterDropDown* TVxStringGrid::FilterDropDown() { return model_->FilterDropDown(); }
// The model's index carries its kind; the plain int returned here no longer does, so the caller
// must keep track of it.
int TVxStringGrid::FilterDropDownRow() const { return model_->FilterDropDownRow().Index(); }
TSearchFooter* TVxStringGrid::SearchFooter() { return model_->SearchFooter(); }
// Hands out the bare pointer held in the model's slot; the caller must not free it.
TIntList* TVxStringGrid::RowIndexes() { return model_->RowIndexesSlot().get(); }
bool TVxStringGrid::IsIgnoredColumn(int col) const { return model_->IgnoredColumnsSlot()->HasValue(col); }
// The four sorts share RunSort and differ only in the kind passed.
void TVxStringGrid::QSort() { model_->RunSort(TGridModel::TSortKind::Plain); }
void TVxStringGrid::QSortIndexed() { model_->RunSort(TGridModel::TSortKind::Indexed); }
void TVxStringGrid::QSortGroup() { model_->RunSort(TGridModel::TSortKind::NodeGroups); }
void TVxStringGrid::QSortGroupIndexed() { model_->RunSort(TGridModel::TSortKind::NodeGroupsIndexed); }
// Goes on from the last hit; with auto search off, a changed text first resets that hit to -1, -1.
void TVxStringGrid::SearchFooterFindNext(fw::TObject*) { model_->SearchFooterFind(true); }
// Searching backward leaves out gfRowByRow, even when the footer's direction is sdLeftRight.
void TVxStringGrid::SearchFooterFindPrev(fw::TObject*) { model_->SearchFooterFind(false); }

}  // namespace ui
