// The creators of the grid's drop-down cell editors, registered by the library that holds them.
#include "ui/grid/edit/dropdown_editor_creators.h"

#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// Indexed by the enumerator's value, slots 0 to 8. A kind added after VxGrid gets no slot until
// kDropDownEditorKinds is derived from it instead.
TDropDownEditorCreator creators[kDropDownEditorKinds] = {};
TEmbeddedGridAccessor embeddedGridAccessor = nullptr;
TDropDownUpdateEnd vxGridUpdateEnd = nullptr;
TDropDownTextFill vxGridTextFill = nullptr;

// Gives -1 for a value cast from outside the enum, such as 9, so both callers test the sign before
// indexing.
int SlotOf(TDropDownEditorKind kind) {
  const int slot = static_cast<int>(kind);
  return slot >= 0 && slot < kDropDownEditorKinds ? slot : -1;
}

}  // namespace

// A later call replaces the earlier creator, but a grid that has already made its editor of this
// kind keeps it, since DropDownEditorOf asks here only while its field is null.
void SetDropDownEditorCreator(TDropDownEditorKind kind, TDropDownEditorCreator creator) {
  const int slot = SlotOf(kind);
  if (slot >= 0) creators[slot] = creator;
}

TDropDownEditorCreator DropDownEditorCreator(TDropDownEditorKind kind) {
  const int slot = SlotOf(kind);
  return slot >= 0 ? creators[slot] : nullptr;
}

void SetEmbeddedGridAccessor(TEmbeddedGridAccessor accessor) { embeddedGridAccessor = accessor; }

TEmbeddedGridAccessor EmbeddedGridAccessor() { return embeddedGridAccessor; }

// ColourVxGridDropDown goes through the same accessor itself, so a change here does not reach it.
void KeepEmbeddedHeaderRowFixed(TVxCustomDropDown* editor) {
  if (embeddedGridAccessor == nullptr) return;
  if (TVxStringGrid* embedded = embeddedGridAccessor(editor)) embedded->SetFixedRowAlways(true);
}

void SetVxGridUpdateEnd(TDropDownUpdateEnd updateEnd) { vxGridUpdateEnd = updateEnd; }

TDropDownUpdateEnd VxGridUpdateEnd() { return vxGridUpdateEnd; }

void SetVxGridTextFill(TDropDownTextFill fill) { vxGridTextFill = fill; }

TDropDownTextFill VxGridTextFill() { return vxGridTextFill; }

}  // namespace ui
