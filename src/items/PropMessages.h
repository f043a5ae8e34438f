#pragma once
// The plug-in's texts: a line for the chat log and the status ticker, and a placed label on the
// table, shown for a while or until something hides it.
#include <cstdint>
#include <string>
#include <vector>

struct Client;

// Shows the label: geometry is width, height, left, top; style is tick interval (ms), number
// of ticks, font size, colour, alignment. A style with both of the first two above 0 hides the
// label after that many ticks of TimerProp.
void ShowPropMsg(Client& c, std::string& text, std::vector<std::int32_t>& geometry, std::vector<std::int32_t>& style);
// Adds the text to the chat log and the status ticker; shortens the caller's text to 45 characters.
void ShowPropText(Client& c, std::string& text);
// Adds text to the chat log, wrapped, and scrolls to its last line.
void AddToChatLog(Client& c, const std::string& text);
