#pragma once
// `expect` patterns: the packet a client must send for a scenario line, compared byte by byte,
// and a short description of any client packet for the record.
#include <string>

#include "scenario/Eval.h"
#include "scenario/Packet.h"

namespace scn {

struct Expected {
  Packet bytes;
  bool anySeat = false;       // seat=any, and login and reconnect (byte 6 is theirs)
  bool tokenZero = false;     // login and leave carry no token
  bool textContains = false;  // chat text~"part": the body only has to contain it
  std::string text;
};

// Reads the pattern's arguments (not timeout=). `ownSeat` is the default of seat=.
Expected BuildExpected(const std::string& pattern, Eval& e, int ownSeat);

// Empty when the packet is the expected one (the token may be the server's current or previous
// one); otherwise every byte that differs.
std::string Compare(const Expected& want, const Packet& got, int token, int previousToken);

// "pass", "discard 5p plain", "claim pong 5p,5p,5p", "login alice", ...
std::string DescribeClientPacket(const Packet& p);

}  // namespace scn
