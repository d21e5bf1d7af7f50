// The whole-grid text stream: its exact bytes, reading it into another grid with and without multi-line
// cells, stopping before a foreign line, and copying grids (Assign, CopyFromGrid) through it.
#include <string>
#include <utility>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class NotifyRecordingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  std::vector<std::pair<int, int>> Notifications;
  void FindNotify(int stage, int index) override { Notifications.emplace_back(stage, index); }
};

class GridTextStreamTest : public fw::testing::StdControlTest {
 public:
  // 3 columns 64, 100 and 30 wide, 2 rows; "a" at (0, 0), "x" CR LF "y" at (2, 1).
  template <class Grid = TVxStringGrid>
  Grid* MakeSource() {
    auto* grid = Make<Grid>();
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetColWidths(0, 64);
    grid->SetColWidths(1, 100);
    grid->SetColWidths(2, 30);
    grid->SetCells(0, 0, "a");
    grid->SetCells(2, 1, "x\r\ny");
    return grid;
  }
  static std::string Bytes(fw::TMemoryStream& stream) {
    return std::string(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
  }
  static void Fill(fw::TMemoryStream& stream, const std::string& bytes) {
    stream.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    stream.SetPosition(0);
  }
};

TEST_F(GridTextStreamTest, WritesTheSizeTheWidthsAndTheNonEmptyCellsEscaped) {
  auto* grid = MakeSource<NotifyRecordingGrid>();
  fw::TMemoryStream stream;
  grid->WriteGridStream(&stream);
  EXPECT_EQ(Bytes(stream), "3,2\r\ncw 0,64\r\ncw 1,100\r\ncw 2,30\r\n0,0,a\r\n2,1,x\x09\x08y\r\n");
  EXPECT_EQ(grid->Notifications, (std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {5, 1}, {2, -1}}));

  // Without the fixed cells the offsets count from the first normal cell; the widths are all columns'.
  grid->SaveFixedCells = false;
  fw::TMemoryStream normalOnly;
  grid->WriteGridStream(&normalOnly);
  EXPECT_EQ(Bytes(normalOnly), "2,1\r\ncw 0,64\r\ncw 1,100\r\ncw 2,30\r\n1,0,x\x09\x08y\r\n");
}

TEST_F(GridTextStreamTest, ReadsBackSizeWidthsAndTextsWithAndWithoutMultilineCells) {
  auto* source = MakeSource();
  // A negative width hides the column (kept as -1): it is read back so.
  source->SetColWidths(0, -142);
  for (bool multiline : {true, false}) {
    SCOPED_TRACE(multiline ? "multi-line cells" : "first lines only");
    fw::TMemoryStream stream;
    source->WriteGridStream(&stream);
    stream.SetPosition(0);
    auto* target = Make<TVxStringGrid>();
    target->Multilinecells = multiline;
    target->ReadGridStream(&stream);
    EXPECT_EQ(target->ColCount(), 3);
    EXPECT_EQ(target->RowCount(), 2);
    EXPECT_EQ(target->ColWidths(0), -1);
    EXPECT_EQ(target->ColWidths(1), 100);
    EXPECT_EQ(target->ColWidths(2), 30);
    EXPECT_EQ(target->Cells(0, 0), "a");
    EXPECT_EQ(target->Cells(2, 1), multiline ? "x\r\ny" : "x");
  }
}

// The stream holds the grid as shown: a hidden column is left out and the shown ones keep their places, in the
// stream and when it is read back into the same grid.
TEST_F(GridTextStreamTest, AHiddenColumnIsLeftOutAndKeepsItsCells) {
  auto* grid = MakeSource();
  grid->SetCells(1, 0, "hidden");
  grid->SetCells(2, 0, "c");
  grid->HideColumn(1);
  fw::TMemoryStream stream;
  grid->WriteGridStream(&stream);
  EXPECT_EQ(Bytes(stream), "2,2\r\ncw 0,64\r\ncw 1,30\r\n0,0,a\r\n1,0,c\r\n1,1,x\x09\x08y\r\n");

  grid->SetCells(2, 0, "");
  stream.SetPosition(0);
  grid->ReadGridStream(&stream);
  EXPECT_EQ(grid->GetRawCellText(1, 0), "hidden");
  EXPECT_EQ(grid->GetRawCellText(2, 0), "c");
}

TEST_F(GridTextStreamTest, ReaderStopsBeforeTheFirstForeignLine) {
  const struct {
    const char* name;
    const char* foreign;
  } cases[] = {{"no comma", "END"}, {"nothing before the comma", ",1,z"}, {"no row offset", "1,,z"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::TMemoryStream stream;
    Fill(stream, std::string("2,2\r\n1,1,b\r\n") + c.foreign + "\r\n0,0,after\r\n");
    auto* grid = Make<TVxStringGrid>();
    grid->ReadGridStream(&stream);
    EXPECT_EQ(grid->Cells(1, 1), "b");
    EXPECT_EQ(grid->Cells(0, 0), "");
    // The stream stands at the foreign line.
    const std::string rest = Bytes(stream).substr(static_cast<size_t>(stream.Position()));
    EXPECT_EQ(rest.substr(0, rest.find('\r')), c.foreign);
  }
}

TEST_F(GridTextStreamTest, ADamagedStreamRaisesBeforeTheGridChanges) {
  const struct {
    const char* name;
    const char* text;
    bool conversion;  // the framework's conversion error, else the stream's read error
  } cases[] = {{"a number that does not read", "2,2\r\n0,0,first\r\nx,1,y\r\n", true},
               {"a size past the sane limit", "3,50000000\r\n0,0,first\r\n", false},
               {"a negative size", "-3,2\r\n0,0,first\r\n", false},
               {"a cell outside the size", "2,2\r\n0,0,first\r\n5,1,far\r\n", false},
               {"a negative cell offset", "2,2\r\n0,0,first\r\n-1,1,y\r\n", false},
               {"a width past a window's", "2,2\r\ncw 1,99999999\r\n0,0,first\r\n", false},
               {"a width past what a drag gives", "2,2\r\ncw 1,32768\r\n0,0,first\r\n", false},
               // Below zero only -1 is written (a column the program hid by its width): any other would hide
               // the column for good.
               {"a width below zero", "2,2\r\ncw 1,-99\r\n0,0,first\r\n", false},
               {"a width of -2", "2,2\r\ncw 1,-2\r\n0,0,first\r\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::TMemoryStream stream;
    Fill(stream, c.text);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(4);
    grid->SetRowCount(3);
    grid->SetColWidths(1, 40);
    grid->SetCells(0, 0, "before");
    if (c.conversion) {
      EXPECT_THROW(grid->ReadGridStream(&stream), fw::EConvertError);
    } else {
      EXPECT_THROW(grid->ReadGridStream(&stream), fw::EReadError);
    }
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->ColWidths(1), 40);
    EXPECT_EQ(grid->Cells(0, 0), "before");
    EXPECT_EQ(stream.Position(), 0);
  }
}

// Every text comes back, also those the line-break escaping alone gave back as other characters: a lone CR
// (as a TAB), a text holding characters 9, 8 or 1 beside a line break, a wide text whose characters hold a CR
// byte. Such a text's line is marked by a "+" before its column and carries "%0D", "%0A" and "%25"; every
// other text is written as streams always wrote it.
TEST_F(GridTextStreamTest, EveryTextComesBack) {
  const auto wide = [](std::wstring_view text) {
    std::string encoded;
    EncodeUnicodeText(text, encoded);
    return encoded;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string line;  // the cell's line after "0,0," ("" to leave it unchecked)
  };
  const Case cases[] = {
      {"plain", "a,b;c 100%", "0,0,a,b;c 100%"},
      {"CR LF as always", "x\r\ny\r\n", "0,0,x\x09\x08y\x09\x08"},
      {"a lone LF as always", "x\ny", "0,0,x\ny"},
      {"a TAB without a line break as always", "x\ty", "0,0,x\ty"},
      {"a lone CR", "a\rb", "+0,0,a%0Db"},
      {"a lone CR beside an LF as always", "a\r%\n", "0,0,a\x09%\x08"},
      {"a lone CR and a percent", "a\r%", "+0,0,a%0D%25"},
      {"a TAB beside CR LF", "a\tb\r\nc", "+0,0,a\tb%0D%0Ac"},
      {"characters 8 and 1", "a\x08" "b\x01", "+0,0,a\x08" "b\x01"},
      {"character 8 beside CR LF", "a\x08\r\n", "+0,0,a\x08%0D%0A"},
      {"a zero character beside CR LF", std::string("a\0\r\nb", 5), ""},
      {"a wide text with a CR byte", wide(L"\x0D41\x410D\x0A0D"), ""},
      {"a wide text with bytes 8 and 9", wide(L"\x0809\x0109"), ""},
      {"a 64 KB text", std::string(65536, 'w') + "\r\n" + std::string(10, '\r'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* source = Make<TVxStringGrid>();
    source->SetColCount(2);
    source->SetRowCount(2);
    source->SetCells(0, 0, c.text);
    source->SetCells(1, 1, "after");
    fw::TMemoryStream stream;
    source->WriteGridStream(&stream);
    const std::string bytes = Bytes(stream);
    if (!c.line.empty()) {
      EXPECT_NE(bytes.find("\r\n" + c.line + "\r\n"), std::string::npos);
    }
    stream.SetPosition(0);
    auto* target = Make<TVxStringGrid>();
    target->Multilinecells = true;
    target->ReadGridStream(&stream);
    EXPECT_EQ(target->Cells(0, 0), c.text);
    EXPECT_EQ(target->Cells(1, 1), "after");
    // Without multi-line cells the text up to its first CR.
    stream.SetPosition(0);
    auto* firstLines = Make<TVxStringGrid>();
    firstLines->ReadGridStream(&stream);
    EXPECT_EQ(firstLines->Cells(0, 0), c.text.substr(0, c.text.find('\r')));
  }
}

// Streams written before every text came back read as they always did: "%" is itself, and the escaped line
// breaks are undone.
TEST_F(GridTextStreamTest, EarlierStreamsReadAsBefore) {
  fw::TMemoryStream stream;
  Fill(stream, "2,2\r\ncw 0,64\r\ncw 1,80\r\n0,0,100%0D\r\n1,0,x\x09\x08y\r\n0,1,a\tb\r\n");
  auto* grid = Make<TVxStringGrid>();
  grid->Multilinecells = true;
  grid->ReadGridStream(&stream);
  EXPECT_EQ(grid->Cells(0, 0), "100%0D");
  EXPECT_EQ(grid->Cells(1, 0), "x\r\ny");
  EXPECT_EQ(grid->Cells(0, 1), "a\tb");
  EXPECT_EQ(grid->ColWidths(1), 80);
}

TEST_F(GridTextStreamTest, AssignAndCopyFromGridCopyTheCells) {
  auto* source = MakeSource();
  auto* assigned = Make<TVxStringGrid>();
  assigned->Assign(source);
  // A copy is whole: a multi-line cell keeps all its lines, also where the grid shows only its first.
  auto* copied = Make<TVxStringGrid>();
  copied->SetCells(1, 1, "stays");
  copied->CopyFromGrid(source);
  for (TVxStringGrid* grid : {assigned, copied}) {
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "a");
    EXPECT_EQ(grid->Cells(2, 1), "x\r\ny");
  }
  // The stream only carries non-empty cells.
  EXPECT_EQ(copied->Cells(1, 1), "stays");

  copied->CopyFromGrid(Form());
  EXPECT_EQ(copied->Cells(0, 0), "a");
}

}  // namespace
}  // namespace ui::testing
