// The board description: built from the configuration memory under the GlobalLock, published to other
// processes through a named section, and the model bytes of each memory device.
//
// The section is made and filled only by a publisher holding the board's GlobalLock, and the publisher writes
// the model text's four digits last, as one aligned word. A whole description always has a model text ("FFFF"
// for a blank memory), so a reader that finds it empty has met a section whose filling has not finished (or a
// publisher that died before it did): it takes nothing from it and waits for the lock instead, after which the
// copy is whole or the reader reads the memory itself. A reader only opens the section, so no one ever makes
// an empty one.
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "boardapi/board/board_description.h"
#include "boardapi/board/controller.h"
#include "boardapi/board/global_lock.h"
#include "boardapi/board/iic_protocol.h"
#include "boardapi/board/parse_hex.h"
#include "boardapi/board/scoped_iic_mode.h"

namespace {

constexpr char kInfoSectionTag[] = "{B0BA7E7B-3E64-4bf7-ADB8-0B6C9D528DF6}";
constexpr int kDescriptionDevice = 1;

// The model text's four digits: the word a publisher writes last and a reader looks at first.
constexpr size_t kModelWordOffset = offsetof(BoardInfo, model);
static_assert(kModelWordOffset % sizeof(int32_t) == 0, "the model digits are one aligned word of the section");

// A mapped view of the description section, unmapped when it goes.
class InfoView {
 public:
  InfoView(HANDLE section, DWORD access)
      : view_(static_cast<BoardInfo*>(MapViewOfFile(section, access, 0, 0, sizeof(BoardInfo)))) {}
  ~InfoView() {
    if (view_ != nullptr) UnmapViewOfFile(view_);
  }
  InfoView(const InfoView&) = delete;
  InfoView& operator=(const InfoView&) = delete;
  BoardInfo* get() const { return view_; }

 private:
  BoardInfo* view_;
};

std::atomic_ref<int32_t> ModelWord(BoardInfo* view) {
  return std::atomic_ref<int32_t>(*reinterpret_cast<int32_t*>(reinterpret_cast<char*>(view) + kModelWordOffset));
}

// Writes everything but the model digits, then the digits: a reader never sees a model text before the rest.
void WriteDescription(BoardInfo* view, const BoardInfo& info) {
  ModelWord(view).store(0, std::memory_order_release);
  char* to = reinterpret_cast<char*>(view);
  const char* from = reinterpret_cast<const char*>(&info);
  std::memcpy(to, from, kModelWordOffset);
  constexpr size_t kRest = kModelWordOffset + sizeof(int32_t);
  std::memcpy(to + kRest, from + kRest, sizeof(BoardInfo) - kRest);
  int32_t digits = 0;
  std::memcpy(&digits, from + kModelWordOffset, sizeof(digits));
  ModelWord(view).store(digits, std::memory_order_release);
}

// Copies a whole description out of the view; false, leaving `info` alone, while the model text is empty.
bool ReadDescription(BoardInfo* view, BoardInfo& info) {
  const int32_t digits = ModelWord(view).load(std::memory_order_acquire);
  if ((digits & 0xFF) == 0) return false;
  BoardInfo copy;
  std::memcpy(&copy, view, sizeof(copy));
  std::memcpy(reinterpret_cast<char*>(&copy) + kModelWordOffset, &digits, sizeof(digits));
  info = copy;
  return true;
}

HANDLE CreateInfoSection(const std::string& name) {
  return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(BoardInfo), name.c_str());
}

int32_t HexByte(const char* twoDigits) { return static_cast<int32_t>(ParseHex(std::string_view(twoDigits, 2))); }

}  // namespace

void CventrixController::CloseInfoSection() {
  if (infoSection_ != nullptr) CloseHandle(infoSection_);
  infoSection_ = nullptr;
}

bool CventrixController::LoadBoardInfo(bool force) {
  if (!force && (boardInfo_.model[0] != 0 || LoadPublishedInfo())) return true;
  CloseInfoSection();

  board::GlobalLock lock(GetSerialText());
  if (!lock.Held()) return false;  // another holder kept it too long
  // Publishers fill the section under this lock: one that published while this process waited left it whole.
  if (!force && LoadPublishedInfo()) return true;
  bool read = false;
  {
    ScopedIicMode iic(*this);
    read = ReadBoardDescription(
        [this](int address, int count, int32_t* bytes) {
          return MemoryRead(kDescriptionDevice, address, &bytes[0], count > 1 ? &bytes[1] : nullptr,
                            count > 2 ? &bytes[2] : nullptr, count > 3 ? &bytes[3] : nullptr);
        },
        boardInfo_);
  }
  if (!read) return false;
  PublishInfo();
  return true;
}

bool CventrixController::GetBoardInfo(BoardInfo* out) {
  const bool loaded = LoadBoardInfo(false);
  std::memcpy(out, &boardInfo_, sizeof(BoardInfo));
  return loaded;
}

bool CventrixController::PublishInfo() {
  if (infoSection_ != nullptr) return false;
  HANDLE section = CreateInfoSection(ObjectName(kInfoSectionTag));
  if (section == nullptr) return false;
  InfoView view(section, FILE_MAP_ALL_ACCESS);
  if (view.get() == nullptr) {
    CloseHandle(section);
    return false;
  }
  WriteDescription(view.get(), boardInfo_);
  infoSection_ = section;
  return true;
}

bool CventrixController::LoadPublishedInfo() {
  if (infoSection_ != nullptr) return false;
  // Opened, never made: a section made here would be an empty one that others could open.
  HANDLE section = OpenFileMappingA(FILE_MAP_READ, FALSE, ObjectName(kInfoSectionTag).c_str());
  if (section == nullptr) return false;
  bool whole = false;
  {
    InfoView view(section, FILE_MAP_READ);
    whole = view.get() != nullptr && ReadDescription(view.get(), boardInfo_);
  }
  if (!whole) {
    CloseHandle(section);
    return false;
  }
  infoSection_ = section;
  return true;
}

bool CventrixController::ReadModel(int device, bool force, int32_t* first, int32_t* second) {
  if (device == kDescriptionDevice && LoadBoardInfo(force)) {
    *first = HexByte(&boardInfo_.model[0]);
    *second = HexByte(&boardInfo_.model[2]);
    return true;
  }
  if (device < 1 || device > kMemoryDevices) return false;
  std::array<int32_t, 2>& cached = modelCache_[device];
  if (force || (cached[0] == -1 && cached[1] == -1)) {
    int32_t bytes[2] = {};
    bool read = false;
    {
      ScopedIicMode iic(*this);
      read = MemoryRead(device, kAddressModel, &bytes[0], &bytes[1]);
    }
    if (!read || bytes[0] == kUnprogrammed || bytes[1] == kUnprogrammed) return false;
    cached = {bytes[0], bytes[1]};
  }
  *first = cached[0];
  *second = cached[1];
  return true;
}

int32_t CventrixController::ModelValue(int device, bool force) {
  int32_t first = 0;
  int32_t second = 0;
  return ReadModel(device, force, &first, &second) ? first * 256 + second : -1;
}

std::string CventrixController::ModelText(int device, bool force) {
  int32_t first = 0;
  int32_t second = 0;
  if (!ReadModel(device, force, &first, &second)) return {};
  char text[5] = {};
  std::snprintf(text, sizeof(text), "%.02X%.02X", static_cast<unsigned>(first & 0xFF),
                static_cast<unsigned>(second & 0xFF));
  return text;
}

std::wstring CventrixController::ModelTextW(int device, bool force) {
  const std::string text = ModelText(device, force);
  return std::wstring(text.begin(), text.end());
}
