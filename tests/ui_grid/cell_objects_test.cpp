// Cell objects: radio groups and radio buttons, the five check-box kinds (get, set, change, toggle, the
// tri-state cycle, the undo record), the precise hit box, expand buttons, in-cell scroll bars, and the
// readers of comments, markers, balloons, shapes and images with their neutral answers on other kinds.
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// Puts one cell object at a time into a small string grid, acts on it through the grid's calls,
// and compares the return value, the graphic's fields, the cell's text and the reported changes.
// Each test starts from a fresh 5 x 6 grid whose check-box event is gathered in changes_, which
// grows over the whole test, so a test clears it before an action it wants to judge alone. Some
// kinds keep their state in the graphic and others in the cell's text, so the checks look at both.
// Lists and graphics local to a test are lent to the grid by pointer and need care before they go
// out of scope.
class CellObjectsTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 360, 240});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    // Keeps the events in firing order with the arguments the grid passed, so a test can compare a
    // whole sequence, and an empty list shows that nothing was reported.
    grid_->OnCheckBoxChange = [this](fw::TObject*, int col, int row, bool state) {
      changes_.push_back({col, row, state});
    };
  }
  // The returned graphic is the one the grid goes on reading, so a field written through it later,
  // such as CellIndex, changes what the next grid call does.
  TCellGraphic* Add(int col, int row, TCellType type) {
    TCellGraphic* graphic = grid_->CreateCellGraphic(col, row);
    graphic->CellType = type;
    return graphic;
  }

  struct Change {
    int col, row;
    bool state;
    // Needed by EXPECT_EQ on the vectors of changes, which compares them element by element.
    bool operator==(const Change& other) const {
      return col == other.col && row == other.row && state == other.state;
    }
  };
  TVxStringGrid* grid_ = nullptr;
  std::vector<Change> changes_;
};

// ---- Radio groups and radio buttons ------------------------------------------------------------------------

TEST_F(CellObjectsTest, ARadioGroupTogglesFromItsTextAndWrapsAndAnIndexBelowMinusOneStays) {
  fw::TStringList items;
  items.Add("A");
  items.Add("B");
  items.Add("C");
  TCellGraphic* radio = Add(1, 1, ctRadio);
  radio->CellContent = &items;
  // With index -1 the toggle takes its start from the cell's text: "B" is item 1, so the first
  // toggle gives item 2, "C", and the next wraps past the last of three items to 0, "A".
  radio->CellIndex = -1;
  grid_->SetCells(1, 1, "B");
  grid_->ToggleRadio(1, 1, false);
  EXPECT_EQ(radio->CellIndex, 2);
  EXPECT_EQ(grid_->Cells(1, 1), "C");
  grid_->ToggleRadio(1, 1, false);
  EXPECT_EQ(radio->CellIndex, 0);
  EXPECT_EQ(grid_->Cells(1, 1), "A");
  // Starts at a value no item has, so the 0 read below must have been written by the call.
  int index = -5;
  EXPECT_TRUE(grid_->GetRadioIndex(1, 1, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(grid_->GetRadioItems(1, 1), &items);

  // Below -1 the index is left alone and the text alone carries the choice: "A" is item 0, the
  // toggle writes "B", and the new position 1 goes to CellVariantValue.
  radio->CellIndex = -2;
  grid_->SetCells(1, 1, "A");
  grid_->ToggleRadio(1, 1, false);
  EXPECT_EQ(radio->CellIndex, -2);
  EXPECT_EQ(grid_->Cells(1, 1), "B");
  EXPECT_EQ(radio->CellVariantValue.AsInteger(), 1);

  // A text that is no item starts at the first item; index -1 written empties the cell.
  radio->CellIndex = -1;
  grid_->SetCells(1, 1, "Z");
  grid_->ToggleRadio(1, 1, false);
  EXPECT_EQ(grid_->Cells(1, 1), "A");
  EXPECT_TRUE(grid_->SetRadioIndex(1, 1, -1));
  EXPECT_EQ(grid_->Cells(1, 1), "");
  EXPECT_FALSE(grid_->SetRadioIndex(2, 1, 0));

  // Editing refused: nothing changes, unless radios are always active.
  grid_->OnCanEditCell = [](fw::TObject*, int, int, bool& canEdit) { canEdit = false; };
  // The handler above refuses every cell, so this toggle leaves index 0; once radios are always
  // active the same call ignores the refusal and steps to 1.
  radio->CellIndex = 0;
  grid_->ToggleRadio(1, 1, true);
  EXPECT_EQ(radio->CellIndex, 0);
  grid_->ControlLook()->SetRadioAlwaysActive(true);
  grid_->ToggleRadio(1, 1, true);
  EXPECT_EQ(radio->CellIndex, 1);
  // Takes the list out of the graphic before items is destroyed at the end of the test, as the
  // grid outlives the test body.
  radio->CellContent = TCellContent();
}

TEST_F(CellObjectsTest, OneRadioButtonIsCheckedPerColumn) {
  for (int row = 1; row < 4; ++row) Add(2, row, ctRadioButton);
  // Checks the button in row 2 of column 2; the ones in the other rows of that column must be
  // unchecked.
  grid_->SetRadioButtonColumn(2, 2);
  EXPECT_TRUE(grid_->GetCellGraphic(2, 2)->CellBoolean);
  EXPECT_FALSE(grid_->GetCellGraphic(2, 1)->CellBoolean);

  // Checking row 3 also clears row 2, which keeps at most one button of the column checked.
  EXPECT_TRUE(grid_->ToggleRadioButton(2, 3, false));
  EXPECT_TRUE(grid_->GetCellGraphic(2, 3)->CellBoolean);
  EXPECT_FALSE(grid_->GetCellGraphic(2, 2)->CellBoolean);
  EXPECT_TRUE(grid_->ToggleRadioButton(2, 3, false));  // already checked: stays, true
  EXPECT_TRUE(grid_->GetCellGraphic(2, 3)->CellBoolean);

  EXPECT_TRUE(grid_->IsRadioButton(2, 1));
  EXPECT_TRUE(grid_->IsControlCell(2, 1));
  // A cell without a radio button is refused with false by both the toggle and the setter.
  EXPECT_FALSE(grid_->ToggleRadioButton(3, 3, false));
  EXPECT_FALSE(grid_->SetRadioButtonState(3, 3, true));
}

// ---- Check boxes -------------------------------------------------------------------------------------------

TEST_F(CellObjectsTest, EveryCheckBoxKindIsReadSetAndToggled) {
  grid_->MouseActions()->SetDisjunctRowSelect(true);
  grid_->MouseActions()->SetHotmailRowSelect(true);  // column 0 holds the row check boxes
  Add(1, 2, ctCheckBox);
  Add(2, 2, ctDataCheckBox);
  // Belongs to the test and is only lent to the grid, so the cell must let go of it before the
  // test body ends.
  TCellGraphic virtualBox;
  virtualBox.CellType = ctVirtCheckBox;
  grid_->SetCellGraphicObject(3, 2, &virtualBox);
  for (int col : {0, 1, 2, 3}) {
    SCOPED_TRACE(col);
    // Starts as true, so reading false proves that the call wrote the state; the later read
    // expects true after that false.
    bool state = true;
    ASSERT_TRUE(grid_->GetCheckBoxState(col, 2, state));
    EXPECT_FALSE(state);
    EXPECT_TRUE(grid_->HasCheckBox(col, 2));
    EXPECT_TRUE(grid_->SetCheckBoxState(col, 2, true));
    ASSERT_TRUE(grid_->GetCheckBoxState(col, 2, state));
    EXPECT_TRUE(state);
    // Drops whatever setting the state may have reported, so that the comparison below sees the
    // toggle's event alone.
    changes_.clear();
    EXPECT_TRUE(grid_->ToggleCheckBox(col, 2, false));
    // A row box toggles by its cell text, like a data box; its empty text was not the check-true text.
    EXPECT_EQ(changes_, (std::vector<Change>{{col, 2, col == 0}}));
  }
  // The data kinds keep their state as the check texts; the row box's toggle writes the texts too.
  EXPECT_EQ(grid_->Cells(2, 2), "N");
  EXPECT_EQ(grid_->Cells(3, 2), "N");
  EXPECT_EQ(grid_->Cells(0, 2), "Y");
  // The plain box keeps its state in the graphic rather than in the text, so its toggle shows up
  // in CellBoolean.
  EXPECT_FALSE(grid_->GetCellGraphic(1, 2)->CellBoolean);

  // A data check box whose text is neither check text is checked by a toggle.
  grid_->SetCells(2, 2, "maybe");
  changes_.clear();
  EXPECT_TRUE(grid_->ToggleCheckBox(2, 2, false));
  EXPECT_EQ(grid_->Cells(2, 2), "Y");
  EXPECT_EQ(changes_, (std::vector<Change>{{2, 2, true}}));

  // Other kinds are no check boxes.
  Add(4, 2, ctButton);
  bool state = false;
  EXPECT_FALSE(grid_->GetCheckBoxState(4, 2, state));
  EXPECT_FALSE(grid_->SetCheckBoxState(4, 2, true));
  EXPECT_FALSE(grid_->ToggleCheckBox(4, 2, false));
  // No graphic stands in this cell at all, unlike the button above it; both are answered with
  // false.
  EXPECT_FALSE(grid_->ToggleCheckBox(4, 3, false));
  // Detaches virtualBox while it still exists; otherwise the grid would be left pointing at a
  // destroyed local.
  grid_->RemoveCellGraphic(3, 2);
}

TEST_F(CellObjectsTest, ATriStateBoxInANormalRowCyclesAndAlwaysReportsFalse) {
  TCellGraphic* box = Add(1, 2, ctTriStateCheckBox);
  std::vector<fw::TCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(grid_->ToggleCheckBox(1, 2, false));
    seen.push_back(box->CellCheckBoxState);
  }
  // From unchecked the order is grayed, checked, unchecked, so three toggles come back to the
  // start.
  EXPECT_EQ(seen, (std::vector<fw::TCheckBoxState>{fw::cbGrayed, fw::cbChecked, fw::cbUnchecked}));
  // The event's bool is false even for the second toggle, which leaves the box checked; a listener
  // has to read the three-valued state from the cell.
  EXPECT_EQ(changes_, (std::vector<Change>{{1, 2, false}, {1, 2, false}, {1, 2, false}}));

  EXPECT_TRUE(grid_->SetTriStateCheckBoxState(1, 2, fw::cbGrayed));
  EXPECT_EQ(box->CellCheckBoxState, fw::cbGrayed);
  EXPECT_FALSE(grid_->SetTriStateCheckBoxState(2, 2, fw::cbGrayed));
  bool state = false;
  EXPECT_FALSE(grid_->GetCheckBoxState(1, 2, state));  // no reading while no row is hidden
  // Preset to a state other than the expected grayed, so a call that wrote nothing would be
  // noticed.
  fw::TCheckBoxState full = fw::cbUnchecked;
  EXPECT_TRUE(grid_->GetCheckBoxStateEx(1, 2, full));
  EXPECT_EQ(full, fw::cbGrayed);
}

TEST_F(CellObjectsTest, ChangingACheckBoxReportsOnlyRealChanges) {
  Add(1, 2, ctCheckBox);
  Add(2, 2, ctDataCheckBox);
  grid_->SetCells(2, 2, "Y");
  // True here says that the cell holds a check box, not that anything changed; the cell without
  // one at the end gives false.
  EXPECT_TRUE(grid_->ChangeCheckBoxState(1, 2, false));  // already unchecked
  EXPECT_TRUE(grid_->ChangeCheckBoxState(2, 2, true));   // already checked
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(grid_->ChangeCheckBoxState(1, 2, true));
  EXPECT_TRUE(grid_->ChangeCheckBoxState(2, 2, false));
  EXPECT_EQ(changes_, (std::vector<Change>{{1, 2, true}, {2, 2, false}}));
  EXPECT_EQ(grid_->Cells(2, 2), "N");
  EXPECT_FALSE(grid_->ChangeCheckBoxState(3, 2, true));
}

TEST_F(CellObjectsTest, ADataCheckBoxWritesItsTextInTheRealRowWhileRowsAboveAreHidden) {
  Add(1, 4, ctDataCheckBox);
  grid_->SetCells(1, 4, "N");
  grid_->HideRows(2, 2);  // real row 4 now shows as row 3
  // The row passed is the real one. Taken as a shown row, 4 would mean real row 5 while row 2 is
  // hidden, and the text would land one row too low.
  EXPECT_TRUE(grid_->SetCheckBoxState(1, 4, true));
  EXPECT_EQ(grid_->RealRowText(1, 4), "Y");
  bool state = false;
  EXPECT_TRUE(grid_->GetCheckBoxState(1, 4, state));
  EXPECT_TRUE(state);
  // With every row shown again real and shown rows agree, so the plain text reader must find the
  // same "Y" in row 4.
  grid_->UnhideRows(2, 2);
  EXPECT_EQ(grid_->Cells(1, 4), "Y");
}

TEST_F(CellObjectsTest, TheUndoRecordOfAToggleHoldsTheTextsAsTheyWereAndBecame) {
  auto* recorder = fw::Create<TVxGridUndoRedo>(Form());
  grid_->SetUndoRedo(recorder);
  Add(2, 2, ctDataCheckBox);
  Add(1, 2, ctCheckBox);
  // Writing a text directly adds no undo record, although the recorder is already attached: the
  // count below is 3, one for each toggle.
  grid_->SetCells(2, 2, "N");
  grid_->ToggleCheckBox(2, 2, false);
  grid_->ToggleCheckBox(2, 2, false);
  grid_->ToggleCheckBox(1, 2, false);
  // Stops the test if the count is wrong, since the checks below reach into the records by index.
  ASSERT_EQ(recorder->Items()->Count(), 3);
  const auto record = [recorder](int i) {
    const TUndoRedoItem* item = recorder->Items()->Items(i);
    return std::make_pair(item->OrigValue, item->Value);
  };
  EXPECT_EQ(record(0), std::make_pair(std::string("N"), std::string("Y")));
  EXPECT_EQ(record(1), std::make_pair(std::string("Y"), std::string("N")));
  // The plain box keeps no text of its own, so its record holds the check texts that stand for
  // unchecked and checked.
  EXPECT_EQ(record(2), std::make_pair(std::string("N"), std::string("Y")));
  EXPECT_EQ(recorder->Items()->Items(0)->Col, 2);
  EXPECT_EQ(recorder->Items()->Items(0)->Row, 2);
  // Detaches the recorder while both objects still exist, so the grid keeps no pointer to it into
  // the teardown.
  grid_->SetUndoRedo(nullptr);
}

TEST_F(CellObjectsTest, SavingAnEmptyCheckBoxCellGivesTheCheckTextOfItsState) {
  Add(1, 2, ctCheckBox)->CellBoolean = true;
  Add(2, 2, ctCheckBox);
  Add(3, 2, ctTriStateCheckBox)->CellCheckBoxState = fw::cbChecked;
  // One string serves all three calls, and the expected answers alternate, so a call that left it
  // alone would fail the next check.
  std::string text;
  grid_->SaveCell(1, 2, text);
  EXPECT_EQ(text, "Y");
  grid_->SaveCell(2, 2, text);
  EXPECT_EQ(text, "N");
  grid_->SaveCell(3, 2, text);
  EXPECT_EQ(text, "Y");
}

TEST_F(CellObjectsTest, ThePreciseHitBoxSitsByTheCellsAlignment) {
  grid_->SetColWidths(1, 100);
  grid_->SetRowHeights(2, 30);
  grid_->ControlLook()->SetCheckSize(15);
  TCellGraphic* box = Add(1, 2, ctCheckBox);
  const fw::TRect r = grid_->CellRectEx(1, 2);
  // The last pixel of the cell, far from the drawn box, still counts while precise checking is
  // off.
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Right - 1, r.Bottom - 1));  // anywhere without precise checking
  EXPECT_FALSE(grid_->IsInCheckBox(2, 2, r.Left + 5, r.Top + 5));
  grid_->MouseActions()->SetPreciseCheckBoxCheck(true);

  box->CellVAlign = vaTop;  // left aligned: the box is (left + 2, top + 2) .. +15
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Left + 2, r.Top + 2));
  // The last pixel of the box in both directions: 15 pixels starting at offset 2 cover offsets 2
  // to 16.
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Left + 16, r.Top + 16));
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, r.Left + 17, r.Top + 10));  // right edge excluded
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, r.Left + 1, r.Top + 10));
  box->CellVAlign = vaBottom;
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Left + 5, r.Bottom - 3));
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, r.Left + 5, r.Top + 2));
  box->CellVAlign = vaUnderText;  // drawn at the bottom of the margins' room: bottom - 1 - 15
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Left + 5, r.Bottom - 16));
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, r.Left + 5, r.Bottom - 17));

  box->CellVAlign = vaCenter;
  grid_->GetCellProperties(1, 2)->Alignment = fw::taCenter;  // left = left + (100 - 15) / 2 = left + 42
  // Across, 42 is the first pixel of the box and 41 the last one before it; offset 10 down lies
  // within the vertically centred box.
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Left + 42, r.Top + 10));
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, r.Left + 41, r.Top + 10));

  // Right aligned with a text: the box stands left of the text's width.
  grid_->GetCellProperties(1, 2)->Alignment = fw::taRightJustify;
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, r.Right - 3, r.Top + 10));
  grid_->SetCells(1, 2, "Text");
  fw::TPoint extent{0, 0};
  // The width depends on the font, so it is measured by the grid rather than written as a number.
  grid_->GetCellTextExtent(1, 2, extent, false, false);
  ASSERT_GT(extent.X, 0);
  // Right edge less the box's 15, the margin of 2 and the text. For a text 20 wide the box starts
  // at right - 37 and ends before right - 22, which is the excluded left + 15 below.
  const int left = r.Right - 15 - 2 - extent.X;
  EXPECT_TRUE(grid_->IsInCheckBox(1, 2, left, r.Top + 10));
  EXPECT_FALSE(grid_->IsInCheckBox(1, 2, left + 15, r.Top + 10));
}

// ---- Buttons, expand buttons and scroll bars ---------------------------------------------------------------

TEST_F(CellObjectsTest, ExpandButtonsAndButtonRectangles) {
  grid_->SetDefaultColWidth(50);
  grid_->SetColWidths(2, 100);
  grid_->SetRowHeights(0, 20);
  grid_->SetRowHeights(1, 20);
  grid_->SetRowHeights(2, 22);
  // Pins the numbers used below: two columns of 50 put the left edge at 100, two rows of 20 put
  // the top at 40, and 100 x 22 gives the other corner.
  ASSERT_EQ(grid_->CellRectEx(2, 2), (fw::TRect{100, 40, 200, 62}));
  EXPECT_EQ(grid_->GetExpandRect(2, 2), (fw::TRect{0, 0, 0, 0}));
  TCellGraphic* expand = Add(2, 2, ctExpand);
  // For an expand button CellAngle is the row height when expanded and CellIndex the height when
  // collapsed.
  expand->CellAngle = 80;
  expand->CellIndex = 24;
  // The 13 x 13 face the painter draws at the top right inside the cell margins, which a click hits.
  EXPECT_EQ(grid_->GetExpandRect(2, 2), (fw::TRect{186, 41, 199, 54}));
  // The return value is the new state, so the second toggle gives false and leaves the cell
  // collapsed.
  EXPECT_TRUE(grid_->ToggleExpand(2, 2));
  EXPECT_TRUE(expand->CellVariantValue.AsBoolean());
  EXPECT_FALSE(grid_->ToggleExpand(2, 2));
  EXPECT_EQ(grid_->GetExpandHeight(2, 2, true), 80);
  EXPECT_EQ(grid_->GetExpandHeight(2, 2, false), 24);
  EXPECT_EQ(grid_->GetExpandHeight(3, 2, true), grid_->DefaultRowHeight());
  // Unlike the toggle, this applies the height too: the row grows from 22 to the 80 kept in
  // CellAngle.
  grid_->ExpandClick(2, 2, true);
  EXPECT_EQ(grid_->RowHeights(2), 80);
  EXPECT_TRUE(grid_->IsExpand(2, 2));
  EXPECT_FALSE(grid_->ToggleExpand(3, 2));

  // A button's face is where the painter places it, inside the cell margins, painted or not yet.
  TCellGraphic* button = Add(1, 1, ctButton);
  // The height is in the high word and the width in the low one: 30 wide and 16 high from offset 2
  // gives the corner at 32, 18.
  button->CellIndex = (16 << 16) | 30;
  const fw::TRect cell = grid_->CellRectEx(1, 1);
  EXPECT_EQ(grid_->GetCellGraphicRect(1, 1), (fw::TRect{cell.Left + 2, cell.Top + 2, cell.Left + 32, cell.Top + 18}));
  // Full alignment sets the size in CellIndex aside: the face fills the cell less a margin of 1 on
  // each side.
  button->CellHAlign = haFull;
  button->CellVAlign = vaFull;
  EXPECT_EQ(grid_->GetCellGraphicRect(1, 1), (fw::TRect{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1}));
  EXPECT_EQ(grid_->GetCellGraphicRect(3, 1), (fw::TRect{0, 0, 0, 0}));
  grid_->SetButtonDown(1, 1, true);
  EXPECT_TRUE(button->CellBoolean);
  EXPECT_TRUE(grid_->IsButton(1, 1));
}

TEST_F(CellObjectsTest, ScrollBarPositionsAndRangesWithNeutralAnswersOnOtherCells) {
  TCellGraphic* bar = Add(1, 2, ctScrollbar);
  EXPECT_FALSE(grid_->IsScrollBarActive(1, 2));
  // The position goes to CellIndex, the range to CellAngle and CellErrFrom, fields that other
  // kinds use for other things.
  grid_->SetScrollBarPosition(1, 2, 12);
  grid_->SetScrollBarRange(1, 2, TScrollBarRange{22, 90});
  EXPECT_EQ(grid_->GetScrollBarPosition(1, 2), 12);
  EXPECT_EQ(bar->CellAngle, 22);
  EXPECT_EQ(bar->CellErrFrom, 90);
  EXPECT_EQ(grid_->GetScrollBarRange(1, 2).Maximum, 90);
  bar->CellBoolean = true;
  EXPECT_TRUE(grid_->IsScrollBarActive(1, 2));

  // A comment uses the same fields, so a setter that did not check the kind would overwrite them;
  // both must stay 0.
  TCellGraphic* comment = Add(2, 2, ctComment);
  grid_->SetScrollBarPosition(2, 2, 7);  // not a scroll bar: unchanged
  grid_->SetScrollBarRange(2, 2, TScrollBarRange{1, 2});
  EXPECT_EQ(comment->CellIndex, 0);
  EXPECT_EQ(comment->CellAngle, 0);
  // Another kind of graphic and a cell without one give the same answer, -1.
  EXPECT_EQ(grid_->GetScrollBarPosition(2, 2), -1);
  EXPECT_EQ(grid_->GetScrollBarPosition(4, 4), -1);
  EXPECT_EQ(grid_->GetScrollBarRange(2, 2).Minimum, -1);
  EXPECT_EQ(grid_->GetScrollBarRange(2, 2).Maximum, -1);
}

// ---- Readers -----------------------------------------------------------------------------------------------

TEST_F(CellObjectsTest, ReadersAnswerForTheirKindAndGiveNeutralValuesElsewhere) {
  TCellGraphic* comment = Add(1, 1, ctComment);
  comment->CellText = "note";
  comment->CellErrFrom = 3;
  comment->CellErrLen = 4;
  std::string text = "untouched";
  EXPECT_TRUE(grid_->CellHasComment(1, 1, text));
  EXPECT_EQ(text, "note");
  int position = -1;
  int length = -1;
  grid_->GetCellMarker(1, 1, position, length);
  EXPECT_EQ(std::make_pair(position, length), std::make_pair(3, 4));
  // This cell has no graphic yet, and the call still writes both outputs, replacing the 3 and 4
  // left from the cell before.
  grid_->GetCellMarker(2, 1, position, length);
  EXPECT_EQ(std::make_pair(position, length), std::make_pair(0, 0));

  fw::TStringList balloonTexts;
  balloonTexts.Add("Title");
  balloonTexts.Add("Body");
  TCellGraphic* check = Add(2, 1, ctCheckBox);
  check->CellContent = &balloonTexts;
  // The icon comes from the low bits, so 0x1202 is read below as icon 2, without the 0x12 above
  // it.
  check->CellIndex = 0x1202;
  std::string title;
  int icon = -1;
  EXPECT_FALSE(grid_->GetBalloonInfo(2, 1, title, text, icon));  // CellAngle is not 1
  // CellAngle 1 marks the content as balloon texts; the first string is then the title and the
  // second the body.
  check->CellAngle = 1;
  EXPECT_TRUE(grid_->GetBalloonInfo(2, 1, title, text, icon));
  EXPECT_EQ(title, "Title");
  EXPECT_EQ(text, "Body");
  EXPECT_EQ(icon, 2);
  check->CellAngle = 0;  // the list is the test's
  EXPECT_FALSE(grid_->GetBalloonInfo(1, 1, title, text, icon));

  TCellGraphic* rotated = Add(3, 1, ctRotated);
  rotated->CellAngle = 45;
  int angle = 0;
  EXPECT_TRUE(grid_->CellIsRotated(3, 1, angle));
  EXPECT_EQ(angle, 45);
  EXPECT_FALSE(grid_->CellIsRotated(1, 1, angle));
  EXPECT_FALSE(grid_->CellHasComment(3, 1, text));

  // The answer for a cell that holds no shape, here the comment.
  EXPECT_EQ(grid_->GetShapeValue(1, 1), 0x1FFFFFFF);
  TCellGraphic* shape = Add(4, 1, ctShape);
  grid_->SetShapeValue(4, 1, fw::clRed);
  EXPECT_EQ(grid_->GetShapeValue(4, 1), fw::clRed);
  // Ignored, as the cell holds a comment; a shape keeps its colour in CellIndex, where the write
  // would have shown.
  grid_->SetShapeValue(1, 1, fw::clRed);
  EXPECT_EQ(comment->CellIndex, 0);
  EXPECT_EQ(shape->CellIndex, fw::clRed);

  // Image keys: the list index, or one key per shared bitmap; -1 elsewhere.
  fw::TBitmap bitmap;
  for (int col : {1, 2}) {
    TCellGraphic* picture = Add(col, 3, ctBitmap);
    picture->CellContent = &bitmap;
  }
  Add(3, 3, ctImageList)->CellIndex = 6;
  EXPECT_EQ(grid_->GetCellImageKey(1, 3), grid_->GetCellImageKey(2, 3));
  // The equality above would also hold if both cells answered -1, so this rules that out.
  EXPECT_NE(grid_->GetCellImageKey(1, 3), -1);
  EXPECT_EQ(grid_->GetCellImageKey(3, 3), 6);
  EXPECT_EQ(grid_->GetCellImageKey(1, 1), -1);
  EXPECT_EQ(grid_->GetCellImageKey(4, 4), -1);
  EXPECT_EQ(grid_->GetCellImageIndexes(3, 3), nullptr);
  EXPECT_EQ(grid_->GetRadioItems(3, 3), nullptr);
  // Stays 9 after the first call, since a cell without a graphic leaves the output alone.
  int index = 9;
  EXPECT_FALSE(grid_->GetRadioIndex(4, 4, index));
  EXPECT_EQ(index, 9);
  EXPECT_FALSE(grid_->GetRadioIndex(3, 3, index));  // a graphic of another kind: its index, but false
  EXPECT_EQ(index, 6);
  // A column outside the grid is answered with false.
  EXPECT_FALSE(grid_->IsCellOfKinds(-1, 3, {ctBitmap}));
  EXPECT_TRUE(grid_->IsCellOfKinds(1, 3, {ctIcon, ctBitmap}));
}

TEST_F(CellObjectsTest, RatingChangesMayBeRefusedAndRewritten) {
  double rate = 2.5;
  // Without a handler a change is accepted.
  EXPECT_TRUE(grid_->RatingChange(1, 1, rate));
  grid_->OnRatingChange = [](fw::TObject*, int, int, double& newRate, bool& allow) {
    // Decided on the rate passed in, before it is rewritten: 2.5 is allowed and becomes 3, 4.5 is
    // refused. In the other order the test would be 3 < 4 and nothing would be refused.
    allow = newRate < 4;
    newRate = 3;
  };
  EXPECT_TRUE(grid_->RatingChange(1, 1, rate));
  EXPECT_EQ(rate, 3);
  rate = 4.5;
  EXPECT_FALSE(grid_->RatingChange(1, 1, rate));
}

}  // namespace
}  // namespace ui::testing
