#pragma once
// `expect` patterns: whether a client packet is the one a scenario line expects, and a short
// description of any client packet for the record.
#include <string>

#include "Eval.h"
#include "Wire.h"

namespace ts {

// Empty when the packet matches the pattern of the line (alternatives a|b allowed); otherwise
// what differs. Reads the line's pattern arguments (not timeout=).
std::string MatchPattern(const std::string& pattern, Eval& e, const Packet& p, int ownSeat);

// "pass", "discard 5p plain", "claim pong 5p,5p,5p", "login alice", ...
std::string DescribeClientPacket(const Packet& p);

}  // namespace ts
