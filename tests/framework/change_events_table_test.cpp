// Each standard control's change event against the changes a user's way (or the program's) really made: for
// every control, every way of changing it that applies and the states it starts from, the events equal the
// changes (no change, no event; one change, one event) and each handler sees the new state in place. Keys go to
// the focused window through the system's input queue, clicks through the window's message queue. What each
// row expects is worked out here from what the way means to the user, apart from the controls' code.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/bit_button.h"
#include "framework/controls/button.h"
#include "framework/controls/check_box.h"
#include "framework/controls/check_list_box.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/date_time_picker.h"
#include "framework/controls/edit.h"
#include "framework/clipboard/clipboard.h"
#include "framework/controls/list_box.h"
#include "framework/controls/mask_edit.h"
#include "framework/controls/memo.h"
#include "framework/controls/panel.h"
#include "framework/controls/radio_group.h"
#include "framework/controls/scroll_bar.h"
#include "framework/controls/speed_button.h"
#include "framework/controls/track_bar.h"
#include "framework/controls/up_down.h"
#include "stdctrl_test_support.h"
#include "tests/support/posted_input.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/real_mouse.h"
#include "tests/support/interrupted_press.h"

namespace fw {
namespace {

using trelvik::testing::kAltHeld;

// One row of a table: the state the control starts from (set by the program, its events not counted), the way
// of changing it, and the value each real change leaves, in order.
struct EventRow {
  const char* name;
  std::function<void()> from;
  std::function<void()> way;
  std::vector<std::string> changes;
};

// A message box shown while a way is under way, answered OK by the user a moment later.
void CALLBACK AnswerTheMessageBoxLater(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

class ChangeEventsTableTest : public testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(0, 0, 420, 320);
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    SetActiveWindow(Form()->Handle());
    other_ = Make<TEdit>(Rect(300, 260, 400, 282));
    keys_.emplace(App());
  }
  void TearDown() override {
    keys_.reset();
    StdControlTest::TearDown();
  }
  trelvik::testing::RealKeyboard& keys() { return *keys_; }

  // The focus on the control, as after the user tabbed to it.
  void FocusOn(TWinControl* control) {
    control->SetFocus();
    ASSERT_TRUE(trelvik::testing::FocusCameTo(keys(), control->Handle())) << "the focus never came";
  }
  void FocusElsewhere() {
    other_->SetFocus();
    ASSERT_TRUE(WaitForFocus(other_->Handle()));
  }
  // A click while the focused edit's exit shows a message box (as an edit holding a text it cannot take does).
  void ClickPastAMessageBox(HWND window, int x, int y) {
    FocusElsewhere();
    other_->OnExit = [](TObject*) {
      SetTimer(nullptr, 0, 50, &AnswerTheMessageBoxLater);
      MessageBoxA(nullptr, "The value cannot be taken.", "Check", MB_OK);
    };
    PostClick(window, x, y);
    keys().Settle();
    other_->OnExit = nullptr;
  }
  // A press held on the control while a message box comes and is answered, then its release.
  void PressPastAMessageBox(HWND window, POINT at, trelvik::testing::BoxBetween between) {
    EXPECT_TRUE(trelvik::testing::PressPastAMessageBox(App(), keys(), other_, window, at, between));
  }
  void PostDoubleClick(HWND window, int x, int y) {
    trelvik::testing::PostDoubleClick(window, x, y);
    keys().Settle();
  }
  // A drag with the left button from one point of the window to another, through the queue.
  void PostDrag(HWND window, POINT from, POINT to) {
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    for (int step = 1; step <= 4; ++step) {
      const int x = from.x + (to.x - from.x) * step / 4;
      const int y = from.y + (to.y - from.y) * step / 4;
      PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    }
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    keys().Settle();
  }
  // One notch of the wheel over the window (positive: away from the user).
  void Wheel(HWND window, int notches) {
    RECT r{};
    GetWindowRect(window, &r);
    PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    keys().Settle();
  }

  // Runs each row: the events seen must be the changes the row names, each seeing its value, and the value at
  // the end the last change's (or the value it started from). A named event gives its sender (or what it
  // tells beside the value) before a space and the value.
  void Run(const std::vector<EventRow>& rows, const std::function<std::string()>& value,
           std::vector<std::string>& seen, bool named = false) {
    for (const EventRow& row : rows) {
      SCOPED_TRACE(row.name);
      row.from();
      keys().Settle();
      const std::string start = value();
      seen.clear();
      row.way();
      keys().Settle();
      EXPECT_EQ(seen, row.changes);
      const std::string& last = row.changes.empty() ? start : row.changes.back();
      EXPECT_EQ(value(), named ? last.substr(last.rfind(' ') + 1) : last);
    }
  }

  TEdit* other_ = nullptr;
  std::optional<trelvik::testing::RealKeyboard> keys_;
};

// ---- check box ----

// What one toggle by the user leaves.
TCheckBoxState Toggled(TCheckBoxState state, bool allowGrayed) {
  switch (state) {
    case cbUnchecked: return allowGrayed ? cbGrayed : cbChecked;
    case cbChecked: return cbUnchecked;
    case cbGrayed: return cbChecked;
  }
  return state;
}

TEST_F(ChangeEventsTableTest, ACheckBoxReportsEachRealChangeOfItsStateOnceWithTheStateShown) {
  auto* box = Make<TCheckBox>(Rect(10, 10, 130, 30));
  box->SetCaption("&Arm");
  std::vector<std::string> seen;
  // The state kept and the state the window shows.
  const auto value = [&] {
    return std::to_string(box->State()) + "/" + std::to_string(SendMessageA(box->Handle(), BM_GETCHECK, 0, 0));
  };
  box->OnClick = [&](TObject*) { seen.push_back(value()); };
  const auto shown = [](TCheckBoxState s) { return std::to_string(s) + "/" + std::to_string(s); };
  const auto from = [&](TCheckBoxState state, bool grayed, bool enabled) {
    return [=, this, &seen] {
      box->SetEnabled(true);
      box->SetAllowGrayed(grayed);
      box->SetState(state);
      box->SetEnabled(enabled);
      if (enabled) FocusOn(box);
      seen.clear();
    };
  };
  std::vector<EventRow> rows;
  for (const TCheckBoxState start : {cbUnchecked, cbChecked, cbGrayed}) {
    for (const bool grayed : {false, true}) {
      const TCheckBoxState once = Toggled(start, grayed);
      const TCheckBoxState twice = Toggled(once, grayed);
      rows.push_back({"click", from(start, grayed, true), [&] { PostClick(box->Handle(), 5, 8); }, {shown(once)}});
      rows.push_back({"double click", from(start, grayed, true), [&] { PostDoubleClick(box->Handle(), 5, 8); },
                      {shown(once), shown(twice)}});
      rows.push_back({"Space", from(start, grayed, true), [&] { keys().Press(VK_SPACE); }, {shown(once)}});
      rows.push_back({"Alt+accelerator", from(start, grayed, true),
                      [&] {
                        FocusElsewhere();
                        keys().Press('A', kAltHeld);
                      },
                      {shown(once)}});
      rows.push_back({"Alt+accelerator, disabled", from(start, grayed, false), [&] { keys().Press('A', kAltHeld); },
                      {}});
      for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
        rows.push_back({name, from(start, grayed, true),
                        [=, this] { PressPastAMessageBox(box->Handle(), {5, 8}, between); }, {}});
      }
      rows.push_back({"BM_CLICK from the program", from(start, grayed, true),
                      [&] { SendMessageA(box->Handle(), BM_CLICK, 0, 0); }, {shown(once)}});
      for (const TCheckBoxState target : {cbUnchecked, cbChecked, cbGrayed}) {
        const std::vector<std::string> set = target == start ? std::vector<std::string>{}
                                                             : std::vector<std::string>{shown(target)};
        rows.push_back({"State set by the program", from(start, grayed, true), [=] { box->SetState(target); }, set});
        rows.push_back({"BM_SETCHECK from the program", from(start, grayed, true),
                        [=] { SendMessageA(box->Handle(), BM_SETCHECK, static_cast<WPARAM>(target), 0); }, set});
      }
    }
  }
  Run(rows, value, seen);
}

// ---- radio buttons ----

TEST_F(ChangeEventsTableTest, RadioButtonsReportTheNewChoiceOnceAndNothingForTheChosenOne) {
  auto* panel = Make<TPanel>(Rect(10, 10, 200, 80));
  TRadioButton* radios[2] = {Make<TRadioButton>(Rect(5, 5, 150, 25), panel),
                             Make<TRadioButton>(Rect(5, 35, 150, 55), panel)};
  radios[0]->SetCaption("&North");
  radios[1]->SetCaption("&South");
  std::vector<std::string> seen;
  // Which is checked, kept and shown.
  const auto value = [&] {
    std::string v;
    for (TRadioButton* r : radios) {
      v += r->Checked() ? '1' : '0';
      v += SendMessageA(r->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
    }
    return v;
  };
  for (int i = 0; i < 2; ++i) {
    radios[i]->OnClick = [&, i](TObject*) { seen.push_back(std::to_string(i) + " " + value()); };
  }
  const auto from = [&](int chosen) {
    return [=, this, &seen] {
      radios[chosen]->SetChecked(true);
      FocusOn(radios[chosen]);
      seen.clear();
    };
  };
  const std::string northChosen = "1100";
  const std::string southChosen = "0011";
  std::vector<EventRow> rows = {
      {"a click on the chosen one", from(0), [&] { PostClick(radios[0]->Handle(), 5, 8); }, {}},
      {"a click on the other", from(0), [&] { PostClick(radios[1]->Handle(), 5, 8); }, {"1 " + southChosen}},
      {"a double click on the other", from(0), [&] { PostDoubleClick(radios[1]->Handle(), 5, 8); },
       {"1 " + southChosen}},
      {"Space on the chosen one", from(1), [&] { keys().Press(VK_SPACE); }, {}},
      {"the other's accelerator", from(0), [&] { keys().Press('S', kAltHeld); }, {"1 " + southChosen}},
      {"the chosen one's accelerator", from(1), [&] { keys().Press('S', kAltHeld); }, {}},
      {"Checked set on the chosen one", from(0), [&] { radios[0]->SetChecked(true); }, {}},
      {"Checked set on the other", from(0), [&] { radios[1]->SetChecked(true); }, {"1 " + southChosen}},
      {"BM_SETCHECK on the other", from(1),
       [&] { SendMessageA(radios[0]->Handle(), BM_SETCHECK, BST_CHECKED, 0); }, {"0 " + northChosen}},
      {"BM_SETCHECK on the chosen one", from(1),
       [&] { SendMessageA(radios[1]->Handle(), BM_SETCHECK, BST_CHECKED, 0); }, {}},
  };
  // A press on the other that a message box came between chooses nothing, whatever its release.
  for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
    rows.push_back({name, from(0), [=, this] { PressPastAMessageBox(radios[1]->Handle(), {5, 8}, between); }, {}});
  }
  // Each event names the button that raised it before the state.
  Run(rows, value, seen, true);
}

// ---- radio group ----

TEST_F(ChangeEventsTableTest, ARadioGroupReportsEachChangeOfItsIndexOnce) {
  auto* group = Make<TRadioGroup>(Rect(10, 10, 200, 110));
  group->SetCaption("Side");
  for (const char* item : {"Left", "Centre", "Right"}) group->Items()->Add(item);
  std::vector<std::string> seen;
  // The index and which buttons show a check.
  const auto value = [&] {
    std::string v = std::to_string(group->ItemIndex()) + ":";
    for (int i = 0; i < 3; ++i) {
      v += SendMessageA(group->Buttons(i)->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
    }
    return v;
  };
  group->OnClick = [&](TObject*) { seen.push_back(value()); };
  const auto shown = [](int index) {
    std::string v = std::to_string(index) + ":";
    for (int i = 0; i < 3; ++i) v += i == index ? '1' : '0';
    return v;
  };
  const auto from = [&](int index) {
    return [=, this, &seen] {
      group->SetItemIndex(index);
      FocusElsewhere();
      seen.clear();
    };
  };
  const auto click = [&](int index) { return [=, this] { PostClick(group->Buttons(index)->Handle(), 5, 8); }; };
  std::vector<EventRow> rows = {
      {"a click on the chosen item", from(1), click(1), {}},
      {"a click on another item", from(1), click(2), {shown(2)}},
      {"a click on an item, none chosen", from(-1), click(0), {shown(0)}},
      {"a double click on another item", from(0), [&] { PostDoubleClick(group->Buttons(2)->Handle(), 5, 8); },
       {shown(2)}},
      {"Space on the chosen item", from(2),
       [&] {
         FocusOn(group->Buttons(2));
         keys().Press(VK_SPACE);
       },
       {}},
      {"ItemIndex set to the chosen item", from(1), [&] { group->SetItemIndex(1); }, {}},
      {"ItemIndex set to another item", from(1), [&] { group->SetItemIndex(0); }, {shown(0)}},
      {"ItemIndex set to none", from(1), [&] { group->SetItemIndex(-1); }, {shown(-1)}},
      {"ItemIndex set to none, none chosen", from(-1), [&] { group->SetItemIndex(-1); }, {}},
  };
  for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
    rows.push_back(
        {name, from(1), [=, this] { PressPastAMessageBox(group->Buttons(2)->Handle(), {5, 8}, between); }, {}});
  }
  Run(rows, value, seen);
}

// ---- list box and check list box ----

// The items of the lists below: a letter each leads to one item but 'a', which two share.
const char* const kFruit[] = {"Apple", "Banana", "Cherry", "apricot", "Damson", "Elder", "Fig", "Grape"};
constexpr int kFruitCount = 8;

// Where the list box's selection goes for a key, by the rules of a list: a line up or down, a page of the
// lines shown, the ends; a letter to the next item after the selection that starts with it (any case).
int ListKeyTarget(int selected, int key, int pageLines) {
  switch (key) {
    case VK_UP: return selected <= 0 ? 0 : selected - 1;
    case VK_DOWN: return selected < 0 ? 0 : std::min(selected + 1, kFruitCount - 1);
    case VK_HOME: return 0;
    case VK_END: return kFruitCount - 1;
    case VK_NEXT: return std::min(std::max(selected, 0) + pageLines - 1, kFruitCount - 1);
    case VK_PRIOR: return std::max(selected - (pageLines - 1), 0);
    default: break;
  }
  for (int step = 1; step <= kFruitCount; ++step) {
    const int i = (selected + step) % kFruitCount;
    if (std::toupper(static_cast<unsigned char>(kFruit[i][0])) == key) return i;
  }
  return selected;
}

TEST_F(ChangeEventsTableTest, AListBoxReportsEachNewSelectionByTheUserOnce) {
  auto* list = Make<TListBox>(Rect(10, 10, 150, 94));
  for (const char* item : kFruit) list->Items()->Add(item);
  const int itemHeight = static_cast<int>(SendMessageA(list->Handle(), LB_GETITEMHEIGHT, 0, 0));
  RECT client{};
  GetClientRect(list->Handle(), &client);
  const int pageLines = client.bottom / itemHeight;
  std::vector<std::string> seen;
  const auto value = [&] { return std::to_string(list->ItemIndex()); };
  list->OnClick = [&](TObject*) { seen.push_back(value()); };
  const auto from = [&](int index, bool enabled) {
    return [=, this, &seen] {
      list->SetEnabled(true);
      list->SetTopIndex(0);
      list->SetItemIndex(index);
      list->SetTopIndex(0);
      list->SetEnabled(enabled);
      if (enabled) FocusOn(list);
      seen.clear();
    };
  };
  const auto changes = [](int before, int after) {
    return after == before ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(after)};
  };
  const auto clickOn = [&, itemHeight](int index) {
    return [=, this] { PostClick(list->Handle(), 20, index * itemHeight + itemHeight / 2); };
  };
  std::vector<EventRow> rows;
  for (const int start : {-1, 0, 1, 3, kFruitCount - 1}) {
    // With nothing selected the keys start from the item the focus rectangle is on, which the list keeps.
    for (const int key : {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_NEXT, VK_PRIOR, int{'A'}, int{'B'}, int{'Z'}}) {
      if (start < 0) break;
      rows.push_back({"a key", from(start, true), [=, this] { keys().Press(key); },
                      changes(start, ListKeyTarget(start, key, pageLines))});
    }
    if (start >= 0 && start < pageLines) {
      rows.push_back({"a click on the chosen item", from(start, true), clickOn(start), {}});
      rows.push_back({"a double click on the chosen item", from(start, true),
                      [=, this] { PostDoubleClick(list->Handle(), 20, start * itemHeight + itemHeight / 2); }, {}});
    }
    const int other = start == 2 ? 1 : 2;
    rows.push_back({"a click on another item", from(start, true), clickOn(other), changes(start, other)});
    rows.push_back({"Down, disabled", from(start, false), [this] { keys().Press(VK_DOWN); }, {}});
    rows.push_back({"a click past a message box", from(start, true),
                    [=, this] { ClickPastAMessageBox(list->Handle(), 20, other * itemHeight + itemHeight / 2); },
                    changes(start, other)});
    rows.push_back({"a drag across items", from(start, true),
                    [=, this] {
                      PostDrag(list->Handle(), {20, itemHeight / 2}, {20, 2 * itemHeight + itemHeight / 2});
                    },
                    // Each item the drag passes over is chosen in turn: the first, the second, the third.
                    [&] {
                      std::vector<std::string> v;
                      for (int i = 0; i <= 2; ++i) {
                        if (i != (v.empty() ? start : std::stoi(v.back()))) v.push_back(std::to_string(i));
                      }
                      return v;
                    }()});
    rows.push_back({"the wheel", from(start, true), [=, this] { Wheel(list->Handle(), -1); }, {}});
    // The program's choices report nothing: the program knows what it chose.
    rows.push_back({"ItemIndex set by the program", from(start, true), [=] { list->SetItemIndex(other); }, {}});
    rows.push_back({"LB_SETCURSEL from the program", from(start, true),
                    [=] { SendMessageA(list->Handle(), LB_SETCURSEL, static_cast<WPARAM>(other), 0); }, {}});
  }
  for (const EventRow& row : rows) {
    SCOPED_TRACE(row.name);
    row.from();
    keys().Settle();
    const int start = list->ItemIndex();
    seen.clear();
    row.way();
    keys().Settle();
    EXPECT_EQ(seen, row.changes) << "from " << start;
    if (!row.changes.empty()) {
      EXPECT_EQ(value(), row.changes.back()) << "from " << start;
    }
  }
}

TEST_F(ChangeEventsTableTest, ACheckListBoxReportsEachToggleOfAnItemOnce) {
  auto* list = Make<TCheckListBox>(Rect(10, 10, 150, 94));
  for (int i = 0; i < 4; ++i) list->Items()->Add(kFruit[i]);
  const int h = list->ItemHeight();
  std::vector<std::string> seen;
  std::vector<std::string> selections;
  const auto value = [&] {
    std::string v;
    for (int i = 0; i < 4; ++i) v += std::to_string(list->State(i));
    return v;
  };
  list->OnClickCheck = [&](TObject*) { seen.push_back(value()); };
  list->OnClick = [&](TObject*) { selections.push_back(std::to_string(list->ItemIndex())); };
  const auto from = [&](const char* states, int selected, bool grayed, bool enabled) {
    return [=, this, &seen, &selections] {
      list->SetEnabled(true);
      list->SetAllowGrayed(grayed);
      for (int i = 0; i < 4; ++i) list->SetState(i, static_cast<TCheckBoxState>(states[i] - '0'));
      list->SetItemIndex(selected);
      list->SetEnabled(enabled);
      if (enabled) FocusOn(list);
      seen.clear();
      selections.clear();
    };
  };
  const auto box = [=](int index) { return POINT{h / 2, index * h + h / 2}; };
  const std::vector<EventRow> rows = {
      {"a click on an item's box", from("0000", 0, false, true),
       [&] { PostClick(list->Handle(), box(1).x, box(1).y); }, {"0100"}},
      {"a click on a checked item's box", from("0100", 1, false, true),
       [&] { PostClick(list->Handle(), box(1).x, box(1).y); }, {"0000"}},
      {"a click on an item's box, grayed allowed", from("0100", 0, true, true),
       [&] { PostClick(list->Handle(), box(2).x, box(2).y); }, {"0120"}},
      {"a double click on an item's box", from("0000", 2, false, true),
       [&] { PostDoubleClick(list->Handle(), box(2).x, box(2).y); }, {"0010", "0000"}},
      {"a click on an item's text", from("0000", 0, false, true), [&] { PostClick(list->Handle(), 80, box(2).y); },
       {}},
      {"Space", from("1000", 0, false, true), [&] { keys().Press(VK_SPACE); }, {"0000"}},
      // The item the focus rectangle is on (the first) is the one Space steps.
      {"Space, none selected", from("1000", -1, false, true), [&] { keys().Press(VK_SPACE); }, {"0000"}},
      {"Down", from("1000", 0, false, true), [&] { keys().Press(VK_DOWN); }, {}},
  };
  Run(rows, value, seen);
  // A state set by the program is no click.
  from("0000", 0, false, true)();
  list->SetChecked(3, true);
  EXPECT_EQ(value(), "0001");
  EXPECT_TRUE(seen.empty());
}

// ---- track bar ----

TEST_F(ChangeEventsTableTest, ATrackBarReportsEachMoveOfItsPositionOnce) {
  auto* bar = Make<TTrackBar>(Rect(10, 10, 230, 55));
  bar->SetMax(10);
  bar->SetLineSize(1);
  bar->SetPageSize(3);
  std::vector<std::string> seen;
  // The position kept and the position the window shows.
  const auto value = [&] {
    return std::to_string(bar->Position()) + "/" + std::to_string(SendMessageA(bar->Handle(), TBM_GETPOS, 0, 0));
  };
  bar->OnChange = [&](TObject*) { seen.push_back(value()); };
  const auto at = [](int position) { return std::to_string(position) + "/" + std::to_string(position); };
  const auto from = [&](int position, bool enabled) {
    return [=, this, &seen] {
      bar->SetEnabled(true);
      bar->SetMax(10);
      bar->SetMin(0);
      bar->SetPosition(position);
      bar->SetEnabled(enabled);
      if (enabled) FocusOn(bar);
      seen.clear();
    };
  };
  const auto moved = [&](int before, int after) {
    after = std::clamp(after, 0, 10);
    return after == before ? std::vector<std::string>{} : std::vector<std::string>{at(after)};
  };
  std::vector<EventRow> rows;
  for (const int start : {0, 5, 10}) {
    const auto press = [=, this](WORD key) { return [=, this] { keys().Press(key); }; };
    rows.push_back({"Right", from(start, true), press(VK_RIGHT), moved(start, start + 1)});
    rows.push_back({"Left", from(start, true), press(VK_LEFT), moved(start, start - 1)});
    rows.push_back({"Page Down", from(start, true), press(VK_NEXT), moved(start, start + 3)});
    rows.push_back({"Page Up", from(start, true), press(VK_PRIOR), moved(start, start - 3)});
    rows.push_back({"Home", from(start, true), press(VK_HOME), moved(start, 0)});
    rows.push_back({"End", from(start, true), press(VK_END), moved(start, 10)});
    rows.push_back({"Right, disabled", from(start, false), press(VK_RIGHT), {}});
    // A range set by the program that leaves the position outside moves it to the range's end.
    rows.push_back(
        {"Min set past the position", from(start, true), [=] { bar->SetMin(7); }, moved(start, std::max(start, 7))});
    rows.push_back(
        {"Max set below the position", from(start, true), [=] { bar->SetMax(3); }, moved(start, std::min(start, 3))});
    for (const int target : {start, 3, 42}) {
      rows.push_back({"Position set by the program", from(start, true), [=] { bar->SetPosition(target); },
                      moved(start, target)});
      rows.push_back({"TBM_SETPOS from the program", from(start, true),
                      [=] { SendMessageA(bar->Handle(), TBM_SETPOS, TRUE, std::clamp(target, 0, 10)); },
                      moved(start, target)});
    }
  }
  Run(rows, value, seen);

  // The thumb dragged from the middle to the far end: each position it passes is one change, the last the end.
  from(5, true)();
  RECT thumb{};
  SendMessageA(bar->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  RECT channel{};
  SendMessageA(bar->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const int y = (thumb.top + thumb.bottom) / 2;
  PostDrag(bar->Handle(), {(thumb.left + thumb.right) / 2, y}, {channel.right + 20, y});
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), at(10));
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "an event with no change";
  EXPECT_EQ(value(), at(10));
}

// ---- scroll bar ----

TEST_F(ChangeEventsTableTest, AScrollBarReportsEachMoveOfItsPositionOnce) {
  auto* bar = Make<TScrollBar>(Rect(10, 10, 250, 27));
  bar->SetParams(0, 0, 50);
  bar->SetSmallChange(2);
  bar->SetLargeChange(10);
  std::vector<std::string> seen;
  const auto value = [&] {
    return std::to_string(bar->Position()) + "/" + std::to_string(GetScrollPos(bar->Handle(), SB_CTL));
  };
  bar->OnChange = [&](TObject*) { seen.push_back(value()); };
  const auto at = [](int position) { return std::to_string(position) + "/" + std::to_string(position); };
  const auto from = [&](int position) {
    return [=, this, &seen] {
      bar->SetPosition(position);
      FocusOn(bar);
      seen.clear();
    };
  };
  const auto moved = [&](int before, int after) {
    after = std::clamp(after, 0, 50);
    return after == before ? std::vector<std::string>{} : std::vector<std::string>{at(after)};
  };
  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  std::vector<EventRow> rows;
  for (const int start : {0, 25, 50}) {
    const auto press = [=, this](WORD key) { return [=, this] { keys().Press(key); }; };
    rows.push_back({"Right", from(start), press(VK_RIGHT), moved(start, start + 2)});
    rows.push_back({"Left", from(start), press(VK_LEFT), moved(start, start - 2)});
    rows.push_back({"Page Down", from(start), press(VK_NEXT), moved(start, start + 10)});
    rows.push_back({"Page Up", from(start), press(VK_PRIOR), moved(start, start - 10)});
    rows.push_back({"Home", from(start), press(VK_HOME), moved(start, 0)});
    rows.push_back({"End", from(start), press(VK_END), moved(start, 50)});
    rows.push_back({"a click on the right arrow", from(start),
                    [=, this] { PostClick(bar->Handle(), bar->Width() - arrow / 2, 8); }, moved(start, start + 2)});
    for (const int target : {start, 20}) {
      rows.push_back({"Position set by the program", from(start), [=] { bar->SetPosition(target); },
                      moved(start, target)});
      rows.push_back({"SBM_SETPOS from the program", from(start),
                      [=] { SendMessageA(bar->Handle(), SBM_SETPOS, static_cast<WPARAM>(target), TRUE); },
                      moved(start, target)});
    }
  }
  Run(rows, value, seen);
}

// ---- up-down with its buddy ----

TEST_F(ChangeEventsTableTest, AnUpDownReportsEachStepOnceAndItsBuddyEachNewText) {
  // One pair for the mouse and one for the keys: after a click on an arrow the platform's up-down takes a later
  // arrow key in its buddy for a press it repeats a moment later.
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "keys" : "clicks");
    auto* edit = Make<TEdit>(Rect(10, byKeys ? 40 : 10, 80, byKeys ? 61 : 31));
    auto* upDown = Make<TUpDown>(Rect(80, byKeys ? 40 : 10, 97, byKeys ? 61 : 31));
    upDown->SetMin(0);
    upDown->SetMax(20);
    upDown->SetIncrement(5);
    upDown->SetAssociate(edit);
    std::vector<std::string> seen;
    const auto value = [&] { return std::to_string(upDown->Position()) + "/" + edit->Text(); };
    upDown->OnClick = [&](TObject*, TUDBtnType button) {
      seen.push_back(std::string(button == btNext ? "up " : "down ") + value());
    };
    edit->OnChange = [&](TObject*) { seen.push_back("text " + value()); };
    const auto from = [&](int position) {
      return [=, this, &seen] {
        upDown->SetPosition(position);
        FocusOn(edit);
        seen.clear();
      };
    };
    // A step by the user: the text shows the new position, then the up-down tells the step; none past an end.
    const auto step = [](int before, int delta) {
      const int after = std::clamp(before + delta, 0, 20);
      if (after == before) return std::vector<std::string>{};
      const std::string v = std::to_string(after) + "/" + std::to_string(after);
      return std::vector<std::string>{"text " + v, (delta > 0 ? "up " : "down ") + v};
    };
    const auto clickArrow = [&](bool up) {
      return [=, this] { PostClick(upDown->Handle(), upDown->Width() / 2, up ? 4 : upDown->Height() - 4); };
    };
    std::vector<EventRow> rows;
    for (const int start : {0, 10, 20}) {
      if (byKeys) {
        rows.push_back({"Up in the buddy", from(start), [&] { keys().Press(VK_UP); }, step(start, 5)});
        rows.push_back({"Down in the buddy", from(start), [&] { keys().Press(VK_DOWN); }, step(start, -5)});
      } else {
        rows.push_back({"a click on the up arrow", from(start), clickArrow(true), step(start, 5)});
        rows.push_back({"a click on the down arrow", from(start), clickArrow(false), step(start, -5)});
      }
      rows.push_back(
          {"Position set by the program to the same", from(start), [=] { upDown->SetPosition(start); }, {}});
    }
    rows.push_back({"Position set by the program to another", from(10), [=] { upDown->SetPosition(15); },
                    {"text 15/15"}});
    Run(rows, value, seen, true);
  }
}

// ---- push buttons ----

// A push button clicks for a press and its release on it with nothing between, and for Space; a press a message
// box came between is no click, whatever its release (a window-less speed button takes no focus, so no edit's
// exit comes between its press and its release).
TEST_F(ChangeEventsTableTest, APushButtonClicksOnceForAWholeClickAndNeverForAPressABoxCameBetween) {
  struct Pushed {
    const char* name;
    TControl* control;
    HWND window;  // the window the mouse presses: the control's, or its parent's for a window-less one
    POINT at;
    TWinControl* focused;  // the control Space reaches; null for a window-less one
  };
  auto* button = Make<TButton>(Rect(10, 10, 110, 40));
  auto* bitButton = Make<TBitBtn>(Rect(10, 50, 110, 80));
  auto* speedButton = Make<TSpeedButton>(Rect(10, 90, 40, 115));
  const Pushed pushed[] = {
      {"button", button, button->Handle(), {20, 10}, button},
      {"bitmap button", bitButton, bitButton->Handle(), {20, 10}, bitButton},
      {"speed button", speedButton, Form()->Handle(), {20, 100}, nullptr},
  };
  std::vector<std::string> seen;
  int clicks = 0;
  for (const Pushed& p : pushed) {
    SCOPED_TRACE(p.name);
    p.control->OnClick = [&](TObject*) { seen.push_back(std::to_string(++clicks)); };
    const auto from = [&, this] {
      clicks = 0;
      if (p.focused != nullptr) {
        FocusOn(p.focused);
      } else {
        FocusElsewhere();
      }
      seen.clear();
    };
    std::vector<EventRow> rows = {
        {"a click", from, [&, this] { trelvik::testing::RealMouse(App()).Click(p.window, p.at); }, {"1"}},
    };
    if (p.focused != nullptr) rows.push_back({"Space", from, [&, this] { keys().Press(VK_SPACE); }, {"1"}});
    for (const auto& [between, name] : trelvik::testing::kBoxesBetween) {
      if (between == trelvik::testing::BoxBetween::kTheFocusedEditsExit && p.focused == nullptr) continue;
      rows.push_back({name, from, [=, this] { PressPastAMessageBox(p.window, p.at, between); }, {}});
    }
    Run(rows, [&] { return std::to_string(clicks); }, seen);
    p.control->OnClick = nullptr;
  }
}

// ---- speed buttons of a group ----

TEST_F(ChangeEventsTableTest, SpeedButtonsOfAGroupReportAClickOnlyWhenTheirDownChanged) {
  TSpeedButton* buttons[3] = {};
  std::vector<std::string> seen;
  const auto value = [&] {
    std::string v;
    for (TSpeedButton* b : buttons) v += b->Down() ? '1' : '0';
    return v;
  };
  for (int i = 0; i < 3; ++i) {
    buttons[i] = Make<TSpeedButton>(Bounds(10 + 30 * i, 10, 25, 25));
    buttons[i]->SetGroupIndex(1);
    buttons[i]->OnClick = [&, i](TObject*) { seen.push_back(std::to_string(i) + " " + value()); };
  }
  const auto from = [&](int down, bool allowAllUp) {
    return [=, this, &seen] {
      buttons[0]->SetAllowAllUp(true);
      for (TSpeedButton* b : buttons) b->SetDown(false);
      if (down >= 0) buttons[down]->SetDown(true);
      buttons[0]->SetAllowAllUp(allowAllUp);
      for (TSpeedButton* b : buttons) b->SetEnabled(true);
      seen.clear();
    };
  };
  const auto click = [&](int i) { return [=, this] { PostClick(Form()->Handle(), 10 + 30 * i + 12, 22); }; };
  const auto doubleClick = [&](int i) {
    return [=, this] { PostDoubleClick(Form()->Handle(), 10 + 30 * i + 12, 22); };
  };
  const std::vector<EventRow> rows = {
      {"a click on an up button", from(0, false), click(1), {"1 010"}},
      {"a click on an up button, none down", from(-1, false), click(2), {"2 001"}},
      {"a click on the down button", from(1, false), click(1), {}},
      {"a click on the down button, all may be up", from(1, true), click(1), {"1 000"}},
      {"a double click on an up button", from(0, false), doubleClick(1), {"1 010"}},
      {"a double click on an up button, all may be up", from(0, true), doubleClick(1), {"1 010", "1 000"}},
      {"a click on a disabled button", from(0, false),
       [&] {
         buttons[1]->SetEnabled(false);
         click(1)();
       },
       {}},
  };
  Run(rows, value, seen, true);
  // The program's Down is no click.
  from(0, false)();
  buttons[2]->SetDown(true);
  EXPECT_EQ(value(), "001");
  EXPECT_TRUE(seen.empty());
}

// ---- combo box, each style ----

// The combo's items: the letter of each leads to one item.
const char* const kDrinks[] = {"Cocoa", "Milk", "Tea", "Water"};
constexpr int kDrinkCount = 4;

TEST_F(ChangeEventsTableTest, AComboBoxOfEachStyleReportsEachNewChoiceOrTextOnce) {
  for (const TComboBoxStyle style : {csDropDownList, csDropDown, csSimple}) {
    SCOPED_TRACE(style);
    auto* combo = Make<TComboBox>(Rect(10, 10, 160, style == csSimple ? 110 : 31));
    combo->SetStyle(style);
    for (const char* item : kDrinks) combo->Items()->Add(item);
    std::vector<std::string> seen;
    const auto value = [&] { return std::to_string(combo->ItemIndex()) + "|" + combo->Text(); };
    combo->OnClick = [&](TObject*) { seen.push_back("click " + value()); };
    combo->OnChange = [&](TObject*) { seen.push_back("change " + value()); };
    // How the user left the list, opened by Alt+Down, before the way: not opened at all, Escape, Enter, or a
    // click away from the combo box.
    enum class ListLeft { NotOpened, ByEscape, ByEnter, ByAClickAway };
    ListLeft left = ListLeft::NotOpened;
    const auto from = [&](int index, bool enabled) {
      return [=, this, &seen] {
        combo->SetEnabled(true);
        combo->SetDroppedDown(false);
        combo->SetItemIndex(index);
        combo->SetEnabled(enabled);
        if (enabled) FocusOn(combo);
        if (enabled && left != ListLeft::NotOpened) {
          keys().Press(VK_DOWN, kAltHeld);
          if (left == ListLeft::ByEscape) keys().Press(VK_ESCAPE);
          if (left == ListLeft::ByEnter) keys().Press(VK_RETURN);
          if (left == ListLeft::ByAClickAway) trelvik::testing::RealMouse(App()).Click(Form()->Handle(), {300, 150});
          EXPECT_FALSE(combo->DroppedDown());
          EXPECT_EQ(combo->ItemIndex(), index) << "the list left changed the choice";
        }
        // The edit part's text selected, as after the user tabbed to it.
        if (style != csDropDownList) SendMessageA(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        seen.clear();
      };
    };
    // A pick of another item: OnClick, then OnChange (no OnSelect is assigned), each seeing the item in place.
    const auto picked = [](int before, int after) {
      after = std::clamp(after, 0, kDrinkCount - 1);
      if (after == before) return std::vector<std::string>{};
      const std::string v = std::to_string(after) + "|" + kDrinks[after];
      return std::vector<std::string>{"click " + v, "change " + v};
    };
    const auto press = [this](WORD key, unsigned held = trelvik::testing::kNoKeyHeld) {
      return [=, this] { keys().Press(key, held); };
    };
    // Every way from each state the list was left in before (a combo box without a list: none).
    std::vector<ListLeft> lefts{ListLeft::NotOpened};
    if (style != csSimple) lefts.insert(lefts.end(), {ListLeft::ByEscape, ListLeft::ByEnter, ListLeft::ByAClickAway});
    for (const ListLeft listLeft : lefts) {
    left = listLeft;
    SCOPED_TRACE("the list left " + std::to_string(static_cast<int>(left)));
    std::vector<EventRow> rows;
    // From a list left before, the item inside the list: the ends are the fresh state's.
    const std::vector<int> starts =
        left == ListLeft::NotOpened ? std::vector<int>{0, 2, kDrinkCount - 1} : std::vector<int>{2};
    for (const int start : starts) {
      rows.push_back({"Down", from(start, true), press(VK_DOWN), picked(start, start + 1)});
      rows.push_back({"Up", from(start, true), press(VK_UP), picked(start, start - 1)});
      if (style == csDropDownList) {
        // Home and End move the choice of a list; in an edit part they move the caret.
        rows.push_back({"Home", from(start, true), press(VK_HOME), picked(start, 0)});
        rows.push_back({"End", from(start, true), press(VK_END), picked(start, kDrinkCount - 1)});
        rows.push_back({"the letter of the chosen item", from(start, true), press(WORD(kDrinks[start][0])), {}});
        rows.push_back({"the letter of another item", from(start, true), press('M'), picked(start, 1)});
      }
      if (style != csSimple) {
        rows.push_back({"opened and left by Enter", from(start, true),
                        [this] {
                          keys().Press(VK_DOWN, kAltHeld);
                          keys().Press(VK_RETURN);
                        },
                        {}});
        rows.push_back({"opened and left by Escape", from(start, true),
                        [this] {
                          keys().Press(VK_DOWN, kAltHeld);
                          keys().Press(VK_ESCAPE);
                        },
                        {}});
        rows.push_back({"opened, Down, Enter", from(start, true),
                        [this] {
                          keys().Press(VK_DOWN, kAltHeld);
                          keys().Press(VK_DOWN);
                          keys().Press(VK_RETURN);
                        },
                        picked(start, start + 1)});
      }
      rows.push_back({"ItemIndex set by the program", from(start, true), [=] { combo->SetItemIndex(start); }, {}});
      rows.push_back({"CB_SETCURSEL to the chosen item", from(start, true),
                      [=] { SendMessageA(combo->Handle(), CB_SETCURSEL, static_cast<WPARAM>(start), 0); }, {}});
      rows.push_back({"Down, disabled", from(start, false), press(VK_DOWN), {}});
    }
    if (style != csDropDownList) {
      // A paste over the chosen item's text: the same text is no change and keeps the item chosen; the text
      // in another case is a new text, no item's.
      for (const int start : {0, 2}) {
        rows.push_back({"a paste of the chosen item's own text", from(start, true),
                        [this, start] {
                          Clipboard()->SetAsText(kDrinks[start]);
                          keys().Press('V', trelvik::testing::kCtrlHeld);
                        },
                        {}});
      }
      rows.push_back({"a paste of the chosen item's text in another case", from(1, true),
                      [this] {
                        Clipboard()->SetAsText("MILK");
                        keys().Press('V', trelvik::testing::kCtrlHeld);
                      },
                      {"change -1|MILK"}});
      // Typing in the edit part: each character that changes the text is one change, none a pick. The rows
      // start from a text the program wrote, no item chosen (what the platform keeps as the chosen item while
      // the text is edited is its own affair).
      const auto fromText = [&](const char* text) {
        return [=, this, &seen] {
          from(-1, true)();
          combo->SetText(text);
          SendMessageA(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
          seen.clear();
        };
      };
      rows.push_back({"a letter typed over the selected text", fromText("Milk"), [this] { keys().Type("x"); },
                      {"change -1|x"}});
      rows.push_back({"the text retyped", fromText("Milk"), [this] { keys().Type("Milk"); },
                      {"change -1|M", "change -1|Mi", "change -1|Mil", "change -1|Milk"}});
      rows.push_back({"a paste of the text it holds", fromText("Milk"),
                      [this] {
                        Clipboard()->SetAsText("Milk");
                        keys().Press('V', trelvik::testing::kCtrlHeld);
                      },
                      {}});
      rows.push_back({"a paste of another text, then undo", fromText("Milk"),
                      [this] {
                        Clipboard()->SetAsText("Tea");
                        keys().Press('V', trelvik::testing::kCtrlHeld);
                        keys().Press('Z', trelvik::testing::kCtrlHeld);
                      },
                      {"change -1|Tea", "change -1|Milk"}});
    }
    Run(rows, value, seen, true);
    }
    combo->Free();
  }
}

// ---- edit, memo and mask edit ----

enum class TextControl { Edit, Memo, MaskEdit };

TEST_F(ChangeEventsTableTest, AnEditMemoOrMaskEditReportsEachChangeOfItsTextOnce) {
  for (const TextControl kind : {TextControl::Edit, TextControl::Memo, TextControl::MaskEdit}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TCustomEdit* edit = nullptr;
    switch (kind) {
      case TextControl::Edit: edit = Make<TEdit>(Rect(10, 10, 160, 31)); break;
      case TextControl::Memo: edit = Make<TMemo>(Rect(10, 10, 160, 80)); break;
      case TextControl::MaskEdit: edit = Make<TMaskEdit>(Rect(10, 10, 160, 31)); break;
    }
    std::vector<std::string> seen;
    const auto value = [&] { return edit->Text(); };
    edit->OnChange = [&](TObject*) { seen.push_back(value()); };
    const auto from = [&](const char* text, bool readOnly) {
      return [=, this, &seen] {
        edit->SetReadOnly(false);
        edit->SetText(text);
        edit->SetReadOnly(readOnly);
        FocusOn(edit);
        edit->SelectAll();
        seen.clear();
      };
    };
    const auto paste = [this](const char* text) {
      return [=, this] {
        Clipboard()->SetAsText(text);
        keys().Press('V', trelvik::testing::kCtrlHeld);
      };
    };
    std::vector<EventRow> rows = {
        {"a letter over the selection", from("abc", false), [this] { keys().Type("x"); }, {"x"}},
        {"the same text retyped", from("ab", false), [this] { keys().Type("ab"); }, {"a", "ab"}},
        {"a letter, read-only", from("abc", true), [this] { keys().Type("x"); }, {}},
        {"Backspace", from("abc", false), [this] { keys().Press(VK_BACK); }, {""}},
        {"Backspace in an empty text", from("", false), [this] { keys().Press(VK_BACK); }, {}},
        {"Delete, read-only", from("abc", true), [this] { keys().Press(VK_DELETE); }, {}},
        {"a paste of the text it holds", from("abc", false), paste("abc"), {}},
        {"a paste of another text", from("abc", false), paste("xyz"), {"xyz"}},
        {"a paste of the text in another case", from("abc", false), paste("ABC"), {"ABC"}},
        {"a paste, read-only", from("abc", true), paste("xyz"), {}},
        {"a cut", from("abc", false), [this] { keys().Press('X', trelvik::testing::kCtrlHeld); }, {""}},
        {"a cut, read-only", from("abc", true), [this] { keys().Press('X', trelvik::testing::kCtrlHeld); }, {}},
        {"a paste, then undo", from("abc", false),
         [&, this] {
           paste("xyz")();
           keys().Press('Z', trelvik::testing::kCtrlHeld);
         },
         {"xyz", "abc"}},
        {"the text set by the program to the same", from("abc", false), [&] { edit->SetText("abc"); }, {}},
        {"the text set by the program to another", from("abc", false), [&] { edit->SetText("xyz"); }, {"xyz"}},
        {"the text set in another case", from("abc", false), [&] { edit->SetText("ABC"); }, {"ABC"}},
        {"WM_SETTEXT from the program to the same", from("abc", false),
         [&] { SendMessageA(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("abc")); }, {}},
    };
    rows.push_back({"another window's WM_SETTEXT to another text", from("abc", false),
                    [&] { SendMessageA(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("xyz")); }, {"xyz"}});
    rows.push_back({"another window's WM_SETTEXT, read-only", from("abc", true),
                    [&] { SendMessageA(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("xyz")); }, {"xyz"}});
    Run(rows, value, seen);
    edit->Free();
  }
}

// ---- date-time picker ----

TEST_F(ChangeEventsTableTest, ADateTimePickerReportsEachChangeOfItsDateByTheUserOnce) {
  auto* picker = Make<TDateTimePicker>(Rect(10, 10, 200, 31));
  picker->SetFormat("dd'.'MM'.'yyyy");
  std::vector<std::string> seen;
  // The date kept and the date the window shows.
  const auto value = [&] {
    SYSTEMTIME st{};
    SendMessageA(picker->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    char shown[16];
    wsprintfA(shown, "%02u.%02u.%04u", st.wDay, st.wMonth, st.wYear);
    return FormatDateTime("dd.mm.yyyy", picker->DateTime()) + "/" + shown;
  };
  picker->OnChange = [&](TObject*) { seen.push_back(value()); };
  const auto on = [](const char* date) { return std::string(date) + "/" + date; };
  // How the user left the calendar, opened by Alt+Down, before the way: not opened at all, Escape, Enter (on the
  // day it opened on), or a click away from the picker. Leaving it so changes nothing.
  enum class CalendarLeft { NotOpened, ByEscape, ByEnter, ByAClickAway };
  CalendarLeft left = CalendarLeft::NotOpened;
  const auto from = [&](int day) {
    return [=, this, &seen] {
      picker->SetDateTime(EncodeDate(2026, 3, day));
      FocusOn(picker);
      if (left != CalendarLeft::NotOpened) {
        const std::string before = value();
        seen.clear();
        keys().Press(VK_DOWN, kAltHeld);
        if (left == CalendarLeft::ByEscape) keys().Press(VK_ESCAPE);
        if (left == CalendarLeft::ByEnter) keys().Press(VK_RETURN);
        if (left == CalendarLeft::ByAClickAway) trelvik::testing::RealMouse(App()).Click(Form()->Handle(), {300, 200});
        EXPECT_EQ(value(), before) << "leaving the calendar changed the date";
        EXPECT_TRUE(seen.empty()) << "leaving the calendar told a change";
      }
      FocusElsewhere();  // the picker chooses no field until the keys do
      FocusOn(picker);
      seen.clear();
    };
  };
  const auto press = [this](WORD key) { return [=, this] { keys().Press(key); }; };
  // An arrow steps the field chosen: the day, the first, chosen by Right.
  const auto onTheDay = [this](WORD key) {
    return [=, this] {
      keys().Press(VK_RIGHT);
      keys().Press(key);
    };
  };
  for (const CalendarLeft calendarLeft :
       {CalendarLeft::NotOpened, CalendarLeft::ByEscape, CalendarLeft::ByEnter, CalendarLeft::ByAClickAway}) {
  left = calendarLeft;
  SCOPED_TRACE("the calendar left " + std::to_string(static_cast<int>(left)));
  const std::vector<EventRow> rows = {
      {"Up on the day", from(14), onTheDay(VK_UP), {on("15.03.2026")}},
      {"Down on the day", from(14), onTheDay(VK_DOWN), {on("13.03.2026")}},
      {"Right, no change", from(14), press(VK_RIGHT), {}},
      {"Enter", from(14), press(VK_RETURN), {}},
      {"the day typed over itself", from(14),
       [this] {
         keys().Press(VK_RIGHT);
         keys().Type("14");
       },
       {}},
      {"another day typed", from(14),
       [this] {
         keys().Press(VK_RIGHT);
         keys().Type("21");
       },
       {on("21.03.2026")}},
      {"the date set by the program to the same", from(14), [=] { picker->SetDateTime(EncodeDate(2026, 3, 14)); },
       {}},
  };
  Run(rows, value, seen);
  }
  left = CalendarLeft::NotOpened;
  // The program's dates report nothing, whichever way they come; what the window shows is the date kept.
  for (const bool byMessage : {false, true}) {
    SCOPED_TRACE(byMessage ? "DTM_SETSYSTEMTIME" : "SetDateTime");
    from(14)();
    if (byMessage) {
      SYSTEMTIME st{};
      st.wYear = 2026;
      st.wMonth = 3;
      st.wDay = 20;
      SendMessageA(picker->Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    } else {
      picker->SetDateTime(EncodeDate(2026, 3, 20));
    }
    keys().Settle();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(value(), on("20.03.2026"));
  }
}

}  // namespace
}  // namespace fw
