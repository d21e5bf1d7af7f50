// An edit link over a plain edit control, for the tests of the grid's custom editor kind.
#pragma once

#include <string>

#include "framework/controls/edit.h"
#include "ui/grid/edit/edit_link.h"

namespace ui::testing {

class EditControlLink : public TEditLink {
 public:
  EditControlLink(fw::TComponent* AOwner, fw::TEdit* edit) : TEditLink(AOwner), edit_(edit) {}
  fw::TWinControl* GetEditControl() override { return edit_; }
  void SetEditorValue(const std::string& Value) override { edit_->SetText(Value); }
  std::string GetEditorValue() override { return edit_->Text(); }
  void PopupClosing() override { ++closings; }
  int closings = 0;

 private:
  fw::TEdit* edit_;
};

}  // namespace ui::testing
