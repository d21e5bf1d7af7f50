// The nine drop-down cell editors in the grid's edit cycle: laid over the cell with the control look's
// pop-up header and footer, the grid's style and button relays, filled from the cell by kind and focused;
// and their values written back into the cell when the edit ends.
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

TVxCustomDropDown* TGridEditing::DropDownEditorField(TEditorType kind) const {
  switch (kind) {
    case edTrackbarDropDown: return trackbarDropDown_;
    case edMemoDropDown: return memoDropDown_;
    case edCalculatorDropDown: return calculatorDropDown_;
    case edTimePickerDropDown: return timepickerDropDown_;
    case edDetailDropDown: return detailDropDown_;
    case edGridDropDown: return gridDropDown_;
    case edColorPickerDropDown: return colorDropDown_;
    case edImagePickerDropDown: return imageDropDown_;
    case edVxGridDropDown: return vxGridDropDown_;
    default: return nullptr;
  }
}

void TGridEditing::ShowDropDownEditor(TDisplCol cellCol, TDisplRow cellRow, const fw::TRect& cell,
                                      fw::TColor color) {
  const int ACol = cellCol.Index();
  const int ARow = cellRow.Index();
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

  if (currentEditor_ == edGridDropDown || currentEditor_ == edVxGridDropDown) {
    editor->SetColor(color);
    editor->SetEditorEnabled(true);
  }
  if (currentEditor_ == edVxGridDropDown) {
    if (const TEmbeddedGridAccessor embedded = EmbeddedGridAccessor()) {
      if (TVxStringGrid* inner = embedded(editor)) inner->SetFixedRowAlways(true);
    }
  }
  // A program's handler that raises while the editor is set up (its properties, the change notice of the
  // cell's text put into it) leaves no edit without an editor: the editor opens with the typed character,
  // then the first exception passes on.
  THeldException held;
  TEditLink* link = q.EditLink();
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
  // The handler may have filled the list's rows: the lookup list follows them.
  if (currentEditor_ == edGridDropDown) {
    auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
    list->BeginUpdate();
    list->EndUpdate();
  } else if (currentEditor_ == edVxGridDropDown) {
    if (const TDropDownUpdateEnd updateEnd = VxGridUpdateEnd()) updateEnd(editor);
  }

  editor->SetBounds(cell.Left, cell.Top, 0, 0);
  editor->SetEnabled(true);
  editor->SetBorderStyle(fw::bsNone);
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);

  held.Run([&] { FillDropDownEditor(editor, cellCol, cellRow, q.GetEditText(ACol, ARow)); });

  editor->SetColor(color);
  editor->SetVisible(true);
  if (editor->CanFocus()) editor->SetFocus();
  if (currentEditor_ == edDetailDropDown) {
    auto* detail = static_cast<TVxDetailDropDown*>(editor);
    const int index = detail->Items()->IndexOfCaption(detail->Text());
    if (index >= 0) detail->SetItemIndex(index);
  }
  if (typedChar_ != 0 && editor->HandleAllocated()) {
    PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typedChar_)), 0);
  }
  if (q.MouseActions()->DirectComboDrop()) editor->DropDown();
  editControl_ = editor;
  held.PassOn();
}

void TGridEditing::FillDropDownEditor(TVxCustomDropDown* editor, TDisplCol cellCol, TDisplRow,
                                      const std::string& text) {
  const int realCol = q.RealOf(cellCol).Index();
  switch (currentEditor_) {
    case edTrackbarDropDown: {
      auto* trackbar = static_cast<TVxTrackBarDropDown*>(editor);
      trackbar->SetPosition(fw::StrToIntDef(fw::Trim(text), 0));
      // The edit shows this cell's value, not the one the last cell left in it: the write-back reads it.
      trackbar->SetText(text);
      break;
    }
    case edMemoDropDown: {
      auto* memo = static_cast<TVxMemoDropDown*>(editor);
      memo->SetText(text);
      // The lines of the cell, so that the line breaks the write-back adds are read back as line ends.
      memo->MemoText()->SetText(text);
      break;
    }
    case edCalculatorDropDown:
    case edVxGridDropDown:
      editor->SetText(text);
      break;
    case edTimePickerDropDown:
    case edDetailDropDown:
      editor->SetText(text);
      editor->SetEditorEnabled(true);
      break;
    case edGridDropDown: {
      auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
      list->SetItemIndex(text.empty() ? 0 : list->IndexOfLookup(text));
      list->SetText(text);
      break;
    }
    case edColorPickerDropDown: {
      auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
      const fw::TColor color = q.GetCellType(realCol, q.Row()) == ctShape ? q.GetShapeValue(realCol, q.Row())
                                                                          : q.GetCellBrushColor(realCol, q.Row());
      picker->SetSelectedColor(color);
      break;
    }
    case edImagePickerDropDown: {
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
      break;
    }
    default:
      break;
  }
}

void TGridEditing::StoreDropDownEditorValue(TRealCol storeCol, TDisplRow storeRow) {
  const int realCol = storeCol.Index();
  const int row = storeRow.Index();
  TVxCustomDropDown* editor = DropDownEditorField(currentEditor_);
  if (editor == nullptr || !editing_) return;
  editing_ = false;
  // An edit left unchanged, or cancelled, leaves the cell as it was: the editor may show its text
  // otherwise (a number formatted, HTML stripped, a line end added, a colour or image no entry names).
  const bool changed = q.EditorValueChanged();
  switch (changed ? currentEditor_ : edNone) {
    case edNone:
      break;
    case edMemoDropDown:
      // The memo's lines, each with its line end.
      q.SetEditTextDispl(realCol, row, EditorValueText());
      break;
    case edColorPickerDropDown:
      StoreColorPickerValue(static_cast<TVxColorPickerDropDown*>(editor), storeCol, storeRow);
      break;
    case edImagePickerDropDown:
      StoreImagePickerValue(static_cast<TVxImagePickerDropDown*>(editor), storeCol, storeRow);
      break;
    default:
      q.SetEditTextDispl(realCol, row, editor->Text());
      break;
  }
  editor->SetVisible(false);
  editor->SetEnabled(false);
  // Its pop-up goes with it: left open, it would keep the focus and hand its value, on the next navigation
  // key, to whichever cell is current by then. Closed once the editor can no longer take the focus back.
  editor->HideDropDown(false);
}

void TGridEditing::StoreColorPickerValue(TVxColorPickerDropDown* editor, TRealCol storeCol, TDisplRow storeRow) {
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

void TGridEditing::StoreImagePickerValue(TVxImagePickerDropDown* editor, TRealCol storeCol, TDisplRow storeRow) {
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
