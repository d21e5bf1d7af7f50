// What a list drop-down's edit shows and the row its value names agree after typing, as a user types: tabbed
// into (which selects the whole text), then "xq", which no row's text starts with, or b with Backspace over
// the text the look-up proposed, or Backspace over the whole text. The value is the row whose text the edit
// shows, -1 when it shows none, and every OnChange on the way reads a value that agrees with the text it
// reads. Over the look-up, narrowing, list-only, program-rows and multi-column set-ups, each first used and
// left in one of the ways a user leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "tests/ui_grid_pickers/list_earlier_uses.h"

namespace ui::testing {
namespace {

enum class Typing { NoRowsText, BackOverProposal, BackOverAll };

struct TypingCase {
  Typing typing;
  const char* name;
};

constexpr TypingCase kTypings[] = {
    {Typing::NoRowsText, "xq typed"},
    {Typing::BackOverProposal, "b typed, then Backspace"},
    {Typing::BackOverAll, "Backspace over the whole text"},
};

class ListTextValueTest : public ListUseTest {
 protected:
  void EveryUseAndTyping(TypedKind kind);
  void TypeInto(TypedKind kind, const EarlierUseCase& earlier, const TypingCase& typing) {
    const PlacedList placed = Place(kind);
    const fw::PairedScope freed([&placed] { placed.Free(); });
    const TypedList& list = placed.list;
    TVxCustomDropDown* control = list.Control;
    UseEarlier(list, earlier.use);
    if (HasFatalFailure()) return;
    const Value held = list.Held();

    std::vector<Value> reported;
    control->OnChange = [&](fw::TObject*) { reported.push_back(list.Held()); };
    ASSERT_TRUE(TabInto(placed));
    switch (typing.typing) {
      case Typing::NoRowsText: UserType("xq"); break;
      case Typing::BackOverProposal:
        UserType("b");
        UserPress(VK_BACK);
        break;
      case Typing::BackOverAll: UserPress(VK_BACK); break;
    }
    control->OnChange = nullptr;
    const Value shown = list.Held();
    EXPECT_EQ(shown.ItemIndex, NamedEntry(shown.Text)) << shown << " after typing";
    for (const Value& value : reported) EXPECT_EQ(value.ItemIndex, NamedEntry(value.Text)) << value << " in OnChange";
    if (shown != held) {
      ASSERT_FALSE(reported.empty()) << "the value changed without OnChange";
      EXPECT_EQ(reported.back(), shown) << "the last OnChange";
    }

    // What the user meant, where the set-up takes typing into its edit.
    const bool typesText = kind != TypedKind::GridListOnly;
    switch (typing.typing) {
      case Typing::NoRowsText:
        if (typesText) {
          EXPECT_EQ(shown, (Value{"xq", -1}));
        } else {
          // Characters that start no row only look up: the list-only value stays.
          EXPECT_EQ(shown, held);
        }
        break;
      case Typing::BackOverProposal:
        // What stays of the b (narrowing takes the entry back with the proposal), and no row.
        EXPECT_TRUE(shown.Text == "b" || shown.Text == "B" || shown.Text.empty()) << shown;
        EXPECT_EQ(shown.ItemIndex, -1);
        break;
      case Typing::BackOverAll:
        EXPECT_EQ(shown, (Value{"", -1}));
        break;
    }
  }
};

void ListTextValueTest::EveryUseAndTyping(TypedKind kind) {
  for (const EarlierUseCase& earlier : kEarlierUses) {
    for (const TypingCase& typing : kTypings) {
      SCOPED_TRACE(std::string(TypedKindName(kind)) + ", " + earlier.name + ", " + typing.name);
      TypeInto(kind, earlier, typing);
      if (HasFatalFailure()) return;
    }
  }
}

// One test per set-up, so that the shards of the area share them.
TEST_F(ListTextValueTest, TheValueIsTheRowTheTypedTextNamesInTheLookUp) { EveryUseAndTyping(TypedKind::GridItems); }
TEST_F(ListTextValueTest, TheValueIsTheRowTheTypedTextNamesInTheNarrowing) {
  EveryUseAndTyping(TypedKind::GridNarrowing);
}
TEST_F(ListTextValueTest, TheValueIsTheRowTheTypedTextNamesInTheListOnly) {
  EveryUseAndTyping(TypedKind::GridListOnly);
}
TEST_F(ListTextValueTest, TheValueIsTheRowTheTypedTextNamesInTheProgramsRows) {
  EveryUseAndTyping(TypedKind::GridRows);
}
TEST_F(ListTextValueTest, TheValueIsTheRowTheTypedTextNamesInTheMultiColumnList) {
  EveryUseAndTyping(TypedKind::MultiColumn);
}

}  // namespace
}  // namespace ui::testing
