// One hand's report is written once, whatever the item plug-in did in the meantime: switched
// off for the table by a later profile while it was loaded, or started by a later profile
// after it had refused and the hand had been reported without it.
#include <gtest/gtest.h>

#include "TestMuxari.h"
#include "support/DispatchFixture.h"
#include "settlement/HeroForm.h"

namespace {

using dispatchtest::Profile;
using dispatchtest::ServerPacket;

struct PluginDesk : dispatchtest::Desk {
  std::shared_ptr<itemstest::TestMuxari> plugin = std::make_shared<itemstest::TestMuxari>();

  PluginDesk() {
    seated(1);
    c.win.PropSwitch = 1;
    c.win.LoginAccount = "alice";
    c.table.AtTable = -1;
    plugin->chestsInUse = false;
    c.rt.plugins.registerClass(kItemPluginId, [this] { return plugin; });
    m.TimerBong.setEnabled(true);
  }
  // A profile of another seat: it starts the plug-in (PropState 0) or, with `itemsOff`, says
  // the table has no items.
  void profile(int seat, const char* account, bool itemsOff) {
    Profile p;
    p.seat = seat;
    p.account = account;
    p.nick = account;
    p.noPlugin = itemsOff ? 1 : 0;
    send(p.packet());
  }
  // The four score tables of a hand that bob (relative seat 3) wins by 300 from each.
  void handScored() {
    for (int seat : {1, 2, 4, 8}) {
      bool won = seat == 2;
      Packet272 p = ServerPacket(17, seat, {0, 100, 0, 1});
      p[22 + 14] = won ? 0x84 : 0x2C;  // 900 or 300, least significant byte first
      p[23 + 14] = won ? 0x03 : 0x01;
      p[30 + 14] = won ? 0 : 2;  // 2: negative
      send(p);
    }
  }
  void passes(int n) { t.loop().runForMs(50.0 * n); }
  int heroRows() { return c.Hero().Num.ListCount(); }
};

TEST(ReportOnce, APluginSwitchedOffByALaterProfileDoesNotReportTheHandAgain) {
  PluginDesk d;
  d.profile(2, "bob", false);
  ASSERT_EQ(d.c.items.PropState, 1);
  d.profile(4, "carol", true);  // no items at this table now: PropState -1, no shut-down
  ASSERT_EQ(d.c.items.PropState, -1);
  for (int hand = 1; hand <= 2; ++hand) {
    d.handScored();
    d.passes(10);
    EXPECT_EQ(d.heroRows(), hand) << "one leaderboard row a hand";
  }
  EXPECT_EQ(d.c.settle.SessionTotal, (std::array<double, 4>{-600, -600, -600, 1800}));
}

TEST(ReportOnce, APluginStartedAfterAHandWithoutItDoesNotReportThatHandAgain) {
  PluginDesk d;
  d.plugin->initAnswer = false;
  d.profile(2, "bob", false);
  ASSERT_EQ(d.c.items.PropState, 0) << "refused: tried again at the next profile";
  d.handScored();
  d.passes(10);
  EXPECT_EQ(d.heroRows(), 1);
  d.plugin->initAnswer = true;
  d.profile(4, "carol", false);
  ASSERT_EQ(d.c.items.PropState, 1);
  ASSERT_EQ(d.c.link.PropPollOn, -1);
  d.passes(10);
  EXPECT_EQ(d.heroRows(), 1) << "the hand was reported before the plug-in started";
  EXPECT_EQ(d.c.settle.SessionTotal, (std::array<double, 4>{-300, -300, -300, 900}));
  EXPECT_EQ(d.c.table.PlayerInfos[3].Wins, 1);
}

}  // namespace
