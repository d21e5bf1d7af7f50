// Typing into the list drop-downs with the completion on, and switched off by Backspace, Esc or Delete:
// switched off, the typed text stays as typed and the value where it was, in every kind that completes; a
// list that takes no typing of its own chooses by what is typed either way.
#include <gtest/gtest.h>

#include <string>

#include "framework/classes/paired_scope.h"
#include "tests/ui_grid_pickers/typed_list_kinds.h"

namespace ui::testing {
namespace {

struct CompletionCase {
  TypedKind kind;
  const char* typed;
  Value completed;  // with the completion on
};

struct SwitchOff {
  const char* name;
  WORD key;
  char character;
};

constexpr SwitchOff kSwitchesOff[] = {{"Backspace", VK_BACK, '\b'}, {"Esc", VK_ESCAPE, 0}, {"Delete", VK_DELETE, 0}};

using TypedCompletionTest = TypedListTest;

TEST_F(TypedCompletionTest, TypingCompletesOnlyWhileTheCompletionIsOn) {
  const CompletionCase cases[] = {
      {TypedKind::MultiColumn, "ban", {"Banana", 2}},
      {TypedKind::MultiColumn, "BAN", {"Banana", 2}},
      {TypedKind::MultiColumn, "e", {"e", -1}},
      {TypedKind::Detail, "ban", {"Banana", 2}},
      {TypedKind::Detail, "BAN", {"Banana", 2}},
      {TypedKind::Detail, "e", {"e", -1}},
      {TypedKind::GridItems, "ban", {"Banana", 2}},
      {TypedKind::GridItems, "BAN", {"Banana", 2}},
      {TypedKind::GridItems, "e", {"e", -1}},
      {TypedKind::GridRows, "ban", {"Banana", 2}},
      {TypedKind::GridRows, "BAN", {"Banana", 2}},
      {TypedKind::GridRows, "e", {"e", -1}},
      // A narrowing proposes the first row that contains the entry.
      {TypedKind::GridNarrowing, "ban", {"Banana", 2}},
      {TypedKind::GridNarrowing, "e", {"Cherry", 0}},
      {TypedKind::GridListOnly, "ban", {"Banana", 2}},
      {TypedKind::GridListOnly, "BAN", {"Banana", 2}},
      {TypedKind::GridListOnly, "e", {"", -1}},
      {TypedKind::GridEditorOff, "ban", {"Banana", 2}},
      {TypedKind::GridEditorOff, "e", {"", -1}},
  };
  for (const CompletionCase& c : cases) {
    for (int off = -1; off < static_cast<int>(std::size(kSwitchesOff)); ++off) {
      SCOPED_TRACE(std::string(TypedKindName(c.kind)) + ", \"" + c.typed + "\" typed, completion " +
                   (off < 0 ? "on" : std::string("switched off by ") + kSwitchesOff[off].name));
      const TypedList list = MakeTyped(c.kind);
      const fw::PairedScope freed([&list] { list.Control->Free(); });
      ASSERT_TRUE(Focus(list.Control));
      const HWND edit = list.Control->Handle();
      if (off >= 0) Stroke(edit, kSwitchesOff[off].key, kSwitchesOff[off].character);
      TypeCharacters(edit, c.typed);
      const bool completes = off < 0 || c.kind == TypedKind::GridListOnly || c.kind == TypedKind::GridEditorOff;
      const Value expected = completes ? c.completed : Value{c.typed, -1};
      EXPECT_EQ(list.Held(), expected);
    }
  }
}

}  // namespace
}  // namespace ui::testing
