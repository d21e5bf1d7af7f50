// The grid's bulk readers (the cell block's and the text stream's writers, a filter list) read the stored texts of
// the columns that show them where they lie, and every other cell as the grid shows it. The oracle is the same grid
// read again with a display-text handler that changes nothing: it turns every read in place off, so each setting
// that meets the readers must give the same bytes and the same values either way.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/classes/strings.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class StoredTextsInPlaceTest : public GridUnitTest {};

struct TRead {
  std::string cellBlock;
  std::string textStream;
  std::vector<std::string> filterLists;
};

std::string WrittenBytes(fw::TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

TRead ReadAll(TVxStringGrid* grid) {
  TRead read;
  fw::TMemoryStream block;
  grid->WriteCellBlock(TGridRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1}, &block);
  read.cellBlock = WrittenBytes(block);
  fw::TMemoryStream text;
  grid->WriteGridStream(&text);
  read.textStream = WrittenBytes(text);
  grid->OnGetColumnFilter = [&read](fw::TObject*, int, fw::TStrings* values) {
    read.filterLists.push_back(values->Text());
  };
  for (int col = 0; col < grid->GetColCountEx(); ++col) grid->GetColumnFilter(col);
  grid->OnGetColumnFilter = nullptr;
  return read;
}

TEST_F(StoredTextsInPlaceTest, EverySettingReadsAsTheGridShowsItsCells) {
  using Setting = std::function<void(TVxStringGrid*)>;
  const struct {
    const char* name;
    Setting apply;
  } settings[] = {
      {"plain cells", [](TVxStringGrid*) {}},
      {"a floating footer with a sum",
       [](TVxStringGrid* g) {
         g->FloatingFooter()->SetVisible(true);
         g->GetCellProperties(2, g->RowCount() - 1)->CalcType = 1;
         g->UpdateFooterRow(-1);
         // A raw write tells the footer nothing: its row's text is worked out again where it is read.
         g->SetRawCellText(2, 1, "40");
       }},
      {"a merged area", [](TVxStringGrid* g) { g->MergeCells(1, 2, 2, 2); }},
      {"grouped, with the count shown",
       [](TVxStringGrid* g) {
         g->Grouping()->ShowGroupCount = true;
         g->Group(3);
       }},
      {"a hidden column", [](TVxStringGrid* g) { g->HideColumn(2); }},
      {"a check box without text",
       [](TVxStringGrid* g) {
         g->SetCells(2, 3, "");
         TCellGraphic* box = g->CreateCellGraphic(2, 3);
         box->CellType = ctCheckBox;
         box->CellBoolean = true;
       }},
      {"rich text", [](TVxStringGrid* g) { g->SetCells(1, 4, "{\\rtf1\\ansi plain {\\b words}\\par}"); }},
      {"a cell with a look of its own", [](TVxStringGrid* g) { g->GetCellProperties(1, 1)->FontSize = 14; }},
      {"a node over rows", [](TVxStringGrid* g) { g->AddNode(2, 3); }},
      {"a text with a line break and a blank", [](TVxStringGrid* g) { g->SetCells(2, 5, "two\r\nlines here"); }},
  };
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.name);
    const auto make = [&] {
      auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 300});
      grid->SetColCount(4);
      grid->SetRowCount(8);
      for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 4; ++col) {
          grid->SetCells(col, row, row == 0 ? "H" + std::to_string(col) : std::to_string((row * 7 + col) % 5));
        }
        grid->SetCells(3, row, row % 2 == 0 ? "a" : "b");
      }
      setting.apply(grid);
      return grid;
    };
    TVxStringGrid* grid = make();
    grid->SetFilterDropDownAuto(true);
    // The block carries the grid's window: made before the first read (a rich text's renderer would make it later).
    grid->Handle();
    const TRead read = ReadAll(grid);
    grid->OnGetDisplText = [](fw::TObject*, int, int, std::string&) {};
    const TRead oracle = ReadAll(grid);
    EXPECT_EQ(read.cellBlock, oracle.cellBlock);
    EXPECT_EQ(read.textStream, oracle.textStream);
    EXPECT_EQ(read.filterLists, oracle.filterLists);
    // Each reader read something: the cells' texts are in both streams and the lists.
    EXPECT_NE(read.textStream.find("H1"), std::string::npos);
    EXPECT_NE(read.cellBlock.find("H1"), std::string::npos);
    ASSERT_EQ(read.filterLists.size(), static_cast<std::size_t>(grid->GetColCountEx()));
    grid->Free();
  }
}

// A progress handler that changes what the grid shows halfway through a cell block's write: the rows written after
// it carry the texts as the grid shows them then, as a user sees them.
TEST_F(StoredTextsInPlaceTest, AProgressHandlerThatChangesTheShownTextsReachesTheRowsAfterIt) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 300});
  grid->SetColCount(2);
  grid->SetRowCount(10);
  for (int row = 0; row < 10; ++row) {
    grid->SetCells(0, row, "a" + std::to_string(row));
    grid->SetCells(1, row, "b" + std::to_string(row));
  }
  grid->Handle();
  grid->OnFileProgress = [grid](fw::TObject*, std::int16_t progress) {
    if (progress < 50 || grid->OnGetDisplText) return;
    grid->OnGetDisplText = [](fw::TObject*, int, int, std::string& text) { text = "shown " + text; };
  };
  fw::TMemoryStream block;
  grid->WriteCellBlock(TGridRect{0, 0, 1, 9}, &block);
  const std::string bytes = WrittenBytes(block);
  // The event of row 4 (44 %) leaves the texts as they are; that of row 5 (55 %) changes them from row 6 on.
  for (int row = 0; row < 10; ++row) {
    for (const char* prefix : {"a", "b"}) {
      const std::string stored = prefix + std::to_string(row);
      const std::string shown = "shown " + stored;
      EXPECT_NE(bytes.find(row <= 5 ? stored : shown), std::string::npos) << stored;
      if (row <= 5) {
        EXPECT_EQ(bytes.find(shown), std::string::npos) << stored;
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
