/*
 * Copies the header's and footer's bar settings and reports their changes. Assign takes only a
 * source of its own kind, hands the shared values to CopyBar and then copies the button
 * collection. A button's change comes in through the collection's OnChange and goes out as
 * OnButtonsChange with the appearance as sender.
 */
#include "ui/dropdown/base/dropdown_bar_appearance.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

TBarAppearance::TBarAppearance(fw::TComponent* Owner) : owner_(Owner) {}

void TBarAppearance::SetVisible(bool Value) {
  if (visible_ == Value) return;
  visible_ = Value;
  dropdown::FireEvent(dropdown::Completed(), OnChange, this);
}

void TBarAppearance::CopyBar(TBarAppearance& source) {
  color_ = source.color_;
  colorTo_ = source.colorTo_;
  caption_ = source.caption_;
  font_.Assign(&source.font_);
  gradientDirection_ = source.gradientDirection_;
  height_ = source.height_;
  borderColor_ = source.borderColor_;
  borderWidth_ = source.borderWidth_;
  imageIndex_ = source.imageIndex_;
  // OnChange can fire here, in the middle of the copy: its handler sees the new colours, height
  // and border, but still the old button alignment and the old buttons.
  SetVisible(source.visible_);
  buttonAlignment_ = source.buttonAlignment_;
}

void TBarAppearance::WatchButtons(TBarButtons& Buttons) {
  Buttons.OnChange = [this](fw::TObject*) {
    dropdown::FireEvent(dropdown::Completed(), OnButtonsChange, this);
  };
}

THeaderAppearance::THeaderAppearance(fw::TComponent* Owner) : TBarAppearance(Owner), buttons_(Owner) {
  font_.SetName("Tahoma");
  WatchButtons(buttons_);
}

void THeaderAppearance::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<THeaderAppearance*>(Source);
  if (source == nullptr) return;
  CopyBar(*source);
  buttons_.Assign(&source->buttons_);
}

TFooterAppearance::TFooterAppearance(fw::TComponent* Owner) : TBarAppearance(Owner), buttons_(Owner) {
  WatchButtons(buttons_);
}

void TFooterAppearance::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TFooterAppearance*>(Source);
  if (source == nullptr) return;
  // Stored before CopyBar, so an OnChange handler run from there already sees the new grip
  // setting.
  sizeGrip_ = source->sizeGrip_;
  CopyBar(*source);
  buttons_.Assign(&source->buttons_);
}

}  // namespace ui
