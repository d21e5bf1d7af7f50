// Icons as graphics (streams, files, drawing) and pictures choosing their graphic class by the file's
// extension or its leading bytes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/test_files.h"
#include "tests/framework/test_pictures.h"

namespace fw {
namespace {

using testing::BitmapFileBytes;
using testing::IconFileBytes;
using testing::WriteBytes;

// The stream does the saving, so a test can pair any bytes with any file name, including an
// extension that does not match the content.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  TMemoryStream stream;
  WriteBytes(&stream, bytes);
  stream.SaveToFile(path);
}

// Draws the graphic into the middle of a white 24 x 24 bitmap and reads the colour at its centre.
TColor DrawnCentre(TGraphic& graphic) {
  TBitmap target;
  target.SetSize(24, 24);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(Rect(0, 0, 24, 24));
  target.Canvas()->Draw(4, 4, &graphic);
  // The graphic starts at (4, 4), so (1, 1) must stay white; a draw that ignored its position
  // would fail here.
  EXPECT_EQ(target.Canvas()->Pixels(1, 1), clWhite);
  // A 16 pixel icon covers 4 to 19 and a 20 pixel one 4 to 23, so (12, 12) falls on the icon's own
  // pixel (8, 8) for both.
  return target.Canvas()->Pixels(12, 12);
}

TEST(Icon, LoadsFromAStreamDrawsAndSavesTheSameBytes) {
  // The icon helper takes its colour with red in the high byte: 0x00FF00 draws as clLime, and
  // 0xFF0000 in the next tests as clRed.
  const std::vector<unsigned char> bytes = IconFileBytes(16, 0x00FF00);
  TMemoryStream stream;
  WriteBytes(&stream, bytes);
  TIcon icon;
  int changes = 0;
  // Attached before the load, so the count covers the whole load, which must notify exactly once.
  icon.OnChange = [&](TObject*) { ++changes; };
  icon.LoadFromStream(&stream);
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(icon.Empty());
  EXPECT_EQ(icon.Width(), 16);
  EXPECT_EQ(icon.Height(), 16);
  EXPECT_EQ(DrawnCentre(icon), clLime);
  // An icon's size comes from its image, so setting a width raises instead of scaling.
  EXPECT_THROW(icon.SetWidth(32), EInvalidGraphicOperation);

  TMemoryStream saved;
  icon.SaveToStream(&saved);
  const auto* data = static_cast<const unsigned char*>(saved.Memory());
  // Every byte is compared, so a save that encoded the image anew with any difference fails.
  EXPECT_EQ(std::vector<unsigned char>(data, data + saved.Size()), bytes);
}

TEST(Icon, LoadsFromAFileAndKeepsItsImageWhenBytesAreNoIcon) {
  testing::TempFolder folder;
  // Red and 20 wide, while the bad inputs are blue or too short to hold an image, so a partly
  // replaced icon would show in the width or the colour.
  WriteFile(folder.Path("gear.ico"), IconFileBytes(20, 0xFF0000));
  TIcon icon;
  icon.LoadFromFile(folder.Path("gear.ico"));
  EXPECT_EQ(icon.Width(), 20);
  EXPECT_EQ(DrawnCentre(icon), clRed);

  std::vector<unsigned char> truncated = IconFileBytes(16, 0x0000FF);
  truncated.resize(100);  // the entry promises more than the file holds
  // Three kinds of failure: an icon cut short inside its image, a valid file of another format,
  // and fewer bytes than the 6 of an icon file's header.
  const std::vector<std::vector<unsigned char>> bad = {truncated, BitmapFileBytes(4, 4, clBlue), {0, 0, 1}};
  for (const auto& bytes : bad) {
    TMemoryStream stream;
    WriteBytes(&stream, bytes);
    EXPECT_THROW(icon.LoadFromStream(&stream), EInvalidGraphic);
    EXPECT_EQ(icon.Width(), 20);
    EXPECT_EQ(DrawnCentre(icon), clRed);
  }
  TIcon copy;
  // The source has been through three refused loads by now and must still be fit to copy from.
  copy.Assign(&icon);
  EXPECT_EQ(DrawnCentre(copy), clRed);
}

// An image whose header claims more than its entry's bytes hold is refused before the system reads it by that
// header (it read past the bytes' end); the icon keeps its image. The image header starts at byte 22.
TEST(Icon, AnImageHeaderClaimingMoreThanItsBytesIsRefused) {
  TIcon icon;
  {
    TMemoryStream stream;
    WriteBytes(&stream, IconFileBytes(16, 0xFF0000));
    icon.LoadFromStream(&stream);
  }
  // Writes the value low byte first, as the file format stores it: 4000, which is 0x0FA0, becomes
  // A0 0F 00 00.
  const auto put32 = [](std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
  };
  // The 22 is the 6 byte file header plus one 16 byte entry. Past it lie the header's size at 0,
  // width at 4, height at 8, bit count at 14 and compression at 16. An icon's height counts the
  // colour and mask rows together, so 2 * 40 claims 40 rows for a 16 row image.
  const struct {
    const char* name;
    std::size_t at;
    std::uint32_t value;
  } claims[] = {{"a height of more rows", 22 + 8, 2 * 40},
                {"a height of 2147483647", 22 + 8, 0x7FFFFFFF},
                {"a width of 2147483647", 22 + 4, 0x7FFFFFFF},
                {"a header longer than the image", 22, 4000},
                {"8 bits and a table of 4294967295 colours", 22 + 14, 8},
                {"a compression no icon has", 22 + 16, 1}};
  for (const auto& c : claims) {
    SCOPED_TRACE(c.name);
    // As wide as the icon already loaded but lime instead of red, so only the colour below tells a
    // kept image from a replaced one.
    std::vector<unsigned char> bytes = IconFileBytes(16, 0x00FF00);
    put32(bytes, c.at, c.value);
    // This claim needs a second field, the number of colours at 32. It is picked by the word
    // "colours" in its name, so renaming the case can drop the second write.
    if (std::string(c.name).find("colours") != std::string::npos) put32(bytes, 22 + 32, 0xFFFFFFFF);
    TMemoryStream stream;
    WriteBytes(&stream, bytes);
    EXPECT_THROW(icon.LoadFromStream(&stream), EInvalidGraphic);
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_EQ(DrawnCentre(icon), clRed);
  }
}

TEST(Picture, ChoosesTheGraphicClassByExtensionOrByLeadingBytes) {
  testing::TempFolder folder;
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    bool icon;
  };
  const Case cases[] = {
      {"panel.bmp", BitmapFileBytes(3, 2, clBlue), false},
      {"panel.ICO", IconFileBytes(16, 0x0000FF), true},
      {"panel.dat", IconFileBytes(16, 0x0000FF), true},  // unknown extension: by the bytes
      {"panel", BitmapFileBytes(3, 2, clBlue), false},
  };
  // Each case is loaded twice: from a file, where the name can decide, and from a stream, which
  // has no name and leaves only the bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder.Path(c.name), c.bytes);
    TPicture fromFile;
    fromFile.LoadFromFile(folder.Path(c.name));
    EXPECT_EQ(dynamic_cast<TIcon*>(fromFile.Graphic()) != nullptr, c.icon);
    EXPECT_EQ(dynamic_cast<TBitmap*>(fromFile.Graphic()) != nullptr, !c.icon);

    TMemoryStream stream;
    WriteBytes(&stream, c.bytes);
    TPicture fromStream;
    fromStream.LoadFromStream(&stream);
    EXPECT_EQ(dynamic_cast<TIcon*>(fromStream.Graphic()) != nullptr, c.icon);
    EXPECT_EQ(fromStream.Width(), c.icon ? 16 : 3);
  }
}

TEST(Picture, UnknownOrBrokenPicturesRaiseAndLeaveThePictureAsItWas) {
  testing::TempFolder folder;
  TPicture picture;
  // Asking a new picture for its bitmap makes that bitmap its graphic, which gives the failed
  // loads something to leave alone.
  picture.Bitmap()->SetSize(7, 5);
  // Kept only to compare identity: an equal graphic in a new object would still fail the check at
  // the end.
  TGraphic* held = picture.Graphic();
  int changes = 0;
  // Attached after the bitmap is sized, so that change is not counted and the total must stay 0.
  picture.OnChange = [&](TObject*) { ++changes; };

  const std::vector<unsigned char> unknown = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
  TMemoryStream stream;
  WriteBytes(&stream, unknown);
  EXPECT_THROW(picture.LoadFromStream(&stream), EInvalidGraphic);
  TMemoryStream empty;
  EXPECT_THROW(picture.LoadFromStream(&empty), EInvalidGraphic);
  WriteFile(folder.Path("panel.xyz"), unknown);
  EXPECT_THROW(picture.LoadFromFile(folder.Path("panel.xyz")), EInvalidGraphic);
  WriteFile(folder.Path("broken.ico"), BitmapFileBytes(2, 2, clRed));  // the extension's format refuses it
  EXPECT_THROW(picture.LoadFromFile(folder.Path("broken.ico")), EInvalidGraphic);
  // The extension is a known one, so the failure is the missing file itself and keeps its own
  // exception type.
  EXPECT_THROW(picture.LoadFromFile(folder.Path("missing.bmp")), EFOpenError);

  EXPECT_EQ(picture.Graphic(), held);
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace fw
