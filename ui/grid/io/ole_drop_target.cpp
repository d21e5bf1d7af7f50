/*
 * Judges dragged data when it enters and, on a drop, reads it and passes it to the overridable
 * operations. DragEnter stores the offered formats and the verdict; DragOver and Drop rely on that
 * verdict, so DragEnter has to come first. Drop then lets DropOffered look at the data object
 * afresh and choose the operations to call.
 */
#include "ui/grid/io/ole_drop_target.h"

#include "framework/controls/control_types.h"
#include "framework/streams/memory_stream.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/enum_formats.h"

namespace ui {

namespace {

fw::TPoint ToPoint(POINTL point) { return fw::TPoint{static_cast<int>(point.x), static_cast<int>(point.y)}; }

// By the OLE convention *effect holds the effects the source allows on entry and the chosen one on
// return, which is why callers pass *effect as allowed and then overwrite it.
DWORD EffectFor(DWORD keyState, DWORD allowed) {
  return ChooseDropEffect(fw::MouseKeysToShiftState(keyState), allowed);
}

}  // namespace

void TASGDropTarget::DropUnicodeText(fw::TPoint point, const std::wstring& text) { DropText(point, NarrowText(text)); }
void TASGDropTarget::DropText(fw::TPoint, const std::string&) {}
void TASGDropTarget::DropCells(fw::TPoint, fw::TMemoryStream*) {}
void TASGDropTarget::DropColumn(fw::TPoint, int) {}
void TASGDropTarget::DropRichText(fw::TPoint, const std::string&) {}
void TASGDropTarget::DropFiles(fw::TPoint, fw::TStrings*) {}
void TASGDropTarget::DropLink(fw::TPoint, const std::string&) {}
void TASGDropTarget::DragOverPoint(fw::TPoint, bool&, int) {}
void TASGDropTarget::DragEntered() {}
void TASGDropTarget::DragLeft() {}

HRESULT STDMETHODCALLTYPE TASGDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL, DWORD* effect) {
  if (effect == nullptr) return E_INVALIDARG;
  try {
    // Cleared before the data is examined, so nothing of an earlier drag survives an exception.
    dataAcceptable_ = false;
    offeredFormats_ = 0;
    TEnumFormats formats(data);
    if (formats.OffersText()) offeredFormats_ |= kOfferedText;
    if (formats.OffersFiles()) offeredFormats_ |= kOfferedFiles;
    if (formats.OffersColumn()) offeredFormats_ |= kOfferedColumn;
    if (formats.OffersRichText()) offeredFormats_ |= kOfferedRichText;
    if (formats.OffersLink()) offeredFormats_ |= kOfferedLink;
    if (formats.OffersCells()) offeredFormats_ |= kOfferedCells;
    const auto offered = [this](int bit) { return (offeredFormats_ & bit) != 0; };
    // Rich text needs the process-wide switch and TextAllowed; cells have no switch of their own.
    // With TextAllowed false, an offer of only text and rich text is refused.
    dataAcceptable_ = (offered(kOfferedText) && TextAllowed) || (offered(kOfferedFiles) && FilesAllowed) ||
                      (offered(kOfferedRichText) && RichTextDrag() && TextAllowed) ||
                      (offered(kOfferedColumn) && ColumnsAllowed) || (offered(kOfferedLink) && LinksAllowed) ||
                      offered(kOfferedCells);
    *effect = dataAcceptable_ ? EffectFor(keyState, *effect) : DROPEFFECT_NONE;
    DragEntered();
  } catch (...) {
    dataAcceptable_ = false;
    *effect = DROPEFFECT_NONE;
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE TASGDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
  if (effect == nullptr) return E_INVALIDARG;
  try {
    *effect = dataAcceptable_ ? EffectFor(keyState, *effect) : DROPEFFECT_NONE;
    // An override can only narrow the answer: clearing allow refuses the point, but setting it
    // cannot bring back an effect that is already none.
    bool allow = *effect != DROPEFFECT_NONE;
    DragOverPoint(ToPoint(point), allow, offeredFormats_);
    if (!allow) *effect = DROPEFFECT_NONE;
  } catch (...) {
    *effect = DROPEFFECT_NONE;
  }
  return S_OK;
}

// The verdict and the formats stay as they are until the next DragEnter resets them.
HRESULT STDMETHODCALLTYPE TASGDropTarget::DragLeave() {
  try {
    DragLeft();
  } catch (...) {
  }
  return S_OK;
}

// A column excludes everything else. Otherwise one of cells, rich text or text is taken, in that
// order, and files and a link are delivered in addition: cells, text and a link together call
// DropCells and then DropLink.
void TASGDropTarget::DropOffered(IDataObject* data, fw::TPoint point) {
  TEnumFormats formats(data);
  if (formats.OffersColumn()) {
    DropColumn(point, formats.ReadColumn());
    return;
  }
  if (formats.OffersCells()) {
    // A cell block that cannot be read drops nothing.
    const std::unique_ptr<fw::TMemoryStream> stream = formats.ReadCells();
    // The stream is destroyed at the end of this block, so an override must not keep the pointer.
    if (stream) DropCells(point, stream.get());
  } else if (formats.OffersRichText() && RichTextDrag()) {
    DropRichText(point, formats.ReadRichText());
  } else if (formats.OffersText()) {
    DropUnicodeText(point, formats.ReadTextCharacters());
  }
  if (formats.OffersFiles()) {
    formats.ReadFiles();
    DropFiles(point, formats.FileNames());
  }
  // A link comes with its text as CF_TEXT.
  if (formats.OffersLink()) DropLink(point, formats.ReadText(CF_TEXT));
}

HRESULT STDMETHODCALLTYPE TASGDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
  if (effect == nullptr) return E_INVALIDARG;
  try {
    if (!dataAcceptable_) {
      *effect = DROPEFFECT_NONE;
      return S_OK;
    }
    // Reset for each drop, because RefuseDrop only sets it; the effect is worked out after the
    // operations have had their say.
    dropRefused_ = false;
    DropOffered(data, ToPoint(point));
    *effect = dropRefused_ ? DROPEFFECT_NONE : EffectFor(keyState, *effect);
  } catch (...) {
    *effect = DROPEFFECT_NONE;
  }
  return S_OK;
}

}  // namespace ui
