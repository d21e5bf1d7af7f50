// The main window's controls, made in code: menu, header, the eight pages, the status bar and the timers.
#include <windows.h>

#include "controller/app/encoder_up_down.h"
#include "controller/app/make_control.h"
#include "controller/app/zedarave.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/group_box.h"
#include "framework/controls/image.h"
#include "framework/controls/label.h"
#include "framework/controls/list_box.h"
#include "framework/controls/memo.h"
#include "framework/controls/panel.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/scroll_box.h"
#include "framework/controls/status_bar.h"
#include "framework/controls/up_down.h"
#include "framework/menus/menu_item.h"
#include "framework/messaging/timer.h"
#include "components/input/dx_joystick.h"
#include "components/input/jstick.h"
#include "components/net/net_socket.h"
#include "ui/controls/color_button.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/main_menu.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/gdip_button.h"
#include "ui/foundation/gdip_fill.h"
#include "ui/foundation/gdip_progress.h"
#include "ui/foundation/gdip_status.h"
#include "ui/controls/w7_speed_button.h"

namespace trelvik {
namespace {

// Creates one item owned by owner and appends it under parent, so the order of the calls is the
// order of the menu. The two roles differ: BuildMenu passes the form as owner throughout, while
// parent is the menu root or the item whose submenu is being filled. Leaving click out gives an
// item without a handler, as the submenu heads need.
fw::TMenuItem* MenuItem(fw::TComponent* owner, fw::TMenuItem* parent, const char* name, const char* caption,
                        std::function<void()> click = {}) {
  fw::TMenuItem* item = fw::Create<fw::TMenuItem>(owner);
  item->SetName(name);
  item->SetCaption(caption);
  // An empty std::function throws when called, so the wrapper is installed only for a real one. It
  // holds its own copy of click because the parameter ends with this call, and it drops the
  // sender, which the form's methods do not take.
  if (click) item->OnClick = [click](fw::TObject*) { click(); };
  parent->Add(item);
  return item;
}

// Builds the timer switched off, gives it its interval and handler, and applies the wanted state
// last, so a timer that starts enabled cannot run before it has its period and its handler. The
// interval is in milliseconds.
fw::TTimer* Timer(fw::TComponent* owner, const char* name, unsigned interval, bool enabled,
                  std::function<void()> tick) {
  fw::TTimer* timer = fw::Create<fw::TTimer>(owner);
  timer->SetName(name);
  timer->SetEnabled(false);
  timer->SetInterval(interval);
  // Unlike MenuItem, this calls tick without testing it, so each caller must pass something
  // callable; an empty std::function would throw at the first tick.
  timer->OnTimer = [tick](fw::TObject*) { tick(); };
  timer->SetEnabled(enabled);
  return timer;
}

// The "Encoders" group: one row per knob, its three tuning values in the columns clicks before
// acceleration, time window and gain (up-down number, edit name, range and step).
struct EncoderCell {
  // Gives both the control's name, "UpDown" plus the number, and its index in encoder_controls, so
  // it must be unique in the table. The numbers do not follow the columns: the CRS row holds 1, 2
  // and 12, the ALT row 7, 8 and 9.
  int upDown;
  const char* edit;
  // The up-down takes all three values, while the edit is given max alone. For p_crs_gate the
  // arrows thus run from 50 to 400 in tens.
  int min, max, step;
};
struct EncoderKnob {
  const char* label;
  const char* caption;
  // The cells must stand in the order of kEncoderColumns and kEncoderColumnNames, because
  // BuildStatusPage uses one column index for all three.
  EncoderCell cells[3];
};
constexpr EncoderKnob kEncoderKnobs[] = {
    {"encoder_crs_label", "CRS",
     {{1, "p_crs_count", 2, 50, 1}, {2, "p_crs_gate", 50, 400, 10}, {12, "p_crs_gain", 1, 500, 1}}},
    {"encoder_ias_label", "IAS",
     {{3, "p_ias_count", 2, 50, 1}, {4, "p_ias_gate", 50, 400, 10}, {11, "p_ias_gain", 1, 500, 1}}},
    {"encoder_hdg_label", "HDG",
     {{5, "p_hdg_count", 2, 50, 1}, {6, "p_hdg_gate", 50, 400, 10}, {10, "p_hdg_gain", 1, 500, 1}}},
    {"encoder_alt_label", "ALT",
     {{7, "p_alt_count", 2, 50, 1}, {8, "p_alt_gate", 50, 400, 10}, {9, "p_alt_gain", 1, 500, 1}}},
};
// Left edges of the three value columns inside the group, their names as the user is told of a value, and the
// row pitch below the heads.
constexpr int kEncoderColumns[] = {56, 128, 200};
// Joined to a knob's caption to name a single value, for example "CRS delay" for p_crs_gate.
constexpr const char* kEncoderColumnNames[] = {"count", "delay", "gain"};
constexpr int kEncoderTop = 38;
// With the first row at 38 the four rows start at 38, 62, 86 and 110. The last one ends at 131,
// inside the group's height of 140; a fifth row would not fit.
constexpr int kEncoderPitch = 24;

// The header: its height (the basic-mode window of 115 pixels keeps the status bar whole below it), the left edge
// of the status banners and of the right-hand column.
constexpr int kHeaderHeight = 55;
// Two pixels right of the Save button, which ends at 150 + 80 = 230.
constexpr int kBannerLeft = 232;
constexpr int kHeaderColumn = 626;

}  // namespace

// Builds the whole tree between BeginUpdate and EndUpdate and attaches it to the form only when it
// is complete. Items that the form changes later are kept in fields; the export entries are not,
// and live on through their owner and parent.
void TZedArave::BuildMenu() {
  MainMenu1 = fw::Create<ui::TVxMainMenu>(this);
  MainMenu1->SetName("MainMenu1");
  MainMenu1->SetIntlKeybShortCuts(true);
  MainMenu1->BeginUpdate();  // the items built here get the styled handlers
  fw::TMenuItem* root = MainMenu1->Items();
  File1 = MenuItem(this, root, "File1", "&File");
  NewConfiguration1 =
      MenuItem(this, File1, "NewConfiguration1", "New Configuration", [this] { NewConfiguration1Click(); });
  LoadConfiguration1 =
      MenuItem(this, File1, "LoadConfiguration1", "Load Configuration", [this] { LoadConfiguration1Click(); });
  SaveConfiguration1 =
      MenuItem(this, File1, "SaveConfiguration1", "Save Configuration", [this] { SaveConfiguration1Click(); });
  SaveAs1 = MenuItem(this, File1, "SaveAs1", "Save As", [this] { SaveAs1Click(); });
  Exit1 = MenuItem(this, File1, "Exit1", "E&xit", [this] { Close(); });
  Edit1 = MenuItem(this, root, "Edit1", "&Edit");
  OperationMode1 = MenuItem(this, Edit1, "OperationMode1", "Operation Mode");
  RunMode1 = MenuItem(this, OperationMode1, "RunMode1", "Basic Mode");
  ProgramMode1 = MenuItem(this, OperationMode1, "ProgramMode1", "Program Mode");
  Find1 = MenuItem(this, Edit1, "Find1", "&Find");
  Log1 = MenuItem(this, Edit1, "Log1", "Log", [this] { Log1Click(); });
  ImportExport1 = MenuItem(this, root, "ImportExport1", "Import/Export");
  // Held in a local because it serves only as the parent of the entries below; the form still owns
  // it.
  fw::TMenuItem* exports = MenuItem(this, ImportExport1, "Export1", "Export");
  MenuItem(this, exports, "MIPFile1", "MIP File", [this] { MIPFile1Click(); });
  MenuItem(this, exports, "PedestalFile1", "Pedestal File", [this] { PedestalFile1Click(); });
  MenuItem(this, exports, "MainOverheadFile1", "Main Overhead File", [this] { MainOverheadFile1Click(); });
  MenuItem(this, exports, "AFTOverheadFile1", "AFT Overhead File", [this] { AFTOverheadFile1Click(); });
  MenuItem(this, exports, "MiscItemsFile1", "Misc Items File", [this] { MiscItemsFile1Click(); });
  MenuItem(this, exports, "RelayFile1", "Relay File", [this] { RelayFile1Click(); });
  MenuItem(this, exports, "All1", "All", [this] { All1Click(); });
  MenuItem(this, ImportExport1, "ImportFile1", "Import File", [this] { ImportFile1Click(); });
  Logging1 = MenuItem(this, root, "Logging1", "Logging");
  Enable1 = MenuItem(this, Logging1, "Enable1", "Enable", [this] { Enable1Click(); });
  // Hiding a parent takes its submenu out of reach too, so Import/Export and Logging vanish with
  // all their entries. Under File this leaves Save Configuration and Exit, under Edit the
  // operation mode and the log. The loop reads the fields, so it must come after the items are
  // created.
  for (fw::TMenuItem* hidden : {NewConfiguration1, LoadConfiguration1, SaveAs1, Find1, ImportExport1, Logging1}) {
    hidden->SetVisible(false);
  }
  MainMenu1->EndUpdate();
  SetMenu(MainMenu1);
}

// The header, left to right: the aircraft type, Save, the place of the three status banners, and a column with
// the output test box above the mode button. The banners are window-less: of the windowed controls only the
// hidden New, Open and Find lie under them. Nothing overlaps the mode button.
void TZedArave::BuildHeader() {
  // BuildPages starts the tab pager at the same kHeaderHeight, so a change of that constant moves
  // both together.
  header_panel = Make<ui::TVxSmoothPanel>(this, this, "header_panel", 0, 0, 790, kHeaderHeight);
  header_panel->SetAlign(fw::alTop);
  header_panel->SetCaption("");
  aircraft_type = Make<ui::TVxOfficeRadioGroup>(this, header_panel, "aircraft_type", 4, 1, 140, 54);
  aircraft_type->SetCaption("Aircraft Type");
  aircraft_type->Items()->Add("ORVA 737QTX");
  // The order of the two items fixes their index: the 737 is 0 and the 777 is 1. Code that reads
  // or stores the choice by index depends on it.
  aircraft_type->Items()->Add("ORVA 777");
  VxGlowButton3 = Make<ui::TVxGlowButton>(this, header_panel, "VxGlowButton3", 150, 10, 80, 36);
  VxGlowButton3->SetCaption("Save");
  VxGlowButton1 = Make<ui::TVxGlowButton>(this, header_panel, "VxGlowButton1", 236, 10, 60, 36);
  VxGlowButton1->SetCaption("New");
  VxGlowButton1->SetVisible(false);
  VxGlowButton2 = Make<ui::TVxGlowButton>(this, header_panel, "VxGlowButton2", 302, 10, 60, 36);
  VxGlowButton2->SetCaption("Open");
  VxGlowButton2->SetVisible(false);
  VxGlowButton4 = Make<ui::TVxGlowButton>(this, header_panel, "VxGlowButton4", 368, 10, 60, 36);
  VxGlowButton4->SetCaption("Find");
  VxGlowButton4->SetVisible(false);
  // The banners, one above the other in the same place; each shows alone.
  const auto banner = [this](const char* name) {
    // The band runs from 232 to 623, three pixels short of the right-hand column at 626, and from
    // 8 to 48 within the header's 55. StyleBanner also hides it, which is why three labels can be
    // stacked in one place.
    auto* label = Make<ui::TVxSmoothLabel>(this, header_panel, name, kBannerLeft, 8, 391, 40);
    StyleBanner(label);
    return label;
  };
  initializing_devices = banner("initializing_devices");
  save_label = banner("save_label");
  Test_Mode_Label = banner("Test_Mode_Label");
  // This banner's wording is fixed, so it is set once here; the other two are created without a
  // text of their own.
  Test_Mode_Label->Caption()->SetText("Test Mode Active");
  Test_Mode1 = Make<ui::TVxOfficeCheckBox>(this, header_panel, "Test_Mode1", kHeaderColumn, 4, 156, 20);
  Test_Mode1->SetCaption("Test ALL Outputs");
  // Starts four pixels below the check box, which ends at 24, and ends at 53, still inside the
  // header's 55 pixels.
  button35 = Make<ui::TW7SpeedButton>(this, header_panel, "button35", kHeaderColumn, 28, 156, 25);
  button35->SetCaption("Enable Program Mode");
  button35->SetEnabled(false);
  PaintSaveButton(false);
}

// Creates every page before filling any, since the builders below take their pages from the array.
// All eight are filled even though most tabs start hidden, so the control fields of those builders
// are set whichever tabs are shown.
void TZedArave::BuildPages() {
  pagecontrol1 = Make<ui::TVxSmoothTabPager>(this, this, "pagecontrol1", 0, kHeaderHeight, 790, 400);
  pagecontrol1->SetAlign(fw::alClient);
  pagecontrol1->SetTabPosition(ui::tpTopLeft);
  pagecontrol1->TabSettings()->SetStartMargin(4);
  pagecontrol1->TabSettings()->SetHeight(45);
  pagecontrol1->TabSettings()->SetWidth(146);
  pagecontrol1->ApplyStyle(4);
  // Runs parallel to kPageCaptions, and the loop indexes both up to pages.size(). Each has eight
  // entries, so a longer pages array would read past their ends. The position is also the page's
  // role: BuildAssignmentPages, for instance, takes 1, 2 and 6.
  static constexpr const char* kPageNames[] = {"VxSmoothTabPager11", "VxSmoothTabPager12", "VxSmoothTabPager13",
                                               "VxSmoothTabPager14", "VxSmoothTabPager15", "VxSmoothTabPager16",
                                               "VxSmoothTabPager17", "VxSmoothTabPager18"};
  static constexpr const char* kPageCaptions[] = {"ZEDArave Status",     "Input    Assignment",
                                                  "Output Assignments",  "CDU      Assignments",
                                                  "Radio    Assignments", "Switch / LED Monitor",
                                                  "Dimmer Axis",         "Control Axis"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ui::TVxSmoothTabPage* page = fw::Create<ui::TVxSmoothTabPage>(this);
    page->SetName(kPageNames[i]);
    page->SetCaption(kPageCaptions[i]);
    page->SetTabPager(pagecontrol1);  // the pages after the first copy its look
    // Has to happen inside the loop, after the first page is attached and before the second is.
    // Styled after the loop, page 0 would differ from the seven that had already copied it.
    if (i == 0) StyleFirstPage(page);
    // At the start only the status page (0) and the CDU page (3) show their tabs.
    page->SetTabVisible(i == 0 || i == 3);
    pages[i] = page;
  }
  VxSmoothTabPager11 = pages[0];
  BuildStatusPage(pages[0]);
  BuildCduPage(pages[3]);
  BuildRadioPage(pages[4]);
  BuildAssignmentPages();
  BuildMonitorPage();
  BuildAxisPages(pages[6], pages[7]);
  // Comes last because it visits just the controls that exist at this moment; a label added to a
  // page afterwards has to be made transparent by whoever adds it.
  for (ui::TVxSmoothTabPage* page : pages) ShowFaceBehindControls(page);
}

// The pages paint a gradient face: what stands on it shows it. Labels show it behind their text, even when
// empty; group boxes behind their frame and caption, and so what they hold; standard check boxes and radio
// buttons behind their box and caption. Controls with a face of their own (edits, lists, grids, buttons) keep it.
void TZedArave::ShowFaceBehindControls(fw::TWinControl* face) {
  for (int i = 0; i < face->ControlCount(); ++i) {
    fw::TControl* control = face->Controls(i);
    if (auto* label = dynamic_cast<fw::TLabel*>(control)) {
      label->SetTransparent(true);
    } else if (auto* group = dynamic_cast<fw::TCustomGroupBox*>(control)) {
      ui::ShowParentImageBehind(group);
      // Group boxes are the only containers entered. What stands in a plain panel, such as the
      // boxes of family_panel, or in a scroll box is not visited and keeps its own background.
      ShowFaceBehindControls(group);
    } else if (dynamic_cast<fw::TCustomCheckBox*>(control) != nullptr ||
               dynamic_cast<fw::TRadioButton*>(control) != nullptr) {
      // One of the two casts above has just succeeded, and both classes are windowed controls, so
      // the static_cast needs no further test.
      ui::ShowParentImageBehind(static_cast<fw::TWinControl*>(control));
    }
  }
}

// What the form stores on each W7 button it places: the plain look, fades in 15 ms and out 40 ms, 16-pixel
// icons, a down arrow and "Segoe UI" of height -12 in dark blue. The header's mode button is the one drawn
// light and showing its arrow. Buttons that the rows make at run time keep the button's own defaults.
void TZedArave::ApplyStoredButtonLooks() {
  // Goes through everything the form owns, not one page's children, so it finds the buttons on all
  // pages, in groups and in the header. It must therefore run after the builders but before any
  // rows are made at run time, or those rows' buttons would lose their defaults.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* button = dynamic_cast<ui::TW7SpeedButton*>(Components(i));
    if (button == nullptr) continue;
    button->SetFlat(false);
    button->SetLight(false);
    button->SetFadeInInterval(15);
    button->SetFadeOutInterval(40);
    button->SetIconSize(ui::is16px);
    button->SetArrowType(ui::atDown);
    button->Font()->SetName("Segoe UI");
    button->Font()->SetHeight(-12);
    // Colour numbers carry blue in the high byte and red in the low one: 0x5B391E is red 0x1E,
    // green 0x39, blue 0x5B. Read the other way round it would be a brown.
    button->Font()->SetColor(0x5B391E);
  }
  // Set after the loop, which also reaches button35 and would otherwise switch its light look off
  // again.
  button35->SetLight(true);
  button35->SetShowArrow(true);
}

// Lays out the top strip of the input and output pages with an empty scroll box under each, and
// adds the function 12 row to the dimmer page. It takes its pages from the pages array, so that
// must be filled first.
void TZedArave::BuildAssignmentPages() {
  ui::TVxSmoothTabPage* inputs = pages[1];
  last_input = Make<fw::TLabel>(this, inputs, "last_input", 4, 4, 300, 16);
  last_input->SetCaption("");
  assign_off = Make<ui::TVxOfficeCheckBox>(this, inputs, "assign_off", 310, 2, 130, 20);
  assign_off->SetCaption("Assign OFF Event");
  auto* clearInputs = Make<ui::TW7SpeedButton>(this, inputs, "W7SpeedButton4", 560, 2, 200, 22);
  clearInputs->SetCaption("Clear All Switch Assignments");
  // The index in speed_buttons equals the number in the control's name, here 4 for W7SpeedButton4.
  // The same holds wherever the array is filled, so a button must be renamed and moved together.
  speed_buttons[4] = clearInputs;
  // Starts at 28, below the strip of controls that ends at 24, so the strip stays in place while
  // the rows scroll.
  ScrollBox1 = Make<fw::TScrollBox>(this, inputs, "ScrollBox1", 0, 28, 780, 360);

  ui::TVxSmoothTabPage* outputs = pages[2];
  CheckBox1 = Make<ui::TVxOfficeCheckBox>(this, outputs, "CheckBox1", 4, 2, 90, 20);
  CheckBox1->SetCaption("Test ALL");
  auto* testPanel = Make<ui::TW7SpeedButton>(this, outputs, "W7SpeedButton1", 100, 2, 140, 22);
  testPanel->SetCaption("Output Test Panel");
  speed_buttons[1] = testPanel;
  reset_test = Make<ui::TColorButton>(this, outputs, "reset_test", 250, 2, 120, 22);
  reset_test->SetCaption("Reset Test Mode");
  reset_test->SetBackColor(fw::clYellow);
  reset_test->SetVisible(false);
  auto* clearOutputs = Make<ui::TW7SpeedButton>(this, outputs, "W7SpeedButton2", 560, 2, 200, 22);
  clearOutputs->SetCaption("Clear All Output Assignments");
  speed_buttons[2] = clearOutputs;
  ScrollBox2 = Make<fw::TScrollBox>(this, outputs, "ScrollBox2", 0, 28, 780, 360);

  ui::TVxSmoothTabPage* dimmer = pages[6];
  // Eleven rows of 28 pixels lie above this one, the first at 8, so the result is 316. A change of
  // the row pitch on this page has to be repeated here.
  const int top = 8 + 11 * 28;  // the row of function 12
  Label177 = Make<fw::TLabel>(this, dimmer, "Label177", 140, top, 150, 16);
  Label177->SetCaption("Not Assigned");
  W7SpeedButton133 = Make<ui::TW7SpeedButton>(this, dimmer, "W7SpeedButton133", 365, top, 60, 18);
  W7SpeedButton133->SetCaption("Clear");
  // Ties the hand-made label to its function, so that the row can be reached through axis_rows by
  // its number.
  axis_rows[12].assigned = Label177;
}

// The page fill and tab colours of style 4 with the form's own tab colours, font and (hidden) status badge.
void TZedArave::StyleFirstPage(ui::TVxSmoothTabPage* page) {
  // The style goes first, as the calls after it replace some of what it sets; applied later it
  // could overwrite the form's own colours.
  page->ApplyStyle(4);
  ui::TVxSmoothTabAppearance* tab = page->TabAppearance();
  // Blue is the high byte here as well: this is red 0xE3, green 0xEF, blue 0xFF, a pale blue. The
  // down and selected tabs share the yellow-green 0x22DDBB, and the hot tab is a sky blue.
  tab->SetColor(0xFFEFE3);
  tab->SetColorDown(0x22DDBB);
  tab->SetColorSelected(0x22DDBB);
  tab->SetColorHot(0xFFDD22);
  tab->SetColorDisabled(0xFFD1AD);
  tab->SetBevelColor(0x999999);
  tab->SetBevelColorDown(0xFDEADA);
  tab->SetBevelColorSelected(0xFDEADA);
  tab->SetBevelColorHot(0xFDEADA);
  tab->SetBevelColorDisabled(0xFDEADA);
  tab->SetShadow(true);
  tab->Appearance()->Font()->SetName("Tahoma");
  tab->Appearance()->Font()->SetHeight(-15);
  ui::TGDIPStatus* badge = tab->Status()->Appearance();
  badge->Fill()->SetGradientType(ui::gtSolid);
  badge->Fill()->SetColor(fw::clRed);
  badge->Fill()->SetBorderColor(fw::clGray);
  badge->Fill()->SetRounding(8);
  badge->Font()->SetName("Tahoma");
  badge->Font()->SetHeight(-11);
  badge->Font()->SetColor(fw::clWhite);
}

// The status banners: a lime-to-silver band with black Tahoma text, hidden at start.
void TZedArave::StyleBanner(ui::TVxSmoothLabel* label) {
  ui::TGDIPFill* fill = label->Fill();
  fill->SetGradientType(ui::gtVertical);
  fill->SetColor(fw::clLime);
  fill->SetColorTo(fw::clSilver);
  // With no mirror colours the band is one plain gradient from lime to silver instead of two
  // halves.
  fill->SetColorMirror(fw::clNone);
  fill->SetColorMirrorTo(fw::clNone);
  fill->SetBorderColor(fw::clNone);
  fill->SetRounding(0);
  fill->SetShadowOffset(0);
  ui::TVxSmoothLabelCaption* caption = label->Caption();
  caption->Font()->SetName("Tahoma");
  caption->Font()->SetHeight(-21);
  caption->Font()->SetColor(fw::clWindowText);
  caption->SetColorStart(fw::clBlack);
  caption->SetColorEnd(fw::clBlack);
  label->CaptionShadow()->SetText("VxSmoothLabel");
  label->SetTransparent(false);
  // The banners lie on top of each other, so whoever shows one must first hide the other two.
  label->SetVisible(false);
}

// A progress bar on a light-blue background with a lime bar, showing its value; hidden at start.
void TZedArave::StyleProgressBar(ui::TVxSmoothProgressBar* bar, double maximum, bool percentage,
                                 const char* format) {
  bar->SetMaximum(maximum);
  bar->SetStep(1);
  ui::TGDIPProgress* look = bar->Appearance();
  // Giving both ends of the gradient the same colour makes the fill flat; to change the colour,
  // change both calls. The bar itself below is done the same way.
  look->BackGroundFill()->SetColor(0xFFEBD7);
  look->BackGroundFill()->SetColorTo(0xFFEBD7);
  look->ProgressFill()->SetColor(fw::clLime);
  look->ProgressFill()->SetColorTo(fw::clLime);
  // The value type and the format belong together: a percentage is shown with "%.0f%%", where the
  // doubled sign prints a single percent mark, and an absolute value with its unit, such as "%.0f
  // Pulses".
  look->SetValueType(percentage ? ui::vtPercentage : ui::vtAbsolute);
  look->SetValueFormat(format);
  look->SetValueVisible(true);
  bar->SetVisible(false);
}

// Places the lists at the left and the option groups at the right from about x = 510. Several
// controls share a spot and start hidden, so showing one may mean hiding its neighbour.
void TZedArave::BuildStatusPage(ui::TVxSmoothTabPage* page) {
  board_info_disp = Make<fw::TListBox>(this, page, "board_info_disp", 4, 4, 500, 166);
  fs_info = Make<fw::TListBox>(this, page, "fs_info", 4, 174, 500, 96);
  other_options = Make<fw::TGroupBox>(this, page, "other_options", 510, 0, 270, 48);
  other_options->SetCaption("Other Options");
  hide_on_startup = Make<fw::TCheckBox>(this, other_options, "hide_on_startup", 10, 20, 130, 20);
  hide_on_startup->SetCaption("Hide On Startup");
  p_3digit_mach = Make<fw::TCheckBox>(this, other_options, "p_3digit_mach", 140, 20, 120, 20);
  p_3digit_mach->SetCaption("3 Digit Mach");
  p_3digit_mach->SetVisible(false);
  // Occupies the place of p_3digit_mach, from x = 140 in the group. Both start hidden, and they
  // cannot usefully be shown at the same time.
  show_descriptions = Make<ui::TW7SpeedButton>(this, other_options, "show_descriptions", 140, 18, 124, 24);
  show_descriptions->SetCaption("Show Board Descriptions");
  show_descriptions->SetVisible(false);
  dc_power_label = Make<fw::TLabel>(this, page, "dc_power_label", 510, 52, 150, 16);
  dc_power_label->SetCaption("");
  // On the page's own face, its box in line with the boxes inside the groups above and below.
  complete_cold_and_dark = Make<fw::TCheckBox>(this, page, "complete_cold_and_dark", 520, 52, 200, 20);
  complete_cold_and_dark->SetCaption("777 Complete Cold and Dark");

  encoders_group = Make<fw::TGroupBox>(this, page, "encoders_group", 510, 76, 270, 140);
  encoders_group->SetCaption("Encoders");
  // Each column is headed by its help mark, whose hint says what the column's values do.
  fw::TImage** heads[] = {&Image1, &Image2, &Image3};
  for (int column = 0; column < 3; ++column) {
    // The offset of 22 centres the mark over its column: the edit and its arrows are 44 + 16 = 60
    // wide, and (60 - 16) / 2 = 22. The first mark thus stands at 78.
    fw::TImage* image = Make<fw::TImage>(this, encoders_group, "Image" + std::to_string(column + 1),
                                         kEncoderColumns[column] + 22, 16, 16, 16);
    // A null module name yields the program's own executable, so the HELP_MARK bitmap has to be
    // linked into it as a resource.
    image->Picture()->Bitmap()->LoadFromResourceName(GetModuleHandleA(nullptr), "HELP_MARK");
    image->SetTransparent(true);
    image->SetShowHint(true);
    *heads[column] = image;
  }
  int top = kEncoderTop;
  for (const EncoderKnob& knob : kEncoderKnobs) {
    fw::TLabel* label = Make<fw::TLabel>(this, encoders_group, knob.label, 12, top + 3, 40, 16);
    label->SetCaption(knob.caption);
    for (int column = 0; column < 3; ++column) {
      const EncoderCell& cell = knob.cells[column];
      auto* edit = Make<TEncoderEdit>(this, encoders_group, cell.edit, kEncoderColumns[column], top, 44, 21);
      // The edit gets its own upper bound because a value can be typed as well as stepped, and
      // typing does not pass through the arrows.
      edit->SetLargest(cell.max);
      auto* upDown = Make<TEncoderUpDown>(this, encoders_group, "UpDown" + std::to_string(cell.upDown),
                                       kEncoderColumns[column] + 44, top, 16, 21);
      upDown->SetMin(cell.min);
      upDown->SetMax(cell.max);
      upDown->SetIncrement(cell.step);
      // Links the arrows to the edit built just before, once their range and step are in place.
      upDown->SetAssociate(edit);
      // Files the pair under the up-down number, not the row and column, together with the name
      // for messages: entry 12 holds p_crs_gain, its arrows and "CRS gain". Numbers start at 1, so
      // entry 0 is not filled and the array needs at least 13 entries.
      encoder_controls[static_cast<std::size_t>(cell.upDown)] = {
          edit, upDown, std::string(knob.caption) + " " + kEncoderColumnNames[column]};
    }
    top += kEncoderPitch;
  }

  Label5 = Make<fw::TLabel>(this, page, "Label5", 4, 296, 200, 16);
  Label5->SetCaption("Initializing..");
  Label181 = Make<fw::TLabel>(this, page, "Label181", 4, 276, 200, 16);
  Label181->SetCaption("DC Power : OFF");
  ProgressBar = Make<ui::TVxSmoothProgressBar>(this, page, "ProgressBar", 210, 298, 290, 14);
  StyleProgressBar(ProgressBar, 601, true, "%.0f%%");
  // Shares left edge, top and width with ProgressBar, so only one of the two can be read at a
  // time; both start hidden.
  input_progress = Make<ui::TVxSmoothProgressBar>(this, page, "input_progress", 210, 298, 290, 10);
  StyleProgressBar(input_progress, 100, false, "%.0f Pulses");

  family_panel = Make<fw::TPanel>(this, page, "family_panel", 510, 222, 270, 40);
  family_panel->SetVisible(false);
  // Each row carries the address of a form field, so the loop can create the box and store it in
  // the right member in one statement.
  const struct {
    fw::TCheckBox** box;
    const char* name;
    const char* caption;
  } families[] = {{&enable_zedarave, "enable_zedarave", "ZEDArave"}, {&enable_mcp, "enable_mcp", "MCP"},
                  {&enable_cdu, "enable_cdu", "CDU"},                {&enable_radio, "enable_radio", "Radio"},
                  {&enable_irs, "enable_irs", "IRS"},                {&enable_elec, "enable_elec", "ELEC"}};
  // Six boxes of 44 pixels from x = 2 end at 266, which just fits the panel's 270; a seventh would
  // need a wider panel or narrower boxes.
  int left = 2;
  for (const auto& f : families) {
    *f.box = Make<fw::TCheckBox>(this, family_panel, f.name, left, 2, 44, 18);
    (*f.box)->SetCaption(f.caption);
    left += 44;
  }
  p_elec_config = Make<fw::TRadioGroup>(this, page, "p_elec_config", 510, 266, 270, 40);
  p_elec_config->SetCaption("ELEC / FLT ALT Compatibility Options");
  p_elec_config->SetVisible(false);
  AT_Test = Make<fw::TCheckBox>(this, page, "AT_Test", 510, 310, 120, 20);
  AT_Test->SetCaption("A/T Arm Test");
  AT_Test->SetVisible(false);
  at_arm = Make<fw::TCheckBox>(this, page, "at_arm", 640, 310, 120, 20);
  at_arm->SetCaption("A/T ARM");
  at_arm->SetVisible(false);
  // Its top left corner is that of family_panel, 510 by 222, and both start hidden.
  W7SpeedButton3 = Make<ui::TW7SpeedButton>(this, page, "W7SpeedButton3", 510, 222, 150, 25);
  W7SpeedButton3->SetCaption("Refresh Switch States");
  W7SpeedButton3->SetVisible(false);
  speed_buttons[3] = W7SpeedButton3;

  // Serves as a store of text lines, not as something to see, hence the token size. It is loaded
  // with the configuration template, one memo line per template line and in the same order.
  ini_copy = Make<fw::TMemo>(this, page, "ini_copy", 0, 0, 10, 10);
  ini_copy->SetVisible(false);
  for (const std::string& line : ConfigTemplateLines()) ini_copy->Lines()->Add(line);
}

void TZedArave::BuildCduPage(ui::TVxSmoothTabPage* page) {
  last_input2 = Make<fw::TLabel>(this, page, "last_input2", 4, 4, 200, 16);
  last_input2->SetCaption("");
  const struct {
    // Button numbers, used for the names and as indexes in speed_buttons. The assign numbers must
    // stay 10 to 14 without a gap, because the role index below is computed from them.
    int assign, clear;
    const char* caption;
    fw::TLabel** label;
    int labelNumber;
    // The second and third observer are created but hidden, so their fields and array entries
    // still point to real controls.
    bool visible;
  } roles[] = {
      {10, 5, "Assign CAPTAIN CDU", &Label9, 9, true},
      {11, 6, "Assign FO CDU", &Label10, 10, true},
      {12, 7, "Assign OBSERVER 1 CDU", &Label16, 16, true},
      {13, 8, "Assign OBSERVER 2 CDU", &Label17, 17, false},
      {14, 9, "Assign OBSERVER 3 CDU", &Label18, 18, false},
  };
  int top = 30;
  for (const auto& r : roles) {
    auto* assign = Make<ui::TW7SpeedButton>(this, page, ("W7SpeedButton" + std::to_string(r.assign)).c_str(), 4, top,
                                            180, 25);
    assign->SetCaption(r.caption);
    auto* clear = Make<ui::TW7SpeedButton>(this, page, ("W7SpeedButton" + std::to_string(r.clear)).c_str(), 190, top,
                                           60, 25);
    clear->SetCaption("Clear");
    *r.label = Make<fw::TLabel>(this, page, "Label" + std::to_string(r.labelNumber), 260, top + 4, 200, 16);
    (*r.label)->SetCaption("Not Assigned");
    role_labels[static_cast<std::size_t>(r.labelNumber)] = *r.label;
    // Turns the button number into a role from 0 to 4. W7SpeedButton12, the first observer's,
    // gives role 2, whose brightness label is then Label63.
    const std::size_t role = static_cast<std::size_t>(r.assign - 10);
    brightness_labels[role] =
        Make<fw::TLabel>(this, page, ("Label" + std::to_string(61 + role)).c_str(), 470, top + 4, 150, 16);
    brightness_labels[role]->SetCaption("");
    // The four controls of a role are shown or hidden together, so that no lone label remains of a
    // hidden role.
    for (fw::TControl* c : {static_cast<fw::TControl*>(assign), static_cast<fw::TControl*>(clear),
                            static_cast<fw::TControl*>(*r.label),
                            static_cast<fw::TControl*>(brightness_labels[role])}) {
      c->SetVisible(r.visible);
    }
    speed_buttons[static_cast<std::size_t>(r.assign)] = assign;
    speed_buttons[static_cast<std::size_t>(r.clear)] = clear;
    // Advances for hidden roles too, giving tops of 30, 62, 94, 126 and 158.
    top += 32;
  }
  // The "External Program" boxes of the captain, first-officer and observer CDUs, hidden.
  const struct {
    fw::TCheckBox** box;
    const char* name;
    // Repeats the tops of the first three role rows above, so a change of their start or pitch
    // must be carried over here.
    int top;
  } remotes[] = {{&p_cpt_ext, "p_cpt_ext", 30}, {&p_fo_ext, "p_fo_ext", 62}, {&p_obs_ext, "p_obs_ext", 94}};
  for (const auto& r : remotes) {
    *r.box = Make<fw::TCheckBox>(this, page, r.name, 630, r.top + 2, 140, 20);
    (*r.box)->SetCaption("External Program");
    (*r.box)->SetVisible(false);
  }
}

// Builds eleven role rows on the pattern of the CDU page, then a separate block of status lines to
// their right.
void TZedArave::BuildRadioPage(ui::TVxSmoothTabPage* page) {
  last_input3 = Make<fw::TLabel>(this, page, "last_input3", 4, 4, 200, 16);
  last_input3->SetCaption("");
  const struct {
    int assign, clear;
    const char* caption;
    // The label numbers have gaps, so they are listed and not computed. They index role_labels,
    // which the CDU page fills too; its numbers 9, 10 and 16 to 18 do not clash with these.
    int label;
  } roles[] = {
      {15, 26, "Assign CAPTAIN COM", 23},    {16, 27, "Assign F/O COM", 24},        {17, 28, "Assign CAPTAIN NAV", 28},
      {18, 29, "Assign F/O NAV", 29},        {19, 30, "Assign ADF 1", 30},          {20, 31, "Assign ADF 2", 34},
      {21, 32, "Assign TRANSPONDER", 36},    {22, 33, "Assign CPT MULTICOM", 37},   {23, 34, "Assign F/O MULTICOM", 39},
      {24, 35, "Assign OBS 1 MULTICOM", 41}, {25, 36, "Assign OBS 2 MULTICOM", 43},
  };
  int top = 30;
  for (const auto& r : roles) {
    auto* assign = Make<ui::TW7SpeedButton>(this, page, ("W7SpeedButton" + std::to_string(r.assign)).c_str(), 4, top,
                                            180, 25);
    assign->SetCaption(r.caption);
    auto* clear = Make<ui::TW7SpeedButton>(this, page, ("W7SpeedButton" + std::to_string(r.clear)).c_str(), 190, top,
                                           60, 25);
    clear->SetCaption("Clear");
    fw::TLabel* label =
        Make<fw::TLabel>(this, page, ("Label" + std::to_string(r.label)).c_str(), 260, top + 4, 200, 16);
    label->SetCaption("Not Assigned");
    // With the assignment, status and CDU pages this completes speed_buttons from 1 to 36, so the
    // array needs at least 37 entries, entry 0 staying unused.
    speed_buttons[static_cast<std::size_t>(r.assign)] = assign;
    speed_buttons[static_cast<std::size_t>(r.clear)] = clear;
    role_labels[static_cast<std::size_t>(r.label)] = label;
    top += 30;
  }
  // The lines have their own pitch of 20, against 30 for the roles, so a status line does not
  // stand beside the role in the same position. They start hidden and empty.
  for (std::size_t i = 0; i < radio_status_labels.size(); ++i) {
    fw::TLabel* label = Make<fw::TLabel>(this, page, ("radio_status" + std::to_string(i + 1)).c_str(), 470,
                                         30 + static_cast<int>(i) * 20, 300, 16);
    label->SetCaption("");
    label->SetVisible(false);
    radio_status_labels[i] = label;
  }
}

void TZedArave::BuildComponents() {
  // Counts from 1 so that the array index, the number in the name and the joystick ID are the
  // same; entry 0 of Jstick is not filled here.
  for (int i = 1; i <= 16; ++i) {
    input::TJstick* stick = fw::Create<input::TJstick>(this);
    stick->SetName("Jstick" + std::to_string(i));
    stick->SetJoystickID(i);
    // Every joystick shares one button handler, which runs on that joystick's polling thread.
    stick->OnButton = [this](fw::TObject*, std::int32_t JoystickID, std::int32_t ButtonID, bool ButtonDown) {
      Jstick1Button(JoystickID, ButtonID, ButtonDown);
    };
    Jstick[static_cast<std::size_t>(i)] = stick;
  }
  for (int i = 1; i <= 8; ++i) {
    input::TDxJoystick* stick = fw::Create<input::TDxJoystick>(this);
    stick->SetName("DxJoystick" + std::to_string(i));
    stick->SetAutoPoll(false);  // the axis query polls once and then reads each value
    DxJoystick[static_cast<std::size_t>(i)] = stick;
  }
  // The socket is only prepared here, with no remote address and no connection attempt. Its
  // handlers are set at once, so they are in place before anything can arrive.
  Update_Structure = fw::Create<net::TNetSocket>(this);
  Update_Structure->SetName("Update_Structure");
  Update_Structure->SetProto("tcp");
  Update_Structure->SetLocalAddr("0.0.0.0");
  Update_Structure->SetLocalPort("0");
  Update_Structure->OnSessionConnected = [this](fw::TObject*, std::uint16_t error) {
    Update_StructureSessionConnected(error);
  };
  Update_Structure->OnError = [this](fw::TObject*) { Update_StructureError(); };
  Update_Structure->OnDataAvailable = [this](fw::TObject*, std::uint16_t error) {
    Update_StructureDataAvailable(error);
  };
}

void TZedArave::BuildTimers() {
  Timer1 = Timer(this, "Timer1", 1000, false, [this] { Timer1Timer(); });
  reconnect = Timer(this, "reconnect", 5000, false, [this] { reconnectTimer(); });
  Timer_resend = Timer(this, "Timer_resend", 5000, false, [this] { Timer_resendTimer(); });
  save_Timer = Timer(this, "save_Timer", 3000, false, [this] { save_TimerTimer(); });
  progress_clear = Timer(this, "progress_clear", 1000, true, [this] { progress_clearTimer(); });
  Axis_Detect = Timer(this, "Axis_Detect", 10000, false, [this] { Axis_DetectTimer(); });
  fs_reconnect = Timer(this, "fs_reconnect", 3000, true, [] {});
  // Makes a repeating timer fire once by having its handler switch it off; enabling it again
  // starts a new run. The handler keeps a reference to the form's field, not to a local, because
  // it runs long after this function has returned. Pass a member here, never a local pointer.
  const auto oneShot = [this](const char* name, unsigned interval, fw::TTimer*& timer) {
    timer = Timer(this, name, interval, false, [&timer] { timer->SetEnabled(false); });
  };
  // A family's lamp flash ends after 3000 ms with every LED of every board off.
  const auto familyTest = [this](const char* name, fw::TTimer*& timer) {
    // The timer is stopped before the lamps are reset, so it does not fire again. The reset is not
    // limited to the family: if the MCP flash starts at 0 ms and the IRS flash at 2000 ms, both go
    // dark at 3000 ms, and the IRS timer resets everything once more at 5000 ms.
    timer = Timer(this, name, 3000, false, [this, &timer] {
      timer->SetEnabled(false);
      reset_all_LEDs();
    });
  };
  familyTest("mcp_timer", mcp_timer);
  familyTest("efis_timer", efis_timer);
  familyTest("irs_timer", irs_timer);
  familyTest("elec_timer", elec_timer);
  familyTest("radio_timer", radio_timer);
  // The three CDU timers merely stop themselves and leave the LEDs alone, unlike the family timers
  // above.
  oneShot("cdu_cpt_timer", 3000, cdu_cpt_timer);
  oneShot("cdu_fo_timer", 3000, cdu_fo_timer);
  oneShot("cdu_obs_timer", 3000, cdu_obs_timer);
  // Each side and knob has a timer of its own, so the captain's and the first officer's 200 ms
  // periods run independently.
  Stop_CPT_Baro = Timer(this, "Stop_CPT_Baro", 200, false, [this] { Stop_CPT_BaroTimer(); });
  Stop_FO_Baro = Timer(this, "Stop_FO_Baro", 200, false, [this] { Stop_FO_BaroTimer(); });
  Stop_CPT_MINS = Timer(this, "Stop_CPT_MINS", 200, false, [this] { Stop_CPT_MINSTimer(); });
  Stop_FO_MINS = Timer(this, "Stop_FO_MINS", 200, false, [this] { Stop_FO_MINSTimer(); });
}

}  // namespace trelvik
