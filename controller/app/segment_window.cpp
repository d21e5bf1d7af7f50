#include "controller/app/segment_window.h"

namespace trelvik {

// Walks the text as the board does: each character is a digit, and a point right after it lights on that
// digit and is used up with it.
std::string FitToWindow(const std::string& text, std::int32_t digits) {
  std::size_t end = 0;
  for (std::int32_t used = 0; end < text.size() && used < digits; ++used) {
    end += end + 1 < text.size() && text[end + 1] == '.' ? 2 : 1;
  }
  return text.substr(0, end);
}

}  // namespace trelvik
