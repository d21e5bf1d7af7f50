#pragma once
// A combo box whose window and edit and list children are Unicode windows, whose Text is a wide string
// and whose Items (TComboBoxStrings) live in the window itself; they are carried over when the window is
// made anew. Typing in the edit child runs the framework's key-press handling (OnKeyPress sees 255 for a
// character above U+00FF; a handler that clears it stops it), then EditCharHook; Enter and Esc close a
// dropped-down list and go no further. Picking an item sets Text to it, then fires OnClick and OnChange.
// An exception in the children's handling goes to the application's handler.
//
// One change, one report: each user's input (a key, a character, the wheel, a click, the clipboard) runs inside
// one comparison of the value it found with the value it left, and reports once when they differ, once the new
// state is in place: OnClick and OnChange when the user picked an item, OnChange alone for typing and for a
// cancelled list. The value is the text (of an editable box) or the chosen item (of a pick-only one); a pick of
// the item already chosen, a key at the end of the list, a paste of the text there is no change. The program's
// changes report nothing, as the framework's combo box.
//
// Text, Items, Sorted and Clear here are the wide ones; the framework's 8-bit item list of the combo
// box stays empty. Esc in the open list closes it cancelled: the item and the text it opened with come back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/combo_box.h"
#include "ui/dropdown/unicode/combo_box_strings.h"
#include "framework/classes/change_watch.h"

namespace ui {

class TCustomUNIComboBox : public fw::TCustomComboBox {
 public:
  explicit TCustomUNIComboBox(fw::TComponent* AOwner);
  ~TCustomUNIComboBox() override;

  TWideStrings* Items() const { return items_.get(); }
  void SetItems(TWideStrings* value) { items_->Assign(value); }
  std::wstring Text();
  void SetText(std::wstring_view value);
  void Clear() { items_->Clear(); }
  // Sorted lists are sorted by the window (case ignored).
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  void SetItemIndex(int value) override;

  void Dispatch(fw::TMessage& Message) override;
  void WndProc(fw::TMessage& Message) override;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void CreateWindowHandle(const fw::TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // The framework's 8-bit text of a pick-only box: its selected item, read from the window's items (the
  // framework's own item list is empty).
  std::string GetText() override;
  void ComboWndProc(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override;
  // Every WM_CHAR that reaches the edit or list child, before it goes on.
  virtual void EditCharHook(fw::TMessage& Message);
  void KeyPress(char& Key) override;
  // The Unicode entry of a child's own procedure that the framework handed on as its 8-bit entry
  // (ChildProc itself for any other procedure).
  static WNDPROC WideChildProc(HWND ChildWindow, WNDPROC ChildProc);
  // Runs the handling of a message of the box or of a child; one by which the user may change the value runs
  // as one change (nested runs are part of the outermost one).
  void AsOneChange(UINT Msg, const std::function<void()>& Handle);

 private:
  void ChildMessage(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc);
  void ChildChar(fw::TMessage& Message, HWND ChildWindow, WNDPROC ChildProc);
  // Esc closed the open list: the item and the text the list opened with, with one change report.
  void PutBackOpening();
  void SwitchChildToUnicode(HWND Child);
  // The value a change is reported for: the text, and the chosen item of a pick-only box (an editable box's
  // item follows what is typed; the text is what the user changes).
  struct ShownValue {
    int index;
    std::wstring text;
    bool operator==(const ShownValue&) const = default;
  };
  ShownValue CurrentValue();
  // A pick-only box with its list open holds the item it opened with or the user last picked (the list's own
  // current item follows the mouse over it, which picks nothing).
  std::optional<ShownValue> heldWhileOpen_;
  // OnClick when the change was a pick, then OnChange.
  void ReportChange();
  struct SavedItem {
    std::wstring text;
    LPARAM data;
  };

  std::unique_ptr<TComboBoxStrings> items_;
  bool sorted_ = false;
  std::vector<SavedItem> savedItems_;
  int savedIndex_ = -1;
  // The item and the text when the list last opened.
  int openingIndex_ = -1;
  std::wstring openingText_;
  fw::ChangeWatch<ShownValue> oneChange_{[this] { return CurrentValue(); }};
  // The window told of a pick during the run under way.
  bool picked_ = false;
};

}  // namespace ui
