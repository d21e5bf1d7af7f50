// An entry the user typed into a list drop-down, committed each way a user commits it: every action that
// changes the text or the value reports it with one OnChange, and one that changes neither reports nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/typed_list_kinds.h"

namespace ui::testing {
namespace {

enum class Commit { EnterClosed, EnterOpen, Tab, FocusLost, ClickInList, DownClosed, DownAndEnterInList };

struct CommitWay {
  Commit way;
  const char* name;
};

constexpr CommitWay kCommitWays[] = {
    {Commit::EnterClosed, "Enter on the closed control"},
    {Commit::EnterOpen, "Enter in the list opened on it"},
    {Commit::Tab, "Tab"},
    {Commit::FocusLost, "a click on another control"},
    {Commit::ClickInList, "a click on Date in the open list"},
    {Commit::DownClosed, "Down on the closed control"},
    {Commit::DownAndEnterInList, "Down and Enter in the open list"},
};

class TypedEntryChangesTest : public TypedListTest {
 protected:
  void Do(const CommitWay& way, const TypedList& list) {
    TVxCustomDropDown* control = list.Control;
    switch (way.way) {
      case Commit::EnterClosed: PressOnFocus(control, VK_RETURN); break;
      case Commit::Tab: PressOnFocus(control, VK_TAB); break;
      case Commit::FocusLost: OtherControl()->SetFocus(); break;
      case Commit::DownClosed: PressOnFocus(control, VK_DOWN); break;
      case Commit::EnterOpen:
      case Commit::ClickInList:
      case Commit::DownAndEnterInList:
        PressOnFocus(control, VK_F4);
        ASSERT_TRUE(control->DroppedDown());
        if (way.way == Commit::ClickInList) {
          ClickAt(list.EntryPoint(3));
          break;
        }
        if (way.way == Commit::DownAndEnterInList) PressOnFocus(control, VK_DOWN);
        PressOnFocus(control, VK_RETURN);
        break;
    }
    ProcessMessages();
  }
  void CommitTyped(TypedKind kind, const std::string& typed, const CommitWay& way);
};

// The entry is typed after Delete, as an input method's characters, so nothing completes it. The value of the
// lists follows the typed text: an entry's exact text names it as it is typed. Enter on the closed control
// then takes the entry a text in another case names (the detail list, whose value follows no typing, takes
// only the exact text; the program's rows have no lookup list), writing the entry's own text.
void TypedEntryChangesTest::CommitTyped(TypedKind kind, const std::string& typed, const CommitWay& way) {
  const TypedList list = MakeTyped(kind);
  const fw::PairedScope freed([&list] { list.Control->Free(); });
  int changes = 0;
  list.Control->OnChange = [&changes](fw::TObject*) { ++changes; };
  ASSERT_TRUE(Focus(list.Control));
  list.Control->SelectAll();
  Stroke(list.Control->Handle(), VK_DELETE);
  TypeCharacters(list.Control->Handle(), typed);
  const bool named = typed == "Banana" && kind != TypedKind::Detail;
  const Value start = named ? Value{"Banana", 2} : Value{typed, -1};
  ASSERT_EQ(list.Held(), start);

  changes = 0;
  Do(way, list);
  EXPECT_FALSE(list.Control->DroppedDown());
  const Value value = list.Held();
  const bool taken = way.way == Commit::EnterClosed && !named && typed != "ban" && kind != TypedKind::GridRows &&
                     (kind != TypedKind::Detail || typed == "Banana");
  const bool kept = way.way == Commit::EnterOpen || way.way == Commit::Tab || way.way == Commit::FocusLost ||
                    (way.way == Commit::EnterClosed && !taken);
  if (taken) {
    EXPECT_EQ(value, (Value{"Banana", 2}));
  } else if (kept) {
    EXPECT_EQ(value, start);
  } else if (way.way == Commit::ClickInList) {
    EXPECT_EQ(value, (Value{"Date", 3}));
  } else {
    ASSERT_GE(value.ItemIndex, 0);
    EXPECT_EQ(value.Text, kEntries[value.ItemIndex]);
  }
  EXPECT_EQ(changes, kept ? 0 : 1);
  list.Control->OnChange = nullptr;
}

TEST_F(TypedEntryChangesTest, EachWayOfCommittingATypedEntryReportsOneChangeOrNone) {
  OtherControl();
  const TypedKind kinds[] = {TypedKind::MultiColumn, TypedKind::Detail, TypedKind::GridItems, TypedKind::GridRows};
  for (const TypedKind kind : kinds) {
    for (const char* typed : {"banana", "Banana", "ban"}) {
      for (const CommitWay& way : kCommitWays) {
        SCOPED_TRACE(std::string(TypedKindName(kind)) + ", \"" + typed + "\" typed, then " + way.name);
        CommitTyped(kind, typed, way);
      }
    }
  }
}

// Typed on the keyboard, "Banana" completes to the first entry it starts, "Bananas"; Delete takes the
// completed "s" away, and the value follows the text to "Banana" itself (the change completes nothing
// further); Enter then keeps it and reports nothing.
TEST_F(TypedEntryChangesTest, EnterTakesAnEntryThatALongerOneBeforeItStarts) {
  for (const bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "grid over items" : "multi-column");
    const auto make = [this](auto* list) {
      list->Columns()->Add();
      for (const char* entry : {"Bananas", "Banana"}) list->Items()->Add()->Text()->Add(entry);
      list->EndUpdate();
      return TypedList{list, [list] { return list->ItemIndex(); }, nullptr};
    };
    const TypedList made =
        grid ? make(MakeDropDown<TVxGridDropDown>()) : make(MakeDropDown<TVxMultiColumnDropDown>());
    TVxCustomDropDown* control = made.Control;
    const fw::PairedScope freed([control] { control->Free(); });
    int changes = 0;
    control->OnChange = [&changes](fw::TObject*) { ++changes; };
    ASSERT_TRUE(Focus(control));
    const HWND edit = control->Handle();
    for (const char c : std::string("Banana")) Stroke(edit, LOBYTE(VkKeyScanA(c)), c);
    ASSERT_EQ(made.Held(), (Value{"Bananas", 0}));
    changes = 0;
    Stroke(edit, VK_DELETE);
    ASSERT_EQ(made.Held(), (Value{"Banana", 1}));
    EXPECT_EQ(changes, 1);
    changes = 0;
    PressOnFocus(control, VK_RETURN);
    EXPECT_EQ(made.Held(), (Value{"Banana", 1}));
    EXPECT_EQ(changes, 0);
    control->OnChange = nullptr;
  }
}

// Over the chosen Apple the program writes a text of its own, and the user types "Apple" again: Enter on the
// closed control then changes neither the text nor the value, and reports nothing.
TEST_F(TypedEntryChangesTest, EnterOnTheChosenEntrysOwnTextReportsNothing) {
  for (const TypedKind kind : {TypedKind::MultiColumn, TypedKind::GridItems}) {
    SCOPED_TRACE(TypedKindName(kind));
    const TypedList list = MakeTyped(kind);
    const fw::PairedScope freed([&list] { list.Control->Free(); });
    ASSERT_TRUE(Focus(list.Control));
    PressOnFocus(list.Control, VK_DOWN);
    PressOnFocus(list.Control, VK_DOWN);
    list.Control->SetText("x");
    list.Control->SelectAll();
    Stroke(list.Control->Handle(), VK_DELETE);
    TypeCharacters(list.Control->Handle(), "Apple");
    ASSERT_EQ(list.Held(), (Value{"Apple", 1}));
    int changes = 0;
    list.Control->OnChange = [&changes](fw::TObject*) { ++changes; };
    PressOnFocus(list.Control, VK_RETURN);
    EXPECT_EQ(list.Held(), (Value{"Apple", 1}));
    EXPECT_EQ(changes, 0);
    list.Control->OnChange = nullptr;
  }
}

// The value's own text typed from the keyboard over the whole text (selected by End and Shift+Home) ends where it
// started and reports nothing, however the control completes or narrows the characters on the way, nor does the
// control's leaving then (Enter, Tab, a click on another control); another entry's text typed the same way
// reports the change.
TEST_F(TypedEntryChangesTest, TheValuesTextTypedOverItselfReportsNothing) {
  const TypedKind kinds[] = {TypedKind::MultiColumn, TypedKind::Detail, TypedKind::GridItems, TypedKind::GridRows,
                             TypedKind::GridNarrowing};
  trelvik::testing::RealKeyboard keys(App());
  for (const TypedKind kind : kinds) {
    for (const char* typed : {"Banana", "Ban", "Cherry"}) {
      SCOPED_TRACE(std::string(TypedKindName(kind)) + ", \"" + typed + "\" typed over Banana");
      const TypedList list = MakeTyped(kind);
      const fw::PairedScope freed([&list] { list.Control->Free(); });
      SetForegroundWindow(Form()->Handle());
      ASSERT_TRUE(Focus(list.Control));
      for (int i = 0; i < 3; ++i) keys.Press(VK_DOWN);
      ASSERT_EQ(list.Held(), (Value{"Banana", 2}));
      std::vector<Value> told;
      list.Control->OnChange = [&told, &list](fw::TObject*) { told.push_back(list.Held()); };
      keys.Press(VK_END);
      keys.Press(VK_HOME, trelvik::testing::kShiftHeld);
      keys.Type(typed);
      keys.Settle();
      if (std::string(typed) == "Cherry") {
        EXPECT_EQ(list.Control->Text(), "Cherry");
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), list.Held());
      } else {
        EXPECT_EQ(list.Held(), (Value{"Banana", 2}));
        EXPECT_TRUE(told.empty()) << told.size() << " changes told, the first " << told.front();
        // Nor does the control's leaving, each way.
        for (const CommitWay& way : {kCommitWays[0], kCommitWays[2], kCommitWays[3]}) {
          SCOPED_TRACE(way.name);
          if (GetFocus() != list.Control->Handle()) {
            ASSERT_TRUE(Focus(list.Control));
          }
          Do(way, list);
          EXPECT_EQ(list.Held(), (Value{"Banana", 2}));
          EXPECT_TRUE(told.empty()) << told.size() << " changes told";
        }
      }
      list.Control->OnChange = nullptr;
    }
  }
}

}  // namespace
}  // namespace ui::testing
