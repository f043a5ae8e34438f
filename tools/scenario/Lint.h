#pragma once
// The wire rules every client packet must keep, apart from what a scenario expects.
#include <string>
#include <vector>

#include "scenario/Packet.h"

namespace scn {

class Lint {
 public:
  // The server's token as it changes; the client may still stamp the one before.
  void serverToken(int token);
  // A packet the server sent: an own prompt opens a new answer.
  void serverPacket(const Packet& p, int ownSeat);
  // What is wrong with a client packet (empty: nothing).
  std::vector<std::string> check(const Packet& p, int ownSeat);

 private:
  int token_ = 0, previousToken_ = 0;
  int claimAnswers_ = 0, discards_ = 0;
};

}  // namespace scn
