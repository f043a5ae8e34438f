#pragma once
// The wall build at every hand start: the 136 face-down tiles appear stack by stack on all four
// sides, the hand's kong table and counters start at 0, and the hall hears that a hand starts.
#include <cstdint>

struct Client;

void BuildWall(Client& c);

// A count of images taken round the wall to its place, 0 to 135 (a negative one from the end).
std::int16_t WallPlace(int v);
// The wall places the draws take next, in the player's view and the onlooker's: the front runs
// on one image a draw; the back takes a stack's upper tile, then its lower tile, then the stack
// before it.
std::int16_t NextFrontPlace(std::int16_t front);
std::int16_t NextBackPlace(std::int16_t back);
