// CONFIG.INI and the assignments file as the program writes them, then edited by hand as users do: saved as
// "Unicode" or UTF-8, other line ends, letter case, blanks, quotes, '#' and ';' lines, a key without '=', a
// section twice. The program must start with the settings the system's profile functions read from the
// same bytes. Those are found by asking the profile functions for every key the program reads and writing
// their answers into plain files: a start from the plain files must give the same state.
#include <algorithm>

#include "controller/app/settings.h"
#include "main_form_fixture.h"

namespace trelvik::testing {
namespace {

const char* const kCduKeys[] = {"CPT", "FO", "OBS1", "OBS2", "OBS3", "CPT_REMOTE", "FO_REMOTE", "OBS_REMOTE"};
const char* const kRadioKeys[] = {"CAPTAIN_COM", "FO_COM", "CAPTAIN_NAV", "FO_NAV", "ADF1", "ADF2", "TRANSPONDER"};

// Every key of section SETTINGS the program reads: the template's and those it leaves to their defaults.
std::vector<std::string> SettingsKeys() {
  std::vector<std::string> keys = {"USE_3_DIGIT_MACH", "ENABLE_MCP", "ENABLE_CDU", "ELEC_CONFIG_WIRING",
                                   "FORCE_COLD_AND_DARK", "LINK_CPT_MINS_MODE_TO_FO", "777_COMPLETE_COLD_AND_DARK",
                                   "OLD_HALDOR_MCP", "DEVICE_LOAD_DELAY", "DEVICE_LOAD_DELAY2"};
  for (const std::string& line : ConfigTemplateLines()) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && !line.starts_with("//")) keys.push_back(line.substr(0, equals));
  }
  return keys;
}

// A section as the profile functions read the keys from the file: "[name]" and a plain "key=value" line for
// each key they find with a value.
std::string PlainSection(const std::string& file, const char* section, const std::vector<std::string>& keys) {
  std::string text = "[" + std::string(section) + "]\r\n";
  for (const std::string& key : keys) {
    char value[4096];
    const DWORD length = GetPrivateProfileStringA(section, key.c_str(), "\x01", value, sizeof value, file.c_str());
    if (std::string(value, length) != "\x01") text += key + "=" + std::string(value, length) + "\r\n";
  }
  return text;
}

std::string Utf16LeWithCrEnds(const std::vector<std::string>& lines) {
  std::string bytes = "\xFF\xFE";
  for (const std::string& line : lines) {
    for (const char c : line + "\r") bytes += std::string{c, '\0'};  // the lines are ASCII
  }
  return bytes;
}

class HandEditedSettingsTest : public MainFormTest {
 protected:
  // What the program made of its files at start: the settings, the CDU and radio roles, the remote boxes.
  std::string StartedState() {
    TZedArave* form = MakeForm();
    form->Load_Input_Assignments("");
    const ProgramSettings& s = form->settings();
    std::string state = "left " + std::to_string(s.left) + " top " + std::to_string(s.top) + " aircraft " +
                        std::to_string(s.aircraft_type) + " mcp " + std::to_string(s.enable_mcp) + " cdu " +
                        std::to_string(s.enable_cdu) + " led " + std::to_string(s.output_led_timer) + " 7seg " +
                        std::to_string(s.output_7seg_timer) + " crs " + std::to_string(s.crs.count) + "/" +
                        std::to_string(s.crs.gain) + " delay " + std::to_string(s.device_load_delay) + " hide " +
                        std::to_string(s.hide_on_startup);
    for (const std::string* board : {&form->cdu_cpt_board, &form->cdu_fo_board, &form->cdu_obs1_board,
                                     &form->cdu_obs2_board, &form->cdu_obs3_board, &form->captain_com_board}) {
      state += " <" + *board + ">";
    }
    state += " remote " + std::to_string(form->p_cpt_ext->Checked()) + std::to_string(form->p_fo_ext->Checked());
    FreeForm(form);
    return state;
  }
  // The state the program starts with from the files as the profile functions read them (the files are
  // put back afterwards).
  std::string StateAsWindowsReadsIt() {
    const std::string config = folder_.Read("CONFIG.INI"), assignments = folder_.Read("ASSIGNMENTS.INI");
    const std::vector<std::string> cdu(std::begin(kCduKeys), std::end(kCduKeys));
    const std::vector<std::string> radio(std::begin(kRadioKeys), std::end(kRadioKeys));
    const std::string plainConfig = PlainSection(folder_.File("CONFIG.INI"), "SETTINGS", SettingsKeys());
    const std::string plainAssignments = PlainSection(folder_.File("ASSIGNMENTS.INI"), "CDU_ASSIGNMENTS", cdu) +
                                         PlainSection(folder_.File("ASSIGNMENTS.INI"), "RADIO_ASSIGNMENTS", radio);
    folder_.Write("CONFIG.INI", plainConfig);
    folder_.Write("ASSIGNMENTS.INI", plainAssignments);
    const std::string state = StartedState();
    folder_.Write("CONFIG.INI", config);
    folder_.Write("ASSIGNMENTS.INI", assignments);
    return state;
  }
};

TEST_F(HandEditedSettingsTest, TheProgramStartsWithWhatWindowsReadsAndItsSaveKeepsTheFilesAsEdited) {
  std::vector<std::string> config = ConfigTemplateLines();
  const auto edit = [&](const std::string& line, std::vector<std::string> replacement) {
    const auto at = std::find(config.begin(), config.end(), line);
    ASSERT_NE(at, config.end()) << line;
    config.insert(config.erase(at), replacement.begin(), replacement.end());
  };
  edit("LEFT=2", {" left = 30 "});
  edit("TOP=2", {"TOP", "TOP=2"});  // a key without '=' first: Windows reads TOP's default
  edit("AIRCRAFT_TYPE=B777", {"AIRCRAFT_TYPE = \"B737\""});
  edit("MCP_CRS_COUNT=6", {"MCP_CRS_COUNT='9'"});
  edit("OUTPUT_LED_TIMER=200", {"#OUTPUT_LED_TIMER=999", "; OUTPUT_7SEG_TIMER=1", "OUTPUT_LED_TIMER=200"});
  for (const char* line : {"ENABLE_CDU=0", "", "[settings]", "ENABLE_MCP=0", "TOP=300"}) config.push_back(line);
  folder_.Write("CONFIG.INI", Utf16LeWithCrEnds(config));
  folder_.Write(
      "ASSIGNMENTS.INI",
      "\xEF\xBB\xBF[CDU_ASSIGNMENTS]\nCPT\nCPT=3302AAAA0001\n fo = 3302AAAA0002 \nOBS1=\"3302AAAA0003\"\n"
      "#OBS2=3302AAAA0004\n;OBS3=3302AAAA0005\nCPT_REMOTE = 1\n[RADIO_ASSIGNMENTS]\rCAPTAIN_COM=4C5AAAAA0001\r"
      "[cdu_assignments]\r\nOBS3=3302AAAA0009\r\nFO_REMOTE=1\r\n");

  const std::string started = StartedState();
  EXPECT_EQ(started, StateAsWindowsReadsIt());

  // Save writes its keys into the edited files; they keep their encodings, and a start from them is again
  // what Windows reads.
  TZedArave* form = MakeForm();
  form->Load_Input_Assignments("");
  form->SaveConfiguration1Click();
  FreeForm(form);
  const std::string savedConfig = folder_.Read("CONFIG.INI");
  EXPECT_TRUE(savedConfig.starts_with("\xFF\xFE")) << "CONFIG.INI is no longer UTF-16";
  EXPECT_EQ(savedConfig.find(std::string("\n\0", 2)), std::string::npos) << "a line end other than CR";
  EXPECT_TRUE(folder_.Read("ASSIGNMENTS.INI").starts_with("\xEF\xBB\xBF[CDU_ASSIGNMENTS]\nCPT="));
  EXPECT_EQ(StartedState(), StateAsWindowsReadsIt());
  EXPECT_EQ(StartedState(), started);  // Save wrote back what the program had read
}

}  // namespace
}  // namespace trelvik::testing
