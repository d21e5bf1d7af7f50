// The style presets of the list drop-downs (the multi-column and the grid drop-down): for each style number
// the header colours and font colour, the line colours, the selected text's colour and the selection
// colours, applied after the drop-down base's own presets. GUI thread only.
#pragma once

#include "framework/graphics/colors.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/lists/multi_column_look.h"

namespace ui {

// Style 1 sets the light blue line colours, styles 2 and 3 the grey ones; other numbers leave them.
void SetListSelectionLineColors(TMultiColumnLook& Look, int Style);

// The list colours of Style, when Style is a row of the table up to LastStyle: the header colours and font
// colour, Control's SetSelectionColorStyle (through its virtual table) with the row's preset, then the line
// colours, the selected text's colour and, for the rows without a preset of their own, both selection
// colours. Style 8 and numbers past LastStyle change nothing.
void ApplyListStyle(TVxCustomDropDown& Control, TMultiColumnLook& Look, fw::TColor& SelectionTextColor, int Style,
                    int LastStyle);

}  // namespace ui
