// Pop-ups opened as a user opens them, by a click on the drop-down's button: the calculator and memo
// pop-ups at their pickers' size every time, the detail list's rows and height following its items, and the
// colour list showing and marking the current colour without a needless scroll bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/memo.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/calculator/button_panel.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/base/dropdown_button.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/items/item_selector.h"
#include "ui/dropdown/simple/memo_dropdown.h"

namespace ui::testing {
namespace {

// Opens real drop-downs through posted mouse messages and compares the measured pop-up, picker and
// rows with sizes worked out from the controls themselves. Each test puts its controls on the
// shared form, shows it and pumps messages before the first click, because the click needs a live
// button window. The expected form height is the picker's height plus both borders, and for the
// memo and the detail list also the visible bars. Every opening is paired with a close by Esc,
// which also waits out the reopening guard so that the next click is not swallowed.
class OpenedByClickTest : public PopupTest {
 protected:
  // A hidden header or footer adds nothing, so the sum is 0 when neither is visible.
  static int BarsHeight(TVxCustomDropDown* dropDown) {
    int height = 0;
    if (dropDown->DropDownHeader()->Visible()) height += dropDown->DropDownHeader()->Height();
    if (dropDown->DropDownFooter()->Visible()) height += dropDown->DropDownFooter()->Height();
    return height;
  }
};

TEST_F(OpenedByClickTest, CalculatorAndMemoOpenAtTheirPickersSizeEveryTime) {
  auto* calc = MakeDropDown<TVxCalculatorDropdown>(fw::TRect{20, 20, 240, 41});
  auto* memo = MakeDropDown<TVxMemoDropDown>(fw::TRect{20, 60, 240, 81});
  memo->MemoText()->SetText("first line\r\nsecond line");
  Form()->Show();
  ProcessMessages();
  const int border = 2 * calc->DropDownBorderWidth();
  // The second pass catches a size that is right at first but drifts once the pop-up has been
  // opened and closed.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(OpenByClick(calc));
    const TDropDownForm* form = calc->DropDownForm();
    EXPECT_EQ(form->Width(), 230);
    EXPECT_EQ(form->Height(), 150 + border);
    TCustomButtonPanel* keypad = calc->Keypad();
    EXPECT_EQ(keypad->Height(), 150);
    // The keys lie side by side inside the keypad, none drawn over another.
    std::vector<fw::TRect> keys;
    for (int i = 0; i < keypad->Keys()->Count(); ++i) keys.push_back(keypad->Keys()->Items(i)->KeyRect());
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_GE(keys[i].Height(), 20) << i;
      EXPECT_LE(keys[i].Bottom, keypad->ClientHeight()) << i;
      // Starting at i + 1 compares each pair once and never a key with itself.
      for (size_t k = i + 1; k < keys.size(); ++k) {
        const int overlapX = std::min(keys[i].Right, keys[k].Right) - std::max(keys[i].Left, keys[k].Left);
        const int overlapY = std::min(keys[i].Bottom, keys[k].Bottom) - std::max(keys[i].Top, keys[k].Top);
        // Neighbours in a row share their whole height, so only an overlap in both directions
        // counts. One pixel is allowed for a common edge: keys spanning 0 to 40 and 39 to 79
        // overlap by 40 - 39 = 1 and pass.
        EXPECT_FALSE(overlapX > 1 && overlapY > 1) << i << " and " << k;
      }
    }
    CloseWithEscape(calc);

    ASSERT_TRUE(OpenByClick(memo));
    const TDropDownForm* memoForm = memo->DropDownForm();
    EXPECT_EQ(memo->Memo()->Height(), 100);
    EXPECT_EQ(memoForm->Height(), 100 + border + BarsHeight(memo));
    EXPECT_GE(memoForm->Width(), memo->Memo()->Width());
    EXPECT_GT(memo->Memo()->Width(), 100);
    EXPECT_EQ(memo->Memo()->Lines()->Count(), 2);
    CloseWithEscape(memo);
  }
}

TEST_F(OpenedByClickTest, DetailRowsHoldCaptionAndNotesAndTheListFollowsThem) {
  struct Case {
    int itemHeight;
    int items;
    int rowsShown;
  };
  // Twelve items are more than the eight rows shown, so that case needs the scroll bar; the last
  // case is the empty list.
  const Case cases[] = {{22, 3, 3}, {40, 3, 3}, {40, 12, 8}, {22, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.itemHeight) + " x " + std::to_string(c.items));
    auto* detail = MakeDropDown<TVxDetailDropDown>();
    for (int i = 0; i < c.items; ++i) {
      TDetailItem* item = detail->Items()->Add();
      item->SetCaption("Item " + std::to_string(i));
      item->SetNotes("<i>notes of item " + std::to_string(i) + "</i>");
    }
    detail->SetItemHeight(c.itemHeight);
    Form()->Show();
    ProcessMessages();
    ASSERT_TRUE(OpenByClick(detail));
    const TDropDownForm* form = detail->DropDownForm();
    TVxCustomItemSelector* list = detail->Selector();
    fw::TBitmap measure;
    // The bitmap is never drawn on; it only supplies a canvas to measure the caption font with.
    measure.SetSize(1, 1);
    measure.Canvas()->Font()->Assign(detail->CaptionFont());
    const int lines = measure.Canvas()->TextHeight("gh") + measure.Canvas()->TextHeight("gh");
    // With no items there is no row 0 to measure, so the empty list is checked against a fixed
    // height.
    if (c.items == 0) {
      EXPECT_EQ(list->Height(), 100);
    } else {
      const fw::TRect row = list->Panel()->GetItemRect(0);
      // The item height is a minimum. With text lines of 13 pixels the content needs 2 + 26 + 2 =
      // 30, so 22 grows to 30 while 40 stays.
      EXPECT_EQ(row.Height(), std::max(c.itemHeight, 2 + lines + 2));
      // The panel is as tall as all the rows, so what is left after subtracting them is the
      // margins. For 12 rows of 40 the list then shows 8 * 40 = 320 plus those margins.
      const int margins = list->GetPanelSize().cy - c.items * row.Height();
      EXPECT_EQ(list->Height(), c.rowsShown * row.Height() + margins);
      EXPECT_EQ(list->VertScrollBar()->IsScrollBarVisible(), c.rowsShown < c.items);
    }
    EXPECT_EQ(form->Height(), list->Height() + 2 * detail->DropDownBorderWidth() + BarsHeight(detail));
    CloseWithEscape(detail);
    detail->Free();
  }
}

TEST_F(OpenedByClickTest, ColourListShowsAndMarksTheCurrentColourWithoutAHorizontalScrollBar) {
  auto* picker = MakeDropDown<TVxColorPickerDropDown>(fw::TRect{20, 20, 240, 41});
  picker->AddBasicColors();
  Form()->Show();
  ProcessMessages();
  // The same picker is opened for both colours, so the marked row has to follow the change.
  for (const fw::TColor current : {fw::TColor{0x0000FF}, fw::TColor{0xFFFFFF}}) {
    SCOPED_TRACE(current);
    picker->SetSelectedColor(current);
    const int index = picker->ItemIndex();
    ASSERT_GE(index, 0);
    ASSERT_TRUE(OpenByClick(picker));
    TVxCustomItemSelector* list = picker->Selector();
    EXPECT_FALSE(list->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(list->ItemIndex(), index);
    // The current colour's row lies inside the list's visible part.
    const fw::TRect row = list->Panel()->GetItemRect(index);
    // The row is measured within the panel, whose Top goes negative as the list scrolls: a row at
    // 300 in a panel at -200 appears at 100.
    const int top = row.Top + list->Panel()->Top();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + row.Height(), list->ClientHeight());
    CloseWithEscape(picker);
  }
}

}  // namespace
}  // namespace ui::testing
