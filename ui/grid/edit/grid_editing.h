// TGridEditing: the string grid's edit cycle state that only the editing side and the input handling read
// (the flags of an edit under way, the values it started from, the edit link's hooked window procedure). The
// grid makes it first in its constructor and frees it last; its editing files and the window procedure include
// this header. GUI thread only.
#pragma once

#include <functional>
#include <string>

#include "framework/controls/messages.h"

namespace ui {

class TGridEditing {
 public:
  TGridEditing() = default;
  TGridEditing(const TGridEditing&) = delete;
  TGridEditing& operator=(const TGridEditing&) = delete;

  bool validating_ = false;
  bool donePending_ = false;
  bool loadingEditor_ = false;
  bool editorActive_ = false;
  std::string origValue_;
  std::wstring origWideValue_;
  std::string editStartText_;
  // The in-place edit link control's window procedure before the grid hooked it.
  std::function<void(fw::TMessage&)> editLinkWindowProc_;
  // Set while a refused edit's editor opens again with the restored value (no change of the user's).
  bool reopeningEditor_ = false;
  bool ignoreEnter_ = false;
};

}  // namespace ui
