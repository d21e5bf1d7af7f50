// The text controls' change events against the changes a user's way (or the program's setter) really made: the
// Unicode edit, memo and edit with a button, the edit with a button and the one with a unit, and the Unicode
// combo box, each way of changing them against each state they start from. Keys go to the focused window and
// clicks to the window under the mouse through the system's input queue, as a user's do. The texts each way is
// meant to leave are worked out here from what the way means to the user, apart from the controls' code; each
// handler records what the program reads at that moment, so the events equal the changes only when each one
// sees the new state, and the window shows what the program reads.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <cwctype>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/controls/edit.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/real_mouse.h"
#include "ui/controls/edit_with_button.h"
#include "ui/controls/unit_edit_with_button.h"
#include "ui/dropdown/unicode/uni_edit.h"
#include "ui/dropdown/unicode/uni_edit_btn.h"
#include "ui/dropdown/unicode/uni_flat_combo.h"
#include "ui/dropdown/unicode/wide_text.h"

namespace ui {
namespace {

using trelvik::testing::kCtrlHeld;
using Texts = std::vector<std::wstring>;

const std::wstring kOther = L"xy";
// Two wide texts the 8-bit code page turns into the same question marks.
const std::wstring kWideBefore = L"\x65E5\x672C";
const std::wstring kWideOther = L"\x4E2D\x6587";
// One character beyond the 16-bit range: a surrogate pair.
const std::wstring kPair = L"\xD842\xDFB7";

class TextChangeTableTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    elsewhere_ = Make<fw::TEdit>(fw::Rect(250, 250, 350, 272));
    keys_.emplace(App());
  }
  trelvik::testing::RealKeyboard& keys() { return *keys_; }

  // The focus on the control (or a window of it), as after the user tabbed to it; one that cannot take it
  // leaves the focus in another edit of the form, where the keys then go.
  void FocusOn(fw::TWinControl* control) {
    fw::TWinControl* target = control->CanFocus() ? control : elsewhere_;
    target->SetFocus();
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (GetFocus() != target->Handle() && !IsChild(target->Handle(), GetFocus())) {
      ASSERT_LT(GetTickCount64(), deadline) << "the focus never came";
      keys().Pause(10);
    }
  }

  // A left click at the client point of the window as the mouse gives it (to whatever window is there), then
  // the keys, in one burst: a menu the click opens reads them.
  void RealClick(HWND window, POINT at, const std::vector<WORD>& keysAfter = {}) {
    trelvik::testing::RealMouse mouse(App());
    EXPECT_TRUE(keysAfter.empty() ? mouse.Click(window, at) : mouse.ClickThenKeys(window, at, keysAfter))
        << "the input's end was never read";
  }
  // One notch of the wheel with the mouse over the window.
  void RealWheel(HWND window, int delta) {
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_TRUE(trelvik::testing::RealMouse(App()).Wheel(window, POINT{client.right / 2, client.bottom / 2}, delta))
        << "the input's end was never read";
  }

  static void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }

  // The text a window shows.
  static std::wstring Shown(HWND window) {
    if (IsWindowUnicode(window)) {
      std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
      text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
      return text;
    }
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return WidenText(text);
  }

  fw::TEdit* elsewhere_ = nullptr;

 private:
  std::optional<trelvik::testing::RealKeyboard> keys_;
};

// The changes the events must report: each text of the way's steps that differs from the one before it.
Texts RealChanges(const std::wstring& before, const Texts& steps) {
  Texts changes;
  std::wstring last = before;
  for (const std::wstring& step : steps) {
    if (step == last) continue;
    changes.push_back(step);
    last = step;
  }
  return changes;
}

// ---- the edits ----

// One of the edit controls as the table reaches it.
struct EditSubject {
  const char* name;
  bool unicode;
  std::wstring fresh;  // what a new one shows
  std::function<fw::TCustomEdit*(TextChangeTableTest&)> make;
  std::function<std::wstring(fw::TCustomEdit*)> text;
  std::function<void(fw::TCustomEdit*, const std::wstring&)> setText;
  // Of the edits with a button only.
  std::function<fw::TNotifyEvent*(fw::TCustomEdit*)> onClickBtn;
  std::function<TAsgEditButton*(fw::TCustomEdit*)> buttonPart;
  std::function<void(fw::TCustomEdit*, bool)> setEditorEnabled;
  bool unitMenu = false;  // its button opens the menu of units, which the user closes with Esc here
};

template <class Edit>
EditSubject MakeEditSubject(const char* name, fw::TRect bounds) {
  EditSubject s;
  s.name = name;
  s.make = [bounds](TextChangeTableTest& test) -> fw::TCustomEdit* { return test.Make<Edit>(bounds); };
  if constexpr (std::is_base_of_v<TCustomUNIEdit, Edit>) {
    s.unicode = true;
    s.text = [](fw::TCustomEdit* e) { return static_cast<Edit*>(e)->Text(); };
    s.setText = [](fw::TCustomEdit* e, const std::wstring& v) { static_cast<Edit*>(e)->SetText(v); };
  } else {
    s.unicode = false;
    s.text = [](fw::TCustomEdit* e) { return WidenText(e->Text()); };
    s.setText = [](fw::TCustomEdit* e, const std::wstring& v) { e->SetText(NarrowText(v)); };
  }
  if constexpr (requires(Edit * e) { e->OnClickBtn; }) {
    s.onClickBtn = [](fw::TCustomEdit* e) { return &static_cast<Edit*>(e)->OnClickBtn; };
    s.buttonPart = [](fw::TCustomEdit* e) { return static_cast<Edit*>(e)->ButtonPart(); };
    s.setEditorEnabled = [](fw::TCustomEdit* e, bool on) { static_cast<Edit*>(e)->SetEditorEnabled(on); };
  }
  return s;
}

std::vector<EditSubject> UnicodeEditSubjects() {
  return {
      MakeEditSubject<TAsgUniEdit>("Unicode edit", fw::Rect(10, 10, 160, 24)),
      MakeEditSubject<TAsgUniMemo>("Unicode memo", fw::Rect(10, 10, 200, 100)),
      MakeEditSubject<TAsgUniEditBtn>("Unicode edit with a button", fw::Rect(10, 10, 160, 24)),
  };
}

// The toolkit's 8-bit edits with a button, which start at "0".
std::vector<EditSubject> ToolkitEditSubjects() {
  std::vector<EditSubject> subjects = {
      MakeEditSubject<TAsgEditBtn>("edit with a button", fw::Rect(10, 10, 160, 24)),
      MakeEditSubject<TAsgUnitEditBtn>("unit edit with a button", fw::Rect(10, 10, 160, 24)),
  };
  for (EditSubject& subject : subjects) subject.fresh = L"0";
  subjects[1].unitMenu = true;
  return subjects;
}

// What a way needs of the control: its text open to the user's characters and clipboard keys; to the user's
// other keys (Delete: no character, no clipboard); to a message from outside (no user: a disabled window takes
// it); its button; or nothing (the program's setter).
enum class Reach { kUserText, kUserKey, kMessage, kButton, kProgram };

struct EditRun {
  const EditSubject& subject;
  fw::TCustomEdit* edit;
  std::wstring before;                // the text the way starts from
  std::function<void()> whenClicked;  // what the program's OnClickBtn does besides being counted
};

struct EditWay {
  const char* name;
  Reach reach;
  std::function<void(TextChangeTableTest&, EditRun&)> act;
  // The texts each step of the way leaves, from the text before it (a step that leaves it as it was is none).
  std::function<Texts(const std::wstring&)> meant;
  int clicks = 0;     // OnClickBtn meant
  bool wide = false;  // the Unicode controls only
};

std::function<void(TextChangeTableTest&, EditRun&)> Press(WORD key, unsigned held = trelvik::testing::kNoKeyHeld) {
  return [key, held](TextChangeTableTest& test, EditRun&) { test.keys().Press(key, held); };
}

std::function<void(TextChangeTableTest&, EditRun&)> TypeUnicode(std::wstring text) {
  return [text](TextChangeTableTest& test, EditRun&) { test.keys().TypeUnicode(text); };
}

// The clipboard's text (the edit's own when none is given) over all of the edit's, by Ctrl+V or by the message.
std::function<void(TextChangeTableTest&, EditRun&)> PasteOverAll(std::optional<std::wstring> text, bool byMessage) {
  return [text, byMessage](TextChangeTableTest& test, EditRun& run) {
    TextChangeTableTest::PutOnClipboard(test.Form()->Handle(), text.value_or(run.before));
    SendMessageW(run.edit->Handle(), EM_SETSEL, 0, -1);
    if (byMessage) {
      PostMessageW(run.edit->Handle(), WM_PASTE, 0, 0);
      test.keys().Settle();
    } else {
      test.keys().Press('V', kCtrlHeld);
    }
  };
}

void ClickButton(TextChangeTableTest& test, EditRun& run) {
  TAsgEditButton* part = run.subject.buttonPart(run.edit);
  std::vector<WORD> menuKeys;
  if (run.subject.unitMenu) menuKeys = {VK_ESCAPE};
  test.RealClick(part->Handle(), POINT{part->Width() / 2, part->Height() / 2}, menuKeys);
}

std::wstring Upper(const std::wstring& text) {
  std::wstring upper = text;
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  return upper;
}

// WM_SETTEXT sent by another window, with the edit's own text when none is given.
std::function<void(TextChangeTableTest&, EditRun&)> SetByAnotherWindow(std::optional<std::wstring> text) {
  return [text](TextChangeTableTest&, EditRun& run) {
    const std::wstring sent = text.value_or(run.before);
    SendMessageW(run.edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(sent.c_str()));
  };
}

// The program's setter with the text made of the one before.
std::function<void(TextChangeTableTest&, EditRun&)> Set(std::function<std::wstring(const std::wstring&)> text) {
  return [text](TextChangeTableTest&, EditRun& run) { run.subject.setText(run.edit, text(run.before)); };
}

std::vector<EditWay> EditWays() {
  const auto none = [](const std::wstring&) { return Texts{}; };
  const auto same = [](const std::wstring& before) { return Texts{before}; };
  return {
      {"a letter typed", Reach::kUserText, Press('C'), [](const std::wstring& b) { return Texts{b + L"c"}; }},
      {"a CJK character typed", Reach::kUserText, TypeUnicode(L"\x4E2D"),
       [](const std::wstring& b) { return Texts{b + L"\x4E2D"}; }, 0, true},
      {"a character beyond 16 bits typed (a surrogate pair)", Reach::kUserText, TypeUnicode(kPair),
       [](const std::wstring& b) { return Texts{b + kPair}; }, 0, true},
      {"Backspace at the end", Reach::kUserText, Press(VK_BACK),
       [](const std::wstring& b) { return b.empty() ? Texts{} : Texts{b.substr(0, b.size() - 1)}; }},
      {"Delete at the end", Reach::kUserKey, Press(VK_DELETE), none},
      {"Delete at the start", Reach::kUserKey,
       [](TextChangeTableTest& test, EditRun&) {
         test.keys().Press(VK_HOME);
         test.keys().Press(VK_DELETE);
       },
       [](const std::wstring& b) { return b.empty() ? Texts{} : Texts{b.substr(1)}; }},
      {"Ctrl+V of the same text over all of it", Reach::kUserText, PasteOverAll(std::nullopt, false), same},
      {"Ctrl+V of another text over all of it", Reach::kUserText, PasteOverAll(kOther, false),
       [](const std::wstring&) { return Texts{kOther}; }},
      {"WM_PASTE of a wide text over all of it", Reach::kMessage, PasteOverAll(kWideOther, true),
       [](const std::wstring&) { return Texts{kWideOther}; }, 0, true},
      {"Ctrl+X of all of it", Reach::kUserText,
       [](TextChangeTableTest& test, EditRun& run) {
         SendMessageW(run.edit->Handle(), EM_SETSEL, 0, -1);
         test.keys().Press('X', kCtrlHeld);
       },
       [](const std::wstring&) { return Texts{L""}; }},
      {"Ctrl+Z after a letter", Reach::kUserText,
       [](TextChangeTableTest& test, EditRun&) {
         test.keys().Press('C');
         test.keys().Press('Z', kCtrlHeld);
       },
       [](const std::wstring& b) {
         return Texts{b + L"c", b};
       }},
      {"EM_UNDO after a letter", Reach::kUserText,
       [](TextChangeTableTest& test, EditRun& run) {
         test.keys().Press('C');
         PostMessageW(run.edit->Handle(), EM_UNDO, 0, 0);
         test.keys().Settle();
       },
       [](const std::wstring& b) {
         return Texts{b + L"c", b};
       }},
      {"Shift+Home, then the same text typed again", Reach::kUserText,
       [](TextChangeTableTest& test, EditRun& run) {
         test.keys().Press(VK_HOME, trelvik::testing::kShiftHeld);
         test.keys().TypeUnicode(run.before);
       },
       [](const std::wstring& b) {
         Texts prefixes;
         for (size_t n = 1; n <= b.size(); ++n) prefixes.push_back(b.substr(0, n));
         return prefixes;
       }},
      {"Esc", Reach::kUserText, Press(VK_ESCAPE), none},
      {"the setter with the same text", Reach::kProgram, Set([](const std::wstring& b) { return b; }), same},
      {"the setter with another text", Reach::kProgram, Set([](const std::wstring&) { return kOther; }),
       [](const std::wstring&) { return Texts{kOther}; }},
      {"the setter with the same text in another case", Reach::kProgram, Set(Upper),
       [](const std::wstring& b) { return Texts{Upper(b)}; }},
      {"the setter with a wide text the code page narrows alike", Reach::kProgram,
       Set([](const std::wstring&) { return kWideOther; }), [](const std::wstring&) { return Texts{kWideOther}; }, 0,
       true},
      // Another window's text for the control is the program's setter, whatever the window's own style tells.
      {"another window's WM_SETTEXT with the same text", Reach::kProgram, SetByAnotherWindow(std::nullopt), none},
      {"another window's WM_SETTEXT with another text", Reach::kProgram, SetByAnotherWindow(kOther),
       [](const std::wstring&) { return Texts{kOther}; }},
      {"a click on the button", Reach::kButton, ClickButton, none, 1},
      {"a click on the button whose handler sets another text", Reach::kButton,
       [](TextChangeTableTest& test, EditRun& run) {
         run.whenClicked = [&run] { run.subject.setText(run.edit, kOther); };
         ClickButton(test, run);
       },
       [](const std::wstring&) { return Texts{kOther}; }, 1},
      {"F4", Reach::kButton,
       [](TextChangeTableTest& test, EditRun& run) {
         if (run.subject.unitMenu) {
           test.keys().Burst({VK_F4, VK_ESCAPE});
         } else {
           test.keys().Press(VK_F4);
         }
       },
       none, 1},
  };
}

enum class EditState { kFresh, kSet, kWideSet, kReadOnly, kDisabled, kEditorOff };

struct EditStateCase {
  const char* name;
  EditState state;
};

const EditStateCase kEditStates[] = {
    {"fresh", EditState::kFresh},
    {"a text set by the program before", EditState::kSet},
    {"a wide text set by the program before", EditState::kWideSet},
    {"read-only", EditState::kReadOnly},
    {"disabled", EditState::kDisabled},
    {"the editor switched off", EditState::kEditorOff},
};

// Whether the state lets the way act at all.
bool Reaches(EditState state, Reach reach) {
  switch (state) {
    case EditState::kReadOnly: return reach != Reach::kUserText && reach != Reach::kUserKey && reach != Reach::kMessage;
    // Characters, cut and paste are refused; the other keys reach the edit.
    case EditState::kEditorOff: return reach != Reach::kUserText && reach != Reach::kMessage;
    case EditState::kDisabled: return reach == Reach::kProgram || reach == Reach::kMessage;
    default: return true;
  }
}

// Every way against every state for each edit: the events equal the real changes of its text, each seeing it.
void RunEditTable(TextChangeTableTest& test, const std::vector<EditSubject>& subjects) {
  for (const EditSubject& subject : subjects) {
    for (const EditStateCase& state : kEditStates) {
      const bool hasButton = static_cast<bool>(subject.onClickBtn);
      if (state.state == EditState::kWideSet && !subject.unicode) continue;
      if (state.state == EditState::kEditorOff && !hasButton) continue;
      const std::wstring before = state.state == EditState::kFresh     ? subject.fresh
                                  : state.state == EditState::kWideSet ? kWideBefore
                                                                       : std::wstring(L"ab");
      for (const EditWay& way : EditWays()) {
        if ((way.wide && !subject.unicode) || (way.reach == Reach::kButton && !hasButton)) continue;
        SCOPED_TRACE(std::string(subject.name) + ", " + state.name + ": " + way.name);
        fw::TCustomEdit* edit = subject.make(test);
        EditRun run{subject, edit, before, nullptr};
        if (state.state != EditState::kFresh) subject.setText(edit, before);
        if (state.state == EditState::kReadOnly) edit->SetReadOnly(true);
        if (state.state == EditState::kDisabled) edit->SetEnabled(false);
        if (state.state == EditState::kEditorOff) subject.setEditorEnabled(edit, false);
        ASSERT_EQ(subject.text(edit), before);
        test.FocusOn(edit);
        SendMessageW(edit->Handle(), EM_SETSEL, before.size(), static_cast<LPARAM>(before.size()));
        test.keys().Settle();

        Texts seen;
        int clicks = 0;
        edit->OnChange = [&](fw::TObject*) { seen.push_back(subject.text(edit)); };
        if (hasButton) {
          *subject.onClickBtn(edit) = [&](fw::TObject*) {
            ++clicks;
            if (run.whenClicked) run.whenClicked();
          };
        }
        way.act(test, run);
        test.keys().Settle();

        const bool acts = Reaches(state.state, way.reach);
        const Texts changes = acts ? RealChanges(before, way.meant(before)) : Texts{};
        EXPECT_EQ(seen, changes);
        EXPECT_EQ(clicks, acts ? way.clicks : 0);
        const std::wstring after = changes.empty() ? before : changes.back();
        EXPECT_EQ(subject.text(edit), after);
        EXPECT_EQ(TextChangeTableTest::Shown(edit->Handle()), after);
        edit->Free();
      }
    }
  }
}

TEST_F(TextChangeTableTest, EachUnicodeEditReportsEveryRealChangeOfItsTextOnceAndNothingElse) {
  RunEditTable(*this, UnicodeEditSubjects());
}

// ---- the Unicode combo box ----

// What the combo box holds: the chosen item and the text shown. Typing leaves whichever item the system's list
// makes of the typed text (kAnyItem): the text is what the user changed.
constexpr int kAnyItem = -2;
struct Choice {
  int index;
  std::wstring text;
  bool operator==(const Choice& other) const {
    return text == other.text && (index == other.index || index == kAnyItem || other.index == kAnyItem);
  }
};

// A step of a way: what it leaves, and whether the user picked it as an item (a pick is clicked, then changed).
struct ComboStep {
  Choice choice;
  bool picked;
};
using ComboSteps = std::vector<ComboStep>;

const std::wstring kItems[] = {L"Apple", L"Banana", kWideBefore, kWideOther};
constexpr int kItemCount = 4;

Choice Item(int index) { return index < 0 ? Choice{-1, L""} : Choice{index, kItems[index]}; }

// The events a handler recording what it sees must write down for the steps.
Texts ComboEvents(const Choice& before, const ComboSteps& steps) {
  Texts events;
  Choice last = before;
  for (const ComboStep& step : steps) {
    if (step.choice == last) continue;
    if (step.picked) events.push_back(L"click " + step.choice.text);
    events.push_back(L"change " + step.choice.text);
    last = step.choice;
  }
  return events;
}

struct ComboWay {
  const char* name;
  bool editable;  // only where the user can type into the combo box
  bool pickOnly;  // only where the user can only pick
  Reach reach;
  std::function<void(TextChangeTableTest&, TASGUniComboBox*, const Choice&)> act;
  std::function<ComboSteps(const Choice&)> meant;
};

void OpenListByKey(TextChangeTableTest& test) { test.keys().Press(VK_F4); }

void ClickItem(TextChangeTableTest& test, TASGUniComboBox* combo, int index) {
  RECT item{};
  SendMessageW(combo->ListHandle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  test.RealClick(combo->ListHandle(), POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

void ClickDropButton(TextChangeTableTest& test, TASGUniComboBox* combo) {
  test.RealClick(combo->Handle(), POINT{combo->ClientWidth() - 6, combo->ClientHeight() / 2});
}

int AnotherItem(const Choice& before) { return before.index == 2 ? 0 : 2; }

ComboSteps Next(const Choice& before) {
  return {{Item(before.index + 1 < kItemCount ? before.index + 1 : before.index), true}};
}

std::vector<ComboWay> ComboWays() {
  using Act = std::function<void(TextChangeTableTest&, TASGUniComboBox*, const Choice&)>;
  const auto press = [](WORD key, unsigned held = trelvik::testing::kNoKeyHeld) -> Act {
    return [key, held](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) { test.keys().Press(key, held); };
  };
  const auto typed = [](const std::wstring& text) -> Act {
    return [text](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) { test.keys().TypeUnicode(text); };
  };
  const auto none = [](const Choice&) { return ComboSteps{}; };
  const auto paste = [](bool same) -> Act {
    return [same](TextChangeTableTest& test, TASGUniComboBox* combo, const Choice& before) {
      TextChangeTableTest::PutOnClipboard(test.Form()->Handle(), same ? before.text : kOther);
      SendMessageW(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
      test.keys().Press('V', kCtrlHeld);
    };
  };
  return {
      {"a letter typed", true, false, Reach::kUserText, typed(L"c"),
       [](const Choice& b) {
         return ComboSteps{{{kAnyItem, b.text + L"c"}, false}};
       }},
      {"a CJK character typed", true, false, Reach::kUserText, typed(L"\x4E2D"),
       [](const Choice& b) {
         return ComboSteps{{{kAnyItem, b.text + L"\x4E2D"}, false}};
       }},
      {"Shift+Left, then another CJK character typed over the last one", true, false, Reach::kUserText,
       [](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) {
         test.keys().Press(VK_LEFT, trelvik::testing::kShiftHeld);
         test.keys().TypeUnicode(L"\x6587");
       },
       [](const Choice& b) {
         return ComboSteps{{{kAnyItem, b.text.substr(0, b.text.empty() ? 0 : b.text.size() - 1) + L"\x6587"}, false}};
       }},
      {"Shift+Home, then the same text typed again", true, false, Reach::kUserText,
       [](TextChangeTableTest& test, TASGUniComboBox*, const Choice& before) {
         test.keys().Press(VK_HOME, trelvik::testing::kShiftHeld);
         test.keys().TypeUnicode(before.text);
       },
       [](const Choice& b) {
         ComboSteps steps;
         for (size_t n = 1; n <= b.text.size(); ++n) steps.push_back({{kAnyItem, b.text.substr(0, n)}, false});
         return steps;
       }},
      {"Ctrl+Z after a letter", true, false, Reach::kUserText,
       [](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) {
         test.keys().Press('C');
         test.keys().Press('Z', kCtrlHeld);
       },
       [](const Choice& b) {
         return ComboSteps{{{kAnyItem, b.text + L"c"}, false}, {{kAnyItem, b.text}, false}};
       }},
      {"Backspace", true, false, Reach::kUserText, press(VK_BACK),
       [](const Choice& b) {
         return b.text.empty() ? ComboSteps{} : ComboSteps{{{kAnyItem, b.text.substr(0, b.text.size() - 1)}, false}};
       }},
      {"Ctrl+V of the same text over all of it", true, false, Reach::kUserText, paste(true),
       [](const Choice& b) {
         return ComboSteps{{{kAnyItem, b.text}, false}};
       }},
      {"Ctrl+V of another text over all of it", true, false, Reach::kUserText, paste(false),
       [](const Choice&) {
         return ComboSteps{{{kAnyItem, kOther}, false}};
       }},
      {"the letter of Banana", false, true, Reach::kUserText, press('B'),
       [](const Choice&) {
         return ComboSteps{{Item(1), true}};
       }},
      {"Down", false, false, Reach::kUserKey, press(VK_DOWN), Next},
      // The system's editable box leaves the wheel to its edit part, which scrolls nothing of one line.
      {"the wheel down a notch", false, true, Reach::kUserKey,
       [](TextChangeTableTest& test, TASGUniComboBox* combo, const Choice&) {
         test.RealWheel(combo->Handle(), -WHEEL_DELTA);
       },
       Next},
      {"a click on another item of the opened list", false, false, Reach::kUserKey,
       [](TextChangeTableTest& test, TASGUniComboBox* combo, const Choice& before) {
         OpenListByKey(test);
         ClickItem(test, combo, AnotherItem(before));
       },
       [](const Choice& b) {
         return ComboSteps{{Item(AnotherItem(b)), true}};
       }},
      {"a click on the chosen item of the opened list", false, false, Reach::kUserKey,
       [](TextChangeTableTest& test, TASGUniComboBox* combo, const Choice& before) {
         OpenListByKey(test);
         ClickItem(test, combo, before.index < 0 ? 0 : before.index);
       },
       [](const Choice& b) {
         return ComboSteps{{b.index < 0 ? Item(0) : b, true}};
       }},
      {"F4, Down, Enter", false, false, Reach::kUserKey,
       [](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) {
         OpenListByKey(test);
         test.keys().Press(VK_DOWN);
         test.keys().Press(VK_RETURN);
       },
       Next},
      {"F4, Down, Esc: the opening choice back", false, false, Reach::kUserKey,
       [](TextChangeTableTest& test, TASGUniComboBox*, const Choice&) {
         OpenListByKey(test);
         test.keys().Press(VK_DOWN);
         test.keys().Press(VK_ESCAPE);
       },
       [](const Choice& b) {
         ComboSteps steps = Next(b);
         steps.push_back({b, false});
         return steps;
       }},
      {"Esc with the list closed", false, false, Reach::kUserKey, press(VK_ESCAPE), none},
      // The program's changes report nothing.
      {"the setter with another text", true, false, Reach::kProgram,
       [](TextChangeTableTest&, TASGUniComboBox* combo, const Choice&) { combo->SetText(kOther); }, none},
      {"the setter with the same text in another case", true, false, Reach::kProgram,
       [](TextChangeTableTest&, TASGUniComboBox* combo, const Choice& b) { combo->SetText(Upper(b.text)); }, none},
      {"the item index set by the program", false, false, Reach::kProgram,
       [](TextChangeTableTest&, TASGUniComboBox* combo, const Choice&) { combo->SetItemIndex(3); }, none},
  };
}

// What the user did with the list before the way: nothing, or opened it and left it one way or another.
enum class ListBefore { kUntouched, kLeftByEsc, kLeftByEnter, kLeftByF4, kLeftByButton };

struct ComboState {
  const char* name;
  int index;  // chosen by the program before
  ListBefore list;
  bool disabled;
};

const ComboState kComboStates[] = {
    {"fresh", -1, ListBefore::kUntouched, false},
    {"an item chosen by the program", 1, ListBefore::kUntouched, false},
    {"a wide item chosen by the program", 2, ListBefore::kUntouched, false},
    {"the last item chosen", kItemCount - 1, ListBefore::kUntouched, false},
    {"the list opened and left by Esc before", 1, ListBefore::kLeftByEsc, false},
    {"the list opened and left by Enter before", 1, ListBefore::kLeftByEnter, false},
    {"the list opened and left by F4 before", 1, ListBefore::kLeftByF4, false},
    {"the list opened and left by a click on its button before", 1, ListBefore::kLeftByButton, false},
    {"disabled", 1, ListBefore::kUntouched, true},
};

void OpenAndLeave(TextChangeTableTest& test, TASGUniComboBox* combo, ListBefore list) {
  if (list == ListBefore::kUntouched) return;
  if (list == ListBefore::kLeftByButton) {
    ClickDropButton(test, combo);
  } else {
    OpenListByKey(test);
  }
  ASSERT_TRUE(combo->DroppedDown());
  switch (list) {
    case ListBefore::kLeftByEsc: test.keys().Press(VK_ESCAPE); break;
    case ListBefore::kLeftByEnter: test.keys().Press(VK_RETURN); break;
    case ListBefore::kLeftByF4: test.keys().Press(VK_F4); break;
    default: ClickDropButton(test, combo); break;
  }
  ASSERT_FALSE(combo->DroppedDown());
}

// The text the combo box shows: its edit part's, or the chosen item of a pick-only one.
std::wstring ComboShown(TASGUniComboBox* combo) {
  if (combo->EditHandle() != nullptr) return TextChangeTableTest::Shown(combo->EditHandle());
  const auto index = SendMessageW(combo->Handle(), CB_GETCURSEL, 0, 0);
  if (index < 0) return L"";
  wchar_t text[256] = {};
  SendMessageW(combo->Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(TextChangeTableTest, TheUnicodeComboReportsEveryRealChangeOfItsChoiceOnceAndNothingElse) {
  for (const fw::TComboBoxStyle style : {fw::csDropDown, fw::csDropDownList}) {
    const bool editable = style == fw::csDropDown;
    for (const ComboState& state : kComboStates) {
      for (const ComboWay& way : ComboWays()) {
        if ((way.editable && !editable) || (way.pickOnly && editable)) continue;
        SCOPED_TRACE(std::string(editable ? "editable, " : "pick-only, ") + state.name + ": " + way.name);
        auto* combo = Make<TASGUniComboBox>(fw::Rect(10, 10, 160, 21));
        combo->SetStyle(style);
        for (const std::wstring& item : kItems) combo->Items()->Add(item);
        combo->SetItemIndex(state.index);
        const Choice before = Item(state.index);
        Texts seen;
        combo->OnChange = [&](fw::TObject*) { seen.push_back(L"change " + combo->Text()); };
        combo->OnClick = [&](fw::TObject*) { seen.push_back(L"click " + combo->Text()); };
        if (state.disabled) combo->SetEnabled(false);
        FocusOn(combo);
        OpenAndLeave(*this, combo, state.list);
        // Opened and left, the list changed nothing and reported nothing.
        EXPECT_EQ(seen, Texts{});
        ASSERT_EQ(combo->ItemIndex(), before.index);
        ASSERT_EQ(combo->Text(), before.text);
        if (editable && !state.disabled) {
          SendMessageW(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(before.text.size(), before.text.size()));
        }
        keys().Settle();
        seen.clear();
        way.act(*this, combo, before);
        keys().Settle();

        const bool acts = way.reach == Reach::kProgram || !state.disabled;
        const ComboSteps steps = acts ? way.meant(before) : ComboSteps{};
        EXPECT_EQ(seen, ComboEvents(before, steps));
        if (way.reach != Reach::kProgram) {
          const Choice after = steps.empty() ? before : steps.back().choice;
          EXPECT_EQ(combo->Text(), after.text);
          if (after.index != kAnyItem) {
            EXPECT_EQ(combo->ItemIndex(), after.index);
          }
        }
        EXPECT_EQ(ComboShown(combo), combo->Text());
        combo->Free();
      }
    }
  }
}

TEST_F(TextChangeTableTest, EachEditWithAButtonReportsEveryRealChangeOfItsTextOnceAndNothingElse) {
  RunEditTable(*this, ToolkitEditSubjects());
}

// ---- the unit of the unit edit with a button ----

// The unit menu's choices and the program's joined value against the states: OnUnitChanged for each unit the user
// really changed (the program's unit reports nothing), OnChange for each real change of the text, OnClickBtn for
// each use of the button.
TEST_F(TextChangeTableTest, TheUnitEditReportsEachRealChangeOfItsUnitAndTextOnce) {
  struct Case {
    const char* name;
    bool readOnly;
    bool disabled;
    std::function<void(TextChangeTableTest&, TAsgUnitEditBtn*)> way;
    std::wstring text;  // meant after the way
    std::string unit;
    Texts events;  // meant, in order
  };
  const auto menuByF4 = [](std::vector<WORD> keys) {
    return [keys](TextChangeTableTest& test, TAsgUnitEditBtn*) {
      std::vector<WORD> burst{VK_F4};
      burst.insert(burst.end(), keys.begin(), keys.end());
      test.keys().Burst(burst);
    };
  };
  const auto menuByClick = [](std::vector<WORD> keys) {
    return [keys](TextChangeTableTest& test, TAsgUnitEditBtn* edit) {
      TAsgEditButton* part = edit->ButtonPart();
      test.RealClick(part->Handle(), POINT{part->Width() / 2, part->Height() / 2}, keys);
    };
  };
  const auto joined = [](const char* value) {
    return [value](TextChangeTableTest&, TAsgUnitEditBtn* edit) { edit->SetTextWithUnit(value); };
  };
  // The units, in menu order: kg, g, lb; the edit starts at 12 kg.
  const Case cases[] = {
      {"F4, the unit there picked again", false, false, menuByF4({VK_DOWN, VK_RETURN}), L"12", "kg", {L"button"}},
      {"F4, another unit picked",
       false,
       false,
       menuByF4({VK_DOWN, VK_DOWN, VK_RETURN}),
       L"12",
       "g",
       {L"button", L"unit g"}},
      {"F4, the menu left by Esc", false, false, menuByF4({VK_ESCAPE}), L"12", "kg", {L"button"}},
      {"a click, another unit picked",
       false,
       false,
       menuByClick({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}),
       L"12",
       "lb",
       {L"button", L"unit lb"}},
      {"a click, another unit picked, read-only",
       true,
       false,
       menuByClick({VK_DOWN, VK_DOWN, VK_RETURN}),
       L"12",
       "g",
       {L"button", L"unit g"}},
      {"a click while disabled", false, true, menuByClick({}), L"12", "kg", {}},
      {"the program's value with another unit", false, false, joined("30g"), L"30", "g", {L"change 30"}},
      {"the program's value as it stands", false, false, joined("12kg"), L"12", "kg", {}},
      {"the program's value with a unit it lacks", false, false, joined("30oz"), L"12", "kg", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* edit = Make<TAsgUnitEditBtn>(fw::Rect(10, 10, 160, 24));
    for (const char* unit : {"kg", "g", "lb"}) edit->Units()->Add(unit);
    edit->SetTextWithUnit("12kg");
    edit->SetReadOnly(c.readOnly);
    edit->SetEnabled(!c.disabled);
    FocusOn(edit);
    keys().Settle();
    Texts seen;
    edit->OnChange = [&](fw::TObject*) { seen.push_back(L"change " + WidenText(edit->Text())); };
    edit->OnClickBtn = [&](fw::TObject*) { seen.push_back(L"button"); };
    edit->OnUnitChanged = [&](fw::TObject*, const std::string& unit) {
      EXPECT_EQ(edit->UnitID(), unit);
      seen.push_back(L"unit " + WidenText(unit));
    };
    c.way(*this, edit);
    keys().Settle();
    EXPECT_EQ(seen, c.events);
    EXPECT_EQ(WidenText(edit->Text()), c.text);
    EXPECT_EQ(Shown(edit->Handle()), c.text);
    EXPECT_EQ(edit->UnitID(), c.unit);
    edit->Free();
  }
}

}  // namespace
}  // namespace ui
