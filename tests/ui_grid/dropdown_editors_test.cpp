// The grid's drop-down cell editors through the grid on a hidden form: made once by the registered
// creators with the grid's style and face colours, shown and filled by kind, written back by kind with one
// OnEditCellDone, the colour and image choices and the pop-up button relays. The creators here make the
// plain drop-down controls: the grid does not care which class the library above it registers.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/graphics/image_list.h"
#include "ui/dropdown/base/dropdown_button.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "tests/ui_grid/cell_editor_fixture.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

template <class T>
TVxCustomDropDown* MakePlain(fw::TWinControl* grid) {
  return fw::Create<T>(grid);
}

// The grid embedded in the stand-in of the grid drop-down, and the update ends the grid asked for.
TVxStringGrid* embeddedGrid = nullptr;
int updateEnds = 0;

struct KindRow {
  TEditorType kind;
  TDropDownEditorKind creatorKind;
  TDropDownEditorCreator creator;
  TVxCustomDropDown* (*get)(TVxStringGrid*);
  bool editorEnabledAtCreation;
  bool takesLaterStyles;  // ApplyStyleToEditors reaches it
};

const KindRow kKinds[] = {
    {edTrackbarDropDown, TDropDownEditorKind::Trackbar, MakePlain<TVxTrackBarDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetTrackbarDropDownEditor(); }, true, false},
    {edMemoDropDown, TDropDownEditorKind::Memo, MakePlain<TVxMemoDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetMemoDropDownEditor(); }, false, true},
    {edCalculatorDropDown, TDropDownEditorKind::Calculator, MakePlain<TVxCalculatorDropdown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetCalculatorDropDownEditor(); }, true, true},
    {edTimePickerDropDown, TDropDownEditorKind::Timepicker, MakePlain<TVxTimePickerDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetTimepickerDropDownEditor(); }, false, true},
    {edDetailDropDown, TDropDownEditorKind::DetailPicker, MakePlain<TVxDetailDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetDetailPickerDropDownEditor(); }, false, true},
    {edGridDropDown, TDropDownEditorKind::Grid, MakePlain<TVxMultiColumnDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetGridDropDownEditor(); }, false, true},
    {edColorPickerDropDown, TDropDownEditorKind::Color, MakePlain<TVxColorPickerDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetColorDropDownEditor(); }, false, true},
    {edImagePickerDropDown, TDropDownEditorKind::Image, MakePlain<TVxImagePickerDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetImageDropDownEditor(); }, false, true},
    // The grid drop-down lives above the grid: a memo drop-down stands in for it.
    {edVxGridDropDown, TDropDownEditorKind::VxGrid, MakePlain<TVxMemoDropDown>,
     [](TVxStringGrid* g) -> TVxCustomDropDown* { return g->GetVxGridDropDownEditor(); }, false, false},
};

class DropDownEditorsTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    for (const KindRow& row : kKinds) SetDropDownEditorCreator(row.creatorKind, row.creator);
    embeddedGrid = nullptr;
    updateEnds = 0;
    SetEmbeddedGridAccessor([](TVxCustomDropDown*) { return embeddedGrid; });
    SetVxGridUpdateEnd([](TVxCustomDropDown*) { ++updateEnds; });
    grid_->OnEditCellDone = [this](fw::TObject*, int ACol, int ARow) { done_.push_back({ACol, ARow}); };
  }

  void TearDown() override {
    for (const KindRow& row : kKinds) SetDropDownEditorCreator(row.creatorKind, nullptr);
    SetEmbeddedGridAccessor(nullptr);
    SetVxGridUpdateEnd(nullptr);
    CellEditorTest::TearDown();
  }

  // Ends the edit as the editor's exit does, and lets the grid's end-of-edit message arrive.
  void Leave() {
    grid_->HideCellEditor();
    ProcessMessages();
  }

  std::vector<fw::TPoint> done_;
};

TEST_F(DropDownEditorsTest, EachGetterMakesItsEditorOnceWithTheGridsStyleAndFaceColours) {
  TControlFaceColors colors;
  colors.NormalFill = 0x101010;
  colors.NormalBorder = 0x202020;
  colors.HotFill = 0x303030;
  colors.DownFill = 0x404040;
  grid_->ApplyStyleColors(colors);
  grid_->ApplyStyle(9);
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    TVxCustomDropDown* editor = row.get(grid_);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(row.get(grid_), editor);
    EXPECT_EQ(editor->Owner(), grid_);
    EXPECT_EQ(editor->Parent(), grid_);
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(editor->Enabled());
    EXPECT_EQ(editor->GetStyle(), 9);
    EXPECT_EQ(editor->BorderColor(), 0x202020);
    if (row.editorEnabledAtCreation) {
      EXPECT_TRUE(editor->EditorEnabled());
    }
  }
  EXPECT_EQ(grid_->GetColorDropDownEditor()->Colors()->Count(), 16);

  // A later face-colour record reaches all nine; a later style only the editors that take it.
  colors.NormalBorder = 0x505050;
  grid_->ApplyStyleColors(colors);
  grid_->ApplyStyle(5);
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    EXPECT_EQ(row.get(grid_)->BorderColor(), 0x505050);
    EXPECT_EQ(row.get(grid_)->GetStyle(), row.takesLaterStyles ? 5 : 9);
  }
}

TEST_F(DropDownEditorsTest, AnEditorMadeAfterAStyleChangeTakesTheCurrentStyle) {
  grid_->GetMemoDropDownEditor();
  grid_->ApplyStyle(11);
  EXPECT_EQ(grid_->GetTrackbarDropDownEditor()->GetStyle(), 11);
  EXPECT_EQ(grid_->GetMemoDropDownEditor()->GetStyle(), 11);
}

TEST_F(DropDownEditorsTest, WithoutACreatorThereIsNoEditorAndEditingThatKindChangesNothing) {
  SetDropDownEditorCreator(TDropDownEditorKind::Memo, nullptr);
  EXPECT_EQ(grid_->GetMemoDropDownEditor(), nullptr);
  grid_->SetCells(1, 1, "kept");
  EditAt(edMemoDropDown, 1, 1);
  EXPECT_EQ(grid_->EditPart().EditControl(), nullptr);
  Leave();
  EXPECT_EQ(grid_->Cells(1, 1), "kept");
  // A creator registered later serves the next edit.
  SetDropDownEditorCreator(TDropDownEditorKind::Memo, MakePlain<TVxMemoDropDown>);
  EditAt(edMemoDropDown, 1, 1);
  EXPECT_EQ(grid_->EditPart().EditControl(), grid_->GetMemoDropDownEditor());
  Leave();
}

TEST_F(DropDownEditorsTest, EachKindIsFilledFromTheCellAndWritesItsValueBack) {
  struct Case {
    TEditorType kind;
    const char* cell;
    const char* shown;  // the control's text once open
    void (*change)(TVxCustomDropDown*);
    const char* stored;
  };
  const Case cases[] = {
      {edTrackbarDropDown, "12", "12", [](TVxCustomDropDown* e) { e->SetText("40"); }, "40"},
      {edMemoDropDown, "one", "one",
       [](TVxCustomDropDown* e) {
         static_cast<TVxMemoDropDown*>(e)->MemoText()->SetText("first\r\nsecond\r\n");
       },
       "first\r\nsecond\r\n"},
      // The calculator shows and gives back its text with its decimals.
      {edCalculatorDropDown, "7", "7.00", [](TVxCustomDropDown* e) { e->SetText("21"); }, "21.00"},
      {edTimePickerDropDown, "10:20:30", "10:20:30", [](TVxCustomDropDown* e) { e->SetText("11:22:33"); },
       "11:22:33"},
      {edDetailDropDown, "Beta", "Beta", [](TVxCustomDropDown* e) { static_cast<TVxDetailDropDown*>(e)->SetItemIndex(0); },
       "Alpha"},
      {edVxGridDropDown, "row text", "row text", [](TVxCustomDropDown* e) { e->SetText("other row"); }, "other row"},
  };
  TVxDetailDropDown* detail = grid_->GetDetailPickerDropDownEditor();
  for (const char* caption : {"Alpha", "Beta"}) detail->Items()->Add()->SetCaption(caption);
  int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    grid_->SetCells(2, row, c.cell);
    done_.clear();
    EditAt(c.kind, 2, row);
    auto* editor = dynamic_cast<TVxCustomDropDown*>(grid_->EditPart().EditControl());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(editor->Enabled());
    EXPECT_EQ(editor->BorderStyle(), fw::bsNone);
    EXPECT_EQ(editor->Text(), c.shown);
    const fw::TRect cell = grid_->CellRect(2, row);
    EXPECT_EQ(editor->Width(), cell.Right - cell.Left - 1);
    c.change(editor);
    Leave();
    EXPECT_EQ(grid_->Cells(2, row), c.stored);
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(editor->Enabled());
    ASSERT_EQ(done_.size(), 1u);
    EXPECT_EQ(done_[0].Y, row);
    row = row % 5 + 1;
  }
  // The detail editor selects the item named by the cell once it has the text.
  grid_->SetCells(3, 1, "Beta");
  EditAt(edDetailDropDown, 3, 1);
  EXPECT_EQ(detail->ItemIndex(), 1);
  EXPECT_TRUE(detail->EditorEnabled());
  Leave();
}

TEST_F(DropDownEditorsTest, AProgramsMoveOfTheCurrentCellClosesTheOpenPopupOfTheEndedEdit) {
  // F4 opens the pop-up, which takes the focus; a program then moves the current cell. The edit ends with
  // the value written back, and the pop-up must not outlive it: open, it kept the focus and the next key
  // in it went to the new current cell.
  Form()->Show();
  const TEditorType kinds[] = {edCalculatorDropDown, edMemoDropDown, edTrackbarDropDown, edTimePickerDropDown};
  for (const TEditorType kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    EditAt(kind, 1, 1);
    auto* editor = dynamic_cast<TVxCustomDropDown*>(grid_->EditPart().EditControl());
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    Key(editor, VK_F4);
    ProcessMessages();
    ASSERT_TRUE(editor->DroppedDown());
    const HWND popup = editor->DropDownForm()->Handle();
    ASSERT_TRUE(IsWindowVisible(popup));
    grid_->SetSelection(fw::TGridRect{2, 2, 2, 2});
    ProcessMessages();
    EXPECT_FALSE(grid_->Editing());
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(editor->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_NE(GetFocus(), popup);
  }
}

TEST_F(DropDownEditorsTest, TrackbarAndMemoEditorsShowEachCellsOwnValue) {
  // A second cell opened after the first must not take the first cell's text when left unchanged, and a
  // memo cell left unchanged keeps its lines as they were (the last one without a line end).
  grid_->SetCells(1, 1, "5");
  grid_->SetCells(1, 2, "9");
  for (int row : {1, 2}) {
    EditAt(edTrackbarDropDown, 1, row);
    EXPECT_EQ(grid_->GetTrackbarDropDownEditor()->Position(), row == 1 ? 5 : 9);
    Leave();
  }
  EXPECT_EQ(grid_->Cells(1, 1), "5");
  EXPECT_EQ(grid_->Cells(1, 2), "9");

  grid_->SetCells(2, 1, "a\r\nb");
  for (int i = 0; i < 3; ++i) {
    EditAt(edMemoDropDown, 2, 1);
    Leave();
  }
  EXPECT_EQ(grid_->Cells(2, 1), "a\r\nb");
}

TEST_F(DropDownEditorsTest, MultiColumnEditorSelectsByLookupTextAfterTheHandlerFilledItsRows) {
  TVxMultiColumnDropDown* list = grid_->GetGridDropDownEditor();
  list->SetLookupColumn(0);
  grid_->OnGetEditorProp = [list](fw::TObject*, int, int, TEditLink*&) {
    if (list->Items()->Count() > 0) return;
    for (const char* text : {"red", "green", "blue"}) list->Items()->Add()->Text()->Add(text);
  };
  grid_->SetCells(1, 1, "blue");
  EditAt(edGridDropDown, 1, 1);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(list->Text(), "blue");
  EXPECT_TRUE(list->EditorEnabled());
  Leave();
  EXPECT_EQ(grid_->Cells(1, 1), "blue");

  EditAt(edGridDropDown, 1, 2);  // an empty cell takes the first row
  EXPECT_EQ(list->ItemIndex(), 0);
  Leave();
}

TEST_F(DropDownEditorsTest, GridDropDownEditorGetsItsEmbeddedGridsHeaderRowAndItsUpdateEnd) {
  embeddedGrid = Make<TVxStringGrid>(fw::TRect{0, 0, 100, 100});
  ASSERT_FALSE(embeddedGrid->FixedRowAlways());
  std::vector<std::string> order;
  grid_->OnGetEditorProp = [&](fw::TObject*, int, int, TEditLink*&) {
    order.push_back(updateEnds == 0 ? "prop before update end" : "prop after update end");
  };
  EditAt(edVxGridDropDown, 1, 1);
  EXPECT_TRUE(embeddedGrid->FixedRowAlways());
  EXPECT_EQ(updateEnds, 1);
  EXPECT_EQ(order, std::vector<std::string>{"prop before update end"});
  Leave();
}

TEST_F(DropDownEditorsTest, ColourEditorTakesTheCellColourReportsChoicesAndWritesColourAndText) {
  TVxColorPickerDropDown* picker = grid_->GetColorDropDownEditor();
  grid_->SetCellBrushColor(1, 1, 0x0000FF);  // Red among the basic colours
  EditAt(edColorPickerDropDown, 1, 1);
  EXPECT_EQ(picker->SelectedColor(), 0x0000FF);

  struct Selected {
    int col, row;
    fw::TColor color;
    std::string text;
  };
  std::vector<Selected> selects;
  grid_->OnColorSelect = [&](fw::TObject* Sender, int ACol, int ARow, fw::TColor Color, const std::string& Value) {
    EXPECT_EQ(Sender, grid_);
    selects.push_back({ACol, ARow, Color, Value});
  };
  picker->SetSelectedColor(0x00FF00);  // Lime
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects[0].col, 1);
  EXPECT_EQ(selects[0].row, 1);
  EXPECT_EQ(selects[0].color, 0x00FF00);
  EXPECT_EQ(selects[0].text, "Lime");
  Leave();
  EXPECT_EQ(grid_->Cells(1, 1), "Lime");
  EXPECT_EQ(grid_->GetCellBrushColor(1, 1), 0x00FF00);

  // OnColorSelected may change both; a shape cell takes the colour as its shape colour.
  grid_->CreateCellGraphic(2, 2)->CellType = ctShape;
  grid_->SetShapeValue(2, 2, 0xFF0000);
  const fw::TColor background = grid_->GetCellBrushColor(2, 2);
  grid_->OnColorSelected = [](fw::TObject*, int ACol, int ARow, fw::TColor& Color, std::string& Value) {
    EXPECT_EQ(ACol, 2);
    EXPECT_EQ(ARow, 2);
    EXPECT_EQ(Color, 0x00FF00);
    Color = 0x123456;
    Value = "custom";
  };
  EditAt(edColorPickerDropDown, 2, 2);
  EXPECT_EQ(picker->SelectedColor(), 0xFF0000);
  picker->SetSelectedColor(0x00FF00);
  Leave();
  EXPECT_EQ(grid_->Cells(2, 2), "custom");
  EXPECT_EQ(grid_->GetShapeValue(2, 2), 0x123456);
  EXPECT_EQ(grid_->GetCellBrushColor(2, 2), background);
}

TEST_F(DropDownEditorsTest, ImageEditorSelectsTheCellsImageReportsChoicesAndWritesTheIndex) {
  auto* images = fw::Create<fw::TImageList>(Form());
  images->SetSize(16, 16);
  for (int i = 0; i < 4; ++i) {
    fw::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    images->Add(&bitmap, nullptr);
  }
  grid_->SetGridImages(images);
  TVxImagePickerDropDown* picker = grid_->GetImageDropDownEditor();
  grid_->CreateCellGraphic(1, 1)->CellType = ctDataImage;
  grid_->SetCells(1, 1, "3");
  EditAt(edImagePickerDropDown, 1, 1);
  EXPECT_EQ(picker->Items()->Count(), 4);
  EXPECT_EQ(picker->GetSelectedImageIndex(), 3);

  std::vector<int> selects;
  grid_->OnImageSelect = [&](fw::TObject*, int ACol, int ARow, int Index) {
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 1);
    selects.push_back(Index);
  };
  picker->SetItemIndex(1);
  EXPECT_EQ(selects, std::vector<int>{1});
  Leave();
  EXPECT_EQ(grid_->Cells(1, 1), "1");

  // An image-list cell takes the index as its image; OnImageSelected may change it.
  grid_->OnImageSelect = nullptr;
  TCellGraphic* listCell = grid_->CreateCellGraphic(2, 2);
  listCell->CellType = ctImageList;
  listCell->CellIndex = 2;
  grid_->OnImageSelected = [](fw::TObject*, int, int, int& Index) {
    EXPECT_EQ(Index, 1);
    Index = 0;
  };
  EditAt(edImagePickerDropDown, 2, 2);
  EXPECT_EQ(picker->GetSelectedImageIndex(), 2);
  EXPECT_EQ(picker->Items()->Count(), 4);  // filled once
  picker->SetItemIndex(1);
  Leave();
  EXPECT_EQ(listCell->CellIndex, 0);
}

TEST_F(DropDownEditorsTest, ShownEditorTakesTheLookCopiesTheStyleAndRelaysItsPopupButtons) {
  grid_->ControlLook()->DropDownHeader()->SetCaption("Pick one");
  grid_->ControlLook()->DropDownFooter()->SetCaption("Footer");
  TVxCalculatorDropdown* editor = grid_->GetCalculatorDropDownEditor();
  grid_->ApplyStyle(7);
  struct Click {
    std::string bar;
    int col, row, index;
  };
  std::vector<Click> clicks;
  grid_->OnDropDownHeaderButtonClick = [&](fw::TObject* Sender, int ACol, int ARow, int Index) {
    EXPECT_EQ(Sender, grid_);
    clicks.push_back({"header", ACol, ARow, Index});
  };
  grid_->OnDropDownFooterButtonClick = [&](fw::TObject*, int ACol, int ARow, int Index) {
    clicks.push_back({"footer", ACol, ARow, Index});
  };
  editor->ApplyStyle(3);  // changed behind the grid's back; showing gives the grid's style again
  EditAt(edCalculatorDropDown, 3, 4);
  EXPECT_EQ(editor->DropDownHeader()->Caption(), "Pick one");
  EXPECT_EQ(editor->DropDownFooter()->Caption(), "Footer");
  EXPECT_EQ(editor->GetStyle(), 7);
  ASSERT_TRUE(editor->OnDropDownHeaderButtonClick);
  ASSERT_TRUE(editor->OnDropDownFooterButtonClick);
  editor->OnDropDownHeaderButtonClick(editor, 2);
  editor->OnDropDownFooterButtonClick(editor, 0);
  Leave();
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].bar, "header");
  EXPECT_EQ(clicks[0].col, 3);
  EXPECT_EQ(clicks[0].row, 4);
  EXPECT_EQ(clicks[0].index, 2);
  EXPECT_EQ(clicks[1].bar, "footer");
  EXPECT_EQ(clicks[1].index, 0);
}

// An edit that the program ends by moving the selection while the editor's pop-up is open closes the pop-up:
// left open with the focus, its keys wrote the editor's value into the cell made current.
TEST_F(DropDownEditorsTest, AnEditEndedWithItsPopupOpenClosesThePopup) {
  Form()->Show();
  TVxCalculatorDropdown* editor = grid_->GetCalculatorDropDownEditor();
  grid_->SetCells(2, 1, "7");
  EditAt(edCalculatorDropDown, 2, 1);
  SendMessageA(editor->Handle(), WM_KEYDOWN, VK_F4, 0);
  ProcessMessages();
  ASSERT_TRUE(editor->DroppedDown());
  HWND popup = editor->DropDownForm()->Handle();
  ASSERT_TRUE(IsWindowVisible(popup));

  grid_->SetSelection(fw::TGridRect{3, 3, 3, 3});
  ProcessMessages();
  ASSERT_FALSE(grid_->Editing());
  // Left unchanged, the cell keeps its text (not the calculator's formatting of it).
  EXPECT_EQ(grid_->Cells(2, 1), "7");
  EXPECT_FALSE(editor->DroppedDown());
  EXPECT_FALSE(IsWindowVisible(popup));
}

// A character typed on a check box cell opens no editor there; the drop-down editor opened afterwards in the
// next cell starts from that cell's text, and left unchanged it keeps it (the typed character was replayed into it).
TEST_F(DropDownEditorsTest, ACharacterTypedOnACheckBoxCellDoesNotReachTheNextEditorOpened) {
  Form()->Show();
  grid_->CreateCellGraphic(1, 1)->CellType = ctDataCheckBox;
  grid_->SetCells(2, 1, "7");
  kind_ = edCalculatorDropDown;
  grid_->MoveToCell(1, 1);
  grid_->SetFocus();
  ProcessMessages();
  Char(grid_, '9');
  ProcessMessages();
  ASSERT_FALSE(grid_->Editing());
  Key(grid_, VK_RIGHT);
  ASSERT_EQ(grid_->Col(), 2);
  Key(grid_, VK_F2);
  ProcessMessages();
  ASSERT_TRUE(grid_->Editing());
  EXPECT_EQ(grid_->GetCalculatorDropDownEditor()->Text().find('9'), std::string::npos);
  Leave();
  EXPECT_EQ(grid_->Cells(2, 1), "7");
}

TEST_F(DropDownEditorsTest, DirectComboDropOpensTheListAtOnce) {
  Form()->Show();
  grid_->MouseActions()->SetDirectComboDrop(true);
  grid_->SetCells(1, 1, "");
  EditAt(edMemoDropDown, 1, 1);
  TVxMemoDropDown* memo = grid_->GetMemoDropDownEditor();
  EXPECT_TRUE(memo->DroppedDown());
  memo->CloseUp(true);
  Leave();
}

}  // namespace
}  // namespace ui::testing
