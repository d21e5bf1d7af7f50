// edTimeSpinEdit: the spin editor stepping a time; the cell's text as it is, and the spin's text written back.
#include "ui/grid/edit/kinds/spin_kind.h"

#include "ui/grid/edit/grid_spin.h"

namespace ui {

namespace {

class TTimeSpinKind : public TSpinKind {
 public:
  using TSpinKind::TSpinKind;

 protected:
  void Fill(TGridSpin& spin, const std::string& text) override {
    spin.SetText(text);
    spin.SetSpinType(sptTime);
  }
  void Write(TRealCol col, TDisplRow row, TGridSpin& spin) override {
    Host().SetCellText(col, row, spin.Text(), TCellWrite::WrittenBack);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeTimeSpinKind(TEditorHost& host) { return MakeKindEditor<TTimeSpinKind>(host); }

}  // namespace ui
