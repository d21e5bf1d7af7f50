// The grid's balloon tooltips: a common-controls tooltip window with the grid as its one tool, made when
// Balloon.Enable is on and with every window of the grid, destroyed when it goes off or the grid's window
// goes. The tooltip asks the grid for each balloon's text (the grid's window procedure hands the request
// here).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "framework/controls/rich_edit.h"
#include "framework/services/cursorpos.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/input/fade_layered_window.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr char kTooltipClass[] = "Tooltips_Class32";
constexpr DWORD kBalloonStyle = TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON;
// The fade's rectangle; the layered attributes give the window its opacity whatever the size.
constexpr fw::TRect kFadeRect{0, 0, 100, 100};

constexpr size_t kMaxBalloonText = 1024;
constexpr size_t kMaxBalloonTitle = 100;
constexpr char kCutMark[] = "...";
constexpr LPARAM kBalloonWidth = 300;

// Longer than limit: the first limit - 3 characters and "...".
void Truncate(std::string& text, size_t limit) {
  if (text.size() > limit) text = text.substr(0, limit - 3) + kCutMark;
}

void SetDelay(HWND balloon, WPARAM which, int delay) {
  if (delay != -1) ::SendMessageA(balloon, TTM_SETDELAYTIME, which, MAKELPARAM(delay, 0));
}

}  // namespace

void TVxStringGrid::InitBalloon() {
  // The tool is the grid's window: without it there is nothing to register yet; its creation comes back here.
  if (Balloon()->Initialised() || !HandleAllocated()) return;
  input_->CreateBalloonWindow();
  input_->RegisterBalloonTool(3, "VxGrid", "ToolTipText");
  SetDelay(input_->BalloonHandle(), TTDT_INITIAL, Balloon()->InitialDelay());
  SetDelay(input_->BalloonHandle(), TTDT_RESHOW, Balloon()->ReshowDelay());
  SetDelay(input_->BalloonHandle(), TTDT_AUTOPOP, Balloon()->AutoHideDelay());
  if (Balloon()->Transparency() > 0 && input_->BalloonHandle() != nullptr) {
    FadeLayeredWindow(input_->BalloonHandle(), 0, static_cast<BYTE>(255 - Balloon()->Transparency()), kFadeRect);
  }
  Balloon()->SetInitialised(true);
}

void TVxStringGrid::DoneBalloon() {
  if (input_->BalloonHandle() != nullptr) input_->DestroyBalloonWindow();
  Balloon()->SetInitialised(false);
}

void TGridInput::BalloonEnableChanged() {
  if (q.Loading()) return;
  if (q.Balloon()->Enable()) {
    q.InitBalloon();
  } else {
    q.DoneBalloon();
  }
}

void TGridInput::CreateBalloonWindow() {
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_WIN95_CLASSES;
  ::InitCommonControlsEx(&init);
  balloonHandle_ = ::CreateWindowExA(0, kTooltipClass, nullptr, kBalloonStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, q.Handle(), nullptr, ::GetModuleHandleA(nullptr),
                                     nullptr);
  if (balloonHandle_ != nullptr) {
    ::SetWindowPos(balloonHandle_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TGridInput::DestroyBalloonWindow() {
  // The grid's window owns the tooltip: when that window goes, the system has destroyed the tooltip first.
  if (::IsWindow(balloonHandle_)) ::DestroyWindow(balloonHandle_);
  balloonHandle_ = nullptr;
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
  ::SendMessageA(balloonHandle_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  char buffer[256] = {};
  std::memcpy(buffer, title.data(), std::min(title.size(), sizeof(buffer) - 1));
  const int shownIcon = icon < 0 || icon > 3 ? 0 : icon;
  ::SendMessageA(balloonHandle_, TTM_SETTITLEA, static_cast<WPARAM>(shownIcon), reinterpret_cast<LPARAM>(buffer));
}

bool TGridInput::FillBalloonText(const fw::TMessage& Message) {
  auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
  if (header == nullptr || (header->code != TTN_NEEDTEXTA && header->code != TTN_NEEDTEXTW)) return false;
  if (!q.Balloon()->Enable()) return false;
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(q.Handle(), &mouse);
  const fw::TGridCoord cell = q.MouseCoord(mouse.x, mouse.y);
  const bool inCells = cell.X >= 0 && cell.Y >= 0 && cell.X < q.ColCount() && cell.Y < q.RowCount();
  const int rc = inCells ? q.DisplToRealCol(cell.X) : -1;
  std::string text;
  if (inCells) {
    text = q.GetCellEx(rc, cell.Y);
    switch (CellTextType(text, q.EnableHTML)) {
      case kCellHTML:
        text = StripHTML(text);
        break;
      case kCellRTF:
        // Plain text through the grid's hidden rich-text renderer.
        if (TVxRichEdit* renderer = q.GetRichRenderer()) {
          q.CellToRich(rc, cell.Y, renderer);
          text = renderer->Text();
        } else {
          text.clear();
        }
        break;
      case kCellUnicode: {
        std::wstring wide;
        DecodeUnicodeText(text, wide);
        text = NarrowText(wide);
        break;
      }
      default:
        break;
    }
  }
  text.erase(0, std::min(text.size(), text.find_first_not_of("\r\n\t")));
  std::replace(text.begin(), text.end(), '\t', ' ');
  Truncate(text, kMaxBalloonText);
  std::string title = " ";
  int icon = 1;
  if (inCells) {
    q.GetBalloonInfo(rc, cell.Y, title, text, icon);
    FireEvent(Completed(), q.OnCellBalloon, &q, rc, cell.Y, title, text, icon);
  }
  balloonCell_ = TDisplCell{TDisplCol{cell.X}, TDisplRow{cell.Y}};
  balloonText_ = text;
  if (header->code == TTN_NEEDTEXTW) {
    balloonWideText_ = WidenText(balloonText_);
    reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = balloonWideText_.data();
  } else {
    reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = balloonText_.data();
  }
  Truncate(title, kMaxBalloonTitle);
  ::SendMessageA(balloonHandle_, TTM_SETMAXTIPWIDTH, 0, kBalloonWidth);
  if (q.Balloon()->TextColor() != fw::clNone) {
    ::SendMessageA(balloonHandle_, TTM_SETTIPTEXTCOLOR, fw::ColorToRGB(q.Balloon()->TextColor()), 0);
  }
  if (q.Balloon()->BackgroundColor() != fw::clNone) {
    ::SendMessageA(balloonHandle_, TTM_SETTIPBKCOLOR, fw::ColorToRGB(q.Balloon()->BackgroundColor()), 0);
  }
  ::SendMessageA(balloonHandle_, TTM_SETTITLEA, static_cast<WPARAM>(icon), reinterpret_cast<LPARAM>(title.c_str()));
  return true;
}

}  // namespace ui
