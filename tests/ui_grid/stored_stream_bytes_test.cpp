// The bytes of the grid's two streams of its own cells, held to what the grid wrote when the fixtures were taken:
// a varied grid (8-bit, wide and long texts, line breaks, empty cells, check boxes with and without text, a radio
// list, image indexes, a bitmap, merged areas, a node, a hidden row and a hidden column) as a whole-grid cell
// block, as a part of one and as the whole-grid text stream with and without its fixed cells, kept in
// fixtures/stored_streams/; and a plain grid of 70,000 rows (its cell block's row positions wrap past 65535),
// kept as the length and a hash of each stream. Each stream read back gives the grid's cells again, so what an
// older build stored reads the same, and what this build writes reads the same in an older one.
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

std::string StoredStreamPath(const std::string& name) { return std::string(STORED_STREAMS) + "/" + name + ".bin"; }

std::string StoredStream(const std::string& name) {
  std::ifstream file(StoredStreamPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string StreamBytes(fw::TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

// Where two byte strings first differ, for a failure that says where to look.
std::string FirstDifference(const std::string& got, const std::string& stored) {
  std::size_t at = 0;
  while (at < got.size() && at < stored.size() && got[at] == stored[at]) ++at;
  if (at == got.size() && at == stored.size()) return "";
  return "the bytes differ from offset " + std::to_string(at) + " on (" + std::to_string(got.size()) +
         " bytes written, " + std::to_string(stored.size()) + " stored)";
}

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The 70,000-row grid's streams as the grid wrote them.
constexpr std::int64_t kLargeCellBlockBytes = 11279087;
constexpr std::uint64_t kLargeCellBlockHash = 0x55b4b355af1e3b62;
constexpr std::int64_t kLargeTextStreamBytes = 2774441;
constexpr std::uint64_t kLargeTextStreamHash = 0x1b6b9b4912294c66;

class StoredStreamBytesTest : public fw::testing::StdControlTest {
 public:
  // A grid with no window: a cell block carries the writing grid's window handle.
  TVxStringGrid* WindowlessGrid(int cols, int rows) {
    auto* grid = fw::Create<TVxStringGrid>(Form());
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    return grid;
  }

  TCellGraphic* Graphic(TVxStringGrid* grid, int col, int row, TCellType type) {
    TCellGraphic* graphic = grid->CreateCellGraphic(col, row);
    graphic->CellType = type;
    return graphic;
  }

  // 8 x 8 with a fixed row and column; row 5 and column 6 hidden.
  TVxStringGrid* VariedGrid() {
    TVxStringGrid* grid = WindowlessGrid(8, 8);
    for (int col = 0; col < 8; ++col) grid->SetCells(col, 0, "H" + std::to_string(col));
    for (int row = 1; row < 8; ++row) grid->SetCells(0, row, "R" + std::to_string(row));
    grid->SetCells(1, 1, "plain");
    grid->SetCells(2, 1, std::string(300, 'L'));
    grid->SetCellBrushColor(3, 1, 0x00C0FF);
    grid->GetCellProperties(3, 1)->FontStyle.Include(fw::fsBold);
    grid->SetCellWideText(4, 1, L"\x0416\x20AC\x4E2D ok");
    grid->SetCells(5, 1, "x\"y,z\r\nnext");
    grid->SetCells(7, 1, "lone\rcr and 100%");
    Graphic(grid, 1, 2, ctCheckBox)->CellBoolean = true;
    grid->SetCells(2, 2, "chk");
    Graphic(grid, 2, 2, ctCheckBox)->CellBoolean = false;
    auto* items = fw::Create<fw::TStringList>();
    items->Add("one");
    items->Add("two");
    TCellGraphic* radio = Graphic(grid, 3, 2, ctRadio);
    radio->CellContent = items;
    radio->CellCreated = true;
    radio->CellIndex = 1;
    auto* indexes = new TIntList(4, 2);
    indexes->Add(4);
    indexes->Add(7);
    TCellGraphic* images = Graphic(grid, 4, 2, ctImages);
    images->CellContent = indexes;
    images->CellCreated = true;
    auto* bitmap = fw::Create<fw::TBitmap>();
    bitmap->SetSize(3, 2);
    bitmap->Canvas()->SetPixels(1, 1, 0x00FF00);
    grid->SetCells(5, 2, "pic");
    TCellGraphic* picture = Graphic(grid, 5, 2, ctBitmap);
    picture->CellContent = bitmap;
    picture->CellCreated = true;
    grid->SetCells(1, 3, "base");
    grid->MergeCells(1, 3, 2, 1);
    grid->SetCells(3, 3, "big");
    grid->MergeCells(3, 3, 2, 2);
    grid->SetCells(1, 4, "\xE9t\xE9");
    grid->SetCells(7, 4, "%0D%\x01\x08\x09");
    grid->SetCells(2, 5, "hidden row");
    grid->SetCells(6, 6, "hidden column");
    grid->SetCells(1, 7, "last");
    grid->SetCells(7, 7, "\xFF");
    grid->AddNode(6, 2);
    grid->HideRows(5, 5);
    grid->HideColumn(6);
    return grid;
  }

  // 3 columns x 70,000 rows of short numbers, every seventh cell empty, a long text every thousandth row.
  TVxStringGrid* LargeGrid() {
    constexpr int kRows = 70000;
    TVxStringGrid* grid = WindowlessGrid(3, kRows);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < 3; ++col) {
        const int n = row * 3 + col;
        if (n % 7 == 3) continue;
        grid->SetCells(col, row, row % 1000 == 999 && col == 1 ? std::string(260 + row % 50, 'w') : std::to_string(n));
      }
    }
    return grid;
  }
};

// What the shown cell (col, row) holds: its text, and the kind and state of its graphic.
std::string ShownCell(TVxStringGrid* grid, int col, int row) {
  const int real = grid->DisplToRealCol(col);
  std::string cell = grid->Cells(real, row);
  if (const TCellGraphic* graphic = grid->GetCellGraphic(real, row)) {
    cell += " [kind " + std::to_string(static_cast<int>(graphic->CellType)) + (graphic->CellBoolean ? ", set" : "") +
            ", index " + std::to_string(graphic->CellIndex) + "]";
  }
  return cell;
}

TEST_F(StoredStreamBytesTest, WhatTheGridWritesIsTheBytesItStoredBefore) {
  TVxStringGrid* grid = VariedGrid();
  struct TCase {
    const char* stored;
    std::function<void(fw::TMemoryStream&)> write;
  };
  const TCase cases[] = {
      {"varied-whole-cell-block",
       [&](fw::TMemoryStream& s) {
         grid->WriteCellBlock(TGridRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1}, &s);
       }},
      {"varied-part-cell-block",
       [&](fw::TMemoryStream& s) {
         grid->WriteCellBlock(TGridRect{1, 1, 5, 4}, &s);
       }},
      {"varied-text-stream", [&](fw::TMemoryStream& s) { grid->WriteGridStream(&s); }},
      {"varied-normal-cells-text-stream",
       [&](fw::TMemoryStream& s) {
         grid->SaveFixedCells = false;
         grid->WriteGridStream(&s);
         grid->SaveFixedCells = true;
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string stored = StoredStream(c.stored);
    ASSERT_FALSE(stored.empty());
    fw::TMemoryStream stream;
    c.write(stream);
    EXPECT_EQ(FirstDifference(StreamBytes(stream), stored), "");
  }
}

TEST_F(StoredStreamBytesTest, ALargeGridsStreamsKeepTheirLengthAndHash) {
  TVxStringGrid* grid = LargeGrid();
  fw::TMemoryStream block;
  grid->WriteCellBlock(TGridRect{0, 0, 2, grid->RowCount() - 1}, &block);
  EXPECT_EQ(block.Size(), kLargeCellBlockBytes);
  EXPECT_EQ(Fnv1a(StreamBytes(block)), kLargeCellBlockHash);
  fw::TMemoryStream text;
  grid->WriteGridStream(&text);
  EXPECT_EQ(text.Size(), kLargeTextStreamBytes);
  EXPECT_EQ(Fnv1a(StreamBytes(text)), kLargeTextStreamHash);

  // Both read back cell for cell, the cell block's rows past 65535 at their places.
  for (const bool cellBlock : {true, false}) {
    SCOPED_TRACE(cellBlock ? "cell block" : "text stream");
    TVxStringGrid* target = WindowlessGrid(3, 2);
    fw::TMemoryStream& stream = cellBlock ? block : text;
    stream.SetPosition(0);
    if (cellBlock) {
      target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
    } else {
      target->ReadGridStream(&stream);
    }
    ASSERT_EQ(target->RowCount(), grid->RowCount());
    int wrong = 0;
    for (int row = 0; row < grid->RowCount() && wrong < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (target->GetRawCellText(col, row) == grid->GetRawCellText(col, row)) continue;
        ADD_FAILURE() << "cell (" << col << ", " << row << ") reads back as \"" << target->GetRawCellText(col, row)
                      << "\"";
        ++wrong;
      }
    }
  }
}

TEST_F(StoredStreamBytesTest, WhatWasStoredReadsBackAsTheGridShowedIt) {
  TVxStringGrid* source = VariedGrid();
  const int cols = source->ColCount();
  const int rows = source->RowCount();
  for (const char* stored : {"varied-whole-cell-block", "varied-text-stream"}) {
    SCOPED_TRACE(stored);
    const std::string bytes = StoredStream(stored);
    fw::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    stream.SetPosition(0);
    TVxStringGrid* target = WindowlessGrid(2, 2);
    target->Multilinecells = true;
    const bool cellBlock = std::string(stored).find("cell-block") != std::string::npos;
    if (cellBlock) {
      target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
    } else {
      target->ReadGridStream(&stream);
    }
    EXPECT_EQ(stream.Position(), stream.Size());
    ASSERT_EQ(target->ColCount(), cols);
    ASSERT_EQ(target->RowCount(), rows);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        SCOPED_TRACE("cell (" + std::to_string(col) + ", " + std::to_string(row) + ")");
        // The text stream carries a check box's state as its text, and no graphic.
        if (!cellBlock && source->GetCellGraphic(source->DisplToRealCol(col), row) != nullptr) continue;
        const std::string expected =
            cellBlock ? ShownCell(source, col, row) : source->Cells(source->DisplToRealCol(col), row);
        EXPECT_EQ(cellBlock ? ShownCell(target, col, row) : target->Cells(col, row), expected);
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
