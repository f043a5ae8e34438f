#pragma once
// The window procedure that answers the hall's messages, and the return to an idle table.
#include "wire/HallMessages.h"

struct Client;

// The main window's procedure for the hall's messages; returns 0 for the four it handles and
// -1 for any other (passed on to the previous procedure).
int HallWndProc(Client& c, int message);
// Returns the client to an idle, minimised table without a connection.
void ResetTableToIdle(Client& c);
