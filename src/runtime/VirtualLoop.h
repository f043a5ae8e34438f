#pragma once
// The headless loop: virtual time that moves only when the program waits or the test lets it
// run. Everything is deterministic, to the microsecond.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "runtime/Loop.h"

namespace rt {

class VirtualLoop : public Loop {
 public:
  explicit VirtualLoop(double startSecondsOfDay = 10 * 3600.0, std::uint32_t tickBase = 1000000);
  ~VirtualLoop() override;

  std::int64_t nowMicros() const override { return now_; }
  double secondsOfDay() const override;
  void sleep(std::int64_t ms) override;
  void pump() override;
  void post(std::function<void()> fn, std::int64_t delayMicros = 0) override;
  void timerChanged(Timer& t) override;
  void timerDestroyed(Timer& t) override;

  // Test driver: runs every event in time order until the clock reaches now + micros.
  void runFor(std::int64_t micros);
  void runForMs(double ms) { runFor(static_cast<std::int64_t>(ms * 1000)); }
  // Runs events (advancing the clock) until pred() holds or the limit has passed; returns pred().
  bool runUntil(const std::function<bool()>& pred, std::int64_t limitMicros);

  // Called before every sleep so a backend can paint; counted for tests.
  std::function<void()> beforeSleep;
  int sleeps = 0;
  std::int64_t sleptMicros = 0;
  // Set when the program ended (rt::ProgramEnd reached the loop).
  bool ended = false;

 private:
  struct Task {
    std::int64_t due;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  // Runs the earliest event due at or before `limit`; returns false when none is.
  bool runOne(std::int64_t limit);
  std::int64_t nextEventTime() const;
  void runGuarded(const std::function<void()>& fn);

  std::int64_t now_ = 0;
  double startSecondsOfDay_;
  std::uint64_t seq_ = 0;
  std::vector<Task> tasks_;
  std::set<Timer*> timers_;
};

}  // namespace rt
