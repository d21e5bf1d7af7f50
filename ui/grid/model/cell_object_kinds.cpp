// TVxStringGrid: what kind of object a cell shows, and the readers of comments, markers, balloons, shapes
// and images; radio groups and radio buttons.
#include "framework/classes/strings.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// GetShapeValue answers this for a cell whose kind is not ctShape, where there is no colour to
// give.
constexpr fw::TColor kNoShapeValue = 0x1FFFFFFF;

// The box kinds HasCheckBox accepts.
const fw::Set<TCellType> kCheckBoxKinds{ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox,
                                        ctTriStateCheckBox};
// Built from kCheckBoxKinds, so it has to stay below it: objects of one source file are
// initialized in the order they are defined. ctBitButton is not in the set, so a cell can pass
// IsButton and still fail IsControlCell.
const fw::Set<TCellType> kControlKinds =
    kCheckBoxKinds + fw::Set<TCellType>{ctRadio, ctButton, ctRadioButton};

}  // namespace

// ---- Kind tests ----------------------------------------------------------------------------------------

bool TVxStringGrid::IsCellOfKinds(int col, int row, fw::Set<TCellType> kinds) {
  if (col < 0 || row < 0) return false;
  // A cell covered by a merged area answers for the area's base cell, which is the one whose
  // graphic counts.
  const fw::TPoint base = BaseCellOf(col, row);
  const TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  return graphic != nullptr && kinds.Contains(graphic->CellType);
}

bool TVxStringGrid::IsRadio(int col, int row) { return IsCellOfKinds(col, row, {ctRadio}); }
bool TVxStringGrid::IsExpand(int col, int row) { return IsCellOfKinds(col, row, {ctExpand}); }
bool TVxStringGrid::IsRating(int col, int row) { return IsCellOfKinds(col, row, {ctRating}); }
bool TVxStringGrid::IsScrollBarCell(int col, int row) { return IsCellOfKinds(col, row, {ctScrollbar}); }
bool TVxStringGrid::IsButton(int col, int row) { return IsCellOfKinds(col, row, {ctButton, ctBitButton}); }
bool TVxStringGrid::HasCheckBox(int col, int row) { return IsCellOfKinds(col, row, kCheckBoxKinds); }

bool TVxStringGrid::IsRadioButton(int col, int row) {
  if (col < 0 || row < 0) return false;
  const fw::TPoint base = BaseCellOf(col, row);
  // A cell without a graphic reads as ctEmpty here, so no null test is needed.
  return GetCellType(base.X, base.Y) == ctRadioButton;
}

bool TVxStringGrid::IsControlCell(int col, int row) {
  if (col < 0 || row < 0) return false;
  const fw::TPoint base = BaseCellOf(col, row);
  return kControlKinds.Contains(GetCellType(base.X, base.Y));
}

bool TVxStringGrid::IsScrollBarActive(int col, int row) {
  if (!IsScrollBarCell(col, row)) return false;
  const fw::TPoint base = BaseCellOf(col, row);
  // The graphic cannot be null: IsScrollBarCell has just found a ctScrollbar graphic at this same
  // base cell.
  return GetCellGraphic(base.X, base.Y)->CellBoolean;
}

// ---- Readers -------------------------------------------------------------------------------------------

bool TVxStringGrid::CellHasComment(int col, int row, std::string& comment) {
  // Reads the cell as given, without going to a merged area's base; comment is left as it was when
  // the result is false.
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || graphic->CellType != ctComment) return false;
  comment = graphic->CellText;
  return true;
}

bool TVxStringGrid::CellIsRotated(int col, int row, int& angle) {
  if (GetCellType(col, row) != ctRotated) return false;
  // The kind ctRotated comes from a graphic, as a cell without one reads as ctEmpty, so the
  // pointer is valid here.
  angle = GetCellGraphic(col, row)->CellAngle;
  return true;
}

// The marker is read from a graphic of any kind; a cell without a graphic gives 0 for both values.
void TVxStringGrid::GetCellMarker(int col, int row, int& position, int& length) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  position = graphic != nullptr ? graphic->CellErrFrom : 0;
  length = graphic != nullptr ? graphic->CellErrLen : 0;
}

bool TVxStringGrid::GetBalloonInfo(int col, int row, std::string& title, std::string& text, int& icon) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr) return false;
  // On these three kinds CellAngle is no angle but a flag: 1 means the box carries a balloon as
  // well.
  const bool balloonOnBox = (graphic->CellType == ctCheckBox || graphic->CellType == ctDataCheckBox ||
                             graphic->CellType == ctRadioButton) &&
                            graphic->CellAngle == 1;
  if (graphic->CellType != ctBalloon && !balloonOnBox) return false;
  const auto* lines = graphic->CellContent.As<fw::TStrings>();
  // The first line is the title and the second the text; a missing list or line gives an empty
  // string, and the cell still counts as having a balloon.
  title = lines != nullptr && lines->Count() > 0 ? lines->Strings(0) : std::string();
  text = lines != nullptr && lines->Count() > 1 ? lines->Strings(1) : std::string();
  // Only the low byte names the icon: a CellIndex of 0x103 gives 3.
  icon = graphic->CellIndex & 0xFF;
  return true;
}

// A shape keeps its colour in CellIndex, the field other kinds use as an index.
fw::TColor TVxStringGrid::GetShapeValue(int col, int row) {
  if (GetCellType(col, row) != ctShape) return kNoShapeValue;
  return GetCellGraphic(col, row)->CellIndex;
}

// Does nothing on a cell of another kind, and asks for no repaint.
void TVxStringGrid::SetShapeValue(int col, int row, fw::TColor value) {
  if (GetCellType(col, row) == ctShape) GetCellGraphic(col, row)->CellIndex = value;
}

TIntList* TVxStringGrid::GetCellImageIndexes(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  return graphic != nullptr && graphic->CellType == ctImages ? graphic->CellContent.As<TIntList>() : nullptr;
}

// An image-list cell is keyed by its index, a bitmap or icon by the address of its object. Two
// equal pictures held as separate objects therefore have different keys, and such a key means
// something only while its object lives. -1 stands for no image.
std::intptr_t TVxStringGrid::GetCellImageKey(int col, int row) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr) return -1;
  switch (graphic->CellType) {
    case ctImageList: return graphic->CellIndex;
    case ctBitmap: return reinterpret_cast<std::intptr_t>(graphic->CellContent.Object());
    case ctIcon: return reinterpret_cast<std::intptr_t>(graphic->CellIconContent.Object());
    default: return -1;
  }
}

// The cell's position is ignored: the whole grid shares one image list.
fw::TCustomImageList* TVxStringGrid::GetCellImageList(int, int) { return GridImages(); }

// ---- Radio groups and radio buttons ----------------------------------------------------------------------

bool TVxStringGrid::GetRadioIndex(int col, int row, int& index) {
  const TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr) return false;
  // index is set from a graphic of any kind; only the result tells whether it belongs to a radio
  // group.
  index = graphic->CellIndex;
  return graphic->CellType == ctRadio;
}

bool TVxStringGrid::SetRadioIndex(int col, int row, int index) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || graphic->CellType != ctRadio) return false;
  graphic->CellIndex = index;
  // -1 means no choice, so the text goes too; any other index leaves the cell's text as it is.
  if (index == -1) SetCellEx(col, row, "");
  // RepaintCell takes a shown column, while col is a real one.
  RepaintCell(RealToDisplCol(col), row);
  return true;
}

fw::TStrings* TVxStringGrid::GetRadioItems(int col, int row) {
  if (col < 0 || row < 0) return nullptr;
  const fw::TPoint base = BaseCellOf(col, row);
  const TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  return graphic != nullptr && graphic->CellType == ctRadio ? graphic->CellContent.As<fw::TStrings>() : nullptr;
}

// Moves the group on to its next item, and from the last back to the first, then writes that item
// as the cell's text.
void TVxStringGrid::ToggleRadio(int col, int row, bool checkEditing) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || graphic->CellType != ctRadio) return;
  if (checkEditing && !ControlLook()->RadioAlwaysActive()) {
    // CanEditCellEx can veto through the reference; the toggle goes ahead if it leaves the value
    // true.
    bool canEdit = true;
    CanEditCellEx(col, row, canEdit);
    if (!canEdit) return;
  }
  const fw::TStrings* items = graphic->CellContent.As<fw::TStrings>();
  const int count = items != nullptr ? items->Count() : 0;
  if (count == 0) return;  // nothing to select
  // With no index stored, the current text tells where the group stands: among A, B, C the text
  // "B" is at 1, so next is 2. A text not in the list is found at -1, which makes next 0.
  int next = graphic->CellIndex < 0 ? items->IndexOf(GetCellEx(col, row)) + 1 : graphic->CellIndex + 1;
  if (next >= count) next = 0;
  // An index below -1 is kept, so such a group goes on taking its position from the text at each
  // toggle.
  if (graphic->CellIndex >= -1) graphic->CellIndex = next;
  graphic->CellVariantValue = next;
  SetCellEx(col, row, items->Strings(next));
}

// The result tells whether the cell is a radio button, not whether its state changed; a repaint is
// asked for only on a change.
bool TVxStringGrid::SetRadioButtonState(int col, int row, bool checked) {
  if (col < 0 || row < 0) return false;
  const fw::TPoint base = BaseCellOf(col, row);
  TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  if (graphic == nullptr || graphic->CellType != ctRadioButton) return false;
  if (graphic->CellBoolean != checked) {
    graphic->CellBoolean = checked;
    RepaintCell(RealToDisplCol(base.X), base.Y);
  }
  return true;
}

void TVxStringGrid::SetRadioButtonColumn(int col, int row) {
  // Cells that are no radio buttons are passed over, as SetRadioButtonState refuses them. A row
  // outside the loop's range, such as -1, matches none and so switches the buttons off.
  for (int r = FixedRows(); r < RowCount(); ++r) SetRadioButtonState(col, r, r == row);
}

bool TVxStringGrid::ToggleRadioButton(int col, int row, bool checkEditing) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  if (graphic == nullptr || graphic->CellType != ctRadioButton) return false;
  if (checkEditing && !ControlLook()->CheckAlwaysActive()) {
    bool canEdit = true;
    CanEditCellEx(col, row, canEdit);
    if (!canEdit) return false;
  }
  // A button that is already on stays on: it goes off only when another in its column is chosen.
  // The result is true in either case.
  if (!graphic->CellBoolean) {
    graphic->CellBoolean = true;
    RepaintCell(RealToDisplCol(col), row);
    // Starts at row 0, so radio buttons in the fixed rows belong to the same group.
    for (int r = 0; r < RowCount(); ++r) {
      if (r == row) continue;
      TCellGraphic* other = GetCellGraphic(col, r);
      if (other != nullptr && other->CellType == ctRadioButton && other->CellBoolean) {
        other->CellBoolean = false;
        RepaintCell(RealToDisplCol(col), r);
      }
    }
  }
  return true;
}

}  // namespace ui
