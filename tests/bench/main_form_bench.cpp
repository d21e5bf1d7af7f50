// What the program's main form costs to make, in process: its objects (the constructor: every control,
// component and timer as an object), its own window (what the program's OnCreate asks for) and its first
// show (the windows of the controls shown), each timed apart, with the windows counted after each step and
// the working set the form added; then every other page shown once (where the windows of pages not shown
// are made); and the process's working set at start and with the modules started. The
// form's OnCreate and OnDestroy are left out: they read settings, start the simulator link and look for game
// controllers, which program_bench times in the real program. Last, the floor: the same number of bare child
// windows made and destroyed, which no change of the form's code can go below as long as every one of them is
// made.
//
//   main_form_bench [runs]     default 5; prints the median of the runs with the smallest and largest
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controller/app/program_modules.h"
#include "controller/app/zedarave.h"
#include "framework/forms/application.h"
#include "framework/startup/modules.h"
#include "tests/bench/bench_timing.h"
#include "ui/controls/smooth_tab_pager.h"

using bench::Counter;
using bench::Milliseconds;

namespace {

double WorkingSetMiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return 0;
  return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

BOOL CALLBACK CountOne(HWND, LPARAM counted) {
  ++*reinterpret_cast<int*>(counted);
  return TRUE;
}

// A window and all its descendants (EnumChildWindows walks the whole tree below it).
BOOL CALLBACK CountWindow(HWND window, LPARAM counted) {
  ++*reinterpret_cast<int*>(counted);
  EnumChildWindows(window, &CountOne, counted);
  return TRUE;
}

// The windows of this thread: its top-level windows, its message-only windows and every child of both.
int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
  for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
      CountWindow(window, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

using Figures = std::map<std::string, double>;

Figures MakeTheForm() {
  Figures figures;
  auto app = std::make_unique<fw::TApplication>();
  Pump();
  const int windowsBefore = ThreadWindows();
  const double memoryBefore = WorkingSetMiB();

  LONGLONG start = Counter();
  auto* form = new trelvik::TZedArave(app.get());
  figures["objects_ms"] = Milliseconds(Counter() - start);
  form->OnCreate = nullptr;
  form->OnDestroy = nullptr;
  form->AfterConstruction();
  figures["windows_after_objects"] = ThreadWindows() - windowsBefore;

  start = Counter();
  form->HandleNeeded();
  figures["form_window_ms"] = Milliseconds(Counter() - start);
  figures["windows_after_form_window"] = ThreadWindows() - windowsBefore;

  start = Counter();
  form->Show();
  figures["first_show_ms"] = Milliseconds(Counter() - start);
  figures["windows_ms"] = figures["form_window_ms"] + figures["first_show_ms"];
  figures["windows_after_show"] = ThreadWindows() - windowsBefore;
  Pump();
  figures["working_set_added_mib"] = WorkingSetMiB() - memoryBefore;

  // Every other page shown once, as a user opening each tab: where the windows of hidden pages are made.
  double slowestPage = 0;
  double allPages = 0;
  for (ui::TVxSmoothTabPage* page : form->pages) {
    if (page == nullptr || page == form->pagecontrol1->ActivePage()) continue;
    start = Counter();
    form->pagecontrol1->SetActivePage(page);
    const double shown = Milliseconds(Counter() - start);
    slowestPage = std::max(slowestPage, shown);
    allPages += shown;
  }
  figures["slowest_page_first_show_ms"] = slowestPage;
  figures["all_pages_first_show_ms"] = allPages;
  figures["windows_after_every_page"] = ThreadWindows() - windowsBefore;

  start = Counter();
  form->Free();
  figures["free_ms"] = Milliseconds(Counter() - start);
  app.reset();
  Pump();
  return figures;
}

// As many bare child windows of one class as the form made, under one hidden top-level window.
double BareWindowsMs(int count) {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  info.lpfnWndProc = &DefWindowProcA;
  info.hInstance = module;
  info.lpszClassName = "MainFormBench.Bare";
  RegisterClassExA(&info);
  const HWND top = CreateWindowExA(0, info.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                   nullptr, module, nullptr);
  const LONGLONG start = Counter();
  for (int i = 0; i < count; ++i) {
    CreateWindowExA(0, info.lpszClassName, "", WS_CHILD | WS_VISIBLE, i % 700, i % 500, 60, 20, top, nullptr,
                    module, nullptr);
  }
  const double made = Milliseconds(Counter() - start);
  DestroyWindow(top);
  Pump();
  return made;
}

struct Line {
  const char* label;
  const char* key;
  const char* unit;
  const char* note;
};

constexpr Line kLines[] = {
    {"main form: objects (constructor)", "objects_ms", "ms", "target: 100 ms"},
    {"  windows made by the objects", "windows_after_objects", "", "timers, utility windows"},
    {"main form: its window (OnCreate's HandleNeeded)", "form_window_ms", "ms", ""},
    {"  windows after it", "windows_after_form_window", "", ""},
    {"main form: first show", "first_show_ms", "ms", ""},
    {"main form: windows (its window + first show)", "windows_ms", "ms", "target: 150 ms"},
    {"  windows after the show", "windows_after_show", "", ""},
    {"  working set the form added", "working_set_added_mib", "MiB", ""},
    {"every other page shown once: the slowest page", "slowest_page_first_show_ms", "ms", "its windows made"},
    {"  all of them together", "all_pages_first_show_ms", "ms", ""},
    {"  windows after every page was shown", "windows_after_every_page", "", ""},
    {"main form: freed", "free_ms", "ms", ""},
    {"floor: as many bare child windows", "bare_windows_ms", "ms", "CreateWindowEx alone"},
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  try {
    const double atStart = WorkingSetMiB();
    trelvik::RegisterProgramModules();
    fw::ModulesRunning modules;
    const double withModules = WorkingSetMiB();
    std::map<std::string, std::vector<double>> samples;
    for (int run = 0; run < runs; ++run) {
      Figures figures = MakeTheForm();
      if (run == 0) figures["working_set_after_first_form_mib"] = WorkingSetMiB();
      figures["bare_windows_ms"] = BareWindowsMs(static_cast<int>(figures["windows_after_show"]));
      for (const auto& [key, value] : figures) samples[key].push_back(value);
    }
    std::printf("%-52s %10.1f MiB\n", "working set: the process at start", atStart);
    std::printf("%-52s %10.1f MiB\n", "working set: the modules started", withModules);
    std::printf("%-52s %10.1f MiB\n", "working set: after the first form made and freed",
                samples["working_set_after_first_form_mib"].front());
    std::printf("%-52s %10s %10s %10s\n", "main form (median of runs)", "median", "min", "max");
    for (const Line& line : kLines) {
      std::vector<double>& values = samples[line.key];
      if (values.empty()) continue;
      std::sort(values.begin(), values.end());
      std::printf("%-52s %10.1f %10.1f %10.1f %-4s %s\n", line.label, values[values.size() / 2], values.front(),
                  values.back(), line.unit, line.note);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "main_form_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
