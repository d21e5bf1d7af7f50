// The picture container's lookup, the version text, and the hint description's Assign.
#include <gtest/gtest.h>

#include "framework/classes/component.h"
#include "tests/ui_foundation/test_images.h"
#include "ui/foundation/gdip_picture_container.h"
#include "ui/foundation/hint_info.h"

namespace ui {
namespace {

// Both classes that hold a picture are filled through this helper. The stream is handed over
// without a rewind after WriteBuffer, and it is destroyed on return, so the picture has to keep
// its own copy of the bytes.
void LoadEncodedPng(TEncodedPicture& picture, int width, int height) {
  const auto png = testing::MakePng(width, height, [](int, int) { return 0xFF00FF00u; });
  fw::TMemoryStream stream;
  stream.WriteBuffer(png.data(), static_cast<std::int32_t>(png.size()));
  picture.LoadFromStream(&stream);
}

// The container is created without an owner, so TearDown has to free it. Add returns a pointer to
// an item that stays in the container's list, and the tests do not free it.
class PictureContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { container_ = fw::Create<TGDIPPictureContainer>(nullptr); }
  void TearDown() override { container_->Free(); }
  gdip::TPictureItem* Add(const std::string& name, int tag) {
    gdip::TPictureItem* item = container_->Items()->Add();
    item->SetName(name);
    item->SetTag(tag);
    return item;
  }
  TGDIPPictureContainer* container_ = nullptr;
};

// "ARROW" and "Arrow" both match "arrow", and the one added first wins. An empty name is looked up
// like any other: it finds nothing at first, then finds the unnamed item. "arrows" shows that the
// whole name must match.
TEST_F(PictureContainerTest, FindsTheFirstItemOfTheNameIgnoringCase) {
  EXPECT_EQ(nullptr, container_->FindPicture("anything"));
  EXPECT_EQ(nullptr, container_->FindPicture(""));
  gdip::TPictureItem* first = Add("ARROW", 1);
  gdip::TPictureItem* second = Add("Arrow", 2);
  gdip::TPictureItem* unnamed = Add("", 3);
  EXPECT_EQ(first->Picture(), container_->FindPicture("arrow"));
  EXPECT_NE(second->Picture(), container_->FindPicture("Arrow"));
  EXPECT_EQ(unnamed->Picture(), container_->FindPicture(""));
  EXPECT_EQ(nullptr, container_->FindPicture("arrows"));
}

// The size 4 carries over while the two Picture() pointers differ, so changing one item's picture
// later leaves the other alone. A source that is not a picture item raises EInvalidCast.
TEST_F(PictureContainerTest, ItemsCopyNameTagAndPicture) {
  gdip::TPictureItem* source = Add("Glyph", 7);
  LoadEncodedPng(*source->Picture(), 4, 3);
  gdip::TPictureItem* copy = Add("", 0);
  copy->Assign(source);
  EXPECT_EQ("Glyph", copy->Name());
  EXPECT_EQ(7, copy->Tag());
  EXPECT_EQ(4, copy->Picture()->Width());
  EXPECT_NE(source->Picture(), copy->Picture());
  fw::TComponent other(nullptr);
  EXPECT_THROW(copy->Assign(&other), fw::EInvalidCast);
}

TEST_F(PictureContainerTest, VersionReadsOnlyAndIgnoresWrites) {
  EXPECT_EQ("1.0.0.0", container_->Version());
  container_->SetVersion("9.9.9.9");
  EXPECT_EQ("1.0.0.0", container_->Version());
  EXPECT_EQ("1.2.3.4", VersionText(MakeVersionNr(1, 2, 3, 4)));
  // Each part of the text is one byte, highest first: FF, 00, 0A, 00 give 255, 0, 10, 0.
  EXPECT_EQ("255.0.10.0", VersionText(0xFF000A00u));
}

TEST(HintInfo, AssignCopiesEverythingFromAnotherHintOnly) {
  TVxHintInfo source;
  source.SetTitle("Title");
  source.Notes()->Add("line one");
  source.Notes()->Add("line two");
  source.SetShowHelp(true);
  // U+03A9 lies outside Latin-1, so a copy that passed through a Latin-1 string would lose it.
  source.SetWideTitle(L"W\u03A9");
  source.SetWideNotes(L"notes");
  LoadEncodedPng(*source.Picture(), 5, 6);

  TVxHintInfo hint;
  hint.Assign(&source);
  EXPECT_EQ("Title", hint.Title());
  EXPECT_EQ(2, hint.Notes()->Count());
  EXPECT_EQ("line two", hint.Notes()->Strings(1));
  EXPECT_TRUE(hint.ShowHelp());
  EXPECT_EQ(L"W\u03A9", hint.WideTitle());
  EXPECT_EQ(L"notes", hint.WideNotes());
  EXPECT_EQ(5, hint.Picture()->Width());
  EXPECT_NE(source.Picture(), hint.Picture());

  // A picture object or nothing changes nothing.
  hint.Assign(source.Picture());
  hint.Assign(nullptr);
  EXPECT_EQ("Title", hint.Title());
  EXPECT_FALSE(hint.Picture()->Empty());
}

}  // namespace
}  // namespace ui
