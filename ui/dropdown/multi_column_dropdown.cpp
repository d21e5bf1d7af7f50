// The multi-column drop-down: construction, copying, the value and its lookup list, the edit's keys with
// auto-completion and Enter's exact match, and the style table. The list in the pop-up is in
// multi_column_list.cpp, typing in the open list in multi_column_typing.cpp.
#include "ui/dropdown/multi_column_dropdown.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>

#include "framework/services/keystate.h"
#include "ui/dropdown/dropdown_form.h"

namespace ui {

namespace {

// At most this many characters of an entry complete a typed prefix.
constexpr size_t kMaxCompletion = 255;

// Works on its own copy and keeps the length, so a position in the result is the same position in
// the original; Change() relies on that when it cuts an entry after the typed part.
std::string Upper(std::string Text) {
  if (!Text.empty()) CharUpperBuffA(Text.data(), static_cast<DWORD>(Text.size()));
  return Text;
}

// One row of the style table: the header colours and font colour, the selection preset the style calls
// (none for style 8), the final line colours, the selected text's colour and, for styles without a preset
// of their own, the colour both selection colours take.
struct TListStyle {
  int Style;
  fw::TColor HeaderColor;
  fw::TColor HeaderColorTo;
  std::optional<fw::TColor> HeaderFontColor;
  int SelectionStyle;
  fw::TColor LineColor;
  fw::TColor FixedLineColor;
  fw::TColor SelectionTextColor;
  std::optional<fw::TColor> Selection;
};

constexpr fw::TColor kSelectionOrange = 0x6CD0FF;

// Searched by the Style field, not by position: index 8 already holds style 9. A style without a
// row gets only what the base applies.
const std::array<TListStyle, 15> kListStyles{{
    {0, 0xD68759, 0x933803, 0xFFFFFF, 1, 0x962D00, 0x962D00, 0, {}},
    {1, 0xBDA4A5, 0x957475, {}, 1, 0x947C7C, 0x947C7C, 0, {}},
    {2, 0x82C0AF, 0x447A63, {}, 1, 0x588060, 0x588060, 0, {}},
    {3, 0x808080, 0x808080, {}, 1, 0x808080, 0x808080, 0, {}},
    {4, 0xFFEFE3, 0xFFD2AF, 0x723708, 1, 0xFFD2AF, 0xFFD2AF, 0, {}},
    {5, 0xF2F1F0, 0xC9C2BD, 0x433C37, 1, 0x5C534C, 0x5C534C, 0, {}},
    {6, fw::clBtnFace, fw::clBtnFace, 0, 0, 0xC0C0C0, 0, fw::clHighlightText, fw::clHighlight},
    {7, 0xEBEEEF, 0x7E9898, 0xFFFFFF, 1, 0x962D00, 0x962D00, 0, {}},
    {9, 0xF8F7F6, 0xE8E0DB, 0x8B4215, 1, 0x74706F, 0x74706F, 0, {}},
    {10, 0xFFFDF9, 0xFFFAF0, 0, 2, 0xFCF2DA, 0xFCF2DA, 0, {}},
    {11, 0xFDFBFA, 0xFDF3EB, 0, 3, 0xFBD6B8, 0xFBD6B8, 0, {}},
    {12, fw::clBtnFace, fw::clBtnFace, 0, 0, 0x808080, 0x808080, fw::clHighlightText, fw::clHighlight},
    {13, 0xEDDBCD, fw::clNone, 0x5B391E, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
    {14, 0xEDE9E5, fw::clNone, 0x5B391E, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
    {15, 0x828282, fw::clNone, 0xD7D7D6, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
}};

}  // namespace

// ---- construction ----

TVxMultiColumnDropDown::TVxMultiColumnDropDown(fw::TComponent* AOwner)
    : TVxCustomDropDown(AOwner),
      TMultiColumnLook(this, 0xF1EDEB, 0xD1BBA4),
      items_(std::make_unique<TDropDownItems>(this)) {}

TVxMultiColumnDropDown::~TVxMultiColumnDropDown() {
  // The grid draws from the items and columns: it goes before them.
  fw::FreeAndNil(grid_);
}

void TVxMultiColumnDropDown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  columnSizing_ = false;
  lookupColumn_ = 0;
  headerColorTo_ = 0x808080;
  headerColor_ = fw::clWhite;
  headerHeight_ = 25;
  lineColor_ = 0xC0C0C0;
  SetDropDownColor(fw::clWhite);
  SetDropDownHeight(200);
  itemIndex_ = -1;
  oldItemIndex_ = -1;
  autoComplete_ = true;
  SetAutoSelect(true);
  completionPending_ = false;
  dropDownAutoWidth_ = true;
  // The preset also writes both line colours, so a line colour meant to last has to be set after
  // this call.
  SetSelectionColorStyle(1);
  selectionTextColor_ = 0;
  columnSizeWithDropDown_ = true;
  dropDownRowHeight_ = 22;
}

// A source of another kind gets no further than the base's part. The index is copied directly, not
// through SetItemIndex(), so that step writes no text; the items go first so that the index points
// into the copied list.
void TVxMultiColumnDropDown::Assign(fw::TPersistent* Source) {
  TVxCustomDropDown::Assign(Source);
  auto* source = dynamic_cast<TVxMultiColumnDropDown*>(Source);
  if (source == nullptr) return;
  caseSensitive_ = source->caseSensitive_;
  dropDownAutoWidth_ = source->dropDownAutoWidth_;
  dropDownRowHeight_ = source->dropDownRowHeight_;
  AssignLook(*source);
  columnSizing_ = source->columnSizing_;
  columnSizeWithDropDown_ = source->columnSizeWithDropDown_;
  lookupColumn_ = source->lookupColumn_;
  selectionTextColor_ = source->selectionTextColor_;
  items_->Assign(source->items_.get());
  itemIndex_ = source->itemIndex_;
}

void TVxMultiColumnDropDown::Loaded() {
  TVxCustomDropDown::Loaded();
  RebuildLookup();
}

void TVxMultiColumnDropDown::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TVxCustomDropDown::Notification(AComponent, Operation);
  // The pop-up window frees its children: the list grid goes with it.
  if (Operation == fw::opRemove && AComponent == grid_) grid_ = nullptr;
}

// ---- the value ----

std::string TVxMultiColumnDropDown::LookupText(int Index) const {
  if (Index < 0 || Index >= items_->Count() || lookupColumn_ < 0) return {};
  return items_->Items(Index)->Line(lookupColumn_);
}

void TVxMultiColumnDropDown::SetItemIndex(int Value) {
  // Too large a value is ignored, text included, while a negative one is let through. With 3
  // items, 3 changes nothing, and -1 stores -1 and empties the edit.
  if (Value >= items_->Count()) return;
  itemIndex_ = Value;
  SetText(LookupText(Value));
}

int TVxMultiColumnDropDown::IndexOfLookup(const std::string& S) const {
  if (lookupColumn_ < 0) return -1;
  for (int i = 0; i < items_->Count(); ++i) {
    const TDropDownItem* item = items_->Items(i);
    // Exact, case-sensitive comparison; the first of equal texts wins. The HasLine() test keeps an
    // empty S from matching an item that has no such column.
    if (item->HasLine(lookupColumn_) && item->Line(lookupColumn_) == S) return i;
  }
  return -1;
}

void TVxMultiColumnDropDown::RebuildLookup() {
  if (!HasLookup()) return;
  lookup_.BeginUpdate();
  lookup_.Clear();
  // One entry for each item, empty where the column is missing, keeps positions in step with
  // items_: Change() and KeyDown() use a found position directly as the item index.
  for (int i = 0; i < items_->Count(); ++i) lookup_.Add(LookupText(i));
  lookup_.EndUpdate();
}

int TVxMultiColumnDropDown::FindPrefix(const std::string& Prefix, bool KeepCase) const {
  if (lookupColumn_ < 0) return -1;
  // An empty prefix matches the first item that has the lookup column.
  const std::string key = KeepCase ? Prefix : Upper(Prefix);
  for (int i = 0; i < items_->Count(); ++i) {
    const TDropDownItem* item = items_->Items(i);
    if (!item->HasLine(lookupColumn_)) continue;
    const std::string line = item->Line(lookupColumn_);
    if ((KeepCase ? line : Upper(line)).starts_with(key)) return i;
  }
  return -1;
}

void TVxMultiColumnDropDown::SelectBackTo(int Caret) {
  if (!HandleAllocated()) return;
  // EM_SETSEL puts the anchor at its first position and the caret at its second. With "Berlin" and
  // Caret 3 it gets 6 and 3: "lin" is selected, the caret stands after "Ber", and the next typed
  // character replaces the selection.
  SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(Text().size()), static_cast<LPARAM>(Caret));
}

void TVxMultiColumnDropDown::WriteOwnText(const std::string& Value) {
  // The earlier state is put back, also on an exception, so nested writes stay marked until the
  // outermost one ends. While the flag is set, a Change() raised by the write stops after the
  // base's part and does not complete again.
  const bool writing = writingOwnText_;
  writingOwnText_ = true;
  try {
    SetText(Value);
  } catch (...) {
    writingOwnText_ = writing;
    throw;
  }
  writingOwnText_ = writing;
}

// ---- the edit's keys ----

void TVxMultiColumnDropDown::Change() {
  completionPending_ = false;
  TVxCustomDropDown::Change();
  if (writingOwnText_ || Designing() || !autoComplete_) return;
  const std::string text = Text();
  // The text at the start of editing tells whether this change modified the value.
  SetModifiedFlag(text != OldText());
  const int caret = std::clamp(HandleAllocated() ? SelStart() : 0, 0, static_cast<int>(text.size()));
  const std::string typed = text.substr(0, static_cast<size_t>(caret));
  if (lookup_.Count() > 0 && !typed.empty()) {
    const std::string key = Upper(typed);
    for (int i = 0; i < lookup_.Count(); ++i) {
      const std::string entry = lookup_.Strings(i);
      // Case is ignored here whatever caseSensitive_ says; the first entry that matches wins.
      if (!Upper(entry).starts_with(key)) continue;
      itemIndex_ = i;
      completionItem_ = i;
      typedLength_ = caret;
      completionPending_ = true;
      // The typed part keeps its own case: "ber" with the entry "Berlin" gives "ber" + "lin".
      WriteOwnText(typed + entry.substr(typed.size(), kMaxCompletion));
      SelectBackTo(caret);
      return;
    }
  }
  if (typed.empty()) return;
  WriteOwnText(typed);
  SelectBackTo(caret);
}

void TVxMultiColumnDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (!HasLookup()) {
    TVxCustomDropDown::KeyDown(Key, Shift);
    return;
  }
  // Without this, the Change() that follows a Backspace or Delete would complete the removed
  // characters straight back. The next other key turns completion on again.
  autoComplete_ = Key != VK_BACK && Key != VK_ESCAPE && Key != VK_DELETE;
  if (Key == VK_RETURN) {
    const int found = lookup_.IndexOf(Text());
    // Only a text found in the lookup list picks an item; otherwise this step leaves the index as
    // it was.
    if (found >= 0) {
      SetText(lookup_.Strings(found));
      itemIndex_ = found;
      Change();
    }
  }
  TVxCustomDropDown::KeyDown(Key, Shift);
  // After the base has dealt with Escape, the index is matched to the text now shown; a text not
  // in the list gives -1, which also empties the edit.
  if (Key == VK_ESCAPE) SetItemIndex(lookup_.IndexOf(Text()));
}

void TVxMultiColumnDropDown::KeyUp(WORD& Key, fw::TShiftState Shift) {
  TVxCustomDropDown::KeyUp(Key, Shift);
  if (!completionPending_) return;
  const int typed = typedLength_;
  SetItemIndex(completionItem_);
  if (HandleAllocated()) {
    SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(typed), static_cast<LPARAM>(Text().size()));
  }
  completionPending_ = false;
}

void TVxMultiColumnDropDown::WndProc(fw::TMessage& Message) {
  TVxCustomDropDown::WndProc(Message);
  if (Message.Msg != WM_KEYDOWN || !Enabled() || fw::IsKeyDown(VK_MENU)) return;
  switch (static_cast<WORD>(Message.WParam)) {
    case VK_PRIOR: SelectPageUp(); break;
    case VK_NEXT: SelectPageDown(); break;
    case VK_END:
      // Home and End move the row only when the edit takes no typing; otherwise they are left to
      // the caret.
      if (!EditorEnabled()) SelectLast();
      break;
    case VK_HOME:
      if (!EditorEnabled()) SelectFirst();
      break;
    case VK_UP: SelectPreviousItem(); break;
    case VK_DOWN: SelectNextItem(); break;
    default: break;
  }
}

// ---- styles ----

void TVxMultiColumnDropDown::SetSelectionColorStyle(int Style) {
  // Other values, such as the 0 of some style rows, leave the line colours alone.
  if (Style == 1) {
    lineColor_ = 0xF1EDEB;
    fixedLineColor_ = 0xD1BBA4;
  } else if (Style == 2 || Style == 3) {
    lineColor_ = 0xECECF0;
    fixedLineColor_ = 0xD4D2D1;
  }
  TVxCustomDropDown::SetSelectionColorStyle(Style);
}

void TVxMultiColumnDropDown::ApplyStyle(int Style) {
  TVxCustomDropDown::ApplyStyle(Style);
  const auto style = std::find_if(kListStyles.begin(), kListStyles.end(),
                                  [Style](const TListStyle& Row) { return Row.Style == Style; });
  if (style == kListStyles.end()) return;
  headerColor_ = style->HeaderColor;
  headerColorTo_ = style->HeaderColorTo;
  if (style->HeaderFontColor) headerFont_->SetColor(*style->HeaderFontColor);
  // Comes before the line and selection colours, which it may overwrite. Style 10: preset 2 sets
  // the lines to 0xECECF0 and 0xD4D2D1, then the row's 0xFCF2DA replaces both.
  SetSelectionColorStyle(style->SelectionStyle);
  lineColor_ = style->LineColor;
  fixedLineColor_ = style->FixedLineColor;
  selectionTextColor_ = style->SelectionTextColor;
  if (style->Selection) {
    SetSelectionColor(*style->Selection);
    SetSelectionColorTo(*style->Selection);
  }
}

}  // namespace ui
