/*
 * Holds a timer's settings and tells the loop of each change and of its destruction.
 */
#include "runtime/Loop.h"

#include <algorithm>

namespace rt {

Timer::Timer(Loop& loop, int intervalMs, std::string name)
    : loop_(loop), interval_(intervalMs), name_(std::move(name)) {}

Timer::~Timer() { loop_.timerDestroyed(*this); }

void Timer::setEnabled(bool on) {
  enabled_ = on;
  loop_.timerChanged(*this);
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  loop_.timerChanged(*this);
}

std::int64_t Timer::periodMicros() const {
  if (interval_ <= 0) return 0;
  // 10 ms gives 15625 and 20 ms gives 20000, both in microseconds.
  return std::max<std::int64_t>(static_cast<std::int64_t>(interval_) * 1000, kTickMicros);
}

}  // namespace rt
