// The grid's change events against the changes a user or the program really makes: each editor kind and the
// cell check box, changed every way a user changes it (keys through the system's queue to the window with the
// focus, clicks and the wheel as the window's messages, the clipboard, a pick in a list, the program's setter)
// from the states it can be in (its value already in place, the same text in another case, a read-only cell,
// an editor left each way before). The oracle reads the windows through the system (a window's text, a combo's
// selection) and the cell's state before and after each step: an event is expected exactly where that changed,
// once, and a handler reading the same then sees the new state.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_spin.h"

namespace ui::testing {
namespace {

using trelvik::testing::kCtrlHeld;
using trelvik::testing::kNoKeyHeld;
using trelvik::testing::kShiftHeld;
using trelvik::testing::RealKeyboard;

// What the user sees of the edit, read through the system: the text of the editor's window (the one that took
// the focus as the edit opened) and the selection of the combo box it is (or is in), -2 where it is in none.
struct Seen {
  std::string text;
  int comboIndex = -2;
  bool operator==(const Seen&) const = default;
};

HWND ComboOf(HWND window) {
  for (HWND w = window; w != nullptr; w = GetParent(w)) {
    char name[64] = {};
    GetClassNameA(w, name, static_cast<int>(sizeof(name)));
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    if (upper.find("COMBOBOX") != std::string::npos) return w;
  }
  return nullptr;
}

HWND editorWindow = nullptr;

Seen SeenNow() {
  Seen seen;
  const HWND focus = editorWindow != nullptr ? editorWindow : GetFocus();
  if (focus == nullptr) return seen;
  char text[512] = {};
  GetWindowTextA(focus, text, static_cast<int>(sizeof(text)));
  seen.text = text;
  if (const HWND combo = ComboOf(focus)) seen.comboIndex = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  return seen;
}

void PutOnClipboard(const std::string& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (data != nullptr) {
    char* chars = static_cast<char*>(GlobalLock(data));
    memcpy(chars, text.c_str(), text.size() + 1);
    GlobalUnlock(data);
    if (SetClipboardData(CF_TEXT, data) == nullptr) GlobalFree(data);
  }
  CloseClipboard();
}

// An event the program heard: which, and what its handler found the edit or the cell to be.
struct Heard {
  char what;  // 'e' OnEditChange, 'o' OnComboChange, 's' a spin click, 'k' OnCheckBoxChange, 'K' OnCheckBoxClick
  std::string told;  // the value the event told
  Seen seen;         // the focused window, as the handler saw it
  std::string cell;  // the cell's check state as the handler read it ("" where there is no check box)
};

class ChangeEventsTableTest : public PickerEditorTest {
 public:
  void SetUp() override {
    PickerEditorTest::SetUp();
    for (const char* item : {"Apple", "Banana", "Cherry"}) grid_->GetComboEditor()->Items()->Add(item);
    FillPickerLists(grid_);
    grid_->MouseActions()->SetDirectEdit(true);
    SetForegroundWindow(Form()->Handle());
    grid_->SetFocus();
    ASSERT_TRUE(WaitForFocus(grid_->Handle()));
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& v) { Hear('e', v); };
    grid_->OnComboChange = [this](fw::TObject*, int, int, int index, const std::string& v) {
      Hear('o', std::to_string(index) + ":" + v);
    };
    grid_->OnSpinClick = [this](fw::TObject*, int, int, int value, bool) { Hear('s', std::to_string(value)); };
    grid_->OnCheckBoxChange = [this](fw::TObject*, int, int, bool state) { Hear('k', state ? "1" : "0"); };
    grid_->OnCheckBoxClick = [this](fw::TObject*, int, int, bool state) { Hear('K', state ? "1" : "0"); };
  }

  void Hear(char what, const std::string& told) { heard_.push_back({what, told, SeenNow(), CheckState()}); }

  RealKeyboard Keys() { return RealKeyboard(App()); }

  // The check state of the check-box cell, "" where the cell has none.
  std::string CheckState() {
    fw::TCheckBoxState state = fw::cbUnchecked;
    if (!grid_->HasCheckBox(kCol, kRow) || !grid_->GetCheckBoxStateEx(kCol, kRow, state)) return "";
    return std::to_string(static_cast<int>(state)) + ":" + grid_->Cells(kCol, kRow);
  }

  void Post(UINT message, WPARAM w, LPARAM l, HWND to = nullptr) {
    PostMessageA(to != nullptr ? to : GetFocus(), message, w, l);
    Keys().Settle();
  }
  void ClickCell(bool twice) {
    const fw::TRect r = grid_->CellRect(kCol, kRow);
    // On the check-box glyph where the cell has one (it stands at the cell's left by default), else the middle.
    const LPARAM at = MAKELPARAM(grid_->HasCheckBox(kCol, kRow) ? r.Left + 8 : (r.Left + r.Right) / 2,
                                 (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    if (twice) {
      PostMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    }
    Keys().Settle();
  }
  void Wheel(int notches) { Post(WM_MOUSEWHEEL, MAKEWPARAM(0, -120 * notches), 0); }
  // The cell given the text, made current and its editor opened by F2.
  void OpenByF2(const std::string& held) {
    grid_->HideCellEditor();
    grid_->SetCells(kCol, kRow, held);
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    Keys().Settle();
    Keys().Press(VK_F2);
  }

  static constexpr int kCol = 2;
  static constexpr int kRow = 3;
  std::vector<Heard> heard_;
};

// A step of the user's (or the program's) on the open editor or the cell.
struct Way {
  const char* name;
  std::function<void(ChangeEventsTableTest&)> act;
  // The step is taken on the cell, and opens its editor.
  bool opens = false;
};

// The count of each event a step raises, against what the oracle saw change.
std::string Told(const std::vector<Heard>& heard) {
  std::string told;
  for (const Heard& h : heard) told += std::string(" ") + h.what + "(" + h.told + ")";
  return told;
}

int Count(const std::vector<Heard>& heard, char what) {
  int n = 0;
  for (const Heard& h : heard) n += h.what == what ? 1 : 0;
  return n;
}

struct EditorCase {
  TEditorType kind;
  const char* kindName;
  const char* held;   // the cell's text when the editor opens
  const char* ways;   // the steps taken, one letter each (kEditorWays)
  // Which events follow which change: 'e' follows the window's text; 'o' the combo's selection and text; 's'
  // the spin's value where the step was the spin's own (Home and End: its top and bottom).
  const char* events;
  // How the grid-rows drop-down's typing looks rows up.
  TLookupMethod rowsLookup = lmLookup;
};

// Steps, each from the editor as the cell's text opened it (ways "p" and "q" open it after an edit left
// unchanged by Enter and cancelled by Escape).
const std::vector<std::pair<char, Way>>& EditorWays() {
  static const std::vector<std::pair<char, Way>> ways = {
      {'t', {"typing a letter", [](ChangeEventsTableTest& t) { t.Keys().Type("b"); }}},
      {'T', {"typing the letter of the item chosen", [](ChangeEventsTableTest& t) { t.Keys().Type("b"); }}},
      {'C', {"typing a capital", [](ChangeEventsTableTest& t) { t.Keys().Type("B"); }}},
      {'E', {"typing a capital after the text", [](ChangeEventsTableTest& t) {
               const auto end = static_cast<WPARAM>(SeenNow().text.size());
               SendMessageA(GetFocus(), EM_SETSEL, end, static_cast<LPARAM>(end));
               t.Keys().Type("B");
             }}},
      {'r', {"a letter whose release never comes", [](ChangeEventsTableTest& t) {
               // The message loop makes the character of the key's press.
               t.Post(WM_KEYDOWN, 'B', 0x00300001);
             }}},
      {'z', {"typing a letter no item starts with", [](ChangeEventsTableTest& t) { t.Keys().Type("z"); }}},
      {'B', {"Backspace on an empty text", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_BACK); }}},
      {'b', {"Backspace", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_BACK); }}},
      {'D', {"Delete", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_DELETE); }}},
      {' ', {"a space typed on the cell, opening its editor", [](ChangeEventsTableTest& t) { t.Keys().Type(" "); },
             true}},
      {'v', {"pasting another text over all", [](ChangeEventsTableTest& t) {
               PutOnClipboard("Cherry");
               t.Keys().Press('A', kCtrlHeld);
               t.Keys().Press('V', kCtrlHeld);
             }}},
      {'V', {"pasting the same text over all", [](ChangeEventsTableTest& t) {
               PutOnClipboard(SeenNow().text);
               SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
               t.Keys().Press('V', kCtrlHeld);
             }}},
      {'P', {"pasting a time over all", [](ChangeEventsTableTest& t) {
               PutOnClipboard("08:30:00");
               SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
               t.Keys().Press('V', kCtrlHeld);
             }}},
      {'Z', {"pasting an empty text over all", [](ChangeEventsTableTest& t) {
               PutOnClipboard("");
               SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
               t.Keys().Press('V', kCtrlHeld);
             }}},
      {'c', {"cutting all", [](ChangeEventsTableTest& t) {
               SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
               t.Keys().Press('X', kCtrlHeld);
             }}},
      {'d', {"Down", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_DOWN); }}},
      {'u', {"Up", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_UP); }}},
      {'n', {"Page Down", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_NEXT); }}},
      {'h', {"Home", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_HOME); }}},
      {'H', {"End", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_END); }}},
      {'w', {"the wheel towards the user", [](ChangeEventsTableTest& t) { t.Wheel(1); }}},
      {'W', {"the wheel away", [](ChangeEventsTableTest& t) { t.Wheel(-1); }}},
      {'l', {"the list opened and the item chosen picked again", [](ChangeEventsTableTest& t) {
               t.Keys().Press(VK_F4);
               t.Keys().Press(VK_RETURN);
             }}},
      {'L', {"the list opened, Down and Enter", [](ChangeEventsTableTest& t) {
               t.Keys().Press(VK_F4);
               t.Keys().Press(VK_DOWN);
               t.Keys().Press(VK_RETURN);
             }}},
      {'x', {"Escape", [](ChangeEventsTableTest& t) { t.Keys().Press(VK_ESCAPE); }}},
  };
  return ways;
}

const Way* EditorWay(char letter) {
  for (const auto& [key, way] : EditorWays()) {
    if (key == letter) return &way;
  }
  return nullptr;
}

// The kinds and their cell texts: a text in place, the last item or the top of the range, a text in another
// case than the item's.
constexpr EditorCase kEditorCases[] = {
    {edNormal, "text", "ab", "tBvVcx", "e"},
    {edNormal, "text, empty", "", "tBvVcx", "e"},
    {edUpperCase, "upper case", "AB", "tvVc", "e"},
    {edComboList, "list combo", "Banana", "TtdunhwWlLx", "eo"},
    {edComboList, "list combo on its last item", "Cherry", "dnwlx", "eo"},
    {edComboList, "list combo on its first item", "Apple", "uhW", "eo"},
    {edComboList, "list combo, the item in another case", "banana", "Tdlx", "eo"},
    {edComboEdit, "edit combo", "Banana", "tvVcdux", "eo"},
    {edSpinEdit, "spin", "5", "tduhHwWvVx", "es"},
    {edSpinEdit, "spin at its top", "100", "uWh", "es"},
    {edSpinEdit, "spin at its bottom", "0", "dwH", "es"},
    // The lists of rows complete or look up what is typed (their rows: Cherry, Apple, Banana).
    {edGridDropDown, "multi-column list", "Cherry", "tCErzbDc ", "e"},
    {edGridDropDown, "multi-column list, empty", "", "tCBD ", "e"},
    {edVxGridDropDown, "grid-rows drop-down", "Cherry", "tCErzbDc ", "e"},
    {edVxGridDropDown, "grid-rows drop-down, empty", "", "tCBD ", "e"},
    {edVxGridDropDown, "grid-rows drop-down without look-up", "Cherry", "tCErzbDc ", "e", lmNone},
    // The time picker's empty cell shows its mask's blanks (the value it would store is the empty text); a paste
    // of nothing leaves them as they were.
    {edTimePickerDropDown, "time picker, empty", "", "ZP", "e"},
};

// What an edit left before: nothing, an edit left unchanged by Enter, an edit cancelled after typing.
enum class Before { Fresh, LeftByEnter, CancelledAfterTyping };

TEST_F(ChangeEventsTableTest, EachEditorKindRaisesOneEventPerRealChange) {
  for (const EditorCase& c : kEditorCases) {
    for (const char* w = c.ways; *w != '\0'; ++w) {
      for (const Before before : {Before::Fresh, Before::LeftByEnter, Before::CancelledAfterTyping}) {
        const Way* way = EditorWay(*w);
        ASSERT_NE(way, nullptr);
        SCOPED_TRACE(std::string(c.kindName) + " holding \"" + c.held + "\", " + way->name +
                     (before == Before::LeftByEnter ? ", after an edit left by Enter"
                      : before == Before::CancelledAfterTyping ? ", after an edit cancelled by Escape"
                                                               : ""));
        kind_ = c.kind;
        static_cast<TCustomVxGridDropDown*>(grid_->GetVxGridDropDownEditor())->SetLookupMethod(c.rowsLookup);
        grid_->HideCellEditor();
        grid_->SetCells(kCol, kRow, c.held);
        grid_->MoveToCell(kCol, kRow);
        grid_->SetFocus();
        Keys().Settle();
        if (before != Before::Fresh) {
          Keys().Press(VK_F2);
          if (before == Before::CancelledAfterTyping) {
            Keys().Type("1");
            Keys().Press(VK_ESCAPE);
          } else {
            Keys().Press(VK_RETURN);
          }
          grid_->HideCellEditor();
          grid_->MoveToCell(kCol, kRow);
          grid_->SetFocus();
          Keys().Settle();
          ASSERT_EQ(grid_->Cells(kCol, kRow), c.held);
        }
        // The cell shows its text where the step opens the editor.
        Seen was{c.held};
        if (!way->opens) {
          Keys().Press(VK_F2);
          ASSERT_TRUE(grid_->Editing());
          editorWindow = GetFocus();
          was = SeenNow();
        }
        const fw::PairedScope forgotten([] { editorWindow = nullptr; });
        heard_.clear();
        way->act(*this);
        if (way->opens) {
          ASSERT_TRUE(grid_->Editing());
          editorWindow = GetFocus();
        }
        const Seen now = SeenNow();
        const std::vector<Heard> heard = heard_;
        const bool escaped = *w == 'x';
        const std::string events = c.events;
        // The text editor's change: where the window's text changed, but for Escape putting the cell's text back.
        if (events.find('e') != std::string::npos) {
          const int expected = was.text != now.text && !escaped ? 1 : 0;
          EXPECT_EQ(Count(heard, 'e'), expected) << "\"" << was.text << "\" -> \"" << now.text << "\":" << Told(heard);
        } else {
          EXPECT_EQ(Count(heard, 'e'), 0) << Told(heard);
        }
        if (events.find('o') != std::string::npos) {
          const int expected = !(was == now) && !escaped ? 1 : 0;
          EXPECT_EQ(Count(heard, 'o'), expected) << was.comboIndex << ":\"" << was.text << "\" -> " << now.comboIndex
                                                 << ":\"" << now.text << "\":" << Told(heard);
        }
        if (events.find('s') != std::string::npos) {
          const bool stepped = *w == 'h' || *w == 'H';
          EXPECT_EQ(Count(heard, 's'), stepped && was.text != now.text ? 1 : 0)
              << "\"" << was.text << "\" -> \"" << now.text << "\":" << Told(heard);
        }
        // Each handler saw the state the step left, as far as it was left by then (the last one the final).
        for (const Heard& h : heard) {
          if (h.what == 'e') {
            EXPECT_EQ(h.told, h.seen.text) << "told other than shown:" << Told(heard);
          }
        }
        if (!heard.empty() && !escaped) {
          EXPECT_TRUE(heard.back().seen == now) << "the handler saw another state";
        }
        grid_->HideCellEditor();
      }
    }
  }
}

// The calculator's edit keys, which may empty its text on the way and have the calculator put its zero back
// before the key is done: one change where the text it shows after the key differs from the one before, told
// with that text; none where the key ends on the text it began with.
TEST_F(ChangeEventsTableTest, ACalculatorKeyTellsTheTextItLeavesOnce) {
  const struct {
    const char* name;
    const char* held;
    int selStart;
    int selEnd;  // -1: to the end
  } states[] = {{"zero, all selected", "0.00", 0, -1}, {"zero, the caret at its start", "0.00", 0, 0},
                {"zero, the caret at its end", "0.00", 4, 4}, {"empty", "", 0, 0},
                {"a digit, all selected", "5", 0, -1}, {"a digit, the caret at its end", "5", 1, 1},
                {"a digit, the caret at its start", "5", 0, 0}};
  const struct {
    const char* name;
    WORD key;
    unsigned held;
  } keys[] = {{"Delete", VK_DELETE, kNoKeyHeld}, {"Backspace", VK_BACK, kNoKeyHeld}, {"Ctrl+X", 'X', kCtrlHeld}};
  kind_ = edCalculatorDropDown;
  for (const auto& state : states) {
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(state.name) + ", " + key.name);
      OpenByF2(state.held);
      ASSERT_TRUE(grid_->Editing());
      editorWindow = GetFocus();
      const fw::PairedScope forgotten([] { editorWindow = nullptr; });
      SendMessageA(editorWindow, EM_SETSEL, static_cast<WPARAM>(state.selStart), state.selEnd);
      Keys().Settle();
      heard_.clear();
      const Seen was = SeenNow();
      Keys().Press(key.key, key.held);
      ASSERT_TRUE(grid_->Editing());
      const Seen now = SeenNow();
      EXPECT_EQ(Count(heard_, 'e'), was.text != now.text ? 1 : 0)
          << "\"" << was.text << "\" -> \"" << now.text << "\":" << Told(heard_);
      for (const Heard& h : heard_) {
        EXPECT_EQ(h.told, now.text) << Told(heard_);
        EXPECT_EQ(h.seen.text, now.text) << "the handler saw the text before the key was done";
      }
    }
  }
  grid_->HideCellEditor();
}

// An edit the validation corrects is told once the cell holds the corrected value, and not at all where the
// correction gives the cell back the text it held.
TEST_F(ChangeEventsTableTest, AValidatedEditIsToldOnceTheCellHoldsTheCorrectedValue) {
  grid_->OnCellValidate = [](fw::TObject*, int, int, std::string& value, bool&) {
    for (char& c : value) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  };
  std::vector<std::string> told;
  grid_->OnCellsChanged = [&](fw::TObject*, const fw::TRect& cells) {
    told.push_back(grid_->Cells(cells.Left, cells.Top));
  };
  const struct {
    const char* held;
    const char* typed;
    std::vector<std::string> told;
  } cases[] = {{"", "ab", {"AB"}}, {"AB", "ab", {}}, {"AB", "abc", {"ABC"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.held + "\" retyped as \"" + c.typed + "\"");
    grid_->SetCells(kCol, kRow, c.held);
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    Keys().Settle();
    told.clear();
    Keys().Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    Keys().Type(c.typed);
    Keys().Press(VK_RETURN);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(grid_->Cells(kCol, kRow), c.told.empty() ? std::string(c.held) : c.told.back());
  }
}

// The cell's check box: a click, a double click (two clicks, each checked on its own), Space, the program's
// setter, on a cell whose text is the check text already, the same text in another case, a read-only cell;
// OnCheckBoxChange and OnCheckBoxClick each once per change of the box's state (the program's setter raises
// only the change), none where it stays, each handler seeing the new state.
TEST_F(ChangeEventsTableTest, TheCellCheckBoxRaisesOneEventOfEachKindPerRealChange) {
  enum Step { Click, DoubleClick, Space, SetTrue, SetFalse };
  struct Case {
    const char* name;
    TCellType type;
    const char* text;
    bool readOnly;
    std::vector<Step> steps;
    // Whether each step changes the box, as the user means it: '1' it does, '0' it does not, '?' either (a
    // double click's second press).
    const char* changes;
  };
  const Case cases[] = {
      {"a box, clicked", ctCheckBox, "", false, {Click}, "1"},
      {"a box, double-clicked", ctCheckBox, "", false, {Click, DoubleClick}, "1?"},
      {"a box, Space", ctCheckBox, "", false, {Space}, "1"},
      {"a box, set checked, then again", ctCheckBox, "", false, {SetTrue, SetTrue}, "10"},
      {"a box, set unchecked as it is", ctCheckBox, "", false, {SetFalse}, "0"},
      {"a box, read-only, clicked", ctCheckBox, "", true, {Click}, "0"},
      {"a box, read-only, Space", ctCheckBox, "", true, {Space}, "0"},
      {"a data box, clicked twice", ctDataCheckBox, "false", false, {Click, Click}, "11"},
      {"a data box checked, clicked", ctDataCheckBox, "true", false, {Click}, "1"},
      {"a data box, double-clicked", ctDataCheckBox, "false", false, {Click, DoubleClick}, "1?"},
      {"a data box, Space", ctDataCheckBox, "false", false, {Space}, "1"},
      {"a data box, set checked", ctDataCheckBox, "false", false, {SetTrue}, "1"},
      {"a data box checked, set checked again", ctDataCheckBox, "true", false, {SetTrue}, "0"},
      {"a data box unchecked, set unchecked again", ctDataCheckBox, "false", false, {SetFalse}, "0"},
      {"a data box, the check text in another case, set checked", ctDataCheckBox, "TRUE", false, {SetTrue}, "1"},
      {"a data box, the check text in another case, clicked", ctDataCheckBox, "TRUE", false, {Click}, "1"},
      {"a data box, read-only, clicked", ctDataCheckBox, "false", true, {Click}, "0"},
      {"a tri-state box, clicked thrice", ctTriStateCheckBox, "", false, {Click, Click, Click}, "111"},
      {"a tri-state box, Space", ctTriStateCheckBox, "", false, {Space}, "1"},
  };
  grid_->OnGetCheckTrue = [](fw::TObject*, int, int, std::string& text) { text = "true"; };
  grid_->OnGetCheckFalse = [](fw::TObject*, int, int, std::string& text) { text = "false"; };
  bool readOnly = false;
  grid_->OnCanEditCell = [&readOnly](fw::TObject*, int, int, bool& can) { can = can && !readOnly; };
  for (const Case& c : cases) {
    readOnly = c.readOnly;
    grid_->HideCellEditor();
    grid_->SetCells(kCol, kRow, c.text);
    grid_->CreateCellGraphic(kCol, kRow)->CellType = c.type;
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    Keys().Settle();
    for (std::size_t stepNo = 0; stepNo < c.steps.size(); ++stepNo) {
      const Step step = c.steps[stepNo];
      SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(stepNo + 1));
      heard_.clear();
      const std::string was = CheckState();
      switch (step) {
        case Click: ClickCell(false); break;
        case DoubleClick: {
          // The second press of a double click, as the system sends it.
          const fw::TRect r = grid_->CellRect(kCol, kRow);
          const LPARAM at = MAKELPARAM(r.Left + 8, (r.Top + r.Bottom) / 2);
          PostMessageA(grid_->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
          PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
          Keys().Settle();
          break;
        }
        case Space: Keys().Press(VK_SPACE); break;
        case SetTrue: grid_->ChangeCheckBoxState(kCol, kRow, true); break;
        case SetFalse: grid_->ChangeCheckBoxState(kCol, kRow, false); break;
      }
      const std::string now = CheckState();
      const int changes = was != now ? 1 : 0;
      if (c.changes[stepNo] != '?') {
        EXPECT_EQ(changes, c.changes[stepNo] - '0') << was << " -> " << now;
      }
      EXPECT_EQ(Count(heard_, 'k'), changes) << was << " -> " << now << ":" << Told(heard_);
      const bool user = step != SetTrue && step != SetFalse;
      EXPECT_EQ(Count(heard_, 'K'), user ? changes : 0) << was << " -> " << now << ":" << Told(heard_);
      for (const Heard& h : heard_) {
        EXPECT_EQ(h.cell, now) << "the handler saw another state:" << Told(heard_);
      }
    }
    grid_->RemoveCellGraphic(kCol, kRow);
    readOnly = false;
  }
}

// Tab, Shift+Tab and Enter that would leave the editor but leave it open (the program's check refuses the value, the
// program's handler of the stored cell raises): what the editor made of its text on the way (a time completed, a
// number formatted) is what the user now sees in it, one change, told once, the handler seeing it; a text
// already as the editor makes it is told by nothing.
TEST_F(ChangeEventsTableTest, ALeavingKeyThatLeavesTheEditorOpenTellsWhatItMadeOfTheText) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  std::vector<std::string> reported;
  App().OnException = [&reported](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  const fw::PairedScope handlersBack([this] {
    App().OnException = nullptr;
    grid_->OnCellValidate = nullptr;
    grid_->OnCellsChanged = nullptr;
  });
  enum class Stay { Refused, StoreRaises };
  const struct {
    TEditorType kind;
    const char* name;
    const char* typed;
  } texts[] = {
      {edTimePickerDropDown, "time picker, a time typed in part", "1145"},
      {edTimePickerDropDown, "time picker, a whole time typed", "114500"},
      {edCalculatorDropDown, "calculator, a number typed", "5"},
      {edCalculatorDropDown, "calculator, a formatted number typed", "5.00"},
  };
  for (const Stay stay : {Stay::Refused, Stay::StoreRaises}) {
    for (const auto& [key, held, keyName] : {std::tuple{WORD{VK_TAB}, unsigned{kNoKeyHeld}, "Tab"},
                                             std::tuple{WORD{VK_TAB}, unsigned{kShiftHeld}, "Shift+Tab"},
                                             std::tuple{WORD{VK_RETURN}, unsigned{kNoKeyHeld}, "Enter"}}) {
      for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t.name) + " \"" + t.typed + "\", " + keyName +
                     (stay == Stay::Refused ? ", the value refused" : ", the stored cell's handler raising"));
        grid_->OnCellValidate = nullptr;
        grid_->OnCellsChanged = nullptr;
        kind_ = t.kind;
        OpenByF2("");
        ASSERT_TRUE(grid_->Editing());
        editorWindow = GetFocus();
        const fw::PairedScope forgotten([] { editorWindow = nullptr; });
        SendMessageA(editorWindow, EM_SETSEL, 0, -1);
        Keys().Type(t.typed);
        if (stay == Stay::Refused) {
          grid_->OnCellValidate = [](fw::TObject*, int, int, std::string&, bool& valid) { valid = false; };
        } else {
          grid_->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("stored cell"); };
        }
        heard_.clear();
        reported.clear();
        const Seen was = SeenNow();
        Keys().Press(key, held);
        ASSERT_TRUE(grid_->Editing()) << "the key left the editor";
        ASSERT_TRUE(IsWindowVisible(editorWindow) && GetFocus() == editorWindow) << "the editor is not in use";
        ASSERT_EQ(grid_->Col(), kCol);
        ASSERT_EQ(grid_->Row(), kRow);
        EXPECT_EQ(reported.size(), stay == Stay::StoreRaises ? 1u : 0u);
        const Seen now = SeenNow();
        EXPECT_EQ(Count(heard_, 'e'), was.text != now.text ? 1 : 0)
            << "\"" << was.text << "\" -> \"" << now.text << "\":" << Told(heard_);
        for (const Heard& h : heard_) EXPECT_EQ(h.seen.text, now.text) << Told(heard_);
      }
    }
  }
  grid_->HideCellEditor();
}

}  // namespace
}  // namespace ui::testing
