#include "ui/grid/core/file_picture.h"

#include <windows.h>

#include "framework/graphics/canvas.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"

namespace ui {

void TFilePicture::SetFilename(const std::string& value) {
  filename_ = value;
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
  if (filename_.empty()) return;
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

bool IsLocalPictureFile(const std::string& name) {
  if (name.size() < 3) return false;
  const char drive = name[0];
  const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  if (!letter || name[1] != ':' || (name[2] != '\\' && name[2] != '/')) return false;
  const std::string root{drive, ':', '\\'};
  switch (GetDriveTypeA(root.c_str())) {
    case DRIVE_FIXED:
    case DRIVE_REMOVABLE:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
      break;
    default:
      return false;
  }
  const DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

}  // namespace ui
