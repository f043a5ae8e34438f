#pragma once
// The two dice tumbling near the table centre and stopping on the server's values.
#include <array>
#include <cstdint>

struct Client;

// Roll one shows values 0 and 1, roll two (count above 1) values 2 and 3. A 0 in any entry
// becomes 1 in the caller's array. The frames pump events; each roll ends with a 0.6 s block.
void RollDice(Client& c, std::array<std::int16_t, 4>& values, std::int16_t count);
