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

// Whether every byte of the text prints (no NUL, no other control character).
bool Prints(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Each path refuses the name once: with an OnError handler as one call of it and nothing raised, without one as
// one ESocketException whose text prints and shows the refused name (the NUL as \x00).
TEST(SocketHostNames, ANameHoldingANulIsRefusedOnEveryPath) {
  const struct {
    const char* path;
    Start start;
    bool lookup;  // ends in OnDnsLookupDone
    const char* shown;  // what the raised text shows of the refused name; empty: not checked
  } cases[] = {
      {"Connect to Addr", Direct(kCutName, "0.0.0.0"), false, "'127.0.0.1\\x00.invalid'"},
      {"Connect from LocalAddr", Direct("127.0.0.1", kCutName), false, "'127.0.0.1\\x00.invalid'"},
      {"Listen on Addr",
       [](net::TNetSocket& s, const std::string&) {
         s.SetAddr(kCutName);
         s.SetPort("0");
         s.Listen();
       },
       false, "'127.0.0.1\\x00.invalid'"},
      {"SOCKS 4 target", ViaProxy("4", kCutName, "127.0.0.1"), false, "'127.0.0.1\\x00.invalid'"},
      {"SOCKS 4A target", ViaProxy("4A", kCutName, "127.0.0.1"), false, "'127.0.0.1\\x00.invalid'"},
      {"SOCKS 5 target", ViaProxy("5", kCutName, "127.0.0.1"), false, "'127.0.0.1\\x00.invalid'"},
      {"SOCKS server", ViaProxy("5", "localhost", kCutName), false, "'127.0.0.1\\x00.invalid'"},
      // The user code ends with a NUL in the request: one inside it would smuggle a name to a 4A proxy.
      {"SOCKS 4 user code", ViaProxyAs("4", "me\0evil.example"s), false, ""},
      {"SOCKS 4A user code", ViaProxyAs("4A", "me\0evil.example"s), false, ""},
      {"DnsLookup", [](net::TNetSocket& s, const std::string&) { s.DnsLookup(kCutName); }, true, ""},
      {"ReverseDnsLookup", [](net::TNetSocket& s, const std::string&) { s.ReverseDnsLookup(kCutName); }, true, ""},
      {"ReverseDnsLookupSync", [](net::TNetSocket& s, const std::string&) { s.ReverseDnsLookupSync(kCutName); },
       true, ""},
  };
  for (const bool handler : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.path) + (handler ? ", OnError" : ", no handler"));
      // The peer (a plain one or the proxy) that the cut name would reach.
      std::atomic<bool> reached{false};
      LoopbackPeer peer([&](SOCKET& s) {
        reached = true;
        ReceiveUntilClosed(s, 1000);
      });
      auto* socket = new net::TNetSocket(nullptr);
      int errors = 0;
      std::vector<std::string> raised;
      std::vector<int> lookups;
      if (handler) socket->OnError = [&](fw::TObject*) { ++errors; };
      socket->OnDnsLookupDone = [&](fw::TObject*, std::uint16_t error) { lookups.push_back(error); };
      try {
        c.start(*socket, peer.PortText());
      } catch (const net::ESocketException& e) {
        raised.push_back(e.Message());
      }
      PumpFor(300);  // room for a connection or a lookup's answer that must not come
      if (handler) {
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(raised.empty()) << raised.front();
      } else {
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_TRUE(Prints(raised[0])) << ::testing::PrintToString(raised[0]);
        if (*c.shown != '\0') {
          EXPECT_NE(raised[0].find(c.shown), std::string::npos) << raised[0];
        }
      }
      EXPECT_FALSE(reached.load()) << "the cut name was used";
      EXPECT_NE(socket->State(), net::wsListening);
      if (c.lookup && handler) {  // a raise ends the lookup before its answer
        EXPECT_EQ(lookups, std::vector<int>{WSAEINVAL});
        EXPECT_EQ(socket->DnsResult(), "");
      } else {
        EXPECT_TRUE(lookups.empty());
      }
      socket->Free();
    }
  }
}

// A UDP listener's multicast group that is no address ("239.1.1.300", a word) is one failure of Listen, told
// with the group's text, before a socket is made: it never joins the all-ones address that inet_addr reads such a
// text as. With OnError once and nothing raised; without, once raised.
TEST(SocketHostNames, AMulticastGroupThatIsNoAddressFailsTheListenOnce) {
  for (const char* group : {"239.1.1.300", "no-such-group.invalid"}) {
    for (const bool handler : {true, false}) {
      SCOPED_TRACE(std::string(group) + (handler ? ", OnError" : ", no handler"));
      auto* socket = new net::TNetSocket(nullptr);
      int errors = 0;
      std::vector<std::string> raised;
      if (handler) socket->OnError = [&](fw::TObject*) { ++errors; };
      socket->SetProto("udp");
      socket->SetAddr("0.0.0.0");
      socket->SetPort("0");
      socket->SetMultiCast(true);
      socket->SetMultiCastAddrStr(group);
      try {
        socket->Listen();
      } catch (const net::ESocketException& e) {
        raised.push_back(e.Message());
      }
      PumpFor(100);
      if (handler) {
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(raised.empty()) << raised.front();
      } else {
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_NE(raised[0].find(std::string("'") + group + "'"), std::string::npos) << raised[0];
      }
      EXPECT_EQ(socket->State(), net::wsClosed);
      socket->Free();
    }
  }
}

}  // namespace
}  // namespace net_test
