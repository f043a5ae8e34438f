#pragma once
// The reconnection after a lost link: one state machine, its state in LinkState::Reconnect.
//
// States:
//   Connected        no loss is being handled: the first connect, or at the table with the link up.
//   WaitingToRedial  the link is lost, or an attempt failed; the next redial tick dials.
//   DialingDirect    an attempt straight to the server: the socket connects and the main tick
//                    sends the reconnect packet (the login packet as it is while no login of this
//                    connection was answered). The attempt fails when the socket is not up at the
//                    next tick, or when no answer has come two ticks after it.
//   DialingProxy     the same through the SOCKS5 proxy: the exchange must be done by the next
//                    tick; each of its steps has a time limit of its own, and a refused, short or
//                    missing reply fails the attempt without a message box.
//   Restoring        the server took the client back (command 29 accepted); the restore follows.
//   GivenUp          21 attempts failed: "重连失败，请检查您的网络！" once, the hall restored, the end.
//   Stopped          the player left (the hall's leave or idle, the exit dialogs, the unload of
//                    the table): nothing is dialed until the hall's next connect.
//
// Events, and who reports them:
//   LinkLost            the main tick's link watch: the socket is down while at the table, or
//                       while the login of a connect still waits for its answer.
//   RedialTick          frmReconnect.TimerCount, every 3 s.
//   ReconnectAttemptFailed  the proxy exchange of an attempt failed (Connection.cpp, through
//                       ProxyExchangeFailed in HallWindow.cpp).
//   ReconnectAnswered, LoginAnswered, RestoreStands, CommandDispatched  the dispatcher.
//   StopReconnection    ResetTableToIdle and the unload of the table; ResetReconnection a
//                       connect request of the hall.
//
// Timers: frmReconnect's TimerReconnect (its first 1 ms step) and TimerCount (the redial tick),
// loaded with the form while the link is lost; the proxy steps' time limits (Connection.cpp).
#include "state/LinkState.h"
#include "wire/Connection.h"

struct Client;

void LinkLost(Client& c);
void RedialTick(Client& c);
void ReconnectAttemptFailed(Client& c);
void ReconnectAnswered(Client& c);
void LoginAnswered(Client& c);
void RestoreStands(Client& c);
// Every dispatched command but the reconnect answer and the restore ends the restoring state.
void CommandDispatched(Client& c, int command);
void StopReconnection(Client& c);
void ResetReconnection(Client& c);

// One attempt: after an answered login the login packet becomes the reconnect request (command
// 28 with the session token and the reconnect ticket); the socket connects again.
void ReconnectOnce(Client& c, Packet272& packet);
