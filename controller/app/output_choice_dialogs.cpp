// The output test form and the two forms that pick an output by hand for the LED selector: a board with
// LEDs and one of its LEDs, or a relay board and one of its outputs.
#include "controller/app/dialog_boards.h"
#include "controller/app/dialogs.h"
#include "controller/app/number_text.h"
#include "controller/app/zedarave.h"
#include "framework/controls/label.h"
#include "ui/controls/column_combo_box.h"

namespace trelvik {

namespace {

constexpr const char* kLookingUp = "(Please Wait : Finding Available Outputs...)";
constexpr const char* kPickABoard = "Select an Output Card, then one of its Outputs";

// Under the lists: what to pick while no board is chosen; nothing once a board's outputs are listed.
void PromptForOutputs(ui::TColumnComboBox* boards, fw::TLabel* label) {
  const bool none = !HasChoice(boards);
  label->SetCaption(none ? kPickABoard : "");
  label->SetVisible(none);
}

// Empties the output list and fills it with the LED numbers first..last of the board chosen in the
// board list (its first slot of that device name), showing the wait text while it looks them up.
void FillOutputs(const TZedArave& form, ui::TColumnComboBox* boards, ui::TColumnComboBox* outputs, fw::TLabel* wait,
                 bool fromOne) {
  wait->SetCaption(kLookingUp);
  wait->SetVisible(true);
  if (fw::TWinControl* dialog = wait->Parent()) dialog->Update();  // seen while the look-up runs
  outputs->ComboItems()->Clear();
  if (const int slot = SlotOfDevice(form.board_table, ItemDevice(ChosenText(boards))); slot > 0) {
    const BoardInfo& info = form.board_info[static_cast<std::size_t>(slot)];
    outputs->BeginUpdate();
    for (std::int64_t led = fromOne ? 1 : info.firstLed; led <= info.lastLed; ++led) {
      AddComboText(outputs, std::to_string(led));
    }
    outputs->EndUpdate();
  }
  PromptForOutputs(boards, wait);
}

}  // namespace

// ---- Output test form ----------------------------------------------------------------------------

void TTestLED::ShowOutputsPrompt() { PromptForOutputs(outputboard, Label4); }

void TTestLED::outputboardChange() { FillOutputs(main_form_, outputboard, Output, Label4, true); }

void TTestLED::SetChosenOutput(std::uint8_t state) {
  if (!HasChoice(outputboard) || !HasChoice(Output)) {
    main_form_.ShowMessage("Select an Output Card AND Output");
    return;
  }
  const std::int32_t session = main_form_.Get_Board_session(ItemDevice(ChosenText(outputboard)));
  if (session <= 0) return;
  DirectLedSet(session, strtoint_t(ChosenText(Output)), state);
}

void TTestLED::Button1Click() { SetChosenOutput(1); }

void TTestLED::Button2Click() { SetChosenOutput(0); }

// ---- Manual assignment form ----------------------------------------------------------------------------

void Tmanual_assignment::FormShow() {
  outputboard->SetItemIndex(-1);
  Output->ComboItems()->Clear();
  ShowOutputsPrompt();
}

void Tmanual_assignment::ShowOutputsPrompt() { PromptForOutputs(outputboard, Label4); }

void Tmanual_assignment::outputboardChange() { FillOutputs(main_form_, outputboard, Output, Label4, false); }

void Tmanual_assignment::Button1Click() {
  if (!HasChoice(outputboard) || !HasChoice(Output)) {
    main_form_.ShowMessage("Select an Output Card AND Output");
    return;
  }
  if (LED_Selector != nullptr) {
    LED_Selector->selected_board = ItemDevice(ChosenText(outputboard));
    LED_Selector->selected_led = strtoint_t(ChosenText(Output));
    LED_Selector->selected_session = main_form_.Get_Board_session(LED_Selector->selected_board);
  }
  SetModalResult(fw::mrOk);
}

void Tmanual_assignment::Button2Click() {
  if (LED_Selector != nullptr) {
    LED_Selector->selected_board.clear();
    LED_Selector->selected_led = 0;
    LED_Selector->selected_session = 0;
  }
  Close();
}

// ---- Relay selector ------------------------------------------------------------------------------------

void TRelay_Selector::Button1Click() {
  if (!HasChoice(relay) || !HasChoice(Relay_Output)) {
    main_form_.ShowMessage("Select a Relay Card AND Output");
    return;
  }
  SetModalResult(fw::mrOk);
}

void TRelay_Selector::Button2Click() {
  relay->SetItemIndex(-1);
  Relay_Output->SetItemIndex(-1);
  Close();
}

}  // namespace trelvik
