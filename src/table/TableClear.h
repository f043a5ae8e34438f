#pragma once
// Putting the table back into its empty state: every tile image at its wall place and size,
// the seats' hand and discard anchors, and the per-hand marks and side-contest state cleared.
#include <cstdint>

struct Client;

// Hides every tile, prompt and marker of a hand, lays the 136 tile images out as the wall
// (hidden, no picture change) and writes the four seats' anchors.
void ClearTable(Client& c);
// SideTileWidth / SideTileHeight: the discard-tile size of each wall side, scaled and rounded.
void SetDiscardTileSizes(Client& c);
// Hides a dialog window of the table when it is loaded (the chat log, the quick phrases).
void HideFormNamed(Client& c, const char* name);
// Empties relative seat k for a player gone: the ready mark hidden, the avatar cleared, the
// account and the profile forgotten. The coins and the panel's labels stay; callers that
// empty the whole panel clear them.
void ForgetSeatPlayer(Client& c, int k);
// Empties the panel and the profile of relative seat k, as a player who left: the player
// forgotten as above, and the name, coins and level labels and the coins emptied too.
void ClearSeatPanel(Client& c, int k);
// The seven claim buttons disabled and hidden, the five offered ones back on their first picture.
void HideClaimButtons(Client& c);
