/*
 * Reads and writes a control's wide text in one of two places: the window itself while it is a
 * Unicode window, else a TWideCaptionHolder owned by the control. Both functions ask
 * HasUnicodeWindow on each call, so the place can change between calls. Writing also tells the
 * control about a change.
 */
#include "ui/dropdown/unicode/wide_control_text.h"

#include "framework/controls/edit.h"
#include "ui/dropdown/unicode/wide_text.h"

namespace ui {

namespace {

bool HasUnicodeWindow(fw::TWinControl* Control) {
  return Control->HandleAllocated() && IsWindowUnicode(Control->Handle()) != FALSE;
}

}  // namespace

// Searching the owned components before creating one keeps the control at a single holder.
TWideCaptionHolder* WideCaptionHolderOf(fw::TComponent* Control, std::wstring_view DefaultCaption) {
  for (int i = 0; i < Control->ComponentCount(); ++i) {
    if (auto* holder = dynamic_cast<TWideCaptionHolder*>(Control->Components(i))) return holder;
  }
  auto* holder = fw::Create<TWideCaptionHolder>(Control);
  holder->SetCaption(DefaultCaption);
  return holder;
}

std::wstring ReadWideControlText(fw::TWinControl* Control) {
  if (HasUnicodeWindow(Control)) {
    const HWND window = Control->Handle();
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The reported length may be larger than the text, so the string is cut to the count really
    // copied, which also drops the extra place for the terminator.
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
  }
  return WideCaptionHolderOf(Control, WidenText(Control->Text()))->Caption();
}

void WriteWideControlText(fw::TWinControl* Control, std::wstring_view Text) {
  if (HasUnicodeWindow(Control)) {
    if (Text == ReadWideControlText(Control)) return;
    // A string_view need not end in a null character, which c_str below does provide.
    const std::wstring text(Text);
    auto* edit = dynamic_cast<fw::TCustomEdit*>(Control);
    if (edit != nullptr) {
      edit->StoreWideText(text);
    } else {
      SetWindowTextW(Control->Handle(), text.c_str());
    }
    Control->Perform(fw::CM_TEXTCHANGED);
    return;
  }
  // The holder first: whoever hears of the change reads the wide text back.
  TWideCaptionHolder* holder = WideCaptionHolderOf(Control);
  // Compared before the holder is overwritten, or the difference would be lost.
  const bool wideChanged = holder->Caption() != Text;
  holder->SetCaption(Text);
  const std::string narrow = NarrowText(Text);
  if (Control->Text() != narrow) {
    Control->SetText(narrow);
  } else if (wideChanged) {
    // Two wide texts may narrow alike: the change is still one.
    Control->Perform(fw::CM_TEXTCHANGED);
  }
}

}  // namespace ui
