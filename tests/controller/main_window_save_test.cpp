// Save as a user meets it on the shown window: every setting a control on view holds comes back at the next
// start, and another program holding CONFIG.INI open (a reader polling it, a scanner, a backup tool) never
// costs a setting: Save writes through the hold when the holder lets the file be written, and otherwise says
// why, with the file as it was and nothing left beside it, every time, and which of its two files it saved.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controller/app/settings.h"
#include "framework/controls/check_box.h"
#include "framework/controls/edit.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/up_down.h"
#include "framework/ini/inifile.h"
#include "framework/rtl/exceptions.h"
#include "main_form_fixture.h"
#include "tests/support/file_holder.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_check_box.h"
#include "ui/controls/office_radio_group.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_tab_pager.h"

namespace trelvik::testing {
namespace {

// CONFIG.INI's reader as Save's counterpart sees it: the keys it asks for, in order.
class KeyRecordingIni : public fw::TIniFile {
 public:
  using fw::TIniFile::TIniFile;
  std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) override {
    keys.push_back(Ident);
    return fw::TIniFile::ReadString(Section, Ident, Default);
  }
  std::vector<std::string> keys;
};

// The keys of a section's "key=value" lines, in upper case.
std::set<std::string> KeysIn(const std::string& text) {
  std::set<std::string> keys;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && !line.starts_with("//")) {
      std::string key = line.substr(0, equals);
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
      keys.insert(key);
    }
    start = end + 2;
  }
  return keys;
}

class MainWindowSaveTest : public MainFormTest {
 protected:
  TZedArave* ShownForm(const std::optional<std::string>& config) { return ShownInProgramMode(config); }
  void Pump() { App().ProcessMessages(); }
  // A left click in the middle of a control's window, as the mouse gives it.
  void Click(fw::TWinControl* control) {
    const LPARAM middle = MAKELPARAM(control->Width() / 2, control->Height() / 2);
    SendMessageA(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageA(control->Handle(), WM_LBUTTONUP, 0, middle);
    Pump();
  }
  // A key typed into the control, which has the focus.
  void Type(fw::TWinControl* control, WORD key) {
    control->SetFocus();
    const UINT scan = MapVirtualKeyA(key, 0);
    PostMessageA(control->Handle(), WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageA(control->Handle(), WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
    Pump();
  }
  void PressSave(TZedArave* form) { Click(form->VxGlowButton3); }

  // Whether a control is on view once its page is picked: it and every window around it are shown, a page
  // whose tab the user can pick counting as shown.
  static bool OnView(TZedArave* form, fw::TControl* control) {
    for (fw::TControl* c = control; c != nullptr && c != form; c = c->Parent()) {
      if (auto* page = dynamic_cast<ui::TVxSmoothTabPage*>(c)) {
        if (!page->TabVisible()) return false;
      } else if (!c->Visible()) {
        return false;
      }
    }
    return true;
  }
  // What every control on view that a user sets shows: boxes, radio groups, edits and up-downs, by name.
  static std::map<std::string, std::string> ShownSettings(TZedArave* form) {
    std::map<std::string, std::string> shown;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* control = dynamic_cast<fw::TControl*>(form->Components(i));
      if (control == nullptr || !OnView(form, control)) continue;
      std::string state;
      if (auto* box = dynamic_cast<fw::TCheckBox*>(control)) {
        state = box->Checked() ? "ticked" : "clear";
      } else if (auto* officeBox = dynamic_cast<ui::TVxOfficeCheckBox*>(control)) {
        state = officeBox->Checked() ? "ticked" : "clear";
      } else if (auto* group = dynamic_cast<ui::TVxOfficeRadioGroup*>(control)) {
        state = "item " + std::to_string(group->ItemIndex());
      } else if (auto* radios = dynamic_cast<fw::TRadioGroup*>(control)) {
        state = "item " + std::to_string(radios->ItemIndex());
      } else if (auto* edit = dynamic_cast<fw::TEdit*>(control)) {
        state = "\"" + edit->Text() + "\"";
      } else if (auto* upDown = dynamic_cast<fw::TUpDown*>(control)) {
        state = "at " + std::to_string(upDown->Position());
      } else {
        continue;
      }
      shown[control->Name()] = state;
    }
    return shown;
  }
  static std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
    std::vector<std::string> names;
    for (const auto& [name, state] : a) {
      const auto other = b.find(name);
      if (other == b.end() || other->second != state) {
        names.push_back(name + ": " + state + " / " + (other == b.end() ? "absent" : other->second));
      }
    }
    return names;
  }
  // Every key of section SETTINGS the program reads, in its order, each with a value that reads otherwise than
  // the key's default.
  std::vector<std::pair<std::string, std::string>> ValuesOtherThanTheDefaults() {
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\n");
    const auto read = [&] {
      fw::TIniFile ini(folder_.File("CONFIG.INI"));
      return ReadSettings(ini, 0);
    };
    const ProgramSettings defaults = read();
    std::vector<std::string> readKeys;
    {
      KeyRecordingIni ini(folder_.File("CONFIG.INI"));
      ReadSettings(ini, 0);
      readKeys = ini.keys;
    }
    EXPECT_GE(readKeys.size(), 40u);
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& key : readKeys) {
      bool found = false;
      for (const char* value : {"1", "3", "0", "B777"}) {
        folder_.Write("CONFIG.INI", "[SETTINGS]\r\n" + key + "=" + value + "\r\n");
        if (!(read() == defaults)) {
          values.emplace_back(key, value);
          found = true;
          break;
        }
      }
      EXPECT_TRUE(found) << key << " reads as its default whatever its value";
    }
    return values;
  }
  // The box of a Save whose CONFIG.INI another program holds: the file's refusal, and which file was saved.
  std::string PartlySaved() {
    return Refused("CONFIG.INI") + "\r\n\r\nSaved: " + folder_.File("ASSIGNMENTS.INI") +
           "\r\nNot saved: " + folder_.File("CONFIG.INI");
  }
  std::string Refused(const char* file) {
    return "Unable to write to " + folder_.File(file) + ". " + fw::SysErrorMessage(ERROR_SHARING_VIOLATION);
  }
  std::vector<std::string> Told() const {
    std::vector<std::string> texts;
    for (const fw::MessageBoxRequest& request : asked_) texts.push_back(request.Text);
    return texts;
  }
  static bool SavedBannerShown(TZedArave* form) {
    return form->save_label->Visible() && form->status_text(1) == "Assignments Saved";
  }
};

// Every setting the window shows, changed by the user (mouse on the boxes and the aircraft type, the Up key
// in each encoder's edit), is on view again after Save and a new start.
TEST_F(MainWindowSaveTest, EverySettingOnViewComesBackAfterSaveAndANewStart) {
  TZedArave* form = ShownForm("[SETTINGS]\r\n");  // every key at its default
  const std::map<std::string, std::string> before = ShownSettings(form);
  SendMessageA(form->hide_on_startup->Handle(), BM_CLICK, 0, 0);
  SendMessageA(form->complete_cold_and_dark->Handle(), BM_CLICK, 0, 0);
  Click(form->aircraft_type->Buttons(1));
  for (int upDown = 1; upDown <= 12; ++upDown) {
    for (int press = 0; press <= upDown % 3; ++press) Type(form->encoder_controls[upDown].edit, VK_UP);
  }
  const std::map<std::string, std::string> changed = ShownSettings(form);
  // The user's changes reached the controls they made them in.
  for (const char* name : {"hide_on_startup", "complete_cold_and_dark", "aircraft_type", "p_crs_count", "UpDown12"}) {
    EXPECT_NE(before.at(name), changed.at(name)) << name;
  }
  PressSave(form);
  EXPECT_TRUE(SavedBannerShown(form));
  EXPECT_TRUE(asked_.empty());
  FreeForm(form);

  form = ShownForm(std::nullopt);
  EXPECT_EQ(Differing(changed, ShownSettings(form)), std::vector<std::string>{});
  FreeForm(form);
}

// The reader's keys against the writer's: a key CONFIG.INI holds that Save does not write may be held by no
// control on view (the user's change to it would be lost). Every such key set away from its default at once
// leaves every control on view as the defaults show it.
TEST_F(MainWindowSaveTest, NoControlOnViewHoldsAKeyThatSaveLeavesOut) {
  TZedArave* form = ShownForm("[SETTINGS]\r\n");
  const std::map<std::string, std::string> byDefault = ShownSettings(form);
  PressSave(form);
  ASSERT_TRUE(SavedBannerShown(form));
  FreeForm(form);
  const std::set<std::string> written = KeysIn(folder_.Read("CONFIG.INI"));

  std::string config = "[SETTINGS]\r\n";
  std::string leftOut;
  for (const auto& [key, value] : ValuesOtherThanTheDefaults()) {
    if (written.contains(key)) continue;
    leftOut += key + " ";
    config += key + "=" + value + "\r\n";
  }
  form = ShownForm(config);
  EXPECT_EQ(Differing(byDefault, ShownSettings(form)), std::vector<std::string>{}) << "keys left out: " << leftOut;
  FreeForm(form);
}

// A CONFIG.INI holding every key the program reads, each away from its default, saved with nothing changed:
// every key keeps its value, those Save does not write (hidden settings such as ELEC_CONFIG_WIRING) among
// them, and the next start reads the same settings. LEFT and TOP are the window's place.
TEST_F(MainWindowSaveTest, AnUnchangedSaveKeepsTheValueOfEveryKeyTheProgramReads) {
  std::string config = "[SETTINGS]\r\n";
  const std::vector<std::pair<std::string, std::string>> values = ValuesOtherThanTheDefaults();
  for (const auto& [key, value] : values) config += key + "=" + value + "\r\n";
  TZedArave* form = ShownForm(config);
  const ProgramSettings read = form->settings();
  EXPECT_EQ(read.elec_config_wiring, 3);
  PressSave(form);
  ASSERT_TRUE(SavedBannerShown(form));
  FreeForm(form);

  fw::TIniFile ini(folder_.File("CONFIG.INI"));
  for (const auto& [key, value] : values) {
    if (key == "LEFT" || key == "TOP") continue;
    EXPECT_EQ(ini.ReadString(kSettingsSection, key, "(none)"), value) << key;
  }
  ProgramSettings again = ReadSettings(ini, 0);
  again.left = read.left;
  again.top = read.top;
  EXPECT_TRUE(again == read);
}

// Another program holds CONFIG.INI open for reading at the moment of Save. When it lets the file be written,
// Save writes it and says so; when not, Save says why, with the file's name and the system's reason, the file
// keeps every byte and nothing is left beside it; once the holder has let go, Save saves what the user had.
TEST_F(MainWindowSaveTest, AnotherProgramReadingTheSettingsFileNeverCostsASetting) {
  const struct {
    DWORD share;
    bool writable;
  } holders[] = {
      {FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
      {FILE_SHARE_READ, false},
      {FILE_SHARE_READ | FILE_SHARE_DELETE, false},
  };
  for (const auto& holder : holders) {
    SCOPED_TRACE(testsupport::SharingName(holder.share));
    asked_.clear();
    TZedArave* form = ShownForm(std::string("[SETTINGS]\r\n; the user's note\r\nOUTPUT_LED_TIMER=250\r\n"));
    SendMessageA(form->complete_cold_and_dark->Handle(), BM_CLICK, 0, 0);
    const std::string before = folder_.Read("CONFIG.INI");
    std::vector<std::string> files = folder_.Files();
    if (!folder_.Exists("ASSIGNMENTS.INI")) files.push_back("ASSIGNMENTS.INI");  // Save writes it too
    std::sort(files.begin(), files.end());
    {
      testsupport::FileHolder held(folder_.File("CONFIG.INI"), holder.share);
      ASSERT_TRUE(held.Holding()) << held.Report();
      PressSave(form);
      EXPECT_TRUE(held.Release());
    }
    const std::string after = folder_.Read("CONFIG.INI");
    EXPECT_EQ(folder_.Files(), files);  // nothing left beside them
    if (holder.writable) {
      EXPECT_TRUE(asked_.empty());
      EXPECT_TRUE(SavedBannerShown(form));
      EXPECT_TRUE(after.starts_with("[SETTINGS]\r\n; the user's note\r\nOUTPUT_LED_TIMER=250\r\n")) << after;
      EXPECT_NE(after.find("\r\n777_COMPLETE_COLD_AND_DARK=1\r\n"), std::string::npos) << after;
    } else {
      ASSERT_EQ(asked_.size(), 1u);
      EXPECT_EQ(asked_[0].Text, PartlySaved());
      EXPECT_FALSE(SavedBannerShown(form));
      EXPECT_EQ(after, before);
      // Nothing the user set is lost: the next Save writes it.
      PressSave(form);
      EXPECT_TRUE(SavedBannerShown(form));
      EXPECT_NE(folder_.Read("CONFIG.INI").find("\r\n777_COMPLETE_COLD_AND_DARK=1\r\n"), std::string::npos);
    }
    FreeForm(form);
  }
}

// A Save the user asks for is told every time it fails: by the button and by the menu under the same hold,
// again after a Save that went through, and from the close question's Yes, where the window then stays open
// with what the user set. A refused CONFIG.INI comes after the assignments file was written, and the box says
// so; a refused assignments file saves neither.
TEST_F(MainWindowSaveTest, ASaveThatFailsIsToldEveryTimeWithWhatWasSaved) {
  TZedArave* form = ShownForm(std::string("[SETTINGS]\r\n"));
  SendMessageA(form->complete_cold_and_dark->Handle(), BM_CLICK, 0, 0);
  const auto saveFromTheMenu = [&] {
    PostMessageA(form->Handle(), WM_COMMAND, form->SaveConfiguration1->Command(), 0);
    Pump();
  };
  const auto held = [&](const char* file, const std::function<void()>& act) {
    testsupport::FileHolder holder(folder_.File(file), FILE_SHARE_READ);
    ASSERT_TRUE(holder.Holding()) << holder.Report();
    act();
    EXPECT_TRUE(holder.Release());
  };
  held("CONFIG.INI", [&] {
    PressSave(form);
    saveFromTheMenu();
  });
  EXPECT_EQ(Told(), (std::vector<std::string>{PartlySaved(), PartlySaved()}));
  EXPECT_FALSE(SavedBannerShown(form));
  PressSave(form);
  EXPECT_TRUE(SavedBannerShown(form));
  EXPECT_EQ(asked_.size(), 2u);

  asked_.clear();
  held("CONFIG.INI", [&] { PressSave(form); });
  SendMessageA(form->complete_cold_and_dark->Handle(), BM_CLICK, 0, 0);
  const std::string config = folder_.Read("CONFIG.INI");
  held("ASSIGNMENTS.INI", [&] {
    PressSave(form);
    saveFromTheMenu();
  });
  EXPECT_EQ(Told(), (std::vector<std::string>{PartlySaved(), Refused("ASSIGNMENTS.INI"), Refused("ASSIGNMENTS.INI")}));
  EXPECT_EQ(folder_.Read("CONFIG.INI"), config);

  asked_.clear();
  answer_ = IDYES;
  held("CONFIG.INI", [&] { SendMessageA(form->Handle(), WM_CLOSE, 0, 0); });
  Pump();
  ASSERT_EQ(Told(), (std::vector<std::string>{"Save Before Closing ?", PartlySaved()}));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_FALSE(App().Terminated());
  EXPECT_EQ(folder_.Read("CONFIG.INI"), config);
  FreeForm(form);
}

}  // namespace
}  // namespace trelvik::testing
