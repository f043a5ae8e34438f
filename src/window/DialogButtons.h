#pragma once
// What the buttons of the table's dialogs do, connected when app/Client.cpp builds a dialog: the
// exit dialog's confirm and cancel, the other-player-left dialog's leave and stay, and the
// reconnection window's cancel and redial timer. The dialogs' own files hold their design; the
// dialogs stay below what their buttons do (leaving the table, the return to the hall, which
// unloads them again).
struct Client;
class frmExit;
class frmOtherExit;
class frmReconnect;

void WireExitDialog(Client& c, frmExit& d);
void WireOtherExitDialog(Client& c, frmOtherExit& d);
void WireReconnectWindow(Client& c, frmReconnect& f);
