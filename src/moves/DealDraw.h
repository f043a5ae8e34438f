#pragma once
// The deal and the draws in the player view: tiles from the wall front or back into a hand,
// after the previous discard has been laid into its row.
#include <array>
#include <cstdint>

struct Client;

// Four tiles to one seat (a deal round; any count but 1) or one drawn tile (count 1). Only the
// own seat's tiles are read: elements 0..3 of a deal round, element 3 of a draw, low bytes.
void DealTiles(Client& c, std::uint8_t seat, std::uint8_t count, std::array<std::int16_t, 4>& tiles);
// The wall back after one replacement tile: upper tile, lower tile, then the stack before;
// it skips the indicator's place and lays the indicator on the back end once reached.
void AdvanceWallBack(Client& c);
// Wall image `image` as a standing back of another seat (1..3) at hand slot k, leaning along
// its side of the table, in the player's view and the onlooker's; `drawGap` sets a drawn tile
// apart from the hand.
void PlaceOtherBack(Client& c, int p, int k, int image, bool drawGap = false);
