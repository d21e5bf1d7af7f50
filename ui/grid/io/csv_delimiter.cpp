#include "ui/grid/io/csv_delimiter.h"

#include <algorithm>

#include "ui/foundation/text_utils.h"

namespace ui {

const char kCsvDelimiterCandidates[10] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};

char DetectCsvDelimiter(std::string_view line1, std::string_view line2) {
  char delimiter = '\0';
  int best = 0;
  for (char c : kCsvDelimiterCandidates) {
    const int n1 = CountUnpairedChar(c, line1);
    if (n1 == CountUnpairedChar(c, line2) && n1 > best) {
      delimiter = c;
      best = n1;
    }
  }
  if (best == 0) {
    for (char c : kCsvDelimiterCandidates) {
      const int n1 = CharCount(c, line1);
      if (n1 == CharCount(c, line2) && n1 > best) {
        delimiter = c;
        best = n1;
      }
    }
  }
  if (best == 0) {
    for (char c : kCsvDelimiterCandidates) {
      const int n = std::max(CharCount(c, line1), CharCount(c, line2));
      if (n > best) {
        delimiter = c;
        best = n;
      }
    }
  }
  return delimiter;
}

}  // namespace ui
