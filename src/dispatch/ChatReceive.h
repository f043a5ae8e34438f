#pragma once
// The received chat: the word filter applied to every line shown.
#include <string>

// The text with every occurrence of each filtered word removed, in the list's order.
std::string FilterChat(const std::string& text);
