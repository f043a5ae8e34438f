#pragma once
// The connection to the game server, directly or through a SOCKS5 proxy with user name and
// password, and the socket's data event.
#include <string>

struct Client;

// The direct connect: to ServerHost:ServerPort, the login then sent by the main tick.
void ConnectDirect(Client& c);
// Connects to the proxy (pumping events until the socket is up) and sends the greeting.
void ConnectViaProxy(Client& c);
// Sends the message of the current proxy step and advances it.
void SendProxyRequest(Client& c);
// Checks the reply of the current proxy step and continues, fails or completes the exchange.
void HandleProxyReply(Client& c);
void ResetProxyReply(Client& c);
// The proxy closed the connection in the middle of the exchange: the step waiting for its
// reply fails.
void ProxyConnectionClosed(Client& c);
// The socket's data event.
void Winsock1_DataArrival(Client& c, int bytesTotal);
// Moves the bytes waiting in the socket into the receive ring, as many as it has room for; the
// rest wait for the room the receive step makes.
void TakeReceivedBytes(Client& c);
// Nothing pending to send or receive, no login awaited, the link watch, the blink, the turn
// and ready countdowns and the claim bubble off.
void StopLinkActivity(Client& c);
// A reconnection attempt is under way or waits for the next redial tick.
bool Reconnecting(const Client& c);
// Switches the main tick on or off (a pass in progress keeps the latest request).
void StartMainTick(Client& c);
void StopMainTick(Client& c);
