/*
 * Settles one finished hand: it reads the score tables, updates the seats' scores, coins and
 * running totals, writes the scoreboard and leaderboard, readies the table for the next hand and
 * saves the record. The work runs in passes over the four seats because every pass appends to the
 * same lists, so the order of the calls is the order of the lines. The score that openSeat stores
 * is read by the later passes, and plug-in gold may still change it just before the final lines.
 * The record is taken from the finished scoreboard, so saving has to come after all lines and
 * colours.
 */
#include "settlement/Suanfen.h"

#include <string>

#include "state/Client.h"
#include "plugin/PluginCalls.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "runtime/CodePage.h"
#include "runtime/Vb.h"
#include "settlement/Boards.h"
#include "settlement/RoundRecords.h"
#include "settlement/ScoreDetails.h"
#include "settlement/TextNumbers.h"
#include "table/PictureTables.h"
#include "table/CountdownClock.h"
#include "table/SharedHelpers.h"

namespace {

using Rows = std::array<std::int32_t, 53>;

// The seat panels' labels (Level, Cash) exist once the table has been laid out; a report on a
// table that never was writes the boards and the records all the same.

const Rows& rowsOf(const Client& c, int s) { return c.settle.ScoreTable[static_cast<std::size_t>(s)]; }
PlayerInfoRecord& infoOf(Client& c, int s) { return c.table.PlayerInfos[static_cast<std::size_t>(s)]; }
// Handed out by reference: openSeat sets the score and pluginLines adds to it in place.
double& roundScore(Client& c, int s) { return c.settle.RoundScore[static_cast<std::size_t>(s)]; }

// Row 1 picks the seat's currency.
std::string unitOf(const Client& c, int s) { return (rowsOf(c, s)[1] & 0xFF) == 1 ? "金币" : "金条"; }

// Rows 22 (least significant byte) to 29 hold the magnitude, row 30 = 2 makes it negative.
double finalScore(const Rows& r) {
  double v = 0;
  // Goes from the most significant byte down: 44 in row 22 and 1 in row 23, the rest 0, make 1 *
  // 256 + 44 = 300, or -300 with a 2 in row 30. The mask keeps a negative row from spoiling the
  // sum.
  for (int k = 29; k >= 22; --k) v = v * 256 + (r[static_cast<std::size_t>(k)] & 0xFF);
  return r[30] == 2 ? -v : v;
}

// Rows 31 to 46: up to eight double-byte characters, ended by a pair whose first byte is 0.
std::string levelTitle(const Rows& r) {
  std::string gbk;
  for (std::size_t j = 0; j <= 14; j += 2) {
    // The pair sits in rows 31 + j and 32 + j, so the last one, j = 14, reads rows 45 and 46. A 0
    // in row 31 gives an empty title.
    std::int32_t first = r[31 + j] & 0xFF;
    if (first == 0) break;
    gbk.push_back(static_cast<char>(first));
    gbk.push_back(static_cast<char>(r[32 + j] & 0xFF));
  }
  return rt::CodePage::fromAnsi(gbk);
}

// Must run before all other passes: it removes the lines of the hand shown before, which may be an
// old one loaded from the records, and sets the score the others read.
void openSeat(Client& c, int s) {
  ScoreForm& score = c.Score();
  score.State(s).Clear();
  score.State(s + 4).Clear();
  roundScore(c, s) = finalScore(rowsOf(c, s));
  c.settle.SessionTotal[static_cast<std::size_t>(s)] += roundScore(c, s);
  PlayerInfoRecord& info = infoOf(c, s);
  info.LevelTitle = levelTitle(rowsOf(c, s));
  if (rt::Label* level = c.main().Level.find(s)) level->Caption = info.LevelTitle;
}

// Shows the coins from before this hand, so it has to run before applyResult adds the score.
void openingLines(Client& c, int s) {
  rt::ListBox& list = c.Score().State(s);
  list.AddItem("   房间底金:  " + std::to_string(rowsOf(c, s)[0]));
  list.AddItem(" ");
  list.AddItem("初始金币:" + rt::numberText(infoOf(c, s).Coins));
  list.AddItem(" ");
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double captionNumber(const std::string& text) { return rt::roundHalfEven(rt::leadingNumber(text)); }

// "小计:" with the hand's amount before the dice doubling and the wealth multiplier; no line
// when no rule applies or a divisor reads as 0.
void subtotalLine(Client& c, int s, rt::ListBox& list) {
  MainForm& m = c.main();
  double dice = captionNumber(m.lblDifen.Caption);
  double wealth = captionNumber(m.lbwealth.Caption);
  double multiplier = captionNumber(c.table.WealthText);
  double amount = c.table.Players[static_cast<std::size_t>(s)].ResultAmount;
  double q;
  // With an amount of 1200, a multiplier of 2 and dice of 3 the subtotal is 200. The wealth
  // caption only decides whether the rule applies; the divisor comes from WealthText.
  if (dice != 0 && wealth != 0 && c.table.WealthMultiplier != 0 && c.table.DiceDoubling != 0) {
    if (multiplier == 0) return;
    q = amount / multiplier / dice;
  } else if (wealth != 0 && c.table.WealthMultiplier != 0) {
    if (multiplier == 0) return;
    q = amount / multiplier;
  } else if (dice != 0 && c.table.DiceDoubling != 0) {
    q = amount / dice;
  } else {
    return;
  }
  list.AddItem("小计:" + rt::numberText(rt::roundHalfEven(q)) + "金币");
}

// Books the server's score alone; plug-in gold is added to the coins later and does not count
// towards wins or losses.
void applyResult(Client& c, int s) {
  PlayerInfoRecord& info = infoOf(c, s);
  double score = roundScore(c, s);
  std::int32_t amount = c.table.Players[static_cast<std::size_t>(s)].ResultAmount;
  info.Coins += score;
  if (info.Coins < 0) info.Coins = 0;
  // A score of 0 is a win when the seat's amount is at least 1, and a loss when it is 0 or less.
  if (score > 0 || (score == 0 && amount >= 1)) ++info.Wins;
  else ++info.Losses;
  info.Points += score;
  if (info.Points < 0) info.Points = 1;
}

void closingLines(Client& c, int s) {
  rt::ListBox& list = c.Score().State(s);
  // The subtotal depends on table-wide values only, so either all four lists get the line or none
  // does, and the columns stay level.
  subtotalLine(c, s, list);
  if (c.table.DiceDoubling != 0) list.AddItem("骰子加倍 ×" + c.main().lblDifen.Caption);
  if (c.table.WealthMultiplier != 0) list.AddItem("财富加倍 ×" + c.table.WealthText);
  list.AddItem("");
  list.AddItem(" 总分:" + std::to_string(c.table.Players[static_cast<std::size_t>(s)].ResultAmount) +
               unitOf(c, s));
  list.AddItem("");
  // An uncapped seat gets a blank line in place of the mark, for the same reason.
  list.AddItem(c.settle.SeatCapped[static_cast<std::size_t>(s)] != 0 && c.table.WealthMultiplier != 0 ? "封顶" : " ");
}

// The plug-in's score texts of a seat: pieces split at "|", each ending in an 8-character
// colour for the whole list (the last readable one wins), shown without it.
void pluginLines(Client& c, int s) {
  std::string& text = c.items.PropScore.lines[static_cast<std::size_t>(s)];
  // Without a text nothing is booked either: the seat's gold stays where it is.
  if (text.empty()) return;
  rt::ListBox& list = c.Score().State(s);
  list.AddItem("");
  std::size_t from = 0;
  while (true) {
    std::size_t bar = text.find('|', from);
    std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    std::size_t chars = rt::utf8Length(piece);
    // The piece "bonus16711680" shows as "bonus" and colours the list 16711680. A piece of fewer
    // than 8 characters is tried as a colour whole and still shown in full.
    std::string colour = chars >= 8 ? rt::utf8Sub(piece, chars - 8, 8) : piece;
    if (auto v = WholeNumberIn(colour, 0, 16777215)) list.ForeColor = static_cast<std::uint32_t>(*v);
    list.AddItem(chars >= 8 ? rt::utf8Sub(piece, 0, chars - 8) : piece);
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  list.AddItem("");
  // The gold goes into the hand's score, the coins and the running total alike, then it is zeroed
  // and the text emptied so that the next hand does not book it again.
  double& gold = c.items.PropScore.gold[static_cast<std::size_t>(s)];
  roundScore(c, s) += gold;
  infoOf(c, s).Coins += gold;
  c.settle.SessionTotal[static_cast<std::size_t>(s)] += gold;
  gold = 0;
  text.clear();
  for (auto& seat : c.items.PropScore.texts)
    for (std::string& t : seat) t.clear();
}

void finalLines(Client& c, int s) {
  ScoreForm& score = c.Score();
  HeroForm& hero = c.Hero();
  const std::string unit = unitOf(c, s);
  // This line has the score without the plug-in's gold; the total below is read again after
  // pluginLines and includes it.
  score.State(s).AddItem("最终分:" + rt::numberText(roundScore(c, s)) + unit);
  // Black has to be set before pluginLines, or it would overwrite the colour chosen there.
  score.State(s).ForeColor = rt::rgb(0, 0, 0);
  pluginLines(c, s);
  if (rt::Label* cash = c.main().Cash.find(s)) cash->Caption = rt::numberText(infoOf(c, s).Coins) + unit;
  const std::string total = rt::numberText(roundScore(c, s));
  score.State(s + 4).AddItem("最终分：" + total + unit);
  // This adds the seat's row for the hand number that Suanfen put into Num; leaving it out for a
  // seat would shift that column against the hand numbers.
  hero.Grade(s).AddItem(PadLeft(total, 9) + unit);
  hero.sumScore(s).Caption = rt::numberText(c.settle.SessionTotal[static_cast<std::size_t>(s)]) + unit;
}

void showPlayers(Client& c) {
  ScoreForm& score = c.Score();
  for (int s = 0; s <= 3; ++s) {
    const BoardPlayer& p = c.table.BoardPlayers[static_cast<std::size_t>(s)];
    // An avatar number that is not one keeps the picture shown before.
    if (auto n = WholeNumberIn(p.AvatarIndex, 0, 19))
      LoadGifPicture(c, PictureId(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(*n)]), "GIF",
                     score.Tou(s));
    score.ID(s).Caption = p.Name;
  }
}

void endHandForTable(Client& c) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem("请点击【继续】按钮继续游戏！");
  c.win.ButtonLatch[2] = 0;
  c.table.HandInProgress = 0;
  c.win.StartPressed = 0;
  c.win.FirstHandReady = 0;
  c.win.TurnCountdownOn = 0;
  m.Sysmsg(1).Clear();
  m.Sysmsg(1).AddItem("游戏将在15秒内开始");
  l.HoldReadyCommand = 0;
  // An onlooker does not play the next hand, so the ready countdown below is not started.
  if (IsSet(c.win.OnlookerMode)) return;
  c.win.ReadyCountdownOn = true;
  c.win.ReadyCountdownTicks = 0;
  c.win.CountdownSeconds = IsSet(c.win.FastAutoMode) ? 3 : 15;
  ShowCountdownClock(c, c.win.CountdownSeconds);
}

}  // namespace

void Suanfen(Client& c) {
  c.Hero().Num.AddItem(PadLeft(std::to_string(c.table.HandNumber), 12));
  for (int s = 0; s <= 3; ++s) openSeat(c, s);
  for (int s = 0; s <= 3; ++s) openingLines(c, s);
  // Writes to all four lists at once, so every seat's opening lines must be in place by now.
  ShowScoreDetails(c);
  for (int s = 0; s <= 3; ++s) {
    c.Score().State(s).AddItem(std::string(30, '-'));
    c.Score().State(s).AddItem(" ");
  }
  for (int s = 0; s <= 3; ++s) {
    applyResult(c, s);
    closingLines(c, s);
  }
  // The winner's line: the server's text and its percentage, 0 too.
  std::string winText = c.settle.ResultText + std::to_string(c.settle.ResultPercent) + "%";
  // Tested before plug-in gold is added, so gold alone does not earn a seat the winner's line.
  for (int s = 0; s <= 3; ++s) c.Score().State(s).AddItem(roundScore(c, s) > 0 ? winText : " ");
  for (int s = 0; s <= 3; ++s) finalLines(c, s);
  showPlayers(c);
  // A minimised table keeps the scoreboard from popping up; the lists are filled and the record is
  // saved all the same.
  if (c.main().windowState() != 1) {
    ScoreForm& score = c.Score();
    CentreOverTable(c, score);
    score.Show();
  }
  endHandForTable(c);
  SaveRoundRecord(c, c.table.HandNumber);
  if (IsSet(c.settle.LeaveAfterRound)) {
    if (c.items.PropState > 0) ExitGameDll(c, 0);
    c.settle.AfterRoundMode = 0;
  } else {
    c.settle.AfterRoundMode = 2;
  }
}
