#pragma once
// The event loop of the one UI thread: timers, blocking sleeps, pumping waits and the clocks.
// The logic sees only this interface; the virtual backend runs it on a virtual clock, the real
// backend on Qt's event loop.
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

class Loop;

// The original platform delivers timer events at the system tick: any interval below it runs
// at the tick, so visible durations (the bubble fade, the dice tumbling) stay as they were.
constexpr std::int64_t kTickMicros = 15625;

// A timer control: Interval in milliseconds, Enabled starts and stops it, OnTimer runs on
// each period. Re-enabling (or changing Interval while enabled) restarts the period. An
// interval of 0 never fires. A timer's handler is never re-entered while it runs.
class Timer {
 public:
  explicit Timer(Loop& loop, int intervalMs = 0, std::string name = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  void setInterval(int ms);
  int interval() const { return interval_; }
  const std::string& name() const { return name_; }

  std::function<void()> OnTimer;

  // Backend bookkeeping.
  std::int64_t periodMicros() const;
  std::int64_t nextDue = 0;
  bool running = false;
  void* backendData = nullptr;

 private:
  Loop& loop_;
  int interval_ = 0;
  bool enabled_ = false;
  std::string name_;
};

class Loop {
 public:
  virtual ~Loop() = default;

  // Monotonic time since the loop started, in microseconds.
  virtual std::int64_t nowMicros() const = 0;
  // The system's millisecond tick count (wraps like a 32-bit counter).
  std::uint32_t tickCount() const { return static_cast<std::uint32_t>(tickBase_ + nowMicros() / 1000); }
  // Seconds since midnight of the wall clock, as the runtime's time-of-day function gives it.
  virtual double secondsOfDay() const = 0;

  // Blocks the thread for the given milliseconds: paints what has changed first, then runs
  // nothing (no timer, no socket event, no input) until the time has passed.
  virtual void sleep(std::int64_t ms) = 0;
  // Runs the events that are due now (input, timers, socket and hall events), once; handlers
  // may pump again. Always lets time move on, so a loop of pumps ends.
  virtual void pump() = 0;

  // Runs fn on the loop as soon as it pumps (used by backends for socket and hall events).
  virtual void post(std::function<void()> fn, std::int64_t delayMicros = 0) = 0;

  // Timer bookkeeping, called by Timer.
  virtual void timerChanged(Timer& t) = 0;
  virtual void timerDestroyed(Timer& t) = 0;

 protected:
  std::uint32_t tickBase_ = 0;
};

}  // namespace rt
