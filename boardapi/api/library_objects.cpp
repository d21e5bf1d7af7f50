// The library's objects, in one place so that they are built at load in this order and destroyed at unload
// in the reverse order: the USB layer's state, the API log, the session list, the library object. The order of
// objects defined in different sources is the compiler's and the linker's to choose, so every object with a
// destructor is defined here: the sessions close their boards through the USB layer's system calls, whose
// modules the layer's state lets go when it is destroyed, so it must outlive them.
#include "boardapi/api/app.h"
#include "boardapi/api/session.h"
#include "boardapi/api/unload_guard.h"
#include "boardapi/hid/hid_state.h"
#include "boardapi/log/api_log.h"

HidLayerState g_hid{};
CLog theLog;

namespace {
UnloadGuard<SessionList> sessionList;
UnloadGuard<CventrixAPIApp> application;
}  // namespace

SessionList& Sessions() { return sessionList.Get(); }

CventrixAPIApp& theApp = application.Get();
