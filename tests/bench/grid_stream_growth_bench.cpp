// The string grid's two streams of its own cells against its CSV import of the same rows: a grid of N rows x 10
// columns of short numbers read from CSV, written as a cell stream (WriteCellBlock) and read back into another grid
// (LoadCellsFromBinStream), written as the whole-grid text stream (WriteGridStream) and read back
// (ReadGridStream). Each size double the last, in rounds, the fastest time per size kept; then each stream
// direction's ratio to the import at every size (the import moves the same cells, so 1.0 is the import's pace).
//
//   grid_stream_growth_bench [first-rows] [sizes] [rounds]     default 125000, 4 and 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/streams/memory_stream.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "tests/bench/growth_table.h"
#include "tests/bench/numbers_csv.h"
#include "ui/grid/string_grid.h"

using bench::Check;
using bench::Time;

namespace {

constexpr int kStreamCols = 10;


const char* const kImport = "CSV import (LoadCSVStream)";
const char* const kStreams[] = {"cell stream write (WriteCellBlock)", "cell stream read (LoadCellsFromBinStream)",
                                "text stream write (WriteGridStream)", "text stream read (ReadGridStream)"};

void TimeStreams(bench::GridBenchHost& host, int size, int rows, bench::GrowthTable& table,
                 std::map<std::string, std::map<int, double>>& fastest) {
  const auto add = [&](const char* operation, double ms) {
    table.Add(operation, size, ms);
    auto& best = fastest[operation];
    best[size] = best.count(size) == 0 ? ms : std::min(best[size], ms);
  };
  auto* app = host.App();
  const std::string csv = bench::NumbersCsv(rows, kStreamCols);
  auto* grid = host.AddGrid();
  grid->SetBounds(0, 0, 780, 580);
  app->ProcessMessages();
  {
    fw::TMemoryStream stream;
    stream.WriteBuffer(csv.data(), static_cast<std::int32_t>(csv.size()));
    stream.SetPosition(0);
    add(kImport, Time([&] { grid->LoadCSVStream(&stream, false); }));
  }
  const std::string last = bench::NumberCell(rows - 1, kStreamCols - 1, kStreamCols);
  Check(grid->RowCount() == rows && grid->Cells(kStreamCols - 1, rows - 1) == last, "CSV");
  // The readers fill a grid as the import did, with no other grid held: one filled beside the source grid would
  // take all its memory new from the system and pay the first touch of every page, where the import fills memory
  // the heap kept from the grids freed before it, and the ratio would measure the heap.
  fw::TMemoryStream cells;
  add(kStreams[0], Time([&] { grid->WriteCellBlock(ui::TGridRect{0, 0, kStreamCols - 1, rows - 1}, &cells); }));
  fw::TMemoryStream texts;
  add(kStreams[2], Time([&] { grid->WriteGridStream(&texts); }));
  grid->Free();

  auto* target = host.AddGrid();
  cells.SetPosition(0);
  add(kStreams[1], Time([&] { target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &cells); }));
  Check(target->RowCount() == rows && target->Cells(kStreamCols - 1, rows - 1) == last, "cell stream");
  target->Free();
  target = host.AddGrid();
  texts.SetPosition(0);
  add(kStreams[3], Time([&] { target->ReadGridStream(&texts); }));
  Check(target->RowCount() == rows && target->Cells(kStreamCols - 1, rows - 1) == last, "text stream");
  target->Free();
  app->ProcessMessages();
}

}  // namespace

int main(int argc, char** argv) {
  const int firstRows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 125000;
  const int sizes = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 6) : 4;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  try {
    bench::GridBenchHost host(800, 600);
    host.Form()->Show();
    host.App()->ProcessMessages();
    bench::GrowthTable table;
    std::map<std::string, std::map<int, double>> fastest;
    std::vector<std::string> sizeNames;
    for (int i = 0; i < sizes; ++i) sizeNames.push_back(std::to_string(firstRows << i));
    for (int round = 0; round < rounds; ++round) {
      for (int i = 0; i < sizes; ++i) TimeStreams(host, i, firstRows << i, table, fastest);
    }
    const std::string title = "string grid streams, N rows x 10 columns, milliseconds (the fastest of " +
                              std::to_string(rounds) + " rounds):";
    table.Print(title.c_str(), sizeNames);
    std::printf("\nagainst the CSV import of the same rows:\n  %-44s", "operation / import");
    for (const std::string& name : sizeNames) std::printf(" %10s", name.c_str());
    std::printf("\n");
    for (const char* operation : kStreams) {
      std::printf("  %-44s", operation);
      for (int i = 0; i < sizes; ++i) std::printf(" %9.2fx", fastest[operation][i] / fastest[kImport][i]);
      std::printf("\n");
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_stream_growth_bench: %s\n", e.what());
    return 1;
  }
}
