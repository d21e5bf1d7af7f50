// TEnumFormats reads a dropped data object: which of the known formats it offers (text, file names, rich
// text, a column number, a link, grid cells) and their contents. Every read stays inside the global
// memory block the data object returned, whatever its contents claim. Creating one registers the drag
// formats (drag_formats.h).
#pragma once

#include <windows.h>
#include <objidl.h>

#include <memory>
#include <string>

#include "framework/classes/stringlist.h"
#include "framework/rtl/ole.h"

namespace fw {
class TMemoryStream;
}

namespace ui {

class TEnumFormats {
 public:
  // Raises fw::Exception "Cannot get the format enumerator" when the data object lists no formats.
  explicit TEnumFormats(IDataObject* data);
  TEnumFormats(const TEnumFormats&) = delete;
  TEnumFormats& operator=(const TEnumFormats&) = delete;

  // Whether the format is listed; a found entry becomes the current one.
  bool Offers(CLIPFORMAT format);
  // Text as CF_UNICODETEXT or CF_TEXT (a data object, unlike the clipboard, may offer either alone).
  bool OffersText() { return Offers(CF_UNICODETEXT) || Offers(CF_TEXT); }
  bool OffersFiles() { return Offers(CF_HDROP); }
  bool OffersRichText();
  bool OffersColumn();
  bool OffersLink();
  bool OffersCells();

  // The first 32-bit value of the format; -1 when it is missing.
  int ReadInteger(CLIPFORMAT format);
  // The zero-terminated 8-bit text of the format; empty when it is missing.
  std::string ReadText(CLIPFORMAT format);
  // The text's characters: CF_UNICODETEXT where it can be read, else CF_TEXT in the system code page.
  std::wstring ReadTextCharacters();
  int ReadColumn();
  std::string ReadRichText();
  // The bytes after the length word, as a stream the caller owns; nullptr when missing.
  std::unique_ptr<fw::TMemoryStream> ReadCells();
  // Fills FileNames from the CF_HDROP block; true when at least one name was read.
  bool ReadFiles();
  fw::TStringList* FileNames() { return fileNames_.get(); }

  // The current entry and whether the last step produced it.
  const FORMATETC& Current() const { return current_; }
  bool Valid() const { return valid_; }

 private:
  // Runs read over the locked block of the format's data; false when there is none.
  template <class Reader>
  bool ReadBlock(CLIPFORMAT format, Reader read);

  fw::ComRef<IDataObject> data_;
  fw::ComRef<IEnumFORMATETC> formats_;
  FORMATETC current_{};
  bool valid_ = false;
  int steps_ = 0;
  std::unique_ptr<fw::TStringList> fileNames_;
};

}  // namespace ui
