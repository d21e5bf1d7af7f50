/*
 * Serves the data of a drag to a drop target through two COM objects. The enumerator from
 * EnumFormatEtc lists formats, and GetData delivers one: QueryGetData vets the request, BlockSize
 * measures it and FillBlock writes it into fresh global memory. Available, BlockSize and FillBlock
 * have to agree on each format, so a new one must be added to all three and to the enumerator. The
 * data object's methods change none of its fields; the enumerator's only changing state is its
 * position.
 */
#include "ui/grid/io/source_data_object.h"

#include <ole2.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/streams/memory_stream.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/io/drag_formats.h"

namespace ui {

namespace {

constexpr ULONG kTextFormats = 3;

// The aspect and medium set here are the ones QueryGetData insists on, so a target can pass a
// listed entry straight back.
FORMATETC ListedEntry(CLIPFORMAT format) {
  FORMATETC entry{};
  entry.cfFormat = format;
  entry.ptd = nullptr;
  entry.dwAspect = DVASPECT_CONTENT;
  entry.lindex = -1;
  entry.tymed = TYMED_HGLOBAL;
  return entry;
}

// Fixes the byte order whatever the processor: 258 is written as the bytes 2, 1, 0, 0.
void WriteLittleEndian32(char* to, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) to[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

}  // namespace

// ---- TSourceDataObject ------------------------------------------------------------------------------------

TSourceDataObject::TSourceDataObject(std::wstring text, fw::TMemoryStream* stream, int column, std::string richText)
    : text_(std::move(text)), ansiText_(NarrowText(text_)), richText_(std::move(richText)), column_(column),
      stream_(stream) {
  // The ids the data is offered under must exist before anyone enumerates them.
  RegisterDragFormats();
}

// The text is widened here and narrowed again for CF_TEXT, so the 8-bit form offered is the
// converted one, not the bytes passed in.
TSourceDataObject::TSourceDataObject(const std::string& text, fw::TMemoryStream* stream, int column,
                                     std::string richText)
    : TSourceDataObject(WidenText(text), stream, column, std::move(richText)) {}

bool TSourceDataObject::Available(CLIPFORMAT format) const {
  if (format == CF_TEXT || format == CF_UNICODETEXT) return !text_.empty();
  // Rich text is offered only beside plain text, and the process-wide switch is read at each
  // request, not once at construction.
  if (format == RichTextDragFormat()) return !text_.empty() && !richText_.empty() && RichTextDrag();
  if (format == ColumnDragFormat()) return column_ != -1;
  if (format == CellsDragFormat()) return stream_ != nullptr;
  return false;
}

// Call it only for a format that Available accepts: the cells branch uses stream_ unchecked, and
// whatever is not matched counts as rich text. For "ab", CF_TEXT takes 3 bytes and CF_UNICODETEXT
// 6 with Windows' two-byte wchar_t.
SIZE_T TSourceDataObject::BlockSize(CLIPFORMAT format) const {
  if (format == CF_TEXT) return ansiText_.size() + 1;
  if (format == CF_UNICODETEXT) return sizeof(wchar_t) * (text_.size() + 1);
  if (format == ColumnDragFormat()) return 4;
  if (format == CellsDragFormat()) return 4 + static_cast<SIZE_T>(stream_->Size());
  return richText_.size() + 1;
}

void TSourceDataObject::FillBlock(CLIPFORMAT format, char* block, SIZE_T size) const {
  // The text blocks are zero-filled and one character longer than the text, so they stay terminated.
  if (format == CF_TEXT) {
    std::memcpy(block, ansiText_.data(), ansiText_.size());
  } else if (format == CF_UNICODETEXT) {
    std::memcpy(block, text_.data(), sizeof(wchar_t) * text_.size());
  } else if (format == ColumnDragFormat()) {
    WriteLittleEndian32(block, static_cast<std::uint32_t>(column_));
  } else if (format == CellsDragFormat()) {
    // Undoes the 4 bytes BlockSize added for the length prefix: a 10-byte stream makes a 14-byte
    // block that starts with the number 10.
    const auto length = static_cast<std::uint32_t>(size - 4);
    WriteLittleEndian32(block, length);
    if (length > 0 && stream_->Memory() != nullptr) std::memcpy(block + 4, stream_->Memory(), length);
  } else {
    std::memcpy(block, richText_.data(), richText_.size());
  }
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::QueryGetData(FORMATETC* format) {
  if (format == nullptr) return E_INVALIDARG;
  if (format->dwAspect != DVASPECT_CONTENT || format->tymed != TYMED_HGLOBAL) return DV_E_FORMATETC;
  return Available(format->cfFormat) ? S_OK : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (medium == nullptr) return E_INVALIDARG;
  // Also covers a null format, which QueryGetData rejects before it is used below.
  if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
  try {
    const SIZE_T size = BlockSize(format->cfFormat);
    // GMEM_ZEROINIT supplies the terminators, which FillBlock does not write.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, size);
    if (memory == nullptr) return DV_E_FORMATETC;
    auto* block = static_cast<char*>(GlobalLock(memory));
    if (block == nullptr) {
      GlobalFree(memory);
      return DV_E_FORMATETC;
    }
    FillBlock(format->cfFormat, block, size);
    GlobalUnlock(memory);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    // With no release object named, the receiver frees the block through ReleaseStgMedium; each
    // call therefore allocates its own.
    medium->pUnkForRelease = nullptr;
    return S_OK;
  } catch (...) {
    return DV_E_FORMATETC;
  }
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return DV_E_FORMATETC; }

HRESULT STDMETHODCALLTYPE TSourceDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* formatOut) {
  // COM expects ptd to be cleared even when the method is not implemented.
  if (formatOut != nullptr) formatOut->ptd = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) { return DV_E_FORMATETC; }

HRESULT STDMETHODCALLTYPE TSourceDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) return E_INVALIDARG;
  *enumerator = nullptr;
  // SetData accepts nothing, so there are no formats to list for the other direction.
  if (direction != DATADIR_GET) return E_NOTIMPL;
  try {
    auto* made = new TSourceEnumFormatEtc(column_ != -1, stream_ != nullptr);
    // This reference belongs to the caller, who releases it.
    made->AddRef();
    *enumerator = made;
    return S_OK;
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE TSourceDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }

HRESULT STDMETHODCALLTYPE TSourceDataObject::EnumDAdvise(IEnumSTATDATA** enumerator) {
  if (enumerator != nullptr) *enumerator = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

// ---- TSourceEnumFormatEtc ---------------------------------------------------------------------------------

TSourceEnumFormatEtc::TSourceEnumFormatEtc(bool columnListed, bool cellsListed, ULONG position)
    : columnListed_(columnListed), cellsListed_(cellsListed), position_(position) {}

ULONG TSourceEnumFormatEtc::Count() const {
  // The text formats are counted even when their text is empty; whether data exists is answered by
  // QueryGetData.
  return kTextFormats + (columnListed_ ? 1 : 0) + (cellsListed_ ? 1 : 0);
}

// index must be below Count(), which Next ensures. With cells but no column, index 3 is the cells;
// with both, 3 is the column and 4 the cells.
CLIPFORMAT TSourceEnumFormatEtc::FormatAt(ULONG index) const {
  switch (index) {
    case 0:
      return CF_TEXT;
    case 1:
      return CF_UNICODETEXT;
    case 2:
      return static_cast<CLIPFORMAT>(RichTextDragFormat());
    default:
      break;
  }
  // The cells always come last.
  if (index == kTextFormats && columnListed_) return static_cast<CLIPFORMAT>(ColumnDragFormat());
  return static_cast<CLIPFORMAT>(CellsDragFormat());
}

// Hands out what is left and reports a shortfall with S_FALSE: with 4 formats, position 3 and
// count 2, it writes one entry, sets fetched to 1 and stops at position 4.
HRESULT STDMETHODCALLTYPE TSourceEnumFormatEtc::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  if (formats == nullptr && count > 0) return E_INVALIDARG;
  ULONG done = 0;
  while (done < count && position_ < Count()) {
    formats[done] = ListedEntry(FormatAt(position_));
    ++done;
    ++position_;
  }
  if (fetched != nullptr) *fetched = done;
  return done == count ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE TSourceEnumFormatEtc::Skip(ULONG count) {
  // Compared with the remainder because position_ + count could wrap around for a huge count; this
  // relies on position_ not exceeding Count().
  if (count > Count() - position_) {
    position_ = Count();
    return S_FALSE;
  }
  position_ += count;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TSourceEnumFormatEtc::Reset() {
  position_ = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TSourceEnumFormatEtc::Clone(IEnumFORMATETC** enumerator) {
  if (enumerator == nullptr) return E_INVALIDARG;
  *enumerator = nullptr;
  try {
    // The copy starts at the current position and moves on independently.
    auto* made = new TSourceEnumFormatEtc(columnListed_, cellsListed_, position_);
    made->AddRef();
    *enumerator = made;
    return S_OK;
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace ui
