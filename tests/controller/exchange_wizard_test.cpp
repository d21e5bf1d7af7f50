// The export commands and the import wizard on the main form: the file written into a new "Import Files"
// folder with its status line, a write that fails, and an export file imported onto other boards with a
// switch press, a list choice, the relay board designated in advance, a skipped group and a cancel, the status
// line saying how many of its entries were taken.
#include <windows.h>
#include <commctrl.h>

#include "controller/app/event_bridge.h"
#include "dialog_fixture.h"
#include "framework/controls/button.h"
#include "framework/controls/hint_window.h"
#include "framework/controls/label.h"
#include "framework/controls/status_bar.h"
#include "framework/menus/menu_item.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/filetext.h"
#include "framework/services/filedialogs.h"
#include "tests/support/file_holder.h"
#include "tests/support/picture_file.h"

namespace trelvik::testing {
namespace {

// The program's built-in settings select the 777, so its sections are the ones written and read.
class ExchangeWizardTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    form_->build_combo_inputs(true);
    form_->build_combo_outputs(true);
  }
  // An input row as the row builder makes it, and an output row's label (this program builds none).
  void InputRow(const char* name, int group) { form_->add_row(name, "", group, true, ""); }
  void OutputRow(int n, const char* name, int group) {
    auto* label = fw::Create<fw::TLabel>(form_);
    label->SetCaption(name);
    label->SetTag(group);
    form_->output_rows[static_cast<std::size_t>(n)].label = label;
    auto* card = fw::Create<fw::TLabel>(form_);
    form_->output_rows[static_cast<std::size_t>(n)].card = card;
  }
  tinput_assignments& In(int n) { return form_->input_assignments[static_cast<std::size_t>(n)]; }
  toutput_assignments& Out(int n) { return form_->output_assignments[static_cast<std::size_t>(n)]; }
  std::string ExportFile(const char* name) {
    return fw::TryReadFileText(folder_.Path() + "Import Files\\" + name).value_or("<missing>");
  }
  // The open dialog answers with a file of the scratch folder (or a cancel) and keeps the request.
  std::optional<std::string> chosenFile_;
  std::vector<fw::FileDialogRequest> opened_;
  fw::ServiceDouble<std::optional<std::string>(const fw::FileDialogRequest&)> openDialog_{
      fw::ShowOpenFileDialog, [this](const fw::FileDialogRequest& r) {
        opened_.push_back(r);
        return chosenFile_;
      }};
};

TEST_F(ExchangeWizardTest, ExportWritesTheGroupIntoANewImportFilesFolderAndSaysSaved) {
  InputRow("Gear Up", 1);
  InputRow("Fuel Cutoff", 2);
  OutputRow(1, "Gear Lamp", 1);
  for (const auto& [row, sw] : {std::pair{1, 4}, std::pair{2, 6}}) {
    In(row).board = "4101SYS0001";
    In(row).switch_no = sw;
    In(row).switch_state = 1;
  }
  Out(1).board = "4101SYS0001";
  Out(1).output_no = 9;
  ASSERT_FALSE(folder_.Exists("Import Files"));
  form_->MIPFile1Click();
  EXPECT_EQ(ExportFile("MAIN_INSTRUMENT_PANEL_EXPORT.INI"),
            "[INPUT_ASSIGNMENTS_777]\r\nGEAR UP=[MIP],4,1,[MIP],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_777]\r\n"
            "GEAR LAMP=[MIP],9\r\n");
  // The panel is too narrow for the whole of this name: it shows the result, the name shortened.
  EXPECT_EQ(form_->StatusBar1->WholeText(1), "MAIN_INSTRUMENT_PANEL_EXPORT.INI - Saved");
  EXPECT_EQ(form_->status_text(1).substr(0, 6), "MAIN_I");
  EXPECT_EQ(form_->status_text(1).substr(form_->status_text(1).size() - 12), ".INI - Saved");
  form_->All1Click();
  EXPECT_EQ(form_->status_text(1), "ALL DATA_EXPORT.INI - Saved");
  EXPECT_NE(ExportFile("ALL_DATA_EXPORT.INI").find("FUEL CUTOFF=[PED],6,1,[PED],0,0"), std::string::npos);
  EXPECT_TRUE(Asked().empty());
}

// The rows as this program has them (none): each export writes the selected aircraft's two sections, empty,
// beside the other aircraft's, and says "Saved".
TEST_F(ExchangeWizardTest, AnExportOfNoRowWritesTheAircraftsTwoSectionsEmpty) {
  form_->RelayFile1Click();
  EXPECT_EQ(ExportFile("RELAY_EXPORT.INI"), "[INPUT_ASSIGNMENTS_777]\r\n\r\n[OUTPUT_ASSIGNMENTS_777]\r\n");
  EXPECT_EQ(form_->status_text(1), "RELAY_EXPORT.INI - Saved");
  folder_.Write("Import Files\\MISC_EXPORT.INI", "[INPUT_ASSIGNMENTS_737]\r\nCHRONO=[MISC],9,1,[MISC],0,0\r\n");
  form_->MiscItemsFile1Click();
  EXPECT_EQ(ExportFile("MISC_EXPORT.INI"),
            "[INPUT_ASSIGNMENTS_737]\r\nCHRONO=[MISC],9,1,[MISC],0,0\r\n\r\n[INPUT_ASSIGNMENTS_777]\r\n\r\n"
            "[OUTPUT_ASSIGNMENTS_777]\r\n");
  EXPECT_TRUE(Asked().empty());
}

// A file standing where the "Import Files" folder belongs: the export says "Not Saved" and names that file.
TEST_F(ExchangeWizardTest, AnExportThatCannotMakeItsFolderNamesTheFileInTheWay) {
  folder_.Write("Import Files", "a file where the folder belongs");
  InputRow("Gear Up", 1);
  In(1).board = "4101SYS0001";
  In(1).switch_no = 4;
  form_->PedestalFile1Click();
  EXPECT_EQ(form_->status_text(1), "PEDESTAL_EXPORT.INI - Not Saved");
  EXPECT_EQ(Asked(), std::vector<std::string>{"Unable to save " + folder_.Path() +
                                              "Import Files\\PEDESTAL_EXPORT.INI\r\nThe file " + folder_.Path() +
                                              "Import Files stands where its folder \"Import Files\" belongs."});
  EXPECT_EQ(folder_.Read("Import Files"), "a file where the folder belongs");
}

// A file the user opens that another program holds without letting it be read: Load and Import, from their
// menu items, say so every time with the file's name and the system's reason, and change nothing.
TEST_F(ExchangeWizardTest, AFileOpenedThatCannotBeReadIsToldEveryTimeAndChangesNothing) {
  folder_.Write("HELD.ini",
                "[CDU_ASSIGNMENTS]\r\nCPT=3302FFFF0009\r\n[INPUT_ASSIGNMENTS_777]\r\nGEAR UP=[MIP],4,1\r\n");
  InputRow("Gear Up", 1);
  In(1).switch_no = 7;
  const std::string file = form_->assignments_file;
  chosenFile_ = folder_.File("HELD.ini");
  auto* import = dynamic_cast<fw::TMenuItem*>(form_->FindComponent("ImportFile1"));
  ASSERT_NE(import, nullptr);
  {
    testsupport::FileHolder held(*chosenFile_, 0);
    ASSERT_TRUE(held.Holding()) << held.Report();
    for (int round = 0; round < 2; ++round) {
      for (fw::TMenuItem* item : {form_->LoadConfiguration1, import}) {
        PostMessageA(form_->Handle(), WM_COMMAND, item->Command(), 0);
        App().ProcessMessages();
      }
    }
    EXPECT_TRUE(held.Release());
  }
  const std::string told = "Cannot open file \"" + *chosenFile_ + "\". " + fw::SysErrorMessage(ERROR_SHARING_VIOLATION);
  EXPECT_EQ(Asked(), std::vector<std::string>(4, told));
  EXPECT_EQ(opened_.size(), 4u);
  EXPECT_EQ(form_->assignments_file, file);
  EXPECT_EQ(form_->cdu_cpt_board, "");
  EXPECT_EQ(In(1).switch_no, 7);
}

// Boards of another cockpit: a general board for the main instrument panel, an overhead board whose
// description holds a "-", and one relay board.
class ImportOntoBoardsTest : public ExchangeWizardTest {
 protected:
  void SetUp() override {
    ExchangeWizardTest::SetUp();
    Slot({1, 101, "4101SYS0001", "4101", "SYS1", 1, 64, 0, 0, 128});
    Slot({2, 102, "3325OVH0002", "3325", "VDK OVHD - OM1", 1, 32, 0, 0, 64});
    Slot({3, 103, "4107RELAY003", "4107", "VTX RELAY", 0, 0, 1, 8, 0});
    InputRow("Gear Up", 1);         // row 1
    InputRow("Apu Start", 3);       // row 2
    InputRow("Beacon Relay", 6);    // row 3
    InputRow("Chrono", 5);          // row 4
    OutputRow(1, "Gear Lamp", 1);
    OutputRow(2, "Apu Lamp", 3);
    OutputRow(3, "Beacon", 6);
    OutputRow(4, "Chrono Lamp", 5);
    folder_.Write("other.ini",
                  "[INPUT_ASSIGNMENTS_777]\r\nGEAR UP=[MIP],4,1,[MIP],5,0\r\nAPU START=[OVH],7,,[MIP],0,0\r\n"
                  "BEACON RELAY=[RELAY],2,1,[RELAY],0,0\r\nCHRONO=[MISC],9,1,[MISC],0,0\r\n"
                  "[OUTPUT_ASSIGNMENTS_777]\r\nGEAR LAMP=[MIP],11\r\nAPU LAMP=[OVH],12\r\nBEACON=[RELAY],3\r\n"
                  "CHRONO LAMP=[MIP],14\r\n");
    chosenFile_ = folder_.Path() + "other.ini";
  }
  void PressSwitch(int session, int number) {
    PostMessageA(form_->Handle(), WM_SWITCH_EVENT, static_cast<WPARAM>(session), MAKELPARAM(number, 1));
  }
  std::vector<std::string> questions_;
  void Question() {
    questions_.push_back(board_selector->Label1->Caption() + "|" + board_selector->Label2->Caption() + "|" +
                         board_selector->Label3->Caption());
  }
};

TEST_F(ImportOntoBoardsTest, EachGroupTakesTheBoardPressedOrChosenAndTheRecordsFollow) {
  {
    ModalScript user(App());
    user.Then(board_selector, [&] {  // [MIP]: a switch pressed on the board
      Question();
      EXPECT_EQ(Texts(board_selector->sys_board),
                (std::vector<std::string>{"SYS1-4101SYS0001", "VDK OVHD - OM1-3325OVH0002"}));
      PressSwitch(101, 33);
    });
    user.Then(board_selector, [&] {  // [OVH]: chosen from the list
      Question();
      Pick(board_selector->sys_board, 1);
      board_selector->BitBtn4->Click();
    });
    user.Then(board_selector, [&] {  // [RELAY]: accepted as designated in advance; a press does not choose
      Question();
      PressSwitch(101, 34);
    });
    form_->ImportFile1Click();
  }
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].Filter, "Import/Export File|*.ini");
  EXPECT_EQ(opened_[0].InitialDir, folder_.Path() + "Import Files");
  EXPECT_EQ(questions_, (std::vector<std::string>{
                            "Press any button on the MIP|or|Select the MIP Board from the dropdown below",
                            "Press any button on *MAIN* the FWD Overhead|or|"
                            "Select the *MAIN* FWD Overhead Board from the dropdown below",
                            "||Select RELAY Board"}));
  EXPECT_FALSE(form_->import_waiting_for_switch);
  const struct {
    int row;
    const char* board;
    int sw, state;
    const char* board2;
    int sw2, state2;
    const char* desc;
  } inputs[] = {{1, "4101SYS0001", 4, 1, "4101SYS0001", 5, 0, "SYS1"},
                {2, "3325OVH0002", 7, 1, "4101SYS0001", 0, 0, "VDK OVHD - OM1"},
                {3, "4107RELAY003", 2, 1, "4107RELAY003", 0, 0, "VTX RELAY"},
                {4, "[MISC]", 9, 1, "[MISC]", 0, 0, ""}};
  for (const auto& e : inputs) {
    SCOPED_TRACE(e.row);
    EXPECT_EQ(In(e.row).board, e.board);
    EXPECT_EQ(In(e.row).switch_no, e.sw);
    EXPECT_EQ(In(e.row).switch_state, e.state);
    EXPECT_EQ(In(e.row).board2, e.board2);
    EXPECT_EQ(In(e.row).switch2_no, e.sw2);
    EXPECT_EQ(In(e.row).switch2_state, e.state2);
    EXPECT_EQ(In(e.row).board_desc, e.desc);
  }
  EXPECT_EQ(form_->input_rows[2].main.card->Caption(), "VDK OVHD - OM1 : 3325OVH0002");
  const struct {
    int row;
    const char* board;
    int number;
  } outputs[] = {{1, "4101SYS0001", 11}, {2, "3325OVH0002", 12}, {3, "4107RELAY003", 3}, {4, "4101SYS0001", 14}};
  for (const auto& e : outputs) {
    EXPECT_EQ(Out(e.row).board, e.board) << e.row;
    EXPECT_EQ(Out(e.row).output_no, e.number) << e.row;
  }
  EXPECT_EQ(Out(4).board_desc, "SYS1");
  EXPECT_EQ(form_->output_rows[4].card->Caption(), "SYS1 : 4101SYS0001");
  EXPECT_TRUE(form_->save_marked());
  EXPECT_EQ(form_->status_text(1), "other.ini - Imported 8 entries");
  EXPECT_TRUE(Asked().empty());
}

TEST_F(ImportOntoBoardsTest, ASkippedGroupGetsNoBoardAndACancelStopsBeforeTheOutputs) {
  form_->import_switch_board = "4101SYS0001";  // a press before the import answers no question of it
  {
    ModalScript user(App());
    user.Then(board_selector, [&] { board_selector->BitBtn4->Click(); });  // MIP: accepted, nothing chosen
    user.Then(board_selector, [&] { board_selector->BitBtn3->Click(); });  // overhead: skipped
    user.Then(board_selector, [&] { board_selector->BitBtn2->Click(); });  // relay: cancelled
    form_->ImportFile1Click();
  }
  EXPECT_EQ(In(1).board, "");
  EXPECT_EQ(In(1).switch_no, 4);
  EXPECT_EQ(In(2).board, "NotAssigned");
  EXPECT_EQ(In(2).switch_no, 7);
  EXPECT_EQ(In(3).name, "BEACON RELAY");
  EXPECT_EQ(In(3).switch_no, 0);
  EXPECT_EQ(Out(1).output_no, 0);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Import Cancelled"});
  EXPECT_NE(form_->status_text(1), "other.ini - Imported");
  EXPECT_FALSE(form_->save_marked());  // the change detection did not run
}

// The status line says how many of the file's entries were taken; a file of which none is taken says so, also
// in a message that says why, counting each kind of line apart. An entry is not taken when it names no function here,
// has no switch or output number, or lies past the 412th line of its section; a line that is no entry is not
// counted as one.
TEST_F(ImportOntoBoardsTest, TheStatusLineSaysHowManyEntriesWereTaken) {
  std::string overlong = "[OUTPUT_ASSIGNMENTS_777]\r\n";
  for (int line = 1; line <= 412; ++line) overlong += "NO LAMP " + std::to_string(line) + "=[MIP],3\r\n";
  overlong += "GEAR LAMP=[MIP],11\r\n";
  const struct {
    const char* file;
    std::string text;
    const char* status;
    const char* told;
  } cases[] = {
      {"partly.ini",
       "[INPUT_ASSIGNMENTS_777]\r\nCHRONO=[MISC],9,1,[MISC],0,0\r\nNOT HERE=[MISC],3,1,[MISC],0,0\r\n"
       "[OUTPUT_ASSIGNMENTS_777]\r\nCHRONO LAMP=[MISC],0\r\nGEAR LAMP=[MISC],x\r\n",
       "partly.ini - Imported 1 of 4 entries", ""},
      {"one.ini", "[OUTPUT_ASSIGNMENTS_777]\r\nCHRONO LAMP=[MISC],14\r\n", "one.ini - Imported 1 entry", ""},
      {"unread.ini", "[INPUT_ASSIGNMENTS_777]\r\nthis is no entry\r\nCHRONO=\r\n=[MISC],9,1\r\n",
       "unread.ini - Nothing Imported",
       "Nothing imported from unread.ini: 3 lines are no entry (an entry reads NAME=group,number)."},
      {"single.ini", "[INPUT_ASSIGNMENTS_777]\r\nNOT HERE=[MISC],3,1\r\n", "single.ini - Nothing Imported",
       "Nothing imported from single.ini: 1 entry names no function of the 777 that this program has a row for."},
      {"unnumbered.ini", "[OUTPUT_ASSIGNMENTS_777]\r\nCHRONO LAMP=[MISC],0\r\n", "unnumbered.ini - Nothing Imported",
       "Nothing imported from unnumbered.ini: 1 entry has no switch or output number."},
      {"overlong.ini", overlong, "overlong.ini - Nothing Imported",
       "Nothing imported from overlong.ini: 412 entries name no function of the 777 that this program has a row "
       "for; 1 entry lies past the 412th line of its section."},
      // A well-formed file whose functions have no row here is told apart from lines that are no entries (an
      // empty name, no "=", a broken section header), which are never counted as entries.
      {"rows.ini",
       "[INPUT_ASSIGNMENTS_777]\r\nGEAR LEVER=[MIP],12,1,[MIP],0,0\r\nFLAP LEVER=[MIP],13,1,[MIP],0,0\r\n"
       "[OUTPUT_ASSIGNMENTS_777]\r\nGEAR LEVER LAMP=[MIP],12\r\n",
       "rows.ini - Nothing Imported",
       "Nothing imported from rows.ini: 3 entries name no function of the 777 that this program has a row for."},
      {"junk.ini", "[INPUT_ASSIGNMENTS_777]\r\n=\r\n,,,,,\r\n[OUTPUT_ASSIGNMENTS_777\r\n",
       "junk.ini - Nothing Imported",
       "Nothing imported from junk.ini: 3 lines are no entry (an entry reads NAME=group,number)."},
      {"mixed.ini", "[INPUT_ASSIGNMENTS_777]\r\nGEAR LEVER=[MIP],12,1,[MIP],0,0\r\n,,,,,\r\n",
       "mixed.ini - Nothing Imported",
       "Nothing imported from mixed.ini: 1 entry names no function of the 777 that this program has a row for; "
       "1 line is no entry (an entry reads NAME=group,number)."},
      {"some.ini", "[OUTPUT_ASSIGNMENTS_777]\r\nCHRONO LAMP=[MISC],14\r\n=\r\n,,,,,\r\n", "some.ini - Imported 1 entry",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    folder_.Write(c.file, c.text);
    chosenFile_ = folder_.Path() + c.file;
    form_->ImportFile1Click();
    EXPECT_EQ(form_->status_text(1), c.status);
    EXPECT_EQ(Asked(), std::string(c.told).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
  }
}

// Every import the user starts leaves the status line naming that file and what became of it: nothing of an
// earlier file's result stands after a file without the aircraft's data, an empty file, a file another program
// holds or a cancelled question. A cancelled open tries no file and leaves the line.
TEST_F(ImportOntoBoardsTest, TheStatusLineNamesEachFileTriedAndWhatBecameOfIt) {
  folder_.Write("a.ini", "[INPUT_ASSIGNMENTS_777]\r\nNOT HERE=[MISC],3,1\r\n");
  folder_.Write("b.ini", "[INPUT_ASSIGNMENTS_737]\r\nGEAR UP=[MIP],4,1,[MIP],0,0\r\n");
  folder_.Write("c.ini", "");
  folder_.Write("d.ini", "[OUTPUT_ASSIGNMENTS_777]\r\nCHRONO LAMP=[MISC],14\r\n");
  const auto import = [&](const char* file) {
    chosenFile_ = folder_.Path() + file;
    try {
      form_->ImportFile1Click();
    } catch (const fw::Exception& e) {  // the application's handler tells it
      return std::string("raised: ") + e.Message();
    }
    return std::string();
  };
  import("a.ini");
  EXPECT_EQ(form_->status_text(1), "a.ini - Nothing Imported");
  import("b.ini");
  EXPECT_EQ(form_->status_text(1), "b.ini - Nothing Imported");
  import("c.ini");
  EXPECT_EQ(form_->status_text(1), "c.ini - Nothing Imported");
  {
    testsupport::FileHolder held(folder_.Path() + "d.ini", 0);
    ASSERT_TRUE(held.Holding()) << held.Report();
    EXPECT_NE(import("d.ini"), "");
    EXPECT_TRUE(held.Release());
  }
  EXPECT_EQ(form_->status_text(1), "d.ini - Not Read");
  {
    ModalScript user(App());
    user.Then(board_selector, [&] { board_selector->BitBtn2->Click(); });  // MIP: cancelled
    import("other.ini");
  }
  EXPECT_EQ(form_->status_text(1), "other.ini - Import Cancelled");
  import("d.ini");
  EXPECT_EQ(form_->status_text(1), "d.ini - Imported 1 entry");
  chosenFile_.reset();
  form_->ImportFile1Click();
  EXPECT_EQ(form_->status_text(1), "d.ini - Imported 1 entry");
  Asked();
}

// A file name too long for the status line's panel keeps the result in view: the name is shortened in its
// middle, its start and its extension kept, and the whole text is the panel's hint (and no other panel's). A
// short name after it shows whole, with no hint. The panel is written as status-line-long-name.bmp.
TEST_F(ImportOntoBoardsTest, ALongFileNameIsShortenedInItsMiddleWithTheWholeTextAsThePanelsHint) {
  form_->Show();
  App().ProcessMessages();
  const std::string name = "Cockpit assignments exported from the other simulator computer.ini";
  folder_.Write(name, "[INPUT_ASSIGNMENTS_777]\r\nNOT HERE=[MISC],3,1\r\n");
  chosenFile_ = folder_.Path() + name;
  form_->ImportFile1Click();
  Asked();
  const std::string whole = name + " - Nothing Imported";
  const std::string shown = form_->status_text(1);
  const HWND bar = form_->StatusBar1->Handle();
  RECT panel{};
  ASSERT_NE(SendMessageA(bar, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&panel)), 0);
  const auto width = [&](const std::string& text) {
    const HDC dc = GetDC(bar);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(bar, dc);
    return static_cast<int>(size.cx);
  };
  ASSERT_GT(width(whole), panel.right - panel.left);  // the case: the whole would be cut
  EXPECT_LE(width(shown), panel.right - panel.left - 6) << shown;
  const std::size_t dots = shown.find("...");
  ASSERT_NE(dots, std::string::npos) << shown;
  EXPECT_EQ(name.compare(0, dots, shown, 0, dots), 0) << shown;  // the name's start
  EXPECT_GT(dots, 4u) << shown;
  const std::string end = shown.substr(dots + 3);
  EXPECT_GT(end.size(), std::string(".ini - Nothing Imported").size()) << shown;
  EXPECT_EQ(whole.compare(whole.size() - end.size(), end.size(), end), 0) << shown;  // its end and the result
  char text[256] = {};
  SendMessageA(bar, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(std::string(text), shown);  // what the bar shows
  EXPECT_EQ(form_->StatusBar1->WholeText(1), whole);
  {  // the bar as it paints itself
    RECT all{};
    GetClientRect(bar, &all);
    const HDC screen = GetDC(bar);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP picture = CreateCompatibleBitmap(screen, all.right, all.bottom);
    const HGDIOBJ old = SelectObject(memory, picture);
    SendMessageA(bar, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(bar, screen);
    EXPECT_FALSE(testsupport::SavePicture(picture, L"status-line-long-name").empty());
    DeleteObject(picture);
  }

  // The mouse resting on the panel shows the whole text; on the panel beside it, nothing.
  App().SetHintPause(20);
  const auto rest = [&](int panelIndex) {
    RECT r{};
    SendMessageA(bar, SB_GETRECT, static_cast<WPARAM>(panelIndex), reinterpret_cast<LPARAM>(&r));
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    POINT screen = at;
    ClientToScreen(bar, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    fw::THintWindow* window = App().HintWindow();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1500) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      App().ProcessMessages();
      if (panelIndex == 1 && window->IsShowing()) break;
    }
    return window->IsShowing() ? window->Caption() : std::string();
  };
  form_->set_status_text(0, "Switches Rescanned");
  EXPECT_EQ(rest(1), whole);
  EXPECT_EQ(rest(0), "");
  EXPECT_EQ(rest(1), whole);

  // A name that fits shows whole, with no hint.
  form_->ImportFile1Click();  // the same file: its text stays shortened
  EXPECT_EQ(form_->status_text(1), shown);
  folder_.Write("short.ini", "[INPUT_ASSIGNMENTS_777]\r\nNOT HERE=[MISC],3,1\r\n");
  chosenFile_ = folder_.Path() + "short.ini";
  form_->ImportFile1Click();
  Asked();
  EXPECT_EQ(form_->status_text(1), "short.ini - Nothing Imported");
  EXPECT_EQ(form_->StatusBar1->Hint(), "");
  EXPECT_EQ(rest(0), "");
}

TEST_F(ImportOntoBoardsTest, NothingIsAskedForACancelledOpenOrAFileWithoutTheAircraftsData) {
  chosenFile_.reset();
  form_->ImportFile1Click();
  folder_.Write("only737.ini", "[INPUT_ASSIGNMENTS_737]\r\nGEAR UP=[MIP],4,1,[MIP],0,0\r\n");
  chosenFile_ = folder_.Path() + "only737.ini";
  form_->ImportFile1Click();
  EXPECT_EQ(Asked(), std::vector<std::string>{"File contains no import data for the 777"});
  EXPECT_EQ(In(1).switch_no, 0);
}

}  // namespace
}  // namespace trelvik::testing
