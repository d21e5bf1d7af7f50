// Copy, cut and paste through the system clipboard: the text layout, the cell format, the text parser,
// growth, read-only cells, smart paste and the cut's single change report.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/messaging/exception_boundary.h"
#include "framework/graphics/bitmap.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/keystate.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {
namespace {

class ClipboardTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    grid_ = Make<TVxStringGrid>();
    grid_->SetColCount(6);
    grid_->SetRowCount(8);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
  }
  void Fill(int col, int row, const std::vector<std::vector<std::string>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        grid_->SetCells(col + static_cast<int>(c), row + static_cast<int>(r), rows[r][c]);
      }
    }
  }
  std::vector<std::string> Column(int col, int top, int bottom) {
    std::vector<std::string> texts;
    for (int row = top; row <= bottom; ++row) texts.push_back(grid_->Cells(col, row));
    return texts;
  }
  static void PutText(const std::string& text) { fw::Clipboard()->SetAsText(text); }
  // A filter whose condition no cell of column 1 meets.
  void FilterOutEveryNormalRow() {
    TFilterData* condition = grid_->Filter()->Add();
    condition->Column = 1;
    condition->Condition = "no such text";
    grid_->SetFilterActive(true);
  }
  void Select(int left, int top, int right, int bottom) {
    grid_->SetSelection(fw::TGridRect{left, top, right, bottom});
  }
  TVxStringGrid* grid_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(ClipboardTest, CopiedTextLaysCellsOutWithTabsAndLineBreaks) {
  struct Case {
    const char* name;
    std::vector<Texts> cells;
    bool htmlTags;
    const char* expected;
  };
  const Case cases[] = {
      {"a rectangle", {{"a", "b"}, {"c", "d"}}, true, "a\tb\r\nc\td\r\n"},
      {"one row has no line break", {{"a", "b"}}, true, "a\tb"},
      {"a line break inside a cell is quoted and kept", {{"x\r\ny", "z"}}, true, "\"x\r\ny\"\tz"},
      {"so are a lone CR and a lone LF", {{"x\ry", "x\ny"}}, true, "\"x\ry\"\t\"x\ny\""},
      {"a TAB inside a cell is quoted", {{"a\tb", "c"}}, true, "\"a\tb\"\tc"},
      {"quotes are doubled", {{"say \"hi\"", "\""}}, true, "\"say \"\"hi\"\"\"\t\"\"\"\""},
      {"tags stripped", {{"<b>x</b>"}}, false, "x"},
      {"tags kept", {{"<b>x</b>"}}, true, "<b>x</b>"},
      {"no end tag: nothing stripped", {{"<b>x"}}, false, "<b>x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->Navigation()->SetCopyHTMLTagsToClipboard(c.htmlTags);
    Fill(1, 1, c.cells);
    const int right = 1 + static_cast<int>(c.cells[0].size()) - 1;
    const int bottom = 1 + static_cast<int>(c.cells.size()) - 1;
    grid_->CopyRangeToClipboard(TGridRect{1, 1, right, bottom}, false);
    EXPECT_EQ(fw::Clipboard()->AsText(), c.expected);
    EXPECT_EQ(grid_->CopySourceCell.X, 1);
  }
}

TEST_F(ClipboardTest, TheCellFormatIsTheStreamAndIsPreferredOnPaste) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  Fill(1, 1, {{"a", "b"}, {"c", "d"}});
  grid_->SetCellBrushColor(2, 2, 0x123456);
  grid_->CopyCellsToClipboard(TGridRect{1, 1, 2, 2});
  fw::TMemoryStream stream;
  grid_->WriteCellBlock(TGridRect{1, 1, 2, 2}, &stream);
  {
    fw::Clipboard()->Open();
    HANDLE block = fw::Clipboard()->GetAsHandle(GridCellsClipboardFormat());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), static_cast<SIZE_T>(stream.Size()));
    const void* bytes = GlobalLock(block);
    EXPECT_EQ(std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(stream.Size())),
              std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size())));
    GlobalUnlock(block);
    fw::Clipboard()->Close();
  }

  // A copy puts text and cells; the paste takes the cells, properties included.
  Select(1, 1, 2, 2);
  grid_->ClipboardCopySelection();
  EXPECT_TRUE(grid_->LastClipboardCopy);
  EXPECT_EQ(fw::Clipboard()->AsText(), "a\tb\r\nc\td\r\n");
  auto* other = Make<TVxStringGrid>();
  other->Navigation()->SetAllowFmtClipboard(true);
  other->SetColCount(6);
  other->SetRowCount(6);
  int lines = 0;
  int fields = 0;
  EXPECT_EQ(other->PasteClipboardAt(3, 3, lines, fields), 4);
  EXPECT_EQ(other->Cells(4, 4), "d");
  EXPECT_EQ(other->GetCellBrushColor(4, 4), 0x123456);
  // Growth is on by default: the counts come back as the grid's.
  EXPECT_EQ(lines, 6);
  EXPECT_EQ(fields, 6);
}

// A program that never started the grid unit has no cell format: Ctrl+C copies the text and leaves the cell
// format out, with nothing raised to the window procedure's error box (which would wait for a click). Another
// test of this process may have started the unit, so the copy runs in a process of its own.
class ClipboardWithoutTheUnitTest : public fw::testing::StdControlTest {};

TEST_F(ClipboardWithoutTheUnitTest, CtrlCCopiesTheTextAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's exit code names what went wrong.
  enum { kCopied, kUnitStarted = 2, kRaised, kOtherText };
  const auto copy = [this] {
    if (GridCellsClipboardFormat() != 0) std::exit(kUnitStarted);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetCells(1, 1, "a");
    grid->SetCells(2, 1, "b");
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->SetSelection(fw::TGridRect{1, 1, 2, 1});
    int raised = 0;
    fw::SetExceptionBoundaryHandler([&raised](fw::TObject*) { ++raised; });
    PressWithControl(grid, 'C');
    if (raised != 0) std::exit(kRaised);
    if (fw::Clipboard()->AsText() != "a\tb") std::exit(kOtherText);
    fw::Clipboard()->Clear();
    std::exit(kCopied);
  };
  EXPECT_EXIT(copy(), ::testing::ExitedWithCode(kCopied), "");
}

TEST_F(ClipboardTest, CheckBoxCellsPastedPastTheLastRowKeepTheirGraphicsUntilTheGridGrows) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->Navigation()->SetAllowClipboardRowGrow(false);
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Handle();
  for (int row = 1; row <= 2; ++row) {
    grid_->SetCells(1, row, "box" + std::to_string(row));
    TCellGraphic* box = grid_->CreateCellGraphic(1, row);
    ASSERT_NE(box, nullptr);
    box->CellType = ctCheckBox;
    box->CellBoolean = row == 2;
  }
  Select(1, 1, 1, 2);
  PressWithControl(grid_, 'C');
  const int lastRow = grid_->RowCount() - 1;
  Select(1, lastRow, 1, lastRow);
  PressWithControl(grid_, 'V');

  EXPECT_EQ(grid_->RowCount(), lastRow + 1);  // the grid does not grow
  ASSERT_EQ(grid_->GetCellType(1, lastRow), ctCheckBox);
  EXPECT_FALSE(grid_->GetCellGraphic(1, lastRow)->CellBoolean);
  fw::testing::MemoryBitmap picture(grid_->Width(), grid_->Height());
  grid_->PaintTo(picture.DC(), 0, 0);
  // The cell past the last row kept its graphic: growing shows it.
  grid_->SetRowCount(lastRow + 2);
  EXPECT_EQ(grid_->Cells(1, lastRow + 1), "box2");
  ASSERT_EQ(grid_->GetCellType(1, lastRow + 1), ctCheckBox);
  EXPECT_TRUE(grid_->GetCellGraphic(1, lastRow + 1)->CellBoolean);
  grid_->Free();  // each graphic freed once
  grid_ = nullptr;
}

// A graphic that counts its destruction, to be replaced by a pasted one.
class ReplacedGraphic : public TCellGraphic {
 public:
  explicit ReplacedGraphic(int* destroyed) : destroyed_(destroyed) {}
  ~ReplacedGraphic() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST_F(ClipboardTest, APastedGraphicPastTheLastRowFreesTheOneItReplaces) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->Navigation()->SetAllowClipboardRowGrow(false);
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Handle();
  for (int row = 1; row <= 2; ++row) grid_->CreateCellGraphic(1, row)->CellType = ctCheckBox;
  Select(1, 1, 1, 2);
  PressWithControl(grid_, 'C');
  const int lastRow = grid_->RowCount() - 1;
  int destroyed = 0;
  grid_->GetCellProperties(1, lastRow + 1)->GraphicObject = new ReplacedGraphic(&destroyed);
  Select(1, lastRow, 1, lastRow);
  PressWithControl(grid_, 'V');
  EXPECT_EQ(destroyed, 1);
  grid_->SetRowCount(lastRow + 2);
  EXPECT_EQ(grid_->GetCellType(1, lastRow + 1), ctCheckBox);
  grid_->Free();
  grid_ = nullptr;
  EXPECT_EQ(destroyed, 1);
}

// Rows grown by a cell block pasted at the last rows above a footer row: the block lands above it, and the
// footer row stays last with its cells.
TEST_F(ClipboardTest, ACellBlockGrowingTheGridLandsAboveTheFooterRow) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Handle();
  Fill(1, 1, {{"a"}, {"b"}, {"c"}});
  grid_->FloatingFooter()->SetVisible(true);
  const int footer = grid_->RowCount() - 1;
  grid_->SetCells(0, footer, "Total");
  grid_->GetCellProperties(1, footer)->CalcType = 1;
  Select(1, 1, 1, 3);
  PressWithControl(grid_, 'C');
  Select(1, footer - 1, 1, footer - 1);
  PressWithControl(grid_, 'V');
  ASSERT_EQ(grid_->RowCount(), footer + 3);
  EXPECT_EQ(Column(1, footer - 1, footer + 1), (Texts{"a", "b", "c"}));
  EXPECT_EQ(grid_->Cells(0, footer + 2), "Total");
  EXPECT_EQ(grid_->GetCellProperties(1, footer + 2)->CalcType, 1);
  grid_->FloatingFooter()->SetVisible(false);
}

// Puts back the cell block on the clipboard with each name replaced by another of the same length.
void RenameInClipboardBlock(const std::vector<std::pair<std::string, std::string>>& names) {
  fw::TClipboard* clipboard = fw::Clipboard();
  clipboard->Open();
  HANDLE block = clipboard->GetAsHandle(GridCellsClipboardFormat());
  ASSERT_NE(block, nullptr);
  std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
  GlobalUnlock(block);
  for (const auto& [from, to] : names) {
    ASSERT_EQ(from.size(), to.size());
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
  }
  HGLOBAL renamed = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(renamed)));
  GlobalUnlock(renamed);
  clipboard->Clear();
  clipboard->SetAsHandle(GridCellsClipboardFormat(), renamed);
  clipboard->Close();
}

// A block put on the clipboard elsewhere names the files of its picture cells: only an ordinary file of this
// computer is opened; a share, a device (a device name in any folder, a "\\.\" or "\\?\" form) or a path
// relative to some folder is refused, with one message naming them, and the rest of the block is pasted all
// the same.
TEST_F(ClipboardTest, APastedBlockOpensOnlyOrdinaryPictureFilesOfThisComputer) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Handle();
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  constexpr int kRows = 8;
  grid_->SetRowCount(kRows + 2);
  std::vector<std::string> files;
  for (int row = 1; row <= kRows; ++row) {
    const std::string file = std::string(folder) + "trelvik_pasted_picture" + std::to_string(row) + ".bmp";
    fw::TBitmap bitmap;
    bitmap.SetSize(12, 9);
    bitmap.SaveToFile(file);
    files.push_back(file);
    grid_->SetCells(1, row, "picture " + std::to_string(row));
    TCellGraphic* graphic = grid_->CreateCellGraphic(1, row);
    graphic->CellType = ctFilePicture;
    graphic->CellCreated = true;
    auto* picture = fw::Create<TFilePicture>();
    picture->SetFilename(file);
    graphic->CellContent = picture;
  }
  // Names as long as the files' (the block's texts keep their lengths).
  const std::size_t length = files[0].size();
  const auto fill = [length](const std::string& head, char c, const std::string& tail) {
    return head + std::string(length - head.size() - tail.size(), c) + tail;
  };
  const std::vector<std::string> refused{
      fill("\\\\srv\\share\\", 'p', ".bmp"), fill("//srv/share/", 'q', ".bmp"), fill("", 'r', ".bmp"),
      fill("C:\\", 'd', "\\CON.bmp"),          fill("C:\\", 'e', "\\com1 .x.png"), fill("\\\\.\\pipe\\", 'n', ""),
      fill("\\\\?\\C:\\", 'x', ".bmp")};
  std::vector<std::pair<std::string, std::string>> renames;
  for (std::size_t i = 0; i < refused.size(); ++i) renames.emplace_back(files[i + 1], refused[i]);
  Select(1, 1, 1, kRows);
  PressWithControl(grid_, 'C');
  RenameInClipboardBlock(renames);

  std::vector<std::string> errors;
  App().OnException = [&errors](fw::TObject*, fw::Exception& e) { errors.push_back(e.Message()); };
  Select(3, 1, 3, 1);
  PressWithControl(grid_, 'V');
  App().OnException = nullptr;
  const auto pictureAt = [this](int row) { return grid_->GetCellGraphic(3, row)->CellContent.As<TFilePicture>(); };
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(grid_->Cells(3, row), "picture " + std::to_string(row));
  ASSERT_NE(pictureAt(1), nullptr);
  EXPECT_EQ(pictureAt(1)->Filename(), files[0]);
  EXPECT_EQ(pictureAt(1)->Width(), 12);
  for (int row = 2; row <= kRows; ++row) {
    ASSERT_NE(pictureAt(row), nullptr);
    EXPECT_EQ(pictureAt(row)->Filename(), "") << row;
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not an ordinary file of this computer"), std::string::npos) << errors[0];
  for (const std::string& name : refused) EXPECT_NE(errors[0].find(name), std::string::npos) << name;
  for (const std::string& file : files) DeleteFileA(file.c_str());
}

TEST_F(ClipboardTest, PastedTextFillsEditableCellsAndCountsFields) {
  struct Case {
    const char* name;
    bool readOnly;
    bool always;
    const char* expected22;
  };
  const Case cases[] = {
      {"all editable", false, false, "4"},
      {"a read-only cell keeps its text", true, false, "old"},
      {"unless the clipboard may always write", true, true, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->SetCells(2, 2, "old");
    grid_->GetCellProperties(2, 2)->ReadOnly = c.readOnly;
    grid_->Navigation()->SetAllowClipboardAlways(c.always);
    int lines = 0;
    int fields = 0;
    EXPECT_EQ(grid_->PasteText(1, 1, lines, fields, "1\t2\r\n3\t4\r\n"), 5);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(fields, 2);
    EXPECT_EQ(grid_->Cells(1, 1), "1");
    EXPECT_EQ(grid_->Cells(2, 1), "2");
    EXPECT_EQ(grid_->Cells(1, 2), "3");
    EXPECT_EQ(grid_->Cells(2, 2), c.expected22);
  }
}

// Without SaveFixedCells the normal cells are the whole grid: Ctrl+C of all of them and Ctrl+V at any cell of
// another grid replace that grid's normal cells in their own places; its header stays and its counts take the
// copied grid's.
TEST_F(ClipboardTest, AWholeGridCopyPastedAtAnyCellReplacesTheNormalCellsInPlace) {
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->SaveFixedCells = false;
  for (int col = 0; col < grid_->ColCount(); ++col) {
    for (int row = 0; row < grid_->RowCount(); ++row)
      grid_->SetCells(col, row, std::to_string(col) + std::to_string(row));
  }
  Select(1, 1, grid_->ColCount() - 1, grid_->RowCount() - 1);
  PressWithControl(grid_, 'C');
  auto* other = Make<TVxStringGrid>();
  other->Navigation()->SetAllowFmtClipboard(true);
  other->Navigation()->SetAllowClipboardShortCuts(true);
  other->SetColCount(4);
  other->SetRowCount(12);
  other->SetCells(1, 0, "header");
  other->SetCells(3, 10, "replaced");
  other->SetSelection(fw::TGridRect{2, 3, 2, 3});
  PressWithControl(other, 'V');
  EXPECT_EQ(other->ColCount(), grid_->ColCount());
  EXPECT_EQ(other->RowCount(), grid_->RowCount());
  EXPECT_EQ(other->Cells(1, 0), "header");
  EXPECT_EQ(other->Cells(1, 1), "11");
  EXPECT_EQ(other->Cells(5, 7), "57");
  other->SetRowCount(12);
  EXPECT_EQ(other->Cells(3, 10), "");
}

// Pasted text is read as spreadsheets read it: a quoted field whole, its doubled quotes as one; text copied
// before quoting (line breaks as LFs between quotes, character 11 for a line break) reads as it did.
TEST_F(ClipboardTest, PastedTextReadsQuotedFieldsWhole) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Texts> cells;  // from (1, 1)
  };
  const Case cases[] = {
      {"a quoted TAB", "\"a\tb\"\tc", {{"a\tb", "c"}}},
      {"a quoted line break goes on in the same cell", "\"x\r\ny\"\tz\r\nw\tv", {{"x\r\ny", "z"}, {"w", "v"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\"\t\"\"\"\"", {{"say \"hi\"", "\""}}},
      {"an old copy's line breaks", "\"x\n\ny\"", {{"x\n\ny"}}},
      {"a lone LF is text", "a\nb\tc", {{"a\nb", "c"}}},
      {"character 11 in unquoted text with an LF", "p\x0Bq\nr", {{"p\r\nq\nr"}}},
      {"what follows a closing quote is kept", "\"ab\"c\td", {{"abc", "d"}}},
      {"a quote that never closes is text", "\"abc\td", {{"abc", "d"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int row = 1; row <= 2; ++row) Fill(1, row, {{"", ""}});
    int lines = 0;
    int fields = 0;
    grid_->PasteText(1, 1, lines, fields, c.text);
    EXPECT_EQ(lines, static_cast<int>(c.cells.size()));
    for (std::size_t row = 0; row < c.cells.size(); ++row) {
      for (std::size_t col = 0; col < c.cells[row].size(); ++col) {
        EXPECT_EQ(grid_->Cells(1 + static_cast<int>(col), 1 + static_cast<int>(row)), c.cells[row][col]);
      }
    }
  }
}

// The case through real keys: a cell holding a TAB, copied with Ctrl+C from one grid and pasted with
// Ctrl+V into another, stays one cell; so do cells holding line breaks and quotes.
TEST_F(ClipboardTest, CellsWithTabsLineBreaksAndQuotesCrossToAnotherGridWhole) {
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  Fill(1, 1, {{"a\tb", "x\r\ny"}, {"\"q\"", "z"}});
  Select(1, 1, 2, 2);
  PressWithControl(grid_, 'C');
  auto* other = Make<TVxStringGrid>();
  other->SetColCount(5);
  other->SetRowCount(5);
  fw::TGridOptions options = other->Options();
  options.Include(fw::goEditing);
  other->SetOptions(options);
  other->Navigation()->SetAllowClipboardShortCuts(true);
  other->SetSelection(fw::TGridRect{2, 2, 2, 2});
  PressWithControl(other, 'V');
  EXPECT_EQ(other->Cells(2, 2), "a\tb");
  EXPECT_EQ(other->Cells(3, 2), "x\r\ny");
  EXPECT_EQ(other->Cells(2, 3), "\"q\"");
  EXPECT_EQ(other->Cells(3, 3), "z");
  EXPECT_EQ(other->Cells(4, 2), "");
  EXPECT_EQ(other->Cells(2, 4), "");
}

// A node's contracted look is its rows hidden under it, which no cell block carries: a node a block brings by
// Ctrl+V reads contracted only where it lands on a contracted node, whose rows stay hidden under it (span and
// all); anywhere else it reads open, the rows under it shown as they were.
TEST_F(ClipboardTest, APastedNodeReadsContractedOnlyOverTheRowsAContractedNodeHides) {
  const struct {
    const char* name;
    int copiedRow;  // display rows: the contracted node at 2 (real 2, rows 3 and 4 hidden), the open one at 4
    int pastedAt;
    bool contracted;
  } cases[] = {{"a contracted node onto a plain row", 2, 6, false},
               {"a contracted node onto the open node", 2, 4, false},
               {"the open node onto the contracted node", 4, 2, true},
               {"the contracted node onto itself", 2, 2, true}};
  Form()->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 300});
    grid->SetColCount(3);
    grid->SetRowCount(10);
    grid->SetFixedCols(0);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    for (int row = 0; row < grid->RowCount(); ++row) grid->SetCells(1, row, "r" + std::to_string(row));
    grid->AddNode(2, 3);
    grid->AddNode(6, 2);
    grid->ContractNode(2);
    ASSERT_EQ(grid->RealRowIndex(4), 6);
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->SetFocus();
    // The current cell at the right: the grid selects no node row's node cell.
    grid->SetSelection(fw::TGridRect{2, c.copiedRow, 0, c.copiedRow});
    PressOnFocused(App(), 'C', false, true);
    grid->SetSelection(fw::TGridRect{1, c.pastedAt, 0, c.pastedAt});
    PressOnFocused(App(), 'V', false, true);

    ASSERT_TRUE(grid->RowIsNode(c.pastedAt));
    EXPECT_EQ(grid->IsNodeContracted(c.pastedAt), c.contracted);
    // Only the rows the contracted node hid are hidden; no node that reads contracted shows a row of its own.
    EXPECT_EQ(grid->NumHiddenRows(), 2);
    for (int row = 1; row + 1 < grid->RowCount(); ++row) {
      if (!grid->RowIsNode(row) || !grid->IsNodeContracted(row)) continue;
      const int real = grid->RealRowIndex(row);
      EXPECT_GE(grid->RealRowIndex(row + 1), real + grid->NodeSpanOf(row)) << "the node of display row " << row;
    }
    // Opening the contracted node brings its rows back.
    grid->ExpandNode(2);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    grid->Free();
  }
}

// A grouped grid that shows each group's count after its header: Ctrl+C of cells over the headers and Ctrl+V
// into another grid, as a cell block or as plain text, and the whole-grid text stream carry each header's
// value, never the count the grid shows after it (a grid that shows the count again would show it twice);
// with merged headers too, whose every cell carries the header's value in a cell block.
TEST_F(ClipboardTest, CopiesAndStreamsCarryAGroupHeadersValueNotItsCount) {
  const struct {
    const char* name;
    bool mergeHeader;
    const char* countFormat;
    bool cellBlock;
  } cases[] = {{"the plain count", false, "", true},
               {"a count format", false, " [%d]", true},
               {"merged headers", true, "", true},
               {"plain text", false, "", false},
               {"plain text, a count format", false, " [%d]", false}};
  Form()->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grouped = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grouped->SetColCount(4);
    grouped->SetRowCount(4);
    const char* rows[3][3] = {{"x", "B", "1"}, {"y", "A", "2"}, {"z", "B", "3"}};
    for (int r = 0; r < 3; ++r) {
      for (int col = 1; col <= 3; ++col) grouped->SetCells(col, r + 1, rows[r][col - 1]);
    }
    grouped->Grouping()->ShowGroupCount = true;
    grouped->Grouping()->MergeHeader = c.mergeHeader;
    grouped->Grouping()->GroupCountFormat = c.countFormat;
    grouped->Group(2);  // rows A (1), y, B (2), x, z; the names and then the values beside the nodes' column
    ASSERT_EQ(grouped->Cells(1, 3), std::string("B") + (*c.countFormat != 0 ? " [2]" : " (2)"));
    grouped->Navigation()->SetAllowClipboardShortCuts(true);
    grouped->Navigation()->SetAllowFmtClipboard(c.cellBlock);
    grouped->SetFocus();
    grouped->SetSelection(fw::TGridRect{1, 1, grouped->ColCount() - 1, 5});
    PressOnFocused(App(), 'C', false, true);

    auto* other = Make<TVxStringGrid>(fw::TRect{0, 200, 300, 300});
    other->SetColCount(4);
    other->SetRowCount(8);
    other->SetOptions(other->Options() + fw::TGridOptions{fw::goEditing});
    other->Navigation()->SetAllowClipboardShortCuts(true);
    other->Navigation()->SetAllowFmtClipboard(c.cellBlock);
    other->SetFocus();
    other->SetSelection(fw::TGridRect{1, 1, 1, 1});
    PressOnFocused(App(), 'V', false, true);
    // A merged header's every cell carries the header's value; a header's other cells are empty otherwise.
    const std::string besideHeader = c.mergeHeader ? "A" : "";
    const std::vector<Texts> expected = {{"A", besideHeader}, {"y", "2"}, {"B", c.mergeHeader ? "B" : ""},
                                         {"x", "1"}, {"z", "3"}};
    for (int row = 1; row <= 5; ++row) {
      EXPECT_EQ((Texts{other->GetCellEx(1, row), other->GetCellEx(2, row)}),
                expected[static_cast<std::size_t>(row - 1)])
          << "row " << row;
    }
    // The grouped grid still shows the count.
    EXPECT_EQ(grouped->Cells(1, 1), std::string("A") + (*c.countFormat != 0 ? " [1]" : " (1)"));
    fw::TMemoryStream stream;
    grouped->WriteGridStream(&stream);
    stream.SetPosition(0);
    auto* read = Make<TVxStringGrid>();
    read->ReadGridStream(&stream);
    EXPECT_EQ(read->GetRawCellText(1, 1), "A");
    EXPECT_EQ(read->GetRawCellText(1, 3), "B");
    grouped->Free();
    other->Free();
    read->Free();
  }
}

TEST_F(ClipboardTest, ColumnGrowthAtTheLastColumn) {
  for (const bool grow : {true, false}) {
    SCOPED_TRACE(grow);
    grid_->SetColCount(6);
    grid_->Navigation()->SetAllowClipboardColGrow(grow);
    int lines = 0;
    int fields = 0;
    grid_->PasteText(5, 1, lines, fields, "a\tb\tc");
    EXPECT_EQ(grid_->ColCount(), grow ? 8 : 6);
    EXPECT_EQ(grid_->Cells(5, 1), "a");
    EXPECT_EQ(grow ? grid_->Cells(7, 1) : std::string("c"), "c");
  }
}

// Rows added by a text paste under a floating footer: a footer of the last-row style owns the last row, which
// stays last with its text, also when the paste begins on it (every line goes into a row added above it, and
// an empty text adds none); a footer of another style owns no row, and a line pasted into the last row stays.
TEST_F(ClipboardTest, RowsGrownUnderAFloatingFooterKeepEveryPastedLine) {
  struct Case {
    const char* name;
    TFooterStyle style;
    int firstRow;  // the pasted lines land in column 1 from here on
    int keptRow;   // where the text of the last row's column 2 ends
    int rows;
  };
  const Case cases[] = {
      {"last-row footer: the paste stops above it", fsFixedLastRow, 5, 8, 9},
      {"last-row footer: a paste on the footer row goes above it", fsFixedLastRow, 7, 10, 11},
      {"column preview footer: the last row is pasted into", fsColumnPreview, 6, 7, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->FloatingFooter()->SetVisible(false);
    grid_->SetRowCount(8);
    grid_->ClearAll();
    grid_->SetCells(2, 7, "kept");
    grid_->FloatingFooter()->SetFooterStyle(c.style);
    grid_->FloatingFooter()->SetVisible(true);
    int lines = 0;
    int fields = 0;
    grid_->PasteText(1, c.firstRow, lines, fields, "a\r\nb\r\nc");
    EXPECT_EQ(grid_->RowCount(), c.rows);
    EXPECT_EQ(Column(1, c.firstRow, c.firstRow + 2), (Texts{"a", "b", "c"}));
    EXPECT_EQ(grid_->Cells(2, c.keptRow), "kept");
  }
  // An empty text pasted on the footer row adds no row.
  grid_->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  const int rows = grid_->RowCount();
  int lines = 0;
  int fields = 0;
  grid_->PasteText(1, rows - 1, lines, fields, "");
  EXPECT_EQ(grid_->RowCount(), rows);
  grid_->FloatingFooter()->SetVisible(false);
}

// Ctrl+V of a cell block that grows the grid follows the same rule as the text: a last-row footer's row stays
// below the block, with its own texts, and a footer of another style owns no row, so the block is pasted into the
// last row, whose other cells keep their texts where they are.
TEST_F(ClipboardTest, ACellBlockGrowingTheRowsUnderAFloatingFooterLandsAsTheTextWould) {
  struct Case {
    const char* name;
    TFooterStyle style;
    int keptRow;  // where the last row's column 2 ends
    int rows;
  };
  const Case cases[] = {
      {"last-row footer: the block lands above it", fsFixedLastRow, 9, 10},
      {"column preview footer: the last row is pasted into", fsColumnPreview, 7, 9},
      {"custom preview footer: the last row is pasted into", fsCustomPreview, 7, 9},
  };
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Navigation()->SetAllowFmtClipboard(true);
  Form()->Show();
  grid_->SetFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->FloatingFooter()->SetVisible(false);
    grid_->SetRowCount(8);
    grid_->ClearAll();
    Fill(1, 1, {{"a"}, {"b"}, {"c"}});
    Select(1, 1, 1, 3);
    grid_->ClipboardCopySelection();
    grid_->SetCells(2, 7, "kept");
    grid_->SetCells(3, 6, "six");
    grid_->FloatingFooter()->SetFooterStyle(c.style);
    grid_->FloatingFooter()->SetVisible(true);
    Select(1, 6, 1, 6);
    PressWithControl(grid_, 'V');
    EXPECT_EQ(grid_->RowCount(), c.rows);
    EXPECT_EQ(Column(1, 6, 8), (Texts{"a", "b", "c"}));
    EXPECT_EQ(grid_->Cells(2, c.keptRow), "kept");
    EXPECT_EQ(grid_->Cells(3, 6), "six");
    for (int row = 0; row < grid_->RowCount(); ++row) {
      if (row != c.keptRow) {
        EXPECT_EQ(grid_->Cells(2, row), "") << row;
      }
    }
  }
  grid_->FloatingFooter()->SetVisible(false);
}

// With every normal row removed the selection is parked outside the grid: Ctrl+V has no cell to paste at and
// adds no row (which would stay empty with the current cell outside the grid).
TEST_F(ClipboardTest, CtrlVWithEveryNormalRowRemovedAddsNoRow) {
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->SetFixedRowAlways(true);
  grid_->Handle();
  grid_->RemoveRows(1, grid_->RowCount() - 1);
  ASSERT_EQ(grid_->RowCount(), 1);
  const fw::TGridRect parked = grid_->Selection();
  ASSERT_TRUE(parked.Left >= grid_->ColCount() || parked.Top >= grid_->RowCount());
  PutText("a\tb\r\nc\td\r\n");
  PressWithControl(grid_, 'V');
  EXPECT_EQ(grid_->RowCount(), 1);
  EXPECT_EQ(grid_->Cells(1, 0), "");
}

// With every normal row filtered out the current cell waits on the header row the grid keeps: Ctrl+V of a cell
// block leaves the column titles and the rows as they are. Rows a program adds then come below the header,
// also while a floating footer is shown (its row is not the header).
TEST_F(ClipboardTest, WithEveryNormalRowFilteredOutThePasteLeavesTheHeaderRow) {
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->SetFixedRowAlways(true);
  grid_->FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid_->FloatingFooter()->SetVisible(true);
  grid_->Handle();
  Fill(1, 0, {{"title", "name"}, {"a", "b"}, {"c", "d"}});
  Select(1, 1, 2, 2);
  grid_->ClipboardCopySelection();
  FilterOutEveryNormalRow();
  ASSERT_EQ(grid_->RowCount(), 1);
  ASSERT_EQ(grid_->Row(), 0);
  PressWithControl(grid_, 'V');
  EXPECT_EQ(grid_->RowCount(), 1);
  EXPECT_EQ(grid_->Cells(1, 0), "title");
  EXPECT_EQ(grid_->Cells(2, 0), "name");

  grid_->AddRow();
  ASSERT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(grid_->Cells(1, 0), "title");
  EXPECT_EQ(grid_->Cells(1, 1), "");
  grid_->FloatingFooter()->SetVisible(false);
}

// A footer row as well: the filter leaves the current cell on it, and Ctrl+V, of text or of a cell block, leaves
// the footer as it is.
TEST_F(ClipboardTest, WithEveryNormalRowFilteredOutThePasteLeavesTheFooterRow) {
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->SetFixedRowAlways(true);
  grid_->SetFixedFooters(1);
  grid_->Handle();
  Fill(1, 0, {{"title", "name"}, {"a", "b"}, {"c", "d"}});
  Fill(1, 7, {{"total", "sum"}});
  for (const bool cellBlock : {false, true}) {
    SCOPED_TRACE(cellBlock ? "cell block" : "text");
    grid_->Navigation()->SetAllowFmtClipboard(cellBlock);
    Select(1, 1, 2, 2);
    grid_->ClipboardCopySelection();
    FilterOutEveryNormalRow();
    ASSERT_EQ(grid_->RowCount(), 2);
    ASSERT_EQ(grid_->Row(), 1);
    PressWithControl(grid_, 'V');
    EXPECT_EQ(grid_->RowCount(), 2);
    EXPECT_EQ(Column(1, 0, 1), (std::vector<std::string>{"title", "total"}));
    EXPECT_EQ(grid_->Cells(2, 1), "sum");
    grid_->SetFilterActive(false);
    grid_->Filter()->Clear();
  }
}

TEST_F(ClipboardTest, WithoutEditingTextIsNotPastedButCellsAre) {
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing});
  int lines = 0;
  int fields = 0;
  EXPECT_EQ(grid_->PasteText(1, 1, lines, fields, "x"), 0);
  EXPECT_EQ(grid_->Cells(1, 1), "");

  grid_->Navigation()->SetAllowFmtClipboard(true);
  grid_->SetCells(3, 3, "cell");
  grid_->CopyRangeToClipboard(TGridRect{3, 3, 3, 3}, false);
  EXPECT_EQ(grid_->PasteClipboardAt(1, 1, lines, fields), 1);
  EXPECT_EQ(grid_->Cells(1, 1), "cell");
}

TEST_F(ClipboardTest, SmartPasteContinuesSeriesAndPatterns) {
  const std::string jan15 = fw::DateToStr(fw::EncodeDate(2024, 1, 15));
  const std::string feb15 = fw::DateToStr(fw::EncodeDate(2024, 2, 15));
  const std::string jan30 = fw::DateToStr(fw::EncodeDate(2024, 1, 30));
  const std::string jan31 = fw::DateToStr(fw::EncodeDate(2024, 1, 31));
  struct Case {
    const char* name;
    std::string text;
    Texts expected;
  };
  const Case cases[] = {
      {"whole numbers", "1\r\n3\r\n", {"1", "3", "5", "7", "9"}},
      {"fractions, every cell in FloatFormat", "1.5\r\n2\r\n", {"1.50", "2.00", "2.50", "3.00", "3.50"}},
      {"months, keeping the day",
       jan15 + "\r\n" + feb15 + "\r\n",
       {jan15, feb15, fw::DateToStr(fw::EncodeDate(2024, 3, 15)), fw::DateToStr(fw::EncodeDate(2024, 4, 15)),
        fw::DateToStr(fw::EncodeDate(2024, 5, 15))}},
      {"days",
       jan30 + "\r\n" + jan31 + "\r\n",
       {jan30, jan31, fw::DateToStr(fw::EncodeDate(2024, 2, 1)), fw::DateToStr(fw::EncodeDate(2024, 2, 2)),
        fw::DateToStr(fw::EncodeDate(2024, 2, 3))}},
      {"a pattern", "a\r\nb\r\n", {"a", "b", "a", "b", "a"}},
  };
  grid_->Navigation()->SetAllowSmartClipboard(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->ClearAll();
    PutText(c.text);
    Select(1, 1, 1, 5);
    grid_->ClipboardPasteSelection();
    EXPECT_EQ(Column(1, 1, 5), c.expected);
  }
}

TEST_F(ClipboardTest, SmartPasteOfOneValueFillsTheSelectionWithEvents) {
  grid_->Navigation()->SetAllowSmartClipboard(true);
  int before = 0;
  grid_->OnClipboardBeforePasteCell = [&](fw::TObject*, int col, int row, std::string& value, bool& allow) {
    ++before;
    if (col == 2 && row == 2) allow = false;
    if (col == 2 && row == 1) value = "changed";
  };
  PutText("v");
  Select(1, 1, 2, 2);
  grid_->ClipboardPasteSelection();
  EXPECT_EQ(grid_->Cells(1, 1), "v");
  EXPECT_EQ(grid_->Cells(1, 2), "v");
  EXPECT_EQ(grid_->Cells(2, 1), "changed");
  EXPECT_EQ(grid_->Cells(2, 2), "");
  // The text paste asks for the top-left cell, the fill for the three others, and the repeat paste of a
  // one-line, one-field text once more for the second row and the second column.
  EXPECT_EQ(before, 6);
}

// A smart paste by Ctrl+V is one change: the paste and the fills it is made of are told by one OnCellsChanged
// that covers every cell they changed and no cell outside the selection, by the real columns (a hidden column
// left of them moves the shown ones), or by none where every cell held what the paste gives it.
TEST_F(ClipboardTest, ASmartPasteTellsTheCellsItChangedOnceOrNothing) {
  struct Case {
    const char* name;
    std::string text;
    fw::TGridRect selection;  // shown columns
    std::vector<Texts> held;  // the selection's rows as the paste finds them
    std::optional<fw::TRect> changed;  // the cells that change, by shown columns
  };
  const Case cases[] = {
      {"one value over cells holding it", "v", {1, 1, 2, 2}, {{"v", "v"}, {"v", "v"}}, std::nullopt},
      {"one value over one other cell", "v", {1, 1, 2, 2}, {{"v", "v"}, {"v", "w"}}, fw::TRect{2, 2, 2, 2}},
      {"one value over other cells", "v", {1, 1, 2, 2}, {{"a", "b"}, {"c", "d"}}, fw::TRect{1, 1, 2, 2}},
      {"a series over itself", "1\r\n3\r\n", {1, 1, 1, 5}, {{"1"}, {"3"}, {"5"}, {"7"}, {"9"}}, std::nullopt},
      {"a series over other numbers past its start", "1\r\n3\r\n", {1, 1, 1, 5}, {{"1"}, {"3"}, {"5"}, {"0"}, {"0"}},
       fw::TRect{1, 4, 1, 5}},
      {"a pattern over itself", "a\r\nb\r\n", {1, 1, 1, 5}, {{"a"}, {"b"}, {"a"}, {"b"}, {"a"}}, std::nullopt},
      {"a pattern whose pasted cells change", "a\r\nb\r\n", {1, 1, 1, 5}, {{"x"}, {"b"}, {"a"}, {"b"}, {"a"}},
       fw::TRect{1, 1, 1, 1}},
      {"a line pasted again into every row, held already", "p\tq", {1, 1, 2, 3}, {{"p", "q"}, {"p", "q"}, {"p", "q"}},
       std::nullopt},
      {"a line pasted again into every row", "p\tq", {1, 1, 2, 3}, {{"p", "q"}, {"p", "q"}, {"p", "x"}},
       fw::TRect{2, 3, 2, 3}},
  };
  grid_->Navigation()->SetAllowClipboardShortCuts(true);
  grid_->Navigation()->SetAllowSmartClipboard(true);
  grid_->Handle();
  for (const bool hidden : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (hidden ? ", column 1 hidden" : ""));
      if (grid_->NumHiddenColumns() > 0) grid_->UnHideColumnsAll();
      grid_->ClearAll();
      if (hidden) grid_->HideColumn(1);
      for (std::size_t r = 0; r < c.held.size(); ++r) {
        for (std::size_t k = 0; k < c.held[r].size(); ++k) {
          grid_->SetCells(grid_->DisplToRealCol(c.selection.Left + static_cast<int>(k)),
                          c.selection.Top + static_cast<int>(r), c.held[r][k]);
        }
      }
      PutText(c.text);
      Select(c.selection.Left, c.selection.Top, c.selection.Right, c.selection.Bottom);
      std::vector<fw::TRect> reports;
      grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { reports.push_back(r); };
      PressWithControl(grid_, 'V');
      grid_->OnCellsChanged = nullptr;
      ASSERT_EQ(reports.size(), c.changed ? 1u : 0u);
      if (c.changed) {
        const fw::TRect& told = reports[0];
        const auto covers = [&told](int left, int top, int right, int bottom) {
          return told.Left <= left && told.Top <= top && told.Right >= right && told.Bottom >= bottom;
        };
        EXPECT_TRUE(covers(grid_->DisplToRealCol(c.changed->Left), c.changed->Top,
                           grid_->DisplToRealCol(c.changed->Right), c.changed->Bottom));
        EXPECT_TRUE(grid_->DisplToRealCol(c.selection.Left) <= told.Left && c.selection.Top <= told.Top &&
                    grid_->DisplToRealCol(c.selection.Right) >= told.Right && c.selection.Bottom >= told.Bottom);
      }
    }
  }
}

TEST_F(ClipboardTest, CutClearsOnlyEditableCellsAndReportsTheChangeOnce) {
  Fill(1, 1, {{"a", "b"}, {"c", "d"}});
  grid_->GetCellProperties(2, 2)->ReadOnly = true;
  std::vector<fw::TRect> reports;
  grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { reports.push_back(r); };
  Select(1, 1, 2, 2);
  grid_->ClipboardCutSelection();
  EXPECT_EQ(fw::Clipboard()->AsText(), "a\tb\r\nc\td\r\n");
  EXPECT_FALSE(grid_->LastClipboardCopy);
  EXPECT_EQ(grid_->Cells(1, 1), "");
  EXPECT_EQ(grid_->Cells(2, 1), "");
  EXPECT_EQ(grid_->Cells(1, 2), "");
  EXPECT_EQ(grid_->Cells(2, 2), "d");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Left, 1);
  EXPECT_EQ(reports[0].Top, 1);
  EXPECT_EQ(reports[0].Right, 2);
  EXPECT_EQ(reports[0].Bottom, 2);
}

// A cut or paste tells its change once, by the real columns it changed (a hidden column left of them moves the
// shown ones), and tells nothing where no cell changed: empty cells cut, the cells' own texts pasted back. A
// whole grid's cell block clears the grid and lays the block in: one change, told over the cells it changed.
TEST_F(ClipboardTest, ACutOrPasteTellsTheCellsItChangedByTheirRealColumnsOrNothing) {
  // A cut of the two cells, "x\ty" pasted as text, the grid's own cell block of "x" and "y" pasted by the user, or
  // the whole grid copied while those cells held "x" and "y", pasted by the user. A look: the cells' font colour
  // (0: no properties), of the block's cells and of the cells it lands on.
  enum class Way { Cut, Text, Block, WholeGrid };
  struct Case {
    const char* name;
    const char* held;  // the texts of shown cells (1, 1) and (2, 1)
    Way way;
    bool told;
    fw::TColor blockLook = 0;
    fw::TColor heldLook = 0;
  };
  const Case cases[] = {
      {"texts cut", "a", Way::Cut, true},
      {"empty cells cut", "", Way::Cut, false},
      {"other texts pasted", "a", Way::Text, true},
      {"the same texts pasted", "x", Way::Text, false},
      {"a cell block of other texts pasted", "a", Way::Block, true},
      {"a cell block of the same texts pasted", "x", Way::Block, false},
      {"a whole grid of other texts pasted", "a", Way::WholeGrid, true},
      {"a whole grid of the same texts pasted", "x", Way::WholeGrid, false},
      {"a cell block of the same texts and looks pasted", "x", Way::Block, false, 0x0000FF, 0x0000FF},
      {"a cell block of the same texts in another look pasted", "x", Way::Block, true, 0x0000FF, 0xFF0000},
  };
  grid_->Navigation()->SetAllowFmtClipboard(true);
  // The whole grid is then its normal cells, which a selection can hold.
  grid_->SaveFixedCells = false;
  for (const bool hidden : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (hidden ? ", column 1 hidden" : ""));
      if (grid_->NumHiddenColumns() > 0) grid_->UnHideColumnsAll();
      if (hidden) grid_->HideColumn(1);
      const int first = grid_->DisplToRealCol(1);
      const int last = grid_->DisplToRealCol(2);
      if (c.way == Way::WholeGrid) {
        grid_->SetCells(first, 1, "x");
        grid_->SetCells(last, 1, "y");
        Select(grid_->FixedCols(), grid_->FixedRows(), grid_->ColCount() - 1, grid_->RowCount() - 1);
        grid_->ClipboardCopySelection();
      }
      grid_->SetCells(first, 1, std::string(c.held) == "x" ? "x" : c.held);
      grid_->SetCells(last, 1, std::string(c.held) == "x" ? "y" : c.held);
      grid_->FreeAllCellProps();
      for (const int col : {first, last}) {
        if (c.heldLook != 0) grid_->GetCellProperties(col, 1)->FontColor = c.heldLook;
        if (c.blockLook != 0) grid_->GetCellProperties(col, 3)->FontColor = c.blockLook;
      }
      if (c.way == Way::Block) {
        grid_->SetCells(first, 3, "x");
        grid_->SetCells(last, 3, "y");
        Select(1, 3, 2, 3);
        grid_->ClipboardCopySelection();
      }
      std::vector<fw::TRect> reports;
      grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { reports.push_back(r); };
      if (c.way == Way::Cut) {
        Select(1, 1, 2, 1);
        grid_->ClipboardCutSelection();
      } else if (c.way == Way::Text) {
        int lines = 0;
        int fields = 0;
        grid_->PasteText(1, 1, lines, fields, "x\ty");
      } else {
        Select(1, 1, 1, 1);
        grid_->ClipboardPasteSelection();
      }
      EXPECT_EQ(grid_->Cells(first, 1), c.way == Way::Cut ? "" : "x");
      EXPECT_EQ(grid_->Cells(last, 1), c.way == Way::Cut ? "" : "y");
      ASSERT_EQ(reports.size(), c.told ? 1u : 0u);
      if (c.told) {
        EXPECT_EQ(reports[0].Left, first);
        EXPECT_EQ(reports[0].Right, last);
        EXPECT_EQ(reports[0].Top, 1);
        EXPECT_EQ(reports[0].Bottom, 1);
      }
      grid_->OnCellsChanged = nullptr;
    }
  }
}

// A cell left over from a merged area whose base row was removed shows and reads as a cell of its own: a cell block
// of the same text and look pasted over it (its own, copied; or a plain cell's) changes nothing the user sees, and
// tells nothing; another text is told.
TEST_F(ClipboardTest, APasteOverACellLeftFromAMergedAreaTellsOnlyARealChange) {
  struct Case {
    const char* name;
    int copiedRow;        // the row of column 2 copied (1: the left-over cell itself)
    const char* copied;   // its text
    bool told;
  };
  const Case cases[] = {
      {"its own cell block", 1, "ab", false},
      {"a plain cell of the same text", 4, "ab", false},
      {"a plain cell of another text", 4, "cd", true},
  };
  grid_->Navigation()->SetAllowFmtClipboard(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->FreeAllCellProps();
    grid_->SetRowCount(8);
    grid_->SetCells(2, 1, "base");
    grid_->SetCells(2, 2, "ab");
    grid_->MergeCells(2, 1, 1, 2);
    grid_->RemoveRows(1, 1);
    // The area's second cell, now on row 1, still marks itself part of an area whose base is gone.
    ASSERT_EQ(grid_->Cells(2, 1), "ab");
    ASSERT_TRUE(grid_->HasCellProperties(2, 1));
    ASSERT_FALSE(grid_->GetCellProperties(2, 1)->IsBaseCell);
    ASSERT_EQ(grid_->BaseCellOf(2, 1), (fw::TPoint{2, 1}));
    grid_->SetCells(2, 4, c.copied);
    Select(2, c.copiedRow, 2, c.copiedRow);
    grid_->ClipboardCopySelection();
    std::vector<fw::TRect> reports;
    grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { reports.push_back(r); };
    Select(2, 1, 2, 1);
    grid_->ClipboardPasteSelection();
    grid_->OnCellsChanged = nullptr;
    EXPECT_EQ(grid_->Cells(2, 1), c.copied);
    EXPECT_EQ(reports.size(), c.told ? 1u : 0u);
  }
}

// A paste handler that raises stops a paste of text where it is: the cells written before it are the paste's
// change all the same, told once over them before the exception goes on; a stop before any cell changed tells
// nothing.
TEST_F(ClipboardTest, APasteAHandlerStopsTellsTheCellsItChangedBeforeTheStop) {
  struct Case {
    const char* name;
    bool afterPaste;  // the handler after each cell is written, else the one before
    int raisingCall;
    const char* first;  // cells (1, 1) .. (3, 1) as the stop leaves them
    const char* second;
    const char* third;
    bool told;
  };
  const Case cases[] = {
      {"stopped before the first cell", false, 1, "a", "b", "c", false},
      {"stopped before the second cell", false, 2, "x", "b", "c", true},
      {"stopped after the second cell", true, 2, "x", "y", "c", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(1, 1, {{"a", "b", "c"}});
    int calls = 0;
    const auto raise = [&] {
      if (++calls == c.raisingCall) throw fw::Exception("stopped");
    };
    grid_->OnClipboardBeforePasteCell = nullptr;
    grid_->OnClipboardAfterPasteCell = nullptr;
    if (c.afterPaste) {
      grid_->OnClipboardAfterPasteCell = [&](fw::TObject*, int, int, const std::string&) { raise(); };
    } else {
      grid_->OnClipboardBeforePasteCell = [&](fw::TObject*, int, int, std::string&, bool&) { raise(); };
    }
    std::vector<fw::TRect> reports;
    grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& r) { reports.push_back(r); };
    int lines = 0;
    int fields = 0;
    EXPECT_THROW(grid_->PasteText(1, 1, lines, fields, "x\ty\tz"), fw::Exception);
    EXPECT_EQ(Texts({grid_->Cells(1, 1), grid_->Cells(2, 1), grid_->Cells(3, 1)}), Texts({c.first, c.second, c.third}));
    ASSERT_EQ(reports.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(reports[0].Left, 1);
      EXPECT_EQ(reports[0].Top, 1);
      EXPECT_EQ(reports[0].Right, std::string(c.second) == "y" ? 2 : 1);
      EXPECT_EQ(reports[0].Bottom, 1);
    }
    grid_->OnCellsChanged = nullptr;
  }
  grid_->OnClipboardBeforePasteCell = nullptr;
  grid_->OnClipboardAfterPasteCell = nullptr;
}

TEST(MeasurePasteTextTest, ColumnsAndRowExtent) {
  struct Case {
    const char* text;
    int columns;
    int rows;
  };
  const Case cases[] = {
      {"a", 1, 0}, {"a\tb\tc", 3, 0}, {"a\tb\r\nc\r\n", 2, 1}, {"a\r\nb\r\nc", 1, 2}, {"a\r\n\r\nb", 1, 1},
      {"\"a\r\nb\"\tc\r\nd", 2, 1}, {"\"a\tb\"\r\nc", 1, 1},
  };
  auto* grid = fw::Create<TVxStringGrid>(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fw::TPoint size{};
    grid->MeasurePasteText(c.text, size);
    EXPECT_EQ(size.X, c.columns);
    EXPECT_EQ(size.Y, c.rows);
  }
  grid->Free();
}

}  // namespace
}  // namespace ui::testing
