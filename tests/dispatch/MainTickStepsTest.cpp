#include <gtest/gtest.h>

#include "support/Packets.h"
#include "dispatch/MainTick.h"
#include "window/HallWindow.h"
#include "table/PictureTables.h"

using namespace linktest;

namespace {

// The main tick running at a table, without a connection.
struct Ticking : Table {
  Ticking() {
    c.table.AtTable = -1;
    c.table.Players[0].SeatBit = 2;
    main().TimerBong.setEnabled(true);
  }
  void passes(int n) { loop().runForMs(50.0 * n); }
};

TEST(MainTickSteps, TheLastDiscardBlinksEveryEightPassesAndStaysShown) {
  Ticking tb;
  tb.c.table.BlinkOn = -1;
  tb.c.table.LastDiscardImage = 12;
  tb.c.table.BlinkCount = 3;
  tb.main().MJ_Image(12).Visible = true;
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    tb.passes(8);
    seen.push_back(tb.main().MJ_Image(12).Visible);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(tb.c.table.BlinkCount, 0);
  // A new discard: the previous one is left visible.
  tb.c.table.LastDiscardImage = 20;
  tb.c.table.BlinkCount = 1;
  tb.main().MJ_Image(12).Visible = false;
  tb.main().MJ_Image(20).Visible = true;
  tb.passes(8);
  EXPECT_FALSE(tb.main().MJ_Image(20).Visible);
  EXPECT_TRUE(tb.main().MJ_Image(12).Visible);
}

// The row tile's third change hides it; the next discard (a centre tile, or the tile a claim
// takes) comes before the change after it: the row tile shows at that pass all the same, and
// a tile a claim took while the blink was on it shows once the blink has moved on.
TEST(MainTickSteps, ATileTheBlinkHidLastShowsOnceTheBlinkHasMovedOn) {
  Ticking tb;
  MainForm& m = tb.main();
  auto shown = [&m](int image) { return m.MJ_Image(image).Visible.get(); };
  // A tile at the table's centre (the newest discard, or one laid into a row).
  auto atCentre = [&](int image) {
    tb.c.table.LastDiscardImage = static_cast<std::int16_t>(image);
    m.MJ_Image(image).Visible = true;
  };
  tb.c.table.BlinkOn = -1;
  atCentre(12);  // laid into its row
  tb.c.table.BlinkCount = 3;
  tb.passes(24);
  EXPECT_FALSE(shown(12));
  atCentre(20);
  tb.passes(8);
  EXPECT_TRUE(shown(12) && shown(20));
  // The next row tile 20 blinks; a discard 30 comes after the first change and is claimed
  // (shown in the meld) before the third, which hides it; the claimer's discard 40 follows.
  tb.c.table.BlinkCount = 3;
  tb.passes(8);
  atCentre(30);
  tb.passes(8);
  EXPECT_TRUE(shown(20));
  m.MJ_Image(30).Visible = true;  // the claim lays it into the meld
  tb.passes(8);
  EXPECT_FALSE(shown(30));
  atCentre(40);
  tb.passes(8);
  EXPECT_TRUE(shown(30) && shown(40));
}

TEST(MainTickSteps, AReceivedChatFlashesTheChatButtonFourTimes) {
  Ticking tb;
  tb.c.table.BlinkOn = -1;
  tb.c.win.ChatBlinkCount = 8;
  const rt::Picture plain = tb.t.v.pictures.byId(PictureId(tb.c.table.pics.ButtonPictureIds[2]));
  const rt::Picture lit = tb.t.v.pictures.byId(PictureId(tb.c.table.pics.ButtonPictureIds[3]));
  int flashes = 0;
  for (int i = 0; i < 10; ++i) {
    tb.passes(8);
    flashes += tb.main().AnNiu(1).picture() == lit;
  }
  EXPECT_EQ(flashes, 4);
  EXPECT_TRUE(tb.main().AnNiu(1).picture() == plain);
  EXPECT_EQ(tb.c.win.ChatBlinkCount, 0);
}

TEST(MainTickSteps, TheClaimBubbleGoesAfterFortyPasses) {
  Ticking tb;
  tb.c.table.BubbleShown = -1;
  tb.c.table.BubbleSpeakIndex = 3;
  tb.main().Speak(3).Visible = tb.main().Words.Visible = true;
  tb.passes(39);
  EXPECT_TRUE(tb.main().Speak(3).Visible);
  tb.passes(1);
  EXPECT_FALSE(tb.main().Speak(3).Visible);
  EXPECT_FALSE(tb.main().Words.Visible);
  EXPECT_EQ(tb.c.table.BubbleShown, 0);
}

TEST(MainTickSteps, AnUnansweredKongVoteSendsTheNoKongAnswerAfterEightSeconds) {
  Ticking tb;
  tb.connectDirect();
  tb.sentPackets();
  tb.c.win.DrawnKongVote = -1;
  tb.c.win.KongVoteTicks = 160;
  tb.c.win.TurnSeconds = 8;
  tb.main().imgHuangGang.Visible = true;
  tb.loop().runForMs(7'950);
  EXPECT_TRUE(tb.sentPackets().empty());
  tb.loop().runForMs(200);
  auto sent = tb.sentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][3], 27);
  EXPECT_EQ(sent[0][6], 2);
  EXPECT_EQ(NonZero(sent[0]), (std::vector<int>{3, 6, 15}));
  EXPECT_EQ(sent[0][15], 2);
  EXPECT_FALSE(tb.main().imgHuangGang.Visible);
  EXPECT_EQ(tb.c.win.CountdownSeconds, 8);
}

TEST(MainTickSteps, TheReadyCountdownSendsReadyAndPreparesTheFirstHand) {
  Ticking tb;
  tb.connectDirect();
  tb.sentPackets();
  tb.c.win.ReadyCountdownOn = true;
  tb.c.win.CountdownSeconds = 3;
  tb.c.table.ShufflePending = -1;
  tb.c.table.RandomSeatMode = -1;
  tb.c.table.ShuffleFrames[0] = "正在随机换座中..";
  tb.loop().runForMs(3'000);
  EXPECT_EQ(tb.main().Number.Caption, "0");
  EXPECT_TRUE(tb.sentPackets().empty());
  tb.loop().runForMs(1'000);
  auto sent = tb.sentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NonZero(sent[0]), (std::vector<int>{3, 6, 15}));
  EXPECT_EQ(sent[0][3], 16);
  EXPECT_EQ(sent[0][15], 1);
  EXPECT_EQ(tb.c.win.FirstHandReady, -1);
  EXPECT_EQ(tb.c.win.ButtonLatch[2], -1);
  EXPECT_FALSE(tb.c.win.ReadyCountdownOn);
  EXPECT_TRUE(tb.main().TimerShuffle.enabled());
  EXPECT_TRUE(tb.main().LblShuffle.Visible);
  EXPECT_EQ(tb.main().LblShuffle.Caption, "正在随机换座中..");
  for (const PlayerRecord& p : tb.c.table.Players) EXPECT_EQ(p.SeatBit, 0);
}

TEST(MainTickSteps, TheThirdTimeOutInARowPressesTheBossKeyButNotUnderIt) {
  for (bool bossKey : {false, true}) {
    Ticking tb;
    auto plugin = std::make_shared<RecordingPlugin>();
    tb.c.items.PropObject = plugin;
    tb.c.items.PropState = 1;
    tb.c.link.TimeoutLimit = 3;
    tb.c.win.BossKeyMode = bossKey ? -1 : 0;
    for (int turn = 0; turn < 3; ++turn) {
      tb.c.win.ClaimState = 0;
      tb.c.table.OwnPromptOpen = -1;
      tb.c.win.TurnCountdownOn = -1;
      tb.c.win.CountdownSeconds = 0;
      tb.loop().runForMs(1'000);
      EXPECT_EQ(tb.c.win.ClaimState, 3);
    }
    EXPECT_EQ(tb.c.table.ActionReset, bossKey ? 0 : 3);
    // The tick hands F1 to the plug-in, then the table's key handler passes it on again.
    EXPECT_EQ(plugin->keys, (bossKey ? std::vector<int>{} : std::vector<int>{112, 112}));
    EXPECT_EQ(tb.c.win.BossKeyMode, -1);
  }
}

TEST(MainTickSteps, ALinkLostBeforeTheLoginAnswerIsDialedAgainWithTheLoginAsItIs) {
  Table tb;
  tb.c.link.LoginPacket[3] = 18;
  tb.connectDirect();
  std::string login = tb.sock->takeSent();
  ASSERT_EQ(login.size(), 272u);
  tb.sock->closeByPeer();
  ASSERT_TRUE(tb.loop().runUntil([&] { return tb.c.link.ReconnectAttempts == 1; }, 6'000'000));
  tb.sock->accept();
  tb.loop().runForMs(300);
  EXPECT_EQ(tb.sock->takeSent(), login);
}

TEST(MainTickSteps, ALostLinkAtIdleChangesNothing) {
  Table tb;
  tb.connectDirect();
  tb.loggedIn();
  HallWndProc(tb.c, TableMsgIdle);
  tb.loop().runForMs(8'000);
  EXPECT_FALSE(tb.c.frmReconnect.isLoaded());
  EXPECT_TRUE(tb.sock->connects.size() == 1u);
  EXPECT_FALSE(tb.loop().ended);
}

struct PluginTicking : Ticking {
  PluginTicking() {
    c.items.PropObject = plugin;
    c.items.PropState = 1;
    c.link.PropPollOn = -1;
  }
  std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
};

TEST(MainTickPlugin, ItsPacketsGoThroughTheSendRingWithTheToken) {
  PluginTicking tb;
  tb.connectDirect();
  tb.sentPackets();
  tb.c.link.SessionToken = {0x0A, 0x0B};
  PropOutput packet;
  packet.type = 2;
  packet.bytes.assign(272, 0);
  packet.bytes[3] = 45;
  packet.bytes[100] = 1;
  PropOutput shortPacket = packet;
  shortPacket.bytes.resize(100);  // not a packet: dropped
  tb.plugin->outputs = {packet, shortPacket};
  tb.passes(3);
  auto sent = tb.sentPackets();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(NonZero(sent[0]), (std::vector<int>{3, 100, 260, 261}));
  EXPECT_EQ(sent[0][260], 0x0A);
}

TEST(MainTickPlugin, ShuttingDownAmidItsOutputsEndsTheStepAndTheNextPassRuns) {
  PluginTicking tb;
  PropOutput text;
  text.type = 0;
  text.text = "hi";
  tb.plugin->outputs = {text, text, text};
  tb.plugin->afterGet = [&] { tb.c.items.PropState = 0; };
  tb.c.settle.ResultDisplayDue = -1;
  tb.passes(1);
  EXPECT_EQ(tb.plugin->taken, 1);
  EXPECT_EQ(tb.c.settle.ResultDisplayDue, -1);  // the rest of the step did not run
  tb.passes(1);
  EXPECT_EQ(tb.c.settle.ResultDisplayDue, 0);  // no plug-in now: the result is shown
  EXPECT_TRUE(tb.main().TimerBong.enabled());
}

TEST(MainTickPlugin, AReportWaitingForTheRewardIsPolledOncePerPass) {
  PluginTicking tb;
  tb.c.settle.ResultDisplayDue = -1;
  tb.c.link.PluginRewardPending = -1;
  tb.plugin->scoreReady = 0;
  tb.passes(5);
  EXPECT_EQ(tb.plugin->scorePolls, 5);
  EXPECT_EQ(tb.c.settle.ResultDisplayDue, -1);
  tb.plugin->scoreReady = 1;
  tb.passes(1);
  EXPECT_EQ(tb.c.settle.ResultDisplayDue, 0);
  EXPECT_EQ(tb.c.link.PluginRewardPending, 0);
  EXPECT_EQ(tb.plugin->showNext, (std::vector<bool>{false}));
  tb.passes(3);
  EXPECT_EQ(tb.plugin->scorePolls, 6);
}

}  // namespace
