// Every message box a running program shows, noticed from another process: a thread looks at the program's
// top-level windows every 10 ms while it runs and notes each system dialog (a message box) it has not seen
// before, as "caption: text", and whether the user had just acted (a key, a click, the mouse) when it showed.
// Nobody answers the boxes, so each stays up and is noticed.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace trelvikrun {

// A box as the watch notes it ("caption: text") is the program's question on closing with unsaved changes.
bool IsCloseQuestion(const std::string& seen);

// A box as the watch noted it.
struct SeenBox {
  std::string text;  // "caption: message"
  // The last input of the keyboard or the mouse came at most kUserActionMs before the box showed: the box
  // answers what the user did (an assign button without a key pressed first, say).
  bool afterUserInput = false;
};
inline constexpr DWORD kUserActionMs = 3000;

class MessageBoxWatch {
 public:
  MessageBoxWatch() = default;
  ~MessageBoxWatch();
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // Watches the process until Stop or the watch goes.
  void Start(DWORD processId);
  void Stop();
  // What was seen so far, in the order it showed.
  std::vector<SeenBox> Boxes() const;
  std::vector<std::string> Seen() const;

 private:
  void Look();

  DWORD processId_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  // The boxes seen, each with its place in seen_ and whether its caption and message have been read (a box
  // just made may not hold its text yet, and a busy one may not answer a bounded read).
  struct Known {
    HWND box;
    std::size_t line;
    bool read;
  };
  std::vector<Known> known_;
  std::vector<SeenBox> seen_;
};

}  // namespace trelvikrun
