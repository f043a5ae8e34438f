#pragma once
// The onlooker's view of a watched table: the watched player sits at the bottom in place of the
// own seat, its concealed tiles face down like every other seat's, and its moves are shown as
// the other seats' are.
#include <array>
#include <cstdint>

struct Client;

// A deal round (count 4, any count but 1) or a draw (count 1) of one seat: wall images into
// its hand as standing backs. The watched seat's slots record the tiles sent (elements 0..3 of
// a deal round, element 3 of a draw, low bytes). Lays nothing into a row and never pauses.
void WatchAddTiles(Client& c, std::uint8_t seat, std::uint8_t count, std::array<std::int16_t, 4>& tiles);
// A discard of any seat: speaks the tile, takes the image from the end of the seat's hand,
// turns it face up, shows it enlarged at the table centre for a second (once a table restore
// has been completed in this run) and lays it straight into the seat's discard row.
void WatchShowDiscard(Client& c, std::uint8_t seat, std::int16_t tile);
// A confirmed claim of any seat: another seat's bubble, word and voice with a 2 s hold (once a
// table restore has been completed), then the meld taken out of the hand (and the claimed
// discard out of its row) and laid out, or the winner marked.
void WatchShowClaim(Client& c, std::int16_t kind, std::uint8_t seat, std::array<std::int16_t, 3>& tiles);
