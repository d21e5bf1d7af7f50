// Lists whose entries share a text (twice the same, once more in capitals): the chosen entry is part of the
// value beside the text, so a way that takes another entry of the same text is one change, told once the entry
// is in place, and one that leaves the entry where it was tells nothing. Every list kind, from each of the
// entries of that text chosen, every way a user or the program moves it: the keys, the wheel, a letter typed
// over the text, a letter looked up in the open list, a row stepped to there, the program's setter.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/typed_list_kinds.h"

namespace ui::testing {
namespace {

constexpr const char* kSameTexts[] = {"Apple", "Same", "Same", "SAME", "Date"};

class SameTextEntriesTest : public TypedListTest {
 public:
  void SetUp() override {
    TypedListTest::SetUp();
    keys_.emplace(App());
  }
  trelvik::testing::RealKeyboard& Keys() { return *keys_; }
  // One notch of the wheel over the focused window, through the queue.
  void Wheel(bool down) {
    PostMessageA(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, down ? -WHEEL_DELTA : WHEEL_DELTA), 0);
    keys_->Settle();
  }

 private:
  std::optional<trelvik::testing::RealKeyboard> keys_;
};

using SameTextStep = std::function<void(SameTextEntriesTest&, const TypedList&)>;

SameTextStep PressStep(WORD key, unsigned held = trelvik::testing::kNoKeyHeld) {
  return [key, held](SameTextEntriesTest& t, const TypedList&) { t.Keys().Press(key, held); };
}
SameTextStep LetterStep(const char* letter) {
  return [letter](SameTextEntriesTest& t, const TypedList&) { t.Keys().Type(letter); };
}
SameTextStep WheelStep(bool down) {
  return [down](SameTextEntriesTest& t, const TypedList&) { t.Wheel(down); };
}
SameTextStep SetterStep(std::function<int(int)> entry) {
  return [entry](SameTextEntriesTest&, const TypedList& list) {
    const int chosen = list.Index();
    if (auto* multi = dynamic_cast<TVxMultiColumnDropDown*>(list.Control)) multi->SetItemIndex(entry(chosen));
    if (auto* detail = dynamic_cast<TVxDetailDropDown*>(list.Control)) detail->SetItemIndex(entry(chosen));
    if (auto* grid = dynamic_cast<TVxGridDropDown*>(list.Control)) grid->SetItemIndex(entry(chosen));
  };
}
// The whole text selected (Home, Shift+End) where the control has an editor; without one those keys choose.
const SameTextStep kWholeTextSelected = [](SameTextEntriesTest& t, const TypedList& list) {
  if (!list.Control->EditorEnabled()) return;
  t.Keys().Press(VK_HOME);
  t.Keys().Press(VK_END, trelvik::testing::kShiftHeld);
};

struct SameTextWay {
  const char* name;
  std::vector<SameTextStep> steps;
  // The entry the user or the program meant, from the one chosen.
  std::function<int(int)> goes;
};

const std::vector<SameTextWay>& SameTextWays() {
  const auto next = [](int chosen) { return chosen + 1; };
  const auto previous = [](int chosen) { return chosen - 1; };
  const auto first = [](int) { return 1; };  // the first entry the letter s starts
  const auto other = [](int chosen) { return chosen == 1 ? 2 : 1; };
  const auto same = [](int chosen) { return chosen; };
  static const std::vector<SameTextWay> ways = {
      {"Down", {PressStep(VK_DOWN)}, next},
      {"Up", {PressStep(VK_UP)}, previous},
      {"the wheel down", {WheelStep(true)}, next},
      {"the wheel up", {WheelStep(false)}, previous},
      {"the letter s typed over the text", {kWholeTextSelected, LetterStep("s")}, first},
      {"the letter s looked up in the open list, then Enter",
       {PressStep(VK_F4), LetterStep("s"), PressStep(VK_RETURN)},
       first},
      {"Down in the open list, then Enter", {PressStep(VK_F4), PressStep(VK_DOWN), PressStep(VK_RETURN)}, next},
      {"the program's setter with another entry of the text", {SetterStep(other)}, other},
      {"the program's setter with the entry chosen", {SetterStep(same)}, same},
  };
  return ways;
}

TEST_F(SameTextEntriesTest, AnotherEntryOfTheSameTextIsOneChangeAndTheSameEntryNone) {
  OtherControl();
  const TypedKind kinds[] = {TypedKind::MultiColumn, TypedKind::Detail, TypedKind::GridItems, TypedKind::GridRows,
                             TypedKind::GridNarrowing};
  for (const TypedKind kind : kinds) {
    for (const int chosen : {1, 2, 3}) {
      for (const SameTextWay& way : SameTextWays()) {
        SCOPED_TRACE(std::string(TypedKindName(kind)) + ", entry " + std::to_string(chosen) + " chosen, " + way.name);
        const TypedList list = MakeTyped(kind, kSameTexts);
        const fw::PairedScope freed([&list] {
          if (list.Control->DroppedDown()) list.Control->CloseUp(true);
          list.Control->Free();
        });
        SetterStep([chosen](int) { return chosen; })(*this, list);
        SetForegroundWindow(Form()->Handle());
        ASSERT_TRUE(Focus(list.Control));
        ASSERT_EQ(list.Held(), (Value{kSameTexts[chosen], chosen}));
        std::vector<Value> told;
        list.Control->OnChange = [&told, &list](fw::TObject*) { told.push_back(list.Held()); };
        for (size_t i = 0; i < way.steps.size(); ++i) {
          const Value before = list.Held();
          told.clear();
          way.steps[i](*this, list);
          Keys().Settle();
          const Value after = list.Held();
          SCOPED_TRACE("step " + std::to_string(i + 1));
          EXPECT_EQ(told.size(), after == before ? 0u : 1u) << before << " -> " << after;
          for (const Value& seen : told) EXPECT_EQ(seen, after) << "the handler saw another state";
        }
        // The entry meant, its text shown (the detail list keeps the letter typed in its own case).
        const int meant = way.goes(chosen);
        EXPECT_EQ(list.Index(), meant);
        EXPECT_EQ(_stricmp(list.Control->Text().c_str(), kSameTexts[meant]), 0) << list.Control->Text();
        list.Control->OnChange = nullptr;
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace ui::testing
