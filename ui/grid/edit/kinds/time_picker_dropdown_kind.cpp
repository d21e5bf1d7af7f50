// edTimePickerDropDown: a clock face that drops down under the cell's editable time.
#include <algorithm>
#include <memory>
#include <string>

#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TTimePickerDropDownKind : public TDropDownKind {
 public:
  explicit TTimePickerDropDownKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Timepicker, true) {}

 protected:
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    editor->SetText(text);
    editor->SetEditorEnabled(true);
  }
  // A time typed in part is stored whole ("11:45:  " as "11:45:00"), also when the program ends the edit.
  void FinishEntry(TVxCustomDropDown* editor) override {
    static_cast<TVxTimePickerDropDown*>(editor)->FinishTypedTime();
  }
  // A time cleared (cut or deleted down to the mask's blanks and separators) is no time: the cell is emptied,
  // not given the mask's blanks. An empty cell opens on those blanks too, so leaving it so is no change.
  std::string ValueOf(TVxCustomDropDown* editor) override {
    std::string text = editor->Text();
    const bool blank = std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return blank ? std::string() : text;
  }
  void StoreValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row) override {
    Host().SetCellText(col, row, ValueOf(editor), TCellWrite::WrittenBack);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeTimePickerDropDownKind(TEditorHost& host) {
  return MakeKindEditor<TTimePickerDropDownKind>(host);
}

}  // namespace ui
