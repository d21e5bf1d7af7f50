// The detail drop-down: SetItemIndex and IndexOfCaption, auto-completion while typing (and its pause after
// Backspace), Enter's exact match, the cancelled close, the keys, wheel and incremental search in the open
// list, the rows painted by OnDrawSelectedImage, the row and list sizes, and the styles reaching the item
// appearance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/base/dropdown_form.h"

namespace ui {
namespace {

using Detail = TVxDetailDropDown;
using Events = std::vector<std::string>;

class DetailDropDownTest : public testing::PopupTest {
 protected:
  Detail* MakeDetail(const std::vector<std::string>& captions) {
    Detail* detail = MakeDropDown<Detail>();
    for (const std::string& caption : captions) {
      TDetailItem* item = detail->Items()->Add();
      item->SetCaption(caption);
      item->SetNotes("<b>" + caption + "</b> notes");
    }
    detail->OnChange = [this](fw::TObject*) { events.push_back("change"); };
    detail->OnSelect = [this](fw::TObject*) { events.push_back("select"); };
    Form()->Show();
    ProcessMessages();
    return detail;
  }
  // A key as the keyboard gives it: down, its character, up.
  static void Press(Detail* detail, WORD key, char character = 0) {
    SendMessageA(detail->Handle(), WM_KEYDOWN, key, 0);
    if (character != 0) SendMessageA(detail->Handle(), WM_CHAR, static_cast<unsigned char>(character), 0);
    SendMessageA(detail->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
  }
  static void Type(Detail* detail, const std::string& letters) {
    for (char c : letters) Press(detail, static_cast<WORD>(toupper(static_cast<unsigned char>(c))), c);
  }
  static void KeyDown(Detail* detail, WORD key) { SendMessageA(detail->Handle(), WM_KEYDOWN, key, 0); }

  Events events;
};

TEST_F(DetailDropDownTest, DefaultsAndIndexOfCaption) {
  Detail* detail = MakeDetail({"Alpha", "Beta", "beta"});
  EXPECT_TRUE(detail->EditorEnabled());
  EXPECT_TRUE(detail->DropDownEnabled());
  EXPECT_EQ(detail->ItemIndex(), -1);
  EXPECT_EQ(detail->ItemHeight(), 22);
  EXPECT_EQ(detail->Layout(), ilCaptionRight);
  EXPECT_EQ(detail->KeyTimer()->Interval(), 500u);
  EXPECT_FALSE(detail->KeyTimer()->Enabled());
  EXPECT_TRUE(detail->AutoCompletion());
  EXPECT_EQ(detail->CaptionFont()->Name(), detail->Font()->Name());
  EXPECT_EQ(detail->NotesFont()->Size(), detail->Font()->Size());
  ASSERT_NE(detail->Selector(), nullptr);
  EXPECT_EQ(detail->Selector()->SelectorType(), stImage);
  EXPECT_EQ(detail->Items()->IndexOfCaption("beta"), 2);
  EXPECT_EQ(detail->Items()->IndexOfCaption("Beta"), 1);
  EXPECT_EQ(detail->Items()->IndexOfCaption("BETA"), -1);
  EXPECT_EQ(detail->Items()->IndexOfCaption("Bet"), -1);
}

TEST_F(DetailDropDownTest, SetItemIndex) {
  struct Case {
    const char* name;
    int start;
    int value;
    int expected;
    std::string text;
    Events events;
  };
  const Case cases[] = {
      {"a new index", -1, 1, 1, "Beta", {"change", "select"}},
      {"the current index", 1, 1, 1, "Beta", {}},
      {"past the end is ignored", 1, 3, 1, "Beta", {}},
      {"-1 clears the text without OnSelect", 1, -1, -1, "", {"change"}},
      {"another negative value is ignored", 1, -2, 1, "Beta", {}},
  };
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    detail->SetItemIndex(c.start);
    events.clear();
    detail->SetItemIndex(c.value);
    EXPECT_EQ(detail->ItemIndex(), c.expected);
    EXPECT_EQ(detail->Text(), c.text);
    EXPECT_EQ(events, c.events);
  }
  detail->SetItemIndex(2);
  EXPECT_EQ(detail->SelStart(), 0);
  EXPECT_EQ(detail->SelLength(), 7);
}

TEST_F(DetailDropDownTest, TypingCompletesToTheFirstMatchingCaption) {
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  ASSERT_TRUE(Focus(detail));
  // The completed text is the caption's own, the typed letters in its case: the text names the item.
  Type(detail, "b");
  EXPECT_EQ(detail->Text(), "Beta");
  Type(detail, "e");
  EXPECT_EQ(detail->Text(), "Beta");
  EXPECT_EQ(detail->SelStart(), 2);
  EXPECT_EQ(detail->SelLength(), 2);
  EXPECT_EQ(detail->ItemIndex(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "select"), 0);
  EXPECT_GT(std::count(events.begin(), events.end(), "change"), 0);

  // No caption goes on with x: the typed text stays, the caret at its end, and the text names no item.
  Type(detail, "x");
  EXPECT_EQ(detail->Text(), "Bex");
  EXPECT_EQ(detail->SelStart(), 3);
  EXPECT_EQ(detail->SelLength(), 0);
  EXPECT_EQ(detail->ItemIndex(), -1);

  // Backspace stops completing until another key.
  detail->SelectAll();
  Type(detail, "a");
  EXPECT_EQ(detail->Text(), "Alpha");
  Press(detail, VK_BACK, '\b');
  EXPECT_EQ(detail->Text(), "A");
  EXPECT_FALSE(detail->AutoCompletion());
  Type(detail, "l");
  EXPECT_EQ(detail->Text(), "Alpha");
  EXPECT_EQ(detail->SelStart(), 2);
  EXPECT_EQ(detail->ItemIndex(), 0);
}

TEST_F(DetailDropDownTest, EnterChoosesAnExactCaption) {
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  ASSERT_TRUE(Focus(detail));
  detail->SetTextDirect("Betamax");
  events.clear();
  KeyDown(detail, VK_RETURN);
  EXPECT_EQ(detail->ItemIndex(), 2);
  EXPECT_EQ(events, (Events{"select", "change"}));

  detail->SetItemIndex(-1);
  detail->SetTextDirect("betamax");
  events.clear();
  KeyDown(detail, VK_RETURN);
  EXPECT_EQ(detail->ItemIndex(), -1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "select"), 0);
}

// The user edits the caption of the entry that is the value and ends on that caption again: Enter has nothing to
// pick, changes nothing and tells no change (what was typed was told as it was typed). Entered on another
// entry's caption, Enter picks that entry and tells the change once.
TEST_F(DetailDropDownTest, EnterOnTheValuesOwnCaptionRaisesNoChange) {
  struct Case {
    const char* name;
    int start;
    std::string keys;  // typed in the control: a letter as its key and character, or one of the keys below
    int index;               // the value once Enter was pressed
    int selects;             // OnSelect and OnChange told by the Enter
    int changes;
  };
  const Case cases[] = {
      {"the caption typed again over the whole text", 1, "B", 1, 0, 0},
      {"its last letter taken off and typed again", 1, ">-a", 1, 0, 0},
      {"the caption typed again after a pick in the open list", 0, "4vnB", 1, 0, 0},
      {"another entry's caption left after taking letters off", 2, ">---", 1, 1, 1},
  };
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    detail->SetItemIndex(-1);
    detail->SetItemIndex(c.start);
    ASSERT_TRUE(Focus(detail));
    detail->SelectAll();
    // '-' Backspace, '>' End, '4' F4, 'v' Down, 'n' Enter.
    for (const char key : c.keys) {
      switch (key) {
        case '-': Press(detail, VK_BACK, '\b'); break;
        case '>': Press(detail, VK_END); break;
        case '4': Press(detail, VK_F4); break;
        case 'v': Press(detail, VK_DOWN); break;
        case 'n': Press(detail, VK_RETURN, '\r'); break;
        default: Type(detail, std::string(1, key)); break;
      }
      ProcessMessages();
    }
    ASSERT_FALSE(detail->DroppedDown());
    ASSERT_EQ(detail->Text(), "Beta");
    events.clear();
    Press(detail, VK_RETURN, '\r');
    ProcessMessages();
    EXPECT_EQ(detail->Text(), "Beta");
    EXPECT_EQ(detail->ItemIndex(), c.index);
    EXPECT_EQ(std::count(events.begin(), events.end(), "select"), c.selects);
    EXPECT_EQ(std::count(events.begin(), events.end(), "change"), c.changes);
  }
}

TEST_F(DetailDropDownTest, ACancelledCloseRestoresTheItem) {
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  detail->SetItemIndex(0);
  Open(detail);
  ASSERT_TRUE(detail->DroppedDown());
  KeyDown(detail, VK_DOWN);
  EXPECT_TRUE(detail->DroppedDown()) << "keys select without closing";
  EXPECT_EQ(detail->ItemIndex(), 1);
  detail->CloseUp(true);
  EXPECT_EQ(detail->ItemIndex(), 0);
  EXPECT_EQ(detail->Text(), "Alpha");

  // A list opened with no item selected closes cancelled with none, and with the text the user typed.
  detail->SetItemIndex(-1);
  Type(detail, "zq");
  ASSERT_EQ(detail->Text(), "zq");
  Open(detail);
  KeyDown(detail, VK_DOWN);
  ASSERT_EQ(detail->ItemIndex(), 0);
  detail->CloseUp(true);
  EXPECT_EQ(detail->ItemIndex(), -1);
  EXPECT_EQ(detail->Text(), "zq");

  // A cancel with the list closed keeps what was selected since.
  detail->SetItemIndex(2);
  detail->CloseUp(true);
  EXPECT_EQ(detail->ItemIndex(), 2);

  // A click on a row chooses it and closes the list.
  Open(detail);
  fw::TWinControl* panel = detail->Selector()->Panel();
  const fw::TRect row = detail->Selector()->Panel()->GetItemRect(1);
  PostClick(panel->Handle(), row.Left + 5, row.Top + 5);
  ProcessMessages();
  EXPECT_FALSE(detail->DroppedDown());
  EXPECT_EQ(detail->ItemIndex(), 1);
  EXPECT_EQ(detail->Text(), "Beta");
}

TEST_F(DetailDropDownTest, KeysWheelAndSearchInTheOpenList) {
  const std::vector<std::string> captions = {"Alpha", "Beta",  "Betamax", "Delta", "Epsilon", "Gamma",
                                             "Iota",  "Kappa", "Lambda",  "Omega"};
  Detail* detail = MakeDetail(captions);
  const int last = static_cast<int>(captions.size()) - 1;
  detail->SetItemIndex(0);
  Open(detail);
  const int page = detail->Selector()->PageItemCount();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, last);

  KeyDown(detail, VK_NEXT);
  EXPECT_EQ(detail->Selector()->ItemIndex(), page);
  EXPECT_EQ(detail->ItemIndex(), page);
  for (int i = 0; i < 4; ++i) KeyDown(detail, VK_NEXT);
  EXPECT_EQ(detail->Selector()->ItemIndex(), last) << "Page Down stops at the last row";
  KeyDown(detail, VK_DOWN);
  EXPECT_EQ(detail->Selector()->ItemIndex(), last) << "Down on the last row";
  KeyDown(detail, VK_UP);
  EXPECT_EQ(detail->ItemIndex(), last - 1);
  KeyDown(detail, VK_PRIOR);
  EXPECT_EQ(detail->ItemIndex(), last - 1 - page);
  KeyDown(detail, VK_HOME);
  EXPECT_EQ(detail->ItemIndex(), 0);
  KeyDown(detail, VK_END);
  EXPECT_EQ(detail->ItemIndex(), last);

  // The wheel moves the row without closing.
  detail->SelectPreviousItem();
  EXPECT_EQ(detail->ItemIndex(), last - 1);
  detail->SelectNextItem();
  detail->SelectNextItem();
  EXPECT_EQ(detail->ItemIndex(), last);
  EXPECT_TRUE(detail->DroppedDown());

  // With the editor off, letters search the captions while the timer runs; its tick starts a new search. (With
  // it on, the characters are typed into the edit, whose completion finds the caption.)
  detail->SetEditorEnabled(false);
  for (char c : std::string("BETAM")) KeyDown(detail, static_cast<WORD>(c));
  EXPECT_EQ(detail->SearchText(), "BETAM");
  EXPECT_TRUE(detail->KeyTimer()->Enabled());
  EXPECT_EQ(detail->ItemIndex(), 2);
  detail->KeyTimerTick();
  EXPECT_EQ(detail->SearchText(), "");
  EXPECT_FALSE(detail->KeyTimer()->Enabled());
  KeyDown(detail, 'G');
  EXPECT_EQ(detail->ItemIndex(), 5);
  EXPECT_TRUE(detail->DroppedDown());
  detail->CloseUp(false);
}

TEST_F(DetailDropDownTest, RowsListSizeAndOwnPainting) {
  Detail* detail = MakeDetail({"Alpha", "Beta", "Betamax"});
  detail->SetItemHeight(30);
  TDropDownForm* form = Open(detail);
  const fw::TRect row = detail->Selector()->Panel()->GetItemRect(0);
  EXPECT_EQ(row.Bottom - row.Top, 30);
  // The list is as high as its three rows.
  const int margins = detail->Selector()->GetPanelSize().cy - 3 * 30;
  int expectedHeight = 3 * 30 + margins + 2 * detail->DropDownBorderWidth();
  if (detail->DropDownHeader()->Visible()) expectedHeight += detail->DropDownHeader()->Height();
  if (detail->DropDownFooter()->Visible()) expectedHeight += detail->DropDownFooter()->Height();
  EXPECT_EQ(form->Height(), expectedHeight);
  EXPECT_EQ(form->Width(), detail->Width());
  EXPECT_EQ(row.Right - row.Left, form->Width() - 2 * GetSystemMetrics(SM_CXBORDER) - 4);

  int calls = 0;
  detail->OnDrawSelectedImage = [&](fw::TObject* sender, fw::TCanvas* canvas, fw::TRect) {
    EXPECT_EQ(sender, detail);
    EXPECT_NE(canvas, nullptr);
    ++calls;
  };
  RedrawWindow(detail->Selector()->Panel()->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(calls, 3);
  detail->CloseUp(false);
}

TEST_F(DetailDropDownTest, APictureStandsLeftOrCentredWithoutACaption) {
  Detail* detail = MakeDetail({"Pictured", ""});
  fw::TBitmap bitmap;
  bitmap.SetSize(10, 10);
  bitmap.Canvas()->Brush()->SetColor(fw::clRed);
  bitmap.Canvas()->FillRect(fw::TRect{0, 0, 10, 10});
  fw::TPicture picture;
  picture.SetBitmap(&bitmap);
  detail->Items()->Items(0)->SetImage(&picture);
  detail->Items()->Items(1)->SetImage(&picture);
  Open(detail);
  TCustomItemSelector* panel = detail->Selector()->Panel();
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    const fw::TRect r = panel->GetItemRect(index);
    testing::BitmapCanvas paper(r.Right + 10, r.Bottom + 10);
    panel->DrawItem(index, paper.Canvas());
    const int middleY = r.Top + (r.Bottom - r.Top) / 2;
    const int centreX = r.Left + (r.Right - r.Left) / 2;
    if (index == 0) {
      EXPECT_EQ(paper.Pixel(r.Left + 4, middleY), fw::clRed);
      EXPECT_NE(paper.Pixel(centreX, middleY), fw::clRed);
    } else {
      EXPECT_NE(paper.Pixel(r.Left + 4, middleY), fw::clRed);
      EXPECT_EQ(paper.Pixel(centreX, middleY), fw::clRed);
    }
  }
  detail->CloseUp(false);
}

TEST_F(DetailDropDownTest, StylesReachTheItemAppearance) {
  Detail* detail = MakeDetail({});
  EXPECT_EQ(detail->ItemAppearance()->ColorHot(), 0xD7FFFD);
  detail->ApplyStyle(4);
  EXPECT_EQ(detail->ItemAppearance()->ColorHot(), 0xEBFDFF);
  detail->SetSelectionColorStyle(3);
  EXPECT_EQ(detail->Selector()->ItemAppearance()->SelectionColorStyle(), 3);
}

}  // namespace
}  // namespace ui
