/*
 * Keeps rows of several columns in a collection, mirrors each row into the list window as one text
 * record, and paints the cells from the collection. A changed row ends in a rebuild of the records
 * with the selection put back; a changed column property only repaints. Dispatch wraps keys,
 * characters and the wheel in UserMove, so that a moved row is reported through TellMove, while
 * settingIndex_ and syntheticKeys_ mark the moves the control makes itself. An index read during
 * loading waits for Loaded, when the rows exist.
 */
#include "ui/controls/column_combo_box.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/forms/form.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/exceptions.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_text_routines.h"

namespace ui {

namespace {

// The separator of the display record's fields (process-wide; set by every construction).
char recordSeparator = '|';

std::string UpperLocale(std::string text) {
  // Converts by the system's character tables, so accented letters change too, unlike in
  // UpperAscii. Lookup uses this one for incremental typing and UpperAscii for its pass over all
  // rows.
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// User-locale order without flags (case-sensitive); -1, 0 or 1.
int CompareKeys(const std::string& a, const std::string& b) {
  // CompareStringA answers 1, 2 or 3 for less, equal and greater, hence the 2 taken off below.
  const int result = CompareStringA(LOCALE_USER_DEFAULT, 0, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                    static_cast<int>(b.size()));
  return result - 2;
}

}  // namespace

// ---- columns ----

TComboColumnItem::TComboColumnItem(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {
  font_.OnChange = [this](fw::TObject*) { Repaint(); };
}

void TComboColumnItem::Repaint() {
  auto* columns = dynamic_cast<TComboColumnCollection*>(Collection());
  // An item may stand in no collection, or in one without a combo; there is then nothing to
  // repaint.
  if (columns && columns->Combo()) columns->Combo()->Invalidate();
}

void TComboColumnItem::Assign(fw::TPersistent* Source) {
  auto* other = dynamic_cast<TComboColumnItem*>(Source);
  // A source of another type is ignored without an error.
  if (!other) return;
  SetColor(other->color_);
  SetColumnType(other->columnType_);
  SetWidth(other->width_);
  SetAlignment(other->alignment_);
  SetFont(&other->font_);
}

void TComboColumnItem::SetWidth(int value) {
  width_ = value;
  Repaint();
}

void TComboColumnItem::SetAlignment(fw::TAlignment value) {
  alignment_ = value;
  Repaint();
}

// Repainting is left to the font's OnChange, set in the constructor.
void TComboColumnItem::SetFont(fw::TFont* value) { font_.Assign(value); }

void TComboColumnItem::SetColor(fw::TColor value) {
  color_ = value;
  Repaint();
}

void TComboColumnItem::SetColumnType(TColumnType value) {
  columnType_ = value;
  Repaint();
}

// ---- rows ----

TComboItem::TComboItem(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {
  // Edits made directly in the row's string list also pass through here, so the list window
  // follows them without a call from the program.
  strings_.OnChange = [this](fw::TObject*) {
    if (TColumnComboBox* combo = Combo()) combo->RowStringsChanged();
  };
}

TColumnComboBox* TComboItem::Combo() const {
  auto* items = dynamic_cast<TComboItemCollection*>(Collection());
  return items ? items->Combo() : nullptr;
}

void TComboItem::Assign(fw::TPersistent* Source) {
  auto* other = dynamic_cast<TComboItem*>(Source);
  if (!other) return;
  // Written to the field before the strings are assigned, so a rebuild started by the strings'
  // OnChange already sees the new image.
  imageIndex_ = other->imageIndex_;
  strings_.Assign(&other->strings_);
  if (TColumnComboBox* combo = Combo()) combo->BuildItems();
}

void TComboItem::SetImageIndex(int value) {
  if (imageIndex_ == value) return;
  imageIndex_ = value;
  // The display record carries the image index: it is rebuilt with the row.
  if (TColumnComboBox* combo = Combo()) combo->RowStringsChanged();
}

void TComboItem::SetStrings(fw::TStrings* value) { strings_.Assign(value); }

// ---- collections ----

TComboColumnCollection::TComboColumnCollection(TColumnComboBox* Combo)
    : fw::TCollection(fw::ItemClass<TComboColumnItem>(), Combo), combo_(Combo) {}

TComboItemCollection::TComboItemCollection(TColumnComboBox* Combo)
    : fw::TCollection(fw::ItemClass<TComboItem>(), Combo), combo_(Combo) {}

void TComboItemCollection::Update(fw::TCollectionItem* Item) {
  fw::TCollection::Update(Item);
  // A null Item stands for a change to the collection as a whole, such as a row added or removed.
  // Changes inside one row are reported by the row itself.
  if (!Item && combo_) combo_->RowStringsChanged();
}

// ---- the combo ----

TColumnComboBox::TColumnComboBox(fw::TComponent* AOwner)
    : TVxCustomCombo(AOwner),
      columns_(this),
      comboItems_(this),
      label_(this, [this](bool Double) {
        const fw::TNotifyEvent& event = Double ? OnLabelDblClick : OnLabelClick;
        if (event) event(this);
      }) {
  SetStyle(fw::csOwnerDrawFixed);
  recordSeparator = '|';
  SetBounds(Left(), Top(), 145, 22);
}

TColumnComboBox::~TColumnComboBox() { label_.Release(); }

int TColumnComboBox::GetItemIndex() { return TVxCustomCombo::ItemIndex(); }

void TColumnComboBox::SetItemIndex(int value) {
  // While loading, the rows may not be there yet, so the index is also kept for Loaded to apply.
  if (ComponentState().Contains(fw::csLoading)) {
    indexStored_ = true;
    storedIndex_ = value;
  }
  const bool dropped = HandleAllocated() && SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
  // With the list open, the edit part is painted from editRow_, which is taken from this value
  // below.
  if (dropped) rememberedSelection_ = value;
  // A row set by the program in an open list becomes the one Escape returns to. A row reached by
  // typing does not, because Lookup holds userMoving_ on.
  if (dropped && !userMoving_) openedRow_ = value;
  // Tells Dispatch that the keys and selection notices arriving until the flag is cleared are the
  // control's own and must not be reported as the user's.
  settingIndex_ = true;
  editRow_ = rememberedSelection_;
  TVxCustomCombo::SetItemIndex(value);
  if (rememberedSelection_ != -1 && dropped) {
    // Two arrow keys go out and back so the open list ends on the wanted row: from row 3 up to 2
    // and down to 3, from row 0 down to 1 and up to 0. The count lets KeyDown recognise them and
    // keep the typed lookup text.
    syntheticKeys_ += 2;
    const WPARAM first = rememberedSelection_ > 0 ? VK_UP : VK_DOWN;
    const WPARAM second = rememberedSelection_ > 0 ? VK_DOWN : VK_UP;
    SendMessageA(Handle(), WM_KEYDOWN, first, 0);
    SendMessageA(Handle(), WM_KEYDOWN, second, 0);
  }
  settingIndex_ = false;
  // A row set by the program counts as already told, so a later pick of the same row raises no
  // change. During a user's move UserMove does this at its end.
  if (!indexWatch_.Busy()) toldRow_ = GetItemIndex();
}

void TColumnComboBox::SetEditColumn(int value) {
  editColumn_ = value;
  Invalidate();
}

int TColumnComboBox::EditHeight() {
  if (!HandleAllocated()) return ItemHeight();
  // Index -1 means the edit part; in SetEditHeight, 0 means the rows of the list.
  return static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
}

void TColumnComboBox::SetEditHeight(int value) {
  SetItemHeight(value);
  if (!HandleAllocated()) return;
  SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), value);
  SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, value);
}

void TColumnComboBox::SetDropWidth(int value) {
  dropWidth_ = value;
  // The width is kept in the field too, because CreateWnd has to send it again to each new window.
  if (HandleAllocated()) SendMessageA(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(value), 0);
}

void TColumnComboBox::SetImages(fw::TCustomImageList* value) {
  images_ = value;
  // Asks for a removal notice, so that Notification can clear images_ before the pointer goes
  // stale.
  if (value) value->FreeNotification(this);
  Invalidate();
}

void TColumnComboBox::SetGridLines(bool value) {
  gridLines_ = value;
  Invalidate();
}

void TColumnComboBox::SetSorted(bool value) {
  sorted_ = value;
  // During loading the sort is left to Loaded, which runs it once the rows are in.
  if (value && !ComponentState().Contains(fw::csLoading)) SortItems();
}

void TColumnComboBox::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Operation == fw::opRemove) {
    if (AComponent == static_cast<fw::TComponent*>(images_)) images_ = nullptr;
    label_.Forget(AComponent);
  }
  TVxCustomCombo::Notification(AComponent, Operation);
}

void TColumnComboBox::CreateWnd() {
  TVxCustomCombo::CreateWnd();
  SendMessageA(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropWidth_), 0);
  BuildItems();
}

std::string TColumnComboBox::DisplayRecord(int Index) {
  TComboItem* row = comboItems_.Items(Index);
  // Each column gets a field even when the row has no string for it: image 2 with the strings "A"
  // and "B" under three columns gives "#2|A|B|".
  std::string record = "#" + std::to_string(row->ImageIndex());
  for (int c = 0; c < columns_.Count(); ++c) {
    record += recordSeparator;
    if (c < row->Strings()->Count()) record += row->Strings()->Strings(c);
  }
  return record;
}

void TColumnComboBox::BuildItems() {
  if (ComponentState().Contains(fw::csLoading) || updateCount_ > 0) return;
  fw::TStrings* list = Items();
  while (list->Count() > comboItems_.Count()) list->Delete(list->Count() - 1);
  for (int i = 0; i < comboItems_.Count(); ++i) {
    const std::string record = DisplayRecord(i);
    if (i < list->Count()) list->SetStrings(i, record);
    else list->Add(record);
  }
}

void TColumnComboBox::RowStringsChanged() {
  if (updateCount_ > 0 || ComponentState().Contains(fw::csLoading) || ComponentState().Contains(fw::csDestroying)) {
    return;
  }
  // The selection is read before the rebuild and set again after it, since rewriting the lines can
  // lose it.
  const int selected = GetItemIndex();
  BuildItems();
  SetItemIndex(selected);
}

void TColumnComboBox::EndUpdate() {
  // Updates may nest; only the outermost end rebuilds, and a surplus call does nothing.
  if (updateCount_ > 0 && --updateCount_ == 0) BuildItems();
}

// Field 0 is the image index as text, and fields from 1 on are strings. A row or string that does
// not exist gives an empty text, so callers need no range test of their own.
std::string TColumnComboBox::RowField(int Index, int Field) {
  if (Index < 0 || Index >= comboItems_.Count()) return {};
  TComboItem* row = comboItems_.Items(Index);
  if (Field == 0) return std::to_string(row->ImageIndex());
  // Field k is the k-th text column's string: the row's strings stand in text-column order.
  return Field - 1 < row->Strings()->Count() ? row->Strings()->Strings(Field - 1) : std::string();
}

std::string TColumnComboBox::GetColumnText(int Index, int Column) {
  if (Index >= comboItems_.Count()) throw fw::Exception("Item index out of range");
  int field = Column;
  // Column counts all columns, but strings exist for text columns only, so each image column
  // before it is taken off. With the columns text, image, text, column 2 becomes 1 and reads field
  // 2, the row's second string.
  for (int c = 0; c < Column && c < columns_.Count(); ++c) {
    if (columns_.Items(c)->ColumnType() == ctImage) --field;
  }
  return RowField(Index, field + 1);
}

std::string TColumnComboBox::ItemHint() {
  const int selected = GetItemIndex();
  if (selected < 0 || !showItemHint_) return Hint();
  std::string hint;
  // Each field is preceded by a space, so "A" and "B" give " A B".
  for (int field = 1; field <= columns_.Count(); ++field) hint += " " + RowField(selected, field);
  return hint;
}

void TColumnComboBox::SortItems() {
  const int count = comboItems_.Count();
  // Each swap changes strings and image indexes, which would rebuild the list every time; the
  // update count holds that back until EndUpdate.
  BeginUpdate();
  if (count >= 2) {
    // Keys are compared as text, so with the image index as the key "10" comes before "9".
    const auto key = [this](int i) { return RowField(i, sortColumn_); };
    const auto swap = [this](int i, int j) {
      TComboItem* a = comboItems_.Items(i);
      TComboItem* b = comboItems_.Items(j);
      // The contents change places while the item objects keep their positions, so a pointer to an
      // item sees another row's data after the sort.
      fw::TStringList strings;
      strings.Assign(a->Strings());
      a->Strings()->Assign(b->Strings());
      b->Strings()->Assign(&strings);
      const int image = a->ImageIndex();
      a->SetImageIndex(b->ImageIndex());
      b->SetImageIndex(image);
      const int tag = a->Tag();
      a->SetTag(b->Tag());
      b->SetTag(tag);
    };
    std::function<void(int, int)> quickSort = [&](int lo, int hi) {
      int i = lo;
      int j = hi;
      // The pivot is a copy of the text, because its row may be swapped away during the pass. For
      // C, A, B the pivot is A: the first pass gives A, C, B and the call for the last two rows
      // gives A, B, C.
      const std::string pivot = key((lo + hi) / 2);
      do {
        while (CompareKeys(key(i), pivot) < 0 && i < hi) ++i;
        while (CompareKeys(pivot, key(j)) < 0 && j > lo) --j;
        if (i <= j) {
          // Rows with equal keys are left where they are, which saves needless copying.
          if (i != j && CompareKeys(key(i), key(j)) != 0) swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      if (lo < j) quickSort(lo, j);
      if (i < hi) quickSort(i, hi);
    };
    quickSort(0, count - 1);
  }
  EndUpdate();
}

void TColumnComboBox::Loaded() {
  TVxCustomCombo::Loaded();
  BuildItems();
  // An index stored in the form description is applied now that the rows exist.
  SetItemIndex(indexStored_ ? storedIndex_ : rememberedSelection_);
  indexStored_ = false;
  if (sorted_) SortItems();
  label_.Loaded();
}

void TColumnComboBox::MeasureItem(int Index, int& Height) {
  if (Index < 0) {
    Height = EditHeight();
    return;
  }
  fw::TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  // The letters have parts above and below the line, so the height fits any ordinary text, with 4
  // pixels to spare.
  Height = canvas->TextHeight("gh") + 4;
  if (HandleAllocated()) SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(Index), Height);
}

void TColumnComboBox::DrawItem(int Index, const fw::TRect& Rect, fw::TOwnerDrawState State) {
  fw::TCanvas* canvas = Canvas();
  const bool selected = State.Contains(fw::odSelected);
  const bool editPart = State.Contains(fw::odComboBoxEdit);
  // No row is selected: the edit part is only filled.
  if (Index < 0) {
    const fw::TColor back = selected ? fw::clHighlight : Color();
    canvas->Brush()->SetColor(back);
    canvas->Pen()->SetColor(back);
    if (selected) canvas->Font()->SetColor(fw::clHighlightText);
    canvas->Rectangle(Rect);
    return;
  }
  if (selected) canvas->Rectangle(Rect);
  const int image = IntOfText(RowField(Index, 0));
  int x = Rect.Left;
  int textField = 0;
  const int rows = comboItems_.Count();
  for (int c = 0; c < columns_.Count(); ++c) {
    TComboColumnItem* column = columns_.Items(c);
    std::string text;
    // textField counts text columns alone, in step with the fields of RowField; an image column
    // leaves the text empty.
    if (column->ColumnType() == ctText) text = RowField(Index, ++textField);
    fw::TForm* form = dynamic_cast<fw::TForm*>(Parent());
    if (editPart && ParentFont() && form) canvas->SetFont(form->Font());
    else canvas->SetFont(column->Font());
    if (selected) {
      canvas->Brush()->SetColor(fw::clHighlight);
      canvas->Pen()->SetColor(fw::clHighlight);
      canvas->Font()->SetColor(fw::clHighlightText);
    } else {
      canvas->Brush()->SetColor(column->Color());
      canvas->Pen()->SetColor(column->Color());
    }
    if (!Enabled()) canvas->Font()->SetColor(fw::clGrayText);
    // The last column takes the rest of the line whatever its own width says.
    fw::TRect cell = fw::Rect(x, Rect.Top, c == columns_.Count() - 1 ? Rect.Right : x + column->Width(), Rect.Bottom);
    const UINT align = column->Alignment() == fw::taRightJustify ? DT_RIGHT
                       : column->Alignment() == fw::taCenter    ? DT_CENTER
                                                                : DT_LEFT;
    const UINT flags = align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    // The edit part shows one chosen column here. The branch leaves before x moves on, so its text
    // starts at the left edge whichever column it is.
    if (editPart && editColumn_ != -1) {
      // The remembered row may be gone after rows were removed.
      if (editRow_ >= rows) editRow_ = 0;
      // While the control's own drop-down is running, the remembered row is shown instead of the
      // list's current one.
      const int row = ownDropDown_ ? editRow_ : GetItemIndex();
      text = row >= 0 && row < rows ? GetColumnText(row, editColumn_) : std::string();
      cell.Left += 2;
      cell.Top = Rect.Top + 1;
      canvas->Brush()->SetStyle(fw::bsClear);
      if (c == editColumn_) {
        if (DroppedDown() && showLookup_) text = lookup_;
        RECT r = cell.ToRECT();
        // Measuring an empty text puts the canvas font into the DC, which the direct GDI calls
        // below rely on.
        canvas->TextExtent("");
        SetTextColor(canvas->Handle(), fw::ColorToRGB(canvas->Font()->Color()));
        SetBkMode(canvas->Handle(), TRANSPARENT);
        DrawTextExA(canvas->Handle(), text.data(), static_cast<int>(text.size()), &r, flags, nullptr);
      }
      continue;
    }
    // A selected line was filled as a whole before the loop; otherwise each cell fills itself in
    // its column's colour.
    if (!selected) canvas->Rectangle(cell);
    cell.Left += 2;
    cell.Top = Rect.Top + 1;
    if (column->ColumnType() == ctImage && images_) {
      images_->Draw(canvas, cell.Left, cell.Top, image, true);
    } else {
      RECT r{cell.Left, cell.Top, cell.Right - 2, cell.Bottom};
      canvas->TextExtent("");
      SetTextColor(canvas->Handle(), fw::ColorToRGB(canvas->Font()->Color()));
      SetBkMode(canvas->Handle(), TRANSPARENT);
      DrawTextExA(canvas->Handle(), text.data(), static_cast<int>(text.size()), &r, flags, nullptr);
    }
    x = cell.Right;
  }
  if (gridLines_) {
    canvas->Pen()->SetColor(fw::clGray);
    if (!editPart) {
      canvas->MoveTo(Rect.Left, Rect.Bottom - 1);
      canvas->LineTo(Rect.Right, Rect.Bottom - 1);
    }
    if (!(editPart && editColumn_ != -1)) {
      int boundary = Rect.Left;
      for (int c = 0; c + 1 < columns_.Count(); ++c) {
        // With widths of 40, 60 and 80 the lines stand at 40 and 100 from the left; the last
        // column has none, as it reaches the edge.
        boundary += columns_.Items(c)->Width();
        canvas->MoveTo(boundary, Rect.Top + 1);
        canvas->LineTo(boundary, Rect.Bottom);
      }
    }
  }
  canvas->Brush()->SetColor(Color());
  canvas->Pen()->SetColor(Color());
}

void TColumnComboBox::Lookup(char Character) {
  if (Character == '\r') return;
  // Keeps the rows found here from becoming the row that Escape returns to.
  const fw::ValueScope<bool> userMove(userMoving_, true);
  const int rows = comboItems_.Count();
  const auto textOf = [&](int row) { return RowField(row, lookupColumn_ + 1); };
  lookup_ = lookupIncr_ ? lookup_ + Character : std::string(1, Character);
  const int current = GetItemIndex();
  if (lookupIncr_ && current >= 0) {
    const std::string wanted = UpperLocale(lookup_);
    // The search starts at the current row itself, so a longer text may keep it: on "Bob", typing
    // b stays there, and a following e looks for "BE" from there on.
    for (int row = current; row < rows; ++row) {
      const std::string text = textOf(row);
      if (!text.empty() && UpperLocale(text).starts_with(wanted)) {
        SetItemIndex(row);
        return;
      }
    }
  }
  const std::string wanted = UpperAscii(lookup_);
  int first = -1;
  for (int row = 0; row < rows; ++row) {
    const std::string text = textOf(row);
    if (text.empty() || !UpperAscii(text).starts_with(wanted)) continue;
    // Remembers the first match from the top, for going round when none follows the current row.
    // With Anna, Bob, Ben and single-letter lookup, b moves from Bob to Ben and then back to Bob.
    if (first < 0) first = row;
    if (row > current || current < 0) {
      SetItemIndex(row);
      return;
    }
  }
  if (!lookupIncr_) {
    if (first >= 0) {
      SetItemIndex(first);
    }
    return;
  }
  // The grown text matches nothing further on, so typing starts afresh with the last character,
  // searched from the top. Without a match the row stays, and the character is kept as the new
  // beginning.
  lookup_ = std::string(1, Character);
  const std::string restart = UpperLocale(lookup_);
  for (int row = 0; row < rows; ++row) {
    const std::string text = textOf(row);
    if (!text.empty() && UpperLocale(text).starts_with(restart)) {
      SetItemIndex(row);
      return;
    }
  }
}

void TColumnComboBox::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Noted before the base handles the key, because the list may close during that call and the
  // close notice reads the flag.
  if (Key == VK_ESCAPE && DroppedDown()) escapeInOpenList_ = true;
  TVxCustomCombo::KeyDown(Key, Shift);
  // The range covers the paging, Home, End and arrow keys. Moving by them ends the typed text,
  // except for the arrows sent by SetItemIndex, which are counted off instead.
  if (Key == VK_ESCAPE || (Key >= VK_PRIOR && Key <= VK_DOWN)) {
    if (syntheticKeys_ > 0) {
      if (Key == VK_UP || Key == VK_DOWN) --syntheticKeys_;
    } else {
      lookup_.clear();
    }
  } else if (Key == VK_BACK && !lookup_.empty()) {
    lookup_.pop_back();
    if (showLookup_) Invalidate();
  }
}

// Escape in the open list: the arrows and typed letters moved the row (each move told), the row the list opened
// with comes back, and its return is told as a change too.
void TColumnComboBox::GiveBackOpenedRow() {
  if (openedRow_ == GetItemIndex()) return;
  // SetItemIndex updates this only while the list is open, yet copies it into the painted row
  // every time, so it is set here for a list that has already closed.
  rememberedSelection_ = openedRow_;
  if (moveTold_ == MoveTold::Lookup) moveTold_ = MoveTold::GiveBack;
  UserMove([this] { SetItemIndex(openedRow_); });
}

void TColumnComboBox::UserMove(const std::function<void()>& move) {
  // Moves can nest, as when a key closes the list and Escape gives the row back. Only the
  // outermost one resets what was told, so the inner one cannot wipe the outer one's state.
  const bool outermost = !indexWatch_.Busy();
  indexWatch_.Run(move, [this] { TellMove(); });
  if (!outermost) return;
  toldRow_ = GetItemIndex();
  moveTold_ = MoveTold::Lookup;
}

void TColumnComboBox::TellMove() {
  // Read once at the start, since a handler called below may start another move and change the
  // field. A lookup raises OnChange alone, a returned row adds Click, and a selection adds Click
  // and OnSelect.
  const MoveTold how = moveTold_;
  if (how != MoveTold::Lookup) Click();
  FireEvent(Completed(), OnChange, this);
  Invalidate();
  if (how == MoveTold::Selection) FireEvent(Completed(), OnSelect, this);
}

void TColumnComboBox::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR:
      UserMove([&] {
        // The base handles the character first, so the row found by Lookup is the one that stands.
        // Both run inside one move.
        TVxCustomCombo::Dispatch(Message);
        Lookup(static_cast<char>(Message.WParam & 0xFF));
      });
      return;
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
      // The program's own arrows while it sets the row of the open list are no user's move.
      if (settingIndex_) break;
      UserMove([&] { TVxCustomCombo::Dispatch(Message); });
      return;
    case fw::CN_COMMAND: {
      const WORD code = HIWORD(Message.WParam);
      if (code == CBN_SELCHANGE) {
        if (settingIndex_) {
          // The control's own arrows caused this notice, so it goes to the base without being told
          // as a pick.
          TVxCustomCombo::Dispatch(Message);
        } else {
          ownDropDown_ = false;
          rememberedSelection_ = GetItemIndex();
          // For a key or wheel move this only marks the kind; the UserMove already running does
          // the telling.
          moveTold_ = MoveTold::Selection;
          // A pick in the list arrives here alone: told when it is another row than the one last told.
          if (!indexWatch_.Busy()) {
            const int told = std::exchange(toldRow_, GetItemIndex());
            if (toldRow_ != told) TellMove();
            moveTold_ = MoveTold::Lookup;
          }
        }
        Message.Result = 0;
        return;
      }
      if (code == CBN_DROPDOWN) {
        // Escape goes back to this row, so it is taken before any movement in the open list.
        openedRow_ = GetItemIndex();
        escapeInOpenList_ = false;
      }
      if (code == CBN_CLOSEUP && std::exchange(escapeInOpenList_, false)) GiveBackOpenedRow();
      if (code == CBN_DROPDOWN && EditHeight() != 16) {
        FireEvent(Completed(), OnDropDown, this);
        // A combo box's window height includes its open list: an edit part of 20 with a drop
        // height of 150 makes the window 170 high. The base does not see the notice on this path,
        // which is why OnDropDown is fired here.
        MoveWindow(Handle(), Left(), Top(), Width(), EditHeight() + dropHeight_, TRUE);
        rememberedSelection_ = GetItemIndex();
        ownDropDown_ = true;
        Message.Result = 0;
        return;
      }
      break;
    }
    case WM_LBUTTONUP:
      TVxCustomCombo::Dispatch(Message);
      if (ownDropDown_) {
        // The remembered row is set again after the mouse button is released. The mode lasts until
        // a release finds the list closed.
        SetItemIndex(rememberedSelection_);
        if (!DroppedDown()) ownDropDown_ = false;
      }
      return;
    case fw::CM_HINTSHOW: {
      auto* info = reinterpret_cast<fw::THintInfo*>(Message.LParam);
      // Filled in before the message goes on to the base, so later handling sees the row's text.
      if (info) info->HintStr = ItemHint();
      break;
    }
    case fw::CM_ENABLEDCHANGED:
      // Here and in the cases below the base goes first, because the label copies the control's
      // new state.
      TVxCustomCombo::Dispatch(Message);
      label_.EnabledChanged();
      return;
    case fw::CM_VISIBLECHANGED:
    case fw::CM_SHOWINGCHANGED:
      TVxCustomCombo::Dispatch(Message);
      label_.VisibleChanged();
      return;
    case fw::CM_PARENTFONTCHANGED:
      TVxCustomCombo::Dispatch(Message);
      label_.ParentFontChanged();
      return;
    case fw::CM_FONTCHANGED:
      TVxCustomCombo::Dispatch(Message);
      label_.FontChanged();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      label_.FocusChanged(Message.Msg == WM_SETFOCUS);
      break;
    default:
      break;
  }
  TVxCustomCombo::Dispatch(Message);
}

// ---- label ----

void TColumnComboBox::SetLabelAlwaysEnabled(bool value) {
  label_.SetAlwaysEnabled(value);
  Invalidate();
}

void TColumnComboBox::SetParent(fw::TWinControl* value) {
  // The label takes its parent from the control, so the control's own must be set first; SetBounds
  // keeps the same order for the position.
  TVxCustomCombo::SetParent(value);
  label_.ParentChanged();
}

void TColumnComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TVxCustomCombo::SetBounds(ALeft, ATop, AWidth, AHeight);
  label_.BoundsChanged();
}

}  // namespace ui
