// TFilePicture: a picture kept only as a file name. Writing the name loads the file once to learn its size;
// every draw reads the file again and nothing of its pixels is kept. GUI thread only.
#pragma once

#include <string>

#include "framework/classes/persistent.h"
#include "framework/graphics/geometry.h"

namespace fw {
class TCanvas;
}

namespace ui {

class TFilePicture : public fw::TPersistent {
 public:
  const std::string& Filename() const { return filename_; }
  // Loads the file to take Width and Height; a file that cannot be loaded raises the framework's picture
  // error (EFOpenError, EInvalidGraphic) and the name stays written.
  void SetFilename(const std::string& value);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Another TFilePicture: name and size, loading nothing. Other sources go to the framework's rule.
  void Assign(fw::TPersistent* Source) override;
  // Stretch-draws the file into the rectangle; nothing without a name or for a file that does not load.
  void DrawFromFile(fw::TCanvas* canvas, const fw::TRect& rect);
  // Cell stream: only Filename is stored (Width and Height follow from the file); reading it opens nothing.
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  std::string filename_;
  int width_ = 0;
  int height_ = 0;
};

// Whether a file name names a file of this computer that the picture may open: an absolute path on a local
// drive (not a network share, a mapped network drive, a device or long-path prefix, or a path relative to
// a current folder), which is not a folder or a link. A local file that does not exist passes: opening it
// fails here and reaches nothing else.
bool IsLocalPictureFile(const std::string& name);

}  // namespace ui
