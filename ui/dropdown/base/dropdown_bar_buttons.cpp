/*
 * Stores bar button values and passes news of a change up to the button list. A setter given a new
 * value stores it and calls ButtonChanged, which looks up the owning TBarButtons and has it fire
 * OnChange.
 */
#include "ui/dropdown/base/dropdown_bar_buttons.h"

namespace ui {

void TBarButton::ButtonChanged() {
  // A button whose collection is not a TBarButtons changes silently.
  if (auto* buttons = dynamic_cast<TBarButtons*>(Collection())) buttons->ButtonChanged();
}

void TBarButton::SetCaption(const std::string& Value) {
  if (caption_ == Value) return;
  caption_ = Value;
  ButtonChanged();
}

void TBarButton::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  ButtonChanged();
}

void TBarButton::SetWidth(int Value) {
  if (width_ == Value) return;
  width_ = Value;
  ButtonChanged();
}

void THeaderButton::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<THeaderButton*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  // Each setter reports for itself: a source that differs in caption, enabled state and width
  // fires OnChange three times, the first while the later values are still old.
  SetCaption(source->Caption());
  SetImageIndex(source->ImageIndex());
  SetEnabled(source->Enabled());
  SetWidth(source->Width());
  SetHeight(source->Height());
}

void TFooterButton::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TFooterButton*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  SetCaption(source->Caption());
  SetImageIndex(source->ImageIndex());
  modalResult_ = source->modalResult_;
  SetEnabled(source->Enabled());
  SetWidth(source->Width());
  SetHeight(source->Height());
}

}  // namespace ui
