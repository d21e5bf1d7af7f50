// What importing a 100,000-line, 10-column CSV file into a string grid costs, without and with a progress
// handler (which sizes the grid once instead of in steps); the median of the runs.
//
//   grid_csv_import_bench [runs]     default 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/streams/file_stream.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/string_grid.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kLines = 100000;
  constexpr int kCols = 10;
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string file = std::string(temp) + "grid_csv_import_bench.csv";
  try {
    {
      std::string text;
      for (int line = 0; line < kLines; ++line) {
        for (int col = 0; col < kCols; ++col) {
          text += (col > 0 ? "," : "") + std::to_string(line * kCols + col);
        }
        text += "\r\n";
      }
      fw::TFileStream out(file, fw::fmCreate);
      out.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
    }
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    form->Show();
    app->ProcessMessages();

    std::vector<double> plain;
    std::vector<double> withProgress;
    int lastProgress = 0;
    for (int run = 0; run < runs; ++run) {
      for (bool progress : {false, true}) {
        auto* grid = host.AddGrid();
        if (progress) grid->OnFileProgress = [&](fw::TObject*, std::int16_t value) { lastProgress = value; };
        const LONGLONG start = Counter();
        grid->LoadCSVFile(file);
        (progress ? withProgress : plain).push_back(Milliseconds(Counter() - start));
        if (grid->RowCount() != kLines || grid->ColCount() != kCols ||
            grid->Cells(kCols - 1, kLines - 1) != std::to_string(kLines * kCols - 1) || (progress && lastProgress != 100)) {
          std::fprintf(stderr, "the grid does not hold the file\n");
          DeleteFileA(file.c_str());
          return 1;
        }
        grid->Free();
      }
    }
    DeleteFileA(file.c_str());
    std::printf("string grid CSV import, %d lines x %d columns, median of %d runs:\n", kLines, kCols, runs);
    std::printf("  LoadCSVFile without a progress handler   %8.1f ms\n", Median(plain));
    std::printf("  LoadCSVFile with a progress handler      %8.1f ms\n", Median(withProgress));
    return 0;
  } catch (const std::exception& e) {
    DeleteFileA(file.c_str());
    std::fprintf(stderr, "grid_csv_import_bench: %s\n", e.what());
    return 1;
  }
}
