// The main window keeps its fixed size: no size grip on its status bar, so a drag at the bar's bottom-right
// corner sizes nothing (it took the window from 790 x 509 to 861 x 605 and down to 511 x 86 before).
#include <windows.h>

#include "framework/controls/status_bar.h"
#include "main_form_fixture.h"

namespace trelvik::testing {
namespace {

class MainWindowSizeTest : public MainFormTest {
 protected:
  // Presses the mouse at the screen point as the system does (the window under it is asked where the point
  // lies, and hears a press in its frame or in its client area accordingly), drags it by (dx, dy) and lets
  // go, running the message loop until the release has been handled or two seconds have passed.
  void Drag(HWND window, POINT at, int dx, int dy) {
    const LPARAM screen = MAKELPARAM(at.x, at.y);
    const LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, screen);
    POINT client = at;
    ScreenToClient(window, &client);
    SetCursorPos(at.x, at.y);
    if (hit == HTCLIENT) {
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    } else {
      SendMessageA(window, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screen);
    }
    for (int step = 1; step <= 4; ++step) {
      const POINT to{at.x + dx * step / 4, at.y + dy * step / 4};
      SetCursorPos(to.x, to.y);
      POINT inside = to;
      ScreenToClient(window, &inside);
      PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    }
    POINT end{at.x + dx, at.y + dy};
    ScreenToClient(window, &end);
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
    // A sizing loop of the system ends at the release; Esc, should it miss that, ends it too.
    const UINT_PTR timer = SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR, DWORD) {
      PostMessageA(GetCapture(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    const ULONGLONG deadline = GetTickCount64() + 3000;
    while (GetTickCount64() < deadline && GetQueueStatus(QS_ALLPOSTMESSAGE | QS_MOUSE) != 0) App().ProcessMessages();
    KillTimer(nullptr, timer);
    App().ProcessMessages();
  }
};

TEST_F(MainWindowSizeTest, TheStatusBarsCornerSizesNothingOnTheFixedWindow) {
  TZedArave* form = MakeForm();
  form->Button35Click();  // program mode: 790 x 509, the status bar at the bottom
  form->Show();
  App().ProcessMessages();
  const HWND window = form->Handle();
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_THICKFRAME, 0);
  const RECT before = WindowRect(window);
  ASSERT_EQ(before.right - before.left, 790);
  ASSERT_EQ(before.bottom - before.top, 509);

  const HWND bar = form->StatusBar1->Handle();
  EXPECT_EQ(GetWindowLongA(bar, GWL_STYLE) & SBARS_SIZEGRIP, 0);
  for (const POINT by : {POINT{71, 96}, POINT{-279, -423}}) {
    const RECT corner = WindowRect(bar);
    Drag(bar, POINT{corner.right - 3, corner.bottom - 3}, by.x, by.y);
    const RECT after = WindowRect(window);
    EXPECT_EQ(after.right - after.left, 790) << "dragged by " << by.x << ", " << by.y;
    EXPECT_EQ(after.bottom - after.top, 509) << "dragged by " << by.x << ", " << by.y;
  }
  EXPECT_TRUE(IsWindowVisible(bar));
}

}  // namespace
}  // namespace trelvik::testing
