// TBaseGrid: the cell store (properties in the object slots), the cell text and the settings. Merged cells
// and geometry are in base_grid_merge.cpp, selection and keys in base_grid_input.cpp, painting in
// base_grid_paint.cpp.
#include "ui/grid/core/base_grid.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <unordered_set>

#include "framework/classes/paired_scope.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/cell_graphic.h"

namespace ui {

namespace {

// Frees the properties in a cell's slot (and their graphic when asked and it is a cell graphic) and
// empties the slot. A slot that repeats an object already freed is only emptied.
void FreeSlot(TBaseGrid* grid, TRealCol realCol, TDisplRow storeRow, std::unordered_set<fw::TObject*>& freed,
              bool withGraphic) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  fw::TObject* object = grid->GetRawCellObject(realCol, storeRow);
  if (object == nullptr) {
    // The cell's level went with the properties it would have had.
    if (col >= 0 && row >= 0) grid->SetCellNodeLevel(realCol, storeRow, 0);
    return;
  }
  if (freed.count(object) == 0) {
    auto* props = dynamic_cast<TCellProperties*>(object);
    if (props == nullptr) return;  // not ours
    freed.insert(object);
    fw::TObject* graphic = props->GraphicObject;
    // A shared graphic (a virtual or row check box) is only let go: its owner frees it.
    const auto* cellGraphic = dynamic_cast<TCellGraphic*>(graphic);
    if (withGraphic && cellGraphic != nullptr && graphic->ClassName() == "TCellGraphic" && !cellGraphic->Shared()) {
      graphic->Free();
    }
    props->Free();
  }
  grid->SetRawCellObject(col, row, nullptr);
}

}  // namespace

TBaseGrid::TBaseGrid(fw::TComponent* AOwner) : TObjStringGrid(AOwner) {
  SetGridLineWidth(1);
  SetDefaultDrawing(false);
}

TBaseGrid::~TBaseGrid() {
  Destroying();
  FreeEveryCellProps();
}

// ---- Cell store -----------------------------------------------------------------------------------------

TCellProperties* TBaseGrid::PropsAt(TRealCol realCol, TDisplRow storeRow) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  if (col < 0 || row < 0 || col >= GetColCountEx() || row >= RowCount()) return nullptr;
  fw::TObject* object = Objects(col, row);
  if (object == nullptr) return nullptr;
  // Almost every slot holds the grid's own property object: its exact type is a cheaper test than the cast,
  // which whole-grid operations would pay for every row.
  if (typeid(*object) == typeid(TCellProperties)) return static_cast<TCellProperties*>(object);
  return dynamic_cast<TCellProperties*>(object);
}

bool TBaseGrid::HasCellProperties(int col, int row) { return PropsAt(TRealCol{col}, TDisplRow{row}) != nullptr; }

bool TBaseGrid::HasCellLook(int col, int row) {
  if (HasCellProperties(col, row)) return true;
  return col >= 0 && row >= 0 && col < GetColCountEx() && row < RowCount() && CellStore().NodeLevel(col, row) != 0;
}

void TBaseGrid::NewCellLook(TCellProperties& props, int col, int row) {
  // Made as NewCellProperties makes them, in the slot while the defaults are worked out; the level stays.
  fw::TGridCellStore& store = CellStore();
  const int level = store.NodeLevel(col, row);
  fw::TObject* own = store.Object(col, row);
  const fw::PairedScope putBack([&store, col, row, own, level] {
    store.SetObject(col, row, own);
    if (level != 0) store.SetNodeLevel(col, row, level);
  });
  store.SetObject(col, row, &props);
  FillNewCellLook(props, col, row);
}

int TBaseGrid::RowNodeLevel(TDisplRow row) const {
  if (row.Index() < 0 || row.Index() >= RowCount()) return 0;
  return CellStore().NodeLevel(0, row.Index());
}

void TBaseGrid::SetRowNodeLevel(TDisplRow row, int level) { SetCellNodeLevel(TRealCol{0}, row, level); }

void TBaseGrid::SetCellNodeLevel(TRealCol col, TDisplRow row, int level) {
  if (level != 0) cellPropsUsed_ = true;  // what frees properties clears levels too
  CellStore().SetNodeLevel(col.Index(), row.Index(), level);
}

void TBaseGrid::ChangeRowNodeLevels(TDisplRow first, TDisplRow end, int delta) {
  if (delta > 0) cellPropsUsed_ = true;
  CellStore().AddToNodeLevels(0, std::max(first.Index(), 0), end.Index(), delta);
}

void TBaseGrid::NoteLevelsRaised(const fw::TGridCellStore::TLevelChange& levels) {
  if (std::ranges::any_of(levels.runs, [](const auto& run) { return run.delta > 0; })) cellPropsUsed_ = true;
}

TCellProperties* TBaseGrid::GetCellProperties(int col, int row) {
  fw::TObject* object = Objects(col, row);
  if (object == nullptr) return NewCellProperties(TRealCol{col}, TDisplRow{row});
  // As in PropsAt: the exact type first.
  if (typeid(*object) == typeid(TCellProperties)) return static_cast<TCellProperties*>(object);
  auto* props = dynamic_cast<TCellProperties*>(object);
  if (props == nullptr) throw EVxGridError("The cell holds an object that is not a cell property object");
  return props;
}

TCellProperties* TBaseGrid::NewCellProperties(TRealCol realCol, TDisplRow storeRow) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  auto owned = std::make_unique<TCellProperties>(this, col, row);
  TCellProperties* props = owned.get();
  SetObjects(col, row, props);  // in the slot first: a derived grid's defaults may ask for the cell again
  owned.release();
  cellPropsUsed_ = true;
  FillNewCellLook(*props, col, row);
  return props;
}

void TBaseGrid::FillNewCellLook(TCellProperties& cell, int col, int row) {
  TCellProperties* props = &cell;
  TCellVisuals v;

  v.wordWrap = wordWrap_;
  fw::TBrush brush;
  fw::TFont font;
  GetCellDefaults(col, row, v.gradientDirection, v.wordWrap, v.vAlign, v.hAlign, v.colorMirrorTo, v.colorMirror,
                  v.colorTo, &brush, &font);
  props->CalcType = 0;
  props->Alignment = v.hAlign;
  props->vAlignment_ = v.vAlign;
  props->wordWrap_ = v.wordWrap;
  props->FontName = font.Name();
  props->FontSize = font.Size();
  props->FontStyle = font.Style();
  props->FontColor = font.Color();
  props->brushColor_ = brush.Color();
  props->brushColorTo_ = v.colorTo;
  props->GradientDirection = v.gradientDirection;
}

void TBaseGrid::ReplaceCellProperties(int col, int row, TCellProperties* props) {
  fw::TObject* old = Objects(col, row);
  if (old == props) return;
  SetObjects(col, row, props);
  if (props != nullptr) cellPropsUsed_ = true;
  if (auto* oldProps = dynamic_cast<TCellProperties*>(old)) oldProps->Free();
}

fw::TObject* TBaseGrid::GetCellUserObject(int col, int row) {
  const TCellProperties* props = PropsAt(TRealCol{col}, TDisplRow{row});
  return props != nullptr ? props->CellObject : nullptr;
}

template <class Write>
void TBaseGrid::WithNonEmptyText(TRealCol col, TDisplRow row, Write write) {
  const bool empty = GetCellEx(col.Index(), row.Index()).empty();
  if (empty) SetCellEx(col.Index(), row.Index(), " ");
  write();
  if (empty) SetCellEx(col.Index(), row.Index(), "");
}

void TBaseGrid::SetCellUserObject(int col, int row, fw::TObject* object) {
  WithNonEmptyText(TRealCol{col}, TDisplRow{row}, [&] { GetCellProperties(col, row)->CellObject = object; });
}

fw::TObject* TBaseGrid::GetCellGraphicObject(int col, int row) {
  return PropsGraphicObject(PropsAt(TRealCol{col}, TDisplRow{row}));
}

void TBaseGrid::SetCellGraphicObject(int col, int row, fw::TObject* graphic) {
  if (ComponentState().Contains(fw::csDestroying)) return;
  WithNonEmptyText(TRealCol{col}, TDisplRow{row}, [&] { GetCellProperties(col, row)->GraphicObject = graphic; });
}

void TBaseGrid::DetachCellObject(int col, int row) {
  SetCellEx(col, row, "");
  SetObjects(col, row, nullptr);
}

void TBaseGrid::DetachRowObjects(int row) {
  const bool lastRow = row == RowCount() - 1;
  for (int col = 0; col < ColCount(); ++col) {
    // As in DetachColumnObjects.
    if (!lastRow && !HasCellLook(col, row) && Objects(col, row) == nullptr &&
        fw::TStringGrid::Cells(col, row).empty()) {
      continue;
    }
    SetObjects(col, row, nullptr);
    SetCellEx(col, row, "");
  }
}

void TBaseGrid::DetachColumnObjects(int col) {
  const int last = RowCount() - 1;
  for (int row = 0; row <= last; ++row) {
    // A cell that holds nothing has nothing to let go; the last row's write also updates a floating footer.
    if (row < last && !HasCellLook(col, row) && Objects(col, row) == nullptr &&
        fw::TStringGrid::Cells(col, row).empty()) {
      continue;
    }
    SetObjects(col, row, nullptr);
    SetCellEx(col, row, "");
  }
}

void TBaseGrid::FreeCellPropsInRect(int left, int top, int right, int bottom) {
  if (!cellPropsUsed_) return;
  std::unordered_set<fw::TObject*> freed;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) FreeSlot(this, TRealCol{col}, TDisplRow{row}, freed, true);
  }
}

void TBaseGrid::FreeCellProps(int col, int row) {
  std::unordered_set<fw::TObject*> freed;
  FreeSlot(this, TRealCol{col}, TDisplRow{row}, freed, false);
}

void TBaseGrid::FreeEveryCellProps() {
  std::unordered_set<fw::TObject*> freed;
  for (const fw::TGridCoord& cell : ObjectCells()) FreeSlot(this, TRealCol{cell.X}, TDisplRow{cell.Y}, freed, true);
}

// ---- Cell text ------------------------------------------------------------------------------------------

std::string TBaseGrid::GetCellEx(int col, int row) {
  if (ReserveLastRow && row == RowCount() - 1) FooterRowRead();
  const fw::TPoint base = BaseCellOf(col, row);
  std::string text = GetRawCellText(base.X, base.Y);
  if (base.Y < dataRowCount_) {
    GetDisplText(base.X, base.Y, text);
    if (OnGetDisplWideText) {
      std::wstring wide;
      DecodeUnicodeText(text, wide);
      GetDisplWideText(base.X, base.Y, wide);
      EncodeUnicodeText(wide, text);
    }
  }
  return text;
}

void TBaseGrid::SetRawCellText(int col, int row, const std::string& text) {
  fw::TStringGrid::SetCells(col, row, text);
  // The framework repaints the cell at the index it was given, which it takes for a shown column; the
  // store's index counts the hidden columns too.
  const int shown = DisplayColumnOf(col);
  if (shown != col) InvalidateCell(shown, row);
}

void TBaseGrid::SetRawRowTexts(TDisplRow row, std::span<const fw::TGridCellStore::TColumnText> texts) {
  if (texts.empty()) return;
  CellStore().SetTexts(row.Index(), texts);
  // The cells are repainted at the indexes written and at the shown columns behind them, as one span.
  int left = texts.front().col;
  int right = left;
  for (const auto& entry : texts) {
    const int shown = DisplayColumnOf(entry.col);
    left = std::min({left, entry.col, shown});
    right = std::max({right, entry.col, shown});
  }
  InvalidateGridRect(fw::TGridRect{left, row.Index(), right, row.Index()});
}

void TBaseGrid::SetCellEx(int col, int row, const std::string& text) {
  if (HasCellProperties(col, row)) {
    const fw::TPoint base = BaseCellOf(col, row);
    SetRawCellText(base.X, base.Y, text);
    if (Parent() != nullptr) InvalidateCellArea(DisplayColumnOf(col), row);
  } else {
    SetRawCellText(col, row, text);
  }
  if (ReserveLastRow && row == RowCount() - 1) UpdateFloatingFooter();
}

void TBaseGrid::GetDisplText(int col, int row, std::string& text) {
  FireEvent(Completed(), OnGetDisplText, this, col, row, text);
}

void TBaseGrid::GetDisplWideText(int col, int row, std::wstring& text) {
  FireEvent(Completed(), OnGetDisplWideText, this, col, row, text);
}

// ---- Settings -------------------------------------------------------------------------------------------

void TBaseGrid::SetDefaultDrawing(bool value) {
  defaultDrawing_ = value;
  TObjStringGrid::SetDefaultDrawing(false);
}

void TBaseGrid::SetGridLineWidth(int value) {
  gridLineWidth_ = value;
  TObjStringGrid::SetGridLineWidth(0);
  Invalidate();
}

void TBaseGrid::SetGridLineColor(fw::TColor value) {
  gridLineColor_ = value;
  Invalidate();
}

void TBaseGrid::SetGridFixedLineColor(fw::TColor value) {
  gridFixedLineColor_ = value;
  Invalidate();
}

void TBaseGrid::SetActiveRowShow(bool value) {
  if (value == activeRowShow_) return;
  activeRowShow_ = value;
  Invalidate();
}

void TBaseGrid::SetActiveRowColor(fw::TColor value) {
  if (value == activeRowColor_) return;
  activeRowColor_ = value;
  Invalidate();
}

void TBaseGrid::SetSelectionStyle(int value) {
  if (value == selectionStyle_) return;
  selectionStyle_ = value;
  Invalidate();
}

// ---- Virtual operations the derived grids fill ----------------------------------------------------------

bool TBaseGrid::IsFixed(int, int) { return false; }
int TBaseGrid::NodeIndent(int) { return 0; }
bool TBaseGrid::GridHasNodes() { return false; }
void TBaseGrid::UpdateFloatingFooter() {}

void TBaseGrid::FooterRowRead() {}

void TBaseGrid::GetCellDefaults(int, int, TCellGradientDirection& gradientDirection, bool& wordWrap,
                                TVAlignment& vAlign, fw::TAlignment& hAlign, fw::TColor& colorMirrorTo,
                                fw::TColor& colorMirror, fw::TColor& colorTo, fw::TBrush* brush, fw::TFont* font) {
  font->Assign(Font());
  brush->SetColor(Color());
  colorTo = kColorNotSet;
  colorMirror = kColorNotSet;
  colorMirrorTo = kColorNotSet;
  hAlign = fw::taLeftJustify;
  vAlign = vtaTop;
  wordWrap = wordWrap_;
  gradientDirection = GradientVertical;
}

void TBaseGrid::UpdateScrollBarCell(int, int) {}
bool TBaseGrid::HasCellBorderEvent() { return false; }
void TBaseGrid::ResolveCellVisuals(const TCellVisualsQuery&) {}
int TBaseGrid::DisplayColumnOf(int realCol) { return realCol; }
TRealCol TBaseGrid::RealColumnOf(TDisplCol col) { return TRealCol{col.Index()}; }
int TBaseGrid::GetColCountEx() { return ColCount(); }

}  // namespace ui
