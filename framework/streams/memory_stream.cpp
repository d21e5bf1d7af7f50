/*
 * Keeps the bytes in a vector whose size is the stream's size, with position_ as a separate
 * cursor. Seek moves the cursor without checking it, so Read and Write test it themselves. Loading
 * and saving go through the TStream interface, with TFileStream as the other end for files.
 */
#include "framework/streams/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"

namespace fw {

std::int32_t TMemoryStream::Read(void* Buffer, std::int32_t Count) {
  const auto size = static_cast<std::int64_t>(data_.size());
  if (Count <= 0 || position_ < 0 || position_ >= size) return 0;
  // Cut to what is left: with size 10, position 8 and Count 5, two bytes are copied and returned.
  const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(Count, size - position_));
  // The component records are read mostly a byte at a time (value tags, lengths): those copy without a call.
  if (n == 1) {
    *static_cast<std::uint8_t*>(Buffer) = data_[static_cast<size_t>(position_)];
  } else {
    std::memcpy(Buffer, data_.data() + position_, static_cast<size_t>(n));
  }
  position_ += n;
  return n;
}

std::int32_t TMemoryStream::Write(const void* Buffer, std::int32_t Count) {
  if (Count <= 0 || position_ < 0) return 0;
  const std::int64_t end = position_ + Count;
  if (position_ == static_cast<std::int64_t>(data_.size())) {
    // At the end the bytes are appended: nothing zeroed first.
    const auto* bytes = static_cast<const std::uint8_t*>(Buffer);
    data_.insert(data_.end(), bytes, bytes + Count);
    position_ = end;
    return Count;
  }
  // Covers writes that overlap the end and writes that start beyond it. With size 10, position 12
  // and Count 3 the size becomes 15, and the skipped bytes 10 and 11 are zero.
  if (end > static_cast<std::int64_t>(data_.size())) data_.resize(static_cast<size_t>(end));
  if (Count == 1) {
    data_[static_cast<size_t>(position_)] = *static_cast<const std::uint8_t*>(Buffer);
  } else {
    std::memcpy(data_.data() + position_, Buffer, static_cast<size_t>(Count));
  }
  position_ = end;
  return Count;
}

// The result may lie past the end or below zero. Past the end, Read returns 0 and Write fills the
// gap; below zero, both return 0.
std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  switch (Origin) {
    case soBeginning: position_ = Offset; break;
    case soCurrent: position_ += Offset; break;
    case soEnd: position_ = static_cast<std::int64_t>(data_.size()) + Offset; break;
  }
  return position_;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
  if (NewSize < 0) throw EStreamError("Stream size cannot be negative");
  data_.resize(static_cast<size_t>(NewSize));
  if (position_ > NewSize) position_ = NewSize;
}

void TMemoryStream::SetCapacity(std::int64_t bytes) {
  // A smaller request is ignored, so the room does not shrink here.
  if (bytes > static_cast<std::int64_t>(data_.capacity())) data_.reserve(static_cast<size_t>(bytes));
}

void TMemoryStream::Clear() {
  data_.clear();
  // clear() alone keeps the allocation; this asks the vector to give it back.
  data_.shrink_to_fit();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream) {
  Stream->SetPosition(0);
  const std::int64_t count = Stream->Size();
  std::vector<std::uint8_t> bytes(static_cast<size_t>(count));
  if (count > 0) Stream->ReadBuffer(bytes.data(), static_cast<std::int32_t>(count));
  // The contents are replaced only after the read has finished, so an exception before this point
  // leaves the old bytes and position in place.
  data_ = std::move(bytes);
  position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&file);
}

void TMemoryStream::SaveToStream(TStream* Stream) {
  if (!data_.empty()) Stream->WriteBuffer(data_.data(), static_cast<std::int32_t>(data_.size()));
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
  // fmCreate empties an existing file, so no old bytes remain after a shorter save.
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

}  // namespace fw
