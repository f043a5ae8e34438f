#pragma once
// Another seat's confirmed claim: its bubble with the claim's word, and its voice.
#include <array>
#include <cstdint>

struct Client;

// Relative seat p is 1..3. The main tick hides the bubble two seconds later.
void ShowClaimBubble(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles);
