// The grid unit's start and stop (core/grid_unit.h): class registrations, clipboard format, registered messages.
#include "ui/grid/core/grid_unit.h"

#include <ole2.h>

#include <cstdint>
#include <string>

#include "framework/classes/class_registry.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "framework/controls/scroll_bar.h"
#include "framework/startup/modules.h"
#include "ui/dropdown/dropdown_modules.h"
#include "ui/grid/edit/cell_control_editors.h"
#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/grid_trans_editors.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/grid_focus_hook.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

namespace {

int starts = 0;
bool oleStarted = false;
UINT cellsFormat = 0;
UINT editDoneMessage = 0;
UINT shiftFocusMessage = 0;
bool comCtrlOK = false;

// A class whose constructor takes the grid: made with the owner when it is one.
template <class T>
void RegisterGridOwnedClass(const std::string& name) {
  fw::RegisterClassFactory(name, [](fw::TComponent* owner) -> fw::TPersistent* {
    return fw::Create<T>(dynamic_cast<TVxStringGrid*>(owner));
  });
}

void RegisterGridClasses() {
  try {
    fw::RegisterPersistentClass<TVxStringGrid>("TVxStringGrid");
    fw::RegisterPersistentClass<fw::TScrollBar>("TScrollBar");
    RegisterCellStreamClasses();
    // Filtering, find, the search footer and the footer row
    fw::RegisterPersistentClass<TDropList>("TDropList");
    fw::RegisterPersistentClass<TSearchPanel>("TSearchPanel");
    fw::RegisterPersistentClass<TFooterPanel>("TFooterPanel");
    // The move arrows (pointing up unless told otherwise) and the header drag picture
    fw::RegisterClassFactory("TArrowWindow", [](fw::TComponent* owner) -> fw::TPersistent* {
      return fw::Create<TArrowWindow>(owner, 0);
    });
    fw::RegisterPersistentClass<THeaderDragButton>("THeaderDragButton");
    // The cell editors of the grid's own
    fw::RegisterPersistentClass<TGridCombo>("TGridCombo");
    fw::RegisterPersistentClass<TGridSpin>("TGridSpin");
    RegisterGridOwnedClass<TGridEditBtn>("TGridEditBtn");
    RegisterGridOwnedClass<TGridUnitEditBtn>("TGridUnitEditBtn");
    fw::RegisterPersistentClass<TGridButton>("TGridButton");
    fw::RegisterPersistentClass<TGridDatePicker>("TGridDatePicker");
    fw::RegisterPersistentClass<TGridDateTimePicker>("TGridDateTimePicker");
    // Keyboard, rich-text editor, cell controls and the transparent fixed-cell editors
    fw::RegisterPersistentClass<TGridTransEdit>("TGridTransEdit");
    fw::RegisterPersistentClass<TGridTransCombo>("TGridTransCombo");
    fw::RegisterPersistentClass<TControlEdit>("TControlEdit");
    fw::RegisterPersistentClass<TControlCombo>("TControlCombo");
    fw::RegisterPersistentClass<TVxRichEdit>("TVxRichEdit");
    // The text editor and the check-box editor
    fw::RegisterPersistentClass<TVxInplaceEdit>("TVxInplaceEdit");
    fw::RegisterPersistentClass<TGridCheckBox>("TGridCheckBox");
  } catch (...) {
    // A class that cannot be registered only keeps stored forms from naming it.
  }
}

}  // namespace

void RegisterGridModules() {
  // The grid's editors are drop-downs, Unicode edits and date-time pickers: their modules start first.
  RegisterDropDownModules();
  fw::Modules().Register({"String grid", &StartGridUnit, &StopGridUnit});
}

void StartGridUnit() {
  if (starts++ > 0) return;
  oleStarted = SUCCEEDED(::OleInitialize(nullptr));
  SetFocusWindowGrid(nullptr);
  EnableFocusWindowHook();
  RegisterGridClasses();
  // Above 4.69: the version's major part in the high word.
  const std::int32_t comctl = GetFileVersion("comctl32.dll");
  comCtrlOK = comctl != -1 && static_cast<std::uint32_t>(comctl) > 0x00040045u;
  cellsFormat = ::RegisterClipboardFormatA("TVxStringGrid Cells");
  editDoneMessage = ::RegisterWindowMessageA("GridEditDone");
  shiftFocusMessage = ::RegisterWindowMessageA("DTPShiftFocus");
}

void StopGridUnit() {
  if (starts == 0 || --starts > 0) return;
  if (oleStarted) ::OleUninitialize();
  oleStarted = false;
  DisableFocusWindowHook();
  GridHintFontName.clear();
}

int GridUnitStarts() { return starts; }
UINT GridCellsClipboardFormat() { return cellsFormat; }
UINT GridEditDoneMessage() { return editDoneMessage; }
UINT DTPShiftFocusMessage() { return shiftFocusMessage; }
bool ComCtrlOK() { return comCtrlOK; }

bool VisualStylesInUse() {
  const TWindowsVersion version = GridWindowsVersion();
  const bool xp = version.Major > 5 || (version.Major == 5 && version.Minor >= 1);
  if (!xp || !GridThemeActive()) return false;
  const std::int32_t comctl = GetFileVersion("COMCTL32.DLL");
  return comctl != -1 && ((static_cast<std::uint32_t>(comctl) >> 16) & 0xFFFF) > 5;
}

}  // namespace ui
