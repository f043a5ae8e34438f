/*
 * Checks a client packet against an `expect` pattern and explains each mismatch in words.
 * MatchPattern tries the alternatives of the pattern in turn; matchOne runs one of them, with a
 * Checker gathering the complaints. An empty string means a match throughout. Arguments come from
 * the Eval, and most fields are compared only when the scenario line names them, while the fixed
 * parts of a pattern are checked regardless.
 */
#include "Patterns.h"

#include <map>
#include <vector>

namespace ts {

namespace {

// The names accepted by kind= and printed for a claim. A kind that is not listed is described by
// its number.
const std::map<std::string, int> kKinds = {{"pass", 1},   {"chow", 4},   {"pong", 8},  {"mkong", 16},
                                           {"ckong", 32}, {"akong", 64}, {"win", 128}};
const std::map<std::string, int> kMarks = {{"plain", 0}, {"shangtai", 1}, {"dubao", 2}};

// Gives at least one part, even for an empty string, and keeps empty parts: "a||b" yields "a", ""
// and "b".
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::string hex4(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%04x", v);
  return b;
}

// Collects complaints instead of stopping at the first, so one report shows everything that is
// wrong. It holds references to the Eval and the packet and must not outlive them.
class Checker {
 public:
  Checker(Eval& e, const Packet& p) : e_(e), p_(p) {}

  void require(bool ok, const std::string& what) {
    if (!ok) add(what);
  }
  // key=value (or value|value): the packet's field must equal one of them.
  void field(const std::string& key, int actual, const std::map<std::string, int>& names = {}) {
    // A key that the line does not give places no condition on the packet.
    if (!e_.has(key)) return;
    std::string want = e_.str(key);
    for (const std::string& alt : split(want, '|')) {
      // Names are tried first, then TileCode, so a number, hex or a tile name works as well. With
      // kind=pong|chow and a packet value of 4, pong (8) fails and chow (4) matches.
      if (auto it = names.find(alt); it != names.end() && it->second == actual) return;
      if (auto code = TileCode(alt); code && *code == actual) return;
    }
    add(key + "=" + want + " but the packet has " + std::to_string(actual) + " (" + hex4(actual) + ")");
  }
  void text(const std::string& key, const std::string& actual, bool contains = false) {
    if (!e_.has(key)) return;
    std::string want = e_.str(key);
    bool ok = contains ? actual.find(want) != std::string::npos : actual == want;
    if (!ok) add(key + "=\"" + want + "\" but the packet has \"" + actual + "\"");
  }
  std::string result() const { return why_; }

 private:
  void add(const std::string& w) { why_ += (why_.empty() ? "" : "; ") + w; }
  Eval& e_;
  const Packet& p_;
  std::string why_;
};

// Without seat=, both 0 and the own seat are accepted; when no own seat is known (0 or less), the
// byte is not checked.
void checkSeat(Checker& c, Eval& e, const Packet& p, int own) {
  if (e.has("seat")) {
    std::string s = e.str("seat");
    if (s == "any") return;
    // Going through field() allows alternatives here too, such as seat=1|2.
    c.field("seat", p.seat());
    return;
  }
  if (own > 0) c.require(p.seat() == 0 || p.seat() == own, "seat byte " + std::to_string(p.seat()) + " is neither 0 nor the own seat " + std::to_string(own));
}

// Both bounds are included: 0 to 2 covers V0, V1 and V2.
bool valuesZero(const Packet& p, int from, int to) {
  for (int i = from; i <= to; ++i)
    if (p.value(i)) return false;
  return true;
}

// Tile 0 stands for an unused word, which must be 0 in full, marker included. Otherwise both bytes
// must match: 5p with marker 0x20 is 0x2085.
void tileWord(Checker& c, const std::string& name, int word, int wantTile, int high) {
  if (wantTile == 0) {
    c.require(word == 0, name + " should be 0, the packet has " + hex4(word));
    return;
  }
  c.require((word & 0xFF) == wantTile && (word >> 8) == high,
            name + " should be " + TileName(wantTile) + " (" + hex4((high << 8) | wantTile) + "), the packet has " + hex4(word));
}

std::string matchOne(const std::string& pattern, Eval& e, const Packet& p, int own) {
  Checker c(e, p);
  // Records a wrong command and also returns the outcome, so that callers skip the field checks,
  // which would only add noise about a packet of another kind.
  auto cmdIs = [&](int cmd) {
    c.require(p.cmd() == cmd, "command " + std::to_string(p.cmd()) + " (" + DescribeClientPacket(p) + ") where " +
                                  pattern + " (command " + std::to_string(cmd) + ") was expected");
    return p.cmd() == cmd;
  };
  if (pattern == "login") {
    if (!cmdIs(18)) return c.result();
    // Byte 14 is the high byte of V3, which is why the zero check stops at V2.
    c.require(p.seat() == 0 && p.b[14] == 1 && valuesZero(p, 0, 2), "login header: seat 0, byte 14 = 1, V0..V2 = 0");
    c.text("account", p.zeroEnded(16, 16));
    c.text("credential", p.zeroEnded(32, 228));
    return c.result();
  }
  if (pattern == "reconnect") {
    if (!cmdIs(28)) return c.result();
    c.text("account", p.zeroEnded(16, 16));
    c.text("credential", p.zeroEnded(32, 228));
    c.field("ticket", static_cast<int>(p.getLE(268, 4)));
    if (e.has("token")) {
      std::vector<std::string> t = split(e.str("token"), ' ');
      // A token may be written as two hex bytes or as one number: "12 34" gives 0x12 * 256 + 0x34
      // = 0x1234, the same as "0x1234".
      int want = t.size() == 2 ? static_cast<int>(std::strtol(t[0].c_str(), nullptr, 16) * 256 + std::strtol(t[1].c_str(), nullptr, 16))
                               : static_cast<int>(std::strtol(t[0].c_str(), nullptr, 0));
      c.require(p.token() == want, "token " + hex4(p.token()) + " where " + hex4(want) + " was expected");
    }
    // Login and reconnect return early and so never reach the seat check at the end.
    return c.result();
  }
  if (pattern == "keepalive") {
    if (cmdIs(24)) c.require(valuesZero(p, 0, 3), "keep-alive values not 0");
  } else if (pattern == "ready") {
    if (cmdIs(16)) c.require(p.value(3) == 1 && valuesZero(p, 0, 2), "ready is V3 = 1, V0..V2 = 0; the packet has V3 = " + std::to_string(p.value(3)));
  } else if (pattern == "leave") {
    if (cmdIs(16)) {
      bool clean = true;
      // The loop includes bytes 260 and 261, so a leave must also have token 0.
      for (std::size_t i = 0; i < kPacketSize; ++i)
        if (i != 3 && i != 6 && p.b[i]) clean = false;
      c.require(clean, "the leave packet has bytes other than 3 and 6 set");
    }
  } else if (pattern == "pass") {
    if (cmdIs(7)) c.require(p.value(0) == 1 && valuesZero(p, 1, 3), "a pass is V0 = 1 and V1..V3 = 0; the packet is " + DescribeClientPacket(p));
  } else if (pattern == "claim") {
    if (cmdIs(7)) {
      c.field("kind", p.value(0), kKinds);
      if (e.has("tiles")) {
        std::vector<int> t = e.tiles("tiles");
        // Words without a tile in the list must be 0: tiles=5p,6p requires V3 to be 0.
        for (std::size_t i = 0; i < 3; ++i) tileWord(c, "V" + std::to_string(i + 1), p.value(static_cast<int>(i) + 1), i < t.size() ? t[i] : 0, 0x20);
      }
    }
  } else if (pattern == "discard") {
    if (cmdIs(2)) {
      // The marker is required even if the line names no tile.
      c.require((p.value(3) >> 8) == 0x40, "the discarded tile's word lacks 0x40 in its high byte: " + hex4(p.value(3)));
      if (e.has("tile")) tileWord(c, "tile", p.value(3), e.tile("tile"), 0x40);
      c.field("mark", p.value(1), kMarks);
    }
  } else if (pattern == "challenge-answer") {
    if (cmdIs(26)) {
      c.field("step", p.value(1));
      c.field("yes", p.value(3));
    }
  } else if (pattern == "kong-vote-answer") {
    if (cmdIs(27)) c.field("vote", p.value(3));
  } else if (pattern == "chat") {
    if (cmdIs(19)) {
      c.field("kind", p.value(0));
      c.field("to", p.value(1));
      // Decoded to UTF-8 first, so that it can be compared with the text of the scenario.
      std::string body = FromGbk(p.zeroEnded(16, 200));
      c.text("text", body);
      c.text("text~", body, true);
    }
  } else if (pattern == "raw") {
    // Raw has no command of its own to insist on; cmd= is just another optional field.
    c.field("cmd", p.cmd());
    c.field("a5", p.b[5]);
    c.field("a7", p.b[7]);
    for (int i = 0; i < 4; ++i) c.field("v" + std::to_string(i), p.value(i));
    // Keys of the form atN compare body bytes from offset N: at16=616c wants 0x61 at 16 and 0x6c
    // at 17.
    for (const std::string& k : e.keys()) {
      if (k.rfind("at", 0) != 0) continue;
      std::size_t off = static_cast<std::size_t>(std::atoi(k.c_str() + 2));
      std::string want = e.str(k);
      // Two digits make one byte, and the length is cut at the packet's end. Hex writes lower
      // case, so the wanted digits must be lower case too.
      std::string got = off < kPacketSize ? Hex(p.b.data() + off, std::min(want.size() / 2, kPacketSize - off)) : "";
      c.require(got == want, k + "=" + want + " but the packet has " + got);
    }
  } else {
    e.fail("unknown expect pattern \"" + pattern + "\"");
  }
  // A leave may carry any seat. For raw, the seat is checked only if the line asks for it, so the
  // default rule of 0 or own seat does not apply.
  if (pattern != "leave" && pattern != "raw") checkSeat(c, e, p, own);
  if (pattern == "raw" && e.has("seat")) checkSeat(c, e, p, own);
  return c.result();
}

}  // namespace

std::string MatchPattern(const std::string& pattern, Eval& e, const Packet& p, int ownSeat) {
  std::string why;
  // For "pass|claim" the first alternative that matches settles it. If none does, the reasons of
  // all are joined with " | ". The alternatives read the same arguments.
  for (const std::string& alt : split(pattern, '|')) {
    std::string w = matchOne(alt, e, p, ownSeat);
    if (w.empty()) return {};
    why += (why.empty() ? "" : " | ") + w;
  }
  return why;
}

std::string DescribeClientPacket(const Packet& p) {
  // The low byte is the tile and the high byte a marker: 0x2085 and 0x4085 both print as "5p".
  auto tile = [](int word) { return TileName(word & 0xFF); };
  switch (p.cmd()) {
    case 18: return "login " + p.zeroEnded(16, 16);
    case 28: return "reconnect " + p.zeroEnded(16, 16) + " ticket=" + std::to_string(p.getLE(268, 4));
    case 24: return "keepalive";
    case 16: {
      bool leave = true;
      for (std::size_t i = 0; i < kPacketSize; ++i)
        if (i != 3 && i != 6 && p.b[i]) leave = false;
      // Leave is decided first, by the absence of other bytes; V3 then separates ready from
      // anything else sent with command 16.
      return leave ? "leave" : p.value(3) == 1 ? "ready" : "command 16 V3=" + std::to_string(p.value(3));
    }
    case 7: {
      int kind = p.value(0);
      if (kind == 1) return "pass";
      for (const auto& [name, k] : kKinds)
        if (k == kind) return "claim " + name + " " + tile(p.value(1)) + "," + tile(p.value(2)) + "," + tile(p.value(3));
      return "claim kind=" + std::to_string(kind);
    }
    case 2: {
      static const char* marks[] = {"plain", "shangtai", "dubao"};
      int m = p.value(1);
      // The range test guards the array index. The temporary string behind c_str() lives until the
      // whole expression is done, by which time its text has been copied.
      return "discard " + tile(p.value(3)) + " " + (m >= 0 && m <= 2 ? marks[m] : std::to_string(m).c_str());
    }
    case 26: return "challenge-answer step=" + std::to_string(p.value(1)) + " yes=" + std::to_string(p.value(3));
    case 27: return "kong-vote-answer vote=" + std::to_string(p.value(3));
    case 19: return "chat kind=" + std::to_string(p.value(0)) + " \"" + FromGbk(p.zeroEnded(16, 200)) + "\"";
    case 45: return "item";
    default: return "command " + std::to_string(p.cmd());
  }
}

}  // namespace ts
