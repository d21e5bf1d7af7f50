/*
 * Stores two alternating row bands and tells which band's colour a row offset falls in. Length and
 * colour writes go through ChangeLength and ChangeColor, which drop equal values and notify only
 * while the bands are active. The period is cached for BandColorAt, so code that sets a length
 * must also refresh it.
 */
#include "ui/grid/settings/bands.h"

#include "ui/grid/settings/stored_settings.h"

namespace ui {

void TBands::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TBands*>(Source);
  if (source == nullptr) return;
  print_ = source->print_;
  active_ = source->active_;
  secondaryLength_ = source->secondaryLength_;
  primaryLength_ = source->primaryLength_;
  // Derived from the two lengths just copied, so it has to follow them.
  bandPeriod_ = primaryLength_ + secondaryLength_;
  secondaryColor_ = source->secondaryColor_;
  primaryColor_ = source->primaryColor_;
}

void TBands::SetActive(bool Value) {
  if (active_ == Value) return;
  active_ = Value;
  Changed();
}

void TBands::ChangeLength(int& field, int value) {
  if (field == value) return;
  field = value;
  bandPeriod_ = primaryLength_ + secondaryLength_;
  if (active_) Changed();
}

void TBands::ChangeColor(fw::TColor& field, fw::TColor value) {
  if (field == value) return;
  field = value;
  if (active_) Changed();
}

bool TBands::BandColorAt(int Offset, fw::TColor& Color) const {
  if (bandPeriod_ <= 0) return false;
  // Lengths 2 and 3 give period 5: offset 6 leaves 1 and is primary, offset 7 leaves 2 and is
  // secondary.
  Color = Offset % bandPeriod_ < primaryLength_ ? primaryColor_ : secondaryColor_;
  return true;
}

void TBands::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using B = TBands;
  stored::Switch(List, "Print", &B::Print, &B::SetPrint, false);
  stored::Switch(List, "Active", &B::Active, &B::SetActive, false);
  stored::Number(List, "SecondaryLength", &B::SecondaryLength, &B::SetSecondaryLength, 1);
  stored::Number(List, "PrimaryLength", &B::PrimaryLength, &B::SetPrimaryLength, 1);
  stored::Number(List, "SecondaryColor", &B::SecondaryColor, &B::SetSecondaryColor, fw::clWindow);
  stored::Number(List, "PrimaryColor", &B::PrimaryColor, &B::SetPrimaryColor, fw::clInfoBk);
}

}  // namespace ui
