// A handler of the program that raises leaves the drop-down whole: what the program wrote or the user chose
// stays the value and what follows from it is done, a close ends closed with what a cancel puts back, and the
// exception reaches the application (or the program's call) once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "tests/ui_dropdown/multi_column_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui::testing {
namespace {

// ---- the one way a handler is called ----

struct FireCase {
  const char* name;
  dropdown::RaisedLeaves::Kind kind;
  bool handler;  // a handler is assigned
  bool raises;
  bool stepRuns;
};

TEST(FireEventTest, EachDeclaredStateIsWhatARaisingHandlerLeaves) {
  using Kind = dropdown::RaisedLeaves::Kind;
  const FireCase cases[] = {
      {"completed, raising", Kind::Completed, true, true, false},
      {"state before, returning", Kind::StateBefore, true, false, false},
      {"state before, raising: undone", Kind::StateBefore, true, true, true},
      {"state before, no handler", Kind::StateBefore, false, false, false},
      {"finished, returning", Kind::Finished, true, false, true},
      {"finished, raising: finished", Kind::Finished, true, true, true},
      {"finished, no handler", Kind::Finished, false, false, true},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    int calls = 0;
    const auto step = [&steps] { ++steps; };
    dropdown::RaisedLeaves leaves = c.kind == Kind::Completed     ? dropdown::Completed()
                                    : c.kind == Kind::StateBefore ? dropdown::StateBefore(step)
                                                                  : dropdown::Finished(step);
    fw::TNotifyEvent event;
    if (c.handler) {
      event = [&calls, &c](fw::TObject*) {
        ++calls;
        if (c.raises) throw fw::Exception("refused");
      };
    }
    bool answered = false;
    if (c.raises) {
      EXPECT_THROW(dropdown::FireEvent(std::move(leaves), event, nullptr), fw::Exception);
    } else {
      answered = dropdown::FireEvent(std::move(leaves), event, nullptr);
    }
    EXPECT_EQ(calls, c.handler ? 1 : 0);
    EXPECT_EQ(answered, c.handler && !c.raises);
    EXPECT_EQ(steps, c.stepRuns ? 1 : 0);
  }
}

// A put-right step that raises while the handler's exception is on its way out is dropped: the handler's is the
// one that arrives.
TEST(FireEventTest, TheHandlersExceptionIsTheOneThatArrives) {
  fw::TNotifyEvent event = [](fw::TObject*) { throw fw::Exception("the handler's"); };
  try {
    dropdown::FireEvent(dropdown::Finished([] { throw fw::Exception("the step's"); }), event, nullptr);
    FAIL() << "nothing raised";
  } catch (const fw::Exception& e) {
    EXPECT_EQ(e.Message(), "the handler's");
  }
}

// ---- the controls ----

class RaisingHandlerTest : public MultiColumnTest {
 protected:
  void SetUp() override {
    MultiColumnTest::SetUp();
    App().OnException = [this](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  }
  static void Raise(fw::TObject*) { throw fw::Exception("refused"); }
  // A program's call whose handler raises: the exception comes out of it once.
  template <class Call>
  void ProgramCall(Call call) {
    try {
      call();
    } catch (const fw::Exception& e) {
      reported.push_back(e.Message());
    }
  }
  std::vector<std::string> reported;
};

// The Text setter: the text is the value, the text a cancel puts back and unmodified, as without a handler.
TEST_F(RaisingHandlerTest, TextWrittenWhileTheChangeHandlerRaisesIsTheValue) {
  auto* edit = MakeDropDown<PanelPicker>();
  Form()->Show();
  ProcessMessages();
  edit->SetText("first");
  edit->OnChange = Raise;
  ProgramCall([&] { edit->SetText("second"); });
  EXPECT_EQ(reported, (std::vector<std::string>{"refused"}));
  EXPECT_EQ(edit->Text(), "second");
  EXPECT_EQ(edit->OldText(), "second");
  EXPECT_FALSE(edit->Modified());
}

// A cancel whose write-back raises still ends closed, and OnDropUp reports the close.
TEST_F(RaisingHandlerTest, ACancelledCloseWhoseChangeHandlerRaisesEndsClosedAndReported) {
  auto* edit = MakeDropDown<PanelPicker>();
  Form()->Show();
  ProcessMessages();
  edit->SetText("kept");
  Open(edit);
  ASSERT_TRUE(edit->DroppedDown());
  SendMessageA(edit->Handle(), WM_CHAR, 'x', 0);
  ASSERT_NE(edit->Text(), "kept");
  std::vector<bool> dropUps;
  edit->OnDropUp = [&dropUps](fw::TObject*, bool Cancelled) { dropUps.push_back(Cancelled); };
  edit->OnChange = Raise;
  ProgramCall([&] { edit->CloseUp(true); });
  ProcessMessages();
  EXPECT_EQ(reported, (std::vector<std::string>{"refused"}));
  EXPECT_FALSE(edit->DroppedDown());
  EXPECT_FALSE(edit->DropDownForm()->Visible());
  EXPECT_EQ(edit->Text(), "kept");
  EXPECT_EQ(dropUps, (std::vector<bool>{true}));
}

// A typed time whose change handler raises is the time (its text stays in the edit).
TEST_F(RaisingHandlerTest, ATimeTypedWhileTheChangeHandlerRaisesIsTheValue) {
  auto* time = MakeDropDown<TVxTimePickerDropDown>();
  Form()->Show();
  ProcessMessages();
  time->SetShowSeconds(false);
  time->OnChange = Raise;
  ProgramCall([&] { time->SetText("12:30"); });
  EXPECT_EQ(reported, (std::vector<std::string>{"refused"}));
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(time->Time(), h, m, s, ms);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(m, 30);
}

// A list closes whole when a handler raises on the way: a cancel gives back the item of the opening.
TEST_F(RaisingHandlerTest, AListCancelledWhileAHandlerRaisesGivesBackItsItem) {
  struct Case {
    const char* name;
    bool raiseInDropUp;  // else in OnChange
  };
  for (const Case c : {Case{"change handler", false}, Case{"drop-up handler", true}}) {
    SCOPED_TRACE(c.name);
    reported.clear();
    auto* list = MakeList({{"Apple"}, {"Banana"}, {"Cherry"}}, 1);
    list->SetItemIndex(0);
    ASSERT_TRUE(OpenList(list));
    Stroke(list->ListGrid()->Handle(), VK_DOWN);
    ASSERT_EQ(list->ItemIndex(), 1);
    if (c.raiseInDropUp) {
      list->OnDropUp = [](fw::TObject*, bool) { throw fw::Exception("refused"); };
    } else {
      list->OnChange = Raise;
    }
    KeyDown(list->ListGrid()->Handle(), VK_ESCAPE);
    EXPECT_FALSE(reported.empty());
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Text(), "Apple");
  }
}

// A row clicked in the detail list closes it with that row chosen, also when the change handler raises on the way.
TEST_F(RaisingHandlerTest, ARowClickedWhileTheChangeHandlerRaisesClosesTheListWithThatRow) {
  auto* detail = MakeDropDown<TVxDetailDropDown>();
  for (const char* caption : {"Alpha", "Beta", "Gamma"}) detail->Items()->Add()->SetCaption(caption);
  Form()->Show();
  ProcessMessages();
  detail->SetItemIndex(0);
  Open(detail);
  ASSERT_TRUE(detail->DroppedDown());
  detail->OnChange = Raise;
  fw::TWinControl* panel = detail->Selector()->Panel();
  const fw::TRect row = detail->Selector()->Panel()->GetItemRect(1);
  PostClick(panel->Handle(), row.Left + 5, row.Top + 5);
  ProcessMessages();
  EXPECT_FALSE(reported.empty());
  EXPECT_FALSE(detail->DroppedDown());
  EXPECT_FALSE(detail->DropDownForm()->Visible());
  EXPECT_EQ(detail->ItemIndex(), 1);
  EXPECT_EQ(detail->Text(), "Beta");
}

// The calculator's cancel writes back the text it opened with before the base closes: a raising change
// handler there still closes the pop-up.
TEST_F(RaisingHandlerTest, ACalculatorCancelledWhileTheChangeHandlerRaisesEndsClosed) {
  auto* calculator = MakeDropDown<TVxCalculatorDropdown>();
  Form()->Show();
  ProcessMessages();
  calculator->SetText("5");
  const std::string opened = calculator->Text();
  Open(calculator);
  ASSERT_TRUE(calculator->DroppedDown());
  calculator->SetText("7");
  calculator->OnChange = Raise;
  ProgramCall([&] { calculator->CloseUp(true); });
  ProcessMessages();
  EXPECT_FALSE(reported.empty());
  EXPECT_FALSE(calculator->DroppedDown());
  EXPECT_FALSE(calculator->DropDownForm()->Visible());
  EXPECT_EQ(calculator->Text(), opened);
}

// Characters typed while the change handler raises each land where they land without it: the time picker's
// mask places each digit and the caret after it, the calculator takes each digit as an entry, and the text is
// the user's (modified). Each change reaches the application once, after the character is in place.
TEST_F(RaisingHandlerTest, CharactersTypedWhileTheChangeHandlerRaisesAllLand) {
  struct Case {
    const char* name;
    std::function<TVxCustomDropDown*()> make;
    const char* typed;
  };
  const Case cases[] = {
      {"time picker", [this] { return MakeDropDown<TVxTimePickerDropDown>(); }, "1145"},
      {"calculator", [this] { return MakeDropDown<TVxCalculatorDropdown>(); }, "1145"},
  };
  Form()->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVxCustomDropDown* plain = c.make();
    TVxCustomDropDown* raising = c.make();
    int changes = 0;
    raising->OnChange = [&changes](fw::TObject*) {
      ++changes;
      throw fw::Exception("refused");
    };
    reported.clear();
    for (TVxCustomDropDown* edit : {plain, raising}) {
      edit->SetFocus();
      ProcessMessages();
      SendMessageA(edit->Handle(), EM_SETSEL, 0, 0);
      for (const char ch : std::string(c.typed))
        SendMessageA(edit->Handle(), WM_CHAR, static_cast<unsigned char>(ch), 0);
    }
    EXPECT_EQ(raising->Text(), plain->Text());
    EXPECT_EQ(raising->SelStart(), plain->SelStart());
    EXPECT_EQ(raising->Modified(), plain->Modified());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(reported.size(), static_cast<size_t>(changes));
  }
}

}  // namespace
}  // namespace ui::testing
