// Paste at the selection, with the smart fill of the rest of the selection: one value everywhere, a date,
// fraction or whole-number series continued from the first two cells, a repeated pattern, or the
// clipboard pasted again into every row or column.
#include <algorithm>
#include <optional>
#include <string>

#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/floattext.h"
#include "framework/rtl/format.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/intconv.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/model/cells_as_found.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/check_texts.h"

namespace ui {

namespace {

bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// How the first two cells of a one-line selection continue: as dates (or times), fractions or whole numbers;
// none of them when they are no series.
struct TSeriesStart {
  const std::string& First;
  const std::string& Second;
  bool Dates = false;
  bool Fractions = false;
  bool Integers = false;
  std::int32_t FirstInt = 0;
  std::int32_t SecondInt = 0;
};

TSeriesStart ReadSeriesStart(const std::string& a, const std::string& b) {
  TSeriesStart series{a, b};
  const fw::TFormatSettings& fs = fw::FormatSettings;
  series.Dates =
      (LooksLikeDate(a) || Contains(a, fs.TimeSeparator)) && (LooksLikeDate(b) || Contains(b, fs.TimeSeparator));
  series.Fractions = !series.Dates && (Contains(a, fs.DecimalSeparator) || Contains(b, fs.DecimalSeparator));
  series.Integers =
      !series.Dates && !series.Fractions && fw::TryStrToInt(a, series.FirstInt) && fw::TryStrToInt(b, series.SecondInt);
  return series;
}

// The series continued over the selection, column by column, each editable cell stored with the paste events
// (store) and marked modified; a value that does not convert ends it.
template <class Editable, class Store>
void FillSeries(TVxStringGrid& grid, const fw::TGridRect& sel, const TSeriesStart& series, Editable editable,
                Store store) {
  const std::string& a = series.First;
  const std::string& b = series.Second;
  const bool dates = series.Dates;
  const bool fractions = series.Fractions;
  const std::int32_t intA = series.FirstInt;
  const std::int32_t intB = series.SecondInt;
  const fw::TFormatSettings& fs = fw::FormatSettings;
  try {
    if (dates) {
      fw::TDateTime value = fw::StrToDateTime(a);
      const fw::TDateTime second = fw::StrToDateTime(b);
      const double step = second - value;
      std::uint16_t y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
      fw::DecodeDate(value, y1, m1, d1);
      fw::DecodeDate(second, y2, m2, d2);
      const auto years = static_cast<std::int16_t>(y2 - y1);
      const auto months = static_cast<std::int16_t>(m2 - m1);
      const auto days = static_cast<std::int16_t>(d2 - d1);
      const bool asDate = Contains(a, fs.DateSeparator);
      for (int col = sel.Left; col <= sel.Right; ++col) {
        for (int row = sel.Top; row <= sel.Bottom; ++row) {
          if (editable(col, row)) {
            store(col, row, asDate ? fw::DateToStr(value) : fw::TimeToStr(value));
            grid.DrawModifiedHook(grid.CopySourceCell, fw::TRect{col, row, col, row}, true);
          }
          value = IncDateParts(years, months, days, value, step);
        }
      }
    } else if (fractions) {
      double value = fw::StrToFloat(a);
      const double step = fw::StrToFloat(b) - value;
      for (int col = sel.Left; col <= sel.Right; ++col) {
        for (int row = sel.Top; row <= sel.Bottom; ++row) {
          if (editable(col, row) && store(col, row, fw::Format(grid.FloatFormat, value))) {
            grid.DrawModifiedHook(grid.CopySourceCell, fw::TRect{col, row, col, row}, true);
          }
          value += step;
        }
      }
    } else {
      std::int64_t value = intA;
      const std::int64_t step = static_cast<std::int64_t>(intB) - intA;
      for (int col = sel.Left; col <= sel.Right; ++col) {
        for (int row = sel.Top; row <= sel.Bottom; ++row) {
          if (editable(col, row) && store(col, row, fw::IntToStr(value))) {
            grid.DrawModifiedHook(grid.CopySourceCell, fw::TRect{col, row, col, row}, true);
          }
          value += step;
        }
      }
    }
  } catch (const fw::EConvertError&) {
    // A value that does not convert ends the series; the cells written so far stay.
  }
}

}  // namespace

void TVxStringGrid::ClipboardPasteSelection() {
  // As a cut: an edit whose value waits for its check is checked and told before the paste writes over it.
  if (!CheckWaitingEdit()) return;
  // With every normal row removed the selection is parked outside the grid: there is no cell to paste at (the
  // rows a paste adds would stay empty and leave the current cell outside the grid).
  const fw::TGridRect parked = Selection();
  if (parked.Left >= ColCount() || parked.Top >= RowCount()) return;
  // With every normal row filtered out the current cell waits on a header row the grid keeps (the framework counts
  // it as a normal row then) or on a footer row: the column titles and the footer are not overwritten.
  if (RowCount() - FixedFooters() <= model_->HeaderRowsKept()) return;
  PasteNotify(0, fw::TGridCoord{-1, -1});
  ExtendSelectionToMerges();
  const fw::TGridRect sel = Selection();
  // One paste, one change: the pastes and fills it is made of tell nothing of their own; the cells they changed are
  // told once, when the paste is complete (also when a paste handler stopped it). The pastes tell the cells they
  // changed (wherever their text reaches); the fills write into the selection, whose cells are compared.
  std::optional<TCellsAsFound> found;
  if (Navigation()->AllowSmartClipboard()) {
    found.emplace(*this, fw::TRect{sel.Left, sel.Top, sel.Right, sel.Bottom}, TCellColumns::Shown);
  }
  bool smart = false;
  std::optional<fw::TRect> changed;
  THeldException stopped;
  {
    const fw::PairedScope gathering = model_->GatherCellsChanged(changed);
    stopped.Run([&] {
      const int pasteCol = Options().Contains(fw::goRowSelect) ? FixedCols() : sel.Left;
      int lineCount = 0;
      int lastLineFields = 0;
      const int n = PasteClipboardAt(pasteCol, sel.Top, lineCount, lastLineFields);
      const int width = sel.Right - sel.Left + 1;
      const int height = sel.Bottom - sel.Top + 1;
      if (!Navigation()->AllowSmartClipboard() || n - 1 == width * height) return;
      smart = true;

      const bool always = Navigation()->AllowClipboardAlways();
      auto editable = [&](int col, int row) { return CanEditCell(RealColIndex(col), row); };
      auto isTopLeft = [&](int col, int row) { return col == sel.Left && row == sel.Top; };
      // Stores a value at a cell with the before and after events (not for the top-left cell); true when stored.
      auto store = [&](int col, int row, std::string value) {
        const bool topLeft = isTopLeft(col, row);
        bool allow = true;
        // The events report the cell by its real column, as the store holds it.
        const int realCol = RealColIndex(col);
        if (!topLeft) FireEvent(StateBefore(), OnClipboardBeforePasteCell, this, realCol, row, value, allow);
        if (allow) StoreCellValue(col, row, value);
        if (!topLeft) FireEvent(Completed(), OnClipboardAfterPasteCell, this, realCol, row, value);
        return allow;
      };

      BeforePasteHook();
      if (n == 1 && width * height > 1) {
        const int realLeft = RealColIndex(sel.Left);
        std::string value = GetCellEx(realLeft, sel.Top);
        bool checked = false;
        if (GetCheckBoxState(realLeft, sel.Top, checked)) value = checked ? kCheckTrueText : kCheckFalseText;
        for (int col = sel.Left; col <= sel.Right; ++col) {
          for (int row = sel.Top; row <= sel.Bottom; ++row) {
            if (!editable(col, row) && !always) continue;
            store(col, row, value);
            DrawModifiedHook(CopySourceCell, fw::TRect{col, row, col, row}, true);
          }
        }
      }
      AfterPasteHook();

      const bool oneColumn = width == 1;
      const bool oneRow = height == 1;
      if (n >= 2 && (oneColumn || oneRow)) {
        // The series starts from the first two cells the user sees: the second is the next shown column's.
        const TDisplCol left{sel.Left};
        const TDisplRow top{sel.Top};
        const std::string a = GetCellEx(RealOf(left), top);
        const std::string b = oneColumn && !oneRow ? GetCellEx(RealOf(left), TDisplRow{sel.Top + 1})
                                                   : GetCellEx(RealOf(TDisplCol{sel.Left + 1}), top);
        const TSeriesStart series = ReadSeriesStart(a, b);
        if (series.Dates || series.Fractions || series.Integers) {
          FillSeries(*this, sel, series, editable, store);
          return;
        }
        // Pattern repeat: the pasted cells again and again over the rest of the line.
        if (oneColumn) {
          for (int row = sel.Top + n - 1; row <= sel.Bottom; ++row) {
            if (editable(sel.Left, row)) store(sel.Left, row, GetCellEx(RealColIndex(sel.Left), row - n + 1));
          }
          DrawModifiedHook(fw::TPoint{sel.Left, sel.Top}, fw::TRect{sel.Left, sel.Top + n - 1, sel.Right, sel.Bottom},
                           true);
        } else {
          for (int col = sel.Left + n - 1; col <= sel.Right; ++col) {
            if (editable(col, sel.Top)) store(col, sel.Top, GetCellEx(RealColIndex(col - n + 1), sel.Top));
          }
          DrawModifiedHook(fw::TPoint{sel.Left, sel.Top}, fw::TRect{sel.Left + n - 1, sel.Top, sel.Right, sel.Bottom},
                           true);
        }
      }

      if (width > 1 && height > 1) {
        int lines = 0;
        int fields = 0;
        if (lineCount == 1) {
          for (int row = sel.Top + 1; row <= sel.Bottom; ++row) {
            SetRow(row);
            PasteClipboardAt(sel.Left, row, lines, fields);
          }
          SetSelection(sel);
        }
        if (lastLineFields == 1) {
          for (int col = sel.Left + 1; col <= sel.Right; ++col) {
            SetCol(col);
            PasteClipboardAt(col, sel.Top, lines, fields);
          }
          SetSelection(sel);
        }
      }
    });
    if (const std::optional<fw::TRect> filled = found ? found->Changed() : std::nullopt) CellsChanged(*filled);
  }
  if (smart) PasteNotify(2, fw::TGridCoord{-1, -1});
  if (changed) stopped.Run([&] { CellsChanged(*changed); });
  CellsChangedUpdate();
  stopped.PassOn();
}

}  // namespace ui
