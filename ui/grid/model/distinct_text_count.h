// The number of distinct texts among those added and not taken away again, where two texts are one value when
// the locale's collation, letter case aside, finds them equal and their upper-case forms are the same (so the
// collation's passing over a zero character or another it gives no weight makes no duplicate). A hash of the
// upper-case form finds a text's value; only a form of a text not seen before is compared by the collation, with
// the values of its upper-case form. Adding or taking away one text costs the same whatever the count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {

class TDistinctTextCount {
 public:
  // Room for this many different texts without growing.
  void Reserve(std::size_t texts) { values_.reserve(texts); }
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
    TForm first;
    std::vector<TForm> more;
    int nextValue = 1;
  };
  static bool HoldsValue(const TForms& forms, int value);

  std::unordered_map<std::string, TForms> values_;
  int count_ = 0;
};

}  // namespace ui
