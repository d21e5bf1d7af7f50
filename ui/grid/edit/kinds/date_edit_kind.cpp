// edDateEdit: the grid's date picker with a calendar that drops down.
#include "ui/grid/edit/kinds/date_picker_kind.h"

namespace ui {

namespace {

class TDateEditKind : public TDatePickerKind {
 public:
  using TDatePickerKind::TDatePickerKind;
  void Show(const TEditorPlace& place) override { ShowPicker(place, TPickerFace::Calendar); }
  void Store(TRealCol col, TDisplRow row) override { StorePicker(col, row, true); }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeDateEditKind(TEditorHost& host) { return MakeKindEditor<TDateEditKind>(host); }

}  // namespace ui
