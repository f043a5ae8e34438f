#pragma once
// The program's one random source, the runtime's Rnd and Randomize: a 24-bit linear
// congruential generator. Seedable, so tests repeat exactly.
#include <cstdint>

namespace rt {

class Random {
 public:
  // Next single-precision fraction, 0 <= r < 1.
  float Rnd();
  // Reseeds from a number (the runtime seeds from the seconds of day).
  void Randomize(double seed);
  // Sets the generator state directly (tests).
  void setState(std::uint32_t state) { state_ = state & 0xFFFFFF; }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0x50000;
};

}  // namespace rt
