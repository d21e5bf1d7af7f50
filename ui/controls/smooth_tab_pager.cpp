/*
 * Keeps a list of pages, shows one of them at a time and paints a tab for each visible one along
 * one of four edges. Geometry is worked out afresh from the client area, the settings and the
 * captions, and painting and hit testing share that one layout. Clicks, arrow keys, accelerators
 * and program calls all end in ChangeActivePage, which asks, hides the old page, moves the active
 * index and shows the new one. Hot, down and active indexes refer to positions in the page list,
 * so changes to the list must keep the active index in step.
 */
#include "ui/controls/smooth_tab_pager.h"

#include <windows.h>

#include <vector>

#include "framework/controls/accelerators.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/rtl/exceptions.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/gdip_button.h"
#include "ui/foundation/gdip_fill.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/gdip_objects.h"
#include "ui/foundation/gdip_status.h"
#include "ui/foundation/round_rect_path.h"
#include "ui/foundation/version_info.h"
#include "ui/foundation/vx_gdip_picture.h"

namespace ui {

namespace {

// TabRects stores this in the slot of a page without a tab, so the result keeps one entry per page
// and can be indexed by page number.
const fw::TRect kNoTab{-1, -1, -1, -1};

enum class Edge { kTop, kLeft, kRight, kBottom };

// Relies on the order of TVxSmoothTabPosition: the positions of an edge stand together, and each
// comparison names the last one of its group. tpLeftBottom (4) is above tpTopLeft (2) but not
// above tpLeftCenter (5), so it gives kLeft. A new position must be added inside its edge's group,
// and a new last one changes the comparison.
Edge EdgeOf(TVxSmoothTabPosition position) {
  if (position <= tpTopLeft) return Edge::kTop;
  if (position <= tpLeftCenter) return Edge::kLeft;
  if (position <= tpRightCenter) return Edge::kRight;
  return Edge::kBottom;
}

// True when the tabs run from left to right, so that a tab's length is its width; otherwise the
// length runs downwards.
bool Horizontal(TVxSmoothTabPosition position) {
  const Edge edge = EdgeOf(position);
  return edge == Edge::kTop || edge == Edge::kBottom;
}

GpRectF ToRectF(const fw::TRect& r) {
  return MakeRect(static_cast<float>(r.Left), static_cast<float>(r.Top), static_cast<float>(r.Width()),
                  static_cast<float>(r.Height()));
}

}  // namespace

// ---- pager ----

TVxSmoothTabPager::TVxSmoothTabPager(fw::TComponent* AOwner)
    : fw::TCustomControl(AOwner),
      tabSettings_(std::make_unique<TVxSmoothTabSettings>()),
      fill_(std::make_unique<TGDIPFill>()) {
  controlStyle_.Include(fw::csAcceptsControls);
  // With Transparent the parent's image shows through, so the control must not claim to cover its
  // whole area.
  controlStyle_.Exclude(fw::csOpaque);
  SetDoubleBuffered(true);
  // Settings such as the tab height change the page area, so the pages are laid out again; a
  // change of the fill needs only a repaint.
  tabSettings_->OnChange = [this](fw::TObject*) { SettingsChanged(); };
  fill_->OnChange = [this](fw::TObject*) { Invalidate(); };
  SetBounds(Left(), Top(), 500, 250);
  SetTabStop(true);
}

TVxSmoothTabPager::~TVxSmoothTabPager() {
  // The pages do not belong to the pager and may outlive it, so their back links are cleared to
  // keep them from pointing at a destroyed pager.
  for (int i = 0; i < PageCount(); ++i) Page(i)->pager_ = nullptr;
}

void TVxSmoothTabPager::SetParent(fw::TWinControl* value) {
  if (dynamic_cast<TVxSmoothTabPager*>(value) != nullptr) throw fw::Exception("Invalid Parent");
  fw::TCustomControl::SetParent(value);
  // OnChanging is asked only once ready_ is set. A pager created at run time becomes ready here;
  // one being loaded waits for Loaded, so that pages set up from the form raise no question.
  if (!Loading()) ready_ = true;
}

void TVxSmoothTabPager::Loaded() {
  fw::TCustomControl::Loaded();
  ready_ = true;
}

TVxSmoothTabPage* TVxSmoothTabPager::Pages(int index) const { return Page(index); }

// The range check comes first because Page reads the list without checking the index itself.
bool TVxSmoothTabPager::IsTabVisible(int index) const { return InList(index) && Page(index)->TabVisible(); }

TVxSmoothTabPage* TVxSmoothTabPager::ActivePage() const { return InList(activeIndex_) ? Page(activeIndex_) : nullptr; }

void TVxSmoothTabPager::SetActivePage(TVxSmoothTabPage* value) {
  const int index = value != nullptr ? IndexOfPage(value) : -1;
  if (index >= 0) SelectPage(index);
}

void TVxSmoothTabPager::SelectPage(int index) {
  // The repaint follows even if the switch was refused or the page was already active.
  ChangeActivePage(index);
  Invalidate();
}

void TVxSmoothTabPager::ChangeActivePage(int index) {
  if (!InList(index) || index == activeIndex_) return;
  bool allow = true;
  // Handlers can refuse by clearing allow. Before the pager is ready, and while it is being
  // destroyed, the switch goes ahead without asking.
  if (ready_ && !Destroying()) FireEvent(StateBefore(), OnChanging, this, activeIndex_, index, allow);
  // The index is checked again because an OnChanging handler may have removed pages in the
  // meantime.
  if (!allow || !InList(index)) return;
  activeWatch_.Run(
      [&] {
        // activeIndex_ still names the old page while its OnHide handler runs. With no active page
        // (-1) there is nothing to hide, and the switch goes straight on to the new one.
        if (InList(activeIndex_)) {
          TVxSmoothTabPage* old = Page(activeIndex_);
          old->SetVisible(false);
          FireEvent(Completed(), old->OnHide, old);
        }
        activeIndex_ = index;
        TVxSmoothTabPage* shown = Page(index);
        shown->SetVisible(true);
        shown->BringToFront();
      },
      [this] {
        // The report is held back while loading or destroying, although the switch itself has
        // taken place.
        if (!Destroying() && !Loading()) FireEvent(Completed(), OnChange, this);
      });
}

int TVxSmoothTabPager::NextSelectable(int from, bool forward) const {
  const int count = PageCount();
  for (int step = 1; step <= count; ++step) {
    // The second addition of count keeps the index from going negative, since % in C++ keeps the
    // sign of the left operand. With 3 pages, going back from 0 gives -1 % 3 = -1, then (-1 + 3) %
    // 3 = 2.
    const int index = ((forward ? from + step : from - step) % count + count) % count;
    const TVxSmoothTabPage* page = Page(index);
    // The last step comes back to the starting page. The active page is passed over, so a pager
    // whose other tabs are all hidden or disabled yields -1.
    if (index != activeIndex_ && page->TabVisible() && page->TabEnabled()) return index;
  }
  return -1;
}

void TVxSmoothTabPager::SelectNextPage(bool forward) {
  if (!InList(activeIndex_)) return;
  const int next = NextSelectable(activeIndex_, forward);
  if (next >= 0) SelectPage(next);
}

int TVxSmoothTabPager::AddPage(TVxSmoothTabPage* page) {
  int index = IndexOfPage(page);
  // A page already in the list keeps its place, so adding it twice makes no duplicate.
  if (index < 0) index = pages_.Add(page);
  // The qualified call goes past the page's own SetParent, which reacts to a pager as parent by
  // moving the page to it and would lead back into joining.
  if (page->Parent() != this) page->fw::TControl::SetParent(this);
  page->pager_ = this;
  page->SetBoundsRect(GetPageRect());
  // Joining does not activate a page: it stays hidden until ChangeActivePage shows it.
  if (index != activeIndex_) page->SetVisible(false);
  InvalidateTab(-1);
  if (TVxSmoothTabPage* active = ActivePage()) {
    active->BringToFront();
    active->Invalidate();
  }
  return index;
}

// The list and the active index change together, so the events fire only when the shown page changes:
// removing the active page shows the page that moves into its place or, when it was the last one, the
// next page with a usable tab.
void TVxSmoothTabPager::RemovePage(TVxSmoothTabPage* page) {
  const int index = IndexOfPage(page);
  if (index < 0) return;
  if (index == activeIndex_) {
    // The switch happens while the page is still listed, so both indexes are valid in the events.
    // With 4 pages and page 1 active, the target is 2; after the deletion activeIndex_ drops from
    // 2 to 1 and still names the same page. For page 3, the last one, the search wraps round and
    // starts at page 0.
    const int target = index + 1 < PageCount() ? index + 1 : NextSelectable(index, true);
    if (target >= 0) ChangeActivePage(target);
  }
  pages_.Delete(index);
  page->pager_ = nullptr;
  if (activeIndex_ > index) {
    // Pages behind the removed one have moved up by one place, so the active index follows its
    // page.
    --activeIndex_;
  } else if (activeIndex_ == index) {
    activeIndex_ = -1;  // nothing could take the removed page's place
  }
  InvalidateTab(-1);
  Invalidate();
  if (TVxSmoothTabPage* active = ActivePage()) active->Invalidate();
}

void TVxSmoothTabPager::MoveTab(int from, int to) {
  if (!InList(from) || !InList(to)) return;
  // The page itself is remembered rather than its index, because the move may shift the active
  // page even if another tab was moved. Its index is looked up again afterwards.
  TVxSmoothTabPage* active = ActivePage();
  pages_.Move(from, to);
  if (active != nullptr) activeIndex_ = IndexOfPage(active);
  // The active index already matches, so this raises no page switch events and only repaints.
  SetActivePage(active);
  InvalidateTab(-1);
  FireEvent(Completed(), OnTabMoved, this, from, to);
}

// ---- geometry ----

fw::TRect TVxSmoothTabPager::GetTabBandRect() {
  const fw::TRect c = ClientRect();
  // For tabs on the left or right edge the Height setting is the thickness of the band across the
  // pager.
  const int h = tabSettings_->Height();
  switch (EdgeOf(tabPosition_)) {
    case Edge::kTop: return fw::TRect{c.Left, c.Top, c.Right, c.Top + h};
    case Edge::kLeft: return fw::TRect{c.Left, c.Top, c.Left + h, c.Bottom};
    case Edge::kRight: return fw::TRect{c.Right - h, c.Top, c.Right, c.Bottom};
    case Edge::kBottom: break;
  }
  return fw::TRect{c.Left, c.Bottom - h, c.Right, c.Bottom};
}

fw::TRect TVxSmoothTabPager::GetTabStripRect() {
  const fw::TRect c = ClientRect();
  const TVxSmoothTabSettings& s = *tabSettings_;
  const int h = s.Height();
  // The page margin is added so that the start margin counts from the page's edge rather than from
  // the pager's.
  const int start = s.StartMargin() + pageMargin_;
  switch (EdgeOf(tabPosition_)) {
    case Edge::kTop:
      // The strip is moved inwards by kTabOffset, so it reaches 4 pixels past the band. With a
      // height of 30 and the client top at 0, the band covers 0 to 30 and the strip 4 to 34, while
      // the page starts at 30.
      return fw::TRect{c.Left + start, c.Top + kTabOffset, c.Right - s.EndMargin(), c.Top + kTabOffset + h};
    case Edge::kLeft:
      return fw::TRect{c.Left + kTabOffset, c.Top + start, c.Left + kTabOffset + h, c.Bottom - s.EndMargin()};
    case Edge::kRight:
      return fw::TRect{c.Right - h - kTabOffset, c.Top + start, c.Right - kTabOffset, c.Bottom - s.EndMargin()};
    case Edge::kBottom: break;
  }
  return fw::TRect{c.Left + start, c.Bottom - h - kTabOffset, c.Right - s.EndMargin(), c.Bottom - kTabOffset};
}

fw::TRect TVxSmoothTabPager::GetPageRect() {
  const fw::TRect c = ClientRect();
  const int h = tabSettings_->Height();
  const int pm = pageMargin_;
  // Without a tab band the page takes the whole client area, and the page margin is not applied.
  if (h == 0) return c;
  switch (EdgeOf(tabPosition_)) {
    // With a 500 by 250 client area, a height of 30 and a margin of 1, the page covers 1 to 499
    // across and 30 to 248 down. No margin is left on the tab side, so the page touches the band.
    case Edge::kTop: return fw::TRect{c.Left + pm, c.Top + h, c.Right - pm, c.Bottom - pm - 1};
    case Edge::kLeft: return fw::TRect{c.Left + h, c.Top + pm + 1, c.Right - pm, c.Bottom - pm - 1};
    case Edge::kRight: return fw::TRect{c.Left + pm, c.Top + pm + 1, c.Right - h, c.Bottom - pm - 1};
    case Edge::kBottom: break;
  }
  return fw::TRect{c.Left + pm, c.Top + pm + 1, c.Right - pm, c.Bottom - h};
}

int TVxSmoothTabPager::TabLength(TVxSmoothTabPage* page) {
  const TVxSmoothTabSettings& s = *tabSettings_;
  TVxSmoothTabAppearance* look = page->TabAppearance();
  int length = s.Width();
  // A positive Width setting fixes the text part of the tab; otherwise the caption is measured.
  // With margins of 5 and a caption 40 wide the length is 5 + 40 + 10 + 5 = 60.
  if (length <= 0) {
    int captionWidth = 0;
    const std::string caption = page->Caption();
    if (!caption.empty()) {
      const fw::MemoryDC dc(nullptr);
      const fw::SelectedObject font(dc.Get(), look->Appearance()->Font()->Handle());
      RECT r{0, 0, 1000, 100};
      // DT_CALCRECT only adjusts the rectangle and draws nothing, so a memory device context is
      // enough and no window handle is needed.
      DrawTextA(dc.Get(), caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
      captionWidth = r.right - r.left;
    }
    length = s.LeftMargin() + captionWidth + 10 + s.RightMargin();
  }
  TVxGDIPPicture* picture = look->Picture();
  if (!picture->Empty()) {
    picture->GetImageSizes();
    // The picture adds its size along the direction of the run, also to a fixed width: a 16 pixel
    // picture with a spacing of 4 turns 60 into 80.
    length += (Horizontal(tabPosition_) ? picture->Width() : picture->Height()) + look->Appearance()->Spacing();
  }
  return length;
}

// The captions are measured once for the whole run: the run's extent places it in the strip (from the strip's
// start, at its end or about its middle), then each visible tab follows the one before it.
std::vector<fw::TRect> TVxSmoothTabPager::TabRects() {
  const int count = PageCount();
  const int spacing = tabSettings_->Spacing();
  std::vector<int> lengths(count, 0);
  int extent = 0;
  for (int i = 0; i < count; ++i) {
    if (!Page(i)->TabVisible()) continue;
    lengths[i] = TabLength(Page(i));
    // Spacing is counted after the last tab too, so a run placed at the end stops that much short
    // of the strip's end.
    extent += lengths[i] + spacing;
  }
  fw::TRect strip = GetTabStripRect();
  switch (tabPosition_) {
    // Two tabs of 60 with a spacing of 4 have an extent of 128. With the strip's right at 500 the
    // first tab starts at 372 and the second ends at 496.
    case tpTopRight: case tpBottomRight: strip.Left = strip.Right - extent; break;
    // The start margin has no part in this: with a right of 500 and an extent of 128 the first tab
    // starts at 186.
    case tpTopCenter: case tpBottomCenter: strip.Left = (strip.Right - extent) / 2; break;
    case tpLeftBottom: case tpRightBottom: strip.Top = strip.Bottom - extent; break;
    case tpLeftCenter: case tpRightCenter: strip.Top = (strip.Bottom - extent) / 2; break;
    default: break;
  }
  const bool horizontal = Horizontal(tabPosition_);
  int at = horizontal ? strip.Left : strip.Top;
  std::vector<fw::TRect> tabs(count, kNoTab);
  for (int i = 0; i < count; ++i) {
    if (!Page(i)->TabVisible()) continue;
    tabs[i] = horizontal ? fw::TRect{at, strip.Top, at + lengths[i], strip.Bottom}
                         : fw::TRect{strip.Left, at, strip.Right, at + lengths[i]};
    at += lengths[i] + spacing;
  }
  return tabs;
}

void TVxSmoothTabPager::GetTabRect(int index, fw::TRect& rect) { rect = GetTabRect(index); }

// The whole run has to be laid out even for one tab, since its place depends on the tabs before it
// and on the total extent.
fw::TRect TVxSmoothTabPager::GetTabRect(int index) { return IsTabVisible(index) ? TabRects()[index] : kNoTab; }

int TVxSmoothTabPager::TabAtPos(int X, int Y) {
  const std::vector<fw::TRect> tabs = TabRects();
  for (int i = 0; i < PageCount(); ++i) {
    if (tabs[i] != kNoTab && tabs[i].Contains(fw::TPoint{X, Y})) return i;
  }
  return -1;
}

void TVxSmoothTabPager::UpdatePageBounds() {
  const fw::TRect bounds = GetPageRect();
  // Hidden pages get the same bounds as the shown one, so a page switch needs no new layout.
  for (int i = 0; i < PageCount(); ++i) Page(i)->SetBoundsRect(bounds);
}

void TVxSmoothTabPager::AlignControls(fw::TControl* AControl, fw::TRect& Rect) {
  // The framework aligns the children first; the pages' bounds are set afterwards and so have the
  // last word.
  fw::TCustomControl::AlignControls(AControl, Rect);
  UpdatePageBounds();
}

void TVxSmoothTabPager::SettingsChanged() {
  UpdatePageBounds();
  Invalidate();
}

void TVxSmoothTabPager::InvalidateTab(int index) {
  if (!HandleAllocated()) return;
  // An index outside the list, such as -1, stands for the whole tab band. A listed page without a
  // tab gives an empty rectangle, so nothing is repainted.
  const RECT r = (InList(index) ? GetTabRect(index) : GetTabBandRect()).ToRECT();
  InvalidateRect(Handle(), &r, TRUE);
}

// ---- properties ----

void TVxSmoothTabPager::SetTabPosition(TVxSmoothTabPosition value) {
  if (tabPosition_ == value) return;
  tabPosition_ = value;
  // The page area depends on the edge that holds the tabs, so the pages are moved before the
  // repaint.
  UpdatePageBounds();
  Invalidate();
}

void TVxSmoothTabPager::SetPageMargin(int value) {
  if (pageMargin_ == value) return;
  pageMargin_ = value;
  Changed();  // the pages take the margin at the next layout
}

void TVxSmoothTabPager::SetShowFocus(bool value) {
  if (showFocus_ == value) return;
  showFocus_ = value;
  Invalidate();
}

void TVxSmoothTabPager::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TVxSmoothTabPager::SetFill(TGDIPFill* value) { fill_->Assign(value); }

std::uint32_t TVxSmoothTabPager::GetVersionNr() const { return MakeVersionNr(1, 2, 0, 0); }

// ---- painting ----

void TVxSmoothTabPager::Paint() {
  // A transparent pager leaves out its fill, which would cover the parent's image.
  if (!transparent_) {
    TGPGraphics graphics(Canvas()->Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    fill_->Fill(&graphics, MakeRect(0, 0, static_cast<float>(Width() - 1), static_cast<float>(Height() - 1)), 255,
                255, 255, 255, 255);
  }
  if (tabSettings_->Height() <= 0) return;
  const std::vector<fw::TRect> tabs = TabRects();
  for (int i = 0; i < PageCount(); ++i) {
    if (tabs[i] != kNoTab) DrawTab(i, tabs[i]);
  }
}

// Chooses the colours by state, lets the page's painter draw the face and then adds what lies on
// top: the turned caption of a side tab, the status bubble and the focus outline. The order
// matters, as each step paints over the one before.
void TVxSmoothTabPager::DrawTab(int index, const fw::TRect& tab) {
  TVxSmoothTabPage* page = Page(index);
  TVxSmoothTabAppearance* look = page->TabAppearance();
  TGDIPButton* painter = look->Appearance();
  const Edge edge = EdgeOf(tabPosition_);
  const bool vertical = edge == Edge::kLeft || edge == Edge::kRight;
  const bool leftSide = edge == Edge::kLeft;
  TFillRoundingType rounding = edge == Edge::kTop     ? rtTop
                               : edge == Edge::kLeft  ? rtLeft
                               : edge == Edge::kRight ? rtRight
                                                      : rtBottom;
  if (page->HasColorRecord()) rounding = rtNone;

  const bool statusShown = look->Status()->Visible();
  const int hs = statusShown ? look->HorizontalSpacing() : 0;
  const int vs = statusShown ? look->VerticalSpacing() : 0;
  // A shown status enlarges the painted face beyond the tab: with a horizontal spacing of 4, a tab
  // from 100 to 160 gets a face from 96 to 164. The spacings are also handed to the painter.
  const fw::TRect face{tab.Left - hs, tab.Top - vs, tab.Right + hs, tab.Bottom + vs};

  fw::TColor fillColor;
  fw::TColor bevelColor;
  fw::TColor textColor = painter->Font()->Color();
  const bool enabled = page->TabEnabled();
  // The order of the cases sets the priority: disabled wins over active, and active over hot. An
  // ordinary tab keeps the font's own colour for its text.
  if (!enabled) {
    fillColor = look->ColorDisabled();
    bevelColor = look->BevelColorDisabled();
    textColor = look->ColorTextDisabled();
  } else if (index == activeIndex_) {
    fillColor = look->ColorSelected();
    bevelColor = look->BevelColorSelected();
    textColor = look->ColorTextSelected();
  } else if (index == hotIndex_) {
    fillColor = look->ColorHot();
    bevelColor = look->BevelColorHot();
    textColor = look->ColorTextHot();
  } else {
    fillColor = look->Color();
    bevelColor = look->BevelColor();
  }
  // A disabled tab can be stored in downIndex_, but it is not drawn as pressed.
  const bool down = enabled && index == downIndex_;
  if (down) bevelColor = look->BevelColorDown();

  HDC dc = Canvas()->Handle();
  const std::string caption = page->Caption();
  // A side tab's caption is written by the pager in a turned font; the painter only leaves room for it.
  fw::GdiObject<HFONT> turnedFont;
  int textHeight = 0;
  int captionWidth = 0;
  if (vertical) {
    LOGFONTA lf{};
    GetObjectA(painter->Font()->Handle(), sizeof(lf), &lf);
    // Font angles are in tenths of a degree, counterclockwise: 900 makes the text run upwards on
    // the left edge, -900 makes it run downwards on the right edge.
    lf.lfEscapement = lf.lfOrientation = leftSide ? 900 : -900;
    turnedFont = fw::GdiObject<HFONT>(CreateFontIndirectA(&lf));
    const fw::SelectedObject selected(dc, turnedFont.Get());
    SIZE size{};
    // The measurement ignores the font's angle, so cx is the length along the text, which on a
    // side tab runs vertically.
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    captionWidth = caption.empty() ? 0 : size.cx;
    // The height comes from the font, so a fixed text gives the line height even for an empty
    // caption.
    GetTextExtentPoint32A(dc, "gh", 2, &size);
    textHeight = size.cy;
  }

  TVxGDIPPicture* picture = look->Picture();
  {
    // The block ends the GDI+ object before plain GDI calls write on the same device context, as
    // the two should not be mixed while it is alive.
    TGPGraphics graphics(dc);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    painter->Draw(&graphics, caption, face.Left, face.Top, face.Width(), face.Height(), hs, vs, fillColor,
                  look->ColorDown(), bevelColor, textColor, look->Shadow(), down, look->Bevel(), vertical, leftSide,
                  rounding, picture, textHeight, captionWidth, true,
                  enabled ? painter->ImageIndex() : painter->DisabledImageIndex(),
                  enabled ? painter->PictureName() : painter->DisabledPictureName());
  }

  if (vertical) {
    const fw::TRect box{tab.Left + hs, tab.Top + vs, tab.Right - hs, tab.Bottom - vs};
    // The text is turned, so its line height counts across the box and its length counts
    // downwards. In a box 30 wide and 100 high, a line height of 14 and a length of 60 give x = 8
    // and y = 20.
    int x = box.Left + (box.Width() - textHeight) / 2;
    int y = box.Top + (box.Height() - captionWidth) / 2;
    if (!picture->Empty()) {
      picture->GetImageSizes();
      const int pw = picture->Width();
      const int ph = picture->Height();
      const int sp = painter->Spacing();
      switch (TurnedLayout(painter->Layout(), leftSide)) {
        // Text, spacing and picture are centred as one block. With a width of 60, a line height of
        // 14, a picture of 16 and a spacing of 4, the block starts at 13 and the text at 13 + 16 +
        // 4 = 33.
        case blPictureLeft: x = box.Left + (box.Width() - textHeight - pw - sp) / 2 + pw + sp; break;
        case blPictureRight: x = box.Left + (box.Width() - textHeight - pw - sp) / 2; break;
        case blPictureBottom: y = box.Top + (box.Height() - captionWidth - sp - ph) / 2; break;
        case blPictureTop: y = box.Top + (box.Height() - captionWidth - sp - ph) / 2 + ph + sp; break;
        default: break;
      }
    }
    const fw::SelectedObject selected(dc, turnedFont.Get());
    // Without a transparent background mode the letters would stand on filled boxes over the
    // painted face.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, fw::ColorToRGB(textColor));
    if (leftSide) {
      // The output point is the start of the text at its top side. Upward text starts at the
      // bottom, so y = 20 and a length of 60 start it at 80. Downward text has its top side on the
      // right, hence x + textHeight in the other branch.
      TextOutA(dc, x, y + captionWidth, caption.c_str(), static_cast<int>(caption.size()));
    } else {
      TextOutA(dc, x + textHeight, y, caption.c_str(), static_cast<int>(caption.size()));
    }
    // The canvas is shared with the tabs drawn next, so its text colour and background mode are
    // put back.
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
  }

  if (statusShown) {
    TVxSmoothTabStatus* status = look->Status();
    TGPGraphics graphics(dc);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    TGDIPStatus* bubble = status->Appearance();
    // The size must be calculated before GetWidth is used for placing the bubble. With the tab's
    // right at 160, a width of 18 and an offset of -2, the bubble starts at 140.
    bubble->CalculateSize(&graphics, status->Caption());
    bubble->Draw(&graphics, tab.Right - bubble->GetWidth() + status->OffsetLeft(), tab.Top + status->OffsetTop(), 0, 0,
                 true, status->Caption());
  }

  if (TabStop() && focused_ && showFocus_ && index == activeIndex_) {
    TGPGraphics graphics(dc);
    graphics.SetSmoothingMode(SmoothingModeDefault);
    // The outline uses the painted face and its rounding, so it follows the enlarged shape and the
    // square corners alike.
    const std::unique_ptr<TGPGraphicsPath> outline = CreateRoundRectPath(ToRectF(face), 8, rounding);
    TGPPen pen(ColorToARGB(fw::clBlack), 1.0f);
    pen.SetDashStyle(DashStyleDot);
    graphics.DrawPath(&pen, outline.get());
  }
}

// ---- messages, keys and mouse ----

void TVxSmoothTabPager::Dispatch(fw::TMessage& Message) {
  // Cases that return have finished with the message; those that break go on to the base class at
  // the end.
  switch (Message.Msg) {
    case WM_PAINT:
      if (transparent_ && Parent() != nullptr) {
        // The callback names the base class's Dispatch, because coming back through this one would
        // start transparent painting again.
        PaintTransparently(this, Message, [this](fw::TMessage& m) { fw::TCustomControl::Dispatch(m); });
        return;
      }
      break;
    case WM_SIZE:
      fw::TCustomControl::Dispatch(Message);
      UpdatePageBounds();
      return;
    case WM_GETDLGCODE:
      // Without the claim on arrow keys, the dialog's keyboard handling would use them to move the
      // focus and they would not reach WM_KEYDOWN.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_KEYDOWN:
      switch (Message.WParam) {
        case VK_LEFT: case VK_UP: SelectNextPage(false); break;
        case VK_RIGHT: case VK_DOWN: SelectNextPage(true); break;
        case VK_TAB:
          if (Parent() != nullptr) {
            fw::TWinControl* next = Parent()->FindNextControl(this, true, true);
            if (next != nullptr && next != this && next->CanFocus()) next->SetFocus();
          }
          break;
        default: break;
      }
      break;
    case fw::CM_DIALOGCHAR:
      for (int i = 0; i < PageCount(); ++i) {
        TVxSmoothTabPage* page = Page(i);
        // Pages are tried in list order, so the first of several with the same accelerator wins. A
        // hidden tab does not react.
        if (fw::IsAccel(Message.WParam, page->Caption()) && page->TabVisible() && CanFocus()) {
          SelectPage(i);
          Message.Result = 1;
          return;
        }
      }
      break;
    case fw::CM_MOUSELEAVE: {
      fw::TCustomControl::Dispatch(Message);
      // The real cursor position is checked, so the hot state stays if the pointer is still over
      // the strip.
      POINT cursor{};
      GetCursorPos(&cursor);
      const fw::TPoint p = ScreenToClient(fw::TPoint{cursor.x, cursor.y});
      fw::TRect strip = GetTabStripRect();
      // Cuts off the 4 pixels by which the strip overlaps the page: with tabs at the top and a
      // height of 30, 4 to 34 becomes 4 to 30, where the page begins.
      switch (EdgeOf(tabPosition_)) {
        case Edge::kTop: strip.Bottom -= kTabOffset; break;
        case Edge::kLeft: strip.Right -= kTabOffset; break;
        case Edge::kRight: strip.Left += kTabOffset; break;
        case Edge::kBottom: strip.Top += kTabOffset; break;
      }
      if (!strip.Contains(p)) {
        if (hotIndex_ == activeIndex_) {
          hotIndex_ = -1;
          Invalidate();
        } else if (hotIndex_ != -1) {
          hotIndex_ = -1;
          InvalidateTab(-1);
        }
      }
      return;
    }
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

// The focus may have moved on before the entry is heard (the form hands it to another control while it learns of
// the change): the outline follows where the focus really is.
void TVxSmoothTabPager::DoEnter() {
  focused_ = Focused();
  Changed();
  InvalidateTab(-1);
  fw::TCustomControl::DoEnter();
}

void TVxSmoothTabPager::DoExit() {
  // Cleared before the repaint, so DrawTab leaves out the focus outline.
  focused_ = false;
  Changed();
  InvalidateTab(-1);
  fw::TCustomControl::DoExit();
}

void TVxSmoothTabPager::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseDown(Button, Shift, X, Y);
  if (TabStop() && HandleAllocated() && CanFocus()) SetFocus();
  // Forgets any earlier press first, so a click beside the tabs leaves no tab pressed.
  downIndex_ = -1;
  if (!GetTabBandRect().Contains(fw::TPoint{X, Y})) return;
  const int hit = TabAtPos(X, Y);
  if (hit < 0) return;
  // Read before the switch because it is needed again afterwards, when event handlers may have
  // changed the page list.
  const bool enabled = Page(hit)->TabEnabled();
  downIndex_ = hit;
  InvalidateTab(hit);
  if (hit != activeIndex_ && enabled) {
    ChangeActivePage(hit);
    Invalidate();
  }
  // The switch has come first, so the pressed tab is normally the active one by now, and that is
  // the tab DragDrop moves.
  if (Button == fw::mbLeft && enabled && tabReorder_) BeginDrag(false, 4);
}

void TVxSmoothTabPager::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseMove(Shift, X, Y);
  // Leaving the band does not clear the hot tab here; CM_MOUSELEAVE takes care of that.
  if (!GetTabBandRect().Contains(fw::TPoint{X, Y})) return;
  const int hit = TabAtPos(X, Y);
  const auto clearHotAndDown = [this] {
    if (downIndex_ != -1) {
      downIndex_ = -1;
      InvalidateTab(-1);
    }
    if (hotIndex_ != -1) {
      hotIndex_ = -1;
      InvalidateTab(-1);
    }
  };
  if (hit != -1 && hit != hotIndex_) {
    // The old hot tab and a press begun on another tab are dropped before the new one is marked. A
    // disabled tab never becomes hot, so moving onto it only clears.
    clearHotAndDown();
    if (Page(hit)->TabEnabled()) {
      hotIndex_ = hit;
      Invalidate();
    }
  } else if (hit == -1 && hotIndex_ != -1) {
    // The pointer is in the band but between or beside the tabs.
    clearHotAndDown();
  }
}

void TVxSmoothTabPager::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseUp(Button, Shift, X, Y);
  // The page switch took place when the button went down, so the release only removes the pressed
  // look.
  if (downIndex_ == -1) return;
  downIndex_ = -1;
  InvalidateTab(-1);
}

void TVxSmoothTabPager::DragOver(fw::TObject* Source, int X, int Y, fw::TDragState State, bool& Accept) {
  fw::TCustomControl::DragOver(Source, X, Y, State, Accept);
  // Replaces whatever the base class decided: only a drag begun by this pager is accepted, and
  // only over a tab.
  Accept = TabAtPos(X, Y) >= 0 && Source == this;
}

void TVxSmoothTabPager::DragDrop(fw::TObject* Source, int X, int Y) {
  fw::TCustomControl::DragDrop(Source, X, Y);
  const int hit = TabAtPos(X, Y);
  // A drop beside the tabs, or on the active tab itself, changes nothing and raises no OnTabMoved.
  if (!InList(activeIndex_) || !InList(hit) || hit == activeIndex_) return;
  MoveTab(activeIndex_, hit);
  Invalidate();
  if (TVxSmoothTabPage* active = ActivePage()) active->Invalidate();
}

}  // namespace ui
