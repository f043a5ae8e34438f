#include "runtime/qt/QtLoop.h"

#include <QApplication>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

#include "runtime/Errors.h"

namespace rtqt {

namespace {
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// Qt's timers fire on whole milliseconds: what is due within the coming one runs now.
constexpr std::int64_t kResolution = 1000;
}

void QtLoop::Scheduler::timerEvent(QTimerEvent*) { loop.dispatch(); }

QtLoop::QtLoop() : start_(std::chrono::steady_clock::now()) {
  tickBase_ = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(start_.time_since_epoch()).count());
  onEnd = [](int code) {
    std::fflush(nullptr);
    std::_Exit(code);
  };
}

QtLoop::~QtLoop() {
  for (rt::Timer* t : timers_) t->backendData = nullptr;
}

std::int64_t QtLoop::nowMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

double QtLoop::secondsOfDay() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void QtLoop::sleep(std::int64_t ms) {
  if (beforeSleep) beforeSleep();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void QtLoop::pump() {
  std::int64_t before = nowMicros();
  // What the pumping handler has drawn so far reaches the screen in this turn of Qt's loop.
  if (afterEvent) afterEvent();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  bool ran = false;
  while (runOne()) ran = true;
  arm();
  if (ran) return;
  // Nothing of ours was due: let a little time pass so a waiting loop does not spin hot.
  if (nowMicros() - before < 1000) std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void QtLoop::post(std::function<void()> fn, std::int64_t delayMicros) {
  tasks_.push_back({nowMicros() + std::max<std::int64_t>(delayMicros, 0), seq_++, std::move(fn)});
  arm();
}

void QtLoop::timerChanged(rt::Timer& t) {
  auto at = std::find(timers_.begin(), timers_.end(), &t);
  if (t.enabled() && t.periodMicros() > 0) {
    t.nextDue = nowMicros() + t.periodMicros();
    if (at == timers_.end()) timers_.push_back(&t);
  } else if (at != timers_.end()) {
    timers_.erase(at);
  }
  // A running timer (one that switches itself off and on in its handler, as the main tick
  // does) takes no part in the schedule until its handler returns, and the loop that ran it
  // arms the scheduler then.
  if (!t.running) arm();
}

void QtLoop::timerDestroyed(rt::Timer& t) {
  if (auto at = std::find(timers_.begin(), timers_.end(), &t); at != timers_.end()) timers_.erase(at);
  if (t.running) endedRunning_.push_back(&t);
}

void QtLoop::guarded(const std::function<void()>& fn) { runGuarded(fn); }

template <class F>
void QtLoop::runGuarded(F& fn) {
  ++depth_;
  try {
    fn();
  } catch (const rt::RuntimeFault&) {
    // The original runtime would have raised an error here: the step is skipped.
  } catch (const rt::ProgramEnd& e) {
    --depth_;
    onEnd(e.code);
    return;
  }
  --depth_;
  if (afterEvent) afterEvent();
}

// The earliest due task or timer runs; ties go to the task posted first.
bool QtLoop::runOne() {
  std::int64_t now = nowMicros();
  std::int64_t soon = now + kResolution;
  auto task = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  rt::Timer* timer = nullptr;
  for (rt::Timer* t : timers_)
    if (!t->running && (!timer || t->nextDue < timer->nextDue)) timer = t;
  bool taskDue = task != tasks_.end() && task->due < soon;
  bool timerDue = timer && timer->nextDue < soon;
  if (taskDue && (!timerDue || task->due <= timer->nextDue)) {
    auto fn = std::move(task->fn);
    tasks_.erase(task);
    guarded(fn);
    return true;
  }
  if (!timerDue) return false;
  timer->running = true;
  timer->nextDue = now + timer->periodMicros();
  rt::Timer* t = timer;
  auto handler = [this, t] {
    // The handler may destroy its own timer (its form unloaded).
    struct Done {
      QtLoop* loop;
      rt::Timer* t;
      ~Done() {
        std::vector<rt::Timer*>& ended = loop->endedRunning_;
        if (auto at = std::find(ended.begin(), ended.end(), t); at != ended.end()) ended.erase(at);
        else t->running = false;
      }
    } done{this, t};
    if (t->OnTimer) t->OnTimer();
  };
  runGuarded(handler);
  return true;
}

void QtLoop::dispatch() {
  // A zero wait fires once; otherwise the scheduler repeats, one period after it fired.
  if (armedEvery_ == 0) scheduler_.timer.stop();
  armedFor_ = nowMicros() + armedEvery_;
  while (runOne()) {
  }
  arm();
}

// Qt's timer is left running while it fires next when the earliest task or timer is due (to
// the millisecond): a timer that re-enables itself in its handler, as the main tick does, then
// costs no new Qt timer on each period. Otherwise it is started anew, repeating at the wait
// (what is due now runs once Qt's loop has gone round).
void QtLoop::arm() {
  std::int64_t next = kNever;
  for (const Task& task : tasks_) next = std::min(next, task.due);
  for (const rt::Timer* t : timers_)
    if (!t->running) next = std::min(next, t->nextDue);
  if (next == kNever) {
    scheduler_.timer.stop();
    return;
  }
  if (scheduler_.timer.isActive() && armedFor_ > next - kResolution && armedFor_ < next + kResolution) return;
  std::int64_t now = nowMicros();
  std::int64_t waitMs = (std::max<std::int64_t>(0, next - now) + 999) / 1000;
  armedFor_ = now + waitMs * 1000;
  armedEvery_ = waitMs * 1000;
  ++armings_;
  scheduler_.timer.start(static_cast<int>(waitMs), Qt::PreciseTimer, &scheduler_);
}

int QtLoop::run() { return QApplication::exec(); }

}  // namespace rtqt
