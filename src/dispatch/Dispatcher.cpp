#include "dispatch/Dispatcher.h"

#include "state/Client.h"
#include "plugin/PluginCalls.h"
#include "dispatch/CommandHandlers.h"
#include "wire/Codec.h"
#include "window/Reconnection.h"
#include "window/HallWindow.h"
#include "table/WebPanels.h"

namespace {

constexpr int kReconnectAnswer = 29;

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
  if (p[3] != kReconnectAnswer) c.link.SessionToken = {p[260], p[261]};
  CommandDispatched(c, rec.Cmd);
  switch (rec.Cmd) {
    case 1: OnDeal(c, rec); return;
    case 2: OnDiscard(c, rec); return;
    case 3: OnPlayerNames(c, rec); return;
    case 4: OnHandStart(c, rec); return;
    case 5: OnDraw(c, rec); return;
    case 6: OnClaimPrompt(c, rec); return;
    case 7: OnClaim(c, rec); return;
    case 8: return;
    case 9: OnHandResult(c, rec); return;
    case 14: OnWildTile(c, rec); return;
    case 15: OnRevealHand(c, rec); return;
    case 16: OnTableState(c, rec); return;
    case 17: OnScoreTable(c, rec); return;
    case 18: OnLoginAnswer(c, rec); return;
    case 19: return;  // the decoder has shown it
    case 20: OnPlayerProfile(c, rec); return;
    case 21: OnPlayerLeft(c, rec); return;
    case 22: OnGameAborted(c, rec); return;
    case 23: OnPlayerReady(c, rec); return;
    case 26: OnDealerChallenge(c, rec); return;
    case 27: OnDrawKongVote(c, rec); return;
    case 29: OnReconnectAnswer(c, rec); return;
    case 40: OnTableRestore(c, rec); return;
    case 41: OnTableRestoreHeader(c, rec); return;
    case 46: OnItemReward(c, rec); return;
    case 91: OnOwnCoins(c, rec); return;
    case 92: OnOtherCoins(c, rec); return;
    default: OnItemPacket(c, rec); return;  // 44, 45 and every unlisted number
  }
}

void OnLoginAnswer(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  l.HoldArmedA = l.HoldArmedB = 0;
  l.PropRoundResetDue = 0;
  l.HeldPacketA.fill(0);
  l.HeldPacketB.fill(0);
  l.HoldReadyCommand = 0;
  l.HandStarted = 0;
  l.SessionTotal.fill(0);
  c.main().TimerKeepAlive.setEnabled(true);
  l.Connected = 0;

  std::int16_t verdict = rec.V[3];
  if (verdict != 1) {
    PostToHall(c, TableMsgWaiting);
    setTicker(c, verdict == 2 ? "启动游戏失败，请重新在大厅就座后进入游戏！" : "验证错误，请重新登陆游戏！");
    RestoreHallWindow(c);
    c.rt.services.End();
  }
  l.AtTable = -1;
  LoginAnswered(c);
  PostToHall(c, TableMsgLoggedIn);
  l.TimeoutLimit = rec.V[0];
  l.ReconnectAllowed = -1;
  setTicker(c, "连接服务器成功！", std::string("欢迎进入Quorvan麻将 ") + kMakerSite);
  l.TurnSeconds = static_cast<std::int16_t>((rec.V[1] & 15) * 2);
  if (c.win.FastAutoMode == -1) l.TurnSeconds = 1;
  l.AdPageAddress = SingleByteText(l.Packet, 16, 100);
  if (!l.AdPageAddress.empty()) {
    l.ShufflePageUrl = l.AdPageAddress + ".gamead";
    ShowAdvertPanel(c, l.AdPageAddress);
  }
}

void OnReconnectAnswer(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  if (rec.V[3] == 1) {
    l.AtTable = -1;
    l.LongLeaveWait = -1;
    setTicker(c, "正在重连服务器，请等待...！");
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
