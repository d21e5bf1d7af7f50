// Links under the mouse: the hand cursor over a link, the underline of the hovered anchor of an HTML cell,
// the anchor's hint and the anchor enter and exit events.
#include <windows.h>

#include <string>

#include "framework/forms/application.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

bool SameCell(fw::TGridCoord a, fw::TGridCoord b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

TVxStringGrid::TAnchorHit TVxStringGrid::AnchorAt(int c, int r, int X, int Y) {
  TAnchorHit hit;
  const int rc = DisplToRealCol(c);
  const std::string text = GetCellEx(rc, r);
  hit.Html = CellTextType(text, EnableHTML) == kCellHTML;
  if (!hit.Html) {
    if (IsURL(text)) hit.Anchor = text;
    return hit;
  }
  THTMLTextParams params;
  HitTestCellHTML(c, r, text, X, Y, params);
  hit.Anchor = params.HitLink;
  hit.Index = params.HitLinkIndex;
  hit.Title = params.HitTitle;
  return hit;
}

bool TVxStringGrid::LinkHover(int c, int r, int X, int Y) {
  const fw::TGridCoord cell{c, r};
  const TAnchorHit hit = AnchorAt(c, r, X, Y);
  bool chosen = false;
  if (!hit.Html) {
    if (URLShow && !hit.Anchor.empty()) {
      input_->internalCursor_ = true;
      TBaseGrid::SetCursor(fw::crHandPoint);
      chosen = true;
    }
    // d. A link underlined elsewhere goes back to normal.
    if (URLUnderlineOnHover && hoverAnchorIndex_ >= 0) {
      const fw::TGridCoord previous = hoverURLCell_;
      hoverAnchorIndex_ = -1;
      hoverURLCell_ = fw::TGridCoord{-1, -1};
      RepaintCellIfValid(previous);
    }
    return chosen;
  }
  const std::string anchor = hit.Html && hit.Anchor != "ctrl" ? hit.Anchor : std::string();
  const int index = anchor.empty() ? -1 : hit.Index;
  // a. The underline follows the anchor under the mouse; only cells whose underline changes repaint.
  if (URLUnderlineOnHover && (!SameCell(hoverURLCell_, cell) || index != hoverAnchorIndex_)) {
    const fw::TGridCoord previous = hoverURLCell_;
    const int previousIndex = hoverAnchorIndex_;
    hoverURLCell_ = cell;
    hoverAnchorIndex_ = index;
    if (!SameCell(previous, cell) && previousIndex >= 0) RepaintCellIfValid(previous);
    if (index >= 0 || (SameCell(previous, cell) && previousIndex >= 0)) RepaintCell(c, r);
  }
  if (!anchor.empty()) {
    // b. An anchor: its hint, the hand cursor, OnAnchorEnter.
    std::string hint = hit.Title;
    if (hint.empty() && OnAnchorHint) {
      hint = anchor;
      OnAnchorHint(this, r, c, hint);
    }
    if (hint != anchorHintText_ && !anchorHintText_.empty() && fw::Application != nullptr) {
      anchorHintText_.clear();
      fw::Application->CancelHint();
    }
    input_->internalCursor_ = true;
    TBaseGrid::SetCursor(AnchorCursor);
    chosen = true;
    if (anchor != hoverAnchor_) {
      if (OnAnchorEnter) OnAnchorEnter(this, r, c, anchor);
      hoverAnchor_ = anchor;
    }
  } else if (!hoverAnchor_.empty()) {
    // c. The mouse left the anchor.
    if (OnAnchorExit) OnAnchorExit(this, r, c, std::string());
    hoverAnchor_.clear();
  }
  return chosen;
}

}  // namespace ui
