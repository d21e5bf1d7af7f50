// edDateSpinEdit: the spin editor stepping a date; a cell without one opens on the current date and time.
#include "ui/grid/edit/kinds/spin_kind.h"

#include "framework/rtl/clock.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/textutils.h"
#include "ui/grid/edit/grid_spin.h"

namespace ui {

namespace {

class TDateSpinKind : public TSpinKind {
 public:
  using TSpinKind::TSpinKind;

 protected:
  void Fill(TGridSpin& spin, const std::string& text) override {
    fw::TDateTime date = 0;
    if (fw::Trim(text).empty() || !fw::TryStrToDate(fw::Trim(text), date)) date = fw::Now();
    spin.SetDateValue(date);
    spin.SetSpinType(sptDate);
  }
  void Write(TRealCol col, TDisplRow row, TGridSpin& spin) override {
    Host().SetCellText(col, row, fw::DateToStr(spin.DateValue()), TCellWrite::Plain);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeDateSpinKind(TEditorHost& host) { return MakeKindEditor<TDateSpinKind>(host); }

}  // namespace ui
