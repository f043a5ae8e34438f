#pragma once
// Leaving the table (the leave command sent directly) and the table closed by the server.
struct Client;

// Sends the leave command when connected, stops the link's timers and waits a little.
void LeaveTable(Client& c);
// The others closed the table: clears their seats, closes the socket, shows the history board
// and, after 2 s, the other-player-left dialog.
void CloseTable(Client& c);
