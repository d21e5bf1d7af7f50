#include "ui/grid/io/stream_cell_text.h"

#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

}  // namespace

void EncodeStreamCellText(std::string_view text, std::string& encoded, bool& marked) {
  marked = false;
  // Without a CR or a character 8 the first form leaves the text as it is, in both directions.
  if (text.find_first_of("\r\x08") == std::string_view::npos) {
    encoded.assign(text);
    return;
  }
  EscapeLineBreaks(text, encoded);
  std::string back;
  UnescapeLineBreaks(encoded, true, back);
  if (back == text) return;
  marked = true;
  encoded.clear();
  for (const char c : text) {
    switch (c) {
      case kCR: encoded += "%0D"; break;
      case kLF: encoded += "%0A"; break;
      case '%': encoded += "%25"; break;
      default: encoded += c; break;
    }
  }
}

void DecodeStreamCellText(std::string_view encoded, bool marked, std::string& text) {
  if (!marked) {
    UnescapeLineBreaks(encoded, true, text);
    return;
  }
  text.clear();
  text.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const std::string_view rest = encoded.substr(i);
    if (rest.starts_with("%0D")) {
      text += kCR;
    } else if (rest.starts_with("%0A")) {
      text += kLF;
    } else if (rest.starts_with("%25")) {
      text += '%';
    } else {
      text += encoded[i];
      continue;
    }
    i += 2;
  }
}

}  // namespace ui
