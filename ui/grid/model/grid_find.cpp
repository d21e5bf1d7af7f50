// TVxStringGrid: finding cells. A search scans a range of cells row by row or column by column, forwards
// or backwards, testing each with MatchCellText under the flags of the search; a search continued from a
// hit runs on to the range's end and never wraps.
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/rtl/ansicase.h"
#include "ui/foundation/filter_match.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// FindNotify's codes: a search starts, a cell of a row is tested, nothing was found, a cell was found.
constexpr int kFindStart = 0;
constexpr int kFindCell = 1;
constexpr int kFindNone = 2;
constexpr int kFindHit = 4;

bool Has(TGridFindFlags flags, TGridFindFlag flag) { return (flags & flag) != 0; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Where the upper-cased ASCII text holds the (upper-cased) searched text, without making the upper-cased
// copy: the search runs over every cell of the grid.
std::size_t FindAsciiUpperCased(std::string_view text, std::string_view upper) {
  if (upper.size() > text.size()) return std::string::npos;
  if (upper.empty()) return 0;
  const std::size_t last = text.size() - upper.size();
  for (std::size_t at = 0; at <= last; ++at) {
    if (AsciiUpper(text[at]) != upper[0]) continue;
    std::size_t i = 1;
    while (i < upper.size() && AsciiUpper(text[at + i]) == upper[i]) ++i;
    if (i == upper.size()) return at;
  }
  return std::string::npos;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Whether a cell's text is a hit for the search text (upper-cased already unless gfMatchCase) under the flags.
bool MatchesSearch(std::string_view text, const std::string& search, TGridFindFlags flags) {
  const bool matchCase = Has(flags, gfMatchCase);
  // A plain search over text that needs no upper-casing, or ASCII text (whose upper case maps the letters
  // alone, in every language), compares in place: the search runs over every cell of the grid.
  if (!Has(flags, gfStripHTML) && !Has(flags, gfPattern) && search != "\"\"" && (matchCase || IsAscii(text))) {
    const std::size_t at = matchCase ? text.find(search) : FindAsciiUpperCased(text, search);
    if (at == std::string::npos) return false;
    if (Has(flags, gfMatchStart) && at != 0) return false;
    return !Has(flags, gfWholeCell) || (at == 0 && text.size() == search.size());
  }
  std::string upper = matchCase ? std::string(text) : fw::AnsiUpperCase(text);
  if (Has(flags, gfStripHTML)) upper = StripHTML(upper);
  if (search == "\"\"") return upper.empty();
  if (Has(flags, gfPattern)) return MatchFilterCondition(search, upper, matchCase);
  const std::size_t at = upper.find(search);
  if (at == std::string::npos) return false;
  if (Has(flags, gfMatchStart) && at != 0) return false;
  return !Has(flags, gfWholeCell) || upper == search;
}

}  // namespace

bool TGridModel::StoredTextsSearchable(TGridFindFlags flags) const {
  // A derived grid may show other texts (GetDisplText) or watch each tested cell (FindNotify). Column 1 is the
  // one a group count may change: the grid shows its stored texts everywhere when it does there.
  return !Has(flags, gfHiddenRows) && ShowsStoredTexts(TRealCol{1});
}

void TGridModel::KeepSearchText(const std::string& text, bool matchCase) {
  searchText_ = matchCase ? text : fw::AnsiUpperCase(text);
}

bool TVxStringGrid::MatchCellText(int col, int row) {
  const TGridFindFlags flags = model_->FindFlags();
  const std::string text = Has(flags, gfHiddenRows) ? RealRowText(col, row) : GetCellEx(col, row);
  return MatchesSearch(text, model_->SearchText(), flags);
}

void TVxStringGrid::SearchCells(fw::TPoint startCell, const std::string& text, fw::TPoint& found,
                                TGridFindFlags flags) {
  found = fw::TPoint{-1, -1};
  model_->KeepFoundCell(found, flags);
  model_->KeepFindFlags(flags);
  model_->KeepSearchText(text, Has(flags, gfMatchCase));
  if (ColCount() == FixedCols() || ColCount() == 0) return;
  if (RowCount() + NumHiddenRows() == FixedRows() || RowCount() == 0) return;

  int minCol = FixedCols();
  int maxCol = ColCount() - FixedRightCols() - 1;
  int minRow = FixedRows();
  int maxRow = RowCount() - FixedFooters() - 1;
  if (Has(flags, gfFixedCells)) {
    minCol = 0;
    maxCol = ColCount() - 1;
    minRow = 0;
    maxRow = RowCount() - 1;
  }
  if (Has(flags, gfSelection)) {
    const fw::TGridRect sel = Selection();
    minCol = sel.Left;
    maxCol = sel.Right;
    minRow = sel.Top;
    maxRow = sel.Bottom;
  }
  if (Has(flags, gfHiddenColumns)) maxCol += NumHiddenColumns();
  if (Has(flags, gfHiddenRows)) maxRow += NumHiddenRows();
  // The restrictions narrow the range to one row or column, so that a continued search leaves it at once.
  const bool currentRow = Has(flags, gfCurrentRow) || Has(flags, gfPresetRow);
  const bool currentCol = Has(flags, gfCurrentColumn) || Has(flags, gfPresetColumn);
  if (currentRow) minRow = maxRow = Has(flags, gfCurrentRow) ? Row() : model_->PresetSearchRow();
  if (currentCol) minCol = maxCol = Has(flags, gfCurrentColumn) ? Col() : model_->PresetSearchColumn();

  const bool backward = Has(flags, gfBackward);
  const bool rowByRow = Has(flags, gfRowByRow);
  const int step = backward ? -1 : 1;
  const int firstCol = backward ? maxCol : minCol;
  const int firstRow = backward ? maxRow : minRow;
  const int lastCol = backward ? minCol : maxCol;
  const int lastRow = backward ? minRow : maxRow;
  // One cell on in the scan order: along the inner index; past its end the outer one moves on and the
  // inner one starts again; past both, the range's first cell.
  auto notPast = [&](int v, int last) { return (last - v) * step >= 0; };
  auto moveOn = [&](int& inner, int innerFirst, int innerLast, int& outer, int outerFirst, int outerLast) {
    if (notPast(inner, innerLast)) {
      inner += step;
    } else if (notPast(outer, outerLast)) {
      inner = innerFirst;
      outer += step;
    } else {
      inner = innerFirst;
      outer = outerFirst;
    }
  };
  int c = startCell.X;
  int r = startCell.Y;
  if (c == -1 && r == -1) {
    c = firstCol;
    r = firstRow;
  } else if (rowByRow) {
    moveOn(c, firstCol, lastCol, r, firstRow, lastRow);
  } else {
    moveOn(r, firstRow, lastRow, c, firstCol, lastCol);
  }
  auto inCols = [&](int v) { return v >= minCol && v <= maxCol; };
  auto inRows = [&](int v) { return v >= minRow && v <= maxRow; };
  auto realColumn = [&](int v) { return Has(flags, gfHiddenColumns) ? v : DisplToRealCol(v); };

  if (rowByRow) {
    for (; inRows(r); r += step) {
      for (; inCols(c); c += step) {
        FindNotify(kFindCell, r);
        if (IsIgnoredColumn(realColumn(c))) continue;
        if (MatchCellText(realColumn(c), r)) {
          found = fw::TPoint{c, r};
          model_->KeepFoundCell(found, flags);
          break;
        }
      }
      if (found.X != -1) break;
      c = firstCol;
    }
  } else if (model_->StoredTextsSearchable(flags)) {
    // The same first hit in column order, found a block of rows at a time: each block's rows are read in
    // every column still before the best hit, so that a row's cells are read together rather than once per
    // column pass over the whole grid. A hit in a block ends the columns after it in every later block.
    const fw::TGridCellStore& store = CellStore();
    const auto matches = [&](int shown, int row) {
      const int col = realColumn(shown);
      // A cell with properties may belong to a merged area, whose text its base cell holds.
      fw::TObject* object = nullptr;
      const std::string& text = store.TextAndObject(col, row, object);
      return object != nullptr ? MatchCellText(col, row) : MatchesSearch(text, model_->SearchText(), flags);
    };
    constexpr int kBlockRows = 64;
    const int startCol = c;
    const int startRow = r;
    bool hit = false;
    for (int block = firstRow; inRows(block); block += step * kBlockRows) {
      for (int col = startCol; inCols(col) && (!hit || (found.X - col) * step > 0); col += step) {
        for (int k = 0, row = block; k < kBlockRows && inRows(row); ++k, row += step) {
          if (col == startCol && (row - startRow) * step < 0) continue;  // the first column starts at the start row
          if (!matches(col, row)) continue;
          found = fw::TPoint{col, row};
          hit = true;
          break;
        }
        if (hit && found.X == col) break;
      }
    }
    if (hit) model_->KeepFoundCell(found, flags);
  } else {
    for (; inCols(c); c += step) {
      for (; inRows(r); r += step) {
        FindNotify(kFindCell, r);
        if (MatchCellText(realColumn(c), r)) {
          found = fw::TPoint{c, r};
          model_->KeepFoundCell(found, flags);
          break;
        }
      }
      if (found.X != -1) break;
      r = firstRow;
    }
  }
  if (found.X == -1 || !Has(flags, gfGotoCell)) return;

  int row = found.Y;
  if (Has(flags, gfHiddenRows) && NumHiddenRows() > 0) {
    // A row under a contracted node is shown by opening the node; one hidden otherwise is reported, not shown.
    if (IsHiddenRow(row) && !model_->ExpandNodeHolding(TRealRow{row})) return;
    row = RealToDisplRow(row);
  }
  const int col = Has(flags, gfHiddenColumns) ? RealToDisplCol(found.X) : found.X;
  if (MouseActions()->DisjunctRowSelect()) {
    ClearRowSelect();
    model_->SetShownRowSelect(TDisplRow{row}, true);
    SetRow(row);
  } else {
    // One move to the cell: a row asked for alone while the current column is the node column is refused.
    MoveColRow(col, row, true, true);
  }
}

bool TGridModel::ExpandNodeHolding(TRealRow realRow) {
  // The rows a contracted node hides lie between it and the next row still shown.
  int above = realRow.Index() - 1;
  while (above >= q.FixedRows() && q.IsHiddenRow(above)) --above;
  if (above < q.FixedRows()) return false;
  const TDisplRow node = q.DisplOf(TRealRow{above});
  if (!q.RowIsNode(node.Index()) || !q.IsNodeContracted(node.Index())) return false;
  q.ExpandNode(above);
  return !q.IsHiddenRow(realRow.Index());
}

void TGridModel::KeepFoundCell(fw::TPoint found, TGridFindFlags flags) {
  if (found.X < 0 || found.Y < 0) {
    lastFoundCol_ = TRealCol{-1};
    lastFoundRow_ = TRealRow{-1};
    return;
  }
  lastFoundCol_ = Has(flags, gfHiddenColumns) ? TRealCol{found.X} : q.RealOf(TDisplCol{found.X});
  lastFoundRow_ = Has(flags, gfHiddenRows) ? TRealRow{found.Y} : q.RealOf(TDisplRow{found.Y});
}

fw::TPoint TGridModel::FoundCellAs(TGridFindFlags flags) const {
  if (lastFoundCol_.Index() < 0 || lastFoundRow_.Index() < 0) return fw::TPoint{-1, -1};
  const int col = Has(flags, gfHiddenColumns) ? lastFoundCol_.Index() : q.DisplOf(lastFoundCol_).Index();
  const int row = Has(flags, gfHiddenRows) ? lastFoundRow_.Index() : q.DisplOf(lastFoundRow_).Index();
  return fw::TPoint{col, row};
}

fw::TPoint TVxStringGrid::FindCell(fw::TPoint startCell, const std::string& text, TGridFindFlags flags) {
  FindNotify(kFindStart, -1);
  fw::TPoint found{-1, -1};
  SearchCells(startCell, text, found, flags);
  FindNotify(found.X == -1 ? kFindNone : kFindHit, -1);
  if (Has(flags, gfGotoCell)) {
    const bool footer = FloatingFooterShown(*this);
    const int lastVisible = TopRow() + VisibleRowCount() - 2 - (footer ? 2 : 0);
    if (Row() > lastVisible && VisibleRowCount() + FixedRows() + (footer ? 2 : 0) < RowCount()) {
      SetTopRow(TopRow() + (footer ? 3 : 1));
    }
  }
  return found;
}

}  // namespace ui
