#include "ui/grid/windows/no_active_form.h"

namespace ui {

void TNoActiveForm::CreateParams(fw::TCreateParams& Params) {
  fw::TForm::CreateParams(Params);
  Params.Style = WS_POPUP | WS_DISABLED | WS_BORDER;
  // A window class of its own, so the saved-bits class style is not lost to the forms' shared class.
  Params.ClassStyle |= CS_SAVEBITS;
  Params.WinClassName = "Trelvik.NoActiveForm";
}

void TNoActiveForm::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_MOUSEACTIVATE:
      Message.Result = MA_NOACTIVATE;
      return;
    case WM_ACTIVATE:
      fw::TForm::Dispatch(Message);
      Message.Result = 1;
      return;
    default:
      fw::TForm::Dispatch(Message);
  }
}

}  // namespace ui
