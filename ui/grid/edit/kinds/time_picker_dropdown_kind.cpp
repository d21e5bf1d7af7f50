// edTimePickerDropDown: a clock face that drops down under the cell's editable time.
#include <memory>
#include <string>

#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

class TTimePickerDropDownKind : public TDropDownKind {
 public:
  explicit TTimePickerDropDownKind(TGridEditing& edit) : TDropDownKind(edit, TDropDownEditorKind::Timepicker, true) {}

 protected:
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    editor->SetText(text);
    editor->SetEditorEnabled(true);
  }
  // A time typed in part is stored whole ("11:45:  " as "11:45:00"), also when the program ends the edit.
  void FinishEntry(TVxCustomDropDown* editor) override {
    static_cast<TVxTimePickerDropDown*>(editor)->FinishTypedTime();
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeTimePickerDropDownKind(TGridEditing& edit) {
  return MakeKindEditor<TTimePickerDropDownKind>(edit);
}

TVxTimePickerDropDown* TVxStringGrid::GetTimepickerDropDownEditor() {
  return static_cast<TVxTimePickerDropDown*>(
      static_cast<TDropDownKind&>(edit_->Kinds().Of(edTimePickerDropDown)).Editor());
}

}  // namespace ui
