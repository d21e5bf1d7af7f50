// The detail drop-down's construction, selection, pop-up and list rows.
#include "ui/dropdown/items/detail_dropdown.h"

#include <windows.h>

#include <algorithm>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "framework/controls/draw_text.h"
#include "framework/graphics/bitmap.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

constexpr int kListHeight = 100;
// The list opened without a set height shows this many rows at most, whole rows only.
constexpr int kMaxListRows = 8;

}  // namespace

void TVxDetailDropDown::AfterConstruction() {
  TVxItemPickerDropDown::AfterConstruction();
  items_ = std::make_unique<TDetailItems>(this);
  items_->OnChange = [](fw::TObject*) {};
  layout_ = ilCaptionRight;
  SetEditorEnabled(true);
  SetDropDownEnabled(true);
  itemHeight_ = 22;
  captionFont_ = std::make_unique<fw::TFont>();
  captionFont_->Assign(Font());
  notesFont_ = std::make_unique<fw::TFont>();
  notesFont_->Assign(Font());
  autoCompletion_ = true;
}

// ---- selection ----

void TVxDetailDropDown::SetItemIndex(int Value) {
  // The item and its caption are one change: another item of the same caption is a change too.
  AsOneChange([&] {
    if (Value != itemIndex_ && Value >= 0 && Value < items_->Count()) {
      itemIndex_ = Value;
      SetText(items_->Items(Value)->Caption());
      SelectAll();
      Invalidate();
      if (selector_ != nullptr) selector_->Invalidate();
      ReportWhenWhole(&OnSelect, [this] { dropdown::FireEvent(dropdown::Completed(), OnSelect, this); });
    }
    if (Value != itemIndex_ && Value == -1) {
      SetText("");
      itemIndex_ = -1;
    }
  });
}

// ---- the pop-up ----

void TVxDetailDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  if (MakeSelector(stImage)) {
    selector_->SetDoubleBuffered(true);
    selector_->OnDrawItem = [this](fw::TObject*, fw::TCanvas* Canvas, fw::TRect R, int Index) {
      DrawRow(Canvas, R, Index);
    };
    selector_->OnItemSize = [this](fw::TObject*, SIZE& Size) { RowSize(Size); };
    selector_->OnResize = [this](fw::TObject*) { selector_->UpdateLayout(); };
  }
  selector_->SetColor(DropDownColor());
  selector_->UpdateLayout();
  SetControl(selector_);
}

void TVxDetailDropDown::PrepareSelector() {
  FillSelector(1, layout_, [this](TSelectorItems* Items) {
    for (int i = 0; i < items_->Count(); ++i) {
      const TDetailItem* source = items_->Items(i);
      TSelectorItem* item = Items->Add();
      item->SetCaption(source->Caption());
      item->SetImage(source->Image());
      item->SetImageIndex(source->ImageIndex());
    }
  }, false);
}

void TVxDetailDropDown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  PrepareSelector();
  oldIndex_ = itemIndex_;
}

void TVxDetailDropDown::ShowDropDown() {
  TVxCustomDropDown::ShowDropDown();
  if (selector_ != nullptr && DroppedDown() && selector_->CanFocus()) selector_->SetFocus();
}

void TVxDetailDropDown::SizeDropDownForm() {
  if (selector_ != nullptr) {
    selector_->SetAlign(fw::alNone);
    const int width = DropDownWidth() <= 0 ? Width() : selector_->Width();
    int height = DropDownHeight() <= 0 ? kListHeight : selector_->Height();
    // The list follows its rows: all of them up to a few, never a row cut in half.
    const int count = selector_->Items()->Count();
    if (DropDownHeight() <= 0 && count > 0) {
      SIZE row{};
      RowSize(row);
      const int margins = selector_->GetPanelSize().cy - count * row.cy;
      height = std::min(count, kMaxListRows) * row.cy + std::max(margins, 0);
    }
    selector_->SetBounds(selector_->Left(), selector_->Top(), width, height);
  }
  TVxCustomDropDown::SizeDropDownForm();
}

void TVxDetailDropDown::RestoreOpeningValue() {
  if (selector_ != nullptr) SetItemIndex(oldIndex_);
}

void TVxDetailDropDown::DropDownFormSizing() {
  TVxCustomDropDown::DropDownFormSizing();
  if (selector_ != nullptr) selector_->UpdateLayout();
}

void TVxDetailDropDown::ItemChosen() {
  // A choice of the user closes the list also when a handler raises on the way: the chosen item is the value.
  const fw::PairedScope close([this] {
    if (!internalCall_) HideDropDown(false);
  });
  const int index = selector_->ItemIndex();
  SetItemIndex(index);
  // The user's choice shows its caption whole (also the chosen item's own after typing); the control's own
  // moves in the list have written the caption of a new row, and leave a text typed for the same row.
  if (!internalCall_ && index >= 0 && index < items_->Count()) {
    SetText(items_->Items(index)->Caption());
    SelectAll();
  }
}

// ---- the rows ----

void TVxDetailDropDown::RowSize(SIZE& Size) {
  int width = DropDownWidth() > 0 ? DropDownWidth() : (DropDownForm() != nullptr ? DropDownForm()->Width() : Width());
  if (selector_ != nullptr && selector_->VertScrollBar()->IsScrollBarVisible()) {
    width -= GetSystemMetrics(SM_CXVSCROLL);
  }
  Size.cx = width - 2 * GetSystemMetrics(SM_CXBORDER) - 4;
  Size.cy = std::max(itemHeight_, TextRowsHeight());
}

int TVxDetailDropDown::TextRowsHeight() {
  // The list is laid out while the drop-down is still being made, before its fonts and items exist, and
  // while it is being freed, after they went.
  if (ComponentState().Contains(fw::csDestroying)) return 0;
  if (captionFont_ == nullptr || notesFont_ == nullptr || items_ == nullptr) return 0;
  fw::TBitmap measure;
  measure.SetSize(1, 1);
  fw::TCanvas* canvas = measure.Canvas();
  canvas->Font()->Assign(captionFont_.get());
  // The caption starts 2 pixels down; the notes follow it and keep 2 pixels from the next row.
  int height = 2 + canvas->TextHeight("gh") + 2;
  bool notes = false;
  for (int i = 0; i < items_->Count() && !notes; ++i) notes = !items_->Items(i)->Notes().empty();
  if (notes) {
    canvas->Font()->Assign(notesFont_.get());
    height += canvas->TextHeight("gh");
  }
  return height;
}

void TVxDetailDropDown::SetRowFont(fw::TCanvas* Canvas, fw::TFont* Font, int Index) {
  Canvas->Font()->Assign(Font);
  if (selector_ != nullptr && Index == selector_->HotIndex()) {
    Canvas->Font()->SetColor(ItemAppearance()->ColorHotText());
  }
  if (Index == itemIndex_) Canvas->Font()->SetColor(ItemAppearance()->ColorSelectedText());
}

void TVxDetailDropDown::DrawRow(fw::TCanvas* Canvas, fw::TRect R, int Index) {
  if (dropdown::FireEvent(dropdown::Completed(), OnDrawSelectedImage, this, Canvas, R)) return;
  if (Index < 0 || Index >= items_->Count()) return;
  const TDetailItem* item = items_->Items(Index);
  const int rowWidth = R.Right - R.Left;
  const int rowHeight = R.Bottom - R.Top;
  fw::TPicture* picture = item->Image();
  if (!picture->Empty()) {
    const int x = item->Caption().empty() ? R.Left + (rowWidth - picture->Width()) / 2 : R.Left + 2;
    if (auto* bitmap = dynamic_cast<fw::TBitmap*>(picture->Graphic())) bitmap->SetTransparentMode(fw::tmAuto);
    Canvas->Draw(x, R.Top + (rowHeight - picture->Height()) / 2, picture->Graphic());
    R.Left += picture->Width() + 4;
  } else if (Images() != nullptr && item->ImageIndex() >= 0) {
    const int x = item->Caption().empty() ? R.Left + (rowWidth - Images()->Width()) / 2 : R.Left + 2;
    Images()->Draw(Canvas, x, R.Top + (rowHeight - Images()->Height()) / 2, item->ImageIndex(), true);
    R.Left += Images()->Width() + 4;
  }
  SetRowFont(Canvas, captionFont_.get(), Index);
  Canvas->Brush()->SetStyle(fw::bsClear);
  R.Left += 4;
  R.Top += 2;
  R.Right -= 4;
  // Transparent over the selected row's gradient face, in the row font just set.
  fw::DrawCanvasText(Canvas, item->Caption(), R, DT_END_ELLIPSIS);
  if (item->Notes().empty()) return;
  R.Top += Canvas->TextHeight("gh");
  SetRowFont(Canvas, notesFont_.get(), Index);
  dropdown::DrawHTMLCaption(Canvas, item->Notes(), R, Handle(), false, Images());
}

}  // namespace ui
