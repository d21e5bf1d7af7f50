/*
 * Collects bytes in one buffer and passes them to the stream as large writes, with the stream's
 * start position kept to estimate the final size.
 */
#include "ui/grid/io/stream_pieces.h"

#include <cstdint>

#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"

namespace ui {

TStreamPieces::TStreamPieces(fw::TStream* stream)
    : stream_(stream), start_(stream->Position()), rest_([this] { Flush(); }) {
  // The extra quarter lets the record that crosses the piece limit fit without moving the buffer.
  bytes_.reserve(kPiece + kPiece / 4);
}

void TStreamPieces::Flush() {
  if (bytes_.empty()) return;
  // A single record past the stream's largest write cannot be written whole, as a record-by-record writer's.
  if (bytes_.size() > 0x7FFFFFFF) throw fw::EWriteError("Stream write error");
  stream_->WriteBuffer(bytes_.data(), static_cast<std::int32_t>(bytes_.size()));
  bytes_.clear();
}

void TStreamPieces::Progress(long long done, long long total) {
  if (roomMade_ || done < kItemsMeasured || done >= total) return;
  roomMade_ = true;
  auto* memory = dynamic_cast<fw::TMemoryStream*>(stream_);
  if (memory == nullptr) return;
  // Counts the unflushed bytes too. With 40960 bytes for 4096 of 10000 items, the average is 10
  // and the remaining 5904 items get 66420 bytes.
  const std::int64_t end = memory->Position() + static_cast<std::int64_t>(bytes_.size());
  const double average = static_cast<double>(end - start_) / static_cast<double>(done);
  memory->SetCapacity(end + static_cast<std::int64_t>(average * static_cast<double>(total - done) * 1.125));
}

}  // namespace ui
