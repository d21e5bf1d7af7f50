/*
 * Builds the program's dialogs in code and ties them to the main form. CreateDialogs creates each
 * one and fills its global pointer; the constructor sets the frame through Dialog, places the
 * controls with the helpers below and connects events to the dialog's own methods. Closing runs
 * through TProgramDialog, which turns the frame's close into a click on a registered button. The
 * main form reaches back through two hooks set at the end of CreateDialogs, one emptying the board
 * lists and one pressing "Assign Board".
 */
#include "controller/app/dialogs.h"

#include <iterator>
#include <string>
#include <vector>

#include "controller/app/make_control.h"
#include "controller/app/zedarave.h"
#include "framework/controls/bit_button.h"
#include "framework/controls/button.h"
#include "framework/controls/edit.h"
#include "framework/controls/label.h"
#include "framework/controls/memo.h"
#include "framework/controls/panel.h"
#include "framework/forms/application.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/clock.h"
#include "ui/controls/column_combo_box.h"

namespace trelvik {

// These pointers are null until CreateDialogs hands them to CreateForm. The main form's hooks read
// them at the time of the call, not when the hooks are set.
Tfind* find = nullptr;
TLED_Selector* LED_Selector = nullptr;
TRelay_Selector* Relay_Selector = nullptr;
Tboard_selector* board_selector = nullptr;
TTestLED* TestLED = nullptr;
Tmanual_assignment* manual_assignment = nullptr;
TForm8* Form8 = nullptr;

namespace {

// The dialog's client area is the size given, whatever frame the system draws around it.
void Dialog(fw::TForm* form, const char* name, const char* caption, int clientWidth, int clientHeight) {
  form->SetName(name);
  form->SetCaption(caption);
  // The border style is chosen before the client size, so the size is applied to a form that
  // already has its dialog frame.
  form->SetBorderStyle(fw::bsDialog);
  form->SetClientWidth(clientWidth);
  form->SetClientHeight(clientHeight);
  form->SetPosition(fw::poScreenCenter);
}

// A control of class T owned by the form and on it.
template <class T>
T* Child(fw::TForm* form, const char* name, int left, int top, int width, int height) {
  return Make<T>(form, form, name, left, top, width, height);
}

// A caption control of class T on the form.
template <class T>
T* Captioned(fw::TForm* form, const char* name, const char* caption, int left, int top, int width, int height) {
  T* control = Child<T>(form, name, left, top, width, height);
  control->SetCaption(caption);
  return control;
}

// A button that ends the modal dialog with result.
fw::TButton* ResultButton(fw::TForm* form, const char* name, const char* caption, int left, int top,
                          fw::TModalResult result) {
  // The button is always 110 by 25. TForm8 counts on both numbers when it places its Close button
  // and works out its height, so a change here has to be made there too.
  fw::TButton* button = Captioned<fw::TButton>(form, name, caption, left, top, 110, 25);
  button->SetModalResult(result);
  return button;
}

// One block of the description form: the heading becomes a label and each line a row of the memo
// under it. The leading spaces are part of the text shown.
struct DescriptionGroup {
  const char* heading;
  std::vector<const char*> lines;
};

// The description form's five groups: heading and lines.
const DescriptionGroup kDescriptionGroups[] = {
    {"Radios : (Plug n Play - Assign on Radio Assignment Tab)",
     {"     VDK 737 COM : Vardek B737 COM Radio Tuning Panel.",
      "     VDK 737 NAV : Vardek B737 NAV Radio Tuning Panel.",
      "     VDK 777 RMP : Vardek B777 Radio Tuning Panel.",
      "     VDK XPNDR : Vardek Transponder Panel.",
      "     HALDOR XPNDR : HALDOR Transponder Panel.",
      "     HALDOR MULTICOM : HALDOR COM/NAV Radio Tuning Panel."}},
    {"GlareShield - MCP EFIS : (Plug n Play)",
     {"     VDK CTRL MCP : Vardek Mode Control Panel.",
      "     VDK EFIS CA : Vardek Captains EFIS Control Panel.",
      "     VDK EFIS FO : Vardek First Officers EFIS Control Panel.",
      "     HALDOR 737 MCP : HALDOR B737 Mode Control Panel.",
      "     HALDOR 777 MCP : HALDOR B777 Mode Control Panel."}},
    {"CDU's : (Plug n Play - Assign on the CDU Assignment Tab)",
     {"     VDK CDU : Vardek CDU without integrated VGA Screen.",
      "     VDK CDU V9 : Vardek CDU with integrated VGA Screen."}},
    {"General Interface Boards : (Functions Assignable on the Input and Output Tabs)",
     {"     VTX HIO 32 64 : General I/O board with 32 Inputs and 64 Outputs.",
      "     VTX HIO 64 128 : General I/O board with 64 Inputs and 128 Outputs.",
      "     VTX HIO 128 256 : General I/O board with 128 Inputs and 256 Outputs.",
      "     VTX HI 128 : General I/O board with 128 Inputs.",
      "     SYS1 : General I/O board with 128 Inputs and 256 Outputs.",
      "     SYS2 : General I/O board with 128 Inputs.",
      "     SYS3 : General I/O board with 32 Inputs and 64 Outputs.",
      "     SYS4 : General I/O board with 64 Inputs and 128 Outputs.",
      "     VTX RELAY : General Relay board with 8 Relay driven Outputs.",
      "     GENERAL IO (GM1) : General I/O board.",
      "     VDK OVHD (OM1) : Vardek/HALDOR Overhead I/O board.",
      "     MFP Boads : Multi Function Panel."}},
    {"Other Boards : (Plug n Play)",
     {"     VDK ELEC : Vardek B737 Overhead Elec and Cab Alt Panels.",
      "     VDK ELEC (OE1) : Vardek/HALDOR B737 Overhead Elec and Cab Alt Panels.",
      "     VDK IRS : Vardek B737 IRS Panel."}},
};

}  // namespace

// The main form is kept as a reference, so it must exist before any dialog is made and outlive
// them all.
TProgramDialog::TProgramDialog(fw::TComponent* AOwner, TZedArave& mainForm)
    : fw::TForm(AOwner), main_form_(mainForm) {}

// Gives one button both ways out, Esc and the frame's close. TLED_Selector does not use this,
// because there the two belong to different buttons.
void TProgramDialog::SetCancelButton(fw::TButton* button) {
  button->SetCancel(true);
  frameCloseButton_ = button;
}

void TProgramDialog::Dispatch(fw::TMessage& Message) {
  // The base class never sees WM_CLOSE once a button is registered, so that button's click has to
  // end the dialog itself, by its modal result or its handler. Without a button the message takes
  // the form's normal way.
  if (Message.Msg == WM_CLOSE && frameCloseButton_ != nullptr) {
    frameCloseButton_->Click();
    Message.Result = 0;
    return;
  }
  fw::TForm::Dispatch(Message);
}

// The find button has no modal result, so a search leaves the dialog open for the next match;
// Cancel is the button that carries one.
Tfind::Tfind(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "find", "Find", 314, 85);
  SetKeyPreview(true);
  findtxt = Child<fw::TEdit>(this, "findtxt", 10, 10, 290, 21);
  // The default button: Enter in the edit box finds too. Esc anywhere on the form is the Cancel button.
  Button1 = Captioned<fw::TButton>(this, "Button1", "Find / Find Next", 10, 45, 140, 25);
  Button1->SetDefault(true);
  Button1->OnClick = [this](fw::TObject*) { Button1Click(); };
  SetCancelButton(ResultButton(this, "Button2", "Cancel", 160, 45, fw::mrCancel));
  OnShow = [this](fw::TObject*) { FormShow(); };
}

void Tfind::FormShow() {
  // The same form is shown again for each search, so the text of the previous one would still be
  // there.
  findtxt->SetText("");
  SetActiveControl(findtxt);
}

// Lays out the yes/no search. None of its buttons gets a modal result here, so ending the dialog
// is left to their handlers. The texts set here are only starting values, and FormShow runs each
// time the dialog appears.
TLED_Selector::TLED_Selector(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "LED_Selector", "LED Selector", 394, 195);
  step = Captioned<fw::TLabel>(this, "step", "Step 1 / 10", 10, 10, 120, 16);
  Label1 = Captioned<fw::TLabel>(this, "Label1", "Assigning :", 10, 30, 370, 16);
  Label2 = Captioned<fw::TLabel>(this, "Label2", "Is your chosen annunciator currently lit ?", 10, 55, 370, 16);
  // Label3, Label4 and Label5 share one row and read together as "-> Assign" followed by the text
  // of Label5. They start hidden, as there is nothing to assign yet.
  Label3 = Captioned<fw::TLabel>(this, "Label3", "->", 10, 80, 20, 16);
  Label3->SetVisible(false);
  Label4 = Captioned<fw::TLabel>(this, "Label4", "Assign", 30, 80, 60, 16);
  Label4->SetVisible(false);
  Label5 = Captioned<fw::TLabel>(this, "Label5", "", 100, 80, 200, 16);
  Label5->SetVisible(false);
  BitBtn2 = Captioned<fw::TBitBtn>(this, "BitBtn2", "&Yes", 10, 105, 80, 25);
  // Enter answers Yes and Esc answers No, so the user can go through the search from the keyboard.
  BitBtn2->SetDefault(true);
  BitBtn2->OnClick = [this](fw::TObject*) { BitBtn2Click(); };
  BitBtn3 = Captioned<fw::TBitBtn>(this, "BitBtn3", "&No", 100, 105, 80, 25);
  BitBtn3->SetCancel(true);
  BitBtn3->OnClick = [this](fw::TObject*) { BitBtn3Click(); };
  BitBtn4 = Captioned<fw::TBitBtn>(this, "BitBtn4", "USE LED", 190, 105, 90, 25);
  // No LED has been found when the form is built, so there is none to use yet.
  BitBtn4->SetEnabled(false);
  BitBtn4->OnClick = [this](fw::TObject*) { BitBtn4Click(); };
  BitBtn5 = Captioned<fw::TBitBtn>(this, "BitBtn5", "Assign to Relay", 10, 145, 120, 25);
  BitBtn5->OnClick = [this](fw::TObject*) { BitBtn5Click(); };
  BitBtn6 = Captioned<fw::TBitBtn>(this, "BitBtn6", "Manually Assign", 140, 145, 120, 25);
  BitBtn6->OnClick = [this](fw::TObject*) { BitBtn6Click(); };
  BitBtn1 = Captioned<fw::TBitBtn>(this, "BitBtn1", "Cancel", 270, 145, 110, 25);
  BitBtn1->OnClick = [this](fw::TObject*) { BitBtn1Click(); };
  // Only the frame's close is tied to Cancel. SetCancelButton would also make BitBtn1 the Esc
  // button, which is already the role of "&No".
  SetFrameCloseButton(BitBtn1);
  flash_timer = fw::Create<fw::TTimer>(this);
  flash_timer->SetName("flash_timer");
  // The timer stays off until an LED is to flash. Each tick toggles the LED, so 250 ms gives a
  // full on and off cycle of 500 ms.
  flash_timer->SetEnabled(false);
  flash_timer->SetInterval(250);
  flash_timer->OnTimer = [this](fw::TObject*) { flash_timerTimer(); };
  OnShow = [this](fw::TObject*) { FormShow(); };
  // Hooked to hiding rather than to a button, so that no way of closing leaves the timer running.
  OnHide = [this](fw::TObject*) { StopFlashing(); };
}

// Both lists are created empty and no show event is connected, so the lists and the heading must
// be filled from outside this constructor before the user can pick a relay.
TRelay_Selector::TRelay_Selector(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "Relay_Selector", "Relay Assignment", 354, 205);
  Label1 = Captioned<fw::TLabel>(this, "Label1", "Assigning :", 10, 10, 330, 16);
  Captioned<fw::TLabel>(this, "Label2", "Select Relay Card", 10, 36, 200, 16);
  relay = Child<ui::TColumnComboBox>(this, "relay", 10, 54, 330, 22);
  Captioned<fw::TLabel>(this, "Label3", "Select Relay Output", 10, 84, 200, 16);
  Relay_Output = Child<ui::TColumnComboBox>(this, "Relay_Output", 10, 102, 330, 22);
  Button1 = Captioned<fw::TButton>(this, "Button1", "Assign Relay Output", 10, 146, 150, 25);
  Button1->OnClick = [this](fw::TObject*) { Button1Click(); };
  Button2 = ResultButton(this, "Button2", "Cancel", 170, 146, fw::mrCancel);
  // Cancel has a modal result and a handler as well. Since SetCancelButton routes Esc and the
  // frame's close through the same click, Button2Click runs for these too.
  Button2->OnClick = [this](fw::TObject*) { Button2Click(); };
  SetCancelButton(Button2);
}

// The dialog ends with one of three results: mrOk for a chosen board, mrCancel to stop, and
// mrIgnore to skip this question. Esc and the frame's close count as mrCancel, not as a skip.
Tboard_selector::Tboard_selector(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "board_selector", "SYS Board Import Assignment", 414, 195);
  Label1 = Captioned<fw::TLabel>(this, "Label1", "Press any button on the FWD Overhead", 10, 10, 390, 16);
  Label2 = Captioned<fw::TLabel>(this, "Label2", "or", 10, 30, 390, 16);
  Label3 =
      Captioned<fw::TLabel>(this, "Label3", "Select FWD Overhead Board from the dropdown list below", 10, 50, 390, 16);
  Label5 = Captioned<fw::TLabel>(this, "Label5", "Select Board", 10, 90, 390, 16);
  sys_board = Child<ui::TColumnComboBox>(this, "sys_board", 10, 110, 390, 22);
  BitBtn4 = ResultButton(this, "BitBtn4", "Assign Board", 10, 150, fw::mrOk);
  BitBtn2 = ResultButton(this, "BitBtn2", "Cancel", 130, 150, fw::mrCancel);
  BitBtn3 = ResultButton(this, "BitBtn3", "Skip - Not Applicable", 250, 150, fw::mrIgnore);
  SetCancelButton(BitBtn2);
}

// The button needs no link to this method, since its own modal result is already mrOk. The method
// gives the same ending to the OnImportSwitch hook, where no button is clicked.
void Tboard_selector::BitBtn4Click() { SetModalResult(fw::mrOk); }

// ON and OFF have no modal result, so the dialog stays open while outputs are tried one after
// another. Choosing another board runs outputboardChange, which has to bring the output list in
// line with it.
TTestLED::TTestLED(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "TestLED", "Test Output", 394, 195);
  outputboard = Child<ui::TColumnComboBox>(this, "outputboard", 10, 10, 370, 22);
  outputboard->OnChange = [this](fw::TObject*) { outputboardChange(); };
  Output = Child<ui::TColumnComboBox>(this, "Output", 10, 40, 370, 22);
  Label4 = Captioned<fw::TLabel>(this, "Label4", "", 10, 70, 370, 16);
  Button1 = Captioned<fw::TButton>(this, "Button1", "ON", 10, 100, 80, 25);
  Button1->OnClick = [this](fw::TObject*) { Button1Click(); };
  Button2 = Captioned<fw::TButton>(this, "Button2", "OFF", 100, 100, 80, 25);
  Button2->OnClick = [this](fw::TObject*) { Button2Click(); };
  SetCancelButton(ResultButton(this, "Button3", "Cancel", 190, 100, fw::mrCancel));
  Timer1 = fw::Create<fw::TTimer>(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(500);
  // While the dialog is shown its lamp tests own the outputs, and every tick restarts both output passes'
  // intervals. Hidden, it leaves the passes to their own intervals: restarting them there would hold back
  // for good a pass whose interval is 500 ms or more.
  Timer1->OnTimer = [this](fw::TObject*) {
    // last_tick moves on at every tick, shown or hidden; only the two pass ticks depend on
    // visibility. Both receive the same value, so the two passes are held back equally.
    last_tick = fw::TickCount();
    if (Visible()) main_form_.led_pass_tick = main_form_.seg_pass_tick = last_tick;
  };
  // Switched on only after the handler is in place, and from creation on, not from the first show.
  Timer1->SetEnabled(true);
  OnShow = [this](fw::TObject*) { ShowOutputsPrompt(); };
}

// Laid out like the output test form, but with a single "Assign Output" button. Its handler
// decides whether the choice is complete, as the button carries no modal result that would close
// the dialog by itself.
Tmanual_assignment::Tmanual_assignment(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  Dialog(this, "manual_assignment", "Manual Assignment", 394, 225);
  Label1 = Captioned<fw::TLabel>(this, "Label1", "Assigning :", 10, 10, 370, 16);
  Captioned<fw::TLabel>(this, "Label2", "Select Output Card", 10, 36, 200, 16);
  outputboard = Child<ui::TColumnComboBox>(this, "outputboard", 10, 56, 370, 22);
  outputboard->OnChange = [this](fw::TObject*) { outputboardChange(); };
  Captioned<fw::TLabel>(this, "Label3", "Select Output", 10, 86, 200, 16);
  Output = Child<ui::TColumnComboBox>(this, "Output", 10, 106, 370, 22);
  Label4 = Captioned<fw::TLabel>(this, "Label4", "", 10, 136, 370, 16);
  Button1 = Captioned<fw::TButton>(this, "Button1", "Assign Output", 10, 166, 120, 25);
  Button1->OnClick = [this](fw::TObject*) { Button1Click(); };
  Button2 = ResultButton(this, "Button2", "Cancel", 140, 166, fw::mrCancel);
  Button2->OnClick = [this](fw::TObject*) { Button2Click(); };
  SetCancelButton(Button2);
  // The dialog is reused, so FormShow has to drop the board and output chosen the last time.
  OnShow = [this](fw::TObject*) { FormShow(); };
}

// Builds one row per entry of kDescriptionGroups, so a new group needs no change here, though it
// makes the form 96 pixels taller.
TForm8::TForm8(fw::TComponent* AOwner, TZedArave& mainForm)
    : TProgramDialog(AOwner, mainForm) {
  constexpr int kWidth = 550;
  constexpr int kRowHeight = 96;  // a heading and its memo
  constexpr int kRowsTop = 30;
  // With five groups the button starts at 30 + 96 * 5 = 510, and its 25 pixels plus a margin of 10
  // make a client height of 545.
  const int closeTop = kRowsTop + kRowHeight * static_cast<int>(std::size(kDescriptionGroups));
  Dialog(this, "Form8", "Descriptions", kWidth, closeTop + 25 + 10);
  fw::TPanel* panel =
      Captioned<fw::TPanel>(this, "Panel1", "  Supported Interface Board and Descriptions", 0, 0, kWidth, 24);
  // The panel fills the top edge with its height of 24, which leaves 6 pixels before the first row
  // at 30.
  panel->SetAlign(fw::alTop);
  int top = kRowsTop;
  int number = 1;
  for (const DescriptionGroup& group : kDescriptionGroups) {
    // The number keeps the control names distinct: Label1 and Memo1 for the first group, Label2
    // and Memo2 for the second. The string behind c_str() lives only to the end of this statement.
    Captioned<fw::TLabel>(this, ("Label" + std::to_string(number)).c_str(), group.heading, 10, top, kWidth - 20, 16);
    // The memo starts 18 below its heading and is 70 high, so it ends at 88 of the 96 pixels of
    // the row and leaves a gap of 8.
    fw::TMemo* memo =
        Child<fw::TMemo>(this, ("Memo" + std::to_string(number)).c_str(), 10, top + 18, kWidth - 20, 70);
    memo->SetReadOnly(true);
    // The longer lists ("Radios", "General Interface Boards") hold more lines than the memo shows.
    memo->SetScrollBars(fw::ssVertical);
    memo->SetWantReturns(false);  // nothing to type: Esc in it is the dialog's Close
    for (const char* line : group.lines) memo->Lines()->Add(line);
    top += kRowHeight;
    ++number;
  }
  // Below the last memo, its right edge in line with theirs.
  SetCancelButton(ResultButton(this, "Button1", "Close", kWidth - 10 - 110, closeTop, fw::mrClose));
}

// Must run after the main form exists, as each constructor takes a reference to it. The hooks are
// set last, when the dialogs they act on have been created.
void CreateDialogs(fw::TApplication& application, TZedArave& mainForm) {
  application.CreateForm(find, mainForm);
  application.CreateForm(LED_Selector, mainForm);
  application.CreateForm(Relay_Selector, mainForm);
  application.CreateForm(board_selector, mainForm);
  application.CreateForm(TestLED, mainForm);
  application.CreateForm(manual_assignment, mainForm);
  application.CreateForm(Form8, mainForm);
  // The lists are emptied before ShowOutputsPrompt runs, because the prompt depends on whether a
  // board is still chosen. The output list goes with the board list, since its entries belong to a
  // board that may be gone.
  mainForm.OnClearDialogBoards = [] {
    if (TestLED != nullptr) {
      TestLED->outputboard->ComboItems()->Clear();
      TestLED->Output->ComboItems()->Clear();
      TestLED->ShowOutputsPrompt();
    }
    if (manual_assignment != nullptr) {
      manual_assignment->outputboard->ComboItems()->Clear();
      manual_assignment->Output->ComboItems()->Clear();
      manual_assignment->ShowOutputsPrompt();
    }
  };
  // Lets a switch on the hardware stand in for a click on "Assign Board".
  mainForm.OnImportSwitch = [] {
    if (board_selector != nullptr) board_selector->BitBtn4Click();
  };
}

}  // namespace trelvik
