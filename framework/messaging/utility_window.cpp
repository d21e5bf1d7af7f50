/*
 * Gives an object a message-only window whose messages reach a C++ handler. The window's user data
 * holds the object's address, which the static window procedure reads back; while it is null,
 * messages go straight to DefWindowProcA.
 */
#include "framework/messaging/utility_window.h"

#include "framework/messaging/exception_boundary.h"
#include <utility>

#include "framework/rtl/exceptions.h"

namespace fw {

namespace {

constexpr char kClassName[] = "Trelvik.UtilityWindow";

// Finds the module by an address inside it, so a DLL gets its own handle rather than the
// executable's. The reference count is unchanged, so nothing has to be released.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

}  // namespace

TUtilityWindow::TUtilityWindow(TObject* sender, Handler handler) : sender_(sender), handler_(std::move(handler)) {
  const HINSTANCE module = ThisModule();
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  // The class is registered by the first window only; later ones find it here.
  if (!GetClassInfoExA(module, kClassName, &info)) {
    info.cbSize = sizeof(info);
    info.lpfnWndProc = &WindowProcedure;
    info.hInstance = module;
    info.lpszClassName = kClassName;
    if (!RegisterClassExA(&info)) RaiseLastOSError();
  }
  SetLastError(0);  // a refusal reports its own error, not one left by an earlier call
  window_ = CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module, nullptr);
  if (window_ == nullptr) RaiseLastOSError();
  // Messages sent during CreateWindowExA, such as WM_CREATE, come before this and never reach the
  // handler.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TUtilityWindow::~TUtilityWindow() {
  // Cleared first, so that messages sent by DestroyWindow do not call into an object being
  // destroyed.
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK TUtilityWindow::WindowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && self->handler_) {
    TMessage message{msg, wParam, lParam, 0};
    try {
      if (self->handler_(message)) return message.Result;
    } catch (...) {
      HandleException(self->sender_);
      return 0;
    }
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace fw
