// The colour pickers: the colour box selector's size, selection and keys; the hexagon cube's cells, hit
// rule and hint; the spectrum's layout, pointer and picked colours; the colour picker drop-down's ItemIndex
// rules, colour texts, type-ahead, cancel, grip and the spectrum pop-up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/controls/cursors.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_form.h"

namespace ui {
namespace {

class ColorPickerTest : public testing::PopupTest {
 protected:
  template <class T>
  T* MakePanel() {
    T* panel = fw::Create<T>(Form());
    panel->SetParent(Form());
    Form()->Show();
    ProcessMessages();
    return panel;
  }
  static void Click(fw::TWinControl* control, int x, int y) {
    SendMessageA(control->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(control->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  static void Move(fw::TWinControl* control, int x, int y) {
    SendMessageA(control->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  }
  static void Key(fw::TWinControl* control, WORD key) { SendMessageA(control->Handle(), WM_KEYDOWN, key, 0); }
  TVxColorPickerDropDown* MakeColorPicker() {
    auto* picker = MakeDropDown<TVxColorPickerDropDown>();
    picker->OnSelect = [this](fw::TObject*) { ++selects; };
    Form()->Show();
    ProcessMessages();
    return picker;
  }
  int selects = 0;
};

TEST_F(ColorPickerTest, SelectorSizeSelectionAndSecondClick) {
  auto* selector = MakePanel<TCustomColorSelector>();
  int selects = 0;
  selector->OnSelect = [&](fw::TObject*) { ++selects; };
  selector->LoadDefaultColors();
  selector->ArrangeColorBoxes();
  EXPECT_EQ(selector->Width(), 165);
  EXPECT_EQ(selector->Height(), 84);
  // The stand-alone first row stands apart; the stacked rows touch.
  EXPECT_EQ(selector->GetColorBoxRect(10).Top, 4 + 12 + 4);
  EXPECT_EQ(selector->GetColorBoxRect(20).Top, selector->GetColorBoxRect(10).Bottom);
  EXPECT_EQ(selector->GetColorBoxRect(60).Left, -1);

  // 7F7F7F is both item 11 and item 50: the first wins.
  selector->SetSelectedColor(0x7F7F7F);
  EXPECT_EQ(selector->ItemIndex(), 11);
  EXPECT_EQ(selects, 1);
  const fw::TRect r = selector->GetColorBoxRect(11);
  Click(selector, r.Left, r.Top);
  Click(selector, r.Right - 1, r.Bottom - 1);
  EXPECT_EQ(selects, 3);
  // The right and bottom edges belong to the next box.
  EXPECT_EQ(selector->ColorBoxAtPos(r.Right, r.Top), -1);

  selector->SetSelectedColor(fw::clNone);
  EXPECT_EQ(selector->ItemIndex(), -1);
  EXPECT_EQ(selects, 3);

  // A disabled box is neither hot nor selected.
  selector->Items()->Items(5)->SetEnabled(false);
  const fw::TRect d = selector->GetColorBoxRect(5);
  Move(selector, d.Left + 1, d.Top + 1);
  EXPECT_EQ(selector->HotIndex(), -1);
  Click(selector, d.Left + 1, d.Top + 1);
  selector->SelectColorBox(5);
  EXPECT_EQ(selector->ItemIndex(), -1);
  EXPECT_EQ(selects, 3);
  // An index past the boxes is ignored.
  selector->SelectColorBox(60);
  EXPECT_EQ(selector->ItemIndex(), -1);
}

TEST_F(ColorPickerTest, SelectorKeysAtTheEdgesAndWithNothingSelected) {
  auto* selector = MakePanel<TCustomColorSelector>();
  selector->LoadDefaultColors();
  selector->ArrangeColorBoxes();
  struct Case {
    int start;
    WORD key;
    bool editor, open;
    int expected;
  } cases[] = {
      {-1, VK_UP, false, true, 0},    {3, VK_UP, false, true, 3},     {13, VK_UP, false, true, 3},
      {55, VK_DOWN, false, true, 55}, {-1, VK_LEFT, false, true, -1}, {-1, VK_RIGHT, false, true, 0},
      {0, VK_LEFT, false, true, 0},   {59, VK_RIGHT, false, true, 59}, {4, VK_RIGHT, true, false, 4},
      {4, VK_UP, false, false, 3},    {4, VK_NEXT, false, false, 59}, {4, VK_HOME, false, false, 0},
      {4, VK_RETURN, false, true, 4},
  };
  for (const Case& c : cases) {
    selector->SelectColorBox(c.start);
    if (c.start < 0) selector->SelectColorBox(-1);
    selector->HandleNavigationKey(c.key, c.editor, c.open);
    EXPECT_EQ(selector->ItemIndex(), c.expected) << c.start << " key " << c.key;
  }
}

TEST_F(ColorPickerTest, CubeCellsHitRuleAndHint) {
  auto* cube = MakePanel<TVxColorCubePanel>();
  cube->ResetCube();
  int selects = 0;
  cube->OnSelect = [&](fw::TObject*) { ++selects; };
  EXPECT_EQ(cube->Width(), 182);
  EXPECT_EQ(cube->Height(), 160);
  struct CellCase {
    int number, x, y;
    fw::TColor color;
  } cells[] = {{1, 55, 20, 0x663300}, {8, 49, 30, 0x666600}, {52, 97, 70, 0xFFECCC}, {64, 91, 80, 0xFFFFFF},
               {100, 109, 110, 0x807CFF}, {127, 127, 140, 0x2100A5}};
  for (const CellCase& c : cells) {
    EXPECT_EQ(cube->Cell(c.number).X, c.x) << c.number;
    EXPECT_EQ(cube->Cell(c.number).Y, c.y) << c.number;
    EXPECT_EQ(cube->Cell(c.number).Color, c.color) << c.number;
  }
  // (61, 20) is 6 pixels from cells 1 and 2: the lower number wins.
  EXPECT_EQ(cube->CellAt(61, 20), 1);
  Click(cube, 61, 20);
  EXPECT_EQ(cube->SelectedCell(), 1);
  EXPECT_EQ(cube->SelectedColor(), 0x663300);
  EXPECT_EQ(selects, 1);
  // Far from every centre: nothing.
  Click(cube, 2, 2);
  EXPECT_EQ(cube->SelectedCell(), 1);
  EXPECT_EQ(selects, 1);

  EXPECT_TRUE(cube->ShowHint());
  Move(cube, 55, 20);
  EXPECT_EQ(cube->HotCell(), 1);
  EXPECT_EQ(cube->Hint(), "Red: 0,  Green: 51,  Blue: 102");
  Move(cube, 2, 2);
  EXPECT_EQ(cube->HotCell(), 1);
  EXPECT_EQ(cube->Hint(), "");

  cube->SetSelectedColor(0x123456);
  EXPECT_EQ(cube->SelectedCell(), -1);
  cube->SetSelectedColor(0xFFFFFF);
  EXPECT_EQ(cube->SelectedCell(), 64);
}

TEST_F(ColorPickerTest, ItemIndexRulesAndColorTexts) {
  auto* picker = MakeColorPicker();
  EXPECT_EQ(picker->ColorSelectionStyle(), csList);
  EXPECT_EQ(picker->DropDownHeight(), 200);
  picker->SetItemIndex(0);
  EXPECT_EQ(picker->ItemIndex(), -1);
  EXPECT_EQ(selects, 0);
  picker->SetItemIndex(-1);  // no colour before, none after: nothing to tell
  EXPECT_EQ(selects, 0);

  picker->AddBasicColors();
  ASSERT_EQ(picker->Colors()->Count(), 16);
  picker->SetSelectedColor(0x0000FF);
  EXPECT_EQ(picker->ItemIndex(), 9);
  std::string text;
  picker->GetColorText(text);
  EXPECT_EQ(text, "Red");
  picker->SetItemIndex(16);
  EXPECT_EQ(picker->ItemIndex(), 9);
  // A colour no item has: nothing selected, and the text no longer names the old item; the colour moved, once.
  const int selectsBefore = selects;
  picker->SetSelectedColor(0x123456);
  EXPECT_EQ(picker->ItemIndex(), -1);
  EXPECT_EQ(picker->SelectedColor(), 0x123456);
  EXPECT_EQ(selects, selectsBefore + 1);
  picker->GetColorText(text);
  EXPECT_NE(text, "Red");
  picker->SetSelectedColor(0x0000FF);
  EXPECT_EQ(picker->ItemIndex(), 9);

  picker->SetColorSelectionStyle(csDiscrete);
  struct TextCase {
    TColorValueText kind;
    const char* text;
  } texts[] = {{cvtNone, ""}, {cvtHex, "0000FF"}, {cvtWebName, "#0000FF"}, {cvtRGB, "Red:255,Green:0,Blue:0"},
               {cvtHTML, "#FF0000"}};
  for (const TextCase& c : texts) {
    picker->SetColorValueText(c.kind);
    picker->GetColorText(text);
    EXPECT_EQ(text, c.text) << static_cast<int>(c.kind);
  }
}

TEST_F(ColorPickerTest, TypeAheadAndCancelRestores) {
  auto* picker = MakeColorPicker();
  picker->AddBasicColors();
  Open(picker);
  ASSERT_NE(picker->Selector(), nullptr);
  EXPECT_EQ(picker->Selector()->Items()->Count(), 16);
  Key(picker, 'B');
  EXPECT_EQ(picker->ItemIndex(), 0);
  EXPECT_TRUE(picker->KeyTimer()->Enabled());
  Key(picker, 'L');
  EXPECT_EQ(picker->SearchText(), "BL");
  EXPECT_EQ(picker->ItemIndex(), 0);
  Key(picker, 'U');
  EXPECT_EQ(picker->ItemIndex(), 12);
  picker->KeyTimerTick();
  EXPECT_EQ(picker->SearchText(), "");
  EXPECT_FALSE(picker->KeyTimer()->Enabled());
  picker->CloseUp(false);
  ProcessMessages();

  picker->SetItemIndex(3);
  const fw::TColor before = picker->SelectedColor();
  Open(picker);
  Key(picker, VK_DOWN);
  Key(picker, VK_DOWN);
  EXPECT_EQ(picker->ItemIndex(), 5);
  Key(picker, VK_ESCAPE);
  ProcessMessages();
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->ItemIndex(), 3);
  EXPECT_EQ(picker->SelectedColor(), before);
}

// A colour picker the user only opens and leaves, or only leaves, tells no selection and keeps its colour: in
// every style, whether the program set the style before the colour or after it, and every way of leaving but
// Enter (which tells the colour it confirms).
TEST_F(ColorPickerTest, OpenedAndLeftWithoutAChoiceItTellsNothing) {
  const struct {
    TColorSelectionStyle style;
    const char* name;
  } styles[] = {{csList, "list"}, {csDiscrete, "discrete"}, {csColorCube, "cube"}, {csSpectrum, "spectrum"}};
  // A colour of the discrete palette, and (for the list) one of the basic colours' items.
  const fw::TColor colours[] = {0x4D50C0, 0x0000FF};
  // Esc pressed on the focus, in the open pop-up.
  std::vector<testing::LeaveWay> ways{{testing::LeaveBy::ClosedEscape, "Esc in the open pop-up", true}};
  for (const testing::LeaveWay& way : testing::kLeaveWays) {
    if (way.by != testing::LeaveBy::Enter && way.by != testing::LeaveBy::ClosedEnter) ways.push_back(way);
  }
  Form()->Show();
  OtherControl();
  for (const auto& style : styles) {
    for (const fw::TColor colour : colours) {
      if (colour != colours[0] && style.style != csList) continue;
      for (const bool styleFirst : {true, false}) {
        for (const testing::LeaveWay& way : ways) {
          SCOPED_TRACE(::testing::Message() << style.name << (styleFirst ? ", the style set first, " : ", the colour set first, ")
                                            << std::hex << colour << ", " << way.name);
          auto* picker = MakeColorPicker();
          picker->AddBasicColors();
          if (styleFirst) picker->SetColorSelectionStyle(style.style);
          picker->SetSelectedColor(colour);
          if (!styleFirst) picker->SetColorSelectionStyle(style.style);
          const int item = picker->ItemIndex();
          selects = 0;
          int changes = 0;
          picker->OnChange = [&changes](fw::TObject*) { ++changes; };
          SetForegroundWindow(Form()->Handle());
          ASSERT_TRUE(Focus(picker));
          if (way.opens) {
            PressOnFocus(picker, VK_F4);
            ASSERT_TRUE(picker->DroppedDown());
          }
          Leave(way, picker);
          EXPECT_FALSE(picker->DroppedDown());
          EXPECT_EQ(selects, 0);
          EXPECT_EQ(changes, 0);
          EXPECT_EQ(picker->SelectedColor(), colour);
          EXPECT_EQ(picker->ItemIndex(), item);
          picker->Free();
          ProcessMessages();
        }
      }
    }
  }
}

TEST_F(ColorPickerTest, SizeGripOnlyInTheListStyle) {
  auto* picker = MakeColorPicker();
  picker->DropDownFooter()->SetVisible(true);
  for (TColorSelectionStyle style : {csList, csDiscrete, csColorCube, csList}) {
    picker->SetColorSelectionStyle(style);
    TDropDownForm* form = Open(picker);
    ASSERT_NE(form->Footer(), nullptr);
    EXPECT_EQ(form->Footer()->SizeGripShown(), style == csList) << static_cast<int>(style);
    picker->CloseUp(false);
    ProcessMessages();
  }
  // A colour picked from the cube closes the pop-up and leaves no item index.
  picker->AddBasicColors();
  picker->SetColorSelectionStyle(csColorCube);
  Open(picker);
  ASSERT_NE(picker->CubePanel(), nullptr);
  Click(picker->CubePanel(), 91, 80);
  ProcessMessages();
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->SelectedColor(), 0xFFFFFF);
  EXPECT_EQ(picker->ItemIndex(), -1);
}

// Points on the spectrum picture (its coordinates) and the colour the picture has there.
struct SpectrumPoint {
  int x;
  int y;
  fw::TColor color;
};
constexpr SpectrumPoint kSpectrumPoints[] = {
    {0, 0, 0xFFFFFF},     // white along the top
    {0, 64, 0x0000FF},    // the pure hue in the middle rows: red at the left
    {64, 63, 0xFFFF00},   // cyan half-way across
    {100, 127, 0x000000}  // black along the bottom
};

TEST_F(ColorPickerTest, SpectrumLayoutPointerAndPickedColours) {
  auto* panel = MakePanel<TVxColorSpectrumPanel>();
  int selects = 0;
  int mouseUps = 0;
  panel->OnSelect = [&](fw::TObject*) { ++selects; };
  panel->OnPanelMouseUp = [&](fw::TObject*) { ++mouseUps; };
  EXPECT_EQ(panel->SelectedColor(), 0xFFFFFF);
  EXPECT_EQ(panel->HotColor(), fw::clNone);

  // The pipette is application cursor 54, pointing with its tip.
  fw::TImage* image = panel->SpectrumImage();
  EXPECT_EQ(image->Cursor(), 54);
  const HCURSOR pipette = fw::ApplicationCursor(54);
  ASSERT_NE(pipette, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(pipette, &info));
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 1u);
  EXPECT_EQ(info.yHotspot, 30u);

  const auto at = [&](int x, int y) { return std::pair{image->Left() + x, image->Top() + y}; };
  Move(panel, at(0, 0).first, at(0, 0).second);
  panel->LayoutSpectrum();
  EXPECT_EQ(panel->Width(), 150);
  EXPECT_EQ(panel->Height(), 174);
  EXPECT_EQ(image->Left(), 11);
  EXPECT_EQ(image->Top(), 10);
  EXPECT_EQ(panel->SelectedSwatch(), (fw::TRect{10, 146, 73, 166}));
  EXPECT_EQ(panel->HotSwatch(), (fw::TRect{77, 146, 140, 166}));
  // The layout forgets the colour pointed at before it; a press before any move selects no colour.
  EXPECT_EQ(panel->HotColor(), fw::clNone);
  Click(panel, at(5, 5).first, at(5, 5).second);
  EXPECT_EQ(panel->SelectedColor(), fw::clNone);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(mouseUps, 1);

  for (const SpectrumPoint& p : kSpectrumPoints) {
    Move(panel, at(p.x, p.y).first, at(p.x, p.y).second);
    EXPECT_EQ(panel->HotColor(), p.color) << p.x << "," << p.y;
  }
  // The press takes the colour last pointed at, not the one under the press.
  Move(panel, at(0, 64).first, at(0, 64).second);
  Click(panel, at(100, 127).first, at(100, 127).second);
  EXPECT_EQ(panel->SelectedColor(), 0x0000FF);
  EXPECT_EQ(selects, 2);
  // Off the picture the panel's own mouse leaves the colours alone.
  Move(panel, 2, 2);
  Click(panel, 2, 2);
  EXPECT_EQ(panel->HotColor(), 0x0000FF);
  EXPECT_EQ(selects, 2);
  EXPECT_EQ(mouseUps, 3);
}

TEST_F(ColorPickerTest, PanelStylesSizeThePopUpFromTheirPanel) {
  auto* picker = MakeColorPicker();
  struct SizeCase {
    TColorSelectionStyle style;
    int width;
    int height;
  } cases[] = {{csColorCube, 182, 160}, {csSpectrum, 150, 174}, {csDiscrete, 165, 84}, {csColorCube, 182, 160}};
  const int border = 2 * picker->DropDownBorderWidth();
  for (const SizeCase& c : cases) {
    // The style write sizes the pop-up at once; the opening keeps that size, not the last style's.
    picker->SetColorSelectionStyle(c.style);
    EXPECT_EQ(picker->DropDownForm()->Width(), c.width + border) << static_cast<int>(c.style);
    TDropDownForm* form = Open(picker);
    EXPECT_EQ(form->Width(), c.width + border) << static_cast<int>(c.style);
    EXPECT_EQ(form->Height(), c.height + border) << static_cast<int>(c.style);
    picker->CloseUp(false);
    ProcessMessages();
  }
}

TEST_F(ColorPickerTest, SpectrumPopUpPicksAColour) {
  auto* picker = MakeColorPicker();
  picker->AddBasicColors();
  picker->SetItemIndex(2);
  picker->SetColorValueText(cvtHTML);
  picker->DropDownFooter()->SetVisible(true);
  picker->SetColorSelectionStyle(csSpectrum);
  TDropDownForm* form = Open(picker);
  TVxColorSpectrumPanel* panel = picker->SpectrumPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Visible());
  EXPECT_EQ(panel->SelectedColor(), picker->SelectedColor());
  EXPECT_FALSE(form->Footer()->SizeGripShown());

  // Escape leaves the colour as it was.
  const int selectsBefore = selects;
  Key(picker, VK_ESCAPE);
  ProcessMessages();
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->ItemIndex(), 2);
  EXPECT_EQ(selects, selectsBefore);

  Open(picker);
  fw::TImage* image = panel->SpectrumImage();
  Move(panel, image->Left(), image->Top() + 64);
  Click(panel, image->Left(), image->Top() + 64);
  ProcessMessages();
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->SelectedColor(), 0x0000FF);
  // Pure red is also a basic colour: its item is selected and then left for the picked colour; one change, told
  // once.
  EXPECT_EQ(picker->ItemIndex(), -1);
  EXPECT_EQ(selects, selectsBefore + 1);
  std::string text;
  picker->GetColorText(text);
  EXPECT_EQ(text, "#FF0000");
}

}  // namespace
}  // namespace ui
