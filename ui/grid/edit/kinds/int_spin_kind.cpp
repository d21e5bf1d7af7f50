// edSpinEdit: the spin editor stepping an integer; the cell's text read as one (0 when it is none).
#include "ui/grid/edit/kinds/spin_kind.h"

#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/grid/edit/grid_spin.h"

namespace ui {

namespace {

class TIntSpinKind : public TSpinKind {
 public:
  using TSpinKind::TSpinKind;

 protected:
  void Fill(TGridSpin& spin, const std::string& text) override {
    spin.SetValue(fw::StrToIntDef(fw::Trim(text), 0));
    spin.SetSpinType(sptNormal);
  }
  void Write(TRealCol col, TDisplRow row, TGridSpin& spin) override {
    Host().SetCellText(col, row, fw::IntToStr(spin.Value()), TCellWrite::Plain);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeIntSpinKind(TEditorHost& host) { return MakeKindEditor<TIntSpinKind>(host); }

}  // namespace ui
