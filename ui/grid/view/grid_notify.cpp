// The grid's answers to its child windows' notifications (a date picker's change, the balloon tooltip's
// requests for text), the non-client paint that adds the outer border, and the SyncGrid writer.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "framework/controls/rich_edit.h"
#include "framework/services/cursorpos.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr size_t kMaxBalloonText = 1024;
constexpr size_t kMaxBalloonTitle = 100;
constexpr char kCutMark[] = "...";
constexpr LPARAM kBalloonWidth = 300;

// Longer than limit: the first limit - 3 characters and "...".
void Truncate(std::string& text, size_t limit) {
  if (text.size() > limit) text = text.substr(0, limit - 3) + kCutMark;
}

}  // namespace

void TVxStringGrid::WMNotify(fw::TMessage& Message) {
  auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
  if (header == nullptr) {
    TBaseGrid::WndProc(Message);
    return;
  }
  switch (header->code) {
    case DTN_DATETIMECHANGE:
      NotifyDateTimeChange(header);
      TBaseGrid::WndProc(Message);
      return;
    case TTN_SHOW:
    case TTN_POP:
      return;
    case TTN_NEEDTEXTA:
    case TTN_NEEDTEXTW:
      if (balloon_->Enable()) {
        FillBalloonText(header);
        return;
      }
      break;
    default:
      break;
  }
  TBaseGrid::WndProc(Message);
}

void TVxStringGrid::FillBalloonText(NMHDR* header) {
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(Handle(), &mouse);
  const fw::TGridCoord cell = MouseCoord(mouse.x, mouse.y);
  const bool inCells = cell.X >= 0 && cell.Y >= 0 && cell.X < ColCount() && cell.Y < RowCount();
  const int rc = inCells ? DisplToRealCol(cell.X) : -1;
  std::string text;
  if (inCells) {
    text = GetCellEx(rc, cell.Y);
    switch (CellTextType(text, EnableHTML)) {
      case kCellHTML:
        text = StripHTML(text);
        break;
      case kCellRTF:
        // Plain text through the grid's hidden rich-text renderer.
        if (TVxRichEdit* renderer = GetRichRenderer()) {
          CellToRich(rc, cell.Y, renderer);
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
    GetBalloonInfo(rc, cell.Y, title, text, icon);
    FireEvent(Completed(), OnCellBalloon, this, rc, cell.Y, title, text, icon);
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
  if (balloon_->TextColor() != fw::clNone) {
    ::SendMessageA(balloonHandle_, TTM_SETTIPTEXTCOLOR, fw::ColorToRGB(balloon_->TextColor()), 0);
  }
  if (balloon_->BackgroundColor() != fw::clNone) {
    ::SendMessageA(balloonHandle_, TTM_SETTIPBKCOLOR, fw::ColorToRGB(balloon_->BackgroundColor()), 0);
  }
  ::SendMessageA(balloonHandle_, TTM_SETTITLEA, static_cast<WPARAM>(icon), reinterpret_cast<LPARAM>(title.c_str()));
}

void TVxStringGrid::WMNCPaint(fw::TMessage& Message) {
  TBaseGrid::WndProc(Message);
  if (updateCount_ == 0) {
    DrawBorderFrame();
    Message.Result = 0;
  }
}

void TVxStringGrid::SetSyncGrid(TSyncGrid* value) { syncGrid_->Assign(value); }

}  // namespace ui
