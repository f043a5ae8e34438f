#pragma once
// The claim bubbles of the other seats (Speak(0..2), relative seats 1..3) and the action word
// Words over them: where they stand, and that they stay in front while they show.
#include "table/SeatPlaces.h"

struct Client;
namespace rt {
class Image;
}

// Where the bubble of another seat p (1..3) stands in the onlooker's view and for a declared
// discard: the left one at 8, 280, the right one at 936, 280 (design pixels), but never nearer
// the table's right edge than 8 so that its tail stays clear of the window frame, the opposite
// one at 0.8 of its avatar.
TablePlace SeatBubblePlace(Client& c, int p);
// The player's view of a confirmed claim: the same places, the opposite seat's bubble a
// little left of and below its avatar's corner.
TablePlace PlayerViewBubblePlace(Client& c, int p);
// Moves the bubble there and the action word, with the picture it holds now, to the bubble's
// middle.
void PlaceBubbleAt(Client& c, rt::Image& bubble, TablePlace at);
// The bubbles and the word on show are raised again, so that a control raised after them
// (the countdown clock) does not cover them.
void RaiseShownBubbles(Client& c);
