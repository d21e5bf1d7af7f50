// An image picker filled for the tests: four blank 16 x 16 images, an item for each.
#pragma once

#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "ui/dropdown/items/image_picker_dropdown.h"

namespace ui::testing {

inline void FillFourImages(TVxImagePickerDropDown* picker, fw::TComponent* owner) {
  auto* images = fw::Create<fw::TImageList>(owner);
  images->SetSize(16, 16);
  for (int i = 0; i < 4; ++i) {
    fw::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    images->Add(&bitmap, nullptr);
    picker->Items()->Add()->SetImageIndex(i);
  }
  picker->SetImages(images);
}

}  // namespace ui::testing
