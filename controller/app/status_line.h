// The main window's status line: the status bar whose panels also tell what became of a file ("<name> -
// <result>"). A name too long for its panel is shortened in its middle ("head...tail") so that the result stays
// in view; the whole text is then the hint of that panel (and of no other).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/controls/status_bar.h"

namespace trelvik {

// "<name> - <result>", the name shortened in its middle with "..." (keeping as much of its start and of its end,
// the extension with it, as fits) when the whole is wider than room pixels by width(); the result is never cut.
std::string NamedResultText(const std::string& name, const std::string& result, int room,
                            const std::function<int(const std::string&)>& width);

class TStatusLine : public fw::TStatusBar {
 public:
  using fw::TStatusBar::TStatusBar;

  // Panel `index` (0-based) shows the text as it is.
  void ShowText(int index, const std::string& text);
  // Panel `index` shows "<name> - <result>", shortened in the name when it does not fit (NamedResultText).
  void ShowNamed(int index, const std::string& name, const std::string& result);
  // What panel `index` stands for: its whole text, also while it shows it shortened.
  std::string WholeText(int index);

 protected:
  void Dispatch(fw::TMessage& Message) override;

 private:
  // The pixels the panel's text may take, and the width of a text in the bar's font.
  int TextRoom(int index);
  int TextWidth(const std::string& text);
  void Show(int index, const std::string& shown, const std::string& whole);

  std::map<int, std::string> shortened_;  // the whole texts of the panels shown shortened, by index
};

}  // namespace trelvik
