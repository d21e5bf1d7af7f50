// The board API under concurrency, through the real ventrixAPI.dll over three simulated boards: each seeded
// scenario runs host threads at once (switch changes driven on the switch board while its callback calls back
// in and lights the switch's lamp, lamps written on the lamp board, switch states read, the churned board bound,
// lit and unbound, the churned board unplugged and replugged, device-change news sent to the detector), at times
// a second process over the same boards (board_api_child.exe churn), a close and open in flight, and an unbind or
// close from inside the switch callback at the end. Afterwards every switch change was reported once, every lamp
// shows the last write, every call came back within its bound with a status its situation allows, and the
// library's threads and the boards' open device files are back to none; the process's handles are measured.
#include <windows.h>

#include <tlhelp32.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/boardapi/fixtures/switch_calls.h"
#include "tests/boardapi_dll/fixtures/board_api_test.h"
#include "tests/boardapi_dll/fixtures/child_process.h"
#include "tests/boardapi_dll/fixtures/concurrency_boards.h"
#include "tests/boardapi_dll/fixtures/device_arrival.h"
#include "tests/boardapi_dll/fixtures/simulated_iic.h"
#include "tests/support/soak_run.h"

namespace dlltest {
namespace {

using trelvik::testing::SoakRun;

// Longer than any bounded wait of the library, shorter than the suite's limit.
constexpr ULONGLONG kConcurrencyCallBoundMs = 20000;
constexpr DWORD kReportBoundMs = 5000;
constexpr DWORD kSettleBoundMs = 5000;
constexpr int kSwitchCount = 128;

// What went wrong in one scenario, from any of its threads.
class ScenarioFaults {
 public:
  void Add(const std::string& what) {
    std::lock_guard<std::mutex> guard(lock_);
    if (texts_.size() < 8) texts_.push_back(what);
    ++count_;
  }
  bool Any() {
    std::lock_guard<std::mutex> guard(lock_);
    return count_ > 0;
  }
  std::string Text() {
    std::lock_guard<std::mutex> guard(lock_);
    std::string text = std::to_string(count_) + " faults:";
    for (const std::string& line : texts_) text += "\n  " + line;
    return text;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> texts_;
  int count_ = 0;
};

enum class CallbackEnding { kNone, kUnbindInCallback, kCloseInCallback };

struct ConcurrencyScenario {
  int flips = 0;          // switch changes driven on the switch board
  int lampWrites = 0;     // lamps written on the lamp board
  bool stateReader = false;
  bool churn = false;     // a thread binds, lights and unbinds the churned board
  bool unplug = false;    // the churned board is unplugged and replugged in flight
  bool secondProcess = false;
  bool deviceNews = false;  // notification on; arrivals sent to the detector, whose callback calls back in
  bool closeInFlight = false;
  CallbackEnding ending = CallbackEnding::kNone;

  std::string Text() const {
    return "flips=" + std::to_string(flips) + " lamps=" + std::to_string(lampWrites) +
           " reader=" + std::to_string(stateReader) + " churn=" + std::to_string(churn) +
           " unplug=" + std::to_string(unplug) + " process=" + std::to_string(secondProcess) +
           " news=" + std::to_string(deviceNews) + " close-in-flight=" + std::to_string(closeInFlight) +
           " ending=" + std::to_string(static_cast<int>(ending));
  }
};

ConcurrencyScenario DrawConcurrencyScenario(SoakRun& run) {
  ConcurrencyScenario scenario;
  scenario.flips = run.Between(1, 24);
  scenario.lampWrites = run.Between(8, 160);
  scenario.stateReader = run.Between(0, 1) == 1;
  scenario.churn = run.Between(0, 2) != 0;
  scenario.unplug = scenario.churn && run.Between(0, 2) == 0;
  scenario.deviceNews = run.Between(0, 2) == 0;
  scenario.closeInFlight = run.Between(0, 5) == 0;
  // The second process binds what the runner lets go; it runs only while the runner holds its boards.
  scenario.secondProcess = !scenario.closeInFlight && run.Between(0, 2) == 0;
  if (!scenario.closeInFlight) scenario.ending = static_cast<CallbackEnding>(run.Between(0, 3) % 3);
  return scenario;
}

// The switch board's callback has no user value: what it needs lives here.
struct SwitchCallbackState {
  SwitchCalls calls;
  std::atomic<int> ending{static_cast<int>(CallbackEnding::kNone)};
  std::atomic<ApiStatus> endingStatus{1};
  HANDLE endingDone = nullptr;
  // The last state the callback lit for each lamp of its own board (-1: none yet).
  std::array<std::atomic<int>, kConcurrencyLamps + 1> lamps{};
  std::atomic<bool> boardMayGo{false};  // a close in flight: the session may lose its board
  ScenarioFaults* faults = nullptr;
};
SwitchCallbackState switchCallback;

// What a call meets while the library closes under it: its board gone, or the USB layer closed before it.
bool BoardGoneInFlight(ApiStatus status) { return status == API_ERR_NO_BOARD || status == API_ERR_DEVICE_IO; }

bool StatusIsOneOf(ApiStatus status, std::initializer_list<ApiStatus> allowed) {
  for (ApiStatus candidate : allowed) {
    if (candidate == status) return true;
  }
  return false;
}

int32_t VENTRIX_STDCALL OnConcurrentSwitch(int32_t session, int32_t number, int32_t direction) {
  switchCallback.calls.Add(session, number, direction);
  if (number == 0) return 1;
  const auto ending =
      static_cast<CallbackEnding>(switchCallback.ending.exchange(static_cast<int>(CallbackEnding::kNone)));
  if (ending != CallbackEnding::kNone) {
    switchCallback.endingStatus = ending == CallbackEnding::kUnbindInCallback ? ventrix_UnBind(session)
                                                                      : ventrix_CloseControllers();
    SetEvent(switchCallback.endingDone);
    return 1;
  }
  // Calls back in: the library holds the reported state already...
  int32_t state = -1;
  const ApiStatus read = ventrix_Switch_Get_State(session, number, &state);
  const bool boardMayGo = switchCallback.boardMayGo;
  if ((read == API_OK && state != direction) || (read != API_OK && !(boardMayGo && BoardGoneInFlight(read)))) {
    switchCallback.faults->Add("in the callback of switch " + std::to_string(number) + ": state " +
                               std::to_string(state) + ", status " + std::to_string(read));
  }
  // ... and the switch's lamp on the same board shows it.
  const int lamp = (number - 1) % kConcurrencyLamps + 1;
  const ApiStatus lit = ventrix_LED_Set(session, lamp, direction);
  if (lit == API_OK) {
    switchCallback.lamps[static_cast<size_t>(lamp)] = direction;
  } else if (!(boardMayGo && BoardGoneInFlight(lit))) {
    switchCallback.faults->Add("lamp from the callback: status " + std::to_string(lit));
  }
  return 1;
}

std::atomic<int> deviceNewsHeard{0};
std::atomic<bool> deviceNewsMayFindClosed{false};
ScenarioFaults* deviceNewsFaults = nullptr;

int32_t WINAPI OnConcurrentDeviceChange(int32_t) {
  ++deviceNewsHeard;
  uint32_t size = 0;
  const ApiStatus listed = ventrix_GetDeviceList(nullptr, &size, nullptr);
  if (!(listed == API_OK || (deviceNewsMayFindClosed && listed == API_ERR_NOT_OPEN))) {
    deviceNewsFaults->Add("device list from the device-change callback: " + std::to_string(listed));
  }
  return 0;
}

// The process's threads that run the library's code (started at a function of ventrixAPI.dll).
int ThreadsOfTheLibrary() {
  using QueryThread = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  static const auto query = reinterpret_cast<QueryThread>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationThread")));
  constexpr int kStartAddress = 9;  // ThreadQuerySetWin32StartAddress
  const HMODULE library = GetModuleHandleA("ventrixAPI.dll");
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE || query == nullptr) return -1;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId()) continue;
    const HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
    if (thread == nullptr) continue;
    void* start = nullptr;
    HMODULE module = nullptr;
    if (query(thread, kStartAddress, &start, sizeof(start), nullptr) == 0 &&
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const char*>(start), &module) &&
        module == library) {
      ++count;
    }
    CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return count;
}

// The handles the process holds, found by asking after every handle value up to a bound well above what the
// test program uses (the count the system offers is not kept under Wine).
int HandlesOfThisProcess() {
  int count = 0;
  for (uintptr_t value = 4; value < 0x10000; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

bool ConcurrentLampLit(const SimulatedBank& sim, int board, int lamp) {
  const int column = (lamp - 1) / 8;
  unsigned char columns[4] = {};
  sim.GetLedRow(board, (lamp - 1) % 8, columns);
  return ((columns[column / 8] >> (column % 8)) & 1) != 0;
}

class BoardApiConcurrency : public BoardApiTest {
 protected:
  void SetUp() override {
    BoardApiTest::SetUp();
    for (const ConcurrencyBoard& board : kConcurrencyBoards) {
      boards_.push_back(AddBoard(board.productId, board.serial));
      Iic().SetMemory(boards_.back(), 1, ConcurrencyMemory(board).data());
    }
    switchCallback.endingDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  }
  void TearDown() override {
    ventrix_Enable_DeviceChange_Notification_Callback(0, nullptr);
    BoardApiTest::TearDown();
    CloseHandle(switchCallback.endingDone);
  }

  static std::string Name(int index) {
    return DeviceName(kConcurrencyBoards[index].productId, kConcurrencyBoards[index].serial);
  }

  // Runs a call of the library, faulting when it took longer than its bound.
  void Timed(ScenarioFaults& faults, const char* what, const std::function<void()>& call) {
    const ULONGLONG started = GetTickCount64();
    call();
    if (GetTickCount64() - started > kConcurrencyCallBoundMs)
      faults.Add(std::string(what) + " took longer than its bound");
  }

  void RunScenario(SoakRun& run, const ConcurrencyScenario& scenario, ScenarioFaults& faults);
  void DriveSwitches(const ConcurrencyScenario& scenario, std::mt19937 random, int32_t session,
                     std::array<uint16_t, 8>& words, std::vector<std::vector<int>>& history, ScenarioFaults& faults);
  void CheckSwitchReports(const ConcurrencyScenario& scenario, int32_t session, const std::array<uint16_t, 8>& initial,
                          const std::vector<std::vector<int>>& history, ScenarioFaults& faults);
  void EndInsideTheCallback(const ConcurrencyScenario& scenario, int32_t session, std::array<uint16_t, 8>& words,
                            ScenarioFaults& faults);
  void CheckEverythingLetGo(SoakRun& run, ScenarioFaults& faults);

  std::vector<int> boards_;
  int baselineHandles_ = -1;
  int handlesGrown_ = 0;
};

std::array<uint16_t, 8> FlipConcurrentSwitch(std::array<uint16_t, 8> words, int number) {
  int word = 0, bit = 0;
  SwitchWordBit(number, &word, &bit);
  words[static_cast<size_t>(word)] ^= static_cast<uint16_t>(1u << bit);
  return words;
}

int ConcurrentSwitchState(const std::array<uint16_t, 8>& words, int number) {
  int word = 0, bit = 0;
  SwitchWordBit(number, &word, &bit);
  return (words[static_cast<size_t>(word)] >> bit) & 1;
}

// One change at a time, of one to three switches, each waited for before the next: every change has its
// report. In a close in flight the reports stop with the board, and waiting for them is no fault.
void BoardApiConcurrency::DriveSwitches(const ConcurrencyScenario& scenario, std::mt19937 random, int32_t session,
                                        std::array<uint16_t, 8>& words, std::vector<std::vector<int>>& history,
                                        ScenarioFaults& faults) {
  size_t expected = 1 + kSwitchCount;
  for (int flip = 0; flip < scenario.flips; ++flip) {
    std::set<int> chosen;
    const int many = std::uniform_int_distribution<int>(1, 3)(random);
    while (static_cast<int>(chosen.size()) < many)
      chosen.insert(std::uniform_int_distribution<int>(1, kSwitchCount)(random));
    for (int number : chosen) {
      words = FlipConcurrentSwitch(words, number);
      history[static_cast<size_t>(number)].push_back(ConcurrentSwitchState(words, number));
    }
    expected += chosen.size();
    Sim().SetSwitchWords(boards_[0], words.data());
    if (!switchCallback.calls.WaitFor(session, expected, kReportBoundMs)) {
      if (!scenario.closeInFlight) faults.Add("change " + std::to_string(flip) + " was not reported within the bound");
      return;
    }
    Sleep(static_cast<DWORD>(std::uniform_int_distribution<int>(0, 6)(random)));
  }
}

// Every change once, in order, and nothing else; in a close in flight, at least no change twice.
void BoardApiConcurrency::CheckSwitchReports(const ConcurrencyScenario& scenario, int32_t session,
                                             const std::array<uint16_t, 8>& initial,
                                             const std::vector<std::vector<int>>& history, ScenarioFaults& faults) {
  Sleep(50);  // a report too many would come now
  const std::vector<SwitchCall> calls = switchCallback.calls.Of(session);
  std::vector<std::vector<int>> reported(kSwitchCount + 1);
  for (size_t i = 1 + kSwitchCount; i < calls.size(); ++i) {
    const int number = calls[i].number;
    if (number < 1 || number > kSwitchCount) {
      faults.Add("a report of switch " + std::to_string(number));
      continue;
    }
    reported[static_cast<size_t>(number)].push_back(calls[i].direction);
  }
  for (int number = 1; number <= kSwitchCount; ++number) {
    const std::vector<int>& seen = reported[static_cast<size_t>(number)];
    const std::vector<int>& made = history[static_cast<size_t>(number)];
    int previous = ConcurrentSwitchState(initial, number);
    for (int direction : seen) {
      if (direction == previous) faults.Add("switch " + std::to_string(number) + " reported twice");
      previous = direction;
    }
    if (!scenario.closeInFlight && seen != made) {
      faults.Add("switch " + std::to_string(number) + ": " + std::to_string(made.size()) + " changes made, " +
                 std::to_string(seen.size()) + " reported");
    }
  }
}

// The last change's callback unbinds its session or closes the library; nothing is reported after it.
void BoardApiConcurrency::EndInsideTheCallback(const ConcurrencyScenario& scenario, int32_t session,
                                               std::array<uint16_t, 8>& words, ScenarioFaults& faults) {
  if (scenario.ending == CallbackEnding::kNone) return;
  switchCallback.ending = static_cast<int>(scenario.ending);
  words = FlipConcurrentSwitch(words, 1);
  Sim().SetSwitchWords(boards_[0], words.data());
  if (WaitForSingleObject(switchCallback.endingDone, kReportBoundMs) != WAIT_OBJECT_0) {
    faults.Add("the change that ends inside the callback was not reported");
    return;
  }
  if (switchCallback.endingStatus != API_OK) {
    faults.Add("ending inside the callback: status " + std::to_string(switchCallback.endingStatus.load()));
  }
  const size_t before = switchCallback.calls.Count(session);
  words = FlipConcurrentSwitch(words, 2);
  Sim().SetSwitchWords(boards_[0], words.data());
  Sleep(100);
  if (switchCallback.calls.Count(session) != before) faults.Add("a report after the callback's own ending");
}

// With the library closed: none of its threads left, the boards' device files closed. The process's handles
// are measured against the baseline (the system and the thread library make some of their own at first use,
// so they are a figure of the run, not a check of one scenario).
void BoardApiConcurrency::CheckEverythingLetGo(SoakRun& run, ScenarioFaults& faults) {
  const ULONGLONG started = GetTickCount64();
  int files = 0, threads = 0;
  do {
    files = 0;
    for (int board : boards_) files += Sim().OpenHandleCount(board);
    threads = ThreadsOfTheLibrary();
    if (files == 0 && threads == 0) break;
    Sleep(20);
  } while (GetTickCount64() - started < kSettleBoundMs);
  if (files != 0 || threads != 0) {
    faults.Add("after the close: " + std::to_string(files) + " device files open, " + std::to_string(threads) +
               " threads of the library");
  }
  if (baselineHandles_ >= 0) run.Count("handles-grown", HandlesOfThisProcess() - baselineHandles_ - handlesGrown_);
  if (baselineHandles_ >= 0) handlesGrown_ = HandlesOfThisProcess() - baselineHandles_;
}

void BoardApiConcurrency::RunScenario(SoakRun& run, const ConcurrencyScenario& scenario, ScenarioFaults& faults) {
  switchCallback.calls.Clear();
  switchCallback.faults = &faults;
  switchCallback.ending = static_cast<int>(CallbackEnding::kNone);
  switchCallback.boardMayGo = scenario.closeInFlight;
  for (auto& lamp : switchCallback.lamps) lamp = -1;
  deviceNewsFaults = &faults;
  deviceNewsMayFindClosed = scenario.closeInFlight;
  ResetEvent(switchCallback.endingDone);

  if (ventrix_OpenControllers() != API_OK) return faults.Add("the open failed");
  int32_t switchSession = 0, lampSession = 0;
  if (ventrix_Bind(Name(0).c_str(), &switchSession) != API_OK ||
      ventrix_Bind(Name(1).c_str(), &lampSession) != API_OK) {
    return faults.Add("the switch and lamp boards did not bind");
  }
  bound_ = {switchSession, lampSession};
  // Both boards start dark and with their lamps as the model says.
  std::array<int, kConcurrencyLamps + 1> lampModel{};
  for (int32_t session : bound_) {
    const ApiStatus enabled = ventrix_LED_Enable(session, 1);
    if (enabled != API_OK) return faults.Add("a lamp enable failed: status " + std::to_string(enabled));
    for (int lamp = 1; lamp <= kConcurrencyLamps; ++lamp) ventrix_LED_Set(session, lamp, 0);
  }
  std::array<uint16_t, 8> words{};
  for (uint16_t& word : words) word = static_cast<uint16_t>(run.Between(0, 0xFFFF));
  const std::array<uint16_t, 8> initial = words;
  Sim().SetSwitchWords(boards_[0], words.data());
  if (ventrix_Switch_Enable_Callback(switchSession, 1, OnConcurrentSwitch) != API_OK) {
    return faults.Add("the switch callback did not turn on");
  }
  if (!switchCallback.calls.WaitFor(switchSession, 1 + kSwitchCount, kReportBoundMs)) {
    return faults.Add("the reading at enable did not arrive");
  }

  std::unique_ptr<SharedEvent> childReady, childStop;
  std::unique_ptr<ChildProcess> child;
  if (scenario.secondProcess) {
    const std::string tag = std::to_string(run.Index());
    childReady = std::make_unique<SharedEvent>("churn-ready-" + tag);
    childStop = std::make_unique<SharedEvent>("churn-stop-" + tag);
    child =
        std::make_unique<ChildProcess>("board_api_child.exe", "churn " + childReady->Name() + " " + childStop->Name(),
                                       ChildProcess::Variables{{"VENTRIX_HIDSIM_BOARDS", ConcurrencyBoardsText()}});
    if (!child->Started() || !childReady->WaitSet(30000)) return faults.Add("the second process did not start");
  }
  if (scenario.deviceNews && ventrix_Enable_DeviceChange_Notification_Callback(1, OnConcurrentDeviceChange) != API_OK) {
    return faults.Add("device-change notification did not turn on");
  }

  std::atomic<bool> done{false};
  std::vector<std::vector<int>> history(kSwitchCount + 1);
  std::vector<std::thread> threads;
  const auto seedOf = [&run] { return std::mt19937(static_cast<std::mt19937::result_type>(run.Random()())); };
  std::thread driver([&, random = seedOf()] {
    DriveSwitches(scenario, random, switchSession, words, history, faults);
  });
  threads.emplace_back([&, random = seedOf()]() mutable {
    for (int write = 0; write < scenario.lampWrites; ++write) {
      const int lamp = std::uniform_int_distribution<int>(1, kConcurrencyLamps)(random);
      const int state = std::uniform_int_distribution<int>(0, 1)(random);
      ApiStatus lit = API_OK;
      Timed(faults, "a lamp write", [&] { lit = ventrix_LED_Set(lampSession, lamp, state); });
      if (lit == API_OK) {
        lampModel[static_cast<size_t>(lamp)] = state;
      } else if (!(scenario.closeInFlight && BoardGoneInFlight(lit))) {
        faults.Add("a lamp write: status " + std::to_string(lit));
      }
      if (write % 16 == 0) Sleep(1);
    }
  });
  if (scenario.stateReader) {
    threads.emplace_back([&, random = seedOf()]() mutable {
      while (!done) {
        int32_t state = -1;
        const int number = std::uniform_int_distribution<int>(1, kSwitchCount)(random);
        ApiStatus read = API_OK;
        Timed(faults, "a switch state read", [&] { read = ventrix_Switch_Get_State(switchSession, number, &state); });
        if ((read == API_OK && state != 0 && state != 1) ||
            (read != API_OK && !(scenario.closeInFlight && BoardGoneInFlight(read)))) {
          faults.Add("a switch state read: status " + std::to_string(read) + ", state " + std::to_string(state));
        }
      }
    });
  }
  if (scenario.churn) {
    threads.emplace_back([&, random = seedOf()]() mutable {
      const std::string name = Name(2);
      while (!done) {
        int32_t session = 0;
        ApiStatus bound = API_OK;
        Timed(faults, "a bind of the churned board", [&] { bound = ventrix_Bind(name.c_str(), &session); });
        // Held by the second process; unplugged; closed in flight (and not found by the open in flight while it
        // was unplugged).
        if (bound != API_OK) {
          const bool gone = (scenario.unplug && bound == API_ERR_OPEN_FAILED) ||
                            (scenario.unplug && scenario.closeInFlight && bound == API_ERR_NOT_FOUND);
          if (!StatusIsOneOf(bound, {API_ERR_ALREADY_BOUND, API_ERR_NOT_OPEN}) && !gone) {
            faults.Add("a bind of the churned board: status " + std::to_string(bound));
          }
          Sleep(2);
          continue;
        }
        std::vector<ApiStatus> statuses;
        BoardInfo info{};
        Timed(faults, "the churned board's calls", [&] {
          statuses.push_back(ventrix_GetBoardInfo(session, &info));
          statuses.push_back(ventrix_LED_Enable(session, 1));
          const int lamp = std::uniform_int_distribution<int>(1, kConcurrencyLamps)(random);
          statuses.push_back(ventrix_LED_Set(session, lamp, 1));
          statuses.push_back(ventrix_LED_Set(session, lamp, 0));
        });
        if (statuses[0] == API_OK && std::strcmp(info.model, kConcurrencyModel) != 0) {
          faults.Add("the churned board's description has model '" + std::string(info.model) + "'");
        }
        for (ApiStatus status : statuses) {
          // Unplugged: the enable fails, and so the writes find the lamps not enabled.
          const bool allowed = status == API_OK ||
                               (scenario.unplug && (status == API_ERR_DEVICE_IO || status == API_ERR_NOT_ENABLED)) ||
                               (scenario.closeInFlight && (BoardGoneInFlight(status) || status == API_ERR_NOT_ENABLED));
          if (!allowed) faults.Add("a call on the churned board: status " + std::to_string(status));
        }
        const ApiStatus unbound = ventrix_UnBind(session);
        if (unbound != API_OK) faults.Add("an unbind of the churned board: status " + std::to_string(unbound));
      }
    });
  }
  if (scenario.unplug) {
    threads.emplace_back([&, random = seedOf()]() mutable {
      Sleep(static_cast<DWORD>(std::uniform_int_distribution<int>(0, 150)(random)));
      Sim().Unplug(boards_[2]);
      Sleep(static_cast<DWORD>(std::uniform_int_distribution<int>(0, 80)(random)));
      Sim().Replug(boards_[2]);
    });
  }
  if (scenario.deviceNews) {
    threads.emplace_back([&, random = seedOf()]() mutable {
      const std::vector<char> bytes = BoardArrivalBroadcast();
      for (int news = std::uniform_int_distribution<int>(1, 4)(random); news > 0 && !done; --news) {
        const HWND detector = FindWindowA(kDetectorClass, nullptr);
        DWORD_PTR answer = 0;
        if (detector != nullptr) {
          SendMessageTimeoutA(detector, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(bytes.data()),
                              SMTO_NORMAL, kReportBoundMs, &answer);
        }
        Sleep(static_cast<DWORD>(std::uniform_int_distribution<int>(0, 30)(random)));
      }
    });
  }
  if (scenario.closeInFlight) {
    threads.emplace_back([&, random = seedOf()]() mutable {
      Sleep(static_cast<DWORD>(std::uniform_int_distribution<int>(0, 120)(random)));
      ApiStatus closed = API_OK, opened = API_OK;
      Timed(faults, "a close in flight", [&] { closed = ventrix_CloseControllers(); });
      Timed(faults, "an open in flight", [&] { opened = ventrix_OpenControllers(); });
      if (closed != API_OK || opened != API_OK) {
        faults.Add("close and open in flight: " + std::to_string(closed) + ", " + std::to_string(opened));
      }
    });
  }
  driver.join();
  // The lamp writer runs out by itself; the others run as long as the switches were driven.
  done = true;
  for (std::thread& thread : threads) thread.join();
  if (child) {
    childStop->Set();
    if (!child->Wait(60000)) {
      faults.Add("the second process did not end");
    } else if (child->Output().find(" unexpected=0") == std::string::npos) {
      faults.Add("the second process: " + child->Output());
    } else {
      run.Count("second-process-rounds", std::atoi(child->Output().c_str() + std::strlen("rounds=")));
    }
  }

  CheckSwitchReports(scenario, switchSession, initial, history, faults);
  if (!scenario.closeInFlight) {
    for (int lamp = 1; lamp <= kConcurrencyLamps; ++lamp) {
      if (ConcurrentLampLit(Sim(), boards_[1], lamp) != (lampModel[static_cast<size_t>(lamp)] == 1)) {
        faults.Add("lamp " + std::to_string(lamp) + " of the lamp board is not as last written");
      }
      const int fromCallback = switchCallback.lamps[static_cast<size_t>(lamp)];
      if (fromCallback >= 0 && ConcurrentLampLit(Sim(), boards_[0], lamp) != (fromCallback == 1)) {
        faults.Add("lamp " + std::to_string(lamp) + " of the switch board is not as its callback last lit it");
      }
    }
    EndInsideTheCallback(scenario, switchSession, words, faults);
  }
  run.Count("switch-changes", static_cast<long long>(switchCallback.calls.Count(switchSession)) - 1 - kSwitchCount);
  run.Count("lamp-writes", scenario.lampWrites);

  if (scenario.deviceNews) ventrix_Enable_DeviceChange_Notification_Callback(0, nullptr);
  for (int32_t session : bound_) {
    const ApiStatus unbound = ventrix_UnBind(session);
    const bool unboundInside = scenario.ending == CallbackEnding::kUnbindInCallback && session == switchSession;
    if (unbound != (unboundInside ? API_ERR_NO_SESSION : API_OK))
      faults.Add("the unbind at the end: " + std::to_string(unbound));
  }
  bound_.clear();
  ventrix_CloseControllers();
  child.reset();
  childReady.reset();
  childStop.reset();
  CheckEverythingLetGo(run, faults);
}

TEST_F(BoardApiConcurrency, ThreadsAndASecondProcessLoseNoChangeNoOutputAndNothingOfTheirOwn) {
  SoakRun run("board-concurrency", 4410, 4);
  // The baseline: what the process keeps once every path has run (the library's log, the system's and the
  // thread library's objects made at first use), taken after scenarios that do everything, each ending.
  ConcurrencyScenario everything;
  everything.flips = 4;
  everything.lampWrites = 40;
  everything.stateReader = everything.churn = everything.unplug = everything.deviceNews = true;
  ConcurrencyScenario closing = everything;
  closing.closeInFlight = true;
  for (const CallbackEnding ending : {CallbackEnding::kCloseInCallback, CallbackEnding::kUnbindInCallback}) {
    everything.ending = ending;
    for (const ConcurrencyScenario& warmUp : {everything, closing}) {
      ScenarioFaults warmUpFaults;
      RunScenario(run, warmUp, warmUpFaults);
      ASSERT_FALSE(warmUpFaults.Any()) << warmUpFaults.Text();
    }
  }
  baselineHandles_ = HandlesOfThisProcess();

  while (run.Next()) {
    const ConcurrencyScenario scenario = DrawConcurrencyScenario(run);
    run.SetInput(scenario.Text());
    ScenarioFaults faults;
    RunScenario(run, scenario, faults);
    if (faults.Any()) {
      run.Fail(faults.Text());
      // Start the next scenario from a closed library.
      for (int32_t session : bound_) ventrix_UnBind(session);
      bound_.clear();
      ventrix_Enable_DeviceChange_Notification_Callback(0, nullptr);
      ventrix_CloseControllers();
      for (int board : boards_) Sim().Replug(board);
    } else {
      run.Count("scenarios-clean");
    }
  }
}

}  // namespace
}  // namespace dlltest
