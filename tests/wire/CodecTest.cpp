/*
 * Checks how commands become 272-byte packets in the send ring and how packets in the receive ring
 * become commands, chat, seat names or plug-in calls. A packet carries the command in byte 3, the
 * seat in byte 6, four 16-bit values in bytes 8 to 15, text from byte 16 and the session token in
 * bytes 260 and 261. SendCommand and SendRawPacket fill one ring and DrainSendRing empties it;
 * PutInRecvRing fills the other and DecodePacket takes one packet at a time.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "support/TestClient.h"

using namespace linktest;

namespace {


TEST(Codec, EncodesHeaderValuesAsBigEndianTwosComplementAndStampsTheToken) {
  TestClient t;
  t.c.link.SessionToken = {0xAB, 0xCD};
  CommandRecord rec;
  rec.Cmd = 7;
  rec.Seat = 4;
  rec.V = {-1, 300, 0x2045, -32768};
  // Starts above 0 so that the reset by SendCommand shows.
  t.c.link.SendTicks = 3;
  SendCommand(t.c, rec);
  EXPECT_TRUE(t.c.link.SendPending);
  EXPECT_EQ(t.c.link.SendTicks, 0);
  auto out = DrainSendRing(t.c);
  ASSERT_EQ(out.size(), 1u);
  const Packet272& p = out[0];
  EXPECT_EQ(p[3], 7);
  EXPECT_EQ(p[6], 4);
  EXPECT_EQ((std::vector<int>{p[8], p[9]}), (std::vector<int>{0xFF, 0xFF}));
  EXPECT_EQ((std::vector<int>{p[10], p[11]}), (std::vector<int>{0x01, 0x2C}));
  EXPECT_EQ((std::vector<int>{p[12], p[13]}), (std::vector<int>{0x20, 0x45}));
  EXPECT_EQ((std::vector<int>{p[14], p[15]}), (std::vector<int>{0x80, 0x00}));
  EXPECT_EQ(p[260], 0xAB);
  EXPECT_EQ(p[261], 0xCD);
  // Byte 15 is missing because the low byte of 0x8000 is 0. The list also proves that nothing else
  // in the packet was written.
  EXPECT_EQ(NonZero(p), (std::vector<int>{3, 6, 8, 9, 10, 11, 12, 13, 14, 260, 261}));
}

TEST(Codec, ChatTextIsCutToHundredCharactersAndConsumed) {
  TestClient t;
  t.c.link.ChatText = std::string(120, 'x');
  CommandRecord rec;
  rec.Cmd = 19;
  SendCommand(t.c, rec);
  // The whole text is used up; the 20 characters cut off are not kept for a later packet.
  EXPECT_TRUE(t.c.link.ChatText.empty());
  auto out = DrainSendRing(t.c);
  ASSERT_EQ(out.size(), 1u);
  for (int i = 16; i <= 115; ++i) EXPECT_EQ(out[0][static_cast<std::size_t>(i)], 'x') << i;
  // Stops before byte 260, where the token begins.
  for (int i = 116; i < 260; ++i) EXPECT_EQ(out[0][static_cast<std::size_t>(i)], 0) << i;
}

// The limit counts characters, not bytes: 100 characters of two bytes fill bytes 16 to 215, and
// the hundredth starts at 16 + 99 * 2 = 214.
TEST(Codec, DoubleByteChatEndsAtByte215) {
  TestClient t;
  std::string text;
  for (int i = 0; i < 105; ++i) text += "麻";
  t.c.link.ChatText = text;
  CommandRecord rec;
  rec.Cmd = 19;
  SendCommand(t.c, rec);
  auto out = DrainSendRing(t.c);
  ASSERT_EQ(out.size(), 1u);
  std::string gbk = rt::CodePage::toAnsi("麻");
  EXPECT_EQ(out[0][214], static_cast<std::uint8_t>(gbk[0]));
  EXPECT_EQ(out[0][215], static_cast<std::uint8_t>(gbk[1]));
  EXPECT_EQ(out[0][216], 0);
}

TEST(Codec, EmptyChatQueuesNothing) {
  TestClient t;
  CommandRecord rec;
  rec.Cmd = 19;
  SendCommand(t.c, rec);
  EXPECT_FALSE(t.c.link.SendPending);
  EXPECT_EQ(t.c.link.SendRing.write, 0);
}

TEST(Codec, RawPacketKeepsItsBytesAndGetsTheToken) {
  TestClient t;
  t.c.link.SessionToken = {1, 2};
  Packet272 p{};
  p[3] = 45;
  p[100] = 9;
  // A value the token has to overwrite.
  p[260] = 77;
  SendRawPacket(t.c, p);
  EXPECT_EQ(p[260], 1);  // the caller's packet is stamped too
  auto out = DrainSendRing(t.c);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(NonZero(out[0]), (std::vector<int>{3, 100, 260, 261}));
  EXPECT_EQ(out[0][261], 2);
}

TEST(Codec, DecodesLowBytesExceptTheSignedScoreTable) {
  struct Case {
    int cmd;
    std::int16_t v0;
  } cases[] = {{17, -2}, {5, 254}, {16, 254}, {200, 254}};
  for (const Case& k : cases) {
    TestClient t;
    // Command 17 keeps signed 16-bit values, so 0xFFFE reads as -2 and 0x8000 as -32768. The other
    // commands keep the low byte only: 254, 2, 255 and 0. Seat 0x1F comes out as 15.
    PutInRecvRing(t.c, ServerPacket(k.cmd, 0x1F, {0xFFFE, 0x0102, 0x7FFF, 0x8000}));
    DecodePacket(t.c);
    const CommandRecord& r = t.c.link.RecvCommand;
    EXPECT_EQ(r.Cmd, k.cmd);
    EXPECT_EQ(r.Seat, 15);
    EXPECT_EQ(r.V[0], k.v0) << k.cmd;
    EXPECT_EQ(r.V[1], k.cmd == 17 ? 0x0102 : 2);
    EXPECT_EQ(r.V[2], k.cmd == 17 ? 0x7FFF : 255);
    EXPECT_EQ(r.V[3], k.cmd == 17 ? -32768 : 0);
    EXPECT_EQ(t.c.link.RecvRing.read, 272);
  }
}

TEST(Codec, ReceivedChatBodyPairsALeadByteAt215WithByte216) {
  Packet272 p{};
  for (int i = 16; i < 215; ++i) p[static_cast<std::size_t>(i)] = 'a';
  std::string gbk = rt::CodePage::toAnsi("麻");
  // The lead byte is the 200th text byte, at 16 + 199 = 215. Its second byte is fetched from 216
  // so the character is not torn; the z behind it must not appear.
  p[215] = static_cast<std::uint8_t>(gbk[0]);
  p[216] = static_cast<std::uint8_t>(gbk[1]);
  p[217] = 'z';
  EXPECT_EQ(DecodeChatBody(p), std::string(199, 'a') + "麻");
  // 200 single bytes without a 0 byte: 200 characters, byte 216 not read.
  p[215] = 'b';
  EXPECT_EQ(DecodeChatBody(p), std::string(199, 'a') + "b");
}

TEST(Codec, ItemMarkedChatGoesToThePluginOnlyWhenLoaded) {
  for (std::uint32_t mark : {272u, 260u}) {
    TestClient t;
    auto plugin = std::make_shared<RecordingPlugin>();
    // The mark is stored high byte first: 272 gives 1 and 16, 260 gives 1 and 4.
    Packet272 p = ServerPacket(19, 2, {}, {{16, 'h'}, {238, static_cast<int>(mark >> 8)}, {239, static_cast<int>(mark & 0xFF)}});
    PutInRecvRing(t.c, p);
    // Queued twice: the first copy is decoded without a plug-in, the second with one.
    PutInRecvRing(t.c, p);
    DecodePacket(t.c);  // no plug-in: dropped
    EXPECT_TRUE(plugin->received.empty());
    t.c.items.PropObject = plugin;
    t.c.items.PropState = 1;
    DecodePacket(t.c);
    ASSERT_EQ(plugin->received.size(), 1u);
    EXPECT_EQ(plugin->received[0], p);
  }
}

TEST(Codec, SeatNameBytesAreAppendedToTheSeatsName) {
  TestClient t;
  t.c.table.SeatNames[2] = "ab";
  // The name ends at the 0 in byte 18, so the x behind it is not taken. Seat 4 belongs to name 2.
  PutInRecvRing(t.c, ServerPacket(3, 4, {}, {{16, 'c'}, {17, 'd'}, {18, 0}, {19, 'x'}}));
  DecodePacket(t.c);
  EXPECT_EQ(t.c.table.SeatNames[2], "abcd");
}

TEST(Codec, RingsComeBackToZeroAfter128Packets) {
  TestClient t;
  CommandRecord rec;
  rec.Cmd = 24;
  // 128 packets are 34,816 bytes, exactly one round of the ring, so all four indices must be back
  // at 0.
  for (int i = 0; i < 128; ++i) {
    PutInRecvRing(t.c, ServerPacket(5, 1, {0, 0, 0, i}));
    DecodePacket(t.c);
    EXPECT_EQ(t.c.link.RecvCommand.V[3], i & 0xFF);
    SendCommand(t.c, rec);
    EXPECT_EQ(DrainSendRing(t.c).size(), 1u);
  }
  EXPECT_EQ(t.c.link.RecvRing.read, 0);
  EXPECT_EQ(t.c.link.RecvRing.write, 0);
  EXPECT_EQ(t.c.link.SendRing.read, 0);
  EXPECT_EQ(t.c.link.SendRing.write, 0);
}

TEST(Codec, AFullSendRingDropsTheNewPacketInsteadOfOverwriting) {
  TestClient t;
  CommandRecord rec;
  rec.Cmd = 24;
  for (int i = 0; i < 127; ++i) {
    rec.V[3] = static_cast<std::int16_t>(i);
    SendCommand(t.c, rec);
  }
  // 127 packets take 34,544 bytes. The ring holds at most 34,815, one less than its size, so 271
  // bytes are free: one too few for another packet.
  EXPECT_EQ(t.c.link.SendRing.count(), 127 * 272);
  rec.V[3] = 999;
  SendCommand(t.c, rec);
  auto out = DrainSendRing(t.c);
  ASSERT_EQ(out.size(), 127u);
  // Byte 15 is the low byte of V[3]. Had 999 overwritten the oldest packet, 231 would stand here.
  EXPECT_EQ(out[0][15], 0);
  EXPECT_EQ(out[126][15], 126);
}

}  // namespace
