// TDropDownForm: the pop-up window of a drop-down control. A borderless, topmost, double-buffered form,
// owned by its drop-down, that holds from top to bottom an optional header bar, the picker of the
// drop-down and an optional footer bar, inside a border of DropDownBorderWidth pixels painted over a
// gradient. Losing activation to a window that is not one of its own closes it; the footer's size grip is
// the only way to size it. GUI thread only.
#pragma once

#include <cstdint>

#include "framework/controls/control_canvas.h"
#include "framework/forms/form.h"
#include "ui/dropdown/base/dropdown_edit.h"

namespace ui {

class TBarAppearance;
class TVxHeader;
class TVxFooter;

class TDropDownForm : public fw::TForm {
 public:
  explicit TDropDownForm(fw::TComponent* AOwner);
  ~TDropDownForm() override;

  TVxCustomDropDown* DropDown() const { return dropDown_; }
  void SetDropDown(TVxCustomDropDown* Value) { dropDown_ = Value; }
  // The top-most ancestor of the drop-down's window; null without a drop-down (or its window).
  HWND GetRootWindow();
  // The window is the pop-up's own or one of its children's.
  bool Contains(HWND Window);
  // Makes, updates, shows or hides the bars from the drop-down's header and footer appearances.
  void UpdateHeaderFooter();
  TVxHeader* Header() const { return header_; }
  TVxFooter* Footer() const { return footer_; }

  // When the visible pop-up last lost activation (fw::TickCount).
  std::uint32_t DeactivationTime() const { return deactivationTime_; }
  // A click on the drop-down's button first deactivates the open pop-up (closing it); within this time after
  // that the same click must not open it again.
  static constexpr std::uint32_t kReopenGuardMs = 250;
  bool ReopenGuarded() const;
  // The drop-down's DropDownShadow, copied at each opening.
  bool Shadow() const { return shadow_; }
  void SetShadow(bool Value) { shadow_ = Value; }
  // The Cancel of a close by deactivation (pickers that keep their value clear it).
  bool CancelOnDeactivate() const { return cancelOnDeactivate_; }
  void SetCancelOnDeactivate(bool Value) { cancelOnDeactivate_ = Value; }
  // While set, losing activation leaves the pop-up open.
  bool KeepOpen() const { return keepOpen_; }
  void SetKeepOpen(bool Value) { keepOpen_ = Value; }
  // colour picker: grip sizing
  // While cleared the footer shows no size grip, whatever the drop-down's DropDownSizeable.
  bool GripSizing() const { return gripSizing_; }
  void SetGripSizing(bool Value) { gripSizing_ = Value; }

  fw::TCanvas* Canvas() { return &canvas_; }

  // Called after each sizing step the user makes.
  fw::TNotifyEvent OnSizing;

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  // Children are aligned inside the border.
  void AdjustClientRect(fw::TRect& Rect) override;
  void PaintWindow(HDC DC) override;
  void DestroyWnd() override;
  // While shown the pop-up watches the windows of its thread: its drop-down's window, or one it lies in (its
  // form), hidden closes it (see OwnerHidden).
  void DoShow() override;
  // The drop-down's close-up steps run here, before the window is hidden: the window goes also when a handler
  // they call raises, so the pop-up is never shown while the drop-down answers closed.
  void DoHide() override;
  // The background gradient and the border.
  virtual void Paint();

 private:
  void Activated(fw::TMessage& Message);
  // Its drop-down no longer shows (its form or a parent hidden): the pop-up closes as it does when another
  // window takes the activation.
  void OwnerHidden();
  // Ends the watch of hidden windows the shown pop-up keeps (see DoShow).
  void StopWatching();
  template <class Bar>
  void UpdateBar(Bar*& BarRef, TBarAppearance* Appearance, fw::TAlign Align, const TDrawBackGroundEvent& Draw,
                 const TGetTextEvent& GetText);
  void PaintNow();

  fw::TControlCanvas canvas_;
  TVxCustomDropDown* dropDown_ = nullptr;
  TVxHeader* header_ = nullptr;
  TVxFooter* footer_ = nullptr;
  std::uint32_t deactivationTime_ = 0;
  HWND watching_ = nullptr;  // the window told of hidden windows while the pop-up is shown
  bool shadow_ = true;
  bool cancelOnDeactivate_ = true;
  bool keepOpen_ = false;
  // colour picker: grip sizing
  bool gripSizing_ = true;
};

}  // namespace ui
