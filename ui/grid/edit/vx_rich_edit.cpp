/*
 * Passes a rich edit's size requests and some keys to callbacks, each skipped while unset. Tab
 * takes two steps: Dispatch claims it from the form, then KeyDown relays it.
 */
#include "ui/grid/edit/vx_rich_edit.h"

#include <windows.h>

#include "framework/controls/create_params.h"
#include "framework/controls/messages.h"
#include "ui/grid/edit/editor_host.h"

namespace ui {

TVxRichEdit::TVxRichEdit(fw::TComponent* AOwner) : fw::TRichEdit(AOwner), inGrid_(EditorHostOf(AOwner) != nullptr) {}

void TVxRichEdit::CreateParams(fw::TCreateParams& Params) {
  fw::TRichEdit::CreateParams(Params);
  if (TransparentWindow) Params.ExStyle |= WS_EX_TRANSPARENT;
}

void TVxRichEdit::RequestSize(const fw::TRect& Rect) {
  if (inGrid_ && SizeRequestRelay && !ComponentState().Contains(fw::csDesigning)) SizeRequestRelay(this, Rect);
  fw::TRichEdit::RequestSize(Rect);
}

void TVxRichEdit::Dispatch(fw::TMessage& Message) {
  fw::TRichEdit::Dispatch(Message);
  // Tested after the inherited dispatch, so the 1 replaces whatever result that left.
  if (Message.Msg == fw::CM_WANTSPECIALKEY && Message.WParam == VK_TAB && TabWanted && TabWanted()) {
    Message.Result = 1;
  }
}

void TVxRichEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Survives the zeroing of Key, so the relay gets VK_ESCAPE, not 0.
  const WORD key = Key;
  if (key == VK_TAB && TabRelay && TabWanted && TabWanted()) {
    Key = 0;
    TabRelay(Shift.Contains(fw::ssShift));
    return;
  }
  if (inGrid_ && GridKeyRelay && key == VK_ESCAPE && Visible()) {
    Key = 0;
    GridKeyRelay(key);
    return;
  }
  fw::TRichEdit::KeyDown(Key, Shift);
  // Unlike Escape, arrows reach the inherited handler first and are relayed afterwards.
  if (inGrid_ && GridKeyRelay && (key == VK_UP || key == VK_DOWN)) GridKeyRelay(key);
}

}  // namespace ui
