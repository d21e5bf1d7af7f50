// Steps the kinds' editors share in handling their controls: joining the grid's window when first shown, the
// typed character that opened the edit handed on, an edit grown to the cell's height, a face-colour record's
// button colours taken, and a control retired.
#pragma once

#include <windows.h>

#include "framework/controls/win_control.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui {

// The editors made with the grid join its window the first time they are shown: a grid that never edits with
// them makes none of their windows (and needs no Unicode window support).
template <class T>
T* AdoptedByGrid(fw::TWinControl& grid, T* editor) {
  if (editor != nullptr && editor->Parent() != &grid) editor->SetParent(&grid);
  return editor;
}

// A typed character that started the edit goes to the editor once it has the focus.
inline void PostTypedCharTo(fw::TWinControl* editor, char typed) {
  if (typed == 0 || !editor->HandleAllocated()) return;
  PostMessageW(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
}

// An edit laid over its cell comes forward: shown, enabled, in the cell's colour, focused, grown to the cell's
// height, with the character that started the edit.
template <typename Editor>
void ShowAtCellHeight(Editor* editor, const TEditorPlace& place) {
  BringCellEditorForward(editor, place.color);
  editor->SetHeight(place.cell.Bottom - place.cell.Top - 1);
  PostTypedCharTo(editor, place.typed);
}

// A face-colour record's button colours, taken by a control that keeps the button colour fields.
template <typename Control>
void TakeFaceButtonColors(Control& control, const TControlFaceColors& colors) {
  control.ButtonColor = colors.NormalFill;
  control.ButtonColorHot = colors.HotFill;
  control.ButtonColorDown = colors.DownFill;
  control.ButtonBorderColor = colors.NormalBorder;
}

inline void RetireCellEditor(fw::TWinControl* editor) {
  editor->SetEnabled(false);
  editor->SetVisible(false);
}

}  // namespace ui
