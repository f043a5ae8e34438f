#pragma once
// Picking a tile of the own standing hand: hovering lifts a tile that may be discarded, a press
// discards it at once (the tile goes to the table centre before the server's echo), and moving
// over the table puts the lifted tile and the hover pictures back.
#include "runtime/Controls.h"

struct Client;

// Press on tile image `index`: discards it when the own turn asks for a discard. Any button.
void DiscardTile(Client& c, int index);
// Mouse over tile image `index`: lifts it 10 pixels when it may be discarded now.
void RaiseTile(Client& c, int index);
// Mouse over the table at (x, y), pixels of Pic1: the table's hover reset.
void LowerTile(Client& c, double x, double y);
// Press on the table: closes the pop-up windows; the right button answers an open prompt with
// a pass.
void Pic1_MouseDown(Client& c, int button);
