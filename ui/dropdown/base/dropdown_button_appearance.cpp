/*
 * Sets up and copies the look of a drop-down's buttons; a copy goes value by value, so an OnChange
 * handler called midway sees old and new colours mixed, and a source that differs only in its font
 * raises no OnChange here.
 */
#include "ui/dropdown/base/dropdown_button_appearance.h"

namespace ui {

TVxButtonAppearance::TVxButtonAppearance() { font_.SetName("Tahoma"); }

void TVxButtonAppearance::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TVxButtonAppearance*>(Source);
  // A null Source takes this branch too, because dynamic_cast of null gives null.
  if (source == nullptr) {
    fw::TPersistent::Assign(Source);
    return;
  }
  SetColor(source->color_);
  SetColorTo(source->colorTo_);
  SetColorHot(source->colorHot_);
  SetColorHotTo(source->colorHotTo_);
  SetColorDown(source->colorDown_);
  SetColorDownTo(source->colorDownTo_);
  SetCheckedColor(source->checkedColor_);
  SetCheckedColorTo(source->checkedColorTo_);
  SetColorDisabled(source->colorDisabled_);
  SetColorDisabledTo(source->colorDisabledTo_);
  SetBorderColor(source->borderColor_);
  SetBorderColorHot(source->borderColorHot_);
  SetBorderColorDown(source->borderColorDown_);
  SetCheckedBorderColor(source->checkedBorderColor_);
  SetBorderColorDisabled(source->borderColorDisabled_);
  SetGradient(source->gradient_);
  font_.Assign(&source->font_);
}

}  // namespace ui
