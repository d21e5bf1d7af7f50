// The event types of the cell selection relays, the text editor's clipboard and the check-box editor,
// and the editor classes the grid makes for them. Empty by default, fired only when assigned, the sender
// first.
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace ui {

class TVxInplaceEdit;
class TGridCheckBox;

// Sender, the header's column and whether its drop-down button may show.
using TCanShowFixedDropDownEvent = std::function<void(fw::TObject* Sender, int ACol, bool& CanShow)>;
// Sender, the printed page, its column of pages and the page number's text, which the handler may change.
using TPrintGetPageNumEvent =
    std::function<void(fw::TObject* Sender, int PageNum, int PageColNum, std::string& PageNumString)>;
// Sender (the text editor) and whether the clipboard action goes on.
using TClipboardEvent = std::function<void(fw::TObject* Sender, bool& Allow)>;

}  // namespace ui
