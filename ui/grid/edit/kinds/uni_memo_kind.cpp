// edUniMemo: the grid's Unicode memo (made with the grid, none while designing), inside the cell's margins,
// its text selected as it opens; it keeps Enter as a new line.
#include <memory>

#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

class TUniMemoKind : public TUniKind {
 public:
  using TUniKind::TUniKind;
  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), memo_); }

  void Make() override {
    if (Host().Owner().ComponentState().Contains(fw::csDesigning)) return;
    memo_ = MakeCellEditor<TGridUniMemo>(Host());
    memo_->SetBorderStyle(fw::bsNone);
  }
  void Show(const TEditorPlace& place) override {
    if (memo_ == nullptr) return;
    ShowUniTextEditor(AdoptedByGrid(Host().Owner(), memo_), place, InsideCellMargins(place.cell), true);
  }
  void Store(TRealCol col, TDisplRow row) override {
    StoreWideValue(col, row, memo_->Text());
    RetireCellEditor(memo_);
  }
  std::string Value() override { return EncodedText(memo_); }

 private:
  TGridUniMemo* memo_ = nullptr;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniMemoKind(TEditorHost& host) { return MakeKindEditor<TUniMemoKind>(host); }

}  // namespace ui
