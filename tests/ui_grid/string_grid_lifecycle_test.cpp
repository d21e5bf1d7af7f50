// The string grid's life: its starting settings, the objects it owns (made in order, each freed once) and
// its subscription to the owner form's resize, with grids freed in either order.
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/core/form_resize_hub.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_platform.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

using GridTest = fw::testing::StdControlTest;

// The numeric settings go through one table and the text settings through separate checks after
// it, since the table's two value columns are integers.
TEST_F(GridTest, NewGridHasItsPublishedAndInternalDefaults) {
  auto* grid = Make<TVxStringGrid>();
  struct Case {
    const char* name;
    // Both sides widen to long long, so integers, switches, enumerations and colours share one
    // comparison. The system colours such as 0x80000018 are cast to fw::TColor first, so that the
    // expected number takes the same sign as the field's before it widens.
    long long actual, expected;
  };
  // The grid is read while this array is built, before the first check runs. Expected values that
  // depend on the machine are worked out here too: the scroll bar width, the button face colour,
  // and the border colour, which follows the WinXP flag.
  const Case cases[] = {
      {"RowCount", grid->RowCount(), 10},
      {"ColCount", grid->ColCount(), 5},
      {"Width", grid->Width(), 400},
      {"Height", grid->Height(), 250},
      {"DefaultRowHeight", grid->DefaultRowHeight(), 22},
      {"RememberedDefaultRowHeight", grid->RememberedDefaultRowHeight(), 22},
      {"SelectionColor", grid->SelectionColor(), 0xEACAB6},
      {"SelectionColorTo", grid->SelectionColorTo, 0x1FFFFFFF},
      {"SelectionMirrorColor", grid->SelectionMirrorColor, 0x1FFFFFFF},
      {"SelectionMirrorColorTo", grid->SelectionMirrorColorTo, 0x1FFFFFFF},
      {"SelectionTextColor", grid->SelectionTextColor, 0},
      {"SelectionColorMixerFactor", grid->SelectionColorMixerFactor, 50},
      {"ActiveCellColor", grid->ActiveCellColor, 0x808080},
      {"ActiveCellColorTo", grid->ActiveCellColorTo, 0x1FFFFFFF},
      {"HintColor", grid->HintColor, static_cast<fw::TColor>(0x80000018)},
      {"HighlightColor", grid->HighlightColor, static_cast<fw::TColor>(0x8000000D)},
      {"HighlightTextColor", grid->HighlightTextColor, static_cast<fw::TColor>(0x8000000E)},
      {"URLColor", grid->URLColor, 0xFF0000},
      {"DisabledFontColor", grid->DisabledFontColor, 0xC0C0C0},
      {"ScrollColor", grid->ScrollColor, 0x1FFFFFFF},
      {"EnableHTML", grid->EnableHTML, 1},
      {"EnableWheel", grid->EnableWheel, 1},
      {"IntelliZoom", grid->IntelliZoom, 1},
      {"HideFocusRect", grid->HideFocusRect, 0},
      {"FixedAsButtons", grid->FixedAsButtons, 0},
      {"UseInternalHintClass", grid->UseInternalHintClass, 1},
      {"FilterNormalCellsOnly", grid->FilterNormalCellsOnly, 1},
      {"AutoFilterUpdate", grid->AutoFilterUpdate, 1},
      {"ShowDesignHelper", grid->ShowDesignHelper, 1},
      {"EnhRowColMove", grid->EnhRowColMove, 1},
      {"GridLineColor (inherited)", grid->GridLineColor(), 0xC0C0C0},
      {"WordWrap (inherited)", grid->WordWrap(), 1},
      {"CellMargin.X", grid->CellMargin().X, 2},
      {"CellMargin.Y", grid->CellMargin().Y, 2},
      {"PasswordChar", grid->PasswordChar(), '*'},
      {"CurrentStyle", grid->CurrentStyle(), 6},
      {"UpdateCount", grid->UpdateCount(), 0},
      {"FixedCellColors.From", grid->FixedCellColors().From, 0xFFFFFF},
      {"FixedCellColors.To", grid->FixedCellColors().To, static_cast<long long>(fw::ColorToRGB(fw::clBtnFace))},
      {"FixedCellColors.HoverFrom", grid->FixedCellColors().HoverFrom, fw::clNone},
      {"FixedFont bold", grid->FixedFont()->Style().Contains(fw::fsBold), 1},
      {"ActiveCellFont bold", grid->ActiveCellFont()->Style().Contains(fw::fsBold), 1},
      {"Look", grid->Look(), glXP},
      {"ScrollType", grid->ScrollType(), ssNormal},
      {"ScrollWidth", grid->ScrollWidth, GetSystemMetrics(SM_CXVSCROLL)},
      {"ScrollBars", grid->ScrollBars(), fw::ssBoth},
      {"ScrollBarAlways", grid->ScrollBarAlways, saNone},
      {"VAlignment", grid->VAlignment, vtaTop},
      {"DefaultEditor", grid->DefaultEditor, edNormal},
      {"DefaultAlignment", grid->DefaultAlignment(), fw::taLeftJustify},
      {"HoverFixedCells", grid->HoverFixedCells, hfNone},
      {"InvalidEntryIcon", grid->InvalidEntryIcon, ieWarning},
      {"FilterDropDownColumns", grid->FilterDropDownColumns, fdNormal},
      {"ShowSelection", grid->ShowSelection, 1},
      {"AutoSize", grid->AutoSize, 0},
      {"FixedRightCols", grid->FixedRightCols(), 0},
      {"FixedFooters", grid->FixedFooters(), 0},
      {"IntegralHeight", grid->IntegralHeight(), 0},
      {"SaveFixedCells", grid->SaveFixedCells, 1},
      {"SaveFixedCols", grid->SaveFixedCols, 0},
      {"SaveFixedRows", grid->SaveFixedRows, 0},
      {"BorderColor", grid->BorderColor(), grid->PlatformFlags().WinXP ? 0xB99D7F : 0x808080},
      {"FaceColors unset", grid->FaceColors().NormalFill, 0x1FFFFFFF},
      {"ColumnOrder empty", HookGrid::ModelOf(*grid).ColumnOrder()->Count(), 0},
  };
  // A failed expectation does not end the loop, so one run names every default that differs.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_EQ(grid->FloatFormat, "%.2f");
  EXPECT_EQ(grid->FilterDropDownClear, "(All)");
  // The check texts a data check box reads, with no handler to change them.
  std::string checkTrue;
  std::string checkFalse;
  grid->GetCheckTrue(1, 1, checkTrue);
  grid->GetCheckFalse(1, 1, checkFalse);
  EXPECT_EQ(checkTrue, "Y");
  EXPECT_EQ(checkFalse, "N");
  EXPECT_EQ(grid->FixedFont()->Name(), "Tahoma");
  // The settings objects answer to this grid as their owner.
  EXPECT_TRUE(grid->IsSettingsOwner(grid));
  // The second grid is the counterexample: an ownership test that said yes to whichever grid it
  // was given would pass the check above and fail here.
  EXPECT_FALSE(grid->IsSettingsOwner(Make<TVxStringGrid>()));
}

// The probe is a plain function and can capture nothing, so it finds the running test's log
// through this pointer. Null means that nothing is recorded. The log is a local of the test, which
// must set the pointer back to null before it returns.
std::vector<std::string>* lifecycleLog = nullptr;
// Puts the event in front of the name: SyncGrid gives "+SyncGrid" when it is made and "-SyncGrid"
// when it is freed.
void RecordOwnedObject(const char* name, bool made) {
  if (lifecycleLog != nullptr) lifecycleLog->push_back(std::string(made ? "+" : "-") + name);
}

// The probe belongs to the class, not to one grid, so it is set before the grid is made and stays
// until after Free. No second grid may be made or freed in between, or its objects would land in
// the same log.
TEST_F(GridTest, OwnedObjectsAreMadeInOrderAndEachFreedOnce) {
  std::vector<std::string> log;
  lifecycleLog = &log;
  TVxStringGrid::OwnedObjectProbe = RecordOwnedObject;
  auto* grid = Make<TVxStringGrid>();
  const std::vector<std::string> made = {
      "+FooterPanel",       "+SpareFont",      "+FloatingFooter",     "+PrintSettings",    "+HTMLSettings",
      "+ControlLook",       "+Navigation",     "+ColumnSize",         "+CellNode",         "+Bands",
      "+SizeWhileTyping",   "+MouseActions",   "+ColumnHeaders",      "+HTMLPictureCache", "+SavedColWidths",
      "+FixedFont",         "+ActiveCellFont", "+RowHeaders",         "+SwapList",         "+LookupItems",
      "+SortIndexes",       "+RowIndexes",     "+UnsortWork",         "+MergedColumns",    "+DisjunctCells",
      "+DisjunctRowSelect", "+ModifiedRows",   "+DisabledRows",       "+RowIndicator",     "+BackGround",
      "+HintWindow",        "+ControlList",    "+ProgressAppearance", "+SyncGrid",         "+Balloon",
      "+ShowModified",      "+ColumnOrder",    "+RowCheckBox",        "+IgnoredColumns",   "+DistinctValues",
      "+CellScrollBar"};
  // Comparing whole vectors checks names, order and number together: an object made twice, left
  // out or moved fails here. A new owned object that reports to the probe needs its place in the
  // list above.
  EXPECT_EQ(log, made);
  // Emptied so that what follows holds nothing but the frees.
  log.clear();
  grid->Free();
  TVxStringGrid::OwnedObjectProbe = nullptr;
  lifecycleLog = nullptr;
  std::vector<std::string> freed;
  // Dropping the plus sign turns "+FooterPanel" into "-FooterPanel". The loop runs forwards, so
  // the objects are expected to go in the order they were made, not in the reverse order in which
  // C++ destroys members.
  for (const std::string& name : made) freed.push_back("-" + name.substr(1));
  EXPECT_EQ(log, freed);
}

TEST_F(GridTest, GridsOnOneFormFreedInEitherOrderKeepTheFormsOwnResizeHandler) {
  for (bool firstFreedFirst : {true, false}) {
    SCOPED_TRACE(firstFreedFirst ? "freed in creation order" : "freed in reverse order");
    int formResizes = 0;
    // Installed before the grids subscribe, so there is a handler for them to keep. It refers to a
    // counter that lives for one turn of the loop, which is why every turn sets a new handler and
    // null replaces the last one after the loop.
    Form()->OnResize = [&formResizes](fw::TObject*) { ++formResizes; };
    auto* first = Make<TVxStringGrid>();
    auto* second = Make<TVxStringGrid>();
    EXPECT_EQ(TFormResizeHub::SubscriberCount(Form()), 2);
    (firstFreedFirst ? first : second)->Free();
    // One grid is still subscribed at this point. A count of 1 shows that the form's handler was
    // neither lost nor run twice when the other grid left.
    Form()->SetBounds(0, 0, 420 + formResizes, 300);
    EXPECT_EQ(formResizes, 1);
    (firstFreedFirst ? second : first)->Free();
    EXPECT_EQ(TFormResizeHub::SubscriberCount(Form()), 0);
    // The size differs from the 420 by 300 set above, so the form really resizes and the count
    // goes from 1 to 2.
    Form()->SetBounds(0, 0, 400, 320);
    EXPECT_EQ(formResizes, 2);  // the form's own handler is back in place, and no freed grid is called
  }
  // A form without a handler has none again once its grids are gone.
  Form()->OnResize = nullptr;
  Make<TVxStringGrid>()->Free();
  // An empty handler converts to false, so this fails if the hub leaves a forwarding handler of
  // its own behind.
  EXPECT_FALSE(Form()->OnResize);
}

TEST_F(GridTest, ResizeSubscriberFreedDuringTheResizeIsNotCalled) {
  int calls = 0;
  // Declared before the first subscription because that callback captures it by reference. It gets
  // its real token from the second Subscribe, which has to come before the resize.
  TFormResizeHub::TToken second = 0;
  const TFormResizeHub::TToken first = TFormResizeHub::Subscribe(Form(), [&](fw::TObject*) {
    ++calls;
    TFormResizeHub::Unsubscribe(Form(), second);
  });
  // Adding 100 tells the callbacks apart in one number: 1 means that the first ran alone, 101 that
  // the removed one was still called.
  second = TFormResizeHub::Subscribe(Form(), [&](fw::TObject*) { calls += 100; });
  Form()->SetBounds(0, 0, 450, 300);
  EXPECT_EQ(calls, 1);
  // The second subscription went during the resize, so the first is the one left to remove. Its
  // callback refers to locals of this test and must not outlive them.
  TFormResizeHub::Unsubscribe(Form(), first);
  TFormResizeHub::Unsubscribe(Form(), 12345);  // unknown token: ignored
  EXPECT_EQ(TFormResizeHub::SubscriberCount(Form()), 0);
}

TEST_F(GridTest, FormDestroyedWithItsGridsFreesThemWithoutTouchingTheForm) {
  // The test destroys this form itself, so it makes its own instead of using the fixture's.
  auto* form = fw::Create<fw::TForm>(&App());
  fw::testing::MakeChild<TVxStringGrid>(form, form, fw::TRect{});
  fw::testing::MakeChild<TVxStringGrid>(form, form, fw::TRect{});
  // Without this count the 0 at the end would prove nothing, as it would also hold for grids that
  // never subscribed.
  EXPECT_EQ(TFormResizeHub::SubscriberCount(form), 2);
  form->Free();
  EXPECT_EQ(TFormResizeHub::SubscriberCount(form), 0);
}

TEST_F(GridTest, EveryNewGridSetsTheProcessWideAnchorCursorAgain) {
  // Set to a different cursor first, so the check sees what the new grid writes and not what an
  // earlier grid left. The grid itself is not needed, just the effect of making it.
  TGridInput::AnchorCursor = fw::crDefault;
  Make<TVxStringGrid>();
  EXPECT_EQ(TGridInput::AnchorCursor, fw::crHandPoint);
}

TEST_F(GridTest, PlatformFlagsFollowTheSystemAndNeverFailWithoutVersionResourceOrThemes) {
  struct Case {
    const char* name;
    TWindowsVersion version;
    // The major version is in the upper 16 bits and the minor in the lower: 0x00050052 is 5 and
    // 0x52, which is 82, so 5.82.
    std::int32_t comctl;  // the file version's high double word, -1 without a version resource
    bool winXP, win7, vista, comctl6;
    fw::TColor border;
  };
  // The Windows flags mean "this version or later": 6.1 sets WinXP, Vista and Win7 together.
  // ComCtl6 follows the file version alone, so it stays false on 6.1 when that is -1, while
  // 0x00060000 is just enough to set it.
  const Case cases[] = {
      {"2000, no version resource", {5, 0}, -1, false, false, false, false, 0x808080},
      {"XP, common controls 5.82", {5, 1}, 0x00050052, true, false, false, false, 0xB99D7F},
      {"Vista, common controls 6.0", {6, 0}, 0x00060000, true, false, true, true, 0xB99D7F},
      {"7, no version resource", {6, 1}, -1, true, true, true, false, 0xB99D7F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New in every turn, so the name checked below must come from this grid's own query.
    std::string asked;
    // Both doubles must stand before the grid is made, because it reads the versions while it is
    // constructed. They last to the end of the turn, past the grid's Free.
    const fw::ServiceDouble<TWindowsVersion()> version(GridWindowsVersion, [&] { return c.version; });
    const fw::ServiceDouble<std::int32_t(const std::string&)> file(GetFileVersion, [&](const std::string& name) {
      asked = name;
      return c.comctl;
    });
    auto* grid = Make<TVxStringGrid>();
    EXPECT_EQ(asked, "COMCTL32.DLL");
    EXPECT_EQ(grid->PlatformFlags().WinXP, c.winXP);
    EXPECT_EQ(grid->PlatformFlags().Win7, c.win7);
    EXPECT_EQ(grid->PlatformFlags().Vista, c.vista);
    EXPECT_EQ(grid->PlatformFlags().ComCtl6, c.comctl6);
    EXPECT_EQ(grid->BorderColor(), c.border);
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
