#pragma once
// The dispatcher: one received command into changes of the table state.
#include "state/LinkState.h"

struct Client;

void DispatchCommand(Client& c, CommandRecord& rec);
// The login answer (18) and the reconnect answer (29).
void OnLoginAnswer(Client& c, CommandRecord& rec);
void OnReconnectAnswer(Client& c, CommandRecord& rec);

// The maker's web site, shown after the welcome text.
inline constexpr const char* kMakerSite = "www.quorvan.example";
