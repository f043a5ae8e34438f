#pragma once
// The embedded web panels of the table (the advertisement panel beside the table).
#include <string>

struct Client;

// The advertisement panel goes to the address and is shown.
void ShowAdvertPanel(Client& c, const std::string& address);
