// TVxStringGrid: filtering. The conditions of Filter hide the rows that fail them as one level of the
// hidden-row store; switching FilterActive off, RemoveLastFilter and the incremental NarrowDown take the
// levels back one at a time. The pick list and the check list of a filter row write the conditions of one
// column.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/controls/check_list_box.h"
#include "framework/controls/list_box.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/filter_match.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/foundation/held_exception.h"

namespace ui {

namespace {

// ASCII upper case, as the whole-row test compares.
std::string AsciiUpperText(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A value-list entry: the shown part before the first "=" and the condition after it (all of it without).
void SplitFilterEntry(const std::string& entry, std::string& friendlyName, std::string& condition) {
  const std::size_t eq = entry.find('=');
  if (eq == std::string::npos) {
    friendlyName = entry;
    condition = entry;
  } else {
    friendlyName = entry.substr(0, eq);
    condition = entry.substr(eq + 1);
  }
}

bool CombineCondition(TFilterOperation operation, bool result, bool met) {
  switch (operation) {
    case foSHORT:
    case foNONE:
      return met;
    case foAND:
      return result && met;
    case foXOR:
      return result != met;
    case foOR:
      return result || met;
  }
  return met;
}

}  // namespace

bool (*TVxStringGrid::FilterConditionMatcher)(std::string_view, std::string_view, bool) = &MatchFilterCondition;

bool TVxStringGrid::MatchFilter(int row) {
  bool result = true;
  for (int i = 0; i < Filter()->Count(); ++i) {
    const TFilterData* data = Filter()->Items(i);
    // A stored text is read in place; the others are made into text.
    std::string text;
    std::string_view view;
    bool inPlace = data->Data == fcNormal;
    switch (data->Data) {
      case fcVirtual: {
        // A cell with an empty slot shows its stored text where nothing comes between.
        const int col = data->Column;
        if (col >= 0 && col < GetColCountEx() && model_->ShowsStoredTexts(TRealCol{col})) {
          fw::TObject* object = nullptr;
          const std::string& stored = CellStore().TextAndObject(col, row, object);
          inPlace = object == nullptr;
          if (inPlace) {
            view = stored;
            break;
          }
        }
        text = GetCellEx(col, row);
        break;
      }
      case fcNormal:
        view = fw::TStringGrid::Cells(data->Column, row);
        break;
      case fcStripHTML:
        text = GetStrippedCell(data->Column, row);
        break;
      case fcCalculated:
        GetCellForFilter(data->Column, row, text);
        break;
      case fcRow:
        // The row as it shows: each shown column's cell, read at its real column.
        for (int col = 0; col < ColCount(); ++col) text += GetCellEx(RealOf(TDisplCol{col}).Index(), row) + "\r\n";
        break;
    }
    if (!inPlace) view = text;
    while (!view.empty() && static_cast<unsigned char>(view.front()) <= ' ') view.remove_prefix(1);
    while (!view.empty() && static_cast<unsigned char>(view.back()) <= ' ') view.remove_suffix(1);
    if (view.find("|\\") != std::string_view::npos) {
      std::wstring wide;
      DecodeUnicodeText(std::string(view), wide);
      text = NarrowText(wide);
      view = text;
    }

    bool met = false;
    if (data->Data == fcRow) {
      met = AsciiUpperText(std::string(view)).find(AsciiUpperText(data->Condition)) != std::string::npos;
    } else {
      if (!data->Prefix.empty() && view.compare(0, data->Prefix.size(), data->Prefix) == 0) {
        view.remove_prefix(data->Prefix.size());
      }
      if (!data->Suffix.empty()) {
        const std::size_t at = view.find(data->Suffix);
        if (at != std::string_view::npos && at + data->Suffix.size() == view.size()) view = view.substr(0, at);
      }
      if (data->Condition.empty()) {
        met = true;
      } else {
        try {
          // The run's condition read once, unless a handler changed the condition since (or a test put its own
          // condition test in place).
          const TFilterCondition* prepared = model_->RunCondition(i);
          if (prepared != nullptr && FilterConditionMatcher == &MatchFilterCondition &&
              prepared->CaseSensitive() == data->CaseSensitive && prepared->Text() == data->Condition) {
            met = prepared->Matches(view);
          } else {
            met = FilterConditionMatcher(data->Condition, view, data->CaseSensitive);
          }
        } catch (...) {
          met = false;
        }
      }
    }
    result = CombineCondition(data->Operation, result, met);
    if (data->Operation == foSHORT && !met) break;
  }
  FireEvent(Completed(), OnCustomFilter, this, row, result);
  return result;
}

void TVxStringGrid::ApplyFilter() {
  // A filter keeps the header rows fixed, however it comes (switched on, applied by the program, narrowed), from
  // before its run: the rows it tests are the normal ones. The program's own setting comes back when the last
  // filter level closes, also when this one does not open.
  model_->HoldHeaderRows();
  const int levelBefore = HideLevel();
  const fw::PairedScope headersBack([this, levelBefore] {
    if (HideLevel() == levelBefore) model_->EndFilterHeaderRows();
  });
  // Header rows kept fixed are never filtered, also while every normal row is gone and the framework counts
  // the last of them as a normal row.
  const int keptHeaders = fixedRowAlways_ ? std::min(model_->RequestedFixedRows(), RowCount()) : 0;
  const int first = std::max(FixedRows(), keptHeaders);
  const int last = RowCount() - FixedFooters() - 1;
  const int normalRows = RowCount() - FixedFooters() - FixedRows();
  // Each condition is read once for the run, not once per row.
  std::vector<std::unique_ptr<TFilterCondition>> conditions;
  for (int i = 0; i < Filter()->Count(); ++i) {
    const TFilterData* data = Filter()->Items(i);
    conditions.push_back(data->Data == fcRow || data->Condition.empty()
                             ? nullptr
                             : std::make_unique<TFilterCondition>(data->Condition, data->CaseSensitive));
  }
  const fw::PairedScope runOver = model_->FilterRun(conditions);
  TIntList failing(0, 0);
  int steps = 0;
  std::int16_t percent = 0;
  for (int row = first; row <= last; ++row) {
    // The cells of the rows ahead are on their way while this row is tested.
    CellStore().Prefetch(row + 16);
    // A node row or a summary row is told by its column-0 cell's type, read once.
    const TCellType kind = FilterNormalCellsOnly ? GetCellType(0, row) : ctEmpty;
    if (kind != ctNode && kind != ctSummary) {
      if (!MatchFilter(row)) failing.Add(row);
      ++steps;
      if (OnFilterProgress && normalRows > 0) {
        percent = static_cast<std::int16_t>(fw::Round(100.0 * steps / normalRows));
        FireEvent(Completed(), OnFilterProgress, this, percent);
      }
    }
  }
  HideRowList(failing);
  if (normalRows > 0) FireEvent(Completed(), OnFilterProgress, this, percent);
}

fw::PairedScope TGridModel::FilterOffForAWhile() {
  const bool filtered = FilterActive();
  q.SetFilterActive(false);
  return fw::PairedScope([this, filtered] { q.SetFilterActive(filtered); });
}

void TVxStringGrid::SetFilterActive(bool value) {
  // Switching off closes the level whatever a handler of the rows' return does: a filter left off with its
  // level open would be undone again by the next one. The first exception gets through at the end.
  THeldException held;
  if (value != FilterActive()) {
    model_->EndEditBeforeRowsChange();
    model_->SetFilterActiveMark(value);
    if (value) {
      {
        // A handler that raises before the failing rows were hidden (a custom filter, a progress report, the
        // selection of a parked current cell) leaves the filter off, as it was.
        const int levelBefore = HideLevel();
        const fw::PairedScope offUnlessApplied([this, levelBefore] {
          if (HideLevel() == levelBefore) model_->SetFilterActiveMark(false);
        });
        if (Row() >= RowCount() || Col() >= ColCount()) SelectSingleCell(FixedCols(), FixedRows());
        const fw::PairedScope update = UpdateLock();
        ApplyFilter();
      }
      model_->ForgetSelectionHidden();
    } else {
      std::vector<int> contracted;
      held.Run([this, &contracted] { contracted = model_->OpenNodesOverFilterLevel(); });
      held.Run([this] { UnhideLastLevel(); });
      held.Run([this] { SetFixedRows(model_->FilterHeaderRows()); });
      if (model_->SelectionHidden()) held.Run([this] { RestoreSelection(); });
      if (HideLevel() > 0) SetHideLevel(HideLevel() - 1);
      model_->EndFilterHeaderRows();
      held.Run([this, &contracted] { model_->ContractNodesAgain(contracted); });
    }
    held.Run([this] { SetTopRow(FixedRows()); });
  }
  held.PassOn();
}

void TVxStringGrid::RemoveLastFilter() {
  // As for switching the filter off: the edit ends, its value checked, before anything is undone (a check that
  // raised while the rows came back would leave them hidden in a level already closed), and from there on the
  // level closes whatever a handler does.
  model_->EndEditBeforeRowsChange();
  THeldException held;
  std::vector<int> contracted;
  held.Run([this, &contracted] { contracted = model_->OpenNodesOverFilterLevel(); });
  if (HideLevel() < 1) {
    // The nodes' level was the only one: no filter to remove.
    held.Run([this, &contracted] { model_->ContractNodesAgain(contracted); });
    held.PassOn();
    return;
  }
  held.Run([this] { UnhideLastLevel(); });
  held.Run([this] { SetFixedRows(model_->FilterHeaderRows()); });
  if (model_->SelectionHidden()) held.Run([this] { RestoreSelection(); });
  SetHideLevel(HideLevel() - 1);
  model_->EndFilterHeaderRows();
  held.Run([this, &contracted] { model_->ContractNodesAgain(contracted); });
  held.PassOn();
}

fw::PairedScope TGridModel::FilterRun(const TFilterConditions& conditions) {
  const TFilterConditions* outerRun = std::exchange(filterRunConditions_, &conditions);
  return fw::PairedScope([this, outerRun] { filterRunConditions_ = outerRun; });
}

const TFilterCondition* TGridModel::RunCondition(int item) const {
  const auto at = static_cast<std::size_t>(item);
  return filterRunConditions_ != nullptr && item >= 0 && at < filterRunConditions_->size()
             ? (*filterRunConditions_)[at].get()
             : nullptr;
}

void TGridModel::HoldHeaderRows() {
  if (q.FixedRowAlways() || q.TBaseGrid::FixedRows() == 0) return;
  q.SetFixedRowAlways(true);
  fixedRowAlwaysForFilter_ = true;
}

void TGridModel::EndFilterHeaderRows() {
  if (hideLevel_ > 0 || !fixedRowAlwaysForFilter_) return;
  // Both marks go off.
  q.SetFixedRowAlways(false);
}

void TVxStringGrid::RemoveAllFilters() {
  if (HideLevel() > 0) {
    while (HideLevel() > 0) RemoveLastFilter();
  } else {
    Filter()->Clear();
  }
}

void TGridModel::NarrowDownCondition(const std::string& text, std::optional<TRealCol> column) {
  Filter()->Clear();
  TFilterData* data = Filter()->AddCondition();
  if (!column) {
    data->Data = fcRow;
    data->Condition = text;
    data->Column = -1;
  } else {
    data->Data = fcNormal;
    data->Condition = "*" + text + "*";
    if (text.find(' ') != std::string::npos) data->Condition = "\"" + data->Condition + "\"";
    data->Column = column->Index();
  }
  data->CaseSensitive = false;
  q.ApplyFilter();
}

void TVxStringGrid::NarrowDown(const std::string& text, int realCol) {
  const std::optional<TRealCol> column = realCol == -1 ? std::nullopt : std::optional<TRealCol>(TRealCol{realCol});
  SetFixedRowAlways(true);
  const std::string& previous = model_->NarrowDownText();
  if (text.size() == previous.size() + 1 && text.compare(0, previous.size(), previous) == 0) {
    model_->NarrowDownCondition(text, column);
  } else if (!text.empty() && text.size() + 1 == previous.size() &&
             previous.compare(0, text.size(), text) == 0) {
    RemoveLastFilter();
  } else {
    RemoveAllFilters();
    if (!text.empty()) model_->NarrowDownCondition(text, column);
  }
  model_->KeepNarrowDownText(text);
}

void TVxStringGrid::FilterSelect(fw::TObject* Sender, int itemIndex) {
  const fw::PairedScope closed([this] { FilterDropDownColumn = -1; });
  if (CanFocus()) SetFocus();
  const int column = FilterDropDownColumn;
  auto* list = dynamic_cast<fw::TCustomListBox*>(Sender);
  const fw::TStringList* values = model_->DistinctValues();
  const int items = list != nullptr ? list->Count() : values->Count();
  if (column >= 0 && column < GetAllColCount() && itemIndex >= 0 && itemIndex < items) {
    GetColumnFilter(column);
    std::string friendlyName;
    std::string condition;
    if (itemIndex < values->Count()) SplitFilterEntry(values->Strings(itemIndex), friendlyName, condition);
    if (AutoFilterUpdate) SetFilterActive(false);
    if (condition == FilterDropDownClear) condition.clear();
    // The handler may change the condition but cannot refuse the user's choice: raising or not, the condition
    // it leaves is applied and the filter switched on again.
    FireEvent(Finished([&] { model_->ApplyFilterChoice(TRealCol{column}, condition); }), OnFilterSelect, this, column,
              itemIndex, friendlyName, condition);
  }
}

void TGridModel::ApplyFilterChoice(TRealCol col, const std::string& condition) {
  if (!condition.empty()) {
    Filter()->ColumnCondition(col.Index())->Condition = condition;
  } else {
    Filter()->RemoveColumnConditions(col.Index());
  }
  if (q.AutoFilterUpdate) {
    q.SetFixedRowAlways(true);
    q.SetFilterActive(true);
    if (q.RowCount() - q.FixedFooters() > q.FixedRows()) q.SetRow(q.FixedRows());
    q.FilterDone();
  }
}

void TVxStringGrid::FilterCheck(fw::TObject* Sender, int) {
  const int column = FilterDropDownColumn;
  if (column < 0 || column >= GetAllColCount()) return;
  GetColumnFilter(column);
  if (AutoFilterUpdate) SetFilterActive(false);
  Filter()->Clear();
  // The handler may change each ticked value's condition but cannot take the tick back: raising, the condition it
  // leaves is added all the same, the other ticks too, the filter is switched on, and then its exception goes on.
  THeldException held;
  auto* checkList = dynamic_cast<fw::TCheckListBox*>(Sender);
  if (checkList != nullptr) {
    for (int i = 0; i < checkList->Count(); ++i) {
      if (!checkList->Checked(i) || i >= model_->DistinctValues()->Count()) continue;
      std::string friendlyName;
      std::string condition;
      SplitFilterEntry(model_->DistinctValues()->Strings(i), friendlyName, condition);
      if (condition == FilterDropDownClear) condition.clear();
      held.Run([&] { FireEvent(Completed(), OnFilterCheck, this, column, i, friendlyName, condition, checkList); });
      TFilterData* data = Filter()->Add();
      data->Condition = condition;
      data->Column = column;
      data->Operation = Filter()->Count() == 1 ? foNONE : foOR;
    }
  }
  SetFilterActive(true);
  if (checkList != nullptr) checkList->Invalidate();
  held.PassOn();
}

void TVxStringGrid::FilterDropDownChanged(fw::TObject*) { Invalidate(); }

void TVxStringGrid::SetFilterDropDownRow(int value) {
  if (value >= FixedRows()) return;
  model_->SetFilterDropDownRowMark(TDisplRow{value});
  Invalidate();
}

void TVxStringGrid::SetFilterDropDownAuto(bool value) {
  FilterDropDownAuto = value;
  Invalidate();
}

}  // namespace ui
