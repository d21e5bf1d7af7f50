/*
 * Runs a form's styled main menu and, on MDI forms, supplies the window list. Refresh finds the
 * MDI client window and puts WindowListProc in place of its procedure, keeping the former one in
 * hookedProc_ and in the window's user data, where the static procedure can read it.
 * WM_MDIREFRESHMENU then travels from WindowListProc through the frame form to its menu's
 * RefreshWindowList, which makes the items between BeginUpdate and EndUpdate. The destructor
 * unhooks, so a client hooked by this menu does not keep its procedure.
 */
#include "ui/controls/main_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/forms/screen.h"

namespace ui {

namespace {

// The shortcut that marks the line before the window list.
constexpr fw::TShortCut kWindowListMarker = 43981;
constexpr int kWindowListGroup = 205;

// Searches depth first, testing an item before its own children; parent itself is not tested.
fw::TMenuItem* FindByShortCut(fw::TMenuItem* parent, fw::TShortCut shortCut) {
  for (int i = 0; i < parent->Count(); ++i) {
    fw::TMenuItem* item = parent->Items(i);
    if (item->ShortCut() == shortCut) return item;
    if (fw::TMenuItem* found = FindByShortCut(item, shortCut)) return found;
  }
  return nullptr;
}

}  // namespace

TVxMainMenu::TVxMainMenu(fw::TComponent* AOwner) : TStyledMenu<fw::TMainMenu>(AOwner) {}

TVxMainMenu::~TVxMainMenu() { Unhook(); }

void TVxMainMenu::Unhook() {
  if (hookedWindow_ != nullptr && IsWindow(hookedWindow_)) {
    // The procedure goes back before the user data is cleared, since WindowListProc takes its
    // forwarding address from there. A window already destroyed is not touched, and the fields are
    // cleared either way, so a second call does nothing.
    SetWindowLongPtrA(hookedWindow_, GWLP_WNDPROC, hookedProc_);
    SetWindowLongPtrA(hookedWindow_, GWLP_USERDATA, 0);
  }
  hookedWindow_ = nullptr;
  hookedProc_ = 0;
}

// Also null while this menu is being destroyed or before the form has a window. For an MDI child
// the client is the parent of the child's window.
HWND TVxMainMenu::FindMDIClient() {
  auto* form = dynamic_cast<fw::TCustomForm*>(Owner());
  if (form == nullptr || ComponentState().Contains(fw::csDestroying) || !form->HandleAllocated()) return nullptr;
  if (form->FormStyle() == fw::fsMDIForm) return form->ClientHandle();
  if (form->FormStyle() == fw::fsMDIChild) return GetParent(form->Handle());
  return nullptr;
}

void TVxMainMenu::Refresh() {
  const HWND client = FindMDIClient();
  if (client == nullptr) return;
  // A client already running WindowListProc is left alone. Hooking it again would save
  // WindowListProc as its own predecessor, and forwarded messages would call it without end.
  if (GetWindowLongPtrA(client, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowListProc)) return;
  Unhook();
  hookedWindow_ = client;
  hookedProc_ = SetWindowLongPtrA(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowListProc));
  SetWindowLongPtrA(client, GWLP_USERDATA, hookedProc_);
}

// Being static, it has no menu at hand: at each refresh it looks for the screen form whose window
// is the client's parent and asks that form's menu. Other messages go to the former procedure. The
// answer is 0 when no form matches, or when the form is no MDI frame or lacks a TVxMainMenu or a
// WindowMenu.
LRESULT CALLBACK TVxMainMenu::WindowListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto old = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message != WM_MDIREFRESHMENU) return CallWindowProcA(old, window, message, wParam, lParam);
  // An exception must not pass from a window procedure into the system's code, so it ends here.
  try {
    for (int i = 0; i < fw::Screen->FormCount(); ++i) {
      fw::TCustomForm* form = fw::Screen->Forms(i);
      if (!form->HandleAllocated() || form->Handle() != GetParent(window)) continue;
      auto* menu = dynamic_cast<TVxMainMenu*>(form->Menu());
      if (form->FormStyle() != fw::fsMDIForm || menu == nullptr || form->WindowMenu() == nullptr) return 0;
      return menu->RefreshWindowList(form);
    }
  } catch (...) {
    // A failure while listing leaves the client's own list alone.
  }
  return 0;
}

LRESULT TVxMainMenu::RefreshWindowList(fw::TCustomForm* form) {
  fw::TMenuItem* windowMenu = form->WindowMenu();
  BeginUpdate();
  fw::TMenuItem* marker = FindByShortCut(Items(), kWindowListMarker);
  // A found item must also be a "-" line to count as the marker; otherwise a new one is added at
  // the end of the window menu.
  if (marker == nullptr || marker->Caption() != "-") {
    marker = fw::Create<fw::TMenuItem>(this);
    marker->SetCaption("-");
    marker->SetShortCut(kWindowListMarker);
    marker->SetVisible(form->MDIChildCount() > 0);
    windowMenu->Add(marker);
  } else {
    // Running from the last item down keeps the indexes of the items still to be deleted valid.
    for (int i = windowMenu->Count() - 1; i > windowMenu->IndexOf(marker); --i) windowMenu->Delete(i);
  }
  std::vector<fw::TCustomForm*> children;
  for (int i = 0; i < form->MDIChildCount(); ++i) {
    fw::TCustomForm* child = form->MDIChildren(i);
    if (!child->ComponentState().Contains(fw::csDestroying)) children.push_back(child);
  }
  // The stable sort leaves children with equal captions in the form's order. Numbering follows it,
  // so "Alpha" and "Beta" become "1 Alpha" and "2 Beta".
  std::stable_sort(children.begin(), children.end(),
                   [](fw::TCustomForm* a, fw::TCustomForm* b) { return a->Caption() < b->Caption(); });
  fw::TCustomForm* active = form->ActiveMDIChild();
  int n = 0;
  for (fw::TCustomForm* child : children) {
    auto* item = fw::Create<fw::TMenuItem>(this);
    item->SetCaption(std::to_string(++n) + " " + child->Caption());
    // The tag carries the child's window handle, which WindowListClick sends to the client.
    item->SetTag(reinterpret_cast<std::intptr_t>(child->Handle()));
    item->OnClick = [this](fw::TObject* sender) { WindowListClick(sender); };
    item->SetRadioItem(true);
    item->SetGroupIndex(kWindowListGroup);
    item->SetChecked(child == active);
    windowMenu->Add(item);
  }
  EndUpdate();
  // WM_MDIREFRESHMENU is answered with the handle of the frame's menu.
  return reinterpret_cast<LRESULT>(Handle());
}

void TVxMainMenu::WindowListClick(fw::TObject* Sender) {
  auto* item = dynamic_cast<fw::TMenuItem*>(Sender);
  if (item == nullptr || item->Tag() == 0 || hookedWindow_ == nullptr) return;
  // The MDI client answers 0 when it has processed the message, and only then is the item checked.
  if (SendMessageA(hookedWindow_, WM_MDIACTIVATE, static_cast<WPARAM>(item->Tag()), 0) == 0) item->SetChecked(true);
}

TCustomVxMenuStyler* TVxMainMenu::NewDefaultStyler() { return fw::Create<TVxMenuStyler>(this); }

void TVxMainMenu::StylerChanged() {
  // A font change of the styler in force refreshes the menu.
  if (TCustomVxMenuStyler* styler = GetCurrentMenuStyler())
    styler->Font()->OnChange = [this](fw::TObject*) { Refresh(); };
}

void TVxMainMenu::Loaded() {
  TStyledMenu<fw::TMainMenu>::Loaded();
  if (Items()->Count() > 0) {
    // The bar is made again, so every item is measured with the handlers.
    fw::TMenuItem* first = Items()->Items(0);
    first->SetVisible(false);
    first->SetVisible(true);
  }
  Refresh();
}

// Every change makes the items again.
void TVxMainMenu::MenuChanged(fw::TObject* Sender, fw::TMenuItem* Source, bool) {
  // During an update only the changed item gets its handlers, as EndUpdate goes over all of them
  // at the end.
  if (Updating()) {
    InstallHandlersFor(Source);
  } else {
    Refresh();
  }
  TStyledMenu<fw::TMainMenu>::MenuChanged(Sender, Source, true);
}

void TVxMainMenu::BeginUpdate() { ++updateCount_; }

// Brackets nest, and only the outermost end installs the handlers and redraws the bar. A surplus
// call keeps the count at 0 and does that work once more.
void TVxMainMenu::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ != 0) return;
  InstallAllHandlers();
  if (WindowHandle() != nullptr) DrawMenuBar(WindowHandle());
}

}  // namespace ui
