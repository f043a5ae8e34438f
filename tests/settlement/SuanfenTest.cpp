/*
 * Checks the complete settlement after a hand. One call of Suanfen writes the eight score lists,
 * adds a row to the running table, books coins, points and counters, saves the round record and
 * starts the countdown to the next hand. Hand prepares a finished round, and each test changes one
 * part of it before the call. Two amounts are kept apart throughout: ResultAmount feeds the total
 * line and the win counters, while the score bytes in rows 22 to 30 feed the final score and the
 * bookings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ReportFixture.h"
#include "state/ItemPlugin.h"
#include "runtime/CodePage.h"
#include "settlement/RoundRecords.h"
#include "settlement/Suanfen.h"
#include "runtime/IniFile.h"

using namespace reporttest;

namespace {

// Rows 22 to 30 of a final score.
void finalScore(Report& r, int s, long long v) {
  unsigned long long m = static_cast<unsigned long long>(v < 0 ? -v : v);
  // The size is spread over eight rows, lowest byte first. The sign is kept apart in row 30, so
  // -40 is stored as 40 with a 2.
  for (int k = 0; k < 8; ++k) r.rows(s)[static_cast<std::size_t>(22 + k)] = static_cast<std::int32_t>((m >> (8 * k)) & 0xFF);
  r.rows(s)[30] = v < 0 ? 2 : 1;
}

void levelTitle(Report& r, int s, const std::string& utf8) {
  std::string gbk = rt::CodePage::toAnsi(utf8);
  // Rows from 31 on hold the title as ANSI bytes, two for each Chinese character. No closing zero
  // is written, so an earlier longer title would show through.
  for (std::size_t i = 0; i < gbk.size(); ++i) r.rows(s)[31 + i] = static_cast<unsigned char>(gbk[i]);
}

// Seat 0 wins 120 at a base of 10 (multiplier 4); the others lose 40 each; seat 3 plays for
// gold bars.
struct Hand : Report {
  Hand() {
    c.table.HandNumber = 3;
    const char* names[] = {"Alice", "Bob", "Carol", "Dave"};
    // The third value is not a number, to see that such a picture is left as it was.
    const char* avatars[] = {"0", "3", "x", "19"};
    for (int s = 0; s <= 3; ++s) {
      rows(s)[0] = 10;
      c.table.BoardPlayers[static_cast<std::size_t>(s)] = {names[s], avatars[s]};
      c.table.PlayerInfos[static_cast<std::size_t>(s)].Coins = 1000;
      c.table.PlayerInfos[static_cast<std::size_t>(s)].Points = 50;
      finalScore(*this, s, s == 0 ? 120 : -40);
      c.table.Players[static_cast<std::size_t>(s)].ResultAmount = s == 0 ? 120 : -40;
    }
    // A 2 in row 1 makes the seat's amounts read 金条 instead of 金币.
    rows(3)[1] = 2;
    winner(0, 4);
    c.settle.ResultText = "自摸";
    c.settle.ResultPercent = 30;
    levelTitle(*this, 0, "雀圣");
    // A caption of 0 for dice and wealth leaves the subtotal and the doubling lines out of the
    // plain report.
    m.lblDifen.Caption = "0";
    m.lbwealth.Caption = "0";
  }
};

TEST(Suanfen, WritesTheWholeReportOfAWonHand) {
  Hand h;
  Suanfen(h.c);
  // The win line shows what one payer owes, 10 * 4 = 40, while the total is the 120 from three
  // payers. The result text with its percentage appears in the winner's list, and the others have
  // a blank line in its place, so the lists stay equally long.
  EXPECT_EQ(h.lines(0), (Lines{"   房间底金:  10", " ", "初始金币:1000", " ", "         庄家   ", " ", "：40金币",
                               std::string(30, '-'), " ", "", " 总分:120金币", "", " ", "自摸30%", "最终分:120金币"}));
  EXPECT_EQ(h.lines(3), (Lines{"   房间底金:  10", " ", "初始金币:1000", " ", " ", " ", "：-40金币",
                               std::string(30, '-'), " ", "", " 总分:-40金条", "", " ", " ", "最终分:-40金条"}));
  EXPECT_EQ(h.lines(4), (Lines{"最终分：120金币"}));
  // A percentage of 0 is written too.
  Hand plain;
  plain.c.settle.ResultPercent = 0;
  Suanfen(plain.c);
  EXPECT_EQ(plain.lines(0)[13], "自摸0%");
  EXPECT_EQ(h.lines(7), (Lines{"最终分：-40金条"}));
  EXPECT_EQ(h.c.Score().State(0).ForeColor, rt::rgb(0, 0, 0));

  HeroForm& hero = h.c.Hero();
  // Hand numbers are padded to 12 places and amounts to 9, which keeps the columns aligned.
  EXPECT_EQ(hero.Num.items(), (Lines{"           3"}));
  EXPECT_EQ(hero.Grade(0).items(), (Lines{"      120金币"}));
  EXPECT_EQ(hero.Grade(3).items(), (Lines{"      -40金条"}));
  EXPECT_EQ(hero.sumScore(0).Caption, "120金币");
  EXPECT_EQ(hero.sumScore(1).Caption, "-40金币");

  const PlayerInfoRecord& alice = h.c.table.PlayerInfos[0];
  const PlayerInfoRecord& bob = h.c.table.PlayerInfos[1];
  // Coins start at 1000 and points at 50, and both move by the final score.
  EXPECT_EQ(alice.Coins, 1120);
  EXPECT_EQ(bob.Coins, 960);
  EXPECT_EQ(alice.Points, 170);
  EXPECT_EQ(bob.Points, 10);
  EXPECT_EQ(alice.Wins, 1);
  EXPECT_EQ(alice.Losses, 0);
  EXPECT_EQ(bob.Losses, 1);
  EXPECT_EQ(alice.LevelTitle, "雀圣");
  EXPECT_EQ(h.m.Level(0).Caption, "雀圣");
  EXPECT_EQ(h.m.Level(1).Caption, "");
  EXPECT_EQ(h.m.Cash(0).Caption, "1120金币");
  EXPECT_EQ(h.m.Cash(3).Caption, "960金条");
  EXPECT_EQ(h.c.settle.RoundScore, (std::array<double, 4>{120, -40, -40, -40}));
  EXPECT_EQ(h.c.settle.SessionTotal, (std::array<double, 4>{120, -40, -40, -40}));

  ScoreForm& score = h.c.Score();
  EXPECT_EQ(score.ID(1).Caption, "Bob");
  EXPECT_EQ(score.Tou(0).picture().id(), 191);
  EXPECT_EQ(score.Tou(1).picture().id(), 194);
  EXPECT_TRUE(score.Tou(2).picture().empty()) << "an avatar number that is none keeps the picture";
  EXPECT_EQ(score.Tou(3).picture().id(), 410);
  EXPECT_TRUE(score.Visible);
  // The scoreboard is centred over the table picture, taking 7065 as its height and 9705 as its
  // width.
  EXPECT_DOUBLE_EQ(score.Top, h.m.Top + h.m.Pic1.Top + (h.m.Pic1.Height - 7065) / 2);
  EXPECT_DOUBLE_EQ(score.Left, h.m.Left + h.m.Pic1.Left + (h.m.Pic1.Width - 9705) / 2);

  EXPECT_EQ(h.m.Sysmsg(0).items(), (Lines{"请点击【继续】按钮继续游戏！"}));
  EXPECT_EQ(h.m.Sysmsg(1).items(), (Lines{"游戏将在15秒内开始"}));
  EXPECT_TRUE(h.c.win.ReadyCountdownOn);
  EXPECT_EQ(h.c.win.CountdownSeconds, 15);
  EXPECT_EQ(h.m.Number.Caption, "15");
  EXPECT_EQ(h.m.Number.ForeColor, rt::rgb(0, 255, 0));
  EXPECT_TRUE(h.m.Number.Visible && h.m.Time_Img.Visible);
  // The clock picture must lie below the number, or it would cover the digits.
  EXPECT_GT(h.m.Pic1.stackIndex(&h.m.Number), h.m.Pic1.stackIndex(&h.m.Time_Img));
  EXPECT_EQ(h.c.settle.AfterRoundMode, 2);

  classIniFile ini;
  ini.setINIFileName((h.folder / "info.hx").string());
  // The saved count matches the 15 lines shown, and keys start at 0, so key 13 is the fourteenth
  // line.
  EXPECT_EQ(ini.GetIniKey("juNum:3", "count( 0 )"), "15");
  EXPECT_EQ(ini.GetIniKey("juNum:3", "count( 0 )( 13 )"), "自摸30%");
}

TEST(Suanfen, TheSecondHandAddsARowAndRunsTheTotalsOn) {
  Hand h;
  Suanfen(h.c);
  h.c.table.HandNumber = 4;
  finalScore(h, 0, -300);
  // Nothing is reset between the two calls. The totals run on, 120 - 300 = -180, and the coins won
  // in the first hand open the second report, but the score lists are cleared.
  Suanfen(h.c);
  EXPECT_EQ(h.c.Hero().Num.items(), (Lines{"           3", "           4"}));
  EXPECT_EQ(h.c.Hero().Grade(0).items(), (Lines{"      120金币", "     -300金币"}));
  EXPECT_EQ(h.c.Hero().sumScore(0).Caption, "-180金币");
  EXPECT_EQ(h.lines(0)[2], "初始金币:1120");
  EXPECT_EQ(h.lines(4), (Lines{"最终分：-300金币"})) << "the lists start empty each hand";
}

TEST(Suanfen, CoinsPointsAndCountersFollowTheFinalScore) {
  struct Case {
    double coins, points;
    long long score;
    std::int32_t amount;
    double coinsAfter, pointsAfter;
    int wins, losses;
  };
  // Coins stop at 0, while points that would fall below 0 become 1. Points that land exactly on 0
  // stay there, as 300 - 300 shows. Wins and losses follow ResultAmount and not the score: a score
  // of 0 with an amount of 5 is a win, and an amount of 0 is a loss.
  const Case cases[] = {
      {100, 10, -300, -300, 0, 1, 0, 1},
      {100, 300, -300, -300, 0, 0, 0, 1},
      {100, 10, 0, 0, 100, 10, 0, 1},
      {100, 10, 0, 5, 100, 10, 1, 0},
      {100, 10, -10000, -10000, 0, 1, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.score);
    Hand h;
    h.c.table.PlayerInfos[1].Coins = k.coins;
    h.c.table.PlayerInfos[1].Points = k.points;
    finalScore(h, 1, k.score);
    h.c.table.Players[1].ResultAmount = k.amount;
    Suanfen(h.c);
    EXPECT_EQ(h.c.settle.RoundScore[1], static_cast<double>(k.score));
    EXPECT_EQ(h.c.table.PlayerInfos[1].Coins, k.coinsAfter);
    EXPECT_EQ(h.c.table.PlayerInfos[1].Points, k.pointsAfter);
    EXPECT_EQ(h.c.table.PlayerInfos[1].Wins, k.wins);
    EXPECT_EQ(h.c.table.PlayerInfos[1].Losses, k.losses);
  }
}

TEST(Suanfen, TheScoreBytesAreLittleEndianWithTheSignInRow30) {
  Hand h;
  // These bytes read 0x10 + 0x27 * 256 = 16 + 9984 = 10000.
  const std::int32_t bytes[] = {0x10, 0x27, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k) h.rows(2)[static_cast<std::size_t>(22 + k)] = bytes[k];
  h.rows(2)[30] = 2;
  // Row 29 is the eighth and highest byte, so a 1 there is worth 2^56. The 0 in row 30 must read
  // as positive, since only 2 has stood for a minus so far.
  h.rows(1)[29] = 1;  // 2^56: exact in a double
  h.rows(1)[30] = 0;
  for (int k = 22; k < 29; ++k) h.rows(1)[static_cast<std::size_t>(k)] = 0;
  Suanfen(h.c);
  EXPECT_EQ(h.c.settle.RoundScore[2], -10000);
  EXPECT_EQ(h.lines(6), (Lines{"最终分：-10000金币"}));
  EXPECT_EQ(h.c.settle.RoundScore[1], 72057594037927936.0);
}

TEST(Suanfen, TheLevelTitleEndsAtAZeroByteAndMayBeEmpty) {
  Hand h;
  h.m.Level(2).Caption = "old";
  h.c.table.PlayerInfos[2].LevelTitle = "old";
  // Eight characters take 16 bytes and fill rows 31 to 46.
  levelTitle(h, 1, "一二三四五六七八");
  h.rows(2)[31] = 0;
  // The byte after the zero is leftover data. If reading went on past the zero, it would put a
  // broken character into the title.
  h.rows(2)[32] = 0xB0;
  levelTitle(h, 3, "牌王");
  h.rows(3)[35] = 0;
  h.rows(3)[36] = 0xB0;
  Suanfen(h.c);
  EXPECT_EQ(h.m.Level(1).Caption, "一二三四五六七八");
  EXPECT_EQ(h.m.Level(2).Caption, "");
  EXPECT_EQ(h.c.table.PlayerInfos[2].LevelTitle, "");
  EXPECT_EQ(h.m.Level(3).Caption, "牌王");
}

TEST(Suanfen, SubtotalsDivideByTheWealthAndTheDiceMultiples) {
  struct Case {
    const char* what;
    std::string dice, wealth, wealthText;
    std::int32_t multiplier;
    std::int16_t doubling;
    Lines tail;  // from the line of hyphens and its blank on
  };
  // The subtotal undoes the multiples: 450 / 10 / 3 = 15 with both, 450 / 10 = 45 with wealth
  // alone, and 450 / 4 = 112.5, shown as 112, with dice alone. A wealth of 0 cannot be divided by,
  // so that case has no subtotal line though both multiples are still listed.
  const Case cases[] = {
      {"both", "3", "10", "10", 10, 1,
       {"小计:15金币", "骰子加倍 ×3", "财富加倍 ×10", "", " 总分:450金币", "", " "}},
      {"the wealth only", "3", "10", "10", 10, 0, {"小计:45金币", "财富加倍 ×10", "", " 总分:450金币", "", " "}},
      {"the dice only", "4", "0", "", 0, 1, {"小计:112金币", "骰子加倍 ×4", "", " 总分:450金币", "", " "}},
      {"a wealth text of 0", "3", "10", "0", 10, 1,
       {"骰子加倍 ×3", "财富加倍 ×0", "", " 总分:450金币", "", " "}},
      {"no rule", "3", "10", "10", 0, 0, {"", " 总分:450金币", "", " "}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Hand h;
    h.m.lblDifen.Caption = k.dice;
    h.m.lbwealth.Caption = k.wealth;
    h.c.table.WealthText = k.wealthText;
    // The multiplier decides whether the wealth line appears at all, and WealthText gives the
    // number printed in it.
    h.c.table.WealthMultiplier = k.multiplier;
    h.c.table.DiceDoubling = k.doubling;
    // Only ResultAmount changes here, which is why the total reads 450 while the final score stays
    // at 120.
    h.c.table.Players[0].ResultAmount = 450;
    Suanfen(h.c);
    Lines want = k.tail;
    want.push_back("自摸30%");
    want.push_back("最终分:120金币");
    EXPECT_EQ(h.from(0, 9), want);
  }
}

TEST(Suanfen, ACappedSeatIsMarkedOnlyUnderTheWealthRule) {
  for (std::int32_t multiplier : {0, 5}) {
    Hand h;
    h.c.settle.SeatCapped[1] = 1;
    h.c.table.WealthMultiplier = multiplier;
    h.c.table.WealthText = "5";
    Suanfen(h.c);
    // The mark takes the place of a blank line just before the result text, so the list has the
    // same length either way.
    EXPECT_EQ(h.lines(1)[h.lines(1).size() - 3], multiplier ? "封顶" : " ");
  }
}

TEST(Suanfen, PluginTextsColourTheListAndItsGoldReachesTheTotalsButNotTheUpperLine) {
  Hand h;
  // Pieces are split at the bar, and the last eight characters of each are its colour, with blue
  // in the highest byte. The colour applies to the whole list, so the later piece wins and the
  // list turns green.
  h.c.items.PropScore.lines[1] = "道具&H0000FF|加分&H00FF00";
  h.c.items.PropScore.gold[1] = 25;
  h.c.items.PropScore.texts[2][1] = "type";
  Suanfen(h.c);
  EXPECT_EQ(h.from(1, 14), (Lines{"最终分:-40金币", "", "道具", "加分", ""}));
  EXPECT_EQ(h.c.Score().State(1).ForeColor, rt::rgb(0, 255, 0));
  // The gold joins the score after the upper list is written: -40 + 25 = -15 here, while that list
  // still ends in -40.
  EXPECT_EQ(h.lines(5), (Lines{"最终分：-15金币"}));
  EXPECT_EQ(h.c.Hero().Grade(1).items(), (Lines{"      -15金币"}));
  EXPECT_EQ(h.c.Hero().sumScore(1).Caption, "-15金币");
  EXPECT_EQ(h.c.table.PlayerInfos[1].Coins, 985);
  EXPECT_EQ(h.m.Cash(1).Caption, "985金币");
  // The plugin's gold and texts are used up by the report, so they cannot be booked again with the
  // next hand.
  EXPECT_EQ(h.c.items.PropScore.gold[1], 0);
  EXPECT_EQ(h.c.items.PropScore.lines[1], "");
  EXPECT_EQ(h.c.items.PropScore.texts[2][1], "");
}

TEST(Suanfen, PluginPiecesWithoutAReadableColourKeepTheListColour) {
  Hand h;
  // The first piece is too short to hold a colour and is kept whole. The next two lose their last
  // eight characters although these give no colour: letters in one, and in the other 16777216,
  // which is 2^24 and one more than the largest colour. The last piece is a colour with no text
  // and leaves an empty line.
  h.c.items.PropScore.lines[2] = "短|奖励abcdefgh|超出16777216|&H0000FF";
  Suanfen(h.c);
  EXPECT_EQ(h.from(2, 14), (Lines{"最终分:-40金币", "", "短", "奖励", "超出", "", ""}));
  EXPECT_EQ(h.c.Score().State(2).ForeColor, rt::rgb(255, 0, 0)) << "only the last piece held a colour";
}

TEST(Suanfen, FastModeCountsThreeSecondsAndOnlookersNone) {
  Hand fast;
  fast.c.win.FastAutoMode = -1;
  Suanfen(fast.c);
  EXPECT_EQ(fast.c.win.CountdownSeconds, 3);
  EXPECT_EQ(fast.m.Number.Caption, "3");
  // The message keeps its fixed 15 seconds even though the countdown runs for 3.
  EXPECT_EQ(fast.m.Sysmsg(1).items(), (Lines{"游戏将在15秒内开始"}));

  Hand watcher;
  watcher.c.win.OnlookerMode = -1;
  // The held ready command must be released although no countdown starts for an onlooker.
  watcher.c.link.HoldReadyCommand = -1;
  Suanfen(watcher.c);
  EXPECT_FALSE(watcher.c.win.ReadyCountdownOn);
  EXPECT_FALSE(watcher.m.Number.Visible);
  EXPECT_EQ(watcher.c.link.HoldReadyCommand, 0);
  // Watching drops the countdown alone: the running table and the saved record are still written.
  EXPECT_EQ(watcher.c.Hero().Num.ListCount(), 1);
  EXPECT_TRUE(std::filesystem::exists(watcher.folder / "info.hx"));
}

TEST(Suanfen, AMinimisedTableGetsAFilledButHiddenScoreboard) {
  Hand h;
  // State 1 is the minimised window. The board must not pop up over it, yet its contents and the
  // record have to be ready.
  h.m.setWindowState(1);
  Suanfen(h.c);
  EXPECT_FALSE(h.c.Score().Visible);
  EXPECT_EQ(h.lines(4), (Lines{"最终分：120金币"}));
  EXPECT_TRUE(std::filesystem::exists(h.folder / "info.hx"));
}

// A plugin that does nothing except note the codes passed to ExitGame.
struct ShutdownPlugin : ItemPlugin {
  void rec_state(int, bool) override {}
  void Rec_MSG(const std::array<std::uint8_t, 272>&) override {}
  void ExitGame(int code) override { exits.push_back(code); }
  void SetKeyDown(int) override {}
  std::int16_t CheckSendBuff() override { return 0; }
  void GetSendBuff(PropOutput&) override {}
  std::int16_t GetScoreInfo(PropScoreInfo&) override { return 0; }
  void InitShowNext(bool) override {}
  void FixBuffPos() override {}
  std::vector<int> exits;
};

TEST(Suanfen, LeavingAfterTheHandShutsThePluginDown) {
  Hand h;
  // The test holds its own share of the plugin, so the noted codes can still be read if the client
  // lets go of it.
  auto plugin = std::make_shared<ShutdownPlugin>();
  h.c.items.PropObject = plugin;
  h.c.items.PropState = 1;
  h.c.settle.LeaveAfterRound = -1;
  h.c.settle.AfterRoundMode = 1;
  Suanfen(h.c);
  // One entry shows that the plugin was told to exit once, with code 0.
  EXPECT_EQ(plugin->exits, (std::vector<int>{0}));
  EXPECT_EQ(h.c.items.PropState, 0);
  EXPECT_EQ(h.c.settle.AfterRoundMode, 0);
}

TEST(Suanfen, ADrawnHandStillCountsAWinOrALossForEverySeat) {
  Hand h;
  for (int s = 0; s <= 3; ++s) {
    // A row 17 of 0 for each seat means neither winner nor payer, which makes the hand a draw.
    h.rows(s)[17] = 0;
    finalScore(h, s, 0);
    h.c.table.Players[static_cast<std::size_t>(s)].ResultAmount = 0;
  }
  h.c.win.DrawnKongRule = 1;
  Suanfen(h.c);
  EXPECT_EQ(Lines(h.lines(1).begin() + 6, h.lines(1).begin() + 9), (Lines{"黄庄", " ", std::string(30, '-')}));
  // The amount is 0 for all four seats, and anything not above 0 is booked as a loss.
  for (int s = 0; s <= 3; ++s) EXPECT_EQ(h.c.table.PlayerInfos[static_cast<std::size_t>(s)].Losses, 1);
}

TEST(Suanfen, TheSavedRecordBringsTheReportBackTrimmed) {
  Hand h;
  // The wealth rule is switched on so that the record also has to carry its extra lines.
  h.c.table.WealthMultiplier = 5;
  h.c.table.WealthText = "5";
  h.m.lbwealth.Caption = "5";
  Suanfen(h.c);
  std::vector<Lines> shown;
  // The lists are copied here, because lines() refers to the live list that is cleared next.
  for (int i = 0; i <= 7; ++i) shown.push_back(h.lines(i));
  for (int i = 0; i <= 7; ++i) h.c.Score().State(i).Clear();
  h.c.Score().ID(2).Caption.clear();
  LoadRoundRecord(h.c, 3);
  for (int i = 0; i <= 7; ++i) {
    SCOPED_TRACE(i);
    Lines want;
    for (const std::string& line : shown[static_cast<std::size_t>(i)]) {
      std::size_t b = line.find_first_not_of(' ');
      // This repeats the loss that saving brings: outer spaces go, and a line of nothing but
      // spaces, or an empty one, becomes a single space.
      want.push_back(b == std::string::npos ? " " : line.substr(b, line.find_last_not_of(' ') - b + 1));
    }
    EXPECT_EQ(h.lines(i), want);
  }
  // Spaces inside a line survive, as the two before the 10 show.
  EXPECT_EQ(h.lines(0)[0], "房间底金:  10");
  EXPECT_EQ(h.lines(0)[4], "庄家");
  EXPECT_EQ(h.c.Score().ID(2).Caption, "Carol");
}

}  // namespace
