#include "ui/grid/io/text_stream_lines.h"

namespace ui {

void WriteStreamLine(fw::TStream* stream, const std::string& text) {
  stream->WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
  stream->WriteBuffer("\r\n", 2);
}

int ReadStreamLine(fw::TStream* stream, std::string& text) {
  text.clear();
  char byte = 0;
  while (stream->Read(&byte, 1) == 1) {
    if (byte == '\r') {
      stream->Read(&byte, 1);
      break;
    }
    text += byte;
  }
  return static_cast<int>(text.size());
}

}  // namespace ui
