#pragma once
// The loop on Qt's event loop: the program's timers and posted tasks run from one precise Qt
// timer armed for the earliest one due, at the original platform's 15.625 ms granularity.
// The Qt timer repeats, and is restarted only when the earliest one due is not when it fires
// next: an idle table, whose main tick re-enables itself each period, keeps the same one. Its
// event goes straight to the loop (a QBasicTimer, no signal between).
// Every event the program handles runs through guarded(): a run-time fault skips the rest of
// that step, the program's End stops the process at once.
#include <QBasicTimer>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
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
  // How many times Qt's timer has been started (each start registers a new Qt timer).
  std::uint64_t armings() const { return armings_; }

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
  // The Qt timer's owner: its events run what is due.
  struct Scheduler : QObject {
    explicit Scheduler(QtLoop& l) : loop(l) {}
    void timerEvent(QTimerEvent*) override;
    QtLoop& loop;
    QBasicTimer timer;
  };
  void dispatch();
  bool runOne();
  template <class F>
  void runGuarded(F& fn);
  void arm();

  std::chrono::steady_clock::time_point start_;
  Scheduler scheduler_{*this};
  std::vector<Task> tasks_;
  std::vector<rt::Timer*> timers_;  // enabled (a few: no allocation as they go on and off)
  std::vector<rt::Timer*> endedRunning_;  // destroyed by their own handler, still on the stack
  std::int64_t armedFor_ = 0;    // when the scheduler fires next, while it is active
  std::int64_t armedEvery_ = 0;  // its period
  std::uint64_t armings_ = 0;
  std::uint64_t seq_ = 0;
  int depth_ = 0;
};

}  // namespace rtqt
