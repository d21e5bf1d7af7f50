// A stream in memory that grows as it is written. Memory() points at the bytes until the next change
// of size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/streams/stream.h"

namespace fw {

class TMemoryStream : public TStream {
 public:
  std::int32_t Read(void* Buffer, std::int32_t Count) override;
  std::int32_t Write(const void* Buffer, std::int32_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t Size() override { return static_cast<std::int64_t>(data_.size()); }
  // Keeps the bytes that still fit (new ones are zero); the position stays unless beyond the end.
  void SetSize(std::int64_t NewSize) override;

  // Room for this many bytes before the memory must grow: a writer that knows about how much it will write makes
  // the room once, where growing step by step copies the bytes at each step. Never below the size; Memory() stays
  // where it is until the size passes the room.
  void SetCapacity(std::int64_t bytes);
  std::int64_t Capacity() const { return static_cast<std::int64_t>(data_.capacity()); }

  void* Memory() { return data_.empty() ? nullptr : data_.data(); }
  // The next count bytes where they lie, the position moved past them (valid until the next change of size);
  // null, and nothing moved, when fewer are left. For a reader that takes a record's small parts in place.
  const std::uint8_t* Take(std::int64_t count) {
    if (count < 0 || position_ < 0 || count > static_cast<std::int64_t>(data_.size()) - position_) return nullptr;
    const std::uint8_t* at = data_.data() + position_;
    position_ += count;
    return at;
  }
  void Clear();

  // The whole of Stream (from its start), or of the file; replaces the contents, position 0.
  void LoadFromStream(TStream* Stream);
  void LoadFromFile(const std::string& FileName);
  // Writes the whole contents, whatever the position.
  void SaveToStream(TStream* Stream);
  void SaveToFile(const std::string& FileName);

 private:
  std::vector<std::uint8_t> data_;
  std::int64_t position_ = 0;
};

}  // namespace fw
