#pragma once
// The scenario files: a scripted game server's part of a table, line by line. This module knows
// the format only (parsing, the packets a server sends, the packets a client must send); it
// does not know how a scenario is played, so the in-process harness and a server over TCP can
// both use it. Texts in scenarios are UTF-8; packets carry them as GBK.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scn {

using Packet = std::array<std::uint8_t, 272>;

struct Arg {
  std::string key;
  char op = '=';  // '=' or '~' (contains)
  std::string value;
};

// One directive: its words before the first argument (the directive and, for send and expect,
// the macro or pattern) and its key=value arguments in order.
struct Step {
  int line = 0;
  std::vector<std::string> words;
  std::vector<Arg> args;

  const std::string& directive() const { return words.front(); }
  std::string name() const { return words.size() > 1 ? words[1] : std::string(); }
  const Arg* arg(const std::string& key) const;
  std::string get(const std::string& key, const std::string& fallback = {}) const;
};

struct Script {
  std::string name;
  std::vector<Step> steps;
};

// Parses a scenario text; on a syntax error returns nothing and sets `error` ("line N: ...").
std::optional<Script> Parse(const std::string& name, const std::string& text, std::string& error);

// Variables: `let` values and the fields of the last matched client packet ($last.FIELD).
struct Vars {
  std::map<std::string, std::string> values;
  // Replaces $NAME and $last.FIELD; a name not defined is an error (thrown as std::runtime_error).
  std::string resolve(const std::string& v) const;
  void setLast(const Packet& p);
};

// Values: decimal or 0x hex numbers, tile names (1m..9m, 1s..9s, 1p..9p, E S W N, Rd Gd Wd),
// lists "a,b,c", durations "500ms" / "3s" (in milliseconds). Errors throw std::runtime_error.
int Number(const std::string& v);
int Tile(const std::string& v);
std::vector<int> Tiles(const std::string& v);
std::vector<int> Numbers(const std::string& v);
long long DurationMs(const std::string& v);
std::string TileName(int code);

// The packets of one `send` macro, with the server's token in bytes 260 and 261.
// Unknown macros or missing required arguments throw std::runtime_error.
std::vector<Packet> BuildServerPackets(const Step& step, const Vars& vars, std::array<std::uint8_t, 2> token);

// The packet a client must send for an `expect` pattern: every byte is compared except the
// token bytes, which the caller checks. `ownSeat` is the default of seat=.
struct Expected {
  Packet bytes{};
  bool tokenZero = false;  // login (first of the run) and leave carry no token
  bool anySeat = false;
  bool textContains = false;  // chat text~ : the body only has to contain the text
  std::string text;
};
Expected BuildExpected(const Step& step, const Vars& vars, int ownSeat);
// Empty when the packet matches; else what differs.
std::string Compare(const Expected& e, const Packet& got, std::array<std::uint8_t, 2> current,
                    std::array<std::uint8_t, 2> previous);

// The wire rules every client packet keeps; empty when it keeps them.
std::string Lint(const Packet& p, int ownSeat);

// One line of the record: direction, time, header fields, non-zero body ranges in hex and a
// decoded text.
std::string Describe(const Packet& p);

// GBK bytes of a UTF-8 text, and back.
std::string ToGbk(const std::string& utf8);
std::string FromGbk(const std::string& gbk);

}  // namespace scn
