#pragma once
// Another seat's confirmed claim: its bubble with the claim's word, and its voice.
#include <array>
#include <cstdint>

#include "table/SeatPlaces.h"

struct Client;
namespace rt {
class Image;
}

// Where the bubble of another seat p (1..3) stands, in the onlooker's view and for a declared
// discard: the side seats' at fixed places, the opposite seat's at 0.8 of its avatar.
TablePlace SeatBubblePlace(Client& c, int p);
// Moves the bubble there and the action word over it.
void PlaceBubbleAt(Client& c, rt::Image& bubble, TablePlace at);

// Relative seat p is 1..3. The main tick hides the bubble two seconds later.
void ShowClaimBubble(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles);
