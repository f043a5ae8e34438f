#pragma once
// Small pieces the tile moves share: scaled tile sizes, the per-seat size table, and the voice
// file of a seat.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/Controls.h"
#include "state/TableState.h"

struct Client;

// A design width or height times the scale, rounded half to even into a 16-bit size.
std::int16_t ScaledX(const Client& c, double design);
std::int16_t ScaledY(const Client& c, double design);
// Sets SideTileWidth and SideTileHeight of all four seats from design sizes by relative seat.
void SetSideSizes(Client& c, const std::array<int, 4>& widths, const std::array<int, 4>& heights);
// The hand sizes of the deal and draw: own 48 x 78, left 35 x 66, top 36 x 50, right 35 x 66.
void SetHandSizes(Client& c);
// Slot k of a hand record; an index past the 19 slots is a run-time fault (the step is
// skipped), as the original's array access was.
HandSlot& SlotAt(PlayerRecord& r, int k);
const HandSlot& SlotAt(const PlayerRecord& r, int k);
// Tile image i of the table.
rt::Image& Tile(Client& c, int image);
// The voice file of the seat at relative seat p: the voice folder, "v", the seat's dialect and
// kind, its sex and voice byte as decimal numbers, then the clip name ("02.wav").
std::string VoiceFile(const Client& c, int p, const std::string& clip);
// Plays the own voice clip when sound is on, at full volume.
void PlayOwnVoice(Client& c, const std::string& clip);
