// TASGDropSource: the feedback side of an OLE drag out of a window, with overridable steps; and the two
// calls that run the system's modal drag loop (fw::OleDragLoop) over a TSourceDataObject. A drag ends
// cancelled when the target refused the data at the end, whatever the loop reports. No exception leaves
// a COM method.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>

#include "ui/grid/io/com_object.h"
#include "ui/grid/core/column_index.h"

namespace fw {
class TMemoryStream;
}

namespace ui {

class TASGDropSource : public TComObject<IDropSource, IID_IDropSource> {
 public:
  TASGDropSource() = default;

  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

  // The target's last feedback was that no drop is possible.
  bool Refused() const { return refused_; }

 protected:
  // Nothing by default.
  virtual void DragFinished();
  virtual void EffectChanged(DWORD effect);
  virtual void DragStep();

 private:
  bool refused_ = false;
};

// Drags text (CF_UNICODETEXT, and CF_TEXT in the system code page), rich text and, with a stream, grid cells;
// effect receives the effect the target chose. Returns DRAGDROP_S_DROP, DRAGDROP_S_CANCEL or the loop's error.
HRESULT OleDragText(TASGDropSource* source, const std::wstring& text, const std::string& richText, DWORD& effect,
                    DWORD allowedEffects, fw::TMemoryStream* stream);
// Drags a column alone, by its real index (a drop target finds where it shows).
HRESULT OleDragColumn(TASGDropSource* source, TRealCol column, DWORD allowedEffects, DWORD& effect);

}  // namespace ui
