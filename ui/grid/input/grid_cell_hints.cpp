// The hint the application shows over the grid: a cell's comment, the hint of an anchor under the mouse,
// the text of a normal cell or of one that does not fit, and what OnGridHint and OnGridWideHint make of
// it; HTML and Unicode hints show in the grid's own hint window.
#include <windows.h>

#include "framework/controls/messages.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/html_hint_window.h"
#include "framework/controls/hint_window.h"

namespace ui {

namespace {

// Below the cell for a plain hint; beside and above the cursor for an anchor's hint.
constexpr int kHintBelowCell = 6;
constexpr int kAnchorHintDX = 8;
constexpr int kAnchorHintDY = -16;

}  // namespace

void TGridInput::CMHintShow(fw::TMessage& Message) {
  auto* info = reinterpret_cast<fw::THintInfo*>(Message.LParam);
  if (info != nullptr) {
    bool canShow = true;
    BuildCellHint(info->HintStr, canShow, *info);
  }
  Message.Result = 0;
}

void TGridInput::BuildCellHint(std::string& HintStr, bool& CanShow, fw::THintInfo& HintInfo) {
  (void)CanShow;
  GridHintFontName = q.Font()->Name();
  const fw::TPoint cursor = HintInfo.CursorPos;
  const fw::TGridCoord cell = q.MouseCoord(cursor.X, cursor.Y);
  const int c = cell.X;
  const int r = cell.Y;
  if (c >= 0 && r >= 0 && c < q.ColCount() && r < q.RowCount()) {
    const int rc = q.DisplToRealCol(c);
    hintCell_ = TDisplCell{TDisplCol{c}, TDisplRow{r}};
    const fw::TRect rect = q.CellRectEx(c, r);
    // The hint changes as the mouse enters another cell.
    HintInfo.CursorRect = rect;
    fw::TPoint pos{cursor.X, rect.Bottom + kHintBelowCell};
    if (q.CellHasComment(rc, r, HintStr)) pos = fw::TPoint{rect.Right, rect.Top};

    const std::string raw = q.GetRawCellText(rc, r);
    const std::uint8_t kind = CellTextType(raw, q.EnableHTML);
    // The anchor is found where the painter drew it, as the hover and a press find it: a merged area shows its
    // base cell's text over the whole area.
    const fw::TPoint base = q.ShownBaseCellOf(TDisplCol{c}, TDisplRow{r});
    const std::string shown = q.GetCellEx(q.DisplToRealCol(base.X), base.Y);
    if (q.AnchorHint && CellTextType(shown, q.EnableHTML) == kCellHTML) {
      THTMLTextParams params;
      q.HitTestCellHTML(TDisplCol{c}, TDisplRow{r}, shown, cursor.X, cursor.Y, params);
      if (!params.HitLink.empty()) {
        std::string anchor = params.HitTitle.empty() ? params.HitLink : params.HitTitle;
        FireEvent(Completed(), q.OnAnchorHint, &q, r, rc, anchor);
        anchorHintText_ = anchor;
        HintStr = anchor;
        pos = fw::TPoint{cursor.X + kAnchorHintDX, cursor.Y + kAnchorHintDY};
      }
    }
    const bool normalCell = c >= q.FixedCols() && r >= q.FixedRows() && c < q.ColCount() - q.FixedRightCols() &&
                            r < q.RowCount() - q.FixedFooters();
    if (q.HintShowCells && normalCell) {
      pos.Y = rect.Top;
      if (kind == kCellUnicode) {
        HintStr = NarrowText(q.GetCellWideText(rc, r));
      } else if (q.HTMLHint) {
        HintStr = raw;
      } else {
        HintStr = q.GetStrippedCell(rc, r);
      }
    }
    if (q.HintShowLargeText) {
      fw::TPoint needed{0, 0};
      q.GetCellTextExtent(rc, r, needed, false, false);
      if (needed.X > rect.Width() || needed.Y > rect.Height()) {
        pos.Y = rect.Top;
        HintStr = kind == kCellHTML && !q.HTMLHint ? q.GetStrippedCell(rc, r) : raw;
      }
    }
    if (!(q.FloatingFooter()->Visible() && r == q.RowCount() - 1)) {
      std::wstring wideHint;
      q.GetCellHint(rc, r, wideHint, HintStr);
    }
    const std::uint8_t hintKind = CellTextType(HintStr, true);
    if ((hintKind == kCellHTML || hintKind == kCellUnicode) && q.UseInternalHintClass) {
      HintInfo.HintWindowClass = fw::CreateHintWindow<THTMLHintWindow>;
    }
    if (q.HandleAllocated()) {
      POINT screen{pos.X, pos.Y};
      ::ClientToScreen(q.Handle(), &screen);
      HintInfo.HintPos = fw::TPoint{screen.x, screen.y};
    }
  }
  HintInfo.HintColor = q.HintColor;
}

}  // namespace ui
