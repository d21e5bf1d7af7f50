// TVxStringGrid: inserting, removing, appending and moving rows. Every form keeps each cell object in
// exactly one slot (removed rows' properties are freed over every real column, hidden ones included, and
// slots left behind by rows that moved are emptied), and keeps the hidden columns' cells, the hidden-row
// indices, the row marks and selection flags, the embedded controls and the footer row in step.
#include <algorithm>
#include <set>
#include <vector>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/hidden_row_indices.h"
#include "ui/grid/model/row_list_entries.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/with_hidden_columns.h"

namespace ui {
namespace {

// A floating footer shown is hidden while rows are taken out: its row moves up with the other rows, not with the
// row count.
fw::PairedScope FooterHiddenWhileRowsMove(TVxStringGrid& grid) {
  if (!FloatingFooterShown(grid)) return {};
  grid.FloatingFooter()->SetVisible(false);
  return fw::PairedScope([&grid] { grid.FloatingFooter()->SetVisible(true); });
}

}  // namespace

void TGridModel::RebuildSelectedRows() {
  SelectedRows()->Clear();
  // Persistent flags are kept by real row: a hidden row's flag stays listed.
  const int rows = q.RowCount() + (q.MouseActions()->RowSelectPersistent() ? q.NumHiddenRows() : 0);
  for (int row = 0; row < rows && row < rowSelectFlags_.Count(); ++row) {
    if (rowSelectFlags_.Items(row) != nullptr) SelectedRows()->Add(row);
  }
}

void TGridModel::InsertRowSelectFlags(TDisplRow row, int count) {
  if (row.Index() < 0 || row.Index() >= rowSelectFlags_.Count()) return;
  for (int i = 0; i < count; ++i) rowSelectFlags_.Insert(row.Index(), nullptr);
  RebuildSelectedRows();
}

void TGridModel::DropRowFlags(const std::vector<TDisplRow>& gone) {
  if (!q.MouseActions()->RowSelectPersistent()) {
    DeleteEntries(rowSelectFlags_, gone);
    return;
  }
  std::vector<TRealRow> real;
  real.reserve(gone.size());
  for (const TDisplRow row : gone) real.push_back(q.RealOf(row));
  DeleteEntries(rowSelectFlags_, real);
}

void TGridModel::DeleteRowSelectFlags(TDisplRow row, int count) {
  if (row.Index() < 0) return;
  DropRowFlags(RowBlock(row, count));
  RebuildSelectedRows();
}

void TGridModel::InsertRowsBefore(const std::vector<TDisplRow>& before) {
  if (before.empty()) return;
  q.HideCellEditor();
  // The flags follow the rows whatever the insertion's change notice does.
  THeldException held;
  held.Run([&] { InsertRowSet(before, true, THiddenIndices::Follow); });
  if (before.front().Index() >= 0 && before.front().Index() < rowSelectFlags_.Count()) {
    InsertNullEntries(rowSelectFlags_, before);
    RebuildSelectedRows();
  }
  held.PassOn();
}

void TGridModel::RemoveRowsAt(const std::vector<TDisplRow>& gone, bool nodesMet) {
  if (gone.empty()) return;
  THeldException held;
  held.Run([this] { q.HideCellEditor(); });
  const int cols = q.GetColCountEx();
  for (const TDisplRow row : gone) q.FreeCellPropsInRect(0, row.Index(), cols - 1, row.Index());
  DropRowFlags(gone);
  RebuildSelectedRows();
  held.Run([&] { RemoveRowSet(gone, true, nodesMet); });
  held.PassOn();
}

void TVxStringGrid::InsertRows(int row, int count, bool adjustControls) {
  if (count <= 0) return;
  // Rows asked for below the data rows come above the footer rows, which stay last.
  row = std::min(row, FirstFooterRow(*this));
  // The edit ends before the rows shift (its cell would be another row's after): an open editor writes its value
  // back, and a value waiting for its check is checked and told now.
  EndEditForProgram();
  model_->RunRowColumnStep(TDisplRow{row}, TRealCol{0}, [&] {
    // As InsertRowsInternal, with the hidden rows at and below the new ones moving down past them.
    model_->InsertRowSet(std::vector<TDisplRow>(static_cast<std::size_t>(count), TDisplRow{row}), adjustControls,
                         THiddenIndices::Follow);
    model_->InsertRowSelectFlags(TDisplRow{row}, count);
  });
}

void TVxStringGrid::RemoveRows(int row, int count) {
  if (row < 0 || row >= RowCount() || count <= 0) return;
  // An open editor writes its value back while its cell is still there: afterwards the cell may be another
  // row's, a header's when no normal row is left. The rows go whatever its change notice does; a handler's
  // exception gets through once they are gone.
  THeldException held;
  held.Run([this] { EndEditForProgram(); });
  count = std::min(count, RowCount() - row);
  held.Run([&] {
    model_->RunRowColumnStep(TDisplRow{row}, TRealCol{0}, [&] {
      if (model_->RemoveRowsAroundNodes(row, count, held, &TVxStringGrid::RemoveRows)) return;
      FreeCellPropsInRect(0, row, GetColCountEx() - 1, row + count - 1);
      model_->DeleteRowSelectFlags(TDisplRow{row}, count);
      RemoveRowsInternal(row, count, true);
    });
  });
  held.PassOn();
}

void TVxStringGrid::RemoveRowsEx(int row, int count) {
  if (row < 0 || row >= RowCount() || count <= 0) return;
  // The editor's write-back and the moves of the current cell fire the program's handlers; one that raises
  // stops no removal half-way (the removed rows' cell objects go first): its exception passes on at the end. The
  // edit ends first, as in RemoveRows: a value waiting for its check is told while its cell is still there.
  THeldException held;
  held.Run([this] { EndEditForProgram(); });
  // Rows past the end are not there to remove.
  count = std::min(count, RowCount() - row);
  held.Run([&] {
    model_->RunRowColumnStep(TDisplRow{row}, TRealCol{0}, [&] {
      if (model_->RemoveRowsAroundNodes(row, count, held, &TVxStringGrid::RemoveRowsEx)) return;
      const int hidden = NumHiddenColumns();
      const int realAfter = DisplToRealRow(row + count);
      std::vector<int> removedRealRows;
      for (int i = row; i < row + count; ++i) removedRealRows.push_back(DisplToRealRow(i));
      for (int i = 0; i < model_->ControlList()->Count(); ++i) {
        TControlItem* item = model_->ControlList()->GetItem(i);
        if (item->Row.Index() >= realAfter) item->Row = TRealRow{item->Row.Index() - count};
      }
      FreeCellPropsInRect(0, row, GetColCountEx() - 1, row + count - 1);
      held.Run([this] { SelectCell(Col(), Row()); });

      fw::PairedScope update = UpdateLock();
      const int keptTop = TopRow();
      const int keptRow = Row();
      const int keptFooters = FixedFooters();
      fw::PairedScope footerBack = FooterHiddenWhileRowsMove(*this);
      {
        TWithHiddenColumns all(this, hidden);
        // Before the hidden rows move: persistent flags are dropped by the removed rows' real rows.
        if (MouseActions()->DisjunctRowSelect()) model_->DropRowFlags(RowBlock(TDisplRow{row}, count));
        MoveHiddenRowsPastRemoved(model_->HiddenRows(), removedRealRows);
        model_->KeepRowIndexesOfRemovedRows(RowCount(), RowNumbers(row, count), true);
        for (int i = 0; i < count; ++i) {
          if (ShowModified()->Enabled() && row < model_->ModifiedRows()->Count()) model_->ModifiedRows()->Delete(row);
          if (row < model_->DisabledRows()->Count()) model_->DisabledRows()->Delete(row);
        }
        const int rows = RowCount();
        model_->RotateRowCells(TDisplRow{row}, TDisplRow{row + count}, TDisplRow{rows});
        for (int i = row; i + count < rows; ++i) SetRowHeights(i, RowHeights(i + count));
        for (int i = std::max(row, rows - count); i < rows; ++i) model_->EmptyRowSlots(TDisplRow{i});
        const int dataRows = dataRowCount_;
        SetRowCount(rows - count);
        dataRowCount_ = dataRows - count;
        if (Row() >= RowCount() && RowCount() > FixedRows()) {
          held.Run([this] { MoveColRow(Col(), RowCount() - 1, true, false); });
        }
      }
      const int lastNormal = RowCount() - FixedFooters() - 1;
      if (keptRow < RowCount() - FixedFooters()) {
        held.Run([&] {
          MoveColRow(Col(), keptRow, true, false);
          SetTopRow(keptTop);
        });
      } else if (lastNormal >= FixedRows()) {
        held.Run([&] { MoveColRow(Col(), lastNormal, true, false); });
      } else {
        model_->ParkSelection();
      }
      footerBack.Close();
      SetFixedFooters(keptFooters);
      update.Close();
      if (MouseActions()->DisjunctRowSelect()) model_->RebuildSelectedRows();

      const int visible = VisibleRowCount();
      if (TopRow() >= RowCount() + FixedRows() - visible - 2 && RowCount() - visible - 1 > 0) {
        held.Run([&] { SetTopRow(RowCount() + FixedRows() - visible - 2); });
      }
      if (model_->ControlList()->Count() > 0) UpdateCellControls(false);
    });
  });
  held.PassOn();
}

void TVxStringGrid::RemoveRowsShift(int row, int count) {
  if (row < 0 || row >= RowCount() || count <= 0) return;
  // As in RemoveRowsEx: the edit ends first, while its cell is still there.
  THeldException held;
  held.Run([this] { EndEditForProgram(); });
  count = std::min(count, RowCount() - row);
  held.Run([&] {
    model_->RunRowColumnStep(TDisplRow{row}, TRealCol{0}, [&] {
      if (model_->RemoveRowsAroundNodes(row, count, held, &TVxStringGrid::RemoveRowsShift)) return;
      // The hidden rows move up past the removed ones by real row: rows hidden before a removed one stay.
      std::vector<int> removedRealRows;
      for (int i = row; i < row + count; ++i) removedRealRows.push_back(DisplToRealRow(i));
      // The removed rows' properties are freed, and the rows left behind at the end emptied, so that no
      // object is lost or held by two slots.
      FreeCellPropsInRect(0, row, GetColCountEx() - 1, row + count - 1);
      fw::PairedScope update = UpdateLock();
      const int keptRow = Row();
      const int keptTop = TopRow();
      const int keptFooters = FixedFooters();
      fw::PairedScope footerBack = FooterHiddenWhileRowsMove(*this);
      {
        TWithHiddenColumns all(this, NumHiddenColumns());
        const int rows = RowCount();
        model_->KeepRowIndexesOfRemovedRows(rows, RowNumbers(row, count), true);
        model_->RotateRowCells(TDisplRow{row}, TDisplRow{row + count}, TDisplRow{rows});
        for (int i = std::max(row, rows - count); i < rows; ++i) model_->EmptyRowSlots(TDisplRow{i});
        if (MouseActions()->DisjunctRowSelect()) model_->DropRowFlags(RowBlock(TDisplRow{row}, count));
        const int dataRows = dataRowCount_;
        SetRowCount(rows - count);
        dataRowCount_ = dataRows - count;
      }
      if (keptRow < RowCount()) {
        MoveColRow(Col(), keptRow, true, false);
        SetTopRow(keptTop);
      } else if (RowCount() > FixedRows()) {
        MoveColRow(Col(), FixedRows(), true, false);
        SetTopRow(FixedRows());
      }
      footerBack.Close();
      SetFixedFooters(keptFooters);
      update.Close();
      if (MouseActions()->DisjunctRowSelect()) model_->RebuildSelectedRows();
      MoveHiddenRowsPastRemoved(model_->HiddenRows(), removedRealRows);
    });
  });
  held.PassOn();
}

void TVxStringGrid::RemoveSelectedRows() {
  fw::PairedScope update = UpdateLock();
  const bool disjunct = MouseActions()->DisjunctRowSelect();
  // The rows that go, bottom up, so that each is still where it was found when its turn comes.
  std::vector<int> rows;
  if (disjunct) {
    const bool persistent = MouseActions()->RowSelectPersistent();
    const int lastNormal = RowCount() - FixedFooters() - 1;
    std::set<int> keys;
    for (int row = lastNormal; row >= FixedRows(); --row) {
      const int key = persistent ? DisplToRealRow(row) : row;
      if (GetRowSelect(key)) keys.insert(key);
    }
    for (int row = lastNormal; row >= FixedRows(); --row) {
      if (keys.count(persistent ? DisplToRealRow(row) : row) != 0) rows.push_back(row);
    }
  } else {
    const fw::TGridRect range = Selection();
    for (int row = range.Bottom; row >= range.Top; --row) rows.push_back(row);
  }
  THeldException held;
  if (!rows.empty()) {
    // The edit ends before the first row goes, as in RemoveRows; the rows go as one step, told once.
    held.Run([this] { EndEditForProgram(); });
    held.Run([&] {
      model_->RunRowColumnStep(TDisplRow{rows.back()}, TRealCol{0}, [&] {
        for (const int row : rows) RemoveRows(row, 1);
      });
    });
  }
  if (disjunct) ClearRowSelect();
  update.Close();
  held.PassOn();
}

void TGridModel::AppendEmptyRow() {
  if (FloatingFooterShown(q)) {
    q.InsertRows(q.RowCount() - 1, 1, true);
    if (FooterRowShown(q)) q.ClearRows(q.RowCount() - 2, 1);
    return;
  }
  const int added = FirstFooterRow(q);
  q.InsertRows(added, 1, true);
  q.ClearRows(added, 1);
}

void TVxStringGrid::CanAddRow(bool& canAdd) {
  FireEvent(StateBefore(), OnCanAddRow, this, canAdd);
}

void TVxStringGrid::CanInsertRow(int row, bool& canInsert) {
  FireEvent(StateBefore(), OnCanInsertRow, this, row, canInsert);
}

}  // namespace ui
