#pragma once
// The steps of the own discard that the tile click, the 上台 button and the automatic play
// share: the answers they send, the tile laid at the table centre, the hand closed up.
#include <cstdint>

struct Client;

// The own tile size: standing in the hand (48 x 78 design pixels) or lying at the centre
// (36 x 50), times the scale, rounded half to even.
void SetOwnStandingSize(Client& c);
void SetOwnLyingSize(Client& c);

// The pass answer (command 7, V0 = 1) when none has gone out for this prompt yet.
void SendPassOnce(Client& c);
// Command 2 with the tile (bit 14 set); V1 is 0 for a discard, 1 for 上台, 2 for 独暴.
void SendDiscard(Client& c, std::int16_t tile, std::int16_t v1);

// Moves the image to the table centre (placed by its size before the move), gives it the own
// lying size and sends it to the back.
void LayAtCentre(Client& c, std::int16_t image);
// Closes the gap the discarded slot leaves: the standing size again, the later slots one place
// down with their images, the hand arranged, one tile fewer.
void CloseHandGap(Client& c, std::int16_t slot);
// The discard of the tile in `slot`: face up at the lying size, command 2 with V1 = `v1`, the
// last-discard markers, the table centre, then the hand closed up.
void DiscardFromSlot(Client& c, std::int16_t slot, std::int16_t v1);
// Counts one own discard against the window of the special sets; its markers end with it.
void CountSpecialKongWindow(Client& c);
// Ends the 独暴 selection.
void ClearDubao(Client& c);
