// Sending through the queue against a real peer on loopback, each way a caller can hand data over, with the
// peer's count and hash of the bytes it received as the oracle: every byte queued reaches a peer that reads,
// whole and in order, however slowly it reads; once the peer resets the connection nothing more is reported
// as sent, and the bytes thrown away are never counted as handed over.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "components/net/net_socket.h"
#include "net_test_support.h"

namespace net_test {
namespace {

// The count of the bytes seen and their FNV-1a hash (64 bits).
struct ByteTally {
  std::uint64_t count = 0;
  std::uint64_t hash = 14695981039346656037ull;

  void Add(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hash ^= static_cast<unsigned char>(data[i]);
      hash *= 1099511628211ull;
    }
    count += size;
  }
  bool operator==(const ByteTally&) const = default;
};

ByteTally TallyOf(const std::string& data, std::size_t size = std::string::npos) {
  ByteTally tally;
  tally.Add(data.data(), std::min(size, data.size()));
  return tally;
}

void PrintTo(const ByteTally& tally, std::ostream* out) {
  *out << tally.count << " bytes, hash " << std::hex << tally.hash << std::dec;
}

// Bytes of every value in an order that does not repeat within a chunk, so that a chunk sent twice, left
// out or sent out of turn changes the hash.
std::string NoiseBytes(std::size_t size) {
  std::string data(size, '\0');
  std::uint32_t state = 0x2545F491u;
  for (char& c : data) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return data;
}

// Small socket buffers on both sides keep Winsock short of room, so that sends are taken in part.
constexpr int kSmallSocketBuffer = 32768;

void ShrinkBuffer(SOCKET s, int option) {
  setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&kSmallSocketBuffer), sizeof(kSmallSocketBuffer));
}

// The peer's side: reads in small pieces, pausing now and then, until the client ends its sending side (or the
// connection goes, or time runs out).
ByteTally ReadSlowly(SOCKET s) {
  ShrinkBuffer(s, SO_RCVBUF);
  const DWORD timeout = 5000;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
  ByteTally tally;
  char piece[700];
  const DWORD start = GetTickCount();
  for (int reads = 1; GetTickCount() - start < 15000; ++reads) {
    const int got = recv(s, piece, sizeof(piece), 0);
    if (got <= 0) break;
    tally.Add(piece, static_cast<std::size_t>(got));
    if (reads % 64 == 0) Sleep(1);
  }
  return tally;
}

enum class SendWay { Send, SendStr, SendLine, Flush };

const char* WayName(SendWay way) {
  switch (way) {
    case SendWay::Send: return "Send";
    case SendWay::SendStr: return "SendStr";
    case SendWay::SendLine: return "SendLine";
    case SendWay::Flush: return "PutDataInSendBuffer and Flush";
  }
  return "?";
}

constexpr SendWay kSendWays[] = {SendWay::Send, SendWay::SendStr, SendWay::SendLine, SendWay::Flush};

// Hands Data to the socket the given way; returns the bytes that way puts on the wire.
std::string SendThrough(net::TNetSocket& socket, SendWay way, const std::string& data) {
  const auto size = static_cast<std::int32_t>(data.size());
  switch (way) {
    case SendWay::Send: EXPECT_EQ(socket.Send(data.data(), size), size); return data;
    case SendWay::SendStr: EXPECT_EQ(socket.SendStr(data), size); return data;
    case SendWay::SendLine:
      EXPECT_EQ(socket.SendLine(data), size + static_cast<std::int32_t>(socket.LineEnd().size()));
      return data + socket.LineEnd();
    case SendWay::Flush:
      socket.PutDataInSendBuffer(data.data(), size);
      socket.SetFlushTimeout(10);
      socket.Flush();
      return data;
  }
  return {};
}

// A connected socket whose send and close events are recorded in order.
class RecordingSocket {
 public:
  explicit RecordingSocket(const LoopbackPeer& peer) : socket_(new net::TNetSocket(nullptr)) {
    socket_->OnSendData = [this](fw::TObject*, std::int32_t count) {
      handedOver += count;
      events.push_back(closed_ ? "sent after the close" : "sent");
    };
    socket_->OnDataSent = [this](fw::TObject*, std::uint16_t error) {
      events.push_back(closed_ ? "all sent after the close" : "all sent " + std::to_string(error));
    };
    socket_->OnSessionClosed = [this](fw::TObject*, std::uint16_t error) {
      closed_ = true;
      events.push_back("closed " + std::to_string(error));
    };
    socket_->OnError = [this](fw::TObject*) { events.push_back("error " + std::to_string(socket_->LastError())); };
    socket_->SetAddr("127.0.0.1");
    socket_->SetPort(peer.PortText());
    socket_->Connect();
    connected_ = PumpUntil([&] { return socket_->State() == net::wsConnected; });
    if (connected_) ShrinkBuffer(socket_->HSocket(), SO_SNDBUF);
  }
  ~RecordingSocket() { socket_->Free(); }
  RecordingSocket(const RecordingSocket&) = delete;
  RecordingSocket& operator=(const RecordingSocket&) = delete;

  net::TNetSocket& operator*() const { return *socket_; }
  net::TNetSocket* operator->() const { return socket_; }
  bool Connected() const { return connected_; }
  bool Closed() const { return closed_; }
  std::string History() const {
    std::string text;
    for (const auto& e : events) {
      if (!text.empty() && text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0) continue;
      text += (text.empty() ? "" : ", ") + e;
    }
    return text;
  }
  int Count(const std::string& event) const {
    int count = 0;
    for (const auto& e : events) count += e == event;
    return count;
  }

  std::vector<std::string> events;
  // The bytes OnSendData reported as handed to Winsock.
  std::int64_t handedOver = 0;

 private:
  net::TNetSocket* socket_;
  bool connected_ = false;
  bool closed_ = false;
};

TEST(SocketDelivery, EveryByteQueuedReachesASlowReaderInOrder) {
  const std::string data = NoiseBytes(512 * 1024);
  for (const SendWay way : kSendWays) {
    SCOPED_TRACE(WayName(way));
    ByteTally received;
    LoopbackPeer peer([&](SOCKET& s) { received = ReadSlowly(s); });
    RecordingSocket socket(peer);
    ASSERT_TRUE(socket.Connected());
    const std::string wire = SendThrough(*socket, way, data);
    // The queue drains on Winsock's notifications alone: nothing else sends.
    EXPECT_TRUE(PumpUntil([&] { return socket->AllSent(); }, 10000)) << socket->BufferedByteCount() << " bytes left";
    EXPECT_EQ(socket->BufferedByteCount(), 0);
    EXPECT_EQ(socket.handedOver, static_cast<std::int64_t>(wire.size()));
    socket->Shutdown(SD_SEND);
    ASSERT_TRUE(peer.Join(10000));
    EXPECT_EQ(received, TallyOf(wire));
    EXPECT_FALSE(socket.Closed()) << "the session ended early: " << socket.History();
  }
}

// Where the peer's reset meets the sending: between two sends (the next one finds the connection gone), or
// while one large send still drains from the queue.
enum class ResetMoment { BeforeTheNextSend, WhileTheQueueDrains };

TEST(SocketDelivery, AfterThePeerResetsNothingIsReportedAsSent) {
  constexpr std::size_t kReadBeforeReset = 16 * 1024;
  const std::string data = NoiseBytes(1024 * 1024);
  for (const ResetMoment moment : {ResetMoment::BeforeTheNextSend, ResetMoment::WhileTheQueueDrains}) {
    for (const SendWay way : kSendWays) {
      SCOPED_TRACE(std::string(WayName(way)) + (moment == ResetMoment::BeforeTheNextSend
                                                    ? ", reset before the next send"
                                                    : ", reset while the queue drains"));
      ByteTally received;
      LoopbackPeer peer([&](SOCKET& s) {
        ShrinkBuffer(s, SO_RCVBUF);
        const std::string got = RecvExactly(s, kReadBeforeReset);
        received.Add(got.data(), got.size());
        ResetClose(s);
        s = INVALID_SOCKET;
      });
      RecordingSocket socket(peer);
      ASSERT_TRUE(socket.Connected());
      std::string wire;
      std::string rest = data;
      if (moment == ResetMoment::BeforeTheNextSend) {
        // The first bytes go out whole; the reset is there (on loopback) when the peer's close returned.
        wire = data.substr(0, kReadBeforeReset);
        rest = data.substr(kReadBeforeReset);
        socket->Send(wire.data(), static_cast<std::int32_t>(wire.size()));
        ASSERT_TRUE(peer.Join());
      }
      wire += SendThrough(*socket, way, rest);
      ASSERT_TRUE(PumpUntil([&] { return socket.Closed(); }, 10000));
      PumpFor(200);

      EXPECT_EQ(socket.Count("closed 10054") + socket.Count("closed 10053"), 1) << socket.History();
      EXPECT_EQ(socket.Count("sent after the close"), 0);
      EXPECT_EQ(socket.Count("all sent after the close"), 0);
      EXPECT_EQ(socket->State(), net::wsClosed);
      // What was not handed over stays counted as queued; none of it counts as sent.
      EXPECT_FALSE(socket->AllSent());
      EXPECT_GT(socket->BufferedByteCount(), 0);
      EXPECT_EQ(socket.handedOver + socket->BufferedByteCount(), static_cast<std::int64_t>(wire.size()));
      // The peer got the first bytes, in order, and nothing it was not handed.
      ASSERT_TRUE(peer.Join());
      EXPECT_EQ(received, TallyOf(wire, kReadBeforeReset));
      EXPECT_LE(static_cast<std::int64_t>(received.count), socket.handedOver);
    }
  }
}

}  // namespace
}  // namespace net_test
