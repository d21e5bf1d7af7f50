// The nine drop-down cell editors in the grid's edit cycle: laid over the cell with the control look's
// pop-up header and footer, the grid's style and button relays, filled from the cell and focused; and their
// values written back into the cell when the edit ends. What differs by kind are the kind's own steps, which
// its row names (TDropDownSteps, editor_kinds.h); they are here too.
#include <windows.h>

#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/core/held_exception.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The cell's integer for a data-image cell; -1 (no image) for text that is no integer.
int DataImageIndex(const std::string& text) {
  std::int32_t value = 0;
  const std::string trimmed = fw::Trim(text);
  if (trimmed.empty()) return 0;
  return fw::TryStrToInt(trimmed, value) ? value : -1;
}

}  // namespace

void TGridEditing::ShowDropDownKind(const TEditorPlace& place) {
  const fw::TRect& cell = place.cell;
  const fw::TColor color = place.color;
  const TDropDownSteps& steps = *EditorKind(currentEditor_).behaviour->dropDown;
  TVxCustomDropDown* editor = DropDownEditorOf(currentEditor_);
  // No creator registered for the kind: nothing is shown and the cell keeps its value.
  if (editor == nullptr) return;
  editing_ = true;
  editor->SetDropDownFooter(q.ControlLook()->DropDownFooter());
  editor->SetDropDownHeader(q.ControlLook()->DropDownHeader());
  editor->ApplyStyle(q.CurrentStyle());
  editor->OnDropDownHeaderButtonClick = [this](fw::TObject* Sender, int Index) {
    q.DoDropDownHeaderButtonClick(Sender, Index);
  };
  editor->OnDropDownFooterButtonClick = [this](fw::TObject* Sender, int Index) {
    q.DoDropDownFooterButtonClick(Sender, Index);
  };

  if (steps.beforeProps != nullptr) (this->*steps.beforeProps)(editor, color);
  // A program's handler that raises while the editor is set up (its properties, the change notice of the
  // cell's text put into it) leaves no edit without an editor: the editor opens with the typed character,
  // then the first exception passes on.
  THeldException held;
  TEditLink* link = q.EditLink();
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  if (steps.afterProps != nullptr) (this->*steps.afterProps)(editor);

  editor->SetBounds(cell.Left, cell.Top, 0, 0);
  editor->SetEnabled(true);
  editor->SetBorderStyle(fw::bsNone);
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);

  held.Run([&] { (this->*steps.fill)(editor, place.col, q.GetEditText(place.col.Index(), place.row.Index())); });

  editor->SetColor(color);
  editor->SetVisible(true);
  if (editor->CanFocus()) editor->SetFocus();
  if (steps.shown != nullptr) (this->*steps.shown)(editor);
  if (typedChar_ != 0 && editor->HandleAllocated()) {
    PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  if (q.MouseActions()->DirectComboDrop()) editor->DropDown();
  editControl_ = editor;
  held.PassOn();
}

// The multi-column list and the grid drop-down take the cell's colour and their edit is enabled; the grid
// drop-down's embedded grid keeps its header row fixed.
void TGridEditing::ColourListDropDown(TVxCustomDropDown* editor, fw::TColor color) {
  editor->SetColor(color);
  editor->SetEditorEnabled(true);
}

void TGridEditing::ColourVxGridDropDown(TVxCustomDropDown* editor, fw::TColor color) {
  ColourListDropDown(editor, color);
  if (const TEmbeddedGridAccessor embedded = EmbeddedGridAccessor()) {
    if (TVxStringGrid* inner = embedded(editor)) inner->SetFixedRowAlways(true);
  }
}

// The handler may have filled the list's rows: the lookup list follows them.
void TGridEditing::FollowListRows(TVxCustomDropDown* editor) {
  auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
  list->BeginUpdate();
  list->EndUpdate();
}

void TGridEditing::FollowVxGridRows(TVxCustomDropDown* editor) {
  if (const TDropDownUpdateEnd updateEnd = VxGridUpdateEnd()) updateEnd(editor);
}

void TGridEditing::FillTrackbarDropDown(TVxCustomDropDown* editor, TDisplCol, const std::string& text) {
  auto* trackbar = static_cast<TVxTrackBarDropDown*>(editor);
  trackbar->SetPosition(fw::StrToIntDef(fw::Trim(text), 0));
  // The edit shows this cell's value, not the one the last cell left in it: the write-back reads it.
  trackbar->SetText(text);
}

void TGridEditing::FillMemoDropDown(TVxCustomDropDown* editor, TDisplCol, const std::string& text) {
  auto* memo = static_cast<TVxMemoDropDown*>(editor);
  memo->SetText(text);
  // The lines of the cell, so that the line breaks the write-back adds are read back as line ends.
  memo->MemoText()->SetText(text);
}

void TGridEditing::FillDropDownText(TVxCustomDropDown* editor, TDisplCol, const std::string& text) {
  editor->SetText(text);
}

void TGridEditing::FillEnabledDropDownText(TVxCustomDropDown* editor, TDisplCol, const std::string& text) {
  editor->SetText(text);
  editor->SetEditorEnabled(true);
}

void TGridEditing::FillListDropDown(TVxCustomDropDown* editor, TDisplCol, const std::string& text) {
  auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
  list->SetItemIndex(text.empty() ? 0 : list->IndexOfLookup(text));
  list->SetText(text);
}

void TGridEditing::FillColorPicker(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) {
  const int realCol = q.RealOf(cellCol).Index();
  auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
  const fw::TColor color = q.GetCellType(realCol, q.Row()) == ctShape ? q.GetShapeValue(realCol, q.Row())
                                                                      : q.GetCellBrushColor(realCol, q.Row());
  picker->SetSelectedColor(color);
}

void TGridEditing::FillImagePicker(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) {
  const int realCol = q.RealOf(cellCol).Index();
  auto* picker = static_cast<TVxImagePickerDropDown*>(editor);
  const TCellType type = q.GetCellType(realCol, q.Row());
  if (type == ctImageList || type == ctDataImage) {
    picker->SetImages(q.GridImages());
    if (picker->Items()->Count() == 0) picker->AddImagesFromList();
    int imageIndex = -1;
    if (type == ctImageList) {
      q.GetCellImageIndex(realCol, q.Row(), imageIndex);
    } else {
      imageIndex = DataImageIndex(q.GetCellEx(realCol, q.Row()));
    }
    picker->SetSelectedImageIndex(imageIndex);
  }
  const int selected = picker->ItemIndex();
  picker->SetText(selected >= 0 && selected < picker->Items()->Count() ? picker->Items()->Items(selected)->Caption()
                                                                        : std::string());
}

// The detail list's entry the cell's text names is the one chosen.
void TGridEditing::SelectDetailCaption(TVxCustomDropDown* editor) {
  auto* detail = static_cast<TVxDetailDropDown*>(editor);
  const int index = detail->Items()->IndexOfCaption(detail->Text());
  if (index >= 0) detail->SetItemIndex(index);
}

void TGridEditing::StoreDropDownKind(TRealCol storeCol, TDisplRow storeRow) {
  TVxCustomDropDown* editor = DropDownEditorField(currentEditor_);
  if (editor == nullptr || !editing_) return;
  editing_ = false;
  // An edit left unchanged, or cancelled, leaves the cell as it was: the editor may show its text
  // otherwise (a number formatted, HTML stripped, a line end added, a colour or image no entry names).
  if (q.EditorValueChanged()) {
    (this->*EditorKind(currentEditor_).behaviour->dropDown->store)(editor, storeCol, storeRow);
  }
  editor->SetVisible(false);
  editor->SetEnabled(false);
  // Its pop-up goes with it: left open, it would keep the focus and hand its value, on the next navigation
  // key, to whichever cell is current by then. Closed once the editor can no longer take the focus back.
  editor->HideDropDown(false);
}

void TGridEditing::StoreDropDownText(TVxCustomDropDown* editor, TRealCol storeCol, TDisplRow storeRow) {
  q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), editor->Text());
}

// The memo's lines, each with its line end.
void TGridEditing::StoreMemoDropDownValue(TVxCustomDropDown*, TRealCol storeCol, TDisplRow storeRow) {
  q.SetEditTextDispl(storeCol.Index(), storeRow.Index(), EditorValueText());
}

void TGridEditing::StoreColorPickerValue(TVxCustomDropDown* dropDown, TRealCol storeCol, TDisplRow storeRow) {
  auto* editor = static_cast<TVxColorPickerDropDown*>(dropDown);
  const int realCol = storeCol.Index();
  const int row = storeRow.Index();
  fw::TColor color = editor->SelectedColor();
  std::string text;
  editor->GetColorText(text);
  FireEvent(Completed(), q.OnColorSelected, &q, realCol, row, color, text);
  q.SetEditTextDispl(realCol, row, text);
  if (q.GetCellType(realCol, row) == ctShape) {
    q.SetShapeValue(realCol, row, color);
  } else {
    q.SetCellBrushColor(realCol, row, color);
  }
}

void TGridEditing::StoreImagePickerValue(TVxCustomDropDown* dropDown, TRealCol storeCol, TDisplRow storeRow) {
  auto* editor = static_cast<TVxImagePickerDropDown*>(dropDown);
  const int realCol = storeCol.Index();
  const int row = storeRow.Index();
  int index = editor->GetSelectedImageIndex();
  FireEvent(Completed(), q.OnImageSelected, &q, realCol, row, index);
  const TCellType type = q.GetCellType(realCol, row);
  if (type == ctImageList) {
    q.SetCellImageIndex(realCol, row, index);
    q.RepaintCell(q.RealToDisplCol(realCol), row);
  } else if (type == ctDataImage) {
    q.SetEditTextDispl(realCol, row, fw::IntToStr(index));
  }
}

}  // namespace ui
