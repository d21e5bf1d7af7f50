// edFloatSpinEdit: the spin editor stepping a floating value; the cell's text read without its number formatting.
#include "ui/grid/edit/kinds/spin_kind.h"

#include "framework/rtl/floattext.h"
#include "framework/rtl/format.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/grid_spin.h"

namespace ui {

namespace {

class TFloatSpinKind : public TSpinKind {
 public:
  using TSpinKind::TSpinKind;

 protected:
  void Fill(TGridSpin& spin, const std::string& text) override {
    std::string plain;
    StripNumberFormatting(text, plain);
    spin.SetFloatValue(fw::StrToFloatDef(fw::Trim(plain), 0));
    spin.SetSpinType(sptFloat);
  }
  void Write(TRealCol col, TDisplRow row, TGridSpin& spin) override {
    Host().SetCellText(col, row, fw::Format(Host().Settings().floatFormat, spin.FloatValue()), TCellWrite::Plain);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeFloatSpinKind(TEditorHost& host) { return MakeKindEditor<TFloatSpinKind>(host); }

}  // namespace ui
