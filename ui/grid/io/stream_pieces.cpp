#include "ui/grid/io/stream_pieces.h"

#include <cstdint>

#include "framework/rtl/exceptions.h"

namespace ui {

TStreamPieces::TStreamPieces(fw::TStream* stream) : stream_(stream), rest_([this] { Flush(); }) {
  bytes_.reserve(kPiece + kPiece / 4);
}

void TStreamPieces::Flush() {
  if (bytes_.empty()) return;
  // A single record past the stream's largest write cannot be written whole, as a record-by-record writer's.
  if (bytes_.size() > 0x7FFFFFFF) throw fw::EWriteError("Stream write error");
  stream_->WriteBuffer(bytes_.data(), static_cast<std::int32_t>(bytes_.size()));
  bytes_.clear();
}

}  // namespace ui
