/*
 * Turns an `expect` line into a complete packet and checks a received one against it.
 * BuildExpected fills the bytes and sets flags for the parts that may vary; Compare then walks
 * both packets, leaves out what the flags exempt and judges the token on its own.
 * DescribeClientPacket goes the other way, from a packet to a short label, and shares the kind
 * table with the builder.
 */
#include "scenario/Patterns.h"

#include <map>

namespace scn {

namespace {

const std::map<std::string, int> kKinds = {{"pass", 1},   {"winvoice", 2}, {"chow", 4},   {"pong", 8},
                                           {"mkong", 16}, {"ckong", 32},   {"akong", 64}, {"win", 128}};
const std::map<std::string, int> kMarks = {{"plain", 0}, {"shangtai", 1}, {"dubao", 2}};

// The packet starts zero-filled, so whatever a pattern does not set is expected to be 0 in the
// received packet too.
Packet header(int cmd, int seat, int v0 = 0, int v1 = 0, int v2 = 0, int v3 = 0) {
  Packet p;
  p.setCmd(cmd);
  p.setSeat(seat);
  p.setValue(0, v0);
  p.setValue(1, v1);
  p.setValue(2, v2);
  p.setValue(3, v3);
  return p;
}

// A tile in a claim answer carries 0x20 in its high byte, in a discard 0x40; no tile is 0.
int claimWord(int t) { return t == 0 ? 0 : ((t & 0xFFF) | 0x2000); }
// Tile 5p (0x85) becomes 0x4085 here and 0x2085 in a claim. The mask keeps the code out of the top
// four bits, where the marker sits.
int discardWord(int t) { return (t & 0xFFF) | 0x4000; }

// Ready and leave share command 16. A leave has nothing set but command and seat, which means its
// token bytes are 0 as well.
bool isLeave(const Packet& p) {
  for (std::size_t i = 0; i < kPacketSize; ++i)
    if (i != 3 && i != 6 && p.b[i]) return false;
  return p.cmd() == 16;
}

}  // namespace

Expected BuildExpected(const std::string& m, Eval& e, int ownSeat) {
  Expected x;
  std::string seatArg = e.has("seat") ? e.str("seat") : "";
  x.anySeat = seatArg == "any";
  // "any" must be caught before this, since the seat is otherwise evaluated as a number.
  int seat = seatArg.empty() || x.anySeat ? ownSeat : static_cast<int>(e.num("seat"));
  if (m == "login" || m == "reconnect") {
    // Byte 14 = 1 is the high byte of V3.
    x.bytes = header(m == "login" ? 18 : 28, 0, 0, 0, 0, 0x0100);
    x.bytes.setBytes(16, e.str("account", ""), 16);
    // The credential field runs from 32 to 259 and so ends right before the token at 260.
    x.bytes.setBytes(32, e.str("credential", ""), 228);
    if (m == "reconnect") {
      // The ticket fills the last four bytes of the packet, 268 to 271, low byte first.
      x.bytes.setLE(268, static_cast<std::uint32_t>(e.num("ticket", 0)), 4);
      if (e.has("token")) e.str("token");  // the token is checked like every other one
    }
    x.tokenZero = m == "login";
    x.anySeat = true;
    return x;
  }
  if (m == "keepalive") {
    x.bytes = header(24, seat);
  } else if (m == "ready") {
    x.bytes = header(16, seat, 0, 0, 0, 1);
  } else if (m == "leave") {
    x.bytes = header(16, seat);
    x.tokenZero = true;
  } else if (m == "pass") {
    x.bytes = header(7, seat, 1);
  } else if (m == "claim") {
    if (!e.has("kind")) e.fail("missing kind=");
    std::vector<int> t = e.tiles("tiles");
    // Exactly three words follow the kind: tiles=5p,5p is padded to 0x2085, 0x2085, 0.
    t.resize(3, 0);
    x.bytes = header(7, seat, static_cast<int>(e.named("kind", kKinds, 0)), claimWord(t[0]), claimWord(t[1]), claimWord(t[2]));
  } else if (m == "discard") {
    x.bytes = header(2, seat, 0, static_cast<int>(e.named("mark", kMarks, 0)), 0, discardWord(e.tile("tile", 0)));
  } else if (m == "challenge-answer") {
    x.bytes = header(26, seat, 0, static_cast<int>(e.num("step", 2)), 0, static_cast<int>(e.num("yes", 0)));
  } else if (m == "kong-vote-answer") {
    x.bytes = header(27, seat, 0, 0, 0, static_cast<int>(e.required("vote")));
  } else if (m == "chat") {
    x.bytes = header(19, seat, static_cast<int>(e.num("kind", 0)), static_cast<int>(e.num("to", 0)),
                     static_cast<int>(e.num("letter", 0)), static_cast<int>(e.num("phrase", 0)));
    // The argument itself is needed here, not just its value, because its operator decides between
    // an exact and a partial match.
    const Arg* a = e.line().find("text");
    if (a) {
      x.text = e.str("text");
      x.textContains = a->op == '~';
      if (!x.textContains) {
        // An exact text is compared as GBK bytes. A partial one stays UTF-8 in x.text, and Compare
        // decodes the packet's body instead.
        std::optional<std::string> g = ToGbk(x.text);
        if (!g) e.fail("the text has no GBK form");
        x.bytes.setBytes(16, *g, 200);
      }
    }
  } else if (m == "raw") {
    x.bytes = header(static_cast<int>(e.required("cmd")), seat, static_cast<int>(e.num("v0", 0)), static_cast<int>(e.num("v1", 0)),
                     static_cast<int>(e.num("v2", 0)), static_cast<int>(e.num("v3", 0)));
  } else {
    e.fail("unknown expect pattern \"" + m + "\"");
  }
  return x;
}

std::string Compare(const Expected& want, const Packet& got, int token, int previousToken) {
  std::string diff;
  for (std::size_t i = 0; i < kPacketSize; ++i) {
    if (i == 260 || i == 261) continue;
    if (i == 6 && want.anySeat) continue;
    // These are the 200 bytes of chat text; the bytes after them must still match.
    if (want.textContains && i >= 16 && i <= 215) continue;
    if (want.bytes.b[i] != got.b[i])
      diff += " b" + std::to_string(i) + "=" + std::to_string(got.b[i]) + " (want " + std::to_string(want.bytes.b[i]) + ")";
  }
  if (want.textContains) {
    std::string body = FromGbk(got.zeroEnded(16, 200));
    if (body.find(want.text) == std::string::npos) diff += " text \"" + body + "\" lacks \"" + want.text + "\"";
  }
  int tok = got.token();
  if (want.tokenZero) {
    // A packet that must carry no token is not excused by a current or previous token of the
    // server.
    if (tok != 0) diff += " token not 0";
  } else if (tok != token && tok != previousToken) {
    char b[96];
    std::snprintf(b, sizeof b, " token %04x is neither the current %04x nor the previous %04x", tok, token, previousToken);
    diff += b;
  }
  return diff;
}

std::string DescribeClientPacket(const Packet& p) {
  // Dropping the high byte removes the claim or discard marker, so 0x4085 prints as "5p". An
  // unused claim word prints as "0x00".
  auto tile = [](int word) { return TileName(word & 0xFF); };
  switch (p.cmd()) {
    case 18: return "login " + p.zeroEnded(16, 16);
    case 28: return "reconnect " + p.zeroEnded(16, 16) + " ticket=" + std::to_string(p.getLE(268, 4));
    case 24: return "keepalive";
    case 16:
      if (isLeave(p)) return "leave";
      return p.value(3) == 1 ? "ready" : "command 16 V3=" + std::to_string(p.value(3));
    case 7: {
      int kind = p.value(0);
      // Taken before the loop, since kKinds also lists "pass" and would give "claim pass" with
      // three tiles.
      if (kind == 1) return "pass";
      for (const auto& [name, k] : kKinds)
        if (k == kind) return "claim " + name + " " + tile(p.value(1)) + "," + tile(p.value(2)) + "," + tile(p.value(3));
      return "claim kind=" + std::to_string(kind);
    }
    case 2: {
      int m = p.value(1);
      std::string mark = m == 0 ? "plain" : m == 1 ? "shangtai" : m == 2 ? "dubao" : std::to_string(m);
      return "discard " + tile(p.value(3)) + " " + mark;
    }
    case 26: return "challenge-answer step=" + std::to_string(p.value(1)) + " yes=" + std::to_string(p.value(3));
    case 27: return "kong-vote-answer vote=" + std::to_string(p.value(3));
    case 19: return "chat kind=" + std::to_string(p.value(0)) + " \"" + FromGbk(p.zeroEnded(16, 200)) + "\"";
    case 45: return "item";
    default: return "command " + std::to_string(p.cmd());
  }
}

}  // namespace scn
