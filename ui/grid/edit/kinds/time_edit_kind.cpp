// edTimeEdit: the grid's date picker showing a time; a cell without one opens on the current time.
#include "ui/grid/edit/kinds/date_picker_kind.h"

namespace ui {

namespace {

class TTimeEditKind : public TDatePickerKind {
 public:
  using TDatePickerKind::TDatePickerKind;
  void Show(const TEditorPlace& place) override { ShowPicker(place, TPickerFace::Time); }
  void Store(TRealCol col, TDisplRow row) override { StorePicker(col, row, false); }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeTimeEditKind(TEditorHost& host) { return MakeKindEditor<TTimeEditKind>(host); }

}  // namespace ui
