// The number of distinct texts among those added and not taken away again, where two texts are one value when
// the locale's collation, letter case aside, finds them equal and their upper-case forms are the same (so the
// collation's passing over a zero character or another it gives no weight makes no duplicate). A hash of the
// upper-case form finds a text's value; only a form of a text not seen before is compared by the collation, with
// the values of its upper-case form. Adding or taking away one text costs the same whatever the count; the
// entries lie in one block (open addressing), which a count cleared keeps for its next texts: a block's first
// touch of its pages costs more than filling it.
#pragma once

#include <cstddef>
#include <cstdint>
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
  void Add(std::string_view text);
  // False where the text is not among those added (nothing changes then).
  bool Remove(std::string_view text);
  int Count() const { return count_; }

 private:
  // One form of a text (its bytes) that was added, how many times it stands now, and the value it belongs to
  // among the others of its upper-case form.
  struct TForm {
    std::string text;
    int added = 0;
    int value = 0;
  };
  // The forms of one upper-case form: most have one.
  struct TForms {
    std::string upper;
    std::uint64_t hash = 0;
    TForm first;
    std::vector<TForm> more;
    int nextValue = 1;
  };
  // A text's upper-case form as a look-up takes it: a plain ASCII text's is folded where it is compared and
  // hashed, any other's is made (the system's mapping).
  struct TUpperForm {
    std::string_view text;  // the text itself
    bool ascii = true;
    std::string made;
    std::uint64_t hash = 0;
  };
  static TUpperForm UpperFormOf(std::string_view text);
  static bool IsUpperForm(const std::string& upper, const TUpperForm& form);
  static bool HoldsValue(const TForms& forms, int value);
  // The slot holding the upper-case form's entry, or the empty slot where it would go.
  std::size_t SlotOf(const TUpperForm& form) const;
  std::size_t SlotOfEntry(std::size_t index) const;
  void Grow(std::size_t slots);
  void Erase(std::size_t slot);

  std::vector<TForms> entries_;
  // An entry's index + 1 (0 for an empty slot) and the top half of its hash, so that a look-up passing other
  // entries reads no entry. A power of two, at least twice the entries.
  struct TSlot {
    std::uint32_t index = 0;
    std::uint32_t tag = 0;
  };
  std::vector<TSlot> slots_;
  int count_ = 0;
};

}  // namespace ui
