// How the string grid's data operations grow with their data: each operation timed at four sizes, each double
// the last, with the growth from one size to the next (2.0 is linear, about 2.1-2.3 is n log n; more is a path
// whose cost grows faster than the work). Three series: rows (a grid of N rows x 10 columns of short numbers, and
// the grid drop-down's list of N/10 items), one cell's text (a text of M megabytes) and the cell editor on such a
// text (K kilobytes). Starts with the memory of the largest row grid: the process's working set, and the bytes
// each cell of short plain text costs beyond its characters.
//
// The row series runs its four sizes in rounds and keeps each operation's fastest time per size: one run of a
// large grid moves with what the heap and the caches hold from the size before, more than the operation does.
// Its table is followed by the bulk operations' ratios to the yardsticks of the same run (the CSV import of the
// rows, the numeric sort), one column per size: ratios hold where a loaded machine moves every time.
//
//   grid_scaling_bench [first-rows] [first-megabytes] [first-editor-kilobytes] [rounds]
//       default 125000, 0.5, 2 and 3; prints milliseconds
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/inplace_edit.h"
#include "framework/streams/memory_stream.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "tests/bench/growth_table.h"
#include "tests/bench/numbers_csv.h"
#include "tests/bench/letter_dropdown.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"

using bench::Counter;
using bench::Check;
using bench::Milliseconds;
using bench::Time;

namespace {

constexpr int kCols = 10;
constexpr int kSizes = 4;
constexpr int kGroups = 100;

// The operations the ratios below compare, by the names the table times them under.
constexpr const char* kImport = "CSV import (LoadCSVStream)";
constexpr const char* kCellStreamWrite = "cell stream write (WriteCellBlock)";
constexpr const char* kCellStreamRead = "cell stream read (LoadCellsFromBinStream)";
constexpr const char* kTextStreamWrite = "text stream write (WriteGridStream)";
constexpr const char* kTextStreamRead = "text stream read (ReadGridStream)";
constexpr const char* kPaste = "paste of rows/2 x 10 (PasteClipboardAt)";
constexpr const char* kNumericSort = "sort on a numeric column (QSort)";
constexpr const char* kGroup = "Group on 100 values";
constexpr const char* kUnGroup = "UnGroup";
constexpr const char* kFilterList = "a filter list's values (GetColumnFilter)";

std::string CellNumber(int row, int col) { return bench::NumberCell(row, col, kCols); }

// The row's place in a fixed shuffle of modulus places (7919 is a prime, so every size's rows keep distinct
// places); taken in 64 bits, as a million rows times 7919 passes an int.
int Scattered(int row, int modulus) { return static_cast<int>(static_cast<long long>(row) * 7919 % modulus); }

// A grid of rows x 10 columns, a header row and the data rows below it; column 1 holds 100 group values.
void FillRows(ui::TVxStringGrid* grid, int rows) {
  grid->SetColCount(kCols);
  grid->SetRowCount(rows + 1);
  for (int col = 0; col < kCols; ++col) grid->SetRawCellText(col, 0, "H" + std::to_string(col));
  for (int row = 1; row <= rows; ++row) {
    grid->SetRawCellText(0, row, std::to_string(row));
    grid->SetRawCellText(1, row, "g" + std::to_string(Scattered(row, kGroups)));
    for (int col = 2; col < kCols; ++col) grid->SetRawCellText(col, row, CellNumber(Scattered(row, rows), col));
  }
}

std::string CsvText(int rows) { return bench::NumbersCsv(rows, kCols); }

// A block of memory for the clipboard holding the characters and a terminating zero.
template <class Char>
HGLOBAL ClipboardBlock(const std::basic_string<Char>& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(Char));
  if (memory == nullptr) throw std::runtime_error("no memory for the clipboard");
  Char* chars = static_cast<Char*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), chars);
  chars[text.size()] = Char{0};
  GlobalUnlock(memory);
  return memory;
}

// The text as a spreadsheet copies it: its characters (CF_UNICODETEXT) and the 8-bit text beside them. With the
// 8-bit text alone, Wine makes the characters from it at every read, several times the paste's own work here.
void PutTextOnClipboard(const std::string& text) {
  if (!OpenClipboard(nullptr)) throw std::runtime_error("the clipboard cannot be opened");
  EmptyClipboard();
  const HGLOBAL characters = ClipboardBlock(std::wstring(text.begin(), text.end()));
  if (SetClipboardData(CF_UNICODETEXT, characters) == nullptr) GlobalFree(characters);
  const HGLOBAL bytes = ClipboardBlock(text);
  if (SetClipboardData(CF_TEXT, bytes) == nullptr) GlobalFree(bytes);
  CloseClipboard();
}

// The whole grid painted at once, as after a change the user sees.
void RepaintNow(ui::TVxStringGrid* grid) {
  grid->Invalidate();
  UpdateWindow(grid->Handle());
}

using Table = bench::GrowthTable;

void TimeRows(bench::GridBenchHost& host, int size, int rows, Table& table) {
  auto* app = host.App();
  {
    const std::string csv = CsvText(rows);
    fw::TMemoryStream stream;
    stream.WriteBuffer(csv.data(), static_cast<std::int32_t>(csv.size()));
    auto* grid = host.AddGrid();
    grid->SetBounds(0, 0, 780, 580);
    app->ProcessMessages();
    stream.SetPosition(0);
    table.Add(kImport, size, Time([&] { grid->LoadCSVStream(&stream, false); }));
    Check(grid->RowCount() == rows && grid->Cells(kCols - 1, rows - 1) == CellNumber(rows - 1, kCols - 1), "CSV");
    grid->Free();
  }

  const std::string lastText = "the last row";
  {
    // The readers fill a grid as the import does, with no other grid held: one filled beside the source grid
    // would take all its memory new from the system and pay the first touch of every page, where the import
    // fills memory the heap kept from the grids freed before it, and the ratio would measure the heap.
    auto* source = host.AddGrid();
    FillRows(source, rows);
    source->SetRawCellText(kCols - 1, rows, lastText);
    fw::TMemoryStream cells;
    table.Add(kCellStreamWrite, size, Time([&] {
                source->WriteCellBlock(ui::TGridRect{0, 0, kCols - 1, rows}, &cells);
              }));
    fw::TMemoryStream texts;
    table.Add(kTextStreamWrite, size, Time([&] { source->WriteGridStream(&texts); }));
    source->Free();

    auto* target = host.AddGrid();
    cells.SetPosition(0);
    table.Add(kCellStreamRead, size, Time([&] { target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &cells); }));
    Check(target->Cells(kCols - 1, rows) == lastText, "cell stream");
    target->Free();
    target = host.AddGrid();
    texts.SetPosition(0);
    table.Add(kTextStreamRead, size, Time([&] { target->ReadGridStream(&texts); }));
    Check(target->Cells(kCols - 1, rows) == lastText, "text stream");
    target->Free();
  }

  auto* grid = host.AddGrid();
  grid->SetBounds(0, 0, 780, 580);
  FillRows(grid, rows);
  app->ProcessMessages();
  grid->SetRawCellText(kCols - 1, rows, lastText);

  {
    PutTextOnClipboard(CsvText(rows / 2));
    auto* target = host.AddGrid();
    target->SetColCount(kCols);
    target->SetRowCount(2);
    target->SetOptions(target->Options() + fw::TGridOptions{fw::goEditing});
    int lines = 0;
    int fields = 0;
    table.Add(kPaste, size, Time([&] { target->PasteClipboardAt(0, 1, lines, fields); }));
    Check(target->RowCount() >= rows / 2, "paste");
    target->Free();
  }

  grid->SortSettings()->Column = 2;
  table.Add(kNumericSort, size, Time([&] { grid->QSort(); }));
  table.Add("UnSort", size, Time([&] { grid->UnSort(); }));
  Check(grid->Cells(kCols - 1, rows) == lastText, "unsort");

  ui::TFilterData* condition = grid->Filter()->AddCondition();
  condition->Column = 2;
  condition->Condition = "*1";
  table.Add("filter on (one condition)", size, Time([&] { grid->SetFilterActive(true); }));
  table.Add("filter off", size, Time([&] { grid->SetFilterActive(false); }));
  grid->Filter()->Clear();
  Check(grid->RowCount() == rows + 1, "filter off");

  table.Add("find the last row's text (FindCell)", size,
            Time([&] { Check(grid->FindCell(fw::TPoint{-1, -1}, lastText, 0).Y == rows, "find"); }));

  {
    ui::TIntList everyOther(0, 0);
    for (int row = 1; row <= rows; row += 2) everyOther.Add(row);
    table.Add("hide every other row (HideRowList)", size, Time([&] { grid->HideRowList(everyOther); }));
    table.Add("show them (UnhideLastLevel)", size, Time([&] {
                grid->UnhideLastLevel();
                grid->SetHideLevel(grid->HideLevel() - 1);
              }));
    {
      // Every cell of the grid read by its real row while every other row is hidden: a hidden row's cells
      // come from its entry in the hidden-row store.
      grid->HideRowList(everyOther);
      std::size_t characters = 0;
      table.Add("read every cell, half hidden (RealRowText)", size, Time([&] {
                  for (int row = 1; row <= rows; ++row) {
                    for (int col = 0; col < kCols; ++col) characters += grid->RealRowText(col, row).size();
                  }
                }));
      grid->UnhideLastLevel();
      grid->SetHideLevel(grid->HideLevel() - 1);
      Check(characters > 0 && grid->RealRowText(kCols - 1, rows) == lastText, "read hidden cells");
    }
    table.Add("hide a block of rows/2 (HideRows)", size, Time([&] { grid->HideRows(rows / 4, rows / 4 + rows / 2); }));
    table.Add("show the block (UnhideRows)", size, Time([&] { grid->UnhideRows(rows / 4, rows / 4 + rows / 2); }));
    Check(grid->RowCount() == rows + 1, "hide and show");
  }

  {
    // A block shown again while the rows after it stay hidden: their entries follow the block's in the store.
    const int tail = rows - rows / 4;
    grid->HideRows(tail, rows);
    table.Add("hide a block before hidden rows (HideRows)", size, Time([&] { grid->HideRows(rows / 4, rows / 2); }));
    table.Add("show that block (UnhideRows)", size, Time([&] { grid->UnhideRows(rows / 4, rows / 2); }));
    grid->UnhideRows(tail, rows);
    Check(grid->RowCount() == rows + 1 && grid->Cells(kCols - 1, rows) == lastText, "hide and show before hidden");
  }

  table.Add("insert rows/10 in the middle (InsertRows)", size, Time([&] { grid->InsertRows(rows / 2, rows / 10); }));
  table.Add("remove them (RemoveRows)", size, Time([&] { grid->RemoveRows(rows / 2, rows / 10); }));
  Check(grid->RowCount() == rows + 1 && grid->Cells(kCols - 1, rows) == lastText, "insert and remove");

  table.Add("AutoSizeColumns", size, Time([&] { grid->AutoSizeColumns(false, 4); }));
  app->ProcessMessages();

  table.Add(kGroup, size, Time([&] { grid->Group(1); }));
  table.Add(kUnGroup, size, Time([&] { grid->UnGroup(); }));
  Check(grid->RowCount() == rows + 1, "ungroup");
  app->ProcessMessages();

  grid->SetFilterDropDownRow(0);
  grid->SetFilterDropDownAuto(true);
  app->ProcessMessages();
  table.Add("paint, filter row with automatic lists", size, Time([&] { RepaintNow(grid); }));
  table.Add(kFilterList, size, Time([&] { grid->GetColumnFilter(2); }));
  grid->Free();
  app->ProcessMessages();
}

// The bulk operations against the yardsticks of the same run, one line each, one column per size: an operation's
// fastest time over the yardstick's. Per cell, the paste's time over its rows/2 x 10 cells against the import's
// over its rows x 10.
void PrintRatios(const Table& table, const std::vector<std::string>& sizeNames) {
  struct Ratio {
    const char* name;
    const char* operation;
    const char* yardstick;
    double cellsFactor;
  };
  const Ratio ratios[] = {
      {"paste / import", kPaste, kImport, 1},
      {"paste per cell / import per cell", kPaste, kImport, 2},
      {"cell stream write / import", kCellStreamWrite, kImport, 1},
      {"cell stream read / import", kCellStreamRead, kImport, 1},
      {"text stream write / import", kTextStreamWrite, kImport, 1},
      {"text stream read / import", kTextStreamRead, kImport, 1},
      {"Group / numeric sort", kGroup, kNumericSort, 1},
      {"UnGroup / numeric sort", kUnGroup, kNumericSort, 1},
      {"filter list / numeric sort", kFilterList, kNumericSort, 1},
  };
  std::printf("string grid, ratios within this run (of the fastest times above):\n  %-44s", "ratio");
  for (const std::string& name : sizeNames) std::printf(" %10s", name.c_str());
  std::printf("\n");
  for (const Ratio& ratio : ratios) {
    std::printf("  %-44s", ratio.name);
    for (int size = 0; size < static_cast<int>(sizeNames.size()); ++size) {
      const std::optional<double> operation = table.At(ratio.operation, size);
      const std::optional<double> yardstick = table.At(ratio.yardstick, size);
      if (operation && yardstick && *yardstick > 0) {
        std::printf(" %10.2f", ratio.cellsFactor * *operation / *yardstick);
      } else {
        std::printf(" %10s", "-");
      }
    }
    std::printf("\n");
  }
}

// The grid drop-down with rows/10 items of two columns, every 26th name holding the letter typed: its list
// opened (filled from the items, sized and shown) and narrowed by that letter.
void TimeDropDown(bench::GridBenchHost& host, int size, int items, Table& table) {
  auto* app = host.App();
  constexpr char kLetter = bench::kNarrowLetter;
  int withLetter = 0;
  auto* list = bench::MakeLetterDropDown(host.Form(), items, withLetter);
  app->ProcessMessages();
  table.Add("drop-down of rows/10 items: open the list", size, Time([&] {
              list->DropDown();
              app->ProcessMessages();
            }));
  Check(list->DroppedDown() && list->GetGrid()->RowCount() == items + 1, "drop-down open");
  table.Add("drop-down: narrow it by a letter", size,
            Time([&] { SendMessageA(list->Handle(), WM_CHAR, static_cast<unsigned char>(kLetter), 0); }));
  Check(list->GetGrid()->RowCount() - 1 == withLetter, "drop-down narrowed");
  list->CloseUp(true);
  list->Free();
  app->ProcessMessages();
}

// One paragraph of words of 79 characters: a pasted log or a note without line breaks.
std::string LongText(std::size_t bytes) {
  std::string text(bytes, 'x');
  for (std::size_t i = 79; i < bytes; i += 80) text[i] = ' ';
  return text;
}

// The fastest of a few runs: the text series' times are tens of milliseconds, where one run says more about
// the machine's other work than about the operation.
double Fastest(const std::function<void()>& action) {
  double best = Time(action);
  for (int run = 1; run < 3; ++run) best = std::min(best, Time(action));
  return best;
}

void TimeText(bench::GridBenchHost& host, int size, std::size_t bytes, Table& table) {
  auto* app = host.App();
  const std::string text = LongText(bytes);

  auto* grid = host.AddGrid();
  grid->SetBounds(0, 0, 780, 580);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  app->ProcessMessages();
  const auto paint = [&] { RepaintNow(grid); };
  {
    const std::string csv = "a,\"" + text + "\",c\r\nd,e,f\r\n";
    fw::TMemoryStream stream;
    stream.WriteBuffer(csv.data(), static_cast<std::int32_t>(csv.size()));
    // Read into the shown grid, as a user opens a file: the grid paints what it read.
    table.Add("a field read from CSV, painted (LoadCSVStream)", size, Fastest([&] {
                stream.SetPosition(0);
                grid->LoadCSVStream(&stream, false);
                UpdateWindow(grid->Handle());
              }));
    Check(grid->Cells(1, 0) == text, "CSV field");
  }
  table.Add("set (Cells)", size, Fastest([&] { grid->SetCells(1, 1, text); }));
  table.Add("painted", size, Fastest(paint));
  grid->VAlignment = ui::vtaCenter;
  table.Add("painted, centred vertically", size, Fastest(paint));
  grid->VAlignment = ui::vtaTop;
  grid->SetCol(1);
  grid->SetRow(1);
  table.Add("copied (ClipboardCopySelection)", size, Fastest([&] { grid->ClipboardCopySelection(); }));
  table.Add("stored back (WriteGridStream)", size, Fastest([&] {
              fw::TMemoryStream stream;
              grid->WriteGridStream(&stream);
            }));
  grid->Free();
  app->ProcessMessages();
}

// The cell editor as a user meets it: opened on the cell (F2), the caret taken to the end and a character
// typed, closed with the value stored back into the cell.
void TimeEditor(bench::GridBenchHost& host, int size, std::size_t bytes, Table& table) {
  auto* app = host.App();
  const std::string text = LongText(bytes);
  auto* grid = host.AddGrid();
  grid->SetBounds(0, 0, 780, 580);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->SetCells(1, 1, text);
  grid->SetCol(1);
  grid->SetRow(1);
  app->ProcessMessages();
  grid->SetFocus();
  table.Add("opened (ShowEditor)", size, Time([&] { grid->ShowEditor(); }));
  fw::TInplaceEdit* editor = grid->InplaceEditor();
  Check(editor != nullptr && editor->HandleAllocated(), "editor shown");
  table.Add("a key typed at the end (End, then a character)", size, Time([&] {
              SendMessageA(editor->Handle(), WM_KEYDOWN, VK_END, 0);
              SendMessageA(editor->Handle(), WM_CHAR, 'z', 0);
            }));
  table.Add("closed and stored back (HideCellEditor)", size, Time([&] { grid->HideCellEditor(); }));
  Check(grid->Cells(1, 1) == text + "z", "edit stored back");
  grid->Free();
  app->ProcessMessages();
}

struct MemoryFigures {
  std::size_t workingSet = 0;
  std::size_t privateBytes = 0;
};

MemoryFigures ProcessMemory() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return MemoryFigures{counters.WorkingSetSize, counters.PrivateUsage};
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// Taken first, before any other grid has left its freed memory with the heap.
void Memory(bench::GridBenchHost& host, int rows) {
  const MemoryFigures before = ProcessMemory();
  auto* grid = host.AddGrid();
  grid->SetBounds(0, 0, 780, 580);
  FillRows(grid, rows);
  const MemoryFigures after = ProcessMemory();
  std::size_t characters = 0;
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col < kCols; ++col) characters += grid->GetRawCellText(col, row).size();
  }
  const double cells = static_cast<double>(rows + 1) * kCols;
  // Wine does not count private bytes; the working set's growth is what the grid's memory took.
  const std::size_t privateGrowth = after.privateBytes - std::min(after.privateBytes, before.privateBytes);
  const std::size_t workingGrowth = after.workingSet - std::min(after.workingSet, before.workingSet);
  const double grown = static_cast<double>(privateGrowth > 0 ? privateGrowth : workingGrowth);
  std::printf("memory of a %d x %d grid of short plain texts (%.1f characters per cell):\n", rows, kCols,
              static_cast<double>(characters) / cells);
  std::printf("  working set of the process                 %10.1f MB\n", Megabytes(after.workingSet));
  std::printf("  memory the grid added                      %10.1f MB\n", grown / (1 << 20));
  std::printf("  bytes per cell beyond its characters       %10.1f\n",
              (grown - static_cast<double>(characters)) / cells);
  std::printf("\n");
  grid->Free();
}

}  // namespace

int main(int argc, char** argv) {
  // First rows 0 leaves the row series out.
  const int firstRows = argc > 1 ? std::atoi(argv[1]) : 125000;
  // First megabytes 0 leaves the text series out.
  const double firstMegabytes = argc > 2 ? std::atof(argv[2]) : 0.5;
  // First kilobytes 0 leaves the editor series out.
  const int firstEditorKilobytes = argc > 3 ? std::atoi(argv[3]) : 2;
  const int rounds = std::max(1, argc > 4 ? std::atoi(argv[4]) : 3);
  try {
    bench::GridBenchHost host(800, 600);
    host.Form()->Show();
    host.App()->ProcessMessages();

    if (firstRows > 0) Memory(host, firstRows << (kSizes - 1));

    Table rows;
    std::vector<std::string> rowSizes;
    for (int i = 0; i < kSizes && firstRows > 0; ++i) rowSizes.push_back(std::to_string(firstRows << i));
    for (int round = 0; round < rounds && firstRows > 0; ++round) {
      for (int i = 0; i < kSizes; ++i) {
        TimeRows(host, i, firstRows << i, rows);
        TimeDropDown(host, i, (firstRows << i) / 10, rows);
      }
    }
    if (firstRows > 0) {
      const std::string title =
          "string grid, N rows x 10 columns, milliseconds (the fastest of " + std::to_string(rounds) + " rounds):";
      rows.Print(title.c_str(), rowSizes);
      std::printf("\n");
      PrintRatios(rows, rowSizes);
      std::printf("\n");
    }

    Table text;
    std::vector<std::string> textSizes;
    for (int i = 0; i < kSizes && firstMegabytes > 0; ++i) {
      const double megabytes = firstMegabytes * (1 << i);
      char name[32];
      std::snprintf(name, sizeof name, "%.2g MB", megabytes);
      textSizes.push_back(name);
      TimeText(host, i, static_cast<std::size_t>(megabytes * 1024 * 1024), text);
    }
    if (firstMegabytes > 0) {
      text.Print("string grid, one cell's text of M megabytes, milliseconds:", textSizes);
      std::printf("\n");
    }

    // The editor's own series is smaller: the window system's edit control lays a word-wrapped paragraph out
    // in a time that grows with its square under Wine (see docs/PERFORMANCE.md).
    Table editor;
    std::vector<std::string> editorSizes;
    for (int i = 0; i < kSizes && firstEditorKilobytes > 0; ++i) {
      const int kilobytes = firstEditorKilobytes << i;
      editorSizes.push_back(std::to_string(kilobytes) + " KB");
      TimeEditor(host, i, static_cast<std::size_t>(kilobytes) * 1024, editor);
    }
    if (firstEditorKilobytes > 0) {
      editor.Print("string grid, the cell editor on one cell's text of K kilobytes, milliseconds:", editorSizes);
      std::printf("\n");
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_scaling_bench: %s\n", e.what());
    return 1;
  }
}
