/*
 * Checks client packets against fixed wire rules and returns the complaints as texts. The server's
 * side feeds it first: serverToken keeps the current and the previous token, and serverPacket
 * resets the answer counts at an own prompt. check() then judges a packet against that state and
 * raises the counts, so it should see a packet once and in wire order.
 */
#include "scenario/Lint.h"

#include <algorithm>
#include <set>

namespace scn {

namespace {

// Both ends are included. keepTo 0 means that there is no range to pass over.
bool zeroRange(const Packet& p, std::size_t from, std::size_t to, std::size_t keepFrom = 0, std::size_t keepTo = 0) {
  for (std::size_t i = from; i <= to; ++i) {
    if (i >= keepFrom && i <= keepTo && keepTo) continue;
    if (i == 260 || i == 261) continue;  // the token
    if (p.b[i]) return false;
  }
  return true;
}

// A leave packet has nothing but bytes 3 and 6 set, so its token is zero as well.
bool isLeave(const Packet& p) {
  for (std::size_t i = 0; i < kPacketSize; ++i)
    if (i != 3 && i != 6 && p.b[i]) return false;
  return p.cmd() == 16;
}

}  // namespace

void Lint::serverToken(int token) {
  // A repeat must not shift the tokens: after 5 and then 9, a second 9 would push out 5, which the
  // client may still use.
  if (token == token_) return;
  previousToken_ = token_;
  token_ = token;
}

void Lint::serverPacket(const Packet& p, int ownSeat) {
  if (p.cmd() == 6 && ownSeat > 0 && p.seat() == ownSeat) claimAnswers_ = discards_ = 0;
}

std::vector<std::string> Lint::check(const Packet& p, int own) {
  std::vector<std::string> bad;
  auto say = [&](const std::string& s) { bad.push_back(s); };
  int cmd = p.cmd();
  for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 7u})
    if (p.b[i]) say("byte " + std::to_string(i) + " is " + std::to_string(p.b[i]) + ", not 0");
  static const std::set<int> kCommands = {2, 7, 16, 18, 19, 24, 26, 27, 28, 45};
  if (!kCommands.count(cmd)) say("command " + std::to_string(cmd) + " is not one the client sends");
  if (p.seat() != 0 && p.seat() != own && cmd != 18 && cmd != 28) say("seat byte " + std::to_string(p.seat()) + " is neither 0 nor the own seat");
  bool bodyOk = true;
  if (cmd == 19) bodyOk = zeroRange(p, 216, 271);
  else if (cmd == 18 || cmd == 28) bodyOk = zeroRange(p, 262, 267);
  else if (cmd != 45) bodyOk = zeroRange(p, 16, 271);
  if (!bodyOk) say("body bytes set where the command has none");
  bool leave = isLeave(p);
  int tok = p.token();
  if (cmd == 18 || leave) {
    if (tok != 0) say("token " + std::to_string(tok) + " in a login or leave packet");
  } else if (cmd != 45 && tok != token_ && tok != previousToken_) {
    say("token " + std::to_string(tok) + " is neither the server's current nor its previous one");
  }
  int v0 = p.value(0), v1 = p.value(1), v2 = p.value(2), v3 = p.value(3);
  switch (cmd) {
    case 7: {
      static const std::set<int> kinds = {1, 4, 8, 16, 32, 64, 128};
      if (!kinds.count(v0)) say("claim kind " + std::to_string(v0));
      // The count goes up even for a bad kind, so a wrong answer still uses up the prompt.
      if (++claimAnswers_ > 1) say("a second claim answer to one prompt");
      break;
    }
    case 2:
      if (v1 < 0 || v1 > 2) say("discard mark " + std::to_string(v1));
      if (++discards_ > 1) say("a second discard on one prompt");
      break;
    case 16:
      if (!leave && (v0 || v1 || v2 || (v3 != 0 && v3 != 1))) say("command 16 values");
      break;
    case 26:
      if ((v1 != 0 && v1 != 2 && v1 != 6) || (v3 != 0 && v3 != 1)) say("challenge answer values");
      break;
    case 27:
      if (v3 != 1 && v3 != 2) say("kong vote " + std::to_string(v3));
      break;
    case 24:
      if (v0 || v1 || v2 || v3) say("keep-alive values");
      break;
    default:
      break;
  }
  return bad;
}

}  // namespace scn
