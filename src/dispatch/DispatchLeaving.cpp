// A player who left (21) and a game aborted because someone left during it (22).
#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/frmOtherExit.h"
#include "wire/Codec.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "window/LeaveTable.h"
#include "wire/PacketFields.h"
#include "table/TableClear.h"
#include "table/WebPanels.h"

namespace {

// CmdPlayerLeft: the name of the player who left, single-byte text.
namespace playerLeft {
constexpr int Name = 16;
constexpr int NameLength = 16;
}  // namespace playerLeft

// Byte 16 is always the first character (one less when byte 8 is 1); bytes 17 to 31 follow up
// to the first 0 byte. A first character of 0 (or below) gives an empty name.
std::string leaverName(const Packet272& p) {
  // With the flag in byte 8 set, a first byte of 66 stands for 65, the letter A.
  int first = At(p, playerLeft::Name) - (At(p, packet::ValueHigh(0)) == 1 ? 1 : 0);
  if (first <= 0) return {};
  // A first byte of 128 or more is no single-byte character here and becomes a question mark.
  std::string name(1, first < 0x80 ? static_cast<char>(first) : '?');
  return name + SingleByteText(p, playerLeft::Name + 1, playerLeft::NameLength - 1);
}

void clearLeaver(Client& c, int p) {
  MainForm& m = c.main();
  c.win.FirstHandReady = 0;
  c.table.OthersPresent -= 1;
  // Copied before ClearSeatPanel empties the seat, because the ticker line below still needs the
  // name.
  std::string nick = c.table.PlayerInfos[static_cast<std::size_t>(p)].Nickname;
  ClearSeatPanel(c, p);
  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem(nick + "退出了游戏 " + ClockText(c));
  m.Sysmsg(1).Clear();
  // OtherNames has no entry for the own seat, so seat 1 is entry 0. The function must be called
  // with p from 1 to 3.
  c.win.OtherNames[static_cast<std::size_t>(p - 1)].clear();
  if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->ClearUser(p);
  if (c.table.WealthMultiplier != 0) {
    // Zeroed before ShowWealthFigure works the figure out again.
    c.table.SeatWealth[static_cast<std::size_t>(p)] = 0;
    ShowWealthFigure(c);
  } else {
    m.Imgwealth.Visible = false;
    m.lbwealth.Visible = false;
  }
}

}  // namespace

// Stops a running shuffle, clears the seat of the player who left, resets the plug-in if a hand
// had started and drops the seat bits. A countdown may follow; a watcher's session ends instead.
void OnPlayerLeft(Client& c, CommandRecord&) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  m.LblShuffle.Visible = false;
  m.ImgShuffle.Visible = false;
  c.table.ShufflePending = 0;
  c.table.ShuffleRunning = 0;
  HideShufflePanel(c);

  std::string name = leaverName(l.Packet);
  // The own account in the packet ends the program. An empty name is excluded here and below, as
  // it would match seats without an account.
  if (!name.empty() && name == c.table.Players[0].Account) c.rt.services.End();
  for (int p = 1; p <= 3; ++p)
    if (!name.empty() && c.table.Players[static_cast<std::size_t>(p)].Account == name) clearLeaver(c, p);

  if (c.items.PropState > 0 && c.items.PropObject && c.table.HandStarted != 0 && IsSet(l.PropRoundResetDue)) {
    // Cleared at once, so a second player leaving during the same hand does not reset the plug-in
    // again.
    l.PropRoundResetDue = 0;
    for (int p = 1; p <= 3; ++p) {
      c.items.PropObject->rec_state(2, false, p);
      m.Tou(p).Visible = true;
    }
    c.items.PropObject->Ainit(std::string("newhxp") + ".xml");
  }
  // Seats are unknown until new names or profiles arrive. With the own bit at 0, OnPlayerProfile
  // does not take its short path for the own seat.
  for (PlayerRecord& pl : c.table.Players) pl.SeatBit = 0;

  // Tests the flag as it stood on entry. The handler sets it further down, so the first departure
  // only arms it and the next one starts the countdown.
  if (IsSet(c.win.LeftCountdownArmed)) {
    c.win.LeftCountdownArmed = 0;
    c.win.ButtonLatch[2] = 0;
    c.table.HandInProgress = 0;
    c.win.StartPressed = 0;
    c.win.FirstHandReady = 0;
    if (!IsSet(c.win.OnlookerMode)) {
      c.win.ReadyCountdownOn = true;
      c.win.ReadyCountdownTicks = 0;
      // The packet chooses between 10 and 15 seconds; BossKeyMode overrides both with 1.
      c.win.CountdownSeconds = At(l.Packet, packet::ValueLow(1)) == 1 ? 10 : 15;
      if (IsSet(c.win.BossKeyMode)) c.win.CountdownSeconds = 1;
      m.Number.Caption = std::to_string(c.win.CountdownSeconds);
      m.Number.Visible = true;
      m.Time_Img.Visible = true;
      m.Time_Img.ZOrder(0);
      m.Number.ZOrder(0);
    }
  }
  c.win.LeftCountdownArmed = -1;
  if (!m.TimerKeepAlive.enabled()) m.TimerKeepAlive.setEnabled(true);
  if (IsSet(c.win.OnlookerMode)) {
    c.rt.services.MsgBox("有用户退出，旁观结束！");
    c.rt.services.End();
  }
}

void OnGameAborted(Client& c, CommandRecord&) {
  LinkState& l = c.link;
  // The text in the packet comes first; only when it is empty does RoundComplete choose one of the
  // two built-in messages.
  std::string text = DecodeChatBody(l.Packet);
  if (text.empty())
    text = IsSet(c.settle.RoundComplete) ? "有用户退出，请退出重新开始游戏!"
                                 : "一圈未打完,有用户退出已被扣分，请退出重新开始游戏!";
  c.frmOtherExit().Label1.Caption = text;
  c.win.ReadyCountdownOn = false;
  l.LinkWatchOn = false;
  l.LinkWatchTicks = 0;
  c.table.HandInProgress = 0;
  // Stays set until the next hand start or profile clears it.
  c.table.TableBroken = -1;
  c.win.FirstHandReady = 0;
  // Comes last, when the message and the flags are in place.
  CloseTable(c);
}
