/*
 * Tells the framework which extensions and leading bytes belong to TGDIPPicture, giving it a data
 * test and a factory for them.
 */
#include "ui/foundation/gdip_picture_formats.h"

#include <cstring>

#include "framework/graphics/picture_formats.h"
#include "framework/rtl/object.h"
#include "ui/foundation/gdip_picture.h"

namespace ui {

namespace {

// A test that the data begins with the given bytes.
template <size_t N>
auto MagicAtStart(const unsigned char (&magic)[N]) {
  // The lambda holds a reference to the array, not a copy, so the array must outlive the
  // registration; the constants below have static storage. The size test comes first, so memcmp
  // never reads past short data.
  return [&magic](const unsigned char* data, size_t size) { return size >= N && std::memcmp(data, magic, N) == 0; };
}

const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
const unsigned char kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The shared start of GIF87a and GIF89a, so both match.
const unsigned char kGif[] = {'G', 'I', 'F', '8'};
const unsigned char kTiffIntel[] = {'I', 'I', 0x2A, 0x00};
const unsigned char kTiffMotorola[] = {'M', 'M', 0x00, 0x2A};

fw::TGraphic* NewGDIPPicture() { return fw::Create<TGDIPPicture>(); }

// TIFF files come in two byte orders, and either mark is accepted.
bool IsTiff(const unsigned char* data, size_t size) {
  return MagicAtStart(kTiffIntel)(data, size) || MagicAtStart(kTiffMotorola)(data, size);
}

}  // namespace

void RegisterGDIPPictureFormats() {
  for (const char* extension : {"jpg", "jpeg", "jpe"}) {
    fw::RegisterPictureFormat({extension, "JPEG images", MagicAtStart(kJpeg), &NewGDIPPicture});
  }
  fw::RegisterPictureFormat({"png", "PNG images", MagicAtStart(kPng), &NewGDIPPicture});
  fw::RegisterPictureFormat({"gif", "GIF images", MagicAtStart(kGif), &NewGDIPPicture});
  for (const char* extension : {"tif", "tiff"}) {
    fw::RegisterPictureFormat({extension, "TIFF images", &IsTiff, &NewGDIPPicture});
  }
}

}  // namespace ui
