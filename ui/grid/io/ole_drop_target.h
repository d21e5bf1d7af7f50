// TASGDropTarget: an OLE drop target that recognises six kinds of dropped data (text, file names, a
// column number, rich text, a link, grid cells) and hands each to an overridable operation. What it
// accepts is decided when a drag enters; the acceptance switches and the process-wide rich-text switch
// (drag_formats.h) take part. Register it for a window with RegisterDragDrop; the system then holds it.
// Points are screen coordinates. No exception leaves a COM method: a failing read refuses the drop.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>

#include "framework/graphics/geometry.h"
#include "ui/grid/io/com_object.h"

namespace fw {
class TMemoryStream;
class TStrings;
}

namespace ui {

// Bits of TASGDropTarget::OfferedFormats.
enum : int {
  kOfferedText = 1,
  kOfferedFiles = 2,
  kOfferedColumn = 4,
  kOfferedRichText = 8,
  kOfferedLink = 16,
  kOfferedCells = 32,
};

class TASGDropTarget : public TComObject<IDropTarget, IID_IDropTarget> {
 public:
  TASGDropTarget() = default;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

  bool DataAcceptable() const { return dataAcceptable_; }
  int OfferedFormats() const { return offeredFormats_; }
  bool TextAllowed = true;
  bool FilesAllowed = true;
  bool ColumnsAllowed = false;
  bool LinksAllowed = true;

 protected:
  // The dropped text's characters; by default handed to DropText as 8-bit text in the system code page.
  virtual void DropUnicodeText(fw::TPoint point, const std::wstring& text);
  // Nothing by default.
  virtual void DropText(fw::TPoint point, const std::string& text);
  virtual void DropCells(fw::TPoint point, fw::TMemoryStream* stream);
  virtual void DropColumn(fw::TPoint point, int column);
  virtual void DropRichText(fw::TPoint point, const std::string& text);
  virtual void DropFiles(fw::TPoint point, fw::TStrings* fileNames);
  virtual void DropLink(fw::TPoint point, const std::string& text);
  virtual void DragOverPoint(fw::TPoint point, bool& allow, int offeredFormats);
  virtual void DragEntered();
  virtual void DragLeft();
  // Called by a drop operation that took nothing: the drop then reports no effect.
  void RefuseDrop() { dropRefused_ = true; }

 private:
  void DropOffered(IDataObject* data, fw::TPoint point);

  bool dataAcceptable_ = false;
  int offeredFormats_ = 0;
  bool dropRefused_ = false;
};

}  // namespace ui
