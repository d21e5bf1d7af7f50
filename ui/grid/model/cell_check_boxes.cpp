// TVxStringGrid: check boxes of the five kinds — reading, setting and changing their state, toggling them
// with the tri-state cycles, the group propagation and the undo record — and the precise hit box, which is the
// box the painter draws.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/settings/check_radio_places.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

bool IsCheckBoxKind(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRowCheckBox ||
         type == ctTriStateCheckBox;
}

bool IsDataCheckBoxKind(TCellType type) { return type == ctDataCheckBox || type == ctVirtCheckBox; }

// What a box shows, as a toggle compares it before and after: its check, its three-state check and its text
// (the check of a data box, a row box's own).
struct TBoxLook {
  bool checked = false;
  fw::TCheckBoxState threeState = fw::cbUnchecked;
  std::string text;
  friend bool operator==(const TBoxLook&, const TBoxLook&) = default;
};

}  // namespace

TCellGraphic* TGridModel::RealRowGraphic(TRealCol col, TRealRow realRow) {
  // Without hidden rows a real row is the store's row.
  if (q.NumHiddenRows() == 0) return q.GetCellGraphic(col.Index(), realRow.Index());
  const auto* props = dynamic_cast<TCellProperties*>(q.RealRowObject(col.Index(), realRow.Index()));
  return props != nullptr ? dynamic_cast<TCellGraphic*>(props->GraphicObject) : nullptr;
}

void TGridModel::RepaintRealRowCell(TRealCol col, TRealRow realRow) {
  q.RepaintCell(q.DisplOf(col).Index(), q.DisplOf(realRow).Index());
}

bool TVxStringGrid::GetCheckBoxState(int col, int realRow, bool& state) {
  const TCellGraphic* graphic = model_->RealRowGraphic(TRealCol{col}, TRealRow{realRow});
  if (graphic == nullptr) return false;
  const TCellType type = graphic->CellType;
  const bool hiddenRows = NumHiddenRows() > 0;
  if (type == ctCheckBox) {
    state = graphic->CellBoolean;
    return true;
  }
  // A tri-state box reads as a data box only while rows are hidden.
  if (IsDataCheckBoxKind(type) || (type == ctTriStateCheckBox && hiddenRows)) {
    std::string checkTrue;
    GetCheckTrue(col, realRow, checkTrue);
    state = (hiddenRows ? RealRowText(col, realRow) : GetCellEx(col, realRow)) == checkTrue;
    return true;
  }
  if (type == ctRowCheckBox && col == 0) {
    state = GetRowSelect(realRow);
    return true;
  }
  return false;
}

bool TVxStringGrid::SetCheckBoxState(int col, int realRow, bool state) {
  TCellGraphic* graphic = model_->RealRowGraphic(TRealCol{col}, TRealRow{realRow});
  if (graphic == nullptr) return false;
  const TCellType type = graphic->CellType;
  if (type == ctCheckBox) {
    graphic->CellBoolean = state;
    model_->RepaintRealRowCell(TRealCol{col}, TRealRow{realRow});
    return true;
  }
  if (IsDataCheckBoxKind(type)) {
    std::string text;
    if (state) {
      GetCheckTrue(col, realRow, text);
    } else {
      GetCheckFalse(col, realRow, text);
    }
    // The text goes where the graphic is: the kept texts of a hidden row, else the row's display index.
    if (TGridItem* kept = model_->RealRowHiddenItem(TRealRow{realRow})) {
      kept->SetCellText(TRealCol{col}, text);
    } else {
      SetCellEx(col, DisplRowIndex(realRow), text);
    }
    return true;
  }
  if (type == ctRowCheckBox && col == 0) {
    SetRowSelect(realRow, state);
    return true;
  }
  return false;
}

bool TVxStringGrid::ChangeCheckBoxState(int col, int row, bool state) {
  TCellGraphic* graphic = model_->RealRowGraphic(TRealCol{col}, RealOf(TDisplRow{row}));
  if (graphic == nullptr) return false;
  const TCellType type = graphic->CellType;
  if (type == ctCheckBox) {
    if (graphic->CellBoolean != state) {
      graphic->CellBoolean = state;
      CheckBoxChange(col, row, state);
      RepaintCell(RealToDisplCol(col), row);
    }
    return true;
  }
  if (IsDataCheckBoxKind(type)) {
    std::string checkTrue;
    std::string checkFalse;
    GetCheckTrue(col, row, checkTrue);
    GetCheckFalse(col, row, checkFalse);
    const bool wasChecked = GetCellEx(col, row) == checkTrue;
    SetCellEx(col, row, state ? checkTrue : checkFalse);
    if (wasChecked != state) CheckBoxChange(col, row, state);
    return true;
  }
  if (type == ctRowCheckBox && col == 0) {
    const int realRow = DisplToRealRow(row);
    if (GetRowSelect(realRow) != state) {
      SetRowSelect(realRow, state);
      CheckBoxChange(col, row, state);
    }
    return true;
  }
  return false;
}

bool TVxStringGrid::SetTriStateCheckBoxState(int col, int realRow, fw::TCheckBoxState state) {
  TCellGraphic* graphic = model_->RealRowGraphic(TRealCol{col}, TRealRow{realRow});
  if (graphic == nullptr || graphic->CellType != ctTriStateCheckBox) return false;
  graphic->CellCheckBoxState = state;
  model_->RepaintRealRowCell(TRealCol{col}, TRealRow{realRow});
  return true;
}

bool TVxStringGrid::ToggleCheckBox(int col, int row, bool checkEditing) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || !IsCheckBoxKind(graphic->CellType)) return false;

  // The group around the row: its own node, or the node above it.
  const bool grouped = model_->GroupingAutoCheckGroup();
  const bool nodeRow = RowIsNode(row);
  int span = 0;
  int parent = -1;
  if (grouped && nodeRow) {
    span = NodeSpanOf(row);
  } else if (grouped) {
    parent = ParentNodeRow(row);
    span = parent >= 0 ? NodeSpanOf(parent) : 0;
  }
  // The boxes the toggle may change (real rows): its own, and its node's rows or its parent node's box.
  const int realRow = DisplToRealRow(row);
  std::vector<int> boxRows{realRow};
  if (grouped && nodeRow) {
    for (int i = 1; i < span; ++i) boxRows.push_back(realRow + i);
  } else if (parent >= 0) {
    boxRows.push_back(DisplToRealRow(parent));
  }
  const auto lookAt = [&](int boxRow) -> std::optional<TBoxLook> {
    const TCellGraphic* box = model_->RealRowGraphic(TRealCol{col}, TRealRow{boxRow});
    if (box == nullptr || !IsCheckBoxKind(box->CellType)) return std::nullopt;
    const TGridItem* kept = model_->RealRowHiddenItem(TRealRow{boxRow});
    std::string text = kept == nullptr           ? GetCellEx(col, DisplRowIndex(boxRow))
                       : col < kept->CellCount() ? kept->CellText(TRealCol{col})
                                                 : std::string();
    return TBoxLook{box->CellBoolean, box->CellCheckBoxState, std::move(text)};
  };

  if (checkEditing && !ControlLook()->CheckAlwaysActive()) {
    bool canEdit = true;
    CanEditCellEx(col, row, canEdit);
    if (!canEdit) return false;
  }

  std::vector<std::optional<TBoxLook>> before;
  for (const int boxRow : boxRows) before.push_back(lookAt(boxRow));

  std::string checkTrue;
  std::string checkFalse;
  GetCheckTrue(col, row, checkTrue);
  GetCheckFalse(col, row, checkFalse);
  const auto checkText = [&](bool checked) { return checked ? checkTrue : checkFalse; };
  std::string oldText;
  std::string newText;
  bool state = false;
  switch (graphic->CellType) {
    case ctCheckBox:
      oldText = checkText(graphic->CellBoolean);
      graphic->CellBoolean = !graphic->CellBoolean;
      state = graphic->CellBoolean;
      newText = checkText(state);
      break;
    case ctTriStateCheckBox: {
      const fw::TCheckBoxState old = graphic->CellCheckBoxState;
      fw::TCheckBoxState next = fw::cbChecked;
      if (old == fw::cbChecked) {
        next = fw::cbUnchecked;
      } else if (old == fw::cbUnchecked && !nodeRow) {
        next = fw::cbGrayed;
      }
      graphic->CellCheckBoxState = next;
      // Only a node row reports its new state; the cycle of other rows always reports false.
      if (nodeRow) state = next == fw::cbChecked;
      oldText = checkText(old == fw::cbChecked);
      newText = checkText(next == fw::cbChecked);
      break;
    }
    default:
      oldText = GetCellEx(col, row);
      state = oldText != checkTrue;
      newText = checkText(state);
      SetCellEx(col, row, newText);
      break;
  }
  RepaintCell(RealToDisplCol(col), row);

  // A span counts real rows: the rows hidden inside a group (a contracted node's, the program's) are its rows. The
  // group's boxes are those of its rows' own cells in the column: a cell a merged area covers from another cell
  // shows that cell, whose text (another column's) is no box of the group's.
  const auto ownCell = [&](int boxRow) {
    if (IsHiddenRow(boxRow)) return true;
    const int shownRow = DisplRowIndex(boxRow);
    const fw::TPoint base = BaseCellOf(col, shownRow);
    return base.X == col && base.Y == shownRow;
  };
  if (grouped && nodeRow && span >= 2) {
    const int nodeRealRow = DisplToRealRow(row);
    for (int i = 1; i < span; ++i) {
      if (ownCell(nodeRealRow + i)) SetCheckBoxState(col, nodeRealRow + i, state);
    }
  } else if (parent >= 0) {
    const int parentRealRow = DisplToRealRow(parent);
    std::optional<bool> first;
    bool mixed = false;
    for (int i = 1; i < span; ++i) {
      if (!ownCell(parentRealRow + i)) continue;
      bool child = false;
      GetCheckBoxState(col, parentRealRow + i, child);
      if (!first) first = child;
      mixed = mixed || child != *first;
    }
    SetTriStateCheckBoxState(col, parentRealRow,
                             mixed ? fw::cbGrayed : (first.value_or(false) ? fw::cbChecked : fw::cbUnchecked));
  }

  // The texts as they were and are, whichever kind holds them.
  if (UndoRedo() != nullptr) UndoRedo()->RecordChange(col, row, newText, oldText);
  // Told once the box, its group and the undo record stand as the toggle leaves them: each shown box whose look
  // the toggle changed, once, the toggled one first with the state the toggle gives it, another with the state
  // it now holds (a three-state box: checked or not). A box of a hidden row (a contracted node's) has no row to
  // name; it shows its state when its row is shown. The boxes to tell are found before any handler runs, and a
  // handler that raises stops no other box's event. A box that shows its cell's text inside a merged area shows
  // the area's one text: the area's base cell is the one that changed, told once however many of the group's
  // boxes lie in the area.
  std::vector<std::pair<int, bool>> changed;  // display row, state
  for (std::size_t i = 0; i < boxRows.size(); ++i) {
    const std::optional<TBoxLook> after = lookAt(boxRows[i]);
    if (!after || after == before[i] || IsHiddenRow(boxRows[i])) continue;
    const TCellType type = model_->RealRowGraphic(TRealCol{col}, TRealRow{boxRows[i]})->CellType;
    const bool ownState = type == ctCheckBox || type == ctTriStateCheckBox;
    bool boxState = type == ctTriStateCheckBox ? after->threeState == fw::cbChecked : after->checked;
    if (!ownState) GetCheckBoxState(col, boxRows[i], boxState);
    const int shownRow = DisplRowIndex(boxRows[i]);
    const int toldRow = ownState ? shownRow : BaseCellOf(TRealCol{col}, TDisplRow{shownRow}).Row.Index();
    const bool toldAlready =
        std::any_of(changed.begin(), changed.end(), [&](const auto& told) { return told.first == toldRow; });
    if (!toldAlready) changed.emplace_back(toldRow, i == 0 ? state : boxState);
  }
  THeldException told;
  for (const auto& [boxRow, boxState] : changed) told.Run([&] { CheckBoxChange(col, boxRow, boxState); });
  told.PassOn();
  return true;
}

bool TVxStringGrid::IsInCheckBox(int col, int row, int x, int y) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || (!IsCheckBoxKind(graphic->CellType) && graphic->CellType != ctRadioButton)) return false;
  if (!MouseActions()->PreciseCheckBoxCheck()) return true;
  // The box where the painter draws it, by the same placement.
  const TDisplCol displayCol = DisplOf(TRealCol{col});
  const TGraphicPlacement placement = PlacedCellGraphic(displayCol, TDisplRow{row});
  fw::TRect box = placement.hit;
  if (IsCheckBoxKind(graphic->CellType)) {
    // The box as the look's style draws it in its place (a glyph bitmap may be larger than the check size).
    bool checked = false;
    GetCheckBoxState(col, RealOf(TDisplRow{row}).Index(), checked);
    box = CheckBoxGlyphBox(*ControlLook(), PlatformFlags(), placement.placed, ControlLook()->ControlStyle(), checked);
  } else {
    // One item without a text: its button as the look's style places it in the room.
    box = RadioGroupItems(Canvas(), *ControlLook(), PlatformFlags(), placement.hit, false, 1,
                          ControlLook()->ControlStyle(), nullptr, false, 1)
              .front()
              .button;
  }
  return box.Contains(fw::TPoint{x, y});
}

void TVxStringGrid::CheckBoxChange(int col, int row, bool state) {
  FireEvent(Completed(), OnCheckBoxChange, this, col, row, state);
}

}  // namespace ui
