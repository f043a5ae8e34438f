#pragma once
// The window procedure that answers the hall's messages, the return to an idle table, and the
// return to the hall when the proxy fails outside a reconnection.
#include "wire/HallMessages.h"

struct Client;

// The main window's procedure for the hall's messages; returns 0 for the four it handles and
// -1 for any other (passed on to the previous procedure).
int HallWndProc(Client& c, int message);
// Returns the client to an idle, minimised table without a connection.
void ResetTableToIdle(Client& c);
// The same, and the player records and the table emptied for the next table.
void EmptyTableToIdle(Client& c);
// A SOCKS5 exchange failed with this message: within a reconnection the attempt failed;
// otherwise the message is shown, the hall restored and told that the table is idle again.
void ProxyExchangeFailed(Client& c, const char* message);
