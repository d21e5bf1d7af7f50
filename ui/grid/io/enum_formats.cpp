/*
 * Finds a clipboard format in a data object's enumerator and reads its contents out of global
 * memory. Offers walks the list and keeps the entry it finds in current_; ReadBlock builds its
 * request from that entry, fetches and locks the block, hands address and size to a small reader
 * function, then unlocks and releases. The public readers supply that function and the value to
 * return when nothing was read. They share the enumerator and current_, so a lookup or a read can
 * replace the entry that Current() shows.
 */
#include "ui/grid/io/enum_formats.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstdint>
#include <cstring>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/io/drag_formats.h"

namespace ui {

namespace {

std::uint32_t ReadLittleEndian32(const unsigned char* from) {
  return static_cast<std::uint32_t>(from[0]) | (static_cast<std::uint32_t>(from[1]) << 8) |
         (static_cast<std::uint32_t>(from[2]) << 16) | (static_cast<std::uint32_t>(from[3]) << 24);
}

// The 8-bit text from `from` up to its zero or the end of the block.
std::string TextUpTo(const char* from, SIZE_T left) {
  SIZE_T length = 0;
  while (length < left && from[length] != '\0') ++length;
  return std::string(from, length);
}

// The 16-bit text from `from` up to its zero character or the end of the block; usedBytes counts the zero.
std::wstring WideTextUpTo(const unsigned char* from, SIZE_T leftBytes, SIZE_T& usedBytes) {
  std::wstring wide;
  SIZE_T at = 0;
  // Both bytes of a character must lie inside the block, so a trailing odd byte is left out: 5
  // bytes without a zero give two characters.
  while (at + 1 < leftBytes) {
    const auto c = static_cast<wchar_t>(from[at] | (from[at + 1] << 8));
    at += 2;
    if (c == L'\0') break;
    wide.push_back(c);
  }
  usedBytes = at;
  return wide;
}

}  // namespace

TEnumFormats::TEnumFormats(IDataObject* data) : data_(fw::ComRef<IDataObject>::Share(data)) {
  if (!data_ || FAILED(data_->EnumFormatEtc(DATADIR_GET, formats_.Receive())) || !formats_) {
    throw fw::Exception("Cannot get the format enumerator");
  }
  formats_->Reset();
  fileNames_ = std::make_unique<fw::TStringList>();
  RegisterDragFormats();
}

bool TEnumFormats::Offers(CLIPFORMAT format) {
  if (FAILED(formats_->Reset())) return false;
  steps_ = 0;
  for (;;) {
    FORMATETC entry{};
    ULONG fetched = 0;
    // Next reports the end of the list with S_FALSE, which FAILED would let pass, hence the exact
    // test for S_OK.
    valid_ = formats_->Next(1, &entry, &fetched) == S_OK && fetched == 1;
    if (!valid_) return false;
    ++steps_;
    // Nothing here keeps a target device the enumerator handed out.
    if (entry.ptd != nullptr) CoTaskMemFree(entry.ptd);
    // The entry is copied to current_ and from there into the GetData request, so it must not
    // carry the freed pointer.
    entry.ptd = nullptr;
    if (entry.cfFormat == format) {
      current_ = entry;
      return true;
    }
  }
}

bool TEnumFormats::OffersRichText() { return Offers(static_cast<CLIPFORMAT>(RichTextDragFormat())); }
bool TEnumFormats::OffersColumn() { return Offers(static_cast<CLIPFORMAT>(ColumnDragFormat())); }
bool TEnumFormats::OffersLink() { return Offers(static_cast<CLIPFORMAT>(LinkDragFormat())); }
bool TEnumFormats::OffersCells() { return Offers(static_cast<CLIPFORMAT>(CellsDragFormat())); }

template <class Reader>
bool TEnumFormats::ReadBlock(CLIPFORMAT format, Reader read) {
  if (!Offers(format) || (current_.tymed & TYMED_HGLOBAL) == 0) return false;
  FORMATETC request = current_;
  // An entry may list several media as bits; asking for this one keeps the source from answering
  // with a stream or a file.
  request.tymed = TYMED_HGLOBAL;
  STGMEDIUM medium{};
  if (FAILED(data_->GetData(&request, &medium))) return false;
  bool readOk = false;
  if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr) {
    // GlobalSize may exceed what the source asked for, so the size is an upper bound and the
    // readers go by a zero or a length word.
    const SIZE_T size = GlobalSize(medium.hGlobal);
    const auto* block = static_cast<const unsigned char*>(GlobalLock(medium.hGlobal));
    if (block != nullptr) {
      try {
        readOk = read(block, size);
      } catch (...) {
        // The reader can throw while it allocates; the block is unlocked before the medium, which
        // may own it, is released.
        GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
        throw;
      }
      GlobalUnlock(medium.hGlobal);
    }
  }
  ReleaseStgMedium(&medium);
  return readOk;
}

int TEnumFormats::ReadInteger(CLIPFORMAT format) {
  int value = -1;
  ReadBlock(format, [&](const unsigned char* block, SIZE_T size) {
    if (size < 4) return false;
    value = static_cast<int>(ReadLittleEndian32(block));
    return true;
  });
  return value;
}

std::string TEnumFormats::ReadText(CLIPFORMAT format) {
  std::string text;
  ReadBlock(format, [&](const unsigned char* block, SIZE_T size) {
    text = TextUpTo(reinterpret_cast<const char*>(block), size);
    return true;
  });
  return text;
}

std::wstring TEnumFormats::ReadTextCharacters() {
  std::wstring text;
  const bool read = ReadBlock(CF_UNICODETEXT, [&](const unsigned char* block, SIZE_T size) {
    SIZE_T used = 0;
    text = WideTextUpTo(block, size, used);
    return true;
  });
  // An empty Unicode text counts as read and does not fall back to CF_TEXT.
  return read ? text : WidenText(ReadText(CF_TEXT));
}

int TEnumFormats::ReadColumn() { return ReadInteger(static_cast<CLIPFORMAT>(ColumnDragFormat())); }

std::string TEnumFormats::ReadRichText() { return ReadText(static_cast<CLIPFORMAT>(RichTextDragFormat())); }

std::unique_ptr<fw::TMemoryStream> TEnumFormats::ReadCells() {
  std::unique_ptr<fw::TMemoryStream> stream;
  ReadBlock(static_cast<CLIPFORMAT>(CellsDragFormat()), [&](const unsigned char* block, SIZE_T size) {
    if (size < 4) return false;
    // A length word larger than the block only gets the bytes the block has.
    SIZE_T length = ReadLittleEndian32(block);
    // size is at least 4 here, so the subtraction cannot wrap: a 100-byte block that claims 200
    // bytes yields 96.
    if (length > size - 4) length = size - 4;
    stream = std::make_unique<fw::TMemoryStream>();
    if (length > 0) stream->Write(block + 4, static_cast<std::int32_t>(length));
    stream->SetPosition(0);
    return true;
  });
  return stream;
}

bool TEnumFormats::ReadFiles() {
  fileNames_->Clear();
  ReadBlock(CF_HDROP, [&](const unsigned char* block, SIZE_T size) {
    if (size < sizeof(DROPFILES)) return false;
    DROPFILES header;
    std::memcpy(&header, block, sizeof(header));
    SIZE_T at = header.pFiles;
    // An offset past the end skips the loop. Inside it, at moves beyond the name and its zero; a
    // single last byte forms no wide character and leaves used at 0, but the empty name then ends
    // the loop.
    while (at < size) {
      std::string name;
      if (header.fWide) {
        SIZE_T used = 0;
        name = NarrowText(WideTextUpTo(block + at, size - at, used));
        at += used;
      } else {
        name = TextUpTo(reinterpret_cast<const char*>(block + at), size - at);
        at += name.size() + 1;
      }
      // The list ends with an empty name.
      if (name.empty()) break;
      fileNames_->Add(name);
    }
    return true;
  });
  return fileNames_->Count() > 0;
}

}  // namespace ui
