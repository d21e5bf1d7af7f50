// The event types of the grid's in-place editing: the editor's properties, validation, change reports,
// the ellipsis button and the editor's wide text. Empty by default, fired only when assigned, the sender
// first.
#pragma once

#include <functional>
#include <string>

#include "framework/classes/events.h"
#include "framework/rtl/object.h"
#include "framework/graphics/geometry.h"

namespace ui {

class TEditLink;

// Sender, the cell, and the edit link for edCustom cells (the handler may hand one over).
using TGetEditorPropEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, TEditLink*& AEditLink)>;
// The grid's own second handler of the editor set-up (the grid drop-down uses it on its embedded grid).
using TGridGetEditorPropCallback = std::function<void(fw::TObject* Grid, int ACol, int ARow)>;
// Sender, the edited cell, the value (which the handler may correct) and whether it is accepted.
using TCellValidateEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& Value, bool& Valid)>;
using TCellValidateWideEvent =
    std::function<void(fw::TObject* Sender, int ACol, int ARow, std::wstring& Value, bool& Valid)>;
// Sender and the rectangle of cells (left, top, right, bottom) that changed.
using TCellsChangedEvent = std::function<void(fw::TObject* Sender, const fw::TRect& R)>;
// Sender, the current cell and the text the button's editor shows, which the handler may change.
using TEllipsClickEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& S)>;
// Sender, the cell and the wide text a 16-bit editor starts with.
using TGetEditWideTextEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, std::wstring& Value)>;

}  // namespace ui
