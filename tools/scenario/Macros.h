#pragma once
// The `send` macros: each builds the packets of one server command from a scenario line.
#include <vector>

#include "scenario/Eval.h"
#include "scenario/Packet.h"

namespace scn {

// The packets of `send MACRO args`, without the session token (the caller stamps it).
std::vector<Packet> BuildPackets(const std::string& macro, Eval& e);

}  // namespace scn
