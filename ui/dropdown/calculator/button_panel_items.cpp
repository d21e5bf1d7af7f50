/*
 * Implements copying and change reporting for the keypad's keys and their appearance. Both Assign
 * methods go through the setters, so copying an appearance raises the same events as setting its
 * colours one by one. Copying a key raises none.
 */
#include "ui/dropdown/calculator/button_panel_items.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

TButtonItem::TButtonItem(fw::TCollection* Collection)
    : fw::TCollectionItem(Collection), image_(std::make_unique<fw::TPicture>()) {}

TButtonItem::~TButtonItem() = default;

void TButtonItem::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TButtonItem*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  SetCaption(source->Caption());
  SetCaptionColor(source->CaptionColor());
  SetTag(source->Tag());
  SetImageIndex(source->ImageIndex());
  SetImage(source->Image());
  SetEnabled(source->Enabled());
  SetKeyName(source->KeyName());
}

// Takes a size, not edges: left 8 and width 30 make KeyRect's right edge 38.
void TButtonItem::SetKeyBounds(int Left, int Top, int Width, int Height) {
  left_ = Left;
  top_ = Top;
  width_ = Width;
  height_ = Height;
}

TCalcButtonAppearance::TCalcButtonAppearance() : font_(std::make_unique<fw::TFont>()) {
  font_->SetSize(10);
  font_->SetStyle(fw::TFontStyles{fw::fsBold});
}

TCalcButtonAppearance::~TCalcButtonAppearance() = default;

// The field changes before the event fires, so a handler already reads the new value. An equal
// value stays silent, which spares a repaint.
void TCalcButtonAppearance::Store(fw::TColor& Field, fw::TColor Value) {
  if (Field == Value) return;
  Field = Value;
  dropdown::FireEvent(dropdown::Completed(), OnChange, this);
}

void TCalcButtonAppearance::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TCalcButtonAppearance*>(Source);
  if (source == nullptr) {
    fw::TPersistent::Assign(Source);
    return;
  }
  // A copy that changes three of the stored colours fires OnChange three times, and the earlier
  // calls see an appearance that is only partly copied.
  SetBorderColor(source->BorderColor());
  SetBorderColorHot(source->BorderColorHot());
  SetBorderColorDown(source->BorderColorDown());
  SetColor(source->Color());
  SetColorTo(source->ColorTo());
  SetColorHot(source->ColorHot());
  SetColorHotTo(source->ColorHotTo());
  SetColorDown(source->ColorDown());
  SetColorDownTo(source->ColorDownTo());
  SetGlowColorHot(source->GlowColorHot());
  SetGlowColorDown(source->GlowColorDown());
  SetShineColor(source->ShineColor());
  SetFont(source->Font());
  SetTextColor(source->TextColor());
  SetSpecialTextColor(source->SpecialTextColor());
}

}  // namespace ui
