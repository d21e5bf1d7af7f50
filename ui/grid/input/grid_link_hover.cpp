// Links under the mouse: the hand cursor over a link, the underline of the hovered anchor of an HTML cell,
// the anchor's hint and the anchor enter and exit events.
#include <windows.h>

#include <string>

#include "framework/forms/application.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/painted_mouse_state.h"

namespace ui {

fw::TCursor TGridInput::AnchorCursor = fw::crHandPoint;

TGridInput::TAnchorHit TGridInput::AnchorAt(TDisplCol c, TDisplRow r, int X, int Y) {
  TAnchorHit hit;
  // A merged area shows its base cell's text over the whole area.
  const fw::TPoint base = q.ShownBaseCellOf(c, r);
  const std::string text = q.GetCellEx(q.RealOf(TDisplCol{base.X}).Index(), base.Y);
  hit.Html = CellTextType(text, q.EnableHTML) == kCellHTML;
  if (!hit.Html) {
    if (IsURL(text)) hit.Anchor = text;
    return hit;
  }
  THTMLTextParams params;
  q.HitTestCellHTML(c, r, text, X, Y, params);
  hit.Anchor = params.HitLink;
  hit.Index = params.HitLinkIndex;
  hit.Title = params.HitTitle;
  return hit;
}

bool TGridInput::LinkHover(TDisplCol col, TDisplRow row, int X, int Y) {
  const int c = col.Index();
  const int r = row.Index();
  // The anchor events report the cell's real column, as the hint's anchor event does.
  const int rc = q.RealOf(col).Index();
  const TAnchorHit hit = AnchorAt(col, row, X, Y);
  bool chosen = false;
  if (!hit.Html) {
    if (q.URLShow && !hit.Anchor.empty()) {
      internalCursor_ = true;
      q.TBaseGrid::SetCursor(fw::crHandPoint);
      chosen = true;
    }
    // d. A link underlined elsewhere goes back to normal.
    TPaintedMouseState& painted = PaintedMouse();
    if (q.URLUnderlineOnHover && painted.HoverAnchorIndex >= 0) {
      const TDisplCell previous = painted.HoverURLCell;
      painted.HoverAnchorIndex = -1;
      painted.HoverURLCell = TDisplCell{};
      RepaintCellIfValid(previous);
    }
    return chosen;
  }
  const std::string anchor = hit.Html && hit.Anchor != "ctrl" ? hit.Anchor : std::string();
  const int index = anchor.empty() ? -1 : hit.Index;
  // a. The underline follows the anchor under the mouse; only cells whose underline changes repaint. A merged
  // area's underline is its base cell's, which paints the area.
  const fw::TPoint base = q.ShownBaseCellOf(col, row);
  const TDisplCell shown = ShownCell(fw::TGridCoord{base.X, base.Y});
  TPaintedMouseState& painted = PaintedMouse();
  if (q.URLUnderlineOnHover && (!(painted.HoverURLCell == shown) || index != painted.HoverAnchorIndex)) {
    const TDisplCell previous = painted.HoverURLCell;
    const int previousIndex = painted.HoverAnchorIndex;
    painted.HoverURLCell = shown;
    painted.HoverAnchorIndex = index;
    if (!(previous == shown) && previousIndex >= 0) RepaintCellIfValid(previous);
    if (index >= 0 || (previous == shown && previousIndex >= 0)) q.RepaintCell(c, r);
  }
  if (!anchor.empty()) {
    // b. An anchor: its hint, the hand cursor, OnAnchorEnter.
    std::string hint = hit.Title;
    if (hint.empty() && q.OnAnchorHint) {
      hint = anchor;
      FireEvent(Completed(), q.OnAnchorHint, &q, r, rc, hint);
    }
    if (hint != anchorHintText_ && !anchorHintText_.empty() && fw::Application != nullptr) {
      anchorHintText_.clear();
      fw::Application->CancelHint();
    }
    internalCursor_ = true;
    q.TBaseGrid::SetCursor(TGridInput::AnchorCursor);
    chosen = true;
    if (anchor != hoverAnchor_) {
      FireEvent(Completed(), q.OnAnchorEnter, &q, r, rc, anchor);
      hoverAnchor_ = anchor;
    }
  } else if (!hoverAnchor_.empty()) {
    // c. The mouse left the anchor.
    FireEvent(Completed(), q.OnAnchorExit, &q, r, rc, std::string());
    hoverAnchor_.clear();
  }
  return chosen;
}

}  // namespace ui
