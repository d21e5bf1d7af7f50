// A drop-down scenario as data: which control, which handler raises and when, and the list of actions done
// to it, made from a seed and written to (read from) a replay file, one line each.
//
// An action's numbers are raw draws (0 .. 9999) the runner maps onto the control as it is when the action
// runs, so a list with actions dropped still means something: the shortening of a failed scenario relies on it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ui::dropdown_scenarios {

// The controls a scenario is made on.
enum class Kind {
  Plain,
  Calculator,
  Colour,
  TrackBar,
  Memo,
  TimePicker,
  MultiColumn,
  Detail,
  Image,
  Grid,
  GridRows,       // the grid drop-down over the program's own rows, narrowed by what is typed
  DateTime,       // no pop-up of its own: the date-time picker with its companion time picker
  UniEditButton,  // ... the Unicode edit with its button
  UniCombo,       // ... the Unicode combo box
  Count
};

// The handlers one of which may raise.
enum class Handler {
  Change,         // the edit's OnChange
  BeforeDropDown,
  DropDown,
  DropUp,
  HeaderButton,
  FooterButton,
  HeaderText,  // the header's caption asked for
  Picker,      // the picker's own report: the track bar's, the memo's, the colour's, the time's, the lists' selection,
               // the date's companion, the edit's button, the combo box's Backspace (OnChange for the others)
  Count
};

enum class Act {
  Open,       // a: 0 F4, 1 Alt+Down, 2 a click on the button, 3 the program's DropDown
  Close,      // a: 0 Enter, 1 Esc, 2 F4, 3 the program's CloseUp (b: cancel), 4 a click on the button
  Type,       // text: characters typed into the focused window
  Key,        // a: a key (index into the scenario keys) pressed in the focused window
  Pick,       // a: steps 1 .. 4 of Down (b: Right) in the focused window, then Enter
  BarButton,  // a: 0 header, 1 footer; b: button share
  Focus,      // a: 0 the other edit, 1 the drop-down, 2 no window of the form (another form takes it)
  Recreate,   // the control's window made again
  SetText,    // the program writes text
  Wheel,      // a: 0 up, 1 down, over the focused window
  Columns,    // the grid drop-downs' list: a: 0 the program hides column b, 1 shows it, 2 shows every column,
              // 3 a click on the header of the open list's shown column b (which sorts by it)
  HideForm,   // the program hides the control's form and shows it again, the focus back on the control
  TypeOver,   // text: the user selects the whole text with the keys (End, Shift+Home) and types over it
  Leave,      // a: 0 Tab, 1 Shift+Tab, 2 a click on the other edit
  Count
};

const char* ActName(Act act);
const char* KindName(Kind kind);
const char* HandlerName(Handler handler);

struct Action {
  Act kind = Act::Open;
  int a = 0, b = 0;
  std::string text;
};

struct Scenario {
  std::uint32_t seed = 0;
  int index = 0;
  Kind kind = Kind::Plain;
  bool editorEnabled = true;
  bool header = false;  // the pop-up shows a header bar with two buttons
  bool footer = false;  // ... a footer bar with two buttons, the second closing the pop-up
  int raiseIn = -1;     // the handler that raises (a Handler), -1 none
  int raiseEvery = 2;   // it raises on every n-th call
  std::vector<Action> actions;
  std::string knownFault;  // a replay file that still fails for a reason another piece of work mends
};

Action MadeAction(Act kind, int a, int b = 0, std::string text = {});

Scenario Generate(std::uint32_t seed, int index, int actionCount);
// A text of the kinds the controls read: a number, a word, a sign, an empty one.
std::string DrawnText(std::mt19937& random);
// The way an episode opens the control (an Open action's a: 0 F4, 1 Alt+Down, 2 a click on the button, 3 the
// program's call), from a drawn one: the ways that open it.
int OpeningWay(Kind kind, int drawn);
std::string ToText(const Scenario& scenario);
// False with a reason when the text is not a scenario.
bool FromText(const std::string& text, Scenario& scenario, std::string& error);
std::string DescribeAction(const Action& action);

}  // namespace ui::dropdown_scenarios
