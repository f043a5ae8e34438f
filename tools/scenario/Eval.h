#pragma once
// The values of a scenario line's arguments, with variables ($NAME) and the fields of the last
// matched client packet ($last.FIELD) put in.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scenario/ScenarioFile.h"
#include "scenario/Packet.h"

namespace scn {

struct Context {
  std::map<std::string, std::string> vars;
  std::map<std::string, std::string> fixed;  // from the command line: a `let` does not change them
  std::optional<Packet> last;

  std::string expand(const std::string& value, const Line& where) const;
  // `let NAME=VALUE ...`: a quoted value as written, else expanded.
  void let(const Line& l);
  std::optional<std::string> variable(const std::string& name) const;
  std::optional<std::string> lastField(const std::string& field) const;
};

// Durations: "500ms", "3s", "1.5s"; a bare number is milliseconds.
std::optional<std::int64_t> DurationMs(const std::string& s);

// The items of a comma-separated list, empty ones left out.
std::vector<std::string> ListItems(const std::string& list);

class Eval;

// The settings of `set` that both players keep: the default wait of `expect`, `accept` and
// `expect-close`, the client commands `expect` passes over, and the lint mode.
struct Settings {
  std::int64_t timeoutMs = 15000;
  std::set<int> ignore = {24};
  std::string lint = "strict";  // strict, warn or off
  // Reads timeout=, ignore= and lint= where the line has them.
  void read(Eval& e);
};

class Eval {
 public:
  Eval(const Line& line, const Context& ctx) : line_(line), ctx_(ctx) {}

  bool has(const std::string& key) const;
  std::string str(const std::string& key, const std::string& def = "");  // expanded, UTF-8
  std::string gbk(const std::string& key, const std::string& def = "");  // as GBK bytes
  std::int64_t num(const std::string& key, std::int64_t def = 0);
  std::int64_t required(const std::string& key);
  int tile(const std::string& key, int def = 0);
  std::vector<int> tiles(const std::string& key);
  std::vector<std::int64_t> nums(const std::string& key);
  // A name from the table (or a number).
  std::int64_t named(const std::string& key, const std::map<std::string, int>& names, std::int64_t def);
  std::int64_t durationMs(const std::string& key, std::int64_t def);
  // A session token: a 16-bit number (0x1234), or its two bytes in hex ("12 34").
  int token(const std::string& key);
  // The keys of this line other than the ones given.
  std::vector<std::string> keys() const;
  // Every argument must have been read: a misspelt one is a scenario error.
  void done() const;

  [[noreturn]] void fail(const std::string& why) const;
  const Line& line() const { return line_; }

 private:
  const Arg* arg(const std::string& key);
  std::int64_t parseNumber(const std::string& text) const;

  const Line& line_;
  const Context& ctx_;
  std::set<std::string> used_;
};

}  // namespace scn
