// The focus window around the edited cell, the balloon tooltip window with its settings, and the grid's
// notifications: the balloon's text request and a date picker's change.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/datetime.h"
#include "framework/rtl/ole.h"
#include "framework/services/cursorpos.h"
#include "framework/services/service.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/editing_grid_fixture.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/foundation/theme_notifier.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/windows/grid_focus_hook.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/view/focus_helper.h"
#include "ui/grid/view/grid_focus_window.h"

namespace ui::testing {
namespace {

// The titles sent to tooltip windows of this thread, which the tooltip control keeps to itself.
struct SentTitle {
  // The window is kept with every recorded title so that BalloonTitle can tell a title sent to the
  // present balloon from one sent to a balloon since replaced.
  HWND window;
  int icon;
  std::string title;
};
// A hook procedure gets no argument of its own, so the running test's list is reached through this
// global. It is null outside a test, and RecordTitles then records nothing.
std::vector<SentTitle>* sentTitles = nullptr;
HHOOK titleHook = nullptr;

// Windows calls this before the receiving window's procedure sees a sent message. The text is
// copied into a std::string at once, because the pointer in lParam belongs to the sender and need
// not outlive the call.
LRESULT CALLBACK RecordTitles(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && sentTitles != nullptr && message->message == TTM_SETTITLEA) {
    sentTitles->push_back(SentTitle{message->hwnd, static_cast<int>(message->wParam),
                                    reinterpret_cast<const char*>(message->lParam)});
  }
  return CallNextHookEx(titleHook, code, wParam, lParam);
}

class GridFocusBalloonTest : public fw::testing::StdControlTest {
 protected:
  // The order matters: the list is in place before the hook starts, and the hook runs before a
  // test enables a balloon, so titles set while the balloon window is being made are caught too.
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
    grid_ = Make<HookGrid>(fw::TRect{10, 10, 380, 260});
    grid_->SetColCount(5);
    grid_->SetRowCount(6);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Handle();
    sentTitles = &titles_;
    // The hook covers this thread alone, which is why no module handle is needed. A tooltip window
    // of another thread would go unrecorded.
    titleHook = SetWindowsHookExA(WH_CALLWNDPROC, RecordTitles, nullptr, GetCurrentThreadId());
  }
  // Undoes SetUp backwards. The hook goes first, so that messages sent while the base class takes
  // its things down no longer reach titles_.
  void TearDown() override {
    UnhookWindowsHookEx(titleHook);
    sentTitles = nullptr;
    StdControlTest::TearDown();
    StopGridUnit();
  }

  void EditAt(int col, int row) {
    OpenCellEditor(grid_, col, row);
  }
  // The cell's rectangle on the screen.
  RECT ScreenCell(int col, int row) {
    const fw::TRect cell = grid_->CellRect(col, row);
    POINT topLeft{cell.Left, cell.Top};
    ClientToScreen(grid_->Handle(), &topLeft);
    return RECT{topLeft.x, topLeft.y, topLeft.x + cell.Width(), topLeft.y + cell.Height()};
  }
  // The frame's window rectangle reaches 4 px outside the cell and is 9 px larger.
  void ExpectFrameAround(HWND frame, int col, int row) {
    // The 9 px are not shared out evenly. A cell from x = 100 to 172 gives a window from 96 that
    // is 81 px wide, so it ends at 177: 4 px before the cell and 5 px after it.
    const RECT cell = ScreenCell(col, row);
    RECT window{};
    GetWindowRect(frame, &window);
    EXPECT_EQ(window.left, cell.left - 4);
    EXPECT_EQ(window.top, cell.top - 4);
    EXPECT_EQ(window.right - window.left, cell.right - cell.left + 9);
    EXPECT_EQ(window.bottom - window.top, cell.bottom - cell.top + 9);
  }
  // Sends the tooltip's text request as if the mouse were over the cell; the text pointer handed back.
  const char* RequestBalloonText(int col, int row) {
    // The real mouse stays where it is: the cursor position service answers with a point 3 px
    // inside the cell for as long as the double lives, which is until this method returns.
    const fw::TRect cell = grid_->CellRect(col, row);
    POINT mouse{cell.Left + 3, cell.Top + 3};
    ClientToScreen(grid_->Handle(), &mouse);
    const fw::ServiceDouble<POINT()> cursor(fw::CursorPos, [mouse] { return mouse; });
    // Zeroed, so lpszText stays null when the grid does not answer. The tests read a null result
    // as "no balloon".
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = grid_->Input().BalloonHandle();
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(grid_->Handle());
    info.hdr.code = TTN_NEEDTEXTA;
    SendMessageA(grid_->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText;
  }
  // The last title the balloon window was given, and its icon.
  std::string BalloonTitle(int& icon) {
    // With nothing recorded, icon keeps the caller's value; callers start it at -1 so that this
    // shows.
    if (titles_.empty()) return "(none)";
    EXPECT_EQ(titles_.back().window, grid_->Input().BalloonHandle());
    icon = titles_.back().icon;
    return titles_.back().title;
  }
  static int Delay(HWND tooltip, WPARAM which) {
    return static_cast<int>(SendMessageA(tooltip, TTM_GETDELAYTIME, which, 0));
  }

  HookGrid* grid_ = nullptr;
  std::vector<SentTitle> titles_;
};

TEST_F(GridFocusBalloonTest, TheFrameShowsAroundTheEditedCellFollowsTheFormAndGoesWithValidation) {
  // Must come before the edit: the helper starts switched off, which the next test relies on to
  // see no frame.
  grid_->FocusHelper()->Enabled = true;
  EditAt(2, 3);
  ASSERT_NE(grid_->Painter().FocusWindow(), nullptr);
  const HWND frame = grid_->Painter().FocusWindow()->Handle();
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_EQ(FocusWindowGrid(), grid_);
  EXPECT_TRUE(FocusWindowHookInstalled());
  const LONG_PTR style = GetWindowLongPtrA(frame, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrA(frame, GWL_EXSTYLE);
  // WS_CHILD is in the mask but not in the expected value, so this also checks that the frame is
  // no child window.
  EXPECT_EQ(style & (WS_POPUP | WS_DISABLED | WS_CHILD), WS_POPUP | WS_DISABLED);
  const LONG_PTR frameExStyles = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED;
  EXPECT_EQ(exStyle & frameExStyles, frameExStyles);
  ExpectFrameAround(frame, 2, 3);

  // Only a 4 px frame of the window is in its region.
  const RECT cell = ScreenCell(2, 3);
  const int width = cell.right - cell.left;
  const int height = cell.bottom - cell.top;
  // GetWindowRgn copies into a region that must exist already, hence the empty one. The copy
  // belongs to the test, which deletes it below.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(frame, region), ERROR);
  RECT box{};
  GetRgnBox(region, &box);
  EXPECT_EQ(box.right - box.left, width + 9);
  EXPECT_EQ(box.bottom - box.top, height + 9);
  // Region points count from the window's own corner. For a cell 72 px wide the window is 81 px
  // wide and the second point lies at x = 77, in the right-hand band; (4, 4) is the cell's first
  // pixel, which the frame must leave free.
  EXPECT_TRUE(PtInRegion(region, 1, 1));
  EXPECT_TRUE(PtInRegion(region, 4 + width + 1, 4 + height / 2));
  EXPECT_FALSE(PtInRegion(region, 4, 4));
  EXPECT_FALSE(PtInRegion(region, 4 + width / 2, 4 + height / 2));
  DeleteObject(region);

  // The thread hook keeps it on the cell while the form moves.
  Form()->SetBounds(60, 45, 400, 300);
  ExpectFrameAround(frame, 2, 3);

  ASSERT_TRUE(grid_->ValidateCell("new"));
  EXPECT_FALSE(IsWindowVisible(frame));
  EXPECT_EQ(FocusWindowGrid(), nullptr);
  EXPECT_FALSE(FocusWindowHookInstalled());
  RECT before{};
  // The hidden frame keeps its window, so its place can still be read. The form then goes from
  // left 60 to 5, and a frame still following it would shift by 55 px.
  GetWindowRect(frame, &before);
  Form()->SetBounds(5, 5, 400, 300);
  RECT after{};
  GetWindowRect(frame, &after);
  EXPECT_EQ(after.left, before.left);  // no longer owned, no longer moved

  // A second edit shows the frame again, and the hook follows it again.
  grid_->HideEditor();
  EditAt(1, 1);
  ASSERT_EQ(FocusWindowGrid(), grid_);
  ASSERT_TRUE(FocusWindowHookInstalled());
  Form()->SetBounds(30, 35, 400, 300);
  ExpectFrameAround(frame, 1, 1);

  // A grid freed while its frame shows leaves the hook nothing to call.
  grid_->Free();
  grid_ = nullptr;
  EXPECT_EQ(FocusWindowGrid(), nullptr);
  EXPECT_FALSE(FocusWindowHookInstalled());
  // Nothing is expected after this move; it has only to run through with the grid gone.
  Form()->SetBounds(20, 20, 400, 300);
}

TEST_F(GridFocusBalloonTest, WithTheFocusHelperOffNoFrameAppears) {
  // Copying a grid copies its focus helper's switch.
  auto* source = Make<TVxStringGrid>(fw::TRect{0, 0, 100, 100});
  source->FocusHelper()->Enabled = true;
  auto* copy = Make<TVxStringGrid>(fw::TRect{0, 0, 100, 100});
  copy->Assign(source);
  EXPECT_TRUE(copy->FocusHelper()->Enabled);
  // Turned the other way first, so that a setter doing nothing would leave the copy at true and
  // fail.
  source->FocusHelper()->Enabled = false;
  copy->SetFocusHelper(source->FocusHelper());
  EXPECT_FALSE(copy->FocusHelper()->Enabled);

  EditAt(2, 3);
  ASSERT_TRUE(grid_->Editing());
  ASSERT_NE(grid_->Painter().FocusWindow(), nullptr);
  // HandleAllocated is asked first because asking for the handle could itself make the window
  // whose absence is being checked.
  EXPECT_FALSE(grid_->Painter().FocusWindow()->HandleAllocated() &&
               IsWindowVisible(grid_->Painter().FocusWindow()->Handle()));
  EXPECT_EQ(FocusWindowGrid(), nullptr);
  // A non-text editor shows none either.
  grid_->HideCellEditor();
  grid_->HideEditor();
  grid_->OnGetEditorType = [](fw::TObject*, int, int, TEditorType& kind) { kind = edDataCheckBox; };
  EditAt(3, 2);
  EXPECT_FALSE(grid_->Painter().FocusWindow()->HandleAllocated() &&
               IsWindowVisible(grid_->Painter().FocusWindow()->Handle()));
}

TEST_F(GridFocusBalloonTest, TheBalloonWindowTakesItsDelaysAndTransparencyAndSwitchingMakesANewOne) {
  // The tooltip control's own initial delay, from a tooltip window of its own.
  HWND reference = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(reference, nullptr);
  // The expected delay is read from the system instead of written down, since it depends on the
  // machine's settings.
  const int systemInitial = Delay(reference, TTDT_INITIAL);
  DestroyWindow(reference);

  // The settings are made while no balloon window exists, so the window has to pick them up when
  // SetEnable makes it. Transparency counts the other way from alpha: 55 gives 255 - 55 = 200.
  TBalloonSettings* balloon = grid_->Balloon();
  balloon->SetReshowDelay(250);
  balloon->SetAutoHideDelay(4000);
  balloon->SetTransparency(55);
  balloon->SetEnable(true);
  const HWND first = grid_->Input().BalloonHandle();
  ASSERT_NE(first, nullptr);
  char className[64] = {};
  GetClassNameA(first, className, sizeof(className));
  EXPECT_EQ(lstrcmpiA(className, "Tooltips_Class32"), 0);
  EXPECT_EQ(GetWindowLongPtrA(first, GWL_STYLE) & 0x43, 0x43);
  EXPECT_NE(GetWindowLongPtrA(first, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // No initial delay was set, so the control's own must have been left alone.
  EXPECT_EQ(Delay(first, TTDT_INITIAL), systemInitial);
  EXPECT_EQ(Delay(first, TTDT_RESHOW), 250);
  EXPECT_EQ(Delay(first, TTDT_AUTOPOP), 4000);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(first, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 200);
  EXPECT_NE(flags & LWA_ALPHA, 0u);

  // The grid is the one tool, its text asked for; the title and the icon are set.
  ASSERT_EQ(SendMessageA(first, TTM_GETTOOLCOUNT, 0, 0), 1);
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  ASSERT_TRUE(SendMessageA(first, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
  // With TTF_IDISHWND the tool's id is a window handle, so hwnd and uId both name the grid: it is
  // the tool and also receives the text requests.
  EXPECT_EQ(tool.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
  EXPECT_EQ(tool.hwnd, grid_->Handle());
  EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(grid_->Handle()));
  int icon = -1;
  EXPECT_EQ(BalloonTitle(icon), "ToolTipText");
  EXPECT_EQ(icon, 3);

  balloon->SetEnable(false);
  EXPECT_EQ(grid_->Input().BalloonHandle(), nullptr);
  EXPECT_FALSE(IsWindow(first));
  // Changed while the balloon is off, so these reach the second window only through its making. A
  // transparency of 0 must leave out the layered style altogether.
  balloon->SetInitialDelay(300);
  balloon->SetTransparency(0);
  balloon->SetEnable(true);
  const HWND second = grid_->Input().BalloonHandle();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(IsWindow(second));
  EXPECT_EQ(Delay(second, TTDT_INITIAL), 300);
  EXPECT_EQ(GetWindowLongPtrA(second, GWL_EXSTYLE) & WS_EX_LAYERED, 0);

  // A grid whose window comes later makes its balloon with it; freeing the grid destroys it.
  auto* later = Make<HookGrid>(fw::TRect{0, 0, 100, 100});
  later->Balloon()->SetEnable(true);
  later->Handle();
  const HWND laterBalloon = later->Input().BalloonHandle();
  ASSERT_NE(laterBalloon, nullptr);
  later->Free();
  EXPECT_FALSE(IsWindow(laterBalloon));
}

// Whether the system takes the window for a drop target: a second registration is refused then.
bool IsDropTarget(TVxStringGrid* grid) {
  // There is no call that asks for a window's drop target, so a registration is tried. If it
  // succeeds the window had none, and it is revoked to leave the window as it was. A failure for
  // another reason counts as no drop target.
  auto* probe = new TGridDropTarget(grid);
  const fw::ComRef<IDropTarget> ref = fw::ComRef<IDropTarget>::Share(probe);
  const HRESULT answer = ::RegisterDragDrop(grid->Handle(), ref.Get());
  if (answer == S_OK) ::RevokeDragDrop(grid->Handle());
  return answer == DRAGDROP_E_ALREADYREGISTERED;
}

TEST_F(GridFocusBalloonTest, AWindowMadeAgainIsADropTargetAgainAndShowsItsBalloons) {
  // Asked for before the grid has a parent: registered when its window is made.
  auto* loose = fw::Create<TVxStringGrid>(Form());
  loose->DragDropSettings()->SetOleDropTarget(true);
  EXPECT_FALSE(TGridExchange::Of(*loose).DropTargetRegistered());
  loose->SetParent(Form());
  loose->Handle();
  EXPECT_TRUE(TGridExchange::Of(*loose).DropTargetRegistered());
  EXPECT_TRUE(IsDropTarget(loose));
  loose->Free();

  grid_->DragDropSettings()->SetOleDropTarget(true);
  grid_->Balloon()->SetEnable(true);
  grid_->SetAutoThemeAdapt(true);
  grid_->OnCellBalloon = [](fw::TObject*, int, int, std::string& title, std::string& text, int&) {
    title = "Title";
    text = "balloon";
  };
  struct Case {
    const char* name;
    std::function<void()> remake;
  };
  // The cases run on one grid and build on each other: the second undoes the first, so their order
  // matters.
  const Case cases[] = {
      {"metro strips", [&] { grid_->SetScrollType(ssMetro); }},
      {"window scroll bars back", [&] { grid_->SetScrollType(ssNormal); }},
      {"scroll bars", [&] { grid_->SetScrollBars(fw::ssNone); }},
      {"border style", [&] { grid_->SetBorderStyle(fw::bsNone); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the change, as the grid afterwards hands out its new balloon.
    const HWND oldBalloon = grid_->Input().BalloonHandle();
    ASSERT_NE(oldBalloon, nullptr);
    c.remake();
    const HWND window = grid_->Handle();
    EXPECT_FALSE(IsWindow(oldBalloon));
    EXPECT_TRUE(TGridExchange::Of(*grid_).DropTargetRegistered());
    EXPECT_TRUE(IsDropTarget(grid_));
    TThemeNotifier* notifier = GetThemeNotifier(grid_);
    // The registration is checked only where a notifier exists and is monitoring; elsewhere this
    // step is passed over.
    if (notifier != nullptr && notifier->Monitoring()) {
      EXPECT_TRUE(notifier->IsRegistered(window));
    }

    const HWND balloon = grid_->Input().BalloonHandle();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(IsWindow(balloon));
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    ASSERT_TRUE(SendMessageA(balloon, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.hwnd, window);
    // The request comes before the title check because the handler's title reaches the tooltip
    // during the request.
    ASSERT_STREQ(RequestBalloonText(1, 1), "balloon");
    int icon = -1;
    EXPECT_EQ(BalloonTitle(icon), "Title");
  }
  const HWND last = grid_->Input().BalloonHandle();
  grid_->Balloon()->SetEnable(false);
  EXPECT_FALSE(IsWindow(last));
}

TEST_F(GridFocusBalloonTest, TheTextRequestGivesTextTitleIconAndColoursWithinTheirLimits) {
  grid_->SetCells(1, 1, "\r\n\tline\twith tabs");
  grid_->SetCells(2, 1, std::string(2000, 'x'));
  grid_->SetCells(3, 1, "<b>bold</b> text");
  EXPECT_EQ(RequestBalloonText(1, 1), nullptr);  // nothing while balloons are off

  // Two different colours, so that swapping text and background would show.
  grid_->Balloon()->SetTextColor(0x0000FF);
  grid_->Balloon()->SetBackgroundColor(0x00FF00);
  grid_->Balloon()->SetEnable(true);
  const HWND balloon = grid_->Input().BalloonHandle();
  ASSERT_NE(balloon, nullptr);
  struct Case {
    int col;
    std::string text;
  };
  // Column 1 loses its leading line break and tab, and its inner tab becomes a space. Column 2 is
  // cut from 2000 characters to 1021 and three dots, 1024 in all. Column 3 loses its tags.
  const Case cases[] = {{1, "line with tabs"}, {2, std::string(1021, 'x') + "..."}, {3, "bold text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    const char* text = RequestBalloonText(c.col, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), c.text);
    EXPECT_EQ(grid_->Input().BalloonCell(), (TDisplCell{TDisplCol{c.col}, TDisplRow{1}}));
    int icon = -1;
    // A cell without a title of its own gives a single space, not the title set when the window
    // was made.
    EXPECT_EQ(BalloonTitle(icon), " ");
    EXPECT_EQ(icon, 1);
  }
  EXPECT_EQ(SendMessageA(balloon, TTM_GETMAXTIPWIDTH, 0, 0), 300);
  EXPECT_EQ(SendMessageA(balloon, TTM_GETTIPTEXTCOLOR, 0, 0), 0x0000FF);
  EXPECT_EQ(SendMessageA(balloon, TTM_GETTIPBKCOLOR, 0, 0), 0x00FF00);

  // A balloon cell gives its own title (a long one cut with its mark), text and icon; the event has the
  // last word.
  TCellGraphic* cell = grid_->CreateCellGraphic(2, 2);
  // The first line of the content is the title and the second the text, while CellIndex gives the
  // icon. The 150 letters come out as 97 and three dots, 100 characters.
  cell->CellType = ctBalloon;
  auto* lines = new fw::TStringList();
  lines->Add(std::string(150, 't'));
  lines->Add("balloon text");
  cell->CellContent = lines;
  cell->CellIndex = 2;
  ASSERT_STREQ(RequestBalloonText(2, 2), "balloon text");
  int icon = -1;
  EXPECT_EQ(BalloonTitle(icon), std::string(97, 't') + "...");
  EXPECT_EQ(icon, 2);
  // The handler gets the values already taken from the cell, which its own check of text proves,
  // and what it writes replaces them.
  grid_->OnCellBalloon = [](fw::TObject*, int col, int row, std::string& title, std::string& text, int& shown) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(text, "balloon text");
    title = "Event";
    text = "from the event";
    shown = 3;
  };
  ASSERT_STREQ(RequestBalloonText(2, 2), "from the event");
  EXPECT_EQ(BalloonTitle(icon), "Event");
  EXPECT_EQ(icon, 3);
}

TEST_F(GridFocusBalloonTest, ADateChangeReportsTheCurrentCellsDateOrZero) {
  // The notification names no cell, so the handler must be given the current one.
  grid_->MoveToCell(3, 4);
  struct Case {
    SYSTEMTIME time;
    fw::TDateTime expected;
  };
  // SYSTEMTIME lists year, month, weekday, day. The second case has day 0 and the third year 0;
  // neither is a date, and both must report 0, even where a time of day is given.
  const Case cases[] = {
      {SYSTEMTIME{2026, 12, 5, 11, 13, 30, 15, 0}, fw::EncodeDate(2026, 12, 11) + fw::EncodeTime(13, 30, 15, 0)},
      {SYSTEMTIME{2026, 12, 5, 0, 13, 30, 15, 0}, 0},
      {SYSTEMTIME{0, 12, 5, 11, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    int calls = 0;
    // Starts at -1, so that a reported 0 differs from nothing reported.
    fw::TDateTime reported = -1;
    grid_->OnDateTimeChange = [&](fw::TObject*, int col, int row, fw::TDateTime value) {
      ++calls;
      EXPECT_EQ(col, 3);
      EXPECT_EQ(row, 4);
      reported = value;
    };
    NMDATETIMECHANGE change{};
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.st = c.time;
    SendMessageA(grid_->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(reported, c.expected);
  }
}

}  // namespace
}  // namespace ui::testing
