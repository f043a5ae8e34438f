#pragma once
// Connects the table window's events of the chat line, the avatars and player panels, the chat
// log label, the quick-phrase buttons and the title bar to their handlers. Called once when the
// window has been designed, before the layout passes load the further array members (they copy
// the handlers of member 0).
struct Client;
class MainForm;

void WireDialogInput(Client& c, MainForm& m);
