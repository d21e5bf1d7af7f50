/*
 * Keeps a caption label beside a host control and follows the host's changes. Property setters and
 * the host's notices end either in Update, which sets look and font and then places the label, or
 * in a single change to the label itself. Placing is split in two: one function measures the
 * caption, the other is plain arithmetic on rectangles. label_ is null until the first caption and
 * again after Release or Forget, so the methods test it before use.
 */
#include "ui/controls/attached_label.h"

#include <utility>

#include "framework/controls/label.h"
#include "framework/controls/win_control.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/gdi_handles.h"

namespace ui {

fw::TPoint AttachedLabelPlace(TLabelPosition Position, const fw::TRect& Control, int TextWidth, int LabelWidth,
                              int LabelHeight, int Margin) {
  const int l = Control.Left;
  const int t = Control.Top;
  const int w = Control.Width();
  const int h = Control.Height();
  const int lw = LabelWidth;
  const int lh = LabelHeight;
  const int m = Margin;
  // With t = 100 and h = 22, a label 13 high goes to 100 + 9 / 2 = 104, and one 27 high goes to
  // 100 - 5 / 2 = 98.
  const int centredTop = lh < h ? t + (h - lh) / 2 : t - (lh - h) / 2;
  const int centredLeft = w - lw > 0 ? l + (w - lw) / 2 : l - (lw - w) / 2;
  switch (Position) {
    case lpLeftTop: return {l - TextWidth - m, t};
    case lpLeftCenter: return {l - TextWidth - m, centredTop};
    case lpLeftBottom: return {l - TextWidth - m, t + h - lh};
    case lpTopLeft: return {l, t - lh - m};
    case lpBottomLeft: return {l, t + h + m};
    // These three take off the margin but no width, so the label's left edge stays just before the
    // control however long the caption is.
    case lpLeftTopLeft: return {l - m, t};
    case lpLeftCenterLeft: return {l - m, centredTop};
    case lpLeftBottomLeft: return {l - m, t + h - lh};
    case lpTopCenter: return {centredLeft, t - lh - m};
    case lpBottomCenter: return {centredLeft, t + h + m};
    case lpRightTop: return {l + w + m, t};
    case lpRightCenter: return {l + w + m, centredTop};
    case lpRighBottom: return {l + w + m, t + h - lh};
    case lpTopRight: return {l + w - lw, t - lh - m};
    case lpBottomRight: return {l + w - lw, t + h + m};
  }
  // Reached only by a value outside the enumeration; the label then lies on the control's own
  // corner.
  return {l, t};
}

void PlaceAttachedLabel(fw::TLabel& Label, TLabelPosition Position, const fw::TRect& Control, int Margin) {
  fw::TCanvas measure;
  fw::WindowDC screen(nullptr);
  measure.SetHandle(screen.Get());
  measure.SetFont(Label.Font());
  const int tw = measure.TextWidth(Label.Caption());
  // screen was declared after measure and is destroyed before it, so the canvas has to let go of
  // the handle here.
  measure.SetHandle(nullptr);
  const int lw = Label.Width();
  const int lh = Label.Height();
  const fw::TPoint place = AttachedLabelPlace(Position, Control, tw, lw, lh, Margin);
  Label.SetBounds(place.X, place.Y, lw, lh);
}

TAttachedLabel::TAttachedLabel(fw::TWinControl* Control, std::function<void(bool Double)> Clicked)
    : control_(Control), clicked_(std::move(Clicked)) {
  font_.OnChange = [this](fw::TObject*) { Update(); };
}

TAttachedLabel::~TAttachedLabel() { Release(); }

void TAttachedLabel::Release() {
  if (label_ == nullptr) return;
  fw::TLabel* label = label_;
  // Cleared before the label is detached and freed, so a notice that comes back meanwhile finds no
  // label. A second Release, such as the destructor's, then does nothing.
  label_ = nullptr;
  label->SetParent(nullptr);
  label->Free();
}

bool TAttachedLabel::Loading() const { return control_->ComponentState().Contains(fw::csLoading); }

void TAttachedLabel::Create() {
  label_ = fw::Create<fw::TLabel>(control_);
  label_->SetParent(control_->Parent());
  label_->SetFocusControl(control_);
  label_->Font()->Assign(&font_);
  label_->SetParentFont(control_->ParentFont());
  // clicked_ is called without a test, so the constructor must be given a callable function.
  label_->OnClick = [this](fw::TObject*) { clicked_(false); };
  label_->OnDblClick = [this](fw::TObject*) { clicked_(true); };
}

std::string TAttachedLabel::Caption() const { return label_ != nullptr ? label_->Caption() : std::string(); }

void TAttachedLabel::SetCaption(const std::string& Value) {
  // Any write makes the label, even one with an empty text.
  if (label_ == nullptr) Create();
  label_->SetCaption(Value);
  Update();
}

void TAttachedLabel::SetPosition(TLabelPosition Value) {
  position_ = Value;
  Update();
}

void TAttachedLabel::SetMargin(int Value) {
  margin_ = Value;
  Update();
}

void TAttachedLabel::SetTransparent(bool Value) {
  transparent_ = Value;
  Update();
}

void TAttachedLabel::SetAlwaysEnabled(bool Value) {
  alwaysEnabled_ = Value;
  // Switching the setting off leaves the label as it is until the next EnabledChanged.
  if (label_ != nullptr && Value) label_->SetEnabled(true);
}

void TAttachedLabel::SetFont(fw::TFont* Value) {
  if (!control_->ParentFont()) font_.Assign(Value);
  Update();
}

void TAttachedLabel::Update() {
  if (label_ == nullptr) return;
  label_->SetTransparent(transparent_);
  // The font goes in before the placing, because PlaceAttachedLabel measures the caption in the
  // label's font.
  label_->Font()->Assign(followsFont_ ? control_->Font() : &font_);
  PlaceAttachedLabel(*label_, position_, control_->BoundsRect(), margin_);
  label_->SetVisible(control_->Visible());
}

void TAttachedLabel::ParentChanged() {
  if (label_ == nullptr) return;
  label_->SetParent(control_->Parent());
  Update();
}

void TAttachedLabel::BoundsChanged() {
  if (label_ != nullptr && label_->Parent() != nullptr) Update();
}

void TAttachedLabel::EnabledChanged() {
  if (label_ != nullptr && !alwaysEnabled_) label_->SetEnabled(control_->Enabled());
}

void TAttachedLabel::VisibleChanged() {
  if (label_ != nullptr) label_->SetVisible(control_->Visible());
}

void TAttachedLabel::ParentFontChanged() {
  if (label_ == nullptr || !control_->ParentFont()) return;
  label_->Font()->Assign(control_->Font());
  Update();
}

void TAttachedLabel::FontChanged() {
  if (label_ != nullptr && control_->ParentFont() && Loading()) label_->Font()->Assign(control_->Font());
}

void TAttachedLabel::FocusChanged(bool Focused) {
  if (Loading() || !FocusLabel || label_ == nullptr) return;
  // The style set is read, changed by one member and written back, so italic or underline survive.
  fw::TFontStyles styles = label_->Font()->Style();
  if (Focused) {
    styles.Include(fw::fsBold);
  } else {
    styles.Exclude(fw::fsBold);
  }
  label_->Font()->SetStyle(styles);
}

void TAttachedLabel::Loaded() {
  EnabledChanged();
  Update();
  if (label_ != nullptr && control_->ParentFont()) label_->Font()->Assign(control_->Font());
  // Update reads followsFont_ to pick the font, so the last Update has to come after this line.
  // The choice is not made again later.
  followsFont_ = control_->ParentFont();
  Update();
}

void TAttachedLabel::Forget(fw::TComponent* Component) {
  // Only the pointer is dropped: the component is already on its way out, and freeing it here
  // would free it twice.
  if (Component == label_) label_ = nullptr;
}

}  // namespace ui
