// The grid a reader of outside data reads into, and what the reader may change in it, as one text: two texts
// that differ are a grid the reader changed (a refused input must leave it equal).
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/grid_unit.h"

#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {

// What a reader may change: counts, sizes, and the texts, properties and graphics of the cells in and just
// beyond the grid (a block can land beyond the last row or column, where the store keeps it).
inline std::string ReaderTargetState(TVxStringGrid* grid) {
  std::ostringstream out;
  out << grid->ColCount() << 'x' << grid->RowCount() << ' ' << grid->FixedCols() << '/' << grid->FixedRows() << '\n';
  for (int c = 0; c < grid->ColCount(); ++c) out << grid->ColWidths(c) << ',';
  out << '\n';
  for (int r = 0; r < grid->RowCount(); ++r) out << grid->RowHeights(r) << ',';
  out << '\n';
  const int cols = std::min(grid->ColCount() + 8, 80);
  const int rows = std::min(grid->RowCount() + 8, 80);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      out << grid->GetRawCellText(c, r);
      if (const int level = grid->CellNodeLevel(TRealCol{c}, TDisplRow{r}); level != 0) out << "<" << level << '>';
      if (grid->HasCellProperties(c, r)) {
        const TCellProperties* props = grid->GetCellProperties(c, r);
        out << "{" << props->IsBaseCell << ':' << props->CellSpanX << ':' << props->CellSpanY << ':'
            << props->BrushColor() << ':' << props->FontName << '}';
        if (const TCellGraphic* graphic = grid->GetCellGraphic(c, r)) {
          out << "[" << static_cast<int>(graphic->CellType) << ':' << graphic->CellAngle << ':' << graphic->CellIndex
              << ']';
        }
      }
      out << '|';
    }
    out << '\n';
  }
  return out.str();
}

// A form with the grid unit started, the grid readers read into (MakeTarget), and the owner grid the cell
// records of generated blocks are made with; an exception the window's painting raises is kept in reported_.
class ReaderTargetTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    App().OnException = [this](fw::TObject*, fw::Exception& e) { reported_.push_back(e.Message()); };
    owner_ = Make<TVxStringGrid>();
  }

  // A grid as a user has it: texts, a coloured cell, a merged area at (3,3)-(4,4), a check box.
  TVxStringGrid* MakeTarget() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid->SetColCount(8);
    grid->SetRowCount(9);
    for (int r = 0; r < grid->RowCount(); ++r) {
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
    }
    grid->SetCellBrushColor(2, 2, 0x3366CC);
    grid->MergeCells(3, 3, 2, 2);
    grid->CreateCellGraphic(1, 5)->CellType = ctCheckBox;
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->Handle();
    return grid;
  }

  static bool InTargetsMergedArea(int col, int row) { return col >= 3 && col <= 4 && row >= 3 && row <= 4; }

  // Paints the grid through its window and into a bitmap; false (with the reason) when either raised.
  bool Paints(TVxStringGrid* grid, std::string& why) {
    reported_.clear();
    RedrawWindow(grid->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    try {
      fw::testing::PaintedPixels(grid);
    } catch (const std::exception& e) {
      why = std::string("painting into a bitmap raised: ") + e.what();
      return false;
    }
    if (!reported_.empty()) {
      why = "painting the window raised: " + reported_.front();
      return false;
    }
    return true;
  }

  static void PutCellsOnClipboard(const std::vector<std::uint8_t>& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    fw::Clipboard()->Open();
    fw::Clipboard()->Clear();
    fw::Clipboard()->SetAsHandle(GridCellsClipboardFormat(), block);
    fw::Clipboard()->Close();
  }

  std::vector<std::string> reported_;
  TVxStringGrid* owner_ = nullptr;
};

}  // namespace ui::testing
