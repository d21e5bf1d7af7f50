/*
 * Ties the index of each grid event in kEvents to its name, to a function that wraps its handler
 * and to the steps that commonly fire it. A caller gets an index by counting or from a name, then
 * uses that index to arm the event on a grid and to fetch its trigger. The index is the row's
 * position in the table, so inserting or reordering rows renumbers events, while names stay
 * stable. The table is constant and the lookups keep no state; the one lasting effect is the
 * handler that arming leaves in the grid.
 */
#include "tests/ui_grid_scenarios/raising_events.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "tests/ui_grid_scenarios/scenario_tables.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {
namespace {

using Call = std::function<void()>;

// The handler bound before (a check the runner chained on, the scenario's own) runs first and sees the event
// whatever `call` does after it.
template <class... Args>
void Give(std::function<void(Args...)>& event, Call call) {
  // The capture copies the current handler before the assignment replaces it, so the new closure
  // never refers to itself. Arming twice nests: with calls A then B the order is the original
  // handler, A, B, and if A raises, B does not run.
  event = [call = std::move(call), prior = event](Args... args) {
    // An unbound event leaves `prior` empty, and calling an empty std::function would throw.
    // Arguments the event declares as references stay references, so what the earlier handler
    // writes into them still reaches the grid. Those declared by value may be moved from here and
    // must not be read afterwards.
    if (prior) prior(std::forward<Args>(args)...);
    call();
  };
}

// With the member as a template argument, every instantiation has the same plain signature,
// whatever parameters its event takes. That lets handlers of different types share one function
// pointer column in kEvents.
template <auto Member>
void ArmMember(TVxStringGrid& grid, Call call) {
  // Give deduces the handler's parameters from the member's own std::function type, so a new event
  // needs no signature written out here.
  Give(grid.*Member, std::move(call));
}

// Turns a key's name into its index in kScenarioKeys while the table is being compiled, so rows
// need not hold numbers that shift when keys are added.
constexpr int KeyNamed(std::string_view name) {
  for (int key = 0; key < KeyCount(); ++key) {
    // The string_view on the left makes this a comparison of characters, exact and case-sensitive.
    // The first match wins.
    if (name == kScenarioKeys[key].name) return key;
  }
  // In a step -1 means a drawn key, so a name used in kEvents must match a scenario key exactly to
  // press that key.
  return -1;
}

// Numbers left out stay -1 and are drawn when the step is done. S(Act::NodeClick, 5000) gives
// {NodeClick, 5000, -1, -1}; the expand events use it twice so that both clicks carry the same
// number instead of two separate draws.
constexpr TriggerStep S(Act act, int a = -1, int b = -1, int c = -1) { return TriggerStep{act, a, b, c}; }
constexpr TriggerStep PressKey(std::string_view name) { return S(Act::Key, KeyNamed(name)); }
// A program setting switched on.
constexpr TriggerStep SwitchOn(std::string_view option) { return S(Act::Option, ProgramOptionNamed(option), 1); }
// Only the kind, in `c`, is fixed; `a` and `b` stay drawn. ClickOf(2) is the step for
// OnDblClickCell and ClickOf(1) the one for OnRightClickCell.
constexpr TriggerStep ClickOf(int kind) { return S(Act::Click, -1, -1, kind); }
// The kind goes in `c` as for a click: the table uses 2 for the column move events, 1 for the row
// move events and 0 for the row sizing events.
constexpr TriggerStep FixedDragOf(int kind) { return S(Act::FixedDrag, -1, -1, kind); }
// Steps keep the order given, which matters where a setting must be on before the action that
// needs it. Unused places hold Act::Count: T(PressKey("Down")) is one key step and three empty
// ones.
constexpr RaisingTrigger T(TriggerStep first, TriggerStep second = {}, TriggerStep third = {},
                           TriggerStep fourth = {}) {
  return RaisingTrigger{{first, second, third, fourth}};
}

// Rows are filled by position, so the order of these fields must match the initializers in
// kEvents.
struct RaisingEvent {
  const char* name;
  // A plain function pointer, unlike a std::function, can be part of a constexpr table.
  void (*arm)(TVxStringGrid&, Call);
  // Written as {} it holds four Act::Count steps, meaning no particular action is given for the
  // event.
  RaisingTrigger trigger;
};

// Each with an action that commonly fires it. Events whose mere handler changes what the grid does (a custom
// comparison, the filter list's values, the numbers' format, the editor kinds the scenario sets) are not among
// them.
constexpr RaisingEvent kEvents[] = {
    // Cells
    {"OnGetCellColor", &ArmMember<&TVxStringGrid::OnGetCellColor>, {}},
    {"OnGetAlignment", &ArmMember<&TVxStringGrid::OnGetAlignment>, {}},
    {"OnGetFormat", &ArmMember<&TVxStringGrid::OnGetFormat>, T(S(Act::Sort))},
    {"OnGetDisplText", &ArmMember<&TVxStringGrid::OnGetDisplText>, {}},
    {"OnGetWordWrap", &ArmMember<&TVxStringGrid::OnGetWordWrap>, {}},
    {"OnCanEditCell", &ArmMember<&TVxStringGrid::OnCanEditCell>, T(S(Act::Type))},
    {"OnClickCell", &ArmMember<&TVxStringGrid::OnClickCell>, T(S(Act::Click))},
    {"OnDblClickCell", &ArmMember<&TVxStringGrid::OnDblClickCell>, T(ClickOf(2))},
    {"OnRightClickCell", &ArmMember<&TVxStringGrid::OnRightClickCell>, T(ClickOf(1))},
    {"OnCellChanging", &ArmMember<&TVxStringGrid::OnCellChanging>, T(S(Act::Key))},
    // The edit cycle
    {"OnGetEditorProp", &ArmMember<&TVxStringGrid::OnGetEditorProp>, T(S(Act::Type))},
    {"OnGetEditMask", &ArmMember<&TVxStringGrid::OnGetEditMask>, T(S(Act::Type))},
    {"OnCellValidate", &ArmMember<&TVxStringGrid::OnCellValidate>, T(S(Act::Type), PressKey("Enter"))},
    {"OnEditingDone", &ArmMember<&TVxStringGrid::OnEditingDone>, T(PressKey("Enter"))},
    {"OnEditCellDone", &ArmMember<&TVxStringGrid::OnEditCellDone>, T(S(Act::Type), PressKey("Enter"))},
    {"OnEditChange", &ArmMember<&TVxStringGrid::OnEditChange>, T(S(Act::Type))},
    {"OnCellsChanged", &ArmMember<&TVxStringGrid::OnCellsChanged>, T(PressKey("Enter"))},
    {"OnAutoAdvance", &ArmMember<&TVxStringGrid::OnAutoAdvance>,
     T(SwitchOn("AdvanceOnEnter"), SwitchOn("ComboColumn"), PressKey("F2"), PressKey("Enter"))},
    {"OnComboDropDown", &ArmMember<&TVxStringGrid::OnComboDropDown>,
     T(SwitchOn("ComboColumn"), PressKey("F2"), PressKey("F4"))},
    {"OnComboCloseUp", &ArmMember<&TVxStringGrid::OnComboCloseUp>,
     T(SwitchOn("ComboColumn"), PressKey("F2"), PressKey("F4"), PressKey("Escape"))},
    {"OnKeyDown", &ArmMember<&TVxStringGrid::OnKeyDown>, T(S(Act::Key))},
    {"OnKeyPress", &ArmMember<&TVxStringGrid::OnKeyPress>, T(S(Act::Type))},
    // Selection
    {"OnSelectionChanged", &ArmMember<&TVxStringGrid::OnSelectionChanged>, T(S(Act::Click))},
    {"OnRowChanging", &ArmMember<&TVxStringGrid::OnRowChanging>, T(PressKey("Down"))},
    {"OnColChanging", &ArmMember<&TVxStringGrid::OnColChanging>, T(PressKey("Tab"))},
    {"OnSelectCell", &ArmMember<&TVxStringGrid::OnSelectCell>, T(S(Act::Click))},
    {"OnTopLeftChanged", &ArmMember<&TVxStringGrid::OnTopLeftChanged>, T(S(Act::Wheel))},
    {"OnRowUpdate", &ArmMember<&TVxStringGrid::OnRowUpdate>, T(PressKey("Down"))},
    {"OnRowDisjunctSelect", &ArmMember<&TVxStringGrid::OnRowDisjunctSelect>, T(S(Act::Click))},
    // Sorting and filtering
    {"OnCanSort", &ArmMember<&TVxStringGrid::OnCanSort>, T(SwitchOn("SortOnHeader"), S(Act::HeaderClick))},
    {"OnClickSort", &ArmMember<&TVxStringGrid::OnClickSort>, T(SwitchOn("SortOnHeader"), S(Act::HeaderClick))},
    {"OnCustomFilter", &ArmMember<&TVxStringGrid::OnCustomFilter>, T(S(Act::FilterOn))},
    {"OnFilterProgress", &ArmMember<&TVxStringGrid::OnFilterProgress>, T(S(Act::FilterOn))},
    {"OnFilterSelect", &ArmMember<&TVxStringGrid::OnFilterSelect>,
     T(SwitchOn("FilterDropDownAuto"), S(Act::FilterPick))},
    {"OnFilterCheck", &ArmMember<&TVxStringGrid::OnFilterCheck>,
     T(SwitchOn("FilterDropDownAuto"), SwitchOn("FilterDropDownCheck"), S(Act::FilterPick))},
    // Nodes
    {"OnBeforeContractNode", &ArmMember<&TVxStringGrid::OnBeforeContractNode>, T(S(Act::AddNode), S(Act::NodeClick))},
    {"OnBeforeExpandNode", &ArmMember<&TVxStringGrid::OnBeforeExpandNode>,
     T(S(Act::AddNode), S(Act::NodeClick, 5000), S(Act::NodeClick, 5000))},
    {"OnContractNode", &ArmMember<&TVxStringGrid::OnContractNode>, T(S(Act::AddNode), S(Act::NodeClick))},
    {"OnExpandNode", &ArmMember<&TVxStringGrid::OnExpandNode>,
     T(S(Act::AddNode), S(Act::NodeClick, 5000), S(Act::NodeClick, 5000))},
    // The clipboard
    {"OnClipboardCopy", &ArmMember<&TVxStringGrid::OnClipboardCopy>, T(S(Act::CopyPaste))},
    {"OnClipboardCut", &ArmMember<&TVxStringGrid::OnClipboardCut>, T(PressKey("Ctrl+X"))},
    {"OnClipboardPaste", &ArmMember<&TVxStringGrid::OnClipboardPaste>, T(S(Act::CopyPaste))},
    {"OnClipboardBeforePasteCell", &ArmMember<&TVxStringGrid::OnClipboardBeforePasteCell>, T(S(Act::CopyPaste))},
    {"OnClipboardAfterPasteCell", &ArmMember<&TVxStringGrid::OnClipboardAfterPasteCell>, T(S(Act::CopyPaste))},
    // Column and row moves, by dragging and by a program
    {"OnColumnMoving", &ArmMember<&TVxStringGrid::OnColumnMoving>, T(SwitchOn("ColMoving"), FixedDragOf(2))},
    {"OnRowMoving", &ArmMember<&TVxStringGrid::OnRowMoving>, T(SwitchOn("RowMoving"), FixedDragOf(1))},
    {"OnColumnMove", &ArmMember<&TVxStringGrid::OnColumnMove>, T(SwitchOn("ColMoving"), FixedDragOf(2))},
    {"OnRowMove", &ArmMember<&TVxStringGrid::OnRowMove>, T(SwitchOn("RowMoving"), FixedDragOf(1))},
    {"OnColumnMoved", &ArmMember<&TVxStringGrid::OnColumnMoved>, T(S(Act::MoveColumn))},
    {"OnRowMoved", &ArmMember<&TVxStringGrid::OnRowMoved>, T(S(Act::MoveRow))},
    // The footer and the search bar
    {"OnFooterCalc", &ArmMember<&TVxStringGrid::OnFooterCalc>, T(SwitchOn("FooterCustomCalc"), S(Act::SetText))},
    {"OnSearchEditChange", &ArmMember<&TVxStringGrid::OnSearchEditChange>,
     T(SwitchOn("SearchBar"), S(Act::SearchType))},
    // Check boxes
    {"OnCheckBoxClick", &ArmMember<&TVxStringGrid::OnCheckBoxClick>, T(SwitchOn("CheckBoxes"), S(Act::CheckClick))},
    {"OnCheckBoxChange", &ArmMember<&TVxStringGrid::OnCheckBoxChange>, T(SwitchOn("CheckBoxes"), S(Act::CheckClick))},
    {"OnCheckBoxMouseUp", &ArmMember<&TVxStringGrid::OnCheckBoxMouseUp>, T(SwitchOn("CheckBoxes"), S(Act::CheckClick))},
    // Sizing
    {"OnColumnSizing", &ArmMember<&TVxStringGrid::OnColumnSizing>, T(SwitchOn("Sizing"), S(Act::BorderDrag))},
    {"OnColumnSize", &ArmMember<&TVxStringGrid::OnColumnSize>, T(SwitchOn("Sizing"), S(Act::BorderDrag))},
    {"OnEndColumnSize", &ArmMember<&TVxStringGrid::OnEndColumnSize>, T(SwitchOn("Sizing"), S(Act::BorderDrag))},
    {"OnRowSizing", &ArmMember<&TVxStringGrid::OnRowSizing>, T(SwitchOn("Sizing"), FixedDragOf(0))},
    {"OnRowSize", &ArmMember<&TVxStringGrid::OnRowSize>, T(SwitchOn("Sizing"), FixedDragOf(0))},
    {"OnEndRowSize", &ArmMember<&TVxStringGrid::OnEndRowSize>, T(SwitchOn("Sizing"), FixedDragOf(0))},
    {"OnUpdateColumnSize", &ArmMember<&TVxStringGrid::OnUpdateColumnSize>, T(SwitchOn("Sizing"), S(Act::BorderDrag))},
    // Files and streams
    {"OnFileProgress", &ArmMember<&TVxStringGrid::OnFileProgress>, T(S(Act::CsvLoad))},
    // Rows inserted, appended and deleted by keys
    {"OnCanInsertRow", &ArmMember<&TVxStringGrid::OnCanInsertRow>, T(SwitchOn("InsertDeleteKeys"), PressKey("Insert"))},
    {"OnAutoInsertRow", &ArmMember<&TVxStringGrid::OnAutoInsertRow>,
     T(SwitchOn("InsertDeleteKeys"), PressKey("Insert"))},
    {"OnCanAddRow", &ArmMember<&TVxStringGrid::OnCanAddRow>,
     T(SwitchOn("AppendOnArrowDown"), PressKey("Ctrl+End"), PressKey("Down"))},
    {"OnAutoAddRow", &ArmMember<&TVxStringGrid::OnAutoAddRow>,
     T(SwitchOn("AppendOnArrowDown"), PressKey("Ctrl+End"), PressKey("Down"))},
    {"OnCanDeleteRow", &ArmMember<&TVxStringGrid::OnCanDeleteRow>, T(SwitchOn("InsertDeleteKeys"), PressKey("Delete"))},
    {"OnAutoDeleteRow", &ArmMember<&TVxStringGrid::OnAutoDeleteRow>,
     T(SwitchOn("InsertDeleteKeys"), PressKey("Delete"))},
    // The mouse
    {"OnMouseDown", &ArmMember<&TVxStringGrid::OnMouseDown>, T(S(Act::Click))},
    {"OnMouseUp", &ArmMember<&TVxStringGrid::OnMouseUp>, T(S(Act::Click))},
};

}  // namespace

// Taken from the array itself, so a new row is counted without further change. The cast keeps
// comparisons with an index of -1 signed.
int RaisingEventCount() { return static_cast<int>(std::size(kEvents)); }

// The pointer is to a string literal and stays valid for the whole run. An index outside the table
// gives "?", which RaisingEventIndex turns back into -1.
const char* RaisingEventName(int event) {
  return event >= 0 && event < RaisingEventCount() ? kEvents[event].name : "?";
}

// Matches the whole name, case included. The -1 for an unknown name can be passed on to the other
// functions here, which treat it as no event.
int RaisingEventIndex(const std::string& name) {
  for (int event = 0; event < RaisingEventCount(); ++event) {
    if (name == kEvents[event].name) return event;
  }
  return -1;
}

// An index outside the table gives the same empty trigger as an event listed with {}, so the
// result alone does not tell the two apart.
RaisingTrigger RaisingEventTrigger(int event) {
  return event >= 0 && event < RaisingEventCount() ? kEvents[event].trigger : RaisingTrigger{};
}

// Nothing here disarms an event: the handler stays in the grid until something else assigns it, so
// whatever `call` refers to must live as long. An index outside the table drops `call` and leaves
// the grid untouched.
void ArmRaisingEvent(TVxStringGrid& grid, int event, std::function<void()> call) {
  if (event >= 0 && event < RaisingEventCount()) kEvents[event].arm(grid, std::move(call));
}

}  // namespace ui::scenarios
