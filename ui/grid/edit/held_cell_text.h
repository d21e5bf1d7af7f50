// THeldCellText: the text the cell under edit holds as its edit did not make it. Two texts are held: the one the
// edit's value is checked against (the text the cell held when the edit began) and the one the open editor found
// (what it leaves when left unchanged or cancelled). They are the same text but where an editor opens again on a
// cell whose earlier editor's value still waits for its check: the check still measures against the text from
// before the edit, while the new editor found the earlier one's value. A text another writer (the program) puts
// into the cell replaces both. The edit's own writes (the text editor's typing stored as it goes, a value written
// before it is checked, the write-back) run inside an own-write run, and the cell's text as a run ends is what
// the edit left there. Outside a run, a cell that holds another text than the edit left was written by someone
// else, and that text is the one held; inside a run the texts held are those found as the outermost run began.
#pragma once

#include <string>

namespace ui {

class THeldCellText {
 public:
  // The edit of a cell holding text begins (or the text is taken as the cell's own, as after a check).
  void Open(const std::string& text) {
    held_ = text;
    found_ = text;
    left_ = text;
  }
  // Another editor opens on the cell, its earlier edit still to be checked (now: the cell's text).
  void OpenAgain(const std::string& now) {
    held_ = Held(now);
    found_ = now;
    left_ = now;
  }
  // The text the edit's value is checked against, the cell holding now.
  [[nodiscard]] const std::string& Held(const std::string& now) const {
    return WrittenBySomeoneElse(now) ? now : held_;
  }
  // The text the open editor found, the cell holding now: what an editor left unchanged or cancelled leaves.
  [[nodiscard]] const std::string& Found(const std::string& now) const {
    return WrittenBySomeoneElse(now) ? now : found_;
  }
  // An own-write run begins (now: the cell's text); the outermost takes the texts held as it finds them.
  void BeginOwnWrite(const std::string& now) {
    if (WrittenBySomeoneElse(now)) {
      held_ = now;
      found_ = now;
    }
    ++depth_;
  }
  // An own-write run ends (now: the cell's text); the outermost notes what the edit left.
  void EndOwnWrite(const std::string& now) {
    if (--depth_ == 0) left_ = now;
  }
  // A check that refused the edit's value gives back the text held before it (its own writes, the refused value
  // or a correction put into the cell, are the edit's); the editor opened again on the refused value goes on
  // from it too.
  void KeepHeld(const std::string& text) {
    held_ = text;
    found_ = text;
  }

 private:
  [[nodiscard]] bool WrittenBySomeoneElse(const std::string& now) const { return depth_ == 0 && now != left_; }

  std::string held_;
  std::string found_;
  std::string left_;
  int depth_ = 0;
};

}  // namespace ui
