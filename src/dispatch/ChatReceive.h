#pragma once
// The received chat: the word filter applied to every line shown, and the chat packet routed
// to the item plug-in (its own messages) or to the chat display.
#include <string>

#include "state/LinkState.h"

struct Client;

// The text with every occurrence of each filtered word removed, in the list's order.
std::string FilterChat(const std::string& text);

// A chat packet decoded: an item message (mark 272 or 260 at bytes 236..239) goes whole to the
// plug-in when it runs, and is dropped otherwise; any other is a chat line shown at the table.
void ReceiveChatPacket(Client& c, const Packet272& p);
