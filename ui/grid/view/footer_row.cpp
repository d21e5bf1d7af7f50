// The floating footer's row: its calculation by each footer cell's calculation kind and its repaint (its move
// to the new last row when the row count changes is the model's, model/grid_dimensions.cpp).
#include "ui/foundation/fire_event.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

namespace ui {

namespace {

// The calculation kinds of a footer cell (its properties' CalcType).
enum TFooterCalc : std::uint8_t {
  fcNone = 0, fcSum = 1, fcAverage = 2, fcCount = 3, fcMinimum = 4, fcMaximum = 5, fcCustom = 7, fcDistinct = 8,
  fcStdDev = 9,
};

}  // namespace

void TVxStringGrid::RepaintFloatingFooter() {
  if (FooterPanel() != nullptr) FooterPanel()->Invalidate();
}

void TVxStringGrid::UpdateFooter(int col) {
  TFloatingFooter* footer = FloatingFooter();
  if (!footer->Visible() || footer->FooterStyle() != fsFixedLastRow || !footer->CalculationOn()) return;
  const int hidden = footer->CalculateHiddenRows ? NumHiddenRows() : 0;
  const int footerRow = RowCount() - 1;
  const int fromRow = FixedRows();
  const int toRow = RowCount() + hidden - 2;
  const int first = col < 0 ? 0 : col;
  const int last = col < 0 ? GetAllColCount() - 1 : col;
  for (int c = first; c <= last; ++c) {
    if (!HasCellProperties(c, footerRow)) continue;
    switch (GetCellProperties(c, footerRow)->CalcType) {
      case fcSum: SetFloats(c, footerRow, static_cast<double>(CalcColumnSum(c, fromRow, toRow))); break;
      case fcAverage: SetFloats(c, footerRow, static_cast<double>(CalcColumnAverage(c, fromRow, toRow))); break;
      // The data rows of the range: a grouping's header rows are none.
      case fcCount: SetInts(c, footerRow, model_->CalcDataRows(model_->CalcRange(fromRow, toRow))); break;
      case fcMinimum: SetFloats(c, footerRow, static_cast<double>(CalcColumnMin(c, fromRow, toRow))); break;
      case fcMaximum: SetFloats(c, footerRow, static_cast<double>(CalcColumnMax(c, fromRow, toRow))); break;
      case fcDistinct: SetFloats(c, footerRow, static_cast<double>(CalcColumnDistinct(c, fromRow, toRow))); break;
      case fcStdDev: SetFloats(c, footerRow, static_cast<double>(CalcColumnStdDev(c, fromRow, toRow))); break;
      case fcCustom: {
        std::string value;
        if (OnFooterCalc) {
          FireEvent(Completed(), OnFooterCalc, this, c, RowCount() + hidden - 1, value);
        } else if (footer->OnCalcFooter) {
          FireEvent(Completed(), footer->OnCalcFooter, this, c, RowCount() + hidden - 1, value);
        }
        SetCellEx(c, footerRow, value);
        break;
      }
      default: break;
    }
  }
}

}  // namespace ui
