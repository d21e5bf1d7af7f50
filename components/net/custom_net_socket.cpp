// TCustomNetSocket: construction, properties, errors, the hidden window's messages and the FD handlers.
#include "components/net/custom_net_socket.h"

#include <cstdio>

#include "components/net/winsock_binding.h"
#include "components/net/winsock_errors.h"
#include "framework/forms/application.h"
#include "framework/rtl/textutils.h"

namespace net {

// The window comes first and the count last: no OnError can be assigned yet, so a failed window
// throws out of here before this socket has been counted.
TCustomNetSocket::TCustomNetSocket(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), dnsResultList_(std::make_unique<fw::TStringList>()) {
  AllocateSocketHWnd();
  TCustomNetSocket::AssignDefaultValue();
  IncrementSocketCount();
}

// Does the teardown only if BeforeDestruction has not run. Virtual calls made from here no longer
// reach overrides in derived classes, whereas from BeforeDestruction they still do.
TCustomNetSocket::~TCustomNetSocket() {
  if (!destroyed_) {
    fw::TComponent::Destroying();
    Destroy();
  }
}

void TCustomNetSocket::BeforeDestruction() {
  fw::TComponent::BeforeDestruction();
  Destroy();
}

// Runs its body once; the flag is set first so that a nested call returns at once. Failures of the
// lookup cancellation and of Close are swallowed, because the steps after them must still run.
void TCustomNetSocket::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  try {
    CancelDnsLookup();
  } catch (...) {
  }
  if (state_ != wsClosed) {
    try {
      Close();
    } catch (...) {
    }
  }
  // Catches a handle that is still open, for instance because Close threw part way.
  if (socket_ != INVALID_SOCKET) CloseSocketHandle();
  // Winsock is unloaded with the last counted socket, so this has to follow the closing of the
  // handle.
  if (DecrementSocketCount() < 1) UnloadWinsock();
  DeleteSendQueue();
  DeallocateSocketHWnd();
  // A window class can be unregistered only when no window of it is left, so this follows the
  // destruction of the window.
  if (SocketCount() < 1) UnregisterSocketWindowClass();
}

// Returns the object to its unconnected defaults. The address and port texts stay, but their
// assigned flags are cleared, so the setters accept even the same text again. The handle is only
// forgotten here, so an open socket must be closed before this call.
void TCustomNetSocket::AssignDefaultValue() {
  remoteAddr_ = sockaddr_in{};
  remoteAddr_.sin_family = AF_INET;
  addrFamily_ = AF_INET;
  portAssigned_ = false;
  portResolved_ = false;
  addrAssigned_ = false;
  addrResolved_ = false;
  localPortResolved_ = false;
  protoAssigned_ = true;
  protoResolved_ = false;
  protocol_ = IPPROTO_TCP;
  protoStr_ = "tcp";
  socketType_ = SOCK_STREAM;
  localPortStr_ = "0";
  localAddr_ = "0.0.0.0";
  lingerOnOff_ = wsLingerOn;
  lingerTimeout_ = 0;
  socket_ = INVALID_SOCKET;
  selectMask_ = 0;
  // Fires OnChangeState if the state was another one; by now socket_ is already invalid.
  ChangeState(wsClosed);
  {
    // Bytes a close left in the queue were never handed to Winsock: they do not count as sent.
    ScopedUnitLock guard(SendQueueLock());
    allSent_ = bufferedByteCount_ == 0;
  }
  paused_ = false;
  readCount_ = 0;
  closeInvoked_ = false;
  flushTimeout_ = 60;
}

// --- window ---

void TCustomNetSocket::AllocateSocketHWnd() {
  window_ = CreateSocketWindow(this);
  // Windows delivers a window's messages to the thread that created it; ThreadDetach compares
  // against this id.
  creatingThread_ = GetCurrentThreadId();
  if (window_ == nullptr) RaiseException("Cannot create a hidden window for TNetSocket");
}

// Does nothing without a window, so destroying a socket that is detached from its thread works.
void TCustomNetSocket::DeallocateSocketHWnd() {
  if (window_ == nullptr) return;
  DestroySocketWindow(window_);
  window_ = nullptr;
}

void TCustomNetSocket::ThreadAttach() {
  if (window_ != nullptr) {
    RaiseException("Cannot attach when not detached");
    return;
  }
  AllocateSocketHWnd();
  // Points the notifications of an open socket at the new window, with the same event mask as
  // before.
  if (socket_ != INVALID_SOCKET) ws::WSAAsyncSelect(socket_, window_, WM_ASYNCSELECT, selectMask_);
}

void TCustomNetSocket::ThreadDetach() {
  // A window can be destroyed only by the thread that created it.
  if (GetCurrentThreadId() != creatingThread_) {
    RaiseException("Cannot detach from other thread");
    return;
  }
  // A zero mask cancels the notifications while the window they go to still exists.
  if (socket_ != INVALID_SOCKET) ws::WSAAsyncSelect(socket_, window_, 0, 0);
  DeallocateSocketHWnd();
}

// Handles what is waiting and returns without blocking. The application's own pump is used unless
// the socket is marked multithreaded or there is no application; then the calling thread's queue
// is drained here, for all its windows.
void TCustomNetSocket::MessagePump() {
  if (!multiThreaded_ && fw::Application != nullptr) {
    fw::Application->ProcessMessages();
    return;
  }
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The quit message has been taken off the queue, so this flag is what remains of it.
      terminated_ = true;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Keeps framework exceptions from leaving through the window procedure and hands them to
// HandleBgException. The message is a local copy, so its result can still be returned after
// WndProc has freed the object.
LRESULT TCustomNetSocket::SocketWindowMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  fw::TMessage message{Msg, WParam, LParam, 0};
  try {
    WndProc(message);
  } catch (fw::Exception& E) {
    HandleBgException(E);
  }
  return message.Result;
}

void TCustomNetSocket::WndProc(fw::TMessage& MsgRec) {
  switch (MsgRec.Msg) {
    case WM_ASYNCSELECT:
      HandleSocketNotification(MsgRec);
      break;
    case WM_ASYNCGETHOSTBYNAME:
      HandleLookupReply(MsgRec);
      break;
    case WM_ASYNCGETHOSTBYADDR:
      HandleReverseLookupReply(MsgRec);
      break;
    case WM_CLOSE_DELAYED:
      Close();
      break;
    case WM_NETSOCKET_RELEASE:
      Free();  // nothing of this object may be touched after this
      break;
    case WM_NETSOCKET_TEST_EXCEPTION:
      throw ESocketException("Test exception in NetSocket");
    default:
      MsgRec.Result = DefWindowProcA(window_, MsgRec.Msg, MsgRec.WParam, MsgRec.LParam);
      break;
  }
}

void TCustomNetSocket::HandleSocketNotification(fw::TMessage& MsgRec) {
  // Winsock packs the event into the low word and the error into the high word: 0x274D0010 is
  // FD_CONNECT (0x10) with error 10061, connection refused.
  const WORD events = LOWORD(MsgRec.LParam);
  const WORD error = HIWORD(MsgRec.LParam);
  // Logged before the check for stale notifications, so the ignored ones appear in the log too.
  if (CheckLogOptions(loWsockDump)) {
    std::string text = "AsyncSelect CtrlSocket" + std::to_string(MsgRec.WParam) + ", " + std::to_string(events);
    if (events & FD_CONNECT) text += " FD_CONNECT";
    if (events & FD_READ) text += " FD_READ";
    if (events & FD_WRITE) text += " FD_WRITE";
    if (events & FD_CLOSE) text += " FD_CLOSE";
    if (events & FD_ACCEPT) text += " FD_ACCEPT";
    LogText(loProtSpecDump, text);
  }
  // A notification for another socket, for none, or for one that has closed since it was posted is stale:
  // a closed session reports nothing more.
  const auto target = static_cast<SOCKET>(MsgRec.WParam);
  // While paused, a notification is dropped here, not kept for later.
  if (target == INVALID_SOCKET || target != socket_ || state_ == wsClosed || paused_) return;
  // Connect is handled first and close last, so data is delivered between the two session events.
  if (events & FD_CONNECT) HandleFdConnect(error);
  if (events & FD_READ) HandleFdRead(error);
  if (events & FD_WRITE) HandleFdWrite(error);
  if (events & FD_ACCEPT) HandleFdAccept(error);
  if (events & FD_CLOSE) HandleFdClose(error);
}

// --- FD handlers ---

void TCustomNetSocket::HandleFdConnect(std::uint16_t Error) {
  // HandleFdRead may already have announced the connection; returning here keeps
  // OnSessionConnected from firing twice.
  if (state_ == wsConnected) return;
  ChangeState(wsConnected);
  SessionConnectedHook(Error);
  // A failed connect also passes through wsConnected and reports its error to the handler first.
  // The state is tested again because that handler may have closed the socket.
  if (Error != 0 && state_ != wsClosed) Close();
}

// Data can be reported before the connect notification. The session is then announced from here,
// ahead of its first data.
void TCustomNetSocket::HandleFdRead(std::uint16_t Error) {
  if (state_ != wsConnected) {
    ChangeState(wsConnected);
    SessionConnectedHook(Error);
  }
  ReceiveLoop(Error, componentOptions_);
}

// Winsock can take data again, so the queue is drained first and OnDataSent follows only if
// nothing is left. With an empty queue, as right after connecting, it fires as well.
void TCustomNetSocket::HandleFdWrite(std::uint16_t Error) {
  TryToSend();
  // A send that failed in there may have ended the session: a closed session reports nothing as sent.
  if (allSent_ && socket_ != INVALID_SOCKET) TriggerDataSent(Error);
}

void TCustomNetSocket::HandleFdAccept(std::uint16_t Error) { TriggerSessionAvailable(Error); }

void TCustomNetSocket::HandleFdClose(std::uint16_t Error) {
  if (state_ == wsConnecting || socket_ == INVALID_SOCKET) return;
  // The peer may have closed with data still unread, and no further read notification can be
  // relied on. The no-loop option is therefore taken out for this last pass.
  ReceiveLoop(0, componentOptions_ - TNetSocketOptions{wsoNoReceiveLoop});
  // SocketError sets the same flag, so OnSessionClosed fires once per session whichever of the two
  // sees the end first.
  if (!closeInvoked_) {
    closeInvoked_ = true;
    TriggerSessionClosed(Error);
  }
  if (state_ != wsClosed) Close();
}

// Changes the state without firing OnSessionConnected.
void TCustomNetSocket::MarkConnected() { ChangeState(wsConnected); }

// --- triggers ---

void TCustomNetSocket::ChangeState(TSocketState NewState) {
  // The new state is stored before the event, so a handler that asks for State() sees it. Setting
  // the current state again fires nothing.
  const TSocketState old = state_;
  state_ = NewState;
  if (old != NewState) TriggerChangeState(old, NewState);
}

// The result tells whether a handler was assigned, not whether it read anything.
bool TCustomNetSocket::TriggerDataAvailable(std::uint16_t Error) {
  if (!OnDataAvailable) return false;
  OnDataAvailable(this, Error);
  return true;
}

void TCustomNetSocket::TriggerSessionAvailable(std::uint16_t Error) {
  if (OnSessionAvailable) OnSessionAvailable(this, Error);
}

// Both the connect and the early read path come through here, so an override can act before
// OnSessionConnected or hold it back.
void TCustomNetSocket::SessionConnectedHook(std::uint16_t Error) { TriggerSessionConnected(Error); }

void TCustomNetSocket::TriggerSessionConnected(std::uint16_t Error) {
  if (OnSessionConnected) OnSessionConnected(this, Error);
}

void TCustomNetSocket::TriggerSessionClosed(std::uint16_t Error) {
  if (OnSessionClosed) OnSessionClosed(this, Error);
}

void TCustomNetSocket::TriggerDataSent(std::uint16_t Error) {
  if (CheckLogOptions(loWsockDump))
    LogText(loWsockDump, LogPrefix() + " TriggerDataSent " + std::to_string(socket_));
  if (OnDataSent) OnDataSent(this, Error);
}

void TCustomNetSocket::TriggerChangeState(TSocketState OldState, TSocketState NewState) {
  if (OnChangeState) OnChangeState(this, OldState, NewState);
}

void TCustomNetSocket::TriggerDnsLookupDone(std::uint16_t Error) {
  if (OnDnsLookupDone) OnDnsLookupDone(this, Error);
}

void TCustomNetSocket::TriggerError() {
  if (OnError) OnError(this);
}

void TCustomNetSocket::TriggerSendData(std::int32_t BytesSent) {
  if (OnSendData) OnSendData(this, BytesSent);
}

// --- errors ---

void TCustomNetSocket::SocketError(const std::string& Operation) {
  // Read before anything else, because closing the handle below can overwrite the thread's last
  // error.
  const int error = ws::WSAGetLastError();
  const std::string line =
      "Error " + std::to_string(error) + " in function " + Operation + "\r\n" + WinsockErrorText(error);
  // These two errors mean the connection is gone: the handle is closed, the session end is
  // reported if it has not been, and the state becomes closed before the error is raised.
  if (error == WSAECONNRESET || error == WSAENOTCONN) {
    CloseSocketHandle();
    if (state_ != wsClosed && !closeInvoked_) {
      closeInvoked_ = true;
      TriggerSessionClosed(static_cast<std::uint16_t>(error));
    }
    ChangeState(wsClosed);
  }
  // Stored before raising so that an OnError handler can read it from LastError().
  lastError_ = error;
  RaiseException(line);
}

// With OnError assigned this returns normally, so callers need their own return after it. The text
// travels only in the exception; the event does not receive it.
void TCustomNetSocket::RaiseException(const std::string& Msg) {
  if (OnError)
    TriggerError();
  else
    throw ESocketException(Msg);
}

void TCustomNetSocket::RaiseExceptionFmt(const std::string& Fmt, std::initializer_list<fw::FormatArg> Args) {
  RaiseException(fw::Format(Fmt, Args));
}

// Aborts the connection unless the handler sets canClose to false. Exceptions from the handler and
// from Abort stop here, since this is called from inside the window procedure.
void TCustomNetSocket::HandleBgException(fw::Exception& E) {
  bool canClose = true;
  if (OnBgException) {
    try {
      OnBgException(this, E, canClose);
    } catch (...) {
    }
  }
  if (canClose) {
    try {
      Abort();
    } catch (...) {
    }
  }
}

// --- logging ---

void TCustomNetSocket::SetKelLogger(TKelLogger* value) {
  if (value == kelLogger_) return;
  // The free notification makes a logger announce its own destruction, so Notification can clear
  // the pointer before it dangles. The old logger is released from that duty first.
  if (kelLogger_ != nullptr) kelLogger_->RemoveFreeNotification(this);
  kelLogger_ = value;
  if (kelLogger_ != nullptr) kelLogger_->FreeNotification(this);
}

void TCustomNetSocket::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TComponent::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == kelLogger_) kelLogger_ = nullptr;
}

// Lets callers skip building a log text nobody wants. Options above 15 are refused before the
// logger's set is asked.
bool TCustomNetSocket::CheckLogOptions(TLogOption LogOption) {
  if (kelLogger_ == nullptr || static_cast<int>(LogOption) > 15) return false;
  return kelLogger_->LogOptions().Contains(LogOption);
}

void TCustomNetSocket::LogText(TLogOption LogOption, const std::string& Text) {
  if (kelLogger_ != nullptr) kelLogger_->WriteLogLine(this, LogOption, Text);
}

std::string TCustomNetSocket::LogPrefix() const {
  char text[24];
  // Writes the object's address in at least eight hex digits, so 0x1A2B3C gives 001A2B3C. Sixteen
  // digits and the terminator still fit the buffer.
  std::snprintf(text, sizeof(text), "%08llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(this)));
  return text;
}

// --- properties ---

void TCustomNetSocket::SetAddr(const std::string& value) {
  if (state_ != wsClosed) {
    RaiseException("Cannot change Addr if not closed");
    return;
  }
  const std::string text = fw::Trim(value);
  // Assigning the same text keeps an address that is already resolved; another text clears
  // addrResolved_ so that it is looked up again. Blank input trims to empty and counts as not
  // assigned.
  if (addrAssigned_ && text == addrStr_) return;
  addrStr_ = text;
  addrAssigned_ = !text.empty();
  addrResolved_ = false;
}

void TCustomNetSocket::SetPort(const std::string& value) {
  if (state_ != wsClosed) {
    RaiseException("Cannot change Port if not closed");
    return;
  }
  const std::string text = fw::Trim(value);
  // Follows the same rule as SetAddr: an unchanged port keeps its resolved number.
  if (portAssigned_ && text == portStr_) return;
  portStr_ = text;
  portAssigned_ = !text.empty();
  portResolved_ = false;
}

void TCustomNetSocket::SetProto(const std::string& value) {
  if (state_ != wsClosed) {
    RaiseException("Cannot change Proto if not closed");
    return;
  }
  const std::string text = fw::Trim(value);
  // "tcp" counts as assigned by default, so setting it again changes nothing.
  if (protoAssigned_ && text == protoStr_) return;
  protoStr_ = text;
  protoAssigned_ = !text.empty();
  protoResolved_ = false;
}

void TCustomNetSocket::SetLocalPort(const std::string& value) {
  if (state_ != wsClosed) {
    RaiseException("Cannot change LocalPort if not closed");
    return;
  }
  // Kept as given, without trimming, and marked unresolved even if the text is the same.
  localPortStr_ = value;
  localPortResolved_ = false;
}

void TCustomNetSocket::SetLocalAddr(const std::string& value) {
  if (state_ != wsClosed) {
    RaiseException("Cannot change LocalAddr if not closed");
    return;
  }
  // Empty text falls back to the wildcard address, meaning any local interface.
  localAddr_ = value.empty() ? "0.0.0.0" : value;
}

std::uint8_t TCustomNetSocket::ReqVerLow() const { return RequestedVersionLow(); }
std::uint8_t TCustomNetSocket::ReqVerHigh() const { return RequestedVersionHigh(); }

// The requested version belongs to the unit and not to this socket, so it can change only until
// Winsock is loaded. Setting the present value is accepted even after that.
void TCustomNetSocket::SetReqVerLow(std::uint8_t value) {
  if (value == RequestedVersionLow()) return;
  if (IsWinsockLoaded()) {
    SocketError("SetReqVerLow: WinSock version can't be changed now");
    return;
  }
  SetRequestedVersionLow(value);
}

void TCustomNetSocket::SetReqVerHigh(std::uint8_t value) {
  if (value == RequestedVersionHigh()) return;
  if (IsWinsockLoaded()) {
    SocketError("SetReqVerHigh: WinSock version can't be changed now");
    return;
  }
  SetRequestedVersionHigh(value);
}

// Translates the stored Winsock flag back into the enumeration. For any other value the normal
// mode is returned if RaiseException comes back.
TSocketSendFlags TCustomNetSocket::SendFlags() {
  if (sendFlags_ == 0) return wsSendNormal;
  if (sendFlags_ == MSG_OOB) return wsSendUrgent;
  RaiseException("Invalid internal SendFlags");
  return wsSendNormal;
}

void TCustomNetSocket::SetSendFlags(TSocketSendFlags value) {
  switch (value) {
    case wsSendNormal:
      sendFlags_ = 0;
      break;
    case wsSendUrgent:
      sendFlags_ = MSG_OOB;
      break;
    default:
      RaiseException("Invalid SendFlags");
      break;
  }
}

std::int32_t TCustomNetSocket::BufferedByteCount() const {
  // Another thread may be queueing data, so the count is read under the queue's lock.
  ScopedUnitLock guard(SendQueueLock());
  return bufferedByteCount_;
}

// Answers with the text "error" instead of an address when not connected, without raising. A
// failing getpeername goes through SocketError, which may close the socket.
std::string TCustomNetSocket::GetPeerAddr() {
  if (state_ != wsConnected) return "error";
  sockaddr_in peer{};
  int length = sizeof(peer);
  if (ws::getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
    SocketError("GetPeerAddr");
    return "error";
  }
  // inet_ntoa returns a buffer that Winsock reuses; the returned string is a copy of it.
  return ws::inet_ntoa(peer.sin_addr);
}

std::string TCustomNetSocket::GetPeerPort() {
  if (state_ != wsConnected) return "error";
  sockaddr_in peer{};
  int length = sizeof(peer);
  if (ws::getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
    SocketError("GetPeerPort");
    return "error";
  }
  // The port arrives in network byte order: port 80 would read as 20480 on a little-endian machine
  // without ntohs.
  return std::to_string(ws::ntohs(peer.sin_port));
}

// Hands back Winsock's own result and raises nothing. The -1 for an unconnected socket is given
// without calling Winsock, so no error code is set for it.
int TCustomNetSocket::GetPeerName(sockaddr_in& Name, int& NameLen) {
  if (state_ != wsConnected) return -1;
  return ws::getpeername(socket_, reinterpret_cast<sockaddr*>(&Name), &NameLen);
}

int TCustomNetSocket::GetSockName(sockaddr_in& Name, int& NameLen) {
  return ws::getsockname(socket_, reinterpret_cast<sockaddr*>(&Name), &NameLen);
}

// Needs a state in which the socket has a local address. Unlike GetPeerAddr, a failed query just
// gives "error" and leaves the socket alone.
std::string TCustomNetSocket::GetBoundAddr() {
  if (state_ != wsBound && state_ != wsConnected && state_ != wsListening) return "error";
  sockaddr_in local{};
  int length = sizeof(local);
  if (ws::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return "error";
  return ws::inet_ntoa(local.sin_addr);
}

// Reports the port really in use, which matters with local port "0", where the system picks one.
std::string TCustomNetSocket::GetBoundPort() {
  if (state_ != wsBound && state_ != wsConnected && state_ != wsListening) return "error";
  sockaddr_in local{};
  int length = sizeof(local);
  if (ws::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return "error";
  return std::to_string(ws::ntohs(local.sin_port));
}

// Asks how many bytes can be read now without taking them. The -1 is seen only when an assigned
// OnError lets SocketError return.
std::int32_t TCustomNetSocket::GetRcvdCount() {
  u_long count = 0;
  if (ws::ioctlsocket(socket_, FIONREAD, &count) == SOCKET_ERROR) {
    SocketError("ioctlSocket");
    return -1;
  }
  return static_cast<std::int32_t>(count);
}

bool TCustomNetSocket::TimerIsSet(const timeval& Tv) { return Tv.tv_sec != 0 || Tv.tv_usec != 0; }

void TCustomNetSocket::TimerClear(timeval& Tv) {
  Tv.tv_sec = 0;
  Tv.tv_usec = 0;
}

// Tests for equality or, with CmpEqual false, for inequality; there is no ordering. For 1 s
// against 2 s, false gives true and true gives false.
bool TCustomNetSocket::TimerCmp(const timeval& Tv1, const timeval& Tv2, bool CmpEqual) {
  const bool equal = Tv1.tv_sec == Tv2.tv_sec && Tv1.tv_usec == Tv2.tv_usec;
  return equal ? CmpEqual : !CmpEqual;
}

}  // namespace net
