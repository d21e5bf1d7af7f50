// The string grid's cell visuals: the one rule by which a cell's font, brush, gradient, word wrap and
// alignment are resolved for painting (and for the defaults of new cell properties), and the font a cell
// is measured with.
#include <utility>

#include "framework/graphics/brush.h"
#include "framework/graphics/font.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/blend_colors.h"
#include "ui/grid/view/cell_font.h"

namespace ui {

namespace {

bool IsPlainCellType(TCellType type) { return type == ctNone || type == ctRotated || type == ctEmpty; }

bool IsControlCellType(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctRadio || type == ctButton || type == ctRadioButton;
}

}  // namespace

bool TVxStringGrid::IsFixedForDrawing(TDisplCol displayCol, TRealCol realCol, TDisplRow row) {
  bool fixed = false;
  IsFixedCell(realCol.Index(), row.Index(), fixed);
  return fixed || displayCol.Index() < FixedCols() || row.Index() < TBaseGrid::FixedRows();
}

void TVxStringGrid::ResolveCellVisuals(int col, int row, TCellGradientDirection& gradientDirection, bool& wordWrap,
                                       TVAlignment& vAlign, fw::TAlignment& hAlign, fw::TFont* font,
                                       fw::TColor& colorMirrorTo, fw::TColor& colorMirror, fw::TColor& colorTo,
                                       fw::TBrush* brush, bool realColumn, bool withSelection, bool printing,
                                       fw::TGridDrawState& state) {
  // The cell painter's slot for the content visuals; taken first, so no resolve run from here fills it.
  TContentVisuals* content = std::exchange(contentVisuals_, nullptr);

  // The cell as given, once: real indices for the cell store and the events; the shown column (col itself,
  // or the one showing the real column the caller gave) for the areas and the selection.
  const int realCol = realColumn ? RealColIndex(col) : col;
  const TDisplCol displCol = realColumn ? TDisplCol{col} : DisplOf(TRealCol{col});

  // 1. The grid's font for the area (the print fonts come with the print settings).
  const bool fixedArea = displCol.Index() < FixedCols() || row < TBaseGrid::FixedRows();
  AssignFontIfDiffers(font, fixedArea ? FixedFont() : Font());

  // 2. The row a persistent row selection keeps its flags by.
  TMouseActions* actions = MouseActions();
  const int realRow = actions->DisjunctRowSelect() && actions->RowSelectPersistent() ? DisplToRealRow(row) : row;

  // 3. Nothing set yet.
  brush->SetColor(kColorNotSet);
  colorTo = kColorNotSet;
  colorMirror = kColorNotSet;
  colorMirrorTo = kColorNotSet;

  // 4. The cell's own properties.
  bool cellColor = false;
  bool controlColor = false;
  const TCellType type = GetCellType(realCol, row);
  if (HasCellProperties(realCol, row)) {
    TCellProperties* props = GetCellProperties(realCol, row);
    if (IsPlainCellType(type)) {
      if (props->BrushColor() != kColorNotSet) {
        brush->SetColor(props->BrushColor());
        cellColor = true;
      }
    } else {
      brush->SetColor(props->BrushColor());
      controlColor = IsControlCellType(type) && props->BrushColor() != kColorNotSet;
    }
    if (props->FontColor != kColorNotSet) font->SetColor(props->FontColor);
    if (!props->FontStyle.Empty()) font->SetStyle(props->FontStyle);
    if (props->FontSize != 0) font->SetSize(props->FontSize);
    if (!props->FontName.empty()) font->SetName(props->FontName);
    wordWrap = props->WordWrap();
    colorTo = props->BrushColorTo();
    gradientDirection = props->GradientDirection;
  }

  // 5. A selected cell shades top to bottom.
  if (state.Contains(fw::gdSelected)) gradientDirection = GradientVertical;

  // 6. The grid's colour, the bands of normal cells, the fixed colour of the fixed areas.
  if ((brush->Color() == kColorNotSet || IsControlCellType(type)) && !controlColor) {
    if (brush->Color() == kColorNotSet) brush->SetColor(Color());
    // The fixed areas are where the cell shows.
    const int shown = displCol.Index();
    const bool normalCell = shown >= FixedCols() && shown < ColCount() - FixedRightCols() &&
                            row >= TBaseGrid::FixedRows() && row < RowCount() - FixedFooters();
    if (Bands()->Active() && (!printing || Bands()->Print()) && normalCell) {
      fw::TColor band = Color();
      if (Bands()->BandColorAt(row - TBaseGrid::FixedRows(), band)) brush->SetColor(band);
    }
    if (!normalCell) {
      brush->SetColor(FixedColor());
    }
  }

  // 7, 8. Fixed cells without a colour of their own: the fixed colour and font, the look's gradient.
  const bool fixed = IsFixedForDrawing(displCol, TRealCol{realCol}, TDisplRow{row});
  if (fixed && !cellColor && !printing) {
    brush->SetColor(FixedColor());
    AssignFontIfDiffers(font, FixedFont());
    state.Include(fw::gdFixed);
  }
  if (fixed && !cellColor && Look() > glClassic) {
    const TFixedCellColors& set = FixedCellColors();
    brush->SetColor(set.From);
    colorTo = set.To;
    colorMirror = set.MirrorFrom;
    colorMirrorTo = set.MirrorTo;
  }

  // 9, 10. The colour and gradient events.
  if (printing) {
    GetCellPrintColor(realCol, row, brush, font, state);
  } else {
    GetCellColor(realCol, row, font, brush, state);
  }
  if (OnGetCellGradient) {
    fw::TColor color = brush->Color();
    FireEvent(Completed(), OnGetCellGradient, this, row, realCol, color, colorTo, colorMirror, colorMirrorTo,
              gradientDirection);
    brush->SetColor(color);
  }

  // 11. What the cell shows unselected.
  const fw::TColor unselectedBrush = brush->Color();
  const fw::TColor unselectedFont = font->Color();
  const bool dragging = DisjunctRestart();

  // 12-16 on one set of brush, font, state and colours; selectable: the row, column and range selection.
  const auto applySelection = [&](bool selectable, fw::TBrush* b, fw::TFont* f, fw::TGridDrawState& s,
                                  fw::TColor& to, fw::TColor& mirror, fw::TColor& mirrorTo) {
    const auto showSelected = [&](bool exactly) {
      if (exactly) {
        s = fw::TGridDrawState{fw::gdSelected};
      } else {
        s.Include(fw::gdSelected);
      }
      to = SelectionColorTo;
      mirror = SelectionMirrorColor;
      mirrorTo = SelectionMirrorColorTo;
      if (SelectionTextColor != kColorNotSet) f->SetColor(SelectionTextColor);
    };

    // 12. Disjunct rows.
    if (actions->DisjunctRowSelect() && selectable) {
      const bool listed = GetRowSelect(realRow);
      bool shown = listed;
      if (dragging) {
        shown = row != Row() ? listed || s.Contains(fw::gdSelected) : !listed && s.Contains(fw::gdSelected);
      }
      if (shown) {
        b->SetColor(SelectionColor());
        showSelected(true);
      } else {
        s.Exclude(fw::gdSelected);
      }
    }

    // 13. Disjunct columns.
    if (actions->DisjunctColSelect() && selectable) {
      const bool listed = ColSelected(TRealCol{realCol}) && !(dragging && displCol == CurrentDisplCol());
      if (listed) {
        b->SetColor(SelectionColor());
        showSelected(true);
      } else if (!dragging) {
        s.Exclude(fw::gdSelected);
      }
    }

    // 14. The selected range, mixed into the cell's colour when asked.
    if ((selectable && IsSelected(displCol.Index(), row) && !actions->DisjunctRowSelect() &&
         !actions->DisjunctColSelect()) ||
        (s.Contains(fw::gdSelected) && dragging && ShowSelection)) {
      b->SetColor(b->Color() == Color() ? SelectionColor()
                                        : MixSelectionColor(SelectionColor(), b->Color(), SelectionColorMixer,
                                                            SelectionColorMixerFactor));
      showSelected(false);
    }

    // 15. Disjunct cells.
    if (actions->DisjunctCellSelect() && ShowSelection) {
      if (SelectedCells()->HasValue(DisjunctCellKey(displCol, TDisplRow{row}))) {
        b->SetColor(SelectionColor());
        showSelected(false);
      } else if (displCol == CurrentDisplCol() && row == Row()) {
        s.Exclude(fw::gdSelected);
        b->SetColor(unselectedBrush);
        f->SetColor(unselectedFont);
      }
    }

    // 16. A disabled grid greys its texts.
    if (!Enabled()) f->SetColor(DisabledFontColor);
  };

  // The content step's visuals start from what the cell shows unselected.
  const bool passOn = content != nullptr && withSelection && !printing;
  if (passOn) {
    content->Font.Assign(font);
    content->Visuals.colorTo = colorTo;
    content->Visuals.colorMirror = colorMirror;
    content->Visuals.colorMirrorTo = colorMirrorTo;
  }
  applySelection(withSelection && !printing && ShowSelection && !fixed, brush, font, state, colorTo, colorMirror,
                 colorMirrorTo);
  if (passOn) {
    // Without the row, column and range selection, from the state the painter's own selection left.
    fw::TBrush contentBrush;
    contentBrush.SetColor(unselectedBrush);
    content->State = state;
    applySelection(false, &contentBrush, &content->Font, content->State, content->Visuals.colorTo,
                   content->Visuals.colorMirror, content->Visuals.colorMirrorTo);
    content->BrushColor = contentBrush.Color();
  }

  // 17. Word wrap and alignment through their queries.
  DoGetWordWrap(realCol, row, wordWrap);
  const int alignment = GetCellAlignment(realCol, row);
  hAlign = static_cast<fw::TAlignment>(alignment & 0xFF);
  vAlign = static_cast<TVAlignment>((alignment >> 8) & 0xFF);
  if (passOn) {
    content->Visuals.gradientDirection = gradientDirection;
    content->Visuals.wordWrap = wordWrap;
    content->Visuals.vAlign = vAlign;
    content->Visuals.hAlign = hAlign;
    content->Filled = true;
  }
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
