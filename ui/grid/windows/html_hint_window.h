// THTMLHintWindow: the string grid's hint window. A text in the HTML subset is drawn by the foundation's
// HTML engine; an encoded Unicode text ("|\" and UTF-16 characters) as one line of wide text in the hint
// font. The window is kept inside the monitor nearest to where it shows, topmost and never activated.
// GUI thread only.
#pragma once

#include <windows.h>

#include <string>

#include "framework/controls/hint_window.h"

namespace ui {

// The font name the grid sets before a hint shows; empty for the hint window's own font.
extern std::string GridHintFontName;

// Two lines of one-pixel solid pens on a device context: the top-left one from (left, bottom - 2) through
// (left, top) to (right - 1, top), the bottom-right one from (left, bottom - 1) through (right - 1,
// bottom - 1) to (right - 1, top - 1). System colours are resolved; the DC's pen is restored.
void DrawFrame3DOnDC(const RECT& r, fw::TColor topLeft, fw::TColor bottomRight, HDC dc);

class THTMLHintWindow : public fw::THintWindow {
 public:
  explicit THTMLHintWindow(fw::TComponent* AOwner);

  fw::TRect CalcHintRect(int MaxWidth, const std::string& AHint, void* AData = nullptr) override;
  // Sized to the measured text (+ 16, a Unicode text + 8, and + 4 in height) at the rectangle's top-left,
  // moved to end 2 px inside the nearest monitor's right and bottom edges when it would cross them.
  void ActivateHint(fw::TRect Rect, const std::string& AHint) override;
  void Dispatch(fw::TMessage& Message) override;

  int TextWidth() const { return textWidth_; }
  int TextHeight() const { return textHeight_; }
  // The decoded text of the last Unicode hint shown.
  const std::wstring& WideCaption() const { return wideCaption_; }

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void Paint() override;

 private:
  // The text's size within a width: a Unicode text on one line in the hint font, any other through the
  // HTML engine.
  SIZE MeasureText(const std::string& text, int maxWidth, std::wstring* wide);
  // The hint font with the grid's hint font name.
  void SelectHintFont(fw::TCanvas* canvas);

  int textWidth_ = 0;
  int textHeight_ = 0;
  std::wstring wideCaption_;
};

}  // namespace ui
