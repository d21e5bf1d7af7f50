/*
 * Wraps the system clipboard in counted opens, so that single calls and longer exchanges use the
 * same code. Each reading or changing method opens through OpenScope, which only raises openCount_
 * when the clipboard is already open. Texts are written through SetAsBytes and SetAsHandle, where
 * Adding empties the old contents once per outermost open, tracked by emptied_.
 */
#include "framework/clipboard/clipboard.h"

#include <algorithm>
#include <cstring>

#include "framework/messaging/utility_window.h"
#include "framework/rtl/clock.h"

namespace fw {

namespace {

// Unlocks a global memory block at the end of a scope.
class GlobalLockScope {
 public:
  explicit GlobalLockScope(HGLOBAL block) : block_(block), data_(GlobalLock(block)) {}
  ~GlobalLockScope() {
    if (data_ != nullptr) GlobalUnlock(block_);
  }
  GlobalLockScope(const GlobalLockScope&) = delete;
  GlobalLockScope& operator=(const GlobalLockScope&) = delete;
  void* Data() const { return data_; }

 private:
  HGLOBAL block_;
  void* data_;
};

// Open and Close around a scope.
class OpenScope {
 public:
  explicit OpenScope(TClipboard& clipboard) : clipboard_(clipboard) { clipboard_.Open(); }
  ~OpenScope() { clipboard_.Close(); }
  OpenScope(const OpenScope&) = delete;
  OpenScope& operator=(const OpenScope&) = delete;

 private:
  TClipboard& clipboard_;
};

// The text of a text format of the open clipboard, "" when it holds none; bounded by its block, in case the
// text lacks its terminating zero.
template <class Char>
std::basic_string<Char> BlockText(UINT format) {
  // The block stays the clipboard's, so it is locked and copied but not freed.
  auto* block = static_cast<HGLOBAL>(GetClipboardData(format));
  if (block == nullptr) return {};
  const GlobalLockScope lock(block);
  if (lock.Data() == nullptr) return {};
  const auto* text = static_cast<const Char*>(lock.Data());
  // Whole characters only: a block of 7 bytes holds at most 3 two-byte ones.
  const auto* end = text + GlobalSize(block) / sizeof(Char);
  return std::basic_string<Char>(text, std::find(text, end, Char{0}));
}

}  // namespace

TClipboard::TClipboard() = default;
TClipboard::~TClipboard() = default;

void TClipboard::Open() {
  if (openCount_ > 0) {
    ++openCount_;
    return;
  }
  // A real window is needed: after an open with a null window, EmptyClipboard leaves no owner and
  // SetClipboardData fails.
  if (!owner_) owner_ = std::make_unique<TUtilityWindow>(nullptr, [](TMessage&) { return false; });
  DWORD error = 0;
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    if (OpenClipboard(owner_->Handle())) {
      openCount_ = 1;
      // Reset only by an outermost open; nested opens return earlier and keep the flag, so a
      // second format does not wipe the first.
      emptied_ = false;
      return;
    }
    error = GetLastError();
    // No pause after the last try: 10 tries have 9 pauses of 10 ms, about 90 ms in all.
    if (attempt < kOpenAttempts) SleepMs(kOpenRetryMs);
  }
  std::string message = "Cannot open clipboard: another program is using it";
  if (error != 0) message += " (" + SysErrorMessage(error) + ")";
  throw EClipboardException(message);
}

void TClipboard::Close() {
  // A Close without an open is ignored, so the count cannot go negative.
  if (openCount_ == 0) return;
  if (--openCount_ == 0) CloseClipboard();
}

void TClipboard::Clear() {
  OpenScope open(*this);
  EmptyClipboard();
  // Spares a later change in the same exchange from emptying again.
  emptied_ = true;
}

void TClipboard::Adding() {
  if (emptied_) return;
  EmptyClipboard();
  emptied_ = true;
}

bool TClipboard::HasFormat(UINT Format) { return IsClipboardFormatAvailable(Format) != FALSE; }

HANDLE TClipboard::GetAsHandle(UINT Format) {
  OpenScope open(*this);
  return GetClipboardData(Format);
}

void TClipboard::SetAsHandle(UINT Format, HANDLE Value) {
  OpenScope open(*this);
  Adding();
  if (SetClipboardData(Format, Value) == nullptr) {
    throw EClipboardException("Cannot put data on the clipboard: " + SysErrorMessage(GetLastError()));
  }
}

std::string TClipboard::AsText() {
  OpenScope open(*this);
  return BlockText<char>(CF_TEXT);
}

// The extra byte is the terminating zero that CF_TEXT requires; "abc" takes 4 bytes.
void TClipboard::SetAsText(const std::string& Value) { SetAsBytes(CF_TEXT, Value.c_str(), Value.size() + 1); }

std::wstring TClipboard::AsUnicodeText() {
  OpenScope open(*this);
  return BlockText<wchar_t>(CF_UNICODETEXT);
}

void TClipboard::SetAsUnicodeText(const std::wstring& Value) {
  SetAsBytes(CF_UNICODETEXT, Value.c_str(), (Value.size() + 1) * sizeof(wchar_t));
}

void TClipboard::SetAsBytes(UINT Format, const void* Data, std::size_t Size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Size);
  if (block == nullptr) throw EOutOfResources("Not enough memory for the clipboard text");
  {
    // The inner scope unlocks the block before it is handed to the clipboard.
    const GlobalLockScope lock(block);
    if (lock.Data() == nullptr) {
      // With no data pointer, the lock's destructor does not touch the freed block.
      GlobalFree(block);
      throw EOutOfResources("Not enough memory for the clipboard text");
    }
    std::memcpy(lock.Data(), Data, Size);
  }
  try {
    SetAsHandle(Format, block);
  } catch (...) {
    // SetAsHandle raised, so the clipboard did not take the block and it is still ours to free.
    // After success it must not be freed here.
    GlobalFree(block);
    throw;
  }
}

UINT TClipboard::RegisterFormat(const std::string& Name) {
  const UINT format = RegisterClipboardFormatA(Name.c_str());
  if (format == 0) throw EClipboardException("Cannot register the clipboard format " + Name);
  return format;
}

TClipboard* Clipboard() {
  // Never destroyed: its hidden window goes with the process.
  static TClipboard* const clipboard = new TClipboard;
  return clipboard;
}

}  // namespace fw
