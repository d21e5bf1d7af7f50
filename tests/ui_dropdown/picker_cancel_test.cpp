// Every picker with a value, its list opened and browsed, then cancelled (Esc in the open picker, the program's
// CloseUp with Cancel, another window activated where that cancels) gives back the value and the text it
// opened with: also a text the user typed that names no item, no item at all, a colour no item has. Left
// without a change (the list opened and closed again by any of its ways, or the closed control left by Esc,
// Enter, Tab or a click elsewhere) it keeps both as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "framework/forms/form.h"
#include "framework/rtl/datetime.h"
#include "tests/ui_dropdown/image_picker_fill.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui::testing {
namespace {

enum class Cancel { Escape, Program, Deactivation };

const char* CancelName(Cancel cancel) {
  switch (cancel) {
    case Cancel::Escape: return "Esc";
    case Cancel::Program: return "CloseUp(true)";
    case Cancel::Deactivation: return "another window activated";
  }
  return "";
}

void Chars(HWND window, const std::string& text) {
  for (const char c : text) SendMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void KeyTo(HWND window, WORD key) {
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

HWND Focused(TVxCustomDropDown* control) {
  const HWND focus = GetFocus();
  return focus != nullptr ? focus : control->Handle();
}

struct PickerCase {
  const char* name;
  // Made on the form and given its value (and, where the user can, a typed text), before the opening.
  std::function<TVxCustomDropDown*(fw::TWinControl* Form)> make;
  // The picker's own value, beside the text.
  std::function<std::string(TVxCustomDropDown*)> value;
  // Moves the value in the open picker as the user does.
  std::function<void(TVxCustomDropDown*)> browse;
  bool cancelsOnDeactivation;
  // The opening shows the value as the text (the track bar's position): then that is the text kept.
  bool openingWritesText = false;
  // Enter in the open picker is a key of its own (the memo's line break), not a closing.
  bool enterStaysInPicker = false;
};

template <class T>
T* Made(fw::TWinControl* form) {
  auto* control = fw::Create<T>(form);
  control->SetParent(form);
  control->SetBounds(20, 20, 200, 21);
  return control;
}

// Both halves of a colour picker's value, of the picker handed in: its colour and its item (none for a colour
// no item has).
std::string ColourValue(TVxCustomDropDown* c) {
  auto* colour = static_cast<TVxColorPickerDropDown*>(c);
  return std::to_string(colour->SelectedColor()) + " item " + std::to_string(colour->ItemIndex());
}

const char* const kWords[] = {"Apple", "Apricot", "Banana", "Cherry", "Date"};

const PickerCase kCases[] = {
    {"calculator",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* calculator = Made<TVxCalculatorDropdown>(form);
       calculator->SetText("12");
       return calculator;
     },
     [](TVxCustomDropDown*) { return std::string(); },
     [](TVxCustomDropDown* c) { Chars(Focused(c), "+7="); }, false},
    // The number keeps its sign when the pop-up opens on it and closes again.
    {"calculator holding a negative number",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* calculator = Made<TVxCalculatorDropdown>(form);
       calculator->SetText("-0.5");
       return calculator;
     },
     [](TVxCustomDropDown*) { return std::string(); },
     [](TVxCustomDropDown* c) { Chars(Focused(c), "+7="); }, false},
    {"colour of an item",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* colour = Made<TVxColorPickerDropDown>(form);
       colour->AddBasicColors();
       colour->SetSelectedColor(colour->Colors()->Items(2)->Color());
       return colour;
     },
     ColourValue,
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
    {"colour",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* colour = Made<TVxColorPickerDropDown>(form);
       colour->AddBasicColors();
       colour->SetSelectedColor(0x123456);
       return colour;
     },
     ColourValue,
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
    {"track bar",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* track = Made<TVxTrackBarDropDown>(form);
       track->SetMax(50);
       track->SetPosition(7);
       return track;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTrackBarDropDown*>(c)->Position()); },
     [](TVxCustomDropDown* c) { KeyTo(static_cast<TVxTrackBarDropDown*>(c)->TrackBar()->Handle(), VK_RIGHT); }, false,
     true},
    {"memo",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* memo = Made<TVxMemoDropDown>(form);
       memo->MemoText()->SetText("one\r\ntwo\r\n");
       return memo;
     },
     // The memo's lines while it is open, the control's once it closed.
     [](TVxCustomDropDown* c) {
       auto* memo = static_cast<TVxMemoDropDown*>(c);
       return memo->DroppedDown() ? memo->Memo()->Lines()->Text() : memo->MemoText()->Text();
     },
     [](TVxCustomDropDown* c) { Chars(static_cast<TVxMemoDropDown*>(c)->Memo()->Handle(), "x"); }, false, false,
     true},
    {"time picker",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* time = Made<TVxTimePickerDropDown>(form);
       time->SetAnimation(false);
       time->SetTime(fw::EncodeTime(10, 15, 0, 0));
       return time;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxTimePickerDropDown*>(c)->Time()); },
     // The open pop-up steps the watch an hour on.
     [](TVxCustomDropDown* c) { KeyTo(c->DropDownForm()->Handle(), VK_PRIOR); }, false},
    {"multi-column list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* list = Made<TVxMultiColumnDropDown>(form);
       list->Columns()->Add();
       for (const char* word : kWords) list->Items()->Add()->Text()->Add(word);
       list->SetItemIndex(2);
       list->SetFocus();
       Chars(list->Handle(), "zq");
       return list;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxMultiColumnDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, false},
    {"multi-column list with no item",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* list = Made<TVxMultiColumnDropDown>(form);
       list->Columns()->Add();
       for (const char* word : kWords) list->Items()->Add()->Text()->Add(word);
       return list;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxMultiColumnDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, false},
    // Filled as the grid's cell editor fills it (the lookup list made), the editor off.
    {"multi-column list whose text the program wrote names another item",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* list = Made<TVxMultiColumnDropDown>(form);
       list->Columns()->Add();
       list->BeginUpdate();
       for (const char* word : kWords) list->Items()->Add()->Text()->Add(word);
       list->EndUpdate();
       list->SetEditorEnabled(false);
       list->SetText("Banana");
       return list;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxMultiColumnDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, false},
    {"detail list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Made<TVxDetailDropDown>(form);
       for (const char* word : kWords) detail->Items()->Add()->SetCaption(word);
       detail->SetFocus();
       Chars(detail->Handle(), "zq");
       return detail;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxDetailDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
    // The program wrote an item's caption while no item is chosen: the item stays none.
    {"detail list whose text the program wrote names an item",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Made<TVxDetailDropDown>(form);
       for (const char* word : kWords) detail->Items()->Add()->SetCaption(word);
       detail->SetText("Cherry");
       return detail;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxDetailDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
    {"detail list with an item",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* detail = Made<TVxDetailDropDown>(form);
       for (const char* word : kWords) detail->Items()->Add()->SetCaption(word);
       detail->SetItemIndex(3);
       return detail;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxDetailDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
    {"image list",
     [](fw::TWinControl* form) -> TVxCustomDropDown* {
       auto* image = Made<TVxImagePickerDropDown>(form);
       FillFourImages(image, form);
       image->SetItemIndex(1);
       return image;
     },
     [](TVxCustomDropDown* c) { return std::to_string(static_cast<TVxImagePickerDropDown*>(c)->ItemIndex()); },
     [](TVxCustomDropDown* c) { KeyTo(Focused(c), VK_DOWN); }, true},
};

class PickerCancelTest : public PopupTest {
 protected:
  void Deactivate() {
    if (elsewhere_ == nullptr) {
      elsewhere_ = fw::Create<fw::TForm>(Form());
      elsewhere_->SetBounds(500, 400, 100, 80);
    }
    elsewhere_->Show();
    SetForegroundWindow(elsewhere_->Handle());
    SetActiveWindow(elsewhere_->Handle());
    ProcessMessages();
  }

  fw::TForm* elsewhere_ = nullptr;
};

TEST_F(PickerCancelTest, ACancelGivesBackTheValueAndTheTextTheListOpenedWith) {
  Form()->Show();
  ProcessMessages();
  for (const PickerCase& c : kCases) {
    for (const Cancel cancel : {Cancel::Escape, Cancel::Program, Cancel::Deactivation}) {
      if (cancel == Cancel::Deactivation && !c.cancelsOnDeactivation) continue;
      SCOPED_TRACE(std::string(c.name) + ", " + CancelName(cancel));
      SetForegroundWindow(Form()->Handle());
      TVxCustomDropDown* control = c.make(Form());
      control->SetFocus();
      ProcessMessages();
      // The text the user left before the opening, also one that names another value.
      std::string text = control->Text();
      KeyTo(control->Handle(), VK_F4);
      ProcessMessages();
      ASSERT_TRUE(control->DroppedDown());
      if (c.openingWritesText) text = control->Text();
      const std::string value = c.value(control);
      c.browse(control);
      ProcessMessages();
      ASSERT_TRUE(control->DroppedDown());
      ASSERT_NE(c.value(control) + control->Text(), value + text) << "the browsing changed nothing";
      switch (cancel) {
        case Cancel::Escape: KeyTo(Focused(control), VK_ESCAPE); break;
        case Cancel::Program: control->CloseUp(true); break;
        case Cancel::Deactivation: Deactivate(); break;
      }
      ProcessMessages();
      EXPECT_FALSE(control->DroppedDown());
      EXPECT_EQ(control->Text(), text);
      EXPECT_EQ(c.value(control), value);
      control->Free();
    }
  }
}

using PickerLeftUnchangedTest = PickerCancelTest;

TEST_F(PickerLeftUnchangedTest, LeavingWithoutAChangeKeepsTheValueAndTheText) {
  Form()->Show();
  OtherControl();
  ProcessMessages();
  for (const PickerCase& c : kCases) {
    for (const LeaveWay& way : kLeaveWays) {
      if (way.by == LeaveBy::Enter && c.enterStaysInPicker) continue;
      SCOPED_TRACE(std::string(c.name) + ", " + way.name);
      SetForegroundWindow(Form()->Handle());
      TVxCustomDropDown* control = c.make(Form());
      control->SetFocus();
      ProcessMessages();
      std::string text = control->Text();
      const std::string value = c.value(control);
      if (way.opens) {
        PressOnFocus(control, VK_F4);
        ASSERT_TRUE(control->DroppedDown());
        if (c.openingWritesText) text = control->Text();
      }
      Leave(way, control);
      EXPECT_FALSE(control->DroppedDown());
      EXPECT_EQ(control->Text(), text);
      EXPECT_EQ(c.value(control), value);
      control->Free();
    }
  }
}

// The program writes the memo's text while its pop-up is open, then the user cancels: the lines and the text
// are those of the opening, and the next opening shows those lines.
TEST_F(PickerCancelTest, AMemoCancelledAfterTheProgramWroteItsTextGivesBackItsLines) {
  Form()->Show();
  auto* memo = Made<TVxMemoDropDown>(Form());
  memo->MemoText()->SetText("one\r\ntwo\r\n");
  const std::string text = memo->Text();
  memo->SetFocus();
  memo->DropDown();
  ProcessMessages();
  ASSERT_TRUE(memo->DroppedDown());
  memo->SetText("x y");
  KeyTo(Focused(memo), VK_ESCAPE);
  ProcessMessages();
  ASSERT_FALSE(memo->DroppedDown());
  EXPECT_EQ(memo->MemoText()->Text(), "one\r\ntwo\r\n");
  EXPECT_EQ(memo->Text(), text);
  memo->DropDown();
  ProcessMessages();
  EXPECT_EQ(memo->Memo()->Lines()->Text(), "one\r\ntwo\r\n");
  memo->CloseUp(false);
  EXPECT_EQ(memo->Text(), text);
}

}  // namespace
}  // namespace ui::testing
