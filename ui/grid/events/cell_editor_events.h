// TCellEditorEvents: the grid's events that its cell editors raise, the program's handlers of what happens in an
// open editor: a combo's item, a spin's step, a date editor's change, its calendar and its text read as a date, a
// drop-down's buttons and the colour or image it writes back, a unit, the wide editors' texts, the rich-text
// editor's row growing, and what the edit with a button reports of the grid's own (a paste, a double click). The
// grid holds them (it derives from this, so that a program assigns grid->OnComboChange as any other event); a
// kind's editor and its control reach them through their editor host (ui/grid/edit/editor_host.h) and raise them
// through FireEvent with the grid as the sender, unless the event names another. Some the grid raises as well.
#pragma once

#include "ui/grid/events/button_editor_events.h"
#include "ui/grid/events/clipboard_events.h"
#include "ui/grid/events/combo_spin_events.h"
#include "ui/grid/events/date_editor_events.h"
#include "ui/grid/events/dropdown_editor_events.h"
#include "ui/grid/events/edit_events.h"
#include "ui/grid/events/grid_events.h"
#include "ui/grid/events/grid_mouse_events.h"
#include "ui/grid/events/scroll_events.h"
#include "ui/grid/events/selection_edit_events.h"

namespace ui {

struct TCellEditorEvents {
  // The combos (the Unicode one too): the item chosen, with its object.
  TComboChangeEvent OnComboChange;
  TComboObjectChangeEvent OnComboObjectChange;
  // The spin editor's steps, by its spin type.
  TSpinClickEvent OnSpinClick;
  TFloatSpinClickEvent OnFloatSpinClick;
  TDateTimeSpinClickEvent OnDateSpinClick;
  TDateTimeSpinClickEvent OnTimeSpinClick;
  // The date editors: the date-and-time editor's change, the date picker's calendar closing and dropping down,
  // and an edited cell's text read as a date (else the framework's conversion).
  TDateTimeChangeEvent OnDateTimeChange;
  TClickCellEvent OnDatePickerCloseUp;
  TClickCellEvent OnDatePickerDropDown;
  TCustomStrToDateEvent OnCustomStrToDate;
  // The drop-down editors: their pop-up's header and footer buttons with the current cell; asked during the
  // write-back of the colour and image editors, which may change the value stored.
  TDropDownButtonClickEvent OnDropDownHeaderButtonClick;
  TDropDownButtonClickEvent OnDropDownFooterButtonClick;
  TColorSelectedEvent OnColorSelected;
  TImageSelectedEvent OnImageSelected;
  // The unit editor's unit switched.
  TUnitChangedEvent OnUnitChanged;
  // The wide editors: the cell's 16-bit text as an editor shows it, the text written back, the button of the
  // Unicode edit with a button.
  TGetEditWideTextEvent OnGetEditWideText;
  TSetEditWideTextEvent OnSetEditWideText;
  TWideEllipsClickEvent OnWideEllipsClick;
  // A row grown while its text is typed.
  TEndRowSizeEvent OnEndRowSize;
  // A double click on the cell; a paste (Sender is the editor) and the text pasted into the cell.
  TClickCellEvent OnDblClickCell;
  TClipboardEvent OnClipboardPaste;
  TBeforeCellPasteEvent OnClipboardBeforePasteCell;
};

}  // namespace ui
