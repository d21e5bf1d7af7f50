// Every editor kind of the grid left without a change: Escape with its list closed or open, a click on
// another cell, Enter and Tab leave the cell holding exactly what it held, also when the editor cannot show
// that text as its value (a word in a number editor, a text none of the list's items, HTML, a line without
// its line end, a colour no list entry has).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/inplace_edit.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/foundation/text_utils.h"

namespace ui::testing {
namespace {

// How the edit ends.
enum class Exit { Escape, EscapeFromOpenList, ClickElsewhere, Enter, Tab };
constexpr Exit kExits[] = {Exit::Escape, Exit::EscapeFromOpenList, Exit::ClickElsewhere, Exit::Enter, Exit::Tab};
constexpr char kExitLetters[] = "ELCNT";

const char* ExitName(Exit exit) {
  switch (exit) {
    case Exit::Escape: return "Escape";
    case Exit::EscapeFromOpenList: return "Escape with the list open";
    case Exit::ClickElsewhere: return "a click on another cell";
    case Exit::Enter: return "Enter";
    case Exit::Tab: return "Tab";
  }
  return "";
}

// The ways out a kind's editor has, of E (Escape), L (Escape with the list open), C (a click on another cell),
// N (Enter) and T (Tab): its family's in the families' one table (editor_kind_families.h). Escape cancels a
// character typed or an item browsed to.
// What a kind's cell holds beside "n/a" (a text no kind takes as its value as it is): a text the editor may
// show otherwise (HTML, a number, letters in another case, a line without its line end, a text none of the
// list's items, an image index none of the images has).
struct Probe {
  TEditorType kind;
  const char* text;
};

const Probe kProbes[] = {
    {edNormal, "<b>x</b>"},
    {edPositiveNumeric, "-5"},
    {edPositiveFloat, "-1.5"},
    {edCapital, "abc"},
    {edMixedCase, "abc DEF"},
    {edLowerCase, "ABC"},
    {edUpperCase, "abc"},
    {edPassword, "<i>secret</i>"},
    {edValidChars, "xyz"},
    {edFloatSpinEdit, "1.5"},
    {edComboEdit, "<b>Zebra</b>"},
    {edComboList, "Zebra"},
    {edEditBtn, "<b>x</b>"},
    {edUnitEditBtn, "5 kg"},
    {edCheckBox, "<b>x</b>"},
    {edButton, "<b>x</b>"},
    {edRichEdit, "plain"},
    {edCustom, "<b>x</b>"},
    {edUniEdit, "<b>x</b>"},
    {edUniMemo, "one\r\ntwo"},
    {edUniEditBtn, "<b>x</b>"},
    {edUniComboEdit, "Zebra"},
    {edUniComboList, "Zebra"},
    {edTrackbarDropDown, "7.5"},
    {edMemoDropDown, "Apple"},
    {edMemoDropDown, "<b>Apple</b>\r\n"},
    {edCalculatorDropDown, "1.5"},
    {edTimePickerDropDown, "9:5"},
    {edDetailDropDown, "Zebra"},
    {edDetailDropDown, "<i>Alpha</i>"},
    {edGridDropDown, "Zebra"},
    {edImagePickerDropDown, "9"},
    {edVxGridDropDown, "Zebra"},
};

// A 16-bit text the system's code page cannot hold (its stored form), which every kind's cell may hold.
std::string WideBeyondCodePage() {
  std::string stored;
  EncodeUnicodeText(L"\x4E2D<\x20AC>", stored);
  return stored;
}

std::vector<std::string> HeldTexts(TEditorType kind) {
  std::vector<std::string> texts{"n/a", WideBeyondCodePage()};
  for (const Probe& probe : kProbes) {
    if (probe.kind == kind) texts.emplace_back(probe.text);
  }
  return texts;
}

class UnchangedExitTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
    UseImages();
    FillPickerLists(grid_);
    for (const char* item : {"Apple", "Banana"}) grid_->GetComboEditor()->Items()->Add(item);
    auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
    edit->Hide();
    grid_->SetEditLink(fw::Create<EditControlLink>(Form(), edit));
    for (const wchar_t* item : {L"Apple", L"Banana"}) grid_->GetUniComboEditor()->Items()->Add(item);
  }

  void Type(char c) {
    SendMessageA(Focused(), WM_CHAR, static_cast<unsigned char>(c), 1);
    ProcessMessages();
  }
  // Opens the editor's list as its key does (the combos through their own message).
  void OpenList(fw::TWinControl* editor) {
    if (auto* dropDown = dynamic_cast<TVxCustomDropDown*>(editor)) {
      Press(VK_F4);
      EXPECT_TRUE(dropDown->DroppedDown());
    } else {
      SendMessageA(editor->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
      ProcessMessages();
    }
  }

  void End(Exit exit, fw::TWinControl* editor) {
    switch (exit) {
      // Escape cancels whatever was typed or browsed to.
      case Exit::Escape:
        Type('7');
        Press(VK_ESCAPE);
        break;
      case Exit::EscapeFromOpenList:
        OpenList(editor);
        Press(VK_DOWN);
        Press(VK_ESCAPE);
        // A list the first Escape closed leaves the editor open: the second ends the edit.
        if (grid_->Editing()) Press(VK_ESCAPE);
        break;
      case Exit::ClickElsewhere: ClickCell(3, 4); break;
      case Exit::Enter: Press(VK_RETURN); break;
      case Exit::Tab: Press(VK_TAB); break;
    }
  }
};

// Every kind of the grid's table of kinds, by its family's ways out; but the kinds without a control of their
// own. A kind of a family not here fails.
TEST_F(UnchangedExitTest, EveryEditorKindLeftWithoutAChangeLeavesTheCellAsItWas) {
  constexpr int col = 1, row = 2;
  for (const TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == KindFamily::NoEditor) continue;
    const FamilyKeys* keys = KeysOf(kind);
    EXPECT_NE(keys, nullptr) << EditorKind(kind).storedName << " has no ways out here";
    if (keys == nullptr) continue;
    for (const std::string& text : HeldTexts(kind)) {
      for (int e = 0; e < 5; ++e) {
        const Exit exit = kExits[e];
        if (!LeavesBy(kind, kExitLetters[e])) continue;
        SCOPED_TRACE(std::string(EditorKind(kind).storedName) + " holding \"" + text + "\", " + ExitName(exit));
        grid_->SetCells(col, row, text);
        grid_->RemoveCellGraphic(col, row);
        if (kind == edImagePickerDropDown) grid_->CreateCellGraphic(col, row)->CellType = ctDataImage;
        if (FamilyOf(kind) == KindFamily::ColourDropDown) grid_->SetCellBrushColor(col, row, 0x123456);
        kind_ = kind;
        EditAt(col, row);
        ProcessMessages();
        fw::TWinControl* editor = grid_->EditPart().EditControl();
        if (editor == nullptr) editor = grid_->GetInplaceEditor();
        if (FamilyOf(kind) != KindFamily::CheckBox && FamilyOf(kind) != KindFamily::DateTimePicker) {
          ASSERT_NE(editor, nullptr);
        }
        End(exit, editor);
        ProcessMessages();
        // Tab goes on into the next cell's editor.
        if (exit != Exit::Tab) {
          EXPECT_FALSE(grid_->Editing());
        }
        EXPECT_EQ(grid_->Cells(col, row), text);
        grid_->SetFocus();
        grid_->MoveToCell(0, 1);
        ProcessMessages();
        EXPECT_EQ(grid_->Cells(col, row), text);
        if (FamilyOf(kind) == KindFamily::ColourDropDown) {
          EXPECT_EQ(grid_->GetCellBrushColor(col, row), fw::TColor{0x123456});
        }
      }
    }
  }
}

// A control of 8-bit text (the combos, the edits with a button, the spins) opened on a cell: a 16-bit text the
// code page holds shows as its characters; one it cannot hold opens no editor (it would show the stored form,
// and a change would store that), so the cell keeps it, and the next cell's edit opens as ever.
TEST_F(UnchangedExitTest, EightBitControlsShowA16BitTextsCharactersOrDoNotOpen) {
  constexpr int col = 1, row = 2;
  std::string held;
  EncodeUnicodeText(L"caf\xE9", held);
  for (const TEditorType kind : EveryEditorKind()) {
    const KindFamily family = FamilyOf(kind);
    if (family != KindFamily::Spin && family != KindFamily::EditableCombo && family != KindFamily::ListCombo &&
        family != KindFamily::EditWithButton) {
      continue;
    }
    SCOPED_TRACE(EditorKind(kind).storedName);
    kind_ = kind;
    grid_->SetCells(col, row, WideBeyondCodePage());
    EditAt(col, row);
    ProcessMessages();
    EXPECT_FALSE(grid_->Editing());
    Press(VK_RETURN);
    EXPECT_EQ(grid_->Cells(col, row), WideBeyondCodePage());

    // The spins show numbers and the list combo one of its items: their texts are not the cell's as they are.
    if (family == KindFamily::Spin || family == KindFamily::ListCombo) continue;
    grid_->SetCells(col, row, held);
    EditAt(col, row);
    ProcessMessages();
    ASSERT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->EditPart().EditControl()->Text(), "caf\xE9");
    Press(VK_ESCAPE);
    EXPECT_EQ(grid_->Cells(col, row), held);
  }
}

}  // namespace
}  // namespace ui::testing
