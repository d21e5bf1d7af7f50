// The grid's drop-down cell editors: typing reported as the grid's OnEditChange and OnKeyPress, Escape
// giving back the cell's text, Enter, Tab, Up and Down validating and moving on, the list keys, the keys
// each editor claims, the caret placed at the click, and the editors' own differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/cursorpos.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/item_picker_dropdown.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/grid_editing.h"

namespace ui::testing {
namespace {

struct EditChange {
  int col;
  int row;
  std::string value;
  bool operator==(const EditChange&) const = default;
};

// The cell text each kind can hold as its value: a word, unless the kind reads a number, a time or lines.
std::string ValueFor(TEditorType kind) {
  struct Value {
    TEditorType kind;
    const char* text;
  };
  // The memo writes each line back with its line end.
  constexpr Value kValues[] = {{edTrackbarDropDown, "5"}, {edCalculatorDropDown, "5"},
                               {edTimePickerDropDown, "10:15:00"}, {edMemoDropDown, "Apple\r\n"}};
  for (const Value& value : kValues) {
    if (value.kind == kind) return value.text;
  }
  return "Apple";
}

bool Types(TEditorType kind) { return kind != edColorPickerDropDown && kind != edImagePickerDropDown; }

TEST_F(PickerEditorTest, TypingFiresOnEditChangeWithTheControlsTextAndOnKeyPressWithTheEditor) {
  std::vector<EditChange> changes;
  std::vector<fw::TObject*> keySenders;
  grid_->OnEditChange = [&](fw::TObject* sender, int col, int row, const std::string& value) {
    EXPECT_EQ(sender, grid_);
    changes.push_back({col, row, value});
  };
  grid_->OnKeyPress = [&](fw::TObject* sender, char&) { keySenders.push_back(sender); };
  for (const PickerKind& k : DropDownKinds()) {
    if (!Types(k.Kind)) continue;
    SCOPED_TRACE(k.Name);
    grid_->SetCells(2, 3, ValueFor(k.Kind));
    TVxCustomDropDown* editor = Open(k.Kind, 2, 3);
    ASSERT_NE(editor, nullptr);
    SendMessageA(editor->Handle(), EM_SETSEL, 0, 0);
    changes.clear();
    keySenders.clear();
    Char(editor, '2');
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), (EditChange{2, 3, editor->Text()}));
    EXPECT_NE(editor->Text(), ValueFor(k.Kind));
    EXPECT_EQ(keySenders, std::vector<fw::TObject*>{editor});
    Key(editor, VK_ESCAPE);
  }
}

TEST_F(PickerEditorTest, EnterTabAndEscapeCharactersReachOnKeyPressButNotTheControl) {
  grid_->SetCells(1, 1, "5");
  TVxCustomDropDown* editor = Open(edCalculatorDropDown, 1, 1);
  ASSERT_NE(editor, nullptr);
  std::string keys;
  grid_->OnKeyPress = [&](fw::TObject*, char& key) { keys += key; };
  Type(editor, "+2\r\t");
  EXPECT_EQ(keys, "+2\r\t");
  // The pending addition is still pending: the Enter character did not finish it.
  EXPECT_EQ(static_cast<TVxCalculatorDropdown*>(editor)->PendingOperation(), TVxCalculatorDropdown::coAdd);
}

TEST_F(PickerEditorTest, EscapeGivesBackTheCellsValueAndEndsTheEdit) {
  UseImages();
  for (const PickerKind& k : DropDownKinds()) {
    SCOPED_TRACE(k.Name);
    // A colour cell holds its colour and the colour's name; an image cell the image's index.
    std::string original = ValueFor(k.Kind);
    int col = 1;
    if (k.Kind == edColorPickerDropDown) {
      grid_->SetCellBrushColor(col, 2, 0x0000FF);
      original = "Red";
    } else if (k.Kind == edImagePickerDropDown) {
      col = 3;
      grid_->CreateCellGraphic(col, 2)->CellType = ctDataImage;
      original = "1";
    }
    grid_->SetCells(col, 2, original);
    TVxCustomDropDown* editor = Open(k.Kind, col, 2);
    ASSERT_NE(editor, nullptr);
    if (Types(k.Kind)) {
      SendMessageA(editor->Handle(), EM_SETSEL, 0, 0);
      Char(editor, '2');
      ASSERT_NE(editor->Text(), original);
    } else {
      // Another item chosen, as a click in the list does.
      auto* picker = static_cast<TVxItemPickerDropDown*>(editor);
      picker->SetItemIndex(picker->ItemIndex() + 1);
    }
    Key(editor, VK_ESCAPE);
    ProcessMessages();
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(col, 2), original);
    EXPECT_EQ(grid_->Row(), 2);
  }
  EXPECT_EQ(grid_->GetCellBrushColor(1, 2), 0x0000FF);
}

// Left untouched on an empty cell, or with a part of a time typed (the mask's other places blank): the grid
// ends the edit, and the control's mask, which a stand-alone edit checks as it is left, reports no error.
TEST_F(PickerEditorTest, LeavingATimeEditorUntouchedOrHalfTypedReportsNoError) {
  std::vector<std::string> reported;
  App().OnException = [&](fw::TObject*, fw::Exception& E) { reported.push_back(E.what()); };
  for (const char* typed : {"", "1"}) {
    SCOPED_TRACE(std::string("typed \"") + typed + "\"");
    grid_->SetCells(1, 2, "");
    TVxCustomDropDown* editor = Open(edTimePickerDropDown, 1, 2);
    ASSERT_NE(editor, nullptr);
    SendMessageA(editor->Handle(), EM_SETSEL, 0, 0);
    Type(editor, typed);
    grid_->SetFocus();
    ProcessMessages();
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_FALSE(grid_->Editing());
    reported.clear();
  }
  App().OnException = nullptr;
}

TEST_F(PickerEditorTest, EnterValidatesARefusedValueStaysSelectedAndAnAcceptedOneEndsTheEdit) {
  std::vector<std::string> validated;
  bool refuse = true;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool& valid) {
    validated.push_back(value);
    if (refuse) {
      value = "bad";
      valid = false;
    }
  };
  grid_->SetCells(1, 1, "Apple\r\n");
  TVxCustomDropDown* editor = Open(edMemoDropDown, 1, 1);
  ASSERT_NE(editor, nullptr);
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  Type(editor, "Kiwi");
  Key(editor, VK_RETURN);
  // The check hears the text the cell takes: the memo's lines, each with its line end.
  EXPECT_EQ(validated, std::vector<std::string>{"Kiwi\r\n"});
  EXPECT_EQ(editor->Text(), "bad");
  EXPECT_EQ(editor->SelLength(), 3);
  EXPECT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->Row(), 1);

  refuse = false;
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  Type(editor, "Fig");
  Key(editor, VK_RETURN);
  ProcessMessages();
  EXPECT_EQ(validated.back(), "Fig\r\n");
  EXPECT_EQ(grid_->Cells(1, 1), "Fig\r\n");
  EXPECT_FALSE(grid_->Editing());
}

TEST_F(PickerEditorTest, EnterWithAdvanceOnEnterStoresTheValueAndOpensTheNextCellsEditorOnce) {
  grid_->Navigation()->SetAdvanceOnEnter(true);
  std::vector<std::string> validated;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) { validated.push_back(value); };
  grid_->SetCells(1, 1, "Apple\r\n");
  TVxCustomDropDown* editor = Open(edMemoDropDown, 1, 1);
  ASSERT_NE(editor, nullptr);
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  Type(editor, "Fig");
  Key(editor, VK_RETURN);
  ProcessMessages();
  EXPECT_EQ(validated, std::vector<std::string>{"Fig\r\n"});
  EXPECT_EQ(grid_->Cells(1, 1), "Fig\r\n");
  EXPECT_NE(fw::TPoint(grid_->Col(), grid_->Row()), fw::TPoint(1, 1));
  // The memo editor is open on the new cell, and the text editor is not laid over it.
  EXPECT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->EditPart().EditControl(), editor);
  EXPECT_TRUE(editor->Visible());
  EXPECT_FALSE(grid_->EditorMode());
  Key(editor, VK_ESCAPE);
  ProcessMessages();
}

TEST_F(PickerEditorTest, EnterInTheCalculatorFinishesThePendingCalculationFirst) {
  std::vector<std::string> validated;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) { validated.push_back(value); };
  grid_->SetCells(3, 1, "2");
  TVxCustomDropDown* editor = Open(edCalculatorDropDown, 3, 1);
  ASSERT_NE(editor, nullptr);
  SendMessageA(editor->Handle(), EM_SETSEL, 1, 1);
  Type(editor, "+3");
  Key(editor, VK_RETURN);
  ProcessMessages();
  // The calculator shows its numbers with two decimals.
  EXPECT_EQ(validated, std::vector<std::string>{"5.00"});
  EXPECT_EQ(grid_->Cells(3, 1), "5.00");
}

// An edit cancelled with an operation pending leaves nothing to finish later: the next cell's edit, left unchanged
// by Enter, keeps the cell's own value (Escape with the pop-up closed, and open). Keys through the queue.
TEST_F(PickerEditorTest, EscapeInTheCalculatorForgetsThePendingCalculation) {
  const auto press = [this](WORD key) {
    const HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  };
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "Escape in the open pop-up" : "Escape in the closed editor");
    grid_->SetCells(3, 1, "2");
    grid_->SetCells(3, 2, "4");
    TVxCustomDropDown* editor = Open(edCalculatorDropDown, 3, 1);
    ASSERT_NE(editor, nullptr);
    SendMessageA(editor->Handle(), EM_SETSEL, 1, 1);
    Type(editor, "+");
    ASSERT_EQ(static_cast<TVxCalculatorDropdown*>(editor)->PendingOperation(), TVxCalculatorDropdown::coAdd);
    if (open) {
      press(VK_F4);
      ASSERT_TRUE(editor->DroppedDown());
    }
    press(VK_ESCAPE);
    EXPECT_FALSE(grid_->Editing());
    EXPECT_EQ(grid_->Cells(3, 1), "2");
    editor = Open(edCalculatorDropDown, 3, 2);
    ASSERT_NE(editor, nullptr);
    press(VK_RETURN);
    EXPECT_EQ(grid_->Cells(3, 2), "4");
    grid_->SetFocus();
    ProcessMessages();
  }
}

// A program that moves the current cell while an editor's pop-up is open ends the edit: the pop-up closes with
// it, so the keys the user presses next reach no editor of an ended edit, which would write its text into the
// cell that is current now.
TEST_F(PickerEditorTest, AProgramsMoveClosesTheOpenPopupAndTheNextKeyWritesNoOtherCell) {
  UseImages();
  for (const PickerKind& k : DropDownKinds()) {
    SCOPED_TRACE(k.Name);
    grid_->SetCells(2, 1, ValueFor(k.Kind));
    grid_->SetCells(2, 4, "kept");
    TVxCustomDropDown* editor = Open(k.Kind, 2, 1);
    ASSERT_NE(editor, nullptr);
    editor->DropDown();
    ProcessMessages();
    ASSERT_TRUE(editor->DroppedDown());
    grid_->SetSelection(fw::TGridRect{2, 4, 2, 4});
    ProcessMessages();
    EXPECT_FALSE(grid_->Editing());
    EXPECT_FALSE(editor->DroppedDown());
    ASSERT_NE(editor->DropDownForm(), nullptr);
    EXPECT_FALSE(editor->DropDownForm()->Visible());
    if (const HWND focus = GetFocus(); focus != nullptr) {
      SendMessageA(focus, WM_KEYDOWN, VK_DOWN, 0);
      SendMessageA(focus, WM_KEYUP, VK_DOWN, static_cast<LPARAM>(0xC0000000u));
      ProcessMessages();
    }
    EXPECT_EQ(grid_->Cells(2, 4), "kept");
    grid_->SetSelection(fw::TGridRect{1, 1, 1, 1});
    ProcessMessages();
  }
}

TEST_F(PickerEditorTest, TabWithGoTabsValidatesAndMovesToTheNextCell) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  int validations = 0;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string&, bool&) { ++validations; };
  grid_->SetCells(1, 1, "Apple");
  TVxCustomDropDown* editor = Open(edDetailDropDown, 1, 1);
  ASSERT_NE(editor, nullptr);
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  Type(editor, "Pear");
  Key(editor, VK_TAB);
  ProcessMessages();
  EXPECT_EQ(validations, 1);
  EXPECT_EQ(grid_->Cells(1, 1), "Pear");
  EXPECT_EQ(grid_->Col(), 2);
  EXPECT_EQ(grid_->Row(), 1);
}

TEST_F(PickerEditorTest, TabWithoutGoTabsButWithOnCellValidateValidatesAndPostsTabToTheGrid) {
  std::vector<std::string> validated;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) { validated.push_back(value); };
  grid_->SetCells(1, 1, "Apple");
  TVxCustomDropDown* editor = Open(edDetailDropDown, 1, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Perform(fw::CM_WANTSPECIALKEY, VK_TAB), 1);
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  Type(editor, "Fig");
  KeyDown(editor, VK_TAB);
  EXPECT_EQ(validated, std::vector<std::string>{"Fig"});
  EXPECT_TRUE(KeyDownQueued(grid_->Handle(), VK_TAB));
  EXPECT_FALSE(grid_->Editing());
  ProcessMessages();
}

TEST_F(PickerEditorTest, UpValidatesInAMemoEditorButNotInAClosedColourEditor) {
  struct Case {
    TEditorType kind;
    int validations;
  };
  for (const Case c : {Case{edMemoDropDown, 1}, Case{edColorPickerDropDown, 0}}) {
    SCOPED_TRACE(c.kind);
    int validations = 0;
    grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string&, bool&) { ++validations; };
    grid_->SetCells(2, 3, "Apple");
    TVxCustomDropDown* editor = Open(c.kind, 2, 3);
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->DroppedDown());
    if (c.kind == edMemoDropDown) Type(editor, "x");
    Key(editor, VK_UP);
    ProcessMessages();
    EXPECT_EQ(validations, c.validations);
    EXPECT_EQ(grid_->Row(), 2);
    EXPECT_FALSE(grid_->Editing());
  }
}

TEST_F(PickerEditorTest, AltDownOpensTheListInsteadOfMovingTheCell) {
  for (const TEditorType kind : {edMemoDropDown, edColorPickerDropDown, edGridDropDown}) {
    SCOPED_TRACE(kind);
    grid_->SetCells(2, 2, "Apple");
    TVxCustomDropDown* editor = Open(kind, 2, 2);
    ASSERT_NE(editor, nullptr);
    {
      const auto alt = Hold({VK_MENU});
      SendMessageA(editor->Handle(), WM_SYSKEYDOWN, VK_DOWN, 0);
    }
    ProcessMessages();
    EXPECT_TRUE(editor->DroppedDown());
    EXPECT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->Row(), 2);
    editor->CloseUp(true);
    Key(editor, VK_ESCAPE);
  }
}

TEST_F(PickerEditorTest, WithItsListOpenTheColourEditorLeavesTheArrowsToTheList) {
  int validations = 0;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string&, bool&) { ++validations; };
  auto* editor = dynamic_cast<TVxColorPickerDropDown*>(Open(edColorPickerDropDown, 2, 2));
  ASSERT_NE(editor, nullptr);
  if (editor->Colors()->Count() == 0) editor->AddBasicColors();
  editor->DropDown();
  ProcessMessages();
  ASSERT_TRUE(editor->DroppedDown());
  Key(editor, VK_DOWN);
  EXPECT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->Row(), 2);
  EXPECT_EQ(validations, 0);
  Key(editor, VK_ESCAPE);
  ProcessMessages();
  EXPECT_FALSE(grid_->Editing());
}

TEST_F(PickerEditorTest, EachEditorClaimsTabWhileTheGridWantsItAndSomeClaimEnterAndEscape) {
  for (const PickerKind& k : DropDownKinds()) {
    SCOPED_TRACE(k.Name);
    grid_->SetCells(1, 1, ValueFor(k.Kind));
    TVxCustomDropDown* editor = Open(k.Kind, 1, 1);
    ASSERT_NE(editor, nullptr);
    const bool claims = k.Kind == edTrackbarDropDown || k.Kind == edColorPickerDropDown;
    EXPECT_EQ(editor->Perform(fw::CM_WANTSPECIALKEY, VK_RETURN) != 0, claims);
    // The drop-down's own answer passes Enter on to its parent: that key is not part of this test.
    MSG posted{};
    while (PeekMessageA(&posted, grid_->Handle(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) != FALSE) {
    }
    EXPECT_EQ(editor->Perform(fw::CM_WANTSPECIALKEY, VK_TAB), 0);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    EXPECT_EQ(editor->Perform(fw::CM_WANTSPECIALKEY, VK_TAB), 1);
    grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goTabs});
    Key(editor, VK_ESCAPE);
    ProcessMessages();
  }
}

TEST_F(PickerEditorTest, TheTrackbarMemoAndCalculatorPutTheCaretUnderTheClick) {
  for (const PickerKind& k : DropDownKinds()) {
    SCOPED_TRACE(k.Name);
    if (!Types(k.Kind)) continue;
    const bool positions =
        k.Kind == edTrackbarDropDown || k.Kind == edMemoDropDown || k.Kind == edCalculatorDropDown;
    grid_->SetCells(1, 3, positions ? "123456" : ValueFor(k.Kind));
    TVxCustomDropDown* editor = Open(k.Kind, 1, 3);
    ASSERT_NE(editor, nullptr);
    // The point between the third and the fourth character.
    const int x = LOWORD(SendMessageA(editor->Handle(), EM_POSFROMCHAR, 3, 0));
    POINT at{x + 1, editor->ClientHeight() / 2};
    ClientToScreen(editor->Handle(), &at);
    Key(editor, VK_ESCAPE);
    ProcessMessages();

    // The click that opens the editor again asks for the caret under the mouse.
    const fw::ServiceDouble<POINT()> mouse(fw::CursorPos, [at] { return at; });
    grid_->EditPart().SetCaretPositionRequest(true);
    ASSERT_EQ(Open(k.Kind, 1, 3), editor);
    if (positions) {
      EXPECT_EQ(editor->SelStart(), 3);
      EXPECT_EQ(editor->SelLength(), 0);
    }
    EXPECT_EQ(grid_->EditPart().CaretPositionRequest(), !positions);
    grid_->EditPart().SetCaretPositionRequest(false);
    Key(editor, VK_ESCAPE);
    ProcessMessages();
  }
}

TEST_F(PickerEditorTest, TheTimeEditorDrawsNoFocusAndTheGridEditorOffersItsGrid) {
  auto* time = dynamic_cast<TGridTimepickerDropDown*>(
      DropDownEditorCreator(TDropDownEditorKind::Timepicker)(grid_));
  ASSERT_NE(time, nullptr);
  EXPECT_FALSE(time->FocusDraw());
  EXPECT_EQ(time->OwnerHost(), static_cast<TEditorHost*>(&grid_->EditPart()));

  TVxCustomDropDown* editor = DropDownEditorCreator(TDropDownEditorKind::VxGrid)(grid_);
  auto* gridEditor = dynamic_cast<TGridVxGridDropDown*>(editor);
  ASSERT_NE(gridEditor, nullptr);
  ASSERT_NE(gridEditor->GetGrid(), nullptr);
  EXPECT_EQ(gridEditor->GetGrid(), gridEditor->TCustomVxGridDropDown::GetGrid());
  EXPECT_EQ(EmbeddedGridAccessor()(editor), gridEditor->GetGrid());
  EXPECT_EQ(EmbeddedGridAccessor()(time), nullptr);
}

}  // namespace
}  // namespace ui::testing
