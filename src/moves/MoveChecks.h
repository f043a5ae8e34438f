#pragma once
// The checks a tile move makes before it changes anything. A command from the server that the
// table cannot take (a hand that would run past its 19 slots, a meld with too few tiles, a
// tile code without a picture, an image not laid out) is refused whole with a run-time fault,
// so the step is skipped and the hand, the wall and the images stay as they were.
#include <array>
#include <cstdint>

#include "state/TableState.h"

struct Client;

// The hand of `r` lies inside the slots, holds at least `taking` tiles and has room for
// `adding` more.
void CheckHand(const PlayerRecord& r, int taking, int adding);
// Slots `from` to `to` lie inside the 19 slots.
void CheckSlotRange(int from, int to);
// Slot `k` is one of the hand's tiles.
void CheckInHand(const PlayerRecord& r, int k);
// Image `image` is a laid-out tile image.
void CheckImage(Client& c, int image);
// The images of slots `from` to `to` (checked to lie inside the slots) are none or laid out.
void CheckSlotImages(Client& c, const PlayerRecord& r, int from, int to);
// `tile` has a face picture in view `view` (0 to 3 the seats, 4 the own standing hand).
void CheckFace(int view, std::int16_t tile);
// A deal round or draw of `count` tiles into the hand of relative seat p: 1 to 4 tiles (the
// packet's four values), all inside the 19 slots, the hand's and the wall's images laid out.
void CheckDealInto(Client& c, int p, std::uint8_t count);
// The confirmed claim `kind` of relative seat p fits its hand and melds. In the onlooker view
// (`watching`) the watched seat at the bottom is laid like every other seat.
void CheckClaim(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles, bool watching = false);
