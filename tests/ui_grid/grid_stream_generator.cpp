/*
 * Builds random input for reading grids: binary blocks of component records from DrawCellBlock,
 * and line-based text from DrawGridStream. Both draw a kind of damage, or none, and return the
 * bytes with a name for that choice. A block is one header record followed by its cells row by
 * row, where flags in one record announce whether another follows it. While writing, both
 * functions also collect the text expected at each position, and hand it over with the sizes only
 * for input marked readable. Randomness comes solely from the passed generator, so adding or
 * moving a draw changes what later draws give for the same seed.
 */
#include "tests/ui_grid/grid_stream_generator.h"

#include <algorithm>
#include <map>
#include <utility>

#include "framework/classes/stringlist.h"
#include "framework/classes/writer.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/picture.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/core/file_picture.h"

namespace ui::testing {
namespace {

// Both ends are included, and low must not exceed high, since the distribution is undefined for an
// empty range.
int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
// True with probability 1/n, so n must be at least 1; OneIn(random, 1) is true every time.
bool OneIn(std::mt19937& random, int n) { return Between(random, 1, n) == 1; }

// The result refers into choices. When a temporary vector is passed, use or copy the value within
// the same expression.
template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices) {
  // An empty list would ask Between for the range 0 to -1, so choices must hold at least one
  // entry.
  return choices[static_cast<std::size_t>(Between(random, 0, static_cast<int>(choices.size()) - 1))];
}

std::string RandomBytes(std::mt19937& random, int count) {
  std::string bytes;
  // Zero bytes are kept, because the string carries its own length. A count of 0 gives an empty
  // string.
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(Between(random, 0, 255));
  return bytes;
}

// The draw runs from 0 to 6 but only 0 to 4 have a case, so the short "t" form takes 5 and 6 and
// comes up twice as often as each other form.
std::string DrawText(std::mt19937& random) {
  switch (Between(random, 0, 6)) {
    case 0: return std::string();
    case 1: return "line one\r\nline two";
    case 2: return "<b>bold</b> and <a href=\"x\">a link</a>";
    case 3: return std::string(static_cast<std::size_t>(Between(random, 100, 3000)), 'w');
    case 4: return RandomBytes(random, Between(random, 1, 20));
    default: return "t" + std::to_string(Between(random, 0, 99999));
  }
}

// The IO components of one block, freed with it.
struct TRecords {
  // The components are created without an owner, so nothing but the destructor here frees them.
  // One set serves a whole block and is refilled for each cell, which means a value left unset
  // would carry over from the cell before.
  explicit TRecords(TBaseGrid* grid)
      : header(fw::Create<TGridPropIO>(nullptr)),
        cell(fw::Create<TGridCellIO>(nullptr)),
        props(fw::Create<TGridCellPropIO>(nullptr, grid)),
        graphic(fw::Create<TGridGraphicIO>(nullptr)),
        bitmap(fw::Create<TGridBMPIO>(nullptr)),
        strings(fw::Create<TGridSLIO>(nullptr)),
        picture(fw::Create<TGridPicIO>(nullptr)),
        filePicture(fw::Create<TGridFilePicIO>(nullptr)) {}
  ~TRecords() {
    for (fw::TComponent* c : std::initializer_list<fw::TComponent*>{header, cell, props, graphic, bitmap, strings,
                                                                     picture, filePicture}) {
      c->Free();
    }
  }
  // A copy would hold the same pointers and free the components a second time.
  TRecords(const TRecords&) = delete;
  TRecords& operator=(const TRecords&) = delete;
  TGridPropIO* header;
  TGridCellIO* cell;
  TGridCellPropIO* props;
  TGridGraphicIO* graphic;
  TGridBMPIO* bitmap;
  TGridSLIO* strings;
  TGridPicIO* picture;
  TGridFilePicIO* filePicture;
};

std::string Joined(const std::vector<int>& values) {
  std::string text;
  // The comma goes before every value but the first: {10, 0, 25} gives "10,0,25", and an empty
  // list gives an empty string.
  for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(values[i]);
  return text;
}

// DrawCellBlock casts a number from 0 up to kRandomBytes to this type, so the values must stay
// contiguous and kRandomBytes must stay last, or later entries would never be drawn.
enum class BlockFault {
  kIntact,
  kMerged,
  kDamagedSpans,
  kNotCreated,
  kTruncated,
  kWrongCounts,
  kLyingSizes,
  kLyingPositions,
  kFlippedBytes,
  kRandomBytes,
};

const char* FaultName(BlockFault fault) {
  switch (fault) {
    case BlockFault::kIntact: return "intact";
    case BlockFault::kMerged: return "merged";
    case BlockFault::kDamagedSpans: return "damaged spans";
    case BlockFault::kNotCreated: return "objects not created";
    case BlockFault::kTruncated: return "truncated";
    case BlockFault::kWrongCounts: return "wrong counts";
    case BlockFault::kLyingSizes: return "lying sizes";
    case BlockFault::kLyingPositions: return "lying positions";
    case BlockFault::kFlippedBytes: return "flipped bytes";
    default: return "random bytes";
  }
}

// The graphic of a cell, with the record of the object its type carries (for kNotCreated the graphic record
// says it did not make that object).
void WriteGraphic(std::mt19937& random, TRecords& io, fw::TWriter& writer, bool notCreated) {
  // This is the graphic held by the shared record, so the assignments below replace what the
  // previous cell left in it.
  TCellGraphic* graphic = io.graphic->CellGraphic();
  static const std::vector<TCellType> types{ctBitmap, ctCheckBox, ctRadio,  ctImages, ctPicture, ctFilePicture,
                                            ctBitButton, ctProgress, ctRotated, ctNode, ctButton, ctComment,
                                            ctRating, ctDataCheckBox, ctImageList, ctProgressPie};
  graphic->CellType = Pick(random, types);
  // A graphic that does not own its bitmap, list or picture travels only as the writer sends it: without the
  // graphic record at all. Here the record says the object was made, unless that is the fault drawn.
  graphic->CellCreated = !notCreated;
  // One time in three the index comes from a wide range with negatives; otherwise it stays within
  // 0 to 3.
  graphic->CellIndex = OneIn(random, 3) ? Between(random, -100000, 100000) : Between(random, 0, 3);
  graphic->CellAngle = Between(random, -720, 720);
  graphic->CellBoolean = OneIn(random, 2);
  // Dividing by 7.0 yields values that mostly have no exact decimal or binary form, such as 10 /
  // 7.0 = 1.428571...
  graphic->CellValue = Between(random, -1000, 1000) / 7.0;
  graphic->CellText = OneIn(random, 2) ? DrawText(random) : std::string();
  writer.WriteComponent(io.graphic);
  // The object record must come directly after the graphic record and match its type. Types
  // without a case here end with the graphic record. For kNotCreated the object record is still
  // written, so it contradicts CellCreated.
  switch (graphic->CellType) {
    case ctBitmap:
    case ctBitButton:
      io.bitmap->Bitmap()->SetSize(Between(random, 1, 9), Between(random, 1, 9));
      // Both sides are at least 1, so pixel (0, 0) exists at every size drawn.
      io.bitmap->Bitmap()->Canvas()->SetPixels(0, 0, static_cast<fw::TColor>(Between(random, 0, 0xFFFFFF)));
      writer.WriteComponent(io.bitmap);
      break;
    case ctRadio:
    case ctImages:
      // The list still holds the entries of an earlier cell, which would otherwise be written
      // again here.
      io.strings->Strings()->Clear();
      // The count is drawn once, when the loop starts; 0 leaves an empty list, which is written
      // too.
      for (int i = Between(random, 0, 5); i > 0; --i) {
        // Image indexes are numbers (a list with other entries is a damaged block, refused whole).
        const bool index = graphic->CellType == ctImages;
        io.strings->Strings()->Add(index ? std::to_string(Between(random, -9, 99)) : DrawText(random));
      }
      writer.WriteComponent(io.strings);
      break;
    case ctPicture:
      io.picture->Picture()->Bitmap()->SetSize(Between(random, 1, 12), Between(random, 1, 12));
      writer.WriteComponent(io.picture);
      break;
    case ctFilePicture:
      // A throw must not leave this function, since the graphic record is already in the stream
      // and the record of its object has to follow.
      try {
        io.filePicture->Picture()->SetFilename("Z:\\nowhere\\" + std::to_string(Between(random, 0, 99)) + ".bmp");
      } catch (...) {
        // The name stays without a size.
      }
      writer.WriteComponent(io.filePicture);
      break;
    default:
      break;
  }
}

// The property record of a cell at (c, r) of the block; span is what a merge asks of it (base cell spans, or
// the offsets of a covered cell), {-1, -1} for none.
void WriteProps(std::mt19937& random, TRecords& io, fw::TWriter& writer, bool base, int spanX, int spanY,
                BlockFault fault) {
  TCellPropertiesRecord* props = io.props->CellProperties();
  props->IsBaseCell = base;
  props->CellSpanX = spanX;
  props->CellSpanY = spanY;
  // The damage replaces the spans passed in for about half of the cells, so sound and damaged
  // spans mix in one block. The list holds 0 twice, which makes it twice as likely as any other
  // entry.
  if (fault == BlockFault::kDamagedSpans && OneIn(random, 2)) {
    static const std::vector<int> spans{-70000, -5, -2, -1, 0, 0, 1, 2, 3, 9, 40, 65535, 2000000000};
    props->IsBaseCell = OneIn(random, 2);
    props->CellSpanX = Pick(random, spans);
    props->CellSpanY = Pick(random, spans);
  }
  props->SetBrushColor(static_cast<fw::TColor>(Between(random, 0, 0xFFFFFF)));
  props->FontColor = static_cast<fw::TColor>(Between(random, 0, 0xFFFFFF));
  // Size, name and border each leave their usual range about one time in five, independently of
  // each other.
  props->FontSize = OneIn(random, 5) ? Between(random, -500, 5000) : Between(random, 6, 20);
  props->FontName = OneIn(random, 5) ? std::string(static_cast<std::size_t>(Between(random, 30, 300)), 'F') : "Arial";
  props->BorderWidth = OneIn(random, 5) ? Between(random, -50, 500) : Between(random, 0, 3);
  props->ReadOnly = OneIn(random, 3);
  props->NodeLevel = Between(random, -3, 9);
  const bool graphic = fault == BlockFault::kNotCreated || OneIn(random, 2);
  // HasGraphic has to agree with whether WriteGraphic runs below, as it tells that a graphic
  // record comes next. kNotCreated forces it, because its damage lies in the graphic record.
  io.props->HasGraphic = graphic;
  writer.WriteComponent(io.props);
  if (graphic) WriteGraphic(random, io, writer, fault == BlockFault::kNotCreated);
}

std::vector<std::uint8_t> Bytes(fw::TMemoryStream& stream) {
  const auto* data = static_cast<const std::uint8_t*>(stream.Memory());
  // Copies the contents, so the result outlives the stream.
  return std::vector<std::uint8_t>(data, data + stream.Size());
}

}  // namespace

TDrawnInput DrawCellBlock(std::mt19937& random, TBaseGrid* grid) {
  const auto fault = static_cast<BlockFault>(Between(random, 0, static_cast<int>(BlockFault::kRandomBytes)));
  TDrawnInput drawn;
  drawn.fault = FaultName(fault);
  if (fault == BlockFault::kRandomBytes) {
    // Half of these inputs begin with text naming the header class before the noise starts. The
    // hex escape ends at the T, which is not a hex digit.
    std::string bytes = (OneIn(random, 2) ? std::string("TVC1\x0BTGridPropIO") : std::string()) +
                        RandomBytes(random, Between(random, 0, 400));
    drawn.bytes.assign(bytes.begin(), bytes.end());
    return drawn;
  }

  TRecords io(grid);
  fw::TMemoryStream stream;
  fw::TWriter writer(&stream);
  const int cols = Between(random, 1, 6);
  const int rows = Between(random, 1, 6);
  const bool fullGrid = OneIn(random, 5);
  // Where the block was copied from: positions are 16 bits, so a block near the end wraps.
  const int firstCol = fullGrid ? 0 : (OneIn(random, 6) ? 65533 : Between(random, 0, 40));
  const int firstRow = fullGrid ? 0 : (OneIn(random, 6) ? 65534 : Between(random, 0, 40));

  TGridPropIO& header = *io.header;
  header.ColCount = cols;
  header.RowCount = rows;
  std::vector<int> widths;
  std::vector<int> heights;
  for (int c = 0; c < cols; ++c) widths.push_back(Between(random, 0, 120));
  for (int r = 0; r < rows; ++r) heights.push_back(Between(random, 0, 60));
  header.FullGrid = fullGrid;
  header.ID = Between(random, 0, 1 << 20);
  if (fault == BlockFault::kWrongCounts) {
    // A third of the time the column count becomes 0, otherwise it moves by up to 3 and stops at
    // 0: cols 2 with a draw of -3 gives 0. The widths and cells still follow the real cols.
    header.ColCount = OneIn(random, 3) ? 0 : std::max(0, cols + Between(random, -3, 3));
    // If the column count came out unchanged, the row count is moved by a nonzero step, so at
    // least one count is wrong.
    header.RowCount = rows + (header.ColCount == cols ? Pick(random, std::vector<int>{-1, 1, 2}) : 0);
  }
  if (fault == BlockFault::kLyingSizes) {
    switch (Between(random, 0, 4)) {
      case 0: header.RowCount = 50000000; break;
      case 1: header.ColCount = 2000000000; header.RowCount = 2000000000; break;
      case 2: header.ColCount = -cols; break;
      // Leaves one width fewer than ColCount, so a single-column block has an empty width list.
      case 3: header.FullGrid = true; widths.pop_back(); break;
      default: header.FullGrid = true; heights.back() = Pick(random, std::vector<int>{-7, 99999, 2147483647}); break;
    }
  }
  // The lists are joined only now because the cases above may have shortened or changed them.
  header.ColWidths = Joined(widths);
  header.RowHeights = Joined(heights);
  writer.WriteComponent(&header);

  // A merged area inside the block, written as the writer does: the base's text in every cell of it.
  int mergeCol = -1;
  int mergeRow = -1;
  int mergeX = 0;
  int mergeY = 0;
  // A one-cell block has no room for a merge and stays without one.
  if (fault == BlockFault::kMerged && (cols > 1 || rows > 1)) {
    mergeCol = Between(random, 0, cols - 1);
    mergeRow = Between(random, 0, rows - 1);
    // mergeX and mergeY count the cells beyond the base, so the area stays inside the block: with
    // cols 5 and mergeCol 2, mergeX is at most 2 and the area ends at column 4 or before.
    mergeX = Between(random, 0, cols - 1 - mergeCol);
    mergeY = Between(random, 0, rows - 1 - mergeRow);
    // An area of one cell is no merge; mergeCol -1 marks that for the inMerge test below.
    if (mergeX == 0 && mergeY == 0) mergeCol = -1;
  }
  std::string mergeText;
  std::map<std::pair<int, int>, std::string> landing;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      TGridCellIO& cell = *io.cell;
      int col = firstCol + c;
      int row = firstRow + r;
      if (fault == BlockFault::kLyingPositions) {
        col = OneIn(random, 2) ? Between(random, 0, 65535) : col;
        row = OneIn(random, 2) ? Between(random, 0, 65535) : row;
      }
      // The cast keeps the low 16 bits, which is where positions past 65535 wrap to 0.
      cell.Col = static_cast<std::uint16_t>(col);
      cell.Row = static_cast<std::uint16_t>(row);
      const bool inMerge = mergeCol >= 0 && c >= mergeCol && c <= mergeCol + mergeX && r >= mergeRow &&
                           r <= mergeRow + mergeY;
      cell.Cell = DrawText(random);
      // The base is the top left cell of the area and cells are visited row by row, so mergeText
      // is set before a covered cell needs it.
      if (inMerge && (c != mergeCol || r != mergeRow)) cell.Cell = mergeText;
      if (inMerge && c == mergeCol && r == mergeRow) mergeText = cell.Cell;
      // Merge spans and the damage of these two faults travel in the property records, so such
      // cells must have one; other cells get one a third of the time.
      cell.HasProp = inMerge || fault == BlockFault::kDamagedSpans || fault == BlockFault::kNotCreated ||
                     OneIn(random, 3);
      writer.WriteComponent(&cell);
      // The reader takes the first cell as the origin (whole-grid blocks: (0, 0)), wrapping at 16 bits.
      landing[{c, r}] = cell.Cell;
      if (!cell.HasProp) continue;
      if (inMerge) {
        const bool base = c == mergeCol && r == mergeRow;
        // The base passes the size of the area, a covered cell its distance from the base. With
        // the base at (2, 1), cell (3, 2) passes 1 and 1.
        WriteProps(random, io, writer, base, base ? mergeX : c - mergeCol, base ? mergeY : r - mergeRow, fault);
      } else {
        WriteProps(random, io, writer, true, -1, -1, fault);
      }
    }
  }
  drawn.bytes = Bytes(stream);

  switch (fault) {
    case BlockFault::kTruncated:
      // The new length is at most the old size minus 1, so at least one byte is lost, and it may
      // be 0.
      drawn.bytes.resize(static_cast<std::size_t>(Between(random, 0, static_cast<int>(drawn.bytes.size()) - 1)));
      break;
    case BlockFault::kFlippedBytes:
      // A place can be hit twice, and a new byte can equal the old one, so fewer bytes than drawn
      // may really change.
      for (int i = Between(random, 1, 8); i > 0; --i) {
        drawn.bytes[static_cast<std::size_t>(Between(random, 0, static_cast<int>(drawn.bytes.size()) - 1))] =
            static_cast<std::uint8_t>(Between(random, 0, 255));
      }
      break;
    // For these four the header sizes and cell texts are as written, even where spans or graphics
    // are damaged, so the expected result can be given. The map yields the cells column by column.
    case BlockFault::kIntact:
    case BlockFault::kMerged:
    case BlockFault::kDamagedSpans:
    case BlockFault::kNotCreated:
      drawn.readable = true;
      drawn.fullGrid = fullGrid;
      drawn.colCount = cols;
      drawn.rowCount = rows;
      for (const auto& [at, text] : landing) drawn.cells.push_back(TLandingCell{at.first, at.second, text});
      break;
    default:
      break;
  }
  return drawn;
}

TDrawnInput DrawGridStream(std::mt19937& random) {
  TDrawnInput drawn;
  // Kinds 0 and 1 are both intact, so a quarter of the streams are; each other kind gets an
  // eighth.
  const int kind = Between(random, 0, 7);
  if (kind == 7) {
    drawn.fault = "random bytes";
    const std::string bytes = RandomBytes(random, Between(random, 0, 300));
    drawn.bytes.assign(bytes.begin(), bytes.end());
    return drawn;
  }
  const int cols = Between(random, 1, 8);
  const int rows = Between(random, 1, 8);
  // The stream starts with "cols,rows", then has one "cw column,width" line per column, then
  // "column,row,text" lines.
  std::string text = std::to_string(cols) + "," + std::to_string(rows) + "\r\n";
  for (int c = 0; c < cols; ++c) {
    text += "cw " + std::to_string(c) + "," + std::to_string(Between(random, 0, 150)) + "\r\n";
  }
  std::map<std::pair<int, int>, std::string> landing;
  // Positions may repeat. A later line replaces the earlier entry in landing, so the last text for
  // a cell is the expected one.
  for (int i = Between(random, 0, 12); i > 0; --i) {
    const int c = Between(random, 0, cols - 1);
    const int r = Between(random, 0, rows - 1);
    const std::string value = "v" + std::to_string(Between(random, 0, 9999));
    text += std::to_string(c) + "," + std::to_string(r) + "," + value + "\r\n";
    landing[{c, r}] = value;
  }
  switch (kind) {
    case 0:
    case 1: {
      drawn.fault = "intact";
      drawn.readable = true;
      // What follows a line of another form is not read.
      if (kind == 1) text += "END\r\n0,0,after\r\n";
      drawn.colCount = cols;
      drawn.rowCount = rows;
      for (const auto& [at, value] : landing) drawn.cells.push_back(TLandingCell{at.first, at.second, value});
      break;
    }
    case 2: {
      drawn.fault = "lying sizes";
      static const std::vector<std::string> sizes{"50000000,3", "3,50000000", "-1,4", "x,2", "2147483647,2147483647",
                                                  ",", "99999999999,1", "3"};
      // Only the size line is swapped: for "3,4\r\n" find gives 3, and the rest is taken from 5
      // on. That line is always present, so the search succeeds.
      text = Pick(random, sizes) + "\r\n" + text.substr(text.find("\r\n") + 2);
      break;
    }
    case 3: {
      drawn.fault = "cells outside";
      // Every column choice lies outside 0 to cols - 1, so the cell is outside even when the row
      // drawn is 0.
      text += std::to_string(Pick(random, std::vector<int>{-1, cols, 70000, -2147483647})) + "," +
              std::to_string(Pick(random, std::vector<int>{0, rows, -5, 2147483647})) + ",out\r\n";
      break;
    }
    case 4: {
      drawn.fault = "lying widths";
      // The bad line is added after the regular widths and cells, so what comes before it stays
      // well formed.
      text += "cw " + Pick(random, std::vector<std::string>{"-4,10", "999999,10", "1,-99", "1,99999999", "x,1", "1,"}) +
              "\r\n";
      break;
    }
    case 5: {
      drawn.fault = "truncated";
      // The size line keeps the text from being empty, so the upper bound is never negative and at
      // least one character is cut.
      text.resize(static_cast<std::size_t>(Between(random, 0, static_cast<int>(text.size()) - 1)));
      break;
    }
    default: {
      drawn.fault = "flipped bytes";
      for (int i = Between(random, 1, 6); i > 0; --i) {
        text[static_cast<std::size_t>(Between(random, 0, static_cast<int>(text.size()) - 1))] =
            static_cast<char>(Between(random, 0, 255));
      }
      break;
    }
  }
  // Copying by range keeps zero bytes that the flips may have put in the text.
  drawn.bytes.assign(text.begin(), text.end());
  return drawn;
}

}  // namespace ui::testing
