// The CSV reader: delimiter detection, quoted fields, line breaks, growing and trimming the grid, appending
// below a footer row, header skip, maximum rows, progress, OEM conversion and the empty-file error.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/test_files.h"
#include "ui/grid/io/csv_delimiter.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

class CsvImportTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    grid_ = Make<TVxStringGrid>();
  }
  static void Load(TVxStringGrid* grid, const std::string& text, bool append = false, int maxRows = 0) {
    fw::TMemoryStream stream;
    if (!text.empty()) stream.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
    stream.SetPosition(0);
    grid->LoadCSVStream(&stream, append, maxRows);
  }
  std::vector<std::string> Row(int row, int cols) {
    std::vector<std::string> texts;
    for (int col = 0; col < cols; ++col) texts.push_back(grid_->Cells(col, row));
    return texts;
  }
  TVxStringGrid* grid_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST(CsvDelimiterTest, DetectionTakesTheFirstTwoLinesThroughThreePasses) {
  struct Case {
    const char* name;
    const char* line1;
    const char* line2;
    char expected;
  };
  const Case cases[] = {
      {"equal unpaired counts", "a;b;c", "d;e;f", ';'},
      {"a tie goes to the earlier candidate", "a,b;c", "d,e;f", ','},
      {"the higher equal count wins", "a|b|c-d", "e|f|g-h", '|'},
      {"a count in one line only does not count in pass 1", "a-b,c", "d,e", ','},
      {"a tab", "a\tb\tc", "d\te\tf", '\t'},
      {"a doubled delimiter is no unpaired occurrence: pass 2", "a,,b", "c,,d", ','},
      {"one line: pass 3", "a|b|c", "", '|'},
      {"pass 3 takes the larger count of either line", "a+b", "c&d&e", '&'},
      {"no candidate at all", "abc", "def", '\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectCsvDelimiter(c.line1, c.line2), c.expected);
  }
}

TEST_F(CsvImportTest, DetectedDelimiterServesOneLoadAndASetOneIsKept) {
  Load(grid_, "a;b;c\r\nd;e;f\r\n");
  EXPECT_EQ(Row(1, 3), (Texts{"d", "e", "f"}));
  EXPECT_EQ(grid_->Delimiter, '\0');
  Load(grid_, "1|2\r\n3|4");
  EXPECT_EQ(Row(0, 2), (Texts{"1", "2"}));

  grid_->Delimiter = ';';
  Load(grid_, "x,y;z");
  EXPECT_EQ(Row(0, 2), (Texts{"x,y", "z"}));
  EXPECT_EQ(grid_->Delimiter, ';');
}

TEST_F(CsvImportTest, FieldsQuotesAndLineBreaks) {
  grid_->SetColCount(2);
  grid_->Delimiter = ',';
  struct Case {
    const char* name;
    std::string line;
    bool tilde;
    Texts expected;
  };
  const Case cases[] = {
      {"doubled quotes collapse, a quoted delimiter stays", "\"x\"\",y\",z", false, {"x\",y", "z", ""}},
      {"a doubled delimiter gives an empty cell", "a,,b", false, {"a", "", "b"}},
      {"a quoted last field", "a,\"b\"\"c\"", false, {"a", "b\"c", ""}},
      {"a quoted field in its line's middle and at its end, by one rule", "\"a\"\"b\",\"c\"\"d\"", false,
       {"a\"b", "c\"d", ""}},
      {"what follows a closing quote is kept", "\"ab\"cd,\"ef\"g", false, {"abcd", "efg", ""}},
      {"an unterminated quoted field keeps its text, without the quote", "\"abc,def", false, {"abc", "def", ""}},
      {"quotes inside an unquoted field stay", "a\"\"b,c\"", false, {"a\"\"b", "c\"", ""}},
      {"a final delimiter adds no field", "a,b,", false, {"a", "b", ""}},
      {"character 11 is a line break", std::string("p\x0bq,r"), false, {"p\r\nq", "r", ""}},
      {"a tilde is a line break with TildeLineBreaks", "p~q,^", true, {"p\r\nq", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->TildeLineBreaks = c.tilde;
    for (int col = 0; col < 3 && col < grid_->ColCount(); ++col) grid_->SetCells(col, 0, "");
    Load(grid_, c.line);
    grid_->SetColCount(3);
    EXPECT_EQ(Row(0, 3), c.expected);
  }
}

// A quoted field holds the line breaks between its quotes: the record goes on in the next line, and the
// delimiter is found from the first two records.
TEST_F(CsvImportTest, AQuotedFieldHoldsLineBreaks) {
  grid_->SetColCount(2);
  Load(grid_, "name;\"first\r\nsecond;\r\nthird\"\r\nx;\"a\nb\"\ry;\"\"\"\r\"\"\"\n");
  EXPECT_EQ(grid_->RowCount(), 3);
  EXPECT_EQ(grid_->ColCount(), 2);
  EXPECT_EQ(Row(0, 2), (Texts{"name", "first\r\nsecond;\r\nthird"}));
  EXPECT_EQ(Row(1, 2), (Texts{"x", "a\nb"}));
  EXPECT_EQ(Row(2, 2), (Texts{"y", "\"\r\""}));

  // A progress handler counts records, not lines; a header record of two lines is skipped whole.
  std::vector<int> reported;
  grid_->OnFileProgress = [&](fw::TObject*, std::int16_t progress) { reported.push_back(progress); };
  grid_->LoadFirstLine = false;
  Load(grid_, "\"head\r\ner\",h\r\n\"1\r\n2\",3\r\n4,5\r\n");
  EXPECT_EQ(reported, (std::vector<int>{50, 100}));
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(Row(0, 2), (Texts{"1\r\n2", "3"}));
  EXPECT_EQ(Row(1, 2), (Texts{"4", "5"}));
}

TEST_F(CsvImportTest, LongerLinesWidenTheGridAndTheRowCountEndsAtTheLastLine) {
  grid_->SetColCount(2);
  grid_->SetCells(0, 5, "kept?");
  Load(grid_, "a,b\r\nc,d,e,f,g\r\n\r\nh");
  EXPECT_EQ(grid_->ColCount(), 5);
  EXPECT_EQ(grid_->RowCount(), 4);
  EXPECT_EQ(Row(1, 5), (Texts{"c", "d", "e", "f", "g"}));
  EXPECT_EQ(Row(3, 2), (Texts{"h", ""}));
}

TEST_F(CsvImportTest, LinesEndAtCarriageReturnLineFeedOrEitherAlone) {
  // The delimiter is found from the first two lines whatever ends them; a break at the very end starts no line.
  Load(grid_, "a;b\rc;d\ne;f\r\r\ng;h\n");
  EXPECT_EQ(grid_->RowCount(), 5);
  EXPECT_EQ(Row(0, 2), (Texts{"a", "b"}));
  EXPECT_EQ(Row(1, 2), (Texts{"c", "d"}));
  EXPECT_EQ(Row(2, 2), (Texts{"e", "f"}));
  EXPECT_EQ(Row(3, 2), (Texts{"", ""}));
  EXPECT_EQ(Row(4, 2), (Texts{"g", "h"}));
}

TEST_F(CsvImportTest, GrowsInStepsOfAThousandRowsAndTrimsAtTheEnd) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "r" + std::to_string(i) + ",x\r\n";
  std::vector<int> countsSeen;
  grid_->OnLoadCell = [&](fw::TObject*, int col, int row, std::string&) {
    if (col == 0 && (row == 10 || row == 1010)) countsSeen.push_back(grid_->RowCount());
  };
  Load(grid_, text);
  EXPECT_EQ(countsSeen, (std::vector<int>{1010, 2010}));
  EXPECT_EQ(grid_->RowCount(), 1500);
  EXPECT_EQ(HookGrid::ModelOf(*grid_).LargestRowCount(), 1500);
  EXPECT_EQ(grid_->Cells(0, 0), "r0");
  EXPECT_EQ(grid_->Cells(0, 1499), "r1499");
}

// The growth in steps reaches the window once, after the last record: the scroll bar then spans the rows read,
// as it does for a grid given that many rows at once.
TEST_F(CsvImportTest, AfterALoadTheScrollBarSpansTheRowsRead) {
  auto* loaded = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  auto* sized = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  Form()->Show();
  std::string text;
  for (int i = 0; i < 2500; ++i) text += "a,b\r\n";
  Load(loaded, text);
  sized->SetRowCount(2500);
  const auto range = [](TVxStringGrid* grid) {
    int low = 0;
    int high = 0;
    GetScrollRange(grid->Handle(), SB_VERT, &low, &high);
    return high;
  };
  EXPECT_GT(range(sized), 0);
  EXPECT_EQ(range(loaded), range(sized));
}

// A grid whose LoadCell does more, and a handler that changes the text, see every field, also of lines that
// fit the grid's columns.
class TCountingLoadGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  std::vector<std::string> loaded;
  void LoadCell(int col, int row, const std::string& text) override {
    loaded.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + text);
    TVxStringGrid::LoadCell(col, row, text);
  }
};

TEST_F(CsvImportTest, EveryFieldGoesThroughLoadCellAndTheHandler) {
  auto* derived = Make<TCountingLoadGrid>();
  derived->SetColCount(3);
  Load(derived, "a,b\r\nc,d");
  EXPECT_EQ(derived->loaded, (Texts{"0,0=a", "1,0=b", "0,1=c", "1,1=d"}));

  grid_->SetColCount(3);
  grid_->OnLoadCell = [](fw::TObject*, int col, int, std::string& text) { text += std::to_string(col); };
  Load(grid_, "a,b\r\nc,d");
  EXPECT_EQ(Row(0, 2), (Texts{"a0", "b1"}));
  EXPECT_EQ(Row(1, 2), (Texts{"c0", "d1"}));
}

TEST_F(CsvImportTest, HeaderSkipAndMaximumRows) {
  grid_->LoadFirstLine = false;
  Load(grid_, "name,value\r\na,1\r\nb,2\r\nc,3\r\n", false, 2);
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(Row(0, 2), (Texts{"a", "1"}));
  EXPECT_EQ(Row(1, 2), (Texts{"b", "2"}));
}

TEST_F(CsvImportTest, ProgressSizesTheGridOnceAndReportsEachNewPercentage) {
  grid_->LoadFirstLine = false;
  std::vector<int> reported;
  std::vector<int> countsSeen;
  grid_->OnFileProgress = [&](fw::TObject*, std::int16_t progress) { reported.push_back(progress); };
  grid_->OnLoadCell = [&](fw::TObject*, int, int, std::string&) { countsSeen.push_back(grid_->RowCount()); };
  Load(grid_, "h\r\na\r\nb\r\nc\r\n");
  EXPECT_EQ(reported, (std::vector<int>{33, 67, 100}));
  // Sized from all four lines of the file before the first cell.
  EXPECT_EQ(countsSeen.front(), 4);
  EXPECT_EQ(grid_->RowCount(), 3);
}

TEST_F(CsvImportTest, AppendGoesBelowTheRowsAndAboveAVisibleFooterRow) {
  grid_->SetColCount(2);
  grid_->SetRowCount(3);
  grid_->SetCells(0, 1, "old");
  Load(grid_, "a,1\r\nb,2", true);
  EXPECT_EQ(grid_->RowCount(), 5);
  EXPECT_EQ(grid_->Cells(0, 1), "old");
  EXPECT_EQ(Row(3, 2), (Texts{"a", "1"}));
  EXPECT_EQ(Row(4, 2), (Texts{"b", "2"}));

  grid_->FloatingFooter()->SetVisible(true);
  ASSERT_EQ(grid_->FixedFooters(), 1);
  grid_->SetCells(0, 4, "total");
  grid_->SetCells(1, 4, "3");
  Load(grid_, "c,4\r\nd,5", true);
  EXPECT_EQ(grid_->RowCount(), 7);
  EXPECT_EQ(Row(3, 2), (Texts{"a", "1"}));
  EXPECT_EQ(Row(4, 2), (Texts{"c", "4"}));
  EXPECT_EQ(Row(5, 2), (Texts{"d", "5"}));
  EXPECT_EQ(Row(6, 2), (Texts{"total", "3"}));

  // Without append the footer row ends empty below the file's lines.
  Load(grid_, "e,6");
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(Row(0, 2), (Texts{"e", "6"}));
  EXPECT_EQ(Row(1, 2), (Texts{"", ""}));

  // A preview footer owns no row: the last row is data, and the appended lines come after it.
  for (const TFooterStyle style : {fsColumnPreview, fsCustomPreview}) {
    SCOPED_TRACE(static_cast<int>(style));
    grid_->FloatingFooter()->SetVisible(false);
    grid_->FloatingFooter()->SetFooterStyle(style);
    grid_->FloatingFooter()->SetVisible(true);
    ASSERT_EQ(grid_->FixedFooters(), 0);
    Load(grid_, "f,7\r\ng,8");
    Load(grid_, "h,9\r\ni,10", true);
    EXPECT_EQ(grid_->RowCount(), 4);
    EXPECT_EQ(Row(0, 2), (Texts{"f", "7"}));
    EXPECT_EQ(Row(1, 2), (Texts{"g", "8"}));
    EXPECT_EQ(Row(2, 2), (Texts{"h", "9"}));
    EXPECT_EQ(Row(3, 2), (Texts{"i", "10"}));
  }
  grid_->FloatingFooter()->SetVisible(false);
}

TEST_F(CsvImportTest, HiddenColumnsCountWithIncludeHiddenColumns) {
  grid_->SetColCount(3);
  grid_->HideColumn(1);
  ASSERT_EQ(grid_->ColCount(), 2);
  grid_->IncludeHiddenColumns = true;
  Load(grid_, "a,b,c");
  EXPECT_EQ(grid_->ColCount(), 2);
  grid_->UnHideColumnsAll();
  EXPECT_EQ(Row(0, 3), (Texts{"a", "b", "c"}));
}

// Without IncludeHiddenColumns the fields fill the shown columns: a hidden column keeps its text, and a field
// beyond the shown columns makes a column of its own after every real one.
TEST_F(CsvImportTest, HiddenColumnsKeepTheirTextsWhenNotIncluded) {
  grid_->SetColCount(3);
  grid_->SetCells(1, 0, "kept");
  grid_->HideColumn(1);
  Load(grid_, "a,b,c");
  EXPECT_EQ(grid_->ColCount(), 3);
  grid_->UnHideColumnsAll();
  EXPECT_EQ(Row(0, 4), (Texts{"a", "kept", "b", "c"}));

  // Lines that fit the shown columns skip the hidden one as well.
  grid_->SetCells(1, 1, "kept too");
  grid_->HideColumn(1);
  Load(grid_, "d,e,f\r\ng,,i");
  EXPECT_EQ(grid_->ColCount(), 3);
  grid_->UnHideColumnsAll();
  EXPECT_EQ(Row(0, 4), (Texts{"d", "kept", "e", "f"}));
  EXPECT_EQ(Row(1, 4), (Texts{"g", "kept too", "", "i"}));
}

TEST_F(CsvImportTest, OemLinesAreConvertedAsTheSystemConvertsThem) {
  const std::string oem = "\x82t\x82,\x94";
  std::string ansi(oem.size(), '\0');
  OemToCharBuffA(oem.c_str(), ansi.data(), static_cast<DWORD>(oem.size()));
  grid_->OemConvert = true;
  Load(grid_, oem);
  EXPECT_EQ(grid_->Cells(0, 0) + "," + grid_->Cells(1, 0), ansi);
}

TEST_F(CsvImportTest, FilesLoadEmptyFilesRaiseAndLeaveTheGridAndMissingFilesRaise) {
  fw::testing::TempFolder folder;
  {
    fw::TFileStream file(folder.Path("data.csv"), fw::fmCreate);
    file.WriteBuffer("1;2\r\n3;4\r\n", 10);
    fw::TFileStream empty(folder.Path("empty.csv"), fw::fmCreate);
  }
  grid_->LoadCSVFile(folder.Path("data.csv"));
  EXPECT_EQ(Row(1, 2), (Texts{"3", "4"}));
  EXPECT_EQ(grid_->RowCount(), 2);

  try {
    grid_->LoadCSVFile(folder.Path("empty.csv"));
    FAIL() << "an empty file loaded";
  } catch (const fw::Exception& e) {
    EXPECT_EQ(e.Message(), "File is empty");
  }
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(Row(1, 2), (Texts{"3", "4"}));
  EXPECT_THROW(grid_->LoadCSVFile(folder.Path("missing.csv")), fw::EFOpenError);
}

}  // namespace
}  // namespace ui::testing
