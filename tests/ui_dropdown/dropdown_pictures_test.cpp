// Pictures of every drop-down's pop-up as a click on its button opens it, written where a person can look
// at them (tests/support/picture_file.h); each pop-up is also checked to have opened at a usable size with
// its picker painted.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/graphics/image_list.h"
#include "tests/support/picture_file.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "tests/ui_dropdown/watch_test_support.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"

namespace ui::testing {
namespace {

// Adds to the pop-up fixture a way to tell whether a window was really painted, which its size and
// visibility cannot show.
class DropDownPictures : public PopupTest {
 protected:
  // The number of different colours in the window's picture: a pop-up that shows its picker has many.
  static size_t Colours(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // The window's device context starts at the window's own top-left corner, border included, so
    // the loops count from 0 to the width and height and not from the screen coordinates in r.
    const HDC dc = GetWindowDC(window);
    std::set<COLORREF> seen;
    for (int y = 0; y < r.bottom - r.top; y += 2) {
      // Every second pixel in both directions keeps the slow GetPixel calls to a quarter: an 80 x
      // 50 window takes 40 * 25 = 1000 reads. A line one pixel thick at an odd position can be
      // missed.
      for (int x = 0; x < r.right - r.left; x += 2) seen.insert(GetPixel(dc, x, y));
    }
    ReleaseDC(window, dc);
    return seen.size();
  }
};

TEST_F(DropDownPictures, EveryDropDownOpenedByAClick) {
  auto* images = fw::Create<fw::TImageList>(Form());
  images->SetSize(16, 16);
  // The three bitmaps get the image indexes 0 to 2, which the detail and image-picker entries
  // below give to their items.
  for (const fw::TColor color : {fw::TColor{0x0000FF}, fw::TColor{0x00A000}, fw::TColor{0xFF0000}}) {
    fw::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect(fw::TRect{0, 0, 16, 16});
    images->Add(&bitmap, nullptr);
  }
  // One place serves every control, because the loop at the end frees each before it makes the
  // next.
  const fw::TRect at{20, 20, 240, 41};
  // The name is both the trace text and part of the picture's file name, so it must be unique and
  // plain ASCII.
  struct Shown {
    std::string name;
    std::function<TVxCustomDropDown*()> make;
  };
  // Nothing is made while the table is built; each control comes into being when the loop calls
  // its make. The lambdas hold at and images by reference, so both must outlive the table.
  const std::vector<Shown> dropDowns = {
      {"calculator", [&] { return MakeDropDown<TVxCalculatorDropdown>(at); }},
      {"memo",
       [&] {
         auto* memo = MakeDropDown<TVxMemoDropDown>(at);
         memo->MemoText()->SetText("First line of the note\r\nSecond line\r\nThird line");
         return memo;
       }},
      {"detail",
       [&] {
         auto* detail = MakeDropDown<TVxDetailDropDown>(at);
         detail->SetImages(images);
         const char* names[] = {"Captain", "First officer", "Purser"};
         for (int i = 0; i < 3; ++i) {
           TDetailItem* item = detail->Items()->Add();
           item->SetCaption(names[i]);
           item->SetNotes("<i>seat</i> " + std::to_string(i + 1) + "A, <b>crew</b>");
           item->SetImageIndex(i);
         }
         detail->SetItemIndex(1);
         return detail;
       }},
      {"colour-list",
       [&] {
         // No selection style is set here, so this entry shows the picker in the style it starts
         // with; the next three each choose another.
         auto* colours = MakeDropDown<TVxColorPickerDropDown>(at);
         colours->AddBasicColors();
         colours->SetSelectedColor(0x0000FF);
         return colours;
       }},
      {"colour-discrete",
       [&] {
         auto* colours = MakeDropDown<TVxColorPickerDropDown>(at);
         colours->SetColorSelectionStyle(csDiscrete);
         colours->SetSelectedColor(0x0000FF);
         return colours;
       }},
      {"colour-cube",
       [&] {
         auto* colours = MakeDropDown<TVxColorPickerDropDown>(at);
         colours->SetColorSelectionStyle(csColorCube);
         return colours;
       }},
      {"colour-spectrum",
       [&] {
         auto* colours = MakeDropDown<TVxColorPickerDropDown>(at);
         colours->SetColorSelectionStyle(csSpectrum);
         return colours;
       }},
      {"multi-column",
       [&] {
         auto* list = MakeDropDown<TVxMultiColumnDropDown>(at);
         list->Columns()->Add()->SetHeader("Airport");
         TDropDownColumn* right = list->Columns()->Add();
         right->SetHeader("Runway ft");
         right->SetAlignment(fw::taRightJustify);
         list->BeginUpdate();
         for (const auto& [name, length] : std::vector<std::pair<std::string, std::string>>{
                  {"Oslo", "11811"}, {"Bergen", "9810"}, {"Tromso", "7861"}}) {
           TDropDownItem* item = list->Items()->Add();
           // The texts are added in the order of the columns: the name falls under "Airport" and
           // the length under "Runway ft".
           item->Text()->Add(name);
           item->Text()->Add(length);
         }
         list->EndUpdate();
         // Index 1 is Bergen, so the picture also shows how a selected row looks.
         list->SetItemIndex(1);
         return list;
       }},
      {"image-picker",
       [&] {
         auto* picker = MakeDropDown<TVxImagePickerDropDown>(at);
         picker->SetImages(images);
         for (int i = 0; i < 3; ++i) {
           TImageItem* item = picker->Items()->Add();
           item->SetImageIndex(i);
           item->SetCaption("Image " + std::to_string(i + 1));
         }
         picker->SetItemIndex(0);
         return picker;
       }},
      {"trackbar", [&] { return MakeDropDown<TVxTrackBarDropDown>(at); }},
      {"time-picker", [&] { return MakeDropDown<TVxTimePickerDropDown>(at); }},
  };
  for (const Shown& shown : dropDowns) {
    SCOPED_TRACE(shown.name);
    TVxCustomDropDown* dropDown = shown.make();
    Form()->Show();
    // The form must be on the screen and its waiting messages handled before a real click can
    // reach the button.
    ProcessMessages();
    // An assertion, since the lines below use the pop-up's form. A failure here ends the whole
    // test, and the remaining entries are not tried.
    ASSERT_TRUE(OpenByClick(dropDown));
    TDropDownForm* form = dropDown->DropDownForm();
    EXPECT_GE(form->Width(), 80);
    EXPECT_GE(form->Height(), 50);
    // A flat face with a one-colour border would give only two colours, so four asks for something
    // more to be drawn.
    EXPECT_GE(Colours(form->Handle()), 4u);
    // The iterator pair widens the name one character at a time, which is right for ASCII only. An
    // empty result counts as a picture that was not saved.
    EXPECT_FALSE(testsupport::SavePicture(form->Handle(), L"dropdown-" + std::wstring(shown.name.begin(),
                                                                                      shown.name.end()))
                     .empty());
    // The pop-up is closed before its control is freed, so no open window is left over the next
    // entry's button.
    CloseWithEscape(dropDown);
    dropDown->Free();
  }
}

}  // namespace
}  // namespace ui::testing
