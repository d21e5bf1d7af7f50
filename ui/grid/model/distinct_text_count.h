// The number of distinct texts among those added and not taken away again, where two texts are one value when
// the locale's collation, letter case aside, finds them equal and their upper-case forms are the same (so the
// collation's passing over a zero character or another it gives no weight makes no duplicate). A hash of the
// upper-case form finds a text's entry; only a form of a text not seen before is compared by the collation, with
// the values of its upper-case form. Adding or taking away one text costs the same whatever the count.
//
// The table is open addressing: a slot holds an entry's index and its hash, so a look-up passing other entries,
// and one for a text not seen before, reads no entry. An entry holds its first spelling alone, in place where it
// is short (the upper-case form is worked out from it where a look-up needs it); the rare other spellings of the
// same upper-case form lie aside with that form. Texts added many at a time have their slots brought into the
// caches before any is looked up, so the look-ups of a long column wait for memory together rather than one after
// another. Slots and entries lie in one block each, which a count cleared keeps for its next texts: a block's
// first touch of its pages costs more than filling it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TDistinctTextCount {
 public:
  // Room for this many different texts without growing.
  void Reserve(std::size_t texts) { entries_.reserve(texts); }
  // No text: the room taken stays for the next texts.
  void Clear();
  void Add(std::string_view text) { AddMany({&text, 1}); }
  // As Add for each text in turn.
  void AddMany(std::span<const std::string_view> texts);
  // False where the text is not among those added (nothing changes then).
  bool Remove(std::string_view text);
  int Count() const { return count_; }

 private:
  // A form of a text (its bytes) that was added, how many times it stands now, and the value it belongs to among
  // the others of its upper-case form.
  struct TForm {
    std::string text;
    int added = 0;
    int value = 0;
  };
  // The forms of one upper-case form beside the entry's own, and the values among them.
  struct TOtherForms {
    std::string upper;   // the upper-case form they share, made once for the look-ups of other spellings
    int firstValue = 0;  // the value of the entry's own form
    int nextValue = 1;
    std::vector<TForm> forms;
  };
  // One upper-case form: the first of its spellings standing, with the bits of its hash the slots keep. A short
  // spelling (most are) lies in the entry, a longer one in longTexts_, so that entries are small and a count
  // cleared frees nothing text by text.
  static constexpr std::size_t kShortText = 16;
  struct TEntry {
    std::uint32_t hash = 0;
    int added = 0;
    std::uint32_t others = 0;  // index + 1 of its other forms in others_, 0: none yet
    std::uint32_t size = 0;    // the first spelling's
    // The first spelling where it is short, else its place in longTexts_.
    char bytes[kShortText] = {};
  };
  // A text's upper-case form as a look-up takes it: a plain ASCII text's is folded where it is compared and
  // hashed, any other's is made (the system's mapping).
  struct TUpperForm {
    std::string_view text;  // the text itself
    bool ascii = true;
    std::string made;
    std::uint32_t hash = 0;
  };
  static void SetUpperForm(TUpperForm& form, std::string_view text);
  static TUpperForm UpperFormOf(std::string_view text);
  static std::string UpperOf(std::string_view text);
  bool IsUpperFormOf(const TEntry& entry, const TUpperForm& form) const;
  std::string_view FirstOf(const TEntry& entry) const;
  // The entry's first spelling becomes the text; a long one it held is room wasted, which, once it is the most
  // of longTexts_, is given back by moving the long spellings together.
  void SetFirst(TEntry& entry, std::string_view text);
  void LetGoOf(const TEntry& entry);
  // Where the room wasted is the most of longTexts_.
  void CompactLongTexts();
  static bool HoldsValue(const TOtherForms& others, int value);
  void AddForm(const TUpperForm& form);
  TOtherForms& OthersOf(TEntry& entry);
  // The slot holding the upper-case form's entry, or the empty slot where it would go.
  std::size_t SlotOf(const TUpperForm& form) const;
  std::size_t SlotOfEntry(std::size_t index) const;
  void Grow(std::size_t slots);
  void Erase(std::size_t slot);

  std::vector<TEntry> entries_;
  std::string longTexts_;
  std::size_t longTextsWasted_ = 0;
  std::vector<TOtherForms> others_;
  std::vector<std::uint32_t> othersFree_;
  // An entry's index + 1 (0 for an empty slot) and its hash's bits, from which its place follows. A power of two,
  // at least twice the entries.
  struct TSlot {
    std::uint32_t index = 0;
    std::uint32_t hash = 0;
  };
  std::vector<TSlot> slots_;
  int count_ = 0;
};

}  // namespace ui
