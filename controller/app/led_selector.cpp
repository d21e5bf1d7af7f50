// The LED selector: a halving search over the LEDs of the eligible boards, and the ways out of it (the
// found LED, a hand-picked output, a relay output, or none).
#include <algorithm>
#include <array>
#include <string_view>

#include "controller/app/dialog_boards.h"
#include "controller/app/dialogs.h"
#include "controller/app/fs_module.h"
#include "controller/app/number_text.h"
#include "controller/app/zedarave.h"
#include "framework/controls/bit_button.h"
#include "framework/controls/label.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/clock.h"
#include "framework/services/beep.h"
#include "ui/controls/column_combo_box.h"

namespace trelvik {

namespace {

// The boards the search walks through: general-purpose boards with LEDs.
constexpr std::array<std::string_view, 13> kSearchModels = {"4101", "4102", "4103", "32E1", "32E2", "32E0", "32E3",
                                                            "4107", "4109", "3325", "3323", "4108", "010C"};
// The boards whose LEDs Cancel and "Assign to Relay" switch off.
constexpr std::array<std::string_view, 9> kClearModels = {"32E1", "32E2", "32E0", "32E3", "4101",
                                                          "4102", "4103", "4108", "010C"};

// Compares the model text of a board with a fixed list; N is deduced, so lists of different
// lengths share this code.
template <std::size_t N>
bool ModelIn(const BoardInfo& info, const std::array<std::string_view, N>& models) {
  const std::string model = ModelOf(info);
  return std::find(models.begin(), models.end(), model) != models.end();
}

// With clearModelsOnly, slots without a session and models outside kClearModels are skipped;
// otherwise every slot whose board has LEDs is written.
void SwitchOffAllLeds(const TZedArave& form, bool clearModelsOnly) {
  for (int slot = 1; slot <= kBoardSlots; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const BoardInfo& info = form.board_info[i];
    const std::int32_t session = form.board_table[i].session;
    if (!HasLeds(info)) continue;
    if (clearModelsOnly && (session == 0 || !ModelIn(info, kClearModels))) continue;
    // The 64-bit counter can step past the largest 32-bit number, so the loop ends whatever 32-bit
    // bound it is given.
    for (std::int64_t led = info.firstLed; led <= info.lastLed; ++led) {
      DirectLedSet(session, static_cast<std::int32_t>(led), 0);
    }
  }
}

}  // namespace

// Writes every LED from range_low to range_high, both included, on the selected board. The click
// methods call it with 0 before they move the bounds, because afterwards the old range is no
// longer known and would stay lit.
void TLED_Selector::SetRange(std::uint8_t state) {
  for (std::int64_t led = range_low; led <= range_high; ++led) {
    DirectLedSet(selected_session, static_cast<std::int32_t>(led), state);
  }
}

void TLED_Selector::ClearBoards() { SwitchOffAllLeds(main_form_, true); }

void TLED_Selector::FormShow() {
  BitBtn2->SetEnabled(true);
  BitBtn3->SetEnabled(true);
  Label2->SetVisible(true);
  BitBtn4->SetEnabled(false);
  Label3->SetVisible(false);
  Label4->SetVisible(false);
  search_step = 1;
  board_number = 1;
  step->SetCaption("Step 1 / 10");
  // A result of an earlier search must not stand for this one: only a found, hand-picked or relay
  // output sets it again. Nothing flashes before this search finds its LED.
  selected_led = -1;
  // Works although selected_led has just been reset, because StopFlashing uses its own copy of the
  // session and LED.
  StopFlashing();
  flash_on = false;
  last_answer_yes = false;
}

// Finds the n-th eligible board, counting only connected boards of the search models: if just
// slots 2 and 5 qualify, n = 2 selects slot 5. On success its whole LED range is lit. When there
// is no n-th board it returns false and leaves range and selection as they were.
bool TLED_Selector::get_next_board(std::int32_t n) {
  bool found = false;
  std::int32_t count = 0;
  for (int slot = 1; slot <= kBoardSlots && !found; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const BoardInfo& info = main_form_.board_info[i];
    const tbuffer_id& entry = main_form_.board_table[i];
    if (entry.session == 0 || !HasLeds(info) || !ModelIn(info, kSearchModels)) continue;
    if (++count != n) continue;
    range_low = info.firstLed;
    // board_last_led keeps the board's real end, since range_high shrinks during the search and
    // click_no needs a fixed limit.
    range_high = board_last_led = info.lastLed;
    selected_session = entry.session;
    selected_board = entry.name;
    SetRange(0);
    SetRange(1);
    board_number = n;
    fw::Beep(800, 200);
    found = true;
  }
  Label5->SetCaption(std::to_string(range_low) + "   " + std::to_string(range_high));
  return found;
}

void TLED_Selector::click_yes() {
  if (search_step >= 1 && search_step <= 10) {
    SetRange(0);
    // Yes keeps the lower part of the lit range: 1 to 64 becomes 1 to 32, and an odd 1 to 5
    // becomes 1 to 3. A range of one LED stays unchanged, so further Yes answers only advance the
    // step.
    range_high = range_high - (range_high - range_low + 1) / 2;
    SetRange(1);
    ++search_step;
    last_answer_yes = true;
  }
  CommonEnd();
}

void TLED_Selector::click_no() {
  if (search_step == 1) {
    // The whole board was lit: the annunciator is not on this board.
    SetRange(0);
    // The step stays at 1 while boards are being tried, so moving on to another board uses up none
    // of the ten steps.
    ++board_number;
    if (!get_next_board(board_number)) {
      main_form_.ShowMessage("Unable to dectect");
      Close();
    }
  } else if (search_step >= 2 && search_step <= 10) {
    SetRange(0);
    // No means the LED is in the unlit part just above, so the lower half of that part is lit
    // next. With 1 to 32 lit, span is 31 and the new range is 33 to 48; another No gives 49 to 56.
    const std::int32_t span = range_high - range_low;
    range_low = range_high + 1;
    range_high = range_low + span / 2;
    // The range above never reaches past the board's last LED.
    range_low = std::min(range_low, board_last_led);
    range_high = std::min(range_high, board_last_led);
    SetRange(1);
    ++search_step;
    last_answer_yes = false;
  }
  CommonEnd();
}

void TLED_Selector::CommonEnd() {
  step->SetCaption("Step " + std::to_string(search_step) + " / 10");
  // A single LED is not enough, step 10 must be reached too. A 64-LED board is down to one LED at
  // step 7 after six Yes answers, and the remaining answers confirm it.
  if (range_low == range_high && search_step == 10) {
    step->SetCaption("Found LED : " + std::to_string(range_low));
    selected_led = range_low;
    // The timer gets its own copy because choosing a relay, or showing the form again, overwrites
    // the selection while the LED may still be flashing.
    flash_session_ = selected_session;
    flash_led_ = selected_led;
    flash_timer->SetEnabled(true);
    BitBtn2->SetEnabled(false);
    BitBtn3->SetEnabled(false);
    Label2->SetVisible(false);
    Label3->SetVisible(true);
    Label4->SetVisible(true);
    BitBtn4->SetEnabled(true);
    fw::Beep(900, 50);
    fw::SleepMs(50);
    fw::Beep(900, 50);
    fw::SleepMs(50);
  }
  Label5->SetCaption(std::to_string(range_low) + "   " + std::to_string(range_high));
}

void TLED_Selector::AnswerCue() {
  fw::Beep(800, 50);
  fw::SleepMs(50);
  fw::Beep(800, 50);
}

// The cue sounds after the answer is processed, so the next range is already lit when the user
// hears it. The Y and N keys take the same path without this cue.
void TLED_Selector::BitBtn2Click() {
  click_yes();
  AnswerCue();
}

void TLED_Selector::BitBtn3Click() {
  click_no();
  AnswerCue();
}

void TLED_Selector::FormKeyDown(WORD& Key) {
  // Key-down events carry virtual key codes, which for letters equal the capital letter, so Shift
  // and Caps Lock make no difference.
  if (Key == 'Y') click_yes();
  if (Key == 'N') click_no();
}

void TLED_Selector::flash_timerTimer() {
  // flash_on holds the state to write next. It starts false, so the first tick turns the found
  // LED, still lit by the search, off.
  DirectLedSet(flash_session_, flash_led_, flash_on ? 1 : 0);
  flash_on = !flash_on;
}

void TLED_Selector::StopFlashing() {
  // Without a running timer there is no flashing LED to switch off, and the stored session and LED
  // may be stale or not yet set.
  if (!flash_timer->Enabled()) return;
  flash_timer->SetEnabled(false);
  DirectLedSet(flash_session_, flash_led_, 0);
}

// Accepts the found LED: it is switched off, but selected_session and selected_led stay set as the
// result.
void TLED_Selector::BitBtn4Click() {
  flash_timer->SetEnabled(false);
  DirectLedSet(selected_session, selected_led, 0);
  Close();
}

void TLED_Selector::BitBtn1Click() {
  flash_timer->SetEnabled(false);
  ClearBoards();
  // ClearBoards leaves out some models that the search does walk through, such as 4107 and 3325,
  // so a found LED there needs its own write. This must come before selected_led is reset to -1,
  // the value for no result.
  if (selected_led > 0) DirectLedSet(selected_session, selected_led, 0);
  selected_led = -1;
  Close();
}

void TLED_Selector::BitBtn6Click() {
  if (manual_assignment == nullptr) return;
  SwitchOffAllLeds(main_form_, false);
  // The board list is filled only while it is empty, so reopening the dialog does not add the
  // boards twice.
  if (manual_assignment->outputboard->ComboItems()->Count() == 0) {
    AddLedBoards(manual_assignment->outputboard, main_form_);
  }
  main_form_.led_selector_active = true;
  manual_assignment->ShowModal();
  // The selector closes only when both a board and an output are chosen; otherwise it stays open
  // and the search can go on.
  if (HasChoice(manual_assignment->outputboard) && HasChoice(manual_assignment->Output)) {
    main_form_.led_selector_active = false;
    Close();
  }
  main_form_.led_selector_active = false;
}

void TLED_Selector::BitBtn5Click() {
  if (Relay_Selector == nullptr) return;
  ClearBoards();
  Relay_Selector->relay->ComboItems()->Clear();
  Relay_Selector->Relay_Output->ComboItems()->Clear();
  for (int slot = 1; slot <= kBoardSlots; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const tbuffer_id& entry = main_form_.board_table[i];
    const BoardInfo& info = main_form_.board_info[i];
    if (!IsRelayModel(ModelOf(info))) continue;
    AddComboText(Relay_Selector->relay, entry.name);
    // Only provisional: once the user has chosen a relay, its name replaces this one.
    selected_board = entry.name;
    // The outputs of every relay board go into the one list.
    for (std::int64_t line = info.firstDataline; line <= info.lastDataline; ++line) {
      AddComboText(Relay_Selector->Relay_Output, "Output : " + std::to_string(line));
    }
  }
  main_form_.led_selector_active = true;
  Relay_Selector->ShowModal();
  if (HasChoice(Relay_Selector->relay) && HasChoice(Relay_Selector->Relay_Output)) {
    std::string label;
    std::string number;
    // The entry "Output : 7" leaves " 7" in number. From here selected_led holds a dataline number
    // of the relay board, not an LED number.
    SplitAt(ChosenText(Relay_Selector->Relay_Output), ":", label, number);
    selected_board = ChosenText(Relay_Selector->relay);
    selected_led = strtoint_t(number);
    // The session is looked up by the name just chosen, so selected_board must be set first.
    selected_session = main_form_.Get_Board_session(selected_board);
    main_form_.led_selector_active = false;
    Close();
  }
  main_form_.led_selector_active = false;
}

}  // namespace trelvik
