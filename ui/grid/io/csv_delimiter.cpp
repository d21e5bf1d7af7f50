#include "ui/grid/io/csv_delimiter.h"

#include <algorithm>

#include "ui/foundation/text_utils.h"

namespace ui {

const char kCsvDelimiterCandidates[10] = {',', ';', '#', '\t', '|', '@', '*', '-', '+', '&'};

namespace {

// A candidate counted alike in both lines and more often than the best so far becomes the delimiter.
void EqualCountPass(int (*count)(char, std::string_view), std::string_view line1, std::string_view line2,
                    char& delimiter, int& best) {
  for (char c : kCsvDelimiterCandidates) {
    const int n1 = count(c, line1);
    if (n1 == count(c, line2) && n1 > best) {
      delimiter = c;
      best = n1;
    }
  }
}

}  // namespace

char DetectCsvDelimiter(std::string_view line1, std::string_view line2) {
  char delimiter = '\0';
  int best = 0;
  EqualCountPass(CountUnpairedChar, line1, line2, delimiter, best);
  if (best == 0) EqualCountPass(CharCount, line1, line2, delimiter, best);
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
