// The drop-down edit as a component: the construction protocol its descendants rely on, its defaults, the
// stored style numbers, Assign, references that go away, the version and the remembered pop-up size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/classes/writer.h"
#include "framework/graphics/image_list.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_dropdown/dropdown_test_support.h"

namespace ui::testing {
namespace {

// A picker whose description opens upwards with the editor off: its own defaults, set after the base's.
class UpwardPicker : public RecordingDropDown {
 public:
  using RecordingDropDown::RecordingDropDown;
  // The inherited call comes first, so the setters below write over values the base has already
  // put in place; run the other way round, the base's own steps could overwrite them.
  void AfterConstruction() override {
    RecordingDropDown::AfterConstruction();
    SetEditorEnabled(false);
    SetDropPosition(dpUp);
  }
};

using DropDownProtocolTest = DropDownTest;

TEST_F(DropDownProtocolTest, ConstructionCallsTheDescendantsFiveOverridesInOrderWithItsPartsPresent) {
  auto* dropDown = MakeDropDown();
  // The numbers in brackets are the style numbers in force after construction: selection colour
  // style 1 goes first, then style 4, and both are read back at the end of the test. The whole
  // list is compared, so an extra, missing or reordered call fails.
  const std::vector<std::string> expected{"CreateDropDownForm", "CreateDropDownButton", "SetText",
                                          "SetSelectionColorStyle(1)", "ApplyStyle(4)"};
  EXPECT_EQ(dropDown->Calls, expected);
  // One flag is expected for each recorded call, so this fails on a missing entry as well as on a
  // false one.
  EXPECT_EQ(dropDown->PartPresent, std::vector<bool>(5, true));
  // The base's parts are there when its own steps need them.
  ASSERT_NE(dropDown->Button(), nullptr);
  EXPECT_EQ(dropDown->Button()->Parent(), dropDown);
  EXPECT_EQ(dropDown->Button()->FocusControl(), dropDown);
  EXPECT_EQ(dropDown->GetStyle(), 4);
  EXPECT_EQ(dropDown->SelectionColorStyle(), 1);
}

TEST_F(DropDownProtocolTest, ADescendantsDefaultsSurviveTheBaseConstruction) {
  auto* picker = MakeDropDown<UpwardPicker>();
  EXPECT_FALSE(picker->EditorEnabled());
  EXPECT_EQ(picker->DropPosition(), dpUp);
  // Turning the editor off through its setter also takes csDoubleClicks out of the control style;
  // with the editor on, as in the defaults test, the flag is there.
  EXPECT_FALSE(picker->ControlStyle().Contains(fw::csDoubleClicks));
}

TEST_F(DropDownProtocolTest, DefaultsOutsideTheStylePresets) {
  // The rectangle passed is empty, yet 200 by 21 is expected, so the size checked is the control's
  // own and not one the test chose.
  auto* d = MakeDropDown<RecordingDropDown>(fw::TRect{});
  EXPECT_EQ(d->Width(), 200);
  EXPECT_EQ(d->Height(), 21);
  EXPECT_EQ(d->BorderColor(), fw::clNone);
  EXPECT_EQ(d->FocusBorderColor(), fw::clNone);
  EXPECT_TRUE(d->DisabledBorder());
  EXPECT_EQ(d->DropDownBorderWidth(), 1);
  EXPECT_TRUE(d->DropDownShadow());
  EXPECT_EQ(d->DropDownWidth(), 0);
  EXPECT_EQ(d->DropDownHeight(), 0);
  // -1 stands for no remembered user size; writing a new pop-up width or height brings the
  // matching value back to it.
  EXPECT_EQ(d->UserWidth(), -1);
  EXPECT_EQ(d->UserHeight(), -1);
  EXPECT_EQ(d->DropPosition(), dpAuto);
  EXPECT_EQ(d->DropDownButtonWidth(), 17);
  // The width is held by the control and by its button, and the two must agree.
  EXPECT_EQ(d->Button()->ButtonWidth(), 17);
  EXPECT_EQ(d->DropDownButtonHint(), "");
  EXPECT_TRUE(d->DropDownButtonGlyph()->Empty());
  EXPECT_TRUE(d->DropDownSizeable());
  EXPECT_EQ(d->Images(), nullptr);
  EXPECT_TRUE(d->EditorEnabled());
  EXPECT_TRUE(d->ControlStyle().Contains(fw::csDoubleClicks));
  EXPECT_FALSE(d->ControlStyle().Contains(fw::csSetCaption));
  EXPECT_FALSE(d->ReadOnly());
  EXPECT_EQ(d->LabelCaption(), "");
  EXPECT_EQ(d->Label(), nullptr);
  EXPECT_EQ(d->LabelPosition(), lpLeftTop);
  EXPECT_EQ(d->LabelMargin(), 0);
  EXPECT_FALSE(d->LabelTransparent());
  EXPECT_FALSE(d->LabelAlwaysEnabled());
  EXPECT_EQ(d->LabelFont()->Name(), fw::TFont().Name());
  EXPECT_EQ(d->SelectionColor(), 0xD7FFFD);
  EXPECT_EQ(d->SelectionColorTo(), 0x58D4FC);
  EXPECT_EQ(d->GradientDirection(), dropdown::gdHorizontal);
  EXPECT_TRUE(d->FocusDraw());
  EXPECT_FALSE(d->ForcedShadow());
  EXPECT_FALSE(d->DropDownEnabled());
  EXPECT_FALSE(d->DroppedDown());
  EXPECT_EQ(d->DropDownForm(), nullptr);
  EXPECT_EQ(d->Text(), "");
  EXPECT_EQ(d->OldText(), "");
  EXPECT_EQ(d->Control(), nullptr);
  EXPECT_EQ(d->Button()->Button()->ButtonStyle(), TButtonStyle::bsDropDown);
  // The appearances belong to the drop-down.
  EXPECT_EQ(d->DropDownHeader()->GetOwner(), d);
  EXPECT_EQ(d->DropDownFooter()->GetOwner(), d);
  // Style 4's pressed colour replaces the appearance's own default.
  EXPECT_EQ(d->ButtonAppearance()->ColorDown(), 0xAAD9FF);
}

TEST_F(DropDownProtocolTest, TheStyleNumbersAreAlwaysStoredAndReadBack) {
  auto* source = MakeDropDown();
  source->SetComponentStyle(9);
  source->SetSelectionColorStyle(3);
  fw::TMemoryStream stream;
  fw::TWriter(&stream).WriteComponent(source);
  // The length is passed explicitly because the stream is binary: built from the pointer alone,
  // the string would end at the first zero byte.
  const std::string bytes(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
  EXPECT_NE(bytes.find("NRVStyle"), std::string::npos);
  EXPECT_NE(bytes.find("SelectionColorStyle"), std::string::npos);

  // A new control starts at styles 4 and 1, so the 9 and 3 expected after reading can come only
  // from the stream.
  auto* target = MakeDropDown();
  // Writing leaves the position at the end of the data; without the rewind the reader would find
  // nothing to read.
  stream.SetPosition(0);
  fw::TReader(&stream).ReadComponent(target);
  EXPECT_EQ(target->GetStyle(), 9);
  EXPECT_EQ(target->SelectionColorStyle(), 3);
  // Reading stores the numbers only: the colours stay those the control had.
  EXPECT_EQ(target->SelectionColor(), 0xD7FFFD);

  // At their construction values they are written all the same.
  fw::TMemoryStream defaults;
  fw::TWriter(&defaults).WriteComponent(MakeDropDown());
  const std::string plain(static_cast<const char*>(defaults.Memory()), static_cast<size_t>(defaults.Size()));
  EXPECT_NE(plain.find("NRVStyle"), std::string::npos);
  EXPECT_NE(plain.find("SelectionColorStyle"), std::string::npos);
}

TEST_F(DropDownProtocolTest, AssignCopiesFromADropDownOnlyAndThroughTheButtonSetters) {
  auto* target = MakeDropDown();
  auto* source = MakeDropDown();
  // The values set here differ from those a new control has, such as width 300 against 0 and
  // button width 25 against 17, so a property that Assign missed would show.
  source->SetDropDownColor(fw::clRed);
  source->SetDropDownWidth(300);
  source->SetDropPosition(dpUp);
  source->SetDropDownButtonWidth(25);
  source->SetDropDownButtonHint("Open");
  source->SetEditorEnabled(false);
  source->SetSelectionColor(fw::clGreen);
  source->DropDownHeader()->SetCaption("Pick");
  source->SetDropDownButtonCaption("v");

  fw::TFont foreign;
  target->Assign(&foreign);
  // The header belongs to the source and already holds "Pick", but it is not a drop-down: neither
  // its caption nor its owner's settings may reach the target.
  target->Assign(source->DropDownHeader());
  EXPECT_EQ(target->DropDownColor(), 0xF3E5DA);
  EXPECT_EQ(target->DropDownWidth(), 0);
  EXPECT_EQ(target->DropDownButtonWidth(), 17);
  EXPECT_EQ(target->DropDownHeader()->Caption(), "");

  target->Assign(source);
  EXPECT_EQ(target->DropDownColor(), fw::clRed);
  EXPECT_EQ(target->DropDownWidth(), 300);
  EXPECT_EQ(target->DropPosition(), dpUp);
  EXPECT_EQ(target->DropDownButtonWidth(), 25);
  // The button keeps its own width and hint, so copying just the drop-down's fields would leave 17
  // here.
  EXPECT_EQ(target->Button()->ButtonWidth(), 25);
  EXPECT_EQ(target->Button()->Hint(), "Open");
  EXPECT_TRUE(target->Button()->ShowHint());
  EXPECT_FALSE(target->EditorEnabled());
  // EditorEnabled is copied as a value: the control style keeps what it had.
  EXPECT_TRUE(target->ControlStyle().Contains(fw::csDoubleClicks));
  EXPECT_EQ(target->SelectionColor(), fw::clGreen);
  EXPECT_EQ(target->DropDownHeader()->Caption(), "Pick");
  EXPECT_EQ(target->GetDropDownButtonCaption(), "v");
}

TEST_F(DropDownProtocolTest, ComponentsThatGoAreDropped) {
  auto* dropDown = MakeDropDown();
  // The form owns the image list, so the drop-down holds a mere reference, which has to be cleared
  // when the list is freed.
  auto* images = fw::Create<fw::TImageList>(Form());
  auto* picker = Make<fw::TEdit>();
  auto* focus = Make<fw::TEdit>();
  dropDown->SetImages(images);
  dropDown->SetControl(picker);
  dropDown->SetFocusControl(focus);
  // The last entry is checked because construction has already recorded calls of its own.
  EXPECT_EQ(dropDown->Calls.back(), "PlaceDropDownControl");
  dropDown->Clear();
  dropDown->SetControl(picker);  // the same control again: not placed again
  EXPECT_TRUE(dropDown->Calls.empty());

  images->Free();
  picker->Free();
  focus->Free();
  EXPECT_EQ(dropDown->Images(), nullptr);
  EXPECT_EQ(dropDown->Control(), nullptr);
  EXPECT_EQ(dropDown->FocusControl(), nullptr);
  // The log was empty before the three were freed, so losing the control accounts for exactly one
  // placing, and losing the images or the focus control for none.
  EXPECT_EQ(dropDown->Calls, std::vector<std::string>{"PlaceDropDownControl"});
}

TEST_F(DropDownProtocolTest, VersionIsOneTwoOneOneAndIgnoresWrites) {
  auto* dropDown = MakeDropDown();
  // Each byte holds one part of the version, the major number highest: 01, 02, 01, 01 reads as
  // 1.2.1.1.
  EXPECT_EQ(dropDown->GetVersionNumber(), 0x01020101u);
  EXPECT_EQ(dropDown->Version(), "1.2.1.1");
  dropDown->SetVersion("9.9.9.9");
  EXPECT_EQ(dropDown->Version(), "1.2.1.1");
}

TEST_F(DropDownProtocolTest, WritingThePopupSizeForgetsTheUserSizeOnlyWhenItChanges) {
  auto* dropDown = MakeDropDown();
  dropDown->SetUserSize(120, 80);
  // The width is already 0, so this write changes nothing and the user's 120 stays.
  dropDown->SetDropDownWidth(0);
  EXPECT_EQ(dropDown->UserWidth(), 120);
  // Going from 0 to 150 is a change: it resets the user width alone, and the height of 80 stays
  // until the drop-down height itself changes.
  dropDown->SetDropDownWidth(150);
  EXPECT_EQ(dropDown->UserWidth(), -1);
  EXPECT_EQ(dropDown->UserHeight(), 80);
  dropDown->SetDropDownHeight(0);
  EXPECT_EQ(dropDown->UserHeight(), 80);
  dropDown->SetDropDownHeight(90);
  EXPECT_EQ(dropDown->UserHeight(), -1);
}

TEST_F(DropDownProtocolTest, TheStyleInterfacesReachTheStyleSlots) {
  auto* dropDown = MakeDropDown();
  dropDown->Clear();
  IControlStyle& style = *dropDown;
  style.SetComponentStyle(2);
  // Setting the style through the interface records a single call, so the selection colour style
  // is not set again with it.
  EXPECT_EQ(dropDown->Calls, std::vector<std::string>{"ApplyStyle(2)"});
  EXPECT_EQ(dropDown->GetStyle(), 2);
}

TEST_F(DropDownProtocolTest, TheWheelStepsTheSelectionAfterTheFrameworksHandling) {
  auto* dropDown = MakeDropDown();
  ASSERT_TRUE(Focus(dropDown));
  // Cleared after the focus is taken, so that calls recorded on the way there do not mix with
  // those of the wheel.
  dropDown->Clear();
  bool handledDown = false;
  dropDown->OnMouseWheelDown = [&](fw::TObject*, fw::TShiftState, fw::TPoint, bool& Handled) {
    handledDown = true;
    // Handled is set for the downward turn, yet SelectNextItem is still expected: the handler's
    // answer does not stop the step.
    Handled = true;
  };
  POINT centre{dropDown->Width() / 2, dropDown->Height() / 2};
  // WM_MOUSEWHEEL carries its position in screen coordinates, unlike most mouse messages, so the
  // client centre is converted first.
  ClientToScreen(dropDown->Handle(), &centre);
  // The high word of wParam is the signed turn: one notch towards the user is negative and selects
  // the next item, one notch away selects the previous.
  SendMessageA(dropDown->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(centre.x, centre.y));
  SendMessageA(dropDown->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(centre.x, centre.y));
  EXPECT_TRUE(handledDown);
  EXPECT_EQ(dropDown->Calls, (std::vector<std::string>{"SelectNextItem", "SelectPreviousItem"}));
}

}  // namespace
}  // namespace ui::testing
