// What the list of a combo cell editor opened on. As it drops down, the system list selects by itself the
// item that begins with the edit's text (also one that matches only ignoring case) and writes that item into
// the edit: that is no choice of the user's. Until the user moves in the list or types, the editor holds the
// text it had when the list opened: it is put back once the message that dropped or closed the list is done
// (a click on an item reports its selection only after the list closed, within that same message), and
// where the editor's value is taken. GUI thread only.
#pragma once

#include <utility>

#include "ui/foundation/flag_scope.h"

namespace ui {

template <class Text>
class TComboListOpening {
 public:
  // The list opened on the editor's text.
  void Opened(Text text) {
    text_ = std::move(text);
    pending_ = true;
  }
  // The user moved in the list or typed (the editor's text is the user's from now on), or a new edit began.
  void Taken() { pending_ = false; }

  // Runs the handling of a message of the combo or of one of its children; true when the list dropped down or
  // closed with it and with all it sent (only the outermost of nested messages answers).
  template <class Combo, class Handling>
  bool Toggles(Combo* combo, Handling&& handling) {
    if (inMessage_ || !combo->HandleAllocated()) {
      handling();
      return false;
    }
    const FlagScope inMessage(inMessage_);
    const bool dropped = combo->DroppedDown();
    handling();
    return combo->HandleAllocated() && combo->DroppedDown() != dropped;
  }

  // Puts the opening's text back into the combo when only the list changed it: into the item that begins
  // with the opening's text ignoring case. Another item is a pick whose selection is still on its way.
  template <class Combo>
  void KeepOpeningText(Combo* combo) const {
    if (!pending_) return;
    const Text now = combo->Text();
    if (now != text_ && Folded(now).starts_with(Folded(text_))) combo->SetText(text_);
  }

 private:
  static Text Folded(Text text) {
    for (auto& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<typename Text::value_type>(c - 'a' + 'A');
    }
    return text;
  }

  Text text_{};
  bool pending_ = false;
  bool inMessage_ = false;
};

}  // namespace ui
