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
    TEditorHost* host = &Host();
    static_cast<TVxImagePickerDropDown*>(editor)->OnSelect = [host](fw::TObject*) {
      host->Relay(TGridRelay::ImageChosen);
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
    const int selected = picker->ItemIndex();
    picker->SetText(selected >= 0 && selected < picker->Items()->Count() ? picker->Items()->Items(selected)->Caption()
                                                                          : std::string());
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
};

}  // namespace

std::unique_ptr<TKindEditor> MakeImagePickerKind(TEditorHost& host) { return MakeKindEditor<TImagePickerKind>(host); }

}  // namespace ui
