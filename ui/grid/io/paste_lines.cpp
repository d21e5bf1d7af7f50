/*
 * Cuts pasted text into lines and a line into fields, as views into the caller's characters, which
 * must outlive the results.
 */
#include "ui/grid/io/paste_lines.h"

namespace ui {

// "a\r\nb\r" gives "a" with moreFollows set, then "b", and sets trailingEmptyPiece. Empty text
// gives one empty line, and a lone LF stays inside its line.
TPasteLines SplitPasteLines(std::string_view text) {
  const std::size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  TPasteLines result;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', pos);
    TPasteLine line;
    if (cr == std::string_view::npos) {
      line.text = text.substr(pos);
      result.lines.push_back(line);
      break;
    }
    line.text = text.substr(pos, cr - pos);
    line.endsWithBreak = true;
    std::size_t next = cr + 1;
    if (next < text.size() && text[next] == '\n') ++next;
    line.moreFollows = next < text.size();
    result.lines.push_back(line);
    if (!line.moreFollows) {
      result.trailingEmptyPiece = true;
      break;
    }
    pos = next;
  }
  return result;
}

std::vector<std::string_view> SplitPasteFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', pos);
    // The rest is a field even when empty: "a\t" gives "a" and "".
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(pos));
      return fields;
    }
    fields.push_back(line.substr(pos, tab - pos));
    pos = tab + 1;
  }
}

}  // namespace ui
