#pragma once
// Connects the table window's mouse and key events to their handlers: tile picking, the claim
// buttons and choices, the side-contest buttons, the button bar and the keys. Called once when
// the window has been designed, before the layout passes load the further array members (they
// copy the handlers of member 0).
struct Client;
class MainForm;

void WireTableInput(Client& c, MainForm& m);
