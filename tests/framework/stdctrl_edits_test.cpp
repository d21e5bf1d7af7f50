// Edits, memos and up-downs: text, selection, limits and case kept without a window and mirrored to it;
// OnChange from every change; memo lines bound to the window; up-down clicks through the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "framework/classes/stringlist.h"
#include "framework/controls/edit.h"
#include "framework/controls/memo.h"
#include "framework/controls/up_down.h"
#include "framework/rtl/filetext.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

using testing::StdControlTest;

// Every change of an edit's text fires OnChange once: assigned without a window, assigned with one, or
// typed into the window.
struct EditChangeCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Whether the form is shown before the change; otherwise the edit has to keep the text until the
  // window is created.
  bool withWindow;
  // Gets the fixture as well as the edit, because typed characters take effect only when the
  // fixture handles the posted messages.
  std::function<void(StdControlTest&, TEdit*)> change;
  std::string expected;
  int changes;  // -1: as many as the window reports
};

// The fixture supplies the form and the controls, the interface supplies GetParam.
class EditChangeTest : public StdControlTest, public ::testing::WithParamInterface<EditChangeCase> {};

// Runs one case: hook OnChange, show the form if the case wants a window, make the change, then
// compare the edit's text, the number of events and finally the window's own text.
TEST_P(EditChangeTest, TextAndOnChange) {
  const EditChangeCase& c = GetParam();
  auto* edit = Make<TEdit>(Rect(10, 10, 130, 31));
  int changes = 0;
  edit->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, edit);
    ++changes;
  };
  if (c.withWindow) Form()->Show();
  c.change(*this, edit);
  EXPECT_EQ(edit->Text(), c.expected);
  // Counted before the form is shown below, so that nothing the creation of a window may report
  // gets into the number.
  if (c.changes >= 0) {
    EXPECT_EQ(changes, c.changes);
  }
  // For the cases without a window this creates it, and the text kept so far must arrive there.
  // The other cases have been shown already.
  Form()->Show();
  char text[64] = {};
  GetWindowTextA(edit->Handle(), text, sizeof(text));
  EXPECT_EQ(std::string(text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EditChangeTest,
    ::testing::Values(
        EditChangeCase{"AssignedWithoutWindow", false, [](StdControlTest&, TEdit* e) { e->SetText("0x66C0"); },
                       "0x66C0", 1},
        EditChangeCase{"AssignedWithWindow", true, [](StdControlTest&, TEdit* e) { e->SetText("0x66C0"); }, "0x66C0",
                       1},
        EditChangeCase{"SameTextAgain", true,
                       [](StdControlTest&, TEdit* e) {
                         e->SetText("4");
                         // Assigning the text it already has is no change, so the count stays at
                         // 1.
                         e->SetText("4");
                       },
                       "4", 1},
        EditChangeCase{"Typed", true,
                       [](StdControlTest& t, TEdit* e) {
                         PostMessageA(e->Handle(), WM_CHAR, '8', 0);
                         t.ProcessMessages();
                       },
                       "8", 1},
        EditChangeCase{"UpperCaseEntryTyped", true,
                       [](StdControlTest& t, TEdit* e) {
                         // The edit is still empty, so setting the case changes no text. Only the
                         // two typed letters count.
                         e->SetCharCase(ecUpperCase);
                         PostMessageA(e->Handle(), WM_CHAR, 'a', 0);
                         PostMessageA(e->Handle(), WM_CHAR, 'b', 0);
                         t.ProcessMessages();
                       },
                       "AB", 2},
        EditChangeCase{"UpperCaseAssignedWithoutWindow", false,
                       [](StdControlTest&, TEdit* e) {
                         e->SetText("66c0");
                         // The assignment is the first change; turning 66c0 into 66C0 is the
                         // second.
                         e->SetCharCase(ecUpperCase);
                       },
                       "66C0", 2},
        EditChangeCase{"MaxLengthStopsTyping", true,
                       [](StdControlTest& t, TEdit* e) {
                         e->SetMaxLength(1);
                         // The first digit fills the limit of one character, the other two are
                         // refused. The number of events is left open for this case.
                         for (char ch : {'1', '2', '4'}) PostMessageA(e->Handle(), WM_CHAR, static_cast<WPARAM>(ch), 0);
                         t.ProcessMessages();
                       },
                       "1", -1},
        EditChangeCase{"ReadOnlyRefusesTyping", true,
                       [](StdControlTest& t, TEdit* e) {
                         e->SetReadOnly(true);
                         PostMessageA(e->Handle(), WM_CHAR, 'x', 0);
                         t.ProcessMessages();
                       },
                       "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StdControlTest, PasswordCharAndHideSelectionReachTheWindowAndKeepTheText) {
  auto* edit = Make<TEdit>(Rect(10, 10, 120, 31));
  edit->SetText("s3cret");
  edit->SetPasswordChar('*');
  // Asks for the handle on each call, since a style change may replace the window and a stored
  // handle would then be stale.
  auto style = [&] { return GetWindowLongPtrA(edit->Handle(), GWL_STYLE); };
  EXPECT_NE(style() & ES_PASSWORD, 0);
  EXPECT_EQ(SendMessageA(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), '*');
  EXPECT_EQ(edit->Text(), "s3cret");  // the text itself, not the stars
  edit->SetPasswordChar('#');
  EXPECT_EQ(SendMessageA(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), '#');
  // A null character means no password character: the style goes away together with the character.
  edit->SetPasswordChar('\0');
  EXPECT_EQ(style() & ES_PASSWORD, 0);
  EXPECT_EQ(SendMessageA(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), 0);

  EXPECT_TRUE(edit->HideSelection());
  // The window's style says the opposite of the property: ES_NOHIDESEL is set only while
  // HideSelection is false.
  EXPECT_EQ(style() & ES_NOHIDESEL, 0);
  // Positions count from 0, so start 1 and length 3 select the characters 1 to 3 of the text.
  edit->SetSelStart(1);
  edit->SetSelLength(3);
  edit->SetHideSelection(false);
  EXPECT_NE(style() & ES_NOHIDESEL, 0);
  EXPECT_EQ(edit->Text(), "s3cret");
  EXPECT_EQ(edit->SelText(), "3cr");  // the window made anew keeps the selection
}

// The first half works on the selection the edit keeps by itself; showing the form then hands text
// and selection to the window, and the second half asks the window.
TEST_F(StdControlTest, EditSelectionWithoutAndWithWindow) {
  auto* edit = Make<TEdit>(Rect(10, 10, 130, 31));
  edit->SetAutoSelect(false);  // the edit gets the focus when the form shows
  edit->SetText("Value ON");
  // The text has 8 characters, so from position 6 only 2 can be selected, whatever length is asked
  // for.
  edit->SetSelStart(6);
  edit->SetSelLength(10);  // clamped to the text
  EXPECT_EQ(edit->SelLength(), 2);
  EXPECT_EQ(edit->SelText(), "ON");
  edit->SetSelText("OFF");
  EXPECT_EQ(edit->Text(), "Value OFF");
  // The new text replaces the selection and the caret ends up behind it: 6 + 3 = 9.
  EXPECT_EQ(edit->SelStart(), 9);
  edit->SetSelStart(0);
  edit->SetSelLength(5);
  Form()->Show();
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
  edit->SelectAll();
  EXPECT_EQ(edit->SelLength(), 9);
  EXPECT_EQ(SendMessageA(edit->Handle(), EM_GETLIMITTEXT, 0, 0) > 0, true);
  edit->SetMaxLength(4);
  // The limit is compared as the window holds it; 4 is less than the 9 characters already there.
  EXPECT_EQ(SendMessageA(edit->Handle(), EM_GETLIMITTEXT, 0, 0), 4);
  edit->SetReadOnly(true);
  EXPECT_NE(GetWindowLongPtrA(edit->Handle(), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_TRUE(edit->ReadOnly());
}

// Both edits hold text, and only the first has auto select turned off. The second shows what
// happens by default: all 3 characters are selected on focus.
TEST_F(StdControlTest, AutoSelectSelectsTheTextWhenTheEditGetsTheFocus) {
  auto* first = Make<TEdit>(Rect(10, 10, 130, 31));
  auto* second = Make<TEdit>(Rect(10, 40, 130, 61));
  second->SetText("150");
  first->SetText("50");
  first->SetAutoSelect(false);
  Form()->Show();
  first->SetFocus();
  EXPECT_EQ(first->SelLength(), 0);
  second->SetFocus();
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 3);
}

TEST_F(StdControlTest, MemoLinesAreTheWindowsText) {
  auto* memo = Make<TMemo>(Rect(10, 10, 200, 120));
  memo->Lines()->Add("[SETTINGS]");
  memo->Lines()->Add("HIDE_ON_STARTUP=0");
  memo->Lines()->Insert(1, "; template");
  // The inserted line goes before the one that had index 1, and each line ends with CR LF, the
  // last one too.
  EXPECT_EQ(memo->Text(), "[SETTINGS]\r\n; template\r\nHIDE_ON_STARTUP=0\r\n");
  int changes = 0;
  // Hooked after the lines were added, so only the deletion and the replacement below count.
  // Showing the form must not fire it.
  memo->OnChange = [&](TObject*) { ++changes; };
  Form()->Show();
  // The line break at the end of the text closes the third line and does not begin a fourth.
  EXPECT_EQ(memo->Lines()->Count(), 3);
  memo->Lines()->Delete(1);
  memo->Lines()->SetStrings(1, "HIDE_ON_STARTUP=1");
  EXPECT_EQ(changes, 2);
  char text[128] = {};
  GetWindowTextA(memo->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "[SETTINGS]\r\nHIDE_ON_STARTUP=1\r\n");
  // What the user typed is what Lines reads.
  SetWindowTextA(memo->Handle(), "a\r\nb\r\n");
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Lines()->Strings(1), "b");
  EXPECT_EQ(memo->Lines()->Text(), "a\r\nb\r\n");
  SetWindowTextA(memo->Handle(), "a\r\nb");  // no line break typed after the last line
  EXPECT_EQ(memo->Lines()->Text(), "a\r\nb\r\n");
  // Two lines have the indexes 0 and 1, so 2 is the first one out of range.
  EXPECT_THROW(memo->Lines()->Strings(2), EStringListError);
  memo->Lines()->Clear();
  EXPECT_EQ(memo->Lines()->Count(), 0);
  // The memo is empty by now, so a typed character that got through would show in the text.
  memo->SetReadOnly(true);
  PostMessageA(memo->Handle(), WM_CHAR, 'x', 0);
  ProcessMessages();
  EXPECT_EQ(memo->Text(), "");
}

// The form is never shown in this test: the lines have to work and be saved for a hidden memo as
// well.
TEST_F(StdControlTest, MemoLinesSaveToAFile) {
  auto* memo = Make<TMemo>();
  memo->SetVisible(false);
  memo->Lines()->SetText("[SETTINGS]\r\nLEFT=0\r\n");
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string file = std::string(folder) + "stdctrl_memo_lines.ini";
  memo->Lines()->SaveToFile(file);
  TStringList read;
  read.LoadFromFile(file);
  EXPECT_EQ(read.Text(), "[SETTINGS]\r\nLEFT=0\r\n");
  // Lines added one by one: every line, the last included, ends with CR LF in the text and the file.
  memo->Lines()->Clear();
  memo->Lines()->Add("[SETTINGS]");
  // An empty string is a line of its own and appears as two line breaks in a row.
  memo->Lines()->Add("");
  memo->Lines()->Add("TOP=2");
  EXPECT_EQ(memo->Lines()->Text(), "[SETTINGS]\r\n\r\nTOP=2\r\n");
  memo->Lines()->SaveToFile(file);
  // Read back as plain text rather than through a string list, so that the line breaks in the file
  // are compared themselves.
  EXPECT_EQ(ReadFileText(file), "[SETTINGS]\r\n\r\nTOP=2\r\n");
  DeleteFileA(file.c_str());
}

// The encoder up-downs: an edit as associate, a range and a step.
TEST_F(StdControlTest, UpDownKeepsItsPositionInRangeAndShowsItInTheAssociate) {
  auto* edit = Make<TEdit>(Rect(10, 10, 60, 31));
  auto* upDown = Make<TUpDown>();
  upDown->SetMin(50);
  upDown->SetMax(400);
  upDown->SetIncrement(10);
  upDown->SetAssociate(edit);
  // The up-down attaches itself to the right edge of the edit (x = 60), takes its top and bottom
  // and is 17 pixels wide.
  EXPECT_EQ(upDown->BoundsRect(), Rect(60, 10, 77, 31));
  upDown->SetPosition(170);
  EXPECT_EQ(edit->Text(), "170");
  // Positions outside 50 to 400 are clamped to the nearer end rather than refused, and the edit
  // shows the clamped value.
  upDown->SetPosition(1000);
  EXPECT_EQ(upDown->Position(), 400);
  upDown->SetPosition(10);
  EXPECT_EQ(upDown->Position(), 50);
  EXPECT_EQ(edit->Text(), "50");

  std::vector<TUDBtnType> clicks;
  upDown->OnClick = [&](TObject* sender, TUDBtnType button) {
    // The position has already moved when OnClick runs: up from 50 to 60, then back down to 50.
    EXPECT_EQ(As<TUpDown>(sender)->Position(), button == btNext ? 60 : 50);
    clicks.push_back(button);
  };
  Form()->Show();
  // The associate must also be the window's buddy, not merely a pointer in the control.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(upDown->Handle(), UDM_GETBUDDY, 0, 0)), edit->Handle());
  PostClick(upDown->Handle(), 8, 3);                    // the upper arrow
  PostClick(upDown->Handle(), 8, upDown->Height() - 3);  // the lower arrow
  PostClick(upDown->Handle(), 8, upDown->Height() - 3);  // at Min: no move, no click
  EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btPrev}));
  EXPECT_EQ(edit->Text(), "50");

  // OnChanging may refuse the move.
  upDown->OnChanging = [](TObject*, bool& allow) { allow = false; };
  PostClick(upDown->Handle(), 8, 3);
  // A refused move leaves the position alone and fires no OnClick, so the list still holds the two
  // earlier clicks.
  EXPECT_EQ(upDown->Position(), 50);
  EXPECT_EQ(clicks.size(), 2u);

  // The associate goes away: the up-down forgets it.
  edit->Free();
  EXPECT_EQ(upDown->Associate(), nullptr);
  // Setting the position used to write into the edit. With the associate forgotten it must work
  // without touching the freed control.
  upDown->SetPosition(70);
  EXPECT_EQ(upDown->Position(), 70);
}

}  // namespace
}  // namespace fw
