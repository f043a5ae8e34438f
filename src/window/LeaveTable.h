#pragma once
// Leaving the table (the leave command sent directly), the quit asked from outside, and the
// table closed by the server.
struct Client;

// Sends the leave command when connected, stops the link's timers and waits a little.
void LeaveTable(Client& c);
// While the socket is connected: the link watch stops and the table is left (LeaveTable).
void LeaveTableIfConnected(Client& c);
// The program is asked from outside to end (a termination signal): as the player's own quit,
// the leave command when connected, then the table window's unload step, which ends it.
void QuitFromOutside(Client& c);
// The others closed the table: clears their seats, closes the socket, shows the history board
// and, after 2 s, the other-player-left dialog.
void CloseTable(Client& c);
