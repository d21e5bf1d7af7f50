// What the user meant by the keys pressed in an open cell editor, read off the keys as a user reads them, not off
// the editor: the value the editor must show after each key, and its cell must hold once the edit is left a way
// that stores it (Escape gives back what the editor opened with, which the edit cycles check on their own).
//
// Two kinds of editor tell their value from the keys:
// - the text-like ones: a character lands at the caret in the kind's form (as typed, upper- or lower-cased, a
//   digit only), replacing the selection; Left and Right move the caret by one, Home and End to the ends; Delete
//   takes the selection or the character after the caret;
// - the date pickers: the keys move between the fields of the program's short date format (the first one
//   chosen as the picker opens), Right to the next, Left to the one before; Up and Down step the field the keys
//   moved to, a day within its month, a month within the year; the time picker alike over the fields of the
//   program's long time format, each within its clock's range.
// A step the model cannot tell for sure (a caret key with text selected, a day the month change would have to
// cut, a character typed into a date, a field moved past the ends) makes the intent unknown from there on: no
// prediction is better than a guess.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "ui/grid/core/editor_type.h"

namespace ui::scenarios {

// A 16-bit text as the messages show it: a character beyond ASCII a '?'.
std::string NarrowForMessage(const std::wstring& text);

class EditIntent {
 public:
  enum class Model { None, Text, Date, Time };
  // How the kind's value follows the keys; None for a kind the model does not follow.
  static Model ModelOf(TEditorType kind);
  // Whether the kind keeps a cell's text as 16-bit text (its editor shows the cell's text decoded).
  static bool WideKind(TEditorType kind);

  // A text editor showing `shown` with the characters from `selStart` to `selEnd` selected.
  static EditIntent OfText(TEditorType kind, std::wstring shown, std::size_t selStart, std::size_t selEnd);
  // A date picker opened on a cell holding `cellText`: unknown when the text is not a date written in the
  // program's short date format (the picker then shows a date of its own choosing).
  static EditIntent OfDate(const std::string& cellText);
  // A time picker opened on a cell holding `cellText`: unknown when the text is not a time written in the
  // program's long time format (a 24-hour one).
  static EditIntent OfTime(const std::string& cellText);

  void Type(char ch);
  // The text model with the characters from `start` to `end` selected as a click chose them; unknown when they
  // lie outside the text.
  void Select(std::size_t start, std::size_t end);
  // A key the editor kept.
  void Key(WORD key);

  bool Known() const { return known_; }
  Model ModelKind() const { return model_; }
  // The text the editor must show (text model).
  const std::wstring& Text() const { return text_; }
  // The date the picker must show (date model), as whole days.
  int DateDays() const;
  // The time the picker must show (time model): hour, minute, second.
  int Hour() const { return day_; }
  int Minute() const { return month_; }
  int Second() const { return year_; }
  // Whether the keys changed the value the editor opened with.
  bool Changed() const;
  // The cell's text once the edit is left a way that stores: `before` (what the cell held) when nothing changed,
  // else the value in the program's form (a 16-bit text as the cell keeps it, decoded for the comparison).
  std::string Stored(const std::string& before) const;
  bool Holds(const std::string& before, const std::string& cell) const;
  // The keys given so far, for the messages.
  const std::string& Keys() const { return keys_; }

 private:
  // A picker of the model over the fields given, opened on the three parts read from the cell (a date's day,
  // month and year, a time's hour, minute and second); unknown when the cell held none.
  static EditIntent OfPicker(Model model, std::string fields, bool read, int first, int second, int third);
  void Unknown() { known_ = false; }
  void StepDateField(int delta);

  Model model_ = Model::None;
  TEditorType kind_ = edNormal;
  bool known_ = false;
  std::string keys_;
  // Text model.
  std::wstring opened_;
  std::wstring text_;
  std::size_t selStart_ = 0, selEnd_ = 0;
  // Date and time models: the fields in the order of the program's format ('d', 'm', 'y'; 'h', 'n', 's'); a
  // time's hour, minute and second are kept in day_, month_ and year_.
  std::string fields_;
  int field_ = 0;
  int year_ = 0, month_ = 0, day_ = 0;
  int openedYear_ = 0, openedMonth_ = 0, openedDay_ = 0;
};

}  // namespace ui::scenarios
