/*
 * Keeps one process-wide list of picture formats, which registration changes and both look-ups
 * scan from the front. Extensions are stored lower-case and without their dot, so the look-ups can
 * compare them plainly. The pointers handed out point into the list and hold only until the next
 * registration, which may move or overwrite the entry.
 */
#include "framework/graphics/picture_formats.h"

#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/rtl/object.h"
#include "framework/rtl/textutils.h"

namespace fw {

namespace {

std::vector<TPictureFormat>& Formats() {
  static std::vector<TPictureFormat> formats{
      {"bmp", "Bitmaps",
       [](const unsigned char* data, size_t size) { return size >= 2 && data[0] == 'B' && data[1] == 'M'; },
       [] { return static_cast<TGraphic*>(Create<TBitmap>()); }},
      {"ico", "Icons", &TIcon::IsIconData, [] { return static_cast<TGraphic*>(Create<TIcon>()); }},
  };
  return formats;
}

std::string Normalized(const std::string& extension) {
  return LowerCase(!extension.empty() && extension[0] == '.' ? extension.substr(1) : extension);
}

}  // namespace

void RegisterPictureFormat(const TPictureFormat& Format) {
  TPictureFormat format = Format;
  format.Extension = Normalized(Format.Extension);
  for (TPictureFormat& known : Formats()) {
    if (known.Extension == format.Extension) {
      // Overwriting in place keeps the format's position, and with it its turn in the byte tests.
      known = std::move(format);
      return;
    }
  }
  Formats().push_back(std::move(format));
}

const TPictureFormat* PictureFormatForExtension(const std::string& Extension) {
  const std::string wanted = Normalized(Extension);
  // An empty extension matches nothing, even a format registered without one.
  if (wanted.empty()) return nullptr;
  for (const TPictureFormat& format : Formats()) {
    if (format.Extension == wanted) return &format;
  }
  return nullptr;
}

const TPictureFormat* PictureFormatForBytes(const unsigned char* Data, size_t Size) {
  for (const TPictureFormat& format : Formats()) {
    if (format.MatchesBytes && format.MatchesBytes(Data, Size)) return &format;
  }
  return nullptr;
}

}  // namespace fw
