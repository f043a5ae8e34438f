/*
 * Advances one 24-bit state per draw; reseeding replaces only its upper 16 bits.
 */
#include "runtime/Random.h"

#include <cstring>

namespace rt {

float Random::Rnd() {
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  // A float holds 24 bits exactly, so this never rounds up to 1.
  return static_cast<float>(state_) / 16777216.0f;
}

void Random::Randomize(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  auto high = static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t mixed = (high & 0xFFFFu) ^ (high >> 16);
  // The old low byte stays, so equal seeds can give different sequences.
  state_ = ((mixed << 8) | (state_ & 0xFFu)) & 0xFFFFFFu;
}

}  // namespace rt
