#include "sim/run/message_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sim/run/program_windows.h"

namespace trelvikrun {

namespace {

constexpr UINT kAnswerMs = 1000;

// A window's text through a bounded message (the box's thread answers from its modal loop).
std::string WindowText(HWND window) {
  wchar_t text[1024] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 1023, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kAnswerMs, &copied);
  std::string plain;
  for (const wchar_t* c = text; *c != 0; ++c) plain += *c < 128 ? static_cast<char>(*c) : '?';
  return plain;
}

// The box's message: the texts of its static controls (the icon's is empty).
std::string BoxMessage(HWND box) {
  std::vector<HWND> statics;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&statics));
  std::string message;
  for (HWND control : statics) {
    const std::string text = WindowText(control);
    if (!text.empty()) message += (message.empty() ? "" : " ") + text;
  }
  return message;
}

// Whether the keyboard or the mouse was used within the last kUserActionMs.
bool UserJustActed() {
  LASTINPUTINFO input{};
  input.cbSize = sizeof input;
  return GetLastInputInfo(&input) && input.dwTime != 0 && GetTickCount() - input.dwTime <= kUserActionMs;
}

}  // namespace

bool IsCloseQuestion(const std::string& seen) {
  static const std::string question = ": Save Before Closing ?";
  return seen.size() >= question.size() && seen.compare(seen.size() - question.size(), question.size(), question) == 0;
}

MessageBoxWatch::~MessageBoxWatch() { Stop(); }

void MessageBoxWatch::Start(DWORD processId) {
  Stop();
  processId_ = processId;
  stop_ = false;
  thread_ = std::thread([this] {
    while (!stop_) {
      Look();
      Sleep(10);
    }
  });
}

void MessageBoxWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

std::vector<SeenBox> MessageBoxWatch::Boxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

std::vector<std::string> MessageBoxWatch::Seen() const {
  std::vector<std::string> texts;
  for (const SeenBox& box : Boxes()) texts.push_back(box.text);
  return texts;
}

void MessageBoxWatch::Look() {
  for (HWND box : MessageBoxes(processId_)) {
    auto known = std::find_if(known_.begin(), known_.end(), [box](const Known& k) { return k.box == box; });
    if (known != known_.end() && known->read) continue;
    const bool afterUserInput = known == known_.end() && UserJustActed();
    // A busy box thread may miss a bounded read: the box is read again until caption and message both came.
    const std::string message = BoxMessage(box);
    const std::string caption = WindowText(box);
    const std::string line = caption + ": " + message;
    const bool complete = !message.empty() && !caption.empty();
    std::lock_guard<std::mutex> lock(mutex_);
    if (known == known_.end()) {
      known_.push_back({box, seen_.size(), complete});
      seen_.push_back({line, afterUserInput});
    } else {
      known->read = complete;
      seen_[known->line].text = line;
    }
  }
}

}  // namespace trelvikrun
