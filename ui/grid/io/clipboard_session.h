// Keeps the program's clipboard open for one exchange and closes it again, also when the exchange raises.
#pragma once

#include "framework/clipboard/clipboard.h"

namespace ui {

class TClipboardSession {
 public:
  TClipboardSession() { fw::Clipboard()->Open(); }
  ~TClipboardSession() { fw::Clipboard()->Close(); }
  TClipboardSession(const TClipboardSession&) = delete;
  TClipboardSession& operator=(const TClipboardSession&) = delete;
};

}  // namespace ui
