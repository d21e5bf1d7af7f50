// Trelvik.exe: the program's main block.
#include <windows.h>

#include "controller/app/program_start.h"
#ifdef TRELVIK_REFUSED_WINDOW_SEAM
#include "controller/app/program/refused_window_seam.h"
#endif

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
#ifdef TRELVIK_REFUSED_WINDOW_SEAM
  // The hook must be in place before RunProgram makes its first window, or the count would start
  // late.
  trelvik::RefuseWindowWhenAsked();
#endif
  return trelvik::RunProgram();
}
