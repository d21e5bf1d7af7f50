#pragma once
// TNoActiveForm: the borderless, translucent window that shows a picture of dragged cells beside the
// mouse cursor. It is disabled and never activates, so a click on it leaves the active window and the
// focus where they are, and it gets no mouse or keyboard input of its own. The grid's drag image makes it
// (TVxStringGrid::CreateDragImage); whoever asked for it shows, moves and frees it. GUI thread only.
#include "framework/forms/form.h"

namespace ui {

class TNoActiveForm : public fw::TForm {
 public:
  using fw::TForm::TForm;

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
};

}  // namespace ui
