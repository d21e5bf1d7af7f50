// THeldCellText: the text the cell under edit holds as its edit did not make it: the text it held when the edit
// opened, or the text another writer (the program) put there since. The edit's own writes (the text editor's
// typing stored as it goes, a value written before it is checked, the write-back) run inside an own-write run,
// and the cell's text as a run ends is what the edit left there. Outside a run, a cell that holds another text
// than the edit left was written by someone else, and that text is the one held; inside a run the text held is
// the one found as the outermost run began. The edit's end compares its value with the text held: the same text
// is no change of the cell's.
#pragma once

#include <string>

namespace ui {

class THeldCellText {
 public:
  // The edit of a cell holding text begins (or the text is taken as the cell's own, as after a check).
  void Open(const std::string& text) {
    held_ = text;
    left_ = text;
  }
  // The text held, the cell holding now.
  [[nodiscard]] const std::string& Held(const std::string& now) const {
    return depth_ > 0 || now == left_ ? held_ : now;
  }
  // An own-write run begins (now: the cell's text); the outermost takes the text held as it finds it.
  void BeginOwnWrite(const std::string& now) {
    if (depth_ == 0) held_ = Held(now);
    ++depth_;
  }
  // An own-write run ends (now: the cell's text); the outermost notes what the edit left.
  void EndOwnWrite(const std::string& now) {
    if (--depth_ == 0) left_ = now;
  }
  // A check that refused the edit's value gives back the text held before it (its own writes, the refused value
  // or a correction put into the cell, are the edit's).
  void KeepHeld(const std::string& text) { held_ = text; }

 private:
  std::string held_;
  std::string left_;
  int depth_ = 0;
};

}  // namespace ui
