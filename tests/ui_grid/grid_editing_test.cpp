// In-place editing: the editor kind chosen per cell, the text editor laid over the cell with its text,
// validation (unchanged, refused, accepted; narrow and wide), the end-of-edit notices, navigation keys
// leaving an editor, rich text in and out of a rich edit, and the custom edit link in place and in its
// pop-up form.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/edit.h"
#include "framework/controls/inplace_edit.h"
#include "framework/controls/rich_edit.h"
#include "framework/controls/scroll_bar.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "ui/dropdown/unicode/wide_window_trap.h"
#include "ui/grid/edit/cell_checker.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {
namespace {

class GridEditingTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();  // "GridEditDone" is registered at the unit's start
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Handle();
  }

  void TearDown() override {
    StdControlTest::TearDown();
    StopGridUnit();
  }

  // Makes (col, row) current and opens the editor on it as the input handling does.
  void EditAt(int col, int row) {
    OpenCellEditor(grid_, col, row);
  }

  fw::TInplaceEdit* Editor() { return grid_->GetInplaceEditor(); }
  bool TextEditorShown() { return Editor() != nullptr && grid_->EditorMode() && Editor()->Visible(); }

  // Pumps messages until done() holds or ten seconds passed.
  template <class Done>
  bool PumpUntil(Done done) {
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!done()) {
      if (GetTickCount64() >= deadline) return false;
      ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
  }

  TVxStringGrid* grid_ = nullptr;
};

TEST_F(GridEditingTest, TheKindComesFromTheDefaultThenTheEventAndEdNoneRefuses) {
  struct Case {
    TEditorType byDefault;
    bool eventSetsKind;
    TEditorType fromEvent;
    bool textEditorShown;
    bool editing;
  };
  const Case cases[] = {
      {edNormal, false, edNormal, true, true},
      {edUpperCase, false, edNormal, true, true},
      {edNormal, true, edPositiveFloat, true, true},
      {edNormal, true, edNone, false, false},
      {edNone, false, edNormal, false, false},
      {edNormal, true, edDataCheckBox, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byDefault) * 100 + static_cast<int>(c.fromEvent));
    grid_->DefaultEditor = c.byDefault;
    std::vector<std::pair<int, int>> asked;
    grid_->OnGetEditorType = [&](fw::TObject*, int col, int row, TEditorType& kind) {
      asked.emplace_back(col, row);
      if (c.eventSetsKind) kind = c.fromEvent;
    };
    grid_->SetCells(2, 3, "text");
    EditAt(2, 3);
    EXPECT_EQ(TextEditorShown(), c.textEditorShown);
    EXPECT_EQ(grid_->Editing(), c.editing);
    EXPECT_EQ(grid_->EditPart().CurrentEditor(), c.eventSetsKind ? c.fromEvent : c.byDefault);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(2, 3));
    EXPECT_EQ(grid_->EditPart().ValueBeforeEdit(), "text");
    // A kind without a control leaves no control recorded, and hiding writes nothing back.
    if (c.fromEvent == edDataCheckBox) {
      EXPECT_TRUE(grid_->EditPart().NonTextEditing());
      EXPECT_EQ(grid_->EditPart().EditControl(), nullptr);
    }
    grid_->HideCellEditor();
    grid_->HideEditor();
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(2, 3), "text");
  }
}

TEST_F(GridEditingTest, TheHiddenEditorsAndListsGetTheirWindowsAtTheirFirstShow) {
  fw::TWinControl* waiting[] = {grid_->GetComboEditor(), grid_->GetCheckBoxEditor(),
                                HookGrid::ModelOf(*grid_).DropList(), grid_->CellScrollBar()};
  for (fw::TWinControl* control : waiting) EXPECT_FALSE(control->HandleAllocated()) << control->ClassName();

  grid_->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& kind) { kind = edComboList; };
  EditAt(2, 3);
  ASSERT_TRUE(grid_->GetComboEditor()->HandleAllocated());
  const HWND combo = grid_->GetComboEditor()->Handle();
  // The form is not shown: the window's own style says whether it is.
  const auto shownStyle = [](HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0; };
  EXPECT_TRUE(shownStyle(combo));
  EXPECT_EQ(GetParent(combo), grid_->Handle());
  const fw::TRect cell = grid_->CellRect(2, 3);
  EXPECT_EQ(grid_->GetComboEditor()->Left(), cell.Left);
  grid_->HideCellEditor();
  grid_->HideEditor();
  EXPECT_FALSE(shownStyle(combo));  // kept, hidden, for the next edit
  EXPECT_EQ(grid_->GetComboEditor()->Handle(), combo);

  // The grid's window made again: the hidden editor waits for its next show once more.
  grid_->RecreateWnd();
  EXPECT_FALSE(grid_->GetComboEditor()->HandleAllocated());
  EditAt(1, 2);
  EXPECT_TRUE(grid_->GetComboEditor()->HandleAllocated() && shownStyle(grid_->GetComboEditor()->Handle()));
}

TEST_F(GridEditingTest, TheEditorCoversTheCellWithItsTextAndLimit) {
  grid_->SetCells(1, 2, "<b>bold</b> word");
  grid_->SetMaxEditLength(7);
  EditAt(1, 2);
  ASSERT_TRUE(TextEditorShown());
  EXPECT_EQ(Editor()->Text(), "bold word");  // tags stripped
  EXPECT_EQ(Editor()->MaxLength(), 7);
  const fw::TRect cell = grid_->CellRect(1, 2);
  EXPECT_EQ(Editor()->Left(), cell.Left);
  EXPECT_EQ(Editor()->Top(), cell.Top);
  EXPECT_EQ(Editor()->Width(), cell.Width() - 1);  // one pixel inside the cell's right edge
  grid_->HideEditor();

  grid_->EditWithTags = true;
  grid_->SetMaxEditLength(0);
  EditAt(1, 2);
  EXPECT_EQ(Editor()->Text(), "<b>bold</b> word");
  EXPECT_EQ(Editor()->MaxLength(), 0);  // unlimited
  grid_->HideEditor();

  // Inside a merged area the base cell's text is edited and stored.
  grid_->SetCells(2, 3, "base");
  grid_->MergeCells(2, 3, 2, 2);
  grid_->SetEditTextDispl(3, 4, "typed");
  EXPECT_EQ(grid_->Cells(2, 3), "typed");
  EXPECT_EQ(grid_->GetRawCellText(3, 4), "");
  EditAt(3, 4);
  EXPECT_EQ(Editor()->Text(), "typed");
}

class ValidationTest : public GridEditingTest {
 protected:
  void SetUp() override {
    GridEditingTest::SetUp();
    undo_ = fw::Create<TVxGridUndoRedo>(Form());
    grid_->SetUndoRedo(undo_);
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string& value, bool& valid) {
      validated_.push_back(value);
      EXPECT_EQ(col, 2);
      EXPECT_EQ(row, 3);
      if (value == "bad") valid = false;
      if (value == "fixme") {
        value = "fixed";
        valid = false;
      }
    };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& r) { changed_.push_back(r); };
    grid_->SetCells(2, 3, "old");
    EditAt(2, 3);
  }
  void TearDown() override {
    grid_->SetUndoRedo(nullptr);
    GridEditingTest::TearDown();
  }

  TVxGridUndoRedo* undo_ = nullptr;
  std::vector<std::string> validated_;
  std::vector<fw::TRect> changed_;
};

TEST_F(ValidationTest, AnUnchangedTextRunsNothing) {
  auto* checker = fw::Create<TVxStringGridCheck>(Form());
  checker->AutoCorrect = true;
  grid_->SetCellChecker(checker);
  EXPECT_TRUE(grid_->ValidateCell("old"));
  EXPECT_TRUE(validated_.empty());
  EXPECT_TRUE(changed_.empty());
  EXPECT_EQ(undo_->Items()->Count(), 0);
  EXPECT_FALSE(grid_->GetRowModified(3));
  EXPECT_FALSE(grid_->EditPart().ValidatePending());
  // Nothing is pending any more: a second call changes nothing.
  EXPECT_TRUE(grid_->ValidateCell("other"));
  EXPECT_EQ(grid_->Cells(2, 3), "old");
  grid_->SetCellChecker(nullptr);
}

TEST_F(ValidationTest, AnAcceptedTextIsWrittenMarkedRecordedAndReported) {
  grid_->Navigation()->SetAdvanceOnEnter(true);
  bool advanceDuringEvent = true;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string&, bool&) {
    advanceDuringEvent = grid_->Navigation()->AdvanceOnEnter();
  };
  EXPECT_TRUE(grid_->ValidateCell("new"));
  EXPECT_FALSE(advanceDuringEvent);                     // switched off while validating
  EXPECT_TRUE(grid_->Navigation()->AdvanceOnEnter());  // and back afterwards
  EXPECT_EQ(grid_->Cells(2, 3), "new");
  EXPECT_TRUE(grid_->GetRowModified(3));  // fixed columns mark the row, ShowModified or not
  ASSERT_EQ(undo_->Items()->Count(), 1);
  EXPECT_EQ(undo_->Items()->Items(0)->OrigValue, "old");
  EXPECT_EQ(undo_->Items()->Items(0)->Value, "new");
  ASSERT_EQ(changed_.size(), 1u);
  EXPECT_EQ(changed_[0].Left, 2);
  EXPECT_EQ(changed_[0].Top, 3);
  EXPECT_EQ(changed_[0].Right, 2);
  EXPECT_EQ(changed_[0].Bottom, 3);
}

// The invalid-entry balloon as the editor's window receives it.
struct BalloonSeen {
  int count = 0;
  DWORD size = 0;
  std::wstring title;
  std::wstring text;
  INT icon = -1;
};
BalloonSeen* g_balloon = nullptr;
WNDPROC g_editorProc = nullptr;
LRESULT CALLBACK BalloonProbe(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == EM_SHOWBALLOONTIP && g_balloon != nullptr) {
    const auto* tip = reinterpret_cast<const EDITBALLOONTIP*>(lParam);
    ++g_balloon->count;
    g_balloon->size = tip->cbStruct;
    g_balloon->title = tip->pszTitle;
    g_balloon->text = tip->pszText;
    g_balloon->icon = tip->ttiIcon;
    return TRUE;
  }
  return CallWindowProcA(g_editorProc, window, message, wParam, lParam);
}

TEST_F(ValidationTest, ARefusedTextReopensTheEditorWithTheOriginalOrCorrectedTextAndABalloon) {
  ASSERT_NE(Editor(), nullptr);
  BalloonSeen seen;
  g_balloon = &seen;
  HWND editor = Editor()->Handle();
  g_editorProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BalloonProbe)));
  grid_->InvalidEntryTitle = "Title";
  grid_->InvalidEntryText = "Wrong";
  grid_->InvalidEntryIcon = ieError;

  EXPECT_FALSE(grid_->ValidateCell("bad"));
  EXPECT_EQ(grid_->Cells(2, 3), "old");
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Row(), 3);
  EXPECT_TRUE(TextEditorShown());
  EXPECT_EQ(Editor()->Text(), "old");
  EXPECT_TRUE(grid_->EditPart().ValidatePending());
  EXPECT_TRUE(grid_->GetRowModified(3));  // a changed value marks the row even when refused
  EXPECT_EQ(undo_->Items()->Count(), 0);
  EXPECT_TRUE(changed_.empty());
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.size, sizeof(EDITBALLOONTIP));
  EXPECT_EQ(seen.title, L"Title");
  EXPECT_EQ(seen.text, L"Wrong");
  EXPECT_EQ(seen.icon, 3);

  // The handler's correction is what the reopened editor shows; no balloon without title and text.
  grid_->InvalidEntryTitle.clear();
  grid_->InvalidEntryText.clear();
  EXPECT_FALSE(grid_->ValidateCell("fixme"));
  EXPECT_EQ(grid_->Cells(2, 3), "fixed");
  EXPECT_EQ(Editor()->Text(), "fixed");
  EXPECT_EQ(seen.count, 1);

  // The cycle stays open: the next accepted value goes in.
  EXPECT_TRUE(grid_->ValidateCell("good"));
  EXPECT_EQ(grid_->Cells(2, 3), "good");
  SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_editorProc));
  g_balloon = nullptr;
}

TEST_F(ValidationTest, AWideEditMarksTheRowOnlyWithShowModified) {
  std::vector<std::wstring> seen;
  grid_->OnCellValidateWide = [&](fw::TObject*, int, int, std::wstring& value, bool& valid) {
    seen.push_back(value);
    valid = value != L"bad";
  };
  grid_->SaveEditOriginal(2, 3);
  EXPECT_TRUE(grid_->ValidateWideCell(L"\x0416wide"));
  EXPECT_EQ(grid_->GetCellWideText(2, 3), L"\x0416wide");
  EXPECT_FALSE(grid_->GetRowModified(3));
  EXPECT_EQ(changed_.size(), 1u);
  EXPECT_EQ(undo_->Items()->Count(), 0);  // wide edits are not recorded

  grid_->ShowModified()->SetEnabled(true);
  // No 8-bit code page holds the cell's text: it opens in the Unicode editor, whose windows need their module.
  const bool startedHere = WideWindowTrapAtom() == 0;
  if (startedHere) StartWideWindowModule();
  const fw::PairedScope stopModule([startedHere] {
    if (startedHere) StopWideWindowModule();
  });
  EditAt(2, 3);
  EXPECT_EQ(grid_->EditPart().CurrentEditor(), edUniEdit);
  EXPECT_FALSE(grid_->ValidateWideCell(L"bad"));
  EXPECT_TRUE(grid_->GetRowModified(3));
  EXPECT_EQ(grid_->GetCellWideText(2, 3), L"\x0416wide");
  EXPECT_EQ(changed_.size(), 1u);
  EXPECT_TRUE(grid_->EditPart().ValidatePending());  // reopened
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GridEditingTest, OnEditCellDoneFollowsOnEditingDone) {
  std::vector<std::string> order;
  grid_->OnEditingDone = [&](fw::TObject*) { order.push_back("editing done"); };
  grid_->OnEditCellDone = [&](fw::TObject*, int col, int row) {
    order.push_back("cell done " + std::to_string(col) + "," + std::to_string(row));
  };
  EditAt(3, 2);
  ASSERT_TRUE(grid_->Editing());
  grid_->EditPart().PostEditDone(3, 2);
  EXPECT_FALSE(grid_->Editing());
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"editing done", "cell done 3,2"}));
}

TEST_F(GridEditingTest, AnEditorKeyAppendsOnDownAndAdvancesOnEnter) {
  grid_->Navigation()->SetAppendOnArrowDown(true);
  EditAt(2, 5);
  grid_->EditPart().HandleEditorKey(VK_DOWN, fw::TShiftState{});
  EXPECT_EQ(grid_->RowCount(), 7);
  EXPECT_EQ(grid_->Row(), 6);
  EXPECT_FALSE(grid_->EditPart().ValidatePending());

  grid_->Navigation()->SetAdvanceOnEnter(true);
  grid_->Navigation()->SetAlwaysEdit(true);
  EditAt(2, 3);
  grid_->EditPart().HandleEditorKey(VK_RETURN, fw::TShiftState{});
  EXPECT_NE(std::make_pair(grid_->Col(), grid_->Row()), std::make_pair(2, 3));
  EXPECT_TRUE(grid_->Navigation()->AlwaysEdit());  // held off only for the moment of the key
}

TEST_F(GridEditingTest, RichTextGoesIntoARichEditAndComesBack) {
  auto* rich = Make<fw::TRichEdit>(fw::TRect{0, 0, 200, 80});
  grid_->SetCells(1, 1, "{\\rtf1\\ansi {\\b Heavy} words}");
  grid_->CellToRich(1, 1, rich);
  EXPECT_NE(rich->Text().find("Heavy words"), std::string::npos);
  const std::string back = RichTextOf(rich);
  EXPECT_EQ(back.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(back.find("Heavy"), std::string::npos);
  grid_->SetCells(1, 1, "");
  grid_->CellToRich(1, 1, rich);  // an empty cell empties the rich edit
  EXPECT_EQ(rich->Text(), "");
}

TEST_F(GridEditingTest, ACustomEditLinkEditsInPlace) {
  Form()->Show();
  auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
  edit->Hide();
  auto* link = fw::Create<EditControlLink>(Form(), edit);
  grid_->SetEditLink(link);
  grid_->DefaultEditor = edCustom;
  std::vector<std::pair<int, int>> props;
  grid_->OnGetEditorProp = [&](fw::TObject*, int col, int row, TEditLink*& AEditLink) {
    props.emplace_back(col, row);
    EXPECT_EQ(AEditLink, link);
  };
  grid_->SetCells(2, 2, "start");
  EditAt(2, 2);
  EXPECT_FALSE(grid_->EditorMode());
  EXPECT_EQ(grid_->EditPart().EditControl(), edit);
  EXPECT_EQ(edit->Parent(), grid_);
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(edit->Text(), "start");
  EXPECT_EQ(edit->Left(), grid_->CellRect(2, 2).Left);
  EXPECT_EQ(props, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_EQ(link->Grid, grid_);
  ASSERT_TRUE(WaitForFocus(edit->Handle()));

  edit->SetText("changed");
  grid_->SetFocus();  // the control loses the focus: the value goes back
  ProcessMessages();
  EXPECT_EQ(grid_->Cells(2, 2), "changed");
  EXPECT_FALSE(edit->Visible());
  EXPECT_FALSE(link->WndProcHooked);
  EXPECT_FALSE(grid_->Editing());

  // Every later edit too, ended by the grid: the control gets its own window procedure back each time (the
  // empty one, its WndProc), or the next edit's hook would find the last one in its place and call itself.
  for (const int row : {3, 4}) {
    SCOPED_TRACE(row);
    EditAt(2, row);
    ASSERT_EQ(grid_->EditPart().EditControl(), edit);
    ASSERT_TRUE(WaitForFocus(edit->Handle()));
    edit->SetText("row " + std::to_string(row));
    grid_->HideCellEditor();
    ProcessMessages();
    EXPECT_EQ(grid_->Cells(2, row), "row " + std::to_string(row));
    EXPECT_FALSE(link->WndProcHooked);
    EXPECT_FALSE(static_cast<bool>(edit->WindowProc()));
  }
  grid_->SetEditLink(nullptr);
}

TEST_F(GridEditingTest, AnEditLinkAndItsControlOfAnyOwnerAreForgottenWhenFreed) {
  Form()->Show();
  auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
  edit->Hide();
  // Owned by nobody, handed over by the event: the grid still hears of its freeing.
  auto* link = fw::Create<EditControlLink>(nullptr, edit);
  auto* firstLink = fw::Create<EditControlLink>(nullptr, edit);
  grid_->SetEditLink(firstLink);
  grid_->OnGetEditorProp = [&](fw::TObject*, int, int, TEditLink*& AEditLink) { AEditLink = link; };
  grid_->DefaultEditor = edCustom;
  firstLink->Free();
  EXPECT_EQ(grid_->EditLink(), nullptr);

  grid_->SetEditLink(link);
  grid_->SetCells(2, 2, "start");
  EditAt(2, 2);
  ASSERT_EQ(grid_->EditPart().EditControl(), edit);
  edit->SetText("changed");
  grid_->SetFocus();
  ProcessMessages();
  ASSERT_EQ(grid_->Cells(2, 2), "changed");

  link->Free();
  EXPECT_EQ(grid_->EditLink(), nullptr);
  edit->Free();
  EXPECT_EQ(grid_->EditPart().EditControl(), nullptr);
  EditAt(2, 3);  // a custom cell without a link opens nothing
  EXPECT_EQ(grid_->EditPart().EditControl(), nullptr);
}

TEST_F(GridEditingTest, APopupEditLinkClosesOnDeactivationAndTheGridTakesFocusAgain) {
  auto* edit = fw::Create<fw::TEdit>(Form());
  auto* link = fw::Create<EditControlLink>(Form(), edit);
  link->EditStyle = esPopup;
  link->PopupWidth = 150;
  link->PopupHeight = 90;
  grid_->SetEditLink(link);
  grid_->OnGetEditorType = [](fw::TObject*, int col, int, TEditorType& kind) {
    if (col == 3) kind = edCustom;
  };
  grid_->SetCells(3, 2, "popup");
  EditAt(3, 2);
  fw::TCustomForm* form = link->PopupForm;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "gridform");
  EXPECT_EQ(form->Owner(), fw::Application);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->Width(), 150);
  EXPECT_EQ(form->Height(), 90);
  EXPECT_EQ(form->FormStyle(), fw::fsStayOnTop);
  EXPECT_EQ(edit->Parent(), form);
  EXPECT_EQ(edit->Text(), "popup");

  edit->SetText("from popup");
  link->PopupFormDeactivate(form);
  EXPECT_EQ(grid_->Cells(3, 2), "from popup");
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(link->closings, 1);
  EXPECT_FALSE(grid_->Editing());

  // One focus change is passed over; the next one is the grid's again.
  int entered = 0;
  grid_->OnEnter = [&](fw::TObject*) { ++entered; };
  SendMessageA(grid_->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_EQ(entered, 0);
  SendMessageA(grid_->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_EQ(entered, 1);
  SendMessageA(grid_->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_EQ(entered, 2);
  grid_->SetEditLink(nullptr);
}

TEST_F(GridEditingTest, TheFocusNeverOpensAnEditorOnACheckBoxCell) {
  grid_->Navigation()->SetAlwaysEdit(true);
  EditAt(1, 1);  // the text editor exists
  grid_->HideEditor();
  grid_->HideCellEditor();
  grid_->CreateCellGraphic(2, 2)->CellType = ctCheckBox;
  grid_->MoveToCell(2, 2);
  SendMessageA(grid_->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_FALSE(grid_->EditorMode());
  grid_->ShowCellEdit();  // nor does opening it from code
  EXPECT_FALSE(grid_->EditorMode());
  grid_->MoveToCell(3, 2);
  SendMessageA(grid_->Handle(), WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(grid_->EditorMode());
}

// An open editor and the rows or the window under it changing.
class EditorUnderChangesTest : public GridEditingTest {
 protected:
  // The text editor opened by F2 on (col, row) of the focused grid, its text replaced as typing would.
  void TypeInto(int col, int row, const std::string& text) {
    Form()->Show();
    grid_->SetFocus();
    grid_->MoveToCell(col, row);
    SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
    SendMessageA(grid_->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001u));
    ASSERT_TRUE(TextEditorShown());
    Editor()->SetText(text);
    ASSERT_EQ(grid_->Cells(col, row), text);
  }
};

// A program expands a node above the edited row: the editor writes back and closes while its cell is still
// the row it edits, and the rows shown above do not slide under it.
TEST_F(EditorUnderChangesTest, ExpandingANodeAboveTheEditedRowClosesTheEditorFirst) {
  grid_->SetRowCount(8);
  for (int r = 1; r < 8; ++r) grid_->SetCells(1, r, "r" + std::to_string(r));
  grid_->AddNode(1, 3);
  grid_->ContractNode(1);
  ASSERT_EQ(grid_->Cells(1, 2), "r4");
  TypeInto(1, 2, "typed");
  grid_->ExpandNode(1);
  EXPECT_FALSE(TextEditorShown());
  EXPECT_FALSE(grid_->Editing());
  const std::vector<std::string> expected{"r1", "r2", "r3", "typed", "r5", "r6", "r7"};
  for (int r = 1; r < 8; ++r) EXPECT_EQ(grid_->Cells(1, r), expected[static_cast<size_t>(r - 1)]) << r;
}

// The grid's window is made again while the text editor is open: the edit ends with the old window, and the
// editor does not come back shown (and focusable) over a grid that edits nothing.
TEST_F(EditorUnderChangesTest, AWindowMadeAgainDoesNotBringBackTheEndedTextEditor) {
  TypeInto(1, 1, "typed");
  grid_->SetBorderStyle(grid_->BorderStyle() == fw::bsNone ? fw::bsSingle : fw::bsNone);
  ASSERT_TRUE(grid_->HandleAllocated());
  EXPECT_FALSE(grid_->Editing());
  EXPECT_FALSE(Editor()->HandleAllocated() && IsWindowVisible(Editor()->Handle()));
  EXPECT_EQ(grid_->Cells(1, 1), "typed");
  // Opened again, it edits as before.
  grid_->SetFocus();
  SendMessageA(grid_->Handle(), WM_KEYDOWN, VK_F2, 1);
  EXPECT_TRUE(TextEditorShown());
}

}  // namespace
}  // namespace ui::testing
