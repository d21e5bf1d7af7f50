// The string grid's small cell accessors: colours and fonts kept in the cell properties, the row colour
// setters, the fixed-cell colour set, the check state of any check kind, cells by their real row and wide
// text.
#include <windows.h>

#include "framework/classes/paired_scope.h"
#include "framework/graphics/colors.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// A colour counts as the default when it is not set or equals the cell's default.
bool DefaultColor(fw::TColor value, fw::TColor defaultValue) {
  return value == kColorNotSet || value == defaultValue;
}

}  // namespace

bool TVxStringGrid::IsPasswordCell(int col, int row) {
  bool password = false;
  DoIsPasswordCell(col, row, password);
  return password;
}

bool TVxStringGrid::CanEditCell(int col, int row) {
  // One of three things opens the grid for editing: the goEditing option, the mouse action that
  // allows range selection with editing, or EditingSuspended. Only then is the cell itself asked.
  if (!Options().Contains(fw::goEditing) && !MouseActions()->RangeSelectAndEdit() && !EditingSuspended) return false;
  return CanEditCellInt(col, row);
}

bool TVxStringGrid::CanEditCellInt(int col, int row) {
  // In a merged area the base cell decides, so each cell of the merge gets the same answer.
  const fw::TPoint base = BaseCellOf(col, row);
  bool canEdit = true;
  CanEditCellEx(base.X, base.Y, canEdit);
  // Must start false: IsFixedCell takes the flag by reference and may keep a true it is given. A
  // fixed cell stays uneditable even when CanEditCellEx leaves canEdit true.
  bool fixed = false;
  IsFixedCell(base.X, base.Y, fixed);
  return canEdit && !fixed;
}

// Takes a real column and real row. The result tells whether the cell has a check box; on false,
// state is left untouched, so callers must test the result before reading it. Depending on the
// kind, the state comes from the graphic, from the cell's text or from the row selection.
bool TVxStringGrid::GetCheckBoxStateEx(int col, int row, fw::TCheckBoxState& state) {
  const TCellGraphic* graphic = model_->RealRowGraphic(TRealCol{col}, TRealRow{row});
  if (graphic == nullptr) return false;
  // Without hidden rows, real and displayed row numbers agree and the text can be read directly;
  // otherwise RealRowText finds the row, hidden or shown.
  const std::string text = NumHiddenRows() == 0 ? GetCellEx(col, row) : RealRowText(col, row);
  const auto twoState = [](bool checked) { return checked ? fw::cbChecked : fw::cbUnchecked; };
  switch (graphic->CellType) {
    case ctCheckBox:
      state = twoState(graphic->CellBoolean);
      return true;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      std::string checkTrue;
      GetCheckTrue(col, row, checkTrue);
      // The comparison is exact: if the check text is "Y", both "y" and an empty cell read as
      // unchecked.
      state = twoState(text == checkTrue);
      return true;
    }
    case ctTriStateCheckBox:
      state = graphic->CellCheckBoxState;
      return true;
    case ctRowCheckBox:
      // A row check box mirrors the row's selection and counts only in column 0; in another column
      // the cell reports no check box.
      if (col != 0) return false;
      state = twoState(GetRowSelect(row));
      return true;
    default:
      return false;
  }
}

std::string TVxStringGrid::RealRowText(int col, int realRow) {
  if (col < 0 || realRow < 0) return {};
  if (const TGridItem* kept = model_->RealRowHiddenItem(TRealRow{realRow})) {
    // A hidden row may hold fewer cells than the grid has columns; a column past its end starts as
    // empty text. GetDisplText then gets the same chance to change the text, with the real row
    // number.
    std::string text = col < kept->CellCount() ? kept->CellText(TRealCol{col}) : std::string();
    GetDisplText(col, realRow, text);
    return text;
  }
  return GetCellEx(col, DisplRowIndex(realRow));
}

fw::TObject* TVxStringGrid::RealRowObject(int col, int realRow) {
  if (const TGridItem* kept = model_->RealRowHiddenItem(TRealRow{realRow})) {
    // A column outside the cells a hidden row holds gives null instead of reading past its end.
    return col >= 0 && col < kept->CellCount() ? kept->CellObject(TRealCol{col}) : nullptr;
  }
  return GetRawCellObject(TRealCol{col}, DisplOf(TRealRow{realRow}));
}

fw::TControl* TVxStringGrid::GetCellControl(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props != nullptr ? props->Control : nullptr;
}

// The getters here read through PropsAt and answer with a default when it gives null, so asking
// about a plain cell needs no properties for it.
fw::TColor TVxStringGrid::GetCellBrushColor(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props != nullptr ? props->BrushColor() : kColorNotSet;
}

bool TVxStringGrid::GetCellReadOnly(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props != nullptr && props->ReadOnly;
}

void TVxStringGrid::SetCellBrushColor(int col, int row, fw::TColor color) {
  GetCellProperties(col, row)->SetBrushColor(color);
  // The column is a real one, but RepaintCell wants the displayed one. Inside an update block this
  // repaint is left out.
  if (UpdateCount() == 0) RepaintCell(DisplayColumnOf(col), row);
}

void TVxStringGrid::SetCellBrushColorTo(int col, int row, fw::TColor color) {
  GetCellProperties(col, row)->SetBrushColorTo(color);
  RepaintCell(DisplayColumnOf(col), row);
}

void TVxStringGrid::SetCellFontColor(int col, int row, fw::TColor color) {
  GetCellProperties(col, row)->FontColor = color;
  RepaintCell(DisplayColumnOf(col), row);
}

// ---- Row colours ------------------------------------------------------------------------------------
// Taking a colour back touches only that colour: a cell's properties go only when nothing in them
// differs from the cell's defaults any more, so merges, marks, objects and graphics are never lost.

bool TGridModel::HoldsOnlyDefaults(TRealCol realCol, TDisplRow displRow, const TCellProperties* props) {
  // Tells whether the properties can be dropped without losing anything. The cheap tests come
  // first: merges, attached objects, read-only, node level, calculation, editor and border each
  // keep the properties. Only then are the cell's defaults worked out for comparison.
  const int col = realCol.Index();
  const int row = displRow.Index();
  if (!props->IsBaseCell || props->CellSpanX != -1 || props->CellSpanY != -1) return false;
  if (props->GraphicObject != nullptr || props->CellObject != nullptr || props->Control != nullptr) return false;
  if (props->ReadOnly || q.CellStore().NodeLevel(col, row) != 0) return false;
  if (props->CalcType != 0 || props->CalcObject != nullptr) return false;
  if (props->Editor != edNormal || props->BorderWidth != 0 || props->BrushStyle != fw::bsSolid) return false;

  TCellGradientDirection gradientDirection = GradientVertical;
  bool wordWrap = q.WordWrap();
  TVAlignment vAlign = vtaTop;
  fw::TAlignment hAlign = fw::taLeftJustify;
  fw::TColor colorMirrorTo = kColorNotSet;
  fw::TColor colorMirror = kColorNotSet;
  fw::TColor colorTo = kColorNotSet;
  fw::TBrush brush;
  fw::TFont font;
  // The defaults of the cell as a new one: its properties leave the slot while they are worked out, so the
  // cell's resolved look does not count its own settings as defaults.
  {
    fw::TObject* own = q.GetRawCellObject(TRealCol{col}, TDisplRow{row});
    // Set up before the slot is emptied, so the properties return when this block ends. They must
    // be back before the caller frees them through that slot.
    const fw::PairedScope putBack([this, col, row, own] { q.SetRawCellObject(col, row, own); });
    q.SetRawCellObject(col, row, nullptr);
    q.GetCellDefaults(col, row, gradientDirection, wordWrap, vAlign, hAlign, colorMirrorTo, colorMirror, colorTo,
                    &brush, &font);
  }
  // Colours pass when unset or equal to the default, so a white brush on a cell that is white by
  // default does not keep the properties. The other settings must match exactly.
  return DefaultColor(props->BrushColor(), brush.Color()) && DefaultColor(props->BrushColorTo(), colorTo) &&
         DefaultColor(props->FontColor, font.Color()) && props->Alignment == hAlign &&
         props->VAlignment() == vAlign && props->WordWrap() == wordWrap && props->FontName == font.Name() &&
         props->FontSize == font.Size() && props->FontStyle == font.Style() &&
         props->GradientDirection == gradientDirection;
}

// Runs over the real columns after the fixed ones. Setting a colour goes through
// GetCellProperties; taking it back visits only cells that already have properties. The write
// argument is a plain function pointer, so the lambdas passed in cannot capture anything.
void TGridModel::SetRowColor(TDisplRow displRow, fw::TColor color, void (*write)(TCellProperties*, fw::TColor)) {
  const int row = displRow.Index();
  for (int col = q.FixedCols(); col < q.GetColCountEx(); ++col) {
    if (color != kColorNotSet) {
      write(q.GetCellProperties(col, row), color);
    } else if (TCellProperties* props = q.PropsAt(TRealCol{col}, TDisplRow{row})) {
      write(props, kColorNotSet);
      // Tested after the write, so the colour just taken back no longer counts: a cell that had
      // only that colour loses its properties, while one that is also read-only keeps them. Do not
      // use props after this call.
      if (HoldsOnlyDefaults(TRealCol{col}, displRow, props)) q.FreeCellProps(col, row);
    }
  }
  q.RepaintRow(row);
}

void TVxStringGrid::SetRowBrushColor(int row, fw::TColor color) {
  model_->SetRowColor(TDisplRow{row}, color,
                      [](TCellProperties* props, fw::TColor value) { props->SetBrushColor(value); });
}

void TVxStringGrid::SetRowBrushColorTo(int row, fw::TColor color) {
  model_->SetRowColor(TDisplRow{row}, color,
                      [](TCellProperties* props, fw::TColor value) { props->SetBrushColorTo(value); });
}

void TVxStringGrid::SetRowFontColor(int row, fw::TColor color) {
  model_->SetRowColor(TDisplRow{row}, color,
                      [](TCellProperties* props, fw::TColor value) { props->FontColor = value; });
}

// ---- Fixed-cell colour set ----------------------------------------------------------------------------

void TGridModel::SetFixedCellColorFrom(fw::TColor color) {
  // ColorToRGB resolves a system colour to its current RGB value, so the stored colour does not
  // follow a later change of the system colours. The three setters below do the same for their
  // parts of the set.
  q.FixedCellColors().From = static_cast<fw::TColor>(fw::ColorToRGB(color));
  q.Invalidate();
}

void TGridModel::SetFixedCellColorTo(fw::TColor color) {
  q.FixedCellColors().To = static_cast<fw::TColor>(fw::ColorToRGB(color));
  q.Invalidate();
}

void TGridModel::SetFixedCellColorMirrorFrom(fw::TColor color) {
  q.FixedCellColors().MirrorFrom = static_cast<fw::TColor>(fw::ColorToRGB(color));
  q.Invalidate();
}

void TGridModel::SetFixedCellColorMirrorTo(fw::TColor color) {
  q.FixedCellColors().MirrorTo = static_cast<fw::TColor>(fw::ColorToRGB(color));
  q.Invalidate();
}

// ---- Wide and stripped text ---------------------------------------------------------------------------

std::wstring TVxStringGrid::GetCellWideText(int col, int row) {
  std::wstring wide;
  // Decodes what GetCellEx returns, so the encoding written by SetCellWideText and the one read
  // here must stay a matching pair.
  DecodeUnicodeText(GetCellEx(col, row), wide);
  return wide;
}

void TVxStringGrid::SetCellWideText(int col, int row, const std::wstring& text) {
  std::string encoded;
  EncodeUnicodeText(text, encoded);
  // The encoded form is stored through SetRawCellText, not through SetCellEx as ordinary cell text
  // is.
  SetRawCellText(col, row, encoded);
}

// Strips the markup from the returned string only; the cell keeps its text.
std::string TVxStringGrid::GetStrippedCell(int col, int row) { return StripHTML(GetCellEx(col, row)); }

fw::TStrings* TVxStringGrid::RealRowHiddenStrings(int realRow) {
  TGridItem* kept = model_->RealRowHiddenItem(TRealRow{realRow});
  // Null means the row is not among the hidden ones, so callers must check before use.
  return kept != nullptr ? kept->Items() : nullptr;
}

}  // namespace ui
