/*
 * Does the client's periodic work in one timer pass: it raises a set of shared counters, then runs
 * the steps in a fixed order, from connecting, sending and receiving to the countdowns, the link
 * watch and the plug-in. A step with a threshold returns until its counter reaches it and then
 * sets the counter back, so at 50 ms a pass a threshold of 20 means one second. A pass sends at
 * most one packet from the send ring and decodes at most one from the receive ring. The steps talk
 * to each other and to the command handlers through flags in Client.
 */
#include "dispatch/MainTick.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "items/Chests.h"
#include "items/PropMessages.h"
#include "plugin/PluginCalls.h"
#include "wire/Codec.h"
#include "wire/Connection.h"
#include "dispatch/Dispatcher.h"
#include "window/Reconnection.h"
#include "table/HandResets.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"
#include "settlement/AutoPlay.h"
#include "settlement/Suanfen.h"
#include "table/PictureTables.h"
#include "state/ExitCodes.h"
#include "window/HallWindow.h"
#include "window/Keys.h"
#include "window/PlayerCard.h"
#include "sound/Sound.h"
#include "table/WebPanels.h"

namespace {

constexpr std::uint32_t kGreen = rt::rgb(0, 255, 0);
constexpr std::uint32_t kRed = rt::rgb(255, 0, 0);

bool socketConnected(Client& c) {
  auto& s = c.main().Winsock1;
  return s && s->State() == rt::sock::Connected;
}

// Without a socket object this does nothing, so both callers test socketConnected first.
void sendDirect(Client& c, const Packet272& p) {
  if (auto& s = c.main().Winsock1) s->SendData(std::string(p.begin(), p.end()));
}

// The first connection of the run failed (refused, unreachable): without its server the table
// cannot start.
void failWithoutServer(Client& c) {
  const LinkState& l = c.link;
  c.rt.services.Fail(exitcode::kNoServer,
                     "cannot connect to the game server " + l.ServerHost + ":" + std::to_string(l.ServerPort));
}

void stepConnect(Client& c) {
  LinkState& l = c.link;
  // Looks at the socket on each fourth pass, about every 200 ms.
  if (l.ConnectTicks < 4) return;
  if (l.LoginPending) {
    PostToHall(c, TableMsgWaiting);
    auto& s = c.main().Winsock1;
    // Fatal only before the first success. Once ServerReached is set, a broken socket is left to
    // stepLinkWatch and the reconnection.
    if (!l.ServerReached && s && s->State() == rt::sock::Error) failWithoutServer(c);
    if (socketConnected(c)) {
      l.ServerReached = true;
      l.Connected = -1;
      // The login goes straight to the socket, because stepSend holds the ring back while
      // LoginPending is set. Clearing that flag below opens the ring, and LinkWatchTicks restarts
      // so that the watch begins with a full two seconds.
      sendDirect(c, l.LoginPacket);
      l.LinkWatchOn = true;
      l.LinkWatchTicks = 0;
      l.LoginPending = false;
      if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->rec_state(3, true);
    }
  }
  l.ConnectTicks = 0;
}

// (byte 8 x 256 + byte 9) div 8 of an outgoing packet, unsigned.
int itemHoldSubCode(const Packet272& p) { return (p[packet::ValueHigh(0)] * 256 + p[packet::ValueLow(0)]) / 8; }

// Sends at most one packet a pass, so a burst of queued commands leaves spread over several
// passes.
void stepSend(Client& c) {
  LinkState& l = c.link;
  if (!l.SendPending) return;
  // Nothing goes out on a new connection before the login (or the reconnect packet) that opens
  // its session, nor to the proxy during its exchange: the queued packets wait for it.
  if (l.LoginPending || !IsSet(l.DirectStream)) {
    l.SendTicks = 0;
    return;
  }
  // A ring without a whole packet and a socket that is down both end the sending. Packets in the
  // ring stay there, and SendPending has to be set again before they move, as OnReconnectAnswer
  // does.
  if (l.SendRing.count() < kPacketSize || !socketConnected(c)) {
    l.SendPending = false;
    l.SendTicks = 0;
    return;
  }
  Packet272 p = l.SendRing.popPacket();
  // An armed hold catches one matching item packet: it is stored instead of sent, and the hold
  // disarms itself. The sub code drops the low three bits, so bytes 4 and 8 give 1032 / 8 = 129,
  // and a low byte of 15 gives 129 too. Hold B wants 386, for example bytes 12 and 16 (3088 / 8),
  // and works only between hands.
  if (p[packet::Cmd] == CmdItem && IsSet(l.HoldArmedA) && itemHoldSubCode(p) == 129) {
    l.HoldArmedA = 0;
    l.HeldPacketA = p;
  } else if (p[packet::Cmd] == CmdItem && !IsSet(c.table.HandInProgress) && IsSet(l.HoldArmedB) && itemHoldSubCode(p) == 386) {
    l.HoldArmedB = 0;
    l.HeldPacketB = p;
  } else {
    sendDirect(c, p);
  }
  l.SendTicks = 0;
}

void silenceWatchdog(Client& c) {
  LinkState& l = c.link;
  if (!IsSet(c.table.HandInProgress)) return;
  // With an empty ring stepReceive gets here on every second pass, so 5000 calls are about 500
  // seconds. A command dispatched during a hand sets the count back to zero.
  if (++l.SilenceTicks < 5000) return;
  l.SilenceTicks = 0;
  if (!FindHallWindow(c)) c.rt.services.End();
  MainForm& m = c.main();
  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem("已经与服务器断开连接，请重新入座！");
  if (c.items.PropState > 0) ExitGameDll(c, 0);
  m.setWindowState(1);
  RestoreHallWindow(c);
  EmptyTableToIdle(c);
}

void stepReceive(Client& c) {
  LinkState& l = c.link;
  // Bytes left in the socket while the ring was full come in as the ring empties: no data
  // event comes for them again.
  TakeReceivedBytes(c);
  if (l.RecvTicks < 2) return;
  if (!l.DataArrived) {
    l.RecvTicks = 0;
    return;
  }
  silenceWatchdog(c);
  if (l.RecvRing.count() >= kPacketSize) {
    // Kept so that a decoded packet can be put back unread.
    std::int32_t before = l.RecvRing.read;
    DecodePacket(c);
    // While HoldReadyCommand is set, a player-left command is not dispatched. The read position
    // goes back to the packet's start, and a later pass decodes it again until the hold is
    // cleared.
    if (IsSet(l.HoldReadyCommand) && l.RecvCommand.Cmd == CmdPlayerLeft) {
      l.RecvRing.read = before;
      MainForm& m = c.main();
      if (l.RecvCommand.Seat != c.table.Players[0].SeatBit && !m.TimerKeepAlive.enabled())
        m.TimerKeepAlive.setEnabled(true);
    } else {
      // Placed in this branch so that a packet put back over and over does not count as a sign of
      // life.
      if (IsSet(c.table.HandInProgress)) l.SilenceTicks = 0;
      DispatchCommand(c, l.RecvCommand);
    }
  }
  // With another whole packet waiting the counter starts at 1, reaches 2 on the next pass and is
  // handled there; otherwise the next look is two passes away.
  l.RecvTicks = l.RecvRing.count() >= kPacketSize ? 1 : 0;
}

void showButton(Client& c, int button, int pictureEntry) {
  LoadGifPicture(c, PictureId(c.table.pics.ButtonPictureIds[static_cast<std::size_t>(pictureEntry)]), "GIF",
                 c.main().AnNiu(button));
}

void stepBlink(Client& c) {
  // One change every 8 passes, about 400 ms.
  if (c.table.BlinkTicks < 8) return;
  c.table.BlinkTicks = 0;
  if (!IsSet(c.table.BlinkOn)) return;
  MainForm& m = c.main();
  TableState& t = c.table;
  // Each change flips the tile's visibility and uses up one count. Once the count is zero the tile
  // is forced visible, so an odd number of flips cannot leave it hidden. A negative
  // LastDiscardImage means there is no tile to blink.
  if (t.BlinkCount > 0) {
    --t.BlinkCount;
    if (t.LastDiscardImage >= 0) m.MJ_Image(t.LastDiscardImage).Visible = !m.MJ_Image(t.LastDiscardImage).Visible;
  } else if (t.LastDiscardImage >= 0) {
    m.MJ_Image(t.LastDiscardImage).Visible = true;
  }
  // The tile the blink turned last stays shown once the blink has moved on to another one,
  // also when the blink was over: its last change hid it, and a discard (or a claim) that came
  // before the next change took the blink's place.
  if (t.BlinkImagePrev >= 0 && t.BlinkImagePrev != t.LastDiscardImage) m.MJ_Image(t.BlinkImagePrev).Visible = true;
  t.BlinkImagePrev = t.LastDiscardImage;
  if (c.win.ChatBlinkCount > 0) {
    --c.win.ChatBlinkCount;
    // The picture follows the count after its decrement: from 2 it goes to 1 and shows entry 2,
    // then to 0 and shows entry 3, and the next change goes to the else branch and puts entry 2
    // back.
    showButton(c, 1, c.win.ChatBlinkCount % 2 == 0 ? 3 : 2);
  } else {
    showButton(c, 1, 2);
  }
}

void showCountdown(Client& c, bool warn) {
  MainForm& m = c.main();
  m.Number.Caption = std::to_string(c.win.CountdownSeconds);
  m.Number.ForeColor = warn ? kRed : kGreen;
}

void hideCountdown(Client& c) {
  c.main().Time_Img.Visible = false;
  c.main().Number.Visible = false;
}

// Counts the turn down once a second. At zero it stops quietly when the player has no prompt open,
// and otherwise plays the turn for them.
void stepTurnCountdown(Client& c) {
  LinkState& l = c.link;
  if (c.win.TurnCountdownTicks < 20) return;
  c.win.TurnCountdownTicks = 0;
  if (!IsSet(c.win.TurnCountdownOn) || !IsSet(c.table.AtTable)) return;
  if (c.win.CountdownSeconds > 0) {
    --c.win.CountdownSeconds;
    // Red and sound start when 5 seconds are left. The ready countdown turns red at the same point
    // but stays silent.
    bool warn = c.win.CountdownSeconds < 6;
    if (warn && IsSet(c.win.SoundOn)) {
      PlaySound(c, c.win.SoundPaths[6], 0);
      SetSoundVolume(c, 3000);
    }
    showCountdown(c, warn);
    return;
  }
  if (!IsSet(c.table.OwnPromptOpen)) {
    hideCountdown(c);
    c.win.CountdownSeconds = c.win.TurnSeconds;
    c.win.TurnCountdownOn = 0;
    return;
  }
  // From state 2 on, the timeout does nothing, and TurnCountdownOn stays set, so the test comes
  // round again a second later. Setting 3 below keeps this timeout from acting twice.
  if (c.win.ClaimState >= 2) return;
  c.win.ClaimState = 3;
  if (!IsSet(c.win.BossKeyMode)) {
    ++c.table.ActionReset;
    // With a limit of 3, the third counted timeout sends key code 112 to the plug-in and to the
    // form's own key handler. Timeouts in BossKeyMode are not counted.
    if (l.TimeoutLimit > 0 && c.table.ActionReset >= l.TimeoutLimit) {
      if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->SetKeyDown(112);
      int key = 112;
      Pic1_KeyDown(c, key, 0);
    }
  }
  // The countdown is put away before the turn is played, so that whatever the turn call sets up is
  // not overwritten afterwards.
  hideCountdown(c);
  c.win.CountdownSeconds = c.win.TurnSeconds;
  c.win.TurnCountdownOn = 0;
  if (IsSet(c.win.FastAutoMode)) AutoPlayTurn(c);
  else TimeoutTurn(c);
}

// Declares the player ready when the time runs out. It uses the same CountdownSeconds and the same
// label as the turn countdown, so the two are not independent clocks.
void stepReadyCountdown(Client& c) {
  if (c.win.ReadyCountdownTicks < 20) return;
  c.win.ReadyCountdownTicks = 0;
  if (!c.win.ReadyCountdownOn || !IsSet(c.table.AtTable)) return;
  if (c.win.CountdownSeconds > 0) {
    --c.win.CountdownSeconds;
    showCountdown(c, c.win.CountdownSeconds < 6);
    return;
  }
  hideCountdown(c);
  // The table is cleared for the first hand only while FirstHandReady is unset, and before the
  // ready command is queued.
  if (!IsSet(c.win.FirstHandReady)) {
    showButton(c, 2, 6);
    c.win.ButtonLatch[2] = -1;
    ResetTableGeometry(c);
    ClearTable(c);
    ResetPlayersOnStart(c);
    c.win.FirstHandReady = -1;
  }
  CommandRecord ready;
  ready.Cmd = CmdReady;
  ready.Seat = c.table.Players[0].SeatBit;
  ready.V = {0, 0, 0, 1};
  SendCommand(c, ready);
  if (IsSet(c.table.ShufflePending) && IsSet(c.table.RandomSeatMode)) StartSeatShuffle(c);
  // CountdownSeconds is still zero here, so leaving this set would send another ready command each
  // second.
  c.win.ReadyCountdownOn = false;
}

// Has no threshold of its own: it runs on every pass, so its tick fields count units of 50 ms.
void stepChallenge(Client& c) {
  MainForm& m = c.main();
  for (std::size_t i = 1; i <= 3; ++i) {
    if (!IsSet(c.win.ChallengeAnswered[i]) || !IsSet(c.table.AtTable)) continue;
    if (c.win.ChallengeBubbleTicks[i] < 1) {
      c.win.ChallengeAnswered[i] = 0;
      // Seats 1 to 3 use bubbles 3 to 5.
      m.Speak(static_cast<int>(i) + 2).Visible = false;
    } else {
      --c.win.ChallengeBubbleTicks[i];
    }
  }
  if (c.win.ChallengeOfferKind != 0 && IsSet(c.table.AtTable)) {
    // An offer left unanswered is answered for the player, with 2 for kind 1 and 6 for any other
    // kind. Clearing ChallengeOfferKind stops the answer from being sent again on the next pass.
    if (c.win.ChallengeOfferTicks < 1) {
      hideCountdown(c);
      for (int i = 0; i <= 2; ++i) {
        m.operZ(i).Visible = false;
        m.operZ(i).Enabled = false;
      }
      CommandRecord answer;
      answer.Cmd = CmdDealerChallengeAnswer;
      answer.Seat = c.table.Players[0].SeatBit;
      answer.V = {0, static_cast<std::int16_t>(c.win.ChallengeOfferKind == 1 ? 2 : 6), 0, 0};
      SendCommand(c, answer);
      c.win.ChallengeOfferKind = 0;
    } else {
      --c.win.ChallengeOfferTicks;
      // Ticks become whole seconds, rounded down: 59 ticks are 2950 ms and show 2.
      m.Number.Caption = std::to_string(c.win.ChallengeOfferTicks * 50 / 1000);
    }
  }
  if (IsSet(c.win.DrawnKongVote) && IsSet(c.table.AtTable)) {
    // An expired vote hides its two buttons, gives the shared countdown its turn length back and
    // sends 2 in V[3].
    if (c.win.KongVoteTicks < 1) {
      c.win.DrawnKongVote = 0;
      hideCountdown(c);
      m.imgHuangGang.Visible = m.imgBuHuangGang.Visible = false;
      c.win.CountdownSeconds = c.win.TurnSeconds;
      CommandRecord answer;
      answer.Cmd = CmdDrawKongVoteAnswer;
      answer.Seat = c.table.Players[0].SeatBit;
      answer.V = {0, 0, 0, 2};
      SendCommand(c, answer);
    } else {
      --c.win.KongVoteTicks;
      m.Number.Caption = std::to_string(c.win.KongVoteTicks * 50 / 1000);
    }
  }
}

// Every 2 s while the link is watched, or while a login waits to be sent: a socket that is
// neither up nor coming up is a lost link for the reconnection (src/window/Reconnection.h).
void stepLinkWatch(Client& c) {
  LinkState& l = c.link;
  if (l.LinkWatchTicks < 40) return;
  l.LinkWatchTicks = 0;
  if (!l.LinkWatchOn && !l.LoginPending) return;
  auto& s = c.main().Winsock1;
  if (!s || s->State() == rt::sock::Connected || s->State() == rt::sock::Connecting) return;
  // The counterpart of the true reported after a login or an accepted reconnect; the plug-in hears
  // of the loss before the reconnection starts.
  if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->rec_state(3, false);
  if (!FindHallWindow(c)) c.rt.services.End();
  LinkLost(c);
}

void stepBubble(Client& c) {
  if (c.table.BubbleTicks < 40) return;
  c.table.BubbleTicks = 0;
  if (!IsSet(c.table.BubbleShown)) return;
  c.main().Speak(c.table.BubbleSpeakIndex).Visible = false;
  c.main().Words.Visible = false;
  c.table.BubbleShown = 0;
}

// Both parts are tested because the state and the object are separate fields; calls through
// PropObject depend on the second.
bool pluginLoaded(Client& c) { return c.items.PropState > 0 && c.items.PropObject; }

// Carries out one plug-in output: text, a placed message, a raw packet, a click, a hover or a key.
// An output that does not fit its type, such as a packet of another length or a geometry without
// four numbers, is ignored.
void actOnPluginOutput(Client& c, PropOutput& out) {
  switch (out.type) {
    case 0:
      if (!out.text.empty()) {
        ShowPropText(c, out.text);
        out.text.clear();
      }
      return;
    case 1:
      if (!out.text.empty() && out.geometry.size() == 4) {
        ShowPropMsg(c, out.text, out.geometry, out.style);
        out.text.clear();
        out.geometry.clear();
        out.style.clear();
      }
      return;
    case 2:
      if (out.bytes.size() == kPacketSize) {
        Packet272 p{};
        std::copy(out.bytes.begin(), out.bytes.end(), p.begin());
        SendRawPacket(c, p);
      }
      return;
    case 3:
    case 5: {
      // Halves round to the even number, so 2.5 becomes 2 and 0.5 becomes 0. A 0 is accepted for a
      // hover but not for a click, which takes 1 to 3.
      double k = rt::roundHalfEven(rt::leadingNumber(out.text));
      if (out.type == 3 && k >= 1 && k <= 3) Tou_Click(c, static_cast<int>(k));
      if (out.type == 5 && k >= 0 && k <= 3) Tou_MouseMove(c, static_cast<int>(k));
      return;
    }
    case 4: {
      // A key code outside 16 bits is no key.
      double v = rt::leadingNumber(out.text);
      // Tested before the conversion, so the value passed on fits 16 bits.
      if (v < -32768 || v > 32767) return;
      int key = static_cast<int>(rt::roundHalfEven(v));
      Pic1_KeyDown(c, key, 0);
      return;
    }
    default:
      return;
  }
}

void showResult(Client& c) {
  Suanfen(c);
  if (pluginLoaded(c)) c.items.PropObject->InitShowNext(false);
}

void stepPlugin(Client& c) {
  LinkState& l = c.link;
  ItemsState& it = c.items;
  // Turns off the whole step, including the result display and the chest countdown below.
  if (!IsSet(l.PropPollOn)) return;
  if (pluginLoaded(c)) {
    // The number is read once, so outputs added while these are handled wait for a later pass.
    std::int16_t n = it.PropObject->CheckSendBuff();
    for (int i = 0; i < n; ++i) {
      // A plug-in shut down by one of its own outputs ends the step.
      if (!pluginLoaded(c)) return;
      PropOutput out;
      it.PropObject->GetSendBuff(out);
      actOnPluginOutput(c, out);
    }
  }
  if (IsSet(c.settle.ResultDisplayDue)) {
    if (!pluginLoaded(c)) {
      c.settle.ResultDisplayDue = 0;
      Suanfen(c);
      return;
    }
    // While a reward is pending the result stays due, and each pass asks the plug-in again until
    // GetScoreInfo returns 1.
    if (!IsSet(l.PluginRewardPending)) {
      c.settle.ResultDisplayDue = 0;
      showResult(c);
    } else if (it.PropObject->GetScoreInfo(it.PropScore) == 1) {
      l.PluginRewardPending = c.settle.ResultDisplayDue = 0;
      // Must be clear before a pick starts: a set flag makes a chest click do nothing and ends the
      // chest countdown.
      it.PropUseBusy = 0;
      // In state 2 the chest pick comes first and shows the report itself at its end.
      if (it.PropState == 2) StartBaoXiang(c);
      else showResult(c);
    }
  }
  if (IsSet(it.ChestCountdownOn)) ChestCountdownStep(c);
}

// A new step with a threshold needs its counter in this list, or it stays at zero and the step
// does not run.
void countPass(Client& c) {
  LinkState& l = c.link;
  for (std::int16_t* t : {&l.SendTicks, &l.RecvTicks, &l.ConnectTicks, &c.table.BlinkTicks, &l.LinkWatchTicks,
                          &c.win.TurnCountdownTicks, &c.win.ReadyCountdownTicks, &c.table.BubbleTicks})
    ++*t;
}

}  // namespace

void MainTick(Client& c) {
  MainForm& m = c.main();
  // Off for the length of the pass, because the chest slide pumps events from inside stepPlugin
  // and a tick arriving there would start a second pass within the first.
  m.TimerBong.setEnabled(false);
  c.link.TickStopRequested = false;
  // Every way out of the pass, a skipped step included, switches the timer on again, unless
  // the pass itself stopped the tick (leaving the table, the return to idle).
  struct Restart {
    Client& c;
    ~Restart() {
      if (!c.link.TickStopRequested) c.main().TimerBong.setEnabled(true);
    }
  } restart{c};
  countPass(c);
  // Connecting comes before sending, so a login sent in this pass can let the first queued packet
  // follow at once.
  stepConnect(c);
  stepSend(c);
  stepReceive(c);
  stepBlink(c);
  stepTurnCountdown(c);
  stepReadyCountdown(c);
  stepChallenge(c);
  stepLinkWatch(c);
  stepBubble(c);
  stepPlugin(c);
}

// Takes the same queue as the other commands, so it too waits while a login is pending.
void SendKeepAlive(Client& c) {
  CommandRecord rec;
  rec.Cmd = CmdKeepAlive;
  rec.Seat = c.table.Players[0].SeatBit;
  SendCommand(c, rec);
}
