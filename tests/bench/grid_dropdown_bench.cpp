// What the grid drop-down costs with 10,000 items on a shown form: opening the list (the grid refilled from
// the items, sized and shown) and narrowing it by one letter typed in the edit; the median of the runs.
//
//   grid_dropdown_bench [runs]     default 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/startup/modules.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/letter_dropdown.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/foundation/foundation_modules.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kItems = 10000;
  constexpr char kLetter = bench::kNarrowLetter;
  try {
    fw::RegisterFrameworkModules();
    ui::RegisterFoundationModules();
    fw::ModulesRunning modules;
    auto app = std::make_unique<fw::TApplication>();
    auto* form = fw::Create<fw::TForm>(app.get());
    form->SetBounds(0, 0, 500, 400);
    int withLetter = 0;
    auto* list = bench::MakeLetterDropDown(form, kItems, withLetter);
    form->Show();
    app->ProcessMessages();

    std::vector<double> open;
    std::vector<double> narrow;
    for (int run = 0; run < runs; ++run) {
      LONGLONG start = Counter();
      list->DropDown();
      app->ProcessMessages();
      open.push_back(Milliseconds(Counter() - start));
      if (!list->DroppedDown() || list->GetGrid()->RowCount() != kItems + 1) {
        std::fprintf(stderr, "the list did not open with every item\n");
        return 1;
      }
      start = Counter();
      SendMessageA(list->Handle(), WM_CHAR, static_cast<unsigned char>(kLetter), 0);
      narrow.push_back(Milliseconds(Counter() - start));
      const int shown = list->GetGrid()->RowCount() - 1;
      list->CloseUp(true);
      // Backspace empties the entry, which brings every row back.
      SendMessageA(list->Handle(), WM_CHAR, '\b', 0);
      app->ProcessMessages();
      if (shown != withLetter) {
        std::fprintf(stderr, "narrowing kept %d rows, not %d\n", shown, withLetter);
        return 1;
      }
    }
    std::printf("grid drop-down, %d items, median of %d runs:\n", kItems, runs);
    std::printf("  open the list                            %8.1f ms\n", Median(open));
    std::printf("  narrow it by one typed letter            %8.1f ms\n", Median(narrow));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_dropdown_bench: %s\n", e.what());
    return 1;
  }
}
