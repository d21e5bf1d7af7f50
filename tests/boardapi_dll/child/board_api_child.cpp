// Second process for the tests through ventrixAPI.dll. Loads the library by name and runs one scenario:
//   first-open                 prints "open=<status>" of the library's first open
//   bind NAME READY RELEASE    opens, binds NAME, prints "bind=<status>", sets event READY, waits for RELEASE,
//                              then unbinds and closes
//   exit-open NAME             leaves the controllers open, NAME bound and the detector running, and ends
//                              the process by returning from main
//   free-open NAME             the same, then unloads the library with FreeLibrary, goes on for a second (a
//                              thread left in the unloaded code would fault by then) and prints "freed"
//   list FILTER READY START    opens, sets event READY, waits for START, then asks the size of the device list
//                              with the model FILTER and fetches it; prints "size=<bytes> fetch=<status>
//                              names=<count>"
//   churn READY STOP           the concurrency runner's second process over its boards
//                              (fixtures/concurrency_boards.h): until STOP, opens, lists them by model, binds the
//                              churned board (or finds it bound by the runner), reads its description, lights
//                              its lamps, unbinds and closes; prints "rounds=<n> unexpected=<n> [<first one>]"
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "boardapi/include/ventrixAPI.h"
#include "sim/hidsim_iic_c.h"
#include "tests/boardapi_dll/fixtures/concurrency_boards.h"

namespace {

struct Library {
  HMODULE module = nullptr;
  decltype(&ventrix_OpenControllers) open = nullptr;
  decltype(&ventrix_CloseControllers) close = nullptr;
  decltype(&ventrix_Bind) bind = nullptr;
  decltype(&ventrix_UnBind) unbind = nullptr;
  decltype(&ventrix_GetDeviceList) list = nullptr;
  decltype(&ventrix_GetBoardInfo) info = nullptr;
  decltype(&ventrix_LED_Enable) ledEnable = nullptr;
  decltype(&ventrix_LED_Set) ledSet = nullptr;
  decltype(&ventrix_Enable_DeviceChange_Notification_Callback) notify = nullptr;
};

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& slot) {
  slot = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool Load(Library& library) {
  library.module = LoadLibraryA("ventrixAPI.dll");
  if (library.module == nullptr) return false;
  Resolve(library.module, "ventrix_OpenControllers", library.open);
  Resolve(library.module, "ventrix_CloseControllers", library.close);
  Resolve(library.module, "ventrix_Bind", library.bind);
  Resolve(library.module, "ventrix_UnBind", library.unbind);
  Resolve(library.module, "ventrix_GetDeviceList", library.list);
  Resolve(library.module, "ventrix_GetBoardInfo", library.info);
  Resolve(library.module, "ventrix_LED_Enable", library.ledEnable);
  Resolve(library.module, "ventrix_LED_Set", library.ledSet);
  Resolve(library.module, "ventrix_Enable_DeviceChange_Notification_Callback", library.notify);
  return library.open && library.close && library.bind && library.unbind && library.list && library.info &&
         library.ledEnable && library.ledSet && library.notify;
}

int32_t WINAPI IgnoreChange(int32_t) { return 0; }

// Opens, binds and starts the detector; prints each status.
bool LeaveEverythingOpen(Library& library, const char* name) {
  int32_t session = 0;
  const ApiStatus open = library.open();
  const ApiStatus bind = library.bind(name, &session);
  const ApiStatus notify = library.notify(1, &IgnoreChange);
  std::printf("open=%d bind=%d notify=%d\n", open, bind, notify);
  std::fflush(stdout);
  return open == API_OK && bind == API_OK && notify == API_OK;
}

// The bank's boards get the memory the runner's boards have (the simulator named by VENTRIX_HID_SIMULATOR,
// the module the library loads too).
bool DescribeConcurrencyBoards() {
  char path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("VENTRIX_HID_SIMULATOR", path, sizeof(path));
  if (length == 0 || length >= sizeof(path)) return false;
  const HMODULE simulator = LoadLibraryA(path);
  if (simulator == nullptr) return false;
  decltype(&HidSim_SetMemory) setMemory = nullptr;
  Resolve(simulator, "HidSim_SetMemory", setMemory);
  if (setMemory == nullptr) return false;
  int id = 0;
  for (const dlltest::ConcurrencyBoard& board : dlltest::kConcurrencyBoards) {
    setMemory(id++, 1, dlltest::ConcurrencyMemory(board).data());
  }
  return true;
}

class Unexpected {
 public:
  void Check(bool holds, const char* what, ApiStatus status) {
    if (holds) return;
    if (count_++ == 0) std::snprintf(first_, sizeof(first_), " %s=%d", what, static_cast<int>(status));
  }
  int Count() const { return count_; }
  const char* First() const { return first_; }

 private:
  int count_ = 0;
  char first_[64] = {};
};

// One round of the second process: open, list, use the churned board if it is free, close.
void ChurnRound(const Library& library, Unexpected& unexpected, int round) {
  const ApiStatus open = library.open();
  unexpected.Check(open == API_OK, "open", open);
  uint32_t size = 0;
  const ApiStatus query = library.list(nullptr, &size, dlltest::kConcurrencyModel);
  const uint32_t every = 13 * static_cast<uint32_t>(std::size(dlltest::kConcurrencyBoards)) + 1;
  unexpected.Check(query == API_OK && size == every, "list-size",
                   query == API_OK ? static_cast<ApiStatus>(size) : query);
  char name[16];
  const dlltest::ConcurrencyBoard* const churned = &dlltest::kConcurrencyBoards[2];
  for (const dlltest::ConcurrencyBoard& board : dlltest::kConcurrencyBoards) {
    std::snprintf(name, sizeof(name), "%.04X%s", board.productId, board.serial);
    int32_t session = 0;
    const ApiStatus bind = library.bind(name, &session);
    // The runner holds the switch and lamp boards while this process runs; the churned board only at times.
    if (bind == API_ERR_ALREADY_BOUND) continue;
    unexpected.Check(bind == API_OK && &board == churned, "bind", bind);
    if (bind != API_OK) continue;
    BoardInfo info{};
    const ApiStatus described = library.info(session, &info);
    unexpected.Check(described == API_OK && std::strcmp(info.model, dlltest::kConcurrencyModel) == 0 &&
                         info.ledCount == dlltest::kConcurrencyLamps,
                     "info", described);
    const ApiStatus enabled = library.ledEnable(session, 1);
    unexpected.Check(enabled == API_OK, "led-enable", enabled);
    for (int led = 1 + round % 8; led <= dlltest::kConcurrencyLamps; led += 8) {
      const ApiStatus lit = library.ledSet(session, led, 1);
      unexpected.Check(lit == API_OK, "led-set", lit);
    }
    const ApiStatus unbound = library.unbind(session);
    unexpected.Check(unbound == API_OK, "unbind", unbound);
  }
  const ApiStatus closed = library.close();
  unexpected.Check(closed == API_OK, "close", closed);
}

}  // namespace

int main(int argc, char** argv) {
  Library library;
  if (argc < 2 || !Load(library)) return 2;
  const char* scenario = argv[1];

  if (std::strcmp(scenario, "first-open") == 0) {
    std::printf("open=%d\n", library.open());
    return 0;
  }
  if (std::strcmp(scenario, "bind") == 0 && argc == 5) {
    library.open();
    int32_t session = 0;
    const ApiStatus bind = library.bind(argv[2], &session);
    std::printf("bind=%d\n", bind);
    std::fflush(stdout);
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[3]);
    const HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[4]);
    if (ready == nullptr || release == nullptr) return 3;
    SetEvent(ready);
    WaitForSingleObject(release, 30000);
    if (bind == API_OK) library.unbind(session);
    library.close();
    return 0;
  }
  if (std::strcmp(scenario, "list") == 0 && argc == 5) {
    library.open();
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[3]);
    const HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, argv[4]);
    if (ready == nullptr || start == nullptr) return 3;
    SetEvent(ready);
    if (WaitForSingleObject(start, 30000) != WAIT_OBJECT_0) return 3;
    uint32_t size = 0;
    library.list(nullptr, &size, argv[2]);
    std::vector<char> names(size + 1, '\0');
    uint32_t given = size;
    const ApiStatus fetch = library.list(names.data(), &given, argv[2]);
    int count = 0;
    for (uint32_t offset = 0; fetch == API_OK && offset < given && names[offset] != '\0'; offset += 13) ++count;
    std::printf("size=%u fetch=%d names=%d\n", size, fetch, count);
    library.close();
    return 0;
  }
  if (std::strcmp(scenario, "churn") == 0 && argc == 4) {
    if (!DescribeConcurrencyBoards()) return 5;
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    const HANDLE stop = OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
    if (ready == nullptr || stop == nullptr) return 3;
    Unexpected unexpected;
    int rounds = 0;
    SetEvent(ready);
    while (WaitForSingleObject(stop, 0) == WAIT_TIMEOUT) ChurnRound(library, unexpected, rounds++);
    std::printf("rounds=%d unexpected=%d%s\n", rounds, unexpected.Count(), unexpected.First());
    return 0;
  }
  if (std::strcmp(scenario, "exit-open") == 0 && argc == 3) {
    return LeaveEverythingOpen(library, argv[2]) ? 0 : 4;
  }
  if (std::strcmp(scenario, "free-open") == 0 && argc == 3) {
    if (!LeaveEverythingOpen(library, argv[2])) return 4;
    FreeLibrary(library.module);
    Sleep(1000);
    std::printf("freed\n");
    return 0;
  }
  return 2;
}
