#include "ui/grid/core/file_picture.h"

#include <windows.h>

#include "framework/graphics/canvas.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"
#include "ui/foundation/local_file.h"

namespace ui {

void TFilePicture::SetFilename(const std::string& value) {
  filename_ = value;
  if (!IsOrdinaryLocalFile(value)) throw fw::EFOpenError(NotOrdinaryLocalFileMessage("Picture", {value}));
  fw::TPicture picture;
  picture.LoadFromFile(value);
  width_ = picture.Width();
  height_ = picture.Height();
}

void TFilePicture::Assign(fw::TPersistent* Source) {
  if (const auto* source = dynamic_cast<TFilePicture*>(Source)) {
    filename_ = source->filename_;
    width_ = source->width_;
    height_ = source->height_;
    return;
  }
  TPersistent::Assign(Source);
}

void TFilePicture::DrawFromFile(fw::TCanvas* canvas, const fw::TRect& rect) {
  // A name that is no ordinary file of this computer is never opened, whoever wrote it.
  if (filename_.empty() || !IsOrdinaryLocalFile(filename_)) return;
  fw::TPicture picture;
  // A file this machine does not have (a cell pasted from elsewhere) or cannot read draws nothing: every
  // paint of the cell would raise otherwise.
  try {
    picture.LoadFromFile(filename_);
  } catch (const fw::Exception&) {
    return;
  }
  canvas->StretchDraw(rect, picture.Graphic());
}

}  // namespace ui
