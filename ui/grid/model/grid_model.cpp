// The model part's life: made by the grid's constructor, freed after the grid's destructor ran. The filter lists
// and the search bar are the grid's windows (it owns them as a component); the grid makes them at its step and
// frees them at the end of its destructor through the part.
#include "ui/grid/model/grid_model.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/controls/control.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/row_column_step_changes.h"
#include "ui/grid/settings/cell_node.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

TGridModel* MakeGridModel(TVxStringGrid& grid) { return new TGridModel(grid); }

// Deleting here, where the class is complete, lets code that knows only its declaration free a
// model.
void TGridModelDelete::operator()(TGridModel* model) const { delete model; }

TGridModel::TGridModel(TVxStringGrid& grid) : q(grid) {}

// Defined in this file because the unique_ptr members need the complete types of the filter, node
// and search classes, which the header only declares.
TGridModel::~TGridModel() = default;

TGridModel& TGridModel::Of(TVxStringGrid& grid) { return grid.Model(); }

void TGridModel::MakeFilterAndSearchObjects() {
  // The handlers capture the grid itself through this reference, so they stay valid after this
  // method returns.
  TVxStringGrid& grid = q;
  // The search panel and the two drop lists are created with the grid as owner and kept as plain
  // pointers; the settings objects belong to this part through unique_ptr.
  searchPanel_ = fw::Create<TSearchPanel>(&grid);
  searchPanel_->OnEditChange = [&grid](fw::TObject* sender) { grid.SearchEditChange(sender); };
  searchPanel_->OnBackwardClick = [&grid](fw::TObject* sender) { grid.SearchFooterFindPrev(sender); };
  searchPanel_->OnForwardClick = [&grid](fw::TObject* sender) { grid.SearchFooterFindNext(sender); };
  searchPanel_->OnExitClick = [&grid](fw::TObject* sender) { grid.SearchFooterClose(sender); };
  searchPanel_->OnHighlightClick = [&grid](fw::TObject* sender) { grid.SearchFooterHighlight(sender); };
  searchFooter_ = std::make_unique<TSearchFooter>();
  searchFooter_->OnChange = [&grid](fw::TObject* sender) { grid.UpdateSearchFooter(sender); };
  filter_ = std::make_unique<TFilter>(&grid);
  filterDropDown_ = std::make_unique<TFilterDropDown>();
  filterDropDown_->OnChange = [&grid](fw::TObject* sender) { grid.FilterDropDownChanged(sender); };
  dropList_ = fw::Create<TDropList>(&grid);
  dropList_->Grid = &grid;
  dropList_->OnSelect = [&grid](fw::TObject* sender, int item) { grid.FilterSelect(sender, item); };
  dropCheckList_ = fw::Create<TDropCheckList>(&grid);
  dropCheckList_->Grid = &grid;
  dropCheckList_->OnSelect = [&grid](fw::TObject* sender, int item) { grid.FilterCheck(sender, item); };
  for (fw::TWinControl* list :
       {static_cast<fw::TWinControl*>(dropList_), static_cast<fw::TWinControl*>(dropCheckList_)}) {
    // Each list is made invisible and given an empty size before it gets its parent, so it does
    // not appear in the grid until it is wanted.
    list->SetVisible(false);
    fw::TControlStyle listStyle = list->ControlStyle();
    list->SetControlStyle(listStyle.Include(fw::csWindowAtShow));
    list->SetBounds(0, 0, 0, 0);
    list->SetParent(&grid);
  }
}

// Frees in the reverse order of creation and leaves the pointers null, so the getters return
// nullptr afterwards.
void TGridModel::FreeFilterAndSearchWindows() {
  fw::FreeAndNil(dropCheckList_);
  fw::FreeAndNil(dropList_);
  fw::FreeAndNil(searchPanel_);
}

fw::PairedScope TGridModel::GatherCellsChanged(std::optional<fw::TRect>& into) {
  into.reset();
  // The exchange runs as the scope is made, so gathering starts at once, and the former target
  // returns when the scope ends. Scopes may nest: changes in an inner one go to its rectangle
  // alone. The rectangle must outlive the scope.
  return fw::PairedScope(
      [this, outer = std::exchange(gatheredCellsChanged_, &into)] { gatheredCellsChanged_ = outer; });
}

void TGridModel::RunRowColumnStep(TDisplRow firstRow, TRealCol firstCol, const std::function<void()>& step) {
  if (rowColumnStepRuns_) {
    step();
    return;
  }
  std::optional<TRowColumnStepChanges> found;
  // A gathering scope counts as a listener even without a handler. A grid being destroyed records
  // nothing.
  if ((q.OnCellsChanged || gatheredCellsChanged_ != nullptr) && !q.ComponentState().Contains(fw::csDestroying)) {
    found.emplace(q, q.CellStore(), firstRow.Index(), firstCol.Index());
  }
  THeldException held;
  {
    // The mark is cleared before the notice goes out, so a step that a handler starts from the
    // notice is compared and told on its own.
    const fw::ValueScope<bool> runs(rowColumnStepRuns_, true);
    held.Run(step);
  }
  std::optional<fw::TRect> changed;
  if (found) {
    changed = found->Changed();
    lastStepCost_ = found->Cost();
    // The record is dropped before the notice, so it does not cover what handlers do then.
    found.reset();
  }
  // Run through held as well, so that an exception from a handler waits for PassOn like one from
  // the step.
  if (changed) held.Run([&] { q.CellsChanged(*changed); });
  held.PassOn();
}

bool TGridModel::GatheredCellsChanged(const fw::TRect& cells) {
  // False tells the caller that no gathering scope is open and the change is still to be told.
  if (gatheredCellsChanged_ == nullptr) return false;
  std::optional<fw::TRect>& gathered = *gatheredCellsChanged_;
  // The first change is taken as it is. Later ones widen it: columns 1 to 2 and then 4 to 5 give 1
  // to 5, column 3 included though it did not change.
  gathered = gathered ? fw::CoveringRect(*gathered, cells) : cells;
  return true;
}

}  // namespace ui
