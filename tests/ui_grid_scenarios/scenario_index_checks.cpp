#include "tests/ui_grid_scenarios/scenario_index_checks.h"

#include <windows.h>

#include <sstream>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/mouse_actions.h"

namespace ui::scenarios {

// ---- the cells events report ------------------------------------------------------------------------------

void ReportedCellWatch::Report(const char* event, int realCol, int row) {
  if (!problem_.empty() || grid_ == nullptr) return;
  std::ostringstream problem;
  const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
  // A row past the grid may be reported in the middle of an operation that changes the rows (a filter asks
  // about the current cell it parks): only a row before the first is out.
  if (realCol < 0 || realCol >= realCols) {
    problem << event << " reported column " << realCol << ", no real column of " << realCols;
  } else if (row < 0) {
    problem << event << " reported row " << row;
  } else if (grid_->IsHiddenColumn(realCol) && (row >= grid_->RowCount() || !grid_->IsMergedCell(realCol, row))) {
    // A merged area's base cell may lie in a hidden column: an edit of the area reports its base.
    problem << event << " reported column " << realCol << ", which is hidden (a display column taken as real)";
  }
  problem_ = problem.str();
}

std::string ReportedCellWatch::Take() {
  std::string problem;
  problem.swap(problem_);
  return problem;
}

void ReportedCellWatch::Install(TVxStringGrid* grid) {
  grid_ = grid;
  // Each event checks the cell it reports and then runs what was bound before.
  const auto chainRowCol = [this](auto& event, const char* name) {
    event = [this, name, prior = event](fw::TObject* sender, int row, int col, auto&&... rest) {
      Report(name, col, row);
      if (prior) prior(sender, row, col, rest...);
    };
  };
  const auto chainColRow = [this](auto& event, const char* name) {
    event = [this, name, prior = event](fw::TObject* sender, int col, int row, auto&&... rest) {
      Report(name, col, row);
      if (prior) prior(sender, col, row, rest...);
    };
  };
  chainRowCol(grid->OnCanEditCell, "OnCanEditCell");
  chainColRow(grid->OnEditChange, "OnEditChange");
  chainColRow(grid->OnCellValidate, "OnCellValidate");
  chainColRow(grid->OnCheckBoxClick, "OnCheckBoxClick");
  chainColRow(grid->OnCheckBoxChange, "OnCheckBoxChange");
  chainColRow(grid->OnClipboardBeforePasteCell, "OnClipboardBeforePasteCell");
  chainColRow(grid->OnClipboardAfterPasteCell, "OnClipboardAfterPasteCell");
}

// ---- merged areas and disjunct flags ----------------------------------------------------------------------

std::string CheckShownAreasAndFlags(TVxStringGrid* grid) {
  std::ostringstream problem;
  try {
    for (int row = 0; row < grid->RowCount(); ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) {
        if (!grid->IsMergedCell(grid->RealColIndex(col), row)) continue;
        // Every shown cell of an area shows the area's one rectangle, the one its shown base cell shows.
        const fw::TPoint base = grid->ShownBaseCellOf(TDisplCol{col}, TDisplRow{row});
        const fw::TRect here = grid->CellRectEx(col, row);
        const fw::TRect there = grid->CellRectEx(base.X, base.Y);
        if (!(here == there)) {
          problem << "the merged cell (" << col << ", " << row << ") shows at (" << here.Left << ", " << here.Top
                  << ", " << here.Right << ", " << here.Bottom << "), its area's shown base (" << base.X << ", "
                  << base.Y << ") at (" << there.Left << ", " << there.Top << ", " << there.Right << ", "
                  << there.Bottom << ")";
          return problem.str();
        }
      }
    }
  } catch (const fw::Exception& e) {
    return "reading the merged areas raised \"" + e.Message() + "\"";
  }
  try {
    for (int col = 0; col < grid->ColCount(); ++col) grid->GetColSelect(col);
    for (int row = 0; row < grid->RowCount(); ++row) {
      grid->ShownRowSelected(TDisplRow{row});
      grid->GetRowSelect(row);
    }
  } catch (const fw::Exception& e) {
    return "reading the disjunct selection flags raised \"" + e.Message() + "\"";
  }
  return std::string();
}

// ---- the selection's text ---------------------------------------------------------------------------------

std::string CheckSelectionText(TVxStringGrid* grid, const GridModel& model) {
  if (grid->Options().Contains(fw::goRowSelect) || grid->MouseActions()->DisjunctRowSelect()) return std::string();
  const fw::TGridRect range = grid->GetSelection();
  if (range.Left < 0 || range.Top < 0 || range.Right >= grid->ColCount() || range.Bottom >= grid->RowCount()) {
    return std::string();
  }
  std::string expected;
  for (int row = range.Top; row <= range.Bottom; ++row) {
    if (row > range.Top) expected += "\r\n";
    for (int col = range.Left; col <= range.Right; ++col) {
      const int realCol = model.RealCol(col);
      if (realCol < 0 || grid->IsMergedCell(realCol, row)) return std::string();
      const std::string cell = grid->GetRawCellText(realCol, row);
      for (const char* rewritten : {"\r", "\n", "|\\", "{\\", "</"}) {
        if (cell.find(rewritten) != std::string::npos) return std::string();
      }
      expected += cell;
      if (col < range.Right) expected += '\t';
    }
  }
  std::string text;
  grid->GetSelectionAsText(text);
  if (text == expected) return std::string();
  return "the selection (" + std::to_string(range.Left) + ", " + std::to_string(range.Top) + ", " +
         std::to_string(range.Right) + ", " + std::to_string(range.Bottom) + ") reads as text \"" + text +
         "\", its shown cells hold \"" + expected + "\"";
}

// ---- the clipboard's cell block ---------------------------------------------------------------------------

bool ClipboardBlockTexts(std::vector<std::string>& texts, int& width, int& rows) {
  texts.clear();
  width = 0;
  rows = 0;
  const UINT format = GridCellsClipboardFormat();
  if (format == 0 || !OpenClipboard(nullptr)) return false;
  fw::TMemoryStream stream;
  if (HANDLE data = GetClipboardData(format)) {
    if (const void* bytes = GlobalLock(data)) {
      stream.WriteBuffer(bytes, static_cast<std::int32_t>(GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  if (stream.Size() == 0) return false;
  // A grid of its own, never shown: what the block carries lands in its store as it would in the scenario's.
  auto* scratch = fw::Create<TVxStringGrid>(nullptr);
  bool placed = false;
  try {
    stream.SetPosition(0);
    const TCellBlockHeader header = scratch->CheckCellBlock(fw::TPoint{0, 0}, &stream);
    scratch->PlaceCellBlock(fw::TPoint{0, 0}, &stream);
    width = header.ColCount;
    rows = header.RowCount;
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < width; ++col) texts.push_back(scratch->GetRawCellText(col, row));
    }
    placed = true;
  } catch (const fw::Exception&) {
    placed = false;
  }
  scratch->Free();
  return placed;
}

}  // namespace ui::scenarios
