// Switch events through ventrixAPI.dll with simulated boards: the enables and their errors, per-switch and
// whole-state reporting by callback, the poll queue, one switch's state, refresh, and unbinding.
#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "boardapi/board/key_matrix_names.h"
#include "tests/boardapi/fixtures/switch_calls.h"
#include "tests/boardapi_dll/fixtures/board_api_test.h"

namespace dlltest {
namespace {

// The callback receives no context pointer, so its record lives at namespace scope, where the
// callback and every test reach the same object.
SwitchCalls switchCalls;
// Atomic because the test sets it while callbacks can read it on another thread: the first call of
// an enable comes on the enabling thread, later ones arrive while the test waits. No bound session
// in these tests has number 0, so 0 stops nobody.
std::atomic<int32_t> stoppingSession{0};  // the session whose callback answers 0

// The call is recorded before the answer is chosen, so the very call that answers 0 still counts.
// The stopping test relies on this when it waits for one call of the stopped session.
int32_t VENTRIX_STDCALL RecordCallback(int32_t session, int32_t number, int32_t direction) {
  switchCalls.Add(session, number, direction);
  return session == stoppingSession ? 0 : 1;
}

// Serials of their own: the reader's events are named from the serial alone, and other test programs may run
// readers at the same time.
std::vector<SwitchCall> From(const std::vector<SwitchCall>& all, size_t first) {
  // first must not exceed all.size(), or the iterator range is invalid. The tests first wait until
  // more calls than that have been recorded. The cast is there because iterator arithmetic takes a
  // signed offset.
  return std::vector<SwitchCall>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
}

class Switches : public BoardApiTest {
 protected:
  // The record and the stopping session outlive a single test, so both are reset here. Otherwise
  // calls of an earlier test would be counted by this one, or an old session number could match a
  // new session.
  void SetUp() override {
    BoardApiTest::SetUp();
    switchCalls.Clear();
    stoppingSession = 0;
  }

  // A board whose configuration memory describes a switch matrix from firstSwitch to lastSwitch (or no
  // switches at all). Add every board before Open().
  int AddSwitchBoard(uint16_t productId, const std::string& serial, int firstSwitch = 1, int lastSwitch = 128,
                     bool hasSwitches = true) {
    const int board = AddBoard(productId, serial);
    // Byte 101 says whether there are switches, and bytes 105 and 106 hold the first and last
    // switch number. Each number must fit one byte, so 255 is the highest that survives the casts;
    // 200 is used to describe more switches than can be reported. The other bytes stay 0 unless
    // set below.
    unsigned char memory[256] = {};
    memory[101] = hasSwitches ? 0x01 : 0x00;
    memory[105] = static_cast<unsigned char>(firstSwitch);
    memory[106] = static_cast<unsigned char>(lastSwitch);
    memory[128] = 0x33;
    memory[129] = 0x0E;
    memory[131] = memory[132] = memory[133] = 1;
    Sim().SetMemory(board, 1, memory);
    serials_.push_back(serial);
    return board;
  }
  void SetSwitches(int board, std::initializer_list<int> closed) {
    // The list is the complete set of closed switches, not a change to it: going from {3, 12, 100}
    // to {3, 5, 100} closes 5 and opens 12 and leaves the others as they were. Eight words of 16
    // bits give room for 128 switches.
    const std::array<uint16_t, 8> words = ClosedSwitches(closed);
    Sim().SetSwitchWords(board, words.data());
  }
  // Takes every queued change; stops at the first status other than 0, which is returned in *last.
  std::vector<SwitchCall> TakeQueue(int32_t session, ApiStatus* last) {
    std::vector<SwitchCall> taken;
    int32_t number = 0, direction = 0;
    // A successful call removes one change, so the loop drains the queue in order. The status that
    // ends it is left in *last, which lets the caller tell an empty queue from a real error.
    while ((*last = ventrix_Switch_Get_Item(session, &number, &direction)) == API_OK) {
      taken.push_back({session, number, direction, 0});
    }
    return taken;
  }
  // Waits, within a bound, until count changes are queued; answers them.
  std::vector<SwitchCall> WaitQueued(int32_t session, size_t count) {
    std::vector<SwitchCall> taken;
    ApiStatus last = API_OK;
    // At most 500 rounds with a 10 ms sleep, so about five seconds before giving up with fewer
    // than count changes. TakeQueue drains everything present, so the answer can also hold more
    // than count; comparing the whole vector then shows a surplus report as well.
    for (int round = 0; round < 500 && taken.size() < count; ++round) {
      const std::vector<SwitchCall> more = TakeQueue(session, &last);
      taken.insert(taken.end(), more.begin(), more.end());
      // Waiting helps only while the queue is merely empty. Any other status, such as reporting
      // not being enabled, ends the wait at once.
      if (last != API_ERR_QUEUE_EMPTY) break;
      if (taken.size() < count) Sleep(10);
    }
    return taken;
  }

  std::vector<std::string> serials_;
};

// Several calls break two rules at once, and the status tells which is checked first. A board
// without switches answers API_ERR_NO_FEATURE even with a null callback, and a board already
// reporting answers API_ERR_ALREADY_ENABLED even with a null callback. The null callback itself is
// reported only when nothing earlier refuses.
TEST_F(Switches, EnableChecksInOrder) {
  AddSwitchBoard(0x03E8, "5B000001");
  AddSwitchBoard(0x03E8, "5B000002", 0, 0, false);
  AddSwitchBoard(0x03E8, "5B000003");
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  const int32_t noSwitches = Bind(DeviceName(0x03E8, "5B000002"));

  EXPECT_EQ(ventrix_Switch_Enable_Callback(0, 1, RecordCallback), API_ERR_NO_SESSION);
  EXPECT_EQ(ventrix_Switch_Enable_Poll(session + 100, 1), API_ERR_NO_SESSION);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(noSwitches, 1, nullptr), API_ERR_NO_FEATURE);
  EXPECT_EQ(ventrix_Switch_Enable_Poll(noSwitches, 1), API_ERR_NO_FEATURE);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(session, 1, nullptr), API_ERR_NULL_CALLBACK);
  ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 0x101, RecordCallback), API_OK);  // low byte 1: on
  EXPECT_EQ(ventrix_Switch_Enable_Callback(session, 1, nullptr), API_ERR_ALREADY_ENABLED);
  EXPECT_EQ(ventrix_Switch_Enable_Poll(session, 1), API_ERR_ALREADY_ENABLED);
  // Turning off needs no callback, so null is accepted here although the same pointer was refused
  // when turning on.
  EXPECT_EQ(ventrix_Switch_Enable_Callback(session, 0, nullptr), API_OK);
  // Off while off: the board refuses.
  EXPECT_EQ(ventrix_Switch_Enable_Poll(session, 0), API_ERR_DEVICE_IO);

  // A session whose board the list deleted.
  const int32_t closed = Bind(DeviceName(0x03E8, "5B000003"));
  // The successful query shows that the session had its board before the close, so the later
  // API_ERR_NO_BOARD comes from the close and not from a failed bind. The session itself is still
  // known afterwards, or the answer would be API_ERR_NO_SESSION.
  BoardInfo info{};
  ASSERT_EQ(ventrix_GetBoardInfo(closed, &info), API_OK);
  ASSERT_EQ(ventrix_CloseControllers(), API_OK);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(closed, 1, RecordCallback), API_ERR_NO_BOARD);
}

TEST_F(Switches, EnableFailsWhenTheReaderCannotStart) {
  AddSwitchBoard(0x03E8, "5B000001");
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  // Another kind of object under the start event's name: the event cannot be created.
  HANDLE blocker = CreateMutexA(nullptr, FALSE, KeyMatrixStartEventName("5B000001").c_str());
  // Windows keeps named events and mutexes in one namespace, so creating an event fails while this
  // mutex holds the name.
  ASSERT_NE(blocker, nullptr);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_ERR_DEVICE_IO);
  // Closing the only handle destroys the mutex and frees the name, which the second enable below
  // needs.
  CloseHandle(blocker);
  // The failed enable must leave nothing behind: not even the switch 0 call is made, and the state
  // query still answers that reporting is off.
  EXPECT_EQ(switchCalls.Count(session), 0u);
  int32_t state = -1;
  EXPECT_EQ(ventrix_Switch_Get_State(session, 1, &state), API_ERR_NOT_ENABLED);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
  // 65 calls are switch 0 plus the 64 switches of this board's mode, so the earlier failure did
  // not spoil the full first report.
  EXPECT_TRUE(switchCalls.WaitFor(session, 65));
}

TEST_F(Switches, PerSwitchCallbackGetsSwitchZeroThenEverySwitchOfTheModeThenChanges) {
  // The product and the options together decide how many switches are reported: 0x03EA reports
  // 128, but only 64 once OPT_SWITCHES_64 is set. The configuration memory describes 128 switches
  // in each case, so it is not what makes the difference.
  struct Case {
    uint16_t productId;
    int32_t options;
    int switches;
  } cases[] = {{0x03E8, 0, 64}, {0x03EA, 0, 128}, {0x03EA, OPT_SWITCHES_64, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.productId << " options " << c.options);
    // The framework sets the fixture up once per test, so each case renews it by hand. Without
    // this the next case would meet the previous board under the same serial and count its calls.
    TearDown();
    SetUp();
    const int board = AddSwitchBoard(c.productId, "5B000001");
    SetSwitches(board, {3, 12, 100});
    Open();
    const int32_t session = Bind(DeviceName(c.productId, "5B000001"));
    ASSERT_EQ(ventrix_SetBoardOptions(session, c.options), API_OK);
    ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
    // Read without waiting, because the call for switch 0 is made inside the enable itself, on the
    // calling thread. The remaining calls may or may not have come yet, hence only a lower bound
    // on the size.
    const std::vector<SwitchCall> atEnable = switchCalls.Of(session);
    ASSERT_GE(atEnable.size(), 1u);
    EXPECT_EQ(atEnable[0], (SwitchCall{session, 0, 0, 0}));
    // The same call equals an expected value whose last field is 0 and yet carries this thread's
    // id, so comparing two SwitchCall values leaves the thread out.
    EXPECT_EQ(atEnable[0].thread, GetCurrentThreadId());

    // The length of the complete first report: the switch 0 call plus one per switch, 65 or 129.
    // Calls from this index on are changes.
    const size_t first = static_cast<size_t>(c.switches) + 1;
    ASSERT_TRUE(switchCalls.WaitFor(session, first));
    // Switch 100 is closed in all cases but appears only when 128 switches are reported; with 64
    // it lies outside the mode and must not show up as a call.
    EXPECT_EQ(From(switchCalls.Of(session), 1), c.switches == 128 ? EverySwitch(session, 1, 128, {3, 12, 100})
                                                            : EverySwitch(session, 1, 64, {3, 12}));
    int32_t state = -1;
    EXPECT_EQ(ventrix_Switch_Get_State(session, 12, &state), API_OK);
    EXPECT_EQ(state, 1);

    SetSwitches(board, {3, 5, 100});
    ASSERT_TRUE(switchCalls.WaitFor(session, first + 2));
    // Between {3, 12, 100} and {3, 5, 100} only 5 and 12 differ, so exactly two calls follow, in
    // ascending order of number: 5 closes, then 12 opens.
    EXPECT_EQ(From(switchCalls.Of(session), first), (std::vector<SwitchCall>{{session, 5, 1, 0}, {session, 12, 0, 0}}));
    EXPECT_EQ(ventrix_Switch_Get_State(session, 12, &state), API_OK);
    EXPECT_EQ(state, 0);
  }
}

TEST_F(Switches, PerSwitchPollQueueHoldsEveryReportInOrder) {
  const int board = AddSwitchBoard(0x03E8, "5B000001");
  SetSwitches(board, {2, 64});
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  int32_t number = 0, direction = 0;
  EXPECT_EQ(ventrix_Switch_Get_Item(session, &number, &direction), API_ERR_NOT_ENABLED);
  ASSERT_EQ(ventrix_Switch_Enable_Poll(session, 1), API_OK);

  // 64 entries and not 65: the queue gets no entry for switch 0, unlike the callback.
  const std::vector<SwitchCall> first = WaitQueued(session, 64);
  EXPECT_EQ(first, EverySwitch(session, 1, 64, {2, 64}));
  EXPECT_EQ(ventrix_Switch_Get_Item(session, &number, &direction), API_ERR_QUEUE_EMPTY);

  SetSwitches(board, {2, 7});
  EXPECT_EQ(WaitQueued(session, 2), (std::vector<SwitchCall>{{session, 7, 1, 0}, {session, 64, 0, 0}}));
  SetSwitches(board, {2});
  EXPECT_EQ(WaitQueued(session, 1), (std::vector<SwitchCall>{{session, 7, 0, 0}}));
  SetSwitches(board, {1});
  // Unchecked pointers would crash the caller: a queued change waits for valid ones.
  for (int round = 0; round < 500 && ventrix_Switch_Get_Item(session, nullptr, &direction) == API_ERR_QUEUE_EMPTY;
       ++round) {
    Sleep(10);
  }
  // The loop above ended because a change arrived: while the queue is empty, that is answered
  // before the null pointer is noticed.
  EXPECT_EQ(ventrix_Switch_Get_Item(session, nullptr, &direction), API_ERR_NULL_POINTER);
  // Both changes from {2} to {1} are still here, so the call refused for its null pointer took
  // nothing from the queue.
  EXPECT_EQ(WaitQueued(session, 2), (std::vector<SwitchCall>{{session, 1, 1, 0}, {session, 2, 0, 0}}));

  // Turned off, the queue is served no more; in callback mode neither.
  ASSERT_EQ(ventrix_Switch_Enable_Poll(session, 0), API_OK);
  EXPECT_EQ(ventrix_Switch_Get_Item(session, &number, &direction), API_ERR_NOT_ENABLED);
  ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
  EXPECT_EQ(ventrix_Switch_Get_Item(session, &number, &direction), API_ERR_NOT_ENABLED);
}

TEST_F(Switches, WholeStateReportsClosedSwitchesThenDecodesTheEncoders) {
  const int board = AddSwitchBoard(0x03E8, "5B000001");
  SetSwitches(board, {3, 12});
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  ASSERT_EQ(ventrix_SetBoardOptions(session, OPT_WHOLE_STATE), API_OK);
  ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
  // In this mode the first report holds only the closed switches: two calls, with neither a switch
  // 0 call nor one for each open switch.
  ASSERT_TRUE(switchCalls.WaitFor(session, 2));
  EXPECT_EQ(switchCalls.Of(session), (std::vector<SwitchCall>{{session, 3, 1, 0}, {session, 12, 1, 0}}));

  // Word 7 bits 0-2 are encoder 1 (switches 57-63), bits 3-5 encoder 2 (64-70).
  struct Step {
    std::initializer_list<int> closed;  // besides 3 and 12
    int32_t options;
    // An encoder's three bits form a value, and the report names the switch at its base plus that
    // value: 56 + 3 = 59 for encoder 1 at 011, 63 + 4 = 67 for encoder 2 at 100. Back at 000 there
    // is no such switch, so the previous one is reported. The direction is the new state of the
    // lowest changed bit: 001 to 010 clears bit 0, so 58 is reported with 0. Each step starts from
    // the bits of the step before, so the order of the rows matters.
    SwitchCall report;
  } steps[] = {
      {{57, 58}, OPT_WHOLE_STATE, {session, 59, 1, 0}},   // encoder 1: 000 -> 011
      {{}, OPT_WHOLE_STATE, {session, 59, 0, 0}},         // back to 000: the same switch opens
      {{62}, OPT_WHOLE_STATE, {session, 67, 1, 0}},       // encoder 2: 000 -> 100
      {{62, 57}, OPT_WHOLE_STATE, {session, 57, 1, 0}},   // encoder 1: 000 -> 001
      {{62, 58}, OPT_WHOLE_STATE, {session, 58, 0, 0}},   // 001 -> 010: lowest changed bit opened
      {{57, 58, 59, 60}, OPT_WHOLE_STATE, {session, 63, 1, 0}},  // 010 -> 111, and encoder 2 100 -> 001: 64
      {{58, 59, 60}, 0, {session, 57, 0, 0}},             // without option bit 0: six plain switches
      {{57, 58, 59, 60}, 0, {session, 57, 1, 0}},
  };
  // The reports for switches 3 and 12 are already recorded; from here expected is the number of
  // calls due after each step.
  size_t expected = 2;
  for (const Step& step : steps) {
    // The options are set before the words, so that the reader meets the change under this step's
    // options. In the other order it could decode the change under those of the previous step.
    ASSERT_EQ(ventrix_SetBoardOptions(session, step.options), API_OK);
    std::array<uint16_t, 8> words = ClosedSwitches({3, 12});
    // Switch 57 is bit 0 of the last word, so 62 becomes 1 << 5, the highest bit of encoder 2.
    for (int n : step.closed) words[7] |= static_cast<uint16_t>(1u << (n - 57));
    Sim().SetSwitchWords(board, words.data());
    ++expected;
    ASSERT_TRUE(switchCalls.WaitFor(session, expected)) << step.report.number;
    EXPECT_EQ(switchCalls.Of(session)[expected - 1], step.report);
    // This step moves both encoders in one reading, which makes two reports, encoder 1 first. The
    // extra increment keeps the count right for the steps after it.
    if (step.report.number == 63) {
      ++expected;
      ASSERT_TRUE(switchCalls.WaitFor(session, expected));
      EXPECT_EQ(switchCalls.Of(session)[expected - 1], (SwitchCall{session, 64, 1, 0}));
    }
  }
}

// The simulated board sends its replies in ascending order, so the encoder's bits arrive after the
// reply that begins the reading. No further switch change follows, so the movement has to be
// reported without one to push it out.
TEST_F(Switches, WholeStatePollQueueAndAscendingBoardsLastDetent) {
  const int board = AddSwitchBoard(0x03E8, "5B000001");
  const unsigned char ascending[] = {0x19, 0x1A, 0x1B, 0x1C};
  Sim().SetKeyMatrixReplyOrder(board, ascending, 4);
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  ASSERT_EQ(ventrix_SetBoardOptions(session, OPT_WHOLE_STATE), API_OK);
  ASSERT_EQ(ventrix_Switch_Enable_Poll(session, 1), API_OK);
  // The encoder's bits come with 0x1A, after the 0x19 of their reading.
  SetSwitches(board, {4, 57});
  EXPECT_EQ(WaitQueued(session, 2), (std::vector<SwitchCall>{{session, 4, 1, 0}, {session, 57, 1, 0}}));
  SetSwitches(board, {4});
  EXPECT_EQ(WaitQueued(session, 1), (std::vector<SwitchCall>{{session, 57, 0, 0}}));
}

TEST_F(Switches, ZeroFromTheWholeStateCallbackStopsOnlyThatBoard) {
  const int stopping = AddSwitchBoard(0x03E8, "5B000001");
  const int going = AddSwitchBoard(0x03E8, "5B000002");
  Open();
  const int32_t stopped = Bind(DeviceName(0x03E8, "5B000001"));
  const int32_t other = Bind(DeviceName(0x03E8, "5B000002"));
  // Set before the enable, so that the first report of this board is already answered with 0.
  stoppingSession = stopped;
  for (const int32_t session : {stopped, other}) {
    ASSERT_EQ(ventrix_SetBoardOptions(session, OPT_WHOLE_STATE), API_OK);
    ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
  }
  SetSwitches(stopping, {1});
  // The first change must be reported before the second is made; otherwise one reading could
  // contain both, and the calls would not show where reporting stopped.
  ASSERT_TRUE(switchCalls.WaitFor(stopped, 1));
  SetSwitches(stopping, {1, 2});
  SetSwitches(going, {1});
  ASSERT_TRUE(switchCalls.WaitFor(other, 1));
  SetSwitches(going, {1, 2});
  ASSERT_TRUE(switchCalls.WaitFor(other, 2));
  // The other board was changed later and has reported twice by now, so the stopped board had at
  // least that long, plus this wait, to make a second call.
  EXPECT_FALSE(switchCalls.WaitFor(stopped, 2, 300));
  int32_t state = -1;
  // Switch 2 is closed on the simulated board, yet its state still reads 0: after the callback
  // answered 0, new readings no longer reach the stored state either.
  EXPECT_EQ(ventrix_Switch_Get_State(stopped, 2, &state), API_OK);
  EXPECT_EQ(state, 0);
  // The stopped board's reporting stays on until it is turned off.
  EXPECT_EQ(ventrix_Switch_Enable_Callback(stopped, 1, RecordCallback), API_ERR_ALREADY_ENABLED);
  EXPECT_EQ(ventrix_Switch_Enable_Callback(stopped, 0, nullptr), API_OK);
}

TEST_F(Switches, RefreshEventSetByNameReportsEverySwitchAgain) {
  const int board = AddSwitchBoard(0x03E8, "5B000001");
  SetSwitches(board, {33});
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  ASSERT_EQ(ventrix_Switch_Enable_Callback(session, 1, RecordCallback), API_OK);
  ASSERT_TRUE(switchCalls.WaitFor(session, 65));
  // The name already exists, so CreateEventA opens the library's event and ignores the reset mode
  // and initial state given here.
  HANDLE refresh = CreateEventA(nullptr, FALSE, FALSE, KeyMatrixRefreshEventName("5B000001").c_str());
  ASSERT_NE(refresh, nullptr);
  SetEvent(refresh);
  CloseHandle(refresh);
  // 65 calls of the first report plus 64 of the refresh: the call for switch 0 belongs to the
  // enable and is not repeated.
  ASSERT_TRUE(switchCalls.WaitFor(session, 129));
  EXPECT_EQ(From(switchCalls.Of(session), 65), EverySwitch(session, 1, 64, {33}));
}

TEST_F(Switches, GetStateChecksTheSwitchNumber) {
  AddSwitchBoard(0x03E8, "5B000001", 1, 64);
  // This board claims 200 switches, more than the 128 that can be held, so its limit is 128, while
  // the other board's limit is its own last switch, 64. The limit does not follow the reporting
  // mode: this product reports 64 switches, yet 128 is a valid number to ask for.
  AddSwitchBoard(0x03E8, "5B000002", 1, 200);
  Open();
  const int32_t session = Bind(DeviceName(0x03E8, "5B000001"));
  const int32_t wide = Bind(DeviceName(0x03E8, "5B000002"));
  int32_t state = -1;
  EXPECT_EQ(ventrix_Switch_Get_State(session + 100, 1, &state), API_ERR_NO_SESSION);
  EXPECT_EQ(ventrix_Switch_Get_State(session, 1, &state), API_ERR_NOT_ENABLED);
  ASSERT_EQ(ventrix_Switch_Enable_Poll(session, 1), API_OK);
  ASSERT_EQ(ventrix_Switch_Enable_Poll(wide, 1), API_OK);
  struct Case {
    // The rows take both sides of each limit. INT32_MIN is the number for which subtracting 1
    // before the range check would overflow.
    int32_t session;
    int32_t number;
    ApiStatus status;
  } cases[] = {{session, 0, API_ERR_OUT_OF_RANGE},    {session, 1, API_OK},
               {session, 64, API_OK},                 {session, 65, API_ERR_OUT_OF_RANGE},
               {session, -1, API_ERR_OUT_OF_RANGE},   {wide, 128, API_OK},
               {wide, 129, API_ERR_OUT_OF_RANGE},     {wide, 200, API_ERR_OUT_OF_RANGE},
               {wide, INT32_MIN, API_ERR_OUT_OF_RANGE}};
  for (const Case& c : cases) {
    // Reset for each row, so that a 0 written for an earlier row cannot pass as this row's answer.
    state = -1;
    EXPECT_EQ(ventrix_Switch_Get_State(c.session, c.number, &state), c.status) << c.number;
    if (c.status == API_OK) {
      EXPECT_EQ(state, 0) << c.number;
    }
  }
  EXPECT_EQ(ventrix_Switch_Get_State(session, 1, nullptr), API_ERR_NULL_POINTER);
}

TEST_F(Switches, UnbindStopsTheReaderSoTheBoardCanBeEnabledAgain) {
  const int board = AddSwitchBoard(0x03E8, "5B000001");
  SetSwitches(board, {5});
  Open();
  const std::string name = DeviceName(0x03E8, "5B000001");
  const int32_t first = Bind(name);
  ASSERT_EQ(ventrix_Switch_Enable_Callback(first, 1, RecordCallback), API_OK);
  ASSERT_TRUE(switchCalls.WaitFor(first, 65));
  ASSERT_EQ(ventrix_UnBind(first), API_OK);
  bound_.clear();
  // Read straight after the unbind, without waiting: the board must already be switched off when
  // the call returns.
  EXPECT_EQ(Sim().KeyMatrixMode(board), 0);

  const int32_t second = Bind(name);
  ASSERT_EQ(ventrix_Switch_Enable_Callback(second, 1, RecordCallback), API_OK);
  // The second session gets a complete first report of its own, which needs the first session's
  // reporting to have ended.
  ASSERT_TRUE(switchCalls.WaitFor(second, 65));
  EXPECT_EQ(From(switchCalls.Of(second), 1), EverySwitch(second, 1, 64, {5}));
}

}  // namespace
}  // namespace dlltest
