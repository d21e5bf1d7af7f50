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
#include "framework/controls/custom_control.h"
#include "framework/graphics/canvas.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/settings/control_look.h"

namespace ui {

namespace {

constexpr char kEditLinkPopupFormName[] = "gridform";

class TEditLinkKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;

  void Show(const TEditorPlace& place) override {
    TEditorHost& host = Host();
    TEditLink* link = host.EditLink();
    if (link == nullptr) return;
    const fw::TRect& cell = place.cell;
    const std::string text = EditText(place);
    host.MarkEditing(true);
    host.BindEditLink(*link);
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
      if (at.X == -1 || at.Y == -1) at = host.Owner().ClientToScreen(fw::TPoint{cell.Left, cell.Top});
      form->OnDeactivate = [link](fw::TObject* Sender) { link->PopupFormDeactivate(Sender); };
      form->SetBounds(at.X, at.Y, 0, 0);
      form->SetFormStyle(fw::fsStayOnTop);
      form->SetBorderStyle(fw::bsNone);
      form->Show();
      form->SetBounds(at.X, at.Y, link->PopupWidth, link->PopupHeight);
      link->CreateEditor(form);
      link->SetRect(fw::TRect{0, 0, link->PopupWidth, link->PopupHeight});
    } else {
      link->CreateEditor(&host.Owner());
      link->SetRect(cell);
    }
    link->SetVisible(true);
    link->SetCellProps(place.color, host.Owner().Canvas()->Font());
    link->SetProperties();
    host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Taken);
    link->SetEditorValue(text);
    link->SetFocus(true);
    fw::TWinControl* control = link->GetEditControl();
    const char typed = place.typed;
    if (control != nullptr && typed != 0 && control->HandleAllocated()) {
      PostMessageA(control->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
    }
    host.EditWith(control);
    if (control != nullptr) control->FreeNotification(&host.Owner());
    if (!popup && control != nullptr && !link->WndProcHooked) Hook(control);
  }

  void Store(TRealCol col, TDisplRow row) override {
    TEditorHost& host = Host();
    // Read before the kind may be asked again: an unchanged or cancelled value is not written back.
    const bool changed = host.EditorValueChanged(Value());
    if (host.Settings().controlLook->DropDownAlwaysVisible()) host.AskEditorKindAgain(col.Index(), row.Index());
    if (TEditLink* link = host.EditLink()) {
      if (changed) host.SetCellText(col, row, link->GetEditorValue(), TCellWrite::WrittenBack);
      if (link->EditStyle != esPopup) link->SetVisible(false);
      link->RestoreEditControl();
    }
    host.MarkEditing(false);
  }

  std::string Value() override {
    return Host().EditLink() != nullptr ? Host().EditLink()->GetEditorValue() : std::string();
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
    Host().EditLink()->WndProcHooked = true;
    control->SetWindowProc([this, control](fw::TMessage& Message) {
      // The hook may be replaced below: only locals from here on.
      TEditorHost* host = &Host();
      fw::TWinControl* edited = control;
      const auto previous = windowProc_;
      if (previous) {
        previous(Message);
      } else {
        edited->WndProc(Message);
      }
      if (Message.Msg == WM_KILLFOCUS && host->EditLink() != nullptr && host->EditLink()->WndProcHooked) {
        host->EditLink()->EditExit();
      }
    });
  }

  // The control's window procedure before the grid hooked it.
  std::function<void(fw::TMessage&)> windowProc_;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeEditLinkKind(TEditorHost& host) { return MakeKindEditor<TEditLinkKind>(host); }

}  // namespace ui
