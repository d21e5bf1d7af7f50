// Bytes gathered in memory and handed to a stream in pieces of about 64 KB: a writer of many small records or
// lines (a cell block's cell records, a text stream's lines) makes one stream call per piece instead of several per
// record. What is gathered is written however the writer's scope ends, so a write stopped by an exception leaves
// in the stream what it wrote before, as a record-by-record writer does. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "framework/classes/paired_scope.h"
#include "framework/streams/stream.h"

namespace ui {

class TStreamPieces {
 public:
  explicit TStreamPieces(fw::TStream* stream);
  TStreamPieces(const TStreamPieces&) = delete;
  TStreamPieces& operator=(const TStreamPieces&) = delete;

  // The bytes not written yet: a writer appends its record here, then calls Gathered.
  std::string& Bytes() { return bytes_; }
  // Writes the bytes once they fill a piece.
  void Gathered() {
    if (bytes_.size() >= kPiece) Flush();
  }
  // Writes the bytes now: before another writer writes to the stream itself, or a handler may look at it.
  void Flush();
  // How many of the writer's items (cells, lines) are gathered of how many: once a few thousand are, a memory stream
  // makes room at once for the rest at their average size so far and an eighth more, where growing step by step
  // would copy all its bytes at each step.
  void Progress(long long done, long long total);
  // Writes the rest (the scope's end does too, also when an exception leaves it).
  void Close() { rest_.Close(); }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;
  static constexpr long long kItemsMeasured = 4096;
  fw::TStream* stream_;
  std::int64_t start_;
  bool roomMade_ = false;
  std::string bytes_;
  fw::PairedScope rest_;
};

}  // namespace ui
