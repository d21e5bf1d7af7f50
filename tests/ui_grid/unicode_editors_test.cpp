// The Unicode cell editors through the grid: wide values written back, a refused value put back, Tab
// to the next cell, Escape, the memo's Enter, and the combo's wheel steps, completion from its own
// items and its drop-down width.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/graphics/canvas.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class UnicodeEditorsTest : public CellEditorTest {
 protected:
  void ShowGrid() {
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    ProcessMessages();
  }
  // Whether the focus came to the window or a child of it (within five seconds).
  bool WaitForFocusWithin(HWND window) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (GetFocus() != window && !IsChild(window, GetFocus())) {
      if (GetTickCount64() >= deadline) return false;
      ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
  }
  // Each character pressed and let go as a Unicode key, as an input method or a keyboard of its script sends it
  // to the focused window; returns once the queue has been read and what it posted handled.
  void TypeUnicode(const std::wstring& text) {
    for (const wchar_t c : text) {
      INPUT keys[2] = {};
      keys[0].type = INPUT_KEYBOARD;
      keys[0].ki.wScan = static_cast<WORD>(c);
      keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
      keys[1] = keys[0];
      keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
      ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
      const ULONGLONG deadline = GetTickCount64() + 3000;
      do {
        ProcessMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
      } while (HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0 && GetTickCount64() < deadline);
      ProcessMessages();
    }
  }
};

constexpr wchar_t kCyrillic[] = L"\x0416\x0436";
constexpr wchar_t kHebrew[] = L"\x05D0\x05D1\x05D2";

void WideKey(HWND window, WORD key) {
  SendMessageW(window, WM_KEYDOWN, key, 0);
  SendMessageW(window, WM_KEYUP, key, 0);
}

// Each Unicode editor kind and the control the grid shows for it.
struct UniEditor {
  TEditorType kind;
  fw::TWinControl* (*control)(TVxStringGrid*);
};
const UniEditor kUniEditors[] = {
    {edUniEdit, [](TVxStringGrid* g) -> fw::TWinControl* { return g->GetUniEditEditor(); }},
    {edUniMemo, [](TVxStringGrid* g) -> fw::TWinControl* { return g->GetUniMemoEditor(); }},
    {edUniEditBtn, [](TVxStringGrid* g) -> fw::TWinControl* { return g->GetUniEditBtnEditor(); }},
    {edUniComboEdit, [](TVxStringGrid* g) -> fw::TWinControl* { return g->GetUniComboEditor(); }},
};

TEST_F(UnicodeEditorsTest, EachEditorWritesItsWideValueBack) {
  std::vector<std::wstring> told;
  grid_->OnSetEditWideText = [&](fw::TObject*, int col, int row, const std::wstring& value) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    told.push_back(value);
  };
  for (const UniEditor& c : kUniEditors) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    grid_->SetCellWideText(2, 3, kCyrillic);
    EditAt(c.kind, 2, 3);
    fw::TWinControl* control = c.control(grid_);
    ASSERT_TRUE(control->Visible());
    const HWND window = control->Handle();
    wchar_t shown[32] = {};
    GetWindowTextW(window, shown, 32);
    EXPECT_EQ(std::wstring(shown), kCyrillic);
    SetWindowTextW(window, kHebrew);
    grid_->HideCellEditor();
    EXPECT_EQ(grid_->GetCellWideText(2, 3), kHebrew);
    EXPECT_FALSE(control->Visible());
    EXPECT_FALSE(grid_->Editing());
  }
  EXPECT_EQ(told, std::vector<std::wstring>(4, kHebrew));
}

// What the grid copied is pasted into a Unicode editor as its characters (the editor's window takes
// CF_UNICODETEXT, which the copy puts beside the 8-bit text).
TEST_F(UnicodeEditorsTest, EachEditorPastesTheCharactersTheGridCopied) {
  const std::wstring copied = L"\x0391\x03B2 \x6F22\xD83D\xDE00";
  for (const UniEditor& c : kUniEditors) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    grid_->SetCellWideText(1, 1, copied);
    grid_->SetCellWideText(2, 3, kCyrillic);
    grid_->SetSelection(fw::TGridRect{1, 1, 1, 1});
    grid_->ClipboardCopySelection();
    EditAt(c.kind, 2, 3);
    const HWND window = c.control(grid_)->Handle();
    // The whole text selected, so that the paste replaces it.
    if (c.kind == edUniComboEdit) {
      SendMessageW(window, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    } else {
      SendMessageW(window, EM_SETSEL, 0, -1);
    }
    SendMessageW(window, WM_PASTE, 0, 0);
    grid_->HideCellEditor();
    EXPECT_EQ(grid_->GetCellWideText(2, 3), copied);
  }
}

TEST_F(UnicodeEditorsTest, EditKeysRejectTabEscapeAndTheMemoKeepsEnter) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  grid_->SetCellWideText(1, 1, kCyrillic);
  bool accept = true;
  grid_->OnCellValidateWide = [&](fw::TObject*, int, int, std::wstring&, bool& valid) { valid = accept; };

  // A refused value: the editor shows the cell's stored text again and stays open.
  EditAt(edUniEdit, 1, 1);
  TGridUniEdit* edit = grid_->GetUniEditEditor();
  edit->SetText(kHebrew);
  accept = false;
  SendMessageW(edit->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(edit->Text(), kCyrillic);
  EXPECT_EQ(grid_->GetCellWideText(1, 1), kCyrillic);

  // Escape puts the cell's text back into the editor.
  edit->SetText(L"x\x4E2D");
  SendMessageW(edit->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(grid_->GetCellWideText(1, 1), kCyrillic);

  // Tab with goTabs: written back, the next cell current.
  accept = true;
  grid_->SaveEditOriginal(1, 1);
  EditAt(edUniEdit, 1, 1);
  edit->SetText(kHebrew);
  WideKey(edit->Handle(), VK_TAB);
  EXPECT_EQ(grid_->GetCellWideText(1, 1), kHebrew);
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Row(), 1);

  // Enter stays in the memo (it does not leave the cell); a typed Tab is dropped; its lines go back whole.
  grid_->SetCellWideText(3, 2, kCyrillic);
  EditAt(edUniMemo, 3, 2);
  TGridUniMemo* memo = grid_->GetUniMemoEditor();
  EXPECT_NE(GetWindowLongPtrW(memo->Handle(), GWL_STYLE) & ES_WANTRETURN, 0);
  SendMessageW(memo->Handle(), EM_SETSEL, 2, 2);
  SendMessageW(memo->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(memo->Handle(), WM_CHAR, L'\t', 0);
  SendMessageW(memo->Handle(), WM_CHAR, 0x05D0, 0);
  EXPECT_EQ(memo->Text(), std::wstring(kCyrillic) + L"\x05D0");
  EXPECT_TRUE(memo->Visible());
  EXPECT_TRUE(grid_->Editing());
  memo->SetText(std::wstring(kCyrillic) + L"\r\n\x05D0");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->GetCellWideText(3, 2), std::wstring(kCyrillic) + L"\r\n\x05D0");
}

TEST_F(UnicodeEditorsTest, TheComboStepsByWheelCompletesFromItsItemsAndFitsItsList) {
  TGridUniCombo* combo = grid_->GetUniComboEditor();
  combo->Items()->Add(L"Apple");
  combo->Items()->Add(L"Apricot");
  combo->Items()->Add(L"\x0416-long item of the list that is wider than the cell");
  grid_->SetCellWideText(1, 1, L"Apple");
  std::vector<int> changes;
  std::vector<std::string> texts;
  grid_->OnComboChange = [&](fw::TObject*, int col, int row, int index, const std::string&) {
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    changes.push_back(index);
  };
  grid_->OnEditChange = [&](fw::TObject*, int, int, const std::string& value) { texts.push_back(value); };
  grid_->Navigation()->SetAutoComboDropSize(true);
  EditAt(edUniComboList, 1, 1);
  ASSERT_TRUE(combo->Visible());
  EXPECT_EQ(combo->ItemIndex(), 0);

  // Its drop-down is at least as wide as its widest item.
  const std::wstring widest = combo->Items()->Strings(2);
  SIZE size{};
  GetTextExtentPoint32W(grid_->Canvas()->Handle(), widest.c_str(), static_cast<int>(widest.size()), &size);
  EXPECT_GE(SendMessageW(combo->Handle(), CB_GETDROPPEDWIDTH, 0, 0), size.cx + 8);

  // Towards the user: the next item; away: the previous one; never past either end, where a step tells nothing.
  for (const short delta : {-120, -120, -120, 120}) {
    SendMessageW(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(texts.front(), "Apricot");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->GetCellWideText(1, 1), L"Apricot");

  // Completion comes from the combo's items, not the grid's lookup list.
  grid_->Lookup = true;
  grid_->LookupItems()->Add("Apfel");
  EditAt(edUniComboEdit, 1, 1);
  combo->SetText(L"apr");
  SendMessageW(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(3, 3));
  SendMessageW(combo->Handle(), WM_KEYUP, 'R', 0);
  EXPECT_EQ(combo->Text(), L"aprico" L"t");
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(combo->Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 3u);
  EXPECT_EQ(end, 7u);
  // Backspace disarms the completion.
  combo->SetText(L"ap");
  SendMessageW(combo->Handle(), CB_SETEDITSEL, 0, MAKELPARAM(2, 2));
  SendMessageW(combo->Handle(), WM_KEYDOWN, VK_BACK, 0);
  SendMessageW(combo->Handle(), WM_KEYUP, VK_BACK, 0);
  EXPECT_EQ(combo->Text(), L"ap");
  grid_->HideCellEditor();
}

// The combo's completion folds case as the system folds each letter, whatever its script: a small letter typed
// from the keyboard (as a Unicode key, through the system's input queue) completes the item its capital starts,
// and keeps the typed letter; with the look-up case-sensitive it completes only the letter's own case.
TEST_F(UnicodeEditorsTest, TheCombosCompletionFoldsTheCaseOfEveryScript) {
  struct Case {
    const wchar_t* typed;
    bool caseSensitive;
    const wchar_t* completed;
    int index;
  };
  const Case cases[] = {
      {L"\x0436", false, L"\x0436\x0443\x043A", 0},          // "ж" completes "Жук"
      {L"\x03C9", false, L"\x03C9mega", 1},                   // "ω" completes "Ωmega"
      {L"\x00E4", false, L"\x00E4pfel", 2},                   // "ä" completes "Äpfel", not "Apple"
      {L"a", false, L"apple", 3},
      {L"\x0416", false, L"\x0416\x0443\x043A", 0},          // its own case
      {L"\x0436", true, L"\x0436", -1},                      // case-sensitive: no small "ж" item
      {L"\x0436\x0443", false, L"\x0436\x0443\x043A", 0},   // the second letter continues it
  };
  ShowGrid();
  TGridUniCombo* combo = grid_->GetUniComboEditor();
  for (const wchar_t* item : {L"\x0416\x0443\x043A", L"\x03A9mega", L"\x00C4pfel", L"Apple"}) combo->Items()->Add(item);
  grid_->Lookup = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(NarrowText(c.typed) + (c.caseSensitive ? " (case-sensitive)" : ""));
    grid_->LookupCaseSensitive = c.caseSensitive;
    grid_->SetCellWideText(1, 1, L"");
    EditAt(edUniComboEdit, 1, 1);
    ASSERT_TRUE(combo->Visible());
    ASSERT_TRUE(WaitForFocusWithin(combo->Handle()));
    TypeUnicode(c.typed);
    EXPECT_EQ(combo->Text(), c.completed);
    EXPECT_EQ(combo->ItemIndex(), c.index);
    grid_->HideCellEditor();
  }
}

TEST_F(UnicodeEditorsTest, TheEditWithButtonsButtonAsksOnWideEllipsClick) {
  // Greek in, Chinese out: neither fits an 8-bit code page, so both must pass as 16-bit text.
  grid_->SetCellWideText(2, 2, L"\u0391\u03b2\u03b3");
  std::vector<std::wstring> asked;
  grid_->OnWideEllipsClick = [&](fw::TObject*, int col, int row, std::wstring& s) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    asked.push_back(s);
    s = L"\u4e2d\u6587";
  };
  EditAt(edUniEditBtn, 2, 2);
  TGridUniEditBtn* editor = grid_->GetUniEditBtnEditor();
  TAsgEditButton* part = editor->ButtonPart();
  const LPARAM at = MAKELPARAM(part->Width() / 2, part->Height() / 2);
  SendMessageW(part->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(part->Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(asked, std::vector<std::wstring>{L"\u0391\u03b2\u03b3"});
  EXPECT_EQ(editor->Text(), L"\u4e2d\u6587");
  grid_->HideCellEditor();
  EXPECT_EQ(grid_->GetCellWideText(2, 2), L"\u4e2d\u6587");
}

}  // namespace
}  // namespace ui::testing
