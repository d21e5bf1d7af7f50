/*
 * Turns assignment records into the sections of an export INI text and reads such lines back into
 * records. Both ways a row's label is the key and a group tag stands in for the board name, so the
 * file does not carry device names. ExportText picks rows by the group lists of an ExportCommand;
 * the imports split lines, match labels and turn tags into boards through ImportDesignations. The
 * input import fills those designations and the output import only reads them, so inputs go first.
 * Rows and records share one index that starts at 1.
 */
#include "controller/app/assignment_exchange.h"

#include "controller/app/board_catalogue.h"
#include "controller/app/fs_module.h"
#include "controller/app/number_text.h"
#include "framework/ini/inidocument.h"
#include "framework/rtl/ansicase.h"

namespace trelvik {

namespace {

// Indexed by group number; entry 0 is a filler because groups start at 1.
constexpr const char* kGroupTags[] = {"", "[MIP]", "[PED]", "[OVH]", "[AFT]", "[MISC]", "[RELAY]", "[OVH2]"};

// Export writes labels in upper case, so the match must ignore case: "Seatbelt ON" leaves as
// "SEATBELT ON" and still finds its row.
bool SameName(const std::string& label, const std::string& key) {
  return fw::AnsiUpperCase(label) == fw::AnsiUpperCase(key);
}

std::string NotAssignedIfEmpty(const std::string& board) { return board.empty() ? kNotAssigned : board; }

}  // namespace

// The upper bound has to follow the length of kGroupTags; other groups give an empty tag.
std::string GroupTag(int group) {
  if (group < 1 || group > 7) return std::string();
  return kGroupTags[group];
}

const ExportCommand& ExportCommandOf(ExportKind kind) {
  // Indexed by the enumerator's value, so the order here must stay that of ExportKind. The
  // overhead export takes input groups 3 and 7, and each input line carries the tag of its own
  // group.
  static const ExportCommand kCommands[] = {
      {"MAIN_INSTRUMENT_PANEL_EXPORT.INI", "MAIN_INSTRUMENT_PANEL_EXPORT.INI", {1}, {{1, "[MIP]"}}},
      {"PEDESTAL_EXPORT.INI", "PEDESTAL_EXPORT.INI", {2}, {{2, "[PED]"}}},
      {"OVERHEAD_EXPORT.INI", "OVERHEAD_EXPORT.INI", {3, 7}, {{3, "[OVH]"}}},
      {"AFT_OVERHEAD_EXPORT.INI", "AFT_OVERHEAD_EXPORT.INI", {4}, {{4, "[AFT]"}}},
      // The miscellaneous items' outputs travel as the main instrument panel's.
      {"MISC_EXPORT.INI", "MISC_EXPORT.INI", {5}, {{5, "[MIP]"}}},
      {"RELAY_EXPORT.INI", "RELAY_EXPORT.INI", {}, {{6, "[RELAY]"}}},
      {"ALL_DATA_EXPORT.INI",
       "ALL DATA_EXPORT.INI",
       {1, 2, 3, 4, 5, 6, 7},
       {{1, "[MIP]"}, {2, "[PED]"}, {3, "[OVH]"}, {4, "[AFT]"}, {5, "[MISC]"}, {6, "[RELAY]"}}},
  };
  return kCommands[static_cast<int>(kind)];
}

const char* InputSection(bool b777) { return b777 ? "INPUT_ASSIGNMENTS_777" : "INPUT_ASSIGNMENTS_737"; }
const char* OutputSection(bool b777) { return b777 ? "OUTPUT_ASSIGNMENTS_777" : "OUTPUT_ASSIGNMENTS_737"; }

std::string ExportText(const std::string& oldText, const ExportCommand& command, bool b777,
                       const AssignmentRows& inputRows, const AssignmentRows& outputRows, InputRecords& inputs,
                       OutputRecords& outputs) {
  // Starting from the old text keeps the other aircraft's sections; only the two sections of the
  // chosen aircraft are emptied and rebuilt.
  fw::IniDocument document(oldText);
  document.EraseSection(InputSection(b777));
  document.EraseSection(OutputSection(b777));
  // Both sections stand in the file, also without a line.
  document.AddSection(InputSection(b777));
  document.AddSection(OutputSection(b777));
  for (int row = 1; row <= kAssignmentRecords; ++row) {
    const std::optional<AssignmentRow>& label = inputRows[static_cast<std::size_t>(row)];
    if (!label) continue;
    for (int group : command.inputGroups) {
      if (label->group != group) continue;
      tinput_assignments& record = inputs[static_cast<std::size_t>(row)];
      // This changes the caller's record: an empty board becomes kNotAssigned even when the row is
      // then passed over. That is why the records are not const.
      record.board = NotAssignedIfEmpty(record.board);
      record.board2 = NotAssignedIfEmpty(record.board2);
      if (record.board == kNotAssigned) continue;
      const std::string tag = GroupTag(group);
      // Both tags come from the row's group, not from the record's boards. Group 1 with switch 12
      // in state 1 and no second switch gives "[MIP],12,1,[MIP],0,0" when the second state is 0.
      document.Set(InputSection(b777), fw::AnsiUpperCase(label->text),
                   tag + "," + std::to_string(record.switch_no) + "," + std::to_string(record.switch_state) + "," +
                       tag + "," + std::to_string(record.switch2_no) + "," + std::to_string(record.switch2_state));
    }
  }
  for (int row = 1; row <= kAssignmentRecords; ++row) {
    const std::optional<AssignmentRow>& label = outputRows[static_cast<std::size_t>(row)];
    if (!label) continue;
    // The tag comes from the command's own list rather than GroupTag, since the same group can
    // travel under different tags: group 5 is "[MIP]" in the miscellaneous export and "[MISC]" in
    // the full one.
    for (const auto& [group, tag] : command.outputGroups) {
      if (label->group != group) continue;
      toutput_assignments& record = outputs[static_cast<std::size_t>(row)];
      record.board = NotAssignedIfEmpty(record.board);
      if (record.board == kNotAssigned) continue;
      document.Set(OutputSection(b777), fw::AnsiUpperCase(label->text), tag + "," + std::to_string(record.output_no));
    }
  }
  return document.Text();
}

// "[MISC]" is not in the list, so no board is asked for it and an import stores the tag itself as
// the board.
bool IsAskedGroup(const std::string& tag) {
  return tag == "[MIP]" || tag == "[PED]" || tag == "[OVH]" || tag == "[AFT]" || tag == "[RELAY]" || tag == "[OVH2]";
}

void ImportDesignations::Answer(const std::string& tag, const std::string& board) {
  asked_[tag] = true;
  boards_[tag] = board;
}

// Three outcomes: nothing for a tag that is never asked about, an empty text for an asked group
// without an answer yet, else the answered board. Callers use value_or(tag), so only the first
// outcome keeps the tag as the board.
std::optional<std::string> ImportDesignations::BoardOf(const std::string& tag) const {
  if (!IsAskedGroup(tag)) return std::nullopt;
  const auto at = boards_.find(tag);
  return at != boards_.end() ? at->second : std::string();
}

namespace {

// The name and value of a line that is an entry; false (nothing set) for a line that is none.
bool SplitEntry(const std::string& line, std::string& key, std::string& value) {
  const std::size_t equals = line.find('=');
  // Text is needed on both sides of the sign: "=5" and "NAME=" are junk, and so is an empty line.
  if (equals == std::string::npos || equals == 0 || equals + 1 == line.size()) return false;
  SplitAt(line, "=", key, value);
  return true;
}

// The lines that are entries, in file order; the others counted as junk. Entries past the 412th are counted as
// such and left out.
std::vector<std::pair<std::string, std::string>> ReadEntries(const std::vector<std::string>& lines,
                                                             ImportCount& count) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& line : lines) {
    std::string key;
    std::string value;
    if (!SplitEntry(line, key, value)) {
      ++count.junk;
      continue;
    }
    // Counted before the limit is checked, so entries includes those beyond it: 415 entries give
    // entries 415, beyond 3 and 412 returned.
    ++count.entries;
    if (entries.size() == static_cast<std::size_t>(kAssignmentRecords)) {
      ++count.beyond;
      continue;
    }
    entries.emplace_back(std::move(key), std::move(value));
  }
  return entries;
}

// "1 entry names" / "3 entries name": a count with its noun and verb in number.
std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Returns false as soon as an answer is kCancel. Earlier lines are by then in the records and the
// current record has its new name, so a caller that wants all or nothing must pass a copy.
bool ImportInputLines(const std::vector<std::string>& lines, const AssignmentRows& rows, InputRecords& inputs,
                      ImportDesignations& boards, const std::function<BoardAnswer(const std::string& tag)>& ask,
                      ImportCount& count) {
  for (auto& [key, rest] : ReadEntries(lines, count)) {
    std::string value = rest;
    std::string parts[6];
    // Five cuts leave the remainder as the sixth part: tag, number and state of the first switch,
    // then the same for the second.
    for (int i = 0; i < 5; ++i) SplitAt(value, ",", parts[i], value);
    parts[5] = value;
    std::string& tag1 = parts[0];
    std::string& tag2 = parts[3];
    // A state left empty counts as 1, for either switch.
    if (parts[2].empty()) parts[2] = "1";
    if (parts[5].empty()) parts[5] = "1";
    const std::int32_t switch1 = strtoint_t(parts[1]);
    // Checked before the row search, so a line without a usable number raises no question and
    // counts as unnumbered even if its name is unknown too.
    if (switch1 <= 0) {
      ++count.unnumbered;
      continue;
    }
    bool named = false;
    for (int row = 1; row <= kAssignmentRecords; ++row) {
      const std::optional<AssignmentRow>& label = rows[static_cast<std::size_t>(row)];
      if (!label || !SameName(label->text, key)) continue;
      named = true;
      tinput_assignments& record = inputs[static_cast<std::size_t>(row)];
      record.name = key;
      // Asked only once a row has matched, and once per group. A skip is stored as the answer
      // kNotAssigned, so later lines of that group raise no new question but still store their
      // switch numbers.
      if (IsAskedGroup(tag1) && !boards.Asked(tag1)) {
        const BoardAnswer answer = ask(tag1);
        if (answer.kind == BoardAnswer::kCancel) return false;
        boards.Answer(tag1, answer.kind == BoardAnswer::kSkip ? std::string(kNotAssigned) : answer.board);
      }
      // Only tag 1 is asked for; a tag 2 of another group takes what that group has been given so far.
      record.board = boards.BoardOf(tag1).value_or(tag1);
      record.switch_no = switch1;
      record.switch_state = strtoint_t(parts[2]);
      record.board2 = boards.BoardOf(tag2).value_or(tag2);
      record.switch2_no = strtoint_t(parts[4]);
      record.switch2_state = strtoint_t(parts[5]);
      ++count.taken;
      // Only the first row with this label takes the entry.
      break;
    }
    if (!named) ++count.unknown;
  }
  return true;
}

void ImportOutputLines(const std::vector<std::string>& lines, const AssignmentRows& rows, OutputRecords& outputs,
                       const ImportDesignations& boards, ImportCount& count) {
  for (auto& [key, value] : ReadEntries(lines, count)) {
    std::string tag;
    std::string number;
    SplitAt(value, ",", tag, number);
    const std::int32_t output = strtoint_t(number);
    if (output <= 0) {
      ++count.unnumbered;
      continue;
    }
    // The second forward overhead's outputs are exported with the first's; its tag stays as it is.
    const std::string board = tag == "[OVH2]" ? tag : boards.BoardOf(tag).value_or(tag);
    bool taken = false;
    // Unlike the input import this search goes on after a match, so each row with the same label
    // takes the output.
    for (int row = 1; row <= kAssignmentRecords; ++row) {
      const std::optional<AssignmentRow>& label = rows[static_cast<std::size_t>(row)];
      if (!label || !SameName(label->text, key)) continue;
      toutput_assignments& record = outputs[static_cast<std::size_t>(row)];
      record.name = key;
      record.board = board;
      record.output_no = output;
      taken = true;
    }
    // The conditional yields the counter itself, so an entry counts once however many rows took
    // it.
    ++(taken ? count.taken : count.unknown);
  }
}

// Junk lines do not show here: 3 taken of 3 entries beside 2 junk lines reads "Imported 3
// entries", while 3 taken of 5 reads "Imported 3 of 5 entries".
std::string ImportedResult(const ImportCount& count) {
  if (count.taken == 0) return "Nothing Imported";
  const std::string entries = count.entries == 1 ? " entry" : " entries";
  if (count.taken == count.entries) return "Imported " + std::to_string(count.taken) + entries;
  return "Imported " + std::to_string(count.taken) + " of " + std::to_string(count.entries) + entries;
}

// Meant for an import that took nothing and has at least one of these four counts above zero,
// because the text after the colon comes from them alone.
std::string NothingImportedText(const std::string& file, const ImportCount& count, bool b777) {
  std::vector<std::string> reasons;
  if (count.unknown > 0) {
    reasons.push_back(Counted(count.unknown, "entry names", "entries name") + " no function of the " +
                      (b777 ? "777" : "737") + " that this program has a row for");
  }
  if (count.unnumbered > 0) {
    reasons.push_back(Counted(count.unnumbered, "entry has", "entries have") + " no switch or output number");
  }
  if (count.beyond > 0) {
    reasons.push_back(Counted(count.beyond, "entry lies", "entries lie") + " past the 412th line of its section");
  }
  if (count.junk > 0) {
    reasons.push_back(Counted(count.junk, "line is", "lines are") + " no entry (an entry reads NAME=group,number)");
  }
  std::string text = "Nothing imported from " + file + ": ";
  for (std::size_t i = 0; i < reasons.size(); ++i) text += (i > 0 ? "; " : "") + reasons[i];
  return text + ".";
}

// Cuts at the last dash, so "A-B-C" gives "C"; an item with no dash, or ending in one, gives an
// empty text.
std::string DeviceOfSelectorItem(const std::string& item) {
  const std::size_t dash = item.rfind('-');
  return dash == std::string::npos ? std::string() : item.substr(dash + 1);
}

}  // namespace trelvik
