#include "ui/grid/model/distinct_text_count.h"

#include <algorithm>
#include <utility>

#include "framework/rtl/ansicase.h"
#include "framework/rtl/textutils.h"

namespace ui {

namespace {

char FoldedAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a over the bytes with their ASCII letters in upper case.
std::uint64_t FoldedHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(FoldedAscii(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

TDistinctTextCount::TUpperForm TDistinctTextCount::UpperFormOf(std::string_view text) {
  TUpperForm form;
  form.text = text;
  form.ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!form.ascii) form.made = fw::AnsiUpperCase(text);
  form.hash = FoldedHash(form.ascii ? text : std::string_view(form.made));
  return form;
}

bool TDistinctTextCount::IsUpperForm(const std::string& upper, const TUpperForm& form) {
  if (!form.ascii) return upper == form.made;
  if (upper.size() != form.text.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] != FoldedAscii(form.text[i])) return false;
  }
  return true;
}

void TDistinctTextCount::Clear() {
  entries_.clear();
  std::fill(slots_.begin(), slots_.end(), TSlot());
  count_ = 0;
}

void TDistinctTextCount::Grow(std::size_t slots) {
  slots_.assign(slots, TSlot());
  const std::size_t mask = slots - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t slot = entries_[i].hash & mask;
    while (slots_[slot].index != 0) slot = (slot + 1) & mask;
    slots_[slot] = TSlot{static_cast<std::uint32_t>(i + 1), TagOf(entries_[i].hash)};
  }
}

std::size_t TDistinctTextCount::SlotOf(const TUpperForm& form) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(form.hash);
  std::size_t slot = form.hash & mask;
  while (slots_[slot].index != 0) {
    if (slots_[slot].tag == tag) {
      const TForms& entry = entries_[slots_[slot].index - 1];
      if (entry.hash == form.hash && IsUpperForm(entry.upper, form)) return slot;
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
  slots_[slot] = TSlot();
  for (std::size_t next = (slot + 1) & mask; slots_[next].index != 0; next = (next + 1) & mask) {
    const std::size_t home = entries_[slots_[next].index - 1].hash & mask;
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
}

bool TDistinctTextCount::HoldsValue(const TForms& forms, int value) {
  if (forms.first.value == value) return true;
  for (const TForm& form : forms.more) {
    if (form.value == value) return true;
  }
  return false;
}

void TDistinctTextCount::Add(std::string_view text) {
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 1024 : slots_.size() * 2);
  const TUpperForm upper = UpperFormOf(text);
  const std::size_t slot = SlotOf(upper);
  if (slots_[slot].index == 0) {
    std::string made = upper.ascii ? std::string(upper.text.size(), ' ') : upper.made;
    if (upper.ascii) std::transform(text.begin(), text.end(), made.begin(), FoldedAscii);
    entries_.push_back(TForms{std::move(made), upper.hash, TForm{std::string(text), 1, 0}, {}, 1});
    slots_[slot] = TSlot{static_cast<std::uint32_t>(entries_.size()), TagOf(upper.hash)};
    ++count_;
    return;
  }
  TForms& forms = entries_[slots_[slot].index - 1];
  if (forms.first.text == text) {
    ++forms.first.added;
    return;
  }
  for (TForm& form : forms.more) {
    if (form.text == text) {
      ++form.added;
      return;
    }
  }
  // A form not seen: the value of the first form the collation finds equal, else a value of its own.
  const auto collatedAs = [&text](const TForm& form) { return fw::AnsiCompareText(form.text, text) == 0; };
  int value = -1;
  if (collatedAs(forms.first)) value = forms.first.value;
  for (std::size_t i = 0; value < 0 && i < forms.more.size(); ++i) {
    if (collatedAs(forms.more[i])) value = forms.more[i].value;
  }
  if (value < 0) {
    value = forms.nextValue++;
    ++count_;
  }
  forms.more.push_back(TForm{std::string(text), 1, value});
}

bool TDistinctTextCount::Remove(std::string_view text) {
  if (slots_.empty()) return false;
  const std::size_t slot = SlotOf(UpperFormOf(text));
  if (slots_[slot].index == 0) return false;
  TForms& forms = entries_[slots_[slot].index - 1];
  int value = 0;
  if (forms.first.text == text) {
    if (--forms.first.added > 0) return true;
    value = forms.first.value;
    if (forms.more.empty()) {
      Erase(slot);
      --count_;
      return true;
    }
    forms.first = std::move(forms.more.back());
    forms.more.pop_back();
  } else {
    auto form = forms.more.begin();
    while (form != forms.more.end() && form->text != text) ++form;
    if (form == forms.more.end()) return false;
    if (--form->added > 0) return true;
    value = form->value;
    forms.more.erase(form);
  }
  if (!HoldsValue(forms, value)) --count_;
  return true;
}

}  // namespace ui
