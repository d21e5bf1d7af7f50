/*
 * Checks the Winsock helpers through their public calls: error texts, address and number parsing,
 * name resolution, and the loading and unloading of the library. Failing resolver calls run
 * through a helper that turns the exception into its message, compared in full or, where a system
 * error number follows, by its beginning. The load state and the socket count outlive a single
 * test, so the two binding tests free the sockets they create, and the first of them forces an
 * unload before it starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/net/net_resolve.h"
#include "components/net/net_socket.h"
#include "components/net/winsock_binding.h"
#include "components/net/winsock_errors.h"

namespace {

// Catches just the socket exception; another type escapes and fails the calling test. A call that
// does not throw yields a marker text, so a missing error shows up as a readable mismatch.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const net::ESocketException& E) {
    return E.Message();
  }
  return "(no exception)";
}

// 10072 lies between listed codes and -1 below them; both must fall back to the same text.
TEST(WinsockErrorText, TableAndUnknownCodes) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "No Error"},
      {10004, "Interrupted system call"},
      {10035, "Operation would block"},
      {10047, "Address family not supported by protocol family"},
      {10057, "Socket is not connected"},
      {10059, "Too many references: can't splice"},
      {10093, "WinSock not initialized"},
      {11004, "No Data"},
      {10072, "Not a WinSock error"},
      {-1, "Not a WinSock error"},
  };
  for (const auto& c : cases) EXPECT_EQ(net::WinsockErrorText(c.code), c.text) << c.code;
}

// Blanks around the address are ignored, and there must be four non-empty parts of at most 255. A
// letter directly after the last digits passes, but text after a blank does not.
TEST(DottedAddress, Rules) {
  const struct {
    const char* text;
    bool dotted;
  } cases[] = {
      {"127.0.0.1", true},
      {"  10.1.2.3", true},
      {"10.1.2.3   ", true},
      {"255.255.255.255", true},
      {"1.2.3", false},
      {"1.2.3.4.5", false},
      {"1.2.3.256", false},
      {"256.1.1.1", false},
      {".1.2.3", false},
      {"1..2.3", false},
      {"1.2.3.", false},
      {"1.2.3.4 x", false},
      {"1.2.3.4x", true},
      {"localhost", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(net::IsDottedAddress(c.text), c.dotted) << '"' << c.text << '"';
}

TEST(ParseUnsigned, DigitsUpToTheFirstOther) {
  // Leading blanks are skipped and reading stops at the first non-digit, so "  80abc" gives 80. A
  // minus sign is a non-digit too, and no digits at all gives 0, the same as a real zero.
  EXPECT_EQ(net::ParseUnsigned("  80abc"), 80u);
  EXPECT_EQ(net::ParseUnsigned("x1"), 0u);
  EXPECT_EQ(net::ParseUnsigned("-5"), 0u);
  EXPECT_EQ(net::ParseUnsigned(""), 0u);
}

TEST(ResolveHost, DottedNamesAndErrors) {
  // The address is in network byte order: on a little-endian machine 127 is the lowest byte (0x7F)
  // and the final 1 the highest (0x01000000).
  EXPECT_EQ(net::NetSocketResolveHost("127.0.0.1"), 0x0100007Fu);
  EXPECT_EQ(net::NetSocketResolveHost(" 127.0.0.1 "), 0x0100007Fu);
  // This valid address has the same bits as inet_addr's failure value, so the result alone cannot
  // decide whether the conversion failed.
  EXPECT_EQ(net::NetSocketResolveHost("255.255.255.255"), 0xFFFFFFFFu);
  EXPECT_EQ(net::NetSocketResolveHost("localhost"), 0x0100007Fu);

  EXPECT_EQ(ErrorOf([] { net::NetSocketResolveHost(""); }), "NetSocketResolveHost: '' Invalid Hostname.");
  const std::string longName(257, 'a');
  EXPECT_EQ(ErrorOf([&] { net::NetSocketResolveHost(longName); }),
            "NetSocketResolveHost: '" + longName + "' Invalid Hostname.");
  // Dotted by the text rules but not an address inet_addr takes.
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolveHost("1.2.3.4x"); }),
            "NetSocketResolveHost: '1.2.3.4x' Invalid IP address.");
}

TEST(ResolvePort, NumbersServiceNamesAndErrors) {
  EXPECT_EQ(net::NetSocketResolvePort("8080", "tcp"), 8080);
  EXPECT_EQ(net::NetSocketResolvePort("80abc", "tcp"), 80);
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolvePort("", "tcp"); }), "NetSocketResolvePort: Invalid Port.");
  // Thirty-two characters is too long for the port and, below, for the protocol; both give the
  // same message as an empty text.
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolvePort(std::string(32, '1'), "tcp"); }),
            "NetSocketResolvePort: Invalid Port.");
  // The protocol is checked even though a numeric port needs no service lookup.
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolvePort("80", ""); }), "NetSocketResolvePort: Invalid Proto.");
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolvePort("80", std::string(32, 't')); }),
            "NetSocketResolvePort: Invalid Proto.");
  // rfind with position 0 returns 0 only when the message begins with this text; the error number
  // after it is left open.
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolvePort("no-such-service", "tcp"); })
                .rfind("NetSocketResolvePort: Cannot convert port 'no-such-service', Error #", 0),
            0u);
}

TEST(ResolveProto, NamesNumbersAndErrors) {
  EXPECT_EQ(net::NetSocketResolveProto("tcp"), 6);
  EXPECT_EQ(net::NetSocketResolveProto(" UDP "), 17);
  EXPECT_EQ(net::NetSocketResolveProto("RAW"), 255);
  EXPECT_EQ(net::NetSocketResolveProto("17x"), 17);
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolveProto(""); }), "NetSocketResolveProto: Invalid Protocol.");
  EXPECT_EQ(ErrorOf([] { net::NetSocketResolveProto("no-such-protocol"); })
                .rfind("NetSocketResolveProto: Cannot convert protocol 'no-such-protocol', Error #", 0),
            0u);
}

TEST(WinsockBinding, LoadsOnFirstUseUnloadsAfterTheLastSocketAndLoadsAgain) {
  ASSERT_EQ(net::SocketCount(), 0);
  // Name lookups in other tests can load Winsock without a socket, so the unloaded state is forced
  // here.
  net::UnloadWinsock();
  ASSERT_FALSE(net::IsWinsockLoaded());

  auto* first = new net::TNetSocket(nullptr);
  EXPECT_FALSE(net::IsWinsockLoaded()) << "a socket alone does not load Winsock";
  first->DnsLookup("127.0.0.1");
  EXPECT_TRUE(net::IsWinsockLoaded());
  // MAKEWORD puts the major version in the low byte, so 1.1 is 0x0101.
  EXPECT_EQ(net::WinsockData().wVersion, MAKEWORD(1, 1));

  auto* second = new net::TNetSocket(nullptr);
  first->Free();
  EXPECT_TRUE(net::IsWinsockLoaded()) << "another socket still lives";
  second->Free();
  EXPECT_FALSE(net::IsWinsockLoaded());
  EXPECT_EQ(net::SocketCount(), 0);

  auto* third = new net::TNetSocket(nullptr);
  third->DnsLookup("10.0.0.1");
  EXPECT_TRUE(net::IsWinsockLoaded());
  EXPECT_EQ(third->DnsResult(), "10.0.0.1");
  third->Free();
  EXPECT_FALSE(net::IsWinsockLoaded());
}

TEST(WinsockBinding, RequestedVersionIsRefusedOnceLoaded) {
  auto* socket = new net::TNetSocket(nullptr);
  int errors = 0;
  socket->OnError = [&](fw::TObject*) { ++errors; };
  socket->DnsLookup("127.0.0.1");
  ASSERT_TRUE(net::IsWinsockLoaded());
  // The refusal arrives through OnError, not as an exception, and the requested version stays 1.
  socket->SetReqVerHigh(2);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(socket->ReqVerHigh(), 1);
  socket->SetReqVerHigh(1);  // unchanged: nothing to refuse
  EXPECT_EQ(errors, 1);
  socket->Free();
}

}  // namespace
