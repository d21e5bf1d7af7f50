// A dropped data object made by a test: any formats, each with the bytes of its global memory block, in
// the order they were added. Made with new and held through fw::ComRef like any COM object.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/io/com_object.h"

namespace ui::testing {

// Walks its own copy of the format list, so formats added to the data object later don't show up
// in an enumeration already under way.
class TTestEnumFormats : public TComObject<IEnumFORMATETC, IID_IEnumFORMATETC> {
 public:
  TTestEnumFormats(std::vector<CLIPFORMAT> formats, ULONG position) : formats_(std::move(formats)), at_(position) {}
  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* out, ULONG* fetched) override {
    ULONG done = 0;
    // Stops at the request or the end of the list, whichever comes first: with three formats and
    // at_ at 2, asking for two writes one entry, reports 1 and returns S_FALSE.
    for (; done < count && at_ < formats_.size(); ++done, ++at_) {
      out[done] = FORMATETC{formats_[at_], nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    }
    if (fetched != nullptr) *fetched = done;
    return done == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    // The position may run past the end; Next then yields nothing until Reset.
    at_ += count;
    return at_ <= formats_.size() ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    at_ = 0;
    return S_OK;
  }
  // The copy starts at the current position, and from then on the two advance independently.
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** out) override {
    *out = new TTestEnumFormats(formats_, at_);
    (*out)->AddRef();
    return S_OK;
  }

 private:
  std::vector<CLIPFORMAT> formats_;
  size_t at_;
};

class TTestDataObject : public TComObject<IDataObject, IID_IDataObject> {
 public:
  TTestDataObject& Add(CLIPFORMAT format, std::vector<char> bytes) {
    // A repeated format is kept as a second block: enumeration lists both, but GetData finds only
    // the first.
    blocks_.emplace_back(format, std::move(bytes));
    return *this;
  }
  TTestDataObject& AddText(CLIPFORMAT format, const std::string& text) {
    // The extra one takes in the terminating null, so "ab" becomes three bytes.
    return Add(format, std::vector<char>(text.c_str(), text.c_str() + text.size() + 1));
  }
  // A CF_HDROP block with 8-bit or 16-bit names.
  TTestDataObject& AddFiles(const std::vector<std::string>& names, bool wide) {
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.fWide = wide ? TRUE : FALSE;
    std::vector<char> bytes(sizeof(header));
    std::memcpy(bytes.data(), &header, sizeof(header));
    // A wide name gets a zero high byte after each char, which gives correct UTF-16 only for ASCII
    // names.
    const auto put = [&](const std::string& name) {
      for (char c : name) {
        bytes.push_back(c);
        if (wide) bytes.push_back('\0');
      }
      bytes.push_back('\0');
      if (wide) bytes.push_back('\0');
    };
    for (const std::string& name : names) put(name);
    // The empty name adds just a terminator, closing the list with the double null CF_HDROP needs:
    // narrow "a" and "b" become a, 0, b, 0, 0.
    put("");
    return Add(CF_HDROP, std::move(bytes));
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    for (const auto& [cf, bytes] : blocks_) {
      // Only the clipboard format is compared; the requested aspect, index and medium are ignored.
      if (cf != format->cfFormat) continue;
      // Each call allocates a new block that passes to the caller, who frees it with
      // ReleaseStgMedium, as pUnkForRelease stays null.
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
      std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
      GlobalUnlock(memory);
      *medium = STGMEDIUM{};
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = memory;
      return S_OK;
    }
    return DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  // The direction is ignored, so a request for settable formats gets the same list.
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** out) override {
    std::vector<CLIPFORMAT> formats;
    for (const auto& block : blocks_) formats.push_back(block.first);
    *out = new TTestEnumFormats(std::move(formats), 0);
    (*out)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  std::vector<std::pair<CLIPFORMAT, std::vector<char>>> blocks_;
};

}  // namespace ui::testing
