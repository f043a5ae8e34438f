#pragma once
// The button bar AnNiu(0..8) of the table: send, chat, start / continue, settings, hide,
// record, history, rules and exit.
struct Client;

// Click on AnNiu(index); the title-bar buttons use 8 (exit) and 4 (hide).
// Minimises the table window and hides every dialog it has open.
void MinimiseTableAndDialogs(Client& c);
void AnNiu_Click(Client& c, int index);
// Mouse over AnNiu(index): its hover picture.
void AnNiu_MouseMove(Client& c, int index);
// The buttons showing their hover pictures go back to their normal ones.
void ResetButtonBarHover(Client& c);
