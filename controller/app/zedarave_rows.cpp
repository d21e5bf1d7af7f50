// The rows of the input-assignment and output-assignment pages and their handlers: each row edits the
// per-function record of its number. The row builders run only for the function lists they are given.
// GUI thread.
#include <algorithm>
#include <cctype>
#include <string>

#include "controller/app/board_catalogue.h"
#include "controller/app/dialogs.h"
#include "controller/app/make_control.h"
#include "controller/app/number_text.h"
#include "controller/app/zedarave.h"
#include "framework/rtl/textutils.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/controls/scroll_box.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/color_button.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik {

namespace {

// Builds the assignment pages row by row and carries the user's edits back into the records. A row
// number ties everything together: it indexes the row's controls and its record, and it ends each
// control's name, from which the handlers read it back. Assigning or clearing changes the record
// first, then redraws the row from it and calls Check_for_Change. set_led works the other way,
// from a function name to its record and on to the connected board. Rows and records count from 1,
// and 0 stands for no row.
constexpr const char* kUnassigned = "Unassigned";
constexpr const char* kNoButtonPressed = "Select and Assignable Button First";

// Blank-only text gives an empty string. For two blanks, "AB" and one blank, first is 2 and the
// last hit is 3, so 3 - 2 + 1 = 2 characters are kept.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The exact upper-case prefix: "fsuipc ..." is an ordinary function.
bool IsFsuipcFunction(const std::string& name) { return name.rfind("FSUIPC", 0) == 0; }

// Ignores case. Only the name asked for is trimmed, so a record name has to be stored without
// outer blanks to match.
bool SameFunction(const std::string& recordName, const std::string& name) {
  return fw::UpperCase(recordName) == fw::UpperCase(Trim(name));
}

// State 1 reads ON and any other value reads OFF, so switch 12 with state 0 shows as "12 OFF".
std::string SwitchText(std::int32_t number, std::int32_t state) {
  return std::to_string(number) + (state == 1 ? " ON" : " OFF");
}

std::string CardText(const std::string& description, const std::string& board) {
  return description + " : " + board;
}

// Accepts null because a row does not own the full set of controls: an FSUIPC row, for one, is
// built without second-switch controls.
void ShowIf(fw::TControl* control, bool visible) {
  if (control != nullptr) control->SetVisible(visible);
}

void CaptionIf(fw::TLabel* label, const std::string& text) {
  if (label != nullptr) label->SetCaption(text);
}

std::string EditText(fw::TObject* Sender) {
  auto* edit = dynamic_cast<fw::TEdit*>(Sender);
  return edit != nullptr ? edit->Text() : std::string();
}

// Must be checked before a parsed number is used as an index. It also turns away the 0 that the
// two name parsers return when they find no row.
bool ValidRow(int row) { return row >= 1 && row <= kAssignmentRecords; }

// The input rows' control names; the edits' handlers read the row after these prefixes.
constexpr const char* kOffsetEdit = "Switchoffset_";
constexpr const char* kLengthEdit = "Switchlength_";
constexpr const char* kValueOnEdit = "Switchvalue_on_";
constexpr const char* kValueOffEdit = "Switchvalue_off_";
// The output rows' edits: a 10-character prefix, 12 for the value.
constexpr const char* kOutputOffsetEdit = "Outoffset_";
constexpr const char* kOutputLengthEdit = "Outlength_";
constexpr const char* kOutputValueOnEdit = "Outvalue_on_";

}  // namespace

// Takes the digits behind the last underscore, so "Switchbuttonassign_12" gives row 12. A sender
// that is no component, or a name without an underscore, gives 0.
int TZedArave::RowAfterLastUnderscore(fw::TObject* Sender) {
  auto* component = dynamic_cast<fw::TComponent*>(Sender);
  if (component == nullptr) return 0;
  const std::string name = component->Name();
  const auto underscore = name.rfind('_');
  return underscore == std::string::npos ? 0 : strtoint_t(name.substr(underscore + 1));
}

// Skips a fixed number of characters without comparing them, so the caller must pass the length of
// the prefix the control was named with. "Switchoffset_7" with length 13 leaves "7".
int TZedArave::RowAfterPrefix(fw::TObject* Sender, std::size_t prefixLength) {
  auto* component = dynamic_cast<fw::TComponent*>(Sender);
  if (component == nullptr || component->Name().size() <= prefixLength) return 0;
  return strtoint_t(component->Name().substr(prefixLength));
}

// ---- Row layout ------------------------------------------------------------------------------------------

void TZedArave::build_combo_inputs(bool) {
  // Back to the top left corner with both row counters at zero. build_combo_outputs resets the
  // output counter alone, so the input rows already counted stay valid.
  row_x = 10;
  row_y = 5;
  input_row_count = 0;
  output_row_count = 0;
}

void TZedArave::build_combo_outputs(bool) {
  row_x = 10;
  row_y = 5;
  output_row_count = 0;
  pagecontrol1->SetEnabled(true);
}

void TZedArave::add_row2(const std::string&) {
  ProgressBar->StepIt();
  ProgressBar->Repaint();
}

// With create set, the row's controls are built and filled; without it, the existing ones are
// refilled. Rows are numbered by call order, so a refill must pass the functions in the same order
// as the build. The refill of an assigned FSUIPC row writes to its edits without a null check, so
// the build has to come first.
void TZedArave::add_row(const std::string& name, const std::string& cmdOn, std::int32_t group, bool create,
                        const std::string& cmdOff) {
  if (input_row_count >= kAssignmentRecords) return;  // the page holds 412 rows
  // Counting up before use makes the first row number 1, in step with the records; element 0 of
  // the arrays is not used here.
  const int n = ++input_row_count;
  InputRow& row = input_rows[static_cast<std::size_t>(n)];
  const std::string number = std::to_string(n);
  const int x = row_x;
  const int y = row_y;
  const bool fsuipc = IsFsuipcFunction(name);

  if (create) {
    // The offset of 4 sets the 16-high label about midway beside the 25-high buttons: (25 - 16) /
    // 2 is 4 in whole pixels.
    row.label = Make<fw::TLabel>(this, ScrollBox1, "Switch_Label" + number, x, y + 4, 200, 16);
    row.label->SetTag(group);
  }
  CaptionIf(row.label, name);

  // The function's record with a board, or a new record for this row.
  tinput_assignments* found = nullptr;
  for (int i = 1; i <= kAssignmentRecords; ++i) {
    tinput_assignments& r = input_assignments[static_cast<std::size_t>(i)];
    // The search covers the whole table because a function's record need not sit at its row
    // number. The first match wins.
    if (r.board != kNotAssigned && SameFunction(r.name, name)) {
      found = &r;
      break;
    }
  }
  if (found != nullptr) {
    // The commands are taken from the function list on each pass, while the board and switch of
    // the found record are kept.
    found->cmd_on = cmdOn;
    found->cmd_off = cmdOff;
  } else {
    tinput_assignments& r = input_assignments[static_cast<std::size_t>(n)];
    r.name = name;
    r.board = kNotAssigned;
    r.board2 = kNotAssigned;
    r.cmd_on = cmdOn;
    r.cmd_off = cmdOff;
  }

  const auto button = [&](ui::TW7SpeedButton*& b, const std::string& prefix, const char* caption, int left,
                          void (TZedArave::*handler)(fw::TObject*)) {
    // On a refill the pointer from the build is left as it is, so no second control with the same
    // name is made.
    if (create) {
      b = Make<ui::TW7SpeedButton>(this, ScrollBox1, prefix + number, left, y, 70, 25);
      b->SetCaption(caption);
      b->OnClick = [this, handler](fw::TObject* Sender) { (this->*handler)(Sender); };
    }
  };
  const auto label = [&](fw::TLabel*& l, const std::string& prefix, int left, int width) {
    if (create) l = Make<fw::TLabel>(this, ScrollBox1, prefix + number, left, y + 4, width, 16);
  };
  // Assign and Clear share one spot at x + 210. The visibility set below must therefore show
  // exactly one of them.
  button(row.main.assign, "Switchbuttonassign_", "Assign 1", x + 210, &TZedArave::assign_key);
  button(row.main.clear, "Switchbuttonclear_", "Clear 1", x + 210, &TZedArave::clear_key);
  label(row.main.card, "Switch_Card", x + 285, 220);
  label(row.main.state, "Switch_label_Input", x + 510, 70);
  const bool mainSet = found != nullptr;
  ShowIf(row.main.assign, !mainSet);
  ShowIf(row.main.clear, mainSet);
  CaptionIf(row.main.card, mainSet ? CardText(found->board_desc, found->board) : kUnassigned);
  // An unassigned row keeps its old state text, which does no harm as the label is hidden on the
  // next line.
  if (mainSet) CaptionIf(row.main.state, SwitchText(found->switch_no, found->switch_state));
  ShowIf(row.main.state, mainSet);

  // The second switch and the FSUIPC edits both start at x + 585, so a row has one or the other.
  if (!fsuipc) {
    button(row.second.assign, "Switch2buttonassign_", "Assign 2", x + 585, &TZedArave::assign_key2);
    button(row.second.clear, "Switch2buttonclear_", "Clear 2", x + 585, &TZedArave::clear_key2);
    label(row.second.card, "Switch2_Card", x + 660, 220);
    label(row.second.state, "Switch2_label_Input", x + 885, 70);
    // Two forms of "no second switch" occur: kNotAssigned from a new record and an empty name from
    // ClearInputSwitch.
    const bool secondSet = found != nullptr && found->board2 != kNotAssigned && !found->board2.empty();
    ShowIf(row.second.assign, !secondSet);
    ShowIf(row.second.clear, secondSet);
    CaptionIf(row.second.card, secondSet ? CardText(found->board2_desc, found->board2) : kUnassigned);
    if (secondSet) CaptionIf(row.second.state, SwitchText(found->switch2_no, found->switch2_state));
    ShowIf(row.second.state, secondSet);
  } else {
    FsuipcEdits& e = row.fsuipc;
    if (create) {
      // The edit begins where its label ends. With x = 10 the Offset label starts at 595 and is 40
      // wide, the edit runs from 635 to 680, and the Length label follows at 685.
      const auto edit = [&](fw::TLabel*& caption, const char* labelPrefix, const char* text, fw::TEdit*& field,
                            const char* editPrefix, int left, int labelWidth, int width, int maxLength,
                            void (TZedArave::*handler)(fw::TObject*)) {
        caption = Make<fw::TLabel>(this, ScrollBox1, labelPrefix + number, left, y + 4, labelWidth, 16);
        caption->SetCaption(text);
        field = Make<fw::TEdit>(this, ScrollBox1, editPrefix + number, left + labelWidth, y, width, 21);
        // A maximum of 0 means that no limit is set, as for the two value edits.
        if (maxLength > 0) field->SetMaxLength(maxLength);
        field->OnChange = [this, handler](fw::TObject* Sender) { (this->*handler)(Sender); };
        caption->SetVisible(false);
        field->SetVisible(false);
      };
      edit(e.offsetLabel, "Switch_offset_label", "Offset", e.offset, kOffsetEdit, x + 585, 40, 45, 4,
           &TZedArave::offset_change);
      e.offset->SetCharCase(fw::ecUpperCase);
      edit(e.lengthLabel, "Switch_length_label", "Length", e.length, kLengthEdit, x + 675, 40, 20, 1,
           &TZedArave::offset_length_change);
      e.length->SetHint("1 = BYTE\r2 = WORD\r4 = DWORD\r8 = FLOAT64");
      e.length->SetShowHint(true);
      edit(e.valueOnLabel, "Switch_value_on_label", "Value ON", e.valueOn, kValueOnEdit, x + 740, 55, 60, 0,
           &TZedArave::offset_value_on_change);
      edit(e.valueOffLabel, "Switch_value_off_label", "Value OFF", e.valueOff, kValueOffEdit, x + 860, 60, 60, 0,
           &TZedArave::offset_value_off_change);
    } else if (found != nullptr) {
      e.offset->SetText(found->fsuipc_offset);
      e.length->SetText(std::to_string(found->fsuipc_size));
      // Shown as a whole number; the cast would drop a fraction before the text is made.
      e.valueOn->SetText(std::to_string(static_cast<long long>(found->value_on)));
      e.valueOff->SetText(std::to_string(static_cast<long long>(found->value_off)));
      ShowFsuipcEdits(e, true);
    } else {
      ShowFsuipcEdits(e, false);
    }
  }

  row_x = 10;
  // Rows are 35 apart: the first sits at 5, the next at 40, then 75. A 25-high button leaves a gap
  // of 10.
  row_y += 35;
  ProgressBar->StepIt();
}

void TZedArave::ShowFsuipcEdits(const FsuipcEdits& e, bool visible) {
  // The casts give the braced list a single element type; labels and edits mixed would not let the
  // compiler deduce one.
  for (fw::TControl* c : {static_cast<fw::TControl*>(e.offsetLabel), static_cast<fw::TControl*>(e.offset),
                          static_cast<fw::TControl*>(e.lengthLabel), static_cast<fw::TControl*>(e.length),
                          static_cast<fw::TControl*>(e.valueOnLabel), static_cast<fw::TControl*>(e.valueOn),
                          static_cast<fw::TControl*>(e.valueOffLabel), static_cast<fw::TControl*>(e.valueOff)}) {
    ShowIf(c, visible);
  }
}

// Works on the edits alone and does not write the record's fields itself. Edits that were not
// built are passed over.
void TZedArave::ResetFsuipcEdits(const FsuipcEdits& e) {
  if (e.offset != nullptr) e.offset->SetText("");
  for (fw::TEdit* edit : {e.length, e.valueOn, e.valueOff}) {
    if (edit != nullptr) edit->SetText("0");
  }
}

void TZedArave::ShowUnassigned(const SwitchControls& c) {
  ShowIf(c.assign, true);
  ShowIf(c.clear, false);
  CaptionIf(c.card, kUnassigned);
  ShowIf(c.state, false);
}

// Beyond the card and buttons, an output row also hides its output number and its test box, as
// there is nothing left to test.
void TZedArave::ShowUnassigned(const OutputRow& row) {
  ShowIf(row.assign, true);
  ShowIf(row.clear, false);
  CaptionIf(row.card, kUnassigned);
  ShowIf(row.number, false);
  ShowIf(row.test, false);
}

// ---- Input rows ------------------------------------------------------------------------------------------

void TZedArave::ShowInputSwitch(int n, bool second) {
  // Draws from the record, so the record must be filled first. The row number is not checked here;
  // callers must have passed it through ValidRow.
  const tinput_assignments& r = input_assignments[static_cast<std::size_t>(n)];
  const InputRow& row = input_rows[static_cast<std::size_t>(n)];
  const SwitchControls& c = second ? row.second : row.main;
  ShowIf(c.assign, false);
  ShowIf(c.clear, true);
  CaptionIf(c.card, second ? CardText(r.board2_desc, r.board2) : CardText(r.board_desc, r.board));
  CaptionIf(c.state, second ? SwitchText(r.switch2_no, r.switch2_state) : SwitchText(r.switch_no, r.switch_state));
  ShowIf(c.state, true);
}

void TZedArave::AssignInputSwitch(fw::TObject* Sender, bool second) {
  const int n = RowAfterLastUnderscore(Sender);
  if (!ValidRow(n)) return;
  // An empty board means that no assignable input has been recorded yet. The record is untouched
  // at this point, so leaving here changes nothing.
  if (last_assignable_input.board.empty()) {
    ShowMessage(kNoButtonPressed);
    return;
  }
  tinput_assignments& r = input_assignments[static_cast<std::size_t>(n)];
  // A reference into the record, so that the board name looked up further down is the one for the
  // board just stored.
  std::string& board = second ? r.board2 : r.board;
  // Along with board and number, the switch position is stored: 0 when the assign_off box exists
  // and is checked, otherwise 1.
  board = last_assignable_input.board;
  (second ? r.switch2_no : r.switch_no) = last_assignable_input.switch_number;
  (second ? r.switch2_state : r.switch_state) = assign_off != nullptr && assign_off->Checked() ? 0 : 1;
  (second ? r.board2_desc : r.board_desc) = Get_Board_Name(board);
  ShowInputSwitch(n, second);
  const InputRow& row = input_rows[static_cast<std::size_t>(n)];
  // The caption decides when there is a label, with the record's name as the fallback. Switch 2 is
  // left out since FSUIPC rows have none.
  if (!second && IsFsuipcFunction(row.label != nullptr ? row.label->Caption() : r.name)) {
    ShowFsuipcEdits(row.fsuipc, true);
  }
  Check_for_Change();
}

// Empties the board, description, number and state of one switch and keeps the name, the commands
// and the other switch. Once both numbers are 0, FormRescanHost leaves the record out of the
// rescan.
void TZedArave::ClearInputSwitch(fw::TObject* Sender, bool second) {
  const int n = RowAfterLastUnderscore(Sender);
  if (!ValidRow(n)) return;
  tinput_assignments& r = input_assignments[static_cast<std::size_t>(n)];
  (second ? r.board2 : r.board).clear();
  (second ? r.board2_desc : r.board_desc).clear();
  (second ? r.switch2_no : r.switch_no) = 0;
  (second ? r.switch2_state : r.switch_state) = 0;
  const InputRow& row = input_rows[static_cast<std::size_t>(n)];
  ShowUnassigned(second ? row.second : row.main);
  // The FSUIPC settings belong to the main switch, so they are hidden and blanked together with
  // it.
  if (!second && IsFsuipcFunction(row.label != nullptr ? row.label->Caption() : r.name)) {
    ShowFsuipcEdits(row.fsuipc, false);
    ResetFsuipcEdits(row.fsuipc);
  }
  Check_for_Change();
}

void TZedArave::assign_key(fw::TObject* Sender) { AssignInputSwitch(Sender, false); }
void TZedArave::assign_key2(fw::TObject* Sender) { AssignInputSwitch(Sender, true); }
void TZedArave::clear_key(fw::TObject* Sender) { ClearInputSwitch(Sender, false); }
void TZedArave::clear_key2(fw::TObject* Sender) { ClearInputSwitch(Sender, true); }

// Stores at most four characters, matching the edit's own limit. Shorter or empty text is fine,
// since substr from position 0 takes what is there.
void TZedArave::offset_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kOffsetEdit));
  if (ValidRow(n)) input_assignments[static_cast<std::size_t>(n)].fsuipc_offset = EditText(Sender).substr(0, 4);
}

void TZedArave::offset_length_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kLengthEdit));
  if (ValidRow(n)) {
    // The length edit is built with a limit of one character, so a digit typed there fits the
    // byte.
    input_assignments[static_cast<std::size_t>(n)].fsuipc_size =
        static_cast<std::uint8_t>(strtoint_t(EditText(Sender)));
  }
}

void TZedArave::offset_value_on_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kValueOnEdit));
  if (ValidRow(n)) input_assignments[static_cast<std::size_t>(n)].value_on = strtoint_t(EditText(Sender));
}

void TZedArave::offset_value_off_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kValueOffEdit));
  if (ValidRow(n)) input_assignments[static_cast<std::size_t>(n)].value_off = strtoint_t(EditText(Sender));
}

// ---- Output rows -----------------------------------------------------------------------------------------

void TZedArave::assign_key_output(fw::TObject* Sender) {
  // The record is written only after the dialog closes with a LED picked. A cancelled choice
  // without a selected LED leaves the record and row as they were.
  const int n = RowAfterLastUnderscore(Sender);
  if (!ValidRow(n)) return;
  toutput_assignments& r = output_assignments[static_cast<std::size_t>(n)];
  const OutputRow& row = output_rows[static_cast<std::size_t>(n)];
  const std::string name = row.label != nullptr ? row.label->Caption() : r.name;
  const std::string heading = "Assigning LED to : " + name;
  // The same heading goes to all three dialogs, whichever of them exist, before the selector
  // opens.
  if (manual_assignment != nullptr) manual_assignment->Label1->SetCaption(heading);
  if (Relay_Selector != nullptr) Relay_Selector->Label1->SetCaption(heading);
  if (LED_Selector == nullptr) return;
  LED_Selector->Label1->SetCaption(heading);
  led_selector_active = true;  // the dialog drives the LEDs itself
  // The flag has to be dropped on this early way out too, or it would stay set with no dialog
  // open.
  if (!LED_Selector->get_next_board(1)) {
    led_selector_active = false;
    ShowMessage("No assignable board connected");
    return;
  }
  LED_Selector->ShowModal();
  led_selector_active = false;
  if (LED_Selector->selected_led > 0) {
    // set_led looks records up by function name, so the name is stored along with the board and
    // output.
    r.name = name;
    r.board = LED_Selector->selected_board;
    r.output_no = LED_Selector->selected_led;
    r.board_desc = Get_Board_Name(r.board);
    ShowIf(row.assign, false);
    ShowIf(row.clear, true);
    CaptionIf(row.card, CardText(r.board_desc, r.board));
    CaptionIf(row.number, std::to_string(r.output_no));
    ShowIf(row.number, true);
    ShowIf(row.test, true);
    if (IsFsuipcFunction(name)) ShowFsuipcEdits(row.fsuipc, true);
  }
  Check_for_Change();
}

// The name stays in the record. The output number of 0 is what makes set_led and Test_Output
// return before they drive anything through it.
void TZedArave::clear_key_output(fw::TObject* Sender) {
  const int n = RowAfterLastUnderscore(Sender);
  if (!ValidRow(n)) return;
  toutput_assignments& r = output_assignments[static_cast<std::size_t>(n)];
  r.board.clear();
  r.board_desc.clear();
  r.output_no = 0;
  const OutputRow& row = output_rows[static_cast<std::size_t>(n)];
  ShowUnassigned(row);
  if (IsFsuipcFunction(row.label != nullptr ? row.label->Caption() : r.name)) {
    ShowFsuipcEdits(row.fsuipc, false);
    ResetFsuipcEdits(row.fsuipc);
  }
  Check_for_Change();
}

void TZedArave::offset_output_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kOutputOffsetEdit));
  if (ValidRow(n)) output_assignments[static_cast<std::size_t>(n)].fsuipc_offset = EditText(Sender).substr(0, 4);
}

void TZedArave::offset_output_length_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kOutputLengthEdit));
  if (ValidRow(n)) {
    output_assignments[static_cast<std::size_t>(n)].fsuipc_size =
        static_cast<std::uint8_t>(strtoint_t(EditText(Sender)));
  }
}

void TZedArave::offset_output_value_on_change(fw::TObject* Sender) {
  const int n = RowAfterPrefix(Sender, std::char_traits<char>::length(kOutputValueOnEdit));
  if (ValidRow(n)) output_assignments[static_cast<std::size_t>(n)].value_on = strtoint_t(EditText(Sender));
}

// Sends the box's state straight to the board without changing the record, so a test leaves
// record->state as set_led last stored it.
void TZedArave::Test_Output(fw::TObject* Sender) {
  const int n = RowAfterLastUnderscore(Sender);
  if (!ValidRow(n)) return;
  const toutput_assignments& r = output_assignments[static_cast<std::size_t>(n)];
  if (r.output_no <= 0) return;
  const std::int32_t session = Get_Board_session(r.board);
  if (session > 0) {
    auto* box = dynamic_cast<fw::TCheckBox*>(Sender);
    const std::uint8_t state = box != nullptr && box->Checked() ? 1 : 0;
    const int slot = SlotOfSession(board_table, session);
    // Relay boards are driven through data lines and all others as LEDs. A session without a table
    // slot also takes the LED call.
    if (slot != 0 && IsRelayModel(ModelOf(board_info[static_cast<std::size_t>(slot)]))) {
      interface_Dataline_Set(session, r.output_no, state);
    } else {
      interface_LED_Set(session, r.output_no, state);
    }
  }
  // Reached even when the board has no session, so the reset control appears then as well. A row
  // without an output number has already returned.
  test_mode_active = true;
  ShowIf(reset_test, true);
}

// ---- Driving an output function --------------------------------------------------------------------------

void TZedArave::set_led(const std::string& name, std::uint8_t state) {
  // Finds the function's record, then its board's session and slot, and sends the value by the
  // call that suits the model. If a step finds nothing, it returns quietly.
  toutput_assignments* record = nullptr;
  // The loop stops at the first match, so with two records for one function only the
  // lower-numbered one is driven.
  for (int k = 1; k <= kAssignmentRecords && record == nullptr; ++k) {
    toutput_assignments& r = output_assignments[static_cast<std::size_t>(k)];
    if (r.board != kNotAssigned && SameFunction(r.name, name)) record = &r;
  }
  if (record == nullptr) return;
  const std::int32_t session = Get_Board_session(record->board);
  const int slot = SlotOfSession(board_table, session);
  if (slot == 0) return;
  const BoardInfo& info = board_info[static_cast<std::size_t>(slot)];
  const bool relay = IsRelayModel(ModelOf(info));
  // The count must be of the kind the board is driven by; a board reporting none of that kind gets
  // no call.
  const std::int32_t count = relay ? info.datalineCount : info.ledCount;
  if (count == 0 || session < 1 || session > 5000 || record->output_no == 0) return;
  // Keeps the state asked for, not the value sent. For the APU starting function, state 1 with
  // blink_phase 0 stores 1 and sends 0.
  record->state = state;
  std::uint8_t value = state;
  // Unlike the lookup above, this comparison is exact, including case. State 0 is not blinked and
  // goes out as off.
  if (record->name == "HALDOR APU Starting/Cooldown" && state != 0) value = blink_phase;
  // Comes last so that it overrides the blink as well: with the setting on and no aircraft power,
  // the output is sent 0.
  if (settings_.force_cold_and_dark && panel_state.aircraft_power == 0) value = 0;
  if (relay) {
    interface_Dataline_Set(session, record->output_no, value);
  } else {
    interface_LED_Set(session, record->output_no, value);
  }
}

}  // namespace trelvik
