// edUniEdit: the grid's Unicode edit (made with the grid, none while designing), inside the cell's margins.
#include <memory>

#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

// Shows and stores through the same shared steps as the ellipsis-button kind; only the control and
// its rectangle differ.
class TUniEditKind : public TUniKind {
 public:
  using TUniKind::TUniKind;
  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), editor_); }

  void Make() override {
    // While designing, editor_ stays null, and Show then returns without marking or opening
    // anything.
    if (Host().Owner().ComponentState().Contains(fw::csDesigning)) return;
    editor_ = MakeCellEditor<TGridUniEdit>(Host());
    editor_->SetBorderStyle(fw::bsNone);
  }
  void Show(const TEditorPlace& place) override {
    if (editor_ == nullptr) return;
    ShowUniTextEditor(AdoptedByGrid(Host().Owner(), editor_), place, InsideCellMargins(place.cell), false);
  }
  void Store(TRealCol col, TDisplRow row) override {
    // The wide text goes to the store step as it is, not in the encoded form Value gives, and is
    // read before the control is retired.
    StoreWideValue(col, row, editor_->Text());
    RetireCellEditor(editor_);
  }
  std::string Value() override { return EncodedText(editor_); }

 private:
  TGridUniEdit* editor_ = nullptr;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniEditKind(TEditorHost& host) { return MakeKindEditor<TUniEditKind>(host); }

}  // namespace ui
