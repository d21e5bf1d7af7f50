// The controls a drop-down scenario is made on, each on a shown form with its handlers reporting to the run:
// the drop-downs (the base with a plain picker, calculator, colour, track bar, memo, time picker, the list
// drop-downs and the grid drop-down) and the controls of the family that have no pop-up of their own (the
// date-time picker, the Unicode edit with its button and the Unicode combo box).
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/controls/win_control.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_script.h"
#include "ui/dropdown/base/dropdown_edit.h"

namespace ui::dropdown_scenarios {

struct ScenarioControl {
  fw::TWinControl* window = nullptr;  // the control
  TVxCustomDropDown* dropDown = nullptr;  // the same control when it is a drop-down, else none
};

// Makes the scenario's control (owned by and parented to the form) and points its handlers at called, which
// raises for the scenario's handler. The header and footer bars are the run's.
ScenarioControl MakeScenarioControl(Kind kind, fw::TWinControl* form, const std::function<void(Handler)>& called);

// The item a list drop-down (multi-column, grid, detail, image, colour) has chosen; -2 for the other controls.
int ChosenItem(const ScenarioControl& control);

// The entry Enter on the closed control takes when the user edited its text to Text: the detail list's first
// item whose caption is the text exactly, the multi-column or grid list's first item whose lookup text is the
// text in any letter case; -1 when none is, -2 for the controls whose Enter takes no entry (the others, and a
// grid drop-down over the program's rows).
int EntryEnterTakes(const ScenarioControl& control, const std::string& text);
// The text a list drop-down's entry shows in the edit once chosen: its caption or its lookup text.
std::string ChosenEntryText(const ScenarioControl& control, int index);
// Those texts of every entry of a list drop-down whose items name their text (detail, multi-column, a grid
// drop-down over its items); none for the other controls.
std::vector<std::string> EntryTexts(const ScenarioControl& control);

// The lookup text of every entry a list drop-down's value may name, in the order of the value's numbers:
// EntryTexts, and for a grid drop-down over the program's rows the text of each data row (one a narrowing hides
// included), which another row may share.
std::vector<std::string> ValueTexts(const ScenarioControl& control);

// The control's own value beside its text, as a text to compare: the chosen item, the colour with its item, the
// track bar's position, the time, the memo's lines; empty for the controls whose value is their text.
std::string ValueOf(const ScenarioControl& control);

// The value a header click's sort keeps: ValueOf, but for a grid drop-down over the program's rows, whose value
// is the number of its row and goes with the row the sort moves, the lookup text of that row.
std::string ValueASortKeeps(const ScenarioControl& control);

// After a pick in a grid drop-down's open list: the text names the row the value names (the item's lookup
// line, or the program's data row's lookup cell, a row a narrowing hides included); the problem is written.
void CheckPickedText(const ScenarioControl& control, std::ostringstream& problem);
// After typing into a grid drop-down that narrows its list: a text the typing changed that is an entry's lookup
// text is the value's (a narrowing proposes its first remaining row as the value), unless it is the user's own
// typing (over the text or after it), which may spell any entry; a text the typing left as it was (the
// program's, say) is no typing's.
void CheckTypedText(const ScenarioControl& control, const std::string& before, const std::string& typed,
                    std::ostringstream& problem);

// What the control's own value must keep beside its text (the item index within its items, the time the
// text names, the colour of the chosen item, the position the number names); the problem is written.
void CheckControlValue(const ScenarioControl& control, bool textChanged, std::ostringstream& problem);

}  // namespace ui::dropdown_scenarios
