// The smooth tab pager and its pages: tab geometry for every position, page switches and their events,
// keys and accelerators, removing and moving pages, re-parenting, the presets, transparent painting.
#include "ui/controls/smooth_tab_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/controls/edit.h"
#include "framework/controls/messages.h"
#include "framework/rtl/exceptions.h"
#include "tests/ui_controls/styled_test_support.h"
#include "ui/foundation/gdip_button.h"
#include "ui/foundation/gdip_fill.h"

namespace ui {
namespace {

// Builds pagers with fixed tab sizes and checks where tabs and pages lie, which page is active and
// which events are raised in what order. MakePager creates the pages, Record attaches handlers
// that write to a shared log, and the tests then switch, move or remove pages by call, mouse, key
// or drag. Record has to come after the pages exist, since it hooks each page it finds. Other
// tests apply presets and colour records, or paint into a bitmap and read the pixels.
const fw::TRect kNoTab{-1, -1, -1, -1};

// Holds the helpers for building a pager and for logging its events. A test that builds several
// pagers has one log for them all.
class SmoothTabPagerTest : public testing::StyledControlTest {
 protected:
  // A 300 x 200 pager with fixed 50-pixel tabs 20 deep; the pages' tabs are visible as given.
  TVxSmoothTabPager* MakePager(const std::vector<bool>& tabs, fw::TRect bounds = fw::Rect(0, 0, 300, 200)) {
    TVxSmoothTabPager* pager = Make<TVxSmoothTabPager>(bounds);
    pager->TabSettings()->SetWidth(50);
    pager->TabSettings()->SetHeight(20);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      // The form owns the page, while SetTabPager puts it into the pager's list. A page taken out
      // of the pager therefore still exists and can be examined or added elsewhere.
      auto* page = fw::Create<TVxSmoothTabPage>(Form());
      page->SetCaption("Page " + std::to_string(i));
      page->SetTabPager(pager);
      // Hiding a tab does not remove its page: it keeps its index and counts in PageCount. No page
      // is activated here, so a test that needs an active one must choose it.
      page->SetTabVisible(tabs[i]);
    }
    return pager;
  }

  // Every event of the pager and its pages, in order.
  void Record(TVxSmoothTabPager* pager, bool allow = true) {
    // Calling Record a second time replaces the handlers, and with them the answer given in ok,
    // but leaves the log as it is.
    pager->OnChanging = [this, allow](fw::TObject*, int from, int to, bool& ok) {
      log_.push_back("changing " + std::to_string(from) + ">" + std::to_string(to));
      ok = allow;
    };
    pager->OnChange = [this](fw::TObject*) { log_.push_back("change"); };
    pager->OnTabMoved = [this](fw::TObject*, int from, int to) {
      log_.push_back("moved " + std::to_string(from) + ">" + std::to_string(to));
    };
    for (int i = 0; i < pager->PageCount(); ++i) {
      TVxSmoothTabPage* page = pager->Pages(i);
      // The caption is copied into the handlers, so log entries keep this name even if the page is
      // later moved to another index.
      const std::string name = page->Caption();
      page->OnHide = [this, name](fw::TObject*) { log_.push_back("hide " + name); };
      page->OnShow = [this, name](fw::TObject*) { log_.push_back("show " + name); };
    }
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    // An entry counts only if it begins with the prefix. "change" does not match "changing 0>1",
    // as the two differ in the sixth letter, so both events can be counted separately.
    for (const std::string& entry : log_) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  std::vector<std::string> log_;
};

TEST_F(SmoothTabPagerTest, TabRectanglesAndHitTestsForEveryPosition) {
  // Every visible tab takes 50 plus a gap of 4, so two tabs need 108. At the right they start at
  // 300 - 108 = 192, and centred at 192 / 2 = 96; along the 200-pixel sides the same sums give 92
  // and 46. The page starts 20 from the tab edge, while the tabs reach from 4 to 24, so the two
  // overlap by 4.
  struct Case {
    TVxSmoothTabPosition position;
    fw::TRect first, third, page;
  };
  // Tabs 0 and 2 visible, 1 hidden (it takes no room); 50 long, 4 apart, the strip 4 from its edge and
  // 5 (start margin and page margin) from its start.
  const Case cases[] = {
      {tpTopLeft, fw::Rect(5, 4, 55, 24), fw::Rect(59, 4, 109, 24), fw::Rect(1, 20, 299, 198)},
      {tpTopRight, fw::Rect(192, 4, 242, 24), fw::Rect(246, 4, 296, 24), fw::Rect(1, 20, 299, 198)},
      {tpTopCenter, fw::Rect(96, 4, 146, 24), fw::Rect(150, 4, 200, 24), fw::Rect(1, 20, 299, 198)},
      {tpBottomLeft, fw::Rect(5, 176, 55, 196), fw::Rect(59, 176, 109, 196), fw::Rect(1, 2, 299, 180)},
      {tpBottomRight, fw::Rect(192, 176, 242, 196), fw::Rect(246, 176, 296, 196), fw::Rect(1, 2, 299, 180)},
      {tpBottomCenter, fw::Rect(96, 176, 146, 196), fw::Rect(150, 176, 200, 196), fw::Rect(1, 2, 299, 180)},
      {tpLeftTop, fw::Rect(4, 5, 24, 55), fw::Rect(4, 59, 24, 109), fw::Rect(20, 2, 299, 198)},
      {tpLeftBottom, fw::Rect(4, 92, 24, 142), fw::Rect(4, 146, 24, 196), fw::Rect(20, 2, 299, 198)},
      {tpLeftCenter, fw::Rect(4, 46, 24, 96), fw::Rect(4, 100, 24, 150), fw::Rect(20, 2, 299, 198)},
      {tpRightTop, fw::Rect(276, 5, 296, 55), fw::Rect(276, 59, 296, 109), fw::Rect(1, 2, 280, 198)},
      {tpRightBottom, fw::Rect(276, 92, 296, 142), fw::Rect(276, 146, 296, 196), fw::Rect(1, 2, 280, 198)},
      {tpRightCenter, fw::Rect(276, 46, 296, 96), fw::Rect(276, 100, 296, 150), fw::Rect(1, 2, 280, 198)},
  };
  TVxSmoothTabPager* pager = MakePager({true, false, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    pager->SetTabPosition(c.position);
    EXPECT_EQ(pager->GetTabRect(0), c.first);
    // A hidden tab and an index past the end both give the empty rectangle; asking for a rectangle
    // raises no error.
    EXPECT_EQ(pager->GetTabRect(1), kNoTab);
    EXPECT_EQ(pager->GetTabRect(2), c.third);
    EXPECT_EQ(pager->GetTabRect(3), kNoTab);
    // The page without a tab is measured on purpose: it gets the same area as the others.
    EXPECT_EQ(pager->Pages(1)->BoundsRect(), c.page);
    EXPECT_EQ(pager->TabAtPos(c.first.Left, c.first.Top), 0);
    EXPECT_EQ(pager->TabAtPos(c.third.Right - 1, c.third.Bottom - 1), 2);
    EXPECT_EQ(pager->TabAtPos(c.first.Right, c.first.Bottom), -1);  // right and bottom edges lie outside
  }
  // With a tab height of 0 there is no strip, and the page takes the whole pager, margins
  // included.
  pager->TabSettings()->SetHeight(0);
  EXPECT_EQ(pager->Pages(0)->BoundsRect(), fw::Rect(0, 0, 300, 200));
}

TEST_F(SmoothTabPagerTest, TheMainWindowsTabsAndTabsSizedByTheirCaptions) {
  TVxSmoothTabPager* pager = MakePager({true, false, false, true, false, false, false, false},
                                       fw::Rect(0, 0, 600, 300));
  pager->SetTabPosition(tpTopLeft);
  pager->TabSettings()->SetHeight(45);
  pager->TabSettings()->SetWidth(146);
  // The first tab spans 5 to 5 + 146 = 151, and after the gap of 4 the next spans 155 to 301. The
  // two hidden pages between them take no room.
  EXPECT_EQ(pager->GetTabRect(0), fw::Rect(5, 4, 151, 49));
  EXPECT_EQ(pager->GetTabRect(3), fw::Rect(155, 4, 301, 49));

  // A width of 0 switches from fixed tabs to tabs measured by their captions.
  pager->TabSettings()->SetWidth(0);
  pager->Pages(0)->SetCaption("A");
  pager->Pages(3)->SetCaption("A much longer caption");
  const auto measured = [&](TVxSmoothTabPage* page) {
    HDC dc = CreateCompatibleDC(nullptr);
    // The text is measured with the tab's own font, since another font would give other widths.
    // The old font goes back into the device context before that is deleted.
    HGDIOBJ old = SelectObject(dc, page->TabAppearance()->Appearance()->Font()->Handle());
    RECT r{0, 0, 1000, 100};
    const std::string caption = page->Caption();
    DrawTextA(dc, caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteDC(dc);
    // A tab is 18 wider than its text: 4 at each end and 10 more.
    return 4 + (r.right - r.left) + 10 + 4;
  };
  const int first = measured(pager->Pages(0));
  const int second = measured(pager->Pages(3));
  // If both captions were equally wide, the checks below could not tell whether each tab uses its
  // own text.
  ASSERT_LT(first, second);
  EXPECT_EQ(pager->GetTabRect(0), fw::Rect(5, 4, 5 + first, 49));
  EXPECT_EQ(pager->GetTabRect(3), fw::Rect(5 + first + 4, 4, 5 + first + 4 + second, 49));
}

TEST_F(SmoothTabPagerTest, NoVisibleTabMeansNoRectanglesNoHitsAndNoArrowMoves) {
  TVxSmoothTabPager* pager = MakePager({false, false});
  pager->SetActivePage(pager->Pages(0));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(pager->GetTabRect(i), kNoTab);
  EXPECT_EQ(pager->TabAtPos(10, 10), -1);
  // The search for the next tab has to end even though no page qualifies, and the active page
  // stays.
  pager->SelectNextPage(true);
  EXPECT_EQ(pager->ActivePageIndex(), 0);
}

TEST_F(SmoothTabPagerTest, PageSwitchesAskFirstHideTheOldPageThenShowTheNewOne) {
  TVxSmoothTabPager* pager = MakePager({true, true, false});
  Record(pager);
  EXPECT_EQ(pager->ActivePage(), nullptr);  // pages added without a selection stay hidden
  pager->SetActivePage(pager->Pages(0));
  // Nothing was shown before, so the old index is -1 and there is no hide event.
  EXPECT_EQ(log_, (std::vector<std::string>{"changing -1>0", "show Page 0", "change"}));
  log_.clear();
  pager->SetActivePage(pager->Pages(1));
  EXPECT_EQ(log_, (std::vector<std::string>{"changing 0>1", "hide Page 0", "show Page 1", "change"}));
  EXPECT_FALSE(pager->Pages(0)->Visible());
  EXPECT_TRUE(pager->Pages(1)->Visible());

  log_.clear();
  pager->SetActivePage(pager->Pages(1));  // already active
  // A null page is ignored: it neither clears the selection nor asks for permission.
  pager->SetActivePage(nullptr);
  TVxSmoothTabPager* other = MakePager({true});
  pager->SetActivePage(other->Pages(0));  // a foreign page
  EXPECT_TRUE(log_.empty());

  // A page without a tab can be shown by the program, with both events.
  pager->SetActivePage(pager->Pages(2));
  EXPECT_EQ(log_, (std::vector<std::string>{"changing 1>2", "hide Page 1", "show Page 2", "change"}));
  EXPECT_EQ(pager->ActivePage(), pager->Pages(2));

  log_.clear();
  // The handlers are replaced by ones that refuse. After a refusal nothing may have been hidden or
  // shown, so the question is the only entry.
  Record(pager, false);
  pager->SetActivePage(pager->Pages(0));
  EXPECT_EQ(log_, (std::vector<std::string>{"changing 2>0"}));
  EXPECT_EQ(pager->ActivePageIndex(), 2);
  EXPECT_TRUE(pager->Pages(2)->Visible());
  EXPECT_FALSE(pager->Pages(0)->Visible());
}

TEST_F(SmoothTabPagerTest, APagerLoadingWithItsFormSwitchesSilently) {
  // The form enters its loading state before the pager is created, so the pager is built as part
  // of that load. This is why MakePager is not used.
  fw::BeginLoading(Form());
  auto* pager = fw::Create<TVxSmoothTabPager>(Form());
  pager->SetParent(Form());
  for (int i = 0; i < 2; ++i) {
    auto* page = fw::Create<TVxSmoothTabPage>(Form());
    page->SetCaption("Page " + std::to_string(i));
    page->SetTabPager(pager);
  }
  Record(pager);
  pager->SetActivePage(pager->Pages(1));
  // The page is shown as usual, but the pager neither asks nor reports a change while loading.
  EXPECT_EQ(log_, (std::vector<std::string>{"show Page 1"}));
  fw::EndLoading(Form());
  pager->SetActivePage(pager->Pages(0));
  EXPECT_EQ(Count("changing 1>0"), 1);
  EXPECT_EQ(Count("change"), 1);
}

TEST_F(SmoothTabPagerTest, ClicksSwitchToEnabledTabsAndOnlyPressTheActiveOne) {
  TVxSmoothTabPager* pager = MakePager({true, true, true});
  // With the tabs at the top left, they span 5 to 55, 59 to 109 and 113 to 163, and rows 4 to 24.
  // X values of 10, 60 and 120 therefore hit tabs 0, 1 and 2.
  pager->SetTabPosition(tpTopLeft);
  pager->SetActivePage(pager->Pages(0));
  pager->Pages(2)->SetTabEnabled(false);
  Record(pager);
  // Pressing the active tab marks it as down without asking to change the page; the release clears
  // the mark.
  pager->MouseDown(fw::mbLeft, fw::TShiftState{}, 10, 10);  // the active tab
  EXPECT_EQ(pager->DownIndex(), 0);
  EXPECT_TRUE(log_.empty());
  pager->MouseUp(fw::mbLeft, fw::TShiftState{}, 10, 10);
  EXPECT_EQ(pager->DownIndex(), -1);
  pager->MouseDown(fw::mbLeft, fw::TShiftState{}, 120, 10);  // disabled
  EXPECT_TRUE(log_.empty());
  pager->MouseDown(fw::mbLeft, fw::TShiftState{}, 60, 10);
  EXPECT_EQ(pager->ActivePageIndex(), 1);
  EXPECT_EQ(Count("changing 0>1"), 1);
  // X = 200 is past the last tab, which ends at 163, so the mark left by the press before is
  // cleared.
  pager->MouseDown(fw::mbLeft, fw::TShiftState{}, 200, 10);  // in the band, on no tab
  EXPECT_EQ(pager->DownIndex(), -1);

  pager->MouseMove(fw::TShiftState{}, 10, 10);
  EXPECT_EQ(pager->HotIndex(), 0);
  pager->MouseMove(fw::TShiftState{}, 120, 10);  // a disabled tab never becomes hot
  EXPECT_EQ(pager->HotIndex(), -1);
}

// A form may hand the focus on while it learns that the pager took it (before the pager hears of its entry):
// the pager then draws no focus outline, and there is one focused control with one outline.
TEST_F(SmoothTabPagerTest, TheFocusOutlineFollowsWhereTheFocusIs) {
  TVxSmoothTabPager* pager = MakePager({true, true});
  pager->SetTabPosition(tpTopLeft);
  pager->SetTabStop(true);
  auto* other = Make<fw::TEdit>(fw::Rect(10, 250, 100, 270));
  Form()->Show();
  // The keyboard focus belongs to the active window, so the form is brought to the front before
  // the edit takes the focus.
  SetForegroundWindow(Form()->Handle());
  SetActiveWindow(Form()->Handle());
  other->SetFocus();
  ASSERT_TRUE(WaitForFocus(other->Handle()));
  pager->SetActivePage(pager->Pages(0));
  // The active tab as painted.
  const auto outline = [pager] {
    // The copied area of 60 x 30 pixels covers the first tab, which spans 5 to 55 and 4 to 24.
    // Comparing whole pictures avoids having to know where the outline is drawn.
    testing::MemoryBitmap picture(pager->Width(), pager->Height());
    pager->PaintTo(picture.DC(), 0, 0);
    std::vector<fw::TColor> tab;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 60; ++x) tab.push_back(picture.Pixel(x, y));
    }
    return tab;
  };
  // This picture without focus is the reference for the later comparisons.
  const std::vector<fw::TColor> without = outline();
  pager->SetFocus();
  ProcessMessages();
  // The outline must make a visible difference here, or the final comparison would succeed without
  // proving anything.
  ASSERT_NE(outline(), without);  // the outline of a pager that has the focus
  other->SetFocus();
  ProcessMessages();
  ASSERT_EQ(outline(), without);

  bool handOn = true;
  const fw::TControl::TWndMethod formMessages = [this](fw::TMessage& m) { Form()->WndProc(m); };
  // The form handles each message normally first and only then passes the focus on. The focus thus
  // moves away while the pager is still in the middle of receiving it.
  Form()->SetWindowProc([&](fw::TMessage& m) {
    formMessages(m);
    // The message carries the control that took the focus. The test for the pager keeps the edit's
    // own arrival from triggering another transfer.
    if (m.Msg == fw::CM_FOCUSCHANGED && handOn && reinterpret_cast<fw::TWinControl*>(m.LParam) == pager) {
      other->SetFocus();
    }
  });
  PostClick(pager->Handle(), 20, 10);  // on the active tab
  handOn = false;
  // The replaced handler refers to local variables of this test, so it is removed before they go
  // out of scope.
  Form()->SetWindowProc(nullptr);
  EXPECT_EQ(GetFocus(), other->Handle());
  EXPECT_EQ(outline(), without) << "an outline on the pager while the edit has the focus";
}

TEST_F(SmoothTabPagerTest, ArrowKeysCycleThroughVisibleEnabledTabs) {
  TVxSmoothTabPager* pager = MakePager({true, false, true, true, true});
  pager->Pages(3)->SetTabEnabled(false);
  pager->SetActivePage(pager->Pages(0));
  struct Step {
    WPARAM key;
    int expected;
  };
  // Tab 1 is hidden and tab 3 disabled, which leaves 0, 2 and 4. Right and Down go forward and
  // wrap from 4 to 0; Left and Up go backward and wrap from 0 to 4.
  const Step steps[] = {{VK_RIGHT, 2}, {VK_DOWN, 4}, {VK_RIGHT, 0}, {VK_LEFT, 4}, {VK_UP, 2}, {VK_LEFT, 0}};
  for (const Step& s : steps) {
    pager->Perform(WM_KEYDOWN, s.key);
    EXPECT_EQ(pager->ActivePageIndex(), s.expected) << s.key;
  }
  // By asking for the arrow keys here, the control keeps a dialog from using them to move between
  // controls.
  EXPECT_EQ(pager->Perform(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(SmoothTabPagerTest, AcceleratorsChooseTheFirstMatchingVisibleTab) {
  TVxSmoothTabPager* pager = MakePager({true, true, true, false});
  pager->Pages(0)->SetCaption("&Alpha");
  pager->Pages(1)->SetCaption("&Beta");
  pager->Pages(2)->SetCaption("&Bravo");
  pager->Pages(3)->SetCaption("&Gamma");
  pager->Pages(1)->SetTabEnabled(false);  // not consulted for accelerators
  pager->SetActivePage(pager->Pages(0));
  Form()->Show();
  // Both "&Beta" and "&Bravo" match the lower-case letter. The lower index wins although its tab
  // is disabled, and the result 1 marks the key as handled.
  EXPECT_EQ(pager->Perform(fw::CM_DIALOGCHAR, 'b'), 1);
  EXPECT_EQ(pager->ActivePageIndex(), 1);
  EXPECT_EQ(pager->Perform(fw::CM_DIALOGCHAR, 'g'), 0);  // its tab is hidden
  EXPECT_EQ(pager->ActivePageIndex(), 1);
  // "&Alpha" would match and is not the active page, so the result 0 is due to the hidden pager
  // alone.
  pager->SetVisible(false);  // a pager that cannot take the focus ignores accelerators
  EXPECT_EQ(pager->Perform(fw::CM_DIALOGCHAR, 'a'), 0);
  EXPECT_EQ(pager->ActivePageIndex(), 1);
}

TEST_F(SmoothTabPagerTest, RemovingAndMovingPagesFireEventsOnlyWhenTheShownPageChanges) {
  enum Op { kRemove, kMove };
  // For a removal, a is the index to remove and b is unused; for a move, they are the old and the
  // new index. When the active page goes, the page that slides into its place follows, even one
  // without a tab (Page 2 in the third case). When it was the last page, the choice wraps to the
  // first page with a visible tab, which is Page 1 as Page 0 has none.
  struct Case {
    const char* name;
    std::vector<bool> tabs;
    int active;
    Op op;
    int a, b;
    const char* expectedActive;  // caption, or "" for none
    int changes;                 // OnChanging, OnChange and OnHide each
    int moved;
  };
  const Case cases[] = {
      {"remove before the active page", {true, true, true, true}, 1, kRemove, 0, 0, "Page 1", 0, 0},
      {"remove after the active page", {true, true, true, true}, 1, kRemove, 3, 0, "Page 1", 0, 0},
      {"remove the active page", {true, true, false, true}, 1, kRemove, 1, 0, "Page 2", 1, 0},
      {"remove the last, active page", {false, true, true, true}, 3, kRemove, 3, 0, "Page 1", 1, 0},
      {"remove the only page with a tab", {false, false, true}, 2, kRemove, 2, 0, "", 0, 0},
      {"move the active tab", {true, true, true, true}, 1, kMove, 1, 3, "Page 1", 0, 1},
      {"move another tab across it", {true, true, true, true}, 1, kMove, 0, 2, "Page 1", 0, 1},
      {"move outside the list", {true, true, true, true}, 1, kMove, 0, 4, "Page 1", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVxSmoothTabPager* pager = MakePager(c.tabs);
    pager->SetActivePage(pager->Pages(c.active));
    // Recording starts after the first activation, so its events do not count towards the case.
    Record(pager);
    // The pointer is fetched first because the index refers to another page, or to none, once the
    // page is removed.
    TVxSmoothTabPage* removed = c.op == kRemove ? pager->Pages(c.a) : nullptr;
    if (c.op == kRemove) {
      pager->RemovePage(removed);
      EXPECT_EQ(removed->TabPager(), nullptr);
      EXPECT_EQ(pager->IndexOfPage(removed), -1);
    } else {
      pager->MoveTab(c.a, c.b);
    }
    TVxSmoothTabPage* active = pager->ActivePage();
    EXPECT_EQ(active != nullptr ? active->Caption() : std::string(), c.expectedActive);
    if (active != nullptr) {
      EXPECT_TRUE(active->Visible());
      // The active index has to follow the page: when tab 0 moves to position 2, Page 1 slides
      // from index 1 to 0 but stays active.
      EXPECT_EQ(pager->Pages(pager->ActivePageIndex()), active);
    } else {
      EXPECT_EQ(pager->ActivePageIndex(), -1);
    }
    // One expected number serves three events, because a change forced by removing the shown page
    // asks, hides and reports once each. If no page is left to follow, none of the three is
    // raised.
    EXPECT_EQ(Count("changing"), c.changes);
    EXPECT_EQ(Count("change"), c.changes);
    EXPECT_EQ(Count("hide"), c.changes);
    EXPECT_EQ(Count("moved"), c.moved);
    // The log belongs to the fixture and would carry its entries into the next case.
    log_.clear();
  }
}

TEST_F(SmoothTabPagerTest, ThePageListRefusesBadIndexesAndPagersRefuseAPagerAsParent) {
  TVxSmoothTabPager* pager = MakePager({true, true});
  // The message text is part of the check, so the exception is caught by hand. FAIL ends the test
  // if none arrives.
  try {
    pager->Pages(2);
    FAIL() << "no error";
  } catch (const fw::Exception& e) {
    EXPECT_STREQ(e.what(), "Index out of bounds in list read access");
  }
  EXPECT_THROW(pager->Pages(-1), fw::EListError);
  TVxSmoothTabPager* inner = MakePager({true});
  try {
    inner->SetParent(pager);
    FAIL() << "no error";
  } catch (const fw::Exception& e) {
    EXPECT_STREQ(e.what(), "Invalid Parent");
  }
  // The refused call must leave the old parent in place.
  EXPECT_EQ(inner->Parent(), Form());
  inner->SetParent(pager->Pages(0));  // on a page of a pager is fine
  EXPECT_EQ(inner->Parent(), pager->Pages(0));
}

TEST_F(SmoothTabPagerTest, APageMadeAtRunTimeLooksLikeTheFormerLastPage) {
  TVxSmoothTabPager* pager = MakePager({true});
  TVxSmoothTabPage* first = pager->Pages(0);
  EXPECT_EQ(first->TabAppearance()->Color(), fw::TColor(0xC0C0C0));  // the first keeps its defaults
  // These values differ from the defaults, so finding them on the added page shows that they were
  // copied from here.
  first->TabAppearance()->SetColor(fw::clLime);
  first->TabAppearance()->SetShadow(true);
  first->PageAppearance()->SetColor(fw::clBlue);
  auto* added = fw::Create<TVxSmoothTabPage>(Form());
  // The look is taken over when the page joins the pager, from the page that was last at that
  // moment. The page also gets its parent and its bounds in this step.
  added->SetTabPager(pager);
  EXPECT_EQ(added->TabAppearance()->Color(), fw::clLime);
  EXPECT_TRUE(added->TabAppearance()->Shadow());
  EXPECT_EQ(added->PageAppearance()->Color(), fw::clBlue);
  EXPECT_EQ(added->Parent(), pager);
  EXPECT_EQ(added->BoundsRect(), pager->GetPageRect());
}

TEST_F(SmoothTabPagerTest, PagesMoveInTheTabOrderAndToOtherPagers) {
  TVxSmoothTabPager* pager = MakePager({true, true, true});
  TVxSmoothTabPage* page = pager->Pages(0);
  pager->SetActivePage(page);
  // The order becomes Page 1, Page 2, Page 0. The active page is remembered as a page and not as
  // an index, so it stays active.
  page->SetPageIndex(2);
  EXPECT_EQ(page->PageIndex(), 2);
  EXPECT_EQ(pager->ActivePage(), page);
  page->SetPageIndex(3);  // outside the list
  page->SetPageIndex(-1);
  EXPECT_EQ(page->PageIndex(), 2);

  // Dropped on another page of its pager, the page takes that page's place.
  page->SetParent(pager->Pages(0));
  // The page given as parent serves only to find the new position; the real parent remains the
  // pager.
  EXPECT_EQ(page->PageIndex(), 0);
  EXPECT_EQ(page->Parent(), pager);

  TVxSmoothTabPager* other = MakePager({true});
  // A pager as parent appends the page: the other pager already has one, so the index is 1. The
  // first pager drops from three pages to two.
  page->SetParent(other);
  EXPECT_EQ(page->TabPager(), other);
  EXPECT_EQ(page->PageIndex(), 1);
  EXPECT_EQ(pager->PageCount(), 2);
  EXPECT_EQ(pager->IndexOfPage(page), -1);
  page->SetParent(pager->Pages(1));  // a page of the first pager: back there, in that page's place
  EXPECT_EQ(page->TabPager(), pager);
  EXPECT_EQ(page->PageIndex(), 1);

  // Without a pager the page has no parent and no index, but the form still owns it.
  page->SetTabPager(nullptr);
  EXPECT_EQ(page->Parent(), nullptr);
  EXPECT_EQ(page->PageIndex(), -1);
}

TEST_F(SmoothTabPagerTest, TheSixteenPresetsOfThePagerItsPagesAndTheirTabs) {
  // The first three colours belong to the pager, the next four to the tabs and the last two to the
  // page area. Style 8 has no row and is checked after the loop.
  struct Preset {
    int style;
    fw::TColor pagerColor, pagerColorTo, pagerBorder, tabColor, tabDown, tabBevelDown, tabHot, pageColor, pageMirror;
  };
  constexpr fw::TColor N = fw::clNone;
  const Preset presets[] = {
      {0, 0xFCE1CB, 0xE0A57D, 0x962D00, 0xE3B28D, 0xAAD9FF, 0x962D00, 0xFFFFFF, 0xFCE1CB, N},
      {1, 0xECE2E1, 0xB39698, 0x947C7C, 0xECE2E1, 0xAAD9FF, 0x927476, 0xFFFFFF, 0xECE2E1, N},
      {2, 0xCFF0EA, 0x8CC0B1, 0x588060, 0xCFF0EA, 0xAAD9FF, 0x447A63, 0xFFFFFF, 0xCFF0EA, N},
      {3, 0xFFFFFF, 0xC9D1D5, 0x808080, 0xFFFFFF, 0xAAD9FF, 0xC9D1D5, 0xFFFFFF, 0xFFFFFF, N},
      {4, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFEFE3, 0xAAD9FF, 0xFDEADA, 0xFFFFFF, 0xF3E5DA, 0xEDD9C8},
      {5, 0xF9F8F8, 0xE4E2DF, 0x000000, 0xF9F8F8, 0xAAD9FF, 0x6E6E6D, 0xFFFFFF, 0xE0DBD7, 0xC6BCB5},
      {6, 0xFFFFFF, fw::clBtnFace, 0x000000, 0xFFFFFF, 0xAAD9FF, 0xB9D8DC, 0xFFFFFF, 0xFFFFFF, N},
      {7, 0xF5F9FA, 0xA8C0C0, 0x962D00, 0xF5F9FA, 0xAAD9FF, 0x828F92, 0xFFFFFF, 0xF5F9FA, N},
      {9, 0xFAEEEB, 0xE5DBD7, 0x000000, 0xFAEEEB, 0xAAD9FF, 0xE7DCD5, 0xFFFFFF, 0xF8F4F1, 0xE8DED9},
      {10, 0xFFFDF9, 0xFFFAF0, 0xFCF2DA, 0xFFFDF9, 0xF7DAA2, 0xFFFDF9, 0xFFFFFF, 0xFFFDF9, 0xFEF9F0},
      {11, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFCEBDC, 0xFCEBDC, 0xFDFBFA, 0xFFFFFF, 0xFCEBDC, N},
      {12, fw::clBtnFace, fw::clBtnFace, 0x808080, 0xC0C0C0, fw::clHighlight, 0xC0C0C0, 0xFFFFFF, fw::clBtnFace, N},
      {13, 0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0xFDFAF8, 0xF0DAC7, 0xC7B29F, 0xF2EBE4, 0xFDF6EF, N},
      {14, 0xFFFFFF, 0xEDE5E0, 0xD2CDC8, 0xF9EFE4, 0xFFFFFF, 0xD2CDC8, 0xFFFFFF, 0xFFFFFF, N},
      {15, 0xBFBFBF, 0x919191, 0x6D6D6D, 0x828282, 0xC9C9C9, 0x6D6D6D, 0x949494, 0xBFBFBF, N},
  };
  // The second page has no visible tab, which lets the loop below confirm that presets reach
  // hidden tabs too.
  TVxSmoothTabPager* pager = MakePager({true, false});
  for (const Preset& p : presets) {
    SCOPED_TRACE(p.style);
    pager->ApplyStyleColors(TControlFaceColors{});  // a colour record first: the preset clears its flag
    pager->ApplyStyle(p.style);
    EXPECT_EQ(pager->Fill()->Color(), p.pagerColor);
    EXPECT_EQ(pager->Fill()->ColorTo(), p.pagerColorTo);
    EXPECT_EQ(pager->Fill()->BorderColor(), p.pagerBorder);
    EXPECT_EQ(pager->Fill()->GradientMirrorType(), p.style == 12 ? gtSolid : gtVertical);
    for (int i = 0; i < pager->PageCount(); ++i) {
      TVxSmoothTabPage* page = pager->Pages(i);
      TVxSmoothTabAppearance* tab = page->TabAppearance();
      EXPECT_FALSE(page->HasColorRecord());
      EXPECT_FALSE(tab->Appearance()->SimpleLayout());
      EXPECT_EQ(tab->Color(), p.tabColor);
      EXPECT_EQ(tab->ColorDown(), p.tabDown);
      // The pressed and the selected state share one expected value, for the fill here and for the
      // bevel below.
      EXPECT_EQ(tab->ColorSelected(), p.tabDown);
      EXPECT_EQ(tab->BevelColorDown(), p.tabBevelDown);
      EXPECT_EQ(tab->BevelColorSelected(), p.tabBevelDown);
      EXPECT_EQ(tab->ColorHot(), p.tabHot);
      EXPECT_EQ(page->PageAppearance()->Color(), p.pageColor);
      EXPECT_EQ(page->PageAppearance()->ColorMirror(), p.pageMirror);
    }
    // The mirror gradient goes back to solid so that the next preset has to set the vertical one
    // itself.
    pager->Fill()->SetGradientMirrorType(gtSolid);
  }
  // Style 8 keeps every fill colour; of the tab colours only the hot colour goes back to white.
  pager->ApplyStyle(4);
  TVxSmoothTabAppearance* tab = pager->Pages(0)->TabAppearance();
  tab->SetColorHot(fw::clRed);
  // The colour record turns on the flag and the simple layout, which style 8 must turn off again.
  // It comes before the lime colours because it would overwrite them.
  pager->ApplyStyleColors(TControlFaceColors{});
  pager->Fill()->SetColor(fw::clLime);
  tab->SetColor(fw::clLime);
  pager->ApplyStyle(8);
  EXPECT_EQ(pager->Fill()->Color(), fw::clLime);
  EXPECT_EQ(tab->Color(), fw::clLime);
  EXPECT_EQ(tab->ColorHot(), fw::TColor(0xFFFFFF));
  EXPECT_FALSE(pager->Pages(0)->HasColorRecord());
  EXPECT_FALSE(tab->Appearance()->SimpleLayout());
}

TEST_F(SmoothTabPagerTest, AColourRecordPaintsThePagerWithTheSecondColoursAndThePagesWithTheOthers) {
  TVxSmoothTabPager* pager = MakePager({true});
  // Each field has a different value, so a mix-up between states, or between fill, border and
  // text, fails the comparison. The tens digit marks the state and the last digit the kind of
  // colour.
  TControlFaceColors colors;
  colors.NormalFill = 0x000001;
  colors.NormalBorder = 0x000002;
  colors.NormalText = 0x000003;
  colors.HeaderFill = 0x000011;
  colors.HeaderBorder = 0x000012;
  colors.DownFill = 0x000021;
  colors.DownText = 0x000023;
  colors.HotFill = 0x000031;
  colors.HotText = 0x000033;
  colors.DisabledFill = 0x000041;
  colors.DisabledText = 0x000043;
  pager->ApplyStyleColors(colors);
  TGDIPFill* fill = pager->Fill();
  // All four gradient colours receive the same value, which makes the pager's face a flat area.
  for (fw::TColor c : {fill->Color(), fill->ColorTo(), fill->ColorMirror(), fill->ColorMirrorTo()}) {
    EXPECT_EQ(c, colors.HeaderFill);
  }
  EXPECT_EQ(fill->BorderColor(), colors.HeaderBorder);
  TVxSmoothTabPage* page = pager->Pages(0);
  TVxSmoothTabAppearance* tab = page->TabAppearance();
  EXPECT_TRUE(page->HasColorRecord());
  EXPECT_TRUE(tab->Appearance()->SimpleLayout());
  EXPECT_EQ(page->PageAppearance()->ColorMirrorTo(), colors.NormalFill);
  EXPECT_EQ(page->PageAppearance()->BorderColor(), colors.NormalBorder);
  EXPECT_EQ(tab->Appearance()->Font()->Color(), colors.NormalText);
  // Each pair holds the colour found and the field it must come from. The bevel takes the same
  // colour as the fill of its state.
  const std::pair<fw::TColor, fw::TColor> pairs[] = {
      {tab->Color(), colors.NormalFill},          {tab->BevelColor(), colors.NormalFill},
      {tab->ColorSelected(), colors.DownFill},    {tab->BevelColorDown(), colors.DownFill},
      {tab->ColorHot(), colors.HotFill},          {tab->BevelColorHot(), colors.HotFill},
      {tab->ColorDisabled(), colors.DisabledFill}, {tab->ColorTextHot(), colors.HotText},
      {tab->ColorTextSelected(), colors.DownText}, {tab->ColorTextDisabled(), colors.DisabledText},
  };
  for (const auto& [got, wanted] : pairs) EXPECT_EQ(got, wanted);
}

TEST_F(SmoothTabPagerTest, EveryTabColourChangeIsReportedOnce) {
  TVxSmoothTabAppearance look;
  int changes = 0;
  look.OnChange = [&](fw::TObject*) { ++changes; };
  look.SetColorTextHot(fw::clRed);
  // Setting the same colour again is not a change and must not be reported.
  look.SetColorTextHot(fw::clRed);
  look.SetColor(fw::clRed);
  // The status and the button appearance are objects of their own, yet their changes arrive at the
  // outer OnChange. With the two colour changes that makes four.
  look.Status()->SetVisible(true);
  look.Appearance()->SetSpacing(9);
  EXPECT_EQ(changes, 4);
  TVxSmoothTabAppearance copy;
  copy.OnChange = [&](fw::TObject*) { ++changes; };
  // Assign copies the colours and the nested objects but reports once, raising the shared counter
  // from 4 to 5.
  copy.Assign(&look);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(copy.ColorTextHot(), fw::clRed);
  EXPECT_TRUE(copy.Status()->Visible());
  EXPECT_EQ(copy.Appearance()->Spacing(), 9);
}

TEST_F(SmoothTabPagerTest, DraggingTheActiveTabOntoAnotherMovesIt) {
  TVxSmoothTabPager* pager = MakePager({true, true, true});
  pager->SetTabPosition(tpTopLeft);
  pager->SetTabReorder(true);
  TVxSmoothTabPage* first = pager->Pages(0);
  pager->SetActivePage(first);
  Record(pager);
  bool accept = true;
  // X = 120 lies on the third tab, which spans 113 to 163, and the source is the pager itself, so
  // a drop is possible.
  pager->DragOver(pager, 120, 10, fw::dsDragMove, accept);
  EXPECT_TRUE(accept);
  // The same point is refused when the drag comes from another object.
  pager->DragOver(Form(), 120, 10, fw::dsDragMove, accept);
  EXPECT_FALSE(accept);
  // At X = 200 there is no tab to drop on.
  pager->DragOver(pager, 200, 10, fw::dsDragMove, accept);
  EXPECT_FALSE(accept);
  pager->DragDrop(pager, 120, 10);
  EXPECT_EQ(first->PageIndex(), 2);
  EXPECT_EQ(pager->ActivePage(), first);
  // Moving the active tab is reported as a move and not as a page change: its page is neither
  // hidden nor shown again.
  EXPECT_EQ(log_, (std::vector<std::string>{"moved 0>2"}));
}

// The main window's pager: eight pages, two with tabs, painting over a red form when transparent.
TEST_F(SmoothTabPagerTest, ATransparentPagerPaintsItsTabsOverItsParent) {
  Form()->SetColor(fw::clRed);
  TVxSmoothTabPager* pager = MakePager({true, false, false, true, false, false, false, false},
                                       fw::Rect(0, 0, 400, 200));
  pager->SetTabPosition(tpTopLeft);
  // Tabs of 146 x 45 span columns 5 to 151 and 155 to 301, and rows 4 to 49. The pixels read below
  // are chosen from these numbers.
  pager->TabSettings()->SetHeight(45);
  pager->TabSettings()->SetWidth(146);
  TGDIPFill* fill = pager->Fill();
  fill->SetGradientType(gtSolid);
  fill->SetColor(fw::clBlue);
  fill->SetBorderColor(fw::clNone);
  for (int i = 0; i < pager->PageCount(); ++i) {
    // Solid fills without borders and the simple layout give even areas, so single pixels can be
    // compared exactly. The selected colour is set as well because the first tab is painted as the
    // active one.
    TVxSmoothTabPage* page = pager->Pages(i);
    page->PageAppearance()->SetGradientType(gtSolid);
    page->PageAppearance()->SetColor(fw::clLime);
    page->PageAppearance()->SetBorderColor(fw::clNone);
    page->TabAppearance()->SetColor(fw::clLime);
    page->TabAppearance()->SetColorSelected(fw::clLime);
    page->TabAppearance()->Appearance()->SetSimpleLayout(true);
  }
  pager->SetActivePage(pager->Pages(0));
  pager->SetTransparent(true);

  testing::MemoryBitmap bitmap(400, 200);
  // White is not used by the form, the pager or the pages, so a point that was not painted would
  // be noticed.
  bitmap.Fill(fw::clWhite);
  pager->PaintTo(bitmap.DC(), 0, 0);
  EXPECT_EQ(bitmap.Pixel(350, 10), fw::clRed);    // the band beside the tabs shows the form
  EXPECT_EQ(bitmap.Pixel(78, 25), fw::clLime);   // inside the first tab
  EXPECT_EQ(bitmap.Pixel(228, 25), fw::clLime);  // inside the second (the fourth page's)
  EXPECT_EQ(bitmap.Pixel(200, 120), fw::clLime);  // the active page
  EXPECT_EQ(bitmap.Pixel(153, 25), fw::clRed);    // between the two tabs

  // Now the pager paints its own blue where the red form was visible, while the tab keeps its
  // colour.
  pager->SetTransparent(false);
  bitmap.Fill(fw::clWhite);
  pager->PaintTo(bitmap.DC(), 0, 0);
  EXPECT_EQ(bitmap.Pixel(350, 10), fw::clBlue);
  EXPECT_EQ(bitmap.Pixel(78, 25), fw::clLime);
}

}  // namespace
}  // namespace ui
