/*
 * Sends server packets to a seated desk and checks what the dispatcher leaves behind for the hand
 * start, wild tile, discards, deal and draws. ServerPacket takes a command, a seat bit, the values
 * V0 to V3 and optional single bytes by index. Results are read from d.c, the client with its
 * tables and settings, and from d.m, the form with its images and labels. Packets name seats by
 * the bits 1, 2, 4 and 8, while the tables use relative seats 0 to 3 with 0 as the own one. State
 * carries over from packet to packet on one Desk, so the order of sends matters.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/DispatchFixture.h"
#include "table/PictureTables.h"

using namespace dispatchtest;

namespace {

int Pic(const Client& c, int pictureIndex) { return PictureId(c.table.pics.TilePictureIds[static_cast<std::size_t>(pictureIndex)]); }

TEST(HandStart, TheDealerAndTheDiceSetTheWallPointers) {
  Desk d;
  d.seated(1);
  // Opens the dialog first, so that the isLoaded check further down can see it go.
  d.c.frmExit().Visible = true;
  d.send(ServerPacket(4, 1, {1, 1, 1, 1}));
  // Flags in these tables hold -1 for set and 0 for clear, so a comparison with 1 would fail.
  EXPECT_EQ(d.c.table.Players[0].IsDealer, -1);
  EXPECT_EQ(d.c.table.WallFront, 110);
  EXPECT_EQ(d.c.table.WallBack, 108);
  EXPECT_EQ(d.c.table.HandNumber, 1);
  EXPECT_EQ(d.c.table.HandInProgress, -1);
  EXPECT_EQ(d.c.table.SpecialKongWindow, 2);
  EXPECT_FALSE(d.c.frmExit.isLoaded());  // an exit dialog left open goes with the new hand
  EXPECT_FALSE(d.m.lblDifen.Visible);
  EXPECT_FALSE(d.m.imgsezi(0).Visible);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.m.lbfont(i).Visible);
  // A dealer no record holds leaves the pointers; another seat as dealer: not the own window.
  Desk e;
  // Seat value 3 is two bits at once and equals no record's single bit, so no dealer is found and
  // the 7 set here survives.
  e.seated(1);
  e.c.table.WallFront = 7;
  e.send(ServerPacket(4, 3, {1, 1, 1, 1}));
  EXPECT_EQ(e.c.table.WallFront, 7);
  EXPECT_EQ(e.c.table.SpecialKongWindow, 1);
}

TEST(HandStart, TheStartNoticeLeavesTheSystemLinesAndOtherLinesStay) {
  using Lines = std::vector<std::string>;
  // line0 and line1 fill the two system lists before the hand starts; left0 and left1 are what
  // each list must still hold afterwards.
  struct Case {
    const char* name;
    std::string line0, line1;
    Lines left0, left1;
  };
  const Case cases[] = {
      {"the notice beside another line", "游戏将在15秒内开始", "欢迎", {}, {"欢迎"}},
      {"after a hand the notices in both lines", "请点击【继续】按钮继续游戏！", "游戏将在15秒内开始", {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Desk d;
    d.seated(1);
    d.m.Sysmsg(0).AddItem(k.line0);
    d.m.Sysmsg(1).AddItem(k.line1);
    d.send(ServerPacket(4, 1, {1, 1, 1, 1}));
    EXPECT_EQ(d.m.Sysmsg(0).items(), k.left0);
    EXPECT_EQ(d.m.Sysmsg(1).items(), k.left1);
  }
}

TEST(HandStart, TheDiceDoublingShowsTheSumAndTheSmallDice) {
  Desk d;
  d.seated(1);
  // Byte 18 set to 1 is what asks for the doubling display. The small dice come from the second
  // pair: 2 and 5 pick entries 1 and 4, one less than the die because the table starts at 0.
  d.send(ServerPacket(4, 2, {3, 4, 2, 5}, {{18, 1}}));
  EXPECT_EQ(d.m.lblDifen.Caption, "7");
  EXPECT_TRUE(d.m.imgBeishu.Visible);
  EXPECT_EQ(d.m.imgsezi(0).picture().id(), PictureId(d.c.table.pics.SmallDicePictureIds[1]));
  EXPECT_EQ(d.m.imgsezi(1).picture().id(), PictureId(d.c.table.pics.SmallDicePictureIds[4]));
}

// The start packet names seat 1 as dealer but the own seat bit is 4, so byte 6 of the sent packet
// proves that the own seat is filled in, not the dealer's. Bytes 3 and 20 must go out as they were
// held. Afterwards a 0 in byte 3 marks the slot as empty, and HoldReadyCommand drops back to 0.
TEST(HandStart, AHeldItemPacketGoesOutWithTheOwnSeatAndItsSlotEmpties) {
  Desk d;
  d.seated(4);
  d.c.link.HeldPacketA[3] = 45;
  d.c.link.HeldPacketA[20] = 9;
  d.c.link.HoldArmedA = 0;
  d.c.link.HoldReadyCommand = -1;
  d.send(ServerPacket(4, 1, {1, 1, 1, 1}));
  auto sent = linktest::DrainSendRing(d.c);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][3], 45);
  EXPECT_EQ(sent[0][6], 4);
  EXPECT_EQ(sent[0][20], 9);
  EXPECT_EQ(d.c.link.HeldPacketA[3], 0);
  EXPECT_EQ(d.c.link.HoldReadyCommand, 0);
}

TEST(WildTile, TheIndicatorIsShownAndTheSpecialTilesStandBesideTheTable) {
  Desk d;
  d.seated(1);
  d.c.table.WallBack = 108;
  d.send(ServerPacket(14, 0, {2, 3, "5m"_t, "4m"_t}));
  // The indicator lies twice the dice sum before the back: 2 + 3 gives 10, and (108 - 10 + 138) %
  // 136 = 236 % 136 = 100. Adding 138, which is 136 + 2, keeps the value from going negative.
  // Adding 135 steps one place back round the wall, so the tail is at 99.
  EXPECT_EQ(d.c.table.IndicatorPos, (108 - 10 + 138) % 136);
  EXPECT_EQ(d.c.table.WallTailPos, (d.c.table.IndicatorPos + 135) % 136);
  EXPECT_EQ(d.c.table.WildTile, "5m"_t);
  EXPECT_EQ(d.c.table.IndicatorTile, "4m"_t);
  // Tile pictures come in blocks of 36, nine to a suit; the block at 144 is the fifth. Within the
  // suit the offset is the rank less one, so 5m ends in 4 and 4m in 3.
  EXPECT_EQ(d.m.HX_Image.picture().id(), Pic(d.c, 144 + 2 * 9 + 4));
  EXPECT_EQ(d.m.HXP_Image.picture().id(), Pic(d.c, 144 + 2 * 9 + 3));
  EXPECT_TRUE(d.m.MJ_Image(d.c.table.IndicatorPos).Visible);
  // A code that is no tile shows no face, and nothing faults.
  Desk e;
  e.seated(1);
  e.send(ServerPacket(14, 0, {1, 1, 0x3A, 0x9F}));
  EXPECT_FALSE(e.m.MJ_Image(e.c.table.IndicatorPos).Visible);
}

TEST(Discard, EachDiscardIsCountedAsSeenAndTheChanMarkIsRaised) {
  Desk d;
  d.seated(1);
  d.dealt();
  d.send(ServerPacket(2, 4, {3, 0, 0, "5p"_t}));
  // The second index is the rank less one, so the 5p is counted at 4.
  EXPECT_EQ(d.c.table.SeenTiles[3][4], 1);
  EXPECT_EQ(d.c.table.ChanPending, 0);  // raised before the display, which spoke it and cleared it
  EXPECT_EQ(d.c.table.ChanThisHand, -1);
  EXPECT_FALSE(d.m.Speak(1).Visible);  // a plain discard shows no bubble
  d.send(ServerPacket(2, 4, {0, 0, 0, 0x00}));  // no tile: nothing counted, no fault
  // An onlooker's client neither counts the tile nor lays it: the count stays at 1 from the first
  // discard, and ShangTaiCount stays 0 although V1 is 1.
  d.c.win.OnlookerMode = -1;
  d.send(ServerPacket(2, 4, {3, 1, 0, "5p"_t}));
  EXPECT_EQ(d.c.table.SeenTiles[3][4], 1);
  EXPECT_EQ(d.c.table.ShangTaiCount[2], 0);
}

TEST(Discard, AShangTaiTileIsLaidBesideItsPlayerWithBubbleWordAndVoice) {
  Desk d;
  d.seated(1);
  d.dealt();
  d.c.win.VoiceFolder = "/v/";
  d.t.v.sound.open();
  d.c.table.PlayerInfos[3].VoiceDialect = "27";
  d.c.table.PlayerInfos[3].VoiceKind = "20";
  d.c.table.PlayerInfos[3].Sex = 1;
  d.c.table.PlayerInfos[3].VoiceByte = 3;
  d.send(ServerPacket(2, 2, {0, 1, 0, "5m"_t}));  // bob, relative seat 3
  EXPECT_TRUE(d.m.Speak(2).Visible);
  // The bubble ends 8 pixels before the table's right edge, the word in its middle.
  EXPECT_EQ(d.m.Speak(2).Left + d.m.Speak(2).Width, 1016);
  EXPECT_TRUE(d.m.Words.Visible);
  EXPECT_EQ(d.m.Words.picture().id(), 506);
  EXPECT_EQ(d.m.Words.Left + d.m.Words.Width / 2, d.m.Speak(2).Left + 60);
  EXPECT_EQ(d.m.Words.Top + d.m.Words.Height / 2, d.m.Speak(2).Top + 50);
  EXPECT_EQ(d.c.table.ShangTaiCount[3], 1);
  EXPECT_EQ(d.c.table.ShangTaiImages, 1);
  const rt::Image& tile = d.m.img_ShangTai(0);
  EXPECT_TRUE(tile.Visible);
  // A laid tile uses the picture block of its relative seat: seat 3 starts at 3 x 36 = 108, so the
  // 5m is 108 + 18 + 4 = 130.
  EXPECT_EQ(tile.picture().id(), Pic(d.c, 3 * 36 + 2 * 9 + 4));
  EXPECT_EQ(d.c.table.BubbleSpeakIndex, 2);
  d.send(ServerPacket(2, 2, {0, 1, 0, "5m"_t}));
  ASSERT_FALSE(d.t.v.sound.effectPaths().empty());
  // The voice values set above appear in the file name in the order dialect 27, kind 20, sex 1 and
  // voice byte 3, followed by 012.
  EXPECT_EQ(d.t.v.sound.effectPaths().back(), "/v/v272013012.wav");
  // Only bob has laid a tile, so the own hand is not marked.
  EXPECT_EQ(d.c.table.ShangTaiDone, 0);
}

TEST(Discard, WithSevenShangTaiImagesInUseNoTileIsLaidButTheOwnDubaoStillLocksTheHand) {
  Desk d;
  d.seated(1);
  d.dealt();
  // With seven images in use none is left for another tile, so the own count stays 0.
  d.c.table.ShangTaiImages = 7;
  d.send(ServerPacket(2, 1, {0, 1, 0, "5m"_t}));
  EXPECT_EQ(d.c.table.ShangTaiCount[0], 0);
  EXPECT_EQ(d.c.table.ShangTaiDone, 0);
  // V1 of 2 instead of 1 declares the dubao; the lock and the seat's entry are set even though no
  // image is free.
  d.send(ServerPacket(2, 1, {0, 2, 0, "5m"_t}));
  EXPECT_EQ(d.c.table.ShangTaiDone, -1);
  EXPECT_EQ(d.c.table.DubaoSeats[0], -1);
}

// The deal's twelve tiles are big-endian words from byte 16; V1 / 4 passes of four reach the
// own hand (and each other seat's), in the packet's order.
TEST(Deal, TheTwelveTileWordsOfTheBodyReachTheOwnHand) {
  Desk d;
  d.seated(1);
  d.send(ServerPacket(4, 1, {1, 1, 1, 1}));
  const std::vector<std::int16_t> dealt{"1m"_t, "2m"_t, "3m"_t, "4m"_t, "5s"_t, "6s"_t,
                                        "7s"_t, "8s"_t, "9p"_t, "E"_t,  "Rd"_t, "Wd"_t};
  Packet272 deal = ServerPacket(1, 0, {0, 12, 0, 0});
  // Word i occupies bytes 16 + 2i and 17 + 2i, high byte first, so the tile code goes into the odd
  // byte; the twelfth ends at byte 39.
  for (std::size_t i = 0; i < dealt.size(); ++i) deal[17 + 2 * i] = static_cast<std::uint8_t>(dealt[i]);
  deal[16] = 0x01;  // the high byte of the first word: the tile is its low byte
  d.send(deal);
  const PlayerRecord& own = d.c.table.Players[0];
  ASSERT_EQ(own.HandCount, 12);
  std::vector<std::int16_t> hand;
  for (int i = own.HandStart; i < own.HandStart + own.HandCount; ++i) hand.push_back(own.Slots[i].Tile & 0xFF);
  std::vector<std::int16_t> expected = dealt;
  // Both lists are sorted because only the set of tiles matters here, not the slots they were put
  // in.
  std::sort(hand.begin(), hand.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hand, expected);
  EXPECT_EQ(d.c.table.Players[2].HandCount, 12);
}

TEST(Draw, DrawsAfterADeclaredSetAreListedUpToFour) {
  Desk d;
  d.seated(1);
  d.c.table.SpecialKongWindow = 1;
  d.c.table.SpecialKongDeclared = 1;
  // Entry 0 of SpecialKongDraws is the count and entries 1 to 4 hold the tiles. The fifth draw,
  // 5s, finds the list full: the count stays at 4 and the last entry remains 4s.
  for (int t : {"1s"_t, "2s"_t, "3s"_t, "4s"_t, "5s"_t}) d.send(ServerPacket(5, 1, {0, 0, 0, t}));
  EXPECT_EQ(d.c.table.SpecialKongDraws[0], 4);
  EXPECT_EQ(d.c.table.SpecialKongDraws[4], "4s"_t);
}

}  // namespace
