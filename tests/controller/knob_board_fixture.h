// A mode-control panel simulated behind the real board library, discovered by the main form, with a fake clock:
// knob detents on the board travel the library's switch callback to the form as a pilot's would.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/controls/label.h"
#include "framework/messaging/timer.h"
#include "main_form_fixture.h"
#include "sim/channel/remote_boards.h"
#include "tests/boardapi/fixtures/switch_calls.h"
#include "tests/boardapi_dll/fixtures/simulated_bank.h"

namespace trelvik::testing {

inline constexpr DWORD kKnobWaitMs = 15000;

// Pumps the form's messages until done() holds or the time is up.
inline bool PumpFormUntil(const std::function<bool()>& done, DWORD timeoutMs = kKnobWaitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_QUIT) DispatchMessageA(&msg);
    }
    if (done()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

class KnobDetentsOnBoardTest : public MainFormTest {
 protected:
  // One simulated panel of the model, discovered by the form over the real library; settings pin the knobs'
  // tuning so the accelerated steps are the formulas' at count 8, delay 180 ms, gain 18; more settings as lines
  // of CONFIG.INI.
  void Discover(const char* model, const char* aircraft, const std::string& moreSettings = "") {
    const dlltest::SimulatedBank& bank = dlltest::Bank();
    bank.Reset();
    board_ = bank.AddBoard(0x1FD1, 0x03E8, "KNB00001", (std::string(":") + model).c_str());
    ASSERT_GE(board_, 0);
    std::string ini = "[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\nAIRCRAFT_TYPE=" + std::string(aircraft) + "\r\n";
    for (const char* knob : {"CRS", "IAS", "HDG", "ALT"}) {
      ini += std::string("MCP_") + knob + "_COUNT=8\r\nMCP_" + knob + "_DELAY=180\r\nMCP_" + knob + "_GAIN=18\r\n";
    }
    folder_.Write("CONFIG.INI", ini + moreSettings);
    form_ = MakeForm();
    // The form's start-up as its timers run it, each run at once so none falls among the detents: assignments
    // and discovery, the end of the panel family's lamp flash for the newly found board, the switch rescan.
    form_->Timer1Timer();
    form_->mcp_timer->OnTimer(form_->mcp_timer);
    form_->Timer_resendTimer();
    ASSERT_EQ(form_->board_table[1].model, model);
    ASSERT_NE(form_->board_table[1].session, 0);
    // The board's first reading reports every switch of its 64, open ones too; the detents come after it.
    ASSERT_TRUE(PumpFormUntil([&] { return Told(64, false); })) << form_->last_input->Caption();
    form_->output_suspended = false;
  }
  void TearDown() override {
    if (form_ != nullptr) FreeForm(form_);
    MainFormTest::TearDown();
  }

  // One detent afterMs after the previous: the knob's switch closes and opens again on the board, and the
  // form has taken both changes.
  void Detent(int sw, std::uint32_t afterMs) {
    now_ += afterMs;
    Switch(sw, true);
    Switch(sw, false);
  }
  // The switch alone closed, or every switch open, on the board; returns once the form has taken the change.
  void Switch(int sw, bool closed) {
    const std::array<uint16_t, 8> words = closed ? ClosedSwitches({sw}) : ClosedSwitches({});
    dlltest::Bank().SetSwitchWords(board_, words.data());
    ASSERT_TRUE(PumpFormUntil([&] { return Told(sw, closed); }))
        << "waiting for switch " << sw << (closed ? " ON" : " OFF") << ", the form shows \""
        << form_->last_input->Caption() << "\"";
  }
  // Whether the form's last-input label tells the switch's change (after the panel's prefix: "MCP - ", or
  // "MCP Eval - " on the ELVL).
  bool Told(int sw, bool closed) const {
    const std::string told = "- Input: " + std::to_string(sw) + (closed ? " ON" : " OFF");
    const std::string caption = form_->last_input->Caption();
    return caption.size() >= told.size() && caption.compare(caption.size() - told.size(), told.size(), told) == 0;
  }

  // The text digits first..last of the board show now.
  std::string Digits(int first, int last) const {
    HidSimMirrorBoard board{};
    for (int row = 0; row < 8; ++row) dlltest::Bank().GetLedRow(board_, row, board.ledRows[row]);
    std::string text;
    for (int digit = first; digit <= last; ++digit)
      text += simchannel::DigitText(simchannel::DigitSegments(board, digit));
    return text;
  }

  std::uint32_t now_ = 1000000;
  fw::ServiceDouble<std::uint32_t()> clock_{fw::TickCount, [this] { return now_; }};
  BoardApiDouble realLibrary_{RealBoardApi()};
  int board_ = -1;
  TZedArave* form_ = nullptr;
};

}  // namespace trelvik::testing
