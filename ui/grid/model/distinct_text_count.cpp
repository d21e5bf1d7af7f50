#include "ui/grid/model/distinct_text_count.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "framework/rtl/ansicase.h"
#include "framework/rtl/textutils.h"

namespace ui {

namespace {

char FoldedAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashFactor = 1099511628211ull;

// The bits a slot keeps of a hash: its two halves folded.
std::uint32_t SlotBits(std::uint64_t hash) { return static_cast<std::uint32_t>(hash ^ (hash >> 32)); }

// FNV-1a over the bytes with their ASCII letters in upper case.
std::uint32_t FoldedHash(std::string_view text) {
  std::uint64_t hash = kHashStart;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(FoldedAscii(c));
    hash *= kHashFactor;
  }
  return SlotBits(hash);
}

// FoldedHash of a plain ASCII text, found as its bytes are looked at; false for any other text.
bool AsciiFoldedHash(std::string_view text, std::uint32_t& folded) {
  std::uint64_t hash = kHashStart;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    hash ^= static_cast<unsigned char>(FoldedAscii(c));
    hash *= kHashFactor;
  }
  folded = SlotBits(hash);
  return true;
}

std::string FoldedCopy(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldedAscii);
  return folded;
}

// The texts AddMany looks up together: their slots are asked for before the first is looked up.
constexpr std::size_t kLookedUpTogether = 64;

}  // namespace

void TDistinctTextCount::SetUpperForm(TUpperForm& form, std::string_view text) {
  form.text = text;
  form.ascii = AsciiFoldedHash(text, form.hash);
  if (form.ascii) return;
  form.made = fw::AnsiUpperCase(text);
  form.hash = FoldedHash(form.made);
}

TDistinctTextCount::TUpperForm TDistinctTextCount::UpperFormOf(std::string_view text) {
  TUpperForm form;
  SetUpperForm(form, text);
  return form;
}

std::string TDistinctTextCount::UpperOf(std::string_view text) {
  return IsPlainAscii(text) ? FoldedCopy(text) : fw::AnsiUpperCase(text);
}

// Whether the entry's spellings, which differ from the form's text, have its upper-case form: two ASCII texts are
// folded where they are compared, any other's is made (once for an entry with other spellings, which kept it).
bool TDistinctTextCount::IsUpperFormOf(const TEntry& entry, const TUpperForm& form) const {
  // Whether the text folded is the upper-case form.
  const auto foldedAs = [](std::string_view upper, std::string_view text) {
    return upper.size() == text.size() &&
           std::equal(upper.begin(), upper.end(), text.begin(), [](char a, char b) { return a == FoldedAscii(b); });
  };
  const std::string_view first = FirstOf(entry);
  if (form.ascii && IsPlainAscii(first)) {
    return first.size() == form.text.size() &&
           std::equal(first.begin(), first.end(), form.text.begin(),
                      [](char a, char b) { return FoldedAscii(a) == FoldedAscii(b); });
  }
  std::string made;
  std::string_view upper;
  if (entry.others != 0) {
    upper = others_[entry.others - 1].upper;
  } else {
    made = UpperOf(first);
    upper = made;
  }
  return form.ascii ? foldedAs(upper, form.text) : upper == form.made;
}

void TDistinctTextCount::Clear() {
  entries_.clear();
  longTexts_.clear();
  longTextsWasted_ = 0;
  others_.clear();
  othersFree_.clear();
  std::fill(slots_.begin(), slots_.end(), TSlot());
  count_ = 0;
}

void TDistinctTextCount::Grow(std::size_t slots) {
  slots_.assign(slots, TSlot());
  const std::size_t mask = slots - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t slot = entries_[i].hash & mask;
    while (slots_[slot].index != 0) slot = (slot + 1) & mask;
    slots_[slot] = TSlot{static_cast<std::uint32_t>(i + 1), entries_[i].hash};
  }
}

std::size_t TDistinctTextCount::SlotOf(const TUpperForm& form) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = form.hash & mask;
  while (slots_[slot].index != 0) {
    if (slots_[slot].hash == form.hash) {
      // Most look-ups that reach their entry find it spelt as the text.
      const TEntry& entry = entries_[slots_[slot].index - 1];
      if (FirstOf(entry) == form.text || IsUpperFormOf(entry, form)) return slot;
    }
    slot = (slot + 1) & mask;
  }
  return slot;
}

std::size_t TDistinctTextCount::SlotOfEntry(std::size_t index) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = entries_[index].hash & mask;
  while (slots_[slot].index != index + 1) slot = (slot + 1) & mask;
  return slot;
}

// The slot empties; the entries after it in its run move back where their own slot lies at or before it, so that
// a look-up never stops short of them. The last entry takes the erased one's place in the block.
void TDistinctTextCount::Erase(std::size_t slot) {
  const std::size_t index = slots_[slot].index - 1;
  const std::size_t mask = slots_.size() - 1;
  if (entries_[index].others != 0) {
    others_[entries_[index].others - 1] = TOtherForms();
    othersFree_.push_back(entries_[index].others - 1);
  }
  LetGoOf(entries_[index]);
  slots_[slot] = TSlot();
  for (std::size_t next = (slot + 1) & mask; slots_[next].index != 0; next = (next + 1) & mask) {
    const std::size_t home = slots_[next].hash & mask;
    // Whether home lies cyclically in (slot, next]: then the entry stays.
    const bool stays = slot <= next ? (home > slot && home <= next) : (home > slot || home <= next);
    if (stays) continue;
    slots_[slot] = slots_[next];
    slots_[next] = TSlot();
    slot = next;
  }
  const std::size_t last = entries_.size() - 1;
  if (index != last) {
    slots_[SlotOfEntry(last)].index = static_cast<std::uint32_t>(index + 1);
    entries_[index] = std::move(entries_[last]);
  }
  entries_.pop_back();
  CompactLongTexts();
}

std::string_view TDistinctTextCount::FirstOf(const TEntry& entry) const {
  if (entry.size <= kShortText) return {entry.bytes, entry.size};
  std::size_t at = 0;
  std::memcpy(&at, entry.bytes, sizeof at);
  return {longTexts_.data() + at, entry.size};
}

void TDistinctTextCount::SetFirst(TEntry& entry, std::string_view text) {
  entry.size = static_cast<std::uint32_t>(text.size());
  if (text.size() <= kShortText) {
    for (std::size_t i = 0; i < text.size(); ++i) entry.bytes[i] = text[i];
    return;
  }
  const std::size_t at = longTexts_.size();
  longTexts_.append(text);
  std::memcpy(entry.bytes, &at, sizeof at);
}

void TDistinctTextCount::LetGoOf(const TEntry& entry) {
  if (entry.size > kShortText) longTextsWasted_ += entry.size;
}

void TDistinctTextCount::CompactLongTexts() {
  if (longTextsWasted_ <= 4096 || longTextsWasted_ * 2 <= longTexts_.size()) return;
  std::string kept;
  kept.reserve(longTexts_.size() - longTextsWasted_);
  for (TEntry& entry : entries_) {
    if (entry.size <= kShortText) continue;
    const std::size_t at = kept.size();
    kept.append(FirstOf(entry));
    std::memcpy(entry.bytes, &at, sizeof at);
  }
  longTexts_ = std::move(kept);
  longTextsWasted_ = 0;
}

TDistinctTextCount::TOtherForms& TDistinctTextCount::OthersOf(TEntry& entry) {
  if (entry.others == 0) {
    if (othersFree_.empty()) {
      others_.emplace_back();
      entry.others = static_cast<std::uint32_t>(others_.size());
    } else {
      entry.others = othersFree_.back() + 1;
      othersFree_.pop_back();
    }
    others_[entry.others - 1].upper = UpperOf(FirstOf(entry));
  }
  return others_[entry.others - 1];
}

bool TDistinctTextCount::HoldsValue(const TOtherForms& others, int value) {
  if (others.firstValue == value) return true;
  return std::any_of(others.forms.begin(), others.forms.end(),
                     [value](const TForm& form) { return form.value == value; });
}

void TDistinctTextCount::AddMany(std::span<const std::string_view> texts) {
  std::array<TUpperForm, kLookedUpTogether> forms;
  for (std::size_t from = 0; from < texts.size(); from += kLookedUpTogether) {
    const std::size_t count = std::min(texts.size() - from, kLookedUpTogether);
    while ((entries_.size() + count) * 2 > slots_.size()) Grow(slots_.empty() ? 1024 : slots_.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
      SetUpperForm(forms[i], texts[from + i]);
      __builtin_prefetch(&slots_[forms[i].hash & mask]);
    }
    // The entry a text's own slot names, where it may be the text's.
    for (std::size_t i = 0; i < count; ++i) {
      const TSlot& slot = slots_[forms[i].hash & mask];
      if (slot.index != 0 && slot.hash == forms[i].hash) __builtin_prefetch(&entries_[slot.index - 1]);
    }
    for (std::size_t i = 0; i < count; ++i) AddForm(forms[i]);
  }
}

void TDistinctTextCount::AddForm(const TUpperForm& form) {
  const std::size_t slot = SlotOf(form);
  if (slots_[slot].index == 0) {
    TEntry& entry = entries_.emplace_back();
    SetFirst(entry, form.text);
    entry.hash = form.hash;
    entry.added = 1;
    slots_[slot] = TSlot{static_cast<std::uint32_t>(entries_.size()), form.hash};
    ++count_;
    return;
  }
  TEntry& entry = entries_[slots_[slot].index - 1];
  if (FirstOf(entry) == form.text) {
    ++entry.added;
    return;
  }
  TOtherForms& others = OthersOf(entry);
  for (TForm& other : others.forms) {
    if (other.text == form.text) {
      ++other.added;
      return;
    }
  }
  // A form not seen: the value of the first form the collation finds equal, else a value of its own.
  const std::string_view text = form.text;
  const auto collatedAs = [text](std::string_view other) { return fw::AnsiCompareText(other, text) == 0; };
  int value = -1;
  if (collatedAs(FirstOf(entry))) value = others.firstValue;
  for (std::size_t i = 0; value < 0 && i < others.forms.size(); ++i) {
    if (collatedAs(others.forms[i].text)) value = others.forms[i].value;
  }
  if (value < 0) {
    value = others.nextValue++;
    ++count_;
  }
  others.forms.push_back(TForm{std::string(text), 1, value});
}

bool TDistinctTextCount::Remove(std::string_view text) {
  if (slots_.empty()) return false;
  const std::size_t slot = SlotOf(UpperFormOf(text));
  if (slots_[slot].index == 0) return false;
  TEntry& entry = entries_[slots_[slot].index - 1];
  int value = 0;
  if (FirstOf(entry) == text) {
    if (--entry.added > 0) return true;
    if (entry.others == 0 || others_[entry.others - 1].forms.empty()) {
      Erase(slot);
      --count_;
      return true;
    }
    // Another form takes the entry's place.
    TOtherForms& others = others_[entry.others - 1];
    value = others.firstValue;
    LetGoOf(entry);
    SetFirst(entry, others.forms.back().text);
    CompactLongTexts();
    entry.added = others.forms.back().added;
    others.firstValue = others.forms.back().value;
    others.forms.pop_back();
    if (!HoldsValue(others, value)) --count_;
    return true;
  }
  if (entry.others == 0) return false;
  TOtherForms& others = others_[entry.others - 1];
  auto form = others.forms.begin();
  while (form != others.forms.end() && form->text != text) ++form;
  if (form == others.forms.end()) return false;
  if (--form->added > 0) return true;
  value = form->value;
  others.forms.erase(form);
  if (!HoldsValue(others, value)) --count_;
  return true;
}

}  // namespace ui
