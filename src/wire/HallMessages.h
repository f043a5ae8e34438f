#pragma once
// The client's side of the hall link: the hall's window found by its title each time, and the
// messages posted to it.
#include "runtime/HallLink.h"

struct Client;

// Window message numbers exchanged with the hall (no data travels with them).
constexpr int TableMsgState = 0x465;       // hall: state query; table: a hand is in progress
constexpr int TableMsgLeave = 0x303;       // hall: leave the table
constexpr int TableMsgLoggedIn = 0x303;    // table: login accepted or proxy connection made
constexpr int TableMsgIdle = 0x400;        // table: idle; hall: leave at once
constexpr int TableMsgConnecting = 0x466;  // table: still connecting, leave refused
constexpr int TableMsgConnect = 0x16;      // hall: connect to the game server
constexpr int TableMsgWaiting = 0x16;      // table: the login waits, or was refused
constexpr int TableMsgHandStart = 0x467;   // table: the wall of a new hand is built

// The hall's window by HallTitle; 0 when the title is blank or no such window exists.
rt::WindowHandle FindHallWindow(Client& c);
// Posts the message to the hall's window; nothing when it is missing.
void PostToHall(Client& c, int message);
// Restores (or minimises) the hall's window; the program ends when it is missing. A blank
// HallTitle does nothing.
void RestoreHallWindow(Client& c);
void MinimizeHallWindow(Client& c);
