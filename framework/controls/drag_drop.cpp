/*
 * Runs one drag at a time from the mouse press to the drop or the cancel, with its whole state in
 * the record drag. Begin fills the record and captures the mouse. HandleMessage then turns the
 * messages windows pass to it into a threshold test, moves through MoveTo, or a call of End.
 * MoveTo tells the controls under the mouse that the source enters, moves or leaves, and keeps
 * their answer for the cursor and the drop.
 */
#include "framework/controls/drag_drop.h"

#include <windowsx.h>

#include <cstdlib>

#include "framework/controls/cursors.h"
#include "framework/controls/find_vcl_window.h"
#include "framework/controls/win_control.h"
#include "framework/services/cursorpos.h"

namespace fw {

namespace {

// The one drag that can run at a time (GUI thread only).
struct DragState {
  TControl* source = nullptr;
  // The press position until the drag starts, then the last mouse position, in screen coordinates.
  TPoint start{};
  int threshold = 5;
  bool started = false;
  TControl* target = nullptr;
  // The target's answer to the latest DragOver; End drops only when it is true.
  bool accepted = false;
  HWND capture = nullptr;
};

// A null source means that no drag runs.
DragState drag;

// A graphic control has no window of its own, so its parent's window captures the mouse for it.
HWND WindowOf(TControl* control) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) return windowed->Handle();
  return control->Parent() != nullptr ? control->Parent()->Handle() : nullptr;
}

TPoint TargetPoint(TControl* target, TPoint screen) { return target->ScreenToClient(screen); }

void Leave() {
  if (drag.target == nullptr) return;
  TControl* old = drag.target;
  // Cleared before the call, so a handler that comes back here finds no target to leave twice.
  drag.target = nullptr;
  drag.accepted = false;
  bool accept = false;
  const TPoint p = TargetPoint(old, drag.start);
  old->DragOver(drag.source, p.X, p.Y, dsDragLeave, accept);
}

void MoveTo(TPoint screen) {
  TControl* under = FindDragTarget(screen, false);
  if (under != drag.target) {
    Leave();
    drag.target = under;
    if (under != nullptr) {
      // Starts false for each question, so a control that does not answer refuses the source.
      bool accept = false;
      const TPoint p = TargetPoint(under, screen);
      under->DragOver(drag.source, p.X, p.Y, dsDragEnter, accept);
      drag.accepted = accept;
    }
  } else if (under != nullptr) {
    bool accept = false;
    const TPoint p = TargetPoint(under, screen);
    under->DragOver(drag.source, p.X, p.Y, dsDragMove, accept);
    drag.accepted = accept;
  }
  ::SetCursor(CursorHandle(drag.accepted ? drag.source->DragCursor() : crNoDrop));
}

}  // namespace

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  TWinControl* window = FindVCLWindow(Pos);
  if (window == nullptr) return nullptr;
  if (TControl* graphic = window->ControlAtPos(window->ScreenToClient(Pos), AllowDisabled)) return graphic;
  if (!AllowDisabled && !window->Enabled()) return nullptr;
  return window;
}

namespace drag_detail {

void Begin(TControl* source, bool immediate, int threshold) {
  // A drag still running is cancelled first, and its source hears DoEndDrag with a null target.
  if (drag.source != nullptr) End(drag.source, false);
  const POINT cursor = CursorPos();
  drag = DragState{};
  drag.source = source;
  drag.start = TPoint{cursor.x, cursor.y};
  drag.threshold = threshold < 0 ? 5 : threshold;
  drag.capture = WindowOf(source);
  if (drag.capture != nullptr) SetCapture(drag.capture);
  if (immediate) {
    drag.started = true;
    MoveTo(drag.start);
  }
}

void End(TControl* source, bool drop) {
  if (drag.source == nullptr || drag.source != source) return;
  const DragState ended = drag;
  // The record is emptied before anything is called: the WM_CAPTURECHANGED that ReleaseCapture
  // raises, or a handler calling End again, then finds no drag.
  drag = DragState{};
  if (ended.capture != nullptr && GetCapture() == ended.capture) ReleaseCapture();
  TControl* target = ended.started && drop && ended.accepted ? ended.target : nullptr;
  int x = 0;
  int y = 0;
  if (target != nullptr) {
    const TPoint p = TargetPoint(target, ended.start);
    x = p.X;
    y = p.Y;
  }
  // A target that gets no drop hears dsDragLeave instead, to undo what it showed on entering.
  if (ended.started && ended.target != nullptr && target == nullptr) {
    bool accept = false;
    ended.target->DragOver(source, 0, 0, dsDragLeave, accept);
  }
  if (target != nullptr) target->DragDrop(source, x, y);
  source->DoEndDrag(target, x, y);
}

bool IsDragging(const TControl* source) { return drag.source != nullptr && drag.source == source; }

bool HandleMessage(TWinControl* receiver, TMessage& Message) {
  if (drag.source == nullptr || !receiver->HandleAllocated()) return false;
  switch (Message.Msg) {
    case WM_MOUSEMOVE: {
      // The coordinates are signed: under capture the mouse may be left of or above the window,
      // giving values such as -3.
      POINT p{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
      ::ClientToScreen(receiver->Handle(), &p);
      const TPoint screen{p.x, p.y};
      if (!drag.started) {
        // One axis is enough: with threshold 5 and a press at (100, 100), (105, 95) is no drag yet
        // and (106, 100) starts one.
        if (std::abs(screen.X - drag.start.X) <= drag.threshold &&
            std::abs(screen.Y - drag.start.Y) <= drag.threshold) {
          return false;  // not a drag yet: the mouse move goes on as usual
        }
        drag.started = true;
      }
      drag.start = screen;  // the last position, where a drop lands
      MoveTo(screen);
      return true;
    }
    case WM_LBUTTONUP: {
      if (!drag.started) {
        End(drag.source, false);
        return false;  // a press and release without a drag is still a click
      }
      POINT p{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
      ::ClientToScreen(receiver->Handle(), &p);
      drag.start = TPoint{p.x, p.y};
      End(drag.source, true);
      return true;
    }
    case WM_KEYDOWN:
      if (Message.WParam == VK_ESCAPE) {
        End(drag.source, false);
        return true;
      }
      return false;
    case WM_CAPTURECHANGED:
      // LParam is the window gaining the capture, null when it is merely released; either way the
      // drag is cancelled once its own window reports the loss.
      if (drag.capture != nullptr && reinterpret_cast<HWND>(Message.LParam) != drag.capture &&
          receiver->Handle() == drag.capture) {
        End(drag.source, false);
      }
      return false;
    default:
      return false;
  }
}

void Forget(TControl* control) {
  if (drag.source == control) {
    if (drag.capture != nullptr && GetCapture() == drag.capture) ReleaseCapture();
    drag = DragState{};
  } else if (drag.target == control) {
    // The drag goes on without a target, and the next MoveTo enters whatever control is there
    // then.
    drag.target = nullptr;
    drag.accepted = false;
  }
}

}  // namespace drag_detail

}  // namespace fw
