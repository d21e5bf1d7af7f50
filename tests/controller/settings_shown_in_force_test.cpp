// The main window's settings as a table: every setting the window shows and Save writes (the two visible boxes, the
// aircraft, the twelve encoder edits, the captain's, first officer's and first observer's CDU roles) × every way a
// user changes it (a click, Space, a double click, the arrows, typing, pasting, the up-down's arrow, a value the
// edit refuses with its message in between, the board's key and the role's buttons, changing it back) × the state
// the window is in (as saved; another setting changed; right after a refused value; the setting changed and
// changed back; the setting changed and not saved; changed, then the boards found again, which reads the
// assignments file again). After every step the window must show what a small model of
// "saved against shown", written here apart from the program, predicts; the value in force must be the one shown;
// the Save button is red exactly while the model holds something unsaved, and closing asks exactly then. Each row
// ends with Save, whose files must hold what the window showed.
//
// The program's start from a settings file is a table of its own: what the file holds is what the window shows, in
// force, and saved (nothing to ask about, Save writes it back as the program writes it). What Save does not write
// (the hidden observer roles and axis functions) is never unsaved. A seeded walk strings the table's ways together
// in any order through real clicks, keys and the wheel, each step from what the steps before it left.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controller/app/event_bridge.h"
#include "controller/app/joystick_axes.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/controls/up_down.h"
#include "framework/ini/inifile.h"
#include "framework/messaging/timer.h"
#include "main_form_fixture.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/real_mouse.h"
#include "tests/support/soak_run.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik::testing {
namespace {
namespace shown_in_force {

constexpr const char* kCaptainBoard = "3302CDU00001";
constexpr const char* kOtherBoard = "3302CDU00002";
constexpr int kSettingsPage = 0;
constexpr int kCduRolesPage = 3;

// ---- The model: what the user set, against what was saved --------------------------------------------------

// A setting by the key Save writes it under (CONFIG.INI's SETTINGS, or the assignments file's CDU_ASSIGNMENTS for
// a role) and the value as it is written there.
using Values = std::map<std::string, std::string>;

struct SavedAgainstShown {
  Values saved;
  Values shown;
  int told = 0;           // messages the user has been shown so far
  std::string typedOnly;  // the key of an edit that shows typed text it has not yet been left with
  std::string typedOver;  // the value in force under that text
  bool Unsaved() const { return saved != shown; }
};

enum class Kind { kBox, kAircraft, kEncoder, kRole };

// The encoders' ranges as the user is told of them: counts 2 to 50, delays 50 to 400 in steps of 10, gains 1 to
// 500.
struct SettingRange {
  int min, max, step;
};
constexpr SettingRange kCount{2, 50, 1};
constexpr SettingRange kDelay{50, 400, 10};
constexpr SettingRange kGain{1, 500, 1};

struct Setting {
  const char* key;
  Kind kind;
  int index = 0;  // the encoder's up-down, the role's number (0 the captain, 1 the first officer, 2 observer 1)
  SettingRange range{};
};

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      {"HIDE_ON_STARTUP", Kind::kBox},
      {"777_COMPLETE_COLD_AND_DARK", Kind::kBox},
      {"AIRCRAFT_TYPE", Kind::kAircraft},
      {"MCP_CRS_COUNT", Kind::kEncoder, 1, kCount},
      {"MCP_CRS_DELAY", Kind::kEncoder, 2, kDelay},
      {"MCP_IAS_COUNT", Kind::kEncoder, 3, kCount},
      {"MCP_IAS_DELAY", Kind::kEncoder, 4, kDelay},
      {"MCP_HDG_COUNT", Kind::kEncoder, 5, kCount},
      {"MCP_HDG_DELAY", Kind::kEncoder, 6, kDelay},
      {"MCP_ALT_COUNT", Kind::kEncoder, 7, kCount},
      {"MCP_ALT_DELAY", Kind::kEncoder, 8, kDelay},
      {"MCP_ALT_GAIN", Kind::kEncoder, 9, kGain},
      {"MCP_HDG_GAIN", Kind::kEncoder, 10, kGain},
      {"MCP_IAS_GAIN", Kind::kEncoder, 11, kGain},
      {"MCP_CRS_GAIN", Kind::kEncoder, 12, kGain},
      {"CPT", Kind::kRole, 0},
      {"FO", Kind::kRole, 1},
      {"OBS1", Kind::kRole, 2},
  };
  return settings;
}

const Setting& SettingOf(const std::string& key) {
  const auto& all = Settings();
  return *std::find_if(all.begin(), all.end(), [&](const Setting& s) { return key == s.key; });
}

// What an encoder's edit holds after the keys were typed over its whole text: a character that is no digit, or a
// digit that takes the number past the top of the range, is refused as it is typed.
std::string TypedText(const std::string& keys, const SettingRange& range) {
  std::string text;
  for (const char c : keys) {
    if (c < '0' || c > '9') continue;
    const std::string longer = text + c;
    if (std::stoll(longer) > range.max) continue;
    text = longer;
  }
  return text;
}

// Whether the edit, left with the text, takes it: digits within the range (else the user is told and the value in
// force is shown again).
bool Takes(const std::string& text, const SettingRange& range) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
  const int value = std::stoi(text);
  return value >= range.min && value <= range.max;
}

// A value of the range other than the one shown (and than the one saved, where the range holds a third).
std::string OtherValue(const SettingRange& range, const std::string& shown, const std::string& saved) {
  for (int value = range.min + range.step;; value += range.step) {
    const std::string text = std::to_string(value);
    if (text != shown && text != saved) return text;
  }
}

// The settings as the program starts from a file that holds none of them (the captain's CDU in the assignments
// file).
Values Defaults() {
  Values defaults;
  const int encoders[] = {8, 180, 8, 180, 8, 180, 8, 180, 18, 18, 15, 18};  // by up-down
  for (const Setting& s : Settings()) {
    switch (s.kind) {
      case Kind::kBox: defaults[s.key] = "0"; break;
      case Kind::kAircraft: defaults[s.key] = "B737"; break;
      case Kind::kEncoder: defaults[s.key] = std::to_string(encoders[s.index - 1]); break;
      case Kind::kRole: defaults[s.key] = ""; break;
    }
  }
  defaults["CPT"] = kCaptainBoard;
  return defaults;
}

// ---- The window, as the user works it ----------------------------------------------------------------------

class SettingsShownInForceTest : public MainFormTest {
 protected:
  // The program started on the given settings: the start-up tick loaded the assignments (the captain's CDU in its
  // role) and bound both CDUs; the window shown in program mode on the settings page; Save's banner kept up for
  // the test to read.
  TZedArave* Started(const std::string& config) {
    folder_.Write("CONFIG.INI", config);
    folder_.Write("ASSIGNMENTS.INI", std::string("[CDU_ASSIGNMENTS]\r\nCPT=") + kCaptainBoard + "\r\n");
    Boards().boards = {{kCaptainBoard, "3302", 80, 5, 16, 0}, {kOtherBoard, "3302", 80, 5, 16, 0}};
    TZedArave* form = MakeForm();
    form->save_Timer->SetInterval(24 * 3600 * 1000);
    form->Timer1Timer();
    form->Show();
    form->Button35Click();
    Pump();
    return form;
  }
  void Pump() { App().ProcessMessages(); }
  // The program closed, for another run to start (its application ended).
  void EndRun() {
    FreeForm(form_);
    form_ = nullptr;
    app_.reset();
    Drain();
    app_ = std::make_unique<fw::TApplication>();
    asked_.clear();
    realInput_ = false;
  }

  // The main window's timers tick all the time: real input has settled once its messages are handled.
  static constexpr UINT kBusy = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE;
  // From here on the user's clicks, keys and wheel come as real input through the system's queue, to the window
  // under the cursor and the one with the focus, instead of being posted to the window they aim at.
  void UseRealInput() {
    realInput_ = true;
    SetForegroundWindow(form_->Handle());
    SetActiveWindow(form_->Handle());
    Pump();
  }
  // The client point of a window the control's centre (or the given point of the control) lies at.
  static std::pair<HWND, POINT> WindowPoint(fw::TControl* control, POINT at) {
    if (at.x < 0) at = POINT{control->Width() / 2, control->Height() / 2};
    if (auto* windowed = dynamic_cast<fw::TWinControl*>(control); windowed != nullptr && windowed->HandleAllocated()) {
      return {windowed->Handle(), at};
    }
    return {control->Parent()->Handle(), POINT{at.x + control->Left(), at.y + control->Top()}};
  }
  void Click(TZedArave* form, fw::TControl* control, POINT at = {-1, -1}) {
    if (!realInput_) {
      MainFormTest::Click(form, control, at);
      return;
    }
    const auto [window, point] = WindowPoint(control, at);
    EXPECT_TRUE(RealMouse(App(), kBusy).Click(window, point));
  }
  void Press(WORD key, bool ctrl = false) {
    if (!realInput_) {
      MainFormTest::Press(key, ctrl);
      return;
    }
    EXPECT_TRUE(RealKeyboard(App(), kBusy).Press(key, ctrl ? kCtrlHeld : kNoKeyHeld));
  }
  void Paste(const std::string& text) {
    PutOnClipboard(text);
    Press('V', true);
  }

  void Focus(fw::TWinControl* control) {
    control->SetFocus();
    Pump();
  }
  void ShowPage(TZedArave* form, int page) {
    if (form->pagecontrol1->ActivePageIndex() == page) return;
    form->pagecontrol1->SelectPage(page);
    Pump();
  }
  void DoubleClick(fw::TWinControl* control) {
    const HWND window = control->Handle();
    if (realInput_) {
      EXPECT_TRUE(RealMouse(App(), kBusy).DoubleClick(window, POINT{control->Width() / 2, control->Height() / 2}));
      return;
    }
    const LPARAM at = MAKELPARAM(control->Width() / 2, control->Height() / 2);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    Pump();
  }
  // Clicked into, its whole text selected with Ctrl+A, and typed over.
  void TypeOver(fw::TEdit* edit, const std::string& keys) {
    ShowPage(form_, kSettingsPage);
    Click(form_, edit);
    Press('A', true);
    if (keys.empty()) Press(VK_BACK);
    for (const char c : keys) Press(static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  }
  // Clicked into, its whole text selected, and the clipboard's text pasted over it with Ctrl+V.
  void PasteOver(fw::TEdit* edit, const std::string& text) {
    ShowPage(form_, kSettingsPage);
    Click(form_, edit);
    Press('A', true);
    Paste(text);
  }

  fw::TCheckBox* Box(const Setting& s) const {
    return std::string(s.key) == "HIDE_ON_STARTUP" ? form_->hide_on_startup : form_->complete_cold_and_dark;
  }
  const EncoderControls& Encoder(const Setting& s) const {
    return form_->encoder_controls[static_cast<std::size_t>(s.index)];
  }
  fw::TLabel* RoleLabel(int role) const {
    fw::TLabel* const labels[] = {form_->Label9, form_->Label10, form_->Label16};
    return labels[role];
  }
  std::string& RoleBoard(int role) const {
    std::string* const boards[] = {&form_->cdu_cpt_board, &form_->cdu_fo_board, &form_->cdu_obs1_board};
    return *boards[role];
  }
  // The role's buttons on the CDU page: Assign and Clear of the captain, the first officer and observer 1.
  static constexpr int kAssignButtons[] = {10, 11, 12};
  static constexpr int kClearButtons[] = {5, 6, 7};

  // What the window shows of every setting: the boxes' and the aircraft buttons' check marks as painted, the
  // edits' texts, the role labels ("Not Assigned" and a blank label both show no board).
  Values WindowShows() const {
    Values shown;
    for (const Setting& s : Settings()) {
      switch (s.kind) {
        case Kind::kBox:
          shown[s.key] = SendMessageA(Box(s)->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
          break;
        case Kind::kAircraft: {
          const bool b737 = form_->aircraft_type->Buttons(0)->Checked();
          const bool b777 = form_->aircraft_type->Buttons(1)->Checked();
          shown[s.key] = b737 == b777 ? "both or neither" : b777 ? "B777" : "B737";
          break;
        }
        case Kind::kEncoder: {
          char text[32] = {};
          GetWindowTextA(Encoder(s).edit->Handle(), text, sizeof text);
          shown[s.key] = text;
          break;
        }
        case Kind::kRole: {
          const std::string label = RoleLabel(s.index)->Caption();
          shown[s.key] = label == "Not Assigned" ? "" : label;
          break;
        }
      }
    }
    return shown;
  }
  // What is in force: the values the program works with (the boxes are read where they are used).
  Values InForce() const {
    Values inForce;
    for (const Setting& s : Settings()) {
      switch (s.kind) {
        case Kind::kBox: inForce[s.key] = Box(s)->Checked() ? "1" : "0"; break;
        case Kind::kAircraft:
          inForce[s.key] = form_->settings().aircraft_type == 1 ? "B777" : "B737";
          if (form_->Is777Selected() != (form_->settings().aircraft_type == 1)) inForce[s.key] += " (two answers)";
          break;
        case Kind::kEncoder: inForce[s.key] = std::to_string(form_->EncoderValue(s.index)); break;
        case Kind::kRole: inForce[s.key] = RoleBoard(s.index); break;
      }
    }
    return inForce;
  }
  // What Save wrote, by the same keys.
  Values Written() {
    Values written;
    fw::TIniFile config(folder_.File("CONFIG.INI"));
    fw::TIniFile assignments(folder_.File("ASSIGNMENTS.INI"));
    for (const Setting& s : Settings()) {
      written[s.key] = s.kind == Kind::kRole ? assignments.ReadString("CDU_ASSIGNMENTS", s.key, "(none)")
                                             : config.ReadString(kSettingsSection, s.key, "(none)");
    }
    return written;
  }
  std::string Files() { return folder_.Read("CONFIG.INI") + "|" + folder_.Read("ASSIGNMENTS.INI"); }
  int Told() const {
    return static_cast<int>(std::count_if(asked_.begin(), asked_.end(), [](const fw::MessageBoxRequest& r) {
      return r.Caption != "Changes Detected";
    }));
  }
  int Asked() const { return static_cast<int>(asked_.size()) - Told(); }

  // Everything the window shows against the model, after a step: each difference, "" for none.
  std::string Differences() {
    std::string found;
    const auto compare = [&found](const char* what, const Values& actual, const Values& expected) {
      for (const auto& [key, value] : expected) {
        const auto at = actual.find(key);
        const std::string is = at == actual.end() ? "(none)" : at->second;
        if (is != value) found += std::string(what) + " " + key + " " + is + ", expected " + value + "; ";
      }
    };
    compare("shown", WindowShows(), model_.shown);
    Values expected = model_.shown;
    if (!model_.typedOnly.empty()) expected.erase(model_.typedOnly);  // in force once the edit is left
    compare("in force", InForce(), expected);
    const auto flag = [&found](const char* what, bool actual, bool expected) {
      if (actual != expected) found += std::string(what) + (actual ? " yes" : " no") + ", expected the other; ";
    };
    flag("Save red", form_->save_marked(), model_.Unsaved());
    flag("changes", form_->AssignmentsChanged(), model_.Unsaved());
    if (Told() != model_.told) {
      found += "told " + std::to_string(Told()) + " messages, expected " + std::to_string(model_.told) + "; ";
    }
    return found;
  }
  void Check(const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Differences(), "");
  }

  // ---- The ways of changing a setting; each tells the model what the user meant -----------------------------

  void ClickBox(const Setting& s) {
    ShowPage(form_, kSettingsPage);
    Click(form_, Box(s));
    Flip(s);
  }
  void SpaceOnBox(const Setting& s) {
    ShowPage(form_, kSettingsPage);
    Focus(Box(s));
    Press(VK_SPACE);
    Flip(s);
  }
  void DoubleClickBox(const Setting& s) {
    ShowPage(form_, kSettingsPage);
    DoubleClick(Box(s));
    // Two clicks: ticked and cleared again (or the other way round).
  }
  void Flip(const Setting& s) {
    std::string& value = model_.shown[s.key];
    value = value == "1" ? "0" : "1";
  }
  static std::string OtherAircraft(const std::string& aircraft) { return aircraft == "B777" ? "B737" : "B777"; }
  static int AircraftButton(const std::string& aircraft) { return aircraft == "B777" ? 1 : 0; }
  void ClickAircraft(const std::string& aircraft) {
    Click(form_, form_->aircraft_type->Buttons(AircraftButton(aircraft)));
    model_.shown["AIRCRAFT_TYPE"] = aircraft;
    model_.typedOnly.clear();  // the click took the focus from any edit
  }
  // The arrow key on the chosen aircraft's button moves to the other one, which a radio group then chooses.
  void ArrowToOtherAircraft() {
    const std::string chosen = model_.shown["AIRCRAFT_TYPE"];
    Focus(form_->aircraft_type->Buttons(AircraftButton(chosen)));
    Press(chosen == "B737" ? VK_DOWN : VK_UP);
    model_.shown["AIRCRAFT_TYPE"] = OtherAircraft(chosen);
  }
  void SpaceOnChosenAircraft() {
    Focus(form_->aircraft_type->Buttons(AircraftButton(model_.shown["AIRCRAFT_TYPE"])));
    Press(VK_SPACE);
  }
  // The encoder's edit typed over; left with Tab, or not left.
  void TypeEncoder(const Setting& s, const std::string& keys, bool leave) {
    TypeOver(Encoder(s).edit, keys);
    const std::string text = TypedText(keys, s.range);
    if (leave) {
      Press(VK_TAB);
      Left(s, text);
    } else {
      if (model_.typedOnly != s.key) model_.typedOver = model_.shown[s.key];
      model_.shown[s.key] = text;
      model_.typedOnly = s.key;
    }
  }
  void PasteEncoder(const Setting& s, const std::string& text) {
    PasteOver(Encoder(s).edit, text);
    Press(VK_TAB);
    Left(s, text);
  }
  // The edit left showing the text: taken, or refused with a message and the value in force shown again (not a
  // text typed before and never left with).
  void Left(const Setting& s, const std::string& text) {
    if (Takes(text, s.range)) {
      model_.shown[s.key] = std::to_string(std::stoi(text));
    } else {
      ++model_.told;
      if (model_.typedOnly == s.key) model_.shown[s.key] = model_.typedOver;
    }
    if (model_.typedOnly == s.key) model_.typedOnly.clear();
  }
  // The Up or Down arrow in the focused edit, or the up-down's arrow clicked: one step, within the range.
  void StepEncoder(const Setting& s, bool up, bool byMouse) {
    ShowPage(form_, kSettingsPage);
    if (byMouse) {
      fw::TUpDown* upDown = Encoder(s).upDown;
      Click(form_, upDown, POINT{upDown->Width() / 2, up ? upDown->Height() / 4 : upDown->Height() * 3 / 4});
    } else {
      Focus(Encoder(s).edit);
      Press(up ? VK_UP : VK_DOWN);
    }
    Stepped(s, up);
  }
  // One step from what the edit shows; from a value out of the range (a hand-edited file's), from the range's
  // nearest end.
  void Stepped(const Setting& s, bool up) {
    if (model_.typedOnly == s.key) model_.typedOnly.clear();  // the step takes the text it steps from
    const int value = std::clamp(std::stoi(model_.shown[s.key]), s.range.min, s.range.max);
    model_.shown[s.key] =
        std::to_string(up ? std::min(value + s.range.step, s.range.max) : std::max(value - s.range.step, s.range.min));
  }
  // The mouse wheel turned one notch over the encoder's edit, which has the focus: one step, as its up-down's arrow.
  void WheelOnEncoder(const Setting& s, bool up) {
    ShowPage(form_, kSettingsPage);
    fw::TEdit* edit = Encoder(s).edit;
    Focus(edit);
    POINT at{edit->Width() / 2, edit->Height() / 2};
    const short notch = up ? WHEEL_DELTA : -WHEEL_DELTA;
    if (realInput_) {
      EXPECT_TRUE(RealMouse(App(), kBusy).Wheel(edit->Handle(), at, notch));
    } else {
      ClientToScreen(edit->Handle(), &at);
      PostMessageA(edit->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, notch), MAKELPARAM(at.x, at.y));
      Pump();
    }
    Stepped(s, up);
  }
  // Typed over, then Ctrl+Z: the edit shows its text from before the typing again; then left.
  void TypeThenUndo(const Setting& s) {
    TypeOver(Encoder(s).edit, OtherValue(s.range, model_.shown[s.key], model_.saved[s.key]));
    Press('Z', true);
    Press(VK_TAB);
  }
  // A key of the board pressed, then the role's Assign; or its Clear.
  void AssignRole(const Setting& s, const std::string& board) {
    const std::int32_t session = form_->Get_Board_session(board);
    PostMessageA(form_->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 1));
    PostMessageA(form_->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 0));
    Pump();
    ShowPage(form_, kCduRolesPage);
    Click(form_, form_->speed_buttons[static_cast<std::size_t>(kAssignButtons[s.index])]);
    model_.shown[s.key] = board;
  }
  void ClearRole(const Setting& s) {
    ShowPage(form_, kCduRolesPage);
    Click(form_, form_->speed_buttons[static_cast<std::size_t>(kClearButtons[s.index])]);
    model_.shown[s.key] = "";
  }
  // A board arrived: the boards are found again, and the next output pass reads the assignments file again.
  void BoardsFoundAgain() {
    form_->refresh_devices(0, 2);
    form_->output_suspended = false;  // the pause after a discovery is over
    form_->Output_Loop_LED();
    Pump();
  }
  // The plain change of a setting to another value, and back to the saved one.
  void Change(const Setting& s) {
    const std::string shown = model_.shown[s.key];
    switch (s.kind) {
      case Kind::kBox: ClickBox(s); break;
      case Kind::kAircraft: ClickAircraft(OtherAircraft(shown)); break;
      case Kind::kEncoder: TypeEncoder(s, OtherValue(s.range, shown, model_.saved[s.key]), true); break;
      case Kind::kRole: AssignRole(s, shown == kOtherBoard ? kCaptainBoard : kOtherBoard); break;
    }
  }
  void ChangeBack(const Setting& s) {
    const std::string saved = model_.saved[s.key];
    if (model_.shown[s.key] == saved) return;
    switch (s.kind) {
      case Kind::kBox: ClickBox(s); break;
      case Kind::kAircraft: ClickAircraft(saved); break;
      case Kind::kEncoder: TypeEncoder(s, saved, true); break;
      case Kind::kRole:
        if (saved.empty()) {
          ClearRole(s);
        } else {
          AssignRole(s, saved);
        }
        break;
    }
  }

  // The end of a row: closing asks exactly while something is unsaved (Cancel keeps everything); Save writes what
  // the window shows and leaves nothing unsaved.
  void CloseThenSave(const std::string& row) {
    SCOPED_TRACE(row + ", closed and saved");
    const std::string files = Files();
    const int asked = Asked();
    if (model_.Unsaved()) {
      answer_ = IDCANCEL;
      PostMessageA(form_->Handle(), WM_CLOSE, 0, 0);
      Pump();
      ASSERT_FALSE(App().Terminated());
      EXPECT_EQ(Asked(), asked + 1);
      EXPECT_EQ(Files(), files);
      model_.typedOnly.clear();  // the close takes what an edit shows before it asks
      Check("after Cancel");
    }
    ShowPage(form_, kSettingsPage);
    Click(form_, form_->VxGlowButton3);
    model_.typedOnly.clear();
    EXPECT_EQ(form_->status_text(1), "Assignments Saved");
    EXPECT_EQ(Written(), model_.shown);
    model_.saved = model_.shown;
    Check("after Save");
  }

  // A way of changing a setting of a kind.
  struct Way {
    const char* name;
    Kind kind;
    std::function<void(const Setting&)> act;
    bool everyEncoder = false;  // in the table, else the encoders of the course knob only (a count, a delay, a gain)
  };
  std::vector<Way> Ways();
  void RunTable(const std::vector<Kind>& kinds);

  TZedArave* form_ = nullptr;
  SavedAgainstShown model_;
  bool realInput_ = false;
};

std::vector<SettingsShownInForceTest::Way> SettingsShownInForceTest::Ways() {
  return {
      {"clicked", Kind::kBox, [&](const Setting& s) { ClickBox(s); }},
      {"Space", Kind::kBox, [&](const Setting& s) { SpaceOnBox(s); }},
      {"double-clicked", Kind::kBox, [&](const Setting& s) { DoubleClickBox(s); }},
      {"the other aircraft clicked", Kind::kAircraft,
       [&](const Setting&) { ClickAircraft(OtherAircraft(model_.shown["AIRCRAFT_TYPE"])); }},
      {"the other aircraft double-clicked", Kind::kAircraft, [&](const Setting&) {
         const std::string other = OtherAircraft(model_.shown["AIRCRAFT_TYPE"]);
         DoubleClick(form_->aircraft_type->Buttons(AircraftButton(other)));
         model_.shown["AIRCRAFT_TYPE"] = other;
       }},
      {"the chosen aircraft clicked", Kind::kAircraft,
       [&](const Setting&) { ClickAircraft(model_.shown["AIRCRAFT_TYPE"]); }},
      {"an arrow key", Kind::kAircraft, [&](const Setting&) { ArrowToOtherAircraft(); }},
      {"Space on the chosen aircraft", Kind::kAircraft, [&](const Setting&) { SpaceOnChosenAircraft(); }},
      {"typed and left", Kind::kEncoder,
       [&](const Setting& s) { TypeEncoder(s, OtherValue(s.range, model_.shown[s.key], model_.saved[s.key]), true); },
       true},
      {"typed and not left", Kind::kEncoder,
       [&](const Setting& s) { TypeEncoder(s, OtherValue(s.range, model_.shown[s.key], model_.saved[s.key]), false); }},
      {"typed past the range's top", Kind::kEncoder,
       [&](const Setting& s) { TypeEncoder(s, std::to_string(s.range.max) + "9", true); }},
      {"typed below the range, refused", Kind::kEncoder,
       [&](const Setting& s) { TypeEncoder(s, std::to_string(s.range.min - 1), true); }},
      {"emptied, refused", Kind::kEncoder, [&](const Setting& s) { TypeEncoder(s, "", true); }},
      {"digits pasted", Kind::kEncoder,
       [&](const Setting& s) { PasteEncoder(s, OtherValue(s.range, model_.shown[s.key], model_.saved[s.key])); }},
      {"letters pasted, refused", Kind::kEncoder, [&](const Setting& s) { PasteEncoder(s, "7x"); }},
      {"the Up arrow", Kind::kEncoder, [&](const Setting& s) { StepEncoder(s, true, false); }},
      {"the Down arrow", Kind::kEncoder, [&](const Setting& s) { StepEncoder(s, false, false); }},
      {"the up-down's arrow clicked", Kind::kEncoder, [&](const Setting& s) { StepEncoder(s, true, true); }},
      {"the up-down's arrow clicked, then the Up arrow with the cursor resting on it, and a pause", Kind::kEncoder,
       [&](const Setting& s) {
         StepEncoder(s, true, true);
         StepEncoder(s, true, false);
         RealKeyboard(App()).Pause(600);  // the system's control ends the key's pressed look on a timer
       }},
      {"the wheel turned down over the focused edit", Kind::kEncoder,
       [&](const Setting& s) { WheelOnEncoder(s, false); }},
      {"typed, then Ctrl+Z", Kind::kEncoder, [&](const Setting& s) { TypeThenUndo(s); }},
      {"the other board's key and Assign", Kind::kRole,
       [&](const Setting& s) { AssignRole(s, model_.shown[s.key] == kOtherBoard ? kCaptainBoard : kOtherBoard); }},
      {"its own board's key and Assign", Kind::kRole,
       [&](const Setting& s) {
         if (!model_.shown[s.key].empty()) AssignRole(s, model_.shown[s.key]);
       }},
      {"Clear", Kind::kRole, [&](const Setting& s) { ClearRole(s); }},
  };
}

// One run of the program through every row of the settings of the given kinds: each row sets up its state, changes
// the setting its way, and ends with the close's question and Save.
void SettingsShownInForceTest::RunTable(const std::vector<Kind>& kinds) {
  form_ = Started("[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\n");
  model_.saved = model_.shown = Defaults();
  Check("as started");

  const std::vector<Way> ways = Ways();
  const Setting& otherSetting = SettingOf("777_COMPLETE_COLD_AND_DARK");
  const Setting& refusingEdit = SettingOf("MCP_HDG_GAIN");
  const struct {
    const char* name;
    std::function<void(const Setting&)> before;
  } states[] = {
      {"as saved", [](const Setting&) {}},
      {"another setting changed", [&](const Setting& s) { Change(&s == &otherSetting ? SettingOf("HIDE_ON_STARTUP")
                                                                                   : otherSetting); }},
      {"after a refused value", [&](const Setting& s) {
         PasteEncoder(s.kind == Kind::kEncoder ? s : refusingEdit, "x");
       }},
      {"changed and changed back", [&](const Setting& s) {
         Change(s);
         ChangeBack(s);
       }},
      {"changed, not saved", [&](const Setting& s) { Change(s); }},
      {"changed, then the boards found again", [&](const Setting& s) {
         Change(s);
         BoardsFoundAgain();
       }},
  };
  for (const Way& way : ways) {
    for (const Setting& s : Settings()) {
      if (s.kind != way.kind || std::find(kinds.begin(), kinds.end(), s.kind) == kinds.end()) continue;
      if (s.kind == Kind::kEncoder && !way.everyEncoder && std::string(s.key).rfind("MCP_CRS_", 0) != 0) continue;
      for (const auto& state : states) {
        const std::string row = std::string(s.key) + ", " + state.name + ", " + way.name;
        SCOPED_TRACE(row);
        state.before(s);
        Check("before");
        way.act(s);
        Check("after");
        CloseThenSave(row);
        if (HasFatalFailure()) {
          FreeForm(form_);
          return;
        }
      }
    }
  }
  // Everything the window shows is saved: the close asks nothing.
  answer_ = IDCANCEL;
  const int asked = Asked();
  PostMessageA(form_->Handle(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(App().Terminated());
  EXPECT_EQ(Asked(), asked);
  FreeForm(form_);
}

TEST_F(SettingsShownInForceTest, TheBoxesTheAircraftAndTheCduRolesShowWhatIsInForceSavedAndAskedAbout) {
  RunTable({Kind::kBox, Kind::kAircraft, Kind::kRole});
}

TEST_F(SettingsShownInForceTest, TheEncoderEditsShowWhatIsInForceSavedAndAskedAbout) { RunTable({Kind::kEncoder}); }

// What Save does not write — the roles of the second and third observer CDUs and the axis functions, whose rows and
// pages are hidden — is nothing unsaved: Save would clear it without keeping it. Each is changed (by its button's
// handler: a hidden button takes no click) as saved and with another setting changed; Save's colour and the close
// question follow what Save writes alone, and the files never take it.
TEST_F(SettingsShownInForceTest, WhatSaveDoesNotWriteIsNeverAnUnsavedChange) {
  form_ = Started("[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\n");
  model_.saved = model_.shown = Defaults();
  const auto press = [](ui::TW7SpeedButton* button) { button->OnClick(button); };
  const auto keyOf = [&](const std::string& board) {
    const std::int32_t session = form_->Get_Board_session(board);
    PostMessageA(form_->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 1));
    PostMessageA(form_->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), SwitchEventLParam(3, 0));
    Pump();
  };
  constexpr std::size_t kAileron = 25;
  const AxisRow& aileron = form_->axis_rows[kAileron];
  const struct {
    const char* name;
    std::function<void()> change;
    std::function<bool()> changed;
  } changes[] = {
      {"observer 2's Assign after a key of a CDU", [&] { keyOf(kOtherBoard), press(form_->speed_buttons[13]); },
       [&] { return form_->cdu_obs2_board == kOtherBoard; }},
      {"observer 3's Assign after a key of a CDU", [&] { keyOf(kCaptainBoard), press(form_->speed_buttons[14]); },
       [&] { return form_->cdu_obs3_board == kCaptainBoard; }},
      {"observer 2's Clear", [&] { press(form_->speed_buttons[8]); }, [&] { return form_->cdu_obs2_board.empty(); }},
      {"an aileron's low and high set", [&] {
         form_->axis_functions[kAileron].value = 1234;
         press(aileron.set_low);
         form_->axis_functions[kAileron].value = 4321;
         press(aileron.set_high);
       },
       [&] { return form_->axis_functions[kAileron].low == 1234 && form_->axis_functions[kAileron].high == 4321; }},
      {"an aileron's Clear", [&] { press(aileron.clear); },
       [&] { return form_->axis_functions[kAileron].high == 0 && aileron.high->Text() == "16383"; }},
  };
  const Setting& other = SettingOf("777_COMPLETE_COLD_AND_DARK");
  for (const bool otherChanged : {false, true}) {
    for (const auto& c : changes) {
      const std::string row = std::string(c.name) + (otherChanged ? ", another setting changed" : ", as saved");
      SCOPED_TRACE(row);
      if (otherChanged) Change(other);
      c.change();
      EXPECT_TRUE(c.changed());
      Check("after");
      CloseThenSave(row);
    }
  }
  const std::string assignments = folder_.Read("ASSIGNMENTS.INI");
  for (const char* unwritten : {"OBS2", "OBS3", "AXIS_ASSIGNMENTS", "AILERON"}) {
    EXPECT_EQ(assignments.find(unwritten), std::string::npos) << unwritten;
  }
  FreeForm(form_);
}

// A seeded walk over the table's ways: each step a way picked at random changes one of its settings from whatever
// state the steps before it left, or the boards are found again, or the window is closed (Cancel) and saved; after
// every step the window shows what the model predicts. In the suite a few walks from a fixed seed; scripts/soak.sh
// runs it as the source "settings-walk" on any seed, a failure naming its walk.
TEST_F(SettingsShownInForceTest, ASeededWalkOfTheWaysKeepsWhatIsShownInForceAndSaved) {
  constexpr int kSteps = 40;
  SoakRun run("settings-walk", 18202, 2);
  const std::vector<Way> ways = Ways();
  while (run.Next()) {
    form_ = Started("[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\n");
    model_ = SavedAgainstShown{};
    model_.saved = model_.shown = Defaults();
    UseRealInput();
    std::string walked;
    for (int step = 0; step < kSteps; ++step) {
      const int pick = run.Between(0, static_cast<int>(ways.size()) + 1);
      if (pick < static_cast<int>(ways.size())) {
        const Way& way = ways[static_cast<std::size_t>(pick)];
        std::vector<const Setting*> ofKind;
        for (const Setting& s : Settings()) {
          if (s.kind == way.kind) ofKind.push_back(&s);
        }
        const Setting& s = *ofKind[static_cast<std::size_t>(run.Between(0, static_cast<int>(ofKind.size()) - 1))];
        walked += std::string(s.key) + ", " + way.name + "\n";
        run.SetInput(walked);
        way.act(s);
      } else if (pick == static_cast<int>(ways.size())) {
        walked += "the boards found again\n";
        run.SetInput(walked);
        BoardsFoundAgain();
      } else {
        walked += "closed (Cancel) and saved\n";
        run.SetInput(walked);
        CloseThenSave(walked);
      }
      // An edit typed and not left is left by the step that takes the focus elsewhere; what it shows is then in
      // force.
      if (!model_.typedOnly.empty() && GetFocus() != Encoder(SettingOf(model_.typedOnly)).edit->Handle()) {
        Pump();
        model_.typedOnly.clear();
      }
      const std::string differences = Differences();
      if (!differences.empty() || HasFatalFailure()) {
        run.Fail("after the steps\n" + walked + differences);
        break;
      }
    }
    EndRun();
  }
}

// Started from a settings file as a hand may have left it: what the file holds is shown, in force and saved (no
// red Save button, nothing to ask), and Save writes it as the program writes it. A value the up-down's range does
// not hold stays as the file has it until the user steps it (from the range's nearest end).
TEST_F(SettingsShownInForceTest, WhatTheFileHoldsIsShownInForceAndSaved) {
  const struct {
    const char* name;
    const char* lines;
    Values shown;  // by the window, in force and by Save; a key left out as started from an empty file
  } files[] = {
      {"hide on startup 2", "HIDE_ON_STARTUP=2\r\n", {{"HIDE_ON_STARTUP", "1"}}},
      {"odd values",
       "HIDE_ON_STARTUP=yes\r\nAIRCRAFT_TYPE=b777\r\n777_COMPLETE_COLD_AND_DARK=-1\r\nMCP_CRS_COUNT=99\r\n"
       "MCP_HDG_GAIN=abc\r\nMCP_ALT_DELAY=0030\r\nMCP_IAS_GAIN=1\r\nUSE_3_DIGIT_MACH=2\r\n",
       {{"HIDE_ON_STARTUP", "0"}, {"AIRCRAFT_TYPE", "B737"}, {"777_COMPLETE_COLD_AND_DARK", "1"},
        {"MCP_CRS_COUNT", "99"}, {"MCP_HDG_GAIN", "18"}, {"MCP_ALT_DELAY", "30"}, {"MCP_IAS_GAIN", "1"}}},
      {"the 777", "AIRCRAFT_TYPE=B777\r\nMCP_ALT_GAIN=500\r\n", {{"AIRCRAFT_TYPE", "B777"}, {"MCP_ALT_GAIN", "500"}}},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    form_ = Started(std::string("[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\n") + f.lines);
    model_ = SavedAgainstShown{};
    model_.shown = Defaults();
    for (const auto& [key, value] : f.shown) model_.shown[key] = value;
    model_.saved = model_.shown;
    Check("as started");
    if (HasFailure()) {
      FreeForm(form_);
      return;
    }
    // A hidden window is not worked; the others are saved as they are, then stepped from out of the range.
    // The hidden "3 Digit Mach" box holds the file's value, which Save writes back.
    const bool mach = std::string(f.lines).find("USE_3_DIGIT_MACH=2") != std::string::npos;
    EXPECT_EQ(form_->p_3digit_mach->Checked(), mach);
    if (IsIconic(form_->Handle()) == FALSE) {
      CloseThenSave(f.name);
      fw::TIniFile written(folder_.File("CONFIG.INI"));
      EXPECT_EQ(written.ReadString(kSettingsSection, "USE_3_DIGIT_MACH", "(none)"), mach ? "1" : "0");
      if (f.shown.count("MCP_CRS_COUNT") != 0) {
        StepEncoder(SettingOf("MCP_CRS_COUNT"), false, false);
        EXPECT_EQ(model_.shown["MCP_CRS_COUNT"], "49");
        Check("stepped down from 99");
        CloseThenSave("stepped");
      }
    }
    EndRun();
  }
}

}  // namespace shown_in_force
}  // namespace
}  // namespace trelvik::testing
