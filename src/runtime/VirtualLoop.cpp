/*
 * Runs tasks and timers on one thread against a clock that is just a counter. Each driver picks a
 * time, moves the clock there and lets runOne run one due event. A RuntimeFault ends only the
 * event that raised it, while ProgramEnd leaves pump and is caught by runFor or runUntil, which
 * then set ended and run nothing more.
 */
#include "runtime/VirtualLoop.h"

#include <algorithm>
#include <limits>

#include "runtime/Errors.h"

namespace rt {

namespace {
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
}

VirtualLoop::VirtualLoop(double startSecondsOfDay, std::uint32_t tickBase)
    : startSecondsOfDay_(startSecondsOfDay) {
  tickBase_ = tickBase;
}

VirtualLoop::~VirtualLoop() {
  for (Timer* t : timers_) t->backendData = nullptr;
}

double VirtualLoop::secondsOfDay() const {
  double s = startSecondsOfDay_ + static_cast<double>(now_) / 1e6;
  while (s >= 86400.0) s -= 86400.0;
  return s;
}

void VirtualLoop::sleep(std::int64_t ms) {
  if (beforeSleep) beforeSleep();
  ++sleeps;
  sleptMicros += ms * 1000;
  // No event runs during a sleep; whatever came due meanwhile waits for the next pump or run.
  now_ += ms * 1000;
}

void VirtualLoop::post(std::function<void()> fn, std::int64_t delayMicros) {
  tasks_.push_back({now_ + std::max<std::int64_t>(delayMicros, 0), seq_++, std::move(fn)});
}

void VirtualLoop::timerChanged(Timer& t) {
  if (t.enabled() && t.periodMicros() > 0) {
    // Each change restarts the full period from now, also for a timer that was already enabled.
    t.nextDue = now_ + t.periodMicros();
    timers_.insert(&t);
  } else {
    timers_.erase(&t);
  }
}

void VirtualLoop::timerDestroyed(Timer& t) { timers_.erase(&t); }

std::int64_t VirtualLoop::nextEventTime() const {
  std::int64_t next = kNever;
  for (const Task& task : tasks_) next = std::min(next, task.due);
  // Skips the same timers as runOne. Otherwise runFor could keep choosing a time at which runOne
  // has nothing to run.
  for (const Timer* t : timers_)
    if (!t->running) next = std::min(next, t->nextDue);
  return next;
}

void VirtualLoop::runGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const RuntimeFault&) {
    // The step is skipped; the program goes on.
  }
}

bool VirtualLoop::runOne(std::int64_t limit) {
  // Earliest task, then earliest timer; ties go to the task posted first.
  auto task = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  Timer* timer = nullptr;
  for (Timer* t : timers_)
    if (!t->running && (!timer || t->nextDue < timer->nextDue)) timer = t;

  bool taskDue = task != tasks_.end() && task->due <= limit;
  bool timerDue = timer && timer->nextDue <= limit;
  // At equal times the task goes before the timer.
  if (taskDue && (!timerDue || task->due <= timer->nextDue)) {
    // Taken out of the list before it runs, because the function may post tasks, which can move
    // the list's elements, or pump again, which would run it twice.
    auto fn = std::move(task->fn);
    tasks_.erase(task);
    runGuarded(fn);
    return true;
  }
  if (!timerDue) return false;
  // Keeps a handler that pumps from being entered again by its own timer.
  timer->running = true;
  // Counted from now, not from the missed due time: a 50 ms timer due at 100 but run at 180 is
  // next due at 230, with no catching up.
  timer->nextDue = now_ + timer->periodMicros();
  // Clears the flag even when ProgramEnd passes through.
  struct Done {
    Timer* t;
    ~Done() { t->running = false; }
  } done{timer};
  if (timer->OnTimer) runGuarded(timer->OnTimer);
  return true;
}

void VirtualLoop::pump() {
  bool ran = false;
  while (runOne(now_)) ran = true;
  if (ran) return;
  // Nothing was due: the clock moves on by at most one system tick.
  std::int64_t next = nextEventTime();
  // An event nearer than one tick stops the clock at its own due time, so it does not run late.
  now_ = next == kNever ? now_ + kTickMicros : std::min(std::max(next, now_), now_ + kTickMicros);
  while (runOne(now_)) {
  }
}

void VirtualLoop::runFor(std::int64_t micros) {
  std::int64_t end = now_ + micros;
  try {
    // Events due exactly at the end still run, including those posted by earlier events.
    while (!ended) {
      std::int64_t next = nextEventTime();
      if (next > end) break;
      now_ = std::max(now_, next);
      runOne(now_);
    }
  } catch (const ProgramEnd&) {
    ended = true;
  }
  now_ = std::max(now_, end);
}

bool VirtualLoop::runUntil(const std::function<bool()>& pred, std::int64_t limitMicros) {
  std::int64_t end = now_ + limitMicros;
  try {
    while (!ended && !pred()) {
      std::int64_t next = nextEventTime();
      if (next > end) {
        // The limit comes before the next event, so the clock stops there; when pred holds first,
        // it stays at the time of the last event.
        now_ = end;
        break;
      }
      now_ = std::max(now_, next);
      runOne(now_);
    }
  } catch (const ProgramEnd&) {
    ended = true;
  }
  return pred();
}

}  // namespace rt
