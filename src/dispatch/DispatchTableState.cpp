// The table-state command (16): the status between hands, players who left and closed the
// table, the dealer of the coming hand, and players removed for lack of coins.
#include "state/Client.h"
#include "wire/Protocol.h"
#include "plugin/PluginCalls.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "window/frmOtherExit.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "window/LeaveTable.h"
#include "wire/PacketFields.h"
#include "runtime/CodePage.h"
#include "runtime/Vb.h"
#include "table/SharedHelpers.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "window/HallWindow.h"
#include "table/WebPanels.h"

namespace {

const std::string kWinds = "南西北东南西北";

// The dealer wind of a seat bit: seat index 0 南, 1 西, 2 北, 3 东.
std::string windOf(std::uint8_t seat) { return rt::utf8Sub(kWinds, FlagToIndex(seat), 1); }

void centreOver(const rt::Form& main, rt::Form& f) {
  f.Left = main.Left + (main.Width - f.Width) / 2;
  f.Top = main.Top + (main.Height - f.Height) / 2;
}

// Sets only the text and the position; removedForCoins makes the form visible itself after calling
// this.
void showNotice(Client& c, const std::string& text) {
  frmOtherExit& f = c.frmOtherExit();
  f.Label1.Caption = text;
  f.TopMost = true;
  centreOver(c.main(), f);
}

// Does nothing for a seated player. For an onlooker it ends the whole program once the message box
// is closed, which is why the callers run it as their last step.
void endWatching(Client& c) {
  if (!IsSet(c.win.OnlookerMode)) return;
  c.rt.services.MsgBox("有用户退出，旁观结束！");
  c.rt.services.End();
}

// The wealth figure of a status message, placed by its size.
void statusWealth(Client& c) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  c.table.WealthMultiplier = LeInt32(l.Packet, packet::Body);
  if (c.table.WealthMultiplier == 0) {
    m.Imgwealth.Visible = false;
    m.lbwealth.Visible = false;
    return;
  }
  m.lbwealth.Caption = std::to_string(c.table.WealthMultiplier);
  double x = c.win.ScaleX, y = c.win.ScaleY;
  // A figure of 100 or more gets a smaller font and starts 4 design units further left to fit. At
  // scale 1, 99 lies at 56, 616 in size 18 and 100 at 52, 622 in size 13. Below scale 1 fixed
  // offsets are added as well: at 0.5 both start at 36.
  bool big = rt::leadingNumber(m.lbwealth.Caption.get()) >= 100;
  m.lbwealth.Font.Size = big ? 13 : 18;
  if (x >= 1.0) {
    m.lbwealth.Left = big ? 56 * x - 4 * x : 56 * x;
    m.lbwealth.Top = big ? 619 * y + 3 * y : 616 * y;
  } else {
    m.lbwealth.Left = big ? 56 * x - 4 * x + 10 : 56 * x + 8;
    m.lbwealth.Top = big ? 616 * y + 3 * y : 620 * y;
  }
  m.Imgwealth.Visible = true;
  m.lbwealth.Visible = true;
}

void statusBetweenHands(Client& c, const CommandRecord& rec) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  // playersLeft reads this flag later to choose between the wording for a finished game and the
  // one for a flight with a penalty.
  if (rec.V[1] == 0) c.settle.RoundComplete = -1;
  // nextDealer arms this flag, so the layout below runs for the first status after a dealer
  // message; further statuses skip it until the next dealer is named.
  if (IsSet(c.win.LeftCountdownArmed)) {
    c.win.LeftCountdownArmed = 0;
    c.table.HandInProgress = 0;
    if (!IsSet(c.win.OnlookerMode)) {
      double x = c.win.ScaleX, y = c.win.ScaleY;
      if (At(l.Packet, packet::ValueLow(1)) == 1) c.table.RandomSeatMode = -1;
      PlaceOwnClock(c);
      // The banner and its caption take their design sizes at the table's scale.
      m.ImgShuffle.Move(136 * x, 520 * y, 752 * x, 40 * y);
      m.LblShuffle.Move(m.ImgShuffle.Left, m.ImgShuffle.Top + 6 * y, m.ImgShuffle.Width, 28 * y);
      c.table.ShufflePending = -1;
      // Uses the banner's position as just set, so it must follow that Move. At scale 1 the banner
      // spans 520 to 560 and the browser lies right below it, 80 high.
      m.WebBrowser2.Move(m.ImgShuffle.Left, m.ImgShuffle.Top + m.ImgShuffle.Height, m.ImgShuffle.Width,
                         2 * m.ImgShuffle.Height);
      if (rec.V[2] == 1) {
        m.ImgShuffle.Visible = true;
        m.ImgShuffle.ZOrder(0);
        m.LblShuffle.Visible = true;
        m.LblShuffle.ZOrder(0);
        m.LblShuffle.Caption = c.table.ShuffleFrames[0];
        ShowShufflePanel(c);
      }
    }
  }
  // With the shuffle banner requested, the wealth figure on the table is left untouched.
  if (rec.V[2] == 1) return;
  statusWealth(c);
}

void playersLeft(Client& c, const CommandRecord& rec) {
  MainForm& m = c.main();
  std::uint8_t present = rec.Seat & 15;
  if (present == 15) return;
  // The complement of the present mask holds the seats that are gone: with 11 present, 4 remains,
  // the flag of seat index 2. A result of 0 means the own seat, and then the program closes down.
  int r = RelativeSeat(c, static_cast<std::uint8_t>(15 - present));
  c.win.ReadyCountdownOn = false;
  c.table.HandInProgress = 0;
  c.table.TableBroken = -1;
  if (r == 0) {
    if (c.items.PropState > 0) ExitGameDll(c, 0);
    if (m.Winsock1) m.Winsock1->Close();
    c.rt.services.End();
  }
  c.win.FirstHandReady = 0;
  std::string text = IsSet(c.settle.RoundComplete) ? "玩家" : "一圈未打完，玩家";
  for (int i = 0; i < 4; ++i) {
    std::uint8_t bit = IndexToFlag(static_cast<std::uint8_t>(i));
    if ((present & bit) != 0) continue;
    text += c.table.PlayerInfos[static_cast<std::size_t>(RelativeSeat(c, bit))].Nickname + "、";
    c.table.OthersPresent -= 1;
  }
  // Drops the separator after the last name. The count is in characters, not bytes, since the
  // separator takes several bytes in UTF-8.
  text = rt::utf8Sub(text, 0, rt::utf8Length(text) - 1);
  for (int k = 1; k <= 3; ++k) {
    ClearSeatPanel(c, k);
    // The message list is emptied before the departure line is added below; clearing it later
    // would lose that line.
    m.Sysmsg(0).Clear();
  }
  SetTicker(c, {});
  HeroForm& hero = c.Hero();
  centreOver(m, hero);
  hero.Visible = true;
  hero.Show();
  if (IsSet(c.settle.RoundComplete)) {
    m.Sysmsg(0).AddItem(text + "退出了游戏！ " + ClockText(c));
    showNotice(c, text + "退出了游戏！游戏结束！");
  } else {
    m.Sysmsg(0).AddItem(text + "逃跑，已被扣分！ " + ClockText(c));
    showNotice(c, text + "逃跑，已被扣分，游戏结束！");
  }
  CloseTable(c);
  if (m.Winsock1) m.Winsock1->Close();
  LeaveTable(c);
  endWatching(c);
}

// Prepares the coming hand: shows the dealer's wind, marks the dealer's record, keeps the
// reconnect ticket and arms the flag that lets statusBetweenHands lay out the shuffle banner
// again.
void nextDealer(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  rec.Seat &= 15;
  m.Zhuang.Caption = windOf(rec.Seat);
  for (PlayerRecord& p : c.table.Players)
    if (p.SeatBit == rec.Seat) {
      p.IsDealer = -1;
      break;
    }
  // A window that is not in state 0 is restored and brought to the front for the new hand, except
  // in boss-key mode, where it stays as it is.
  if (m.windowState() != 0 && !IsSet(c.win.BossKeyMode)) {
    m.setWindowState(0);
    MinimizeHallWindow(c);
    m.bringToTop();
  }
  // OtherNames has no entry for the own seat, so seat k is stored at k - 1; removedForCoins clears
  // it with the same shift.
  for (std::size_t k = 1; k <= 3; ++k) c.win.OtherNames[k - 1] = c.table.Players[k].Account;
  l.ReconnectTicket = LeInt32(l.Packet, packet::ReconnectTicket);
  m.ImgShuffle.Visible = false;
  m.LblShuffle.Visible = false;
  HideShufflePanel(c);
  c.win.LeftCountdownArmed = -1;
}

void removedForCoins(Client& c, const CommandRecord& rec) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  std::uint8_t own = c.table.Players[0].SeatBit;
  c.table.HandInProgress = 0;
  m.LblShuffle.Visible = false;
  m.ImgShuffle.Visible = false;
  HideShufflePanel(c);
  c.table.ShufflePending = 0;
  // The low four bits of Seat name those who stay, so 11 gives 4 and seat index 2 is removed.
  int removed = 15 - (rec.Seat & 15);
  std::string names;
  for (int i = 0; i < 4; ++i) {
    int bit = 1 << i;
    if ((removed & bit) == 0 || bit == own) continue;
    // Turns an absolute seat index into a relative one; the mask wraps negative differences, so
    // own index 0 and i = 1 give -1 & 3 = 3.
    names += c.table.PlayerInfos[static_cast<std::size_t>((FlagToIndex(own) - i) & 3)].Nickname + "，";
  }
  if (!names.empty()) names = rt::utf8Sub(names, 0, rt::utf8Length(names) - 1);
  std::string ownPart;
  // Also serves as the flag for the own removal, tested below. The leading comma appears only when
  // other names come before it.
  if (own != 0 && (removed & own) != 0) ownPart = (names.empty() ? "" : "，") + c.table.Players[0].Account;
  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem("玩家" + names + ownPart + "金币不够，退出游戏！");
  c.win.ReadyCountdownOn = false;
  if (m.windowState() != 1) {
    rt::Form& score = c.Score();
    centreOver(m, score);
    score.Visible = true;
    score.Show();
  }
  if (!ownPart.empty()) {
    c.table.TableBroken = -1;
    // The own bit in the low byte of V[1] picks the advice: set, to change rooms or recharge;
    // clear, to claim the allowance or recharge.
    showNotice(c, (At(l.Packet, packet::ValueLow(1)) & own) != 0 ? "您的金币不够，请更换房间或充值后继续游戏！"
                                                 : "您的金币不够，请领取低保或充值后继续游戏！");
    c.frmOtherExit().Visible = true;
    c.frmOtherExit().Show();
    // OnScoreTable sets mode 1 while the report still waits for the plug-in's score information,
    // so leaving is then only noted for later instead of closing the plug-in now.
    if (c.settle.AfterRoundMode == 1)
      c.settle.LeaveAfterRound = -1;
    else if (c.items.PropState > 0)
      ExitGameDll(c, 0);
    l.LoginPending = false;
    l.ReconnectAllowed = 0;
    l.LinkWatchOn = false;
    m.TimerBong.setEnabled(false);
    if (m.Winsock1) m.Winsock1->Close();
    c.win.ReadyCountdownOn = false;
    // When the own player is out, all three other seats are emptied as well, whether or not they
    // were removed, and OthersPresent falls by three.
    for (int k = 1; k <= 3; ++k) {
      c.win.FirstHandReady = 0;
      c.table.OthersPresent -= 1;
      ClearSeatPanel(c, k);
      m.Sysmsg(0).Clear();
      c.win.OtherNames[static_cast<std::size_t>(k - 1)].clear();
      if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->ClearUser(k);
      if (c.table.WealthMultiplier != 0) {
        c.table.SeatWealth[static_cast<std::size_t>(k)] = 0;
        int figure = MinPositive(c);
        m.lbwealth.Caption = std::to_string(figure);
        bool small = figure < 100;
        m.lbwealth.Font.Size = c.win.ScaleX >= 1.0 ? (small ? 16 : 12) : (small ? 15 : 11);
        m.Imgwealth.Visible = true;
        m.lbwealth.Visible = true;
      } else {
        m.Imgwealth.Visible = false;
        m.lbwealth.Visible = false;
      }
    }
    if (m.TimerKeepAlive.enabled()) m.TimerKeepAlive.setEnabled(false);
    LeaveTable(c);
  }
  // Reached also when only others were removed; in that case this is where FirstHandReady is
  // cleared.
  c.win.ReadyCountdownOn = false;
  c.table.HandInProgress = 0;
  c.win.FirstHandReady = 0;
  endWatching(c);
}

}  // namespace

void OnTableState(Client& c, CommandRecord& rec) {
  switch (rec.V[3]) {
    case 0:
      statusBetweenHands(c, rec);
      return;
    case 1:
      playersLeft(c, rec);
      return;
    case 2:
      nextDealer(c, rec);
      return;
    default:
      // Any value other than 0, 1 or 2 is handled as a removal for coins, not just 3.
      removedForCoins(c, rec);
      return;
  }
}
