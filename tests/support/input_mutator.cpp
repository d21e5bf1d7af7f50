/*
 * Turns a valid byte string into a damaged one by applying one to three random steps to a copy,
 * each step working on what the step before it left. The steps share one vector, which may shrink
 * to nothing, and one text of notes. Offsets in a note therefore refer to the bytes as they stood
 * at that step, not to the valid input. Randomness comes solely from the caller's generator, so
 * the same generator state and standard library give the same damage.
 */
#include "tests/support/input_mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace trelvik::testing {

namespace {

// An index below size, or 0 for an empty input, where size - 1 would wrap round to the largest
// value. That 0 is no readable index, so emptiness must be checked before a byte is touched.
std::size_t Anywhere(std::mt19937& random, std::size_t size) {
  return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
}

// The values a count or size takes where a reader trusts it too far.
constexpr std::array<std::uint32_t, 10> kHostileNumbers{0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 0x0000FFFFu,
                                                         0x00008000u, 0x00010000u, 0x000000FFu, 0x0000007Fu, 0u};
constexpr std::array<const char*, 9> kHostileDigits{"2147483647", "-2147483648", "4294967296", "-1",       "0",
                                                    "65536",      "99999999999999999999", "2147483648", "-99999"};

void HostileBinary(std::mt19937& random, std::vector<std::uint8_t>& bytes, std::string& damage) {
  if (bytes.empty()) return;
  const std::uint32_t value = kHostileNumbers[Anywhere(random, kHostileNumbers.size())];
  const std::size_t width = std::array<std::size_t, 3>{1, 2, 4}[Anywhere(random, 3)];
  const std::size_t at = Anywhere(random, bytes.size());
  // Near the end fewer bytes fit: width 4 at offset 8 of 10 writes 2 bytes, while the note still
  // says number4@8.
  const std::size_t room = std::min(width, bytes.size() - at);
  std::memcpy(bytes.data() + at, &value, room);
  damage += " number" + std::to_string(width) + "@" + std::to_string(at);
}

// A run of digits (with its sign) replaced by a hostile number; a binary integer where the input has none.
void HostileText(std::mt19937& random, std::vector<std::uint8_t>& bytes, std::string& damage) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A digit not preceded by a digit opens a run: "x-12y345" gives the starts 2 and 5.
    if (std::isdigit(bytes[i]) != 0 && (i == 0 || std::isdigit(bytes[i - 1]) == 0)) starts.push_back(i);
  }
  if (starts.empty()) {
    HostileBinary(random, bytes, damage);
    return;
  }
  std::size_t from = starts[Anywhere(random, starts.size())];
  std::size_t to = from;
  while (to < bytes.size() && std::isdigit(bytes[to]) != 0) ++to;
  // The sign joins the range after the digits are measured, since a scan beginning on '-' would
  // stop at once. Left in place, it could yield "--1".
  if (from > 0 && bytes[from - 1] == '-') --from;
  const std::string digits = kHostileDigits[Anywhere(random, kHostileDigits.size())];
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(from), digits.begin(), digits.end());
  damage += " digits@" + std::to_string(from);
}

}  // namespace

MutatedInput MutateInput(std::mt19937& random, const std::vector<std::uint8_t>& valid) {
  MutatedInput out{valid, std::string()};
  std::vector<std::uint8_t>& bytes = out.bytes;
  const int steps = std::uniform_int_distribution<int>(1, 3)(random);
  for (int step = 0; step < steps; ++step) {
    const std::size_t a = Anywhere(random, bytes.size());
    // The range [a, b) stays inside the input and spans at most 64 bytes: with 10 bytes and a = 7,
    // b falls between 7 and 10. On an empty input both are 0.
    const std::size_t b = a + Anywhere(random, std::min<std::size_t>(bytes.size() - a, 64) + 1);
    switch (std::uniform_int_distribution<int>(0, 6)(random)) {
      case 0:
        for (int i = std::uniform_int_distribution<int>(1, 4)(random); i > 0 && !bytes.empty(); --i) {
          const std::size_t at = Anywhere(random, bytes.size());
          bytes[at] ^= static_cast<std::uint8_t>(1u << std::uniform_int_distribution<int>(0, 7)(random));
          out.damage += " flip@" + std::to_string(at);
        }
        break;
      case 1:
        bytes.resize(a);
        out.damage += " cut@" + std::to_string(a);
        break;
      case 2: {
        // A stretch repeated a few times in its place (a list that goes on, a record twice).
        const std::vector<std::uint8_t> stretch(bytes.begin() + static_cast<std::ptrdiff_t>(a),
                                                bytes.begin() + static_cast<std::ptrdiff_t>(b));
        // The copies come from a separate vector because insert must not be given iterators into
        // the vector it grows.
        for (int i = std::uniform_int_distribution<int>(1, 8)(random); i > 0; --i) {
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(b), stretch.begin(), stretch.end());
        }
        out.damage += " repeat@" + std::to_string(a) + "+" + std::to_string(b - a);
        break;
      }
      case 3:
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(a), bytes.begin() + static_cast<std::ptrdiff_t>(b));
        out.damage += " drop@" + std::to_string(a) + "+" + std::to_string(b - a);
        break;
      case 4: {
        std::vector<std::uint8_t> noise(std::uniform_int_distribution<std::size_t>(1, 8)(random));
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(a), noise.begin(), noise.end());
        out.damage += " noise@" + std::to_string(a);
        break;
      }
      case 5:
        HostileBinary(random, bytes, out.damage);
        break;
      default:
        HostileText(random, bytes, out.damage);
        break;
    }
  }
  // Each note begins with a space, so the first one is dropped. The text stays empty when the
  // steps found no bytes to damage.
  if (!out.damage.empty()) out.damage.erase(0, 1);
  return out;
}

}  // namespace trelvik::testing
