// edCustom: the program's own editor through the grid's edit link, laid over the cell or on its pop-up form,
// its control hooked for the keys that end the edit while it shows, and its value written back when changed.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/rtl/object.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr char kEditLinkPopupFormName[] = "gridform";

class TEditLinkKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;

  void Show(const TEditorPlace& place) override {
    TVxStringGrid& q = Grid();
    TEditLink* link = q.EditLink();
    if (link == nullptr) return;
    const fw::TRect& cell = place.cell;
    const std::string text = EditText(place);
    Host().MarkEditing(true);
    link->Grid = &q;
    link->EditCol = q.RealToDisplCol(q.BaseCellOf(q.GetRealCol(), q.Row()).X);
    link->EditRow = q.Row();
    const bool popup = link->EditStyle == esPopup;
    if (popup) {
      if (link->WantPopupAutoWidth) link->PopupWidth = cell.Right - cell.Left;
      if (link->PopupForm == nullptr) {
        if (fw::TComponent* old = fw::Application->FindComponent(kEditLinkPopupFormName)) old->Free();
        auto* form = fw::Create<fw::TForm>(static_cast<fw::TComponent*>(fw::Application));
        form->SetName(kEditLinkPopupFormName);
        form->FreeNotification(link);
        link->PopupForm = form;
      }
      fw::TCustomForm* form = link->PopupForm;
      fw::TPoint at{link->PopupLeft, link->PopupTop};
      if (at.X == -1 || at.Y == -1) at = q.ClientToScreen(fw::TPoint{cell.Left, cell.Top});
      form->OnDeactivate = [link](fw::TObject* Sender) { link->PopupFormDeactivate(Sender); };
      form->SetBounds(at.X, at.Y, 0, 0);
      form->SetFormStyle(fw::fsStayOnTop);
      form->SetBorderStyle(fw::bsNone);
      form->Show();
      form->SetBounds(at.X, at.Y, link->PopupWidth, link->PopupHeight);
      link->CreateEditor(form);
      link->SetRect(fw::TRect{0, 0, link->PopupWidth, link->PopupHeight});
    } else {
      link->CreateEditor(&q);
      link->SetRect(cell);
    }
    link->SetVisible(true);
    link->SetCellProps(place.color, q.Canvas()->Font());
    link->SetProperties();
    Host().AskEditorProp(q.CurrentRealCol(), TDisplRow{q.Row()});
    link->SetEditorValue(text);
    link->SetFocus(true);
    Host().MarkDonePending();
    fw::TWinControl* control = link->GetEditControl();
    const char typed = Host().TypedChar();
    if (control != nullptr && typed != 0 && control->HandleAllocated()) {
      PostMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
    }
    Host().EditWith(control);
    if (control != nullptr) control->FreeNotification(&q);
    if (!popup && control != nullptr && !link->WndProcHooked) Hook(control);
  }

  void Store(TRealCol col, TDisplRow row) override {
    TVxStringGrid& q = Grid();
    const int realCol = col.Index();
    const int ARow = row.Index();
    // Read before the kind may be asked again: an unchanged or cancelled value is not written back.
    const bool changed = Host().ValueChanged();
    if (q.ControlLook()->DropDownAlwaysVisible()) Host().AskEditorKindAgain(realCol, ARow);
    if (TEditLink* link = q.EditLink()) {
      if (changed) q.SetEditTextDispl(realCol, ARow, link->GetEditorValue());
      if (link->EditStyle != esPopup) link->SetVisible(false);
      link->RestoreEditControl();
    }
    Host().MarkEditing(false);
  }

  std::string Value() override {
    return Grid().EditLink() != nullptr ? Grid().EditLink()->GetEditorValue() : std::string();
  }

  // An empty procedure is the control's own: it is given back as well, or the next edit's hook would find this
  // one in its place and call itself.
  void GiveBack(fw::TWinControl* control) override {
    control->SetWindowProc(std::move(windowProc_));
    windowProc_ = nullptr;
  }

 private:
  void Hook(fw::TWinControl* control) {
    windowProc_ = control->WindowProc();
    Grid().EditLink()->WndProcHooked = true;
    control->SetWindowProc([this, control](fw::TMessage& Message) {
      // The hook may be replaced below: only locals from here on.
      TVxStringGrid* grid = &Grid();
      fw::TWinControl* edited = control;
      const auto previous = windowProc_;
      if (previous) {
        previous(Message);
      } else {
        edited->WndProc(Message);
      }
      if (Message.Msg == WM_KILLFOCUS && grid->EditLink() != nullptr && grid->EditLink()->WndProcHooked) {
        grid->EditLink()->EditExit();
      }
    });
  }

  // The control's window procedure before the grid hooked it.
  std::function<void(fw::TMessage&)> windowProc_;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeEditLinkKind(TEditorHost& host) { return MakeKindEditor<TEditLinkKind>(host); }

}  // namespace ui
