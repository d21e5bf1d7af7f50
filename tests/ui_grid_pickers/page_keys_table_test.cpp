// Page Up and Page Down in every drop-down, with its list open and closed, from a value at the first entry, a
// middle one and the last, pressed as a user presses them (through the system's input queue to the window with
// the focus): on a form and as the grid's cell editor. What the user means, written apart from the controls: on a
// form, with the list open a page key moves the list's selection a page (clamped at the ends, where it changes
// nothing), the list stays open and Enter takes what it shows; a pop-up without a list takes the key as its own
// control does (the watch steps its hour, the track bar its page) or not at all; closed, a control pages its own
// value where it has entries to page through. In the grid, with the list open a page key ends the edit with what
// the list shows (the colour list alone pages, as on a form) and goes no further: the cell takes the value, the
// current cell stays, and the hidden list pages nothing; closed, the key ends the edit and the cell keeps its
// value, as do the arrows, which move the grid a row. Each real change is told once, the handler seeing the new
// state; no change, no event.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/datetime.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace ui::testing {
namespace {

using trelvik::testing::RealKeyboard;

// ---- what the user means ----

// What a page key does to the value: moves it a page through the entries, steps the watch's hour (Page Up one
// hour on, Page Down one back, round the clock), or leaves it.
enum class Paging { Page, Hour, Stays };

constexpr int kEntries = 30;

// The value the key should leave, from `start` among `count` values; none where any value a page away will do
// (checked by PagedAsMeant).
std::optional<int> Meant(Paging paging, bool pageUp, int start, int count) {
  switch (paging) {
    case Paging::Stays: return start;
    case Paging::Hour: return pageUp ? (start + 1) % 24 : (start + 23) % 24;
    case Paging::Page:
      if (pageUp && start == 0) return 0;
      if (!pageUp && start == count - 1) return count - 1;
      return std::nullopt;
  }
  return start;
}

// A page away: past the next entry in the key's direction, or the end the page reached.
bool PagedAsMeant(bool pageUp, int start, int now, int count) {
  if (pageUp) return now == 0 || (now < start - 1 && now >= 0);
  return now == count - 1 || (now > start + 1 && now < count);
}

void ExpectMeant(Paging paging, bool pageUp, int start, int now, int count, const char* what) {
  if (const std::optional<int> meant = Meant(paging, pageUp, start, count)) {
    EXPECT_EQ(now, *meant) << what;
  } else {
    EXPECT_TRUE(PagedAsMeant(pageUp, start, now, count)) << what << ": " << now << " is no page from " << start;
  }
}

struct PageKey {
  WORD key;
  const char* name;
};
constexpr PageKey kPageKeys[] = {{VK_PRIOR, "Page Up"}, {VK_NEXT, "Page Down"}};
// In the grid the arrows too: with the list closed they are the grid's as the page keys are.
constexpr PageKey kGridKeys[] = {{VK_PRIOR, "Page Up"}, {VK_NEXT, "Page Down"}, {VK_UP, "Up"}, {VK_DOWN, "Down"}};

std::string Entry(int i) { return "e" + std::to_string(i); }

int HourOf(fw::TDateTime time) {
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(time, h, m, s, ms);
  return h;
}

fw::TCustomImageList* Images(fw::TComponent* owner) {
  auto* images = fw::Create<fw::TImageList>(owner);
  images->SetSize(16, 16);
  for (int i = 0; i < kEntries; ++i) {
    fw::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    images->Add(&bitmap, nullptr);
  }
  return images;
}

// ---- on a form ----

// A control on a form: made with its entries, its value read and written as a position among them.
struct FormKind {
  const char* name;
  std::function<TVxCustomDropDown*(PopupTest&)> make;
  std::function<int(TVxCustomDropDown*)> value;
  std::function<void(TVxCustomDropDown*, int)> write;
  int count;
  Paging open;
  Paging closed;
  // OnChange tells a move of the value beside its text (the colour's and the track bar's are their own events').
  bool changeTellsValue = true;
  WORD closeKey = VK_RETURN;  // the memo's Enter is a line break
};

template <class T>
T* As(TVxCustomDropDown* c) {
  return static_cast<T*>(c);
}

// A list drop-down's value is its ItemIndex.
template <class T>
int ItemIndexOf(TVxCustomDropDown* c) {
  return As<T>(c)->ItemIndex();
}
template <class T>
void SetItemIndexOf(TVxCustomDropDown* c, int i) {
  As<T>(c)->SetItemIndex(i);
}

template <class List>
List* Listed(PopupTest& t) {
  auto* list = t.MakeDropDown<List>();
  list->Columns()->Add();
  list->BeginUpdate();
  for (int i = 0; i < kEntries; ++i) list->Items()->Add()->Text()->Add(Entry(i));
  list->EndUpdate();
  return list;
}

const std::vector<FormKind>& FormKinds() {
  static const std::vector<FormKind> kinds = {
      {"multi-column list", [](PopupTest& t) -> TVxCustomDropDown* { return Listed<TVxMultiColumnDropDown>(t); },
       ItemIndexOf<TVxMultiColumnDropDown>, SetItemIndexOf<TVxMultiColumnDropDown>, kEntries, Paging::Page,
       Paging::Page},
      {"detail list",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* detail = t.MakeDropDown<TVxDetailDropDown>();
         for (int i = 0; i < kEntries; ++i) detail->Items()->Add()->SetCaption(Entry(i));
         return detail;
       },
       ItemIndexOf<TVxDetailDropDown>, SetItemIndexOf<TVxDetailDropDown>, kEntries, Paging::Page, Paging::Page},
      {"image list",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* image = t.MakeDropDown<TVxImagePickerDropDown>();
         for (int i = 0; i < kEntries; ++i) {
           TImageItem* item = image->Items()->Add();
           item->SetImageIndex(i);
           item->SetCaption(Entry(i));
         }
         image->SetImages(Images(t.Form()));
         return image;
       },
       ItemIndexOf<TVxImagePickerDropDown>, SetItemIndexOf<TVxImagePickerDropDown>, kEntries, Paging::Page,
       Paging::Page},
      {"colour list",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* colour = t.MakeDropDown<TVxColorPickerDropDown>();
         for (int i = 0; i < kEntries; ++i) {
           TColorItem* item = colour->Colors()->Add();
           item->SetCaption(Entry(i));
           item->SetColor(static_cast<fw::TColor>(0x010101 * i));
         }
         return colour;
       },
       ItemIndexOf<TVxColorPickerDropDown>,
       SetItemIndexOf<TVxColorPickerDropDown>, kEntries, Paging::Page,
       Paging::Page, false},
      {"grid drop-down", [](PopupTest& t) -> TVxCustomDropDown* { return Listed<TVxGridDropDown>(t); },
       ItemIndexOf<TVxGridDropDown>, SetItemIndexOf<TVxGridDropDown>, kEntries, Paging::Page, Paging::Page},
      {"grid drop-down over the program's rows",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* list = t.MakeDropDown<TVxGridDropDown>();
         list->SetUseItems(false);
         TVxColGrid* grid = list->GetGrid();
         grid->SetColCount(1);
         grid->SetRowCount(kEntries + 1);
         grid->SetFixedRows(1);
         for (int i = 0; i < kEntries; ++i) grid->SetCells(0, i + 1, Entry(i));
         return list;
       },
       ItemIndexOf<TVxGridDropDown>, SetItemIndexOf<TVxGridDropDown>, kEntries, Paging::Page, Paging::Page},
      {"time picker",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* time = t.MakeDropDown<TVxTimePickerDropDown>();
         time->SetAnimation(false);
         return time;
       },
       [](TVxCustomDropDown* c) { return HourOf(As<TVxTimePickerDropDown>(c)->Time()); },
       [](TVxCustomDropDown* c, int h) {
         As<TVxTimePickerDropDown>(c)->SetTime(fw::EncodeTime(static_cast<std::uint16_t>(h), 15, 0, 0));
       },
       24, Paging::Hour, Paging::Stays},
      {"track bar",
       [](PopupTest& t) -> TVxCustomDropDown* {
         auto* bar = t.MakeDropDown<TVxTrackBarDropDown>();
         bar->SetMin(0);
         bar->SetMax(kEntries - 1);
         return bar;
       },
       [](TVxCustomDropDown* c) { return As<TVxTrackBarDropDown>(c)->Position(); },
       [](TVxCustomDropDown* c, int i) { As<TVxTrackBarDropDown>(c)->SetPosition(i); }, kEntries, Paging::Page,
       Paging::Stays, false},
      {"calculator", [](PopupTest& t) -> TVxCustomDropDown* { return t.MakeDropDown<TVxCalculatorDropdown>(); },
       [](TVxCustomDropDown* c) { return static_cast<int>(c->GetFloatValue()); },
       [](TVxCustomDropDown* c, int i) { c->SetText(std::to_string(i)); }, kEntries, Paging::Stays, Paging::Stays},
      {"memo", [](PopupTest& t) -> TVxCustomDropDown* { return t.MakeDropDown<TVxMemoDropDown>(); },
       [](TVxCustomDropDown* c) { return As<TVxMemoDropDown>(c)->MemoText()->Count() - 1; },
       [](TVxCustomDropDown* c, int i) {
         std::string text;
         for (int line = 0; line <= i; ++line) text += Entry(line) + "\r\n";
         fw::TStringList lines;
         lines.SetText(text);
         As<TVxMemoDropDown>(c)->SetMemoText(&lines);
       },
       kEntries, Paging::Stays, Paging::Stays, true, VK_F4},
  };
  return kinds;
}

// What the control holds, and the events it told.
struct Held {
  std::string text;
  int value = 0;
  bool operator==(const Held&) const = default;
};

std::string Show(const Held& held) { return "\"" + held.text + "\" value " + std::to_string(held.value); }

class PageKeysOnAForm : public PopupTest, public ::testing::WithParamInterface<size_t> {
 public:
  void SetUp() override {
    PopupTest::SetUp();
    keys_.emplace(App());
  }

  // Acts once and checks the events against what the control then holds: one OnChange when its text (or the
  // value it tells beside it) moved, none otherwise; its own value events (OnSelect, OnTimeChange,
  // OnTrackChange) at most one, and only for a move of the value; each seeing what the step left.
  void Step(const std::function<void()>& act) {
    const Held before = Now();
    changes_.clear();
    values_.clear();
    act();
    const Held after = Now();
    SCOPED_TRACE("from " + Show(before) + " to " + Show(after));
    const bool moved = after.text != before.text || (kind_->changeTellsValue && after.value != before.value);
    EXPECT_EQ(changes_.size(), moved ? 1u : 0u) << "OnChange";
    for (const Held& seen : changes_) EXPECT_EQ(Show(seen), Show(after)) << "OnChange came before the state";
    EXPECT_LE(values_.size(), after.value != before.value ? 1u : 0u) << "the value's own event";
    for (const Held& seen : values_) EXPECT_EQ(Show(seen), Show(after)) << "the value's event came before the state";
  }

  Held Now() { return Held{control_->Text(), kind_->value(control_)}; }

  void Run(const FormKind& kind);

 private:
  std::optional<RealKeyboard> keys_;
  const FormKind* kind_ = nullptr;
  TVxCustomDropDown* control_ = nullptr;
  std::vector<Held> changes_;
  std::vector<Held> values_;
};

void PageKeysOnAForm::Run(const FormKind& kind) {
  kind_ = &kind;
  Form()->Show();
  for (const bool open : {false, true}) {
    for (const PageKey& key : kPageKeys) {
      for (const int start : {0, kind.count / 2, kind.count - 1}) {
        SCOPED_TRACE(std::string(kind.name) + (open ? ", list open: " : ", closed: ") + key.name + " from " +
                     std::to_string(start));
        control_ = kind.make(*this);
        kind.write(control_, start);
        control_->OnChange = [this](fw::TObject*) { changes_.push_back(Now()); };
        const fw::TNotifyEvent valueEvent = [this](fw::TObject*) { values_.push_back(Now()); };
        if (auto* detail = dynamic_cast<TVxDetailDropDown*>(control_)) detail->OnSelect = valueEvent;
        if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(control_)) image->OnSelect = valueEvent;
        if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(control_)) colour->OnSelect = valueEvent;
        if (auto* time = dynamic_cast<TVxTimePickerDropDown*>(control_)) time->OnTimeChange = valueEvent;
        if (auto* bar = dynamic_cast<TVxTrackBarDropDown*>(control_)) bar->OnTrackChange = valueEvent;
        SetForegroundWindow(Form()->Handle());
        ASSERT_TRUE(Focus(control_));
        ASSERT_EQ(kind.value(control_), start);
        if (open) {
          keys_->Press(VK_F4);
          ASSERT_TRUE(control_->DroppedDown());
        }
        Step([&] { keys_->Press(key.key); });
        const int paged = kind.value(control_);
        // Where the key went: an open list stays open with the focus in it or in the control; a closed control
        // keeps the focus and stays closed.
        EXPECT_EQ(control_->DroppedDown(), open) << "the key opened or closed the pop-up";
        const HWND focus = GetFocus();
        const bool withControl =
            focus == control_->Handle() || (open && (focus == control_->DropDownForm()->Handle() ||
                                                     IsChild(control_->DropDownForm()->Handle(), focus) != FALSE));
        EXPECT_TRUE(withControl) << "the key took the focus away";
        ExpectMeant(open ? kind.open : kind.closed, key.key == VK_PRIOR, start, paged, kind.count, "the paged value");
        if (open) {
          // The closing keeps what the list showed: no change of its own.
          Step([&] { keys_->Press(kind.closeKey); });
          EXPECT_FALSE(control_->DroppedDown());
          EXPECT_EQ(kind.value(control_), paged) << "the closing changed what the page key chose";
        }
        if (control_->DroppedDown()) control_->CloseUp(true);
        control_->Free();
        control_ = nullptr;
        ProcessMessages();
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST_P(PageKeysOnAForm, PageTheOpenListAndTheirOwnersValueWhenClosedTellingEachChangeOnce) {
  Run(FormKinds()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(EveryDropDown, PageKeysOnAForm, ::testing::Range<size_t>(0, FormKinds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name;
                           for (const char* c = FormKinds()[info.param].name; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// ---- in the grid ----

// A cell editor kind: the texts its cell holds for each value, the value its editor holds while open.
struct GridKind {
  TEditorType kind;
  int count;
  // With the list open the page keys are the list's (it pages, the edit goes on), not the grid's.
  bool listKeepsPageKeys;
  // The cell's text for a value; the value a cell's text names (-1: none).
  std::function<std::string(int)> text;
  std::function<int(const std::string&)> valueOf;
  // The value the open editor holds, and the program's way to show another there.
  std::function<int(TVxCustomDropDown*)> editorValue;
  std::function<void(TVxCustomDropDown*, int)> showInEditor;
  WORD closeKey = VK_RETURN;  // the memo's Enter is a line break
};

int EntryIndex(const std::string& text) {
  for (int i = 0; i < kEntries; ++i) {
    if (Entry(i) == text) return i;
  }
  return -1;
}

int Number(const std::string& text) {
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  return text.empty() || *end != '\0' ? -1 : static_cast<int>(n);
}

// The calculator writes its value with two decimals, the memo its lines.
int CalculatedNumber(const std::string& text) {
  char* end = nullptr;
  const double n = std::strtod(text.c_str(), &end);
  return text.empty() || *end != '\0' || n != static_cast<int>(n) ? -1 : static_cast<int>(n);
}

int MemoNumber(const std::string& text) {
  const size_t end = text.find_last_not_of("\r\n");
  return Number(end == std::string::npos ? std::string() : text.substr(0, end + 1));
}

const char* const kBasicColors[] = {"Black",  "Maroon", "Green", "Olive",  "Navy", "Purple",  "Teal", "Gray",
                                    "Silver", "Red",    "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
const fw::TColor kBasicColorValues[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr int kColors = static_cast<int>(std::size(kBasicColors));

int IndexOfItem(TVxCustomDropDown* c) {
  if (auto* detail = dynamic_cast<TVxDetailDropDown*>(c)) return detail->ItemIndex();
  if (auto* multi = dynamic_cast<TVxMultiColumnDropDown*>(c)) return multi->ItemIndex();
  if (auto* grid = dynamic_cast<TCustomVxGridDropDown*>(c)) return grid->ItemIndex();
  if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(c)) return image->ItemIndex();
  if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(c)) return colour->ItemIndex();
  return -2;
}

void ShowItem(TVxCustomDropDown* c, int i) {
  if (auto* detail = dynamic_cast<TVxDetailDropDown*>(c)) return detail->SetItemIndex(i);
  if (auto* multi = dynamic_cast<TVxMultiColumnDropDown*>(c)) return multi->SetItemIndex(i);
  if (auto* grid = dynamic_cast<TCustomVxGridDropDown*>(c)) return grid->SetItemIndex(i);
  if (auto* image = dynamic_cast<TVxImagePickerDropDown*>(c)) return image->SetItemIndex(i);
  if (auto* colour = dynamic_cast<TVxColorPickerDropDown*>(c)) return colour->SetItemIndex(i);
  FAIL() << "no list";
}

const std::vector<GridKind>& GridKinds() {
  const auto entry = [](int i) { return Entry(i); };
  const auto number = [](int i) { return std::to_string(i); };
  const auto hour = [](int h) {
    return fw::FormatDateTime("hh:nn:ss", fw::EncodeTime(static_cast<std::uint16_t>(h), 15, 0, 0));
  };
  const auto hourOf = [](const std::string& text) { return Number(text.substr(0, 2)); };
  const auto numberOf = [](TVxCustomDropDown* c) { return static_cast<int>(c->GetFloatValue()); };
  const auto showNumber = [](TVxCustomDropDown* c, int i) { c->SetText(std::to_string(i)); };
  static const std::vector<GridKind> kinds = {
      {edDetailDropDown, kEntries, false, entry, EntryIndex, IndexOfItem, ShowItem},
      {edGridDropDown, kEntries, false, entry, EntryIndex, IndexOfItem, ShowItem},
      {edVxGridDropDown, kEntries, false, entry, EntryIndex, IndexOfItem, ShowItem},
      {edImagePickerDropDown, kEntries, false, number, Number, IndexOfItem, ShowItem},
      {edColorPickerDropDown, kColors, true, [](int i) { return std::string(kBasicColors[i]); },
       [](const std::string& text) {
         for (int i = 0; i < kColors; ++i) {
           if (text == kBasicColors[i]) return i;
         }
         return -1;
       },
       IndexOfItem, ShowItem},
      {edTimePickerDropDown, 24, false, hour, hourOf,
       [](TVxCustomDropDown* c) { return HourOf(As<TVxTimePickerDropDown>(c)->Time()); },
       [](TVxCustomDropDown* c, int h) {
         As<TVxTimePickerDropDown>(c)->SetTime(fw::EncodeTime(static_cast<std::uint16_t>(h), 15, 0, 0));
       }},
      // The grid's track bar runs from 0 to 10 in pages of 2.
      {edTrackbarDropDown, 11, false, number, Number,
       [](TVxCustomDropDown* c) { return As<TVxTrackBarDropDown>(c)->Position(); },
       [](TVxCustomDropDown* c, int i) { As<TVxTrackBarDropDown>(c)->SetPosition(i); }},
      {edCalculatorDropDown, kEntries, false, number, CalculatedNumber, numberOf, showNumber},
      {edMemoDropDown, kEntries, false, number, MemoNumber, numberOf, showNumber, VK_F4},
  };
  return kinds;
}

class PageKeysInTheGrid : public PickerEditorTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetRowCount(kRows);
    TVxDetailDropDown* detail = grid_->GetDetailPickerDropDownEditor();
    for (int i = 0; i < kEntries; ++i) detail->Items()->Add()->SetCaption(Entry(i));
    TVxMultiColumnDropDown* multiColumn = grid_->GetGridDropDownEditor();
    multiColumn->Columns()->Add();
    for (int i = 0; i < kEntries; ++i) multiColumn->Items()->Add()->Text()->Add(Entry(i));
    auto* vxGrid = static_cast<TCustomVxGridDropDown*>(grid_->GetVxGridDropDownEditor());
    vxGrid->Columns()->Add();
    for (int i = 0; i < kEntries; ++i) vxGrid->Items()->Add()->Text()->Add(Entry(i));
    grid_->SetGridImages(Images(Form()));
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      if (cells.Left <= kCol && kCol <= cells.Right && cells.Top <= kRow && kRow <= cells.Bottom) {
        told_.push_back(grid_->Cells(kCol, kRow));
      }
    };
  }

  static constexpr int kRows = 6;
  static constexpr int kCol = 2;
  static constexpr int kRow = 3;
  std::vector<std::string> told_;
};

TEST_P(PageKeysInTheGrid, EndTheEditWithTheOpenListsValueAndLeaveTheClosedEditorWithTheCellsValue) {
  RealKeyboard keys(App());
  const GridKind& kind = GridKinds()[GetParam()];
  for (const bool open : {false, true}) {
    for (const PageKey& key : kGridKeys) {
      // The arrows are tried on the closed editor only (in the open list they step it).
      if (open && (key.key == VK_UP || key.key == VK_DOWN)) continue;
      for (const int start : {0, kind.count / 2, kind.count - 1}) {
        // An open list that ends the edit shows the cell's value, or another one the user moved to.
        std::vector<int> shownValues = {start};
        if (open && !kind.listKeepsPageKeys) shownValues.push_back(start == 0 ? 1 : start - 1);
        for (const int shown : shownValues) {
          SCOPED_TRACE(std::string(EditorKind(kind.kind).storedName) + (open ? ", list open: " : ", closed: ") +
                       key.name + " from " + std::to_string(start) + " showing " + std::to_string(shown));
          for (int r = 1; r < kRows; ++r) {
            grid_->SetCells(kCol, r, kind.text(start));
            if (kind.kind == edImagePickerDropDown) grid_->CreateCellGraphic(kCol, r)->CellType = ctDataImage;
            if (kind.kind == edColorPickerDropDown) grid_->SetCellBrushColor(kCol, r, kBasicColorValues[start]);
          }
          grid_->MoveToCell(kCol, kRow);
          SetForegroundWindow(Form()->Handle());
          grid_->SetFocus();
          keys.Settle();
          TVxCustomDropDown* editor = Open(kind.kind, kCol, kRow);
          ASSERT_NE(editor, nullptr);
          keys.Settle();
          if (open) {
            keys.Press(VK_F4);
            ASSERT_TRUE(editor->DroppedDown());
            if (shown != start) kind.showInEditor(editor, shown);
            ASSERT_EQ(kind.editorValue(editor), shown);
          }
          told_.clear();
          keys.Press(key.key);
          const bool pageUp = key.key == VK_PRIOR;
          // The value the cell should hold: what the editor showed as the key ended the edit, or (the colour
          // list) what its list paged to and Enter took.
          Paging cellPaging = Paging::Stays;
          int from = start;
          if (open && kind.listKeepsPageKeys) {
            EXPECT_TRUE(grid_->Editing()) << "the key ended the edit";
            EXPECT_TRUE(editor->DroppedDown()) << "the key closed the list";
            ExpectMeant(Paging::Page, pageUp, start, kind.editorValue(editor), kind.count, "the open editor's value");
            EXPECT_TRUE(told_.empty()) << "the cell changed before the edit ended";
            keys.Press(kind.closeKey);
            EXPECT_FALSE(editor->DroppedDown());
            cellPaging = Paging::Page;
          } else {
            EXPECT_FALSE(grid_->Editing()) << "the page or arrow key left the edit open";
            EXPECT_FALSE(editor->DroppedDown()) << "the list stayed open";
            EXPECT_EQ(GetFocus(), grid_->Handle()) << "the focus did not go back to the grid";
            // No page landed in the hidden editor after its value was written back (a list the program moved
            // may go back to the row it opened on as it closes: that value is the cell's already).
            if (shown == start) {
              EXPECT_EQ(kind.editorValue(editor), shown) << "the hidden editor took the key";
            }
            from = shown;
          }
          // The page keys leave the current cell where it is; the arrows of a closed editor move it a row.
          EXPECT_EQ(grid_->Col(), kCol);
          EXPECT_EQ(grid_->Row(), key.key == VK_UP ? kRow - 1 : key.key == VK_DOWN ? kRow + 1 : kRow);
          const std::string cell = grid_->Cells(kCol, kRow);
          ExpectMeant(cellPaging, pageUp, from, kind.valueOf(cell), kind.count, ("the cell's value " + cell).c_str());
          // One OnCellsChanged for a real change of the cell, seeing the cell's new text.
          EXPECT_EQ(told_.size(), cell != kind.text(start) ? 1u : 0u) << "OnCellsChanged";
          for (const std::string& seen : told_) EXPECT_EQ(seen, cell) << "OnCellsChanged came before the cell's text";
          grid_->HideCellEditor();
          keys.Settle();
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDropDownKind, PageKeysInTheGrid, ::testing::Range<size_t>(0, GridKinds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(EditorKind(GridKinds()[info.param].kind).storedName);
                         });

}  // namespace
}  // namespace ui::testing
