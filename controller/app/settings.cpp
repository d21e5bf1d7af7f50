/*
 * Moves the program's settings between an INI file and a ProgramSettings record. ReadSettings
 * fills a whole record, with a fallback for each absent key, while WriteSettings puts back only a
 * subset plus the window position it is handed. SameSavedSettings compares two records over the
 * part of that subset taken from the record, so both must change together. The template supplies
 * the text of a first configuration file, and the readers at the end fetch single values without
 * touching the record.
 */
#include "controller/app/settings.h"

#include "framework/classes/stringlist.h"
#include "framework/ini/inifile.h"
#include "framework/rtl/filenames.h"

#include <windows.h>

#include <tuple>

namespace trelvik {

// Some values differ from the fallbacks in ReadSettings, so a fresh file and one with a key
// removed behave differently: MCP_CRS_COUNT is 6 here but 8 when absent, OUTPUT_LED_TIMER 200
// against 300, AIRCRAFT_TYPE B777 against B737.
const std::vector<std::string>& ConfigTemplateLines() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> lines = {
      "[SETTINGS]",
      "LEFT=2",
      "TOP=2",
      "",
      "HIDE_ON_STARTUP=0",
      "",
      "CONFIGURATION_FILE=ASSIGNMENTS.INI",
      "",
      "// Enable Logging : \\%appdata%\\Brannock Limited\\ventrix API\\ventrix_API.log",
      "ENABLE_DEBUG_LOGGING=0",
      "",
      "// Set Aircraft Type - (Changes Assignment options)",
      "AIRCRAFT_TYPE=B777",
      "",
      "// Allow Range to goto 10 on older VDK MCP's",
      "777_EFIS_MAP_RANGE_OPTION=0",
      "",
      "// Reverse MINS/BARO Selector Directions",
      "CPT_MINS_REVERSE=0",
      "CPT_BARO_REVERSE=0",
      "FO_MINS_REVERSE=0",
      "FO_BARO_REVERSE=0",
      "",
      "// Swap Rotart Encoder Positions",
      "CPT_MINS_BARO_SWAP=0",
      "FO_MINS_BARO_SWAP=0",
      "",
      "// Reverse Rotary Encoder Directions",
      "CPT_MINS_DIRECTION_REVERSE=0",
      "CPT_BARO_DIRECTION_REVERSE=0",
      "FO_MINS_DIRECTION_REVERSE=0",
      "FO_BARO_DIRECTION_REVERSE=0",
      "",
      "// Rotary Acceleration Params",
      "// Count= How many pulses before entering acceleration mode",
      "// Delay= in milliseconds. Once in acceleration mode, all pulses need to be within this time to remain in "
      "acceleration mode.",
      "// Acceleration amount is calculated based on the time between encoder pulses.",
      "MCP_CRS_DELAY=180",
      "MCP_CRS_COUNT=6",
      "MCP_CRS_GAIN=15",
      "MCP_IAS_DELAY=180",
      "MCP_IAS_COUNT=6",
      "MCP_IAS_GAIN=15",
      "MCP_HDG_DELAY=180",
      "MCP_HDG_COUNT=6",
      "MCP_HDG_GAIN=18",
      "MCP_ALT_DELAY=180",
      "MCP_ALT_COUNT=5",
      "MCP_ALT_GAIN=13",
      "",
      "HDG_TRK_REVERSE=0",
      "",
      "// Output Process Time in ms",
      "OUTPUT_LED_TIMER=200",
      "OUTPUT_7SEG_TIMER=250",
      "",
      "// Enable FO Inch/HPA switch when CPT and FO Baro's have been seperated in the ORVA Option Menu",
      "ENABLE_FO_INS_HPA=0",
  };
  return lines;
}

std::string ConfigFilePath(const std::string& programFolder) { return programFolder + kConfigFileName; }

bool EnsureConfigFile(const std::string& path) {
  // An existing file ends the call here, so the template never overwrites settings the user has
  // edited.
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  fw::TStringList lines;
  for (const std::string& line : ConfigTemplateLines()) lines.Add(line);
  lines.SaveToFile(path);
  return true;
}

// Numbers are taken over without a range check; the form brings LEFT and TOP onto a screen
// afterwards. Apart from LEFT, the fallbacks equal the member initialisers of ProgramSettings;
// keep the two in step so that an empty file and a default record agree.
ProgramSettings ReadSettings(fw::TIniFile& ini, std::int32_t defaultLeft,
                             const std::function<void()>& enableLibraryLog) {
  const char* const s = kSettingsSection;
  ProgramSettings r;
  const auto readBool = [&](const char* key, bool fallback) { return ini.ReadBool(s, key, fallback); };
  const auto readInt = [&](const char* key, std::int32_t fallback) { return ini.ReadInteger(s, key, fallback); };

  r.hide_on_startup = readBool("HIDE_ON_STARTUP", false);
  r.left = readInt("LEFT", defaultLeft);
  r.top = readInt("TOP", 100);
  r.use_3_digit_mach = readBool("USE_3_DIGIT_MACH", false);
  r.enable_debug_logging = readBool("ENABLE_DEBUG_LOGGING", false);
  // The callback is empty by default, and calling an empty std::function would throw, hence the
  // second test.
  if (r.enable_debug_logging && enableLibraryLog) enableLibraryLog();
  // Only the exact text B777 gives 1; an absent key or any other text gives 0.
  r.aircraft_type = ini.ReadString(s, "AIRCRAFT_TYPE", "B737") == "B777" ? 1 : 0;
  r.enable_fo_ins_hpa = readBool("ENABLE_FO_INS_HPA", false);
  r.enable_mcp = readBool("ENABLE_MCP", true);
  r.enable_cdu = readBool("ENABLE_CDU", true);
  r.efis_map_range_option_777 = readInt("777_EFIS_MAP_RANGE_OPTION", 0);
  r.cpt_mins_reverse = readBool("CPT_MINS_REVERSE", false);
  r.cpt_baro_reverse = readBool("CPT_BARO_REVERSE", false);
  r.fo_mins_reverse = readBool("FO_MINS_REVERSE", false);
  r.fo_baro_reverse = readBool("FO_BARO_REVERSE", false);
  r.cpt_mins_baro_swap = readBool("CPT_MINS_BARO_SWAP", false);
  r.fo_mins_baro_swap = readBool("FO_MINS_BARO_SWAP", false);
  r.cpt_mins_direction_reverse = readBool("CPT_MINS_DIRECTION_REVERSE", false);
  r.cpt_baro_direction_reverse = readBool("CPT_BARO_DIRECTION_REVERSE", false);
  r.fo_mins_direction_reverse = readBool("FO_MINS_DIRECTION_REVERSE", false);
  r.fo_baro_direction_reverse = readBool("FO_BARO_DIRECTION_REVERSE", false);
  r.output_led_timer = readInt("OUTPUT_LED_TIMER", 300);
  r.output_7seg_timer = readInt("OUTPUT_7SEG_TIMER", 500);
  r.elec_config_wiring = readInt("ELEC_CONFIG_WIRING", 1);
  r.force_cold_and_dark = readBool("FORCE_COLD_AND_DARK", false);
  r.hdg_trk_reverse = readBool("HDG_TRK_REVERSE", false);
  r.link_cpt_mins_mode_to_fo = readBool("LINK_CPT_MINS_MODE_TO_FO", false);
  r.crs.delay = readInt("MCP_CRS_DELAY", 180);
  r.crs.count = readInt("MCP_CRS_COUNT", 8);
  r.crs.gain = readInt("MCP_CRS_GAIN", 18);
  r.ias.delay = readInt("MCP_IAS_DELAY", 180);
  r.ias.count = readInt("MCP_IAS_COUNT", 8);
  r.ias.gain = readInt("MCP_IAS_GAIN", 15);
  r.hdg.delay = readInt("MCP_HDG_DELAY", 180);
  r.hdg.count = readInt("MCP_HDG_COUNT", 8);
  r.hdg.gain = readInt("MCP_HDG_GAIN", 18);
  r.alt.delay = readInt("MCP_ALT_DELAY", 180);
  r.alt.count = readInt("MCP_ALT_COUNT", 8);
  r.alt.gain = readInt("MCP_ALT_GAIN", 18);
  r.complete_cold_and_dark_777 = readBool("777_COMPLETE_COLD_AND_DARK", false);
  r.old_haldor_mcp = readBool("OLD_HALDOR_MCP", false);
  r.device_load_delay = readInt("DEVICE_LOAD_DELAY", 100);
  r.device_load_delay2 = readInt("DEVICE_LOAD_DELAY2", 180);
  return r;
}

namespace {

// The record's values that WriteSettings writes, in its order.
auto SavedSettingValues(const ProgramSettings& s) {
  // std::tie holds references, not copies, so the tuple is usable only while s lives. Each encoder
  // enters whole and is compared by its own operator==, which covers count, delay and gain. A key
  // newly written from the record belongs here too, or a change to it would not count as unsaved.
  return std::tie(s.hide_on_startup, s.use_3_digit_mach, s.crs, s.ias, s.hdg, s.alt, s.aircraft_type,
                  s.complete_cold_and_dark_777);
}

}  // namespace

bool SameSavedSettings(const ProgramSettings& a, const ProgramSettings& b) {
  // Records that differ only in output_led_timer, for example, compare equal, since WriteSettings
  // does not store it.
  return SavedSettingValues(a) == SavedSettingValues(b);
}

void WriteSettings(fw::TCustomIniFile& ini, const ProgramSettings& settings, std::int32_t left, std::int32_t top) {
  const char* const s = kSettingsSection;
  ini.WriteBool(s, "HIDE_ON_STARTUP", settings.hide_on_startup);
  ini.WriteBool(s, "USE_3_DIGIT_MACH", settings.use_3_digit_mach);
  // The position comes from the parameters; settings.left and settings.top are ignored.
  ini.WriteInteger(s, "LEFT", left);
  ini.WriteInteger(s, "TOP", top);
  const struct {
    const char* name;
    const EncoderSettings& encoder;
  } encoders[] = {{"CRS", settings.crs}, {"IAS", settings.ias}, {"HDG", settings.hdg}, {"ALT", settings.alt}};
  for (const auto& [name, encoder] : encoders) {
    // For CRS the prefix is MCP_CRS, giving MCP_CRS_COUNT, MCP_CRS_DELAY and MCP_CRS_GAIN, the
    // keys ReadSettings looks up.
    const std::string prefix = std::string("MCP_") + name;
    ini.WriteInteger(s, prefix + "_COUNT", encoder.count);
    ini.WriteInteger(s, prefix + "_DELAY", encoder.delay);
    ini.WriteInteger(s, prefix + "_GAIN", encoder.gain);
  }
  // Any index other than 1 is stored as B737, which ReadSettings turns back into 0.
  ini.WriteString(s, "AIRCRAFT_TYPE", settings.aircraft_type == 1 ? "B777" : "B737");
  ini.WriteBool(s, "777_COMPLETE_COLD_AND_DARK", settings.complete_cold_and_dark_777);
}

std::string ReadAssignmentsFileName(fw::TIniFile& ini) {
  // Returns the key's value without adding a folder to it.
  return ini.ReadString(kSettingsSection, "CONFIGURATION_FILE", kDefaultAssignmentsFile);
}

std::string ReadTcpServerAddress(const std::string& programFolder) {
  fw::TIniFile ini(programFolder + "..\\TCP_Client\\Config.ini");
  return ini.ReadString("SERVER", "SERVER_IP_ADDRESS", "127.0.0.1");
}

}  // namespace trelvik
