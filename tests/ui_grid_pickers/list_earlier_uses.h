// The list drop-downs of typed_list_kinds.h (the look-up, narrowing, list-only, program-rows and multi-column
// set-ups) used as a user uses them, with keys pressed through the system's input (real_keyboard.h), and
// first used and left in each of the ways a user leaves them: the state a test then starts from includes what
// that earlier use left.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/edit.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/typed_list_kinds.h"

namespace ui::testing {

// How the control was used and left before a test's own keys.
enum class EarlierUse { None, Enter, Escape, Pick, ClickAway, FormHiddenAndShown };

struct EarlierUseCase {
  EarlierUse use;
  const char* name;
};

inline constexpr EarlierUseCase kEarlierUses[] = {
    {EarlierUse::None, "a fresh control"},
    {EarlierUse::Enter, "opened and left by Enter"},
    {EarlierUse::Escape, "opened and left by Escape"},
    {EarlierUse::Pick, "Banana picked with a click"},
    {EarlierUse::ClickAway, "opened, Down, then a click on another control"},
    {EarlierUse::FormHiddenAndShown, "opened, Down, then the form hidden and shown"},
};

// A control of a kind between an edit before it and the fixture's other control after it in the tab order.
struct PlacedList {
  TypedList list;
  fw::TEdit* before = nullptr;
  void Free() const {
    list.Control->Free();
    before->Free();
  }
};

class ListUseTest : public TypedListTest {
 public:
  PlacedList Place(TypedKind kind) {
    PlacedList placed;
    placed.before = Make<fw::TEdit>(fw::TRect{20, 60, 170, 84});
    placed.list = MakeTyped(kind);
    OtherControl();
    return placed;
  }
  // Tab from the edit before the control; false when the focus did not land in the control.
  bool TabInto(const PlacedList& placed) {
    return Focus(placed.before) && UserPress(VK_TAB) && GetFocus() == placed.list.Control->Handle();
  }
  bool UserPress(WORD key, bool shift = false) {
    return trelvik::testing::RealKeyboard(App()).Press(
        key, shift ? trelvik::testing::kShiftHeld : trelvik::testing::kNoKeyHeld);
  }
  // The characters' keys pressed one after the other (letters without Shift type small letters).
  void UserType(const std::string& text) {
    for (const char c : text) UserPress(static_cast<WORD>(LOBYTE(VkKeyScanA(c))));
  }

  // Uses the control and leaves it as the case says; it ends closed.
  void UseEarlier(const TypedList& list, EarlierUse use) {
    TVxCustomDropDown* control = list.Control;
    if (use == EarlierUse::None) return;
    ASSERT_TRUE(Focus(control));
    ASSERT_TRUE(UserPress(VK_F4));
    ASSERT_TRUE(control->DroppedDown());
    switch (use) {
      case EarlierUse::Enter: UserPress(VK_RETURN); break;
      case EarlierUse::Escape: UserPress(VK_ESCAPE); break;
      case EarlierUse::Pick: ClickAt(list.EntryPoint(2)); break;
      case EarlierUse::ClickAway:
        UserPress(VK_DOWN);
        Leave(LeaveWay{LeaveBy::OtherControl, "a click on another control", true}, control);
        break;
      case EarlierUse::FormHiddenAndShown:
        UserPress(VK_DOWN);
        Form()->Hide();
        ProcessMessages();
        Form()->Show();
        ProcessMessages();
        break;
      case EarlierUse::None: break;
    }
    ProcessMessages();
    ASSERT_FALSE(control->DroppedDown());
  }

  // Entry index's text and index; none for -1.
  static Value EntryValue(int index) { return Value{index < 0 ? std::string() : kEntries[index], index}; }
  // The entry a text names as a user reads it: the entry whose text it is, whatever the case; -1 when none.
  static int NamedEntry(const std::string& text) {
    for (size_t i = 0; i < std::size(kEntries); ++i) {
      if (_stricmp(kEntries[i], text.c_str()) == 0) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace ui::testing
