#pragma once
// The face-up indicator tile on the wall and the wall tail set apart from the live wall.
#include <cstdint>

struct Client;

// Turns the wall image at wallPos face up as the indicator, where it lies.
void ShowIndicator(Client& c, std::int16_t wallPos);
// Lays the indicator image on top of the stack at the wall back, in that side's size and view.
void RedrawIndicator(Client& c, std::int16_t wallPos);
// Moves the wall places pos, pos - 1, ..., pos - count + 1 (modulo 136) of one wall side two
// stack places on and renews that side's overlap order. A side outside 0..3 does nothing.
void ShiftWallTiles(Client& c, std::int16_t side, std::int16_t count, std::int16_t pos);
