// The item selector's painting: the hot and selected faces and an item's picture and caption by the layout.
#include <windows.h>

#include "framework/controls/control_canvas.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/items/item_selector.h"
#include "ui/foundation/draw_utils.h"

namespace ui {

namespace {

int RectWidth(const fw::TRect& R) { return R.Right - R.Left; }
int RectHeight(const fw::TRect& R) { return R.Bottom - R.Top; }

}  // namespace

// Draws the items in collection order on the canvas of the running paint. The faces cover only the
// item rectangles, so the margins and any unfilled cells keep the panel's background.
void TCustomItemSelector::Paint() {
  for (int i = 0; i < Count(); ++i) DrawItem(i, Canvas());
}

// Shows a new hot or selected item at once instead of waiting for the next paint message. Callers
// store the new index first, because DrawFace and DrawContent choose the colours by comparing with
// hotIndex_ and itemIndex_.
void TCustomItemSelector::DrawItemOnWindow(int Index) {
  if (!HandleAllocated()) return;
  fw::TCanvas* canvas = Canvas();
  // The window's DC is given back afterwards unless a paint is drawing on the canvas.
  const bool keep = canvas->HandleAllocated();
  DrawItem(Index, canvas);
  if (!keep) static_cast<fw::TControlCanvas*>(canvas)->FreeHandle();
}

void TCustomItemSelector::DrawItem(int Index, fw::TCanvas* Canvas) {
  if (!ValidIndex(Index) || Canvas == nullptr) return;
  const fw::TRect r = selector_->Items()->Items(Index)->ItemRect();
  // Both edges must be negative: a rectangle from -30 to -5 is skipped, one from -5 to 20 is still
  // drawn.
  if (r.Left < 0 && r.Right < 0) return;
  // The face comes before the event because OnDrawItem replaces only the content; a handler draws
  // on a finished background.
  DrawFace(Index, Canvas, r);
  if (dropdown::FireEvent(dropdown::Completed(), selector_->OnDrawItem, this, Canvas, r, Index)) return;
  DrawContent(Index, Canvas, r);
}

// Collects the colours of the item's state, then paints in one of three ways: a button background
// with separate top and bottom lines, a filled rectangle with a single border, or the plain panel
// colour.
void TCustomItemSelector::DrawFace(int Index, fw::TCanvas* Canvas, const fw::TRect& R) {
  const TItemAppearance* look = selector_->ItemAppearance();
  fw::TColor border = look->BorderColor();
  fw::TColor topLine = look->BorderColorTop();
  fw::TColor bottomLine = look->BorderColorBottom();
  fw::TColor edge = look->EdgeColor();
  fw::TColor face = fw::clNone, faceTo = fw::clNone, mirror = fw::clNone, mirrorTo = fw::clNone;
  auto take = [&](fw::TColor from, fw::TColor to, fw::TColor mirrorFrom, fw::TColor mirrorTo2, fw::TColor frame) {
    face = from;
    faceTo = to;
    mirror = mirrorFrom;
    mirrorTo = mirrorTo2;
    // A state with its own frame colour replaces the border and drops the three line colours,
    // which also sends the painting below to DrawFilledRect. With clNone the earlier colours stay,
    // so a hot selected item whose selected state has no frame keeps the hot frame around the
    // selected face.
    if (frame != fw::clNone) {
      border = frame;
      topLine = fw::clNone;
      bottomLine = fw::clNone;
      edge = fw::clNone;
    }
  };
  const bool hot = Index == hotIndex_;
  const bool selected = Index == itemIndex_;
  if (hot) {
    take(look->ColorHot(), look->ColorHotTo(), look->ColorMirrorHot(), look->ColorMirrorHotTo(),
         look->BorderColorHot());
  }
  // Afterwards, so that a hot selected item looks selected.
  if (selected) {
    take(look->ColorSelected(), look->ColorSelectedTo(), look->ColorMirrorSelected(), look->ColorMirrorSelectedTo(),
         look->BorderColorSelected());
  }
  if ((hot || selected) && topLine != fw::clNone) {
    DrawButtonBackground(Canvas, face, faceTo, mirror, mirrorTo, topLine, bottomLine, border, edge, Color(), R,
                         bpStandalone);
  } else if (hot || selected) {
    dropdown::DrawFilledRect(Canvas, R, face, 1, 1, border, faceTo);
  } else {
    // A plain item must be filled too, otherwise the hot or selected face painted there earlier
    // could remain.
    Canvas->Brush()->SetStyle(fw::bsSolid);
    Canvas->Brush()->SetColor(Color());
    Canvas->FillRect(R);
  }
}

// The order of choice (colour box, own picture, image list) must match PaintPicture and
// GetItemSize, since DrawContent places the picture by this size before it is drawn.
SIZE TCustomItemSelector::PictureSize(const TSelectorItem* Item) const {
  if (selector_->SelectorType() == stColor) return SIZE{selector_->ColorBoxWidth(), selector_->ColorBoxHeight()};
  if (!Item->Image()->Empty()) return SIZE{Item->Image()->Width(), Item->Image()->Height()};
  fw::TCustomImageList* images = selector_->Images();
  if (images != nullptr && Item->ImageIndex() >= 0) return SIZE{images->Width(), images->Height()};
  return SIZE{0, 0};
}

// Size is used for the colour box only; a picture or list image is drawn from its top left corner.
// The answer tells the layouts that paint the picture first whether the caption has to make room.
bool TCustomItemSelector::PaintPicture(const TSelectorItem* Item, fw::TCanvas* Canvas, int X, int Y, SIZE Size) {
  if (selector_->SelectorType() == stColor) {
    Canvas->Pen()->SetColor(fw::clBlack);
    Canvas->Brush()->SetStyle(fw::bsSolid);
    Canvas->Brush()->SetColor(Item->Color());
    Canvas->Rectangle(X, Y, X + Size.cx, Y + Size.cy);
    return true;
  }
  if (!Item->Image()->Empty()) {
    Canvas->Draw(X, Y, Item->Image()->Graphic());
    return true;
  }
  fw::TCustomImageList* images = selector_->Images();
  if (images != nullptr && Item->ImageIndex() >= 0) {
    images->Draw(Canvas, X, Y, Item->ImageIndex(), true);
    return true;
  }
  return false;
}

void TCustomItemSelector::DrawCaption(const TSelectorItem* Item, fw::TCanvas* Canvas, const fw::TRect& R) {
  // The clear brush lets the face show through behind the text.
  Canvas->Brush()->SetStyle(fw::bsClear);
  dropdown::DrawHTMLCaption(Canvas, Item->Caption(), R, HandleAllocated() ? Handle() : nullptr, true,
                            selector_->Images());
}

SIZE TCustomItemSelector::CaptionExtent(const TSelectorItem* Item, fw::TCanvas* Canvas, const fw::TRect& R) {
  SIZE extent{};
  dropdown::MeasureHTMLText(Canvas, Item->Caption(), R, extent, HandleAllocated() ? Handle() : nullptr, true,
                            selector_->Images());
  return extent;
}

void TCustomItemSelector::DrawContent(int Index, fw::TCanvas* Canvas, const fw::TRect& R) {
  const TSelectorItem* item = selector_->Items()->Items(Index);
  const TItemAppearance* look = selector_->ItemAppearance();
  const SIZE picture = PictureSize(item);
  const int pw = picture.cx;
  const int ph = picture.cy;
  const bool colorBox = selector_->SelectorType() == stColor;
  // t is the caption's rectangle and p the picture's; both start as the item's rectangle less the
  // insets, and the layout cases move them apart.
  fw::TRect t{R.Left + itemInsetX_, R.Top + itemInsetY_, R.Right - itemInsetX_, R.Bottom - itemInsetY_};
  fw::TRect p = t;
  Canvas->SetFont(look->Font());
  if (Index == hotIndex_) Canvas->Font()->SetColor(look->ColorHotText());
  // Tested after the hot item, as in DrawFace, so that the text colour of a hot selected item fits
  // its face.
  if (Index == itemIndex_) Canvas->Font()->SetColor(look->ColorSelectedText());
  const bool caption = !item->Caption().empty();
  // Centres the caption's extent vertically in t when t is higher.
  auto centre = [&](const SIZE& extent) {
    // With t from 10 to 50 and an extent 16 high, Top moves by (40 - 16) / 2 = 12 to 22. A caption
    // higher than t starts at the top.
    if (RectHeight(t) > extent.cy) t.Top += (RectHeight(t) - extent.cy) / 2;
  };
  switch (selector_->ItemLayout()) {
    case ilCaptionLeft: {
      if (caption) {
        // The picture's width is taken off before measuring, and the picture then follows the
        // measured text instead of sitting at the right edge. For an item from 0 to 100 with inset
        // 4 and a picture 16 wide, t runs from 4 to 80; a caption 30 wide puts the picture at 4 +
        // 30 + 4 = 38.
        t.Right -= pw;
        const SIZE extent = CaptionExtent(item, Canvas, t);
        centre(extent);
        DrawCaption(item, Canvas, t);
        p.Left = t.Left + extent.cx + captionSpacing_;
      }
      // A colour box stays at the top inset; pictures are centred vertically.
      PaintPicture(item, Canvas, p.Left, colorBox ? p.Top : p.Top + (RectHeight(p) - ph) / 2, picture);
      break;
    }
    case ilCaptionRight: {
      // Painted first, because only a drawn picture indents the caption; without one the caption
      // starts at the left inset.
      if (PaintPicture(item, Canvas, p.Left, colorBox ? p.Top : p.Top + (RectHeight(p) - ph) / 2, picture)) {
        t.Left = p.Left + pw + captionSpacing_;
      }
      if (caption) {
        centre(CaptionExtent(item, Canvas, t));
        DrawCaption(item, Canvas, t);
      }
      break;
    }
    case ilCaptionTop: {
      if (caption) {
        t.Bottom -= ph;
        // The caption is not centred here: its measured height sets where the picture begins, so
        // t.Top 4 and a height of 16 give 4 + 16 + 4 = 24.
        const SIZE extent = CaptionExtent(item, Canvas, t);
        DrawCaption(item, Canvas, t);
        p.Top = t.Top + extent.cy + captionSpacing_;
      } else {
        p.Top += (RectHeight(p) - ph) / 2;
      }
      p.Left += (RectWidth(p) - pw) / 2;
      PaintPicture(item, Canvas, p.Left, p.Top, picture);
      break;
    }
    case ilCaptionBottom: {
      // With a caption the picture keeps to the top and the caption gets the space below it; alone
      // it is centred.
      if (!caption) p.Top += (RectHeight(p) - ph) / 2;
      p.Left += (RectWidth(p) - pw) / 2;
      if (PaintPicture(item, Canvas, p.Left, p.Top, picture)) t.Top = p.Top + ph + captionSpacing_;
      if (caption) DrawCaption(item, Canvas, t);
      break;
    }
  }
}

}  // namespace ui
