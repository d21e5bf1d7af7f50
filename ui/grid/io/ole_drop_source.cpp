/*
 * Runs an OLE drag and answers the callbacks made while it lasts. Both entry points wrap their
 * payload in a new TSourceDataObject and go through RunDragLoop. During the loop GiveFeedback
 * keeps the latest refusal in the source, and RunDragLoop reads it afterwards to settle the
 * result.
 */
#include "ui/grid/io/ole_drop_source.h"

#include "framework/rtl/ole.h"
#include "framework/services/oledragloop.h"
#include "ui/grid/io/source_data_object.h"

namespace ui {

namespace {

HRESULT RunDragLoop(TASGDropSource* source, TSourceDataObject* made, DWORD allowedEffects, DWORD& effect) {
  const fw::ComRef<IDropSource> keptSource = fw::ComRef<IDropSource>::Share(source);
  const fw::ComRef<IDataObject> data = fw::ComRef<IDataObject>::Share(made);
  DWORD chosen = DROPEFFECT_NONE;
  HRESULT result = fw::OleDragLoop(data.Get(), keptSource.Get(), allowedEffects, &chosen);
  effect = chosen;
  // Only the last feedback counts: a target that refused at first and accepted later leaves the
  // loop's result as it is.
  if (source != nullptr && source->Refused()) result = DRAGDROP_S_CANCEL;
  return result;
}

}  // namespace

void TASGDropSource::DragFinished() {}
void TASGDropSource::EffectChanged(DWORD) {}
void TASGDropSource::DragStep() {}

HRESULT STDMETHODCALLTYPE TASGDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
  HRESULT result = S_OK;
  try {
    if (escapePressed) {
      DragFinished();
      result = DRAGDROP_S_CANCEL;
    } else if ((keyState & MK_LBUTTON) == 0) {
      // result is still S_OK while DragFinished runs, so an exception from it turns the drop into
      // a cancel.
      DragFinished();
      result = DRAGDROP_S_DROP;
    }
    // Runs on the final call too; an exception here leaves a drop already decided in place.
    DragStep();
  } catch (...) {
    // A step that failed must not keep the drag going.
    if (result == S_OK) result = DRAGDROP_S_CANCEL;
  }
  return result;
}

HRESULT STDMETHODCALLTYPE TASGDropSource::GiveFeedback(DWORD effect) {
  // Recorded before the overridable step, so an exception there cannot lose it.
  refused_ = effect == DROPEFFECT_NONE;
  try {
    EffectChanged(effect);
  } catch (...) {
  }
  return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT OleDragText(TASGDropSource* source, const std::wstring& text, const std::string& richText, DWORD& effect,
                    DWORD allowedEffects, fw::TMemoryStream* stream) {
  return RunDragLoop(source, new TSourceDataObject(text, stream, -1, richText), allowedEffects, effect);
}

HRESULT OleDragColumn(TASGDropSource* source, TRealCol column, DWORD allowedEffects, DWORD& effect) {
  return RunDragLoop(source, new TSourceDataObject(std::wstring(), nullptr, column.Index(), std::string()),
                     allowedEffects, effect);
}

}  // namespace ui
