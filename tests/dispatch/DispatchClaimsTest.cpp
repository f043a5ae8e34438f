/*
 * Feeds server packets for claim prompts, confirmed claims, hand results and score tables to a
 * seated client, and checks the table state, buttons, clock and sounds they leave. Small builders
 * lay out the packet kinds, and a Desk is the fresh client that receives them. Results and score
 * tables are counted per hand and settle with the fourth. Packets name a seat by its bit, while
 * the stored arrays use the relative seat: bit 4, carol, is index 2.
 */
#include <gtest/gtest.h>

#include "support/DispatchFixture.h"
#include "table/PictureTables.h"

using namespace dispatchtest;

namespace {

// V0 carries the options, V2 and V3 the 上台 and dubao offers, and byte 100 the seconds.
Packet272 Prompt(int seat, int options, int shangtai, int dubao, int seconds) {
  return ServerPacket(6, seat, {options, 0, shangtai, dubao}, {{100, seconds}});
}

TEST(ClaimPrompt, TheOwnPromptEnablesTheOfferedButtonsAndStartsTheCountdown) {
  Desk d;
  d.seated(1);
  d.c.table.Players[0].HandCount = 14;
  // An offer left from an earlier prompt; the new one has to clear it.
  d.c.table.ClaimOffered[1] = 2;
  d.send(Prompt(1, 0x70 | 0x01, 0, 0, 5));
  EXPECT_EQ(d.c.table.ClaimOffered, (std::array<std::int16_t, 7>{0, 0, 2, 0, 2, 0, 0}));
  EXPECT_EQ(d.c.table.OfferedKongMask, 0x71);
  EXPECT_TRUE(d.m.Operation(2).Enabled);
  EXPECT_FALSE(d.m.Operation(1).Enabled);
  EXPECT_EQ(d.m.Operation(4).picture().id(), PictureId(d.c.table.pics.ClaimPictureIds[13]));
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(d.m.Operation(i).Visible) << i;
  EXPECT_EQ(d.c.table.MustDiscard, -1);
  EXPECT_EQ(d.c.win.CountdownSeconds, 5);
  EXPECT_EQ(d.c.table.OwnPromptOpen, -1);
  EXPECT_NE(d.c.win.TurnCountdownOn, 0);
  EXPECT_EQ(d.m.Number.Caption, "5");
  // The clock stands in the own panel, right of the own avatar, wholly on the table.
  const rt::Image &clock = d.m.Time_Img, &own = d.m.Tou(0);
  EXPECT_GT(clock.Height, 0);
  EXPECT_GE(clock.Left, own.Left + own.Width);
  EXPECT_LE(clock.Left + clock.Width, d.m.Nid(0).Left);
  EXPECT_GE(clock.Top, own.Top);
  EXPECT_LE(clock.Top + clock.Height, 768);
  EXPECT_EQ(d.m.Number.Left, clock.Left + 48);
}

TEST(ClaimPrompt, OnTheSmallTableTheOwnClockFitsBesideTheAvatarWithItsDigitsInTheirWindow) {
  Desk d(0.78125f);
  d.seated(1);
  d.c.table.Players[0].HandCount = 14;
  d.send(Prompt(1, 0x01, 0, 0, 5));
  const rt::Image& clock = d.m.Time_Img;
  EXPECT_TRUE(clock.Stretch);  // the picture takes the clock's scaled size
  // The digits start 48 units into an 81-unit clock at full size; on the small table the offset
  // shrinks with the clock.
  EXPECT_DOUBLE_EQ(d.m.Number.Left - clock.Left, 48.0 / 81 * clock.Width);
  EXPECT_GE(clock.Left, d.m.Tou(0).Left + d.m.Tou(0).Width);
  EXPECT_LE(clock.Left + clock.Width, d.m.Nid(0).Left);
}

TEST(ClaimPrompt, CountdownLengths) {
  const struct {
    int seat, options, shangtaiOffered, seconds, shangtaiDone, expected;
  } cases[] = {
      {1, 0x02, 0, 1, 0, 8},   // own prompt: below 2 becomes 8
      {4, 0x02, 0, 1, 0, 1},   // another seat: no minimum
      {4, 0x02, 0, 0, 0, 0},
      {1, 0x01, 0, 9, -1, 0},  // after the own 上台: only pass offered
      {1, 0x81, 0, 9, -1, 8},  // ... win offered: the turn time
      {1, 0x01, 1, 9, -1, 8},  // ... 上台 offered again
  };
  // The minimum of 8 holds for the own seat only. After the own 上台 the sent 9 seconds are dropped:
  // 0 when only pass is left, the turn time of 8 when there is something to decide.
  for (auto k : cases) {
    Desk d;
    d.seated(1);
    d.c.table.ShangTaiDone = static_cast<std::int16_t>(k.shangtaiDone);
    d.send(Prompt(k.seat, k.options, k.shangtaiOffered, 0, k.seconds));
    EXPECT_EQ(d.c.win.CountdownSeconds, k.expected) << k.seat << " " << k.options;
  }
}

TEST(ClaimPrompt, OptionTwoOffersNothingAndDubaoBringsItsTileList) {
  Desk d;
  d.seated(1);
  Packet272 p = Prompt(1, 0x02, 1, 1, 8);
  // Byte 16 is the number of tiles and the codes follow it; the client keeps the same shape, so
  // the tile of byte 18 lands in DubaoTiles[2].
  p[16] = 2;
  p[17] = "5m"_t;
  p[18] = "Wd"_t;
  d.send(p);
  EXPECT_EQ(d.c.table.ClaimOffered, (std::array<std::int16_t, 7>{0, 0, 0, 0, 0, 2, 2}));
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(d.m.Operation(i).Enabled) << i;
  EXPECT_TRUE(d.m.Operation(5).Visible);
  EXPECT_TRUE(d.m.Operation(6).Enabled);
  EXPECT_EQ(d.c.table.DubaoTiles[0], 2);
  EXPECT_EQ(d.c.table.DubaoTiles[2], "Wd"_t);
}

// What is added depends on the claim kind: 8 adds two tiles, 16 three, 64 one and 32 none. The
// second index counts from 0, so 5m is [2][4] and 2s is [1][1].
TEST(ConfirmedClaim, ExposedTilesAreCountedAsSeenByKind) {
  Desk d;
  d.seated(1);
  d.dealt();
  d.send(ServerPacket(7, 4, {8, "5m"_t, "5m"_t, "5m"_t}));
  d.send(ServerPacket(7, 4, {16, "2s"_t, "2s"_t, "2s"_t}));
  d.send(ServerPacket(7, 4, {64, 0, 0, "E"_t}));
  d.send(ServerPacket(7, 4, {32, "W"_t, "W"_t, "W"_t}));
  d.send(ServerPacket(7, 4, {16, 0, 0, 0x3F}));  // a tile code that is no tile is not counted
  EXPECT_EQ(d.c.table.SeenTiles[2][4], 2);
  EXPECT_EQ(d.c.table.SeenTiles[1][1], 3);
  EXPECT_EQ(d.c.table.SeenTiles[0][0], 1);
  EXPECT_EQ(d.c.table.SeenTiles[0][2], 0);
}

// The claimer's turn follows its claim at once: its clock comes up beside the bubble, which
// stays in front of it with its word for its two seconds.
TEST(ConfirmedClaim, TheClaimersClockStandsBehindItsBubble) {
  Desk d;
  d.seated(1);
  d.dealt();
  d.send(ServerPacket(7, 4, {8, "5m"_t, "5m"_t, "5m"_t}));  // carol, opposite
  d.send(Prompt(4, 0x02, 0, 0, 5));
  auto stack = [&d](const rt::Control& c) { return d.m.Pic1.stackIndex(&c); };
  // Stacking says nothing about hidden controls, so all three must be showing first; a higher
  // index is nearer the front.
  ASSERT_TRUE(d.m.Time_Img.Visible && d.m.Speak(1).Visible && d.m.Words.Visible);
  EXPECT_GT(stack(d.m.Speak(1)), stack(d.m.Time_Img));
  EXPECT_GT(stack(d.m.Speak(1)), stack(d.m.Number));
  EXPECT_GT(stack(d.m.Words), stack(d.m.Speak(1)));
}

// The file name is v, dialect 27, kind 30, sex 0 and voice byte 2, then the clip of the hand type.
// The same 0x10 in byte 17 gives 0002 for a seat with dubao and 0901 without; 0x20 there leaves
// the plain 09.
TEST(ConfirmedClaim, TheWinVoiceClipFollowsTheHandTypeBytes) {
  const struct {
    int b16, b17, b18, b19, dubao;
    const char* clip;
  } cases[] = {{1, 0, 0x11, 0, 0, "1006"}, {0, 0, 0, 2, 0, "0911"}, {0, 0x10, 0, 0, -1, "0002"},
               {0, 0, 0, 0x10, 0, "0905"}, {3, 0, 0x20, 0, 0, "0902"}, {0, 0x10, 0, 0, 0, "0901"},
               {0, 0x20, 0, 0, 0, "09"}};
  for (auto k : cases) {
    Desk d;
    d.seated(1);
    d.t.v.sound.open();
    d.c.win.VoiceFolder = "/v/";
    d.c.table.PlayerInfos[2].VoiceDialect = "27";
    d.c.table.PlayerInfos[2].VoiceKind = "30";
    d.c.table.PlayerInfos[2].Sex = 0;
    d.c.table.PlayerInfos[2].VoiceByte = 2;
    d.c.table.DubaoSeats[2] = static_cast<std::int16_t>(k.dubao);
    d.send(ServerPacket(7, 4, {2, 0, 0, 0}, {{16, k.b16}, {17, k.b17}, {18, k.b18}, {19, k.b19}}));
    ASSERT_EQ(d.t.v.sound.effectPaths().size(), 1u) << k.clip;
    EXPECT_EQ(d.t.v.sound.effectPaths()[0], std::string("/v/v273002") + k.clip + ".wav");
  }
  Desk e;
  e.seated(1);
  e.t.v.sound.open();
  e.send(ServerPacket(7, 4, {2, 0, 0, 0}));
  EXPECT_TRUE(e.t.v.sound.effectPaths().empty());
}

// The amount is 8 little-endian bytes from 16, the percentage is byte 26 and the text starts at
// 27; a negative amount goes in as its two's complement.
Packet272 Result(int seat, int winner, long long amount, const std::string& text = {}) {
  Packet272 p = ServerPacket(9, seat, {0, winner, 0, 0}, {{25, 1}, {26, 40}});
  PutLe(p, 16, static_cast<unsigned long long>(amount), 8);
  PutText(p, 27, text);
  return p;
}

TEST(HandResult, AmountsAreSignedByTheWinnerFlagAndTheWinnersTextIsKept) {
  Desk d;
  d.seated(1);
  d.send(Result(4, 1, -1, "平胡"));
  EXPECT_EQ(d.c.table.Players[2].ResultAmount, -1);
  // A loser's amount is negated: -1 is stored as 1, and 1000 below as -1000.
  d.send(Result(8, 0, -1));
  EXPECT_EQ(d.c.table.Players[1].ResultAmount, 1);
  d.send(Result(2, 0, 1000));
  EXPECT_EQ(d.c.table.Players[3].ResultAmount, -1000);
  EXPECT_EQ(d.c.settle.ResultText, std::string("平胡") + std::string(16, '\0'));
  EXPECT_EQ(d.c.settle.ResultPercent, 40);
  EXPECT_EQ(d.c.settle.SeatCapped[2], 0);  // no wealth rule
  EXPECT_EQ(d.c.link.HoldReadyCommand, -1);
  EXPECT_EQ(d.c.settle.ResultPackets, 3);
  // A leftover held command; the fourth result must wipe it, reset the count and arm the hold.
  d.c.link.HeldPacketA[3] = 45;
  d.send(Result(1, 0, 0));
  EXPECT_EQ(d.c.settle.ResultPackets, 0);
  EXPECT_EQ(d.c.link.HeldPacketA[3], 0);
  EXPECT_EQ(d.c.link.HoldArmedA, -1);
}

Packet272 Score(int seat, int base, int currency) {
  Packet272 p = ServerPacket(17, seat, {base >> 8, base & 0xFF, 0, currency});
  // Column r travels in byte r + 14, so columns 2 to 52 sit in bytes 16 to 66, each holding its
  // own number; columns 0 and 1 come from the value words.
  for (int r = 2; r <= 52; ++r) p[static_cast<std::size_t>(r + 14)] = static_cast<std::uint8_t>(r);
  return p;
}

TEST(ScoreTable, RowsAreStoredAndTheFourthWritesTheReport) {
  Desk d;
  d.seated(1);
  d.send(Score(4, 100, 1));
  EXPECT_EQ(d.c.settle.ScoreTable[2][0], 100);
  EXPECT_EQ(d.c.settle.ScoreTable[2][1], 1);
  EXPECT_EQ(d.c.settle.ScoreTable[2][52], 52);
  d.send(Score(1, -2, 0xFFFF));  // signed 16-bit values
  EXPECT_EQ(d.c.settle.ScoreTable[0][1], -1);
  // The hand results set this hold; the fourth score table must release it.
  d.c.link.HoldReadyCommand = -1;
  d.send(Score(2, 100, 1));
  EXPECT_FALSE(d.c.win.ReadyCountdownOn);
  d.send(Score(8, 100, 1));
  EXPECT_EQ(d.c.settle.ScoreTablesReceived, 0);
  EXPECT_EQ(d.c.settle.ResultDisplayDue, 0) << "written now: nothing waits for a plug-in";
  EXPECT_EQ(d.c.link.HoldReadyCommand, 0);
  EXPECT_TRUE(d.c.win.ReadyCountdownOn);
  EXPECT_EQ(d.c.win.CountdownSeconds, 15);
  EXPECT_EQ(d.ticker(0), "请点击【继续】按钮继续游戏！");
}

struct EndScreenPlugin : linktest::RecordingPlugin {
  void InitShowEnd() override { ++ends; }
  int ends = 0;
};

TEST(ScoreTable, WithThePluginLoadedItsEndScreenComesFirst) {
  Desk d;
  d.seated(1);
  auto plugin = std::make_shared<EndScreenPlugin>();
  d.c.items.PropObject = plugin;
  d.c.items.PropState = 1;
  // The fourth table calls the plug-in's end screen once and leaves the report and the ready
  // countdown for later.
  for (int seat : {1, 2, 4, 8}) d.send(Score(seat, 100, 1));
  EXPECT_EQ(plugin->ends, 1);
  EXPECT_EQ(d.c.settle.ResultDisplayDue, -1) << "the main tick writes the report";
  EXPECT_EQ(d.c.settle.AfterRoundMode, 1);
  EXPECT_FALSE(d.c.win.ReadyCountdownOn);
}

}  // namespace
