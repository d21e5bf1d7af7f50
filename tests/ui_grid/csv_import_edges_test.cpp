// CSV files at their edges: empty, a byte-order mark alone, a header line alone, a header read or skipped, with
// or without a UTF-8 byte-order mark, against the fixed rows and columns the grid has before the load, through
// LoadCSVFile and the stream. A load keeps the grid's header rows and columns whatever the file holds, drops
// the mark a spreadsheet writes in front of a file saved as UTF-8, and leaves no row that is not the file's.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/test_files.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr const char* kUtf8Mark = "\xEF\xBB\xBF";

struct TCsvEdge {
  const char* name;
  std::string file;
  bool loadFirstLine;
  // The lines the grid is to hold, fields split; nullopt: the load is refused as an empty file.
  std::optional<std::vector<std::vector<std::string>>> lines;
};

const std::vector<TCsvEdge>& CsvEdges() {
  using Lines = std::vector<std::vector<std::string>>;
  const std::string mark = kUtf8Mark;
  static const std::vector<TCsvEdge> edges{
      {"an empty file", "", true, std::nullopt},
      {"a byte-order mark alone", mark, true, std::nullopt},
      {"a header line", "name,value\r\n", true, Lines{{"name", "value"}}},
      {"a header line without a line end", "name,value", true, Lines{{"name", "value"}}},
      {"a header line, first line off", "name,value\r\n", false, Lines{}},
      {"a mark and a header line", mark + "name,value\r\n", true, Lines{{"name", "value"}}},
      {"a mark and a header line, first line off", mark + "name,value\r\n", false, Lines{}},
      {"a mark and a one-field line", mark + "name", true, Lines{{"name"}}},
      {"a mark and a quoted header", mark + "\"na,me\",value\r\n", true, Lines{{"na,me", "value"}}},
      {"a mark, a header and rows", mark + "name;value\r\na;1\r\nb;2\r\n", true,
       Lines{{"name", "value"}, {"a", "1"}, {"b", "2"}}},
      {"a mark, a header and rows, first line off", mark + "name;value\r\na;1\r\nb;2\r\n", false,
       Lines{{"a", "1"}, {"b", "2"}}},
      {"a header and one row, first line off", "name,value\r\na,1\r\n", false, Lines{{"a", "1"}}},
      // Only a mark at the file's start is one; the rest of the text is read as it is.
      {"a mark's bytes inside the text", "x" + mark + ",y\r\n" + mark + "z,w", true,
       Lines{{"x" + mark, "y"}, {mark + "z", "w"}}},
  };
  return edges;
}

// The grid before the load: a name, and what makes it from a 4 x 6 grid with one fixed row and column whose
// cells all hold "old".
struct TGridBefore {
  const char* name;
  std::function<void(TVxStringGrid*)> arrange;
};

const std::vector<TGridBefore>& GridsBefore() {
  static const std::vector<TGridBefore> grids{
      {"one fixed row and column", [](TVxStringGrid*) {}},
      {"no fixed cells",
       [](TVxStringGrid* grid) {
         grid->SetFixedRows(0);
         grid->SetFixedCols(0);
       }},
      {"two fixed rows and columns",
       [](TVxStringGrid* grid) {
         grid->SetFixedRows(2);
         grid->SetFixedCols(2);
       }},
      {"fixed cells not in the file's range", [](TVxStringGrid* grid) { grid->SaveFixedCells = false; }},
      {"FixedRowAlways", [](TVxStringGrid* grid) { grid->SetFixedRowAlways(true); }},
      {"a floating footer row", [](TVxStringGrid* grid) { grid->FloatingFooter()->SetVisible(true); }},
  };
  return grids;
}

class CsvEdgesTest : public fw::testing::StdControlTest {
 public:
  TVxStringGrid* MakeGrid(const TGridBefore& before) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 4; ++c) grid->SetCells(c, r, "old");
    }
    before.arrange(grid);
    return grid;
  }
  static void LoadStream(TVxStringGrid* grid, const std::string& text) {
    fw::TMemoryStream stream;
    if (!text.empty()) stream.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
    stream.SetPosition(0);
    grid->LoadCSVStream(&stream, false, 0);
  }
  void LoadFile(TVxStringGrid* grid, const std::string& text) {
    const std::string path = folder_.Path("edge.csv");
    {
      fw::TFileStream file(path, fw::fmCreate);
      if (!text.empty()) file.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
    }
    grid->LoadCSVFile(path);
  }
  static std::vector<std::string> Texts(TVxStringGrid* grid) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid->RowCount(); ++r) {
      for (int c = 0; c < grid->ColCount(); ++c) texts.push_back(grid->Cells(c, r));
    }
    return texts;
  }

  fw::testing::TempFolder folder_;
};

TEST_F(CsvEdgesTest, EveryEdgeOfAFileAgainstTheGridsFixedCellsThroughFileAndStream) {
  for (const bool throughFile : {true, false}) {
    for (const TCsvEdge& edge : CsvEdges()) {
      for (const TGridBefore& before : GridsBefore()) {
        SCOPED_TRACE(std::string(throughFile ? "LoadCSVFile" : "LoadCSVStream") + ", " + edge.name + ", " +
                     before.name);
        TVxStringGrid* grid = MakeGrid(before);
        grid->LoadFirstLine = edge.loadFirstLine;
        const int fixedRows = grid->FixedRows();
        const int fixedCols = grid->FixedCols();
        const int footers = grid->FixedFooters();
        const int cols = grid->ColCount();
        const int rows = grid->RowCount();
        const std::vector<std::string> textsBefore = Texts(grid);
        const int firstCol = grid->SaveFixedCells ? 0 : fixedCols;
        const int firstRow = grid->SaveFixedCells ? 0 : fixedRows;
        try {
          throughFile ? LoadFile(grid, edge.file) : LoadStream(grid, edge.file);
          EXPECT_TRUE(edge.lines.has_value()) << "an empty file loaded";
        } catch (const fw::Exception& e) {
          EXPECT_FALSE(edge.lines.has_value()) << e.Message();
          EXPECT_EQ(e.Message(), "File is empty");
        }
        EXPECT_EQ(grid->FixedRows(), fixedRows);
        EXPECT_EQ(grid->FixedCols(), fixedCols);
        if (!edge.lines) {
          EXPECT_EQ(grid->RowCount(), rows);
          EXPECT_EQ(grid->ColCount(), cols);
          EXPECT_EQ(Texts(grid), textsBefore);
          grid->Free();
          continue;
        }
        // The file's lines from the first row of its range, every field in its column.
        const auto& lines = *edge.lines;
        for (std::size_t r = 0; r < lines.size(); ++r) {
          for (std::size_t c = 0; c < lines[r].size(); ++c) {
            EXPECT_EQ(grid->Cells(firstCol + static_cast<int>(c), firstRow + static_cast<int>(r)), lines[r][c])
                << "line " << r << ", field " << c;
          }
        }
        // Below the header rows, the file's lines and nothing else: the one normal row the framework grid
        // keeps when no line reached it, unless FixedRowAlways or a footer row lets the header rows stand alone,
        // holds nothing; a footer row follows, emptied.
        const int linesEnd = firstRow + static_cast<int>(lines.size());
        const int normalRows = std::max(linesEnd - fixedRows, 0);
        const bool keepsAnEmptyRow = normalRows == 0 && !grid->FixedRowAlways() && footers == 0;
        EXPECT_EQ(grid->RowCount(), fixedRows + normalRows + (keepsAnEmptyRow ? 1 : 0) + footers);
        for (int r = std::max(linesEnd, fixedRows); r < grid->RowCount(); ++r) {
          for (int c = 0; c < grid->ColCount(); ++c) EXPECT_EQ(grid->Cells(c, r), "") << c << "," << r;
        }
        // A header row the file did not reach keeps its texts.
        for (int r = 0; r < fixedRows; ++r) {
          if (r >= firstRow && r < linesEnd) continue;
          for (int c = 0; c < cols; ++c) EXPECT_EQ(grid->Cells(c, r), "old") << c << "," << r;
        }
        grid->Free();
      }
    }
  }
}

// What a user meets: a spreadsheet's UTF-8 file with its mark, looked up by its first column's name.
TEST_F(CsvEdgesTest, AColumnOfAFileWithAByteOrderMarkIsFoundByItsName) {
  auto* grid = Make<TVxStringGrid>();
  LoadFile(grid, std::string(kUtf8Mark) + "Board,Serial\r\nMCP,00001234\r\n");
  int found = -1;
  for (int c = 0; c < grid->ColCount(); ++c) {
    if (grid->Cells(c, 0) == "Board") found = c;
  }
  EXPECT_EQ(found, 0);
  EXPECT_EQ(grid->Cells(0, 1), "MCP");
}

// The mark is dropped before the OEM conversion, which would make other characters of it.
TEST_F(CsvEdgesTest, TheMarkIsDroppedBeforeTheOemConversion) {
  auto* grid = Make<TVxStringGrid>();
  grid->OemConvert = true;
  LoadStream(grid, std::string(kUtf8Mark) + "name,value\r\n");
  EXPECT_EQ(grid->Cells(0, 0), "name");
}

}  // namespace
}  // namespace ui::testing
