// What a drag out of a grid carries: TSourceDataObject offers the dragged text as CF_UNICODETEXT and as the
// 8-bit CF_TEXT in the system code page, its rich text, a column number and a binary cell stream, each in global
// memory; TSourceEnumFormatEtc lists those formats. Neither owns the cell stream, which must outlive the drag. No
// exception leaves a COM method.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <string>

#include "ui/grid/io/com_object.h"

namespace fw {
class TMemoryStream;
}

namespace ui {

class TSourceDataObject : public TComObject<IDataObject, IID_IDataObject> {
 public:
  // column -1: no column; stream nullptr: no cells.
  TSourceDataObject(std::wstring text, fw::TMemoryStream* stream, int column, std::string richText);
  // The text given as 8-bit text in the system code page.
  TSourceDataObject(const std::string& text, fw::TMemoryStream* stream, int column, std::string richText);

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* formatIn, FORMATETC* formatOut) override;
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** enumerator) override;

 private:
  bool Available(CLIPFORMAT format) const;
  // The size of the format's block, and its contents written into block.
  SIZE_T BlockSize(CLIPFORMAT format) const;
  void FillBlock(CLIPFORMAT format, char* block, SIZE_T size) const;

  std::wstring text_;
  std::string ansiText_;  // text_ in the system code page
  std::string richText_;
  int column_;
  fw::TMemoryStream* stream_;
};

class TSourceEnumFormatEtc : public TComObject<IEnumFORMATETC, IID_IEnumFORMATETC> {
 public:
  TSourceEnumFormatEtc(bool columnListed, bool cellsListed, ULONG position = 0);

  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** enumerator) override;

  ULONG Count() const;
  // The listed format at index (text, Unicode text, rich text, then the column and the cells when listed).
  CLIPFORMAT FormatAt(ULONG index) const;

 private:
  bool columnListed_;
  bool cellsListed_;
  ULONG position_;
};

}  // namespace ui
