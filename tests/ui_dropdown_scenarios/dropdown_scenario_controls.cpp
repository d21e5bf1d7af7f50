/*
 * Builds the control a scenario runs on and reads its value back in uniform terms, so the runner
 * can compare states without knowing the class. MakeScenarioControl fills the control and ties its
 * events to the run's callback. The readers find the concrete class by dynamic_cast, and a class
 * they do not handle falls through to a neutral answer (-2, an empty text, an empty list).
 * EnterLookup supplies the entry texts that Enter compares, while GridEntries and EntryText cover
 * a grid drop-down over items or over program rows. The Check functions write into the caller's
 * stream when something disagrees, so an empty stream means agreement.
 */
#include "tests/ui_dropdown_scenarios/dropdown_scenario_controls.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/date/vx_date_time_picker.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/unicode/uni_edit_btn.h"
#include "ui/dropdown/unicode/uni_flat_combo.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"

namespace ui::dropdown_scenarios {
namespace {

// The drop-down with a plain panel as its picker: the base control's own behaviour.
class PlainDropDown : public TVxCustomDropDown {
 public:
  // The panel is created with the drop-down as its owner and handed over as the picker at once, so
  // a picker is set before the first opening.
  explicit PlainDropDown(fw::TComponent* AOwner) : TVxCustomDropDown(AOwner), panel_(fw::Create<fw::TEdit>(this)) {
    panel_->SetBounds(0, 0, 150, 24);
    SetControl(panel_);
  }
  // The base step runs first; then the panel is set again and named as the control that takes the
  // focus, so each opening starts from this picker.
  void BeforeDropDown() override {
    TVxCustomDropDown::BeforeDropDown();
    SetControl(panel_);
    SetFocusControl(panel_);
  }

 private:
  fw::TEdit* panel_;
};

// "Apple" and "Apricot" share their first letters, so a look-up must tell them apart; "x y" holds
// a space and "42" is digits alone. Keep at least six words, since the image picker captions six
// items from here, and keep them ASCII, since the combo box case widens them byte by byte.
const char* const kWords[] = {"Apple", "Apricot", "Banana", "Cherry", "Date", "x y", "42"};

// A list drop-down (multi-column or grid) of two columns, each row a word and its number.
template <class List>
List* MakeList(fw::TWinControl* form, const fw::TNotifyEvent& selected) {
  auto* list = fw::Create<List>(form);
  list->Columns()->Add();
  list->Columns()->Add();
  list->BeginUpdate();
  int n = 0;
  for (const char* word : kWords) {
    TDropDownItem* item = list->Items()->Add();
    item->Text()->Add(word);
    // Numbers start at 1 while item indexes start at 0: "Banana" is item 2 and shows 3.
    item->Text()->Add(std::to_string(++n));
  }
  list->EndUpdate();
  // Assigned after the filling, so an event raised while the rows go in does not reach the
  // scenario's handler.
  list->OnSelect = selected;
  return list;
}

// The grid drop-downs' lists sort by a header click.
TVxGridDropDown* Sorting(TVxGridDropDown* list) {
  list->SetSorting(gsSingleColumn);
  return list;
}

// The grid drop-down over the program's rows (a header row, then each word and its number), written into its
// list grid; typing narrows the list to the rows whose word contains what was typed.
TVxGridDropDown* MakeProgramRows(fw::TWinControl* form, const fw::TNotifyEvent& selected) {
  auto* list = fw::Create<TVxGridDropDown>(form);
  // This flag is what later tells the two grid kinds apart: with it off, GridEntries and EntryText
  // read the grid's cells instead of the items.
  list->SetUseItems(false);
  list->SetLookupMethod(lmNarrowDown);
  TVxColGrid* grid = list->GetGrid();
  grid->SetColCount(2);
  // Seven words and the header make 8 rows; with one fixed row, the values 0 to 6 stand for grid
  // rows 1 to 7.
  grid->SetRowCount(static_cast<int>(std::size(kWords)) + 1);
  grid->SetFixedRows(1);
  grid->SetCells(0, 0, "Word");
  grid->SetCells(1, 0, "Number");
  int row = 0;
  for (const char* word : kWords) {
    // Stepped before the writing, so the first word lands in row 1 and the header in row 0 stays.
    ++row;
    grid->SetCells(0, row, word);
    grid->SetCells(1, row, std::to_string(row));
  }
  list->OnSelect = selected;
  return list;
}

// The entries a grid drop-down chooses from: its items, or the program's data rows, those a narrowing hides
// included.
int GridEntries(TCustomVxGridDropDown* list) {
  if (list->UseItems()) return list->Items()->Count();
  TVxColGrid* grid = list->GetGrid();
  // RowCount leaves out the rows a narrowing hides, so they are added back. Narrowed to "Apple"
  // and "Apricot", the grid has 3 rows with 5 hidden: 3 - 1 + 5 = 7, the same count as before
  // narrowing. Without that, a valid value could seem out of range.
  return grid == nullptr ? 0 : grid->RowCount() - grid->FixedRows() + grid->NumHiddenRows();
}

// Six coloured squares for the image picker, owned by the form.
fw::TCustomImageList* Squares(fw::TComponent* owner) {
  auto* images = fw::Create<fw::TImageList>(owner);
  images->SetWidth(16);
  images->SetHeight(16);
  // The order gives the squares the image indexes 0 to 5, which the image picker's items refer to.
  for (const fw::TColor color : {fw::clRed, fw::clGreen, fw::clBlue, fw::clYellow, fw::clAqua, fw::clFuchsia}) {
    fw::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect(fw::TRect{0, 0, 16, 16});
    images->Add(&bitmap, nullptr);
  }
  return images;
}

// -1 means nothing is chosen and passes even for an empty list. With 7 items, 6 passes and 7 is
// reported.
void CheckIndex(const char* what, int index, int count, std::ostringstream& problem) {
  if (index < -1 || index >= count)
    problem << "the " << what << "'s item index " << index << " is outside its " << count << " items";
}

}  // namespace

// A drop-down case fills dropDown and the other cases fill window; the lines after the switch
// complete the pair. Kind::Count leaves both null, which the runner turns into a failure. The
// callback is copied into the handlers, so whatever it refers to must live as long as the control
// can raise events.
ScenarioControl MakeScenarioControl(Kind kind, fw::TWinControl* form, const std::function<void(Handler)>& called) {
  ScenarioControl made;
  const fw::TNotifyEvent picker = [called](fw::TObject*) { called(Handler::Picker); };
  switch (kind) {
    // No picker handler is tied for this kind or the calculator: the runner reports
    // Handler::Picker for these two from its own OnChange.
    case Kind::Plain:
      made.dropDown = fw::Create<PlainDropDown>(form);
      break;
    case Kind::Calculator:
      made.dropDown = fw::Create<TVxCalculatorDropdown>(form);
      break;
    case Kind::Colour: {
      auto* colour = fw::Create<TVxColorPickerDropDown>(form);
      colour->AddBasicColors();
      colour->OnSelect = picker;
      made.dropDown = colour;
      break;
    }
    case Kind::TrackBar: {
      auto* track = fw::Create<TVxTrackBarDropDown>(form);
      // CheckControlValue compares a typed number with the position within this range: 42 must be
      // the position, 60 is passed over.
      track->SetMin(0);
      track->SetMax(50);
      track->OnTrackChange = picker;
      made.dropDown = track;
      break;
    }
    case Kind::Memo: {
      auto* memo = fw::Create<TVxMemoDropDown>(form);
      memo->OnMemoChange = picker;
      made.dropDown = memo;
      break;
    }
    case Kind::TimePicker: {
      auto* time = fw::Create<TVxTimePickerDropDown>(form);
      time->SetShowTimePicker(true);
      time->OnTimeChange = picker;
      made.dropDown = time;
      break;
    }
    case Kind::MultiColumn:
      made.dropDown = MakeList<TVxMultiColumnDropDown>(form, picker);
      break;
    case Kind::Detail: {
      auto* detail = fw::Create<TVxDetailDropDown>(form);
      for (const char* word : kWords) {
        TDetailItem* item = detail->Items()->Add();
        // The caption is the text that Enter and the entry checks use; the notes take no part in
        // them.
        item->SetCaption(word);
        item->SetNotes(std::string("<b>") + word + "</b> notes");
      }
      detail->OnSelect = picker;
      made.dropDown = detail;
      break;
    }
    case Kind::Image: {
      auto* image = fw::Create<TVxImagePickerDropDown>(form);
      image->SetImages(Squares(form));
      // One item for each square, captioned with the first six words, so "42" does not occur in
      // this list.
      for (int i = 0; i < 6; ++i) {
        TImageItem* item = image->Items()->Add();
        item->SetImageIndex(i);
        item->SetCaption(kWords[i]);
      }
      image->OnSelect = picker;
      made.dropDown = image;
      break;
    }
    case Kind::Grid:
      made.dropDown = Sorting(MakeList<TVxGridDropDown>(form, picker));
      break;
    // The same class as Kind::Grid, so code that must treat the two differently asks UseItems(),
    // not the type.
    case Kind::GridRows:
      made.dropDown = Sorting(MakeProgramRows(form, picker));
      break;
    // This kind, the edit with a button and the combo box set window alone. With dropDown null,
    // the functions that look at dropDown pass over them.
    case Kind::DateTime: {
      auto* date = fw::Create<TVxDateTimePicker>(form);
      date->OnChange = [called](fw::TObject*) { called(Handler::Change); };
      date->OnCompanionChange = picker;
      made.window = date;
      break;
    }
    case Kind::UniEditButton: {
      auto* edit = fw::Create<TAsgUniEditBtn>(form);
      edit->OnChange = [called](fw::TObject*) { called(Handler::Change); };
      edit->OnClickBtn = picker;
      made.window = edit;
      break;
    }
    case Kind::UniCombo: {
      auto* combo = fw::Create<TASGUniComboBox>(form);
      // A Win32 combo box keeps its strings in its window, and a child window needs a parent, so
      // the parent is set before the items are added. The shared SetParent below then names the
      // same form again.
      combo->SetParent(form);
      // Copying char by char into a wide string is right for ASCII alone; another word would need
      // a real conversion.
      for (const std::string word : kWords) combo->Items()->Add(std::wstring(word.begin(), word.end()));
      combo->OnChange = [called](fw::TObject*) { called(Handler::Change); };
      // Key presses take the picker handler's place here, so a scenario that raises in
      // Handler::Picker raises on a typed character.
      combo->OnKeyPress = [called](fw::TObject*, char&) { called(Handler::Picker); };
      made.window = combo;
      break;
    }
    case Kind::Count:
      break;
  }
  // Callers may use window for whichever kind was made; dropDown is the extra view that the
  // drop-downs have.
  if (made.dropDown != nullptr) made.window = made.dropDown;
  if (made.window != nullptr) made.window->SetParent(form);
  return made;
}

// -2 must stay distinct from the -1 of a list with nothing chosen: ValueOf takes -2 as "not a
// list" and goes on to other kinds. The cast to the grid base class covers both grid kinds.
int ChosenItem(const ScenarioControl& control) {
  TVxCustomDropDown* dropDown = control.dropDown;
  if (auto* list = dynamic_cast<TVxMultiColumnDropDown*>(dropDown)) return list->ItemIndex();
  if (auto* grid = dynamic_cast<TCustomVxGridDropDown*>(dropDown)) return grid->ItemIndex();
  if (auto* detail = dynamic_cast<TVxDetailDropDown*>(dropDown)) return detail->ItemIndex();
  if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(dropDown)) return image->ItemIndex();
  if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(dropDown)) return colour->ItemIndex();
  return -2;
}

namespace {

// The lines a list drop-down's Enter compares the text with, and whether letter case counts; none for the
// controls whose Enter takes no entry.
bool EnterLookup(const ScenarioControl& control, std::vector<std::string>& lines, bool& caseCounts) {
  // Cleared first, so whenever the result is false the caller holds an empty list, whatever it
  // passed in.
  lines.clear();
  caseCounts = false;
  if (auto* detail = dynamic_cast<TVxDetailDropDown*>(control.dropDown)) {
    for (int i = 0; i < detail->Items()->Count(); ++i) lines.push_back(detail->Items()->Items(i)->Caption());
    caseCounts = true;
    return !lines.empty();
  }
  TDropDownItems* items = nullptr;
  int column = -1;
  if (auto* list = dynamic_cast<TVxMultiColumnDropDown*>(control.dropDown)) {
    items = list->Items();
    column = list->LookupColumn();
  } else if (auto* grid = dynamic_cast<TCustomVxGridDropDown*>(control.dropDown); grid != nullptr && grid->UseItems()) {
    items = grid->Items();
    column = grid->LookupColumn();
  }
  // A grid drop-down over program rows leaves items null and ends here, as does a list with a
  // negative look-up column.
  if (items == nullptr || column < 0) return false;
  // A line's position equals its item's index, which lets the callers return or accept that
  // position as the item index.
  for (int i = 0; i < items->Count(); ++i) lines.push_back(items->Items(i)->Line(column));
  return !lines.empty();
}

std::string AsciiUpper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can give.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

// The first match wins. "apple" gives 0 in the multi-column list, but -1 in the detail list, whose
// captions are compared with letter case. A list without entries gives -2, like a control with no
// look-up.
int EntryEnterTakes(const ScenarioControl& control, const std::string& text) {
  std::vector<std::string> lines;
  bool caseCounts = false;
  if (!EnterLookup(control, lines, caseCounts)) return -2;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (caseCounts ? lines[i] == text : AsciiUpper(lines[i]) == AsciiUpper(text)) return static_cast<int>(i);
  }
  return -1;
}

std::string ChosenEntryText(const ScenarioControl& control, int index) {
  std::vector<std::string> lines;
  bool caseCounts = false;
  // An index out of range, such as the -1 or -2 of EntryEnterTakes, gives an empty text instead of
  // reading past the lines.
  if (!EnterLookup(control, lines, caseCounts) || index < 0 || index >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<size_t>(index)];
}

std::vector<std::string> EntryTexts(const ScenarioControl& control) {
  std::vector<std::string> lines;
  bool caseCounts = false;
  // The result can be ignored: a false one leaves lines empty, which is the answer for such a
  // control.
  EnterLookup(control, lines, caseCounts);
  return lines;
}

// Two values count as equal when these texts are equal, so each form must carry whatever a change
// could alter. The kind's word in front keeps failure messages readable.
std::string ValueOf(const ScenarioControl& control) {
  if (auto* date = dynamic_cast<TVxDateTimePicker*>(control.window)) {
    // The date the control holds with the time its companion holds (read as stored: DateTime writes the
    // window). The window text shows the date alone.
    const TCustomDateTimePicker* companion = date->Companion();
    const fw::TDateTime time =
        companion != nullptr ? companion->fw::TDateTimePicker::Time() : date->fw::TDateTimePicker::Time();
    // Milliseconds are decoded because DecodeTime gives them, but are left out of the text, so a
    // difference below a second does not count as a change.
    std::uint16_t y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    fw::DecodeDate(date->Date(), y, mo, d);
    fw::DecodeTime(time, h, mi, sec, ms);
    // Even six five-digit numbers make 49 characters with the words and separators, so 64 is
    // enough.
    char shown[64] = {};
    std::snprintf(shown, sizeof shown, "date and time %04u-%02u-%02u %02u:%02u:%02u", unsigned{y}, unsigned{mo},
                  unsigned{d}, unsigned{h}, unsigned{mi}, unsigned{sec});
    return shown;
  }
  TVxCustomDropDown* dropDown = control.dropDown;
  // Must come before the ChosenItem test, which knows the colour picker too and would return the
  // item alone, losing a change of the selected colour.
  if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(dropDown))
    return "colour " + std::to_string(colour->SelectedColor()) + ", item " + std::to_string(colour->ItemIndex());
  if (const int chosen = ChosenItem(control); chosen != -2) return "item " + std::to_string(chosen);
  if (auto* track = dynamic_cast<TVxTrackBarDropDown*>(dropDown))
    return "position " + std::to_string(track->Position());
  // to_string writes six decimals; for a time held as a fraction of a day that tells apart steps
  // of about a tenth of a second.
  if (auto* time = dynamic_cast<TVxTimePickerDropDown*>(dropDown)) return "time " + std::to_string(time->Time());
  if (auto* memo = dynamic_cast<TVxMemoDropDown*>(dropDown)) return "lines \"" + memo->MemoText()->Text() + "\"";
  return {};
}

namespace {

// The lookup text of a grid drop-down's entry ("" past its entries).
std::string EntryText(TCustomVxGridDropDown* list, int index) {
  if (index < 0) return {};
  if (list->UseItems())
    return index < list->Items()->Count() ? list->Items()->Items(index)->Line(list->LookupColumn()) : "";
  TVxColGrid* grid = list->GetGrid();
  if (grid == nullptr || index >= GridEntries(list)) return {};
  // The value counts data rows and the grid counts its fixed rows as well: before any sort, entry
  // 2 is row 3, "Banana".
  return grid->RealRowText(list->LookupColumn(), index + grid->FixedRows());
}

}  // namespace

// The result is indexed by the same number as ItemIndex, so the runner can look up the chosen
// entry directly. EntryTexts gives nothing for program rows, as Enter takes no entry there, hence
// the separate loop.
std::vector<std::string> ValueTexts(const ScenarioControl& control) {
  auto* list = dynamic_cast<TCustomVxGridDropDown*>(control.dropDown);
  if (list == nullptr || list->UseItems() || list->LookupColumn() < 0) return EntryTexts(control);
  std::vector<std::string> texts;
  for (int entry = 0; entry < GridEntries(list); ++entry) texts.push_back(EntryText(list, entry));
  return texts;
}

// If a sort moves "Banana" from data row 2 to 3, ValueOf would go from "item 2" to "item 3"
// although the choice is the same; the row's text stays equal. With nothing chosen, ValueOf's
// "item -1" serves.
std::string ValueASortKeeps(const ScenarioControl& control) {
  auto* list = dynamic_cast<TCustomVxGridDropDown*>(control.dropDown);
  if (list == nullptr || list->UseItems() || list->ItemIndex() < 0) return ValueOf(control);
  return "row \"" + EntryText(list, list->ItemIndex()) + "\"";
}

void CheckTypedText(const ScenarioControl& control, const std::string& before, const std::string& typed,
                    std::ostringstream& problem) {
  auto* list = dynamic_cast<TCustomVxGridDropDown*>(control.dropDown);
  if (list == nullptr || list->LookupMethod() != lmNarrowDown || list->LookupColumn() < 0) return;
  const std::string text = list->Text();
  // The last comparison is the expected outcome: "Ch" completed to "Cherry" with value 3 ends
  // here. With no value, EntryText gives an empty text, so a completed entry goes on to the search
  // below.
  if (text.empty() || text == before || text == EntryText(list, list->ItemIndex())) return;
  // The user's own typing, over the text or after it, may spell an entry's text: it is theirs, not the list's.
  if (text == typed || text == before + typed) return;
  const int entries = list->UseItems() ? list->Items()->Count() : GridEntries(list);
  for (int entry = 0; entry < entries; ++entry) {
    // A text that is no entry's passes; one that is, while the value names another text, is the
    // disagreement looked for.
    if (EntryText(list, entry) == text) {
      problem << "typing left the text \"" << text << "\" of entry " << entry << " while the value "
              << list->ItemIndex() << " names \"" << EntryText(list, list->ItemIndex()) << "\"";
      return;
    }
  }
}

void CheckPickedText(const ScenarioControl& control, std::ostringstream& problem) {
  auto* list = dynamic_cast<TCustomVxGridDropDown*>(control.dropDown);
  if (list == nullptr || list->ItemIndex() < 0 || list->LookupColumn() < 0) return;
  const int index = list->ItemIndex();
  // A value past the entries is left to CheckControlValue, which reports it as an index out of
  // range; here it has no text to compare.
  if (list->UseItems() ? index >= list->Items()->Count() : index >= GridEntries(list)) return;
  const std::string named = EntryText(list, index);
  if (list->Text() != named)
    problem << "a pick left the text \"" << list->Text() << "\" while its value " << index << " names \"" << named
            << "\"";
}

void CheckControlValue(const ScenarioControl& control, bool textChanged, std::ostringstream& problem) {
  TVxCustomDropDown* dropDown = control.dropDown;
  if (dropDown == nullptr) return;
  const std::string text = dropDown->Text();
  if (auto* track = dynamic_cast<TVxTrackBarDropDown*>(dropDown)) {
    // A whole number in the range, as the text, is the position. Until the track bar exists, keys change the
    // position without writing the text: then only a text just written must agree.
    char* end = nullptr;
    // After the call, end stands at the first character not read, so "42" is compared and "42x" is
    // not. An empty text has to be excluded separately: strtol gives 0 with end at the terminator,
    // which would look like a typed 0.
    const long number = std::strtol(text.c_str(), &end, 10);
    if ((textChanged || track->TrackBar() != nullptr) && !text.empty() && end != nullptr && *end == 0 &&
        number >= track->Min() && number <= track->Max() && number != track->Position())
      problem << "the text is \"" << text << "\" while the position is " << track->Position();
    // Compared whatever the text says, since the bar and the position can disagree even when the
    // text is no number.
    if (track->TrackBar() != nullptr && track->TrackBar()->Position() != track->Position())
      problem << "the track bar shows " << track->TrackBar()->Position() << " while the position is "
              << track->Position();
  }
  if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(dropDown)) {
    const int index = colour->ItemIndex();
    // The range is tested first because the next branch reads the colour at that index. At -1 the
    // selected colour belongs to no item and is not compared.
    if (index < -1 || index >= colour->Colors()->Count()) {
      problem << "the colour's item index " << index << " is outside its " << colour->Colors()->Count() << " colours";
    } else if (index >= 0 && colour->Colors()->Items(index)->Color() != colour->SelectedColor()) {
      problem << "the colour's item " << index << " is " << colour->Colors()->Items(index)->Color()
              << " while the selected colour is " << colour->SelectedColor();
    }
  }
  if (auto* time = dynamic_cast<TVxTimePickerDropDown*>(dropDown)) {
    // A whole time of day the text names ("hh:mm", or "hh:mm:ss" with its seconds) is the value.
    const char separator = fw::FormatSettings.TimeSeparator;
    // Reads two characters without a length test, so the size comparisons must stand to the left
    // of the calls below.
    const auto digits = [&text](size_t at) {
      return std::isdigit(static_cast<unsigned char>(text[at])) &&
             std::isdigit(static_cast<unsigned char>(text[at + 1]));
    };
    const bool seconds = text.size() == 8 && text[5] == separator && digits(6);
    if ((text.size() == 5 || seconds) && text[2] == separator && digits(0) && digits(3)) {
      const int h = std::atoi(text.substr(0, 2).c_str());
      const int m = std::atoi(text.substr(3, 2).c_str());
      // -1 marks a text without seconds: it passes the s < 60 test, and the seconds are then not
      // compared.
      const int s = seconds ? std::atoi(text.substr(6, 2).c_str()) : -1;
      std::uint16_t th = 0, tm = 0, ts = 0, tms = 0;
      fw::DecodeTime(time->Time(), th, tm, ts, tms);
      // "09:30" must match hour and minute, "09:30:15" the second too; "25:00" names no time of
      // day and is passed over.
      if (h < 24 && m < 60 && s < 60 && (h != th || m != tm || (seconds && s != ts)))
        problem << "the text is \"" << text << "\" while the time is " << th << ":" << tm << ":" << ts;
    }
  }
  if (auto* list = dynamic_cast<TVxMultiColumnDropDown*>(dropDown))
    CheckIndex("list", list->ItemIndex(), list->Items()->Count(), problem);
  // Counted with the hidden rows, so a value of 5 stays valid while a narrowing shows two rows.
  if (auto* grid = dynamic_cast<TCustomVxGridDropDown*>(dropDown))
    CheckIndex("grid drop-down", grid->ItemIndex(), GridEntries(grid), problem);
  if (auto* detail = dynamic_cast<TVxDetailDropDown*>(dropDown))
    CheckIndex("detail list", detail->ItemIndex(), detail->Items()->Count(), problem);
  if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(dropDown))
    CheckIndex("image list", image->ItemIndex(), image->Items()->Count(), problem);
}

}  // namespace ui::dropdown_scenarios
