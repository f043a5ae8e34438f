#pragma once
// The keys of the table window: F1 is the boss key that hides the game at once, F1 to F6 go to
// the item plug-in, Esc opens the exit dialog, and Alt followed by C opens the chat log.
struct Client;

constexpr int kBossKey = 112;  // F1

// The table surface's keys; the main tick presses F1 here after too many turn time-outs.
void Pic1_KeyDown(Client& c, int& key, int shift);
// The chat line: F1 to F6 to the plug-in, then the boss key.
void Chat_KeyDown(Client& c, int& key, int shift);
// The window's own keys: F1, and F2 to F6 while the chat line lacks the focus, to the plug-in.
void Form_KeyDown(Client& c, int& key, int shift);
// The hidden frame picture and the system lines: F1 only.
void Pic2_KeyDown(Client& c, int& key, int shift);
void Sysmsg_KeyDown(Client& c, int index, int& key, int shift);

// Hides the game: the table's windows closed, the table and the hall minimised.
// `allWindows` closes every table window (else only the card, the chat log and the phrases);
// `stopTurnTime` sets the turn time to 0 until the window is restored.
void PressBossKey(Client& c, bool allWindows, bool stopTurnTime);
// The exit dialog centred over the table window, its desertion warning as the hand stands.
void ShowExitDialogFromKey(Client& c);
