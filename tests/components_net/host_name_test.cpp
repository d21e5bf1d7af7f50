// A host name holding a NUL names no host: every lookup would cut it at the NUL ("127.0.0.1\0.invalid" would
// reach 127.0.0.1), so each path a name takes refuses it as an invalid name before anything is looked up,
// bound or connected.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "components/net/net_socket.h"
#include "net_test_support.h"

namespace net_test {
namespace {

using namespace std::string_literals;

const std::string kCutName = "127.0.0.1\0.invalid"s;

// What a case does with the socket; PeerPort is the port of the loopback peer that the cut name would reach.
using Start = std::function<void(net::TNetSocket&, const std::string& PeerPort)>;

// Connects to Addr at the peer's port, bound to LocalAddr.
Start Direct(const std::string& addr, const std::string& localAddr) {
  return [=](net::TNetSocket& s, const std::string& port) {
    s.SetAddr(addr);
    s.SetPort(port);
    s.SetLocalAddr(localAddr);
    s.Connect();
  };
}

// Connects to Target through the SOCKS proxy of the given level at Server and the peer's port.
Start ViaProxy(const char* level, const std::string& target, const std::string& server) {
  return [=](net::TNetSocket& s, const std::string& port) {
    s.SetAddr(target);
    s.SetPort("8080");
    s.SetSocksServer(server);
    s.SetSocksPort(port);
    s.SetSocksLevel(level);
    s.Connect();
  };
}

// Connects to Target through a SOCKS 4 or 4A proxy at the peer's port with the given user code.
Start ViaProxyAs(const char* level, const std::string& usercode) {
  return [=](net::TNetSocket& s, const std::string& port) {
    s.SetSocksUsercode(usercode);
    ViaProxy(level, "localhost", "127.0.0.1")(s, port);
  };
}

TEST(SocketHostNames, ANameHoldingANulIsRefusedOnEveryPath) {
  const struct {
    const char* path;
    Start start;
    bool lookup;  // ends in OnDnsLookupDone
  } cases[] = {
      {"Connect to Addr", Direct(kCutName, "0.0.0.0"), false},
      {"Connect from LocalAddr", Direct("127.0.0.1", kCutName), false},
      {"Listen on Addr",
       [](net::TNetSocket& s, const std::string&) {
         s.SetAddr(kCutName);
         s.SetPort("0");
         s.Listen();
       },
       false},
      {"SOCKS 4 target", ViaProxy("4", kCutName, "127.0.0.1"), false},
      {"SOCKS 4A target", ViaProxy("4A", kCutName, "127.0.0.1"), false},
      {"SOCKS 5 target", ViaProxy("5", kCutName, "127.0.0.1"), false},
      {"SOCKS server", ViaProxy("5", "localhost", kCutName), false},
      // The user code ends with a NUL in the request: one inside it would smuggle a name to a 4A proxy.
      {"SOCKS 4 user code", ViaProxyAs("4", "me\0evil.example"s), false},
      {"SOCKS 4A user code", ViaProxyAs("4A", "me\0evil.example"s), false},
      {"DnsLookup", [](net::TNetSocket& s, const std::string&) { s.DnsLookup(kCutName); }, true},
      {"ReverseDnsLookup", [](net::TNetSocket& s, const std::string&) { s.ReverseDnsLookup(kCutName); }, true},
      {"ReverseDnsLookupSync", [](net::TNetSocket& s, const std::string&) { s.ReverseDnsLookupSync(kCutName); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The peer (a plain one or the proxy) that the cut name would reach.
    std::atomic<bool> reached{false};
    LoopbackPeer peer([&](SOCKET& s) {
      reached = true;
      ReceiveUntilClosed(s, 1000);
    });
    auto* socket = new net::TNetSocket(nullptr);
    int errors = 0;
    std::vector<int> lookups;
    socket->OnError = [&](fw::TObject*) { ++errors; };
    socket->OnDnsLookupDone = [&](fw::TObject*, std::uint16_t error) { lookups.push_back(error); };
    // A local address that cannot be resolved is raised from Connect whatever the handlers.
    try {
      c.start(*socket, peer.PortText());
    } catch (const net::ESocketException&) {
      ++errors;
    }
    PumpFor(300);  // room for a connection or a lookup's answer that must not come
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(reached.load()) << "the cut name was used";
    EXPECT_NE(socket->State(), net::wsListening);
    if (c.lookup) {
      EXPECT_EQ(lookups, std::vector<int>{WSAEINVAL});
      EXPECT_EQ(socket->DnsResult(), "");
    } else {
      EXPECT_TRUE(lookups.empty());
    }
    socket->Free();
  }
}

}  // namespace
}  // namespace net_test
