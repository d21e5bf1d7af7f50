/*
 * Collects received bytes in rcvBuf_ and offers them to the data handler one line at a time. The
 * first rcvdCnt_ bytes are valid, and lineLength_ counts those at the front that form the line on
 * offer. TriggerDataAvailable reads, finds line ends and calls the base trigger; DoRecv then
 * serves reads from the buffer and shrinks the counts, which tells the loops whether anything was
 * taken. The synchronous class adds a wait that pumps messages until a flag is set.
 */
#include "components/net/line_net_socket.h"

#include <algorithm>
#include <cstring>

#include "components/net/winsock_binding.h"
#include "framework/forms/application.h"
#include "framework/rtl/clock.h"

namespace net {

namespace {

constexpr int kWaitFailed = 12001;
// Re-delivery passes in a row that change nothing before the re-scan gives up.
constexpr int kIdleRescanPasses = 3;

}  // namespace

TCustomLineNetSocket::TCustomLineNetSocket(fw::TComponent* AOwner) : TCustomSocksNetSocket(AOwner) {}

void TCustomLineNetSocket::WndProc(fw::TMessage& MsgRec) {
  if (MsgRec.Msg != WM_NETSOCKET_LINE_RESCAN) {
    TCustomSocksNetSocket::WndProc(MsgRec);
    return;
  }
  try {
    int idlePasses = 0;
    while (rcvdCnt_ > 0) {
      const std::int32_t before = rcvdCnt_;
      const bool modeBefore = lineMode_;
      lineFound_ = false;
      TriggerDataAvailable(0);
      if (rcvdCnt_ == 0) break;
      const bool progressed = rcvdCnt_ != before || lineMode_ != modeBefore;
      idlePasses = progressed ? 0 : idlePasses + 1;
      // A handler that takes nothing would keep this loop running for ever; the fourth idle pass
      // in a row ends it, and in line mode without a complete line the first does.
      if (idlePasses > kIdleRescanPasses) break;
      if (lineMode_ && !lineFound_ && idlePasses > 0) break;
    }
  } catch (fw::Exception& E) {
    HandleBgException(E);
  }
}

void TCustomLineNetSocket::SetLineMode(bool value) {
  if (value == lineMode_) return;
  lineMode_ = value;
  // Posted, not called, so that a handler switching modes is not re-entered from inside its own
  // delivery.
  if (rcvdCnt_ > 0 || lineLength_ > 0) PostMessageA(window_, WM_NETSOCKET_LINE_RESCAN, 0, 0);
}

std::int32_t TCustomLineNetSocket::SendLine(const std::string& Text) {
  if (Text.empty()) return 0;
  PutDataInSendBuffer(Text.data(), static_cast<std::int32_t>(Text.size()));
  if (lineEnd_.empty())
    Send(nullptr, 0);
  else
    SendStr(lineEnd_);
  return static_cast<std::int32_t>(Text.size() + lineEnd_.size());
}

std::int32_t TCustomLineNetSocket::GetRcvdCount() {
  if (lineMode_) return lineLength_;
  return TCustomSocksNetSocket::GetRcvdCount();
}

std::int32_t TCustomLineNetSocket::DoRecv(void* Buffer, std::int32_t Len, int Flags) {
  std::int32_t available = 0;
  if (lineMode_ && lineLength_ > 0)
    available = lineLength_;
  else if (!lineMode_ && rcvdCnt_ > 0)
    available = rcvdCnt_;
  else
    return TCustomSocksNetSocket::DoRecv(Buffer, Len, Flags);
  const std::int32_t count = std::clamp(Len, 0, available);
  std::memcpy(Buffer, rcvBuf_.data(), static_cast<std::size_t>(count));
  // With "ab\r\ncd" buffered and a line of 4, a read of 3 leaves rcvdCnt_ 3 and lineLength_ 1.
  std::memmove(rcvBuf_.data(), rcvBuf_.data() + count, static_cast<std::size_t>(rcvdCnt_ - count));
  rcvdCnt_ -= count;
  rcvBuf_[static_cast<std::size_t>(rcvdCnt_)] = '\0';
  if (lineMode_ && lineLength_ > 0) lineLength_ -= count;
  return count;
}

void TCustomLineNetSocket::TriggerLineLimitExceeded(std::int32_t Count, bool& ClearData) {
  if (OnLineLimitExceeded) OnLineLimitExceeded(this, Count, ClearData);
}

// Rebuilds the buffer with backspaces and tabs applied, then splits it at the leftmost position
// changed, so that the caller's adding of Len to rcvdCnt_ still gives the full length. With "ab"
// stored and "\bc" arriving, the text becomes "ac", rcvdCnt_ 1 and Len 1.
void TCustomLineNetSocket::EditLine(std::int32_t& Len) {
  std::string edited(rcvBuf_.data(), static_cast<std::size_t>(rcvdCnt_));
  std::string echo;
  std::size_t leftmost = edited.size();
  for (std::int32_t i = 0; i < Len; ++i) {
    const char c = rcvBuf_[static_cast<std::size_t>(rcvdCnt_ + i)];
    if (c == '\b') {
      if (!edited.empty()) {
        if (lineEcho_) echo += "\b \b";
        edited.pop_back();
        leftmost = std::min(leftmost, edited.size());
      }
    } else if (c == '\t') {
      // Fills up to the next multiple of 8, counted from the buffer's start: 3 characters get 5
      // blanks, 8 get 8.
      const std::size_t blanks = 8 - edited.size() % 8;
      edited.append(blanks, ' ');
      if (lineEcho_) echo.append(blanks, ' ');
    } else {
      edited += c;
      if (lineEcho_) echo += c;
    }
  }
  if (!echo.empty()) Send(echo.data(), static_cast<std::int32_t>(echo.size()));
  if (rcvBuf_.size() < edited.size() + 1) rcvBuf_.resize(edited.size() + 1);
  std::memcpy(rcvBuf_.data(), edited.data(), edited.size());
  rcvBuf_[edited.size()] = '\0';
  rcvdCnt_ = static_cast<std::int32_t>(leftmost);
  Len = static_cast<std::int32_t>(edited.size() - leftmost);
}

bool TCustomLineNetSocket::TriggerDataAvailable(std::uint16_t Error) {
  if (!lineMode_ || lineEnd_.empty() || SocksNegotiating()) return TCustomSocksNetSocket::TriggerDataAvailable(Error);

  // A line offered before and left in place is searched for again from the start.
  const bool linePending = lineLength_ > 0;
  lineLength_ = 0;
  std::int32_t count = TCustomSocksNetSocket::GetRcvdCount();
  if (count < 0) return true;
  if (count == 0) count = 255;
  // One byte more than the data, for the NUL written at rcvdCnt_.
  const auto needed = static_cast<std::size_t>(rcvdCnt_) + static_cast<std::size_t>(count) + 1;
  if (rcvBuf_.size() < needed) rcvBuf_.resize(needed);

  std::int32_t received = Receive(rcvBuf_.data() + rcvdCnt_, count);
  if (received < 1) {
    if (rcvdCnt_ == 0) return true;
    // Nothing new arrived, but the buffered bytes are still searched; the re-scan message relies
    // on this.
    received = 0;
  }
  if (received > 0) {
    if (lineEdit_)
      EditLine(received);
    else if (lineEcho_)
      Send(rcvBuf_.data() + rcvdCnt_, received);
  }
  const auto endLength = static_cast<std::int32_t>(lineEnd_.size());
  // A line end may straddle two reads: with "abc\r" stored and "\n" arriving, the search starts at
  // 2 and matches at 3.
  std::int32_t searchFrom = linePending ? 0 : std::max(0, rcvdCnt_ - endLength);
  rcvdCnt_ += received;
  rcvBuf_[static_cast<std::size_t>(rcvdCnt_)] = '\0';

  while (lineMode_) {
    std::int32_t found = -1;
    for (std::int32_t i = searchFrom; i <= rcvdCnt_ - endLength; ++i) {
      if (std::memcmp(rcvBuf_.data() + i, lineEnd_.data(), lineEnd_.size()) == 0) {
        found = i;
        break;
      }
    }
    if (found < 0) {
      // Reached only when the search finds no line end. The handler may set ClearData to false to
      // keep the bytes, and the event then comes again with later data if they are still over the
      // limit.
      if (lineLimit_ > 0 && rcvdCnt_ > lineLimit_) {
        lineClearData_ = true;
        TriggerLineLimitExceeded(rcvdCnt_, lineClearData_);
        if (lineClearData_) {
          rcvdCnt_ = 0;
          lineLength_ = 0;
          rcvBuf_[0] = '\0';
        }
      }
      break;
    }
    lineLength_ = found + endLength;
    lineFound_ = true;
    bool stalled = false;
    // A handler may take the line in pieces, so it is offered again until lineLength_ is 0.
    while (lineMode_ && lineLength_ > 0) {
      const std::int32_t before = lineLength_;
      if (!TCustomSocksNetSocket::TriggerDataAvailable(0)) {
        // Nobody takes lines: this one is dropped.
        std::memmove(rcvBuf_.data(), rcvBuf_.data() + lineLength_, static_cast<std::size_t>(rcvdCnt_ - lineLength_));
        rcvdCnt_ -= lineLength_;
        lineLength_ = 0;
        break;
      }
      if (lineMode_ && lineLength_ == before) {
        // Neither taken nor line mode left: the line stays buffered for the next data.
        stalled = true;
        break;
      }
    }
    rcvBuf_[static_cast<std::size_t>(rcvdCnt_)] = '\0';
    if (stalled) return true;
    searchFrom = 0;
  }

  // A handler that left line mode gets the rest as plain data.
  while (!lineMode_ && rcvdCnt_ > 0) {
    const std::int32_t before = rcvdCnt_;
    if (!TCustomSocksNetSocket::TriggerDataAvailable(0) || rcvdCnt_ == before) break;
  }
  return true;
}

void TCustomLineNetSocket::TriggerSessionClosed(std::uint16_t Error) {
  // Bytes left without a line end are offered as one last line, unless the latest limit event
  // ended with ClearData true.
  if (!rcvBuf_.empty() && lineMode_ && rcvdCnt_ > 0 && !lineClearData_) {
    lineLength_ = rcvdCnt_;
    while (lineMode_ && lineLength_ > 0) {
      const std::int32_t before = lineLength_;
      if (!TCustomSocksNetSocket::TriggerDataAvailable(0)) break;
      if (lineLength_ == before) break;
    }
  }
  rcvBuf_.clear();
  rcvBuf_.shrink_to_fit();
  rcvdCnt_ = 0;
  lineLength_ = 0;
  TCustomSocksNetSocket::TriggerSessionClosed(Error);
}

int TCustomSyncNetSocket::StartAndWait(const std::function<void()>& Proc, bool& DoneFlag) {
  // Cleared before Proc runs, so a Proc that finishes at once can set the flag and the wait
  // returns 0 directly.
  DoneFlag = false;
  if (Proc) Proc();
  return WaitForFlag(DoneFlag);
}

int TCustomSyncNetSocket::WaitForFlag(bool& DoneFlag) {
  timeStop_ = fw::TickCount() + static_cast<std::uint32_t>(timeout_);
  while (!DoneFlag) {
    // The signed difference survives the tick counter's wrap: stop 5 and now 0xFFFFFFFB give -10,
    // still waiting. A timeout_ of 0 sets no time limit.
    if (timeout_ > 0 && static_cast<std::int32_t>(fw::TickCount() - timeStop_) >= 0) return kWaitFailed;
    if ((fw::Application != nullptr && fw::Application->Terminated()) || terminated_) return kWaitFailed;
    MessagePump();
    fw::SleepMs(0);
  }
  return 0;
}

}  // namespace net
