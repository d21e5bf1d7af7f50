// The grid's property writers (value kept, clamping, repaints), the flat scroll-bar layer seen through
// its lookup, the metro strips that ScrollType switches, and AutoThemeAdapt with the theme notifier.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/office_keys.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid/metro_strips.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/theme_notifier.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/flat_scroll_bar_lookup.h"
#include "ui/grid/windows/scroll_control.h"

namespace ui::testing {
namespace {

using SetterTest = fw::testing::StdControlTest;

// Counts the repaints the writers ask for.
class CountingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  // Counts first and then forwards, so the grid still does its own repainting. Only calls that
  // reach this override are counted, including those the grid makes outside the write being
  // checked, which is why readers of the count zero it first.
  void Invalidate() override {
    ++repaints;
    TVxStringGrid::Invalidate();
  }
  int repaints = 0;
};

// One row of the writer table. The value read back is widened to a 64-bit integer so that
// booleans, enums, colours, counts and drawing flags all fit one comparison.
struct WriterCase {
  const char* name;
  std::function<void(TVxStringGrid&)> write;
  std::function<std::int64_t(TVxStringGrid&)> read;
  std::int64_t expected;
  // Says whether at least one repaint is expected, not how many.
  bool repaints;
};

// Every case runs on the same grid, so each starts from what the earlier ones left behind. The
// first ShowDesignHelper write has to find true, and the second then finds false and must stay
// quiet.
TEST_F(SetterTest, WritersKeepTheirValueAndRepaintAsEachOneShould) {
  auto* grid = Make<CountingGrid>(fw::TRect{0, 0, 200, 100});
  // Row order is part of the test. The mixer factor is written as 150 and read as 100, then
  // written as -5 and read as 0, and only because of that does the following write of 0 count as
  // unchanged. The mirror colour case relies on a new grid starting with the unset colour, and
  // AddRow expects 11 because the grid has 10 rows until then. New cases should not change a value
  // that a later row depends on.
  const WriterCase cases[] = {
      {"ShowDesignHelper changed", [](TVxStringGrid& g) { g.SetShowDesignHelper(false); },
       [](TVxStringGrid& g) { return g.ShowDesignHelper; }, false, true},
      {"ShowDesignHelper unchanged", [](TVxStringGrid& g) { g.SetShowDesignHelper(false); },
       [](TVxStringGrid& g) { return g.ShowDesignHelper; }, false, false},
      {"SelectionColorTo", [](TVxStringGrid& g) { g.SetSelectionColorTo(0x123456); },
       [](TVxStringGrid& g) { return g.SelectionColorTo; }, 0x123456, true},
      {"SelectionMirrorColor unchanged", [](TVxStringGrid& g) { g.SetSelectionMirrorColor(kColorNotSet); },
       [](TVxStringGrid& g) { return g.SelectionMirrorColor; }, kColorNotSet, false},
      {"SelectionMirrorColorTo", [](TVxStringGrid& g) { g.SetSelectionMirrorColorTo(0xABCDEF); },
       [](TVxStringGrid& g) { return g.SelectionMirrorColorTo; }, 0xABCDEF, true},
      {"SelectionTextColor", [](TVxStringGrid& g) { g.SetSelectionTextColor(0xFFFFFF); },
       [](TVxStringGrid& g) { return g.SelectionTextColor; }, 0xFFFFFF, true},
      {"SelectionColorMixer", [](TVxStringGrid& g) { g.SetSelectionColorMixer(true); },
       [](TVxStringGrid& g) { return g.SelectionColorMixer; }, true, true},
      {"SelectionRectangle", [](TVxStringGrid& g) { g.SetSelectionRectangle(true); },
       [](TVxStringGrid& g) { return g.SelectionRectangle; }, true, true},
      {"SelectionResizer unchanged", [](TVxStringGrid& g) { g.SetSelectionResizer(false); },
       [](TVxStringGrid& g) { return g.SelectionResizer; }, false, false},
      {"mixer factor above 100", [](TVxStringGrid& g) { g.SetSelectionColorMixerFactor(150); },
       [](TVxStringGrid& g) { return g.SelectionColorMixerFactor; }, 100, true},
      {"mixer factor below 0", [](TVxStringGrid& g) { g.SetSelectionColorMixerFactor(-5); },
       [](TVxStringGrid& g) { return g.SelectionColorMixerFactor; }, 0, true},
      {"mixer factor unchanged", [](TVxStringGrid& g) { g.SetSelectionColorMixerFactor(0); },
       [](TVxStringGrid& g) { return g.SelectionColorMixerFactor; }, 0, false},
      {"ShowSelection reaches the base grid", [](TVxStringGrid& g) { g.SetShowSelection(false); },
       [](TVxStringGrid& g) { return g.ShowSelectionFlag; }, false, true},
      {"ActiveCellShow unchanged still repaints", [](TVxStringGrid& g) { g.SetActiveCellShow(false); },
       [](TVxStringGrid& g) { return g.ActiveCellShow; }, false, true},
      {"ActiveCellColor unchanged still repaints", [](TVxStringGrid& g) { g.SetActiveCellColor(0x808080); },
       [](TVxStringGrid& g) { return g.ActiveCellColor; }, 0x808080, true},
      {"ActiveCellColorTo", [](TVxStringGrid& g) { g.SetActiveCellColorTo(0x00FF00); },
       [](TVxStringGrid& g) { return g.ActiveCellColorTo; }, 0x00FF00, true},
      {"VAlignment centre", [](TVxStringGrid& g) { g.SetVAlignment(vtaCenter); },
       [](TVxStringGrid& g) { return HookGrid::PainterOf(g).VAlignmentFlag(); }, DT_VCENTER, true},
      {"VAlignment bottom", [](TVxStringGrid& g) { g.SetVAlignment(vtaBottom); },
       [](TVxStringGrid& g) { return HookGrid::PainterOf(g).VAlignmentFlag(); }, DT_BOTTOM, true},
      {"Flat", [](TVxStringGrid& g) { g.SetFlat(true); }, [](TVxStringGrid& g) { return g.Flat; }, true, true},
      {"MaxEditLength only stores", [](TVxStringGrid& g) { g.SetMaxEditLength(12); },
       [](TVxStringGrid& g) { return g.MaxEditLength(); }, 12, false},
      {"ScrollBarAlways", [](TVxStringGrid& g) { g.SetScrollBarAlways(saBoth); },
       [](TVxStringGrid& g) { return g.ScrollBarAlways; }, saBoth, false},
      {"ScrollColor unset is stored", [](TVxStringGrid& g) { g.SetScrollColor(kColorNotSet); },
       [](TVxStringGrid& g) { return g.ScrollColor; }, kColorNotSet, false},
      {"ScrollWidth", [](TVxStringGrid& g) { g.SetScrollWidth(9); },
       [](TVxStringGrid& g) { return g.ScrollWidth; }, 9, false},
      {"ScrollProportional", [](TVxStringGrid& g) { g.SetScrollProportional(true); },
       [](TVxStringGrid& g) { return g.ScrollProportional; }, true, false},
      {"AddRow", [](TVxStringGrid& g) { g.AddRow(); }, [](TVxStringGrid& g) { return g.RowCount(); }, 11, true},
  };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The count adds up over the whole life of the grid, so without this reset one repainting case
    // would make every later quiet case fail.
    grid->repaints = 0;
    c.write(*grid);
    EXPECT_EQ(c.read(*grid), c.expected);
    // Compares yes or no rather than a number, so a writer may invalidate more than once.
    EXPECT_EQ(grid->repaints > 0, c.repaints);
  }
  // While updates are suspended the alignment is stored without a repaint.
  grid->BeginUpdate();
  // Zeroed after BeginUpdate, so that only the alignment write can raise the count.
  grid->repaints = 0;
  // The last alignment case left the text at the bottom, so this is a real change. The missing
  // repaint therefore comes from the suspended updates and not from an equal value.
  grid->SetVAlignment(vtaTop);
  EXPECT_EQ(HookGrid::PainterOf(*grid).VAlignmentFlag(), static_cast<UINT>(DT_TOP));
  // Has to be checked before EndUpdate, since a repaint made on resuming would be counted too.
  EXPECT_EQ(grid->repaints, 0);
  grid->EndUpdate();
}

TEST_F(SetterTest, AutoSizeSizesTheColumnsOnlyOutsideLoading) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
  // Forty wide letters have to need more room than the default column width, or the growth check
  // at the end could not succeed. The fixed column gets the same text, so its unchanged width
  // shows that it was skipped and not that its text was short.
  const std::string wide(40, 'W');
  grid->SetCells(0, 1, wide);
  grid->SetCells(1, 1, wide);
  const int fixedWidth = grid->ColWidths(0);
  const int normalWidth = grid->ColWidths(1);

  // Between these two calls the property takes the new value but the columns keep their widths.
  fw::BeginLoading(Form());
  grid->SetAutoSize(true);
  EXPECT_TRUE(grid->AutoSize);
  EXPECT_EQ(grid->ColWidths(1), normalWidth);
  // Switched back off while still loading, so that the write after loading goes from false to true
  // again.
  grid->SetAutoSize(false);
  fw::EndLoading(Form());

  grid->SetAutoSize(true);
  EXPECT_GT(grid->ColWidths(1), normalWidth);
  EXPECT_EQ(grid->ColWidths(0), fixedWidth);  // fixed columns are not measured
}

TEST_F(SetterTest, HighlightColoursAreSharedByTheWholeProcess) {
  // The colours outlive this test's grids, so the old pair is read before anything is written and
  // put back on the last line. The checks in between are EXPECT ones, which carry on after a
  // failure and so still reach the restore.
  const fw::TColor savedBack = HighlightColor();
  const fw::TColor savedText = HighlightTextColor();
  auto* first = Make<TVxStringGrid>(fw::TRect{0, 0, 100, 100});
  Make<TVxStringGrid>(fw::TRect{100, 0, 100, 100});
  first->SetHighlightColor(0x00FFFF);
  first->SetHighlightTextColor(0x0000FF);
  EXPECT_EQ(HighlightColor(), 0x00FFFF);
  EXPECT_EQ(HighlightTextColor(), 0x0000FF);
  SetHighlightColors(savedBack, savedText);
}

// ---- The flat scroll-bar functions, seen through the lookup ----------------------------------------

std::vector<std::string> flatCalls;

// The recorders stand in for the system's flat scroll-bar functions and are called through plain
// function pointers, so their parameters and calling convention must match the real ones exactly.
// Each returns a success value and adds one line to the shared list, which keeps the order of
// calls across all of them.
BOOL WINAPI RecordInitialize(HWND) {
  flatCalls.push_back("init");
  return TRUE;
}
HRESULT WINAPI RecordUninitialize(HWND) {
  flatCalls.push_back("done");
  return S_OK;
}
// Notes the bar and whether the range was part of the update, but not the numbers. With SB_VERT
// being 1, a call that sets the range is logged as "info 1 range".
int WINAPI RecordSetInfo(HWND, int bar, LPSCROLLINFO info, BOOL) {
  flatCalls.push_back("info " + std::to_string(bar) + (info->fMask & SIF_RANGE ? " range" : ""));
  return 0;
}
BOOL WINAPI RecordSetProp(HWND, UINT index, INT_PTR value, BOOL) {
  flatCalls.push_back("prop " + std::to_string(index) + "=" + std::to_string(value));
  return TRUE;
}
BOOL WINAPI RecordShow(HWND, int bar, BOOL show) {
  flatCalls.push_back("show " + std::to_string(bar) + (show ? " on" : " off"));
  return TRUE;
}

// Names are matched exactly, and a name outside these five gives null, just as a missing export
// would. The detour through void* lets functions of different types share one result.
FARPROC RecordingLookup(const char* name) {
  const std::string n = name;
  void* found = nullptr;
  if (n == "InitializeFlatSB") found = reinterpret_cast<void*>(&RecordInitialize);
  if (n == "UninitializeFlatSB") found = reinterpret_cast<void*>(&RecordUninitialize);
  if (n == "FlatSB_SetScrollInfo") found = reinterpret_cast<void*>(&RecordSetInfo);
  if (n == "FlatSB_SetScrollProp") found = reinterpret_cast<void*>(&RecordSetProp);
  if (n == "FlatSB_ShowScrollBar") found = reinterpret_cast<void*>(&RecordShow);
  return reinterpret_cast<FARPROC>(found);
}

// Must build the same text as RecordSetProp, since the expected lists are compared with the log as
// strings. A vertical bar width of 12 gives "prop 8=12", because WSB_PROP_CXVSCROLL is 8.
std::string Prop(int index, std::int64_t value) {
  return "prop " + std::to_string(index) + "=" + std::to_string(value);
}

TEST_F(SetterTest, WithoutTheFlatFunctionsEveryFlatCallDoesNothing) {
  // Every lookup fails here, so the calls below run with no flat function available. The scroll
  // type, colour and width must still be stored, while the flat state never switches on.
  const fw::ServiceDouble<FARPROC(const char*)> none(FlatScrollBarProc, [](const char*) -> FARPROC { return nullptr; });
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 100});
  grid->SetScrollType(ssFlat);
  EXPECT_EQ(grid->ScrollType(), ssFlat);
  EXPECT_FALSE(grid->FlatScrollBarsOn());
  grid->SetScrollColor(0x00FF00);
  grid->SetScrollWidth(10);
  grid->FlatShowScrollBar(SB_VERT, true);
  grid->SyncFlatVScrollBar();
  grid->SyncFlatHScrollBar();
  grid->SetFlatScrollInfo(SB_VERT, SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 10, 1, 0, 0}, true);
  grid->UpdateFlatScrollBars();
  // Shutting down a flat state that was never started has to be harmless as well.
  grid->DoneFlatScrollBars();
  EXPECT_FALSE(grid->FlatScrollBarsOn());
  EXPECT_EQ(grid->ScrollColor, 0x00FF00);
  EXPECT_EQ(grid->ScrollWidth, 10);
}

TEST_F(SetterTest, TheFlatFunctionsAreReachedWhileTheFlatStateIsOn) {
  const fw::ServiceDouble<FARPROC(const char*)> lookup(FlatScrollBarProc, &RecordingLookup);
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 390, 100});
  // The flat functions work on a window handle, so the window is created before the type is
  // switched.
  grid->HandleNeeded();
  grid->SetRowCount(40);  // rows do not fit, the five columns do
  // Set before the log is cleared, so the 12 shows up only in the two size properties that
  // switching to flat sends.
  grid->SetScrollWidth(12);
  flatCalls.clear();

  grid->SetScrollType(ssFlat);
  EXPECT_TRUE(grid->FlatScrollBarsOn());
  // The whole sequence is compared, so an extra, missing or reordered call fails. Initialising
  // comes first, then style and size. The vertical bar is shown and given its range because 40
  // rows overflow, the horizontal one is switched off because the columns fit, and the style is
  // applied once more at the end.
  const std::vector<std::string> flat = {"init",
                                         Prop(WSB_PROP_VSTYLE, FSB_FLAT_MODE),
                                         Prop(WSB_PROP_HSTYLE, FSB_FLAT_MODE),
                                         Prop(WSB_PROP_CXVSCROLL, 12),
                                         Prop(WSB_PROP_CYHSCROLL, 12),
                                         "show " + std::to_string(SB_VERT) + " on",
                                         "info " + std::to_string(SB_VERT) + " range",
                                         "show " + std::to_string(SB_HORZ) + " off",
                                         Prop(WSB_PROP_VSTYLE, FSB_FLAT_MODE),
                                         Prop(WSB_PROP_HSTYLE, FSB_FLAT_MODE)};
  EXPECT_EQ(flatCalls, flat);

  // The same type again only applies the style again.
  flatCalls.clear();
  grid->SetScrollType(ssFlat);
  // Entries 8 and 9 are the closing pair of style calls in the list above, so these indices must
  // move if that list changes.
  EXPECT_EQ(flatCalls, (std::vector<std::string>{flat[8], flat[9]}));

  // An unset colour is stored but leaves the bars; a set one reaches both.
  flatCalls.clear();
  grid->SetScrollColor(kColorNotSet);
  EXPECT_TRUE(flatCalls.empty());
  grid->SetScrollColor(0x0000FF);
  EXPECT_EQ(flatCalls, (std::vector<std::string>{Prop(WSB_PROP_VBKGCOLOR, 0xFF), Prop(WSB_PROP_HBKGCOLOR, 0xFF)}));

  // A horizontal bar the scroll bars leave out is never shown.
  grid->SetScrollBars(fw::ssVertical);
  // Cleared after the scroll bars are changed, so that only the two horizontal calls below are
  // judged.
  flatCalls.clear();
  grid->FlatShowScrollBar(SB_HORZ, true);
  grid->SyncFlatHScrollBar();
  EXPECT_TRUE(flatCalls.empty());

  // Back to normal: switched off, and nothing reaches the bars any more.
  flatCalls.clear();
  grid->SetScrollType(ssNormal);
  EXPECT_FALSE(grid->FlatScrollBarsOn());
  EXPECT_EQ(flatCalls, (std::vector<std::string>{"done"}));
  // A new width, 20 after 12, so the silence is not due to an equal value. The one entry still in
  // the log is the "done" from switching off.
  grid->SetScrollWidth(20);
  EXPECT_EQ(flatCalls.size(), 1u);
}

TEST_F(SetterTest, ScrollTypeMetroSwapsTheScrollBarsForTheStripsAndBack) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 100});
  // With the window already there, the strips are expected as soon as the type is set. The next
  // test covers the opposite order.
  grid->HandleNeeded();
  grid->SetScrollType(ssMetro);
  TScrollControl* vertical = MetroStrip(*grid, sdVertical);
  TScrollControl* horizontal = MetroStrip(*grid, sdHorizontal);
  // ASSERT stops the test here, because the strips are dereferenced right below.
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(vertical->Parent(), grid);
  EXPECT_EQ(vertical->Direction, sdVertical);
  EXPECT_EQ(vertical->Width(), 6);
  EXPECT_EQ(vertical->Align(), fw::alRight);
  EXPECT_EQ(horizontal->Direction, sdHorizontal);
  EXPECT_EQ(horizontal->Height(), 6);
  EXPECT_EQ(horizontal->Align(), fw::alBottom);
  EXPECT_TRUE(vertical->DoubleBuffered());
  EXPECT_EQ(grid->ScrollBars(), fw::ssNone);

  // The two strip pointers must not be used after this call, as the strips leave the grid. From
  // here on they are looked up afresh.
  grid->SetScrollType(ssNormal);
  EXPECT_EQ(MetroStrip(*grid, sdVertical), nullptr);
  EXPECT_EQ(MetroStrip(*grid, sdHorizontal), nullptr);
  EXPECT_EQ(grid->ScrollBars(), fw::ssBoth);
  // Only the grid's own children stay (the footer panel and the in-cell scroll bar).
  for (int i = 0; i < grid->ControlCount(); ++i) EXPECT_EQ(dynamic_cast<TScrollControl*>(grid->Controls(i)), nullptr);
}

TEST_F(SetterTest, MetroBeforeTheWindowLeavesTheStripsToTheWindowsCreation) {
  // Created with an owner but no parent, so no window can exist yet and the metro type can only be
  // remembered. Setting the parent and asking for the handle is what brings the strips.
  auto* grid = fw::Create<TVxStringGrid>(Form());
  grid->SetScrollType(ssMetro);
  EXPECT_EQ(MetroStrip(*grid, sdVertical), nullptr);
  grid->SetParent(Form());
  grid->HandleNeeded();
  EXPECT_NE(MetroStrip(*grid, sdVertical), nullptr);
  EXPECT_NE(MetroStrip(*grid, sdHorizontal), nullptr);
}

using testsupport::OfficeKeys;

TEST_F(SetterTest, AutoThemeAdaptRegistersTheWindowWithTheThemeNotifier) {
  OfficeKeys keys;
  // Skips when the keys are already there, before anything is written to them.
  if (keys.AlreadyThere()) GTEST_SKIP() << "Office keys exist in this prefix";
  keys.CreateGeneral("12.0");
  keys.SetTheme("12.0", 1);
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 100});
  // Registration is looked up by window handle, so the window has to exist before the property is
  // switched on.
  grid->HandleNeeded();
  TThemeNotifier* notifier = GetThemeNotifier(grid);
  ASSERT_TRUE(notifier->Monitoring());
  grid->SetAutoThemeAdapt(true);
  EXPECT_TRUE(notifier->IsRegistered(grid->Handle()));
  EXPECT_NE(HookGrid::PainterOf(*grid).LastScheme(), 10);  // the scheme was applied
  grid->SetAutoThemeAdapt(false);
  EXPECT_FALSE(notifier->IsRegistered(grid->Handle()));
  // Freed last, once the grid has been taken off its list and the final check has read it.
  notifier->Free();
}

}  // namespace
}  // namespace ui::testing
