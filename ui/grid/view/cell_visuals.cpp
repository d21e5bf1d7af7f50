// The string grid's cell visuals: the one rule by which a cell's font, brush, gradient, word wrap and
// alignment are resolved for painting (and for the defaults of new cell properties), and the font a cell
// is measured with.
#include <utility>

#include "framework/graphics/brush.h"
#include "framework/graphics/font.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/blend_colors.h"
#include "ui/grid/view/cell_font.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

bool IsPlainCellType(TCellType type) { return type == ctNone || type == ctRotated || type == ctEmpty; }

bool IsControlCellType(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctRadio || type == ctButton || type == ctRadioButton;
}

}  // namespace

bool TGridPainter::IsFixedForDrawing(TDisplCol displayCol, TRealCol realCol, TDisplRow row) {
  bool fixed = false;
  q.IsFixedCell(realCol.Index(), row.Index(), fixed);
  return fixed || displayCol.Index() < q.FixedCols() || row.Index() < q.TBaseGrid::FixedRows();
}

bool TGridPainter::FaceColorsSet() const { return q.FaceColors().NormalFill != kColorNotSet; }

// One resolve under way: the query's cell in both kinds, what the steps found, and where they write.
struct TGridPainter::TVisualsResolve {
  TVisualsResolve(const TCellVisualsQuery& query, int realColumn, TDisplCol displayColumn)
      : Row(query.Row), RealCol(realColumn), DisplCol(displayColumn), Printing(query.Printing), Font(query.Font),
        Brush(query.Brush), Visuals(*query.Visuals), State(*query.State) {}
  // The cell as given, once: real indices for the cell store and the events; the shown column (the query's
  // own, or the one showing the real column it gave) for the areas and the selection.
  int Row;
  int RealCol;
  TDisplCol DisplCol;
  bool Printing;
  fw::TFont* Font;
  fw::TBrush* Brush;
  TCellVisuals& Visuals;
  fw::TGridDrawState& State;
  // The row a persistent row selection keeps its flags by.
  int RealRow = 0;
  TCellType Type = ctNone;
  // The cell's own colour; a control cell's own colour; fixed for drawing.
  bool CellColor = false;
  bool ControlColor = false;
  bool Fixed = false;
  // What the cell shows unselected, and a disjunct drag that restarts the selection.
  fw::TColor UnselectedBrush = kColorNotSet;
  fw::TColor UnselectedFont = kColorNotSet;
  bool Dragging = false;
};

void TVxStringGrid::ResolveCellVisuals(const TCellVisualsQuery& query) {
  // The cell painter's slot for the content visuals; taken first, so no resolve run from here fills it.
  TContentVisuals* content = std::exchange(contentVisuals_, nullptr);
  const int col = query.Col;
  TGridPainter::TVisualsResolve r(query, query.DisplayColumn ? RealColIndex(col) : col,
                                  query.DisplayColumn ? TDisplCol{col} : DisplOf(TRealCol{col}));

  // 1. The grid's font for the area (the print fonts come with the print settings).
  const bool fixedArea = r.DisplCol.Index() < FixedCols() || r.Row < TBaseGrid::FixedRows();
  AssignFontIfDiffers(r.Font, fixedArea ? FixedFont() : Font());

  // 2. The row a persistent row selection keeps its flags by.
  TMouseActions* actions = MouseActions();
  r.RealRow = actions->DisjunctRowSelect() && actions->RowSelectPersistent() ? DisplToRealRow(r.Row) : r.Row;

  // 3. Nothing set yet.
  r.Brush->SetColor(kColorNotSet);
  r.Visuals.colorTo = kColorNotSet;
  r.Visuals.colorMirror = kColorNotSet;
  r.Visuals.colorMirrorTo = kColorNotSet;

  // 4, 5. The cell's own properties; a selected cell shades top to bottom.
  painter_->ApplyOwnLook(r);
  if (r.State.Contains(fw::gdSelected)) r.Visuals.gradientDirection = GradientVertical;

  // 6 to 10. The grid's, the bands' and the fixed areas' colours, the fixed cells' look, the colour events.
  painter_->ApplyAreaColors(r);
  painter_->ApplyFixedLook(r);
  painter_->ApplyColorEvents(r);

  // 11. What the cell shows unselected.
  r.UnselectedBrush = r.Brush->Color();
  r.UnselectedFont = r.Font->Color();
  r.Dragging = DisjunctRestart();

  // 12 to 16. The selection; the content step's visuals start from what the cell shows unselected.
  const bool passOn = content != nullptr && query.WithSelection && !query.Printing;
  if (passOn) {
    content->Font.Assign(r.Font);
    content->Visuals.colorTo = r.Visuals.colorTo;
    content->Visuals.colorMirror = r.Visuals.colorMirror;
    content->Visuals.colorMirrorTo = r.Visuals.colorMirrorTo;
  }
  painter_->ApplySelection(r, query.WithSelection && !query.Printing && ShowSelection && !r.Fixed, r.Brush, r.Font,
                           r.State, r.Visuals);
  if (passOn) {
    // Without the row, column and range selection, from the state the painter's own selection left.
    fw::TBrush contentBrush;
    contentBrush.SetColor(r.UnselectedBrush);
    content->State = r.State;
    painter_->ApplySelection(r, false, &contentBrush, &content->Font, content->State, content->Visuals);
    content->BrushColor = contentBrush.Color();
  }

  // 17. Word wrap and alignment through their queries.
  DoGetWordWrap(r.RealCol, r.Row, r.Visuals.wordWrap);
  const int alignment = GetCellAlignment(r.RealCol, r.Row);
  r.Visuals.hAlign = static_cast<fw::TAlignment>(alignment & 0xFF);
  r.Visuals.vAlign = static_cast<TVAlignment>((alignment >> 8) & 0xFF);
  if (passOn) {
    content->Visuals.gradientDirection = r.Visuals.gradientDirection;
    content->Visuals.wordWrap = r.Visuals.wordWrap;
    content->Visuals.vAlign = r.Visuals.vAlign;
    content->Visuals.hAlign = r.Visuals.hAlign;
    content->Filled = true;
  }
}

// 4. The cell's own properties: colour (a control cell's counts as its own only when set), font, word wrap
// and gradient.
void TGridPainter::ApplyOwnLook(TVisualsResolve& r) {
  r.Type = q.GetCellType(r.RealCol, r.Row);
  if (!q.HasCellProperties(r.RealCol, r.Row)) return;
  TCellProperties* props = q.GetCellProperties(r.RealCol, r.Row);
  if (IsPlainCellType(r.Type)) {
    if (props->BrushColor() != kColorNotSet) {
      r.Brush->SetColor(props->BrushColor());
      r.CellColor = true;
    }
  } else {
    r.Brush->SetColor(props->BrushColor());
    r.ControlColor = IsControlCellType(r.Type) && props->BrushColor() != kColorNotSet;
  }
  if (props->FontColor != kColorNotSet) r.Font->SetColor(props->FontColor);
  if (!props->FontStyle.Empty()) r.Font->SetStyle(props->FontStyle);
  if (props->FontSize != 0) r.Font->SetSize(props->FontSize);
  if (!props->FontName.empty()) r.Font->SetName(props->FontName);
  r.Visuals.wordWrap = props->WordWrap();
  r.Visuals.colorTo = props->BrushColorTo();
  r.Visuals.gradientDirection = props->GradientDirection;
}

// 6. The grid's colour, the bands of normal cells, the fixed colour of the fixed areas.
void TGridPainter::ApplyAreaColors(TVisualsResolve& r) {
  fw::TBrush* brush = r.Brush;
  if ((brush->Color() != kColorNotSet && !IsControlCellType(r.Type)) || r.ControlColor) return;
  if (brush->Color() == kColorNotSet) brush->SetColor(q.Color());
  // The fixed areas are where the cell shows.
  const int shown = r.DisplCol.Index();
  const bool normalCell = shown >= q.FixedCols() && shown < q.ColCount() - q.FixedRightCols() &&
                          r.Row >= q.TBaseGrid::FixedRows() && r.Row < q.RowCount() - q.FixedFooters();
  if (q.Bands()->Active() && (!r.Printing || q.Bands()->Print()) && normalCell) {
    fw::TColor band = q.Color();
    if (q.Bands()->BandColorAt(r.Row - q.TBaseGrid::FixedRows(), band)) brush->SetColor(band);
  }
  if (!normalCell) brush->SetColor(q.FixedColor());
}

// 7, 8. Fixed cells without a colour of their own: the fixed colour and font, the look's gradient.
void TGridPainter::ApplyFixedLook(TVisualsResolve& r) {
  r.Fixed = IsFixedForDrawing(r.DisplCol, TRealCol{r.RealCol}, TDisplRow{r.Row});
  if (!r.Fixed || r.CellColor) return;
  if (!r.Printing) {
    r.Brush->SetColor(q.FixedColor());
    AssignFontIfDiffers(r.Font, q.FixedFont());
    r.State.Include(fw::gdFixed);
  }
  if (q.Look() > glClassic) {
    const TFixedCellColors& set = q.FixedCellColors();
    r.Brush->SetColor(set.From);
    r.Visuals.colorTo = set.To;
    r.Visuals.colorMirror = set.MirrorFrom;
    r.Visuals.colorMirrorTo = set.MirrorTo;
  }
}

// 9, 10. The colour and gradient events.
void TGridPainter::ApplyColorEvents(TVisualsResolve& r) {
  if (r.Printing) {
    q.GetCellPrintColor(r.RealCol, r.Row, r.Brush, r.Font, r.State);
  } else {
    q.GetCellColor(r.RealCol, r.Row, r.Font, r.Brush, r.State);
  }
  if (q.OnGetCellGradient) {
    fw::TColor color = r.Brush->Color();
    TCellVisuals& v = r.Visuals;
    FireEvent(Completed(), q.OnGetCellGradient, &q, r.Row, r.RealCol, color, v.colorTo, v.colorMirror,
              v.colorMirrorTo, v.gradientDirection);
    r.Brush->SetColor(color);
  }
}

// 12 to 16 on one set of brush, font, state and colours; selectable: the row, column and range selection.
void TGridPainter::ApplySelection(TVisualsResolve& r, bool selectable, fw::TBrush* b, fw::TFont* f,
                                  fw::TGridDrawState& s, TCellVisuals& colors) {
  TMouseActions* actions = q.MouseActions();
  const int row = r.Row;
  const bool dragging = r.Dragging;
  const auto showSelected = [&](bool exactly) {
    if (exactly) {
      s = fw::TGridDrawState{fw::gdSelected};
    } else {
      s.Include(fw::gdSelected);
    }
    colors.colorTo = q.SelectionColorTo;
    colors.colorMirror = q.SelectionMirrorColor;
    colors.colorMirrorTo = q.SelectionMirrorColorTo;
    if (q.SelectionTextColor != kColorNotSet) f->SetColor(q.SelectionTextColor);
  };

  // 12. Disjunct rows.
  if (actions->DisjunctRowSelect() && selectable) {
    const bool listed = q.GetRowSelect(r.RealRow);
    bool shown = listed;
    if (dragging) {
      shown = row != q.Row() ? listed || s.Contains(fw::gdSelected) : !listed && s.Contains(fw::gdSelected);
    }
    if (shown) {
      b->SetColor(q.SelectionColor());
      showSelected(true);
    } else {
      s.Exclude(fw::gdSelected);
    }
  }

  // 13. Disjunct columns.
  if (actions->DisjunctColSelect() && selectable) {
    const bool listed = q.Model().ColFlag(r.RealCol) && !(dragging && r.DisplCol == q.CurrentDisplCol());
    if (listed) {
      b->SetColor(q.SelectionColor());
      showSelected(true);
    } else if (!dragging) {
      s.Exclude(fw::gdSelected);
    }
  }

  // 14. The selected range, mixed into the cell's colour when asked.
  if ((selectable && q.IsSelected(r.DisplCol.Index(), row) && !actions->DisjunctRowSelect() &&
       !actions->DisjunctColSelect()) ||
      (s.Contains(fw::gdSelected) && dragging && q.ShowSelection)) {
    b->SetColor(b->Color() == q.Color() ? q.SelectionColor()
                                        : MixSelectionColor(q.SelectionColor(), b->Color(), q.SelectionColorMixer,
                                                            q.SelectionColorMixerFactor));
    showSelected(false);
  }

  // 15. Disjunct cells.
  if (actions->DisjunctCellSelect() && q.ShowSelection) {
    if (q.Model().SelectedCells()->HasValue(q.Model().DisjunctCellKey(r.DisplCol, TDisplRow{row}))) {
      b->SetColor(q.SelectionColor());
      showSelected(false);
    } else if (r.DisplCol == q.CurrentDisplCol() && row == q.Row()) {
      s.Exclude(fw::gdSelected);
      b->SetColor(r.UnselectedBrush);
      f->SetColor(r.UnselectedFont);
    }
  }

  // 16. A disabled grid greys its texts.
  if (!q.Enabled()) f->SetColor(q.DisabledFontColor);
}

void TVxStringGrid::ApplyCellFont(int realCol, int displayCol, fw::TBrush* brush, fw::TFont* font, int row) {
  bool fixed = false;
  IsFixedCell(realCol, row, fixed);
  AssignFontIfDiffers(font, fixed || displayCol < FixedCols() || row < TBaseGrid::FixedRows() ? FixedFont() : Font());
  if (HasCellProperties(realCol, row)) {
    const TCellProperties* props = GetCellProperties(realCol, row);
    if (props->FontColor != kColorNotSet) font->SetColor(props->FontColor);
    if (!props->FontStyle.Empty()) font->SetStyle(props->FontStyle);
    if (props->FontSize != 0) font->SetSize(props->FontSize);
    if (!props->FontName.empty()) font->SetName(props->FontName);
  }
  GetCellColor(realCol, row, font, brush, fw::TGridDrawState{});
}

}  // namespace ui
