/*
 * Routes a decoded command record to the handler for its command number, and holds the answers to
 * a login and to a reconnect. Both answers read the verdict from V[3], where 1 means accepted.
 * Acceptance marks the client as at the table and updates link flags that the main tick reads; a
 * refusal shows a message, brings the hall window back and calls End. The handlers work directly
 * on the shared Client.
 */
#include "dispatch/Dispatcher.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "plugin/PluginCalls.h"
#include "dispatch/CommandHandlers.h"
#include "wire/Codec.h"
#include "window/Reconnection.h"
#include "window/HallWindow.h"
#include "table/WebPanels.h"

namespace {

// CmdLoginAnswer: the address of the table's advert page, single-byte text.
namespace loginAnswer {
// The text field covers packet bytes 16 to 115.
constexpr int AdPage = 16;
constexpr int AdPageLength = 100;
}  // namespace loginAnswer

// Both ticker lines are cleared first, so a message without a second part leaves no old text below
// it.
void setTicker(Client& c, const std::string& first, const std::string& second = {}) {
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(1).Clear();
  m.Sysmsg(0).AddItem(first);
  if (!second.empty()) m.Sysmsg(1).AddItem(second);
}

}  // namespace

void DispatchCommand(Client& c, CommandRecord& rec) {
  const Packet272& p = c.link.Packet;
  // The token comes from the raw packet, not from rec, so link.Packet must still hold the packet
  // that rec was decoded from.
  if (p[packet::Cmd] != CmdReconnectAnswer) c.link.SessionToken = {p[packet::SessionToken], p[packet::SessionToken + 1]};
  // Runs before the switch, so it also sees the commands that the switch drops, such as CmdNothing
  // and CmdChat.
  CommandDispatched(c, rec.Cmd);
  switch (rec.Cmd) {
    case CmdDeal: OnDeal(c, rec); return;
    case CmdDiscard: OnDiscard(c, rec); return;
    case CmdPlayerNames: OnPlayerNames(c, rec); return;
    case CmdHandStart: OnHandStart(c, rec); return;
    case CmdDraw: OnDraw(c, rec); return;
    case CmdClaimPrompt: OnClaimPrompt(c, rec); return;
    case CmdClaim: OnClaim(c, rec); return;
    case CmdNothing: return;
    case CmdHandResult: OnHandResult(c, rec); return;
    case CmdWildTile: OnWildTile(c, rec); return;
    case CmdRevealHand: OnRevealHand(c, rec); return;
    case CmdTableState: OnTableState(c, rec); return;
    case CmdScoreTable: OnScoreTable(c, rec); return;
    case CmdLoginAnswer: OnLoginAnswer(c, rec); return;
    case CmdChat: return;  // the decoder has shown it
    case CmdPlayerProfile: OnPlayerProfile(c, rec); return;
    case CmdPlayerLeft: OnPlayerLeft(c, rec); return;
    case CmdGameAborted: OnGameAborted(c, rec); return;
    case CmdPlayerReady: OnPlayerReady(c, rec); return;
    case CmdDealerChallenge: OnDealerChallenge(c, rec); return;
    case CmdDrawKongVote: OnDrawKongVote(c, rec); return;
    case CmdReconnectAnswer: OnReconnectAnswer(c, rec); return;
    case CmdTableRestore: OnTableRestore(c, rec); return;
    case CmdTableRestoreHeader: OnTableRestoreHeader(c, rec); return;
    case CmdItemReward: OnItemReward(c, rec); return;
    case CmdOwnCoins: OnOwnCoins(c, rec); return;
    case CmdOtherCoins: OnOtherCoins(c, rec); return;
    default: OnItemPacket(c, rec); return;  // CmdItemQuery, CmdItem and every unlisted number
  }
}

void OnLoginAnswer(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  // Disarms both holds and empties the held packets, so nothing kept back before this login
  // carries over, whatever the verdict.
  l.HoldArmedA = l.HoldArmedB = 0;
  l.PropRoundResetDue = 0;
  l.HeldPacketA.fill(0);
  l.HeldPacketB.fill(0);
  l.HoldReadyCommand = 0;
  c.table.HandStarted = 0;
  c.settle.SessionTotal.fill(0);
  c.main().TimerKeepAlive.setEnabled(true);
  l.Connected = 0;

  std::int16_t verdict = rec.V[3];
  if (verdict != 1) {
    PostToHall(c, TableMsgWaiting);
    setTicker(c, verdict == 2 ? "启动游戏失败，请重新在大厅就座后进入游戏！" : "验证错误，请重新登陆游戏！");
    RestoreHallWindow(c);
    c.rt.services.End();
  }
  c.table.AtTable = -1;
  LoginAnswered(c);
  PostToHall(c, TableMsgLoggedIn);
  // The turn countdown compares its count of timeouts with this limit; zero or less switches that
  // check off.
  l.TimeoutLimit = rec.V[0];
  l.ReconnectAllowed = -1;
  setTicker(c, "连接服务器成功！", std::string("欢迎进入Quorvan麻将 ") + kMakerSite);
  // The low four bits count units of two seconds, giving 0 to 30: V[1] = 23 has low bits 7, so a
  // turn lasts 14 seconds.
  c.win.TurnSeconds = static_cast<std::int16_t>((rec.V[1] & 15) * 2);
  if (IsSet(c.win.FastAutoMode)) c.win.TurnSeconds = 1;
  l.AdPageAddress = SingleByteText(l.Packet, loginAnswer::AdPage, loginAnswer::AdPageLength);
  // With no address the panel is not shown and ShufflePageUrl keeps its former value.
  if (!l.AdPageAddress.empty()) {
    c.table.ShufflePageUrl = l.AdPageAddress + ".gamead";
    ShowAdvertPanel(c, l.AdPageAddress);
  }
}

void OnReconnectAnswer(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  if (rec.V[3] == 1) {
    // The server took the client back: the connect phase is over, as after a login answer, so
    // the hall's leave between hands is no longer answered "still connecting".
    l.Connected = 0;
    c.table.AtTable = -1;
    l.LongLeaveWait = -1;
    setTicker(c, "正在重连服务器，请等待...！");
    // stepSend drops this flag when the socket is down, so it is set again here to get the queued
    // packets moving.
    l.SendPending = true;
    ReconnectAnswered(c);
    if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->rec_state(3, true);
    return;
  }
  if (c.items.PropState > 0) ExitGameDll(c, 0);
  c.rt.services.MsgBox("重连服务器失败，退出后请重新入座！");
  RestoreHallWindow(c);
  c.rt.services.End();
}
