// Rich text between cells and rich edits: a cell's text loaded into a rich edit as rich text, and a rich
// edit's content saved back as the text a cell keeps.
#include "framework/controls/rich_edit.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::CellToRich(int ACol, int ARow, fw::TRichEdit* RichEdit) {
  if (RichEdit != nullptr) LoadRichText(RichEdit, GetCellEx(ACol, ARow));
}

void LoadRichText(fw::TRichEdit* RichEdit, const std::string& text) {
  if (text.empty()) {
    RichEdit->Lines()->Clear();
    return;
  }
  fw::TMemoryStream stream;
  stream.Write(text.data(), static_cast<std::int32_t>(text.size()));
  stream.SetPosition(0);
  RichEdit->Lines()->LoadFromStream(&stream);
}

std::string RichTextOf(fw::TRichEdit* RichEdit) {
  fw::TMemoryStream stream;
  RichEdit->Lines()->SaveToStream(&stream);
  if (stream.Size() == 0) return std::string();
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

}  // namespace ui
