// The lines of a pasted text: a line ends at a CR (an LF right after it belongs to the break) or at the
// end of the text, which is its first zero byte. Text that ends with a break leaves an empty piece after
// it, which is no line of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct TPasteLine {
  std::string_view text;
  bool endsWithBreak = false;  // ended at a CR
  bool moreFollows = false;    // text follows the line's break
};

struct TPasteLines {
  std::vector<TPasteLine> lines;
  bool trailingEmptyPiece = false;
};

TPasteLines SplitPasteLines(std::string_view text);

// The TAB-separated fields of a line (at least one).
std::vector<std::string_view> SplitPasteFields(std::string_view line);

}  // namespace ui
