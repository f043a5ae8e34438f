#pragma once
// The loop on Qt's event loop: the program's timers and posted tasks run from one precise
// QTimer armed for the earliest one due, at the original platform's 15.625 ms granularity.
// Every event the program handles runs through guarded(): a run-time fault skips the rest of
// that step, the program's End stops the process at once.
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "runtime/Loop.h"

namespace rtqt {

class QtLoop : public rt::Loop {
 public:
  QtLoop();
  ~QtLoop() override;

  std::int64_t nowMicros() const override;
  double secondsOfDay() const override;
  void sleep(std::int64_t ms) override;
  void pump() override;
  void post(std::function<void()> fn, std::int64_t delayMicros = 0) override;
  void timerChanged(rt::Timer& t) override;
  void timerDestroyed(rt::Timer& t) override;

  // Runs one event of the program: faults are skipped, End ends the program (onEnd).
  void guarded(const std::function<void()>& fn);
  // Runs the Qt event loop until the program ends; returns its exit code.
  int run();

  // Called after every event the program handled (the backend brings its windows in step).
  std::function<void()> afterEvent;
  // Called before a blocking sleep (the backend paints what has changed).
  std::function<void()> beforeSleep;
  // The program ends: the default flushes and leaves the process with the code.
  std::function<void(int code)> onEnd;

 private:
  struct Task {
    std::int64_t due;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  void dispatch();
  bool runOne();
  void arm();

  std::chrono::steady_clock::time_point start_;
  QTimer scheduler_;
  std::vector<Task> tasks_;
  std::vector<rt::Timer*> timers_;  // enabled (a few: no allocation as they go on and off)
  std::set<rt::Timer*> alive_;   // not destroyed
  std::int64_t armedFor_ = 0;  // when the scheduler fires, while it is active
  std::uint64_t seq_ = 0;
  int depth_ = 0;
};

}  // namespace rtqt
