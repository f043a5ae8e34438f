/*
 * Checks how the four players are identified and seated. Before seats are known, arriving profiles
 * fill the panels in turn. Four name packets then fix which seat bit belongs to which relative
 * seat, and four more profiles complete the records and draw the voices. NamesReceived counts both
 * the names and these later profiles, while ProfilesPending tells the two phases apart, so the
 * order of the packets matters. An onlooker takes another path: everyone is seated at once when
 * the fourth profile is in.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/DispatchFixture.h"
#include "dispatch/DispatchCommon.h"
#include "dispatch/DispatchProfiles.h"
#include "table/PictureTables.h"

using namespace dispatchtest;

namespace {

Packet272 Names(int seat, const std::string& account) {
  Packet272 p = ServerPacket(3, seat);
  PutText(p, 16, account);
  return p;
}

// V3 must be 1 for the mark to count, hence the default; the account at byte 16 tells whose mark
// it is.
Packet272 Ready(const std::string& account, int v3 = 1) {
  Packet272 p = ServerPacket(23, 0, {0, 0, 0, v3});
  PutText(p, 16, account);
  return p;
}

// A desk that knows only its own account and has no seat bits yet, the state in which names and
// profiles first arrive. Tests that need fixed seats call seated as well.
struct SeatingDesk : Desk {
  SeatingDesk() { c.table.Players[0].Account = "alice"; }
  // Seat 0 is the default for other players, who have no seat bit yet. The own profile is sent
  // with 15, all four bits set.
  void arrive(const std::string& account, const std::string& nick, int seat = 0, int sex = 1) {
    Profile pr;
    pr.seat = seat;
    pr.account = account;
    pr.nick = nick;
    pr.sex = sex;
    send(pr.packet());
  }
  int avatarShown(int p) { return m.Tou(p).picture().id(); }
};

TEST(Profiles, AvatarIndexOfTheFaceCodes) {
  // Men's codes map to 0 to 9 and women's to 10 to 19: m10 is 10 - 1 = 9, w10 is 10 + 9 = 19. A
  // number past 10 falls back to the first face of that sex, so m11 gives 0 and w12 gives 10; an
  // unknown letter or a missing number gives 0.
  const std::pair<const char*, int> cases[] = {{"m1", 0}, {"m10", 9}, {"w10", 19}, {"w1", 10},
                                               {"m11", 0}, {"w12", 10}, {"x", 0},    {"mab", 0}};
  for (auto [face, a] : cases) EXPECT_EQ(AvatarIndex(face), a) << face;
}

TEST(Profiles, TheBlockIsDecodedFieldByField) {
  Profile pr;
  pr.account = "bob";
  pr.nick = "鲍勃b";
  // An empty face code is stored as "m1", so a record always has a face to show after decoding.
  pr.face = "";
  pr.title = "将军";
  pr.level = "新手";
  pr.coins = 123456789;
  pr.userId = 77;
  Packet272 p = pr.packet();
  PutLe(p, 152, 11, 4);
  // The largest signed 32-bit value must come through the four-byte field unchanged.
  PutLe(p, 164, 2147483647u, 4);
  PutText(p, 72, "北京");
  PlayerInfoRecord info;
  DecodePlayerInfo(info, p);
  EXPECT_EQ(info.Account, "bob");
  EXPECT_EQ(info.Nickname, "鲍勃b");
  EXPECT_EQ(info.Face, "m1");
  EXPECT_EQ(info.Region, "北京");
  EXPECT_EQ(info.Title, "将军");
  EXPECT_EQ(info.LevelTitle, "新手");
  EXPECT_EQ(info.Coins, 123456789.0);
  EXPECT_EQ(info.Logins, 11);
  EXPECT_EQ(info.Losses, 2147483647);
  EXPECT_EQ(info.UserId, 77.0);
  EXPECT_EQ(info.VoiceDialect, "27");
  // Texts that fill their whole field, without a 0 byte, end at the field.
  Packet272 q = ServerPacket(20);
  for (int i = 16; i <= 47; ++i) q[static_cast<std::size_t>(i)] = 'n';
  for (int i = 168; i <= 207; ++i) q[static_cast<std::size_t>(i)] = 0xB0;  // lead bytes everywhere
  q[47] = 0xB0;
  DecodePlayerInfo(info, q);
  EXPECT_EQ(info.Nickname, std::string(31, 'n'));  // the lone lead byte at the field end is dropped
  EXPECT_EQ(info.Account.size(), 16u);
  // Two 0xB0 bytes make one character, so twelve characters are 24 bytes of the title field.
  EXPECT_EQ(rt::utf8Length(info.Title), 12u);
}

TEST(Profiles, TheFourthNameFixesTheSeatsFromTheHighestMatchingServerSeat) {
  SeatingDesk d;
  d.send(Names(1, "bob"));
  d.send(Names(2, "alice"));
  d.send(Names(4, "carol"));
  // The first three names are only collected; no record gets a seat bit before the fourth.
  EXPECT_EQ(d.c.table.Players[0].SeatBit, 0);
  d.send(Names(8, "alice"));  // the same name twice: seat index 3 wins
  EXPECT_EQ(d.c.table.NamesReceived, 0);
  EXPECT_EQ(d.c.table.ProfilesPending, -1);
  EXPECT_EQ(d.c.win.ButtonLatch[2], -1);
  // Relative seats go down through the bits from the own one: own 8, then 4, 2 and 1. Had seat
  // index 1 won instead, the own bit would be 2.
  const int bits[] = {8, 4, 2, 1};
  const char* accounts[] = {"alice", "carol", "alice", "bob"};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(d.c.table.Players[static_cast<std::size_t>(p)].SeatBit, bits[p]) << p;
    EXPECT_EQ(d.c.table.Players[static_cast<std::size_t>(p)].Account, accounts[p]) << p;
  }
}

TEST(Profiles, ArrivalsFillThePanelsAndTheThirdResetsTheTableForTheFirstHand) {
  SeatingDesk d;
  d.arrive("alice", "Alice", 15);
  EXPECT_EQ(d.m.Nid(0).Caption, "[] Alice");
  EXPECT_EQ(d.m.Cash(0).Caption, "5000金币");
  EXPECT_EQ(d.c.win.ButtonLatch[2], 0);
  d.arrive("bob", "Bob");
  EXPECT_EQ(d.m.Nid(1).Caption, "[] Bob");
  d.m.Nid(2).Caption.clear();
  d.arrive("carol", "Carol", 0, 0);
  EXPECT_EQ(d.m.Nid(2).Caption, "[] Carol");
  EXPECT_EQ(d.avatarShown(2), PictureId(d.c.table.pics.AvatarPictureIds[0]));
  // Two of the three others are present here, so the table is not yet reset; dave completes them.
  EXPECT_EQ(d.c.win.FirstHandReady, 0);
  d.arrive("dave", "Dave");
  EXPECT_EQ(d.c.table.OthersPresent, 3);
  EXPECT_EQ(d.c.win.FirstHandReady, -1);
  EXPECT_EQ(d.ticker(0), "游戏将在15秒内开始");
  EXPECT_EQ(d.m.windowState(), 0);
  // A fourth arrival finds no free panel: it changes no panel and no record.
  d.arrive("eve", "Eve");
  EXPECT_EQ(d.c.table.OthersPresent, 3);
  EXPECT_EQ(d.m.Nid(0).Caption, "[] Alice");
  EXPECT_EQ(d.c.table.PlayerInfos[0].Nickname, "Alice");
}

TEST(Profiles, TheNameLabelShowsTheTitleInBracketsEvenWhenItIsEmpty) {
  const std::pair<const char*, const char*> cases[] = {{"将军", "[将军] Bob"}, {"", "[] Bob"}};
  for (auto [title, caption] : cases) {
    SeatingDesk d;
    Profile pr;
    pr.account = "bob";
    pr.nick = "Bob";
    pr.title = title;
    // The seat keeps the fixture's default, with which the profile goes to panel 0 although the
    // account is not the own one.
    d.send(pr.packet());
    EXPECT_EQ(d.m.Nid(0).Caption, caption);
  }
}

TEST(Profiles, AProfileWithTheOwnSeatBitOnlyRefreshesTheWealthFigure) {
  SeatingDesk d;
  d.seated(2);
  Profile pr;
  // Seat 2 is the own bit here, so the differing account and nickname must be ignored and only the
  // wealth label changes.
  pr.seat = 2;
  pr.account = "other";
  pr.nick = "Changed";
  pr.wealth = 99;
  d.send(pr.packet());
  EXPECT_EQ(d.c.table.PlayerInfos[0].Nickname, "Alice");
  EXPECT_EQ(d.c.table.Players[0].Account, "alice");
  EXPECT_EQ(d.m.lbwealth.Caption, "99");
  EXPECT_TRUE(d.m.lbwealth.Visible);
}

TEST(Profiles, TheWealthCaptionTakesItsSizeFromTheFigure) {
  // 99 and 100 lie on either side of the size change: a third digit needs the smaller font and a
  // start 4 pixels further left.
  for (int figure : {99, 100}) {
    SeatingDesk d;
    Profile pr;
    pr.account = "alice";
    pr.nick = "Alice";
    pr.wealth = figure;
    d.send(pr.packet());
    EXPECT_EQ(d.m.lbwealth.Font.Size, figure < 100 ? 18 : 13);
    EXPECT_EQ(d.m.lbwealth.Left, figure < 100 ? 56 : 52);
    EXPECT_TRUE(d.m.lbfont(1).Visible);
  }
  SeatingDesk d;
  d.m.lbfont(1).Visible = true;
  // This profile sets no wealth figure, so the label is hidden along with lbfont(0).
  d.arrive("alice", "Alice", 15);
  EXPECT_FALSE(d.m.lbwealth.Visible);
  EXPECT_FALSE(d.m.lbfont(0).Visible);
  EXPECT_TRUE(d.m.lbfont(1).Visible);  // left as it was
}

TEST(Profiles, TheFourthProfileAfterTheSeatOrderRunsTheSeatDrawAndTheVoiceDraw) {
  SeatingDesk d;
  d.arrive("alice", "Alice", 15);  // the only profile that fills the own record
  // These four names fix the seats and set ProfilesPending, without which the profiles below would
  // count as new arrivals.
  for (auto [bit, name] : {std::pair{1, "alice"}, {2, "bob"}, {4, "carol"}, {8, "dave"}}) d.send(Names(bit, name));
  d.arrive("alice", "Alice", 1);
  d.arrive("bob", "Bob", 2);
  d.arrive("carol", "Carol", 4, 2);  // sex 2 keeps the block's voice parts
  EXPECT_EQ(d.c.table.NamesReceived, 3);
  d.arrive("dave", "Dave", 8);
  // The counter ends at 5 rather than 4 once the fourth profile has been handled, and
  // ProfilesPending is cleared.
  EXPECT_EQ(d.c.table.NamesReceived, 5);
  EXPECT_EQ(d.c.table.ProfilesPending, 0);
  EXPECT_TRUE(d.m.ZhiNan.Visible);
  // The draw is random, so the test checks that the men's kinds differ, not which ones they are.
  std::set<std::string> kinds;
  for (int p = 0; p < 4; ++p) {
    const PlayerInfoRecord& info = d.c.table.PlayerInfos[static_cast<std::size_t>(p)];
    EXPECT_EQ(info.VoiceByte, 3) << p;
    if (info.Sex == 1) kinds.insert(info.VoiceKind);
  }
  EXPECT_EQ(kinds.size(), 3u);  // three men, three different kinds
  // Relative seat 2 is carol, whose kind stays as her profile gave it.
  EXPECT_EQ(d.c.table.PlayerInfos[2].VoiceKind, "10");
}

TEST(Profiles, AReadyMarkShowsOnlyForV3OneAndANamedPanel) {
  SeatingDesk d;
  d.seated(1);
  d.send(Ready("carol", 0));
  EXPECT_FALSE(d.m.OK(2).Visible);
  d.send(Ready("carol"));
  EXPECT_TRUE(d.m.OK(2).Visible);
  // An empty caption means that nobody sits at the panel, so dave's mark is not shown even though
  // his account is known.
  d.m.Nid(1).Caption.clear();
  d.send(Ready("dave"));
  EXPECT_FALSE(d.m.OK(1).Visible);
  // After a played hand the third ready mark resets the table for the next hand.
  d.c.table.HandStarted = 1;
  // With the caption back dave's mark counts again, and after carol and bob it is the third.
  d.m.Nid(1).Caption = "[] Dave";
  d.send(Ready("bob"));
  d.send(Ready("dave"));
  EXPECT_EQ(d.c.win.FirstHandReady, -1);
  EXPECT_EQ(d.c.table.HandStarted, 0);  // the player reset
}

TEST(Profiles, AProfileNamingNoSeatChangesNothing) {
  SeatingDesk d;
  d.seated(1);
  Profile pr;
  // 3 combines two seat bits, so it equals neither the own bit nor any other record's.
  pr.seat = 3;
  pr.account = "mallory";
  pr.nick = "Mallory";
  d.send(pr.packet());
  for (int p = 0; p < 4; ++p) EXPECT_NE(d.c.table.PlayerInfos[static_cast<std::size_t>(p)].Nickname, "Mallory");
  EXPECT_EQ(d.c.table.Players[0].Account, "alice");
}

TEST(Profiles, TheOnlookerSeatsEveryoneAtTheFourthProfile) {
  SeatingDesk d;
  d.c.win.OnlookerMode = -1;
  // Record 0 holds the id of the watched user. The profiles carry the ids 0, 10, 20 and 30, so the
  // match is d4 at seat bit 8.
  d.c.table.PlayerInfos[0].UserId = 30;
  d.c.table.DealerSeatBit = 4;
  d.c.table.Dice = {1, 1};
  const char* names[] = {"a1", "b2", "c3", "d4"};
  for (int k = 0; k < 4; ++k) {
    Profile pr;
    pr.seat = 1 << k;
    pr.account = names[k];
    pr.nick = names[k];
    pr.userId = static_cast<unsigned long long>(10 * k);
    d.send(pr.packet());
    // Up to the third profile nothing is shown, because the view can only be turned once all four
    // seats are known.
    if (k < 3) {
      EXPECT_EQ(d.m.Nid(1).Caption, "") << k;
    }
  }
  // The watched user sits at seat bit 8: own view from there.
  EXPECT_EQ(d.c.table.Players[0].SeatBit, 8);
  EXPECT_EQ(d.c.table.PlayerInfos[0].Nickname, "d4");
  EXPECT_EQ(d.c.table.Players[1].Account, "c3");
  EXPECT_EQ(d.c.table.Players[3].Account, "a1");
  // Dealer bit 4 is one step down from the own bit 8, which makes it relative seat 1. The wall
  // front checked below is then (1 x 17 + 2) x 2 = 38.
  EXPECT_EQ(d.c.table.Players[1].IsDealer, -1);
  // ((((1 + 13 - 1) Mod 4) x 17 + 1 + 1) x 2) Mod 136
  EXPECT_EQ(d.c.table.WallFront, ((13 % 4) * 17 + 2) * 2 % 136);
  EXPECT_EQ(d.m.Nid(2).Caption, "[] b2");
}

}  // namespace
