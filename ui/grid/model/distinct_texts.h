// The distinct texts of a column in the system's collation order, as a sorted string list that ignores
// duplicates holds them once the texts were added in turn.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// The places in texts (in the order they were gathered) of the texts that stay, in collation order. Of texts
// the collation calls equal (equal but for case, unless caseSensitive) the first gathered stays. Exact copies
// are set aside by a hash first, each remaining text gets one collation key (texts of digits alone are their
// own keys), and the keys are sorted once.
std::vector<std::size_t> SortedDistinctTexts(const std::vector<std::string>& texts, bool caseSensitive);

}  // namespace ui
