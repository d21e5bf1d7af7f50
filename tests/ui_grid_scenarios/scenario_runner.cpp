#include "tests/ui_grid_scenarios/scenario_runner.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "framework/classes/paired_scope.h"
#include "framework/controls/edit.h"
#include "framework/controls/inplace_edit.h"
#include "framework/forms/form.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/keystate.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/action_shrink.h"
#include "tests/support/control_clocks.h"
#include "tests/ui_grid_scenarios/raising_events.h"
#include "tests/ui_grid_scenarios/scenario_aims.h"
#include "tests/ui_grid_scenarios/scenario_edit_change_checks.h"
#include "tests/ui_grid_scenarios/scenario_edit_cycles.h"
#include "tests/ui_grid_scenarios/scenario_editor_keys.h"
#include "tests/ui_grid_scenarios/scenario_event_checks.h"
#include "tests/ui_grid_scenarios/scenario_footer_checks.h"
#include "tests/ui_grid_scenarios/scenario_index_checks.h"
#include "tests/ui_grid_scenarios/scenario_intent.h"
#include "tests/ui_grid_scenarios/scenario_list_rows.h"
#include "tests/ui_grid_scenarios/scenario_model.h"
#include "tests/ui_grid_scenarios/scenario_picker_intent.h"
#include "tests/ui_grid_scenarios/scenario_reach.h"
#include "tests/ui_grid_scenarios/scenario_tables.h"
#include "tests/ui_grid_scenarios/state_checks.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/check_texts.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace ui::scenarios {
namespace {

constexpr const char* kRaised = "A scenario handler raised";
constexpr int kGridWidth = 460;
constexpr int kGridHeight = 300;

// The process's windows (top-level, their children and message-only ones) by handle, with their classes.
std::map<HWND, std::string> ProcessWindows() {
  struct Walk {
    std::map<HWND, std::string> windows;
    static BOOL CALLBACK Child(HWND window, LPARAM walk) {
      char name[128] = {};
      GetClassNameA(window, name, sizeof name);
      reinterpret_cast<Walk*>(walk)->windows[window] = name;
      return TRUE;
    }
    static BOOL CALLBACK TopLevel(HWND window, LPARAM walk) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process != GetCurrentProcessId()) return TRUE;
      Child(window, walk);
      EnumChildWindows(window, Child, walk);
      return TRUE;
    }
  } walk;
  EnumWindows(Walk::TopLevel, reinterpret_cast<LPARAM>(&walk));
  for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
    Walk::TopLevel(window, reinterpret_cast<LPARAM>(&walk));
  }
  return walk.windows;
}

// A figure as the footer writes it: an integer, or a number with its decimal places ("%.2f", with the
// program's decimal separator).
bool IsFigure(const std::string& text) {
  size_t at = text.empty() || text[0] != '-' ? 0 : 1;
  const size_t digits = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == digits) return false;
  if (at == text.size()) return true;
  if (text[at] != fw::FormatSettings.DecimalSeparator || at + 1 == text.size()) return false;
  for (++at; at < text.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
  }
  return true;
}

// The footer row's calculation of each data column, in turn: sum, average, count, minimum, maximum, distinct
// values and standard deviation (the cell properties' calculation kinds).
constexpr std::uint8_t kFooterCalcs[] = {1, 2, 3, 4, 5, 8, 9};

// A right click may open a context menu (an open editor's own, or a menu of the grid), whose modal loop waits
// for the user: while the scope lasts a thread timer closes any menu in the user's place.
class MenuCloser {
 public:
  MenuCloser() : timer_(SetTimer(nullptr, 0, kCloseAfterMs, &Close)) {}
  MenuCloser(const MenuCloser&) = delete;
  MenuCloser& operator=(const MenuCloser&) = delete;
  ~MenuCloser() {
    if (timer_ != 0) KillTimer(nullptr, timer_);
  }

 private:
  static constexpr UINT kCloseAfterMs = 50;
  static void CALLBACK Close(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }
  UINT_PTR timer_;
};

// A failed check: ends the scenario with its message.
struct CheckFailed {
  std::string message;
};

// With TRELVIK_SCENARIO_TRACE set, where the last C++ exception was thrown (return addresses, for addr2line).
std::string lastThrowSite;
LONG CALLBACK RememberThrowSite(EXCEPTION_POINTERS* info) {
  // A C++ throw of this compiler's runtime; the first since the action began (later ones are rethrows).
  if (info->ExceptionRecord->ExceptionCode == 0x20474343 && lastThrowSite.empty()) {
    void* frames[24];
    const unsigned short count = CaptureStackBackTrace(0, 24, frames, nullptr);
    std::ostringstream where;
    for (unsigned short i = 0; i < count; ++i) where << ' ' << frames[i];
    lastThrowSite = where.str();
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

class Run {
 public:
  Run(fw::TApplication& app, const Scenario& scenario) : app_(app), scenario_(scenario), s_(scenario.settings) {}
  ~Run() { TearDown(); }

  Outcome Go(int limit) {
    Outcome outcome;
    const std::map<HWND, std::string> windowsBefore = ProcessWindows();
    outcome.userObjectsBefore = static_cast<long>(windowsBefore.size());
    const int count = limit < 0 ? static_cast<int>(scenario_.actions.size())
                                : std::min(limit, static_cast<int>(scenario_.actions.size()));
    int current = -1;
    try {
      SetUp();
      Check(Allowance{}, "the set-up");
      for (current = 0; current < count; ++current) {
        clock_.NextAction();
        Do(scenario_.actions[static_cast<size_t>(current)]);
        outcome.actionsDone = current + 1;
      }
      current = count;
      ShowEverything();
      // The end: an open editor closes, the grid is freed and leaves no window behind.
      TearDown();
      Settle();
      const std::map<HWND, std::string> windowsAfter = ProcessWindows();
      outcome.userObjectsAfter = static_cast<long>(windowsAfter.size());
      std::string left;
      for (const auto& [window, name] : windowsAfter) {
        // The clipboard's and OLE's windows live with the thread once the clipboard was used.
        if (windowsBefore.count(window) == 0 && name != "CLIPBRDWNDCLASS" && name != "OleMainThreadWndClass") {
          left += " " + name;
        }
      }
      if (!left.empty()) throw CheckFailed{"the scenario left windows behind:" + left};
    } catch (const CheckFailed& failure) {
      outcome.failed = true;
      outcome.action = current;
      outcome.message = failure.message;
    } catch (const std::exception& e) {
      outcome.failed = true;
      outcome.action = current;
      outcome.message = std::string("the run raised: ") + e.what();
    }
    outcome.editsLeftUnchanged = editsLeftUnchanged_;
    outcome.editsCancelled = editsCancelled_;
    outcome.editorKeysChecked = editorKeysChecked_;
    outcome.checkBoxesTypedOn = checkBoxesTypedOn_;
    outcome.intentsChecked = intentsChecked_;
    outcome.reached = reached_;
    return outcome;
  }

 private:
  // ---- Set-up ---------------------------------------------------------------------------------------------
  void SetUp() {
    static const bool tracing = GetEnvironmentVariableA("TRELVIK_SCENARIO_TRACE", nullptr, 0) > 0;
    static void* const handler = tracing ? AddVectoredExceptionHandler(1, RememberThrowSite) : nullptr;
    (void)handler;
    app_.OnException = [this](fw::TObject*, fw::Exception& e) {
      if (e.Message() == kRaised)
        ++raisedSeen_;
      else
        appExceptions_.push_back(e.Message() + (lastThrowSite.empty() ? "" : " (thrown at" + lastThrowSite + ")"));
    };
    // No key is held down: a scenario that ended inside a key with Shift or Ctrl held left them so.
    SetKeys(false, false);
    // What an earlier scenario copied is not this one's.
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
    form_ = fw::Create<fw::TForm>(&app_);
    form_->SetBounds(10, 10, kGridWidth + 40, kGridHeight + 60);
    grid_ = fw::Create<TVxStringGrid>(form_);
    grid_->SetParent(form_);
    grid_->SetBounds(8, 8, kGridWidth, kGridHeight);
    std::mt19937 texts(scenario_.seed ^ static_cast<std::uint32_t>(scenario_.index * 7919));
    const auto word = [&texts] {
      // A date and a decimal number in the program's formats, which differ from the system's.
      static const char* const kWords[] = {"ab",  "apple", "b",  "berry", "12",         "7",  "x y",
                                           "Apple", "a",   "cc", "100",   "03/04/2021", "1,5", ""};
      return std::string(kWords[std::uniform_int_distribution<int>(0, 13)(texts)]);
    };
    const int cols = s_.dataCols + 1;
    // A footer with calculations owns the grid's last row: it is the one fixed footer row.
    const int footers = s_.footerCalcs ? 1 : s_.fixedFooters;
    const int rowCount = s_.fixedRows + s_.normalRows + footers;
    grid_->SetColCount(cols);
    // A grid that filters keeps its header rows fixed while every normal row is filtered out.
    grid_->SetFixedRowAlways(s_.fixedRows > 0);
    grid_->SetRowCount(std::max(rowCount, 1));
    if (s_.fixedRows < rowCount) grid_->SetFixedRows(s_.fixedRows);
    if (s_.fixedCols < cols) grid_->SetFixedCols(s_.fixedCols);
    grid_->SetFixedFooters(footers);
    model_.keyCol = s_.dataCols;
    model_.colHidden.assign(static_cast<size_t>(cols), false);
    model_.fixedRows = grid_->FixedRows();
    model_.fixedFooters = grid_->FixedFooters();
    const int rowsMade = grid_->RowCount();
    for (int r = 0; r < rowsMade; ++r) {
      ModelRow row;
      row.texts.resize(static_cast<size_t>(cols));
      const bool header = r < model_.fixedRows;
      const bool footer = r >= rowsMade - model_.fixedFooters;
      row.key = header ? "#h" + std::to_string(r) : footer ? "#f" + std::to_string(r) : model_.NewKey();
      for (int c = 0; c < s_.dataCols; ++c) {
        std::string text = header ? "H" + std::to_string(c) : c < s_.fixedCols ? "r" + std::to_string(r) : word();
        if (c == s_.checkCol && !header && !footer) text = texts() % 2 ? kCheckTrueText : kCheckFalseText;
        row.texts[static_cast<size_t>(c)] = text;
        grid_->SetCells(c, r, text);
      }
      row.texts[static_cast<size_t>(s_.dataCols)] = row.key;
      grid_->SetCells(s_.dataCols, r, row.key);
      model_.rows.push_back(row);
    }
    if (s_.checkCol >= 0) {
      for (int r = model_.fixedRows; r < rowsMade - model_.fixedFooters; ++r) {
        grid_->CreateCellGraphic(s_.checkCol, r)->CellType = ctDataCheckBox;
      }
    }
    for (size_t m = 0; m + 3 < s_.merges.size(); m += 4) {
      const int width = s_.merges[m + 2], height = s_.merges[m + 3];
      const int firstCol = std::max(s_.fixedCols, 0), lastCol = s_.dataCols - width;
      const int firstRow = model_.fixedRows, lastRow = rowsMade - model_.fixedFooters - height;
      if (lastCol < firstCol || lastRow < firstRow) continue;
      grid_->MergeCells(firstCol + Pick(s_.merges[m], lastCol - firstCol + 1),
                        firstRow + Pick(s_.merges[m + 1], lastRow - firstRow + 1), width, height);
    }
    // Options, as a program sets them.
    fw::TGridOptions options = grid_->Options();
    if (s_.editing) options.Include(fw::goEditing);
    if (s_.rowSelect) options.Include(fw::goRowSelect);
    if (s_.colMoving) options.Include(fw::goColMoving);
    if (s_.rowMoving) options.Include(fw::goRowMoving);
    if (s_.sizing) options.Include(fw::goColSizing).Include(fw::goRowSizing);
    options.Include(fw::goTabs);
    grid_->SetOptions(options);
    grid_->OnGetEditorType = [this](fw::TObject*, int col, int, TEditorType& kind) {
      if (col >= 0 && col < static_cast<int>(columnEditors_.size()))
        kind = ScenarioKindAt(columnEditors_[static_cast<size_t>(col)]);
    };
    columnEditors_ = s_.editors;
    columnEditors_.push_back(0);  // the key column
    GiveListRows(*grid_);
    grid_->MouseActions()->SetDisjunctRowSelect(s_.disjunctRows);
    grid_->MouseActions()->SetDisjunctCellSelect(s_.disjunctCells);
    grid_->Navigation()->SetAllowInsertRow(s_.insertDeleteKeys);
    grid_->Navigation()->SetAllowDeleteRow(s_.insertDeleteKeys);
    grid_->Navigation()->SetAllowClipboardShortCuts(true);
    grid_->Navigation()->SetAllowClipboardColGrow(false);
    grid_->SortSettings()->SetShow(s_.sortOnHeader);
    if (s_.footerCalcs) {
      // The footer shows the last row, whose data columns each hold a calculation over the rows; what they
      // show from now on follows every change of the rows (Check lets them take any figure).
      grid_->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
      grid_->FloatingFooter()->SetVisible(true);
      grid_->FloatingFooter()->CalculateHiddenRows = FooterCountsHiddenRows(scenario_);
      footerKey_ = model_.rows.back().key;
      const int footerRow = grid_->RowCount() - 1;
      for (int c = s_.fixedCols; c < s_.dataCols; ++c) {
        grid_->GetCellProperties(c, footerRow)->CalcType = kFooterCalcs[static_cast<size_t>(c) % std::size(kFooterCalcs)];
      }
      grid_->UpdateFooterRow(-1);
      for (int c = 0; c < s_.dataCols; ++c) {
        model_.rows.back().texts[static_cast<size_t>(c)] = grid_->GetRawCellText(c, footerRow);
      }
    } else if (s_.floatingFooter) {
      grid_->FloatingFooter()->SetFooterStyle(fsColumnPreview);
      grid_->FloatingFooter()->SetVisible(true);
      // A floating footer of this style takes the fixed footer rows away: from now on they are normal rows.
      model_.fixedFooters = grid_->FixedFooters();
    }
    if (s_.searchFooter) grid_->SearchFooter()->SetVisible(true);
    searchBar_ = s_.searchFooter;
    InstallRaisingHandler();
    grid_->OnCanAddRow = [this](fw::TObject*, bool&) { ++addRowAsked_; };
    // A header click sorts whatever action makes it: a press and release on the header by a click, a drag or a
    // header drag that moved no column. A sort that leaves every row where it was is a sort all the same, the
    // one UnSort goes back from.
    grid_->OnClickSort = [this](fw::TObject*, int) { headerSorted_ = true; };
    grid_->Navigation()->SetAllowFmtClipboard(s_.fmtClipboard);
    reported_.Install(grid_);
    changeEvents_.Install(grid_, &model_.keyCol, &footerKey_, &model_.columnsFrom);
    editChanges_.Install(grid_);
    // The key column is hidden for good; then the scenario's own hidden columns.
    grid_->HideColumn(model_.keyCol);
    model_.colHidden[static_cast<size_t>(model_.keyCol)] = true;
    form_->Show();
    grid_->SetFocus();
    Settle();
    for (int c = 0; c < s_.dataCols; ++c) {
      if (s_.hiddenCols & (1u << c)) Caller([&] { grid_->HideColumn(c); });
    }
    for (int c = 0; c < s_.dataCols; ++c) {
      if ((s_.hiddenCols & (1u << c)) && model_.DisplayCols() > 1) model_.colHidden[static_cast<size_t>(c)] = true;
    }
    for (size_t n = 0; n + 1 < s_.nodes.size(); n += 2) {
      const int first = model_.FirstNormal(), end = model_.EndNormal();
      if (end - first < 2) break;
      const int row = first + Pick(s_.nodes[n], end - first - 1);
      Caller([&] { grid_->AddNode(grid_->RealRowIndex(row), std::min(s_.nodes[n + 1], end - row)); });
    }
    // The set-up's steps are followed as actions of their kinds: its sort is one the first UnSort undoes.
    SetUpStep(Act::AddNode, [&] { Check(Allowance{}, "the set-up's nodes"); });
    if (s_.sortCol >= 0) SetUpStep(Act::Sort, [&] { DoSort(s_.sortCol, false); });
    if (s_.filterCol >= 0) SetUpStep(Act::FilterOn, [&] { DoFilterOn(s_.filterCol, s_.filterLetter); });
    if (s_.groupCol >= 0) SetUpStep(Act::Group, [&] { DoGroup(s_.groupCol); });
  }

  // A step of the scenario's own (the set-up's, the end's) starts as an action does for the checks that follow
  // the rows' order from one action to the next; a step of no kind (nullptr) is judged as no action.
  void StartOwnStep(const Action* as) {
    current_ = as;
    orderAtActionStart_ = RowOrder();
    nodesAtActionStart_ = grid_->NodeCount() > 0;
    if (as != nullptr) FollowSortState(*as);
  }

  template <class F>
  void SetUpStep(Act kind, F&& step) {
    Action action;
    action.kind = kind;
    StartOwnStep(&action);
    const fw::PairedScope done([this] { StartOwnStep(nullptr); });
    step();
  }

  void InstallRaisingHandler() {
    if (s_.raiseIn < 0) return;
    const auto raise = [this] {
      if (!raisingGivenUp_ && ++handlerCalls_ % std::max(1, s_.raiseEvery) == 0) {
        ++raisedThrown_;
        throw fw::Exception(kRaised);
      }
    };
    switch (static_cast<RaisingHandler>(s_.raiseIn)) {
      case RaisingHandler::CellValidate:
        grid_->OnCellValidate = [raise](fw::TObject*, int, int, std::string&, bool&) { raise(); };
        break;
      case RaisingHandler::CheckBoxChange:
        grid_->OnCheckBoxChange = [raise](fw::TObject*, int, int, bool) { raise(); };
        break;
      case RaisingHandler::CellsChanged:
        grid_->OnCellsChanged = [raise](fw::TObject*, const fw::TRect&) { raise(); };
        break;
      case RaisingHandler::RowChanging:
        grid_->OnRowChanging = [raise](fw::TObject*, int, int, bool&) { raise(); };
        break;
      case RaisingHandler::GetFormat:
        grid_->OnGetFormat = [raise](fw::TObject*, int, TSortStyle&, std::string&, std::string&) { raise(); };
        break;
      case RaisingHandler::BeforePasteCell:
        grid_->OnClipboardBeforePasteCell = [raise](fw::TObject*, int, int, std::string&, bool&) { raise(); };
        break;
      case RaisingHandler::SelectionChanged:
        grid_->OnSelectionChanged = [raise](fw::TObject*, int, int, int, int) { raise(); };
        break;
      case RaisingHandler::ContractNode:
        grid_->OnContractNode = [raise](fw::TObject*, int, int) { raise(); };
        break;
      case RaisingHandler::Count:
        break;
    }
  }

  // From now on the event's handler raises on its b-th call (once); the scenario's end frees the grid with
  // nothing raising.
  void ArmRaise(const Action& action) {
    const int event = RaisingEventIndex(action.text);
    if (event < 0) throw CheckFailed{"no event is named \"" + action.text + "\""};
    raiseOnCall_[event] = std::max(1, action.b);
    ArmRaisingEvent(*grid_, event, [this, event] {
      int& left = raiseOnCall_[event];
      if (form_ != nullptr && left > 0 && --left == 0) {
        ++raisedThrown_;
        raisedNow_.insert(RaisingEventName(event));
        throw fw::Exception(kRaised);
      }
    });
  }

  void TearDown() {
    if (form_ == nullptr) return;
    SetKeys(false, false);
    fw::TForm* form = form_;
    form_ = nullptr;
    grid_ = nullptr;
    outside_ = nullptr;
    picker_ = nullptr;
    try {
      form->Free();
    } catch (...) {
    }
    app_.OnException = nullptr;
  }

  // ---- Doing ----------------------------------------------------------------------------------------------
  void Settle() {
    for (int i = 0; i < 4; ++i) app_.ProcessMessages();
    // A hand the user set sweeps towards its time by a timer: it arrives within the action, on any machine.
    trelvik::testing::FinishSweeps([this] { app_.ProcessMessages(); });
  }

  // A call of the grid's members as a program makes it: only the handler's own exception may come out.
  template <class F>
  void Caller(F&& call) {
    try {
      call();
    } catch (const fw::Exception& e) {
      if (e.Message() != kRaised) {
        throw CheckFailed{"a caller's call raised \"" + e.Message() + "\"" +
                          (lastThrowSite.empty() ? "" : " (thrown at" + lastThrowSite + ")")};
      }
      ++raisedSeen_;
    }
  }

  // A program's row or column operation first closes an open editor, whose write-back a raising validation
  // handler may stop: the operation then ends before anything moved. A value still waiting for its check (its
  // handler raised before) is checked again there. False when the call raised and left every row and every
  // cell outside the edited row where it was.
  template <class F>
  bool CallerChanged(F&& call) {
    const bool editing = grid_->Editing() || grid_->EditPart().ValidatePending();
    const GridSnapshot before = editing ? Snapshot() : GridSnapshot{};
    const std::string editedKey = editing ? KeyOf(grid_->Row()) : std::string();
    // The edited cell (and the base of its merged area) may take the editor's value whatever the call did, and
    // the footer row's calculations follow that value.
    std::set<int> editedCols;
    if (editing) {
      const int realCol = model_.RealCol(grid_->Col());
      editedCols.insert(realCol);
      if (realCol >= 0) editedCols.insert(grid_->BaseCellOf(realCol, grid_->Row()).X);
    }
    const int raisedBefore = raisedSeen_;
    Caller(std::forward<F>(call));
    if (!editing || raisedSeen_ == raisedBefore) return true;
    const GridSnapshot after = Snapshot();
    const auto sameRows = [this, &editedKey, &editedCols](const std::vector<GridSnapshot::Row>& a,
                                                          const std::vector<GridSnapshot::Row>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].texts.size() != b[i].texts.size()) return false;
        if (!footerKey_.empty() && a[i].key == footerKey_) continue;
        for (size_t c = 0; c < a[i].texts.size(); ++c) {
          const bool edited = a[i].key == editedKey && editedCols.count(static_cast<int>(c)) != 0;
          if (!edited && a[i].texts[c] != b[i].texts[c]) return false;
        }
      }
      return true;
    };
    return !(before.colHidden == after.colHidden && sameRows(before.shown, after.shown) &&
             sameRows(before.hidden, after.hidden));
  }

  // An action a user takes (through the grid's window and its controls), not the program.
  static bool IsUserAction(Act kind) {
    return kind <= Act::BorderDrag || (kind >= Act::NodeClick && kind <= Act::SearchType) || kind == Act::EditOpen ||
           kind == Act::EditKeys || kind == Act::EditLeave;
  }

  std::string KeyOf(int displayRow) const {
    const int m = model_.ShownIndex(displayRow);
    return m < 0 ? std::string() : model_.rows[static_cast<size_t>(m)].key;
  }

  void Do(const Action& action) {
    current_ = &action;
    // A copy and paste by the keys changes the cells as a user's paste does.
    changeEvents_.BeginStep(IsUserAction(action.kind), IsUserAction(action.kind),
                            IsUserAction(action.kind) || action.kind == Act::CopyPaste);
    lastThrowSite.clear();
    raisedNow_.clear();
    Allowance allow;
    const bool editingBefore = grid_->Editing();
    const bool filterWasActive = grid_->FilterActive();
    const ViewLevelState levelsBefore = ViewLevelsNow();
    orderAtActionStart_ = RowOrder();
    nodesAtActionStart_ = grid_->NodeCount() > 0;
    FollowSortState(action);
    const bool groupedBefore = testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0;
    bool hiddenBefore = false;
    for (int c = 0; c < model_.RealCols(); ++c) hiddenBefore = hiddenBefore || (c != model_.keyCol && model_.colHidden[static_cast<size_t>(c)]);
    // An edit cycle's open editor: any action but the cycle's own typing ends what the cycle can tell.
    if (action.kind != Act::EditOpen && action.kind != Act::EditKeys && action.kind != Act::EditLeave)
      cycle_.open = false;
    if (groupedBefore && !KeepsGroupRows(action)) groupRowsChanged_ = true;
    if (groupedBefore) NoteEditedGroupHeader();
    // The states the action reached (also for the actions checked inside their own steps).
    const fw::PairedScope reach([this, &action, levelsBefore, groupedBefore, hiddenBefore] {
      FollowViewLevels(action, levelsBefore);
      if (groupedBefore && IsColumnOperation(action)) {
        ++columnOperationsWhileGrouped_;
        reached_.insert(std::string("column operation while grouped") +
                        (hiddenBefore ? " beside a hidden column: " : ": ") + ActName(action.kind));
      }
    });
    // After every action, also one checked inside its own steps: the edit it opened, went on with or ended.
    const fw::PairedScope followed([this, &action, cellBefore = CurrentCellText()] { FollowEdit(action, cellBefore); });
    // Whatever the action, an open editor may write its value back into its cell.
    AddEditCells(allow);
    switch (action.kind) {
      case Act::Key:
        DoKey(action, allow);
        break;
      case Act::Type:
        DoType(action.text, allow);
        break;
      case Act::Click:
        DoClick(action, allow);
        break;
      case Act::Drag:
        DoDrag(action.a, action.b, action.c, action.d, allow);
        break;
      case Act::Wheel:
        DoWheel(action, allow);
        break;
      case Act::HeaderClick:
        DoHeaderClick(action, allow);
        break;
      case Act::BorderDrag:
        DoBorderDrag(action, allow);
        break;
      case Act::SetText:
        DoSetText(action);
        break;
      case Act::Select:
        DoSelect(action);
        break;
      case Act::MoveColumn:
        DoMoveColumn(action, allow);
        break;
      case Act::MoveRow:
        DoMoveRow(action);
        break;
      case Act::SizeColumn:
        Caller([&] { grid_->SetColWidths(Pick(action.a, grid_->ColCount()), 8 + action.b % 150); });
        break;
      case Act::HideColumn:
        DoHideColumn(action);
        break;
      case Act::UnhideColumn:
        DoUnhideColumn(action);
        break;
      case Act::UnhideAll:
        // The columns come back whatever a raising write-back does; the key column is hidden again after.
        Caller([&] { grid_->UnHideColumnsAll(); });
        Caller([&] { grid_->HideColumn(model_.keyCol); });
        for (int c = 0; c < model_.RealCols(); ++c) model_.colHidden[static_cast<size_t>(c)] = c == model_.keyCol;
        break;
      case Act::FilterOn: {
        const int display = Pick(action.a, grid_->ColCount());
        DoFilterOn(model_.RealCol(display), action.text.empty() ? 'a' : action.text[0]);
        return;  // checked inside
      }
      case Act::FilterOff:
        DoFilterOff(allow);
        break;
      case Act::AddNode:
        DoAddNode(action);
        break;
      case Act::Contract:
        DoNode(action, true, allow);
        break;
      case Act::Expand:
        DoNode(action, false, allow);
        break;
      case Act::HideRows:
        DoHideRows(action);
        KeepOneRow(allow);
        break;
      case Act::UnhideRows:
        DoUnhideRows(action, allow);
        break;
      case Act::Sort:
        DoSort(model_.RealCol(Pick(action.a, grid_->ColCount())), action.b % 2 == 1);
        return;
      case Act::UnSort:
        // UnSort ends an open edit first: a check of it that raises stops the call before any row went back.
        unsortStopped_ = !CallerChanged([&] { grid_->UnSort(); });
        allow.orderFree = true;
        break;
      case Act::Group: {
        const int first = std::max(1, grid_->FixedCols());
        if (grid_->ColCount() <= first) break;
        DoGroup(model_.RealCol(first + Pick(action.a, grid_->ColCount() - first)));
        return;
      }
      case Act::UnGroup:
        DoUnGroup(allow);
        break;
      case Act::InsertRows:
        DoInsertRows(action);
        break;
      case Act::RemoveRows:
        DoRemoveRows(action, allow);
        KeepOneRow(allow);
        break;
      case Act::InsertCols:
        DoInsertCols(action, allow);
        break;
      case Act::RemoveCols:
        DoRemoveCols(action, allow);
        break;
      case Act::ScrollBars:
        Caller([&] { grid_->SetScrollBars(static_cast<fw::TScrollStyle>(action.a % 4)); });
        break;
      case Act::BorderStyle:
        Caller([&] { grid_->SetBorderStyle(action.a % 2 ? fw::bsSingle : fw::bsNone); });
        break;
      case Act::CopyPaste:
        DoCopyPaste(action, allow);
        break;
      case Act::CsvLoad:
        DoCsvLoad(action);
        break;
      case Act::TextStream:
        DoTextStream();
        break;
      case Act::BinStream:
        DoBinStream(action);
        break;
      case Act::NodeClick:
      case Act::CheckClick:
        DoControlClick(action, allow);
        break;
      case Act::FixedDrag:
        DoFixedDrag(action, allow);
        break;
      case Act::FilterPick:
        DoFilterPick(action, allow);
        break;
      case Act::SearchType:
        DoSearchType(action, allow);
        break;
      case Act::Option:
        // The footer's calculations are those of the footer row, which is the grid's last while nothing hid it.
        if (action.a == ProgramOptionNamed("FooterCustomCalc")) {
          if (footerKey_.empty() || KeyOf(grid_->RowCount() - 1) != footerKey_) break;
          customFooter_ = customFooter_ || action.b % 2 == 1;
        }
        searchBar_ = searchBar_ || (action.a == ProgramOptionNamed("SearchBar") && action.b % 2 == 1);
        if (action.a == ProgramOptionNamed("ComboColumn") && action.b % 2 == 1) {
          const int realCol = model_.RealCol(grid_->Col());
          if (realCol >= 0 && realCol != model_.keyCol && realCol < static_cast<int>(columnEditors_.size()))
            columnEditors_[static_cast<size_t>(realCol)] = kComboEditorKind;
        }
        Caller([&] { SetProgramOption(*grid_, action.a, action.b % 2 == 1); });
        break;
      case Act::Raise:
        ArmRaise(action);
        break;
      case Act::EditAt:
        DoEditAt(action, allow);
        break;
      case Act::EditOpen:
        DoEditOpen(action, allow);
        break;
      case Act::EditKeys:
        DoEditKeys(action, allow);
        break;
      case Act::PickerUse:
        DoPickerUse(action);
        break;
      case Act::EditLeave:
        DoEditLeave(action, allow);
        break;
      case Act::ContractAll:
      case Act::ExpandAll:
        Caller([&] {
          if (action.kind == Act::ContractAll)
            grid_->ContractAllNodes();
          else
            grid_->ExpandAllNodes();
        });
        allow.visibilityFree = true;  // which rows the nodes hold is the grid's own (their spans)
        allow.hiddenLevel = 0;
        nodesLevel_ = nodesLevel_ || action.kind == Act::ContractAll;
        break;
      case Act::Count:
        break;
    }
    (void)editingBefore;
    const bool user = IsUserAction(action.kind);
    if (user) FilterSwitchedByUser(filterWasActive, allow);
    Settle();
    Trace(DescribeAction(action));
    Check(allow, DescribeAction(action));
    if (kindGivenAfterCheck_) {
      columnEditors_[static_cast<size_t>(kindGivenAfterCheck_->first)] = kindGivenAfterCheck_->second;
      kindGivenAfterCheck_.reset();
    }
  }

  // ---- Edit cycles --------------------------------------------------------------------------------------------
  // The program makes a cell current (EditAt), the user opens its editor one way, types the kind's text or
  // nothing (EditOpen) and leaves it one way (EditLeave); then a click on a third cell catches a write-back
  // that comes late. Checked when nothing raised meanwhile: an unchanged exit and Escape leave the cell byte for
  // byte, a stored exit from an emptied cell holds the typed text in the kind's form.
  struct EditCycle {
    bool armed = false;  // EditAt made the cell current
    std::string key;     // its row's key and real column
    int realCol = -1;
    bool open = false;  // EditOpen opened the cell's editor, and nothing but the cycle's typing happened since
    TEditorType kind = edNormal;
    WayIn in = WayIn::F2;
    std::string before;  // the cell's raw text before the opening
    std::string typed;   // the characters that went on into the editor
    int raised = 0;
    // What the user meant by the keys so far (scenario_intent.h); `untold`: keys were pressed inside the editor
    // whose outcome the intent does not tell, so only Escape's is checked.
    EditIntent intent;
    bool untold = false;
  };

  Action KeyAction(WORD key, bool shift) const {
    Action press;
    press.kind = Act::Key;
    press.a = ScenarioKeyIndex(key, false);
    press.b = shift ? 1 : 0;
    return press;
  }

  // Whether the grid's own window, and no child of it (the footer panels docked over its bottom rows, an
  // editor), is under the middle of a cell: a click there reaches the grid.
  bool GridItselfAt(const fw::TRect& rect) const {
    const POINT middle{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    return ChildWindowFromPointEx(grid_->Handle(), middle, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED) == grid_->Handle();
  }

  // The middle of a shown normal cell outside every merged area, other than the cells given (display column,
  // row); false when there is none.
  bool OtherCellPoint(int share, const std::vector<fw::TGridCoord>& avoid, fw::TPoint& point) {
    std::vector<fw::TGridCoord> cells;
    for (int r = model_.FirstNormal(); r < std::min(model_.EndNormal(), grid_->RowCount()); ++r) {
      for (int c = grid_->FixedCols(); c < grid_->ColCount(); ++c) {
        const fw::TGridCoord cell{c, r};
        if (std::find(avoid.begin(), avoid.end(), cell) != avoid.end()) continue;
        const int real = model_.RealCol(c);
        if (real < 0 || grid_->IsMergedCell(real, r) || grid_->HasCheckBox(real, r)) continue;
        const fw::TRect rect = grid_->CellRect(c, r);
        if (rect.Right - rect.Left > 6 && rect.Bottom - rect.Top > 6 && rect.Right <= grid_->ClientWidth() &&
            rect.Bottom <= grid_->ClientHeight() && GridItselfAt(rect))
          cells.push_back(cell);
      }
    }
    if (cells.empty()) return false;
    const fw::TGridCoord cell = cells[static_cast<size_t>(Pick(share, static_cast<int>(cells.size())))];
    const fw::TRect rect = grid_->CellRect(cell.X, cell.Y);
    point = fw::TPoint{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    return true;
  }

  // The edit of the form beside the grid, made on first use.
  fw::TEdit* OutsideEdit() {
    if (outside_ == nullptr) {
      outside_ = fw::Create<fw::TEdit>(form_);
      outside_->SetParent(form_);
      outside_->SetBounds(8, kGridHeight + 12, 120, 18);
    }
    return outside_;
  }

  // The focus goes to an edit of the form beside the grid.
  void FocusOutsideGrid() {
    OutsideEdit();
    Caller([this] { outside_->SetFocus(); });
    Settle();
  }

  // ---- The grid drop-down on the form -------------------------------------------------------------------------
  // A grid drop-down beside the grid, used again and again as a user uses it (PickerUse): a click into its
  // edit, then the text typed over (Home, Shift+End, the characters) or the list opened by F4 and moved in by
  // Down and Up, then left by Enter, Escape, Tab, Shift+Tab or a click on the edit beside it. After each use its
  // value is what the user meant (scenario_picker_intent.h) and names the row its text shows, or none; its
  // list is closed. The focus then goes back to the grid, as the program gives it.
  static constexpr const char* kPickerRows[][2] = {
      {"Cherry", "red"}, {"Apple", "green"}, {"Banana", "yellow"}, {"Date", "brown"}, {"Apricot", "orange"}};
  static constexpr const char* kPickerWaysIn[] = {"typed over", "opened by F4"};
  static constexpr const char* kPickerWaysOut[] = {"Enter", "Escape", "Tab", "Shift+Tab", "a click away"};

  static std::vector<std::string> PickerLookupTexts() {
    std::vector<std::string> texts;
    for (const auto& row : kPickerRows) texts.emplace_back(row[0]);
    return texts;
  }

  TVxGridDropDown* Picker() {
    if (picker_ != nullptr) return picker_;
    picker_ = fw::Create<TVxGridDropDown>(form_);
    picker_->SetParent(form_);
    picker_->SetBounds(140, kGridHeight + 12, 160, 21);
    picker_->Columns()->Add()->SetHeader("Fruit");
    picker_->Columns()->Add()->SetHeader("Colour");
    picker_->BeginUpdate();
    for (const auto& row : kPickerRows) {
      TDropDownItem* item = picker_->Items()->Add();
      item->Text()->Add(row[0]);
      item->Text()->Add(row[1]);
    }
    picker_->EndUpdate();
    Settle();
    return picker_;
  }

  // A press and release of the left button at a point of a window's client area, through the queue.
  void ClickWindow(HWND window, int x, int y) {
    editChanges_.BeginInput(EditChangeChecks::Input::Mouse);
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Settle();
    editChanges_.EndInput("a click");
  }

  void DoPickerUse(const Action& action) {
    TVxGridDropDown* picker = Picker();
    const int in = std::abs(action.a) % 2, out = std::abs(action.c) % 5, moves = std::abs(action.b) % 6 - 2;
    PickerIntent intent(PickerLookupTexts());
    const PickerValue held{picker->Text(), picker->ItemIndex()};
    intent.Start(held);
    bool told = true;
    std::string use = kPickerWaysIn[in];
    RECT client{};
    GetClientRect(picker->Handle(), &client);
    ClickWindow(picker->Handle(), 4, client.bottom / 2);
    if (GetFocus() != picker->Handle()) throw CheckFailed{"a click into the grid drop-down's edit left it without the focus"};
    if (in == 0) {
      PressKey(VK_HOME, false, false);
      PressKey(VK_END, true, false);
      DWORD from = 0, to = 0;
      SendMessageA(picker->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
      told = from == 0 && to == static_cast<DWORD>(GetWindowTextLengthA(picker->Handle()));
      for (char ch : action.text) {
        const SHORT scan = VkKeyScanA(ch);
        if (scan != -1) PressKey(static_cast<WORD>(scan & 0xFF), (scan & 0x100) != 0, false);
      }
      intent.Type(action.text);
      use += " with \"" + action.text + "\"";
    } else {
      PressKey(VK_F4, false, false);
      if (!picker->DroppedDown()) throw CheckFailed{"F4 in the grid drop-down's edit opened no list"};
      const PickerValue opened{picker->Text(), picker->ItemIndex()};
      if (!(opened == held))
        throw CheckFailed{"the grid drop-down's list opened on " + DescribePickerValue(opened) + " where the value was " +
                          DescribePickerValue(held)};
      intent.Open();
      for (int m = 0; m < std::abs(moves); ++m) {
        PressKey(moves > 0 ? VK_DOWN : VK_UP, false, false);
        intent.Move(moves > 0 ? 1 : -1);
      }
      if (moves != 0) use += std::string(", ") + std::to_string(std::abs(moves)) + (moves > 0 ? " x Down" : " x Up");
    }
    use += std::string(", left by ") + kPickerWaysOut[out];
    switch (out) {
      case 0: PressKey(VK_RETURN, false, false); break;
      case 1: PressKey(VK_ESCAPE, false, false); break;
      case 2: PressKey(VK_TAB, false, false); break;
      case 3: PressKey(VK_TAB, true, false); break;
      default: {
        // The press activates the form, which takes the activation from an open list.
        SetForegroundWindow(form_->Handle());
        SetActiveWindow(form_->Handle());
        ClickWindow(OutsideEdit()->Handle(), 4, 4);
        break;
      }
    }
    if (in == 1) intent.Close(out == 1);
    // Escape in the edit with no list open is not told: what it gives back is the edit's own.
    if (in == 0 && out == 1) told = false;
    Settle();
    const std::string what = "the grid drop-down holding " + DescribePickerValue(held) +
                             (pickerLastWay_.empty() ? "" : " (left by " + pickerLastWay_ + " before)") + ", " + use;
    const PickerValue now{picker->Text(), picker->ItemIndex()};
    if (picker->DroppedDown()) throw CheckFailed{what + ": its list is still open, on " + DescribePickerValue(now)};
    if (const std::string wrong = intent.Inconsistency(now); !wrong.empty()) throw CheckFailed{what + ": " + wrong};
    if (told && intent.Expected()) ++intentsChecked_;
    if (const std::optional<PickerValue> meant = intent.Expected(); told && meant && !(*meant == now)) {
      throw CheckFailed{what + ": it holds " + DescribePickerValue(now) + " where the user meant " +
                        DescribePickerValue(*meant)};
    }
    reached_.insert(std::string("grid drop-down ") + kPickerWaysIn[in] + " and left by " + kPickerWaysOut[out] +
                    (pickerLastWay_.empty() ? ", first use" : ", after " + pickerLastWay_));
    pickerLastWay_ = std::string(kPickerWaysIn[in]) + " and " + kPickerWaysOut[out];
    Caller([this] { grid_->SetFocus(); });
    Settle();
  }

  void DoEditAt(const Action& action, Allowance& allow) {
    cycle_ = EditCycle{};
    const int firstCol = grid_->FixedCols(), cols = grid_->ColCount() - firstCol;
    const int firstRow = model_.FirstNormal(), rows = model_.EndNormal() - firstRow;
    if (cols <= 0 || rows <= 0) return;
    const int col = firstCol + Pick(action.a, cols), row = firstRow + Pick(action.b, rows);
    AddCurrentCells(allow);
    Caller([this] { grid_->SetFocus(); });
    Caller([&] { grid_->SetCol(col); });
    Caller([&] { grid_->SetRow(row); });
    Settle();
    AddCurrentCells(allow);
    if (grid_->Col() != col || grid_->Row() != row || grid_->Editing()) return;
    const int realCol = model_.RealCol(col);
    // The program gives the column the kind of editor the cycles are about, once the action is checked: an edit
    // that the move ended wrote back under the kind it was opened with.
    if (action.d > 0 && realCol >= 0 && realCol < static_cast<int>(columnEditors_.size()))
      kindGivenAfterCheck_ = {realCol, std::min(action.d, EditorKindCount()) - 1};
    if (realCol < 0 || realCol == model_.keyCol || grid_->IsMergedCell(realCol, row) ||
        grid_->HasCheckBox(realCol, row) || grid_->RowIsNode(row) || KeyOf(row).empty())
      return;
    if (action.c % 2 == 1 || action.c == 2 || action.c == 6) {
      // The kind the cycle opens: the one the program gives the column, else the column's.
      const int kindIndex = kindGivenAfterCheck_ ? kindGivenAfterCheck_->second : columnEditors_[static_cast<size_t>(realCol)];
      const TEditorType kind = ScenarioKindAt(kindIndex);
      const std::string text = action.c % 2 == 1 ? std::string() : CycleSampleText(kind, action.c);
      Caller([&] { WriteCellAsProgram(*grid_, realCol, row, text); });
      changeEvents_.ProgramWrote(realCol, row, text);
      model_.rows[static_cast<size_t>(model_.ShownIndex(row))].texts[static_cast<size_t>(realCol)] = text;
    }
    cycle_.armed = true;
    cycle_.key = KeyOf(row);
    cycle_.realCol = realCol;
  }

  // The edited row is told by the grid's own key cell: the model's rows follow an action only once it is checked,
  // and a press inside the action may have changed which rows show (a pick in a filter list left open over the
  // cells hides rows, and the row under the cycle's cell is another).
  bool CycleCellEdited(const EditCycle& cycle) const {
    const fw::TPoint edited = EditedBase();
    return edited.Y >= 0 && edited.X == cycle.realCol &&
           Unmarked(grid_->GetRawCellText(model_.keyCol, edited.Y)) == cycle.key;
  }

  void DoEditOpen(const Action& action, Allowance& allow) {
    const auto in = static_cast<WayIn>(std::clamp(action.a, 0, static_cast<int>(WayIn::Count) - 1));
    // An editor the cycle opened already is still open on its cell: the program's opening leaves it as it is
    // and a typed character goes on into it, so the cycle's typing goes on from what was typed before.
    const EditCycle earlier = cycle_;
    const bool wasOpen = earlier.open && grid_->Editing() && CycleCellEdited(earlier);
    const CellText before = CurrentCellText();
    const int realCol = model_.RealCol(grid_->Col());
    const TEditorType kind = realCol >= 0 && realCol < static_cast<int>(columnEditors_.size())
                                 ? ScenarioKindAt(columnEditors_[static_cast<size_t>(realCol)])
                                 : edNormal;
    const TypedForm form = TypedFormOf(kind);
    const std::string text = form.typed;
    const bool typing = action.b % 2 == 1;
    const int raisedBefore = raisedThrown_;
    std::string typed, rest = typing ? text : "";
    switch (in) {
      case WayIn::F2:
        DoKey(KeyAction(VK_F2, false), allow);
        break;
      case WayIn::TypedChar:
        DoType(text.substr(0, 1), allow);
        if (form.openingCharKept) typed = text.substr(0, 1);
        rest = typing ? text.substr(1) : "";
        break;
      case WayIn::DoubleClick: {
        const fw::TRect cell = grid_->CellRect(grid_->Col(), grid_->Row());
        if (cell.Right - cell.Left > 4 && cell.Bottom - cell.Top > 4)
          ClickPoint(fw::TPoint{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}, 2, allow);
        break;
      }
      default:
        AddCurrentCells(allow);
        Caller([this] { grid_->ShowEditor(); });
        Settle();
        UseTypedRule(allow);
        break;
    }
    EditCycle& cycle = cycle_;
    cycle.open = cycle.armed && CycleCellEdited(cycle) && grid_->EditPart().CurrentEditor() == kind && before.key == cycle.key &&
                 before.realCol == cycle.realCol;
    cycle.kind = kind;
    cycle.in = in;
    cycle.untold = wasOpen && earlier.untold;
    // An editor open already goes on with what the user meant there; a new one shows what the cell held.
    cycle.intent = wasOpen ? earlier.intent
                   : cycle.open && raisedThrown_ == raisedBefore
                       ? OpeningIntent(kind, in, before.text, text.empty() ? '\0' : text[0], form.openingCharKept)
                       : EditIntent{};
    if (wasOpen && in == WayIn::TypedChar && form.openingCharKept && !text.empty()) cycle.intent.Type(text[0]);
    // A double click on an open text editor selects the word under the pointer, as the editor shows it (where the
    // text falls in the editor is not followed): what is typed next replaces that word.
    if (wasOpen && in == WayIn::DoubleClick) {
      const HWND editor = FocusedEditorWindow();
      DWORD start = 0, end = 0;
      if (editor != nullptr) {
        SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      }
      cycle.intent = editor != nullptr ? cycle.intent : EditIntent{};
      cycle.intent.Select(start, end);
    }
    // What a failed check names as the text the editor opened on.
    cycle.before = before.text;
    const std::string opening = std::string("opened by ") + kWayInNames[static_cast<int>(in)];
    if (!wasOpen) CheckIntentShown(cycle, opening);
    if (grid_->Editing() && !rest.empty()) {
      DoType(rest, allow);
      typed += rest;
      for (char ch : rest) cycle.intent.Type(ch);
    }
    cycle.open = cycle.open && CycleCellEdited(cycle) && raisedThrown_ == raisedBefore;
    cycle.typed = typed;
    cycle.raised = raisedThrown_;
    if (!rest.empty()) CheckIntentShown(cycle, opening + ", \"" + rest + "\" typed");
    if (!wasOpen) return;
    // F2 and a double click on an open editor are the editor's own keys and clicks: not followed.
    const bool goesOn = (in == WayIn::Program || in == WayIn::TypedChar) && earlier.kind == kind;
    cycle.open = cycle.open && goesOn;
    cycle.before = earlier.before;
    cycle.typed = earlier.typed + typed;
  }

  // ---- What the user meant --------------------------------------------------------------------------------
  // What an 8-bit editor shows of a cell's text: the characters of a stored 16-bit text ("|\\" and their
  // bytes) where the system's code page holds them all unchanged (no NUL among them, nor a text that would read
  // as a stored one again), else the text as it is.
  static std::wstring EightBitEditorShows(const std::string& cellText) {
    const std::wstring stored(cellText.begin(), cellText.end());
    if (cellText.rfind("|\\", 0) != 0) return stored;
    std::wstring characters;
    DecodeUnicodeText(cellText, characters);
    const int wideLength = static_cast<int>(characters.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, characters.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(std::max(0, length)), '\0');
    WideCharToMultiByte(CP_ACP, 0, characters.data(), wideLength, narrow.data(), length, nullptr, nullptr);
    std::wstring back(narrow.size(), L'\0');
    back.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()),
                                                        back.data(), static_cast<int>(back.size()))));
    const bool held = back == characters && narrow.find('\0') == std::string::npos && narrow.rfind("|\\", 0) != 0;
    return held ? characters : stored;
  }

  // The intent of an editor just opened: a date or time picker shows the cell's value with its first field chosen; a
  // text editor shows the cell's text with what the user sees selected, or, opened by a character typed on the
  // cell, that character in place of the text (the grid's own text editor; the others' typed opening is not
  // told).
  EditIntent OpeningIntent(TEditorType kind, WayIn in, const std::string& cellText, char typedChar, bool charKept) {
    switch (EditIntent::ModelOf(kind)) {
      case EditIntent::Model::Date:
      case EditIntent::Model::Time: {
        EditIntent intent = EditIntent::ModelOf(kind) == EditIntent::Model::Date ? EditIntent::OfDate(cellText)
                                                                                : EditIntent::OfTime(cellText);
        if (in == WayIn::TypedChar && charKept) intent.Type(typedChar);
        return intent;
      }
      case EditIntent::Model::Text: {
        std::wstring shown;
        if (EditIntent::WideKind(kind)) {
          DecodeUnicodeText(cellText, shown);
        } else {
          shown = EightBitEditorShows(cellText);
        }
        if (in == WayIn::TypedChar) {
          if (!EditorKind(kind).textEditor || !charKept) return EditIntent{};
          // The character takes the place of the cell's whole text: keys that take it away again leave an empty
          // text, which is a change of the cell's.
          EditIntent intent = EditIntent::OfText(kind, shown, 0, shown.size());
          intent.Type(typedChar);
          return intent;
        }
        const HWND editor = FocusedEditorWindow();
        if (editor == nullptr) return EditIntent{};
        DWORD from = 0, to = 0;
        SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return EditIntent::OfText(kind, shown, from, to);
      }
      case EditIntent::Model::None:
        break;
    }
    return EditIntent{};
  }

  // The window of the grid's open editor that has the focus; nullptr when the focus is elsewhere.
  HWND FocusedEditorWindow() const {
    const HWND focus = GetFocus();
    return grid_->Editing() && focus != nullptr && IsChild(grid_->Handle(), focus) ? focus : nullptr;
  }

  // The open editor of the cycle shows what the user meant: the text, or the date.
  void CheckIntentShown(const EditCycle& cycle, const std::string& how) {
    if (!cycle.open || !cycle.intent.Known() || !CycleCellEdited(cycle) || raisedThrown_ != cycle.raised) return;
    const HWND editor = FocusedEditorWindow();
    if (editor == nullptr) return;
    const std::string what = std::string("the editor of kind ") + EditorKind(cycle.kind).storedName + " on \"" +
                             cycle.before + "\", " + how +
                             (cycle.intent.Keys().empty() ? "" : " (keys " + cycle.intent.Keys() + ")");
    ++intentsChecked_;
    if (cycle.intent.ModelKind() == EditIntent::Model::Date) {
      SYSTEMTIME shown{};
      if (SendMessageW(editor, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) != GDT_VALID) return;
      fw::TDateTime date = 0;
      if (!fw::TryEncodeDate(shown.wYear, shown.wMonth, shown.wDay, date)) return;
      if (static_cast<int>(date) != cycle.intent.DateDays()) {
        throw CheckFailed{what + ": the picker shows " + fw::FormatDateTime("ddddd", date) + " where the keys meant " +
                          fw::FormatDateTime("ddddd", cycle.intent.DateDays())};
      }
      return;
    }
    if (cycle.intent.ModelKind() == EditIntent::Model::Time) {
      SYSTEMTIME shown{};
      if (SendMessageW(editor, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) != GDT_VALID) return;
      if (shown.wHour != cycle.intent.Hour() || shown.wMinute != cycle.intent.Minute() ||
          shown.wSecond != cycle.intent.Second()) {
        throw CheckFailed{what + ": the picker shows " +
                          fw::FormatDateTime("tt", fw::EncodeTime(shown.wHour, shown.wMinute, shown.wSecond, 0)) +
                          " where the keys meant " + cycle.intent.Stored(std::string())};
      }
      return;
    }
    const int length = GetWindowTextLengthW(editor);
    std::wstring shown(static_cast<size_t>(std::max(0, length)) + 1, L'\0');
    shown.resize(static_cast<size_t>(GetWindowTextW(editor, shown.data(), length + 1)));
    if (shown != cycle.intent.Text()) {
      throw CheckFailed{what + ": the editor shows \"" + NarrowForMessage(shown) + "\" where the keys meant \"" +
                        NarrowForMessage(cycle.intent.Text()) + "\""};
    }
  }

  // Keys inside the cycle's open editor, one by one as a user presses them. A key that leaves the editor is the
  // cycle's way out: what the user meant is stored (the cell holds it).
  void DoEditKeys(const Action& action, Allowance& allow) {
    EditCycle& cycle = cycle_;
    for (const char token : action.text) {
      if (!cycle.open || !grid_->Editing() || !CycleCellEdited(cycle) || raisedThrown_ != cycle.raised) return;
      const WORD key = EditKeyOfToken(token);
      if (key != 0) {
        DoKey(KeyAction(key, false), allow);
      } else {
        DoType(std::string(1, token), allow);
        cycle.typed += token;
      }
      const KeyEnd end = key != 0 ? editorKeyEnd_ : KeyEnd::NotTold;
      if (raisedThrown_ != cycle.raised || end == KeyEnd::Unknown) {
        cycle.open = false;
        return;
      }
      if (key != 0) {
        cycle.intent.Key(key);
      } else {
        cycle.intent.Type(token);
      }
      if (!cycle.intent.Known()) cycle.untold = true;
      if (end == KeyEnd::Ended || !CycleCellEdited(cycle)) {
        // The key left the editor: it stores what the user meant.
        cycle.open = false;
        CheckCycleCell(cycle, WayOut::Enter, "left by the key " + std::string(1, token) + " inside it");
        return;
      }
      CheckIntentShown(cycle, std::string("opened by ") + kWayInNames[static_cast<int>(cycle.in)]);
    }
  }

  void DoEditLeave(const Action& action, Allowance& allow) {
    const auto way = static_cast<WayOut>(std::clamp(action.a, 0, static_cast<int>(WayOut::Count) - 1));
    EditCycle cycle = cycle_;
    cycle_.open = false;
    const bool tracked = cycle.open && CycleCellEdited(cycle) && raisedThrown_ == cycle.raised;
    // Enter in a multi-line editor does not leave it: it types a line break, which a later way out stores.
    if (way == WayOut::Enter && EditorHasFocus() && EnterTypesLineBreak(grid_->EditPart().CurrentEditor()))
      cycle.typed += "\r\n";
    const fw::TGridCoord left{grid_->Col(), grid_->Row()};
    switch (way) {
      case WayOut::Enter:
        DoKey(KeyAction(VK_RETURN, false), allow);
        break;
      case WayOut::Tab:
      case WayOut::ShiftTab:
        DoKey(KeyAction(VK_TAB, way == WayOut::ShiftTab), allow);
        break;
      case WayOut::Escape:
        DoKey(KeyAction(VK_ESCAPE, false), allow);
        break;
      case WayOut::Click: {
        fw::TPoint point;
        if (!OtherCellPoint(action.b, {left}, point)) {
          // No other cell to click: the editor was not left, and the cycle goes on as it was.
          cycle_ = cycle;
          Trace("edit cycle not left: no other cell to click");
          return;
        }
        ClickPoint(point, 0, allow);
        break;
      }
      default:
        AddCurrentCells(allow);
        FocusOutsideGrid();
        UseTypedRule(allow);
        break;
    }
    Trace(std::string("edit cycle ") + (tracked ? "followed" : "not followed") + (cycle.armed ? "" : ", no cell") +
          (cycle.open ? "" : ", no editor open of the column's kind"));
    if (!tracked) return;
    const std::string how = std::string("left by ") + kWayOutNames[static_cast<int>(way)];
    bool checked = false;
    if (raisedThrown_ == cycle.raised && !CycleCellEdited(cycle)) {
      CheckCycleCell(cycle, way, how);
      checked = true;
    }
    // A write-back that comes late: a click on a third cell.
    fw::TPoint third;
    if (OtherCellPoint(action.c, {left, fw::TGridCoord{grid_->Col(), grid_->Row()}}, third)) {
      ClickPoint(third, 0, allow);
      if (raisedThrown_ == cycle.raised && !CycleCellEdited(cycle)) {
        CheckCycleCell(cycle, way, how + ", then a click on a third cell");
        checked = true;
      }
    }
    if (!checked) return;
    reached_.insert(EditCycleReachName(cycle.kind, cycle.in, way));
    const std::string name = EditorKind(cycle.kind).storedName;
    if (const auto last = lastLeft_.find(cycle.kind); last != lastLeft_.end()) {
      reached_.insert("editor " + name + " opened again after " + kWayOutNames[static_cast<int>(last->second)] +
                      (cycle.typed.empty() ? ", left unchanged" : ", typed into and left"));
    }
    lastLeft_[cycle.kind] = way;
  }

  void CheckCycleCell(const EditCycle& cycle, WayOut way, const std::string& how) {
    const std::optional<std::string> now = CellOfRow(cycle.key, cycle.realCol);
    if (!now) return;
    const std::string what = std::string("the editor of kind ") + EditorKind(cycle.kind).storedName +
                             " on (row " + cycle.key + ", column " + std::to_string(cycle.realCol) + "), opened by " +
                             kWayInNames[static_cast<int>(cycle.in)] +
                             (cycle.intent.Keys().empty() ? "" : ", keys " + cycle.intent.Keys());
    // A way out that stores leaves the cell holding what the user meant, where the keys tell it.
    if (way != WayOut::Escape && cycle.intent.Known()) {
      ++intentsChecked_;
      reached_.insert(std::string("what the keys meant stored by the editor ") + EditorKind(cycle.kind).storedName +
                      (cycle.intent.Changed() ? ", changed" : ", unchanged"));
      if (!cycle.intent.Holds(cycle.before, *now)) {
        throw CheckFailed{what + ", " + how + ": the cell went from \"" + cycle.before + "\" to \"" + *now +
                          "\" where the keys meant \"" + cycle.intent.Stored(cycle.before) + "\""};
      }
      return;
    }
    if (way != WayOut::Escape && cycle.untold) return;
    if (way == WayOut::Escape || cycle.typed.empty()) {
      if (*now != cycle.before) {
        throw CheckFailed{what + (cycle.typed.empty() ? ", nothing typed, " : ", \"" + cycle.typed + "\" typed, ") + how +
                          ": the cell went from \"" + cycle.before + "\" to \"" + *now + "\""};
      }
      return;
    }
    if (!cycle.before.empty()) return;
    const TypedForm form = TypedFormOf(cycle.kind);
    if (form.form == StoredForm::NotTyped) return;
    if (form.form == StoredForm::Consistent) {
      if (now->empty()) throw CheckFailed{what + ", \"" + cycle.typed + "\" typed, " + how + ": the cell is empty"};
      const auto [stored, first] =
          storedForms_.try_emplace({cycle.kind, cycle.typed, cycle.in == WayIn::TypedChar}, *now);
      if (!first && stored->second != *now) {
        throw CheckFailed{what + ", \"" + cycle.typed + "\" typed, " + how + ": the cell holds \"" + *now +
                          "\", where the same typing left another way stored \"" + stored->second + "\""};
      }
      return;
    }
    if (!StoredAsTyped(form.form, cycle.typed, *now))
      throw CheckFailed{what + ", \"" + cycle.typed + "\" typed, " + how + ": the cell holds \"" + *now + "\""};
  }

  // ---- The states reached ---------------------------------------------------------------------------------
  struct ViewLevelState {
    bool filter = false;
    int contracted = 0;
    bool grouped = false;
    int hiddenRows = 0;
  };

  ViewLevelState ViewLevelsNow() {
    ViewLevelState state;
    state.filter = grid_->FilterActive();
    for (int d = 0; d < grid_->RowCount(); ++d) state.contracted += grid_->RowIsNode(d) && grid_->IsNodeContracted(d);
    state.grouped = testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0;
    state.hiddenRows = grid_->NumHiddenRows();
    return state;
  }

  // An action that leaves every row of a grouped grid under its group header, with the header's text: the
  // column operations, node operations, program settings, a cell block read back in its place and the edit
  // cycles' moves of the current cell.
  static bool KeepsGroupRows(const Action& action) {
    switch (action.kind) {
      case Act::Contract: case Act::Expand: case Act::ContractAll: case Act::ExpandAll: case Act::NodeClick:
      case Act::Option: case Act::Raise: case Act::ScrollBars: case Act::BorderStyle: case Act::Select:
      case Act::Wheel: case Act::UnGroup: case Act::Group: case Act::EditAt: case Act::EditOpen: case Act::EditLeave:
      case Act::EditKeys: case Act::BinStream: case Act::PickerUse:
        return true;
      default:
        return IsColumnOperation(action);
    }
  }

  static bool IsColumnOperation(const Action& action) {
    switch (action.kind) {
      case Act::MoveColumn: case Act::HideColumn: case Act::UnhideColumn: case Act::UnhideAll: case Act::InsertCols:
      case Act::RemoveCols: case Act::SizeColumn: case Act::BorderDrag:
        return true;
      case Act::FixedDrag:
        return action.c == 2;
      default:
        return false;
    }
  }

  // The view levels on, in the order they went on; one undone while a later one stays on is a state reached.
  void FollowViewLevels(const Action& action, const ViewLevelState& before) {
    const ViewLevelState now = ViewLevelsNow();
    const auto on = [this](const std::string& level) { levels_.push_back(level); };
    const auto off = [this](const std::string& level) {
      const auto found = std::find(levels_.rbegin(), levels_.rend(), level);
      if (found == levels_.rend()) return;
      const auto at = std::next(found).base();
      if (at + 1 != levels_.end()) reached_.insert("view level \"" + level + "\" undone under \"" + levels_.back() + "\"");
      levels_.erase(at);
    };
    const std::string node = "a contracted node", allNodes = "every node contracted";
    switch (action.kind) {
      case Act::HideRows:
        if (now.hiddenRows > before.hiddenRows) on("hidden rows");
        break;
      case Act::UnhideRows:
        if (now.hiddenRows < before.hiddenRows) off("hidden rows");
        break;
      case Act::Contract:
      case Act::Expand:
      case Act::NodeClick:
        if (now.contracted > before.contracted) on(node);
        if (now.contracted < before.contracted) off(node);
        break;
      case Act::ContractAll:
        levels_.erase(std::remove(levels_.begin(), levels_.end(), node), levels_.end());
        if (now.contracted > 0 && std::find(levels_.begin(), levels_.end(), allNodes) == levels_.end()) on(allNodes);
        break;
      case Act::ExpandAll:
        off(allNodes);
        while (std::find(levels_.begin(), levels_.end(), node) != levels_.end()) off(node);
        break;
      case Act::Sort:
        if (std::find(levels_.begin(), levels_.end(), "sort") == levels_.end()) on("sort");
        break;
      case Act::UnSort:
        off("sort");
        break;
      default:
        break;
    }
    if (!before.filter && now.filter) on("filter");
    if (before.filter && !now.filter) off("filter");
    if (!before.grouped && now.grouped) on("grouping");
    if (before.grouped && !now.grouped) off("grouping");
  }

  std::vector<std::string> RowOrder() const {
    std::vector<std::string> keys;
    for (const ModelRow& row : model_.rows) keys.push_back(row.key);
    return keys;
  }

  // The rows of an order that have keys: a grouping's header rows have none.
  static std::vector<std::string> KeyedRows(std::vector<std::string> keys) {
    keys.erase(std::remove(keys.begin(), keys.end(), std::string()), keys.end());
    return keys;
  }

  // Every node that reads contracted shows none of its rows, but for rows the program hid itself and showed
  // again with UnhideRows (the block it names comes back, whatever node it lies in). A sort or a row move of the
  // program's or the user's among nodes moves the node rows apart from their rows (the plain sort sorts every
  // normal row, nodes regardless): their marks tell nothing more until the nodes are gone.
  void CheckNodeMarks(std::ostringstream& problem) {
    std::set<std::string> shownKeys;
    for (int d = 0; d < grid_->RowCount(); ++d) shownKeys.insert(KeyOf(d));
    // A row hidden again since is the node's or a level's once more.
    for (auto it = shownAgainByProgram_.begin(); it != shownAgainByProgram_.end();)
      it = shownKeys.count(*it) != 0 ? std::next(it) : shownAgainByProgram_.erase(it);
    if (grid_->NodeCount() == 0) {
      nodesMovedApart_ = false;
      return;
    }
    const Act act = current_ != nullptr ? current_->kind : Act::Count;
    if (nodesAtActionStart_ && act != Act::Group && act != Act::UnGroup && RowOrder() != orderAtActionStart_)
      nodesMovedApart_ = true;
    // Grouping sorts first with the plain sort: when that moved the rows it found, the nodes it found are apart
    // from their rows as after any plain sort (its own header rows aside).
    if (nodesAtActionStart_ && act == Act::Group && KeyedRows(RowOrder()) != KeyedRows(orderAtActionStart_))
      nodesMovedApart_ = true;
    if (nodesMovedApart_) return;
    for (int d = grid_->FixedRows(); d + 1 < grid_->RowCount(); ++d) {
      if (!grid_->RowIsNode(d) || !grid_->IsNodeContracted(d)) continue;
      const int span = grid_->NodeSpanOf(d);
      const int real = grid_->RealRowIndex(d), next = grid_->RealRowIndex(d + 1);
      if (shownAgainByProgram_.count(KeyOf(d + 1)) != 0) continue;
      if (span > 1 && next > real && next < real + span) {
        problem << "the node of display row " << d << " (real row " << real << ", span " << span
                << ") reads contracted while its real row " << next << " is shown";
        return;
      }
    }
  }

  // ---- UnSort ---------------------------------------------------------------------------------------------
  // UnSort puts every row that was there at the first sort since the last UnSort back in the order it had then,
  // hidden rows among them, whatever was hidden, shown, filtered, contracted, inserted, removed or moved since;
  // rows inserted since come somewhere among them. A sort on the header by any action is one too (OnClickSort
  // tells it, also where no row moved). A sort a handler stopped before its rows stood is none (FollowProgramSort).
  // Judged while the scenario knows when the grid sorted: a grouping, a load, a paste, a raising handler or a
  // change of order by the mouse other than a header sort may sort or unsort unseen, and the next UnSort starts
  // afresh.
  void FollowSortState(const Action& action) {
    switch (action.kind) {
      case Act::Sort:
        // DoSort tells whether the sort took place.
        break;
      case Act::Group: case Act::UnGroup: case Act::CsvLoad: case Act::TextStream:
      case Act::BinStream: case Act::CopyPaste: case Act::Option:
        sortKnown_ = false;
        orderBeforeSort_.reset();
        break;
      case Act::Raise:
        raiseArmed_ = true;
        break;
      case Act::UnSort:
        break;
      default:
        if (orderBeforeSort_ && KnownRowChange(action.kind)) rowsChangedSinceSort_ = true;
        break;
    }
  }

  static bool KnownRowChange(Act act) {
    switch (act) {
      case Act::Sort: case Act::UnSort: case Act::MoveRow: case Act::InsertRows: case Act::RemoveRows:
      case Act::HideRows: case Act::UnhideRows: case Act::FilterOn: case Act::FilterOff: case Act::AddNode:
      case Act::Contract: case Act::Expand: case Act::ContractAll: case Act::ExpandAll: case Act::NodeClick:
        return true;
      default:
        return false;
    }
  }

  // After a program's sort, checked (stopped: a handler raised in it). A handler that stops a sort while it compares
  // (the format) or before (the open editor's validation) leaves every row where it was and no sort behind:
  // UnSort then goes back no further than the order a later row move leaves. A sort that moved rows stood, a
  // handler raising only after its rows were in place. Where no row moved and another handler raised, the
  // scenario cannot tell which it was.
  void FollowProgramSort(bool stopped) {
    const bool moved = KeyedRows(RowOrder()) != KeyedRows(orderAtActionStart_);
    const auto raiser = static_cast<RaisingHandler>(s_.raiseIn);
    const bool stoppedBeforeRowsStood =
        raisedNow_.empty() && (raiser == RaisingHandler::GetFormat || raiser == RaisingHandler::CellValidate);
    if (!stopped || moved) {
      if (sortKnown_ && !orderBeforeSort_) orderBeforeSort_ = KeyedRows(orderAtActionStart_);
    } else if (!stoppedBeforeRowsStood) {
      sortKnown_ = false;
      orderBeforeSort_.reset();
    }
  }

  void CheckUnsortOrder(std::ostringstream& problem) {
    const Act act = current_ != nullptr ? current_->kind : Act::Count;
    if (std::exchange(headerSorted_, false)) {
      if (sortKnown_ && !orderBeforeSort_) orderBeforeSort_ = KeyedRows(orderAtActionStart_);
    } else if (!KnownRowChange(act) && KeyedRows(RowOrder()) != KeyedRows(orderAtActionStart_)) {
      sortKnown_ = false;
      orderBeforeSort_.reset();
    }
    if (act != Act::UnSort) return;
    // An UnSort the edit's raising check stopped left the rows as they stood: the sort stands, and so does the
    // order from before it, which the next UnSort gives back.
    if (std::exchange(unsortStopped_, false)) return;
    const bool judged = sortKnown_ && !raiseArmed_;
    // Without a sort since the last UnSort the rows stay as they are.
    const std::vector<std::string> expected = orderBeforeSort_ ? *orderBeforeSort_ : KeyedRows(orderAtActionStart_);
    const bool rowsChanged = std::exchange(rowsChangedSinceSort_, false);
    sortKnown_ = true;
    orderBeforeSort_.reset();
    if (!judged) return;
    reached_.insert(rowsChanged ? "unsort after rows changed since the sort" : "unsort");
    const std::vector<std::string> now = KeyedRows(RowOrder());
    const std::set<std::string> nowKeys(now.begin(), now.end()), expectedKeys(expected.begin(), expected.end());
    std::vector<std::string> wanted, found;
    for (const std::string& key : expected)
      if (nowKeys.count(key) != 0) wanted.push_back(key);
    for (const std::string& key : now)
      if (expectedKeys.count(key) != 0) found.push_back(key);
    if (found == wanted) return;
    problem << "UnSort left the rows there at the sort in the order";
    for (const std::string& key : found) problem << " " << key;
    problem << ", not in their order before the sort:";
    for (const std::string& key : wanted) problem << " " << key;
  }

  // ---- Edits left unchanged or cancelled --------------------------------------------------------------------
  // An edit the user opens (F2, Enter, Tab, a click, typing) and ends at once by Escape, Enter, Tab or a click,
  // or ends by Escape after nothing but typing and keys inside it, leaves the cell it was opened on holding what
  // it held then: the editor writes back only a value the user changed, and a cancel writes nothing.
  struct EditSession {
    std::string rowKey;  // empty: no edit followed
    int realCol = -1;
    std::string text;    // the cell's raw text as the edit opened
    int actions = 0;     // the actions since the opening one
    bool typedOnly = true;  // the opening and every action since were typing or keys inside the editor
    bool opensUnchanged = false;  // the opening action put no value into the editor
    int raised = 0;
  };

  static bool UnchangingKey(WORD key) { return key == VK_ESCAPE || key == VK_RETURN || key == VK_TAB; }
  const ScenarioKey& KeyOfAction(const Action& action) const {
    return kScenarioKeys[static_cast<size_t>(std::clamp(action.a, 0, KeyCount() - 1))];
  }
  bool LeftClick(const Action& action) const { return action.kind == Act::Click && action.c == 0; }

  // The base cell (real column, row) an editor writes; (-1, -1) when none is edited.
  fw::TPoint EditedBase() const {
    if (!grid_->Editing()) return fw::TPoint{-1, -1};
    const TRealCell edit = grid_->EditPart().EditedCell();
    const int col = edit.Col.Index(), row = edit.Row.Index();
    if (col < 0 || row < 0 || col >= grid_->GetColCountEx() || grid_->IsHiddenColumn(col) || row >= grid_->RowCount())
      return fw::TPoint{-1, -1};
    return grid_->BaseCellOf(col, row);
  }
  // The base cell of the current cell, with its row key and raw text: what typing would open an edit of.
  struct CellText {
    std::string key;
    int realCol = -1;
    std::string text;
  };
  CellText CurrentCellText() const {
    const int col = grid_->Col(), row = grid_->Row();
    if (col < 0 || row < 0 || col >= grid_->ColCount() || row >= grid_->RowCount()) return {};
    const fw::TPoint base = grid_->BaseCellOf(grid_->DisplToRealCol(col), row);
    return {KeyOf(base.Y), base.X, grid_->GetRawCellText(base.X, base.Y)};
  }

  // The raw text of the row's cell wherever the row is, shown or hidden; nothing when there is no such row. The
  // row is found by the grid's own key cells: the model's rows follow an action only once it is checked, and a
  // click in the middle of one may contract a node.
  std::optional<std::string> CellOfRow(const std::string& key, int realCol) const {
    for (int row = 0; row < grid_->RowCount(); ++row) {
      if (Unmarked(grid_->GetRawCellText(model_.keyCol, row)) == key) return grid_->GetRawCellText(realCol, row);
    }
    for (int h = 0; h < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++h) {
      const TGridItem* item = testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(h);
      if (model_.keyCol < item->CellCount() && Unmarked(item->CellText(TRealCol{model_.keyCol})) == key)
        return realCol < item->CellCount() ? item->CellText(TRealCol{realCol}) : std::string();
    }
    return std::nullopt;
  }

  void FollowEdit(const Action& action, const CellText& before) {
    const bool keyAction = action.kind == Act::Key;
    const ScenarioKey& key = KeyOfAction(action);
    const bool typing = action.kind == Act::Type || (keyAction && !key.ctrl && key.key != VK_INSERT && key.key != VK_DELETE);
    const fw::TPoint base = EditedBase();
    const std::string rowKey = base.Y >= 0 ? KeyOf(base.Y) : std::string();
    EditSession& s = edit_;
    // A key that ended the edit in its cell may have an editor open on that cell again (a Tab or Enter with
    // nowhere to go, the advance's editor): that is a new edit, of the text the cell holds now.
    const KeyEnd keyEnd = keyAction ? editorKeyEnd_ : KeyEnd::NotTold;
    const bool inPlace = !rowKey.empty() && rowKey == before.key && base.X == before.realCol;
    const bool unknownInPlace = inPlace && keyEnd == KeyEnd::Unknown;
    if (!s.rowKey.empty()) {
      const bool sameEdit = rowKey == s.rowKey && base.X == s.realCol;
      const bool ended = !sameEdit || keyEnd == KeyEnd::Ended || unknownInPlace;
      if (!ended) {
        ++s.actions;
        s.typedOnly = s.typedOnly && typing;
        return;
      }
      const bool atOnce = s.actions == 0 && s.opensUnchanged &&
                          ((keyAction && !key.ctrl && UnchangingKey(key.key)) || LeftClick(action));
      const bool cancelled = keyAction && !key.ctrl && key.key == VK_ESCAPE && s.typedOnly;
      if ((atOnce || cancelled) && raisedThrown_ == s.raised && !unknownInPlace) {
        const std::optional<std::string> now = CellOfRow(s.rowKey, s.realCol);
        if (now) ++(cancelled ? editsCancelled_ : editsLeftUnchanged_);
        if (now && *now != s.text && s.realCol < model_.RealCols()) {
          throw CheckFailed{"after " + DescribeAction(action) + ": an edit " + (cancelled ? "cancelled" : "left unchanged") +
                            " changed the cell (row " + s.rowKey + ", column " + std::to_string(s.realCol) + ") from \"" +
                            s.text + "\" to \"" + *now + "\""};
        }
      }
      s = EditSession{};
    }
    if (rowKey.empty() || base.X < 0) return;
    // An edit opened now: of the cell as it was before the action when typing opened it (a typed character
    // goes into the cell at once).
    s.rowKey = rowKey;
    s.realCol = base.X;
    s.text = typing && before.key == rowKey && before.realCol == base.X ? before.text
                                                                        : grid_->GetRawCellText(base.X, base.Y);
    s.typedOnly = typing;
    s.opensUnchanged = (keyAction && !key.ctrl && (key.key == VK_F2 || UnchangingKey(key.key))) ||
                       (action.kind == Act::Click && (action.c == 0 || action.c == 2));
    s.raised = raisedThrown_;
    // Whether the key ended the edit it leaves the cell edited after is not known: nothing is expected of it.
    if (unknownInPlace) s.typedOnly = s.opensUnchanged = false;
  }

  bool TextEditorShown() const {
    fw::TWinControl* editor = grid_->GetInplaceEditor();
    return editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle());
  }

  // With TRELVIK_SCENARIO_TRACE set, each action's resulting state goes to standard output.
  void Trace(const std::string& what) {
    static const bool on = GetEnvironmentVariableA("TRELVIK_SCENARIO_TRACE", nullptr, 0) > 0;
    if (!on) return;
    const fw::TGridRect sel = grid_->GetSelection();
    const HWND focus = GetFocus();
    char focusClass[64] = {};
    if (focus != nullptr) GetClassNameA(focus, focusClass, sizeof focusClass);
    std::printf(
        "TRACE %s: cell (%d, %d) of %d x %d, top row %d, selection (%d, %d)-(%d, %d), editing %d mode %d kind %d, hidden rows %d, "
        "focus %p (%s, %s) grid %p%s\n",
        what.c_str(), grid_->Col(), grid_->Row(), grid_->ColCount(), grid_->RowCount(), grid_->TopRow(), sel.Left, sel.Top, sel.Right,
        sel.Bottom, grid_->Editing() ? 1 : 0, grid_->EditorMode() ? 1 : 0, static_cast<int>(grid_->EditPart().CurrentEditor()), grid_->NumHiddenRows(),
        static_cast<void*>(focus), focusClass, focus != nullptr && IsWindowVisible(focus) ? "shown" : "hidden",
        static_cast<void*>(grid_->Handle()), TextEditorShown() ? ", text editor shown" : "");
    std::string shown;
    for (int c = 0; c < grid_->ColCount(); ++c) shown += " " + std::to_string(grid_->RealColIndex(c));
    std::printf("TRACE   shown columns at real%s; %d hidden\n", shown.c_str(), grid_->NumHiddenColumns());
    for (int r = 0; r < grid_->RowCount(); ++r) {
      std::string line;
      for (int c = 0; c < grid_->ColCount() + grid_->NumHiddenColumns(); ++c) {
        line += "|" + Printable(grid_->GetRawCellText(c, r));
        if (grid_->HasCellProperties(c, r)) {
          const fw::TPoint base = grid_->BaseCellOf(c, r);
          line += "*";
          if (base.X != c || base.Y != r) line += "->" + std::to_string(base.X) + "," + std::to_string(base.Y);
        }
      }
      std::printf("TRACE   %2d %s\n", r, line.c_str());
    }
    // The hidden-row store: each entry's row index and hide level, and the key of the row it holds.
    for (int h = 0; h < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++h) {
      const TGridItem* item = testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(h);
      std::printf("TRACE   hidden %d: index %d, level %d, key %s\n", h, item->Idx(), item->Level(),
                  item->CellCount() > model_.keyCol ? item->CellText(TRealCol{model_.keyCol}).c_str() : "?");
    }
    std::fflush(stdout);
  }

  // ---- User input -----------------------------------------------------------------------------------------
  HWND FocusTarget() {
    HWND focus = GetFocus();
    if (focus != nullptr && (focus == form_->Handle() || IsChild(form_->Handle(), focus))) return focus;
    DWORD process = 0;
    if (focus != nullptr) GetWindowThreadProcessId(focus, &process);
    return focus != nullptr && process == GetCurrentProcessId() ? focus : grid_->Handle();
  }

  void SetKeys(bool shift, bool ctrl) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    shift_ = shift;
    ctrl_ = ctrl;
  }

  void PressKey(WORD key, bool shift, bool ctrl) {
    SetKeys(shift, ctrl);
    fw::ServiceDouble<SHORT(int)> held(fw::KeyState, [this](int key) -> SHORT {
      if ((key == VK_SHIFT && shift_) || (key == VK_CONTROL && ctrl_)) return static_cast<SHORT>(0x8000);
      return 0;
    });
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16;
    const bool character = !ctrl && MapVirtualKeyA(key, MAPVK_VK_TO_CHAR) != 0;
    editChanges_.BeginInput(key == VK_ESCAPE ? EditChangeChecks::Input::Escape
                            : character      ? EditChangeChecks::Input::Character
                                             : EditChangeChecks::Input::Key);
    PostMessageA(FocusTarget(), WM_KEYDOWN, key, scan | 1);
    Settle();
    PostMessageA(FocusTarget(), WM_KEYUP, key, scan | static_cast<LPARAM>(0xC0000001u));
    Settle();
    editChanges_.EndInput("the key " + std::string(shift ? "Shift+" : "") + (ctrl ? "Ctrl+" : "") + KeyName(key));
    SetKeys(false, false);
  }

  void DoKey(const Action& action, Allowance& allow) {
    const ScenarioKey& key = kScenarioKeys[static_cast<size_t>(std::clamp(action.a, 0, KeyCount() - 1))];
    editorKeyEnd_ = KeyEnd::NotTold;
    const fw::TGridRect selection = grid_->GetSelection();
    AddCurrentCells(allow);
    const bool shift = action.b != 0 && !key.ctrl;
    // A cut with disjunct row selection clears every selected row over all its real columns (the row-clear
    // operation): the model clears them too, and the rows get their keys back.
    const bool cut = (key.ctrl && key.key == 'X') || (shift && key.key == VK_DELETE);
    std::vector<int> clearedRows;
    // Only when the key reaches the grid, which is where it is sent while no window has the focus: a window
    // made again may have left the focus on the form. An edit whose editor is out of view (its cell scrolled or
    // sized away) leaves the key to the grid too.
    if (cut && grid_->MouseActions()->DisjunctRowSelect() && FocusTarget() == grid_->Handle()) {
      for (int row = grid_->FixedRows(); row < grid_->RowCount(); ++row) {
        if (grid_->GetRowSelect(row)) clearedRows.push_back(row);
      }
    }
    const std::vector<std::string> clearedKeys = KeysOf(clearedRows);
    if (key.key == VK_SPACE) typed_ += ' ';
    const bool intoEditor = EditorHasFocus();
    if (key.key == VK_RETURN && intoEditor && EnterTypesLineBreak(grid_->EditPart().CurrentEditor())) typed_ += "\r\n";
    const bool intoGrid = KeysReachGrid();
    const bool intoFilterList = FilterListHasFocus();
    const EditorKeyStart keyStart = intoEditor ? StartOfEditorKey(key.key, shift, key.ctrl) : EditorKeyStart{};
    // A cut empties a merged area's text at its base, which may lie outside the selection (in a hidden column):
    // the areas are read before the cut may free their cells' properties.
    if (cut) AddRange(allow, selection, {""});
    const bool paste = (key.ctrl && key.key == 'V') || (shift && key.key == VK_INSERT);
    if (paste) RememberBeforePaste();
    const int raisedBeforeKey = raisedThrown_;
    PressKey(key.key, shift, key.ctrl);
    if (paste) pasteStopped_ = raisedThrown_ != raisedBeforeKey;
    editorKeyEnd_ = EditorKeyEndOf(keyStart, raisedThrown_ != raisedBeforeKey,
                                   grid_->Col() != keyStart.col || grid_->Row() != keyStart.row);
    if (keyStart.checked && raisedThrown_ == raisedBeforeKey) CheckEditorKey(keyStart);
    if (key.ctrl && key.key == 'C') RememberCopy();
    // A cut whose notice or copy raised stopped before anything was cut: a cell block reports its progress, and
    // the copy's widening of the selection to a merged area moves the current cell (the row change's handler may
    // raise). The clearing empties a row's key cell too, so a stopped cut is one that left every key.
    const bool cutStopped =
        raisedNow_.count("OnClipboardCut") != 0 ||
        (raisedThrown_ != raisedBeforeKey && std::none_of(clearedRows.begin(), clearedRows.end(), [this](int row) {
          return row < grid_->RowCount() && grid_->GetRawCellText(model_.keyCol, row).empty();
        }));
    if (!cutStopped) ClearRowsByKey(clearedKeys);
    AddCurrentCells(allow);
    switch (key.key) {
      case VK_INSERT:
      case VK_TAB:
      case VK_RETURN:
      case VK_DOWN:
        allow.newRows = true;
        break;
      case VK_DELETE:
        allow.rowsMayGo = grid_->Navigation()->AllowDeleteRow();
        // Deleting the last row leaves the framework's one empty row.
        allow.newRows = grid_->Navigation()->AllowDeleteRow();
        break;
      default:
        break;
    }
    // A row inserted or deleted by key switches the filter off and on again around it: switching off the only
    // hide level brings back what node contraction hid too.
    switch (key.key) {
      case VK_INSERT:
        allow.visibilityFree = grid_->Navigation()->AllowInsertRow();
        break;
      case VK_DELETE:
        allow.visibilityFree = grid_->Navigation()->AllowDeleteRow();
        break;
      // Right and Left on a node row whose current cell is in a merged area expand and contract the node.
      case VK_LEFT:
      case VK_RIGHT:
        if (grid_->NodeCount() > 0) {
          allow.visibilityFree = true;
          allow.hiddenLevel = 0;
        }
        break;
      default:
        break;
    }
    // Enter in a filter list picks its value (with only the "(All)" entry: the column's condition goes): the
    // filter is switched off and on again, which brings back what the only hide level hid, node contraction's
    // rows included, and hides what the remaining conditions fail; a filter that was off is on afterwards.
    if (intoFilterList) {
      allow.visibilityFree = true;
      allow.hiddenLevel = model_.hideLevels;
    }
    // Ctrl+V and Shift+Insert paste.
    if (paste && intoGrid) PasteFreedoms(allow, intoEditor);
    // Undo, and Escape in an editor (the text from before the edit comes back), leave a text the cell had.
    if ((key.ctrl && key.key == 'Z') || key.key == VK_ESCAPE) undoFree_ = true;
    UseTypedRule(allow);
  }

  // ---- A key in an editor: what the grid gives it ------------------------------------------------------------
  // Every key the grid handles while a cell is edited (scenario_editor_keys.h), pressed in the editor of the
  // current cell with its list closed, is checked afterwards when nothing raised meanwhile: a key the editor
  // keeps leaves the same cell edited; one that ends the edit in place leaves the cell current and nothing
  // edited; Escape never moves the cell; a key that moves goes to the plain normal cell beside when there is
  // one (never the other way); Tab, and Enter with AdvanceOnEnter, go on to another cell where there is one,
  // and Enter in the advance's last cell with AdvanceInsert asks OnCanAddRow.
  struct EditorKeyStart {
    bool checked = false;
    char outcome = '?';
    std::string keyName;
    TEditorType kind = edNormal;
    int col = -1, row = -1, rowCount = 0;
    fw::TPoint base{-1, -1};
    bool lastCell = false;   // the advance's last cell: Enter appends a row there with AdvanceInsert
    bool otherCell = false;  // another shown normal cell may be edited: an advance has somewhere to go
    int addRowAsked = 0;
    int toCol = -1, toRow = -1;  // the plain normal cell the key moves to; -1 when there is none
    bool towardsPlain = false;   // Ctrl+Home, Ctrl+End: the cell they go to is plain
  };

  // Whether a window of the test's thread besides the form is shown: an editor's list or calendar, a pop-up.
  bool PopupShown() const {
    struct Search {
      HWND form;
      bool found;
    } search{form_->Handle(), false};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (window == s->form || !IsWindowVisible(window)) return TRUE;
          char name[64] = {};
          GetClassNameA(window, name, sizeof name);
          if (std::string(name) == "Trelvik.HintWindow" || std::string(name) == "tooltips_class32") return TRUE;
          s->found = true;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // A normal cell (display column, row) outside every merged area, where a key's move may land as it is.
  bool PlainNormalCell(int col, int row) {
    const bool floating = grid_->FloatingFooter()->Visible() && grid_->FixedFooters() == 0;
    const int endRow = grid_->RowCount() - grid_->FixedFooters() - (floating ? 1 : 0);
    if (col < grid_->FixedCols() || col >= grid_->ColCount() || row < grid_->FixedRows() || row >= endRow) return false;
    return !grid_->IsMergedCell(grid_->DisplToRealCol(col), row);
  }

  EditorKeyStart StartOfEditorKey(WORD key, bool shift, bool ctrl) {
    EditorKeyStart start;
    const int index = EditorKeyIndex(key, shift, ctrl);
    const int realCol = model_.RealCol(grid_->Col());
    if (index < 0 || realCol < 0 || realCol >= static_cast<int>(columnEditors_.size())) return start;
    // The editor of the current cell, its list closed.
    const fw::TPoint edited = EditedBase();
    const fw::TPoint current = grid_->BaseCellOf(grid_->DisplToRealCol(grid_->Col()), grid_->Row());
    if (edited.X != current.X || edited.Y != current.Y || PopupShown()) return start;
    const TNavigation* nav = grid_->Navigation();
    // The kind of the editor open (a program may have given the column another kind since it opened).
    start.kind = grid_->EditPart().CurrentEditor();
    // With AdvanceOnEnter and AdvanceAutoEdit a drop-down's navigation key opens the editor again on the cell it
    // leaves current, but no editor opens on a cell whose control the grid edits itself (a check box, radio or
    // button the program gave the cell while its editor was open): there the key ends the edit as it does
    // without the advance.
    const int realNow = grid_->GetRealCol();
    const bool ownControl = grid_->HasCheckBox(realNow, grid_->Row()) || grid_->IsRadio(realNow, grid_->Row()) ||
                            grid_->IsRadioButton(realNow, grid_->Row()) || grid_->IsButton(realNow, grid_->Row());
    start.outcome =
        EditorKeyOutcome(start.kind, index, nav->AdvanceOnEnter() && nav->AdvanceAutoEdit() && !ownControl);
    if (start.outcome == '?') return start;
    start.checked = true;
    start.keyName = std::string(shift ? "Shift+" : "") + (ctrl ? "Ctrl+" : "") + KeyName(key);
    start.col = grid_->Col();
    start.row = grid_->Row();
    start.base = current;
    start.rowCount = grid_->RowCount();
    start.addRowAsked = addRowAsked_;
    const int lastNormalRow = grid_->RowCount() - grid_->FixedFooters() - 1;
    const int lastCol = grid_->ColCount() - grid_->VisibleFixedRightCols() - 1;
    start.lastCell = start.row == lastNormalRow &&
                     grid_->ShownColumnPastArea(TDisplCol{start.col}, TDisplRow{start.row}).Index() > lastCol;
    // Another cell the advance may stop at, known from the columns' editor kinds (asking the grid would fire
    // its events, which a scenario's handler may raise in): none where nodes refuse their column. A cell that
    // a merged area covers is that area's base cell: the edited area's own cells are no other cell.
    const auto editable = [this](int real) {
      return real >= 0 && real < static_cast<int>(columnEditors_.size()) &&
             ShowsEditor(ScenarioKindAt(columnEditors_[static_cast<size_t>(real)]));
    };
    for (int c = grid_->FixedCols(); c <= lastCol && !start.otherCell; ++c) {
      const int real = model_.RealCol(c);
      if (!editable(real)) continue;
      for (int r = grid_->FixedRows(); r <= lastNormalRow; ++r) {
        const fw::TPoint base = grid_->BaseCellOf(real, r);
        if ((base.X != current.X || base.Y != current.Y) && editable(base.X)) {
          start.otherCell = true;
          break;
        }
      }
    }
    if (grid_->NodeCount() != 0) start.otherCell = false;
    // The text editor leaves by Left and Right only from the ends of its text, and by Up and Down only from
    // its first and last line.
    if (start.outcome == 'L' || start.outcome == 'R' || start.outcome == 'u' || start.outcome == 'd') {
      fw::TWinControl* editor = grid_->GetInplaceEditor();
      if (editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle()) &&
          GetFocus() == editor->Handle()) {
        DWORD from = 0, to = 0;
        SendMessageA(editor->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        const DWORD length = static_cast<DWORD>(GetWindowTextLengthA(editor->Handle()));
        if (start.outcome == 'L') start.outcome = from == 0 && to == 0 ? 'l' : 'k';
        if (start.outcome == 'R') start.outcome = from == length && to == length ? 'r' : 'k';
        if (SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0) > 1 && (start.outcome == 'u' || start.outcome == 'd'))
          start.checked = false;
      } else if (start.outcome == 'L' || start.outcome == 'R') {
        start.checked = false;
      }
    }
    // The plain cell a move lands on, in a grid where nothing else decides (nodes, whole rows selected).
    const bool plainStart = PlainNormalCell(start.col, start.row) && grid_->NodeCount() == 0 &&
                            !grid_->Options().Contains(fw::goRowSelect);
    const auto aim = [&](int col, int row) {
      if (plainStart && PlainNormalCell(col, row)) {
        start.toCol = col;
        start.toRow = row;
      }
    };
    switch (start.outcome) {
      case 'u': case 'U': aim(start.col, start.row - 1); break;
      case 'd': case 'D': aim(start.col, start.row + 1); break;
      case 'l': aim(start.col - 1, start.row); break;
      case 'r': aim(start.col + 1, start.row); break;
      case 'F':
        start.towardsPlain = plainStart && PlainNormalCell(grid_->FixedCols(), grid_->FixedRows());
        break;
      case 'E':
        start.towardsPlain = plainStart && PlainNormalCell(grid_->ColCount() - 1, grid_->RowCount() - 1);
        break;
      default:
        break;
    }
    return start;
  }

  // What a key pressed in an open editor did to its edit, as the kind's editor gives the key: kept it, ended
  // it (whether or not an editor opens on the cell again), or either (a move that may find no other cell, a
  // handler that raised on the way out, a key whose outcome the kind does not tell: typing, as before).
  enum class KeyEnd { NotTold, Kept, Ended, Unknown };
  KeyEnd EditorKeyEndOf(const EditorKeyStart& start, bool raised, bool moved) const {
    if (!start.checked) return KeyEnd::NotTold;
    if (raised) return KeyEnd::Unknown;
    switch (start.outcome) {
      case 'k':
        return KeyEnd::Kept;
      case '.':
        return KeyEnd::Ended;
      case 'n':
      case 'p':
        // A Tab with nowhere to go stores the text editor's edit and opens another on the cell, while a drop-down
        // kind keeps its edit open: which one the cell saw is not told by where the current cell is.
        return moved ? KeyEnd::Ended : KeyEnd::Unknown;
      case 'a':
        return EnterLeavesEditor(start.kind) ? KeyEnd::Ended : KeyEnd::Kept;
      default:
        return KeyEnd::Unknown;
    }
  }

  static std::string KeyName(WORD key) {
    switch (key) {
      case VK_RETURN: return "Enter";
      case VK_TAB: return "Tab";
      case VK_UP: return "Up";
      case VK_DOWN: return "Down";
      case VK_LEFT: return "Left";
      case VK_RIGHT: return "Right";
      case VK_ESCAPE: return "Escape";
      case VK_PRIOR: return "PageUp";
      case VK_NEXT: return "PageDown";
      case VK_HOME: return "Home";
      case VK_END: return "End";
      case VK_DELETE: return "Delete";
      case VK_BACK: return "Backspace";
      case VK_SPACE: return "Space";
      default:
        if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
        return std::to_string(key);
    }
  }

  void CheckEditorKey(const EditorKeyStart& start) {
    const int col = grid_->Col(), row = grid_->Row();
    const bool moved = col != start.col || row != start.row;
    const std::string where = "(" + std::to_string(start.col) + ", " + std::to_string(start.row) + ")";
    const std::string what = start.keyName + " in the editor " + EditorKind(start.kind).storedName + " at " + where;
    const std::string now = "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
    const TNavigation* nav = grid_->Navigation();
    char outcome = start.outcome;
    if (outcome == 'a' && !nav->AdvanceOnEnter()) outcome = '.';
    ++editorKeysChecked_;
    switch (outcome) {
      case 'k': {
        const fw::TPoint edited = EditedBase();
        if (moved || edited.X != start.base.X || edited.Y != start.base.Y)
          throw CheckFailed{what + " did not stay in the editor: the current cell is " + now +
                            (edited.X < 0 ? ", nothing edited" : "")};
        break;
      }
      case '.':
        if (moved) throw CheckFailed{what + " moved the current cell to " + now};
        if (grid_->Editing() || TextEditorShown()) throw CheckFailed{what + " left the edit open"};
        break;
      case 's':
        if (moved) throw CheckFailed{what + " moved the current cell to " + now};
        break;
      case 'a': {
        if (!EnterLeavesEditor(start.kind)) break;
        const bool added = grid_->RowCount() > start.rowCount;
        if (start.lastCell && nav->AdvanceInsert() && addRowAsked_ == start.addRowAsked)
          throw CheckFailed{what + " in the last cell with AdvanceInsert did not ask OnCanAddRow"};
        if (!moved && !added && start.otherCell && nav->AdvanceOnEnterLoop())
          throw CheckFailed{what + " with AdvanceOnEnter left the current cell where it was"};
        break;
      }
      case 'n':
      case 'p':
        if (!moved && grid_->RowCount() == start.rowCount && start.otherCell)
          throw CheckFailed{what + " left the current cell where it was"};
        break;
      case 'u': case 'd': case 'l': case 'r':
        if (start.toCol >= 0 && (col != start.toCol || row != start.toRow))
          throw CheckFailed{what + " went to " + now + ", not to (" + std::to_string(start.toCol) + ", " +
                            std::to_string(start.toRow) + ")"};
        break;
      case 'U':
        if (start.toCol >= 0 && row >= start.row) throw CheckFailed{what + " went to " + now + ", not a page up"};
        break;
      case 'D':
        if (start.toCol >= 0 && row <= start.row) throw CheckFailed{what + " went to " + now + ", not a page down"};
        break;
      case 'F':
        if (start.towardsPlain && (row > start.row || col > start.col ||
                                   (!moved && (start.row != grid_->FixedRows() || start.col != grid_->FixedCols()))))
          throw CheckFailed{what + " went to " + now + ", not towards the first cell"};
        break;
      case 'E':
        if (start.towardsPlain && (row < start.row || col < start.col))
          throw CheckFailed{what + " went to " + now + ", not towards the last cell"};
        break;
      default:
        break;
    }
  }

  // A pick in a filter list (a click on it, Enter in it) switches the filter on, or off again with the
  // "(All)" entry: a hide level more or fewer.
  void FilterSwitchedByUser(bool wasActive, Allowance& allow) {
    if (grid_->FilterActive() == wasActive) return;
    if (grid_->FilterActive()) {
      ++model_.hideLevels;
    } else {
      const int level = model_.hideLevels;
      for (ModelRow& row : model_.rows) {
        if (row.hidden == level || (level <= 1 && row.hidden >= 0)) row.hidden = -1;
      }
      model_.hideLevels = std::max(0, level - 1);
    }
    allow.visibilityFree = true;
    allow.hiddenLevel = model_.hideLevels;
  }

  std::vector<std::string> KeysOf(const std::vector<int>& displayRows) const {
    std::vector<std::string> keys;
    for (int row : displayRows) keys.push_back(KeyOf(row));
    return keys;
  }

  // Rows the grid emptied over every real column: so does the model, and the grid gets the keys back.
  void ClearRowsByKey(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      for (size_t i = 0; i < model_.rows.size(); ++i) {
        ModelRow& row = model_.rows[i];
        if (row.key != key || row.hidden >= 0) continue;
        for (size_t c = 0; c < row.texts.size(); ++c) {
          if (static_cast<int>(c) != model_.keyCol) row.texts[c].clear();
        }
        int display = 0;
        for (size_t j = 0; j < i; ++j) display += model_.rows[j].hidden < 0 ? 1 : 0;
        if (grid_->GetRawCellText(model_.keyCol, display).empty()) grid_->SetRawCellText(model_.keyCol, display, key);
      }
    }
  }

  // The state of the check box in the current cell, typed on with the grid's focus; nothing without one.
  std::optional<fw::TCheckBoxState> TypedOnCheckBox() {
    if (GetFocus() != grid_->Handle() || grid_->Editing()) return std::nullopt;
    const int realCol = grid_->GetRealCol();
    if (!grid_->HasCheckBox(realCol, grid_->Row())) return std::nullopt;
    fw::TCheckBoxState state = fw::cbUnchecked;
    if (!grid_->GetCheckBoxStateEx(realCol, grid_->RealRowIndex(grid_->Row()), state)) return std::nullopt;
    return state;
  }

  void DoType(const std::string& text, Allowance& allow) {
    AddCurrentCells(allow);
    // Only a blank toggles a check box typed on: other characters leave it.
    const fw::TGridCoord typedOn{grid_->Col(), grid_->Row()};
    const std::optional<fw::TCheckBoxState> checkBefore = TypedOnCheckBox();
    // A blank typed into a filter check list ticks or clears the value under its caret: the filter is applied
    // again, as after a pick.
    bool intoFilterList = false;
    for (char ch : text) {
      const SHORT scan = VkKeyScanA(ch);
      if (scan == -1) continue;
      typed_ += ch;
      intoFilterList = intoFilterList || FilterListHasFocus();
      PressKey(static_cast<WORD>(scan & 0xFF), (scan & 0x100) != 0, false);
    }
    if (checkBefore && text.find(' ') == std::string::npos && fw::TGridCoord{grid_->Col(), grid_->Row()} == typedOn) {
      const std::optional<fw::TCheckBoxState> checkAfter = TypedOnCheckBox();
      if (checkAfter) ++checkBoxesTypedOn_;
      if (checkAfter && *checkAfter != *checkBefore) {
        throw CheckFailed{"typing \"" + text + "\" without a blank on the check box of cell (" +
                          std::to_string(typedOn.X) + ", " + std::to_string(typedOn.Y) + ") toggled it"};
      }
    }
    if (intoFilterList) {
      allow.visibilityFree = true;
      allow.hiddenLevel = model_.hideLevels;
    }
    AddCurrentCells(allow);
    UseTypedRule(allow);
  }

  fw::TPoint GridPoint(int xShare, int yShare) {
    return fw::TPoint{Pick(xShare, std::max(1, grid_->ClientWidth())),
                      Pick(yShare, std::max(1, grid_->ClientHeight()))};
  }

  // The window a mouse message at the grid's client point goes to, and the point in its client area.
  HWND MouseTarget(fw::TPoint point, POINT& local) {
    POINT screen{point.X, point.Y};
    ClientToScreen(grid_->Handle(), &screen);
    HWND target = GetCapture();
    DWORD process = 0;
    if (target != nullptr) GetWindowThreadProcessId(target, &process);
    if (target == nullptr || process != GetCurrentProcessId()) {
      POINT inGrid{point.X, point.Y};
      target = ChildWindowFromPointEx(grid_->Handle(), inGrid, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
      if (target == nullptr) target = grid_->Handle();
    }
    local = screen;
    ScreenToClient(target, &local);
    return target;
  }

  void PostMouse(UINT message, WPARAM keys, fw::TPoint point) {
    POINT local{};
    HWND target = MouseTarget(point, local);
    editChanges_.BeginInput(EditChangeChecks::Input::Mouse);
    PostMessageA(target, WM_MOUSEMOVE, keys & ~static_cast<WPARAM>(0), MAKELPARAM(local.x, local.y));
    if (message != WM_MOUSEMOVE) PostMessageA(target, message, keys, MAKELPARAM(local.x, local.y));
    Settle();
    editChanges_.EndInput("the mouse message " + std::to_string(message) + " at (" + std::to_string(point.X) + ", " +
                          std::to_string(point.Y) + ")");
  }

  void AddCellAt(Allowance& allow, fw::TPoint point) {
    int col = -1, row = -1;
    grid_->MouseToCell(point.X, point.Y, col, row);
    AddCell(allow, col, row);
  }

  // Whether the cell at a client point, or the base of the merged area it lies in, holds a check box.
  bool CheckBoxUnder(fw::TPoint point) {
    int col = -1, row = -1;
    grid_->MouseToCell(point.X, point.Y, col, row);
    if (col < 0 || row < 0) return false;
    const int realCol = model_.RealCol(col);
    if (realCol < 0) return false;
    if (grid_->HasCheckBox(realCol, row)) return true;
    if (!grid_->IsMergedCell(realCol, row)) return false;
    const fw::TPoint base = grid_->BaseCellOf(realCol, row);
    return grid_->HasCheckBox(base.X, base.Y);
  }

  void DoClick(const Action& action, Allowance& allow) { ClickPoint(GridPoint(action.a, action.b), action.c, allow); }

  // button: 0 left, 1 right, 2 a double click.
  void ClickPoint(fw::TPoint point, int button, Allowance& allow) {
    AddCurrentCells(allow);
    AddCellAt(allow, point);
    switch (button) {
      case 1: {
        const MenuCloser closer;
        PostMouse(WM_RBUTTONDOWN, MK_RBUTTON, point);
        PostMouse(WM_RBUTTONUP, 0, point);
        break;
      }
      case 2:
        PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMouse(WM_LBUTTONUP, 0, point);
        PostMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        PostMouse(WM_LBUTTONUP, 0, point);
        break;
      default:
        PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMouse(WM_LBUTTONUP, 0, point);
        break;
    }
    AddCurrentCells(allow);
    UserFreedoms(allow);
  }

  void DoDrag(int x1, int y1, int x2, int y2, Allowance& allow) {
    const fw::TPoint from = GridPoint(x1, y1), to = GridPoint(x2, y2);
    DragPoints(from, to, allow);
  }

  void DragPoints(fw::TPoint from, fw::TPoint to, Allowance& allow) {
    AddCurrentCells(allow);
    AddCellAt(allow, from);
    PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    for (int step = 1; step <= 4; ++step) {
      const fw::TPoint at{from.X + (to.X - from.X) * step / 4, from.Y + (to.Y - from.Y) * step / 4};
      PostMouse(WM_MOUSEMOVE, MK_LBUTTON, at);
    }
    PostMouse(WM_LBUTTONUP, 0, to);
    if (GetCapture() != nullptr) ReleaseCapture();
    AddCellAt(allow, to);
    AddCurrentCells(allow);
    UserFreedoms(allow);
    allow.columnOrderFree = grid_->Options().Contains(fw::goColMoving);
  }

  void DoWheel(const Action& action, Allowance& allow) {
    const fw::TPoint point = GridPoint(action.a, action.b);
    POINT screen{point.X, point.Y};
    ClientToScreen(grid_->Handle(), &screen);
    const int notches = Pick(action.c, 7) - 3;
    AddCurrentCells(allow);
    editChanges_.BeginInput(EditChangeChecks::Input::Wheel);
    PostMessageA(FocusTarget(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(notches * WHEEL_DELTA)),
                 MAKELPARAM(screen.x, screen.y));
    Settle();
    editChanges_.EndInput("the wheel turned " + std::to_string(notches) + " notches");
    AddCurrentCells(allow);
    UserFreedoms(allow);
  }

  void DoHeaderClick(const Action& action, Allowance& allow) {
    if (grid_->FixedRows() == 0) return;
    const int col = Pick(action.a, grid_->ColCount());
    const fw::TRect cell = grid_->CellRect(col, 0);
    if (cell.Right <= cell.Left) return;
    const fw::TPoint point{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    ExpectColumnAt(point);
    AddCurrentCells(allow);
    // A header cell given a check box (a block pasted with its cell formats) toggles it when the press lands in
    // the box while the grid edits.
    AddCell(allow, col, 0);
    PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMouse(WM_LBUTTONUP, 0, point);
    AddCurrentCells(allow);
    UserFreedoms(allow);
  }

  // The column's own events of the action (its sizing, move, sort, filter) name a real column shown under the
  // points, as the model maps it: the one pressed, the one let go over (a header press let go over another column
  // sorts that one), or one whose border lies within the sizing reach of either point. A column sized to no
  // width lies under no point, but its border, the same as the column's before it, is the one a press there
  // takes (so the user can open it again).
  void ExpectColumnAt(fw::TPoint point, std::optional<fw::TPoint> other = std::nullopt) {
    constexpr int kReach = 6;
    std::set<int> cols;
    const auto add = [&](int displCol) {
      if (displCol >= 0 && model_.RealCol(displCol) >= 0) cols.insert(model_.RealCol(displCol));
    };
    for (const fw::TPoint at : {point, other.value_or(point)}) {
      for (const int dx : {-kReach, 0, kReach}) add(grid_->MouseCoord(at.X + dx, at.Y).X);
      for (const int c : ColsBorderedNear(*grid_, at.X, kReach)) add(c);
    }
    if (!cols.empty()) reported_.ExpectColumns(cols);
  }

  void DoBorderDrag(const Action& action, Allowance& allow) {
    if (grid_->FixedRows() == 0) return;
    const int col = Pick(action.a, grid_->ColCount());
    const fw::TRect cell = grid_->CellRect(col, 0);
    if (cell.Right <= cell.Left) return;
    const fw::TPoint from{cell.Right - 1, (cell.Top + cell.Bottom) / 2};
    const fw::TPoint to{from.X + Pick(action.b, 100) - 40, from.Y};
    ExpectColumnAt(from, to);
    DragPoints(from, to, allow);
  }

  // A click on one of the grid's small controls (a node's button, a check box), where one is shown.
  void DoControlClick(const Action& action, Allowance& allow) {
    fw::TPoint point;
    const bool shown = action.kind == Act::NodeClick ? NodeButtonPoint(*grid_, action.a, point)
                                                     : CheckBoxPoint(*grid_, action.a, action.b, point);
    if (!shown) return;
    AddCurrentCells(allow);
    AddCellAt(allow, point);
    if (action.kind == Act::CheckClick && grid_->Grouping()->AutoCheckGroup) {
      int col = -1, row = -1;
      grid_->MouseToCell(point.X, point.Y, col, row);
      if (row >= 0 && grid_->RowIsNode(row) && grid_->NodeSpanOf(row) >= 2) reached_.insert(kGroupToggleReached);
    }
    PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMouse(WM_LBUTTONUP, 0, point);
    AddCurrentCells(allow);
    UserFreedoms(allow);
  }

  void DoFixedDrag(const Action& action, Allowance& allow) {
    fw::TPoint from, to;
    if (!FixedDragPoints(*grid_, action.c, action.a, action.b, from, to)) return;
    // A header let go over another column sorts that one when no move was made.
    if (action.c == 2) ExpectColumnAt(from, to);
    DragPoints(from, to, allow);
  }

  // A value picked in a column's filter list: the glyph opens the list, a click on an item picks (or ticks) it.
  void DoFilterPick(const Action& action, Allowance& allow) {
    fw::TPoint glyph;
    if (!FilterGlyphPoint(*grid_, action.a, glyph)) return;
    ExpectColumnAt(glyph);
    AddCurrentCells(allow);
    // The press on the glyph is a press on the header cell: a check box there (pasted in with its cell) toggles.
    if (CheckBoxUnder(glyph)) AddCellAt(allow, glyph);
    PostMouse(WM_LBUTTONDOWN, MK_LBUTTON, glyph);
    PostMouse(WM_LBUTTONUP, 0, glyph);
    fw::TPoint item;
    if (FilterItemPoint(*grid_, action.b, item)) {
      fw::TWinControl* list = grid_->FilterDropDownCheck
                                  ? static_cast<fw::TWinControl*>(testing::HookGrid::ModelOf(*grid_).DropCheckList())
                                  : static_cast<fw::TWinControl*>(testing::HookGrid::ModelOf(*grid_).DropList());
      // The list closes on a click away from it, which it tells by where the cursor is: the user's is on the item.
      POINT screen{item.X, item.Y};
      ClientToScreen(list->Handle(), &screen);
      SetCursorPos(screen.x, screen.y);
      PostMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.X, item.Y));
      PostMessageA(list->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(item.X, item.Y));
      Settle();
    }
    AddCurrentCells(allow);
    UserFreedoms(allow);
    // As Enter in the list: the filter is switched off and on again around the pick.
    allow.hiddenLevel = model_.hideLevels;
  }

  // Characters typed into the search bar's edit, after a click into it.
  void DoSearchType(const Action& action, Allowance& allow) {
    TSearchPanel* panel = testing::HookGrid::ModelOf(*grid_).SearchPanel();
    fw::TWinControl* edit = panel != nullptr ? panel->SearchEdit() : nullptr;
    if (edit == nullptr || !edit->HandleAllocated() || !IsWindowVisible(edit->Handle())) return;
    AddCurrentCells(allow);
    PostMessageA(edit->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageA(edit->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    for (char ch : action.text) PostMessageA(edit->Handle(), WM_CHAR, static_cast<WPARAM>(ch), 1);
    Settle();
    AddCurrentCells(allow);
    UserFreedoms(allow);
  }

  // What user input may do beyond the cells it touches: sort by a header click, move rows, show or hide rows
  // (a node's glyph, a filter list).
  void UserFreedoms(Allowance& allow) {
    allow.orderFree = grid_->SortSettings()->Show() || grid_->Options().Contains(fw::goRowMoving);
    allow.visibilityFree = true;
    allow.hiddenLevel = 0;
    UseTypedRule(allow);
  }

  // ---- Cells a user action may change ------------------------------------------------------------------
  void AddCell(Allowance& allow, int displayCol, int displayRow) {
    if (displayCol < 0 || displayRow < 0 || displayCol >= grid_->ColCount() || displayRow >= grid_->RowCount()) return;
    const int realCol = model_.RealCol(displayCol);
    const std::string key = KeyOf(displayRow);
    if (realCol >= 0 && !key.empty()) allow.freeCells.insert({key, realCol});
    // With AutoCheckGroup a node row's box takes the boxes of its rows along, shown or hidden.
    if (realCol >= 0 && grid_->Grouping()->AutoCheckGroup && grid_->RowIsNode(displayRow) &&
        grid_->HasCheckBox(realCol, displayRow)) {
      const int nodeRealRow = grid_->RealRowIndex(displayRow);
      for (int i = 1; i < grid_->NodeSpanOf(displayRow); ++i) {
        const std::string rowKey = grid_->RealRowText(model_.keyCol, nodeRealRow + i);
        if (!rowKey.empty()) allow.freeCells.insert({rowKey, realCol});
      }
    }
    // A merged area is kept at the real columns of its cells: an edit of any of them goes to the area's base.
    if (realCol >= 0 && grid_->IsMergedCell(realCol, displayRow)) {
      const fw::TPoint base = grid_->BaseCellOf(realCol, displayRow);
      const std::string baseKey = KeyOf(base.Y);
      if (base.X >= 0 && base.X < model_.RealCols() && !baseKey.empty()) allow.freeCells.insert({baseKey, base.X});
    }
  }

  void AddCurrentCells(Allowance& allow) {
    AddCell(allow, grid_->Col(), grid_->Row());
    const fw::TGridRect selection = grid_->GetSelection();
    if (s_.rowSelect || selection.Left != selection.Right || selection.Top != selection.Bottom) {
      AddCell(allow, selection.Left, selection.Top);
    }
  }

  void AddEditCells(Allowance& allow) {
    if (!grid_->Editing()) {
      typed_.clear();
      return;
    }
    AddCurrentCells(allow);
    UseTypedRule(allow);
  }

  void AddRange(Allowance& allow, const fw::TGridRect& range, std::set<std::string> texts) {
    for (int r = std::max(0, range.Top); r <= range.Bottom && r < grid_->RowCount(); ++r) {
      for (int c = std::max(0, range.Left); c <= range.Right && c < grid_->ColCount(); ++c) AddCell(allow, c, r);
    }
    for (const std::string& text : texts) allowedTexts_.insert(text);
  }

  // The block the grid put on the clipboard as text: TAB between cells, CR LF between rows.
  void RememberCopy() {
    copied_.clear();
    copiedField_.clear();
    copiedWidth_ = 0;
    if (!OpenClipboard(nullptr)) return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      if (const char* chars = static_cast<const char*>(GlobalLock(data))) {
        text = chars;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    clipboardText_ = text;
    Trace("copied \"" + text + "\"");
    // As a spreadsheet reads it: a line ends at a CR outside quotes (an LF right after it is skipped), a field at
    // a TAB; a field that starts with a quote runs to the first quote that is not doubled (a doubled one is one
    // quote), whatever it holds, and what follows that quote up to the field's end is kept; a quote that never
    // closes is text. (The copy quotes every cell that holds an LF, so no field here has character 11 for a line
    // break, as text copied before quoting did.)
    std::vector<std::vector<std::string>> fields(text.empty() ? 0 : 1, std::vector<std::string>(1));
    for (size_t at = 0; at < text.size();) {
      std::string& field = fields.back().back();
      const char ch = text[at];
      if (ch == '"' && field.empty()) {
        size_t close = at + 1;
        std::string quoted;
        for (; close < text.size(); ++close) {
          if (text[close] != '"') {
            quoted += text[close];
          } else if (close + 1 < text.size() && text[close + 1] == '"') {
            quoted += '"';
            ++close;
          } else {
            break;
          }
        }
        if (close < text.size()) {
          field = quoted;
          at = close + 1;
          continue;
        }
        ++at;  // an opening quote that never closes
        continue;
      }
      if (ch == '\t') {
        fields.back().emplace_back();
      } else if (ch == '\r') {
        if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
        if (at + 1 < text.size()) fields.emplace_back(1);
      } else {
        field += ch;
      }
      ++at;
    }
    // Lines may hold different numbers of fields (a cell's own text may hold a TAB): each line's fields land
    // from the block's left column on, and the cells past a shorter line's last field keep their texts.
    for (const std::vector<std::string>& row : fields) {
      copiedWidth_ = std::max(copiedWidth_, static_cast<int>(row.size()));
    }
    for (const std::vector<std::string>& row : fields) {
      for (int i = 0; i < copiedWidth_; ++i) {
        const bool field = i < static_cast<int>(row.size());
        copied_.push_back(field ? row[static_cast<size_t>(i)] : std::string());
        copiedField_.push_back(field);
      }
    }
    copiedRows_ = static_cast<int>(fields.size());
  }

  // What a paste is judged against, read before it. A cell block pasted over a merged area writes each cell's
  // text at the area's base, then gives the cell the block's properties, which may take it out of the area. A
  // cell the paste did not reach (a handler raised, the cell refused it) keeps the text it had right before
  // the paste, which may be an open editor's write-back earlier in the same action.
  void RememberBeforePaste() {
    basesBeforePaste_.clear();
    textsBeforePaste_.clear();
    for (const GridSnapshot::Row& row : Snapshot().shown) {
      if (row.key.empty()) continue;
      for (size_t c = 0; c < row.texts.size(); ++c) textsBeforePaste_[{row.key, static_cast<int>(c)}] = row.texts[c];
    }
    for (int r = 0; r < grid_->RowCount(); ++r) {
      const std::string key = KeyOf(r);
      for (int c = 0; c < grid_->ColCount() && !key.empty(); ++c) {
        const int real = model_.RealCol(c);
        if (real < 0 || !grid_->IsMergedCell(real, r)) continue;
        const fw::TPoint base = grid_->BaseCellOf(real, r);
        const std::string baseKey = KeyOf(base.Y);
        if (base.X >= 0 && base.X < model_.RealCols() && !baseKey.empty())
          basesBeforePaste_[{key, real}] = {baseKey, base.X};
      }
    }
  }

  void AddPasteRange(Allowance& allow) {
    RememberCopy();
    // With only the header and footer rows shown (every normal row filtered out or removed) the current cell
    // waits on one of them or outside the grid: the paste changes nothing.
    if (model_.EndNormal() <= model_.FirstNormal()) return;
    // The cell block, when the grid takes it, carries the cells' texts as the grid read them. Without one (an
    // editor's cut puts only text there) the grid pastes the text.
    ClipboardBlock block;
    const bool cellBlock = s_.fmtClipboard && ClipboardBlockTexts(block);
    // The paste first widened the selection to whole merged areas, where the grid let the area's first cell
    // be selected (a node column is not): the block starts at the selection as the grid left it.
    const fw::TGridRect selection = grid_->GetSelection();
    fw::TPoint landing{selection.Left, selection.Top};
    if (cellBlock) {
      copied_ = std::move(block.texts);
      copiedField_.assign(copied_.size(), true);
      copiedWidth_ = block.width;
      copiedRows_ = block.rows;
      if (block.wholeGrid) LandWholeGridBlock(block, landing);
    }
    // The copy takes the cells' texts as they stand, the search bar's marks included (HTML tags go to the
    // clipboard as written); a pasted mark is a mark in the cell it lands in, which the model does not hold.
    for (std::string& text : copied_) text = Unmarked(text);
    std::vector<std::string> blockFields;
    for (size_t i = 0; i < copied_.size(); ++i) {
      if (copiedField_[i]) blockFields.push_back(copied_[i]);
    }
    if (copied_.empty() || copiedWidth_ <= 0) return;
    const int rows = copiedRows_;
    // Each cell of the block lands in its own place from the landing cell on (the selection's top-left cell,
    // with row select the first normal column; a whole grid's first cell), or, where the cell refuses it, the
    // cell stays as it was.
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < copiedWidth_; ++i) {
        const int col = landing.X + i, row = landing.Y + j;
        const size_t index = static_cast<size_t>(j * copiedWidth_ + i);
        if (col >= grid_->ColCount() || row >= grid_->RowCount() || index >= copied_.size() || !copiedField_[index])
          continue;
        const int realCol = model_.RealCol(col);
        const std::string key = KeyOf(row);
        if (realCol < 0 || key.empty()) continue;
        allow.freeCells.insert({key, realCol});
        if (cellBlock) {
          // The cell block places texts, spans and graphics and may grow the rows around a footer first: each
          // landing cell may take any text of the block (or keep its own); no other cell may change.
          AddCell(allow, col, row);
          if (const auto base = basesBeforePaste_.find({key, realCol}); base != basesBeforePaste_.end())
            allow.freeCells.insert(base->second);
          allowedTexts_.insert(blockFields.begin(), blockFields.end());
        } else if (grid_->IsMergedCell(realCol, row)) {
          // A merged area takes the text into its base cell: any of the block's texts may land there.
          AddCell(allow, col, row);
          allowedTexts_.insert(blockFields.begin(), blockFields.end());
        } else if (grid_->HasCheckBox(realCol, row)) {
          // A check box is checked exactly when the pasted text is the checked text.
          pasted_[{key, realCol}] = copied_[index] == kCheckTrueText ? kCheckTrueText : kCheckFalseText;
        } else {
          pasted_[{key, realCol}] = copied_[index];
        }
      }
    }
    allow.newRows = true;
    allow.newRowTexts = true;
  }

  // A whole grid's block lands at the grid's first cell wherever it is pasted (at its first normal cell when the
  // block holds the normal cells alone). The grid always hides its key column, so the block is laid over the
  // shown cells and the grid grown to hold it: the block's columns past the shown ones come in as new columns
  // after every real column (empty in the rows the block does not reach); new rows are allowed as for any block.
  void LandWholeGridBlock(const ClipboardBlock& block, fw::TPoint& landing) {
    landing = block.fromCorner ? fw::TPoint{0, 0} : fw::TPoint{grid_->FixedCols(), grid_->FixedRows()};
    const int grown = landing.X + block.width - model_.DisplayCols();
    if (grown <= 0) return;
    model_.InsertColumns(model_.RealCols(), grown);
    columnEditors_.insert(columnEditors_.end(), static_cast<size_t>(grown), 0);
  }

  // The grid's filter list (opened by a release on a header cell's filter glyph zone) has the focus.
  bool FilterListHasFocus() const {
    const HWND focus = GetFocus();
    const auto focused = [focus](fw::TWinControl* list) {
      return list != nullptr && list->HandleAllocated() && list->Handle() == focus;
    };
    return focus != nullptr && (focused(testing::HookGrid::ModelOf(*grid_).DropList()) ||
                                focused(testing::HookGrid::ModelOf(*grid_).DropCheckList()));
  }

  bool EditorHasFocus() const {
    const HWND focus = GetFocus();
    return grid_->Editing() && focus != nullptr && focus != grid_->Handle() && IsChild(grid_->Handle(), focus);
  }

  // A key goes to the window with the focus: when that is the form (an editor closed by a program's call,
  // not by the user, leaves the focus there) or a pop-up of its own, the grid pastes nothing.
  bool KeysReachGrid() {
    const HWND target = FocusTarget();
    return target == grid_->Handle() || IsChild(grid_->Handle(), target);
  }

  // Ctrl+V with the focus in an open editor pastes the clipboard's text into the editor, as typing would;
  // otherwise the grid pastes the block cell by cell.
  void PasteFreedoms(Allowance& allow, bool intoEditor) {
    if (!intoEditor) {
      AddPasteRange(allow);
      return;
    }
    RememberCopy();
    typed_ += clipboardText_;
    AddCurrentCells(allow);
  }

  void UseTypedRule(Allowance& allow) {
    allow.rule = [this](const std::string& rowKey, int col, const std::string& before, const std::string& after) {
      return TypedTextFits(rowKey, col, before, after);
    };
  }

  // A time as the time picker writes it: two or three parts of two digits between the time separators.
  static bool WholeTime(const std::string& text) {
    const char separator = fw::FormatSettings.TimeSeparator;
    if (text.size() != 5 && text.size() != 8) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      const bool separatorPlace = i % 3 == 2;
      if (separatorPlace ? text[i] != separator : std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
  }

  // A cell's text as its characters: an encoded 16-bit text decoded, a character beyond ASCII a '?'.
  static std::string PlainOf(const std::string& cell) {
    std::wstring wide;
    DecodeUnicodeText(cell, wide);
    std::string plain;
    for (wchar_t c : wide) plain += c < 128 ? static_cast<char>(c) : '?';
    return plain;
  }

  // The narrower rule for a cell that user input changed: a text the cell's editor kind can leave from what
  // was typed, a check box's two texts, a pasted or cut text, or, after an undo, a text the cell had before.
  bool TypedTextFits(const std::string& rowKey, int movedCol, const std::string& before, const std::string& after) {
    // A column the user dragged is judged by its editor and its texts from before the drag.
    const int col = movedCol < static_cast<int>(model_.columnsFrom.size())
                        ? model_.columnsFrom[static_cast<size_t>(movedCol)]
                        : movedCol;
    const int kind =
        col >= 0 && col < static_cast<int>(columnEditors_.size()) ? columnEditors_[static_cast<size_t>(col)] : 0;
    return TypedTextFitsKind(rowKey, col, kind, before, after);
  }

  // The same for the cell of real column col whose editor is of the scenario's kind `kind`.
  bool TypedTextFitsKind(const std::string& rowKey, int col, int kind, const std::string& before,
                         const std::string& after) {
    if (const auto paste = pasted_.find({rowKey, col}); paste != pasted_.end()) {
      if (after == paste->second) return true;
      // A paste that a handler stopped may not have reached the cell: it keeps the text it had before.
      if (!pasteStopped_) return false;
      if (const auto had = textsBeforePaste_.find({rowKey, col});
          had != textsBeforePaste_.end() && after == had->second)
        return true;
      // A paste that a handler stopped may not have reached the cell: the edited cell then keeps what its
      // editor wrote back, which its kind decides.
      if (writtenBackBeforeStoppedPaste_ != std::pair{rowKey, col}) return false;
    }
    if (allowedTexts_.count(after) != 0 || after == kCheckTrueText || after == kCheckFalseText) return true;
    if (undoFree_ && history_[{rowKey, col}].count(after) != 0) return true;
    const TypedRule rule = TypedRuleOf(ScenarioKindAt(kind));
    if (rule == TypedRule::Learned) return true;
    // A list editor's look-up or completion writes a row's whole text.
    if (CarriesListRows(ScenarioKindAt(kind)) && IsListRow(rule == TypedRule::Wide ? PlainOf(after) : after))
      return true;
    if (rule == TypedRule::Time) return after == before || after.empty() || WholeTime(after);
    if (rule == TypedRule::Date) {
      fw::TDateTime date = 0;
      return after == before || after.empty() ||
             (fw::TryStrToDate(after, date) && fw::FormatDateTime("ddddd", date) == after);
    }
    const std::string text = rule == TypedRule::Wide ? PlainOf(after) : after;
    std::string allowed = (rule == TypedRule::Wide ? PlainOf(before) : before) + typed_ + everTyped_;
    // An open editor keeps the text it took from the cell when a program writes the cell meanwhile (a loaded
    // file, a set text) and writes that back.
    for (const std::string& had : history_[{rowKey, col}]) allowed += rule == TypedRule::Wide ? PlainOf(had) : had;
    for (char ch : text) {
      const bool fits =
          allowed.find(ch) != std::string::npos ||
          (rule == TypedRule::Upper &&
           allowed.find(static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))) != std::string::npos);
      if (!fits) return false;
    }
    // A numeric editor refuses what is typed but a digit or a sign; it keeps the other characters of the text it
    // took from the cell, which may be one the cell held before a program wrote it under the open editor.
    if (rule == TypedRule::Digits && after != before && history_[{rowKey, col}].count(after) == 0) {
      const auto heldBefore = [&](char ch) {
        if (before.find(ch) != std::string::npos) return true;
        for (const std::string& had : history_[{rowKey, col}])
          if (had.find(ch) != std::string::npos) return true;
        return false;
      };
      for (char ch : after) {
        if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '-' && !heldBefore(ch)) return false;
      }
    }
    return true;
  }

  // ---- Calling-program actions -------------------------------------------------------------------------
  void DoSetText(const Action& action) {
    const int displayCol = Pick(action.a, grid_->ColCount());
    const int row = Pick(action.b, grid_->RowCount());
    const int realCol = model_.RealCol(displayCol);
    if (realCol < 0 || realCol == model_.keyCol) return;
    // A merged area's text is its base cell's (the grid's own geometry names the base).
    const fw::TPoint base =
        grid_->IsMergedCell(realCol, row) ? grid_->BaseCellOf(realCol, row) : fw::TPoint{realCol, row};
    Caller([&] { WriteCellAsProgram(*grid_, realCol, row, action.text); });
    changeEvents_.ProgramWrote(realCol, row, action.text);
    const int m = model_.ShownIndex(base.Y);
    if (m >= 0 && base.X >= 0 && base.X < model_.RealCols())
      model_.rows[static_cast<size_t>(m)].texts[static_cast<size_t>(base.X)] = action.text;
  }

  void DoSelect(const Action& action) {
    const int c1 = Pick(action.a, grid_->ColCount()), c2 = Pick(action.c, grid_->ColCount());
    const int r1 = Pick(action.b, grid_->RowCount()), r2 = Pick(action.d, grid_->RowCount());
    Caller([&] {
      grid_->SetSelection(fw::TGridRect{std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)});
    });
  }

  void DoMoveColumn(const Action& action, Allowance& allow) {
    const int first = grid_->FixedCols(), count = grid_->ColCount() - first;
    if (count < 2) return;
    const int from = first + Pick(action.a, count), to = first + Pick(action.b, count);
    const int fromReal = model_.RealCol(from), toReal = model_.RealCol(to);
    reported_.ExpectColumns({fromReal});
    if (!CallerChanged([&] { grid_->MoveColumn(from, to); })) return;
    model_.MoveColumn(fromReal, toReal);
    // As with an insertion or a removal, a column's editor kind goes with it.
    if (fromReal < static_cast<int>(columnEditors_.size()) && toReal < static_cast<int>(columnEditors_.size())) {
      const int kind = columnEditors_[static_cast<size_t>(fromReal)];
      columnEditors_.erase(columnEditors_.begin() + fromReal);
      columnEditors_.insert(columnEditors_.begin() + toReal, kind);
    }
    const auto movedTo = [fromReal, toReal](int c) {
      if (c == fromReal) return toReal;
      if (fromReal < c && c <= toReal) return c - 1;
      if (toReal <= c && c < fromReal) return c + 1;
      return c;
    };
    FollowColumns(allow, movedTo);
    FollowGroupNodeColumn(movedTo);
  }

  void DoMoveRow(const Action& action) {
    const int first = model_.FirstNormal(), count = model_.EndNormal() - first;
    if (count < 2) return;
    const int from = first + Pick(action.a, count), to = first + Pick(action.b, count);
    if (CallerChanged([&] { grid_->MoveRow(from, to); })) model_.MoveShownRow(from, to);
  }

  void DoHideColumn(const Action& action) {
    std::vector<int> shown;
    for (int c = 0; c < model_.RealCols(); ++c) {
      if (!model_.colHidden[static_cast<size_t>(c)]) shown.push_back(c);
    }
    if (shown.empty()) return;
    const int col = shown[static_cast<size_t>(Pick(action.a, static_cast<int>(shown.size())))];
    Caller([&] { grid_->HideColumn(col); });
    if (model_.DisplayCols() > 1 && col < 512) model_.colHidden[static_cast<size_t>(col)] = true;
  }

  void DoUnhideColumn(const Action& action) {
    std::vector<int> hidden;
    for (int c = 0; c < model_.RealCols(); ++c) {
      if (model_.colHidden[static_cast<size_t>(c)] && c != model_.keyCol) hidden.push_back(c);
    }
    if (hidden.empty()) return;
    const int col = hidden[static_cast<size_t>(Pick(action.a, static_cast<int>(hidden.size())))];
    Caller([&] { grid_->UnHideColumn(col); });
    model_.colHidden[static_cast<size_t>(col)] = false;
  }

  void DoFilterOn(int realCol, char letter) {
    Allowance allow;
    AddEditCells(allow);
    if (realCol < 0 || realCol == model_.keyCol) return;
    const bool wasActive = grid_->FilterActive();
    // Node and summary rows are not tested (the grid names them), nor the rows the grid counts as header rows:
    // with FixedRowAlways and no header row asked for, it counts its first row as one.
    std::set<std::string> untested;
    for (int d = 0; d < grid_->RowCount(); ++d) {
      if (d < grid_->FixedRows() || grid_->RowIsNode(d) || grid_->IsSummaryRow(d)) untested.insert(KeyOf(d));
    }
    Caller([&] {
      grid_->Filter()->Clear();
      TFilterData* condition = grid_->Filter()->Add();
      condition->Column = static_cast<std::int16_t>(realCol);
      condition->Condition = std::string(1, letter) + "*";
      condition->Data = fcNormal;
      condition->CaseSensitive = true;
      grid_->SetFilterActive(true);
    });
    if (!wasActive && grid_->FilterActive()) {
      // An editor open before wrote its value back first: its row is tested with the text it left there.
      std::map<std::string, std::string> written;
      if (!allow.freeCells.empty()) {
        const GridSnapshot snap = Snapshot();
        for (const std::vector<GridSnapshot::Row>* rows : {&snap.shown, &snap.hidden}) {
          for (const GridSnapshot::Row& row : *rows) {
            if (allow.freeCells.count({row.key, realCol}) != 0 && realCol < static_cast<int>(row.texts.size()))
              written[row.key] = row.texts[static_cast<size_t>(realCol)];
          }
        }
      }
      ++model_.hideLevels;
      for (int d = model_.FirstNormal(); d < model_.EndNormal(); ++d) {
        ModelRow& row = model_.rows[static_cast<size_t>(model_.ShownIndex(d))];
        if (untested.count(row.key) != 0) continue;
        const auto edited = written.find(row.key);
        std::string text = edited != written.end() ? edited->second : row.texts[static_cast<size_t>(realCol)];
        // The filter trims the text as stored, then tests an encoded 16-bit text (a Unicode editor's write-back)
        // by its characters: blanks inside the encoding stay.
        while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.erase(0, 1);
        if (text.find("|\\") != std::string::npos) text = PlainOf(text);
        if (text.empty() || text[0] != letter) row.hidden = -2;  // marked; set below so the display rows stay
      }
      for (ModelRow& row : model_.rows) {
        if (row.hidden == -2) row.hidden = model_.hideLevels;
      }
    }
    KeepOneRow(allow);
    Settle();
    Trace("filter-on");
    Check(allow, "filter-on");
  }

  // The framework keeps at least one row: a grid without header rows whose every row was removed or filtered
  // out shows one empty row.
  void KeepOneRow(Allowance& allow) const {
    if (model_.ShownCount() == 0) allow.newRows = true;
  }

  void DoFilterOff(Allowance& allow) {
    if (!grid_->FilterActive()) return;
    // Over the level of every node contracted, the grid opens the nodes and contracts them again one by one.
    if (nodesLevel_) {
      allow.visibilityFree = true;
      allow.hiddenLevel = 0;
    }
    Caller([&] { grid_->SetFilterActive(false); });
    if (grid_->FilterActive()) return;
    const int level = model_.hideLevels;
    for (ModelRow& row : model_.rows) {
      if (row.hidden == level) row.hidden = -1;
    }
    model_.hideLevels = std::max(0, level - 1);
    // The rows come back at the real rows they were hidden from: the order stays. Those under a contracted node
    // stay hidden with the node's rows, outside the levels (which rows a node holds is the grid's own).
    allow.visibilityFree = true;
    allow.hiddenLevel = 0;
  }

  void DoAddNode(const Action& action) {
    const int first = model_.FirstNormal(), end = model_.EndNormal();
    if (end - first < 2) return;
    const int row = first + Pick(action.a, end - first - 1);
    Caller([&] { grid_->AddNode(grid_->RealRowIndex(row), std::min(2 + action.b % 4, end - row)); });
  }

  void DoNode(const Action& action, bool contract, Allowance& allow) {
    std::vector<int> nodes;
    for (int d = 0; d < grid_->RowCount(); ++d) {
      if (grid_->RowIsNode(d) && grid_->IsNodeContracted(d) != contract) nodes.push_back(d);
    }
    if (nodes.empty()) return;
    const int row = nodes[static_cast<size_t>(Pick(action.a, static_cast<int>(nodes.size())))];
    const int real = grid_->RealRowIndex(row);
    Caller([&] {
      if (contract)
        grid_->ContractNode(real);
      else
        grid_->ExpandNode(real);
    });
    allow.visibilityFree = true;  // which rows a node holds is the grid's own (its spans)
    allow.hiddenLevel = 0;
  }

  // A program hides a block of shown normal rows by their real rows; rows hidden between them stay as they are.
  void DoHideRows(const Action& action) {
    const int first = FirstRowBelowHeaders(), end = grid_->RowCount() - grid_->FixedFooters();
    if (end <= first) return;
    const int row = first + Pick(action.a, end - first);
    const int count = std::min(1 + action.b % 3, end - row);
    const int firstModel = model_.ShownIndex(row), lastModel = model_.ShownIndex(row + count - 1);
    if (firstModel < 0 || lastModel < 0) return;
    const int firstReal = grid_->RealRowIndex(row), lastReal = grid_->RealRowIndex(row + count - 1);
    if (!CallerChanged([&] { grid_->HideRows(firstReal, lastReal); })) return;
    // Rows of the block a level hid already are held outside the levels from now on.
    for (int m = firstModel; m <= lastModel; ++m) {
      ModelRow& hidden = model_.rows[static_cast<size_t>(m)];
      hidden.hidden = 0;
      hiddenByProgram_.insert(hidden.key);
    }
  }

  // A program shows again a block of rows hidden outside the filter levels (by a program or a node): the
  // model's rows are in real order, so the rows of the block's real rows are the ones that come back.
  void DoUnhideRows(const Action& action, Allowance& allow) {
    // Only rows the program hid: a contracted node's rows are the node's to show.
    std::set<std::string> outsideLevels;
    for (const ModelRow& row : model_.rows) {
      if (row.hidden == 0 && hiddenByProgram_.count(row.key) != 0) outsideLevels.insert(row.key);
    }
    std::vector<int> reals;
    for (int i = 0; i < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++i) {
      const TGridItem* item = testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(i);
      const std::string key =
          model_.keyCol < item->CellCount() ? item->CellText(TRealCol{model_.keyCol}) : std::string();
      if (outsideLevels.count(key) != 0) reals.push_back(item->Idx());
    }
    if (reals.empty()) return;
    std::sort(reals.begin(), reals.end());
    std::vector<std::pair<int, int>> blocks;
    for (const int real : reals) {
      if (!blocks.empty() && blocks.back().second + 1 == real)
        blocks.back().second = real;
      else
        blocks.emplace_back(real, real);
    }
    const auto [first, last] = blocks[static_cast<size_t>(Pick(action.a, static_cast<int>(blocks.size())))];
    if (!CallerChanged([&] { grid_->UnhideRows(first, last); })) return;
    // Rows a filter level hides stay hidden; a row shown again that the filter switched on fails joins its
    // level (which rows those are is the filter's own).
    for (int m = first; m <= last && m < static_cast<int>(model_.rows.size()); ++m) {
      ModelRow& row = model_.rows[static_cast<size_t>(m)];
      if (row.hidden == 0) {
        row.hidden = -1;
        shownAgainByProgram_.insert(row.key);
      }
    }
    if (grid_->FilterActive()) {
      allow.visibilityFree = true;
      allow.hiddenLevel = model_.hideLevels;
    }
  }

  // The scenario's end: everything hidden comes back as a program brings it back (the filter off, every node
  // expanded, the rows still hidden block by block, every column but the key column), and every row must
  // stand where the model has it, with its texts.
  void ShowEverything() {
    // Not a part of the last action: what that did is judged once, at its own check. A program's step, but the
    // edit it ends is the user's: its value is checked and told as the program ends it, as a user's step would.
    StartOwnStep(nullptr);
    changeEvents_.BeginStep(false, true);
    Allowance allow;
    AddEditCells(allow);
    // Each call ends an open edit first: a validation handler that raises at every call stops them all, the
    // filter and the nodes staying as they are until the program gives that handler up (below).
    const auto undoLevels = [&] {
      for (int i = 0; i < 3 && grid_->FilterActive(); ++i) Caller([&] { grid_->SetFilterActive(false); });
      // The search bar's narrowing levels too: rows a standing level hides are not shown again by UnhideRows.
      for (int i = 0; i < 64 && grid_->HideLevel() > 0; ++i) Caller([&] { grid_->RemoveLastFilter(); });
      Caller([&] { grid_->ExpandAllNodes(); });
    };
    const int raisedBeforeLevels = raisedSeen_;
    undoLevels();
    // A level that hides no row is left standing by a handler raising at every call, with no rows to show again
    // below to give it up: the program gives it up here and calls again.
    if ((grid_->FilterActive() || grid_->HideLevel() > 0) && raisedSeen_ != raisedBeforeLevels && !raisingGivenUp_) {
      raisingGivenUp_ = true;
      undoLevels();
    }
    // UnhideRows first ends an open edit: a validation handler that raises stops the call before any row came
    // back, and the program calls again (the handler raises on every n-th call; one that raises on every call
    // keeps the edit's value waiting, and the rows hidden, until the program gives that handler up).
    for (int guard = 0, stoppedInARow = 0; grid_->NumHiddenRows() > 0; ++guard) {
      std::vector<int> reals;
      for (int i = 0; i < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++i)
        reals.push_back(testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(i)->Idx());
      std::sort(reals.begin(), reals.end());
      int last = reals.front();
      for (size_t k = 1; k < reals.size() && reals[k] == last + 1; ++k) last = reals[k];
      const int before = grid_->NumHiddenRows();
      const int raisedBefore = raisedSeen_;
      Caller([&] { grid_->UnhideRows(reals.front(), last); });
      const bool stopped = raisedSeen_ != raisedBefore && grid_->NumHiddenRows() == before;
      stoppedInARow = stopped ? stoppedInARow + 1 : 0;
      if (stoppedInARow > 8 && !raisingGivenUp_) {
        raisingGivenUp_ = true;
        stoppedInARow = 0;
        undoLevels();
        continue;
      }
      if ((grid_->NumHiddenRows() >= before && !stopped) || stoppedInARow > 8 || guard > 1000) {
        throw CheckFailed{"showing everything: UnhideRows(" + std::to_string(reals.front()) + ", " +
                          std::to_string(last) + ") left " + std::to_string(grid_->NumHiddenRows()) + " rows hidden" +
                          (stopped ? " (a handler raised at every call)" : "")};
      }
    }
    // A node row the program hid was out of reach of the expanding: shown again now, it opens too.
    Caller([&] { grid_->ExpandAllNodes(); });
    Caller([&] { grid_->UnHideColumnsAll(); });
    Caller([&] { grid_->HideColumn(model_.keyCol); });
    for (ModelRow& row : model_.rows) row.hidden = -1;
    model_.hideLevels = 0;
    for (int c = 0; c < model_.RealCols(); ++c) model_.colHidden[static_cast<size_t>(c)] = c == model_.keyCol;
    Settle();
    Trace("show-everything");
    Check(allow, "showing everything");
  }

  void DoSort(int realCol, bool descending) {
    Allowance allow;
    AddEditCells(allow);
    if (realCol < 0 || realCol == model_.keyCol) return;
    const int raisedBefore = raisedThrown_;
    Caller([&] {
      grid_->SortSettings()->Column = realCol;
      grid_->SortSettings()->Direction = descending ? sdDescending : sdAscending;
      grid_->QSort();
    });
    const bool stopped = raisedThrown_ != raisedBefore;
    allow.orderFree = true;
    Settle();
    Trace("sort");
    Check(allow, "sort");
    FollowProgramSort(stopped);
    // Where the column holds only lower-case words (numbers compare otherwise, and a mix has no one order),
    // the normal rows now come in the order of its texts. A check box compares by its state, whatever its text
    // (a loaded file writes words into them).
    std::vector<std::string> words;
    bool plain = grid_->NodeCount() == 0 && testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() < 0;
    for (int d = model_.FirstNormal(); d < model_.EndNormal() && plain; ++d) {
      const ModelRow& row = model_.rows[static_cast<size_t>(model_.ShownIndex(d))];
      const std::string& text = row.texts[static_cast<size_t>(realCol)];
      // A cell of a merged area compares as its area's base cell shows it, not by its own text.
      plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }) &&
              !grid_->IsMergedCell(realCol, d) && !grid_->HasCheckBox(realCol, d);
      words.push_back(text);
    }
    if (!plain) words.clear();
    std::vector<std::string> sorted = words;
    if (descending)
      std::sort(sorted.rbegin(), sorted.rend());
    else
      std::sort(sorted.begin(), sorted.end());
    if (raisedThrown_ == raisedBefore && words != sorted) {
      std::string got;
      for (const std::string& w : words) got += " " + w;
      throw CheckFailed{"after sorting on real column " + std::to_string(realCol) +
                        " the words are out of order:" + got};
    }
  }

  void DoGroup(int realCol) {
    Allowance allow;
    AddEditCells(allow);
    // The header text goes into column 1 (2 when grouping on column 1): never into the key column.
    const bool grouped = testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0;
    if (realCol < 1 || realCol == model_.keyCol || grouped || model_.keyCol < 3) return;
    if (model_.EndNormal() - model_.FirstNormal() < 1 || realCol < grid_->FixedCols()) return;
    // Grouping takes its column out of the grid: as for removing a column, a shown one only while others stay.
    if (!model_.colHidden[static_cast<size_t>(realCol)] && model_.DisplayCols() < 3) return;
    // The grouped column's texts come back with UnGroup, whatever was done to the columns meanwhile.
    std::map<std::string, std::string> values;
    for (const ModelRow& row : model_.rows) {
      if (!row.key.empty()) values[row.key] = row.texts[static_cast<size_t>(realCol)];
    }
    // An editor open on the grouped column writes its value back as the grouping begins.
    const fw::TPoint edited = EditedBase();
    const std::string editedKey = edited.X == realCol && edited.Y >= 0 ? KeyOf(edited.Y) : std::string();
    const int editedKind = realCol < static_cast<int>(columnEditors_.size()) ? columnEditors_[static_cast<size_t>(realCol)] : 0;
    Caller([&] { grid_->Group(realCol); });
    if (testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() == realCol) {
      // The grouping walks the shown rows only: a row hidden meanwhile has no header of its own and takes, at
      // UnGroup, the text of whichever header lies above the place it comes back to.
      for (const ModelRow& row : model_.rows) {
        if (row.hidden >= 0) values.erase(row.key);
      }
      groupValues_ = std::move(values);
      editedGroupHeaders_.clear();
      groupRowsChanged_ = false;
      columnOperationsWhileGrouped_ = 0;
      groupNodeCol_ = 0;
      model_.RemoveColumns(realCol, 1);
      if (const auto it = groupValues_.find(editedKey); it != groupValues_.end())
        it->second = GroupValueWrittenBack(editedKey, realCol, editedKind, it->second);
      // As with a removal, the column's editor kind goes with it.
      if (realCol < static_cast<int>(columnEditors_.size())) columnEditors_.erase(columnEditors_.begin() + realCol);
      FollowColumns(allow, ColumnRemoved(realCol));
    }
    allow.orderFree = true;
    allow.visibilityFree = true;
    allow.newRows = true;
    allow.newRowTexts = true;
    Settle();
    // A grouping whose plain sort moved rows among the program's nodes leaves the rows those nodes hid beside
    // their node rows, under whichever header these land: the grouped texts may come back as another header's.
    if (testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() == realCol && nodesAtActionStart_ &&
        KeyedRows(RowOrder()) != KeyedRows(orderAtActionStart_))
      groupRowsChanged_ = true;
    Trace("group");
    Check(allow, "group");
  }

  // The group value of the row whose cell of the grouped column an open editor wrote back as the grouping began:
  // the text its group's header shows (the values stand in column 1), a text the editor's kind may leave from
  // what was typed.
  std::string GroupValueWrittenBack(const std::string& key, int realCol, int kind, const std::string& before) {
    // The model has not taken in the grouping's rows yet: the row is found by the key the grid holds.
    for (int row = 0; row < grid_->RowCount(); ++row) {
      if (Unmarked(grid_->GetRawCellText(model_.keyCol, row)) != key) continue;
      // A node the program added is a row of its group, not its header: the headers the grouping put in are
      // the node rows without a key.
      const auto groupHeader = [this](int d) {
        return grid_->RowIsNode(d) && Unmarked(grid_->GetRawCellText(model_.keyCol, d)).empty();
      };
      int header = row - 1;
      while (header >= grid_->FixedRows() && !groupHeader(header)) --header;
      if (header < grid_->FixedRows()) return before;
      const std::string text = grid_->GetRawCellText(1, header);
      if (!TypedTextFitsKind(key, realCol, kind, before, text)) {
        throw CheckFailed{"after grouping on real column " + std::to_string(realCol) + ": the edited cell of row " +
                          key + " went into its group as \"" + text + "\", not a text its editor may leave from \"" +
                          before + "\""};
      }
      return text;
    }
    return before;
  }

  // A group header whose cell an editor is open on: what it writes back (as the action ends the edit, or later)
  // is the value its group's rows take at UnGroup.
  void NoteEditedGroupHeader() {
    const fw::TPoint edited = EditedBase();
    if (edited.Y < 0 || !grid_->RowIsNode(edited.Y)) return;
    const std::string key = KeyOf(edited.Y);
    if (key.empty() || groupValues_.count(key) != 0) return;
    const int kind = edited.X < static_cast<int>(columnEditors_.size()) ? columnEditors_[static_cast<size_t>(edited.X)] : 0;
    // What the header's rows take at UnGroup is its value, in column 1 while grouped: an edit there stands for the
    // header, whatever other cell of its row was edited before.
    const auto [noted, added] = editedGroupHeaders_.try_emplace(key, EditedGroupHeader{edited.X, kind});
    if (!added && edited.X == 1) noted->second = EditedGroupHeader{edited.X, kind};
  }

  // The keys of the rows that are group headers (node rows that are no group's row), shown or hidden.
  std::set<std::string> GroupHeaderKeys() const {
    std::set<std::string> keys;
    for (int row = grid_->FixedRows(); row < grid_->RowCount() - grid_->FixedFooters(); ++row) {
      if (grid_->RowIsNode(row)) keys.insert(KeyOf(row));
    }
    for (const std::string& key : HiddenNodeKeys()) keys.insert(key);
    std::erase_if(keys, [this](const std::string& key) { return key.empty() || groupValues_.count(key) != 0; });
    return keys;
  }

  // The grouped rows under each edited header (real order, hidden rows too), by the header's key. The fixed
  // footer rows end the last group: they are in none, and UnGroup gives the last of them its own recorded text.
  std::map<std::string, std::vector<std::string>> RowsOfEditedGroups() const {
    std::map<std::string, std::vector<std::string>> groups;
    if (editedGroupHeaders_.empty() || groupRowsChanged_ || groupNodeCol_ != 0) return groups;
    const std::set<std::string> headers = GroupHeaderKeys();
    std::string header;
    const size_t footers = std::min(model_.rows.size(), static_cast<size_t>(std::max(0, model_.fixedFooters)));
    for (size_t r = 0; r + footers < model_.rows.size(); ++r) {
      const ModelRow& row = model_.rows[r];
      if (headers.count(row.key) != 0) {
        header = editedGroupHeaders_.count(row.key) != 0 ? row.key : std::string();
        if (!header.empty()) groups[header];
      } else if (!header.empty() && groupValues_.count(row.key) != 0) {
        groups[header].push_back(row.key);
      }
    }
    return groups;
  }

  // The text an edited header holds as UnGroup begins, when the model knows it: its editor left (the text it
  // stored is the model's), the column of the groups' values where the grouping put it (no column moved since).
  std::optional<std::string> EditedHeaderText(const std::string& header) const {
    const EditedGroupHeader& edited = editedGroupHeaders_.at(header);
    if (columnOperationsWhileGrouped_ > 0 || edited.col != 1) return std::nullopt;
    const fw::TPoint open = EditedBase();
    if (open.Y >= 0 && KeyOf(open.Y) == header) return std::nullopt;
    for (const ModelRow& row : model_.rows) {
      if (row.key == header && row.texts.size() > 1) return row.texts[1];
    }
    return std::nullopt;
  }

  // The one text the rows of an edited header's group took at UnGroup: the header's text, or, while its editor
  // was open, a text that editor may leave from what was typed into it.
  std::string EditedGroupValue(const std::string& header, const std::vector<std::string>& rows, int col,
                               const std::optional<std::string>& headerText) {
    if (rows.empty()) return std::string();
    const std::string had = groupValues_[rows.front()];
    const std::string got = CellOfRow(rows.front(), col).value_or(std::string());
    for (const std::string& key : rows) {
      const std::string text = CellOfRow(key, col).value_or(std::string());
      if (text != got) {
        throw CheckFailed{"after ungroup: the rows of the group under header " + header + " took two values, \"" +
                          got + "\" (row " + rows.front() + ") and \"" + text + "\" (row " + key + ")"};
      }
    }
    if (headerText && got != *headerText) {
      throw CheckFailed{"after ungroup: the rows of the group under the edited header " + header + " took \"" + got +
                        "\", not the header's text \"" + *headerText + "\""};
    }
    const EditedGroupHeader& edited = editedGroupHeaders_.at(header);
    if (got != had && !TypedTextFitsKind(header, edited.col, edited.kind, had, got)) {
      throw CheckFailed{"after ungroup: the rows of the group under the edited header " + header + " took \"" + got +
                        "\", not a text its editor may leave from \"" + had + "\""};
    }
    return got;
  }

  void DoUnGroup(Allowance& allow) {
    const int col = testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index();
    if (col < 1) return;
    const std::map<std::string, std::vector<std::string>> editedGroups = RowsOfEditedGroups();
    std::map<std::string, std::optional<std::string>> headerTexts;
    for (const auto& group : editedGroups) headerTexts[group.first] = EditedHeaderText(group.first);
    // Without header rows, a grid whose shown rows are all group headers (the others filtered out) keeps one
    // empty row once the headers go.
    bool onlyGroupHeaders = grid_->FixedRows() == 0;
    for (int row = 0; row < grid_->RowCount() - grid_->FixedFooters() && onlyGroupHeaders; ++row)
      onlyGroupHeaders = grid_->RowIsNode(row);
    allow.newRows = onlyGroupHeaders;
    // Every node is expanded first: a handler that raises after that leaves the grid grouped with the rows of
    // contracted groups shown again.
    allow.visibilityFree = true;
    Caller([&] { grid_->UnGroup(); });
    if (testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0) return;
    model_.InsertColumns(col, 1);
    columnEditors_.insert(columnEditors_.begin() + std::min(col, static_cast<int>(columnEditors_.size())), 0);
    FollowColumns(allow, ColumnsInserted(col, 1));
    // Each row takes the text of the group header above it. While nothing but column operations, node
    // operations and program settings happened since the grouping, that is the text it had then; otherwise
    // (a sort, a row moved, edited or hidden) the rows may stand under other headers, which may hold other texts.
    // Of the header rows the grid keeps the first one's text, of the footer rows the last one's.
    const auto headerKept = [this](const ModelRow& row) {
      if (row.key.rfind("#h", 0) == 0) return row.key == "#h0";
      return row.key.rfind("#f", 0) != 0 || &row == &model_.rows.back();
    };
    // A header edited while grouped (its editor left by storing, or still open as UnGroup ends the edit before
    // the nodes open) gives its group's rows the text it holds then.
    for (const auto& [header, keys] : editedGroups) {
      const std::string value = EditedGroupValue(header, keys, col, headerTexts[header]);
      for (const std::string& key : keys) groupValues_[key] = value;
      reached_.insert("ungrouped after an edit of a group header");
    }
    // A row put in while grouped (by the program or the Insert key) belongs to the group it went into and
    // takes that group's text too, as every row under a header does.
    for (ModelRow& row : model_.rows) {
      const auto value = groupValues_.find(row.key);
      if (value != groupValues_.end() && !groupRowsChanged_ && groupNodeCol_ == 0 && headerKept(row)) {
        row.texts[static_cast<size_t>(col)] = value->second;
      } else {
        allow.freeCells.insert({row.key, col});
      }
    }
    // The rows the model cannot place under a header take a header's text, which an editor open on it wrote back
    // as the ungrouping began: the typed rule of that editor judges the header's cell, not the restored column's.
    if (allow.rule) {
      allow.rule = [rule = allow.rule, col](const std::string& key, int c, const std::string& before,
                                            const std::string& after) { return c == col || rule(key, c, before, after); };
    }
    groupValues_.clear();
    editedGroupHeaders_.clear();
    groupRowsChanged_ = false;
    if (columnOperationsWhileGrouped_ > 0) reached_.insert("ungrouped after column operations while grouped");
    allow.orderFree = true;
    allow.visibilityFree = true;
    allow.rowsMayGo = true;
  }

  // A program inserts and removes rows below the header rows it made. With every normal row filtered out the
  // grid keeps one header row fewer fixed (its FixedRows reads so): a row put there would land among the
  // headers, and the filter's rows come back around it.
  int FirstRowBelowHeaders() const { return std::max(grid_->FixedRows(), model_.FirstNormal()); }

  void DoInsertRows(const Action& action) {
    const int first = FirstRowBelowHeaders(), end = grid_->RowCount() - grid_->FixedFooters();
    if (end < first) return;
    const int row = first + Pick(action.a, end - first + 1);
    const int count = 1 + action.b % 3;
    // A current cell outside the grid is put back first; a row-change handler that raises there ends the
    // call before any row is inserted.
    const int raisedBefore = raisedSeen_, rowsBefore = grid_->RowCount();
    if (!CallerChanged([&] { grid_->InsertRows(row, count); })) return;
    if (raisedSeen_ != raisedBefore && grid_->RowCount() == rowsBefore) return;
    model_.InsertShownRows(row, count);
  }

  void DoRemoveRows(const Action& action, Allowance& allow) {
    const int first = FirstRowBelowHeaders(), end = grid_->RowCount() - grid_->FixedFooters();
    if (end <= first) return;
    const int row = first + Pick(action.a, end - first);
    const int count = std::min(1 + action.b % 3, end - row);
    bool nodeMet = false;
    for (int d = row; d < row + count; ++d) nodeMet = nodeMet || grid_->RowIsNode(d);
    if (CallerChanged([&] { grid_->RemoveRows(row, count); })) model_.RemoveShownRows(row, count);
    if (nodeMet) {
      // A node whose row goes ends first: the rows it hid come back (which ones is the grid's own: its spans).
      allow.visibilityFree = true;
      allow.hiddenLevel = 0;
    }
  }

  void DoInsertCols(const Action& action, Allowance& allow) {
    const int col = Pick(action.a, model_.keyCol + 1);
    const int count = 1 + action.b % 2;
    if (model_.RealCols() + count > 14) return;
    if (!CallerChanged([&] { grid_->InsertCols(col, count); })) return;
    model_.InsertColumns(col, count);
    columnEditors_.insert(columnEditors_.begin() + col, static_cast<size_t>(count), 0);
    FollowColumns(allow, ColumnsInserted(col, count));
    FollowGroupNodeColumn(ColumnsInserted(col, count));
  }

  void DoRemoveCols(const Action& action, Allowance& allow) {
    if (model_.keyCol < 3) return;
    const int col = Pick(action.a, model_.keyCol);
    if (!model_.colHidden[static_cast<size_t>(col)] && model_.DisplayCols() < 3) return;
    const bool grouped = testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0;
    // What the removed column held, by row key, and where an open editor stands (it writes back first).
    std::map<std::string, std::string> removedTexts;
    for (const ModelRow& row : model_.rows) {
      if (!row.key.empty()) removedTexts[row.key] = row.texts[static_cast<size_t>(col)];
    }
    const std::string editedKey = grid_->Editing() ? KeyOf(grid_->Row()) : std::string();
    const bool editedHere = model_.RealCol(grid_->Col()) == col;
    const int editedKind = columnEditors_[static_cast<size_t>(col)];
    if (!CallerChanged([&] { grid_->RemoveCols(col, 1); })) return;
    model_.RemoveColumns(col, 1);
    columnEditors_.erase(columnEditors_.begin() + col);
    FollowColumns(allow, ColumnRemoved(col));
    FollowGroupNodeColumn(ColumnRemoved(col));
    // The groups' values leave with a removed column that held them for the shown column that comes into its
    // place (the first shown one after it, else the last shown one before it; a hidden column would show the
    // headers without their values): the group header rows' cells there, a hidden header's (a contracted
    // group's, a filtered one's) as a shown one's.
    const int heir = grouped ? ShownColumnInPlaceOf(col) : -1;
    if (heir >= 0) {
      std::vector<std::string> headers = HiddenNodeKeys();
      for (int d = 0; d < grid_->RowCount(); ++d) {
        if (grid_->RowIsNode(d)) headers.push_back(KeyOf(d));
      }
      for (const std::string& key : headers) allow.freeCells.insert({key, heir});
      UseGroupValuesRule(allow, heir, RemovedValues{col, std::move(removedTexts), editedKey, editedHere, editedKind});
    }
  }

  // A removed column's texts, by row key, and the row of the editor open as the removal began (it writes back
  // first), whether in that column and of which kind there.
  struct RemovedValues {
    int col = 0;
    std::map<std::string, std::string> texts;
    std::string editedKey;
    bool editedHere = false;
    int editedKind = 0;
  };

  // A header's cell in the column that inherits the groups' values holds the value its removed cell held: the
  // value as the model knew it, or what an open editor of that cell wrote back, which the removed column's kind
  // judges. The rule of an open editor judges its own cell alone (the heir's cell of its row, when the values
  // stayed where they were), not every header's; the other cells keep the rule the action had.
  void UseGroupValuesRule(Allowance& allow, int heir, RemovedValues removed) {
    allow.rule = [this, rule = allow.rule, heir, removed = std::move(removed)](
                     const std::string& key, int c, const std::string& before, const std::string& after) {
      if (c != heir) return !rule || rule(key, c, before, after);
      const auto value = removed.texts.find(key);
      const std::string had = value == removed.texts.end() ? std::string() : value->second;
      if (after == had) return true;
      if (key.empty() || key != removed.editedKey) return false;
      if (removed.editedHere) return TypedTextFitsKind(key, removed.col, removed.editedKind, had, after);
      return rule && rule(key, c, before, after);
    };
  }

  // The model's shown column that takes the place of a column just removed from before real column col: the
  // first shown one from col on, else the last shown one before it; -1 when every column is hidden.
  int ShownColumnInPlaceOf(int col) const {
    for (int c = col; c < model_.RealCols(); ++c) {
      if (!model_.colHidden[static_cast<size_t>(c)]) return c;
    }
    for (int c = std::min(col, model_.RealCols()) - 1; c >= 0; --c) {
      if (!model_.colHidden[static_cast<size_t>(c)]) return c;
    }
    return -1;
  }

  // The keys of the hidden rows that are nodes (their node cell kept in the entry's column 0).
  std::vector<std::string> HiddenNodeKeys() const {
    std::vector<std::string> keys;
    for (int h = 0; h < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++h) {
      const TGridItem* item = testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(h);
      if (item->CellCount() <= model_.keyCol) continue;
      const auto* props = dynamic_cast<const TCellProperties*>(item->CellObject(TRealCol{0}));
      const auto* node = dynamic_cast<const TCellGraphic*>(TBaseGrid::PropsGraphicObject(props));
      if (node == nullptr || node->CellType != ctNode) continue;
      keys.push_back(Unmarked(item->CellText(TRealCol{model_.keyCol})));
    }
    return keys;
  }

  // The cells an action may change were named by their real columns before the action moved columns: they
  // keep that freedom in the columns they moved to (movedTo: -1 for a removed column).
  // A program's column operation (a grouping's too) moves the cells the action may leave free and the texts each
  // cell held with their columns; a removed column's go.
  void FollowColumns(Allowance& allow, const std::function<int(int)>& movedTo) {
    MoveAllowedCells(allow, movedTo);
    FollowHistory(movedTo);
  }
  void FollowHistory(const std::function<int(int)>& movedTo) {
    std::map<std::pair<std::string, int>, std::set<std::string>> moved;
    for (auto& [cell, texts] : history_) {
      if (const int to = cell.second >= 0 ? movedTo(cell.second) : cell.second; to >= 0)
        moved[{cell.first, to}] = std::move(texts);
    }
    history_ = std::move(moved);
  }
  static void MoveAllowedCells(Allowance& allow, const std::function<int(int)>& movedTo) {
    std::set<std::pair<std::string, int>> moved;
    for (const auto& [key, c] : allow.freeCells) {
      if (const int to = movedTo(c); to >= 0) moved.insert({key, to});
    }
    allow.freeCells = std::move(moved);
  }
  void FollowGroupNodeColumn(const std::function<int(int)>& movedTo) {
    if (groupNodeCol_ >= 0) groupNodeCol_ = movedTo(groupNodeCol_);
  }
  static std::function<int(int)> ColumnsInserted(int col, int count) {
    return [col, count](int c) { return c < col ? c : c + count; };
  }
  static std::function<int(int)> ColumnRemoved(int col) {
    return [col](int c) { return c < col ? c : c == col ? -1 : c - 1; };
  }

  void DoCopyPaste(const Action& action, Allowance& allow) {
    const int cols = grid_->ColCount(), rows = grid_->RowCount();
    if (cols < 1 || rows < 1) return;
    const int c1 = Pick(action.a, cols), r1 = Pick(action.b, rows);
    const int c2 = std::min(cols - 1, c1 + Pick(action.c, 3)), r2 = std::min(rows - 1, r1 + Pick(action.d, 3));
    std::istringstream targets(action.text);
    int tx = 0, ty = 0;
    targets >> tx >> ty;
    // The selection ends an open edit: its editor writes its value back first.
    const std::pair<std::string, int> edited =
        grid_->Editing() ? std::pair{KeyOf(grid_->Row()), model_.RealCol(grid_->Col())} : std::pair{std::string(), -1};
    Caller([&] { grid_->SetSelection(fw::TGridRect{c1, r1, c2, r2}); });
    Settle();
    if (const std::string wrong = CheckSelectionText(grid_, model_); !wrong.empty())
      throw CheckFailed{"after " + DescribeAction(action) + ": " + wrong};
    AddCurrentCells(allow);
    PressKey('C', false, true);
    RememberCopy();
    const int targetCol = Pick(tx, cols), targetRow = Pick(ty, rows);
    Caller([&] { grid_->SetSelection(fw::TGridRect{targetCol, targetRow, targetCol, targetRow}); });
    Settle();
    AddCurrentCells(allow);
    // The block lands where the selection is once the keys reached the grid: a key moves a current cell inside a
    // merged area to the area's base first.
    const bool intoEditor = EditorHasFocus();
    const bool intoGrid = KeysReachGrid();
    if (intoEditor) changeEvents_.KeysIntoEditor();
    RememberBeforePaste();
    const int raisedBefore = raisedThrown_;
    PressKey('V', false, true);
    pasteStopped_ = raisedThrown_ != raisedBefore;
    if (pasteStopped_) writtenBackBeforeStoppedPaste_ = edited;
    if (intoGrid) PasteFreedoms(allow, intoEditor);
    AddCurrentCells(allow);
    UseTypedRule(allow);
  }

  void DoCsvLoad(const Action& action) {
    const int cols = grid_->ColCount();
    const int lines = grid_->RowCount() - grid_->FixedFooters();
    if (cols < 2 || lines < 2) return;
    std::mt19937 random(static_cast<std::uint32_t>(action.a));
    static const char* const kFields[] = {"csv", "b", "12", "z q", "apple", "", "9"};
    std::string file;
    std::vector<std::vector<std::string>> fields(static_cast<size_t>(lines));
    for (int r = 0; r < lines; ++r) {
      for (int c = 0; c < cols; ++c) {
        const std::string field = c == 0 && r == 0 ? "csv" : kFields[random() % std::size(kFields)];
        fields[static_cast<size_t>(r)].push_back(field);
        file += (c ? "," : "") + field;
      }
      file += "\r\n";
    }
    // One file in two as a spreadsheet saves it as UTF-8, with a byte-order mark in front: no part of the
    // first field.
    if (random() % 2 == 0) file.insert(0, "\xEF\xBB\xBF");
    Caller([&] {
      fw::TMemoryStream stream;
      stream.Write(file.data(), static_cast<std::int32_t>(file.size()));
      stream.SetPosition(0);
      grid_->LoadCSVStream(&stream, false);
    });
    // The first line goes into the first row, whose texts the checks know the columns by: the columns stay.
    changeEvents_.ColumnsKept();
    // Every field lands in its display column of its row; nothing else changes. An empty last field is no
    // field: its cell keeps its text.
    for (int r = 0; r < lines; ++r) {
      for (int c = 0; c < cols; ++c) {
        const std::string& field = fields[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (c == cols - 1 && field.empty()) continue;
        model_.Text(c, r) = field;
      }
    }
    // A load that does not append then empties the footer row of a floating footer over the grid's columns
    // (the calculations fill their cells again). That row is the grid's last shown row: when a contracted node
    // hides the row that carried the calculations, the row shown last takes its place, and a hidden row keeps
    // its texts.
    const int last = model_.ShownIndex(model_.ShownCount() - 1);
    if (!footerKey_.empty() && last >= 0) {
      ModelRow& row = model_.rows[static_cast<size_t>(last)];
      for (int c = 0; c < cols && c < static_cast<int>(row.texts.size()); ++c) {
        if (c != model_.keyCol) row.texts[static_cast<size_t>(c)].clear();
      }
    }
  }

  void DoTextStream() {
    // The stream holds each shown cell as it is saved, read at its real column: a merged area's cells all take
    // its base cell's text (when that is not empty; an empty one is not written).
    std::vector<std::tuple<int, int, std::string>> takes;
    for (int r = 0; r < grid_->RowCount(); ++r) {
      const int m = model_.ShownIndex(r);
      for (int c = 0; c < grid_->ColCount(); ++c) {
        const int real = model_.RealCol(c);
        if (m < 0 || real < 0 || !grid_->IsMergedCell(real, r)) continue;
        const fw::TPoint base = grid_->BaseCellOf(real, r);
        const int baseRow = model_.ShownIndex(base.Y);
        if (base.X < 0 || base.X >= model_.RealCols() || baseRow < 0) continue;
        const std::string text = model_.rows[static_cast<size_t>(baseRow)].texts[static_cast<size_t>(base.X)];
        if (!text.empty()) takes.emplace_back(real, m, text);
      }
    }
    for (const auto& [real, m, text] : takes)
      model_.rows[static_cast<size_t>(m)].texts[static_cast<size_t>(real)] = text;
    // Every text comes back as it was written; without multi-line cells a cell comes back with its first line
    // only.
    const auto throughStream = [multiLine = grid_->Multilinecells](std::string& text) {
      const size_t lineEnd = text.find('\r');
      if (!multiLine && lineEnd != std::string::npos) text.erase(lineEnd);
    };
    for (int r = 0; r < grid_->RowCount(); ++r) {
      const int m = model_.ShownIndex(r);
      for (int c = 0; c < grid_->ColCount() && m >= 0; ++c) {
        const int real = model_.RealCol(c);
        if (real >= 0) throughStream(model_.rows[static_cast<size_t>(m)].texts[static_cast<size_t>(real)]);
      }
    }
    Caller([&] {
      fw::TMemoryStream stream;
      grid_->WriteGridStream(&stream);
      Trace("the text stream: " +
            std::string(static_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size())));
      stream.SetPosition(0);
      grid_->ReadGridStream(&stream);
    });
  }

  // A block of cells written and read back in its place: the grid shows what it showed, and what it hides (a
  // grouped column's values, hidden rows) stays for the views undone later. The whole shown grid too, read back
  // at (0, 0): while the grid hides nothing but the key column, the program shows that column for the while,
  // so that the block is the whole grid's and replaces it, nodes and all, with what it held.
  void DoBinStream(const Action& action) {
    const int cols = grid_->ColCount(), rows = grid_->RowCount();
    const int c1 = Pick(action.a, cols), r1 = Pick(action.b, rows);
    int c2 = c1 + Pick(action.c, cols - c1);
    const int r2 = r1 + Pick(action.d, rows - r1);
    const bool wholeGrid = c1 == 0 && r1 == 0 && c2 == cols - 1 && r2 == rows - 1 && grid_->NumHiddenRows() == 0 &&
                           grid_->NumHiddenColumns() == 1 && grid_->IsHiddenColumn(model_.keyCol);
    if (wholeGrid) {
      Caller([&] { grid_->UnHideColumn(model_.keyCol); });
      c2 = grid_->ColCount() - 1;
      reached_.insert(std::string("whole grid read back from its cell block") +
                      (testing::HookGrid::ModelOf(*grid_).GroupedColumn().Index() >= 0 ? " while grouped" : ""));
    }
    Caller([&] {
      fw::TMemoryStream stream;
      grid_->WriteCellBlock(TGridRect{c1, r1, c2, r2}, &stream);
      stream.SetPosition(0);
      grid_->LoadCellsFromBinStream(fw::TPoint{c1, r1}, &stream);
    });
    if (wholeGrid) Caller([&] { grid_->HideColumn(model_.keyCol); });
  }

  // ---- Checking -------------------------------------------------------------------------------------------
  // The search footer's highlight button marks the matches in the cells' texts (the key column's too): the
  // model has the texts without the marks.
  std::string Unmarked(std::string text) const {
    if (!searchBar_ || text.find('<') == std::string::npos) return text;
    std::string plain;
    UnhighlightText(text, "hi", plain);
    return plain;
  }

  GridSnapshot Snapshot() {
    GridSnapshot snap;
    const int realCols = grid_->ColCount() + grid_->NumHiddenColumns();
    snap.keyCol = model_.keyCol;
    snap.fixedRows = grid_->FixedRows();
    for (int c = 0; c < realCols; ++c) snap.colHidden.push_back(grid_->IsHiddenColumn(c));
    const auto keyOf = [&](const std::vector<std::string>& texts) {
      return model_.keyCol < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(model_.keyCol)] : std::string();
    };
    const auto unmarked = [this](const std::string& text) { return Unmarked(text); };
    for (int r = 0; r < grid_->RowCount(); ++r) {
      GridSnapshot::Row row;
      for (int c = 0; c < realCols; ++c) row.texts.push_back(unmarked(grid_->GetRawCellText(c, r)));
      row.key = keyOf(row.texts);
      snap.shown.push_back(row);
    }
    for (int h = 0; h < testing::HookGrid::ModelOf(*grid_).HiddenRows().Count(); ++h) {
      const TGridItem* item = testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(h);
      GridSnapshot::Row row;
      for (int c = 0; c < realCols; ++c)
        row.texts.push_back(unmarked(c < item->CellCount() ? item->CellText(TRealCol{c}) : std::string()));
      row.key = keyOf(row.texts);
      row.real = item->Idx();
      snap.hidden.push_back(row);
    }
    return snap;
  }

  // The footer row's calculated cells: each may take any figure after any action (and what else the action
  // lets it take).
  Allowance WithFooterFigures(const Allowance& given) const {
    Allowance allow = given;
    if (footerKey_.empty()) return allow;
    allow.unmatchedRows.insert(footerKey_);
    std::set<int> added;
    for (int c = 0; c < model_.RealCols(); ++c) {
      if (c == model_.keyCol || allow.freeColumns.count(c) != 0) continue;
      if (allow.freeCells.insert({footerKey_, c}).second) added.insert(c);
    }
    allow.rule = [key = footerKey_, added, rule = given.rule, custom = customFooter_](
                     const std::string& k, int col, const std::string& before, const std::string& after) {
      // A calculation of the program's own whose handler gave no text leaves its footer cell empty.
      if (k == key && (IsFigure(after) || (custom && after.empty()))) return true;
      if (k == key && added.count(col) != 0) return false;
      return !rule || rule(k, col, before, after);
    };
    return allow;
  }

  void Check(const Allowance& given, const std::string& after) {
    const Allowance allow = WithFooterFigures(given);
    std::ostringstream problem;
    if (!appExceptions_.empty())
      problem << "an exception reached the application: \"" << appExceptions_.front() << "\"";
    raisedCounted_ = raisedThrown_;
    if (problem.str().empty()) {
      std::string indexes = reported_.Take();
      if (indexes.empty()) indexes = CheckShownAreasAndFlags(grid_);
      problem << indexes;
    }
    if (problem.str().empty() && grid_->UpdateCount() != 0) problem << "the update count is " << grid_->UpdateCount();
    if (problem.str().empty()) {
      // A handler that raises in the first paint: the next paint completes.
      for (int attempt = 0; attempt < 2; ++attempt) {
        const int raisedBefore = raisedThrown_;
        try {
          fw::testing::MemoryBitmap bitmap(std::max(1, grid_->Width()), std::max(1, grid_->Height()));
          grid_->PaintTo(bitmap.DC(), 0, 0);
          break;
        } catch (const std::exception& e) {
          if (attempt == 0 && raisedThrown_ != raisedBefore && e.what() == std::string(kRaised)) continue;
          problem << "painting into a bitmap raised \"" << e.what() << "\"";
          break;
        }
      }
      if (!appExceptions_.empty()) problem << "painting handed the application \"" << appExceptions_.front() << "\"";
    }
    // While the level of every node contracted may be open, the model takes the grid's count of levels.
    if (nodesLevel_) {
      model_.hideLevels = grid_->HideLevel();
      nodesLevel_ = grid_->HideLevel() > 0;
    }
    if (problem.str().empty()) CheckAnswers(problem);
    // With no normal row left the selection is parked outside the grid (and not marked hidden).
    const bool normalRows = grid_->RowCount() - grid_->FixedRows() - grid_->FixedFooters() > 0;
    if (problem.str().empty() && !testing::HookGrid::ModelOf(*grid_).SelectionHidden() && normalRows) {
      const int col = grid_->Col(), row = grid_->Row();
      if (col < 0 || col >= grid_->ColCount() || row < 0 || row >= grid_->RowCount()) {
        problem << "the current cell (" << col << ", " << row << ") is outside the grid of " << grid_->ColCount()
                << " x " << grid_->RowCount();
      }
    }
    if (problem.str().empty()) CheckEditor(problem);
    if (problem.str().empty()) {
      std::string error;
      std::vector<std::pair<int, std::string>> newKeys;
      const GridSnapshot snap = Snapshot();
      if (!model_.Reconcile(snap, allow, error, newKeys)) {
        problem << error;
      } else {
        for (const auto& [row, key] : newKeys) {
          if (row >= 0)
            grid_->SetRawCellText(model_.keyCol, row, key);
          else
            testing::HookGrid::ModelOf(*grid_).HiddenRows().Item(-1 - row)->SetCellText(TRealCol{model_.keyCol}, key);
        }
        FollowDraggedColumns();
        RecordHistory();
      }
    }
    if (problem.str().empty()) CheckNodeMarks(problem);
    if (problem.str().empty()) CheckUnsortOrder(problem);
    if (problem.str().empty()) problem << footerChecks_.Problem(*grid_, model_, footerKey_, customFooter_, searchBar_);
    if (problem.str().empty()) problem << changeEvents_.Problem();
    // Taken whatever came first: the next step starts with none of this one's.
    const std::string editChange = editChanges_.Problem();
    if (problem.str().empty()) problem << editChange;
    allowedTexts_.clear();
    pasted_.clear();
    writtenBackBeforeStoppedPaste_ = {std::string(), -1};
    textsBeforePaste_.clear();
    pasteStopped_ = false;
    undoFree_ = false;
    if (!problem.str().empty()) throw CheckFailed{"after " + after + ": " + problem.str()};
  }

  // The grid's answers agree with what its window shows, and the window paints.
  void CheckAnswers(std::ostringstream& problem) {
    std::string found = EditingAnswerProblem(*grid_);
    if (found.empty()) found = FilterAnswerProblem(*grid_, model_.hideLevels, nodesLevel_);
    if (found.empty()) {
      const int raisedBefore = raisedThrown_;
      found = RepaintProblem(*grid_);
      if (!found.empty() && raisedThrown_ != raisedBefore) found = RepaintProblem(*grid_);
      if (found.empty() && !appExceptions_.empty()) {
        found = "painting handed the application \"" + appExceptions_.front() + "\"";
      }
    }
    problem << found;
  }

  void CheckEditor(std::ostringstream& problem) {
    if (!grid_->Editing()) return;
    fw::TWinControl* editor = grid_->EditPart().EditControl();
    if (editor == nullptr) editor = grid_->GetInplaceEditor();
    if (editor == nullptr || !editor->HandleAllocated() || !IsWindowVisible(editor->Handle())) return;
    if (GetParent(editor->Handle()) != grid_->Handle()) return;
    RECT placed{};
    GetWindowRect(editor->Handle(), &placed);
    MapWindowPoints(nullptr, grid_->Handle(), reinterpret_cast<POINT*>(&placed), 2);
    const fw::TRect cell = grid_->CellRectEx(grid_->Col(), grid_->Row());
    // A column a border drag sized to nothing (the width a drag left of its start gives, 0 or below) leaves the
    // editor no place to lie over.
    if (cell.Right <= cell.Left) return;
    // In a merged area (the current cell may be any of its cells with range selection) an editor control
    // edits the area's base cell and lies over it.
    const fw::TPoint base = grid_->BaseCellOf(grid_->RealColIndex(grid_->Col()), grid_->Row());
    const fw::TRect area = grid_->CellRectEx(grid_->RealToDisplCol(base.X), base.Y);
    constexpr int kSlack = 4;
    const auto over = [&placed](const fw::TRect& rect) {
      return std::abs(placed.left - rect.Left) <= kSlack && std::abs(placed.top - rect.Top) <= kSlack &&
             std::abs(placed.right - rect.Right) <= kSlack;
    };
    if (!over(cell) && !over(area)) {
      problem << "the open editor lies at (" << placed.left << ", " << placed.top << ", " << placed.right << ", "
              << placed.bottom << "), its cell (" << grid_->Col() << ", " << grid_->Row() << ") at (" << cell.Left
              << ", " << cell.Top << ", " << cell.Right << ", " << cell.Bottom << ")";
    }
  }

  // Columns the user dragged take their editor kinds and the texts they had along.
  void FollowDraggedColumns() {
    const std::vector<int>& from = model_.columnsFrom;
    if (from.empty()) return;
    std::vector<int> kinds = columnEditors_;
    for (size_t j = 0; j < from.size() && j < kinds.size(); ++j) {
      const auto source = static_cast<size_t>(from[j]);
      if (source < columnEditors_.size()) kinds[j] = columnEditors_[source];
    }
    columnEditors_ = std::move(kinds);
    std::vector<int> to(from.size(), -1);
    for (size_t j = 0; j < from.size(); ++j) {
      if (static_cast<size_t>(from[j]) < to.size()) to[static_cast<size_t>(from[j])] = static_cast<int>(j);
    }
    const auto movedTo = [&to](int c) { return c < static_cast<int>(to.size()) ? to[static_cast<size_t>(c)] : c; };
    FollowGroupNodeColumn(movedTo);
    FollowHistory(movedTo);
  }

  void RecordHistory() {
    for (const ModelRow& row : model_.rows) {
      for (int c = 0; c < static_cast<int>(row.texts.size()); ++c)
        history_[{row.key, c}].insert(row.texts[static_cast<size_t>(c)]);
    }
    if (!grid_->Editing()) {
      everTyped_ += typed_;
      typed_.clear();
    }
  }

  fw::TApplication& app_;
  const Scenario& scenario_;
  const Settings& s_;
  fw::TForm* form_ = nullptr;
  TVxStringGrid* grid_ = nullptr;
  GridModel model_;
  ReportedCellWatch reported_;
  int addRowAsked_ = 0;
  std::vector<int> columnEditors_;
  std::optional<std::pair<int, int>> kindGivenAfterCheck_;  // real column, index into kScenarioKinds
  std::vector<std::string> appExceptions_;
  int raisedSeen_ = 0;
  int raisedThrown_ = 0;
  int raisedCounted_ = 0;
  int handlerCalls_ = 0;
  // The scenario's end gave up a handler that raises at every call (its calls kept the edit open for good).
  bool raisingGivenUp_ = false;
  std::map<int, int> raiseOnCall_;
  std::set<std::string> raisedNow_;  // the events whose handlers raised in the action under way  // by armed event: the calls until its handler raises (0: it has raised)
  const Action* current_ = nullptr;
  bool shift_ = false;
  bool ctrl_ = false;
  std::string typed_;
  std::string everTyped_;
  std::string footerKey_;  // the key of the footer row with calculations; empty without one
  bool customFooter_ = false;  // a footer column was given a calculation of the program's own
  FooterFigureChecks footerChecks_;
  ChangeEventChecks changeEvents_;
  EditChangeChecks editChanges_;
  bool searchBar_ = false;     // the search bar was shown (its highlight may have marked the cells' texts)
  std::vector<std::string> copied_;  // the copied block, copiedWidth_ texts a line
  std::vector<bool> copiedField_;    // per text of copied_: whether its line has that field
  std::string clipboardText_;
  int copiedWidth_ = 0;
  int copiedRows_ = 0;
  std::set<std::string> allowedTexts_;
  std::map<std::pair<std::string, int>, std::string> pasted_;
  // Each merged cell's base (row key and real column) as they were before a paste.
  std::map<std::pair<std::string, int>, std::pair<std::string, int>> basesBeforePaste_;
  // The cell (row key, real column) whose open edit a copy-paste ended, when a handler stopped that paste.
  std::pair<std::string, int> writtenBackBeforeStoppedPaste_{std::string(), -1};
  std::map<std::pair<std::string, int>, std::string> textsBeforePaste_;  // by row key and real column
  bool pasteStopped_ = false;  // a handler raised during the last paste
  bool undoFree_ = false;
  std::map<std::pair<std::string, int>, std::set<std::string>> history_;
  EditSession edit_;  // the edit opened last, while it lasts
  KeyEnd editorKeyEnd_ = KeyEnd::NotTold;  // what the key action under way did to the edit it was pressed in
  EditCycle cycle_;   // the edit cycle under way
  TVxGridDropDown* picker_ = nullptr;  // the grid drop-down beside the grid (made on first use)
  std::string pickerLastWay_;          // how its last use went in and out
  fw::TEdit* outside_ = nullptr;  // the edit beside the grid that takes the focus from it (made on first use)
  std::map<TEditorType, WayOut> lastLeft_;  // the way each kind's editor was last left in a checked cycle
  // The text each kind stored for the same typing (the kind, the characters, whether a typed character opened
  // the editor), whichever way it was left.
  std::map<std::tuple<TEditorType, std::string, bool>, std::string> storedForms_;
  std::map<std::string, std::string> groupValues_;  // the grouped column's text of each row, by key
  bool groupRowsChanged_ = false;  // an action while grouped may have put rows under other headers
  // The group headers an editor was open on since the grouping, by key: the real column edited then (column 1, the
  // header's value, where that was edited) and its kind.
  struct EditedGroupHeader {
    int col = -1;
    int kind = 0;
  };
  std::map<std::string, EditedGroupHeader> editedGroupHeaders_;
  int columnOperationsWhileGrouped_ = 0;
  // The real column holding the group headers' node cells, followed through column operations since the
  // grouping; the grid knows nodes in column 0 alone, so headers whose column went elsewhere are plain rows.
  int groupNodeCol_ = 0;
  std::vector<std::string> orderAtActionStart_;  // the model's rows (keys) as the action began
  bool nodesAtActionStart_ = false;
  // The rows (keys, real order, hidden ones too) at the first sort since the last UnSort, while the scenario
  // knows when the grid sorts (CheckUnsortOrder).
  std::optional<std::vector<std::string>> orderBeforeSort_;
  bool sortKnown_ = true;
  bool headerSorted_ = false;  // OnClickSort fired since the last check: the header sorted
  bool raiseArmed_ = false;
  bool unsortStopped_ = false;  // the last UnSort raised before any row went back
  bool rowsChangedSinceSort_ = false;
  bool nodesMovedApart_ = false;  // a sort or a move put rows among the nodes' rows (CheckNodeMarks)
  bool nodesLevel_ = false;  // every node was contracted at once: their level may be open (state_checks.h)
  std::set<std::string> hiddenByProgram_;  // the rows (keys) the program hid with HideRows
  std::set<std::string> shownAgainByProgram_;  // of those, the rows UnhideRows showed again and still shown
  std::vector<std::string> levels_;  // the view levels on, in the order they went on
  std::set<std::string> reached_;    // the states the scenario reached (scenario_runner.h)
  int editsLeftUnchanged_ = 0;
  int editsCancelled_ = 0;
  int editorKeysChecked_ = 0;
  int checkBoxesTypedOn_ = 0;
  int intentsChecked_ = 0;
  // The controls' clock: the time of day stands still, the ticks move between the actions only.
  trelvik::testing::ScenarioClock clock_;
};

}  // namespace

Outcome RunScenario(fw::TApplication& app, const Scenario& scenario, int limit) {
  Run run(app, scenario);
  return run.Go(limit);
}

void WarmUp(fw::TApplication& app) {
  Scenario scenario = Generate(1, 0, 0);
  scenario.actions.clear();
  scenario.settings.editing = true;
  for (Act act : {Act::CopyPaste, Act::Type, Act::Click, Act::Key, Act::Drag, Act::Wheel, Act::HeaderClick}) {
    Action action;
    action.kind = act;
    action.a = action.b = action.c = action.d = 5000;
    action.text = act == Act::CopyPaste ? "2000 6000" : "ab";
    scenario.actions.push_back(action);
  }
  RunScenario(app, scenario);
}

Scenario ShrinkScenario(fw::TApplication& app, const Scenario& failed, int budgetRuns, const std::string& journal,
                        trelvik::testing::HangWatch* watch) {
  return trelvik::testing::ShrinkScenarioActions(
      failed, budgetRuns, [&app](const Scenario& trial) { return RunScenario(app, trial); }, journal, watch);
}

}  // namespace ui::scenarios
