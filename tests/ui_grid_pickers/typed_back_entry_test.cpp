// A list drop-down whose chosen entry the user types away from and back to: a letter after the entry's text,
// then Backspace. The text is the entry's again, and so is the value, whichever way the user then leaves; the
// value ends as it was, so leaving reports no change.
#include <gtest/gtest.h>

#include <string>

#include "framework/classes/paired_scope.h"
#include "tests/ui_grid_pickers/typed_list_kinds.h"

namespace ui::testing {
namespace {

enum class Leave { Enter, Tab, Click };

struct LeaveCase {
  Leave way;
  const char* name;
};

constexpr LeaveCase kLeaves[] = {
    {Leave::Enter, "Enter"},
    {Leave::Tab, "Tab"},
    {Leave::Click, "a click on another control"},
};

class TypedBackEntryTest : public TypedListTest {
 protected:
  void TypeAwayAndBack(TypedKind kind, const LeaveCase& leave) {
    const TypedList list = MakeTyped(kind);
    const fw::PairedScope freed([&list] { list.Control->Free(); });
    TVxCustomDropDown* control = list.Control;
    ASSERT_TRUE(Focus(control));
    PressOnFocus(control, VK_F4);
    ASSERT_TRUE(control->DroppedDown());
    ClickAt(list.EntryPoint(1));
    ASSERT_FALSE(control->DroppedDown());
    ASSERT_EQ(list.Held(), (Value{"Apple", 1}));

    int changes = 0;
    control->OnChange = [&changes](fw::TObject*) { ++changes; };
    const HWND edit = control->Handle();
    Stroke(edit, VK_END);
    Stroke(edit, 'Q', 'q');
    EXPECT_EQ(control->Text(), "Appleq");
    Stroke(edit, VK_BACK, '\b');
    EXPECT_EQ(list.Held(), (Value{"Apple", 1})) << "after Backspace";

    changes = 0;
    switch (leave.way) {
      case Leave::Enter: PressOnFocus(control, VK_RETURN); break;
      case Leave::Tab: PressOnFocus(control, VK_TAB); break;
      case Leave::Click: PostClick(OtherControl()); break;
    }
    ProcessMessages();
    if (leave.way != Leave::Enter) {
      EXPECT_NE(GetFocus(), edit) << "the control kept the focus";
    }
    EXPECT_EQ(list.Held(), (Value{"Apple", 1}));
    EXPECT_EQ(changes, 0);
    control->OnChange = nullptr;
  }
};

TEST_F(TypedBackEntryTest, ALetterTypedAndTakenBackKeepsTheChosenEntry) {
  OtherControl();
  for (const TypedKind kind : {TypedKind::Detail, TypedKind::MultiColumn, TypedKind::GridItems}) {
    for (const LeaveCase& leave : kLeaves) {
      SCOPED_TRACE(std::string(TypedKindName(kind)) + ", then " + leave.name);
      TypeAwayAndBack(kind, leave);
    }
  }
}

}  // namespace
}  // namespace ui::testing
