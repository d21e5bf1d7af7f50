#pragma once
// Enumerations and events of forms; the modal results and border styles that controls share with forms
// are in framework/controls/control_types.h.
#include <functional>
#include <windows.h>

#include "framework/classes/events.h"
#include "framework/controls/control_types.h"
#include "framework/rtl/set.h"

namespace fw {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;
// fsMDIForm: a frame whose client window holds MDI child forms; fsMDIChild: a child form inside the
// main form's client window (the main form must be an fsMDIForm with its window made).
enum TFormStyle { fsNormal, fsStayOnTop, fsMDIChild, fsMDIForm };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

}  // namespace fw
