// A grid scenario as data: the grid's settings and the list of actions done to it, made from a seed and
// written to (read from) a replay file, one line each.
//
// Every number of an action is a raw draw (0 .. 9999 unless named otherwise) that the runner maps onto the
// grid as it is when the action runs (a row is the draw's share of the rows then shown), so that a list
// with actions dropped still means something: the shrinking of a failed scenario relies on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui_grid_scenarios/scenario_aims.h"

namespace ui::scenarios {

enum class Act {
  // As a user does it, through window messages.
  Key,          // a: key (index into the scenario keys), b: with Shift, c: with Ctrl
  Type,         // text: the characters typed
  Click,        // a, b: point (x, y share of the grid); c: 0 left, 1 right, 2 double
  Drag,         // a, b to c, d: points as shares of the grid
  Wheel,        // a, b: point; c: notches (share, -3 .. 3)
  HeaderClick,  // a: column share
  BorderDrag,   // a: column share; b: pixels (share of -40 .. 60)
  // As a calling program does it.
  SetText,       // a, b: column and row shares; text
  Select,        // a, b, c, d: the corners' column and row shares
  MoveColumn,    // a, b: from and to (display column shares)
  MoveRow,       // a, b: from and to (normal row shares)
  SizeColumn,    // a: column share, b: width
  HideColumn,    // a: real column share
  UnhideColumn,  // a: real column share (a hidden one)
  UnhideAll,
  FilterOn,  // a: column share, text: the letter rows must start with
  FilterOff,
  AddNode,   // a: row share, b: span
  Contract,  // a: node share
  Expand,    // a: node share
  HideRows,    // a: normal row share, b: count 1 .. 3 (HideRows over their real rows)
  UnhideRows,  // a: share among the blocks of rows hidden outside the filter levels (UnhideRows)
  Sort,      // a: column share, b: descending
  UnSort,
  Group,  // a: column share
  UnGroup,
  InsertRows,   // a: row share, b: count 1 .. 3
  RemoveRows,   // a: row share, b: count 1 .. 3
  InsertCols,   // a: real column share, b: count 1 .. 2
  RemoveCols,   // a: real column share
  ScrollBars,   // a: style 0 .. 3
  BorderStyle,  // a: 0 none, 1 single
  CopyPaste,    // a, b, c, d: the copied block; then pasted at the cell (a2 = text[0], b2 = text[1]) as Ctrl+C/V
  CsvLoad,      // a: the lines' seed
  TextStream,   // the whole-grid text stream written and read back
  BinStream,    // the cells' binary stream written and read back
  // As a user does it, on the grid's small controls (see scenario_reach.h).
  NodeClick,   // a: node share: a click on its expand button
  CheckClick,  // a, b: column and row shares among the check boxes shown: a click on one
  FixedDrag,   // a: row or column share, b: target share; c: 0 a row's lower border, 1 a row, 2 a column
  FilterPick,  // a: column share: a click on its filter glyph, then b: the item share in the list opened
  SearchType,  // text: the characters typed into the search bar's edit
  // As a calling program does it.
  Option,  // a: one of the program settings (see scenario_reach.h), b: on (odd) or off
  // As a calling program's handler does it.
  Raise,  // text: an event's name (of the raising events); its handler raises on its b-th call from now on
  // An edit cycle (scenario_edit_cycles.h): the program makes a cell current, the user opens its editor, types
  // (Type) and leaves it.
  EditAt,     // a, b: normal display column and row shares; c: odd, the program empties the cell first, 2 or 6 it
              // writes the kind's sample text (scenario_edit_cycles.h); d: above 0, the program gives the column
              // the editor kind d - 1 (an index into the scenario kinds)
  EditOpen,   // a: the way in (WayIn); text: the character a typed opening types
  EditLeave,  // a: the way out (WayOut); b: the share of the cell a click goes to; then a click on a third cell
  // As a calling program does it.
  ContractAll,
  ExpandAll,
  // An edit cycle's keys inside its open editor (text: one token a key, see scenario_edit_cycles.h), between
  // EditOpen and EditLeave.
  EditKeys,
  // As a user does it, on the grid drop-down beside the grid: a: 0 typed over (text), 1 its list opened by F4;
  // b: moves in the list (b % 6 - 2: Up for a negative count); c: the way out (Enter, Escape, Tab, Shift+Tab, a
  // click away).
  PickerUse,
  Count
};

const char* ActName(Act act);

struct Action {
  Act kind = Act::Key;
  int a = 0, b = 0, c = 0, d = 0;
  std::string text;
};

// The grid as the scenario makes it before the first action.
struct Settings {
  int dataCols = 4;  // real columns with data (the hidden row-key column comes after them)
  int normalRows = 8;
  int fixedRows = 1;
  int fixedCols = 1;
  int fixedFooters = 0;
  unsigned hiddenCols = 0;  // bit c: data column c hidden at the start
  std::vector<int> merges;  // col, row, width, height per merge (normal rows and columns)
  std::vector<int> nodes;   // normal row share, span per node
  int checkCol = -1;        // a column of data check boxes
  int filterCol = -1;       // a filter on this column at the start
  char filterLetter = 'a';
  int sortCol = -1;   // sorted on this column at the start
  int groupCol = -1;  // grouped on this column at the start
  bool editing = true;
  std::vector<int> editors;  // the editor kind of each data column (an index into the scenario kinds)
  bool rowSelect = false;
  bool disjunctRows = false;
  bool disjunctCells = false;
  bool floatingFooter = false;
  bool searchFooter = false;
  bool footerCalcs = false;  // the floating footer shows the last row with a calculation in each data column
  bool colMoving = false;
  bool rowMoving = false;
  bool sizing = true;
  bool insertDeleteKeys = false;
  bool sortOnHeader = false;
  int raiseIn = -1;    // the handler that raises (an index into the scenario handlers), -1 none
  int raiseEvery = 3;  // it raises on every n-th call
  bool fmtClipboard = false;  // copy and paste carry the cell block (the grid's own clipboard format) too
};

struct Scenario {
  std::uint32_t seed = 0;
  int index = 0;
  Settings settings;
  std::vector<Action> actions;
  std::string knownFault;  // a replay file that still fails for a reason another piece of work mends
};

// With an aim, its episodes go in among the drawn actions early on (drawn apart, so that the rest of the scenario
// is the one drawn without it), and the grid is made editable.
Scenario Generate(std::uint32_t seed, int index, int actionCount, const ScenarioAim& aim = {});
std::string ToText(const Scenario& scenario);
// False with a reason when the text is not a scenario.
bool FromText(const std::string& text, Scenario& scenario, std::string& error);
std::string DescribeAction(const Action& action);

}  // namespace ui::scenarios
