/*
 * Exercises the memory, file and resource streams through the interface they share, then the
 * adapter that presents such a stream to COM callers as an IStream. Most cases write known bytes,
 * set the position explicitly and compare what comes back, because reads and writes both move one
 * position per stream. Failures are checked by exception type, and in some cases by message text
 * as well. The adapter is tested with GDI+ as a real outside reader, and then for when it releases
 * a stream it owns.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/ole.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"
#include "framework/streams/resource_stream.h"
#include "framework/streams/stream_adapter.h"
#include "tests/framework/test_files.h"

using fw::testing::TempFolder;

// The GDI+ flat calls the adapter test makes.
extern "C" {
// Passed by pointer to GdiplusStartup, so field order and types must match the GDI+ startup
// structure exactly.
struct TestGdiplusStartupInput {
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};
// The flat calls return a status as int, where 0 means success.
int WINAPI GdiplusStartup(ULONG_PTR* token, const TestGdiplusStartupInput* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
int WINAPI GdipCreateBitmapFromStream(IStream* stream, void** bitmap);
int WINAPI GdipGetImageWidth(void* image, UINT* width);
int WINAPI GdipGetImageHeight(void* image, UINT* height);
int WINAPI GdipBitmapGetPixel(void* bitmap, INT x, INT y, UINT32* argb);
int WINAPI GdipDisposeImage(void* image);
}

namespace fw {
namespace {

// Reads from the current position to the end, so callers rewind first to get the whole content.
// The position must not lie past the end, or the subtraction goes negative and the cast turns it
// into a huge length.
std::string ReadAll(TStream& stream) {
  std::string text(static_cast<size_t>(stream.Size() - stream.Position()), '\0');
  stream.ReadBuffer(text.data(), static_cast<std::int32_t>(text.size()));
  return text;
}

TEST(MemoryStream, WritesReadsBackAndSeeksFromEachOrigin) {
  TMemoryStream stream;
  stream.WriteBuffer("0123456789", 10);
  EXPECT_EQ(stream.Size(), 10);
  EXPECT_EQ(stream.Position(), 10);

  struct Case {
    std::int64_t offset;
    TSeekOrigin origin;
    std::int64_t position;
    char next;
  };
  // The cases depend on their order, since each one-byte read moves on by one: after reading '3'
  // at 3 the position is 4, so 2 from soCurrent gives 6. The read at 7 leaves 8, and -5 then gives
  // 3.
  const Case cases[] = {{3, soBeginning, 3, '3'}, {2, soCurrent, 6, '6'}, {-3, soEnd, 7, '7'}, {-5, soCurrent, 3, '3'}};
  for (const Case& c : cases) {
    EXPECT_EQ(stream.Seek(c.offset, c.origin), c.position);
    char next = 0;
    stream.ReadBuffer(&next, 1);
    EXPECT_EQ(next, c.next) << "seek " << c.offset << " from " << c.origin;
  }

  stream.SetPosition(8);
  char tail[4] = {};
  EXPECT_EQ(stream.Read(tail, 4), 2);  // only what is left
  EXPECT_EQ(stream.Read(tail, 4), 0);
  stream.SetPosition(8);
  // Two bytes are left at position 8. Read returns that short count, while ReadBuffer treats
  // anything less than the four requested as an error.
  EXPECT_THROW(stream.ReadBuffer(tail, 4), EReadError);

  stream.SetPosition(12);  // writing past the end fills the gap with zeros
  stream.WriteBuffer("AB", 2);
  ASSERT_EQ(stream.Size(), 14);
  // Compared with memcmp over all 14 bytes because a string comparison would stop at the first
  // zero of the gap.
  EXPECT_EQ(std::memcmp(stream.Memory(), "0123456789\0\0AB", 14), 0);

  stream.SetSize(4);
  // The position stood at 14 after the write, so shrinking the stream must pull it back to the new
  // end.
  EXPECT_EQ(stream.Position(), 4);
  stream.SetPosition(0);
  EXPECT_EQ(ReadAll(stream), "0123");
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Memory(), nullptr);
}

// Room made ahead keeps the bytes where they are while the writes stay within it, and changes nothing written.
TEST(MemoryStream, RoomMadeAheadKeepsTheMemoryAndTheBytes) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  stream.SetCapacity(1 << 20);
  EXPECT_GE(stream.Capacity(), 1 << 20);
  const void* memory = stream.Memory();
  // 3 + 1000 * 10 = 10003 bytes stay well within the 1048576 reserved, so the block has no need to
  // move.
  for (int i = 0; i < 1000; ++i) stream.WriteBuffer("0123456789", 10);
  EXPECT_EQ(stream.Memory(), memory);
  EXPECT_EQ(stream.Size(), 10003);
  stream.SetCapacity(5);  // never below the size
  EXPECT_GE(stream.Capacity(), 10003);
  stream.SetPosition(0);
  EXPECT_EQ(ReadAll(stream).substr(0, 15), "abc012345678901");
}

TEST(MemoryStream, CopyFromTakesTheWholeSourceOrACount) {
  TMemoryStream source;
  source.WriteBuffer("abcdefgh", 8);
  TMemoryStream target;
  EXPECT_EQ(target.CopyFrom(&source, 0), 8);  // 0: all of it, from its start
  source.SetPosition(2);
  // A non-zero count copies from the source's current position: bytes 2 to 4, "cde", land after
  // the eight already in the target.
  EXPECT_EQ(target.CopyFrom(&source, 3), 3);
  target.SetPosition(0);
  EXPECT_EQ(ReadAll(target), "abcdefghcde");
  source.SetPosition(6);
  // Only two bytes remain from position 6, so a count of five cannot be met.
  EXPECT_THROW(target.CopyFrom(&source, 5), EReadError);
}

TEST(FileStream, RoundTripsThroughAFileAndHonoursSharing) {
  TempFolder folder;
  const std::string name = folder.Path("data.bin");
  {
    // The block closes the file before it is opened again below.
    TFileStream file(name, fmCreate);
    file.WriteBuffer("file bytes", 10);
  }
  TMemoryStream copy;
  copy.LoadFromFile(name);
  EXPECT_EQ(ReadAll(copy), "file bytes");

  TFileStream guard(name, fmOpenRead | fmShareDenyWrite);
  EXPECT_THROW(TFileStream(name, fmOpenReadWrite | fmShareDenyNone), EFOpenError);  // a second writer
  TFileStream reader(name, fmOpenRead | fmShareDenyNone);                             // another reader
  EXPECT_EQ(ReadAll(reader), "file bytes");
  EXPECT_EQ(ReadAll(guard), "file bytes");
}

TEST(FileStream, MissingFilesRaiseOpenAndCreateErrors) {
  TempFolder folder;
  EXPECT_THROW(TFileStream(folder.Path("absent.bin"), fmOpenRead), EFOpenError);
  try {
    // fmCreate makes the file but not its folder, so the missing parent makes it fail.
    TFileStream(folder.Path("no folder\\new.bin"), fmCreate);
    FAIL() << "created a file in a missing folder";
  } catch (const EFCreateError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot create file \""), std::string::npos);
  }
}

TEST(ResourceStream, ReadsALinkedResourceAndRefusesWrites) {
  // Needs an RCDATA resource named TESTDATA, holding these 14 bytes, linked into the test
  // executable.
  TResourceStream stream(GetModuleHandleA(nullptr), "TESTDATA", RT_RCDATA);
  EXPECT_EQ(stream.Size(), 14);
  EXPECT_EQ(ReadAll(stream), "resource bytes");
  EXPECT_THROW(stream.WriteBuffer("x", 1), EStreamError);
}

TEST(ResourceStream, MissingNameRaisesResNotFound) {
  try {
    TResourceStream stream(GetModuleHandleA(nullptr), "NO_SUCH_DATA", RT_RCDATA);
    FAIL() << "opened a missing resource";
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource NO_SUCH_DATA not found");
  }
}

// A 24-bit bottom-up BMP file of 3 x 2 pixels: bottom row blue, top row red.
std::vector<std::uint8_t> SmallBmpFile() {
  // BMP rows are padded to a multiple of four bytes: 3 pixels * 3 bytes = 9, rounded up to 12.
  const int width = 3, height = 2, stride = 12;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biSizeImage = stride * height;
  file.bfType = 0x4D42;
  // Pixels follow the two headers directly: 14 + 40 = 54, and 2 rows of 12 bytes bring the file to
  // 78.
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::vector<std::uint8_t> bytes(file.bfSize, 0);
  std::memcpy(bytes.data(), &file, sizeof(file));
  std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A positive height stores the bottom row first, so y = 0 here is the bottom of the picture.
      // Bytes run blue, green, red; green keeps the zero from the vector's fill.
      std::uint8_t* pixel = bytes.data() + file.bfOffBits + y * stride + x * 3;
      pixel[0] = y == 0 ? 0xFF : 0x00;  // blue
      pixel[2] = y == 1 ? 0xFF : 0x00;  // red
    }
  }
  return bytes;
}

TEST(StreamAdapter, GdiplusLoadsAnImageFromAMemoryStream) {
  ULONG_PTR token = 0;
  const TestGdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), 0);

  const std::vector<std::uint8_t> bmp = SmallBmpFile();
  TMemoryStream stream;
  stream.WriteBuffer(bmp.data(), static_cast<std::int32_t>(bmp.size()));
  stream.SetPosition(0);
  {
    // The inner block drops this reference before GdiplusShutdown, and the stream declared outside
    // it outlives the adapter.
    auto adapter = ComRef<IStream>::Share(new TStreamAdapter(&stream));
    void* image = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromStream(adapter.Get(), &image), 0);
    UINT width = 0, height = 0;
    UINT32 top = 0, bottom = 0;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    // GDI+ counts rows from the top, the reverse of the file's order, so y = 0 must be red. Values
    // are ARGB, with alpha FF because a 24-bit image is opaque.
    GdipBitmapGetPixel(image, 1, 0, &top);
    GdipBitmapGetPixel(image, 1, 1, &bottom);
    GdipDisposeImage(image);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    EXPECT_EQ(top, 0xFFFF0000u);
    EXPECT_EQ(bottom, 0xFF0000FFu);

    STATSTG stat{};
    // STATFLAG_NONAME asks for no name, so there is no string for the caller to free.
    ASSERT_EQ(adapter->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, bmp.size());
    EXPECT_EQ(stat.pwcsName, nullptr);
  }
  GdiplusShutdown(token);
}

TEST(StreamAdapter, OwnedStreamGoesWithTheLastReference) {
  // Static because a local class cannot use the function's automatic variables; it is reset below
  // so that a repeated run starts from false.
  static bool freed = false;
  struct WatchedStream : TMemoryStream {
    ~WatchedStream() override { freed = true; }
  };
  freed = false;
  auto* adapter = new TStreamAdapter(new WatchedStream, soOwned);
  // Two references are taken and two released; the owned stream must survive the first release and
  // be destroyed by the second.
  adapter->AddRef();
  adapter->AddRef();
  adapter->Release();
  EXPECT_FALSE(freed);
  adapter->Release();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace fw
