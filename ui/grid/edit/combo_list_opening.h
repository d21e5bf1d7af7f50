// What the list of a combo cell editor opened on. As it opens, the system list selects by itself the item
// that matches the edit's text (also one that matches only ignoring case) and writes that item into the
// edit as it closes: that is no choice of the user's. A click on an item reports its selection only after
// the list closed, so the text is put back where the editor's value is taken, not at the closing. Until the user moves
// in the list or types, the editor holds the text it had when the list opened. GUI thread only.
#pragma once

#include <utility>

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
};

}  // namespace ui
