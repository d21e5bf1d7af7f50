// Form controls in HTML cells edited in place, the transparent fixed-cell editors, the in-cell scroll bar,
// and rich-text cells.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/rich_edit.h"
#include "framework/controls/scroll_bar.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/graphics/picture.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_trans_editors.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/size_while_typing.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

// One report of OnControlEditDone, kept so a test can check after the editor has closed which
// control reported, from which cell and with what value. The event passes the row before the
// column; here the column comes first.
struct Done {
  int col;
  int row;
  std::string id;
  std::string type;
  std::string value;
};

// Gives each test a fresh grid of 4 columns and 6 rows, with cell 1,1 made large enough for HTML
// controls. The reports of finished control edits collect in done, so its size tells how often a
// value was written back as well as what it was.
class CellControlsTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    grid = Make<TVxStringGrid>(fw::TRect{0, 0, 380, 250});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetColWidths(1, 250);
    grid->SetRowHeights(1, 40);
    grid->Handle();
    grid->OnControlEditDone = [this](fw::TObject*, int ARow, int ACol, const std::string& CtrlID,
                                     const std::string& CtrlType, const std::string& CtrlVal) {
      done.push_back(Done{ACol, ARow, CtrlID, CtrlType, CtrlVal});
    };
    // The tests start with 1,1 as the current cell. The ones that check where the grid goes next
    // count from here: an advance by Tab ends in column 2 of the same row.
    grid->SetCol(1);
    grid->SetRow(1);
  }
  void TearDown() override {
    grid->Free();
    StdControlTest::TearDown();
  }
  // SendMessage returns only after the control has handled the character, so a test can check the
  // result on the next line. The cast keeps a character above 127 from being sign-extended in the
  // message parameter.
  static void SendChar(fw::TWinControl* control, char ch) {
    SendMessageA(control->Handle(), WM_CHAR, static_cast<unsigned char>(ch), 1);
  }
  TVxStringGrid* grid = nullptr;
  std::vector<Done> done;
};

TEST_F(CellControlsTest, EditAndPasswordControlsWriteTheirValueBackOnceAndTabToTheNextControl) {
  grid->SetCells(1, 1,
                 "Name <CONTROL TYPE=\"EDIT\" ID=\"name\" VALUE=\"Ann\" WIDTH=\"60\" MAXLEN=\"12\"> "
                 "<CONTROL TYPE=\"PASSWORD\" ID=\"pw\" VALUE=\"\" WIDTH=\"60\">");
  grid->StartControlEdit(1, 1, "");
  TControlEdit* edit = grid->EditPart().ControlEdit();
  ASSERT_TRUE(edit->Visible());
  EXPECT_EQ(edit->Parent(), grid);
  EXPECT_EQ(edit->Text(), "Ann");
  EXPECT_EQ(edit->MaxLength(), 12);
  EXPECT_EQ(edit->PasswordChar(), '\0');
  EXPECT_EQ(edit->Height(), 14);
  EXPECT_TRUE(grid->EditPart().ControlEditing());

  edit->SetText("Bob");
  SendChar(edit, VK_TAB);  // stores, then the next control of the cell
  // The value is stored before the editor moves on: at this point there is one report and the cell
  // text already carries Bob, while the editor is open again on the second control.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].id, "name");
  EXPECT_EQ(done[0].type, "EDIT");
  EXPECT_EQ(done[0].value, "Bob");
  EXPECT_EQ(done[0].col, 1);
  EXPECT_EQ(done[0].row, 1);
  EXPECT_NE(grid->Cells(1, 1).find("VALUE=\"Bob\""), std::string::npos);

  // One TControlEdit serves both controls, so the pointer taken before the Tab is still the right
  // one. Its settings have to follow the control: the password character was zero for the first
  // and is a star now.
  ASSERT_TRUE(edit->Visible());
  EXPECT_EQ(grid->EditPart().ControlID(), "pw");
  EXPECT_EQ(edit->PasswordChar(), '*');
  edit->SetText("secret");
  SendChar(edit, VK_RETURN);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1].value, "secret");  // the plain text, not the stars
  EXPECT_FALSE(edit->Visible());
  EXPECT_FALSE(grid->EditPart().ControlEditing());
  EXPECT_NE(grid->Cells(1, 1).find("VALUE=\"secret\""), std::string::npos);

  grid->EditPart().ControlEditExit(edit);  // a second exit notification changes nothing
  EXPECT_EQ(done.size(), 2u);
}

// F2 lays the cell out as it paints: the pictures before a control, from the grid's images or its picture
// container, push the control right, and the editor opens on the control, where a click on it opens it too.
TEST_F(CellControlsTest, F2OpensTheControlEditorOnTheControlRightOfAPictureBeforeIt) {
  // Wide enough to tell the layouts apart: if the picture were left out, the control would begin
  // near the left margin of the cell and not at least 48 pixels in.
  constexpr int kPictureWidth = 48;
  fw::TBitmap picture;
  picture.SetSize(kPictureWidth, 16);
  auto* images = fw::Create<fw::TImageList>(Form());
  images->SetSize(kPictureWidth, 16);
  // The first image gets index 0, which is the number the markup names as idx:0 below.
  images->Add(&picture, nullptr);
  grid->SetGridImages(images);
  auto* container = fw::Create<TPictureContainer>(Form());
  {
    fw::TMemoryStream stream;
    picture.SaveToStream(&stream);
    // Saving leaves the position at the end of the stream, so it goes back to 0 before the picture
    // is loaded from the same stream.
    stream.SetPosition(0);
    TPictureItem* item = container->Items()->Add();
    item->SetName("logo");
    item->Picture()->LoadFromStream(&stream);
  }
  grid->SetPictureContainer(container);
  // This is a copy of the options; the grid changes only when SetOptions hands it back.
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  grid->SetOptions(options);
  const std::string control = "<CONTROL TYPE=\"EDIT\" ID=\"name\" VALUE=\"Ann\" WIDTH=\"60\">";
  for (const char* source : {"idx:0", "logo"}) {
    SCOPED_TRACE(source);
    grid->SetCells(1, 1, std::string("<IMG src=\"") + source + "\">" + control);
    const fw::TRect cell = grid->CellRect(1, 1);
    // Aims 20 pixels into a control that is 60 wide, past the cell margin and the 48 pixels of
    // picture, so an offset of a few pixels in the text layout still leaves the press on the
    // control.
    const LPARAM onControl = MAKELPARAM(cell.Left + grid->CellMargin().X + kPictureWidth + 20, cell.Top + 8);
    SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onControl);
    SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, onControl);
    TControlEdit* edit = grid->EditPart().ControlEdit();
    ASSERT_TRUE(edit->Visible());
    // The place is copied as numbers because F2 opens the same editor object again and overwrites
    // its bounds.
    const fw::TRect clicked{edit->Left(), edit->Top(), edit->Left() + edit->Width(), edit->Top() + edit->Height()};
    // Closes the editor by calling its exit handler directly, without moving the focus. F2 must
    // start from a closed editor, or the check after it would pass on the one the click left open.
    grid->EditPart().ControlEditExit(edit);
    ASSERT_FALSE(edit->Visible());

    SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 1);
    // In a key-up message the bits for the previous key state and the transition are set and the
    // repeat count is 1, which makes 0xC0000001.
    SendMessageA(grid->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000001));
    ASSERT_TRUE(edit->Visible());
    // This bound ties the editor to the picture; the equalities after it tie the F2 layout to the
    // one the mouse press used.
    EXPECT_GE(edit->Left(), cell.Left + kPictureWidth);
    EXPECT_EQ(edit->Left(), clicked.Left);
    EXPECT_EQ(edit->Top(), clicked.Top);
    EXPECT_EQ(edit->Width(), clicked.Width());
    grid->EditPart().ControlEditExit(edit);
  }
}

TEST_F(CellControlsTest, MaskControlTakesItsPropAsEditMask) {
  grid->SetCells(1, 1, "<CONTROL TYPE=\"MASK\" ID=\"zip\" VALUE=\"123\" WIDTH=\"60\" PROP=\"000;1;_\">");
  grid->StartControlEdit(1, 1, "");
  TControlEdit* edit = grid->EditPart().ControlEdit();
  ASSERT_TRUE(edit->Visible());
  EXPECT_EQ(edit->EditMask(), "000;1;_");
  edit->SetText("456");
  SendChar(edit, VK_RETURN);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].type, "MASK");
  EXPECT_EQ(done[0].value, "456");
  // Writing back replaces the value in the tag and leaves its PROP alone, so the next edit of this
  // control finds its mask again.
  EXPECT_NE(grid->Cells(1, 1).find("PROP=\"000;1;_\""), std::string::npos);
}

// The cell has a second control that Tab would go to, as in the test with the password control.
// With automatic advance on and editing allowed, Tab leaves the cell instead, so only the first
// control reports.
TEST_F(CellControlsTest, TabWithAutomaticAdvanceGoesToTheNextCell) {
  grid->Navigation()->SetAdvanceAuto(true);
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  grid->SetOptions(options);
  grid->SetCells(1, 1,
                 "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"\" WIDTH=\"60\"><CONTROL TYPE=\"EDIT\" ID=\"b\" "
                 "VALUE=\"\" WIDTH=\"60\">");
  grid->StartControlEdit(1, 1, "");
  SendChar(grid->EditPart().ControlEdit(), VK_TAB);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(CellControlsTest, ComboControlListsItsItemsAndWritesTheChosenOneBack) {
  grid->SetCells(1, 1, "<CONTROL TYPE=\"COMBO\" ID=\"colour\" VALUE=\"Green\" WIDTH=\"80\">");
  // The items come from this handler and not from the tag. The value Green is the second one
  // added, so the combo opens with index 1, and Edit set to false gives it the drop-down list
  // style, which takes no typed text.
  grid->OnControlComboList = [](fw::TObject*, int, int, const std::string& CtrlID, const std::string&,
                                const std::string&, fw::TStrings* Values, bool& Edit, int&) {
    EXPECT_EQ(CtrlID, "colour");
    Values->Add("Red");
    Values->Add("Green");
    Values->Add("Blue");
    Edit = false;
  };
  grid->StartControlEdit(1, 1, "");
  TControlCombo* combo = grid->EditPart().ControlCombo();
  ASSERT_TRUE(combo->Visible());
  EXPECT_EQ(combo->Style(), fw::csDropDownList);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->DropDownCount(), 8);
  // The list is closed first, so item 2 is chosen and Enter arrives with no drop-down open.
  combo->SetDroppedDown(false);
  combo->SetItemIndex(2);
  SendChar(combo, VK_RETURN);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].type, "COMBO");
  EXPECT_EQ(done[0].value, "Blue");
  EXPECT_FALSE(combo->Visible());
  EXPECT_NE(grid->Cells(1, 1).find("VALUE=\"Blue\""), std::string::npos);
}

TEST_F(CellControlsTest, OtherControlTypesShowNoEditor) {
  // Calls the editor routine directly with a type that has no in-place editor, so the result does
  // not depend on any cell text.
  grid->ShowControlEditor("x", "BUTTON", 1, 1, fw::TRect{0, 0, 40, 20}, "Go", "go");
  EXPECT_FALSE(grid->EditPart().ControlEditing());
  EXPECT_FALSE(grid->EditPart().ControlEdit()->Visible());
  EXPECT_FALSE(grid->EditPart().ControlCombo()->Visible());
}

TEST_F(CellControlsTest, TransparentEditorRefusedStaysOpenAndAcceptedStoresTheText) {
  TGridTransEdit* edit = grid->EditPart().TransEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->Visible());
  EXPECT_EQ(edit->Grid, grid);
  grid->SetCells(2, 0, "Header");
  // The editor stores into the cell that its own Col and Row name, not into the current cell, so
  // both are set before it is shown.
  edit->Col = 2;
  edit->Row = 0;
  edit->SetParent(grid);
  edit->SetVisible(true);
  edit->SetText("Renamed");
  // Captured by reference, so the same handler refuses the first attempt and accepts the second.
  bool valid = false;
  std::vector<std::string> validated;
  int editingDone = 0;
  grid->OnCellValidate = [&](fw::TObject*, int ACol, int ARow, std::string& Value, bool& Valid) {
    EXPECT_EQ(ACol, 2);
    EXPECT_EQ(ARow, 0);
    // Recorded before the exclamation mark is added, so both entries read Renamed, while the cell
    // gets the handler's changed text, Renamed!, on the accepted attempt.
    validated.push_back(Value);
    Valid = valid;
    if (valid) Value += "!";
  };
  grid->OnEditingDone = [&](fw::TObject*) { ++editingDone; };
  EXPECT_FALSE(edit->ValidateAndStore());
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(grid->Cells(2, 0), "Header");
  // The fixture left the current column at 1, so the refusal itself has moved the grid to the
  // column being edited.
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(editingDone, 0);

  valid = true;
  EXPECT_TRUE(edit->ValidateAndStore());
  EXPECT_FALSE(edit->Visible());
  EXPECT_EQ(grid->Cells(2, 0), "Renamed!");
  EXPECT_EQ(editingDone, 1);
  EXPECT_EQ(validated, (std::vector<std::string>{"Renamed", "Renamed"}));
}

TEST_F(CellControlsTest, TransparentComboEnterIsSwallowedAndItsExitStores) {
  TGridTransCombo* combo = grid->EditPart().TransCombo();
  combo->Col = 1;
  combo->Row = 0;
  combo->SetParent(grid);
  combo->SetVisible(true);
  combo->SetText("Title");
  std::vector<char> keys;
  combo->OnKeyPress = [&](fw::TObject*, char& Key) { keys.push_back(Key); };
  SendMessageA(combo->Handle(), WM_CHAR, VK_RETURN, 1);
  EXPECT_EQ(keys, (std::vector<char>{0}));  // the inherited handling saw the key cleared
  // Hands the exit notification straight to the combo, so storing on exit is checked without a
  // real change of focus.
  combo->Perform(fw::CM_EXIT);
  EXPECT_EQ(grid->Cells(1, 0), "Title");
  EXPECT_FALSE(combo->Visible());
}

TEST_F(CellControlsTest, CellScrollBarFollowsTheCurrentCellAndCollapsesOutOfView) {
  // Enough rows that row 3 can be scrolled out of view by making row 30 the top one.
  grid->SetRowCount(60);
  fw::TScrollBar* bar = grid->CellScrollBar();
  ASSERT_NE(bar, nullptr);
  bar->SetParent(grid);
  bar->SetVisible(true);
  grid->SetCol(2);
  grid->SetRow(3);
  grid->UpdateCellControls(false);
  // At the right edge inside the cell's grid lines, where the painter draws a scroll-bar cell's bar.
  const fw::TRect cell = grid->CellRect(2, 3);
  const int line = grid->GridLineWidth();
  EXPECT_EQ(bar->Top(), cell.Top + line);
  EXPECT_EQ(bar->Left() + bar->Width(), cell.Right - line);
  EXPECT_EQ(bar->Height(), cell.Height() - 2 * line);
  grid->SetTopRow(30);
  grid->UpdateCellControls(false);
  EXPECT_EQ(bar->Height(), 0);
}

TEST_F(CellControlsTest, RebuildListsTheCellsThatHoldAControl) {
  auto* shown = Make<fw::TEdit>(fw::TRect{0, 260, 50, 280});
  grid->GetCellProperties(2, 4)->Control = shown;
  grid->GetCellProperties(3, 2);  // properties without a control
  grid->UpdateCellControls(true);
  ASSERT_EQ(HookGrid::ModelOf(*grid).ControlList()->Count(), 1);
  EXPECT_EQ(HookGrid::ModelOf(*grid).ControlList()->GetItem(0)->Col.Index(), 2);
  EXPECT_EQ(HookGrid::ModelOf(*grid).ControlList()->GetItem(0)->Row.Index(), 4);
  EXPECT_EQ(HookGrid::ModelOf(*grid).ControlList()->GetItem(0)->Control, shown);
  // The cell drops its reference to the edit before TearDown frees the grid.
  grid->GetCellProperties(2, 4)->Control = nullptr;
}

// The list names a control's cell by real column: the rebuild reaches the last real column past a hidden one,
// and a column move shifts the items by the real columns the cells moved between.
TEST_F(CellControlsTest, TheListKeepsRealColumnsWithAColumnHiddenBeforeTheControls) {
  auto* last = Make<fw::TEdit>(fw::TRect{0, 260, 50, 280});
  auto* middle = Make<fw::TEdit>(fw::TRect{0, 260, 50, 280});
  grid->GetCellProperties(3, 4)->Control = last;
  grid->GetCellProperties(2, 1)->Control = middle;
  // Three of the four columns stay shown, numbered 0 to 2. A rebuild that counted shown columns
  // would stop at 2 and miss the control in real column 3.
  grid->HideColumn(1);
  grid->UpdateCellControls(true);
  ASSERT_EQ(HookGrid::ModelOf(*grid).ControlList()->Count(), 2);
  // Finds an item by its control, so the checks do not depend on the order of the list. The -1 for
  // a missing control matches no column.
  const auto colOf = [this](fw::TControl* control) {
    const TControlList* controls = HookGrid::ModelOf(*grid).ControlList();
    for (int i = 0; i < controls->Count(); ++i) {
      if (controls->GetItem(i)->Control == control) return controls->GetItem(i)->Col.Index();
    }
    return -1;
  };
  EXPECT_EQ(colOf(last), 3);
  EXPECT_EQ(colOf(middle), 2);
  // Shown columns 1 and 2 are the real columns 2 and 3: their cells, and the controls, trade places.
  grid->MoveColumn(2, 1);
  // Cell properties are asked for by real column too: the control set at 3,4 is now at 2,4,
  // although column 1 is still hidden.
  EXPECT_EQ(grid->GetCellProperties(2, 4)->Control, last);
  EXPECT_EQ(colOf(last), 2);
  EXPECT_EQ(colOf(middle), 3);
  grid->GetCellProperties(2, 4)->Control = nullptr;
  grid->GetCellProperties(3, 1)->Control = nullptr;
}

TEST_F(CellControlsTest, RichTextCellIsEditedWrittenBackAndItsRowGrowsWithinTheGrid) {
  grid->SetRowHeights(1, 22);
  grid->SetCells(1, 1, "{\\rtf1\\ansi first\\par}");
  grid->SizeWhileTyping()->Height = true;
  grid->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& editor) { editor = edRichEdit; };
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  grid->SetOptions(options);
  std::vector<int> sized;
  grid->OnEndRowSize = [&](fw::TObject*, int ARow) { sized.push_back(ARow); };
  // The editor is closed further down by a real change of focus, and a window can take the focus
  // only while it is shown.
  Form()->Show();
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  grid->ShowCellEdit();
  TVxRichEdit* editor = grid->GetRichEditEditor();
  ASSERT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Parent(), grid);
  EXPECT_NE(editor->Text().find("first"), std::string::npos);
  ASSERT_TRUE(WaitForFocus(editor->Handle()));
  // The row starts at 22 pixels, too low for four lines, so the added lines make it grow during
  // the edit and raise OnEndRowSize.
  for (const char* line : {"second", "third", "fourth"}) editor->Lines()->Add(line);
  EXPECT_GT(grid->RowHeights(1), 22);
  EXPECT_FALSE(sized.empty());
  for (int i = 0; i < 30; ++i) editor->Lines()->Add("more");
  // The row grows only while the height asked for (the row's height less 5) fits inside the grid.
  EXPECT_LT(grid->CellRect(1, 1).Top + grid->RowHeights(1) - 5, grid->Height());

  grid->SetFocus();  // the focus back on the grid writes the rich text back
  ProcessMessages();
  EXPECT_FALSE(editor->Visible());
  const std::string stored = grid->Cells(1, 1);
  // A match at position 0 means the stored text starts with the RTF header, so the formatting was
  // kept and not just the words. SaveCell then gives the plain text of the same cell.
  EXPECT_EQ(stored.rfind("{\\rtf", 0), 0u);
  std::string plain;
  grid->SaveCell(1, 1, plain);
  EXPECT_NE(plain.find("first"), std::string::npos);
  EXPECT_NE(plain.find("fourth"), std::string::npos);
}

TEST_F(CellControlsTest, RichEditorSelectionChangesReachTheGridsEvent) {
  int changes = 0;
  grid->OnRichEditSelectionChange = [&](fw::TObject* Sender) {
    EXPECT_EQ(Sender, grid);
    ++changes;
  };
  TVxRichEdit* editor = grid->GetRichEditEditor();
  EXPECT_EQ(grid->GetRichEditEditor(), editor);  // made once
  EXPECT_FALSE(editor->Visible());
  // The selection set below needs characters to cover. Adding them may move the selection as well,
  // so the count is only checked to be above zero.
  editor->Lines()->Add("some text");
  SendMessageA(editor->Handle(), EM_SETSEL, 2, 4);
  EXPECT_GT(changes, 0);
}

TEST_F(CellControlsTest, SaveCellOfARichTextCellGivesItsPlainText) {
  grid->SetCells(1, 2, "{\\rtf1\\ansi Hello {\\b bold} world\\par}");
  std::string text;
  grid->SaveCell(1, 2, text);
  // Checks the start only, since the paragraph mark may leave a line end after the words. The
  // group around bold disappears and its word stays.
  EXPECT_EQ(text.rfind("Hello bold world", 0), 0u);
  EXPECT_EQ(text.find('{'), std::string::npos);
}

}  // namespace
}  // namespace ui::testing
