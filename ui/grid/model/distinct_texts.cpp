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

// A text's key: its first sixteen bytes as two numbers (most comparisons end there, without reading the key
// buffer), where the key starts in that buffer, its length, and the text's place in the gathered order.
struct KeyEntry {
  std::uint64_t head = 0;
  std::uint64_t head2 = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
  std::size_t text = 0;
};

// The first of each group of identical texts, in gathered order: an open-addressing table of text indices.
std::vector<std::size_t> FirstOfEachCopy(const std::vector<std::string>& texts) {
  std::size_t slots = 16;
  while (slots < texts.size() * 2) slots *= 2;
  constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
  std::vector<std::size_t> table(slots, kEmpty);
  std::vector<std::size_t> firsts;
  firsts.reserve(texts.size());
  const std::hash<std::string_view> hash;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::size_t slot = hash(texts[i]) & (slots - 1);
    while (table[slot] != kEmpty && texts[table[slot]] != texts[i]) slot = (slot + 1) & (slots - 1);
    if (table[slot] != kEmpty) continue;
    table[slot] = i;
    firsts.push_back(i);
  }
  return firsts;
}

}  // namespace

std::vector<std::string> SortedDistinctTexts(std::vector<std::string> texts, bool caseSensitive) {
  const std::vector<std::size_t> firsts = FirstOfEachCopy(texts);
  std::string keys;
  std::vector<KeyEntry> entries;
  entries.reserve(firsts.size());
  for (const std::size_t text : firsts) {
    const std::size_t offset = keys.size();
    const std::size_t length = fw::AppendAnsiSortKey(texts[text], !caseSensitive, keys);
    const std::string_view key = std::string_view(keys).substr(offset, length);
    entries.push_back(KeyEntry{OrderedWord(key, 0), OrderedWord(key, 8), offset, length, text});
  }
  const auto keyOf = [&keys](const KeyEntry& entry) {
    return std::string_view(keys).substr(entry.offset, entry.length);
  };
  // Equal keys in gathered order, so the first of a group is the text that stays.
  std::sort(entries.begin(), entries.end(), [&](const KeyEntry& a, const KeyEntry& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.head2 != b.head2) return a.head2 < b.head2;
    const int order = keyOf(a).compare(keyOf(b));
    return order != 0 ? order < 0 : a.text < b.text;
  });
  std::vector<std::string> distinct;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && keyOf(entries[i]) == keyOf(entries[i - 1])) continue;
    distinct.push_back(std::move(texts[entries[i].text]));
  }
  return distinct;
}

}  // namespace ui
