// How a cell's text is aligned, formatted and measured.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/graphics/canvas.h"
#include "framework/rtl/format.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/text_width_cache.h"

namespace ui {

namespace {

bool IsNumberType(std::uint8_t type) {
  return type == kNumberInteger || type == kNumberFloat || type == kNumberScientific;
}

// A formula starts with "=", in an encoded Unicode text as its fourth character.
bool IsFormulaText(const std::string& text) {
  if (!text.empty() && text[0] == '=') return true;
  // The length test keeps the read of index 3 in range. The third character is not looked at, so
  // whatever stands between the two-character prefix and "=" does not matter.
  return text.size() > 3 && text.compare(0, 2, "|\\") == 0 && text[3] == '=';
}

}  // namespace

// Packs both alignments into one int, the horizontal in the low byte and the vertical from bit 8
// up; ResolveCellVisuals unpacks them the same way. Horizontal 1 with vertical 2 gives 1 | 512 =
// 513. Later steps override earlier ones: the default, then the number rule, then the cell's own
// properties, then GetAlignment.
int TVxStringGrid::GetCellAlignment(int col, int row) {
  fw::TAlignment hAlign = DefaultAlignment();
  TVAlignment vAlign = VAlignment;
  std::string text = GetCellEx(col, row);
  const bool formula = IsFormulaText(text);
  if (AutoNumAlign) {
    // The formula flag was taken from the stored text before this call, so it still holds below
    // when text has become the result.
    if (formula) GetCellForFilter(col, row, text);
    if (IsNumberType(NumericTextType(fw::Trim(text)))) hAlign = fw::taRightJustify;
  }
  const fw::TPoint base = BaseCellOf(col, row);
  // Properties are read from the base cell, so the cells of a joined area share one alignment. A
  // formula cell skips them and keeps the default or the number alignment.
  if (!formula && HasCellProperties(base.X, base.Y)) hAlign = GetCellProperties(base.X, base.Y)->Alignment;
  GetAlignment(col, row, hAlign, vAlign);
  return static_cast<int>(hAlign) | (static_cast<int>(vAlign) << 8);
}

std::string TVxStringGrid::GetFormattedCell(int col, int row) {
  std::string text = GetCellEx(col, row);
  if (!OnGetFloatFormat || !IsNumberType(NumericTextType(text))) return text;
  // These start values mean that a handler which changes nothing gets FloatFormat. Clearing
  // isFloat or emptying the format keeps the cell's text as it is.
  bool isFloat = true;
  std::string format = FloatFormat;
  FireEvent(Completed(), OnGetFloatFormat, this, col, row, isFloat, format);
  if (!isFloat || format.empty()) return text;
  try {
    // The argument's type has to fit the conversion: "%d" takes the integer value, "%.2f" the
    // floating-point one. A "d" anywhere in the format selects the integer.
    if (format.find('d') != std::string::npos) return fw::Format(format, GetInts(col, row));
    return fw::Format(format, static_cast<double>(GetFloats(col, row)));
  } catch (const std::exception&) {
    // A value the format does not fit is shown as it is.
    return text;
  }
}

void TVxStringGrid::GetCellTextExtent(int realCol, int row, fw::TPoint& size, bool reserveButton, bool wrapInWidth) {
  GetCellTextExtentEx(realCol, RealToDisplCol(realCol), size, reserveButton, wrapInWidth, row);
}

// Measures by kind of text: HTML through its engine, rich text through the renderer, the rest
// through the canvas. The canvas font is changed on the way and not restored, so a caller must set
// its own before drawing.
void TVxStringGrid::GetCellTextExtentEx(int realCol, int displayCol, fw::TPoint& size, bool reserveButton,
                                        bool wrapInWidth, int row) {
  std::string text = GetFormattedCell(realCol, row);
  std::uint8_t kind = CellTextType(text, EnableHTML);
  fw::TCanvas* canvas = Canvas();
  TTextWidthCache* const sizingWidths = painter_->SizingWidths();
  // The font is set up afresh before the zoom is added. Otherwise repeated calls would add up:
  // size 10 at zoom 2 would measure at 12, then at 14.
  ApplyCellFont(realCol, displayCol, canvas->Brush(), canvas->Font(), row);
  canvas->Font()->SetSize(canvas->Font()->Size() + painter_->ZoomLevel());
  if (kind == kCellFormula) {
    GetCellForFilter(realCol, row, text);
    // The result of a formula can be of another kind than the formula, so it is classified again
    // before the branches below.
    kind = CellTextType(text, EnableHTML);
  }

  const fw::TPoint area = CellSize(displayCol, row);
  const fw::TPoint margin = CellMargin();
  // Relative to the cell's own corner: a 100 by 20 cell with margins of 2 gives 2, 2, 98, 18.
  fw::TRect r{margin.X, margin.Y, area.X - margin.X, area.Y - margin.Y};
  if (reserveButton) r.Right -= 17;
  size = fw::TPoint{0, 0};

  if (kind == kCellHTML) {
    // The far edges keep the cell's size from limiting the layout, which also makes the button's
    // room irrelevant here.
    if (!wrapInWidth) r.Right = r.Bottom = 65535;
    THTMLTextParams params;
    params.Text = text;
    params.Bounds = r;
    params.MeasureOnly = true;
    params.ImageList = GetCellImageList(realCol, row);
    params.ThemeWindow = HandleAllocated() ? Handle() : nullptr;
    DrawHTMLText(canvas, params);
    size = fw::TPoint{params.TextWidth + 2, params.TextHeight + 2};
    return;
  }
  // Rich text: its plain text in the font of the renderer's selection is measured as any text below; the
  // renderer's own layout then gives the size.
  TVxRichEdit* renderer = nullptr;
  if (kind == kCellRTF) {
    // The size stays 0, 0 at design time.
    if (ComponentState().Contains(fw::csDesigning)) return;
    renderer = GetRichRenderer();
    renderer->Lines()->Clear();
    renderer->SetBounds(0, 0, 0, 0);
    renderer->SetWordWrap(false);
    CellToRich(realCol, row, renderer);
    fw::TTextAttributes* attributes = renderer->SelAttributes();
    canvas->Font()->SetName(attributes->Name());
    canvas->Font()->SetSize(attributes->Size());
    canvas->Font()->SetStyle(attributes->Style());
    text = renderer->Text();
  }

  const bool rotated = GetCellType(realCol, row) == ctRotated;
  int w = 0;
  int h = 0;
  if (kind == kCellUnicode) {
    canvas->TextExtent("");  // the cell font into the DC for the direct measure
    std::wstring wide;
    DecodeUnicodeText(text, wide);
    RECT measured{r.Left, r.Top, r.Right, r.Bottom};
    // Wrapping here follows the grid's settings, not wrapInWidth. With a word break the width of r
    // holds and the height grows; on a single line the right edge moves out to the text's end.
    const UINT flags = WordWrap() || Multilinecells ? DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX
                                                      : DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX;
    DrawTextExW(canvas->Handle(), wide.data(), static_cast<int>(wide.size()), &measured, flags, nullptr);
    w = measured.right - measured.left;
    h = measured.bottom - measured.top;
  } else if (wrapInWidth) {
    canvas->TextExtent("");  // the cell font into the DC for the direct measure
    r.Right -= 2;
    if (EditorMode() && realCol == RealColIndex(Col()) && row == Row() && !text.empty() && text.back() == '\n') {
      // A final line break alone adds no line to the measured height. While the cell is being
      // edited, "abc" plus a break is measured as two lines, so the new line has room.
      text += "w";
    }
    RECT measured{r.Left, r.Top, r.Right, r.Bottom};
    // Rotated text is kept on one line, because the turned box below is computed from a single
    // width and height.
    const UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL |
                       static_cast<UINT>(rotated ? DT_SINGLELINE : DT_WORDBREAK);
    DrawTextExA(canvas->Handle(), text.data(), static_cast<int>(text.size()), &measured, flags, nullptr);
    w = measured.right - measured.left;
    h = measured.bottom - measured.top;
  } else {
    int lines = 0;
    std::string rest = text;
    // The body runs once even for empty text, so an empty cell still gets the height of one line.
    // The width is that of the widest line: two lines at a line height of 13 give h = 26.
    do {
      std::string line;
      if (Multilinecells) {
        CutFirstLine(rest, true, line);
      } else {
        line = rest;
        rest.clear();
      }
      if (URLShow && !URLFull && IsURL(line)) StripURLProtocol(line);
      w = std::max(w, sizingWidths != nullptr ? sizingWidths->TextWidth(*canvas, line) : canvas->TextWidth(line));
      ++lines;
    } while (!rest.empty());
    h = lines * (sizingWidths != nullptr ? sizingWidths->LineHeight(*canvas) : canvas->TextHeight("gh"));
  }

  if (renderer != nullptr) {
    // The width must be in place before the wrap is set and the size is read, since wrapped rich
    // text takes its height from it.
    renderer->SetBounds(0, 0, r.Right - r.Left, r.Bottom - r.Top);
    renderer->SetWordWrap(true);
    renderer->SetWordWrap(false);
    renderer->SetWordWrap(WordWrap());
    // An added and removed line makes the window lay the content out and ask for its size.
    renderer->Lines()->Add("");
    renderer->Lines()->Delete(renderer->Lines()->Count() - 1);
    size = fw::TPoint{renderer->ReqWidth, renderer->ReqHeight};
    return;
  }

  if (rotated) {
    const TCellGraphic* graphic = GetCellGraphic(realCol, row);
    const double angle = (graphic != nullptr ? graphic->CellAngle : 0) * 3.14159265358979323846 / 180.0;
    // The box the turned text covers: both projections of width and height add up.
    const int sinH = static_cast<int>(std::trunc(std::sin(angle) * h));
    const int cosW = static_cast<int>(std::trunc(std::cos(angle) * w));
    const int cosH = static_cast<int>(std::trunc(std::cos(angle) * h));
    const int sinW = static_cast<int>(std::trunc(std::sin(angle) * w));
    size.X = std::abs(sinH) + std::abs(cosW) + 12;
    size.Y = std::abs(cosH) + std::abs(sinW) + 12;
    return;
  }
  // This is the bare text; the cell margins are not added.
  size = fw::TPoint{w, h};
}

}  // namespace ui
