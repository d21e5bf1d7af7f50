// The pages of the smooth tab pager: joining and leaving a pager, moving in the tab order, painting the
// page fill and the line that joins the active tab to its page.
#include <string>

#include "framework/rtl/exceptions.h"
#include "ui/controls/smooth_tab_pager.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/gdip_button.h"
#include "ui/foundation/gdip_fill.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/gdip_objects.h"

namespace ui {

TVxSmoothTabPage::TVxSmoothTabPage(fw::TComponent* AOwner)
    : fw::TCustomControl(AOwner),
      tabAppearance_(std::make_unique<TVxSmoothTabAppearance>()),
      pageAppearance_(std::make_unique<TGDIPFill>()) {
  // The page is a container for other controls, and without csOpaque it does not claim to cover
  // its whole area.
  controlStyle_.Include(fw::csAcceptsControls);
  controlStyle_.Exclude(fw::csOpaque);
  SetDoubleBuffered(true);
  // The tab is drawn on the pager, so a change of its look must repaint both controls; the page
  // fill below concerns the page alone.
  tabAppearance_->OnChange = [this](fw::TObject*) { InvalidateWithPager(); };
  pageAppearance_->OnChange = [this](fw::TObject*) { Invalidate(); };
}

TVxSmoothTabPage::~TVxSmoothTabPage() {
  if (pager_ != nullptr) pager_->RemovePage(this);
}

// Copies content and look but not the pager or the position in it. A source that is not a page is
// ignored without an error.
void TVxSmoothTabPage::Assign(fw::TPersistent* Source) {
  auto* other = dynamic_cast<TVxSmoothTabPage*>(Source);
  if (other == nullptr || other == this) return;
  SetCaption(other->Caption());
  SetImageIndex(other->imageIndex_);
  pageAppearance_->Assign(other->pageAppearance_.get());
  SetTabVisible(other->tabVisible_);
  SetTabEnabled(other->tabEnabled_);
  tabAppearance_->Assign(other->tabAppearance_.get());
  Changed();
}

void TVxSmoothTabPage::InvalidateWithPager() {
  Invalidate();
  if (pager_ != nullptr) pager_->Invalidate();
}

// Leaves the old pager first, then changes the parent, then joins the new one. Null just detaches
// the page. SetParent can call back into this method, and inParentChange_ stops that from looping.
void TVxSmoothTabPage::SetTabPager(TVxSmoothTabPager* value) {
  if (pager_ == value) return;
  if (pager_ != nullptr) pager_->RemovePage(this);
  SetParent(value);
  if (value == nullptr) return;
  value->AddPage(this);
  const int count = value->PageCount();
  // A page joining outside loading takes over the look of the page before it: with 3 pages after
  // the join, that is Page(1). While loading, the copy is skipped so the page keeps its own look.
  if (!ComponentState().Contains(fw::csLoading) && count >= 2) {
    TVxSmoothTabPage* former = value->Page(count - 2);
    if (former != this) {
      tabAppearance_->Assign(former->tabAppearance_.get());
      pageAppearance_->Assign(former->pageAppearance_.get());
    }
  }
}

// Handles a page being dropped on a pager or on another page. Dropping on a page means taking that
// page's place in its pager, not nesting inside it. A page without a pager goes straight to the
// inherited method, as do calls made while inParentChange_ is set.
void TVxSmoothTabPage::SetParent(fw::TWinControl* value) {
  auto* onPage = dynamic_cast<TVxSmoothTabPage*>(value);
  auto* onPager = dynamic_cast<TVxSmoothTabPager*>(value);
  fw::TWinControl* parent = value;
  if ((onPage != nullptr || onPager != nullptr) && !inParentChange_) {
    TVxSmoothTabPager* target = onPager != nullptr ? onPager : onPage->pager_;
    if (pager_ != nullptr && target != nullptr) {
      if (target != pager_) {
        // SetTabPager calls SetParent again; the flag sends that inner call directly to the
        // inherited method. It is cleared on the exception path as well, or later parent changes
        // would skip the pager logic.
        inParentChange_ = true;
        try {
          SetTabPager(target);
        } catch (...) {
          inParentChange_ = false;
          throw;
        }
        inParentChange_ = false;
        if (pager_ != target) throw fw::Exception("Invalid Parent");
      }
      // By now both pages belong to the same pager, so their indexes can be compared. With this
      // page at 3 and the other at 1, MoveTab(3, 1) is called, and the pager replaces the target
      // page as parent.
      if (onPage != nullptr) {
        const int mine = pager_->IndexOfPage(this);
        const int theirs = pager_->IndexOfPage(onPage);
        if (!pager_->InList(mine) || !pager_->InList(theirs)) {
          throw fw::Exception("Invalid Parent " + std::to_string(mine) + ":" + std::to_string(theirs));
        }
        pager_->MoveTab(mine, theirs);
        parent = pager_;
      }
      pager_->Invalidate();
      Invalidate();
    }
  }
  fw::TCustomControl::SetParent(parent);
}

// A page read from a stream joins the pager that the reader names as parent, after its own state
// has been read.
void TVxSmoothTabPage::ReadState(fw::TReader* Reader) {
  fw::TCustomControl::ReadState(Reader);
  if (auto* pager = dynamic_cast<TVxSmoothTabPager*>(Reader->Parent())) SetTabPager(pager);
}

void TVxSmoothTabPage::SetTabVisible(bool value) {
  if (tabVisible_ == value) return;
  tabVisible_ = value;
  if (pager_ == nullptr) return;
  // Showing or hiding one tab can shift the others, and the active page draws a line at its tab's
  // place, so it is repainted too.
  if (TVxSmoothTabPage* active = pager_->ActivePage()) active->Invalidate();
  InvalidateWithPager();
}

void TVxSmoothTabPage::SetTabEnabled(bool value) {
  if (tabEnabled_ == value) return;
  tabEnabled_ = value;
  InvalidateWithPager();
}

void TVxSmoothTabPage::SetCaption(const std::string& value) {
  if (Caption() == value) return;
  fw::TControl::SetCaption(value);
  InvalidateWithPager();
}

void TVxSmoothTabPage::SetImageIndex(int value) {
  imageIndex_ = value;
  // Only the pager is repainted, as the page's own Paint does not use the image.
  if (pager_ != nullptr) pager_->Invalidate();
}

int TVxSmoothTabPage::PageIndex() const {
  // Gives -1 for a page without a pager.
  return pager_ != nullptr ? pager_->IndexOfPage(const_cast<TVxSmoothTabPage*>(this)) : -1;
}

void TVxSmoothTabPage::SetPageIndex(int value) {
  // An index outside the pager's list is ignored, as is a call on a page without a pager.
  if (pager_ == nullptr || !pager_->InList(value)) return;
  pager_->MoveTab(PageIndex(), value);
  pager_->Invalidate();
  Invalidate();
}

void TVxSmoothTabPage::SetPageAppearance(TGDIPFill* value) { pageAppearance_->Assign(value); }

void TVxSmoothTabPage::AdjustClientRect(fw::TRect& Rect) {
  // Keeps child controls 2 pixels off each edge: a 200 by 100 area becomes 2, 2, 198, 98.
  Rect = fw::TRect{Rect.Left + 2, Rect.Top + 2, Rect.Right - 2, Rect.Bottom - 2};
}

void TVxSmoothTabPage::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  // The page receives the component notifications and hands them on to its button painter before
  // handling them itself.
  tabAppearance_->Appearance()->Notification(this, AComponent, Operation);
  fw::TCustomControl::Notification(AComponent, Operation);
}

void TVxSmoothTabPage::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      if (pager_ != nullptr && pager_->Transparent()) {
        // The callback names the inherited Dispatch explicitly; a virtual call would arrive back
        // at this case and recurse.
        PaintTransparently(this, Message, [this](fw::TMessage& m) { fw::TCustomControl::Dispatch(m); });
        return;
      }
      break;
    case fw::CM_VISIBLECHANGED:
      // The inherited handling runs before OnShow, so the handler sees the change already
      // processed. Hiding raises no event.
      fw::TCustomControl::Dispatch(Message);
      if (Visible()) FireEvent(Completed(), OnShow, this);
      return;
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

void TVxSmoothTabPage::Paint() {
  TGPGraphics graphics(Canvas()->Handle());
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  TGDIPFill* fill = pageAppearance_.get();
  fill->Fill(&graphics, MakeRect(0, 0, static_cast<float>(Width() - 1), static_cast<float>(Height() - 1)), 255, 255,
             255, 255, 255);
  // Only the active page draws the joining line, and only when the tab band has a depth.
  if (pager_ == nullptr || pager_->ActivePage() != this || pager_->TabSettings()->Height() <= 0) return;
  const fw::TRect tab = pager_->GetTabRect(pager_->ActivePageIndex());
  if (tab == fw::TRect{-1, -1, -1, -1}) return;  // the active page has no tab to join
  // One line over the page border next to the active tab joins the two.
  const float width = static_cast<float>(fill->BorderWidth() + 1);
  TGPPen first(MakeAlphaColor(fill->Opacity(), fill->Color()), width);
  // The second pen carries the gradient's end colour, or the first colour when there is no
  // gradient or no end colour.
  const bool secondColour = fill->GradientType() != gtSolid && fill->ColorTo() != fw::clNone;
  TGPPen second(secondColour ? MakeAlphaColor(fill->OpacityTo(), fill->ColorTo())
                             : MakeAlphaColor(fill->Opacity(), fill->Color()),
                width);
  // A bevel shortens the line by one pixel at each end. For a top tab from 10 to 90 with page
  // margin 4, the line runs from 7 to 85.
  const int b = tabAppearance_->Bevel() ? 1 : 0;
  const int pm = pager_->PageMargin();
  const TVxGradientType gradient = fill->GradientType();
  const bool noTo = fill->ColorTo() == fw::clNone;
  // The line has a single colour, so it is drawn only where the page edge does too. A vertical
  // gradient keeps the top and bottom edges uniform, a horizontal one the left and right edges;
  // otherwise the line is left out.
  const bool acrossOk = gradient == gtSolid || gradient == gtVertical || noTo;    // top and bottom tabs
  const bool alongOk = gradient == gtSolid || gradient == gtHorizontal || noTo;   // side tabs
  const auto f = [](int v) { return static_cast<float>(v); };
  // Top and left edges lie at the start of the gradient and use the first pen; right and bottom
  // edges lie at its end and use the second. The default case covers the positions not listed,
  // drawn along the bottom edge.
  switch (pager_->TabPosition()) {
    case tpTopRight: case tpTopCenter: case tpTopLeft:
      if (acrossOk) graphics.DrawLine(&first, f(tab.Left - pm + b), 0, f(tab.Right - pm - b), 0);
      break;
    case tpLeftTop: case tpLeftBottom: case tpLeftCenter:
      if (alongOk) graphics.DrawLine(&first, 0, f(tab.Top + b), 0, f(tab.Bottom - b));
      break;
    case tpRightTop: case tpRightBottom: case tpRightCenter:
      if (alongOk) graphics.DrawLine(&second, f(Width() - 1), f(tab.Top + b), f(Width() - 1), f(tab.Bottom - b));
      break;
    default:
      if (acrossOk) {
        graphics.DrawLine(&second, f(tab.Left - pm + b), f(Height() - 1), f(tab.Right - pm - b), f(Height() - 1));
      }
      break;
  }
}

}  // namespace ui
