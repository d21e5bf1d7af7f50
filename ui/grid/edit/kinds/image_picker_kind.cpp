// edImagePickerDropDown: an image picker that drops down under the cell, with the grid's images, on the
// cell's image (an image-list cell's index, a data-image cell's number); its choices reported as
// OnImageSelect, and the chosen index written back (OnImageSelected told first).
#include <memory>
#include <string>

#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The cell's integer for a data-image cell; -1 (no image) for text that is no integer.
int DataImageIndexOfText(const std::string& text) {
  std::int32_t value = 0;
  const std::string trimmed = fw::Trim(text);
  if (trimmed.empty()) return 0;
  return fw::TryStrToInt(trimmed, value) ? value : -1;
}

class TImagePickerKind : public TDropDownKind {
 public:
  explicit TImagePickerKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Image, true) {}

 protected:
  void Made(TVxCustomDropDown* editor) override {
    TVxStringGrid* grid = &Grid();
    static_cast<TVxImagePickerDropDown*>(editor)->OnSelect = [grid](fw::TObject*) { grid->ImageSelect(); };
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) override {
    TVxStringGrid& q = Grid();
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
        imageIndex = DataImageIndexOfText(q.GetCellEx(realCol, q.Row()));
      }
      picker->SetSelectedImageIndex(imageIndex);
    }
    const int selected = picker->ItemIndex();
    picker->SetText(selected >= 0 && selected < picker->Items()->Count() ? picker->Items()->Items(selected)->Caption()
                                                                          : std::string());
  }
  void StoreValue(TVxCustomDropDown* dropDown, TRealCol storeCol, TDisplRow storeRow) override {
    TVxStringGrid& q = Grid();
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
  std::string ValueOf(TVxCustomDropDown* editor) override {
    return fw::IntToStr(static_cast<TVxImagePickerDropDown*>(editor)->GetSelectedImageIndex());
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeImagePickerKind(TEditorHost& host) { return MakeKindEditor<TImagePickerKind>(host); }

TVxImagePickerDropDown* TVxStringGrid::GetImageDropDownEditor() {
  return static_cast<TVxImagePickerDropDown*>(
      static_cast<TDropDownKind&>(EditorHost().Kinds().Of(edImagePickerDropDown)).Editor());
}

}  // namespace ui
