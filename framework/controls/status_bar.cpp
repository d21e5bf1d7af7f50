/*
 * Keeps the bar's texts and panel settings in objects and writes them to the native window
 * whenever they change. A panel setter calls Changed, which leads to TStatusPanels::Update and
 * from there to a rewrite of one panel or of the whole bar. Nothing is sent while no window
 * exists; CreateWnd writes the stored state once there is one, so properties can be set at any
 * time before that.
 */
#include "framework/controls/status_bar.h"

#include <commctrl.h>

#include <vector>

#include "framework/graphics/canvas_scope.h"

namespace fw {

void TStatusPanel::SetText(const std::string& value) {
  if (text_ == value) return;
  text_ = value;
  Changed(false);
}

void TStatusPanel::SetWidth(int value) {
  if (width_ == value) return;
  width_ = value;
  // A new width shifts the edge of this panel and of those after it, so the whole bar is laid out
  // again instead of this panel alone.
  Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  if (bevel_ == value) return;
  bevel_ = value;
  Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle value) {
  if (style_ == value) return;
  style_ = value;
  Changed(false);
}

void TStatusPanel::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TStatusPanel*>(Source);
  if (other == nullptr) {
    TCollectionItem::Assign(Source);
    return;
  }
  text_ = other->text_;
  width_ = other->width_;
  alignment_ = other->alignment_;
  bevel_ = other->bevel_;
  style_ = other->style_;
  // The width may have changed with the rest, so a single full layout stands for all five fields.
  Changed(true);
}

TStatusPanels::TStatusPanels(TStatusBar* statusBar)
    : TCollection(ItemClass<TStatusPanel>(), statusBar), statusBar_(statusBar) {}

// A change to one panel's text or look rewrites that panel only; anything else lays the bar out again.
void TStatusPanels::Update(TCollectionItem* Item) {
  if (Item != nullptr) {
    statusBar_->UpdatePanel(Item->Index());
  } else {
    statusBar_->UpdatePanels();
  }
}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner), panels_(this) {
  SetBoundsFields(0, 0, 200, 19);
  controlStyle_.Exclude(csSetCaption);
  SetColor(clBtnFace);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, STATUSCLASSNAMEA);
  // Our alignment places the bar; the control must not move itself.
  Params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
  // The grip sizes the window the bar sits in: it shows only when that window can be sized (a drag on it
  // would size a window of fixed size as well).
  const HWND top = Params.WndParent != nullptr ? GetAncestor(Params.WndParent, GA_ROOT) : nullptr;
  // The frame style is read while this window is being created, so the grip reflects the top
  // window as it is at that moment.
  if (sizeGrip_ && top != nullptr && (GetWindowLongPtrA(top, GWL_STYLE) & WS_THICKFRAME) != 0) {
    Params.Style |= SBARS_SIZEGRIP;
  }
}

void TStatusBar::CreateWnd() {
  TWinControl::CreateWnd();
  // A newly created window knows none of the panels, also after RecreateWnd, so all of them are
  // sent again.
  UpdatePanels();
}

void TStatusBar::UpdatePanels() {
  if (!HandleAllocated()) return;
  const HWND window = Handle();
  SendMessageA(window, SB_SIMPLE, simplePanel_, 0);
  if (simplePanel_) {
    // SB_SIMPLEID addresses the text of simple mode, which the control keeps apart from the texts
    // of the parts.
    SendMessageA(window, SB_SETTEXTA, SB_SIMPLEID | SBT_NOBORDERS, reinterpret_cast<LPARAM>(simpleText_.c_str()));
    return;
  }
  const int count = panels_.Count();
  // The vector has at least one entry, so a bar without panels becomes a single part over the full
  // width. Edges are running sums of the widths, and -1 means up to the right border: widths 50,
  // 80 and 30 give 50, 130 and -1, so the last width has no effect.
  std::vector<int> edges(static_cast<size_t>(count > 0 ? count : 1), -1);
  int right = 0;
  for (int i = 0; i < count; ++i) {
    right += panels_[i]->Width();
    edges[static_cast<size_t>(i)] = i == count - 1 ? -1 : right;
  }
  SendMessageA(window, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  // The texts follow SB_SETPARTS because a text can only be set for a part that exists.
  for (int i = 0; i < count; ++i) SetPanelText(i);
}

// In simple mode the panels are written when the bar leaves it.
void TStatusBar::UpdatePanel(int index) {
  if (!HandleAllocated() || simplePanel_ || index < 0 || index >= panels_.Count()) return;
  SetPanelText(index);
}

void TStatusBar::SetPanelText(int index) {
  const TStatusPanel* panel = panels_[index];
  // SB_SETTEXT takes the part number in the low byte and the drawing flags above it, so both are
  // combined in one value. A lowered bevel is the control's default and adds no flag.
  WPARAM flags = static_cast<WPARAM>(index);
  if (panel->Bevel() == pbNone) flags |= SBT_NOBORDERS;
  if (panel->Bevel() == pbRaised) flags |= SBT_POPOUT;
  if (panel->Style() == psOwnerDraw) flags |= SBT_OWNERDRAW;
  // Tabs before the text centre it (one) or align it right (two).
  const std::string text = (panel->Alignment() == taCenter         ? "\t"
                            : panel->Alignment() == taRightJustify ? "\t\t"
                                                                    : "") +
                           panel->Text();
  // For an owner-drawn panel the last argument is not a string but a value the control hands back
  // when drawing. The local text only has to live until SendMessageA returns, since the control
  // keeps its own copy.
  SendMessageA(
      Handle(), SB_SETTEXTA, flags,
      panel->Style() == psOwnerDraw ? reinterpret_cast<LPARAM>(panel) : reinterpret_cast<LPARAM>(text.c_str()));
}

void TStatusBar::SetSimplePanel(bool value) {
  if (simplePanel_ == value) return;
  simplePanel_ = value;
  UpdatePanels();
}

void TStatusBar::SetSimpleText(const std::string& value) {
  if (simpleText_ == value) return;
  simpleText_ = value;
  UpdatePanels();
}

void TStatusBar::SetSizeGrip(bool value) {
  if (sizeGrip_ == value) return;
  sizeGrip_ = value;
  // The grip is a window style chosen in CreateParams, so the window has to be created again.
  RecreateWnd();
}

void TStatusBar::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
    // For a status bar itemID is the part number. It is checked against the current panels before
    // it is used as an index.
    const int index = static_cast<int>(item->itemID);
    if (OnDrawPanel && index >= 0 && index < panels_.Count()) {
      // The device context belongs to this message, so the canvas uses it only while the handler
      // runs.
      CanvasDCScope scope(&canvas_, item->hDC);
      OnDrawPanel(this, panels_[index], TRect::FromRECT(item->rcItem));
    }
    Message.Result = TRUE;
    return;
  }
  TWinControl::Dispatch(Message);
}

}  // namespace fw
