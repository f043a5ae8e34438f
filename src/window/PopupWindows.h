#pragma once
// The pop-up windows over the table: the boards, the quick phrases, the chat log and the player
// card. A click on the table or on a button hides them; the scoreboard's boss key unloads them.
struct Client;

// The quick phrases and the chat log hidden, when loaded.
void HideChatWindows(Client& c);
// The scoreboard and the leaderboard hidden, when loaded.
void HideBoards(Client& c);
// The chat window, the quick-phrase window and the player card unloaded (the scoreboard's
// boss key).
void UnloadChatWindows(Client& c);
