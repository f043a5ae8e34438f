#pragma once
// Profiles and seating: the profile block, the avatar of a face code and the onlooker seating.
#include "state/LinkState.h"

struct Client;

// Fills the record from a profile block (the packet of a profile command).
void DecodePlayerInfo(PlayerInfoRecord& info, const Packet272& block);
// Onlooker seating: all four players placed at once from the four stored profile packets.
void SeatPlayers(Client& c);
// The table reset for the next hand: geometry, the table and the players.
void ResetTableForNextHand(Client& c);
