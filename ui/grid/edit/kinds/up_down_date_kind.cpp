// edDateEditUpDown: the grid's date picker with up-down fields.
#include "ui/grid/edit/kinds/date_picker_kind.h"

namespace ui {

namespace {

class TUpDownDateKind : public TDatePickerKind {
 public:
  using TDatePickerKind::TDatePickerKind;
  void Show(const TEditorPlace& place) override { ShowPicker(place, TPickerFace::UpDown); }
  void Store(TRealCol col, TDisplRow row) override { StorePicker(col, row, true); }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUpDownDateKind(TEditorHost& host) { return MakeKindEditor<TUpDownDateKind>(host); }

}  // namespace ui
