// The grid's balloon tooltips: a common-controls tooltip window with the grid as its one tool, made when
// Balloon.Enable is on and with every window of the grid, destroyed when it goes off or the grid's window
// goes. The tooltip asks the grid for each balloon's text (the grid's notification handling answers).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "ui/grid/input/fade_layered_window.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr char kTooltipClass[] = "Tooltips_Class32";
constexpr DWORD kBalloonStyle = TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON;
// The fade's rectangle; the layered attributes give the window its opacity whatever the size.
constexpr fw::TRect kFadeRect{0, 0, 100, 100};

void SetDelay(HWND balloon, WPARAM which, int delay) {
  if (delay != -1) ::SendMessageA(balloon, TTM_SETDELAYTIME, which, MAKELPARAM(delay, 0));
}

}  // namespace

void TVxStringGrid::InitBalloon() {
  // The tool is the grid's window: without it there is nothing to register yet; its creation comes back here.
  if (balloon_->Initialised() || !HandleAllocated()) return;
  input_->CreateBalloonWindow();
  input_->RegisterBalloonTool(3, "VxGrid", "ToolTipText");
  SetDelay(balloonHandle_, TTDT_INITIAL, balloon_->InitialDelay());
  SetDelay(balloonHandle_, TTDT_RESHOW, balloon_->ReshowDelay());
  SetDelay(balloonHandle_, TTDT_AUTOPOP, balloon_->AutoHideDelay());
  if (balloon_->Transparency() > 0 && balloonHandle_ != nullptr) {
    FadeLayeredWindow(balloonHandle_, 0, static_cast<BYTE>(255 - balloon_->Transparency()), kFadeRect);
  }
  balloon_->SetInitialised(true);
}

void TVxStringGrid::DoneBalloon() {
  if (balloonHandle_ != nullptr) input_->DestroyBalloonWindow();
  balloon_->SetInitialised(false);
}

void TVxStringGrid::BalloonEnableChanged(fw::TObject*) {
  if (Loading()) return;
  if (balloon_->Enable()) {
    InitBalloon();
  } else {
    DoneBalloon();
  }
}

void TGridInput::CreateBalloonWindow() {
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_WIN95_CLASSES;
  ::InitCommonControlsEx(&init);
  q.balloonHandle_ = ::CreateWindowExA(0, kTooltipClass, nullptr, kBalloonStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, q.Handle(), nullptr, ::GetModuleHandleA(nullptr),
                                     nullptr);
  if (q.balloonHandle_ != nullptr) {
    ::SetWindowPos(q.balloonHandle_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TGridInput::DestroyBalloonWindow() {
  // The grid's window owns the tooltip: when that window goes, the system has destroyed the tooltip first.
  if (::IsWindow(q.balloonHandle_)) ::DestroyWindow(q.balloonHandle_);
  q.balloonHandle_ = nullptr;
}

void TGridInput::RegisterBalloonTool(int icon, const std::string&, const std::string& title) {
  if (!q.HandleAllocated()) return;
  RECT client{};
  if (!::GetClientRect(q.Handle(), &client)) return;
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hinst = ::GetModuleHandleA(nullptr);
  tool.hwnd = q.Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(q.Handle());
  tool.rect = client;
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  ::SendMessageA(q.balloonHandle_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  char buffer[256] = {};
  std::memcpy(buffer, title.data(), std::min(title.size(), sizeof(buffer) - 1));
  const int shownIcon = icon < 0 || icon > 3 ? 0 : icon;
  ::SendMessageA(q.balloonHandle_, TTM_SETTITLEA, static_cast<WPARAM>(shownIcon), reinterpret_cast<LPARAM>(buffer));
}

}  // namespace ui
