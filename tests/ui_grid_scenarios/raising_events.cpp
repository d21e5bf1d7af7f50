#include "tests/ui_grid_scenarios/raising_events.h"

#include <iterator>
#include <string>
#include <utility>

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

struct RaisingEvent {
  const char* name;
  void (*arm)(TVxStringGrid&, Call);
};

// Events whose mere handler changes what the grid does (a custom comparison, the filter list's values, the
// numbers' format, the editor kinds the scenario sets) are not among them.
constexpr RaisingEvent kEvents[] = {
    // Cells
    {"OnGetCellColor", &ArmMember<&TVxStringGrid::OnGetCellColor>},
    {"OnGetAlignment", &ArmMember<&TVxStringGrid::OnGetAlignment>},
    {"OnGetFormat", &ArmMember<&TVxStringGrid::OnGetFormat>},
    {"OnGetDisplText", &ArmMember<&TVxStringGrid::OnGetDisplText>},
    {"OnGetWordWrap", &ArmMember<&TVxStringGrid::OnGetWordWrap>},
    {"OnCanEditCell", &ArmMember<&TVxStringGrid::OnCanEditCell>},
    {"OnClickCell", &ArmMember<&TVxStringGrid::OnClickCell>},
    {"OnDblClickCell", &ArmMember<&TVxStringGrid::OnDblClickCell>},
    {"OnRightClickCell", &ArmMember<&TVxStringGrid::OnRightClickCell>},
    {"OnCellChanging", &ArmMember<&TVxStringGrid::OnCellChanging>},
    // The edit cycle
    {"OnGetEditorProp", &ArmMember<&TVxStringGrid::OnGetEditorProp>},
    {"OnGetEditMask", &ArmMember<&TVxStringGrid::OnGetEditMask>},
    {"OnCellValidate", &ArmMember<&TVxStringGrid::OnCellValidate>},
    {"OnEditingDone", &ArmMember<&TVxStringGrid::OnEditingDone>},
    {"OnEditCellDone", &ArmMember<&TVxStringGrid::OnEditCellDone>},
    {"OnEditChange", &ArmMember<&TVxStringGrid::OnEditChange>},
    {"OnCellsChanged", &ArmMember<&TVxStringGrid::OnCellsChanged>},
    {"OnAutoAdvance", &ArmMember<&TVxStringGrid::OnAutoAdvance>},
    {"OnComboDropDown", &ArmMember<&TVxStringGrid::OnComboDropDown>},
    {"OnComboCloseUp", &ArmMember<&TVxStringGrid::OnComboCloseUp>},
    {"OnKeyDown", &ArmMember<&TVxStringGrid::OnKeyDown>},
    {"OnKeyPress", &ArmMember<&TVxStringGrid::OnKeyPress>},
    // Selection
    {"OnSelectionChanged", &ArmMember<&TVxStringGrid::OnSelectionChanged>},
    {"OnRowChanging", &ArmMember<&TVxStringGrid::OnRowChanging>},
    {"OnColChanging", &ArmMember<&TVxStringGrid::OnColChanging>},
    {"OnSelectCell", &ArmMember<&TVxStringGrid::OnSelectCell>},
    {"OnTopLeftChanged", &ArmMember<&TVxStringGrid::OnTopLeftChanged>},
    {"OnRowUpdate", &ArmMember<&TVxStringGrid::OnRowUpdate>},
    {"OnRowDisjunctSelect", &ArmMember<&TVxStringGrid::OnRowDisjunctSelect>},
    // Sorting and filtering
    {"OnCanSort", &ArmMember<&TVxStringGrid::OnCanSort>},
    {"OnClickSort", &ArmMember<&TVxStringGrid::OnClickSort>},
    {"OnCustomFilter", &ArmMember<&TVxStringGrid::OnCustomFilter>},
    {"OnFilterProgress", &ArmMember<&TVxStringGrid::OnFilterProgress>},
    {"OnFilterSelect", &ArmMember<&TVxStringGrid::OnFilterSelect>},
    {"OnFilterCheck", &ArmMember<&TVxStringGrid::OnFilterCheck>},
    // Nodes
    {"OnBeforeContractNode", &ArmMember<&TVxStringGrid::OnBeforeContractNode>},
    {"OnBeforeExpandNode", &ArmMember<&TVxStringGrid::OnBeforeExpandNode>},
    {"OnContractNode", &ArmMember<&TVxStringGrid::OnContractNode>},
    {"OnExpandNode", &ArmMember<&TVxStringGrid::OnExpandNode>},
    // The clipboard
    {"OnClipboardCopy", &ArmMember<&TVxStringGrid::OnClipboardCopy>},
    {"OnClipboardCut", &ArmMember<&TVxStringGrid::OnClipboardCut>},
    {"OnClipboardPaste", &ArmMember<&TVxStringGrid::OnClipboardPaste>},
    {"OnClipboardBeforePasteCell", &ArmMember<&TVxStringGrid::OnClipboardBeforePasteCell>},
    {"OnClipboardAfterPasteCell", &ArmMember<&TVxStringGrid::OnClipboardAfterPasteCell>},
    // Column and row moves, by dragging and by a program
    {"OnColumnMoving", &ArmMember<&TVxStringGrid::OnColumnMoving>},
    {"OnRowMoving", &ArmMember<&TVxStringGrid::OnRowMoving>},
    {"OnColumnMove", &ArmMember<&TVxStringGrid::OnColumnMove>},
    {"OnRowMove", &ArmMember<&TVxStringGrid::OnRowMove>},
    {"OnColumnMoved", &ArmMember<&TVxStringGrid::OnColumnMoved>},
    {"OnRowMoved", &ArmMember<&TVxStringGrid::OnRowMoved>},
    // The footer and the search bar
    {"OnFooterCalc", &ArmMember<&TVxStringGrid::OnFooterCalc>},
    {"OnSearchEditChange", &ArmMember<&TVxStringGrid::OnSearchEditChange>},
    // Check boxes
    {"OnCheckBoxClick", &ArmMember<&TVxStringGrid::OnCheckBoxClick>},
    {"OnCheckBoxChange", &ArmMember<&TVxStringGrid::OnCheckBoxChange>},
    {"OnCheckBoxMouseUp", &ArmMember<&TVxStringGrid::OnCheckBoxMouseUp>},
    // Sizing
    {"OnColumnSizing", &ArmMember<&TVxStringGrid::OnColumnSizing>},
    {"OnColumnSize", &ArmMember<&TVxStringGrid::OnColumnSize>},
    {"OnEndColumnSize", &ArmMember<&TVxStringGrid::OnEndColumnSize>},
    {"OnRowSizing", &ArmMember<&TVxStringGrid::OnRowSizing>},
    {"OnRowSize", &ArmMember<&TVxStringGrid::OnRowSize>},
    {"OnEndRowSize", &ArmMember<&TVxStringGrid::OnEndRowSize>},
    {"OnUpdateColumnSize", &ArmMember<&TVxStringGrid::OnUpdateColumnSize>},
    // Files and streams
    {"OnFileProgress", &ArmMember<&TVxStringGrid::OnFileProgress>},
    // Rows inserted, appended and deleted by keys
    {"OnCanInsertRow", &ArmMember<&TVxStringGrid::OnCanInsertRow>},
    {"OnAutoInsertRow", &ArmMember<&TVxStringGrid::OnAutoInsertRow>},
    {"OnCanAddRow", &ArmMember<&TVxStringGrid::OnCanAddRow>},
    {"OnAutoAddRow", &ArmMember<&TVxStringGrid::OnAutoAddRow>},
    {"OnCanDeleteRow", &ArmMember<&TVxStringGrid::OnCanDeleteRow>},
    {"OnAutoDeleteRow", &ArmMember<&TVxStringGrid::OnAutoDeleteRow>},
    // The mouse
    {"OnMouseDown", &ArmMember<&TVxStringGrid::OnMouseDown>},
    {"OnMouseUp", &ArmMember<&TVxStringGrid::OnMouseUp>},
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

void ArmRaisingEvent(TVxStringGrid& grid, int event, std::function<void()> call) {
  if (event >= 0 && event < RaisingEventCount()) kEvents[event].arm(grid, std::move(call));
}

}  // namespace ui::scenarios
