// An index of one kind (a real or a shown column, a list column, ...): made only explicitly from an int,
// compared only with its own kind, no arithmetic. Each kind is its own instantiation, so passing one kind
// where another is meant is a compile error; the raw index leaves it only through Index().
#pragma once

namespace ui {

template <class Kind>
class TKindedIndex {
 public:
  constexpr explicit TKindedIndex(int index) : index_(index) {}
  constexpr int Index() const { return index_; }
  friend constexpr bool operator==(TKindedIndex, TKindedIndex) = default;

 private:
  int index_;
};

}  // namespace ui
