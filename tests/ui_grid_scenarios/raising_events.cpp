#include "tests/ui_grid_scenarios/raising_events.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "tests/ui_grid_scenarios/scenario_tables.h"
#include "ui/grid/model/string_grid.h"

namespace ui::scenarios {
namespace {

using Call = std::function<void()>;

template <class... Args>
void Give(std::function<void(Args...)>& event, Call call) {
  event = [call = std::move(call)](Args...) { call(); };
}

template <auto Member>
void ArmMember(TVxStringGrid& grid, Call call) {
  Give(grid.*Member, std::move(call));
}

constexpr int KeyNamed(std::string_view name) {
  for (int key = 0; key < KeyCount(); ++key) {
    if (name == kScenarioKeys[key].name) return key;
  }
  return -1;
}

struct RaisingEvent {
  const char* name;
  void (*arm)(TVxStringGrid&, Call);
  RaisingTrigger trigger;
};

// Each with an action that commonly fires it. Events whose mere handler changes what the grid does (a custom
// comparison, the filter list's values, the numbers' format, the editor kinds the scenario sets) are not among
// them.
constexpr RaisingEvent kEvents[] = {
    // Cells
    {"OnGetCellColor", &ArmMember<&TVxStringGrid::OnGetCellColor>, {}},
    {"OnGetAlignment", &ArmMember<&TVxStringGrid::OnGetAlignment>, {}},
    {"OnGetFormat", &ArmMember<&TVxStringGrid::OnGetFormat>, {Act::Sort}},
    {"OnGetDisplText", &ArmMember<&TVxStringGrid::OnGetDisplText>, {}},
    {"OnGetWordWrap", &ArmMember<&TVxStringGrid::OnGetWordWrap>, {}},
    {"OnCanEditCell", &ArmMember<&TVxStringGrid::OnCanEditCell>, {Act::Type}},
    {"OnClickCell", &ArmMember<&TVxStringGrid::OnClickCell>, {Act::Click}},
    {"OnDblClickCell", &ArmMember<&TVxStringGrid::OnDblClickCell>, {Act::Click}},
    {"OnRightClickCell", &ArmMember<&TVxStringGrid::OnRightClickCell>, {Act::Click}},
    {"OnCellChanging", &ArmMember<&TVxStringGrid::OnCellChanging>, {Act::Key}},
    // The edit cycle
    {"OnGetEditorProp", &ArmMember<&TVxStringGrid::OnGetEditorProp>, {Act::Type}},
    {"OnGetEditMask", &ArmMember<&TVxStringGrid::OnGetEditMask>, {Act::Type}},
    {"OnCellValidate", &ArmMember<&TVxStringGrid::OnCellValidate>, {Act::Key, KeyNamed("Enter")}},
    {"OnEditingDone", &ArmMember<&TVxStringGrid::OnEditingDone>, {Act::Key, KeyNamed("Enter")}},
    {"OnEditCellDone", &ArmMember<&TVxStringGrid::OnEditCellDone>, {Act::Key, KeyNamed("Enter")}},
    {"OnEditChange", &ArmMember<&TVxStringGrid::OnEditChange>, {Act::Type}},
    {"OnCellsChanged", &ArmMember<&TVxStringGrid::OnCellsChanged>, {Act::Key, KeyNamed("Enter")}},
    {"OnAutoAdvance", &ArmMember<&TVxStringGrid::OnAutoAdvance>, {Act::Key, KeyNamed("Enter")}},
    {"OnComboDropDown", &ArmMember<&TVxStringGrid::OnComboDropDown>, {Act::Key, KeyNamed("F2")}},
    {"OnComboCloseUp", &ArmMember<&TVxStringGrid::OnComboCloseUp>, {Act::Key, KeyNamed("Escape")}},
    {"OnKeyDown", &ArmMember<&TVxStringGrid::OnKeyDown>, {Act::Key}},
    {"OnKeyPress", &ArmMember<&TVxStringGrid::OnKeyPress>, {Act::Type}},
    // Selection
    {"OnSelectionChanged", &ArmMember<&TVxStringGrid::OnSelectionChanged>, {Act::Click}},
    {"OnRowChanging", &ArmMember<&TVxStringGrid::OnRowChanging>, {Act::Key, KeyNamed("Down")}},
    {"OnColChanging", &ArmMember<&TVxStringGrid::OnColChanging>, {Act::Key, KeyNamed("Tab")}},
    {"OnSelectCell", &ArmMember<&TVxStringGrid::OnSelectCell>, {Act::Click}},
    {"OnTopLeftChanged", &ArmMember<&TVxStringGrid::OnTopLeftChanged>, {Act::Wheel}},
    {"OnRowUpdate", &ArmMember<&TVxStringGrid::OnRowUpdate>, {Act::Key, KeyNamed("Down")}},
    {"OnRowDisjunctSelect", &ArmMember<&TVxStringGrid::OnRowDisjunctSelect>, {Act::Click}},
    // Sorting and filtering
    {"OnCanSort", &ArmMember<&TVxStringGrid::OnCanSort>, {Act::HeaderClick}},
    {"OnClickSort", &ArmMember<&TVxStringGrid::OnClickSort>, {Act::HeaderClick}},
    {"OnCustomFilter", &ArmMember<&TVxStringGrid::OnCustomFilter>, {Act::FilterOn}},
    {"OnFilterProgress", &ArmMember<&TVxStringGrid::OnFilterProgress>, {Act::FilterOn}},
    {"OnFilterSelect", &ArmMember<&TVxStringGrid::OnFilterSelect>, {Act::HeaderClick}},
    {"OnFilterCheck", &ArmMember<&TVxStringGrid::OnFilterCheck>, {Act::HeaderClick}},
    // Nodes
    {"OnBeforeContractNode", &ArmMember<&TVxStringGrid::OnBeforeContractNode>, {Act::Contract}},
    {"OnBeforeExpandNode", &ArmMember<&TVxStringGrid::OnBeforeExpandNode>, {Act::Expand}},
    {"OnContractNode", &ArmMember<&TVxStringGrid::OnContractNode>, {Act::Contract}},
    {"OnExpandNode", &ArmMember<&TVxStringGrid::OnExpandNode>, {Act::Expand}},
    // The clipboard
    {"OnClipboardCopy", &ArmMember<&TVxStringGrid::OnClipboardCopy>, {Act::CopyPaste}},
    {"OnClipboardCut", &ArmMember<&TVxStringGrid::OnClipboardCut>, {Act::Key, KeyNamed("Ctrl+X")}},
    {"OnClipboardPaste", &ArmMember<&TVxStringGrid::OnClipboardPaste>, {Act::CopyPaste}},
    {"OnClipboardBeforePasteCell", &ArmMember<&TVxStringGrid::OnClipboardBeforePasteCell>, {Act::CopyPaste}},
    {"OnClipboardAfterPasteCell", &ArmMember<&TVxStringGrid::OnClipboardAfterPasteCell>, {Act::CopyPaste}},
    // Column and row moves, by dragging and by a program
    {"OnColumnMoving", &ArmMember<&TVxStringGrid::OnColumnMoving>, {Act::Drag}},
    {"OnRowMoving", &ArmMember<&TVxStringGrid::OnRowMoving>, {Act::Drag}},
    {"OnColumnMove", &ArmMember<&TVxStringGrid::OnColumnMove>, {Act::MoveColumn}},
    {"OnRowMove", &ArmMember<&TVxStringGrid::OnRowMove>, {Act::MoveRow}},
    {"OnColumnMoved", &ArmMember<&TVxStringGrid::OnColumnMoved>, {Act::MoveColumn}},
    {"OnRowMoved", &ArmMember<&TVxStringGrid::OnRowMoved>, {Act::MoveRow}},
    // The footer and the search bar
    {"OnFooterCalc", &ArmMember<&TVxStringGrid::OnFooterCalc>, {Act::SetText}},
    {"OnSearchEditChange", &ArmMember<&TVxStringGrid::OnSearchEditChange>, {Act::Type}},
    // Check boxes
    {"OnCheckBoxClick", &ArmMember<&TVxStringGrid::OnCheckBoxClick>, {Act::Click}},
    {"OnCheckBoxChange", &ArmMember<&TVxStringGrid::OnCheckBoxChange>, {Act::Click}},
    {"OnCheckBoxMouseUp", &ArmMember<&TVxStringGrid::OnCheckBoxMouseUp>, {Act::Click}},
    // Sizing
    {"OnColumnSizing", &ArmMember<&TVxStringGrid::OnColumnSizing>, {Act::BorderDrag}},
    {"OnColumnSize", &ArmMember<&TVxStringGrid::OnColumnSize>, {Act::BorderDrag}},
    {"OnEndColumnSize", &ArmMember<&TVxStringGrid::OnEndColumnSize>, {Act::BorderDrag}},
    {"OnRowSizing", &ArmMember<&TVxStringGrid::OnRowSizing>, {Act::Drag}},
    {"OnRowSize", &ArmMember<&TVxStringGrid::OnRowSize>, {Act::Drag}},
    {"OnEndRowSize", &ArmMember<&TVxStringGrid::OnEndRowSize>, {Act::Drag}},
    {"OnUpdateColumnSize", &ArmMember<&TVxStringGrid::OnUpdateColumnSize>, {Act::BorderDrag}},
    // Files and streams
    {"OnFileProgress", &ArmMember<&TVxStringGrid::OnFileProgress>, {Act::CsvLoad}},
    // Rows inserted, appended and deleted by keys
    {"OnCanInsertRow", &ArmMember<&TVxStringGrid::OnCanInsertRow>, {Act::Key, KeyNamed("Insert")}},
    {"OnAutoInsertRow", &ArmMember<&TVxStringGrid::OnAutoInsertRow>, {Act::Key, KeyNamed("Insert")}},
    {"OnCanAddRow", &ArmMember<&TVxStringGrid::OnCanAddRow>, {Act::Key, KeyNamed("Down")}},
    {"OnAutoAddRow", &ArmMember<&TVxStringGrid::OnAutoAddRow>, {Act::Key, KeyNamed("Down")}},
    {"OnCanDeleteRow", &ArmMember<&TVxStringGrid::OnCanDeleteRow>, {Act::Key, KeyNamed("Delete")}},
    {"OnAutoDeleteRow", &ArmMember<&TVxStringGrid::OnAutoDeleteRow>, {Act::Key, KeyNamed("Delete")}},
    // The mouse
    {"OnMouseDown", &ArmMember<&TVxStringGrid::OnMouseDown>, {Act::Click}},
    {"OnMouseUp", &ArmMember<&TVxStringGrid::OnMouseUp>, {Act::Click}},
};

}  // namespace

int RaisingEventCount() { return static_cast<int>(std::size(kEvents)); }

const char* RaisingEventName(int event) {
  return event >= 0 && event < RaisingEventCount() ? kEvents[event].name : "?";
}

int RaisingEventIndex(const std::string& name) {
  for (int event = 0; event < RaisingEventCount(); ++event) {
    if (name == kEvents[event].name) return event;
  }
  return -1;
}

RaisingTrigger RaisingEventTrigger(int event) {
  return event >= 0 && event < RaisingEventCount() ? kEvents[event].trigger : RaisingTrigger{};
}

void ArmRaisingEvent(TVxStringGrid& grid, int event, std::function<void()> call) {
  if (event >= 0 && event < RaisingEventCount()) kEvents[event].arm(grid, std::move(call));
}

}  // namespace ui::scenarios
