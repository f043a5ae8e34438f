#pragma once
// Every confirmed kong is written into the kong table for the settlement, and every second
// kong of the hand moves the wall tail.
#include <array>
#include <cstdint>

struct Client;

// Kinds 16 (exposed), 32 (concealed or special set) and 64 (added) of relative seat p; other
// kinds change nothing.
void RecordKong(Client& c, std::int16_t kind, int p, const std::array<std::int16_t, 3>& tiles);
