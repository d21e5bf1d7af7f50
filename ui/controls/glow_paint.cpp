// How a glow button paints: the parent's image where it is transparent, the face colours of its state,
// the glyph source and font, the auto-size pass, the face, and the parent again under rounded corners.
#include <memory>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/messaging/timer.h"
#include "ui/controls/custom_glow_button.h"
#include "ui/controls/glow_face.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/style_detection.h"

namespace ui {

bool TVxCustomGlowButton::Fading() const { return fadeTimer_ != nullptr && fadeTimer_->Enabled(); }

// Copies the fields that decide the colours into a plain value. Paint calls it after correcting
// buttonState_, so the copy never holds a stale disabled or up state.
TGlowFaceState TVxCustomGlowButton::FaceState() {
  TGlowFaceState s;
  s.ButtonState = buttonState_;
  s.Enabled = Enabled();
  s.ShowDisabled = showDisabled_;
  s.Style = style_;
  s.GroupIndex = groupIndex_;
  s.Fading = Fading();
  s.HotFade = hotFade_;
  s.DownFade = downFade_;
  s.MouseInControl = mouseInControl_;
  s.MouseInside = mouseInside_;
  s.MouseDown = mouseDown_;
  s.PressedGlow = pressedGlow_;
  s.HotColors = hotColors_;
  s.HotFocus = focused_ && (focusType_ == ftHot || focusType_ == ftHotBorder);
  s.Transparent = transparent_;
  s.Position = position_;
  return s;
}

// With CornersOnly the region is built from single pixels, and only on the sides where the button
// is not joined to a neighbour: a bpLeft button 80 wide and 24 high gets (0, 0) and (0, 23), while
// its right side stays square.
void TVxCustomGlowButton::PaintParentUnder(HDC DC, bool CornersOnly) {
  const fw::TRect client = ClientRect();
  if (!CornersOnly) {
    const fw::GdiObject<HRGN> region(CreateRectRgn(client.Left, client.Top, client.Right, client.Bottom));
    PaintParentImageInRegion(this, DC, region.Get());
    return;
  }
  const int w = client.Width();
  const int h = client.Height();
  const bool left = position_ == bpStandalone || position_ == bpLeft;
  const bool right = position_ == bpStandalone || position_ == bpRight;
  // CombineRgn needs an existing region as its destination, so an empty one is made first and the
  // pixels are added to it.
  const fw::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
  auto addPixel = [&](int x, int y) {
    // A region leaves out its right and bottom edges, so x + 1 and y + 1 give exactly one pixel.
    const fw::GdiObject<HRGN> pixel(CreateRectRgn(x, y, x + 1, y + 1));
    CombineRgn(region.Get(), region.Get(), pixel.Get(), RGN_OR);
  };
  if (left) {
    addPixel(0, 0);
    addPixel(0, h - 1);
  }
  if (right) {
    addPixel(w - 1, 0);
    addPixel(w - 1, h - 1);
  }
  PaintParentImageInRegion(this, DC, region.Get());
}

void TVxCustomGlowButton::Paint() {
  // A Paint reached from inside this one, for instance through an OnDrawButton handler that
  // repaints, returns at once instead of recursing.
  if (painting_) return;
  const FlagScope painting(painting_);

  fw::TCanvas* canvas = Canvas();
  if (transparent_ && (appearance_->HotTransparent() || !mouseInside_)) PaintParentUnder(canvas->Handle(), false);

  // The corrected state is stored in the member, not only used here, and must come before
  // FaceState, which copies it.
  buttonState_ = PaintedButtonState(buttonState_, Enabled(), down_, groupIndex_, style_);
  const TGlowFaceState state = FaceState();

  TGlowFace face;
  face.Colors = GlowFaceColors(*appearance_, state);

  // Glyph sources.
  if (Enabled() || disabledImages_ == nullptr) {
    face.Images = hotColors_ && hotImages_ != nullptr ? hotImages_ : images_;
    face.ImagesEnabled = Enabled();
  } else {
    // The separate list for a disabled button is passed as enabled, although the button is not.
    face.Images = disabledImages_;
    face.ImagesEnabled = true;
  }
  if (!Enabled() && !disabledPicture_->Empty()) face.Picture = disabledPicture_.get();
  else if (hotColors_ && !hotPicture_->Empty()) face.Picture = hotPicture_.get();
  else face.Picture = picture_.get();
  face.Caption = showCaption_ ? Caption() : std::string();
  // 0 when there is no drop-down part or the mouse is neither in the button nor held on it, 1 when
  // the mouse is over the part, 2 when it is elsewhere.
  face.DropDownState = dropDownButton_ && (mouseInControl_ || mouseDown_) ? (overDropDown_ ? 1 : 2) : 0;
  face.FocusBorder = HasFocusBorder();
  face.TransparentFace = transparent_ && !mouseInside_ && !state.HotFocus && buttonState_ != gbsPressed;

  // The state's colours go on a local font, so the control's own keeps its colour. Pressed is
  // tested after hot and therefore wins. The face holds only pointers to this font and to the
  // glyph below, so both must live until the last DrawGlowButton.
  fw::TFont font;
  font.Assign(Font());
  if (hotColors_) font.SetColor(appearance_->TextColorHot());
  if (buttonState_ == gbsPressed) font.SetColor(appearance_->TextColorDown());
  if (!ParentFont() && appearance_->SystemFont()) font.SetName(GetDefaultFontName());
  face.Font = &font;

  fw::TBitmap glyph;
  glyph.SetSize(1, 1);
  PrepareDropDownGlyph(&glyph);
  face.DropDownGlyph = &glyph;

  if (fw::TCustomImageList* actionImages = ActionImages()) {
    if (face.Images == nullptr || imageListType_ == ipActionList) {
      face.Images = actionImages;
      face.ImagesEnabled = Enabled();
    }
    // The index follows the action even when the button keeps its own image list.
    imageIndex_ = dynamic_cast<fw::TCustomAction*>(Action())->ImageIndex();
  }
  face.ImageIndex = imageIndex_;
  // These reductions come before the measuring pass, so the size is worked out from what will
  // really be drawn.
  if (autoSize_ && (sizeState_ == bsGlyph || sizeState_ == bsLabel)) {
    face.GlyphSize = fw::TSize{16, 16};
    if (face.Images != nullptr && imageIndex_ >= 0) face.Picture = nullptr;
    if (sizeState_ == bsGlyph) face.Caption.clear();
  }

  face.Layout = layout_;
  face.DropDownButton = dropDownButton_;
  face.Enabled = Enabled();
  face.DropDownPosition = dropDownPosition_;
  face.AntiAlias = antiAlias_;
  face.MouseInside = mouseInside_;
  face.Position = position_;
  face.DropDownSplit = dropDownSplit_;
  face.Border = HasBorder();
  face.WordWrap = wordWrap_;
  face.Rounded = rounded_;
  face.ArrowDown = dropDownDirection_ == ddDown;
  face.Spacing = spacing_;
  face.Trimming = trimming_;
  face.Notes = notes_.get();
  face.NotesFont = notesFont_.get();
  face.Down = down_;
  face.MenuShowing = menuShowing_;
  face.HotTransparentOn = appearance_->HotTransparent() && transparent_;

  // The first pass only measures, and the button is resized from its result. While sizing_ is set
  // without autoSize_, the measuring runs but the size stays.
  if (sizing_ || (sizePending_ && autoSize_)) {
    face.R = ClientRect();
    face.MeasureOnly = true;
    const fw::TSize measured = DrawGlowButton(canvas, face);
    if (autoSize_) {
      const fw::TSize size = AutoSizeFor(measured);
      if (size.cx != Width()) SetWidth(size.cx);
      if (size.cy != Height()) SetHeight(size.cy);
    }
    sizePending_ = false;
    face.MeasureOnly = false;
  }
  // The client rectangle is read again because the pass above may have resized the button.
  face.R = ClientRect();
  DrawGlowButton(canvas, face);
  DrawAfter();
  if (OnDrawButton) {
    const TGlowButtonState drawState = buttonState_ == gbsPressed ? 2 : mouseInside_ ? 1 : 0;
    FireEvent(Completed(), OnDrawButton, this, canvas, face.R, drawState);
  }

  // Comes last because the face has just covered the corner pixels. A transparent button at rest
  // is left out, its parent's image being already under the whole face, and a middle piece has no
  // outer corners.
  if (Parent() != nullptr && rounded_ &&
      (!transparent_ || mouseInside_ || buttonState_ == gbsPressed || hotColors_) && position_ != bpMiddle) {
    PaintParentUnder(canvas->Handle(), true);
  }
}

}  // namespace ui
