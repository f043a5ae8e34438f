#pragma once
// The chat line Chat of the table: Enter sends the line as command 19 (at most one line per
// 800 ms), a click on another player's avatar starts a whisper to that player, and the label
// Lbchat shows and hides the chat log.
#include <cstdint>
#include <string>

#include "runtime/Form.h"

struct Client;

// Key press in the chat line (character code): the log cap, Enter sends, Backspace on the
// whisper prefix marks its removal.
void SendChatLine(Client& c, int keyAscii);
// Change of the chat line: a marked prefix removal takes the whole prefix away.
void Chat_Change(Client& c);
void Chat_GotFocus(Client& c);
void Chat_LostFocus(Client& c);
// The 800 ms rate limit of typed chat has run out.
void TimerChat_Timer(Client& c);
// Shows or hides the chat log.
void Lbchat_Click(Client& c);
// The chat log placed over the lower table on the topmost band (the chat label and button, Alt
// then C).
void ShowChatLog(Client& c);
// A line of the client's own in the chat log, scrolled into view.
void AddChatLogLine(Client& c, const std::string& line);
// Places a window where the chat log stands over the table (twips of the screen).
void PlaceAtChatLog(Client& c, rt::Form& f);
// The whisper prefix naming player i.
std::string WhisperPrefixFor(Client& c, int i);
// The text as it goes out: a public line names the own nickname; a whisper to a seat is the text
// alone (V1 gets the seat), a whisper without a seat goes out public naming its target. `text`
// is without the whisper prefix; `v1` receives the whisper's seat bit or 0.
std::string ComposeChatText(Client& c, const std::string& text, bool whisper, std::int16_t& v1);
