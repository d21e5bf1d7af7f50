// TCustomNetSocket: connecting, listening, accepting, adopting a socket and closing.
#include "components/net/custom_net_socket.h"
#include "components/net/net_resolve.h"
#include "components/net/winsock_binding.h"
#include "framework/rtl/clock.h"
#include "framework/rtl/textutils.h"

namespace net {

namespace {

// Drives a socket through its states by way of ChangeState: opening and connecting, binding and
// listening, adopting a handle, and closing. Connect and Listen first check the assigned settings,
// then turn texts into numbers, and only then create the handle, so a bad name fails with nothing
// open. Afterwards WSAAsyncSelect has Winsock post events to window_, with the wanted events kept
// in selectMask_ for Resume. Close and Abort both end in InternalClose, which releases the handle,
// moves the state to wsClosed and reports the end of the session.
constexpr int kIpMulticastIf = 2;
constexpr int kIpMulticastTtl = 3;
constexpr int kIpAddMembership = 5;
constexpr DWORD kSioRcvAll = 0x98000001;
constexpr DWORD kSioKeepAliveVals = 0x98000004;
// How long a close keeps retrying a closesocket that would block before it closes abortively.
constexpr std::uint32_t kCloseRetryMs = 1000;

int SocketTypeOf(int protocol) {
  if (protocol == IPPROTO_TCP) return SOCK_STREAM;
  if (protocol == IPPROTO_UDP) return SOCK_DGRAM;
  return SOCK_RAW;
}

}  // namespace

void TCustomNetSocket::ReadBufferSizes() {
  CountedCall counted;
  int length = sizeof(socketSndBufSize_);
  if (ws::getsockopt(socket_, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<char*>(&socketSndBufSize_), &length) != 0)
    SocketError("getsockopt(SO_SNDBUF)");
  // getsockopt writes the size it used back into length, so it is set afresh before the second
  // call.
  length = sizeof(socketRcvBufSize_);
  if (ws::getsockopt(socket_, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<char*>(&socketRcvBufSize_), &length) != 0)
    SocketError("getsockopt(SO_RCVBUF)");
}

// Needs an open handle unless the option is wsLingerNoSet, which leaves Winsock's own default
// alone.
void TCustomNetSocket::SetLingerOption() {
  if (lingerOnOff_ == wsLingerNoSet) return;
  if (socket_ == INVALID_SOCKET) {
    RaiseException("Cannot set linger option at this time");
    return;
  }
  linger value{};
  value.l_onoff = static_cast<u_short>(lingerOnOff_ == wsLingerOn ? 1 : 0);
  value.l_linger = static_cast<u_short>(lingerTimeout_);
  if (ws::setsockopt(socket_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&value), sizeof(value)) != 0)
    SocketError("setsockopt(SO_LINGER)");
}

void TCustomNetSocket::SetKeepAliveOption() {
  if (keepAliveOnOff_ == wsKeepAliveOff) return;
  const int on = 1;
  if (ws::setsockopt(socket_, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<const char*>(&on), sizeof(on)) != 0) {
    SocketError("setsockopt(SO_KEEPALIVE)");
    return;
  }
  // Plain keep-alive stops here with the system's timings; only the custom setting goes on to send
  // its own time and interval, both in milliseconds.
  if (keepAliveOnOff_ != wsKeepAliveOnCustom) return;
  // The field order is the layout SIO_KEEPALIVE_VALS expects: switch, idle time, then interval
  // between probes.
  struct {
    u_long onoff;
    u_long time;
    u_long interval;
  } values{1, keepAliveTime_, keepAliveInterval_};
  DWORD returned = 0;
  CountedCall counted;
  if (ws::WSAIoctl(socket_, kSioKeepAliveVals, &values, sizeof(values), nullptr, 0, &returned, nullptr, nullptr) != 0)
    SocketError("NetSocket_WSAIoctl(SIO_KEEPALIVE_VALS)");
}

void TCustomNetSocket::BindSocket() {
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = ws::htons(localPortNum_);
  local.sin_addr.s_addr = localAddrNum_;
  if (ws::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
    RaiseExceptionFmt("winsock.bind failed, error #%d", {ws::WSAGetLastError()});
    return;
  }
  // Binding to port 0 lets the system pick a free port, so the address is read back. If 0 was
  // asked for and the system chose 50000, localPortNum_ becomes 50000 and localPortStr_ "50000".
  int length = sizeof(local);
  if (ws::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    RaiseExceptionFmt("winsock.getsockname failed, error #%d", {ws::WSAGetLastError()});
    return;
  }
  localPortNum_ = ws::ntohs(local.sin_port);
  localPortStr_ = std::to_string(localPortNum_);
}

// Looks up only the parts whose flag is still unset, so a changed text takes effect only once its
// flag has been cleared. Each flag is set after its lookup returns: if the host lookup throws, the
// port stays resolved and a retry goes straight to the host. Connect and Listen catch what is
// thrown here.
void TCustomNetSocket::ResolveRemote(bool WithLocalPort) {
  if (!portResolved_) {
    portNum_ = NetSocketResolvePort(portStr_, protoStr_);
    remoteAddr_.sin_port = ws::htons(portNum_);
    portResolved_ = true;
  }
  if (WithLocalPort && !localPortResolved_) {
    localPortNum_ = NetSocketResolvePort(localPortStr_, protoStr_);
    localPortResolved_ = true;
  }
  if (!addrResolved_) {
    remoteAddr_.sin_addr.s_addr = NetSocketResolveHost(addrStr_);
    addrResolved_ = true;
  }
}

void TCustomNetSocket::Connect() {
  // A handle counts as in use only while the state is something other than wsClosed.
  if (socket_ != INVALID_SOCKET && state_ != wsClosed) {
    RaiseException("Connect: Socket already in use");
    return;
  }
  if (!portAssigned_) {
    RaiseException("Connect: No Port Specified");
    return;
  }
  if (!addrAssigned_) {
    RaiseException("Connect: No IP Address Specified");
    return;
  }
  if (!protoAssigned_) {
    RaiseException("Connect: No Protocol Specified");
    return;
  }
  try {
    if (!protoResolved_) {
      protocol_ = NetSocketResolveProto(protoStr_);
      socketType_ = SocketTypeOf(protocol_);
      protoResolved_ = true;
    }
    ResolveRemote(true);
    // Before a socket is made: a local address that names no host is one failure of Connect, told as the
    // others are, with nothing left open.
    localAddrNum_ = NetSocketResolveHost(localAddr_);
  } catch (const fw::Exception& E) {
    RaiseException("connect: " + E.Message());
    return;
  }

  // Bytes still queued from an earlier session must not go out on the new connection.
  DeleteSendQueue();
  socket_ = ws::socket(AF_INET, socketType_, protocol_);
  if (socket_ == INVALID_SOCKET) {
    SocketError("Connect (socket)");
    return;
  }
  ReadBufferSizes();
  ChangeState(wsOpened);
  // ChangeState can run a handler, which may have closed the socket or moved it on; setting up
  // must not continue on it then. No Winsock call has failed at this point, so an error code is
  // set by hand for the report.
  if (state_ != wsOpened) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("Connect (Invalid operation in OnChangeState)");
    return;
  }

  if (socketType_ == SOCK_DGRAM) {
    BindSocket();
    if (multiCast_) {
      // A multicast TTL of 1 is already the Winsock default, so only other values need the call.
      if (multiCastIpTTL_ != 1) {
        const int ttl = multiCastIpTTL_;
        if (ws::setsockopt(socket_, IPPROTO_IP, kIpMulticastTtl, reinterpret_cast<const char*>(&ttl), sizeof(ttl)) !=
            0) {
          SocketError("setsockopt(IP_MULTICAST_TTL)");
          return;
        }
      }
      if (localAddr_ != "0.0.0.0") {
        in_addr local{};
        local.s_addr = localAddrNum_;
        if (ws::setsockopt(socket_, IPPROTO_IP, kIpMulticastIf, reinterpret_cast<const char*>(&local), sizeof(local)) !=
            0) {
          SocketError("setsockopt(IP_MULTICAST_IF)");
          return;
        }
      }
    }
    if (remoteAddr_.sin_addr.s_addr == INADDR_BROADCAST) {
      const int on = 1;
      if (ws::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof(on)) != 0) {
        SocketError("setsockopt(SO_BROADCAST)");
        return;
      }
    }
  } else {
    // Any non-zero value switches a boolean socket option on; -1 simply has all bits set.
    const int allOnes = -1;
    if (ws::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&allOnes), sizeof(allOnes)) !=
        0) {
      SocketError("setsockopt(SO_REUSEADDR)");
      return;
    }
    if (componentOptions_.Contains(wsoTcpNoDelay) &&
        ws::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&allOnes), sizeof(allOnes)) !=
            0) {
      SocketError("setsockopt(IPPROTO_TCP, TCP_NODELAY)");
      return;
    }
    SetLingerOption();
    SetKeepAliveOption();
    if (localPortNum_ != 0 || localAddr_ != "0.0.0.0") BindSocket();
  }

  // Registered before connect is called, so that the FD_CONNECT event has a window to go to.
  // WSAAsyncSelect also makes the socket non-blocking, which the connect call below relies on.
  selectMask_ = FD_READ | FD_WRITE | FD_ACCEPT | FD_CONNECT | FD_CLOSE;
  if (ws::WSAAsyncSelect(socket_, window_, WM_ASYNCSELECT, selectMask_) != 0) {
    SocketError("WSAAsyncSelect");
    return;
  }
  // A datagram socket has no handshake to wait for, so it counts as connected at once and the
  // session hook runs inside this call.
  if (socketType_ == SOCK_DGRAM) {
    ChangeState(wsConnected);
    SessionConnectedHook(0);
    return;
  }
  if (CheckLogOptions(loWsockInfo))
    LogText(loWsockInfo, "TNetSocket will connect to " + addrStr_ + ":" + std::to_string(portNum_));
  if (ws::connect(socket_, reinterpret_cast<const sockaddr*>(&remoteAddr_), sizeof(remoteAddr_)) != 0) {
    lastError_ = ws::WSAGetLastError();
    // WSAEWOULDBLOCK is the normal answer of a non-blocking connect: the attempt is under way and
    // its outcome arrives later as FD_CONNECT.
    if (lastError_ != WSAEWOULDBLOCK) {
      SocketError("Connect");
      return;
    }
  }
  ChangeState(wsConnecting);
}

// Gets rid of a handle after a failed setup step and keeps the Winsock error of that step, since
// closing may overwrite it and the callers report it afterwards. InternalClose does nothing for a
// handle whose state is wsClosed, so in that state the handle is closed directly.
void TCustomNetSocket::DropUnopenedSocket() {
  if (socket_ == INVALID_SOCKET) return;
  const int error = ws::WSAGetLastError();
  if (state_ != wsClosed) {
    Close();
  } else {
    CloseSocketHandle();
  }
  ws::WSASetLastError(error);
}

void TCustomNetSocket::CloseSocketHandle() {
  if (socket_ == INVALID_SOCKET) return;
  ws::closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

void TCustomNetSocket::Listen() {
  if (!portAssigned_) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("listen: port not assigned");
    return;
  }
  if (!protoAssigned_) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("listen: protocol not assigned");
    return;
  }
  if (!addrAssigned_) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("listen: address not assigned");
    return;
  }
  try {
    if (!protoResolved_) {
      // Positions count from 1: "raw_icmp" gives the prefix "raw_" and the protocol name "icmp",
      // taken from the fifth character on and at most ten characters long.
      if (fw::SameText(fw::Copy(protoStr_, 1, 4), "raw_")) {
        socketType_ = SOCK_RAW;
        protocol_ = NetSocketResolveProto(fw::Copy(protoStr_, 5, 10));
      } else {
        protocol_ = NetSocketResolveProto(protoStr_);
        socketType_ = protocol_ == IPPROTO_UDP ? SOCK_DGRAM : SOCK_STREAM;
      }
      protoResolved_ = true;
    }
    // When listening, remoteAddr_ holds the address and port to bind to, so the separate local
    // port is not needed.
    ResolveRemote(false);
    // The group joined is an address like any other: a text that is none fails here, before a socket is made,
    // rather than joining the all-ones address.
    if (multiCast_ && socketType_ == SOCK_DGRAM) multiCastGroup_ = NetSocketResolveHost(multiCastAddrStr_);
  } catch (const fw::Exception& E) {
    RaiseException("listen: " + E.Message());
    return;
  }

  DeleteSendQueue();
  socket_ = ws::socket(AF_INET, socketType_, protocol_);
  if (socket_ == INVALID_SOCKET) {
    SocketError("socket");
    return;
  }
  // Until it is bound the socket is still "closed": a failure below must not leave its handle behind.
  if (socketType_ == SOCK_DGRAM && reuseAddr_) {
    const int allOnes = -1;
    if (ws::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&allOnes), sizeof(allOnes)) !=
        0) {
      DropUnopenedSocket();
      SocketError("setsockopt(SO_REUSEADDR)");
      return;
    }
  }
  if (ws::bind(socket_, reinterpret_cast<const sockaddr*>(&remoteAddr_), sizeof(remoteAddr_)) != 0) {
    DropUnopenedSocket();
    SocketError("Bind");
    return;
  }
  // From here on the state is no longer wsClosed, so an ordinary Close can release the handle.
  ChangeState(wsBound);

  switch (socketType_) {
    case SOCK_STREAM:
      if (ws::listen(socket_, listenBacklog_) != 0) {
        SocketError("Listen");
        return;
      }
      ChangeState(wsListening);
      break;
    case SOCK_DGRAM:
    case SOCK_RAW:
      if (socketType_ == SOCK_DGRAM && multiCast_) {
        // Same layout as ip_mreq: the group address first, then the interface that joins it.
        struct {
          in_addr group;
          in_addr local;
        } membership{};
        membership.group.s_addr = multiCastGroup_;
        membership.local.s_addr = remoteAddr_.sin_addr.s_addr;  // Addr, resolved above
        if (ws::setsockopt(socket_, IPPROTO_IP, kIpAddMembership, reinterpret_cast<const char*>(&membership),
                           sizeof(membership)) != 0) {
          SocketError("setsockopt(IP_ADD_MEMBERSHIP)");
          return;
        }
      }
      if (socketType_ == SOCK_RAW && componentOptions_.Contains(wsoSIO_RCVALL)) {
        u_long on = 1;
        DWORD returned = 0;
        if (ws::WSAIoctl(socket_, kSioRcvAll, &on, sizeof(on), nullptr, 0, &returned, nullptr, nullptr) != 0) {
          // Close makes Winsock calls of its own, so the error is saved first and put back for the
          // report.
          const int error = ws::WSAGetLastError();
          Close();
          ws::WSASetLastError(error);
          SocketError("WSAIoctl(SIO_RCVALL)");
          return;
        }
      }
      // Datagram and raw sockets have no connections to accept, so they pass through wsListening
      // straight to wsConnected and can receive at once.
      ChangeState(wsListening);
      ChangeState(wsConnected);
      SessionConnectedHook(0);
      break;
    default:
      SocketError("Listen: unexpected protocol.");
      return;
  }

  // FD_CONNECT is left out because this socket never dials out. A connection that is already
  // waiting is not lost: Winsock posts FD_ACCEPT for it when the events are registered.
  selectMask_ = FD_READ | FD_WRITE | FD_ACCEPT | FD_CLOSE;
  if (ws::WSAAsyncSelect(socket_, window_, WM_ASYNCSELECT, selectMask_) != 0) SocketError("WSAASyncSelect");
}

// Takes one waiting connection, puts the peer's address in remoteAddr_ and returns the new handle,
// also kept in acceptedSocket_. The listening socket stays open for further calls.
SOCKET TCustomNetSocket::Accept() {
  if (state_ != wsListening) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("not a listening socket");
    return INVALID_SOCKET;
  }
  int length = sizeof(remoteAddr_);
  const SOCKET accepted = ws::accept(socket_, reinterpret_cast<sockaddr*>(&remoteAddr_), &length);
  if (accepted == INVALID_SOCKET) {
    SocketError("Accept");
    return INVALID_SOCKET;
  }
  acceptedSocket_ = accepted;
  return accepted;
}

// Takes over an already connected handle, such as one returned by Accept. A session still open
// here is closed first, without the send shutdown or the session-closed event that InternalClose
// gives.
void TCustomNetSocket::Dup(SOCKET NewSocket) {
  if (NewSocket == 0 || NewSocket == INVALID_SOCKET) {
    ws::WSASetLastError(WSAEINVAL);
    SocketError("Dup");
    return;
  }
  if (state_ != wsClosed) {
    if (ws::closesocket(socket_) != 0) {
      SocketError("Dup (closesocket)");
      return;
    }
    socket_ = INVALID_SOCKET;
    ChangeState(wsClosed);
  }
  socket_ = NewSocket;
  ReadBufferSizes();
  SetLingerOption();
  // The handle is already a connection, so FD_ACCEPT is not asked for. Registering replaces any
  // window and events the handle had before, including those inherited from a listening socket.
  selectMask_ = FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE;
  if (ws::WSAAsyncSelect(socket_, window_, WM_ASYNCSELECT, selectMask_) != 0) {
    SocketError("WSAAsyncSelect");
    return;
  }
  MarkConnected();
}

void TCustomNetSocket::Shutdown(int How) {
  if (CheckLogOptions(loWsockInfo))
    LogText(loWsockInfo,
            LogPrefix() + " TCustomNetSocket.Shutdown " + std::to_string(How) + " " + std::to_string(socket_));
  if (socket_ != INVALID_SOCKET) ws::shutdown(socket_, How);
}

void TCustomNetSocket::Close() { InternalClose(true, 0); }

void TCustomNetSocket::Abort() { InternalAbort(0); }

// Posted rather than called, so a handler can ask for the close and return before it is carried
// out.
void TCustomNetSocket::CloseDelayed() { PostMessageA(window_, WM_CLOSE_DELAYED, 0, 0); }

void TCustomNetSocket::Release() { PostMessageA(window_, WM_NETSOCKET_RELEASE, 0, 0); }

// An event mask of 0 stops the notifications while the connection stays open; arriving data waits
// in Winsock's buffer.
void TCustomNetSocket::Pause() {
  paused_ = true;
  if (socket_ != INVALID_SOCKET) ws::WSAAsyncSelect(socket_, window_, 0, 0);
}

void TCustomNetSocket::Resume() {
  paused_ = false;
  // Registering again makes Winsock post FD_READ for data that arrived during the pause, so it
  // needs no separate check.
  if (socket_ != INVALID_SOCKET) ws::WSAAsyncSelect(socket_, window_, WM_ASYNCSELECT, selectMask_);
}

// Drops unsent data and any pending lookup first, then closes without the SD_SEND shutdown that
// Close performs.
void TCustomNetSocket::InternalAbort(std::uint16_t Error) {
  CancelDnsLookup();
  DeleteSendQueue();
  if (socket_ != INVALID_SOCKET && state_ == wsConnected && socketType_ == SOCK_STREAM) {
    lingerOnOff_ = wsLingerOff;
    SetLingerOption();
  }
  InternalClose(false, Error);
}

void TCustomNetSocket::InternalClose(bool Shut, std::uint16_t Error) {
  // With no handle there is nothing to release; a state left over is only brought back to
  // wsClosed, with no session-closed event.
  if (socket_ == INVALID_SOCKET) {
    if (state_ != wsClosed) {
      ChangeState(wsClosed);
      AssignDefaultValue();
    }
    return;
  }
  if (state_ == wsClosed) return;
  if (Shut) Shutdown(SD_SEND);

  const std::uint32_t giveUpAt = fw::TickCount() + kCloseRetryMs;
  // A non-blocking socket with a linger time can refuse to close with WSAEWOULDBLOCK. It is tried
  // again about every 10 ms, with messages handled in between, until the time is up.
  while (ws::closesocket(socket_) != 0) {
    lastError_ = ws::WSAGetLastError();
    // Winsock itself is already shut down, so no retry can succeed and the socket is treated as
    // closed.
    if (lastError_ == WSANOTINITIALISED) break;
    if (lastError_ != WSAEWOULDBLOCK) {
      socket_ = INVALID_SOCKET;
      SocketError("Disconnect (closesocket)");
      return;
    }
    // The signed difference stays right when the tick counter wraps. Started at 0xFFFFFF00, the
    // limit is 0x2E8; at 0xFFFFFFF0 the difference is -760, so 760 ms remain.
    if (static_cast<std::int32_t>(fw::TickCount() - giveUpAt) >= 0) {
      // Still blocking after the grace period: close abortively and forget the socket.
      linger hard{};
      // Linger on with a time of zero makes closesocket discard unsent data and return without
      // waiting.
      hard.l_onoff = 1;
      hard.l_linger = 0;
      ws::setsockopt(socket_, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof(hard));
      ws::closesocket(socket_);
      break;
    }
    MessagePump();
    fw::SleepMs(10);
  }
  // The handle is cleared before any handler runs, so a Close called from one finds no socket to
  // close again.
  socket_ = INVALID_SOCKET;
  ChangeState(wsClosed);
  // closeInvoked_ keeps the event to one per session and is set before the call, so a nested close
  // cannot repeat it. TryToSend sets it beforehand to report its own error code instead.
  if (!IsDestroying() && !closeInvoked_) {
    closeInvoked_ = true;
    TriggerSessionClosed(Error);
  }
  // The defaults come back only after the handlers have run, and an exception raised while
  // restoring them does not leave this method.
  try {
    AssignDefaultValue();
  } catch (...) {
  }
}

}  // namespace net
