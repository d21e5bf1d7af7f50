// The combo box of the grid's editors on its own (button width, attached label, focus colour, painting)
// and the grid's combo editor through the grid: completion from its items and the look-up words, wheel
// stepping with its events, the list width, write-back, Escape and the forced first item of a list combo.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/label.h"
#include "framework/controls/messages.h"
#include "framework/forms/form.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/cursorpos.h"
#include "framework/services/service.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/controls/styled_combo_box.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class AsgComboTest : public fw::testing::StdControlTest {};

// A width outside 14 to 32 is ignored and not clamped, so the previous width stays. That is why 33
// is expected to give 14 and not 32.
TEST_F(AsgComboTest, ButtonWidthTakesOnly14To32) {
  auto* combo = Make<TAsgComboBox>(fw::TRect{10, 10, 150, 32});
  struct Case {
    int value;
    int expected;
  };
  // The default is read from the combo and checked against the system's scroll bar width, because
  // it differs between display settings and the first case needs it as its expected value.
  const int start = combo->ButtonWidth();
  EXPECT_EQ(start, GetSystemMetrics(SM_CXVSCROLL) + 2);
  // The cases share one combo and their order matters: each refused value expects what the case
  // before it left. 13 leaves the default, 14 is taken, 33 leaves 14, 32 is taken, 0 leaves 32.
  const Case cases[] = {{13, start}, {14, 14}, {33, 14}, {32, 32}, {0, 32}, {20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    combo->SetButtonWidth(c.value);
    EXPECT_EQ(combo->ButtonWidth(), c.expected);
  }
}

TEST_F(AsgComboTest, TheLabelSitsAtEachPosition) {
  auto* combo = Make<TAsgComboBox>(fw::TRect{150, 100, 270, 122});
  // The window is made before any size is read below, since Windows itself picks the closed height
  // of a combo box and the expected places depend on that height.
  combo->Handle();
  combo->SetLabelMargin(5);
  combo->SetLabelCaption("Quantity");
  fw::TLabel* label = combo->Label();
  ASSERT_NE(label, nullptr);
  // The label is a child of the form and not of the combo, so its Left and Top are in the same
  // coordinates as the combo's own and can be compared with them directly.
  EXPECT_EQ(label->Parent(), Form());
  EXPECT_EQ(label->FocusControl(), combo);
  const int L = combo->Left(), T = combo->Top(), W = combo->Width(), H = combo->Height();
  const int lw = label->Width(), lh = label->Height(), m = 5;
  // The caption's width as the label measures it: an auto-sized label is as wide as its text.
  const int w = lw;
  struct Case {
    TLabelPosition position;
    int top;
    int left;
  };
  // With L = 150 and m = 5, lpLeftTop puts the label's right edge at 145, so its width is
  // subtracted too. lpLeftTopLeft and its two siblings put the label's left edge at 145 instead,
  // so the width plays no part. The centred places halve the difference of the sizes with integer
  // division, which must round as the control does.
  const Case cases[] = {
      {lpLeftTop, T, L - w - m},
      {lpLeftCenter, T + (H - lh) / 2, L - w - m},
      {lpLeftBottom, T + H - lh, L - w - m},
      {lpTopLeft, T - lh - m, L},
      {lpBottomLeft, T + H + m, L},
      {lpLeftTopLeft, T, L - m},
      {lpLeftCenterLeft, T + (H - lh) / 2, L - m},
      {lpLeftBottomLeft, T + H - lh, L - m},
      {lpTopCenter, T - lh - m, L + (W - lw) / 2},
      {lpBottomCenter, T + H + m, L + (W - lw) / 2},
      {lpRightTop, T, L + W + m},
      {lpRightCenter, T + (H - lh) / 2, L + W + m},
      {lpRighBottom, T + H - lh, L + W + m},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    combo->SetLabelPosition(c.position);
    EXPECT_EQ(label->Top(), c.top);
    EXPECT_EQ(label->Left(), c.left);
  }
  // Moving the combo takes the label along.
  combo->SetLabelPosition(lpTopLeft);
  // With lpTopLeft still set, the new bounds alone must place the label: its left edge at the
  // combo's 40 and its bottom 5 pixels above the combo's top of 200.
  combo->SetBounds(40, 200, 120, H);
  EXPECT_EQ(label->Left(), 40);
  EXPECT_EQ(label->Top(), 200 - lh - m);
}

TEST_F(AsgComboTest, TheLabelFollowsVisibilityAndEnabledState) {
  auto* combo = Make<TAsgComboBox>(fw::TRect{150, 100, 270, 122});
  combo->SetLabelCaption("Unit");
  fw::TLabel* label = combo->Label();
  combo->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  combo->SetVisible(true);
  EXPECT_TRUE(label->Visible());
  combo->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  // The combo is enabled again before the flag is set, so the next SetEnabled(false) is a real
  // change of state with the flag already on, and the label must stay out of it.
  combo->SetEnabled(true);
  combo->SetLabelAlwaysEnabled(true);
  combo->SetEnabled(false);
  EXPECT_TRUE(label->Enabled());
}

// A combo made in code is never loaded: the colour it had before the focus colour still comes back.
TEST_F(AsgComboTest, TheFocusColourIsDroppedWhenTheFocusLeaves) {
  // Windows gives the keyboard focus to shown windows, so the form has to be visible before
  // SetFocus can have its effect.
  Form()->Show();
  auto* combo = Make<TAsgComboBox>(fw::TRect{10, 10, 150, 32});
  auto* other = Make<TAsgComboBox>(fw::TRect{10, 60, 150, 82});
  // This colour is set before the focus arrives because it is the one that has to come back; the
  // yellow must differ from it for the two checks to tell them apart.
  combo->SetColor(fw::clWhite);
  combo->FocusColor = fw::clYellow;
  combo->FocusLabel = true;
  combo->SetLabelCaption("Name");
  combo->SetFocus();
  // The focus lands in the edit window inside the combo box and not in the combo's own window,
  // hence the wait on EditHandle.
  ASSERT_TRUE(WaitForFocus(combo->EditHandle()));
  EXPECT_EQ(combo->Color(), fw::clYellow);
  EXPECT_TRUE(combo->Label()->Font()->Style().Contains(fw::fsBold));
  other->SetFocus();
  ASSERT_TRUE(WaitForFocus(other->EditHandle()));
  EXPECT_EQ(combo->Color(), fw::clWhite);
  EXPECT_FALSE(combo->Label()->Font()->Style().Contains(fw::fsBold));
}

TEST_F(AsgComboTest, FlatAndColouredCombosPaintTheirButtonAndFrame) {
  auto* combo = Make<TAsgComboBox>(fw::TRect{10, 10, 150, 32});
  combo->SetFlat(true);
  combo->ButtonColor = fw::clLime;
  // The hot colour is set so that its absence can be checked below: the mouse is not over the
  // combo, so no red pixel may appear.
  combo->ButtonColorHot = fw::clRed;
  combo->ButtonTextColor = fw::clNavy;
  combo->Handle();
  fw::testing::MemoryBitmap bitmap(combo->Width(), combo->Height());
  // The background is a colour that none of the checks look for, so each pixel counted below was
  // painted by the combo.
  bitmap.Fill(fw::clFuchsia);
  combo->PaintTo(bitmap.DC(), 0, 0);
  const fw::TRect client = combo->ClientRect();
  // The button strip is in the button colour with its arrow; the rest of the face is the control's colour.
  const RECT strip{client.Width() - combo->ButtonWidth() + 2, 2, client.Width() - 2, client.Height() - 2};
  EXPECT_GT(bitmap.Count(strip, fw::clLime), 0);
  EXPECT_GT(bitmap.Count(strip, fw::clNavy), 0);
  EXPECT_EQ(bitmap.Count(RECT{0, 0, client.Width(), client.Height()}, fw::clRed), 0);
}

// The themed branch of the button drawing, with a theme library that records what it is asked to draw.
struct ThemeCall {
  std::wstring themeClass;
  int part;
  int state;
};
// The theme functions are plain function pointers and can't capture anything, so the fakes reach
// the test's list through this global. FakeDraw uses it unchecked: it must be set before anything
// is drawn with the fakes in place.
std::vector<ThemeCall>* g_calls = nullptr;
// A draw call gets a handle and no class name, so the class last opened is kept here and stored
// with each draw. This holds as long as one theme is open at a time.
std::wstring g_lastClass;

HTHEME WINAPI FakeOpen(HWND, LPCWSTR classList) {
  g_lastClass = classList;
  // The handle must not be null, because a null result of OpenThemeData means that the class has
  // no theme.
  return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(1));
}
HRESULT WINAPI FakeClose(HTHEME) { return S_OK; }
HRESULT WINAPI FakeDraw(HTHEME, HDC, int part, int state, LPCRECT, LPCRECT) {
  g_calls->push_back({g_lastClass, part, state});
  return S_OK;
}

TEST(DrawComboButtonTest, TheThemedButtonTakesItsStateFromTheMouseAndTheList) {
  std::vector<ThemeCall> calls;
  g_calls = &calls;
  // ThemeLib is shared by the whole process, so it is copied whole here and put back after the
  // drawing.
  const TThemeLibrary saved = ThemeLib;
  ThemeLib.OpenThemeData = &FakeOpen;
  ThemeLib.CloseThemeData = &FakeClose;
  ThemeLib.DrawThemeBackground = &FakeDraw;
  fw::testing::MemoryBitmap bitmap(40, 20);
  struct Case {
    bool enabled, hot, mouseDown, dropped;
    int state;
  };
  // Disabled gives 4 even under the mouse. A pressed mouse gives 3 with the list down but 1
  // without it, and a list down without the mouse pressed also gives 1. Being hot counts, as 2,
  // when neither is the case.
  const Case cases[] = {
      {false, true, false, false, 4}, {true, true, true, true, 3},   {true, true, true, false, 1},
      {true, false, false, false, 1}, {true, true, false, true, 1},  {true, true, false, false, 2},
  };
  for (const Case& c : cases) {
    TComboButtonLook look;
    look.Themed = true;
    look.Enabled = c.enabled;
    look.Hot = c.hot;
    look.MouseDown = c.mouseDown;
    look.DroppedDown = c.dropped;
    DrawComboButton(bitmap.DC(), nullptr, RECT{20, 0, 40, 20}, look);
  }
  // The restore comes before the checks because a failing ASSERT leaves the test at once and would
  // keep the fakes in place for later tests.
  ThemeLib = saved;
  g_calls = nullptr;
  // Each case must draw exactly once; the loop below relies on this to pair calls[i] with
  // cases[i].
  ASSERT_EQ(calls.size(), std::size(cases));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].themeClass, L"combobox");
    EXPECT_EQ(calls[i].part, 1);
    EXPECT_EQ(calls[i].state, cases[i].state);
  }
}

// Tests set kind_ before they open a cell, since it decides which editor the grid shows there; the
// editable combo is the default. The changes reported through OnComboChange pile up in changes_
// for the whole test, so a test that looks at one step clears them first.
class GridComboTest : public ShownCellEditorTest {
 protected:
  void SetUp() override {
    ShownCellEditorTest::SetUp();
    kind_ = edComboEdit;
    grid_->OnComboChange = [this](fw::TObject* sender, int col, int row, int index, const std::string& text) {
      EXPECT_EQ(sender, grid_);
      changes_.push_back({col, row, index, text});
    };
  }
  TGridCombo* Combo() { return grid_->GetComboEditor(); }
  // Messages sent straight to the window skip the message loop's translation, so the WM_CHAR has
  // to be sent between key down and key up. VkKeyScanA holds the shift state in its high byte,
  // which is masked off to leave the virtual key. The cast to unsigned char keeps characters above
  // 127 from being sign-extended.
  void Type(const std::string& text) {
    for (char c : text) {
      SendMessageA(Combo()->EditHandle(), WM_KEYDOWN, static_cast<WPARAM>(VkKeyScanA(c) & 0xFF), 0);
      SendMessageA(Combo()->EditHandle(), WM_CHAR, static_cast<unsigned char>(c), 0);
      SendMessageA(Combo()->EditHandle(), WM_KEYUP, static_cast<WPARAM>(VkKeyScanA(c) & 0xFF), 0);
    }
  }
  // Returns the start and end of the selection in characters; equal values mean a bare caret.
  std::pair<int, int> EditSelection() {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(Combo()->Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
  }
  struct Change {
    int col, row, index;
    std::string text;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes_;
};

TEST_F(GridComboTest, TheComboIsMadeWithTheGridHiddenAndDisabled) {
  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(Combo()->Owner(), grid_);
  EXPECT_EQ(Combo()->Parent(), grid_);
  EXPECT_FALSE(Combo()->Visible());
  EXPECT_FALSE(Combo()->Enabled());
  EXPECT_EQ(Combo()->ButtonWidth(), 16);
}

TEST_F(GridComboTest, LookupCompletesFromTheItemsWithTheCompletedPartSelected) {
  grid_->Lookup = true;
  Combo()->Items()->Add("Apple");
  Combo()->Items()->Add("ABACUS");
  EditAt(1, 1);
  ASSERT_TRUE(Combo()->Visible());
  // The typed letters keep their case and the rest comes from the item, so "ab" and "ABACUS" give
  // "abACUS" with characters 2 to 6 selected. Of the two items just this one begins with "ab".
  Type("ab");
  EXPECT_EQ(Combo()->Text(), "abACUS");
  EXPECT_EQ(EditSelection(), (std::pair<int, int>{2, 6}));
  EXPECT_EQ(Combo()->ItemIndex(), 1);

  // Backspace completes nothing for that key; the look-up words come after the items.
  grid_->LookupItems()->Add("Zebra");
  Combo()->SetText("");
  Type("ze");
  EXPECT_EQ(Combo()->Text(), "zebra");
  EXPECT_EQ(EditSelection(), (std::pair<int, int>{2, 5}));
  // The key deletes the selected "bra" and leaves "ze". If completion ran for this key as well,
  // the text would be "zebra" again.
  SendMessageA(Combo()->EditHandle(), WM_KEYDOWN, VK_BACK, 0);
  SendMessageA(Combo()->EditHandle(), WM_CHAR, VK_BACK, 0);
  SendMessageA(Combo()->EditHandle(), WM_KEYUP, VK_BACK, 0);
  EXPECT_EQ(Combo()->Text(), "ze");

  // With case compared, "ab" no longer matches "ABACUS", so the text stays as typed.
  grid_->LookupCaseSensitive = true;
  Combo()->SetText("");
  Type("ab");
  EXPECT_EQ(Combo()->Text(), "ab");
  grid_->HideCellEditor();
}

// A step at either end changes nothing and tells nothing.
TEST_F(GridComboTest, TheWheelStepsWithinTheItemsAndReportsOnlyTheSteps) {
  kind_ = edComboList;
  for (const char* item : {"one", "two", "three"}) Combo()->Items()->Add(item);
  grid_->SetCells(2, 1, "two");
  std::vector<std::string> edits;
  grid_->OnEditChange = [&](fw::TObject*, int, int, const std::string& value) { edits.push_back(value); };
  EditAt(2, 1);
  ASSERT_EQ(Combo()->ItemIndex(), 1);
  const UINT wheel = grid_->WheelMessage();
  // The wheel's distance is a signed value in the high word: -120 becomes 0xFF88 there. The cast
  // through DWORD keeps the upper half of a 64-bit WPARAM zero.
  const WPARAM down = static_cast<WPARAM>(static_cast<DWORD>(MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))));
  const WPARAM up = MAKEWPARAM(0, WHEEL_DELTA);
  // Whatever opening the editor reported is dropped, so that the lists hold the wheel steps alone.
  changes_.clear();
  edits.clear();
  // From index 1 the steps go to 2, stay at 2, then go to 1, to 0 and stay at 0: five messages but
  // three reports.
  for (WPARAM step : {down, down, up, up, up}) Combo()->Perform(wheel, step, 0);
  const std::vector<Change> expected{{2, 1, 2, "three"}, {2, 1, 1, "two"}, {2, 1, 0, "one"}};
  EXPECT_EQ(changes_, expected);
  EXPECT_EQ(edits, (std::vector<std::string>{"three", "two", "one"}));
  grid_->HideCellEditor();
}

TEST_F(GridComboTest, TheListIsAsWideAsTheLongestTextWithRoomForTheScrollBar) {
  const std::string longest = "a rather long item text that is wider than the cell";
  Combo()->Items()->Add("short");
  Combo()->Items()->Add(longest);
  for (int i = 0; i < 10; ++i) Combo()->Items()->Add("item");
  grid_->Navigation()->SetAutoComboDropSize(true);
  EditAt(1, 1);
  fw::TCanvas* canvas = grid_->Canvas();
  // The text is measured in the grid's font, since the expected width depends on the font the
  // canvas holds at that moment.
  canvas->SetFont(grid_->Font());
  const int textWidth = canvas->TextWidth(longest);
  // The longest text must be wider than the cell's combo, otherwise the list's width would not
  // show that the text decided it.
  ASSERT_GT(textWidth, Combo()->Width());
  EXPECT_EQ(SendMessageA(Combo()->Handle(), CB_GETDROPPEDWIDTH, 0, 0), textWidth + 25);
  grid_->HideCellEditor();
}

TEST_F(GridComboTest, TheEditedTextGoesBackAndEscapeKeepsTheCell) {
  grid_->SetCells(1, 2, "before");
  EditAt(1, 2);
  ASSERT_TRUE(Combo()->Visible());
  EXPECT_EQ(grid_->EditPart().EditControl(), Combo());
  EXPECT_EQ(Combo()->Text(), "before");
  // The combo is a child of the grid, so its Left and the cell's rectangle are both in the grid's
  // client coordinates.
  EXPECT_EQ(Combo()->Left(), grid_->CellRect(1, 2).Left);
  Combo()->SetText("after");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(1, 2), "after");
  EXPECT_FALSE(Combo()->Visible());
  EXPECT_FALSE(Combo()->Enabled());

  EditAt(1, 2);
  Combo()->SetText("discarded");
  // Escape must close the editor by itself, without HideCellEditor, which would write "discarded"
  // to the cell.
  SendMessageA(Combo()->EditHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(grid_->Cells(1, 2), "after");
  EXPECT_FALSE(Combo()->Visible());
  EXPECT_FALSE(grid_->Editing());
}

TEST_F(GridComboTest, TheEditableComboKeepsTheLengthLimitAndTheClickedCaret) {
  grid_->MaxComboLength = 5;
  grid_->SetCells(1, 3, "abcdef");
  EditAt(1, 3);
  ASSERT_TRUE(Combo()->Visible());
  Combo()->SetText("");
  // The text is typed because the length limit of a Windows edit applies to what the user enters
  // and not to text set by a program. The sixth character is refused.
  Type("123456");
  EXPECT_EQ(Combo()->Text(), "12345");
  grid_->HideCellEditor();

  // The click that started the edit puts the caret before the character under the mouse.
  grid_->MaxComboLength = 0;
  grid_->SetCells(1, 4, "abcdef");
  // This first opening serves to measure where the character at index 3 stands; the editor is then
  // closed and opened again with the mouse at that point.
  EditAt(1, 4);
  const LRESULT at = SendMessageA(Combo()->EditHandle(), EM_POSFROMCHAR, 3, 0);
  // The position comes packed in two words, and the casts to short keep negative coordinates. The
  // small offsets move the point just inside the character, near its left edge, so the caret
  // belongs before it, at 3.
  POINT mouse{static_cast<short>(LOWORD(at)) + 1, static_cast<short>(HIWORD(at)) + 2};
  ClientToScreen(Combo()->EditHandle(), &mouse);
  grid_->HideCellEditor();
  // Until the test ends, the cursor service answers with the measured point in screen coordinates,
  // so the real mouse has no influence.
  const fw::ServiceDouble<POINT()> cursor(fw::CursorPos, [&] { return mouse; });
  grid_->EditPart().SetCaretPositionRequest(true);
  EditAt(1, 4);
  EXPECT_EQ(EditSelection(), (std::pair<int, int>{3, 3}));
  // The request counts for one opening: placing the caret uses it up.
  EXPECT_FALSE(grid_->EditPart().CaretPositionRequest());
  grid_->HideCellEditor();
}

TEST_F(GridComboTest, AListComboOnATextNotAmongItsItemsTakesTheFirstItem) {
  kind_ = edComboList;
  std::vector<int> objectChanges;
  // Only "red" carries an object, so the check on it also fails if "green" is ever reported here.
  grid_->OnComboObjectChange = [&](fw::TObject*, int, int, int index, const std::string&, fw::TObject* object) {
    objectChanges.push_back(index);
    EXPECT_EQ(object, grid_);
  };
  Combo()->Items()->AddObject("red", grid_);
  Combo()->Items()->AddObject("green", nullptr);
  grid_->SetCells(3, 1, "green");
  grid_->SetCells(3, 2, "blue");
  EditAt(3, 1);
  EXPECT_EQ(Combo()->ItemIndex(), 1);
  EXPECT_TRUE(changes_.empty());
  grid_->HideCellEditor();

  EditAt(3, 2);
  EXPECT_EQ(Combo()->ItemIndex(), 0);
  // The forced choice of item 0 is reported like a user's change, through both events, whereas
  // "green" above matched its item and reported nothing.
  EXPECT_EQ(changes_, (std::vector<Change>{{3, 2, 0, "red"}}));
  EXPECT_EQ(objectChanges, (std::vector<int>{0}));
  // Left without a choice, the cell keeps its text; a choice is written back.
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(3, 2), "blue");
  EditAt(3, 2);
  // Index 1 differs from the forced 0, so this counts as a choice and reaches the cell.
  Combo()->SetItemIndex(1);
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->Cells(3, 2), "green");
  grid_->SetCells(3, 2, "blue");

  // With no items there is no first one to take, so opening the cell must report nothing. The
  // earlier reports are cleared so that the check sees this opening alone.
  Combo()->Items()->Clear();
  changes_.clear();
  EditAt(3, 2);
  EXPECT_TRUE(changes_.empty());
  grid_->HideCellEditor();
}

using EditorKindsTest = ShownCellEditorTest;

// An editor control open on the cell edits it: a program's second ShowEditor does not lay the text editor
// over it.
TEST_F(EditorKindsTest, ASecondShowEditorLeavesTheTextEditorHiddenUnderAnOpenEditorControl) {
  for (const TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn}) {
    SCOPED_TRACE(static_cast<int>(kind));
    kind_ = kind;
    grid_->MoveToCell(1, 1);
    SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
    // The bits of lParam describe a real key release: the key was down before, is now going up,
    // and has a repeat count of 1.
    SendMessageA(grid_->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001));
    ASSERT_TRUE(grid_->EditPart().NonTextEditing());
    grid_->ShowEditor();
    // The text editor may not have been made yet, which is as good as hidden here.
    EXPECT_TRUE(grid_->EditPart().TextEditor() == nullptr || !grid_->EditPart().TextEditor()->Visible());
    EXPECT_TRUE(grid_->EditPart().NonTextEditing());
    // The editor is closed before the next kind is tried, since the loop uses the same cell and
    // grid for all three.
    grid_->HideCellEditor();
    EXPECT_FALSE(grid_->EditPart().NonTextEditing());
  }
}

}  // namespace
}  // namespace ui::testing
