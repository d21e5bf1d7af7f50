// edImagePickerDropDown: an image picker that drops down under the cell, with the grid's images, on the
// cell's image (an image-list cell's index, a data-image cell's number), showing the image's caption as its text;
// its choices reported as OnImageSelect (a change of the caption as OnEditChange), and the chosen index written
// back (OnImageSelected told first).
#include <memory>
#include <string>

#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/events/cell_editor_events.h"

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
    auto* picker = static_cast<TVxImagePickerDropDown*>(editor);
    picker->OnSelect = [this, picker](fw::TObject*) {
      ShowCaption(picker);
      Host().Relay(TGridRelay::ImageChosen);
    };
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) override {
    TEditorHost& host = Host();
    const TRealCol col = host.RealOf(cellCol);
    const TDisplRow row = host.CurrentCell().Row;
    auto* picker = static_cast<TVxImagePickerDropDown*>(editor);
    const TCellLook look = host.CellLook(col, row);
    if (look.type == ctImageList || look.type == ctDataImage) {
      picker->SetImages(host.Settings().images);
      if (picker->Items()->Count() == 0) picker->AddImagesFromList();
      picker->SetSelectedImageIndex(look.type == ctImageList
                                        ? look.imageIndex
                                        : DataImageIndexOfText(host.CellText(col, row, TCellTextForm::Shown)));
    }
    ShowCaption(picker);
  }
  void StoreValue(TVxCustomDropDown* dropDown, TRealCol col, TDisplRow row) override {
    TEditorHost& host = Host();
    auto* editor = static_cast<TVxImagePickerDropDown*>(dropDown);
    int index = editor->GetSelectedImageIndex();
    FireEvent(Completed(), host.Events().OnImageSelected, &host.Owner(), col.Index(), row.Index(), index);
    TCellLook look = host.CellLook(col, row);
    if (look.type == ctImageList) {
      look.imageIndex = index;
      host.SetCellLook(col, row, look);
    } else if (look.type == ctDataImage) {
      host.SetCellText(col, row, fw::IntToStr(index), TCellWrite::WrittenBack);
    }
  }
  std::string ValueOf(TVxCustomDropDown* editor) override {
    return fw::IntToStr(static_cast<TVxImagePickerDropDown*>(editor)->GetSelectedImageIndex());
  }

 private:
  // The editor's text is the chosen image's caption: a pick of the user's (typed, stepped, clicked) that changes
  // it is told as the edit's change.
  static void ShowCaption(TVxImagePickerDropDown* picker) {
    const int selected = picker->ItemIndex();
    const std::string caption = selected >= 0 && selected < picker->Items()->Count()
                                    ? picker->Items()->Items(selected)->Caption()
                                    : std::string();
    if (picker->Text() != caption) picker->SetText(caption);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeImagePickerKind(TEditorHost& host) { return MakeKindEditor<TImagePickerKind>(host); }

}  // namespace ui
