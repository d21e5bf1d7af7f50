/*
 * Copies one image item into another: picture data through AssignPicture, then the hint; other
 * sources go to the framework.
 */
#include "ui/dropdown/items/image_picker_items.h"

namespace ui {

void TImageItem::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TImageItem*>(Source);
  // Also taken for a null Source.
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  AssignPicture(*source);
  SetHint(source->Hint());
}

}  // namespace ui
