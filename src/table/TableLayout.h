#pragma once
// The two layout passes that give the table window its shape at start: the first before the
// window is shown, the second right after.
struct Client;

// Player panels, wild-tile panel, button bar, ready marks, dealer-challenge bubbles and
// buttons, kong vote buttons and the item warehouse button; creates their array members.
void LayoutTable(Client& c);
// Name, coins and level labels of the four seats and the quick-phrase area.
void LayoutPlayerLabels(Client& c);
// Countdown clock, claim buttons, the 136 tile images and the dice store, the system lines,
// the chat line and the table option markers.
void LayoutTablePanels(Client& c);
