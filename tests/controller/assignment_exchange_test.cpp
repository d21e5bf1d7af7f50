// Export files and import lines of the per-function assignments, without windows: the lines each export
// command writes per panel group, the sections it keeps, and the import's questions, designations and
// records.
#include <gtest/gtest.h>

#include "controller/app/assignment_exchange.h"

namespace trelvik::testing {
namespace {

// The four arrays the export and import functions work on. One row number ties a row's text and
// group to its record: inputRows[3] belongs to inputs[3]. Rows that are not set hold no value.
struct Rows {
  AssignmentRows inputRows{};
  AssignmentRows outputRows{};
  InputRecords inputs{};
  OutputRecords outputs{};

  void Input(int row, const char* text, int group, const char* board, int sw, int state, const char* board2 = "",
             int sw2 = 0, int state2 = 0) {
    // The function's name goes into the row alone, not into the record; the exported line takes
    // its name from here.
    inputRows[static_cast<std::size_t>(row)] = AssignmentRow{text, group};
    tinput_assignments& r = inputs[static_cast<std::size_t>(row)];
    r.board = board;
    r.switch_no = sw;
    r.switch_state = state;
    r.board2 = board2;
    r.switch2_no = sw2;
    r.switch2_state = state2;
  }
  void Output(int row, const char* text, int group, const char* board, int number) {
    outputRows[static_cast<std::size_t>(row)] = AssignmentRow{text, group};
    outputs[static_cast<std::size_t>(row)].board = board;
    outputs[static_cast<std::size_t>(row)].output_no = number;
  }
};

// One assigned input and output function in each panel group 1..7.
Rows EveryGroup() {
  Rows r;
  const char* names[] = {"", "Gear Up", "Fuel Cutoff", "Apu Start", "Cargo Fire", "Chrono", "Beacon Relay",
                         "Ovh Two"};
  // The numbers give away the group they came from: group 3 has switch 13 and output 23, so a line
  // written under a wrong tag is easy to spot.
  for (int group = 1; group <= 7; ++group) {
    r.Input(group, names[group], group, "4101SYS0001", 10 + group, 1);
    r.Output(group, names[group], group, "4101SYS0001", 20 + group);
  }
  // Only group 2 gets a second switch; the other groups show what is written when there is none.
  r.inputs[2].board2 = "4102SYS0002";
  r.inputs[2].switch2_no = 5;
  return r;
}

// A line is the upper-case name, the tag in place of the board's serial number, switch and state,
// then the same three for the second switch: FUEL CUTOFF=[PED],12,1,[PED],5,0. Without a second
// switch the tag is still written, followed by 0,0. Both section headings appear even when a
// section has no lines, as for the relay inputs. The main overhead command takes groups 3 and 7
// for inputs but group 3 alone for outputs, and misc outputs are tagged [MIP] on their own but
// [MISC] in the full export.
TEST(AssignmentExchange, EachExportCommandWritesItsGroupsUnderTheirTags) {
  const struct {
    ExportKind kind;
    const char* text;
  } cases[] = {
      {ExportKind::kMip,
       "[INPUT_ASSIGNMENTS_737]\r\nGEAR UP=[MIP],11,1,[MIP],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n"
       "GEAR UP=[MIP],21\r\n"},
      {ExportKind::kPedestal,
       "[INPUT_ASSIGNMENTS_737]\r\nFUEL CUTOFF=[PED],12,1,[PED],5,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n"
       "FUEL CUTOFF=[PED],22\r\n"},
      {ExportKind::kMainOverhead,
       "[INPUT_ASSIGNMENTS_737]\r\nAPU START=[OVH],13,1,[OVH],0,0\r\nOVH TWO=[OVH2],17,1,[OVH2],0,0\r\n\r\n"
       "[OUTPUT_ASSIGNMENTS_737]\r\nAPU START=[OVH],23\r\n"},
      {ExportKind::kAftOverhead,
       "[INPUT_ASSIGNMENTS_737]\r\nCARGO FIRE=[AFT],14,1,[AFT],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n"
       "CARGO FIRE=[AFT],24\r\n"},
      {ExportKind::kMisc,
       "[INPUT_ASSIGNMENTS_737]\r\nCHRONO=[MISC],15,1,[MISC],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n"
       "CHRONO=[MIP],25\r\n"},
      {ExportKind::kRelay, "[INPUT_ASSIGNMENTS_737]\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\nBEACON RELAY=[RELAY],26\r\n"},
      {ExportKind::kAll,
       "[INPUT_ASSIGNMENTS_737]\r\nGEAR UP=[MIP],11,1,[MIP],0,0\r\nFUEL CUTOFF=[PED],12,1,[PED],5,0\r\n"
       "APU START=[OVH],13,1,[OVH],0,0\r\nCARGO FIRE=[AFT],14,1,[AFT],0,0\r\nCHRONO=[MISC],15,1,[MISC],0,0\r\n"
       "BEACON RELAY=[RELAY],16,1,[RELAY],0,0\r\nOVH TWO=[OVH2],17,1,[OVH2],0,0\r\n\r\n"
       "[OUTPUT_ASSIGNMENTS_737]\r\nGEAR UP=[MIP],21\r\nFUEL CUTOFF=[PED],22\r\nAPU START=[OVH],23\r\n"
       "CARGO FIRE=[AFT],24\r\nCHRONO=[MISC],25\r\nBEACON RELAY=[RELAY],26\r\n"},
  };
  for (const auto& c : cases) {
    // ExportText changes the records it is given, filling blank boards, so each command starts
    // from fresh rows.
    Rows r = EveryGroup();
    const ExportCommand& command = ExportCommandOf(c.kind);
    EXPECT_EQ(ExportText("", command, false, r.inputRows, r.outputRows, r.inputs, r.outputs), c.text) << command.file;
  }
  // The shown name differs from the file name by a blank in place of the first underscore, so the
  // two must not be used for each other.
  EXPECT_STREQ(ExportCommandOf(ExportKind::kAll).file, "ALL_DATA_EXPORT.INI");
  EXPECT_STREQ(ExportCommandOf(ExportKind::kAll).shownName, "ALL DATA_EXPORT.INI");
}

TEST(AssignmentExchange, ExportLeavesOutFunctionsWithoutBoardAndKeepsTheOtherAircraftsSections) {
  Rows r;
  r.Input(1, "Gear Up", 1, "", 3, 1);           // never assigned: gets "NotAssigned", not written
  r.Input(2, "Gear Down", 1, "NotAssigned", 4, 1);
  r.Input(3, "Taxi Light", 1, "4101SYS0001", 9, 0);  // no second board: gets "NotAssigned"
  r.Output(1, "Gear Lamp", 1, "", 7);
  // The old file holds a section of the other aircraft, which must survive, and an outdated one of
  // this aircraft, which is replaced as a whole: STALE disappears instead of being merged.
  const std::string old =
      "[INPUT_ASSIGNMENTS_777]\r\nX=[MIP],1,1,[MIP],0,0\r\n\r\n[INPUT_ASSIGNMENTS_737]\r\n"
      "STALE=[MIP],2,1,[MIP],0,0\r\n";
  const std::string text =
      ExportText(old, ExportCommandOf(ExportKind::kMip), false, r.inputRows, r.outputRows, r.inputs, r.outputs);
  EXPECT_EQ(text, "[INPUT_ASSIGNMENTS_777]\r\nX=[MIP],1,1,[MIP],0,0\r\n\r\n[INPUT_ASSIGNMENTS_737]\r\n"
                  "TAXI LIGHT=[MIP],9,0,[MIP],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n");
  // Besides returning the text, the export leaves "NotAssigned" in the records' blank boards, in
  // functions it does not write as well.
  EXPECT_EQ(r.inputs[1].board, "NotAssigned");
  EXPECT_EQ(r.inputs[1].board2, "NotAssigned");
  EXPECT_EQ(r.inputs[3].board2, "NotAssigned");
  EXPECT_EQ(r.outputs[1].board, "NotAssigned");

  // The 777's export beside it: both aircraft's sections in one file.
  Rows r777;
  r777.Input(1, "Gear Up", 1, "4101SYS0001", 3, 1);
  // The flag now selects the 777 sections. Their old version is removed and the new one appended,
  // so they move behind the 737 sections, which stay as they were, the empty output section
  // included.
  const std::string both = ExportText(text, ExportCommandOf(ExportKind::kMip), true, r777.inputRows, r777.outputRows,
                                      r777.inputs, r777.outputs);
  EXPECT_EQ(both, "[INPUT_ASSIGNMENTS_737]\r\n"
                  "TAXI LIGHT=[MIP],9,0,[MIP],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_737]\r\n\r\n[INPUT_ASSIGNMENTS_777]\r\n"
                  "GEAR UP=[MIP],3,1,[MIP],0,0\r\n\r\n[OUTPUT_ASSIGNMENTS_777]\r\n");
}

// Runs the import with prepared answers instead of a question window. Designations and counts live
// in the fixture, so they carry over from one import call to the next within a test.
class ImportLines : public ::testing::Test {
 protected:
  // Records the tag before looking up the answer, so a cancelled question is listed too. A tag
  // without a prepared answer counts as a cancel, which makes an unexpected question end the
  // import.
  BoardAnswer Ask(const std::string& tag) {
    asked_.push_back(tag);
    const auto at = answers_.find(tag);
    return at != answers_.end() ? at->second : BoardAnswer{BoardAnswer::kCancel, ""};
  }
  bool Import(const std::vector<std::string>& lines) {
    return ImportInputLines(
        lines, r_.inputRows, r_.inputs, boards_, [this](const std::string& tag) { return Ask(tag); }, count_);
  }
  Rows r_;
  ImportCount count_;
  ImportDesignations boards_;
  std::map<std::string, BoardAnswer> answers_;
  std::vector<std::string> asked_;
};

TEST_F(ImportLines, EachGroupIsAskedOnceAtItsFirstLineAndItsBoardGoesIntoTheRecords) {
  // The rows must hold a value before their text can be set through the arrow. Their group stays
  // 0, so the tags in the lines alone decide what is asked. Row 5 keeps a blank name.
  for (int row = 1; row <= 6; ++row) r_.inputRows[static_cast<std::size_t>(row)] = AssignmentRow{"", 0};
  r_.inputRows[1]->text = "Gear Up";
  // Lower case on purpose: names are compared without regard to case.
  r_.inputRows[2]->text = "gear down";
  r_.inputRows[3]->text = "Chrono";
  r_.inputRows[4]->text = "Apu Start";
  r_.inputRows[6]->text = "Apu Start";  // a second row of the same name: only the first is filled
  answers_["[MIP]"] = {BoardAnswer::kAssign, "4101SYS0001"};
  answers_["[OVH]"] = {BoardAnswer::kSkip, ""};
  ASSERT_TRUE(Import({"GEAR UP=[MIP],3,,[OVH],4,",          // empty states count as 1; [OVH] not asked yet
                      "NOT A ROW=[PED],5,1,[PED],0,0",       // no row of that name: nothing asked
                      "CHRONO=[MISC],7,0,[MIP],8,1",         // [MISC] is never asked and stays as it is
                      "GEAR DOWN=[MIP],0,1,[MIP],0,0",       // switch 0: nothing
                      "APU START=[OVH],9,1,[MIP],2,0"}));
  // The question depends on a line's first tag and on a matching row: [PED] is not asked because
  // its line finds no row, and [MIP] is not asked again for later lines.
  EXPECT_EQ(asked_, (std::vector<std::string>{"[MIP]", "[OVH]"}));
  // Every line counts as an entry, whether or not it fills a record.
  EXPECT_EQ(count_.entries, 5);
  EXPECT_EQ(count_.taken, 3);  // GEAR UP, CHRONO, APU START
  // Row 4 traced: [OVH] was skipped, so the first board becomes "NotAssigned" while switch 9 and
  // state 1 are still taken; the second tag [MIP] has a designation and gives 4101SYS0001 with
  // switch 2. In row 1 the second board is empty because [OVH] had no answer yet at that line, and
  // it is not filled in afterwards. Row 2 lacks even a name, since switch 0 leaves the record
  // untouched.
  const struct {
    int row;
    const char* name;
    const char* board;
    int sw, state;
    const char* board2;
    int sw2, state2;
  } expected[] = {{1, "GEAR UP", "4101SYS0001", 3, 1, "", 4, 1},
                  {2, "", "", 0, 0, "", 0, 0},
                  {3, "CHRONO", "[MISC]", 7, 0, "4101SYS0001", 8, 1},
                  {4, "APU START", "NotAssigned", 9, 1, "4101SYS0001", 2, 0},
                  {6, "", "", 0, 0, "", 0, 0}};
  for (const auto& e : expected) {
    const tinput_assignments& rec = r_.inputs[static_cast<std::size_t>(e.row)];
    SCOPED_TRACE(e.row);
    EXPECT_EQ(rec.name, e.name);
    EXPECT_EQ(rec.board, e.board);
    EXPECT_EQ(rec.switch_no, e.sw);
    EXPECT_EQ(rec.switch_state, e.state);
    EXPECT_EQ(rec.board2, e.board2);
    EXPECT_EQ(rec.switch2_no, e.sw2);
    EXPECT_EQ(rec.switch2_state, e.state2);
  }
}

TEST_F(ImportLines, ACancelledQuestionEndsTheImportKeepingWhatWasFilled) {
  r_.inputRows[1] = AssignmentRow{"Gear Up", 1};
  r_.inputRows[2] = AssignmentRow{"Fuel Cutoff", 2};
  r_.inputRows[3] = AssignmentRow{"Brake", 2};
  answers_["[MIP]"] = {BoardAnswer::kAssign, "4101SYS0001"};
  // [PED] has no prepared answer, so the second line cancels and the import returns false. The
  // third line is not reached, although its tag [MIP] already has a board.
  EXPECT_FALSE(Import({"GEAR UP=[MIP],3,1,[MIP],0,0", "FUEL CUTOFF=[PED],4,1,[PED],0,0", "BRAKE=[MIP],5,1,[MIP],0,0"}));
  EXPECT_EQ(r_.inputs[1].board, "4101SYS0001");
  // The name is stored before the question is asked, so the cancelled row keeps its name but gets
  // no switch.
  EXPECT_EQ(r_.inputs[2].name, "FUEL CUTOFF");
  EXPECT_EQ(r_.inputs[2].switch_no, 0);
  EXPECT_EQ(r_.inputs[3].switch_no, 0);
  EXPECT_EQ(count_.taken, 1);
}

TEST_F(ImportLines, OutputsTakeTheDesignatedBoardOfTheirTagWithoutAsking) {
  // Output rows are matched by name as well, so the group can stay 0 here too.
  for (int row = 1; row <= 5; ++row) r_.outputRows[static_cast<std::size_t>(row)] = AssignmentRow{"", 0};
  r_.outputRows[1]->text = "Chrono Lamp";
  r_.outputRows[2]->text = "Gear Lamp";
  r_.outputRows[3]->text = "chrono lamp";  // every row of the name is filled
  r_.outputRows[4]->text = "Aft Lamp";
  r_.outputRows[5]->text = "Ovh2 Lamp";
  // Designations are entered directly, standing for answers given during an earlier input import;
  // the output import takes no callback and cannot ask for more.
  boards_.Answer("[MIP]", "4101SYS0001");
  boards_.Answer("[OVH2]", "4102SYS0002");
  ImportOutputLines({"CHRONO LAMP=[MIP],7", "GEAR LAMP=[MIP],0", "AFT LAMP=[AFT],4", "OVH2 LAMP=[OVH2],5",
                     "UNKNOWN=[MIP],3"},
                    r_.outputRows, r_.outputs, boards_, count_);
  EXPECT_EQ(count_.entries, 5);
  // Lines are counted, not rows: CHRONO LAMP, AFT LAMP and OVH2 LAMP make 3. GEAR LAMP has output
  // 0 and UNKNOWN has no row, so neither counts.
  EXPECT_EQ(count_.taken, 3);  // the two chrono lamp rows by one line
  EXPECT_EQ(r_.outputs[1].board, "4101SYS0001");
  EXPECT_EQ(r_.outputs[1].output_no, 7);
  EXPECT_EQ(r_.outputs[3].board, "4101SYS0001");
  EXPECT_EQ(r_.outputs[2].output_no, 0);
  // A missing designation does not reject the line: the board stays empty but output number 4 is
  // stored.
  EXPECT_EQ(r_.outputs[4].board, "");  // a group no input line asked for
  EXPECT_EQ(r_.outputs[4].output_no, 4);
  // For this tag the record receives the tag itself, not the designated board.
  EXPECT_EQ(r_.outputs[5].board, "[OVH2]");
}

// The board's description may contain dashes of its own, so the search has to run from the end:
// the first dash of the second item would give " Captain-3325OVH0003". Without a dash the result
// is empty, not the whole item.
TEST(AssignmentExchange, TheDeviceOfABoardSelectorItemFollowsItsLastDash) {
  EXPECT_EQ(DeviceOfSelectorItem("SYS1-4101SYS0001"), "4101SYS0001");
  EXPECT_EQ(DeviceOfSelectorItem("VDK OVHD - Captain-3325OVH0003"), "3325OVH0003");
  EXPECT_EQ(DeviceOfSelectorItem("no dash"), "");
}

}  // namespace
}  // namespace trelvik::testing
