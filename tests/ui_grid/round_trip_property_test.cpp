// A property of the grid's own formats: random tables (empty cells, blanks at the ends, delimiters, quotes, CR,
// LF, CR LF, TAB, the escaping's own characters, markup with "<", ">" and "&" that are text, non-ASCII and
// wide texts, 64 KB cells, rows whose last cells are empty) go through every format and come back cell for
// cell: the whole-grid text stream into a fresh grid
// and into the same one, CopyFromGrid and Assign, the binary cell stream into a fresh grid and into the same
// one, the clipboard's cell format and plain text through Ctrl+C, Ctrl+X and Ctrl+V into another grid and
// into the same one, and a CSV file as a spreadsheet saves it (with and without a UTF-8 byte-order mark and a
// header line the load skips) through LoadCSVFile, also a file of the header rows alone. Every transform the
// grid applies and takes back gives back every cell too: the search highlight and its removal, a filter
// switched on and off, a row and a column hidden and shown, grouping and ungrouping (with counts or
// summaries), a node contracted and expanded, a sort and UnSort, and a find of every match. A table that
// fails is shrunk to the smallest table that still fails, which the failure shows. scripts/soak.sh runs it
// as the source "grid-round-trips" (tests/support/soak_run.h).
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/test_files.h"
#include "tests/support/soak_run.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/io/delimited_text.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::SoakRun;

// What a format can carry: the streams any byte and wide texts; the clipboard's plain text no zero character
// (its text ends at the first) and nothing the copy converts on purpose (HTML with an end tag, real rich text).
// Its wide texts come back as the cell text that holds their characters: encoded only where the system code
// page lacks one of them, so each one drawn for it holds such a character. A text that only starts as rich text
// does is no rich text: every format carries it.
// A CSV file carries any byte but character 11, which the reader takes for a line break.
enum class TCharacters { Any, PlainText, CsvText };

struct TTable {
  int fixedCols = 0;
  int fixedRows = 0;
  bool saveFixedCells = true;
  // A normal column hidden and a normal row filtered out in the grid the table is copied from (-1: none).
  int hiddenCol = -1;
  int filteredRow = -1;
  std::vector<std::vector<std::string>> cells;  // rows of equal length, at least 1 x 1
  int Cols() const { return static_cast<int>(cells[0].size()); }
  int Rows() const { return static_cast<int>(cells.size()); }
  // The table as the grid shows it: without the hidden column and the filtered row.
  TTable Shown() const {
    TTable shown = *this;
    shown.hiddenCol = -1;
    shown.filteredRow = -1;
    if (filteredRow >= 0) shown.cells.erase(shown.cells.begin() + filteredRow);
    if (hiddenCol >= 0) {
      for (auto& row : shown.cells) row.erase(row.begin() + hiddenCol);
    }
    return shown;
  }
};

std::string ShownText(const std::string& text) {
  std::string shown = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      shown += hex;
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

std::string DescribeTable(const TTable& table) {
  std::ostringstream out;
  out << table.Cols() << " x " << table.Rows() << ", fixed " << table.fixedCols << "/" << table.fixedRows
      << (table.saveFixedCells ? "" : ", fixed cells not saved");
  if (table.hiddenCol >= 0) out << ", column " << table.hiddenCol << " hidden";
  if (table.filteredRow >= 0) out << ", row " << table.filteredRow << " filtered out";
  out << ":\n";
  for (const auto& row : table.cells) {
    for (const std::string& cell : row) {
      out << "  "
          << (cell.size() > 80 ? ShownText(cell.substr(0, 40)) + "... (" + std::to_string(cell.size()) + " bytes)"
                               : ShownText(cell));
    }
    out << '\n';
  }
  return out.str();
}

// The grid's cells from firstCol and firstRow on against the table's; "" when they are equal.
std::string CompareCells(TVxStringGrid* grid, const TTable& table, int firstCol, int firstRow) {
  for (int r = firstRow; r < table.Rows(); ++r) {
    for (int c = firstCol; c < table.Cols(); ++c) {
      const std::string& expected = table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const std::string got = grid->GetRawCellText(c, r);
      if (got != expected) {
        return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " + ShownText(got) + ", not " +
               ShownText(expected);
      }
    }
  }
  return "";
}

std::string DrawRandomText(std::mt19937& random, TCharacters characters) {
  static const std::vector<std::string> kPieces{
      "a", "xyz", "0", "-1.5", " ", "  ", "\t", "\r", "\n", "\r\n", "\"", "\"\"", ",", ";", "%", "%0D", "+", "~", "^",
      "\x08", "\x01", "\x0B", "\xE9", "\xFF", "\xA0", "\x80", "|", "=", "#", "<", "/", "{", "\\",
      // Markup: tags, "<" and ">" that are text, "&" and escapes.
      "<b>", "</b>", "<i>", "</I>", ">", "&", "&lt;", "&gt;", "&amp;", "<br>"};
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  if (pick(3) == 0) return "";
  if (pick(12) == 0) {
    // A wide text: any 16-bit characters, CR and LF bytes among them, a surrogate pair and a lone surrogate.
    std::wstring wide;
    for (int i = pick(6); i >= 0; --i) {
      static const wchar_t kWide[] = {0x0D41, 0x410D, 0x0A0D, 0x0809, 0x0109, 0x20AC, 0x4E2D,
                                      L'a',   0x0D0A, 0xD83D, 0xDE00, L'\t', L'"',  0};
      const int count = static_cast<int>(std::size(kWide)) - (characters == TCharacters::Any ? 0 : 1);
      wide += kWide[pick(count)];
    }
    if (characters == TCharacters::PlainText) wide += static_cast<wchar_t>(0x4E2D);
    std::string encoded;
    EncodeUnicodeText(wide, encoded);
    if (characters == TCharacters::CsvText) std::replace(encoded.begin(), encoded.end(), '\x0B', '_');
    return encoded;
  }
  std::string text;
  for (int i = pick(6); i >= 0; --i) text += kPieces[static_cast<std::size_t>(pick(static_cast<int>(kPieces.size())))];
  if (characters == TCharacters::Any && pick(10) == 0)
    text.insert(text.begin() + pick(static_cast<int>(text.size()) + 1), '\0');
  if (pick(60) == 0) text += std::string(65536, 'w');
  // One text in eight starts as rich text does, often with a CR right after: no piece makes an RTF document
  // of it ("{\rtf"), so every format must give it back as it is.
  if (pick(8) == 0) text.insert(0, pick(2) == 0 ? "{\\\r" : "{\\");
  if (characters == TCharacters::CsvText) std::replace(text.begin(), text.end(), '\x0B', '_');
  if (characters == TCharacters::PlainText) {
    // What the copy converts on purpose stays out: "</" and the wide marker "|\".
    for (std::size_t at = 0; (at = text.find("</", at)) != std::string::npos;) text[at + 1] = '_';
    if (text.rfind("|\\", 0) == 0) text[0] = '_';
  }
  return text;
}

TTable DrawTable(std::mt19937& random, TCharacters characters, bool fixed, bool hidden) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  TTable table;
  if (fixed) {
    table.fixedCols = pick(2);
    table.fixedRows = pick(2);
    table.saveFixedCells = pick(2) == 0;
  }
  const int cols = table.fixedCols + 1 + pick(4);
  const int rows = table.fixedRows + 1 + pick(4);
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> row(static_cast<std::size_t>(cols));
    // Ragged: the last cells of a row are often all empty.
    const int filled = pick(3) == 0 ? pick(cols + 1) : cols;
    for (int c = 0; c < filled; ++c) row[static_cast<std::size_t>(c)] = DrawRandomText(random, characters);
    table.cells.push_back(row);
  }
  if (hidden && cols > table.fixedCols + 1 && pick(3) == 0)
    table.hiddenCol = table.fixedCols + pick(cols - table.fixedCols);
  if (hidden && rows > table.fixedRows + 1 && pick(3) == 0)
    table.filteredRow = table.fixedRows + pick(rows - table.fixedRows);
  return table;
}

// A table a transform takes: a header row and column, texts with markup, "<", ">" and "&", wide texts and
// empty cells, and a key column and row (the hidden column and filtered row stand for them).
TTable DrawTransformTable(std::mt19937& random) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  TTable table = DrawTable(random, TCharacters::Any, false, false);
  table.fixedCols = 1;
  table.fixedRows = 1;
  // At least one normal column and two normal rows; some rows repeat another's key text, so groups form.
  while (table.Cols() < 2) {
    for (auto& row : table.cells) row.push_back(DrawRandomText(random, TCharacters::Any));
  }
  while (table.Rows() < 3) table.cells.push_back(std::vector<std::string>(static_cast<std::size_t>(table.Cols())));
  table.hiddenCol = 1 + pick(table.Cols() - 1);
  table.filteredRow = 1 + pick(table.Rows() - 1);
  for (int r = 2; r < table.Rows(); ++r) {
    if (pick(2) == 0) {
      table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(table.hiddenCol)] =
          table.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(table.hiddenCol)];
    }
  }
  return table;
}

// Smaller tables than the one given: a row or a column less, a cell emptied, a cell's text shorter or with a
// character made plain.
std::vector<TTable> Smaller(const TTable& table) {
  std::vector<TTable> smaller;
  if (table.hiddenCol >= 0 || table.filteredRow >= 0) {
    TTable t = table;
    t.hiddenCol = -1;
    smaller.push_back(t);
    t = table;
    t.filteredRow = -1;
    smaller.push_back(t);
  }
  // A row or a column less; a hidden one stays hidden (it is the last of its kind to go).
  if (table.Rows() > table.fixedRows + 1 + (table.filteredRow >= 0 ? 1 : 0)) {
    for (int r = 0; r < table.Rows(); ++r) {
      if (r == table.filteredRow) continue;
      TTable t = table;
      t.cells.erase(t.cells.begin() + r);
      if (t.filteredRow > r) --t.filteredRow;
      smaller.push_back(t);
    }
  }
  if (table.Cols() > table.fixedCols + 1 + (table.hiddenCol >= 0 ? 1 : 0)) {
    for (int c = 0; c < table.Cols(); ++c) {
      if (c == table.hiddenCol) continue;
      TTable t = table;
      for (auto& row : t.cells) row.erase(row.begin() + c);
      if (t.hiddenCol > c) --t.hiddenCol;
      smaller.push_back(t);
    }
  }
  if ((table.fixedCols > 0 || table.fixedRows > 0) && table.hiddenCol < 0 && table.filteredRow < 0) {
    TTable t = table;
    if (t.fixedRows > 0) t.cells.erase(t.cells.begin());
    if (t.fixedCols > 0) {
      for (auto& row : t.cells) row.erase(row.begin());
    }
    t.fixedCols = 0;
    t.fixedRows = 0;
    t.saveFixedCells = true;
    smaller.push_back(t);
  }
  for (int r = 0; r < table.Rows(); ++r) {
    for (int c = 0; c < table.Cols(); ++c) {
      const std::string& text = table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (text.empty()) continue;
      const auto with = [&](std::string other) {
        TTable t = table;
        t.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::move(other);
        smaller.push_back(t);
      };
      with("");
      if (text.size() > 1) {
        with(text.substr(0, text.size() / 2));
        with(text.substr(text.size() / 2));
      }
      for (std::size_t i = 0; i < text.size() && i < 64; ++i) {
        with(text.substr(0, i) + text.substr(i + 1));
        if (text[i] != 'a') with(text.substr(0, i) + "a" + text.substr(i + 1));
      }
    }
  }
  return smaller;
}

class RoundTripPropertyTest : public GridUnitTest {
 protected:
  // A trip: the table through one format; "" when every cell came back, else what did not.
  using TTrip = std::function<std::string(const TTable&)>;

  TVxStringGrid* NewGrid(const TTable& table) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grid->SetColCount(table.Cols());
    grid->SetRowCount(table.Rows());
    grid->SetFixedCols(table.fixedCols);
    grid->SetFixedRows(table.fixedRows);
    grid->SaveFixedCells = table.saveFixedCells;
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    return grid;
  }
  TVxStringGrid* Filled(const TTable& table) {
    TVxStringGrid* grid = NewGrid(table);
    for (int r = 0; r < table.Rows(); ++r) {
      for (int c = 0; c < table.Cols(); ++c)
        grid->SetCells(c, r, table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    return grid;
  }
  // The table's grid with its column hidden and its row filtered out (a hide level of its own, as a filter
  // makes), and the same shown again.
  static void Hide(TVxStringGrid* grid, const TTable& table) {
    if (table.filteredRow >= 0) {
      TIntList rows(0, 0);
      rows.Add(table.filteredRow);
      grid->HideRowList(rows);
    }
    if (table.hiddenCol >= 0) grid->HideColumn(table.hiddenCol);
  }
  static void ShowAll(TVxStringGrid* grid) {
    grid->UnHideColumnsAll();
    while (grid->HideLevel() > 0) {
      grid->UnhideLastLevel();
      grid->SetHideLevel(grid->HideLevel() - 1);
    }
  }
  // The shown cells emptied; a hidden column's and a filtered row's stay.
  static void Empty(TVxStringGrid* grid) {
    for (int r = 0; r < grid->RowCount(); ++r) {
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetRawCellText(grid->DisplToRealCol(c), r, "");
    }
  }
  // The cells the format carries: with the fixed cells not saved, the normal ones alone.
  static std::string Compare(TVxStringGrid* grid, const TTable& table, bool carriesFixed) {
    const int firstCol = carriesFixed ? 0 : table.fixedCols;
    const int firstRow = carriesFixed ? 0 : table.fixedRows;
    if (grid->ColCount() < table.Cols() || grid->RowCount() < table.Rows()) {
      return "the grid has " + std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) + " cells";
    }
    return CompareCells(grid, table, firstCol, firstRow);
  }
  static void Select(TVxStringGrid* grid, const TTable& table) {
    grid->SetSelection(fw::TGridRect{0, 0, table.Cols() - 1, table.Rows() - 1});
  }

  // A format: what it can carry, whether its tables have fixed cells and hidden parts, and its trip.
  struct TFormat {
    std::string name;
    TCharacters characters;
    bool fixed;
    bool hidden;
    TTrip trip;
  };

  // The trip of a table, and when it fails, of the smallest table found that still fails.
  static std::string Failure(const TFormat& format, const TTable& table) {
    std::string why = format.trip(table);
    if (why.empty()) return "";
    TTable smallest = table;
    for (bool shrunk = true; shrunk;) {
      shrunk = false;
      for (const TTable& candidate : Smaller(smallest)) {
        const std::string candidateWhy = format.trip(candidate);
        if (candidateWhy.empty()) continue;
        smallest = candidate;
        why = candidateWhy;
        shrunk = true;
        break;
      }
    }
    return format.name + ": " + why + "\nsmallest failing table " + DescribeTable(smallest);
  }

 public:
  std::string TextStreamTrip(const TTable& table);
  std::string CopyFromGridTrip(const TTable& table);
  std::string CellStreamTrip(const TTable& table);
  std::string ClipboardTrip(const TTable& table, bool cellFormat);
  std::string CsvFileTrip(const TTable& table);
  // A transform of the grid and the step that takes it back: the cells as they were.
  std::string TransformTrip(const TTable& table, const std::function<void(TVxStringGrid*)>& apply,
                            const std::function<void(TVxStringGrid*)>& takeBack);
  std::vector<TFormat> Transforms();

 private:
  fw::testing::TempFolder folder_;
};

std::string RoundTripPropertyTest::TextStreamTrip(const TTable& table) {
  TVxStringGrid* source = Filled(table);
  fw::TMemoryStream stream;
  source->WriteGridStream(&stream);
  stream.SetPosition(0);
  TVxStringGrid* target = NewGrid(table);
  target->Multilinecells = true;
  target->ReadGridStream(&stream);
  std::string why = Compare(target, table, table.saveFixedCells);
  if (why.empty()) {
    Empty(source);
    source->Multilinecells = true;
    stream.SetPosition(0);
    source->ReadGridStream(&stream);
    why = Compare(source, table, table.saveFixedCells);
    if (!why.empty()) why = "into the same grid: " + why;
  }
  source->Free();
  target->Free();
  return why;
}

std::string RoundTripPropertyTest::CopyFromGridTrip(const TTable& table) {
  TVxStringGrid* source = Filled(table);
  TVxStringGrid* copied = NewGrid(table);
  copied->CopyFromGrid(source);
  std::string why = Compare(copied, table, true);
  if (why.empty()) {
    TVxStringGrid* assigned = Make<TVxStringGrid>();
    assigned->Assign(source);
    why = Compare(assigned, table, true);
    if (!why.empty()) why = "Assign: " + why;
    assigned->Free();
  }
  source->Free();
  copied->Free();
  return why;
}

// The shown cells of a grid (a column hidden, a row filtered out, the fixed cells saved or not) into a fresh
// grid with one normal cell, which becomes the grid that was shown, and into the same grid, which gets every
// shown cell back in its place and keeps the hidden ones.
std::string RoundTripPropertyTest::CellStreamTrip(const TTable& table) {
  TVxStringGrid* source = Filled(table);
  Hide(source, table);
  const TTable shown = table.Shown();
  const int left = table.saveFixedCells ? 0 : table.fixedCols;
  const int top = table.saveFixedCells ? 0 : table.fixedRows;
  fw::TMemoryStream stream;
  source->WriteCellBlock(TGridRect{left, top, shown.Cols() - 1, shown.Rows() - 1}, &stream);
  stream.SetPosition(0);
  TVxStringGrid* target = NewGrid(shown);
  target->SetColCount(shown.fixedCols + 1);
  target->SetRowCount(shown.fixedRows + 1);
  target->LoadCellsFromBinStream(fw::TPoint{left, top}, &stream);
  std::string why = Compare(target, shown, table.saveFixedCells);
  if (why.empty()) {
    Empty(source);
    stream.SetPosition(0);
    source->LoadCellsFromBinStream(fw::TPoint{left, top}, &stream);
    ShowAll(source);
    why = Compare(source, table, table.saveFixedCells);
    if (!why.empty()) why = "into the same grid: " + why;
  }
  source->Free();
  target->Free();
  return why;
}

// The clipboard through the keys, in the cell format or as plain text: copied from one grid and pasted into
// another, and cut from a grid and pasted back into it.
std::string RoundTripPropertyTest::ClipboardTrip(const TTable& table, bool cellFormat) {
  TVxStringGrid* source = Filled(table);
  Hide(source, table);
  const TTable shown = table.Shown();
  source->Navigation()->SetAllowFmtClipboard(cellFormat);
  Select(source, shown);
  PressWithControl(source, 'C');
  TVxStringGrid* target = NewGrid(shown);
  target->Navigation()->SetAllowFmtClipboard(cellFormat);
  target->SetSelection(fw::TGridRect{0, 0, 0, 0});
  PressWithControl(target, 'V');
  std::string why = Compare(target, shown, true);
  if (why.empty()) {
    PressWithControl(source, 'X');
    source->SetSelection(fw::TGridRect{0, 0, 0, 0});
    PressWithControl(source, 'V');
    ShowAll(source);
    why = Compare(source, table, true);
    if (!why.empty()) why = "cut and pasted back: " + why;
  }
  source->Free();
  target->Free();
  return why;
}

// The table's rows from firstRow to endRow - 1 as CSV lines, each field from the file range's first column
// quoted where it must be.
std::string CsvLines(const TTable& table, int firstRow, int endRow) {
  const int firstCol = table.saveFixedCells ? 0 : table.fixedCols;
  std::string text;
  for (int r = firstRow; r < endRow; ++r) {
    for (int c = firstCol; c < table.Cols(); ++c) {
      if (c > firstCol) text += ',';
      QuoteDelimitedField(table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], ',', text);
    }
    text += "\r\n";
  }
  return text;
}

// The table as a spreadsheet saves it, a UTF-8 byte-order mark in front or not, a header line of its own that
// the load skips or not, read with LoadCSVFile into a grid with the table's fixed rows and columns: the grid
// holds the table and keeps its fixed rows and columns. Then a file of the header rows alone: they land, and
// the one normal row the grid keeps below them is empty.
std::string RoundTripPropertyTest::CsvFileTrip(const TTable& table) {
  const std::string path = folder_.Path("table.csv");
  const int firstRow = table.saveFixedCells ? 0 : table.fixedRows;
  const auto load = [&](TVxStringGrid* grid, const std::string& text, bool header) {
    {
      fw::TFileStream file(path, fw::fmCreate);
      if (!text.empty()) file.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
    }
    grid->Delimiter = ',';
    grid->LoadFirstLine = !header;
    grid->LoadCSVFile(path);
  };
  const auto fixedKept = [&](TVxStringGrid* grid) -> std::string {
    if (grid->FixedRows() == table.fixedRows && grid->FixedCols() == table.fixedCols) return "";
    return "the grid has " + std::to_string(grid->FixedCols()) + "/" + std::to_string(grid->FixedRows()) +
           " fixed columns/rows";
  };
  for (const bool mark : {false, true}) {
    for (const bool header : {false, true}) {
      const std::string start = std::string(mark ? "\xEF\xBB\xBF" : "") + (header ? "skipped,header\r\n" : "");
      const std::string variant = std::string(mark ? "with" : "without") + " a byte-order mark, " +
                                  (header ? "a header line skipped" : "every line loaded") + ": ";
      TVxStringGrid* grid = NewGrid(table);
      load(grid, start + CsvLines(table, firstRow, table.Rows()), header);
      std::string why = Compare(grid, table, table.saveFixedCells);
      if (why.empty()) why = fixedKept(grid);
      if (why.empty() && grid->RowCount() != table.Rows())
        why = "the grid has " + std::to_string(grid->RowCount()) + " rows";
      grid->Free();
      if (!why.empty()) return variant + why;

      if (firstRow >= table.fixedRows) continue;
      TTable headers = table;
      headers.cells.resize(static_cast<std::size_t>(table.fixedRows));
      grid = NewGrid(table);
      load(grid, start + CsvLines(table, firstRow, table.fixedRows), header);
      why = Compare(grid, headers, table.saveFixedCells);
      if (why.empty()) why = fixedKept(grid);
      if (why.empty() && grid->RowCount() != table.fixedRows + 1) {
        why = "the grid has " + std::to_string(grid->RowCount()) + " rows";
      }
      for (int c = 0; why.empty() && c < grid->ColCount(); ++c) {
        if (!grid->GetRawCellText(c, table.fixedRows).empty()) why = "the row below the header rows holds text";
      }
      grid->Free();
      if (!why.empty()) return variant + "the header rows alone: " + why;
    }
  }
  return "";
}

// The column and row a transform takes (a table's hidden column and filtered row stand for them): a normal one.
int KeyCol(const TTable& table) { return table.hiddenCol >= 0 ? table.hiddenCol : table.fixedCols; }
int KeyRow(const TTable& table) { return table.filteredRow >= 0 ? table.filteredRow : table.fixedRows; }

// A text the key cell holds a part of: what a user searches and filters for.
std::string SearchedText(const TTable& table) {
  const std::string& text =
      table.cells[static_cast<std::size_t>(KeyRow(table))][static_cast<std::size_t>(KeyCol(table))];
  if (text.empty()) return "a";
  const std::size_t from = text.size() / 3;
  return text.substr(from, std::min<std::size_t>(2, text.size() - from));
}

// Every cell of the grid (real columns, hidden ones too) against the table, and the grid's counts.
std::string CompareWhole(TVxStringGrid* grid, const TTable& table) {
  if (grid->GetColCountEx() != table.Cols() || grid->RowCount() != table.Rows() || grid->NumHiddenRows() != 0) {
    return "the grid has " + std::to_string(grid->GetColCountEx()) + " x " + std::to_string(grid->RowCount()) +
           " cells, " + std::to_string(grid->NumHiddenRows()) + " rows hidden";
  }
  return CompareCells(grid, table, 0, 0);
}

std::string RoundTripPropertyTest::TransformTrip(const TTable& table, const std::function<void(TVxStringGrid*)>& apply,
                                                 const std::function<void(TVxStringGrid*)>& takeBack) {
  // Groups and nodes stand in column 0, which is fixed.
  if (table.fixedCols == 0 || table.fixedRows == 0) return "";
  TVxStringGrid* grid = Filled(table);
  grid->SortSettings()->AutoSortForGrouping = false;
  apply(grid);
  takeBack(grid);
  const std::string why = CompareWhole(grid, table);
  grid->Free();
  return why;
}

// The transforms a user applies and takes back, over the table's key column and row.
std::vector<RoundTripPropertyTest::TFormat> RoundTripPropertyTest::Transforms() {
  using TStep = std::function<void(TVxStringGrid*)>;
  const auto transform = [this](std::string name, std::function<TStep(const TTable&)> apply,
                                std::function<TStep(const TTable&)> takeBack) {
    return TFormat{std::move(name), TCharacters::Any, true, true,
                   [this, apply, takeBack](const TTable& t) { return TransformTrip(t, apply(t), takeBack(t)); }};
  };
  const auto nothing = [](const TTable&) -> TStep { return [](TVxStringGrid*) {}; };
  return {
      transform(
          "highlight and unhighlight",
          [](const TTable& t) -> TStep {
            return [search = SearchedText(t), caseSensitive = KeyRow(t) % 2 == 0](TVxStringGrid* g) {
              g->HighlightInGrid(true, caseSensitive, search);
            };
          },
          [](const TTable&) -> TStep { return [](TVxStringGrid* g) { g->UnHighlightInGrid(true); }; }),
      transform(
          "filter on and off",
          [](const TTable& t) -> TStep {
            return [col = KeyCol(t), condition = "*" + SearchedText(t) + "*"](TVxStringGrid* g) {
              g->Filter()->ColumnCondition(col)->Condition = condition;
              g->SetFilterActive(true);
            };
          },
          [](const TTable&) -> TStep { return [](TVxStringGrid* g) { g->SetFilterActive(false); }; }),
      transform(
          "hide and unhide",
          [](const TTable& t) -> TStep {
            return [col = KeyCol(t), row = KeyRow(t)](TVxStringGrid* g) {
              g->HideRows(row, row);
              g->HideColumn(col);
            };
          },
          [](const TTable& t) -> TStep {
            return [row = KeyRow(t)](TVxStringGrid* g) {
              g->UnHideColumnsAll();
              g->UnhideRows(row, row);
            };
          }),
      transform(
          "group and ungroup",
          [](const TTable& t) -> TStep {
            return [col = KeyCol(t), counts = KeyRow(t) % 2 == 0](TVxStringGrid* g) {
              g->Grouping()->ShowGroupCount = counts;
              g->Grouping()->Summary = !counts;
              g->Group(col);
            };
          },
          [](const TTable&) -> TStep { return [](TVxStringGrid* g) { g->UnGroup(); }; }),
      transform(
          "contract and expand",
          [](const TTable& t) -> TStep {
            return [row = KeyRow(t), span = t.Rows() - KeyRow(t)](TVxStringGrid* g) {
              g->AddNode(row, span);
              g->ContractNode(row);
            };
          },
          [](const TTable& t) -> TStep {
            return [row = KeyRow(t)](TVxStringGrid* g) {
              g->ExpandNode(row);
              g->RemoveNode(row);
            };
          }),
      transform(
          "sort and UnSort",
          [](const TTable& t) -> TStep {
            return [col = KeyCol(t)](TVxStringGrid* g) {
              g->SortSettings()->Column = col;
              g->QSort();
            };
          },
          [](const TTable&) -> TStep { return [](TVxStringGrid* g) { g->UnSort(); }; }),
      transform(
          "find every match",
          [](const TTable& t) -> TStep {
            return [search = SearchedText(t)](TVxStringGrid* g) {
              fw::TPoint at{-1, -1};
              for (int found = 0; found < 64; ++found) {
                at = g->FindCell(at, search, static_cast<TGridFindFlags>(gfHiddenColumns | gfFixedCells));
                if (at.X < 0) break;
              }
            };
          },
          nothing),
  };
}

TEST_F(RoundTripPropertyTest, EveryFormatGivesBackEveryCell) {
  const std::vector<TFormat> transforms = Transforms();
  const std::vector<TFormat> formats{
      {"text stream", TCharacters::Any, true, false, [this](const TTable& t) { return TextStreamTrip(t); }},
      {"CopyFromGrid and Assign", TCharacters::Any, false, false,
       [this](const TTable& t) { return CopyFromGridTrip(t); }},
      {"binary cell stream", TCharacters::Any, true, true, [this](const TTable& t) { return CellStreamTrip(t); }},
      {"cell-format clipboard", TCharacters::Any, false, true,
       [this](const TTable& t) { return ClipboardTrip(t, true); }},
      {"plain-text clipboard", TCharacters::PlainText, false, true,
       [this](const TTable& t) { return ClipboardTrip(t, false); }},
      {"CSV file", TCharacters::CsvText, true, false, [this](const TTable& t) { return CsvFileTrip(t); }},
  };
  SoakRun run("grid-round-trips", 139, 20);
  while (run.Next()) {
    // One table per format and per transform, all of them the input.
    std::vector<TTable> tables;
    std::string input;
    for (const TFormat& format : formats) {
      tables.push_back(DrawTable(run.Random(), format.characters, format.fixed, format.hidden));
      input += format.name + ": " + DescribeTable(tables.back());
    }
    for (const TFormat& format : transforms) {
      tables.push_back(DrawTransformTable(run.Random()));
      input += format.name + ": " + DescribeTable(tables.back());
    }
    run.SetInput(input);
    for (std::size_t i = 0; i < formats.size() + transforms.size(); ++i) {
      const TFormat& format = i < formats.size() ? formats[i] : transforms[i - formats.size()];
      const std::string failure = Failure(format, tables[i]);
      if (!failure.empty()) run.Fail(failure);
    }
    run.Count("tables", static_cast<long long>(formats.size()));
    run.Count("transforms", static_cast<long long>(transforms.size()));
  }
}

}  // namespace
}  // namespace ui::testing
