// The string grid's cell queries and cell accessors: each query fires its one event with its arguments in
// the event's order, a derived grid's override wins, the fixed and editability rules, the row colour
// setters and the column filter's value list.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/graphics/pen.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/core/int_list.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/foundation/hint_info.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

using QueryTest = fw::testing::StdControlTest;

// What an event handler saw: how often it ran and the column and row it was given.
struct Seen {
  // A column and row of -1 name no cell, so an event that doesn't fire fails the coordinate checks
  // as well as the count.
  int calls = 0;
  int col = -1;
  int row = -1;
  // Takes the column first whatever the event's own order is. A handler whose event passes the row
  // first names its parameters r, c and still calls Take(c, r).
  void Take(int c, int r) {
    ++calls;
    col = c;
    row = r;
  }
};

// Runs a table of queries, each with one step that hooks the event and one that asks about the
// same cell. Column and row are both plain ints in the handlers, so the compiler accepts them
// swapped; only the recorded values show whether the grid passes them in the order the event
// declares.
TEST_F(QueryTest, EachQueryFiresItsEventOnceWithColumnAndRowInTheEventsOrder) {
  // Column and row must differ, or a swapped pair would still pass. Both are above 0 because the
  // fixed row and column answer some of these queries without firing the event.
  constexpr int kCol = 3;
  constexpr int kRow = 4;
  // The ask steps capture these by reference and pass their addresses, so they are declared ahead
  // of the table and live until the test ends.
  fw::TFont font;
  fw::TBrush brush;
  fw::TPen pen;

  struct Query {
    const char* name;
    // The handler keeps a reference to the Seen it is given, so the query has to be asked in the
    // same pass of the loop, while that Seen still exists.
    std::function<void(TVxStringGrid* grid, Seen&)> assign;  // sets the event so that it records into Seen
    std::function<void(TVxStringGrid* grid)> ask;          // asks the query about (kCol, kRow)
  };
  const std::vector<Query> queries = {
      {"GetCellColor",
       [](TVxStringGrid* grid, Seen& s) {
         // The row comes before the column here, and the brush before the font, while the query
         // itself takes column, row, font, brush.
         grid->OnGetCellColor = [&s](fw::TObject*, int r, int c, fw::TGridDrawState, fw::TBrush*, fw::TFont*) {
           s.Take(c, r);
         };
       },
       [&](TVxStringGrid* grid) { grid->GetCellColor(kCol, kRow, &font, &brush, {}); }},
      {"GetCellPrintColor",
       [](TVxStringGrid* grid, Seen& s) {
         // Same event signature as for the screen colour, but this query takes the brush before
         // the font. The two calls can't be copied from one another.
         grid->OnGetCellPrintColor = [&s](fw::TObject*, int r, int c, fw::TGridDrawState, fw::TBrush*, fw::TFont*) {
           s.Take(c, r);
         };
       },
       [&](TVxStringGrid* grid) { grid->GetCellPrintColor(kCol, kRow, &brush, &font, {}); }},
      {"GetCellBorder",
       [](TVxStringGrid* grid, Seen& s) {
         // The event passes the pen before the borders; the query takes the borders before the
         // pen. The print variant below takes the pen first in both.
         grid->OnGetCellBorder = [&s](fw::TObject*, int r, int c, fw::TPen*, TCellBorders&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { TCellBorders b; grid->GetCellBorder(kCol, kRow, b, &pen); }},
      {"GetCellPrintBorder",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGetCellPrintBorder = [&s](fw::TObject*, int r, int c, fw::TPen*, TCellBorders&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { TCellBorders b; grid->GetCellPrintBorder(kCol, kRow, &pen, b); }},
      {"GetAlignment",
       [](TVxStringGrid* grid, Seen& s) {
         // Both alignments are passed by reference, so the query needs real variables with a
         // starting value that the handler may leave alone.
         grid->OnGetAlignment = [&s](fw::TObject*, int r, int c, fw::TAlignment&, TVAlignment&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) {
         fw::TAlignment h = fw::taLeftJustify;
         TVAlignment v = vtaTop;
         grid->GetAlignment(kCol, kRow, h, v);
       }},
      {"GetCellEditorSpin",
       [](TVxStringGrid* grid, Seen& s) {
         // OnGetEditorType passes the column first. It serves two queries, this one and
         // HasEditorNone below, and each has to fire it exactly once by itself.
         grid->OnGetEditorType = [&s](fw::TObject*, int c, int r, TEditorType&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { TEditorType e = edNormal; grid->GetCellEditorSpin(kCol, kRow, e); }},
      {"HasEditorNone",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGetEditorType = [&s](fw::TObject*, int c, int r, TEditorType&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->HasEditorNone(kCol, kRow); }},
      {"IsFixedCell",
       [](TVxStringGrid* grid, Seen& s) {
         // Cell (3, 4) lies outside the fixed row and column. For a fixed cell the grid answers by
         // itself and the count would stay 0.
         grid->OnIsFixedCell = [&s](fw::TObject*, int r, int c, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { bool f = false; grid->IsFixedCell(kCol, kRow, f); }},
      {"DoCanEditCell",
       [](TVxStringGrid* grid, Seen& s) {
         // DoCanEditCell is asked directly because CanEditCell refuses at once while goEditing is
         // off, as it is in a new grid. The event has to fire here without that option.
         grid->OnCanEditCell = [&s](fw::TObject*, int r, int c, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { bool e = true; grid->DoCanEditCell(kCol, kRow, e); }},
      {"IsPasswordCell",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnIsPasswordCell = [&s](fw::TObject*, int r, int c, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->IsPasswordCell(kCol, kRow); }},
      {"DoGetWordWrap",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGetWordWrap = [&s](fw::TObject*, int c, int r, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { bool w = true; grid->DoGetWordWrap(kCol, kRow, w); }},
      {"HasComboBox",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnHasComboBox = [&s](fw::TObject*, int c, int r, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->HasComboBox(kCol, kRow); }},
      {"HasSpinEdit",
       [](TVxStringGrid* grid, Seen& s) {
         // This works only because the cell is not fixed; HasSpinEdit refuses a fixed cell without
         // asking the event.
         grid->OnHasSpinEdit = [&s](fw::TObject*, int c, int r, bool&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->HasSpinEdit(kCol, kRow); }},
      {"GetCheckTrue",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGetCheckTrue = [&s](fw::TObject*, int c, int r, std::string&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { std::string t; grid->GetCheckTrue(kCol, kRow, t); }},
      {"GetCheckFalse",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGetCheckFalse = [&s](fw::TObject*, int c, int r, std::string&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { std::string t; grid->GetCheckFalse(kCol, kRow, t); }},
      {"GetCellCursor",
       [](TVxStringGrid* grid, Seen& s) {
         // The two further ints, given as 5 and 6 by the query, are not checked. Only the cell
         // coordinates are.
         grid->OnGetCellCursor = [&s](fw::TObject*, int c, int r, int, int, fw::TCursor&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->GetCellCursor(kCol, kRow, 5, 6); }},
      {"SearchFooterAction",
       [](TVxStringGrid* grid, Seen& s) {
         // The searched text comes ahead of the column and row in both the query and the event.
         grid->OnSearchFooterAction = [&s](fw::TObject*, const std::string&, int c, int r, TSearchAction) {
           s.Take(c, r);
         };
       },
       [&](TVxStringGrid* grid) { grid->SearchFooterAction("x", kCol, kRow, saFindNext); }},
      {"ButtonClick",
       [](TVxStringGrid* grid, Seen& s) { grid->OnButtonClick = [&s](fw::TObject*, int c, int r) { s.Take(c, r); }; },
       [&](TVxStringGrid* grid) { grid->ButtonClick(kCol, kRow); }},
      {"ExpandClick",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnExpandClick = [&s](fw::TObject*, int c, int r, bool) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { grid->ExpandClick(kCol, kRow, true); }},
      {"ComboCloseUp",
       [](TVxStringGrid* grid, Seen& s) { grid->OnComboCloseUp = [&s](fw::TObject*, int r, int c) { s.Take(c, r); }; },
       [&](TVxStringGrid* grid) { grid->ComboCloseUp(fw::TGridCoord{kCol, kRow}); }},
      {"ComboDropDown",
       [](TVxStringGrid* grid, Seen& s) { grid->OnComboDropDown = [&s](fw::TObject*, int r, int c) { s.Take(c, r); }; },
       [&](TVxStringGrid* grid) { grid->ComboDropDown(fw::TGridCoord{kCol, kRow}); }},
      {"GetCellHint",
       [](TVxStringGrid* grid, Seen& s) {
         // GetCellHint serves three events: this one, the wide one and the office one. The next
         // two entries make the same call with another event hooked, and the orders differ: row
         // first for the two text hints, column first for the office hint.
         grid->OnGridHint = [&s](fw::TObject*, int r, int c, std::string&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { std::wstring w; std::string h; grid->GetCellHint(kCol, kRow, w, h); }},
      {"GetCellHint (wide)",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnGridWideHint = [&s](fw::TObject*, int r, int c, std::wstring&) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { std::wstring w; std::string h; grid->GetCellHint(kCol, kRow, w, h); }},
      {"GetCellHint (office)",
       [](TVxStringGrid* grid, Seen& s) {
         grid->OnOfficeHint = [&s](fw::TObject*, int c, int r, TVxHintInfo*) { s.Take(c, r); };
       },
       [&](TVxStringGrid* grid) { std::wstring w; std::string h; grid->GetCellHint(kCol, kRow, w, h); }},
  };
  // A grid of its own for each query, so that no other event is assigned.
  for (const Query& query : queries) {
    SCOPED_TRACE(query.name);
    auto* grid = Make<TVxStringGrid>();
    Seen seen;
    query.assign(grid, seen);
    query.ask(grid);
    // Exactly one call is wanted, so a query that consults its event twice for a single answer
    // fails as well.
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.col, kCol);
    EXPECT_EQ(seen.row, kRow);
  }
}

// Covers the values that handlers write through their reference parameters, and the defaults the
// grid puts there before the handler runs.
TEST_F(QueryTest, AnswersTheEventsGiveComeBack) {
  auto* grid = Make<TVxStringGrid>();
  // Appending instead of assigning shows what the handler receives: "Yes" can only come out if the
  // grid has already filled in "Y".
  grid->OnGetCheckTrue = [](fw::TObject*, int, int, std::string& v) { v = v + "es"; };
  grid->OnGridHint = [](fw::TObject*, int, int, std::string& v) { v = "line1\r\nline2"; };
  // Column 2 gets edNone and other columns a combo list, so HasEditorNone must tell the kinds
  // apart and not merely notice that an event is assigned.
  grid->OnGetEditorType = [](fw::TObject*, int c, int, TEditorType& e) { e = c == 2 ? edNone : edComboList; };
  grid->OnGetFormat = [](fw::TObject*, int, TSortStyle& s, std::string& p, std::string& x) {
    s = ssNumber;
    p = "$";
    x = "%";
  };

  std::string text;
  grid->GetCheckTrue(1, 1, text);
  EXPECT_EQ(text, "Yes");
  // No handler is set for the false value, and text still holds "Yes" from the call above. The
  // query must overwrite it with its default "N".
  grid->GetCheckFalse(1, 1, text);
  EXPECT_EQ(text, "N");

  // The hint goes into the office hint's notes line by line; a wide hint replaces it, encoded.
  std::wstring wide;
  std::string hint;
  grid->GetCellHint(1, 1, wide, hint);
  EXPECT_EQ(hint, "line1\r\nline2");
  // The hint has one line break, which gives two notes lines.
  EXPECT_EQ(grid->OfficeHint()->Notes()->Count(), 2);
  // OnGridHint stays assigned, so both handlers now answer and the wide text has to win.
  grid->OnGridWideHint = [](fw::TObject*, int, int, std::wstring& v) { v = L"\u00e9"; };
  grid->GetCellHint(1, 1, wide, hint);
  // The encoding is the two marker characters, then two bytes for each character with the high
  // byte first: U+00E9 becomes 00 E9. The length 4 is given explicitly because the zero byte would
  // otherwise end the string after the marker.
  EXPECT_EQ(hint, std::string("|\\\x00\xe9", 4));

  EXPECT_TRUE(grid->HasEditorNone(2, 1));
  EXPECT_FALSE(grid->HasEditorNone(3, 1));

  // Starts at a value other than the handler's, so that ssNumber proves the answer was passed
  // back.
  TSortStyle style = ssAuto;
  std::string prefix, suffix;
  grid->GetCellFormat(2, style, prefix, suffix);
  EXPECT_EQ(style, ssNumber);
  EXPECT_EQ(prefix + suffix, "$%");
}

// A derived grid answers a query itself: the grid's own users of the query take its answer.
class ReadOnlyColumnGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  // None of these overrides calls the base method, so for this class the override alone decides
  // and the matching event has no say.
  void DoCanEditCell(int col, int, bool& canEdit) override { canEdit = col != 2; }
  void DoIsPasswordCell(int col, int, bool& password) override { password = col == 3; }
  void GetCellEditorCombo(int, int, TEditorType& editor) override { editor = edComboEdit; }
};

// The events assigned here say yes for every cell, while the overrides say no for some. Each
// EXPECT_FALSE on editing or passwords would turn true if the event were consulted after the
// override.
TEST_F(QueryTest, ADerivedGridsOverrideWinsOverTheEvent) {
  auto* grid = Make<ReadOnlyColumnGrid>();
  // CanEditCell refuses every cell while editing is off. Without this option the check on column 2
  // would pass for the wrong reason and the one on column 1 would fail.
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->OnCanEditCell = [](fw::TObject*, int, int, bool& canEdit) { canEdit = true; };
  grid->OnIsPasswordCell = [](fw::TObject*, int, int, bool& password) { password = true; };
  EXPECT_FALSE(grid->CanEditCell(2, 1));
  EXPECT_TRUE(grid->CanEditCell(1, 1));
  EXPECT_TRUE(grid->IsPasswordCell(3, 1));
  EXPECT_FALSE(grid->IsPasswordCell(1, 1));
  // The combo question asks the overridden editor kind while drop-downs stay visible.
  EXPECT_FALSE(grid->HasComboBox(1, 1));
  // The override names a combo editor all along. Only this switch changes between the two
  // HasComboBox checks, so it is what turns the answer from false to true.
  grid->ControlLook()->SetDropDownAlwaysVisible(true);
  EXPECT_TRUE(grid->HasComboBox(1, 1));
}

// Counts the handler calls besides checking the answers, since a right answer for a fixed cell
// doesn't show whether the event was asked on the way.
TEST_F(QueryTest, FixedCellsAreNotAskedAboutAndNeverSpin) {
  auto* grid = Make<TVxStringGrid>();
  int fixedAsked = 0;
  grid->OnIsFixedCell = [&](fw::TObject*, int, int, bool&) { ++fixedAsked; };
  int spinAsked = 0;
  grid->OnHasSpinEdit = [&](fw::TObject*, int, int, bool& spin) {
    ++spinAsked;
    // The handler always grants a spin editor, so a false answer can only come from the grid's own
    // test for fixed cells.
    spin = true;
  };

  bool fixed = false;
  grid->IsFixedCell(2, 0, fixed);  // the fixed row
  EXPECT_TRUE(fixed);
  // The answer is returned through this variable. It is reset before each query so that a true
  // left by the last one can't pass for a new answer.
  fixed = false;
  grid->IsFixedCell(0, 3, fixed);  // the fixed column
  EXPECT_TRUE(fixed);
  EXPECT_EQ(fixedAsked, 0);
  fixed = false;
  grid->IsFixedCell(2, 3, fixed);
  EXPECT_FALSE(fixed);
  EXPECT_EQ(fixedAsked, 1);

  EXPECT_FALSE(grid->HasSpinEdit(2, 0));
  EXPECT_FALSE(grid->HasSpinEdit(0, 2));
  EXPECT_EQ(spinAsked, 0);
  EXPECT_TRUE(grid->HasSpinEdit(2, 2));
  EXPECT_EQ(spinAsked, 1);
}

// Starts from a grid that refuses editing and changes one condition at a time, so each check
// depends on the state the steps before it left behind.
TEST_F(QueryTest, EditabilityFollowsTheEditingSwitchesTheReadOnlyMarkAndTheFixedCells) {
  auto* grid = Make<TVxStringGrid>();
  EXPECT_FALSE(grid->CanEditCell(2, 2));  // editing off
  EXPECT_FALSE(grid->HasEditorNone(2, 2));  // no editor-type event

  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  EXPECT_TRUE(grid->CanEditCell(2, 2));  // no properties: the read-only test is skipped
  // Asked after CanEditCell on purpose: the editability query must not create a properties object
  // for the cell it looks at.
  EXPECT_FALSE(grid->HasCellProperties(2, 2));
  EXPECT_FALSE(grid->CanEditCell(0, 2));
  EXPECT_FALSE(grid->CanEditCell(2, 0));

  // GetCellProperties creates the object on demand. The cell had none a moment ago, and the
  // pointer is used here without a check.
  grid->GetCellProperties(2, 2)->ReadOnly = true;
  EXPECT_TRUE(grid->GetCellReadOnly(2, 2));
  EXPECT_FALSE(grid->CanEditCell(2, 2));

  // Editing suspended counts as editing being on; a merged area answers for its base cell.
  grid->SetOptions(grid->Options() - fw::TGridOptions{fw::goEditing});
  grid->EditingSuspended = true;
  // goEditing has just been taken out again, so only EditingSuspended can make this true. It also
  // records that (3, 3) is editable before the merge.
  EXPECT_TRUE(grid->CanEditCell(3, 3));
  // Merges two columns by two rows from (2, 2), which covers (3, 3). That cell has no read-only
  // mark of its own; the refusal comes from the mark set on (2, 2) above.
  grid->MergeCells(2, 2, 2, 2);
  EXPECT_FALSE(grid->CanEditCell(3, 3));
}

TEST_F(QueryTest, CellColourTakesThePropertiesAndTheActiveCellHeaders) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetCellBrushColor(2, 2, 0x00FF00);
  grid->SetCellFontColor(2, 2, 0x0000FF);
  fw::TFont font;
  fw::TBrush brush;
  // The query changes the brush and font handed to it. White differs from the cell's colour, so
  // the check shows that the brush was really written.
  brush.SetColor(0xFFFFFF);
  grid->GetCellColor(2, 2, &font, &brush, {});
  EXPECT_EQ(brush.Color(), 0x00FF00);
  EXPECT_EQ(font.Color(), 0x0000FF);

  // With ActiveCellShow the current cell's row and column headers take the active-cell colours.
  grid->ActiveCellShow = true;
  // Makes (3, 4) the current cell. Its row header is then (0, 4) and its column header (3, 0), the
  // two cells asked about next.
  grid->SetCol(3);
  grid->SetRow(4);
  fw::TBrush header;
  grid->GetCellColor(0, 4, &font, &header, {});
  EXPECT_EQ(header.Color(), grid->ActiveCellColor);
  fw::TBrush top;
  grid->GetCellColor(3, 0, &font, &top, {});
  EXPECT_EQ(top.Color(), grid->ActiveCellColor);
  fw::TBrush other;
  // An arbitrary colour that must come back unchanged: column 2 is not the current column, so its
  // header keeps whatever the caller's brush held.
  other.SetColor(0x123456);
  grid->GetCellColor(2, 0, &font, &other, {});
  EXPECT_EQ(other.Color(), 0x123456);
}

// Gives one row three colours plus a different extra property in each of columns 2, 3 and 4, then
// takes the colours back one by one. Column 1 gets no extra and shows when the properties object
// itself goes away.
TEST_F(QueryTest, RowColourSettersTakeBackOnlyTheirColourAndKeepEveryOtherProperty) {
  auto* grid = Make<TVxStringGrid>();
  fw::TObject userObject;
  grid->SetRowBrushColor(2, 0x00FF00);
  grid->SetRowFontColor(2, 0x0000FF);
  grid->SetRowBrushColorTo(2, 0xFF0000);
  grid->SetCellUserObject(2, 2, &userObject);
  grid->GetCellProperties(3, 2)->ReadOnly = true;
  grid->MergeCells(4, 1, 1, 2);  // (4, 2) lies in an area based at (4, 1)
  EXPECT_EQ(grid->GetCellBrushColor(0, 2), kColorNotSet);  // the fixed column is left alone

  // Passing kColorNotSet as the colour is how a row colour is taken back. The font colour and the
  // second brush colour must survive it.
  grid->SetRowBrushColor(2, kColorNotSet);
  for (int col = 1; col <= 4; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(grid->GetCellBrushColor(col, 2), kColorNotSet);
    // This has to come before the GetCellProperties calls below, which would create an object
    // where none exists and so hide that it had been freed.
    ASSERT_TRUE(grid->HasCellProperties(col, 2));  // the font colour is still theirs
    EXPECT_EQ(grid->GetCellProperties(col, 2)->FontColor, 0x0000FF);
    EXPECT_EQ(grid->GetCellProperties(col, 2)->BrushColorTo(), 0xFF0000);
  }
  grid->SetRowFontColor(2, kColorNotSet);
  grid->SetRowBrushColorTo(2, kColorNotSet);
  // Column 1 held only colours, so its object is freed with the last of them. Columns 2 to 4 still
  // carry a user object, the read-only mark and the merge, which the checks below look for.
  EXPECT_FALSE(grid->HasCellProperties(1, 2));  // nothing but defaults left
  EXPECT_EQ(grid->GetCellUserObject(2, 2), &userObject);
  EXPECT_TRUE(grid->GetCellReadOnly(3, 2));
  EXPECT_TRUE(grid->IsXMergedCell(4, 2));
  EXPECT_EQ(grid->BaseCellOf(4, 2).Y, 1);
}

TEST_F(QueryTest, RowBrushColourTakenBackFreesPropertiesThatOnlyHeldIt) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowBrushColor(3, 0x00FF00);
  // Establishes that the row setter did create properties; otherwise the loop below would pass on
  // a row that was never coloured.
  EXPECT_TRUE(grid->HasCellProperties(2, 3));
  grid->SetRowBrushColor(3, kColorNotSet);
  for (int col = 1; col < grid->ColCount(); ++col) {
    EXPECT_FALSE(grid->HasCellProperties(col, 3));
    EXPECT_EQ(grid->GetCellBrushColor(col, 3), kColorNotSet);
  }
}

// A system colour constant such as clBtnFace is an index into the system palette, not a colour.
// The first writer has to resolve it to RGB when storing, while the plain RGB value given to the
// second comes back as it is.
TEST_F(QueryTest, FixedCellColourWritersStoreRgbValues) {
  auto* grid = Make<TVxStringGrid>();
  HookGrid::ModelOf(*grid).SetFixedCellColorFrom(fw::clBtnFace);
  HookGrid::ModelOf(*grid).SetFixedCellColorMirrorTo(0x102030);
  EXPECT_EQ(grid->FixedCellColors().From, static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace)));
  EXPECT_EQ(grid->FixedCellColors().MirrorTo, 0x102030);
}

// Four texts give three values: " A " loses its outer spaces and meets the "A" of row 4. With the
// clear entry in front that makes 4 entries. A text with a space inside is listed as the text, an
// equals sign and the text in quotes.
TEST_F(QueryTest, ColumnFilterListsSortedDistinctValuesQuotedWithTheClearEntryFirst) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(5);
  grid->SetCells(1, 1, "B B");
  grid->SetCells(1, 2, " A ");
  grid->SetCells(1, 3, "C");
  grid->SetCells(1, 4, "A");
  grid->FilterDropDownAuto = true;
  // GetColumnFilter does the work: it refills the model's DistinctValues and returns whether the
  // list ended up with any entry. The list read below is the result of the latest such call,
  // whichever column that was for.
  ASSERT_TRUE(grid->GetColumnFilter(1));
  const fw::TStringList* values = HookGrid::ModelOf(*grid).DistinctValues();
  ASSERT_EQ(values->Count(), 4);
  EXPECT_EQ(values->Strings(0), "(All)");
  EXPECT_EQ(values->Strings(1), "A");
  EXPECT_EQ(values->Strings(2), "B B=\"B B\"");
  EXPECT_EQ(values->Strings(3), "C");

  // The event sees the list and may change it; without the clear entry and values the answer is false.
  int seenColumn = -1;
  grid->OnGetColumnFilter = [&](fw::TObject*, int column, fw::TStrings* filter) {
    seenColumn = column;
    // Clearing here removes what the grid had already put in, so the false answer shows that the
    // result is taken after the handler has run.
    filter->Clear();
  };
  EXPECT_FALSE(grid->GetColumnFilter(1));
  EXPECT_EQ(seenColumn, 1);
  grid->OnGetColumnFilter = nullptr;
  // A fixed column offers only the clear entry unless every column filters.
  EXPECT_TRUE(grid->GetColumnFilter(0));
  EXPECT_EQ(HookGrid::ModelOf(*grid).DistinctValues()->Count(), 1);
  // An empty clear text adds no entry. With the automatic values switched off too, nothing is left
  // for a normal column and the answer turns false.
  grid->FilterDropDownClear.clear();
  grid->FilterDropDownAuto = false;
  EXPECT_FALSE(grid->GetColumnFilter(1));
}

// The filter button (sized in by AutoSizeCol on the filter row) shows exactly when the column's list would hold
// an entry, which painting and sizing ask without building the list.
TEST_F(QueryTest, TheFilterButtonShowsExactlyWhenTheColumnHasAList) {
  // The cases hold no expected result. The test compares two independent answers, the width from
  // sizing the column and the list from GetColumnFilter, and they must agree in each case.
  struct Case {
    const char* name;
    bool automatic;
    bool clearEntry;
    int col;
    bool allColumns;
    // Merges rows 1 to 3 across all three columns from column 0, so that column 1 has no cell of
    // its own there. Together with rowsHidden only row 1 is merged.
    bool rowsMerged;
    bool rowsHidden;
  };
  const Case cases[] = {
      {"values of a normal column", true, false, 1, false, false, false},
      {"no values without the automatic list", false, false, 1, false, false, false},
      {"only the clear entry", true, true, 1, false, true, false},
      {"a fixed column", true, false, 0, false, false, false},
      {"a fixed column when every column filters", true, false, 0, true, false, false},
      {"every shown row merged across the column", true, false, 1, false, true, false},
      {"every row but the merged one hidden", true, false, 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = Make<TVxStringGrid>();
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->ColumnSize()->Rows = arAll;
    grid->SetCells(c.col, 0, "H");
    for (int row = 1; row < 4; ++row) grid->SetCells(c.col, row, "v" + std::to_string(row));
    // Leaves row 1 as the only normal row on show, and the merge below then covers it. The texts
    // of rows 2 and 3 are kept aside and still count as values for the list.
    if (c.rowsHidden) grid->HideRows(2, 3);
    if (c.rowsMerged) grid->MergeCells(0, 1, 3, 1);
    if (c.rowsMerged && !c.rowsHidden) {
      grid->MergeCells(0, 2, 3, 1);
      grid->MergeCells(0, 3, 3, 1);
    }
    grid->FilterDropDownClear = c.clearEntry ? "(All)" : "";
    grid->FilterDropDownColumns = c.allColumns ? fdAll : fdNormal;
    grid->AutoSizeCol(c.col, 0);
    // The width before the automatic list is switched on is the baseline. Any growth after the
    // second sizing is taken as room for the button.
    const int plain = grid->ColWidths(c.col);
    grid->FilterDropDownAuto = c.automatic;
    const bool hasList = grid->GetColumnFilter(c.col);
    grid->AutoSizeCol(c.col, 0);
    EXPECT_EQ(grid->ColWidths(c.col) > plain, hasList)
        << "list of " << HookGrid::ModelOf(*grid).DistinctValues()->Count();
  }
}

// The kept texts of hidden rows are values too; of values equal but for case the first stays.
TEST_F(QueryTest, ColumnFilterTakesHiddenRowsAndKeepsTheFirstOfValuesEqualButForCase) {
  // Rows 1 to 5 hold b, A, a, c, B, and rows 4 and 5 are hidden. The "a" of row 3 gives way to the
  // "A" of row 2, the hidden "B" to the "b" of row 1, and the hidden "c" is new, which leaves A,
  // b, c.
  auto* grid = Make<TVxStringGrid>();
  grid->SetRowCount(6);
  const char* texts[] = {"b", "A", "a", "c", "B"};
  for (int row = 1; row < 6; ++row) grid->SetCells(1, row, texts[row - 1]);
  grid->HideRows(4, 5);
  grid->FilterDropDownAuto = true;
  // Without the clear entry, index 0 is the first real value.
  grid->FilterDropDownClear.clear();
  ASSERT_TRUE(grid->GetColumnFilter(1));
  const fw::TStringList* values = HookGrid::ModelOf(*grid).DistinctValues();
  ASSERT_EQ(values->Count(), 3);
  EXPECT_EQ(values->Strings(0), "A");
  EXPECT_EQ(values->Strings(1), "b");
  EXPECT_EQ(values->Strings(2), "c");
}

// The list holds what a sorted list that ignores duplicates holds after taking each value in turn: the shown
// rows' values first, then those of rows a filter or a hide keeps aside, in row order. Values the collation
// calls equal (case, characters it ignores) must meet however far apart they sort by their bytes; a column of
// numbers alone sorts as texts too ("10" before "9").
TEST_F(QueryTest, ColumnFilterHoldsWhatTheSortedListHoldsAfterTakingEachValueInTurn) {
  // One grid row: the text written to the cell, whether the row stays on show, and the entry
  // expected from it before equal values are merged.
  struct Row {
    const char* text;
    bool shown;         // false: filtered out or hidden
    const char* value;  // its entry in the list
  };
  // Shown texts lose their outer spaces, so " a " gives a, while hidden ones keep them, so " z "
  // stays as it is and gets the quoted form. A text with tags is listed by its plain text, with
  // the raw text in quotes after the equals sign.
  const std::vector<Row> rows = {
      {"b", true, "b"},         {"B", true, "B"},          {" a ", true, "a"},       {"A", false, "A"},
      {"", true, ""},           {"  ", true, ""},          {"\xad", true, "\xad"},   {"10", true, "10"},
      {"9", true, "9"},         {"-1", false, "-1"},       {"1.5", true, "1.5"},     {"co-op", true, "co-op"},
      {"coop", true, "coop"},   {"Co-op", true, "Co-op"},  {"\xc9", false, "\xc9"},  {"\xe9", true, "\xe9"},
      {"e", true, "e"},         {"\xdf", true, "\xdf"},    {"ss", true, "ss"},       {"SS", false, "SS"},
      {"a b", true, "a b=\"a b\""}, {"A B", false, "A B=\"A B\""}, {" z ", false, " z =\" z \""},
      {"<b>x</b>", true, "x=\"<b>x</b>\""}, {"x", true, "x"}, {"a-b", true, "a-b"}, {"ab", false, "ab"},
      {"a'b", true, "a'b"},     {"b", false, "b"},         {"Z", true, "Z"},         {"z", false, "z"},
  };
  // A column of numbers alone: its values are their own keys.
  const std::vector<Row> numbers = {{"10", true, "10"},
                                    {"9", true, "9"},
                                    {"007", false, "007"},
                                    {"7", true, "7"},
                                    {"", true, ""},
                                    {" 7 ", true, "7"},
                                    {"0", false, "0"},
                                    {"100", true, "100"},
                                    {"10", false, "10"},
                                    {"00", true, "00"},
                                    {"99", false, "99"},
                                    {"1", true, "1"},
                                    {"0123456789", true, "0123456789"},
                                    {"01234567", true, "01234567"}};
  // Two tables, two case settings and two ways of putting rows aside make eight runs, each with a
  // new grid.
  for (const std::vector<Row>* table : {&rows, &numbers}) {
    const std::vector<Row>& cells = *table;
    for (const bool caseSensitive : {false, true}) {
      for (const bool byFilter : {true, false}) {
        SCOPED_TRACE(std::string(table == &numbers ? "numbers, " : "") +
                     (caseSensitive ? "case-sensitive" : "ignoring case") +
                     (byFilter ? ", rows filtered out" : ", rows hidden"));
        auto* grid = Make<TVxStringGrid>();
        grid->SetColCount(3);
        // One row more than the table has, for the header in row 0. Table entry i therefore sits
        // in grid row i + 1 throughout.
        grid->SetRowCount(static_cast<int>(cells.size()) + 1);
        grid->SetCells(1, 0, "filter row");
        grid->SetFilterDropDownRow(0);
        for (std::size_t i = 0; i < cells.size(); ++i) {
          grid->SetCells(1, static_cast<int>(i) + 1, cells[i].text);
          // Column 2 only steers which rows the filter below keeps; the list under test is built
          // from column 1.
          grid->SetCells(2, static_cast<int>(i) + 1, cells[i].shown ? "in" : "out");
        }
        if (byFilter) {
          TFilterData* condition = grid->Filter()->AddCondition();
          condition->Column = 2;
          condition->Condition = "in";
          // Switched on after the cells are filled and the condition is set, so the "out" rows are
          // already set aside when the list is built.
          grid->SetFilterActive(true);
        } else {
          TIntList hidden(0, 0);
          for (std::size_t i = 0; i < cells.size(); ++i) {
            // Collects grid row numbers, hence the + 1, and hides them all in one call, so the
            // numbers refer to the grid with every row still in place.
            if (!cells[i].shown) hidden.Add(static_cast<int>(i) + 1);
          }
          grid->HideRowList(hidden);
        }
        grid->FilterDropDownAuto = true;
        grid->FilterDropDownClear.clear();
        // The setting is made on the model's own list before it is filled. Ignoring case, "b" and
        // "B" are one value and the first stays; case-sensitive, both are listed. It must still
        // hold when GetColumnFilter refills the list.
        HookGrid::ModelOf(*grid).DistinctValues()->SetCaseSensitive(caseSensitive);

        // The reference result comes from a plain sorted list fed one value at a time. Sorting,
        // duplicate handling and case must be set before the first Add, because each Add decides
        // by them whether the value is dropped.
        fw::TStringList expected;
        expected.SetSorted(true);
        expected.SetDuplicates(fw::dupIgnore);
        expected.SetCaseSensitive(caseSensitive);
        // Shown rows go in first and hidden ones second, each in row order. Of two equal values
        // the first one added stays, so a shown value wins even over an equal hidden one from a
        // row above it.
        for (const bool shownPart : {true, false}) {
          for (const Row& row : cells) {
            if (row.shown == shownPart) expected.Add(row.value);
          }
        }
        ASSERT_TRUE(grid->GetColumnFilter(1));
        const fw::TStringList* values = HookGrid::ModelOf(*grid).DistinctValues();
        // Both lists are copied into vectors so that one comparison covers count, order and
        // content, and a failure prints them whole.
        std::vector<std::string> got;
        std::vector<std::string> want;
        for (int i = 0; i < values->Count(); ++i) got.push_back(values->Strings(i));
        for (int i = 0; i < expected.Count(); ++i) want.push_back(expected.Strings(i));
        EXPECT_EQ(got, want);
      }
    }
  }
}

// Checks the stored form of a wide text as well as the way back, because other readers of the
// cell's raw text see the encoded bytes.
TEST_F(QueryTest, WideAndStrippedCellTexts) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetCellWideText(1, 1, L"\u0416x");
  // The marker takes two bytes and each character two more, high byte first: U+0416 gives 04 16
  // and x gives 00 78, six bytes in all. The length is explicit because of the zero byte inside.
  EXPECT_EQ(grid->GetRawCellText(1, 1), std::string("|\\\x04\x16\x00x", 6));
  EXPECT_EQ(grid->GetCellWideText(1, 1), L"\u0416x");
  EXPECT_TRUE(grid->CellIsWide(1, 1));
  // A cell without any text must not be taken for a wide one.
  EXPECT_FALSE(grid->CellIsWide(2, 1));
  // The tags are in upper case here. Bold tags vanish, while the break tag turns into a carriage
  // return and line feed.
  grid->SetCells(2, 1, "<B>bold</B><BR>next");
  EXPECT_EQ(grid->GetStrippedCell(2, 1), "bold\r\nnext");
}

}  // namespace
}  // namespace ui::testing
