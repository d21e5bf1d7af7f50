// Cells read and written as integers, floating values and dates, with fixed rules and exact errors; the
// text the grid shows for a cell; and the version.
#include <array>
#include <typeinfo>

#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/floattext.h"
#include "framework/rtl/format.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/cell_float_text.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// The prefixes a link in a cell text may start with, tried in this order.
constexpr std::array<const char*, 7> kLinkPrefixes{"HTTP://", "WWW.", "MAILTO:", "HTTPS://", "NNTP://", "FILE://",
                                                   "FTP://"};

// An empty text and a lone minus read as 0.
bool ReadsAsZero(const std::string& text) { return text.empty() || text == "-"; }

// A displayed number (thousand separators, parentheses, a currency sign) as a floating value.
long double FloatOfText(const std::string& text) {
  long double value = 0;
  if (!ReadCellFloat(text, value)) throw EVxGridError("Cell does not contain a float value");
  return value;
}

}  // namespace

void TVxStringGrid::SetInts(int col, int row, int value) {
  SetCellEx(col, row, fw::IntToStr(value));
  if (GetColCountEx() > ColCount()) RepaintCell(DisplayColumnOf(col), row);
}

int TVxStringGrid::GetInts(int col, int row) {
  const std::string text = fw::Trim(GetCellEx(col, row));
  if (ReadsAsZero(text)) return 0;
  std::int32_t value = 0;
  if (!fw::TryStrToInt(text, value)) throw EVxGridError("Cell does not contain integer value");
  return value;
}

void TVxStringGrid::SetFloats(int col, int row, double value) { SetCellEx(col, row, fw::Format(FloatFormat, value)); }

long double TVxStringGrid::GetFloats(int col, int row) { return FloatOfText(GetCellEx(col, row)); }

long double TVxStringGrid::GetRealRowFloats(int col, int realRow) { return FloatOfText(RealRowText(col, realRow)); }

void TVxStringGrid::SetDates(int col, int row, fw::TDateTime value) { SetCellEx(col, row, fw::DateToStr(value)); }

void TVxStringGrid::GetDisplText(int col, int row, std::string& text) {
  TBaseGrid::GetDisplText(col, row, text);
  if (URLShowInText) {
    for (const char* prefix : kLinkPrefixes) {
      std::string linked;
      if (AutoLinkURL(text, prefix, linked)) {
        text = linked;
        break;
      }
    }
  }
  // Column 1 of a node row shows the number of its data rows.
  if (model_->ShowsGroupCount() && col == 1 && RowIsNode(row)) {
    const int count = NodeSpanOf(row) - (NodeSubNodeCount(row) + 1);
    std::string shown = " (" + std::to_string(count) + ")";
    if (!Grouping()->GroupCountFormat.empty()) {
      // A format that does not take one integer shows the plain count: every paint of a node row reads here.
      try {
        shown = fw::Format(Grouping()->GroupCountFormat, count);
      } catch (const fw::Exception&) {
      }
    }
    text += shown;
  }
}

bool TGridModel::ShowsStoredTexts(TRealCol realCol) const {
  return typeid(q) == typeid(TVxStringGrid) && !q.OnGetDisplText && !q.OnGetDisplWideText && !q.URLShowInText &&
         !(ShowsGroupCount() && realCol == TRealCol{1});
}

bool TGridModel::ColumnReadsInPlace(TRealCol realCol) const {
  return q.MergedAreaCount() == 0 && realCol.Index() >= 0 && realCol.Index() < q.GetColCountEx() &&
         ShowsStoredTexts(realCol);
}

int TGridModel::LastRowReadInPlace() const { return q.RowCount() - (q.ReserveLastRow ? 2 : 1); }

bool TVxStringGrid::CellIsWide(int col, int row) { return GetCellEx(col, row).starts_with("|\\"); }

bool TVxStringGrid::IsSortIndicatorCell(int col, int row) {
  if (IsMergedCell(col, row)) row += CellSpan(col, row).Y;
  return row == SortSettings()->Row() && SortSettings()->Show() && FixedRows() + 1 < RowCount();
}

std::string TVxStringGrid::Version() {
  const std::uint32_t number = GetVersionNr();
  return fw::Format("%d.%d.%d.%d", static_cast<int>((number >> 24) & 0xFF), static_cast<int>((number >> 16) & 0xFF),
                    static_cast<int>((number >> 8) & 0xFF), static_cast<int>(number & 0xFF));
}

void TVxStringGrid::RichEditSelectionChanged() {
  FireEvent(Completed(), OnRichEditSelectionChange, this);
}

}  // namespace ui
