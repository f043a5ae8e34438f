// The loop on Qt: timers at the system tick, posted tasks, pumping, faults and the end.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "runtime/Errors.h"
#include "runtime/qt/QtLoop.h"
#include "support/QtTestApp.h"

namespace {

struct QtLoopTest : ::testing::Test {
  QtLoopTest() { qttest::app(); }
  void pumpFor(int ms) {
    std::int64_t end = loop.nowMicros() + ms * 1000;
    while (loop.nowMicros() < end) loop.pump();
  }
  rtqt::QtLoop loop;
};

TEST_F(QtLoopTest, ShortIntervalsRunAtTheSystemTick) {
  rt::Timer fast(loop, 1);
  int ticks = 0;
  fast.OnTimer = [&] { ++ticks; };
  fast.setEnabled(true);
  pumpFor(250);
  // 250 ms at 15.625 ms a tick: 16 at most; a loaded machine may lose a few.
  EXPECT_LE(ticks, 16);
  EXPECT_GE(ticks, 8);
}

// The idle table's main tick switches its 50 ms timer off and on again in its handler: Qt's
// loop, waiting between ticks, keeps the one Qt timer it has; a task posted in between still
// runs on time, and a timer switched off for good fires no more.
TEST_F(QtLoopTest, ASelfRestartingTimerKeepsQtsTimerArmed) {
  rt::Timer tick(loop, 50);
  int ticks = 0;
  tick.OnTimer = [&] {
    ++ticks;
    tick.setEnabled(false);
    tick.setEnabled(true);
  };
  tick.setEnabled(true);
  QEventLoop wait;
  auto runFor = [&](int ms) {
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
  };
  runFor(1000);
  // A second at 50 ms a tick: 20 at most; a loaded machine may lose a few.
  EXPECT_LE(ticks, 21);
  EXPECT_GE(ticks, 10);
  EXPECT_LE(loop.armings(), 3u) << ticks << " ticks";

  int ran = 0;
  std::int64_t postedAt = loop.nowMicros(), ranAt = 0;
  loop.post([&] {
    ++ran;
    ranAt = loop.nowMicros();
  }, 20000);
  ticks = 0;
  runFor(300);
  EXPECT_EQ(ran, 1);
  EXPECT_GE(ranAt - postedAt, 19000);
  EXPECT_GE(ticks, 3);

  tick.setEnabled(false);
  std::uint64_t armed = loop.armings();
  ticks = 0;
  runFor(200);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(loop.armings(), armed);
}

// A form unloaded in its own timer's handler takes the timer with it: the loop goes on.
TEST_F(QtLoopTest, ATimerDestroyedByItsOwnHandlerEndsCleanly) {
  auto own = std::make_unique<rt::Timer>(loop, 20);
  int ownRuns = 0, otherRuns = 0;
  own->OnTimer = [&] {
    ++ownRuns;
    own.reset();
  };
  own->setEnabled(true);
  rt::Timer other(loop, 20);
  other.OnTimer = [&] { ++otherRuns; };
  other.setEnabled(true);
  pumpFor(150);
  EXPECT_EQ(ownRuns, 1);
  EXPECT_EQ(own, nullptr);
  EXPECT_GE(otherRuns, 3);
  EXPECT_TRUE(other.enabled());
}

TEST_F(QtLoopTest, ATimerHandlerIsNotReenteredWhenItPumps) {
  rt::Timer t(loop, 20);
  int depth = 0, maxDepth = 0, runs = 0;
  t.OnTimer = [&] {
    ++runs;
    maxDepth = std::max(maxDepth, ++depth);
    if (runs == 1) pumpFor(100);  // a pumping wait inside the handler
    --depth;
  };
  t.setEnabled(true);
  pumpFor(200);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_GE(runs, 2);
}

TEST_F(QtLoopTest, PostedTasksRunInOrderAndFaultsSkipOnlyTheirStep) {
  std::vector<int> ran;
  loop.post([&] { ran.push_back(1); });
  loop.post([&] {
    ran.push_back(2);
    throw rt::RuntimeFault("index past the array");
  });
  loop.post([&] { ran.push_back(3); }, 30000);
  loop.post([&] { ran.push_back(4); });
  pumpFor(10);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
  pumpFor(40);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(QtLoopTest, EndReachesTheEndHandlerAndSleepPaintsFirst) {
  int ended = -1;
  loop.onEnd = [&](int code) { ended = code; };
  loop.post([] { throw rt::ProgramEnd{3}; });
  pumpFor(5);
  EXPECT_EQ(ended, 3);

  int painted = 0;
  std::int64_t paintedAt = -1;
  loop.beforeSleep = [&] {
    ++painted;
    paintedAt = loop.nowMicros();
  };
  rt::Timer t(loop, 1);
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  t.setEnabled(true);
  std::int64_t before = loop.nowMicros();
  loop.sleep(100);
  EXPECT_EQ(painted, 1);
  EXPECT_LT(paintedAt - before, 50000);
  EXPECT_GE(loop.nowMicros() - before, 100000);
  EXPECT_EQ(ticks, 0);  // nothing ran while it slept
}

}  // namespace
