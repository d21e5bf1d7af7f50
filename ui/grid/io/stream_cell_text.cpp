#include "ui/grid/io/stream_cell_text.h"

#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

// Whether the first form gives the text back. Without a CR it leaves the text as it is, and reading undoes a
// character 8 that is not there; with a CR it needs an LF (for the 8 that tells reading to undo it) and none
// of the characters it writes for CR, LF and zero.
bool FirstFormGivesBack(std::string_view text) {
  bool cr = false;
  bool lf = false;
  bool escapes = false;
  bool eight = false;
  for (const char c : text) {
    cr = cr || c == kCR;
    lf = lf || c == kLF;
    eight = eight || c == '\x08';
    escapes = escapes || c == '\x09' || c == '\x08' || c == '\x01';
  }
  return cr ? lf && !escapes : !eight;
}

}  // namespace

bool NeedsSecondStreamForm(std::string_view text) { return !FirstFormGivesBack(text); }

void AppendStreamCellText(std::string_view text, bool marked, std::string& line) {
  if (!marked) {
    // The first form leaves a text without a CR as it is.
    if (text.find(kCR) == std::string_view::npos) {
      line += text;
      return;
    }
    std::string escaped;
    EscapeLineBreaks(text, escaped);
    line += escaped;
    return;
  }
  for (const char c : text) {
    switch (c) {
      case kCR: line += "%0D"; break;
      case kLF: line += "%0A"; break;
      case '%': line += "%25"; break;
      default: line += c; break;
    }
  }
}

bool CarriesTextAsItIs(std::string_view encoded, bool marked) {
  return !marked && encoded.find('\x08') == std::string_view::npos;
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
