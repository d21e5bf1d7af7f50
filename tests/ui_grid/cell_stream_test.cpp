// The binary cell stream: the records a block is made of, their bytes, and placing a block in another grid.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/classes/writer.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/fixtures/icon_file_bytes.h"
#include "tests/ui_grid/fixtures/stored_cell_block.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// The class names of the records in a stream, in order.
std::vector<std::string> RecordClasses(fw::TMemoryStream& stream) {
  const std::string bytes(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
  std::vector<std::string> classes;
  for (std::size_t at = bytes.find("TVC1"); at != std::string::npos; at = bytes.find("TVC1", at + 4)) {
    const auto length = static_cast<unsigned char>(bytes[at + 4]);
    classes.push_back(bytes.substr(at + 5, length));
  }
  return classes;
}

class CellStreamTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    source_ = Make<TVxStringGrid>();
    target_ = Make<TVxStringGrid>();
    for (TVxStringGrid* grid : {source_, target_}) {
      grid->SetColCount(8);
      grid->SetRowCount(8);
    }
  }
  TCellGraphic* Graphic(int col, int row, TCellType type, fw::TObject* content, bool created = true) {
    source_->SetCells(col, row, "g" + std::to_string(col));
    TCellGraphic* graphic = source_->CreateCellGraphic(col, row);
    graphic->CellType = type;
    graphic->CellCreated = created;
    if (type == ctIcon) {
      graphic->CellIconContent = content;
    } else {
      graphic->CellContent = content;
    }
    return graphic;
  }
  void Write(const TGridRect& rect, fw::TMemoryStream& stream) {
    source_->WriteCellBlock(rect, &stream);
    stream.SetPosition(0);
  }
  TVxStringGrid* source_ = nullptr;
  TVxStringGrid* target_ = nullptr;
};

TEST_F(CellStreamTest, EveryGraphicKindTravelsWithItsOwnedObjectIntoAnotherGrid) {
  auto* bitmap = fw::Create<fw::TBitmap>();
  bitmap->SetSize(3, 2);
  bitmap->Canvas()->SetPixels(1, 1, 0x00FF00);
  Graphic(1, 1, ctBitmap, bitmap)->CellTransparent = true;
  auto* glyph = fw::Create<fw::TBitmap>();
  glyph->SetSize(5, 4);
  Graphic(2, 1, ctBitButton, glyph)->CellText = "Go";
  auto* icon = fw::Create<fw::TIcon>();
  fw::TMemoryStream ico;
  const std::string icoBytes = IconFileBytes();
  ico.WriteBuffer(icoBytes.data(), static_cast<std::int32_t>(icoBytes.size()));
  ico.SetPosition(0);
  icon->LoadFromStream(&ico);
  Graphic(3, 1, ctIcon, icon);
  auto* items = fw::Create<fw::TStringList>();
  items->Add("one");
  items->Add("two");
  Graphic(1, 2, ctRadio, items)->CellIndex = 1;
  auto* indexes = new TIntList(2, 2);
  indexes->Add(4);
  indexes->Add(7);
  Graphic(2, 2, ctImages, indexes);
  auto* picture = fw::Create<fw::TPicture>();
  picture->Bitmap()->SetSize(6, 7);
  Graphic(3, 2, ctPicture, picture)->CellAngle = psStretch;
  auto* filePicture = fw::Create<TFilePicture>();
  EXPECT_ANY_THROW(filePicture->SetFilename("Z:\\nowhere\\missing.bmp"));
  Graphic(1, 3, ctFilePicture, filePicture);
  TCellGraphic* check = Graphic(2, 3, ctCheckBox, nullptr, false);
  check->CellBoolean = true;
  check->CellValue = 2.5;
  source_->GetCellProperties(3, 3)->FontName = "Arial";

  fw::TMemoryStream stream;
  Write(TGridRect{1, 1, 3, 3}, stream);
  target_->LoadCellsFromBinStream(fw::TPoint{4, 2}, &stream);
  // The source's objects go; the target has copies of its own.
  source_->ClearAll();

  auto graphicAt = [&](int col, int row) { return target_->GetCellGraphic(col + 3, row + 1); };
  EXPECT_EQ(target_->Cells(4, 2), "g1");
  const auto* bmp = graphicAt(1, 1)->CellContent.As<fw::TBitmap>();
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->Width(), 3);
  EXPECT_EQ(const_cast<fw::TBitmap*>(bmp)->Canvas()->Pixels(1, 1), 0x00FF00);
  EXPECT_TRUE(graphicAt(1, 1)->CellTransparent);
  EXPECT_TRUE(graphicAt(1, 1)->CellCreated);
  EXPECT_EQ(graphicAt(2, 1)->CellType, ctBitButton);
  EXPECT_EQ(graphicAt(2, 1)->CellText, "Go");
  EXPECT_EQ(graphicAt(2, 1)->CellContent.As<fw::TBitmap>()->Height(), 4);
  const auto* loadedIcon = graphicAt(3, 1)->CellIconContent.As<fw::TIcon>();
  ASSERT_NE(loadedIcon, nullptr);
  EXPECT_FALSE(loadedIcon->Empty());
  EXPECT_EQ(loadedIcon->Width(), 2);
  const auto* radio = graphicAt(1, 2)->CellContent.As<fw::TStrings>();
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->CommaText(), "one,two");
  EXPECT_EQ(graphicAt(1, 2)->CellIndex, 1);
  const auto* images = graphicAt(2, 2)->CellContent.As<TIntList>();
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->CommaText(), "4,7");
  EXPECT_EQ(images->ColTag(), 5);
  EXPECT_EQ(images->RowTag(), 3);
  const auto* pic = graphicAt(3, 2)->CellContent.As<fw::TPicture>();
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->Width(), 6);
  EXPECT_EQ(graphicAt(3, 2)->CellAngle, psStretch);
  const auto* file = graphicAt(1, 3)->CellContent.As<TFilePicture>();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Filename(), "Z:\\nowhere\\missing.bmp");
  EXPECT_EQ(graphicAt(2, 3)->CellType, ctCheckBox);
  EXPECT_TRUE(graphicAt(2, 3)->CellBoolean);
  EXPECT_EQ(graphicAt(2, 3)->CellValue, 2.5);
  EXPECT_EQ(target_->GetCellProperties(6, 4)->FontName, "Arial");
  EXPECT_EQ(target_->GetCellGraphic(6, 4), nullptr);
}

TEST_F(CellStreamTest, RecordsFollowTheCellsPropertiesAndOwnedGraphics) {
  // (0,0) plain without properties; (1,0) properties only; (2,0) a bitmap the grid does not own;
  // (3,0) a check box, whose graphic travels without a further record; (4,0) an owned bitmap.
  source_->SetCells(0, 0, "plain");
  source_->GetCellProperties(1, 0)->ReadOnly = true;
  fw::TBitmap shared;
  Graphic(2, 0, ctBitmap, &shared, false);
  Graphic(3, 0, ctCheckBox, nullptr, false);
  Graphic(4, 0, ctBitmap, fw::Create<fw::TBitmap>());
  fw::TMemoryStream stream;
  Write(TGridRect{0, 0, 4, 0}, stream);
  const std::vector<std::string> expected{"TGridPropIO",    "TGridCellIO",     "TGridCellIO",    "TGridCellPropIO",
                                          "TGridCellIO",    "TGridCellPropIO", "TGridCellIO",    "TGridCellPropIO",
                                          "TGridGraphicIO", "TGridCellIO",     "TGridCellPropIO", "TGridGraphicIO",
                                          "TGridBMPIO"};
  EXPECT_EQ(RecordClasses(stream), expected);
}

TEST_F(CellStreamTest, AOneCellBlockHasTheseBytes) {
  auto* grid = fw::Create<TVxStringGrid>(nullptr);  // no window: the block's ID is 0
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetColWidths(1, 40);
  grid->SetRowHeights(2, 300);
  grid->SetCells(1, 2, "ab");
  fw::TMemoryStream stream;
  grid->WriteCellBlock(TGridRect{1, 2, 1, 2}, &stream);
  grid->Free();
  auto s = [](const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; };
  const std::string head = std::string("TVC1");
  const std::string expected =
      head + s("TGridPropIO") + s("") +
      s("ColCount") + std::string("\x02\x01", 2) + s("RowCount") + std::string("\x02\x01", 2) +
      s("ColWidths") + "\x06" + s("40") + s("RowHeights") + "\x06" + s("300") +
      s("FullGrid") + "\x08" + s("ID") + std::string("\x02\x00", 2) + std::string("\0\0", 2) +
      head + s("TGridCellIO") + s("") + s("Col") + std::string("\x02\x01", 2) + s("Row") +
      std::string("\x02\x02", 2) + s("Cell") + "\x06" + s("ab") + s("HasProp") + "\x08" + std::string("\0\0", 2);
  EXPECT_EQ(std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size())),
            expected);
}

TEST_F(CellStreamTest, MergedCellsCarryTheBaseTextAndTheBlockLandsRelativeToItsFirstCell) {
  source_->SetCells(3, 5, "base");
  source_->MergeCells(3, 5, 2, 1);
  source_->SetCells(3, 6, "below");
  fw::TMemoryStream stream;
  Write(TGridRect{3, 5, 4, 6}, stream);
  target_->LoadCellsFromBinStream(fw::TPoint{0, 1}, &stream);
  EXPECT_EQ(target_->GetRawCellText(0, 1), "base");
  EXPECT_EQ(target_->GetRawCellText(1, 1), "base");
  EXPECT_EQ(target_->Cells(0, 2), "below");
  EXPECT_EQ(target_->Cells(1, 2), "");
}

// A block read back in its place changes nothing, also an area whose lower rows are hidden: its base's spans
// reach past the rows shown, and were cut to the grid and the area split, its covered cell taking the base's text.
TEST_F(CellStreamTest, ABlockReadBackInItsPlaceKeepsAnAreaWhoseRowsAreHidden) {
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row < 8; ++row) source_->SetCells(col, row, std::to_string(col) + "," + std::to_string(row));
  }
  source_->MergeCells(1, 5, 2, 3);  // columns 1 .. 2, rows 5 .. 7
  source_->HideRows(6, 7);           // the grid shows rows 0 .. 5, the area's base last
  source_->GetCellProperties(1, 4)->FontSize = 14;
  fw::TMemoryStream stream;
  Write(TGridRect{1, 4, 2, 5}, stream);
  source_->LoadCellsFromBinStream(fw::TPoint{1, 4}, &stream);
  EXPECT_EQ(source_->BaseCellOf(2, 5), (fw::TPoint{1, 5}));
  EXPECT_EQ(source_->CellSpan(1, 5), (fw::TPoint{1, 2}));
  EXPECT_EQ(source_->GetRawCellText(2, 5), "2,5");
  source_->UnhideRows(6, 7);
  for (int col = 1; col <= 2; ++col) {
    for (int row = 5; row <= 7; ++row) {
      EXPECT_EQ(source_->BaseCellOf(col, row), (fw::TPoint{1, 5})) << col << ", " << row;
      EXPECT_EQ(source_->GetRawCellText(col, row), std::to_string(col) + "," + std::to_string(row))
          << col << ", " << row;
    }
  }
}

// Rows travel as 16 bits: a block taller than 65536 rows wraps more than once and must still land each row
// on its own, whole-grid or placed at a point.
TEST_F(CellStreamTest, ABlockOfMoreThan65536RowsLandsEveryRowInItsPlace) {
  constexpr int kRows = 140000;
  source_->SetColCount(1);
  source_->SetRowCount(kRows);
  for (int row = 0; row < kRows; ++row) source_->SetRawCellText(0, row, std::to_string(row));
  for (const bool wholeGrid : {true, false}) {
    SCOPED_TRACE(wholeGrid ? "whole grid" : "a block placed at row 2");
    fw::TMemoryStream stream;
    Write(wholeGrid ? TGridRect{0, 0, 0, kRows - 1} : TGridRect{0, 1, 0, kRows - 1}, stream);
    target_->SetColCount(1);
    target_->SetRowCount(kRows + 2);
    target_->LoadCellsFromBinStream(fw::TPoint{0, wholeGrid ? 0 : 2}, &stream);
    const int shift = wholeGrid ? 0 : 1;
    for (const int row : {1, 65535, 65536, 65537, 131072, kRows - 1}) {
      EXPECT_EQ(target_->GetRawCellText(0, row + shift), std::to_string(row)) << "row " << row;
    }
  }
}

TEST_F(CellStreamTest, AWholeGridBlockResizesTheTargetAndAMalformedOneLeavesItAlone) {
  source_->SetColCount(3);
  source_->SetRowCount(2);
  source_->SetColWidths(2, 77);
  source_->SetRowHeights(1, 33);
  source_->SetCells(2, 1, "last");
  fw::TMemoryStream stream;
  Write(TGridRect{0, 0, 2, 1}, stream);
  target_->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
  EXPECT_EQ(target_->ColCount(), 3);
  EXPECT_EQ(target_->RowCount(), 2);
  EXPECT_EQ(target_->ColWidths(2), 77);
  EXPECT_EQ(target_->RowHeights(1), 33);
  EXPECT_EQ(target_->Cells(2, 1), "last");

  // A header whose width list is one short; widths and heights no grid gives (below -1, which would hide the
  // column or row, or past what a drag of a border gives, which would stretch it).
  const struct {
    const char* name;
    const char* widths;
    const char* heights;
  } damaged[] = {{"a width list one short", "10,20", "30"},
                 {"a width below -1", "10,-99,20", "30"},
                 {"a width past a drag's", "10,32768,20", "30"},
                 {"a height below -1", "10,20,30", "-99"},
                 {"a height past a drag's", "10,20,30", "40000"}};
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.name);
    auto* header = fw::Create<TGridPropIO>(nullptr);
    header->ColCount = 3;
    header->RowCount = 1;
    header->ColWidths = c.widths;
    header->RowHeights = c.heights;
    header->FullGrid = true;
    fw::TMemoryStream bad;
    fw::TWriter(&bad).WriteComponent(header);
    header->Free();
    bad.SetPosition(0);
    EXPECT_THROW(target_->LoadCellsFromBinStream(fw::TPoint{0, 0}, &bad), fw::EReadError);
    EXPECT_EQ(target_->ColCount(), 3);
    EXPECT_EQ(target_->RowCount(), 2);
    EXPECT_EQ(target_->Cells(2, 1), "last");
    EXPECT_EQ(target_->ColWidths(2), 77);
    EXPECT_EQ(target_->RowHeights(1), 33);
  }
}

// Counts that a painter steps through, as another program's block may claim them: a rating of more stars than
// a cell lays out, a node level deeper than any grid nests, refused with the whole block (the grid as it was);
// the largest count a grid lays out still travels.
TEST_F(CellStreamTest, ABlockClaimingCountsNoCellHoldsIsRefusedWhole) {
  const struct {
    const char* name;
    int stars;
    int level;
    bool taken;
  } cases[] = {{"2147483647 stars", 2147483647, 0, false},
               {"one star past the most", kMostRatingStars + 1, 0, false},
               {"the most stars", kMostRatingStars, 0, true},
               {"a level of 2147483647", 5, 2147483647, false},
               {"a level of -2147483648", 5, -2147483647 - 1, false},
               {"a level below 0", 5, -1, true},
               {"the deepest level", 5, kDeepestNodeLevel, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    source_->SetCells(1, 1, "2.5");
    TCellGraphic* rating = source_->CreateCellGraphic(1, 1);
    rating->CellType = ctRating;
    rating->CellAngle = c.stars;
    source_->GetCellProperties(2, 1);
    source_->SetCellNodeLevel(TRealCol{2}, TDisplRow{1}, c.level);
    fw::TMemoryStream stream;
    Write(TGridRect{1, 1, 2, 1}, stream);
    target_->SetCells(3, 3, "before");
    if (c.taken) {
      target_->LoadCellsFromBinStream(fw::TPoint{3, 3}, &stream);
      EXPECT_EQ(target_->Cells(3, 3), "2.5");
      EXPECT_TRUE(target_->IsRating(3, 3));
      target_->ClearAll();
    } else {
      EXPECT_THROW(target_->LoadCellsFromBinStream(fw::TPoint{3, 3}, &stream), fw::EReadError);
      EXPECT_EQ(target_->Cells(3, 3), "before");
      EXPECT_FALSE(target_->IsRating(3, 3));
    }
    source_->SetCellNodeLevel(TRealCol{2}, TDisplRow{1}, 0);
  }
}

// Without SaveFixedCells the whole grid is its normal cells: read anywhere, they replace the reading grid's
// normal cells, which keeps its fixed cells and takes the counts with them; with the fixed cells the block
// replaces the whole grid from (0, 0). Either way the reading point does not shift the cells.
TEST_F(CellStreamTest, AWholeGridBlockLandsInItsOwnPlaceWithOrWithoutTheFixedCells) {
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row < 8; ++row) source_->SetCells(col, row, std::to_string(col) + ":" + std::to_string(row));
  }
  source_->SetColWidths(7, 41);
  for (const bool fixedSaved : {false, true}) {
    SCOPED_TRACE(fixedSaved ? "with the fixed cells" : "the normal cells");
    source_->SaveFixedCells = fixedSaved;
    fw::TMemoryStream stream;
    Write(fixedSaved ? TGridRect{0, 0, 7, 7} : TGridRect{1, 1, 7, 7}, stream);  // 8 x 8, one fixed row and column
    EXPECT_TRUE(ReadCellBlockHeader(&stream).FullGrid);
    auto* target = Make<TVxStringGrid>();
    target->SetColCount(3);
    target->SetRowCount(12);
    target->SetCells(0, 0, "header");
    target->SetCells(2, 9, "gone");
    stream.SetPosition(0);
    target->LoadCellsFromBinStream(fw::TPoint{2, 3}, &stream);
    EXPECT_EQ(target->ColCount(), 8);
    EXPECT_EQ(target->RowCount(), 8);
    EXPECT_EQ(target->Cells(0, 0), fixedSaved ? "0:0" : "header");
    EXPECT_EQ(target->Cells(1, 1), "1:1");
    EXPECT_EQ(target->Cells(7, 7), "7:7");
    EXPECT_EQ(target->ColWidths(7), 41);
    target->SetRowCount(12);
    EXPECT_EQ(target->Cells(2, 9), "");
  }
}

TEST_F(CellStreamTest, AnEmptyListAfterAnotherCellsListReadsEmpty) {
  auto* items = fw::Create<fw::TStringList>();
  items->Add("one");
  Graphic(1, 1, ctRadio, items);
  Graphic(2, 1, ctImages, new TIntList(2, 1));
  fw::TMemoryStream stream;
  Write(TGridRect{1, 1, 2, 1}, stream);
  target_->LoadCellsFromBinStream(fw::TPoint{1, 1}, &stream);
  const auto* images = target_->GetCellGraphic(2, 1)->CellContent.As<TIntList>();
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->Count(), 0);
}

TEST_F(CellStreamTest, ProgressOfAWriteRunsFromZeroToAHundred) {
  source_->SetRowCount(30);
  std::vector<int> progress;
  source_->OnFileProgress = [&](fw::TObject*, std::int16_t p) { progress.push_back(p); };
  fw::TMemoryStream stream;
  Write(TGridRect{0, 10, 0, 20}, stream);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_EQ(progress.size(), 11u);
}


// A block written before reads into the same cells, through a memory stream (read in place) and through any
// other stream alike.
TEST_F(CellStreamTest, ABlockStoredBeforeReadsTheSame) {
  // A stream of another class than the memory stream: the reader takes its bytes through the stream's calls.
  class TOtherStream : public fw::TMemoryStream {};
  fw::TMemoryStream memory;
  TOtherStream other;
  for (fw::TMemoryStream* stream : std::initializer_list<fw::TMemoryStream*>{&memory, &other}) {
    SCOPED_TRACE(stream == &memory ? "memory stream" : "another stream");
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(8);
    grid->SetRowCount(8);
    stream->WriteBuffer(kStoredCellBlock.data(), static_cast<std::int32_t>(kStoredCellBlock.size()));
    stream->SetPosition(0);
    grid->LoadCellsFromBinStream(fw::TPoint{1, 1}, stream);
    EXPECT_EQ(stream->Position(), stream->Size());

    EXPECT_EQ(grid->Cells(1, 1), "plain");
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    EXPECT_EQ(grid->Cells(2, 1), std::string(300, 'L'));
    EXPECT_EQ(grid->Cells(3, 1), "");
    const TCellProperties* props = grid->GetCellProperties(3, 1);
    EXPECT_EQ(props->BrushColor(), 0x00C0FF);
    EXPECT_TRUE(props->FontStyle.Contains(fw::fsBold));
    EXPECT_FALSE(props->FontStyle.Contains(fw::fsItalic));
    EXPECT_EQ(props->Alignment, fw::taCenter);
    EXPECT_TRUE(props->ReadOnly);

    const TCellGraphic* check = grid->GetCellGraphic(1, 2);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->CellType, ctCheckBox);
    EXPECT_TRUE(check->CellBoolean);
    EXPECT_EQ(check->CellValue, 2.5);
    const TCellGraphic* radio = grid->GetCellGraphic(2, 2);
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->CellContent.As<fw::TStrings>(), nullptr);
    EXPECT_EQ(radio->CellContent.As<fw::TStrings>()->CommaText(), "one,two");
    EXPECT_EQ(radio->CellIndex, 1);
    const TCellGraphic* images = grid->GetCellGraphic(3, 2);
    ASSERT_NE(images, nullptr);
    ASSERT_NE(images->CellContent.As<TIntList>(), nullptr);
    EXPECT_EQ(images->CellContent.As<TIntList>()->CommaText(), "4,7");

    EXPECT_EQ(grid->GetRawCellText(1, 3), "base");
    EXPECT_EQ(grid->GetRawCellText(2, 3), "base");
    EXPECT_EQ(grid->GetCellProperties(1, 3)->CellSpanX, 1);
    EXPECT_EQ(grid->Cells(3, 3), "x\"y,z\r\nnext");
  }
}

// The cell records a block's writer and reader take in place are the component writer's records of the same values,
// byte for byte, and read back; a record of another form is left to the component reader.
TEST(CellRecordTest, RecordsInPlaceAreTheComponentWritersAndReadBack) {
  const struct {
    std::uint16_t col;
    std::uint16_t row;
    std::string text;
    bool hasProp;
  } cases[] = {{0, 0, "", false},
               {127, 128, "x", true},
               {32767, 32768, std::string(255, 'a'), false},
               {65535, 200, std::string(256, 'b'), true},
               {5, 65535, std::string("a\0\xE9", 3), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + ", " + std::to_string(c.row) + ", " + std::to_string(c.text.size()));
    auto* io = fw::Create<TGridCellIO>(nullptr);
    io->Col = c.col;
    io->Row = c.row;
    io->Cell = c.text;
    io->HasProp = c.hasProp;
    fw::TMemoryStream written;
    fw::TWriter(&written).WriteComponent(io);
    io->Free();
    std::string bytes;
    AppendCellRecord(bytes, c.col, c.row, c.text, c.hasProp);
    EXPECT_EQ(bytes, std::string(static_cast<const char*>(written.Memory()), static_cast<size_t>(written.Size())));
    std::size_t at = 0;
    TCellRecordView read;
    ASSERT_TRUE(TakeCellRecord(bytes, at, read));
    EXPECT_EQ(at, bytes.size());
    EXPECT_EQ(read.col, c.col);
    EXPECT_EQ(read.row, c.row);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.hasProp, c.hasProp);
    // Cut anywhere, the record is no longer taken in place.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
      std::size_t from = 0;
      EXPECT_FALSE(TakeCellRecord(std::string_view(bytes).substr(0, cut), from, read));
      EXPECT_EQ(from, 0u);
    }
  }
}

// Records of other forms than the writer's (another property order, a wide text, a name's other case, a 64-bit
// number, a component name) read as the component reader reads them, among records taken in place; a property a
// record leaves out keeps the value the record before gave it, whichever way that one was read.
TEST_F(CellStreamTest, CellRecordsOfOtherFormsReadAmongTheWritersOwn) {
  const auto record = [](const std::string& name, const std::string& properties) {
    return std::string("TVC1\x0bTGridCellIO", 16) + static_cast<char>(name.size()) + name + properties +
           std::string("\0\0", 2);
  };
  const std::string hasNoProp = "\x07HasProp\x08";
  std::string cells;
  AppendCellRecord(cells, 1, 1, "first", false);
  cells += record("",
                  "\x03Row\x02\x01\x03"
                  "Col\x02\x02\x04"
                  "Cell\x06\x03two" +
                      hasNoProp);
  cells += record("", std::string("\x03"
                                  "Col\x02\x01\x03Row\x02\x02\x04"
                                  "Cell\x0e\x02\0\0\0w\0"
                                  "d\0",
                                  26) +
                          hasNoProp);
  cells += record("", std::string("\x03"
                                  "Col\x0f\x02\0\0\0\0\0\0\0\x03Row\x02\x02\x04"
                                  "cell\x06\x01z",
                                  27) +
                          hasNoProp);
  AppendCellRecord(cells, 2, 3, "also", false);
  AppendCellRecord(cells, 1, 3, "fast", false);
  cells += record("name",
                  "\x03Row\x02\x04\x04"
                  "Cell\x06\x04kept" +
                      hasNoProp);
  AppendCellRecord(cells, 2, 4, "last", false);
  auto* header = fw::Create<TGridPropIO>(nullptr);
  header->ColCount = 2;
  header->RowCount = 4;
  fw::TMemoryStream stream;
  fw::TWriter(&stream).WriteComponent(header);
  header->Free();
  stream.WriteBuffer(cells.data(), static_cast<std::int32_t>(cells.size()));
  stream.SetPosition(0);
  target_->LoadCellsFromBinStream(fw::TPoint{1, 1}, &stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  const std::vector<std::vector<std::string>> expected{
      {"first", "two"}, {"wd", "z"}, {"fast", "also"}, {"kept", "last"}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 2; ++col) {
      EXPECT_EQ(target_->Cells(col + 1, row + 1), expected[static_cast<size_t>(row)][static_cast<size_t>(col)])
          << "cell (" << col + 1 << ", " << row + 1 << ")";
    }
  }
}

TEST(CellObjectStreamTest, AReferenceBeyond32BitsTravelsAsZero) {
  EXPECT_EQ(CellObjectToStream(nullptr), 0);
  EXPECT_EQ(CellObjectToStream(reinterpret_cast<fw::TObject*>(std::uintptr_t{0x80001000u})),
            static_cast<std::int32_t>(0x80001000u));
  if constexpr (sizeof(void*) > 4) {
    EXPECT_EQ(CellObjectToStream(reinterpret_cast<fw::TObject*>(std::uintptr_t{0x1} << 33 | 0x10)), 0);
  }
}

}  // namespace
}  // namespace ui::testing
