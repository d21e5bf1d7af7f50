#include "controller/app/status_line.h"

#include <windows.h>
#include <commctrl.h>

#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/graphics/gdi_handles.h"

namespace trelvik {

namespace {

constexpr const char* kEllipsis = "...";
constexpr const char* kBetween = " - ";
// Of a panel's width, what its text may not take: the sunken edge on both sides, the bar's margin before the
// text and a few pixels after it.
constexpr int kPanelMargins = 12;

}  // namespace

std::string NamedResultText(const std::string& name, const std::string& result, int room,
                            const std::function<int(const std::string&)>& width) {
  const std::string tail = kBetween + result;
  if (width(name + tail) <= room) return name + tail;
  // The most characters of the name kept around the ellipsis, the end getting the odd one (it holds the
  // extension); at least the ellipsis stands for the name.
  for (std::size_t kept = name.size() - 1; kept > 0; --kept) {
    const std::size_t front = kept / 2;
    const std::string shortened = name.substr(0, front) + kEllipsis + name.substr(name.size() - (kept - front));
    if (width(shortened + tail) <= room) return shortened + tail;
  }
  return kEllipsis + tail;
}

void TStatusLine::ShowText(int index, const std::string& text) { Show(index, text, text); }

void TStatusLine::ShowNamed(int index, const std::string& name, const std::string& result) {
  const std::string whole = name + kBetween + result;
  const int room = TextRoom(index);
  Show(index, NamedResultText(name, result, room, [this](const std::string& t) { return TextWidth(t); }), whole);
}

std::string TStatusLine::WholeText(int index) {
  const auto at = shortened_.find(index);
  return at != shortened_.end() ? at->second : Panels()->Items(index)->Text();
}

void TStatusLine::Show(int index, const std::string& shown, const std::string& whole) {
  if (shown == whole) {
    shortened_.erase(index);
  } else {
    shortened_[index] = whole;
  }
  Panels()->Items(index)->SetText(shown);
  // The hint controller asks only a control with a hint; which panel's text it shows is chosen per panel below.
  SetShowHint(!shortened_.empty());
  SetHint(shortened_.empty() ? std::string() : shortened_.begin()->second);
}

int TStatusLine::TextRoom(int index) {
  int width = Panels()->Items(index)->Width();
  if (HandleAllocated()) {
    RECT panel{};
    if (SendMessageA(Handle(), SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&panel)) != 0) {
      width = panel.right - panel.left;
    }
  }
  return width - kPanelMargins;
}

int TStatusLine::TextWidth(const std::string& text) {
  HFONT font = HandleAllocated() ? reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0)) : nullptr;
  if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fw::WindowDC screen(nullptr);
  fw::SelectedObject selected(screen.Get(), font);
  SIZE size{};
  GetTextExtentPoint32A(screen.Get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The hint over a panel shown shortened is its whole text, for as long as the mouse stays on that panel; over
// any other panel there is none.
void TStatusLine::Dispatch(fw::TMessage& Message) {
  if (Message.Msg != fw::CM_HINTSHOW || Message.LParam == 0) {
    fw::TStatusBar::Dispatch(Message);
    return;
  }
  auto* info = reinterpret_cast<fw::THintInfo*>(Message.LParam);
  info->HintStr.clear();
  Message.Result = 1;
  if (!HandleAllocated()) return;
  for (int index = 0; index < Panels()->Count(); ++index) {
    RECT panel{};
    if (SendMessageA(Handle(), SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&panel)) == 0) continue;
    const fw::TRect rect = fw::TRect::FromRECT(panel);
    if (!rect.Contains(info->CursorPos)) continue;
    info->CursorRect = rect;
    const auto at = shortened_.find(index);
    if (at == shortened_.end()) return;
    info->HintStr = at->second;
    Message.Result = 0;
    return;
  }
}

}  // namespace trelvik
