/*
 * Drives timers, posted events, clocks and the random source on a virtual loop, where the tests
 * themselves move time with runFor, sleep and pump, so firing times can be compared as exact
 * microsecond counts. The fixture gives each test a fresh loop and an empty list; record() hooks a
 * timer so that its firings append the loop's current time to that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/Runtime.h"

namespace {

struct LoopTest : ::testing::Test {
  rt::VirtualLoop loop;
  std::vector<std::int64_t> fired;
  void record(rt::Timer& t) {
    t.OnTimer = [this] { fired.push_back(loop.nowMicros()); };
  }
};

TEST_F(LoopTest, TimerFiresEveryIntervalAndShortIntervalsRunAtTheSystemTick) {
  rt::Timer slow(loop, 50), fast(loop, 1);
  std::vector<std::int64_t> fastFired;
  record(slow);
  fast.OnTimer = [&] { fastFired.push_back(loop.nowMicros()); };
  slow.setEnabled(true);
  fast.setEnabled(true);
  loop.runFor(160000);
  // 50 ms is 3.2 system ticks, yet the times are exact: an interval longer than the tick is not
  // rounded to it.
  EXPECT_EQ(fired, (std::vector<std::int64_t>{50000, 100000, 150000}));
  ASSERT_EQ(fastFired.size(), 10u);  // 160 ms / 15.625 ms
  EXPECT_EQ(fastFired[0], 15625);
  EXPECT_EQ(fastFired[9], 156250);
}

TEST_F(LoopTest, ReEnablingRestartsThePeriodAndZeroIntervalNeverFires) {
  rt::Timer t(loop, 50), never(loop, 0);
  record(t);
  never.OnTimer = [] { FAIL(); };
  never.setEnabled(true);
  t.setEnabled(true);
  loop.runFor(30000);
  t.setEnabled(false);
  t.setEnabled(true);  // period starts again at 30 ms
  loop.runFor(60000);
  // Enabled again at 30 ms, the timer fires at 30 + 50 = 80 ms; without the restart it would have
  // fired at 50 ms.
  EXPECT_EQ(fired, (std::vector<std::int64_t>{80000}));
}

TEST_F(LoopTest, SleepRunsNothingAndPumpRunsWhatBecameDue) {
  rt::Timer t(loop, 50);
  record(t);
  t.setEnabled(true);
  int painted = 0;
  loop.beforeSleep = [&] { ++painted; };
  loop.sleep(400);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(loop.nowMicros(), 400000);
  loop.pump();  // one late event, not eight
  EXPECT_EQ(fired, (std::vector<std::int64_t>{400000}));
}

TEST_F(LoopTest, PumpingInsideAHandlerRunsOtherTimersButNeverTheSameOne) {
  rt::Timer outer(loop, 50), inner(loop, 20);
  int outerRuns = 0, innerRuns = 0;
  outer.OnTimer = [&] {
    ++outerRuns;
    // Pumps for 200 ms of virtual time, so the outer timer's next events, 50 ms apart, fall due
    // while its own handler is still running.
    std::int64_t until = loop.nowMicros() + 200000;
    while (loop.nowMicros() < until) loop.pump();
  };
  inner.OnTimer = [&] { ++innerRuns; };
  outer.setEnabled(true);
  inner.setEnabled(true);
  loop.runFor(60000);
  EXPECT_EQ(outerRuns, 1);
  EXPECT_GE(innerRuns, 9);
}

TEST_F(LoopTest, PumpWithNothingDueMovesTheClockOneSystemTick) {
  loop.pump();
  EXPECT_EQ(loop.nowMicros(), rt::kTickMicros);
  loop.post([] {}, 3000);
  loop.pump();  // the posted event comes before the next tick
  EXPECT_EQ(loop.nowMicros(), rt::kTickMicros + 3000);
}

TEST_F(LoopTest, AFaultSkipsTheStepAndEndStopsTheLoop) {
  rt::Timer t(loop, 50);
  int runs = 0;
  t.OnTimer = [&] {
    ++runs;
    // The fault abandons run 1 only and the timer stays on; ProgramEnd in run 3 stops the loop,
    // though one second has room for 20 runs.
    if (runs == 1) throw rt::RuntimeFault("index");
    if (runs == 3) throw rt::ProgramEnd{};
  };
  t.setEnabled(true);
  loop.runFor(1000000);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(loop.ended);
}

TEST_F(LoopTest, ClocksTickCountAndSecondsOfDayWrap) {
  rt::VirtualLoop late(86399.5, 0xFFFFFF00u);
  late.runFor(1000000);
  EXPECT_NEAR(late.secondsOfDay(), 0.5, 1e-9);
  // The unsigned sum passes 2^32 and wraps to 744.
  EXPECT_EQ(late.tickCount(), 0xFFFFFF00u + 1000u);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  rt::Random a, b;
  a.Randomize(36000.25);
  b.Randomize(36000.25);
  for (int i = 0; i < 1000; ++i) {
    float r = a.Rnd();
    EXPECT_EQ(r, b.Rnd());
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
  }
  rt::Random c;
  c.Randomize(1.0);
  EXPECT_NE(c.state(), a.state());
}

}  // namespace
