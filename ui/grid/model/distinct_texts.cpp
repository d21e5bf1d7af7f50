#include "ui/grid/model/distinct_texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/rtl/textutils.h"
#include "ui/grid/model/ordered_word.h"

namespace ui {

namespace {

// A text's key: its first eight bytes as one number (most comparisons end there, without reading the key itself)
// and the key's place among the keys, which is the gathered order of the texts keyed.
struct KeyEntry {
  std::uint64_t head = 0;
  std::uint32_t place = 0;
};

// The first of each group of identical texts, in gathered order: an open-addressing table of text places (a
// copy then costs no key of the system's).
std::vector<std::size_t> FirstOfEachCopy(const std::vector<std::string>& texts) {
  std::size_t slots = 16;
  while (slots < texts.size() * 2) slots *= 2;
  constexpr std::uint32_t kEmpty = UINT32_MAX;
  std::vector<std::uint32_t> table(slots, kEmpty);
  std::vector<std::size_t> firsts;
  firsts.reserve(texts.size());
  const std::hash<std::string_view> hash;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::size_t slot = hash(texts[i]) & (slots - 1);
    while (table[slot] != kEmpty && texts[table[slot]] != texts[i]) slot = (slot + 1) & (slots - 1);
    if (table[slot] != kEmpty) continue;
    table[slot] = static_cast<std::uint32_t>(i);
    firsts.push_back(i);
  }
  return firsts;
}

// Texts of the digits 0 to 9 alone collate as their bytes: each digit is one character of one group, without
// accent or case, and the digits' weights rise with their values (the collation reads no digits as numbers).
bool DigitsAlone(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::size_t> SortedDistinctTexts(const std::vector<std::string>& texts, bool caseSensitive) {
  // A column of numbers needs no keys of the system's: its texts are their own, and its copies meet in the sort.
  const bool ownKeys = std::all_of(texts.begin(), texts.end(), DigitsAlone);
  std::vector<std::size_t> firsts;
  std::string keys;
  std::vector<std::size_t> keyEnds;
  if (!ownKeys) {
    firsts = FirstOfEachCopy(texts);
    std::size_t bytes = 0;
    for (const std::size_t text : firsts) bytes += texts[text].size();
    keys.reserve(bytes * 4 + firsts.size() * 16);
    keyEnds.reserve(firsts.size());
    for (const std::size_t text : firsts) {
      fw::AppendAnsiSortKey(texts[text], !caseSensitive, keys);
      keyEnds.push_back(keys.size());
    }
  }
  const std::size_t count = ownKeys ? texts.size() : firsts.size();
  const auto keyAt = [&](std::size_t place) -> std::string_view {
    if (ownKeys) return texts[place];
    const std::size_t start = place == 0 ? 0 : keyEnds[place - 1];
    return std::string_view(keys).substr(start, keyEnds[place] - start);
  };
  std::vector<KeyEntry> entries(count);
  for (std::size_t place = 0; place < count; ++place) {
    entries[place] = KeyEntry{OrderedWord(keyAt(place), 0), static_cast<std::uint32_t>(place)};
  }
  // Equal keys in gathered order, so the first of a group is the text that stays.
  std::sort(entries.begin(), entries.end(), [&](const KeyEntry& a, const KeyEntry& b) {
    if (a.head != b.head) return a.head < b.head;
    const int order = keyAt(a.place).compare(keyAt(b.place));
    return order != 0 ? order < 0 : a.place < b.place;
  });
  std::vector<std::size_t> kept;
  kept.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && keyAt(entries[i].place) == keyAt(entries[i - 1].place)) continue;
    kept.push_back(ownKeys ? entries[i].place : firsts[entries[i].place]);
  }
  return kept;
}

}  // namespace ui
