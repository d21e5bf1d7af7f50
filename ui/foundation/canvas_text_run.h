// One run of text on a device context, measured once and drawn by that measure. The platform's text-out
// does not always advance by the widths its measure reports (a face's bitmap sizes, a made-up bold), so a
// run drawn by DrawTextEx may end left or right of where the measure put the next one. Here each character
// is drawn where the measure put it (ExtTextOut with the measured advances): the run's ink ends where the
// next run starts, and what is hit-tested is what is painted.
//
// The DrawTextEx flags a single-line run is drawn with are understood. What the run shows is fixed when it
// is measured: prefix characters ("&x" shows x underlined, "&&" one ampersand, a last lone "&" nothing)
// unless DT_NOPREFIX, and DT_EXPANDTABS (stops every eight average character widths from the run's start).
// Where it goes is told when it is drawn: DT_END_ELLIPSIS (the characters that fit before "..." when the run
// is wider than its area), DT_CENTER and DT_RIGHT, DT_VCENTER and DT_BOTTOM, DT_EXTERNALLEADING and
// DT_RTLREADING. Drawing is clipped to the area, an empty area shows nothing. The DC's font (selected when
// measuring and again when drawing), colours and background mode are used as they are; 8-bit ANSI text.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

namespace ui {

class TCanvasTextRun {
 public:
  TCanvasTextRun(HDC DC, const std::string& Text, UINT Flags);

  // How far the run reaches: where the next run starts.
  int Width() const { return width_; }
  // Draws the run in Area, placed by Flags (alignment, ellipsis, external leading, reading order); the
  // characters are those the run was measured with.
  void Draw(const fw::TRect& Area, UINT Flags) const;

 private:
  struct TShown {
    std::string text;
    std::vector<INT> advances;
    int width = 0;
    int underlined = -1;  // the character a prefix underlines, -1 none
  };
  TShown Ellipsised(int Room) const;
  int LineHeight(UINT Flags) const;

  HDC dc_;
  TShown shown_;
  int width_ = 0;
};

}  // namespace ui
