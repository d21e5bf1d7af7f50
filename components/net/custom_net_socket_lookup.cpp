// TCustomNetSocket: host name lookups, forward and reverse, and their completion messages.
#include <cstring>

#include "components/net/custom_net_socket.h"
#include "components/net/net_resolve.h"
#include "components/net/winsock_binding.h"

namespace net {

namespace {

// Turns host names into addresses and addresses into names, leaving the answer in dnsResult_ and
// dnsResultList_ and announcing it through TriggerDnsLookupDone. The asynchronous lookups store
// the request's handle in lookupHandle_ and return; Winsock fills lookupBuffer_ and posts a
// message, whose handler matches the handle, copies the results out and fires the event. One
// request is pending at a time, so starting another cancels the one before. Dotted addresses and
// the synchronous reverse lookup are answered within the call itself.
void ListAddresses(const hostent* host, fw::TStrings* list) {
  if (host->h_addr_list == nullptr) return;
  CountedCall counted;
  for (char** entry = host->h_addr_list; *entry != nullptr; ++entry) {
    in_addr address{};
    // Each entry points to the four raw bytes of an address in network order, copied out because
    // the pointer need not be aligned.
    std::memcpy(&address, *entry, sizeof(address));
    list->Add(ws::inet_ntoa(address));
  }
}

// The main name goes first, as an empty entry if there is none, so the aliases always start at
// index 1.
void ListNames(const hostent* host, fw::TStrings* list) {
  list->Add(host->h_name != nullptr ? host->h_name : "");
  if (host->h_aliases == nullptr) return;
  for (char** alias = host->h_aliases; *alias != nullptr; ++alias) list->Add(*alias);
}

}  // namespace

void TCustomNetSocket::DnsLookup(const std::string& HostName) {
  // An embedded NUL would cut the name short where it is passed on as a C string, and a different
  // host would be looked up.
  if (HostName.empty() || HoldsNul(HostName)) {
    RaiseException("DNS lookup: invalid host name.");
    TriggerDnsLookupDone(WSAEINVAL);
    return;
  }
  // Cancelling fires the done event for the old request, so it comes before the results are
  // cleared for the new one.
  if (lookupHandle_ != nullptr) CancelDnsLookup();
  dnsResult_.clear();
  dnsResultList_->Clear();
  if (IsDottedAddress(HostName)) {
    const unsigned long address = ws::inet_addr(HostName.c_str());
    if (address != INADDR_NONE) {
      in_addr dotted{};
      dotted.s_addr = address;
      dnsResult_ = ws::inet_ntoa(dotted);
      dnsResultList_->Add(dnsResult_);
      TriggerDnsLookupDone(0);
      return;
    }
  }
  if (window_ == nullptr) {
    RaiseException("DnsLookup: Window not assigned");
    return;
  }
  // The reply may be handled before the handle below has been stored. HandleLookupReply then keeps
  // it in earlyReply_, and it is replayed once the handle is known; clearing the flag first keeps
  // an older reply from being replayed.
  earlyReplyPending_ = false;
  HANDLE handle = ws::WSAAsyncGetHostByName(window_, WM_ASYNCGETHOSTBYNAME, HostName.c_str(), lookupBuffer_,
                                            sizeof(lookupBuffer_));
  if (handle == nullptr) {
    RaiseExceptionFmt("%s: can't start DNS lookup, error #%d", {HostName, ws::WSAGetLastError()});
    return;
  }
  lookupHandle_ = handle;
  if (earlyReplyPending_) {
    earlyReplyPending_ = false;
    HandleLookupReply(earlyReply_);
  }
}

void TCustomNetSocket::HandleLookupReply(fw::TMessage& MsgRec) {
  if (lookupHandle_ == nullptr) {
    earlyReply_ = MsgRec;
    earlyReplyPending_ = true;
    return;
  }
  // A reply carrying another handle belongs to an earlier request and is ignored.
  if (reinterpret_cast<HANDLE>(MsgRec.WParam) != lookupHandle_) return;
  // Cleared before the event fires, so a handler may start a new lookup without cancelling this
  // finished one.
  lookupHandle_ = nullptr;
  // Winsock puts the error in the high word: an LParam of 0x2AF90000 gives 0x2AF9, which is 11001,
  // host not found.
  const auto error = static_cast<std::uint16_t>(HIWORD(MsgRec.LParam));
  if (error == 0) {
    ListAddresses(reinterpret_cast<const hostent*>(lookupBuffer_), dnsResultList_.get());
    if (dnsResultList_->Count() > 0) dnsResult_ = dnsResultList_->Strings(0);
  }
  TriggerDnsLookupDone(error);
}

// Common start of both reverse lookups. On false the failure has already been reported, event
// included, and the caller just returns.
bool TCustomNetSocket::BeginReverseLookup(const std::string& HostAddr) {
  if (HostAddr.empty() || HostAddr.size() > 256 || HoldsNul(HostAddr)) {
    RaiseException("ReverseDnsLookup: Invalid host name.");
    TriggerDnsLookupDone(WSAEINVAL);
    return false;
  }
  if (lookupHandle_ != nullptr) CancelDnsLookup();
  dnsResult_.clear();
  dnsResultList_->Clear();
  return true;
}

void TCustomNetSocket::ReverseDnsLookup(const std::string& HostAddr) {
  if (!BeginReverseLookup(HostAddr)) return;
  if (window_ == nullptr) {
    RaiseException("ReverseDnsLookup: Window not assigned");
    return;
  }
  const unsigned long address = ws::inet_addr(HostAddr.c_str());
  HANDLE handle = ws::WSAAsyncGetHostByAddr(window_, WM_ASYNCGETHOSTBYADDR, reinterpret_cast<const char*>(&address), 4,
                                            AF_INET, lookupBuffer_, sizeof(lookupBuffer_));
  if (handle == nullptr) {
    RaiseExceptionFmt("%s: can't start DNS lookup, error #%d", {HostAddr, ws::WSAGetLastError()});
    return;
  }
  lookupHandle_ = handle;
}

void TCustomNetSocket::HandleReverseLookupReply(fw::TMessage& MsgRec) {
  if (lookupHandle_ == nullptr || reinterpret_cast<HANDLE>(MsgRec.WParam) != lookupHandle_) return;
  lookupHandle_ = nullptr;
  const auto error = static_cast<std::uint16_t>(HIWORD(MsgRec.LParam));
  if (error == 0) {
    const auto* host = reinterpret_cast<const hostent*>(lookupBuffer_);
    dnsResult_ = host->h_name != nullptr ? host->h_name : "";
    ListNames(host, dnsResultList_.get());
  }
  TriggerDnsLookupDone(error);
}

// Blocks the calling thread until the answer is there and needs no window; the done event fires
// before the method returns.
void TCustomNetSocket::ReverseDnsLookupSync(const std::string& HostAddr) {
  if (!BeginReverseLookup(HostAddr)) return;
  const unsigned long address = ws::inet_addr(HostAddr.c_str());
  const hostent* host = ws::gethostbyaddr(reinterpret_cast<const char*>(&address), 4, AF_INET);
  if (host == nullptr) {
    TriggerDnsLookupDone(static_cast<std::uint16_t>(ws::WSAGetLastError()));
    return;
  }
  dnsResult_ = host->h_name != nullptr ? host->h_name : "";
  ListNames(host, dnsResultList_.get());
  TriggerDnsLookupDone(0);
}

// Forgets the pending request whether or not Winsock could cancel it. A successful cancel is
// announced as WSAEINTR, except while the object is being destroyed.
void TCustomNetSocket::CancelDnsLookup() {
  if (lookupHandle_ == nullptr) return;
  if (ws::WSACancelAsyncRequest(lookupHandle_) != 0) {
    lookupHandle_ = nullptr;
    SocketError("WSACancelAsyncRequest");
    return;
  }
  lookupHandle_ = nullptr;
  if (!IsDestroying()) TriggerDnsLookupDone(WSAEINTR);
}

}  // namespace net
