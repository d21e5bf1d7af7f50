// Generator run over the grid's readers of outside data: cell-format blocks placed with
// LoadCellsFromBinStream and pasted from the real clipboard, and whole-grid text streams read with
// ReadGridStream. Every input leaves the grid either exactly as it was (refused with the reader's error) or
// holding all of it, and the grid paints afterwards, through its window as well as into a bitmap.
// scripts/soak.sh runs this test as its source "grid-streams".
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/controls/custom_grid.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/support/soak_run.h"
#include "tests/ui_grid/grid_stream_generator.h"
#include "tests/ui_grid/reader_target.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {
namespace {

using trelvik::testing::SoakRun;

class GridStreamsSoakTest : public ReaderTargetTest {
 public:
  // Runs one reader: the message of its refusal, or nothing when it took the input. The reader's own error
  // is the only refusal (and the conversion error of a number in a text stream).
  static std::optional<std::string> Attempt(SoakRun& run, const std::string& reader, const TDrawnInput& drawn,
                                            const std::function<void()>& read) {
    try {
      read();
    } catch (const fw::EReadError& e) {
      return e.Message();
    } catch (const fw::EConvertError& e) {
      if (reader == "ReadGridStream") return e.Message();
      run.Fail(reader + " (" + drawn.fault + ") raised a conversion error: " + e.Message());
    } catch (const std::exception& e) {
      run.Fail(reader + " (" + drawn.fault + ") raised something else: " + e.what());
    }
    return std::nullopt;
  }

  // Checks one reader's outcome: refused and unchanged, or holding every cell of a readable input; and the
  // grid paints.
  void Judge(SoakRun& run, const std::string& reader, TVxStringGrid* grid, const std::string& before,
             const std::optional<std::string>& refusal, const TDrawnInput& drawn, fw::TPoint at) {
    const std::string where = reader + " (" + drawn.fault + ")";
    if (refusal) {
      run.Count("refused");
      if (drawn.readable) run.Fail(where + ": a readable input was refused: " + *refusal);
      if (ReaderTargetState(grid) != before) run.Fail(where + ": refused (" + *refusal + ") but the grid changed");
    } else {
      run.Count("loaded");
      if (drawn.readable) {
        if (drawn.fullGrid &&
            (grid->ColCount() != std::max(drawn.colCount, 1) || grid->RowCount() != std::max(drawn.rowCount, 1))) {
          run.Fail(where + ": a whole-grid block did not give the grid its size");
        }
        // A whole-grid block (drawn with its fixed cells) replaces the grid from (0, 0), wherever it is read.
        const fw::TPoint origin = drawn.fullGrid ? fw::TPoint{0, 0} : at;
        for (const TLandingCell& cell : drawn.cells) {
          const int col = origin.X + cell.col;
          const int row = origin.Y + cell.row;
          if (!drawn.fullGrid && InTargetsMergedArea(col, row)) continue;
          if (grid->GetRawCellText(col, row) != cell.text) {
            run.Fail(where + ": the cell at " + std::to_string(col) + "," + std::to_string(row) + " was not loaded");
            break;
          }
        }
      }
    }
    // Whatever widths the input named, every column is at most the largest width a user can drag, and the
    // last column, brought into view, lies in the window.
    for (int c = 0; c < grid->ColCount(); ++c) {
      if (grid->ColWidths(c) > fw::TCustomGrid::kLargestColWidth) {
        run.Fail(where + ": column " + std::to_string(c) + " is " + std::to_string(grid->ColWidths(c)) + " wide");
        break;
      }
    }
    if (grid->RowCount() > grid->FixedRows() && grid->ColCount() > grid->FixedCols()) {
      grid->MoveToCell(grid->ColCount() - 1, grid->RowCount() - 1);
      const fw::TRect last = grid->CellRect(grid->ColCount() - 1, grid->RowCount() - 1);
      const bool moved = grid->Col() == grid->ColCount() - 1;
      if (moved && grid->ColWidths(grid->ColCount() - 1) > 0 && (last.Left < 0 || last.Left >= grid->ClientWidth())) {
        run.Fail(where + ": the last column, brought into view, starts at " + std::to_string(last.Left));
      }
    }
    std::string why;
    if (!Paints(grid, why)) run.Fail(where + ": " + why);
    run.Count("painted");
  }

};

TEST_F(GridStreamsSoakTest, EveryInputIsRefusedWithNothingChangedOrLoadedWholeAndTheGridPaints) {
  SoakRun run("grid-streams", 11207, 200);
  while (run.Next()) {
    const bool block = run.Between(0, 2) != 0;
    const TDrawnInput drawn = block ? DrawCellBlock(run.Random(), owner_) : DrawGridStream(run.Random());
    // The saved input names its reader by its first byte.
    std::vector<std::uint8_t> input(drawn.bytes.size() + 1, static_cast<std::uint8_t>(block ? 'B' : 'T'));
    std::copy(drawn.bytes.begin(), drawn.bytes.end(), input.begin() + 1);
    run.SetInput(input);
    run.Count(block ? "blocks" : "text streams");
    fw::TMemoryStream stream;
    if (!drawn.bytes.empty()) stream.WriteBuffer(drawn.bytes.data(), static_cast<std::int32_t>(drawn.bytes.size()));

    if (block) {
      // Placed directly, as a drop does.
      TVxStringGrid* grid = MakeTarget();
      const fw::TPoint at{run.Between(0, 3), run.Between(0, 3)};
      std::string before = ReaderTargetState(grid);
      std::optional<std::string> refusal = Attempt(run, "LoadCellsFromBinStream", drawn, [&] {
        stream.SetPosition(0);
        grid->LoadCellsFromBinStream(at, &stream);
      });
      Judge(run, "LoadCellsFromBinStream", grid, before, refusal, drawn, at);
      grid->Free();

      // Pasted from the clipboard.
      if (!drawn.bytes.empty()) {
        grid = MakeTarget();
        const fw::TPoint cell{run.Between(1, 3), run.Between(1, 3)};
        PutCellsOnClipboard(drawn.bytes);
        before = ReaderTargetState(grid);
        refusal = Attempt(run, "PasteClipboardAt", drawn, [&] {
          int lines = 0;
          int fields = 0;
          grid->PasteClipboardAt(cell.X, cell.Y, lines, fields);
        });
        Judge(run, "PasteClipboardAt", grid, before, refusal, drawn, cell);
        grid->Free();
      }
    } else {
      TVxStringGrid* grid = MakeTarget();
      const std::string before = ReaderTargetState(grid);
      const std::optional<std::string> refusal = Attempt(run, "ReadGridStream", drawn, [&] {
        stream.SetPosition(0);
        grid->ReadGridStream(&stream);
      });
      if (!refusal && drawn.readable &&
          (grid->ColCount() != drawn.colCount + grid->SaveColStart() ||
           grid->RowCount() != drawn.rowCount + grid->SaveRowStart())) {
        run.Fail(std::string("ReadGridStream (") + drawn.fault + "): the size line was not taken");
      }
      const fw::TPoint saveStart{grid->SaveColStart(), grid->SaveRowStart()};
      Judge(run, "ReadGridStream", grid, before, refusal, drawn, saveStart);
      if (refusal && stream.Position() != 0) run.Fail("ReadGridStream: a refused stream was left moved");
      grid->Free();
    }
  }
  EXPECT_EQ(run.Failures(), 0);
}

}  // namespace
}  // namespace ui::testing
