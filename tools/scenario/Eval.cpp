/*
 * Turns the text arguments of one scenario line into strings, numbers, tiles, durations and
 * tokens. A getter finds its argument through arg(), which records the key as used, has the
 * Context put in variables, then parses the result; bad input ends in a ScenarioError that names
 * the line. The Context looks names up in fixed and vars, and reads $last fields from the last
 * matched packet. done() compares the line with the recorded keys, so it must run after all the
 * getters.
 */
#include "scenario/Eval.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace scn {

// fixed is searched first, so a let of the same name is stored but has no effect.
std::optional<std::string> Context::variable(const std::string& name) const {
  if (auto f = fixed.find(name); f != fixed.end()) return f->second;
  if (auto v = vars.find(name); v != vars.end()) return v->second;
  return std::nullopt;
}

std::optional<std::string> Context::lastField(const std::string& f) const {
  if (!last) return std::nullopt;
  const Packet& p = *last;
  // The 0x prefix lets parseNumber read the value back, as it takes the base from the text.
  auto hex = [](int v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%x", v);
    return std::string(b);
  };
  if (f == "cmd") return std::to_string(p.cmd());
  if (f == "seat") return std::to_string(p.seat());
  if (f == "a5") return std::to_string(p.b[5]);
  if (f == "a7") return std::to_string(p.b[7]);
  if (f.size() == 2 && f[0] == 'v' && f[1] >= '0' && f[1] <= '3') return std::to_string(p.value(f[1] - '0'));
  if (f == "tile") return hex(p.b[15]);
  if (f == "mark") return hex(p.b[14]);
  if (f == "t1") return hex(p.b[11]);
  if (f == "t2") return hex(p.b[13]);
  if (f == "t3") return hex(p.b[15]);
  if (f == "kind") return std::to_string(p.value(0));
  if (f == "token") return std::to_string(p.b[260]) + " " + std::to_string(p.b[261]);
  if (f == "text") return FromGbk(p.zeroEnded(16, 200));
  return std::nullopt;
}

std::string Context::expand(const std::string& value, const Line& where) const {
  std::string out;
  for (std::size_t i = 0; i < value.size();) {
    if (value[i] != '$') {
      out.push_back(value[i++]);
      continue;
    }
    // The name runs over letters, digits, underscores and dots. In "$a,5" it is "a" and the comma
    // is copied as text, while "$a.b" asks for the one name "a.b".
    std::size_t j = i + 1;
    while (j < value.size() && (std::isalnum(static_cast<unsigned char>(value[j])) || value[j] == '_' || value[j] == '.')) ++j;
    std::string name = value.substr(i + 1, j - i - 1);
    std::optional<std::string> v;
    if (name.rfind("last.", 0) == 0) {
      v = lastField(name.substr(5));
      if (!v) throw ScenarioError(where.where() + ": no value for $" + name + " (no packet matched yet, or no such field)");
    } else {
      v = variable(name);
      if (!v) throw ScenarioError(where.where() + ": unknown variable $" + name);
    }
    // The value goes in as it is: a $ inside it is not expanded again.
    out += *v;
    i = j;
  }
  return out;
}

void Context::let(const Line& l) {
  for (const Arg& a : l.args) {
    if (a.key.empty()) throw ScenarioError(l.where() + ": let takes NAME=VALUE");
    // Arguments are stored from left to right, so in "let A=1 B=$A" B becomes 1.
    vars[a.key] = a.quoted ? a.value : expand(a.value, l);
  }
}

void Settings::read(Eval& e) {
  if (e.has("timeout")) timeoutMs = e.durationMs("timeout", timeoutMs);
  if (e.has("ignore")) {
    // The new list replaces the old one, so the default 24 has to be named again to stay ignored.
    ignore.clear();
    for (std::int64_t c : e.nums("ignore")) ignore.insert(static_cast<int>(c));
  }
  if (e.has("lint")) {
    std::string m = e.str("lint");
    if (m != "strict" && m != "warn" && m != "off") e.fail("lint= is strict, warn or off");
    lint = m;
  }
}

std::optional<std::int64_t> DurationMs(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod leaves end at the first character after the number: "1.5s" gives 1.5 and the unit "s",
  // so 1500. Fractions of a millisecond are cut off.
  std::string unit = end;
  if (end == s.c_str() || v < 0) return std::nullopt;
  if (unit.empty() || unit == "ms") return static_cast<std::int64_t>(v);
  if (unit == "s") return static_cast<std::int64_t>(v * 1000);
  if (unit == "min") return static_cast<std::int64_t>(v * 60000);
  return std::nullopt;
}

// "a,,b," gives a and b; an empty string gives an empty list.
std::vector<std::string> ListItems(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = list.find(',', start);
    std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) out.push_back(std::move(item));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// Every getter comes through here, since this is where a key is marked as used for done().
const Arg* Eval::arg(const std::string& key) {
  const Arg* a = line_.find(key);
  if (a) used_.insert(key);
  return a;
}

// Does not mark the key, so an argument tested with has() must still be read by a getter or done()
// rejects it.
bool Eval::has(const std::string& key) const { return line_.find(key) != nullptr; }

void Eval::fail(const std::string& why) const { throw ScenarioError(line_.where() + ": " + why + "  [" + line_.text + "]"); }

std::string Eval::str(const std::string& key, const std::string& def) {
  const Arg* a = arg(key);
  if (!a) return def;
  // Quoting keeps a $ as plain text here and in gbk(); the number and tile getters expand quoted
  // values too.
  return a->quoted ? a->value : ctx_.expand(a->value, line_);
}

std::string Eval::gbk(const std::string& key, const std::string& def) {
  std::string s = str(key, def);
  std::optional<std::string> g = ToGbk(s);
  if (!g) fail("the text of " + key + " has no GBK form");
  return *g;
}

std::int64_t Eval::parseNumber(const std::string& text) const {
  std::string t = text;
  // strtoll would take an empty text for 0 without complaint, so it is refused first.
  if (t.empty()) fail("an empty number");
  char* end = nullptr;
  // Base 0 follows the prefix: "16" is 16, "0x10" is 16 and "010" is 8.
  long long v = std::strtoll(t.c_str(), &end, 0);
  // When something follows the digits, the whole text is tried as a tile name before it is
  // refused.
  if (*end) {
    if (auto tc = TileCode(t)) return *tc;
    fail("not a number: " + t);
  }
  return v;
}

std::int64_t Eval::num(const std::string& key, std::int64_t def) {
  const Arg* a = arg(key);
  if (!a) return def;
  return parseNumber(ctx_.expand(a->value, line_));
}

std::int64_t Eval::required(const std::string& key) {
  if (!has(key)) fail("missing " + key + "=");
  return num(key);
}

int Eval::tile(const std::string& key, int def) {
  const Arg* a = arg(key);
  if (!a) return def;
  std::string t = ctx_.expand(a->value, line_);
  std::optional<int> code = TileCode(t);
  if (!code) fail("not a tile: " + t);
  return *code;
}

std::vector<int> Eval::tiles(const std::string& key) {
  std::vector<int> out;
  const Arg* a = arg(key);
  if (!a) return out;
  for (const std::string& item : ListItems(ctx_.expand(a->value, line_))) {
    std::optional<int> code = TileCode(item);
    if (!code) fail("not a tile: " + item);
    out.push_back(*code);
  }
  return out;
}

std::vector<std::int64_t> Eval::nums(const std::string& key) {
  std::vector<std::int64_t> out;
  const Arg* a = arg(key);
  if (!a) return out;
  for (const std::string& item : ListItems(ctx_.expand(a->value, line_))) out.push_back(parseNumber(item));
  return out;
}

std::int64_t Eval::named(const std::string& key, const std::map<std::string, int>& names, std::int64_t def) {
  const Arg* a = arg(key);
  if (!a) return def;
  std::string v = ctx_.expand(a->value, line_);
  // Names go before numbers, so a table entry wins over a number spelt the same.
  if (auto it = names.find(v); it != names.end()) return it->second;
  return parseNumber(v);
}

std::int64_t Eval::durationMs(const std::string& key, std::int64_t def) {
  const Arg* a = arg(key);
  if (!a) return def;
  std::optional<std::int64_t> d = DurationMs(ctx_.expand(a->value, line_));
  if (!d) fail("not a duration: " + a->value);
  return *d;
}

int Eval::token(const std::string& key) {
  std::string t = str(key);
  unsigned hi = 0, lo = 0;
  int value = 0;
  // "12 34" gives 0x12 * 256 + 0x34 = 0x1234. A single number such as "0x1234" fills just one of
  // the two and goes to num(), as does a missing argument, which gives 0.
  if (std::sscanf(t.c_str(), "%x %x", &hi, &lo) == 2 && hi < 256 && lo < 256) value = static_cast<int>(hi * 256 + lo);
  else value = static_cast<int>(num(key));
  if (value < 0 || value > 0xFFFF) fail(key + "= is 16 bits");
  return value;
}

// Lists all keys in line order without marking them, for macros whose keys carry a number, such as
// row12= or at16=.
std::vector<std::string> Eval::keys() const {
  std::vector<std::string> k;
  for (const Arg& a : line_.args) k.push_back(a.key);
  return k;
}

void Eval::done() const {
  for (const Arg& a : line_.args) {
    // An argument with an empty key is a bare word, which no getter reads.
    if (a.key.empty()) fail("unexpected word " + a.value);
    if (!used_.count(a.key)) fail("unknown argument " + a.key + "=");
  }
}

}  // namespace scn
