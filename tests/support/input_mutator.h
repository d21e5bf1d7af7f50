// Seeded damage to a valid input, as a fuzzer of a reader needs it: bytes flipped, the input cut, a stretch
// repeated or dropped, random bytes put in, and counts and sizes made huge or negative (a binary integer of 1, 2
// or 4 bytes overwritten anywhere, or a run of digits of a text replaced). One to three of them, stacked.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trelvik::testing {

struct MutatedInput {
  std::vector<std::uint8_t> bytes;
  std::string damage;  // what was done, for a failure's message ("flip@12 cut@40")
};

MutatedInput MutateInput(std::mt19937& random, const std::vector<std::uint8_t>& valid);

}  // namespace trelvik::testing
