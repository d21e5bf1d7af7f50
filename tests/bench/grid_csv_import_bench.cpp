// What importing a CSV file of 10 columns into a string grid costs, without and with a progress handler
// (which sizes the grid once instead of in steps); the median of the runs, for 100,000 lines or the sizes
// given. Beside the time, the processor time of the importing thread in the kernel (first touches of new
// memory: page faults) and in the program; the kernel's share depends most on the machine (see
// docs/PERFORMANCE.md, "What is left").
//
//   grid_csv_import_bench [runs] [lines...]     default 3 runs of 100000 lines; prints milliseconds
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

namespace {

constexpr int kCols = 10;

// The importing thread's processor time so far, in the kernel (page faults, the memory's first touch) and in
// the program.
struct ProcessorTime {
  double kernel = 0;
  double user = 0;
};

ProcessorTime ThreadTimes() {
  FILETIME created{}, exited{}, kernel{}, user{};
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  const auto value = [](const FILETIME& time) {
    return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e4;
  };
  return ProcessorTime{value(kernel), value(user)};
}

struct Samples {
  std::vector<double> wall, kernel, user;
};

void WriteFile(const std::string& file, int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) {
    for (int col = 0; col < kCols; ++col) text += (col > 0 ? "," : "") + std::to_string(line * kCols + col);
    text += "\r\n";
  }
  fw::TFileStream out(file, fw::fmCreate);
  out.WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
  if (sizes.empty()) sizes.push_back(100000);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string file = std::string(temp) + "grid_csv_import_bench.csv";
  try {
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    form->Show();
    app->ProcessMessages();
    for (const int lines : sizes) {
      WriteFile(file, lines);
      Samples plain;
      Samples withProgress;
      int lastProgress = 0;
      for (int run = 0; run < runs; ++run) {
        for (bool progress : {false, true}) {
          auto* grid = host.AddGrid();
          if (progress) grid->OnFileProgress = [&](fw::TObject*, std::int16_t value) { lastProgress = value; };
          Samples& samples = progress ? withProgress : plain;
          const ProcessorTime processor = ThreadTimes();
          const LONGLONG start = Counter();
          grid->LoadCSVFile(file);
          samples.wall.push_back(Milliseconds(Counter() - start));
          const ProcessorTime after = ThreadTimes();
          samples.kernel.push_back(after.kernel - processor.kernel);
          samples.user.push_back(after.user - processor.user);
          if (grid->RowCount() != lines || grid->ColCount() != kCols ||
              grid->Cells(kCols - 1, lines - 1) != std::to_string(lines * kCols - 1) ||
              (progress && lastProgress != 100)) {
            std::fprintf(stderr, "the grid does not hold the file\n");
            DeleteFileA(file.c_str());
            return 1;
          }
          grid->Free();
        }
      }
      std::printf("string grid CSV import, %d lines x %d columns, median of %d runs:\n", lines, kCols, runs);
      for (const bool progress : {false, true}) {
        const Samples& samples = progress ? withProgress : plain;
        std::printf("  LoadCSVFile %s a progress handler %s%8.1f ms  (processor: kernel %.0f ms, program %.0f ms)\n",
                    progress ? "with" : "without", progress ? "   " : "", Median(samples.wall), Median(samples.kernel),
                    Median(samples.user));
      }
    }
    DeleteFileA(file.c_str());
    return 0;
  } catch (const std::exception& e) {
    DeleteFileA(file.c_str());
    std::fprintf(stderr, "grid_csv_import_bench: %s\n", e.what());
    return 1;
  }
}
