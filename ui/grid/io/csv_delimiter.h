// Finding a CSV file's field delimiter from its first two lines.
#pragma once

#include <string_view>

namespace ui {

// The candidates in order of preference: ",", ";", "#", TAB, "|", "@", "*", "-", "+", "&".
extern const char kCsvDelimiterCandidates[10];

// Pass 1: the candidate with equal unpaired counts (runs of odd length) in both lines, the highest count
// winning; pass 2, when none: the same with plain counts; pass 3, when none: the highest plain count in
// either line. Earlier candidates win ties; #0 when no candidate occurs at all.
char DetectCsvDelimiter(std::string_view line1, std::string_view line2);

}  // namespace ui
