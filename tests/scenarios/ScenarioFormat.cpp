/*
 * Turns scenario text into steps, and steps into 272-byte packets to send or to expect; it also
 * compares, lints and prints packets. Parse() splits lines into words and arguments, and a \x01
 * mark inside a value records that it was quoted: Vars::resolve() then leaves it alone and
 * unquote() removes the mark. Builders read arguments through Reader, which resolves variables
 * before converting. Packets hold the command in byte 3, the seat in byte 6, four big-endian
 * values V0 to V3 in bytes 8 to 15 and the token in bytes 260 and 261. fail() reports bad input by
 * throwing.
 */
#include "ScenarioFormat.h"

#include <iconv.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace scn {

namespace {

// Marked noreturn so that functions with a result, such as build(), may end in a call to it.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

std::string convert(const std::string& in, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) fail("iconv");
  // Four output bytes for each input byte leave room for either direction, since a two-byte GBK
  // character takes three bytes in UTF-8.
  std::string out(in.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  // iconv stops at the offending byte with both pointers already past what it converted, so the
  // loop steps over one byte and resumes there. A sequence cut short at the end of the input is
  // handled the same way.
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) break;
    // An unconvertible byte or character becomes "?".
    ++src;
    --srcLeft;
    *dst++ = '?';
    --dstLeft;
  }
  iconv_close(cd);
  // Cuts off the part of the buffer that was not used.
  out.resize(out.size() - dstLeft);
  return out;
}

// Splits a line into words, keeping quoted strings (with \xNN escapes) whole; # starts a comment.
std::vector<std::string> tokens(const std::string& line, std::string& error) {
  std::vector<std::string> out;
  std::string cur;
  bool inQuote = false, any = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    if (inQuote) {
      if (ch == '"') {
        // The closing quote does not end the word, only a space does; so text="a b" stays one word
        // together with its key.
        inQuote = false;
      } else if (ch == '\\' && i + 1 < line.size()) {
        char n = line[++i];
        if (n == 'x' && i + 2 < line.size()) {
          cur.push_back(static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16)));
          i += 2;
        } else {
          cur.push_back(n);
        }
      } else {
        cur.push_back(ch);
      }
      continue;
    }
    // Reached only outside quotes, so a # in quoted text is kept. Outside them it ends the line
    // even in the middle of a word.
    if (ch == '#') break;
    if (ch == '"') {
      inQuote = true;
      any = true;
      cur.push_back('\x01');  // marks a quoted value: kept as text, never read as a name
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(ch))) {
      if (any || !cur.empty()) out.push_back(cur);
      cur.clear();
      any = false;
      continue;
    }
    cur.push_back(ch);
  }
  if (inQuote) error = "unterminated string";
  if (any || !cur.empty()) out.push_back(cur);
  return out;
}

std::string unquote(const std::string& v) {
  std::string out;
  for (char ch : v)
    if (ch != '\x01') out.push_back(ch);
  return out;
}

// A mark anywhere counts, so a value that is quoted only in part is treated as quoted as a whole.
bool quoted(const std::string& v) { return v.find('\x01') != std::string::npos; }

// High byte first: 0x1234 is stored as 12 34.
void put16(Packet& p, int at, int v) {
  p[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  p[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(v & 0xFF);
}
// Low byte first: 0x0102 over four bytes is stored as 02 01 00 00. n must not exceed 8, the width
// of the value.
void putLe(Packet& p, int at, unsigned long long v, int n) {
  for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
// maxEnd is the last byte that may be written, not one past it. Longer text is cut there by bytes,
// and no terminator is added: a shorter text is ended by the zeros already in the packet.
void putBytes(Packet& p, int at, const std::string& bytes, int maxEnd) {
  for (std::size_t i = 0; i < bytes.size() && at + static_cast<int>(i) <= maxEnd; ++i)
    p[static_cast<std::size_t>(at) + i] = static_cast<std::uint8_t>(bytes[i]);
}
// Starts from a packet of zeros, so fields that a builder does not set are sent as 0. Value i goes
// to bytes 8 + 2i and 9 + 2i.
Packet header(int cmd, int seat = 0, std::array<int, 4> v = {0, 0, 0, 0}) {
  Packet p{};
  p[3] = static_cast<std::uint8_t>(cmd);
  p[6] = static_cast<std::uint8_t>(seat);
  for (int i = 0; i < 4; ++i) put16(p, 8 + 2 * i, v[static_cast<std::size_t>(i)]);
  return p;
}

// Typed access to a step's arguments. It holds references, so the step and the variables must
// outlive it. The forms with a default accept a missing argument; raw() and the one-argument num()
// throw.
struct Reader {
  const Step& step;
  const Vars& vars;
  bool has(const std::string& k) const { return step.arg(k) != nullptr; }
  std::string raw(const std::string& k) const {
    const Arg* a = step.arg(k);
    if (!a) fail("missing " + k + "=");
    return vars.resolve(a->value);
  }
  // The mark is removed only after resolving, because resolve() needs it to recognise quoted text.
  std::string text(const std::string& k, const std::string& d = {}) const { return has(k) ? unquote(raw(k)) : d; }
  int num(const std::string& k, int d) const { return has(k) ? Number(raw(k)) : d; }
  int num(const std::string& k) const { return Number(raw(k)); }
  int tile(const std::string& k, int d) const { return has(k) ? Tile(raw(k)) : d; }
  std::vector<int> tiles(const std::string& k) const { return has(k) ? Tiles(raw(k)) : std::vector<int>{}; }
  std::vector<int> nums(const std::string& k) const { return has(k) ? Numbers(raw(k)) : std::vector<int>{}; }
};

// Combines a comma-separated list of names or numbers into one bit set: "chow,pong" gives 0x04 |
// 0x08 = 0x0C.
int optionBits(const std::string& v) {
  static const std::map<std::string, int> names = {{"pass", 0x01}, {"chow", 0x04},  {"pong", 0x08}, {"mkong", 0x10},
                                                   {"ckong", 0x20}, {"akong", 0x40}, {"win", 0x80},  {"none", 0}};
  int bits = 0;
  std::stringstream ss(v);
  std::string part;
  while (std::getline(ss, part, ',')) {
    auto it = names.find(part);
    bits |= it != names.end() ? it->second : Number(part);
  }
  return bits;
}

// One kind and not a set, so commas are not split; a word that is not in the table must be a
// number.
int claimKind(const std::string& v) {
  static const std::map<std::string, int> names = {{"pass", 1},   {"winvoice", 2}, {"chow", 4},   {"pong", 8},
                                                   {"mkong", 16}, {"ckong", 32},   {"akong", 64}, {"win", 128}};
  auto it = names.find(v);
  return it != names.end() ? it->second : Number(v);
}

Packet profile(const Reader& r) {
  Packet p = header(20, r.num("seat"));
  // Text fields end just before the next field begins, here at byte 47 with the next text at 48,
  // so an overlong value cannot run into its neighbour.
  putBytes(p, 16, ToGbk(r.text("nick")), 47);
  putBytes(p, 48, r.text("face", "m1"), 63);
  p[64] = static_cast<std::uint8_t>(r.num("sex", 1));
  putBytes(p, 72, ToGbk(r.text("region")), 79);
  // A negative number is sign-extended by the cast: -1 fills all eight bytes with FF.
  putLe(p, 80, static_cast<unsigned long long>(r.num("points", 0)), 8);
  putLe(p, 88, static_cast<unsigned long long>(r.num("credit", 0)), 8);
  putLe(p, 96, static_cast<unsigned long long>(r.num("coins", 0)), 8);
  putBytes(p, 112, ToGbk(r.text("level")), 127);
  putLe(p, 152, static_cast<unsigned>(r.num("logins", 0)), 4);
  putLe(p, 156, static_cast<unsigned>(r.num("disconnects", 0)), 4);
  putLe(p, 160, static_cast<unsigned>(r.num("wins", 0)), 4);
  putLe(p, 164, static_cast<unsigned>(r.num("losses", 0)), 4);
  putBytes(p, 168, r.text("account"), 183);
  putBytes(p, 184, ToGbk(r.text("title")), 207);
  p[208] = static_cast<std::uint8_t>(r.num("ready", 0));
  putBytes(p, 210, r.text("dialect", "27"), 217);
  putBytes(p, 218, r.text("vkind", "10"), 225);
  putLe(p, 226, static_cast<unsigned long long>(r.num("userid", 0)), 8);
  putLe(p, 234, static_cast<unsigned>(r.num("wealth", 0)), 4);
  p[238] = static_cast<std::uint8_t>(r.num("dicedouble", 0));
  p[255] = static_cast<std::uint8_t>(r.num("noplugin", 1));
  return p;
}

// Fills up to 24 pairs of a state byte and a tile byte from byte 16, the last pair being bytes 62
// and 63. Exposed tiles come first with 0x20, then concealed ones with 0x10, and both lists share
// the counter k.
Packet restoreSeat(const Reader& r) {
  Packet p = header(40, r.num("seat"), {0, r.num("front"), 0, r.num("back", 0)});
  p[7] = static_cast<std::uint8_t>(r.num("discards", 0));
  int k = 0;
  for (int t : r.tiles("exposed")) {
    if (k >= 24) break;
    p[static_cast<std::size_t>(16 + 2 * k)] = 0x20;
    // k advances here, after the state byte was written with the same k; moving the increment
    // would split the pair.
    p[static_cast<std::size_t>(17 + 2 * k++)] = static_cast<std::uint8_t>(t);
  }
  for (int t : r.tiles("concealed")) {
    if (k >= 24) break;
    p[static_cast<std::size_t>(16 + 2 * k)] = 0x10;
    p[static_cast<std::size_t>(17 + 2 * k++)] = static_cast<std::uint8_t>(t);
  }
  return p;
}

// Signed 64-bit little-endian.
void putAmount(Packet& p, int at, long long v) { putLe(p, at, static_cast<unsigned long long>(v), 8); }

// Picks the packet layout by the step's name. The result is a list because "reveal" may need
// several packets or none. Tokens are left at zero here; BuildServerPackets() stamps them.
std::vector<Packet> build(const Step& s, const Vars& vars) {
  Reader r{s, vars};
  const std::string m = s.name();
  if (m == "login-answer") {
    // turn= is halved before it goes into V1: the default 8 is sent as 4, and an odd value loses
    // its remainder.
    Packet p = header(18, 0, {r.num("limit", 0), r.num("turn", 8) / 2, 0, r.num("verdict", 1)});
    putBytes(p, 16, r.text("ad"), 115);
    return {p};
  }
  if (m == "reconnect-answer") return {header(29, 0, {0, 0, 0, r.num("verdict", 1)})};
  if (m == "profile") return {profile(r)};
  if (m == "names") {
    Packet p = header(3, r.num("seat"));
    putBytes(p, 16, r.text("account"), 31);
    return {p};
  }
  if (m == "player-ready") {
    Packet p = header(23, 0, {0, 0, 0, r.num("ready", 1)});
    putBytes(p, 16, r.text("account"), 31);
    return {p};
  }
  if (m == "table-status") {
    // Command 16 serves several messages that V3 tells apart: 0 here, 1 for players-gone, 2 for
    // next-dealer and by default 3 for coins-out.
    Packet p = header(16, 0, {0, r.num("cycle", 2), r.num("shuffle", 0), 0});
    putLe(p, 16, static_cast<unsigned>(r.num("wealth", 0)), 4);
    return {p};
  }
  if (m == "players-gone") return {header(16, r.num("present"), {0, 0, 0, 1})};
  if (m == "next-dealer") {
    Packet p = header(16, r.num("dealer"), {0, 0, 0, 2});
    // The ticket takes the last four bytes of the packet, 268 to 271, behind the token.
    putLe(p, 268, static_cast<unsigned>(r.num("ticket", 0)), 4);
    return {p};
  }
  if (m == "coins-out") return {header(16, r.num("stay"), {0, r.num("room", 0), 0, r.num("kind", 3)})};
  if (m == "hand-start") {
    std::vector<int> d = r.nums("dice");
    // Checked before use, since the header below indexes four values.
    if (d.size() != 4) fail("dice= needs four values");
    Packet p = header(4, r.num("dealer"), {d[0], d[1], d[2], d[3]});
    p[18] = static_cast<std::uint8_t>(r.num("doubling", 0));
    return {p};
  }
  if (m == "wild") {
    std::vector<int> d = r.nums("dice");
    if (d.size() != 2) fail("dice= needs two values");
    return {header(14, 0, {d[0], d[1], r.tile("wild", 0), r.tile("indicator", 0)})};
  }
  if (m == "deal") {
    std::vector<int> t = r.tiles("tiles");
    // The count in V1 is independent of the tiles listed: it stays 12 by default even when tiles=
    // names fewer, and the places not named hold 0.
    Packet p = header(1, r.num("seat", 0), {0, r.num("count", 12), 0, 0});
    for (std::size_t i = 0; i < t.size() && i < 12; ++i) put16(p, 16 + 2 * static_cast<int>(i), t[i]);
    return {p};
  }
  if (m == "draw") return {header(5, r.num("seat"), {0, 0, 0, r.tile("tile", 0)})};
  if (m == "discard") {
    std::string mark = r.text("mark", "plain");
    int v1 = mark == "shangtai" ? 1 : mark == "dubao" ? 2 : mark == "plain" ? 0 : Number(mark);
    // chan= is a switch: a value other than 0 puts 3 into V0. A mark is one of three names or a
    // plain number.
    return {header(2, r.num("seat"), {r.num("chan", 0) ? 3 : 0, v1, 0, r.tile("tile", 0)})};
  }
  if (m == "prompt") {
    std::vector<int> dubao = r.tiles("dubao");
    // Without opts= the bits are 0. V3 says whether a dubao list follows; its length is then in
    // byte 16 and its tiles, one byte each, start at byte 17.
    Packet p = header(6, r.num("seat"), {optionBits(r.has("opts") ? r.raw("opts") : "none"), 0,
                                         r.num("shangtai", 0), dubao.empty() ? 0 : 1});
    if (!dubao.empty()) {
      p[16] = static_cast<std::uint8_t>(dubao.size());
      for (std::size_t i = 0; i < dubao.size() && i < 14; ++i) p[17 + i] = static_cast<std::uint8_t>(dubao[i]);
    }
    p[100] = static_cast<std::uint8_t>(r.num("secs", 8));
    return {p};
  }
  if (m == "claim") {
    std::vector<int> t = r.tiles("tiles");
    // Pads with zeros or cuts to exactly three tiles, so that t[0] to t[2] can be read below.
    t.resize(3, 0);
    Packet p = header(7, r.num("seat"), {claimKind(r.raw("kind")), t[0], t[1], t[2]});
    std::vector<int> hand = r.nums("hand");
    for (std::size_t i = 0; i < hand.size() && i < 4; ++i) p[16 + i] = static_cast<std::uint8_t>(hand[i]);
    return {p};
  }
  if (m == "result") {
    Packet p = header(9, r.num("seat"), {0, r.num("winner", 0), 0, 0});
    putAmount(p, 16, r.num("amount", 0));
    p[25] = static_cast<std::uint8_t>(r.num("capped", 0));
    p[26] = static_cast<std::uint8_t>(r.num("percent", 0));
    putBytes(p, 27, ToGbk(r.text("text")), 46);
    return {p};
  }
  if (m == "reveal") {
    std::vector<int> t = r.tiles("tiles");
    std::vector<Packet> out;
    // One packet for four tiles. Five tiles a to e give a first packet with V3=a, V2=b, V1=c, V0=d
    // and a second with V3=e and zeros; an empty list gives no packet.
    for (std::size_t i = 0; i < t.size(); i += 4) {
      std::array<int, 4> v{0, 0, 0, 0};
      // Tiles go into V3, V2, V1, V0 in turn.
      for (std::size_t k = 0; k < 4 && i + k < t.size(); ++k) v[3 - k] = t[i + k];
      out.push_back(header(15, r.num("seat"), v));
    }
    return out;
  }
  if (m == "score") {
    int base = r.num("base");
    // The base is split over two values, high byte in V0 and low byte in V1: 300 is sent as 1 and
    // 44. The multiplier is split the same way over bytes 32 and 33.
    Packet p = header(17, r.num("seat"), {(base >> 8) & 0xFF, base & 0xFF, 0, r.num("currency", 1)});
    std::vector<int> hand = r.nums("hand");
    for (std::size_t i = 0; i < hand.size() && i < 4; ++i) p[17 + i] = static_cast<std::uint8_t>(hand[i]);
    p[21] = static_cast<std::uint8_t>(r.num("shangtai", 0));
    p[22] = static_cast<std::uint8_t>(r.num("dubao", 0));
    p[31] = static_cast<std::uint8_t>(r.num("role", 0));
    int mult = r.num("mult", 0);
    p[32] = static_cast<std::uint8_t>(mult >> 8);
    p[33] = static_cast<std::uint8_t>(mult & 0xFF);
    long long fin = r.num("final", 0);
    // Size and sign are kept apart: final=-500 stores 500 from byte 36 and a 2 in byte 44.
    putLe(p, 36, static_cast<unsigned long long>(fin < 0 ? -fin : fin), 8);
    if (fin < 0) p[44] = 2;
    putBytes(p, 45, ToGbk(r.text("title")), 60);
    p[65] = static_cast<std::uint8_t>(r.num("special", 0));
    return {p};
  }
  if (m == "challenge") {
    static const std::map<std::string, int> steps = {{"offer", 1}, {"kick-offer", 5}, {"declared", 0}, {"dealer-answer", 7}};
    std::string st = r.raw("step");
    // A step is given by name or as a number; at() cannot fail here because count() was asked
    // first.
    int v1 = steps.count(st) ? steps.at(st) : Number(st);
    return {header(26, r.num("seat"), {0, v1, 0, r.num("yes", 0)})};
  }
  if (m == "kong-vote") {
    static const std::map<std::string, int> states = {{"open", 0}, {"void", 1}, {"count", 2}};
    std::string st = r.raw("state");
    return {header(27, 0, {0, 0, 0, states.count(st) ? states.at(st) : Number(st)})};
  }
  if (m == "chat") {
    Packet p = header(19, r.num("seat", 0), {r.num("kind", 0), r.num("to", 0), r.num("letter", 0), r.num("phrase", 0)});
    putBytes(p, 16, ToGbk(r.text("text")), 215);
    return {p};
  }
  if (m == "player-left") {
    Packet p = header(21, r.num("seat", 0), {0, r.num("short", 0), 0, 0});
    std::string name = r.text("account");
    // With plus1= the first character of the account is raised by one and byte 8, the high byte of
    // V0, is set: "alice" is sent as "blice". An empty name is left alone, as it has no first
    // character.
    if (r.num("plus1", 0) && !name.empty()) {
      p[8] = 1;
      name[0] = static_cast<char>(name[0] + 1);
    }
    putBytes(p, 16, name, 31);
    return {p};
  }
  if (m == "abort") {
    Packet p = header(22);
    putBytes(p, 16, ToGbk(r.text("text")), 215);
    return {p};
  }
  if (m == "restore-header") {
    std::vector<int> d = r.nums("dice");
    if (d.size() != 2) fail("dice= needs two values");
    return {header(41, r.num("dealer"), {d[0], d[1], r.tile("special", 0), r.tile("indicator", 0)})};
  }
  if (m == "restore-seat") return {restoreSeat(r)};
  if (m == "own-coins" || m == "other-coins") {
    long long delta = r.num("delta");
    Packet p = header(m == "own-coins" ? 91 : 92);
    // The sign goes into byte 16 and the size into bytes 17 to 24: -50 is sent as 1 and 50.
    p[16] = delta < 0 ? 1 : 0;
    putLe(p, 17, static_cast<unsigned long long>(delta < 0 ? -delta : delta), 8);
    if (m == "other-coins") putBytes(p, 25, ToGbk(r.text("account")), 41);
    return {p};
  }
  if (m == "raw") {
    Packet p = header(r.num("cmd"), r.num("seat", 0), {r.num("v0", 0), r.num("v1", 0), r.num("v2", 0), r.num("v3", 0)});
    p[5] = static_cast<std::uint8_t>(r.num("a5", 0));
    p[7] = static_cast<std::uint8_t>(r.num("a7", 0));
    // Applied in the order written, on top of the header, so a later argument overwrites an
    // earlier one where they overlap.
    for (const Arg& a : s.args) {
      // The digit after "at" is the offset of the first byte, and the value is hex with optional
      // spaces: at20="0A FF" sets byte 20 to 0A and byte 21 to FF. A single digit left over at the
      // end is ignored, and bytes past the packet's end are dropped.
      if (a.key.rfind("at", 0) == 0 && a.key.size() > 2 && std::isdigit(static_cast<unsigned char>(a.key[2]))) {
        int at = std::stoi(a.key.substr(2));
        std::string hex;
        for (char ch : unquote(vars.resolve(a.value)))
          if (ch != ' ') hex.push_back(ch);
        for (std::size_t i = 0; i + 1 < hex.size() && at + static_cast<int>(i / 2) < 272; i += 2)
          p[static_cast<std::size_t>(at) + i / 2] = static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
      }
      // textN= writes GBK text from byte N. The bare key "text" has no offset and is passed over.
      if (a.key.rfind("text", 0) == 0 && a.key.size() > 4) {
        int at = std::stoi(a.key.substr(4));
        putBytes(p, at, ToGbk(unquote(vars.resolve(a.value))), 271);
      }
    }
    return {p};
  }
  fail("unknown send macro '" + m + "'");
}

}  // namespace

// The first argument with the key wins. The pointer leads into args, so it is valid only while the
// step lives and its list is unchanged.
const Arg* Step::arg(const std::string& key) const {
  for (const Arg& a : args)
    if (a.key == key) return &a;
  return nullptr;
}

// Gives the value without its quote mark but does not expand variables, unlike Reader::text().
std::string Step::get(const std::string& key, const std::string& fallback) const {
  const Arg* a = arg(key);
  return a ? unquote(a->value) : fallback;
}

// Stops at the first bad line it finds and returns nothing, with the line number in `error`. Lines
// count from 1 and include blank ones and comments.
std::optional<Script> Parse(const std::string& name, const std::string& text, std::string& error) {
  Script s;
  s.name = name;
  std::stringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string err;
    std::vector<std::string> t = tokens(line, err);
    if (!err.empty()) {
      error = "line " + std::to_string(n) + ": " + err;
      return std::nullopt;
    }
    if (t.empty()) continue;
    Step st;
    st.line = n;
    for (const std::string& w : t) {
      std::size_t eq = std::string::npos;
      // The key ends at the first = or ~ that stands before any quote, so those characters in
      // quoted text do not split the word.
      for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == '\x01') break;  // inside a quoted word: no key
        if (w[i] == '=' || w[i] == '~') {
          eq = i;
          break;
        }
      }
      // A word that begins with = or ~ has no key and counts as a plain word.
      if (eq == std::string::npos || eq == 0) {
        // Plain words must come before the arguments; only `let` may mix them.
        if (!st.args.empty() && st.directive() != "let") {
          error = "line " + std::to_string(n) + ": word after the arguments: " + unquote(w);
          return std::nullopt;
        }
        st.words.push_back(unquote(w));
        continue;
      }
      // Keeps the operator, because ~ asks for containment and = for equality, and keeps the quote
      // mark for resolve().
      st.args.push_back({w.substr(0, eq), w[eq], w.substr(eq + 1)});
    }
    if (st.words.empty()) {
      error = "line " + std::to_string(n) + ": no directive";
      return std::nullopt;
    }
    s.steps.push_back(st);
  }
  return s;
}

std::string Vars::resolve(const std::string& v) const {
  // Quoted text is returned untouched, so a $ in it is an ordinary character.
  if (v.empty() || v.find('$') == std::string::npos || quoted(v)) return v;
  std::string out;
  for (std::size_t i = 0; i < v.size();) {
    if (v[i] != '$') {
      out.push_back(v[i++]);
      continue;
    }
    // A name runs over letters, digits, _ and a dot: with n set to 5, "$n-1" becomes "5-1".
    // Inserted text is not scanned again, and an unknown name throws.
    std::size_t j = i + 1;
    while (j < v.size() && (std::isalnum(static_cast<unsigned char>(v[j])) || v[j] == '_' || v[j] == '.')) ++j;
    std::string key = v.substr(i + 1, j - i - 1);
    auto it = values.find(key);
    if (it == values.end()) fail("undefined $" + key);
    out += it->second;
    i = j;
  }
  return out;
}

// Makes a packet's fields available as $last names, as decimal text. Some names are single bytes
// of a value: with V3 = 0x4041, last.v3 is 16449, last.mark its high byte 64 and last.tile its low
// byte 65.
void Vars::setLast(const Packet& p) {
  auto v = [&](int i) { return p[static_cast<std::size_t>(8 + 2 * i)] << 8 | p[static_cast<std::size_t>(9 + 2 * i)]; };
  values["last.cmd"] = std::to_string(p[3]);
  values["last.seat"] = std::to_string(p[6]);
  values["last.a5"] = std::to_string(p[5]);
  values["last.a7"] = std::to_string(p[7]);
  for (int i = 0; i < 4; ++i) values["last.v" + std::to_string(i)] = std::to_string(v(i));
  values["last.kind"] = std::to_string(v(0));
  values["last.tile"] = std::to_string(p[15]);
  values["last.mark"] = std::to_string(p[14]);
  values["last.t1"] = std::to_string(p[11]);
  values["last.t2"] = std::to_string(p[13]);
  values["last.t3"] = std::to_string(p[15]);
  values["last.token"] = std::to_string(p[260] << 8 | p[261]);
}

// Reads decimal or 0x hex and insists that the whole text is used: "12a" converts only two of its
// three characters and is refused.
int Number(const std::string& raw) {
  std::string v = unquote(raw);
  bool hex = v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X');
  std::string digits = hex ? v.substr(2) : v;
  std::size_t used = 0;
  long long n = 0;
  try {
    n = std::stoll(digits, &used, hex ? 16 : 10);
  } catch (const std::logic_error&) {
    fail("not a number: " + v);
  }
  if (used != digits.size()) fail("not a number: " + v);
  return static_cast<int>(n);
}

// The high four bits hold the suit and the low four the rank, so "5p" is 0x85 and "5m" is 0x45.
// What is neither an honour nor a rank with a suit letter is read as a number, so "0x45" works
// too.
int Tile(const std::string& raw) {
  std::string v = unquote(raw);
  static const std::map<std::string, int> honours = {{"E", 0x11}, {"S", 0x12},  {"W", 0x13},  {"N", 0x14},
                                                     {"Rd", 0x15}, {"Gd", 0x16}, {"Wd", 0x17}};
  auto it = honours.find(v);
  if (it != honours.end()) return it->second;
  if (v.size() == 2 && v[0] >= '1' && v[0] <= '9') {
    int rank = v[0] - '0';
    if (v[1] == 'm') return 0x40 + rank;
    if (v[1] == 's') return 0x20 + rank;
    if (v[1] == 'p') return 0x80 + rank;
  }
  return Number(v);
}

// Empty parts are skipped, so "1m,,2m" gives two tiles and an empty text gives none.
std::vector<int> Tiles(const std::string& v) {
  std::vector<int> out;
  std::stringstream ss(unquote(v));
  std::string part;
  while (std::getline(ss, part, ','))
    if (!part.empty()) out.push_back(Tile(part));
  return out;
}

std::vector<int> Numbers(const std::string& v) {
  std::vector<int> out;
  std::stringstream ss(unquote(v));
  std::string part;
  while (std::getline(ss, part, ','))
    if (!part.empty()) out.push_back(Number(part));
  return out;
}

long long DurationMs(const std::string& raw) {
  std::string v = unquote(raw);
  // "ms" has to be tested before "s", which also ends "250ms" and would leave "250m" as the
  // number. "2s" gives 2000, and a bare number is taken as milliseconds.
  if (v.size() > 2 && v.substr(v.size() - 2) == "ms") return Number(v.substr(0, v.size() - 2));
  if (v.size() > 1 && v.back() == 's') return 1000LL * Number(v.substr(0, v.size() - 1));
  return Number(v);
}

// The reverse of Tile(): 0x45 gives "5m". A code that is no tile comes out as hex, such as "0x00",
// which Tile() reads back.
std::string TileName(int code) {
  static const char* honours[] = {"E", "S", "W", "N", "Rd", "Gd", "Wd"};
  int suit = code >> 4, rank = code & 15;
  if (suit == 1 && rank >= 1 && rank <= 7) return honours[rank - 1];
  if (rank >= 1 && rank <= 9) {
    if (suit == 2) return std::to_string(rank) + "s";
    if (suit == 4) return std::to_string(rank) + "m";
    if (suit == 8) return std::to_string(rank) + "p";
  }
  return "0x" + [&] {
    char b[8];
    std::snprintf(b, sizeof b, "%02x", code);
    return std::string(b);
  }();
}

std::vector<Packet> BuildServerPackets(const Step& step, const Vars& vars, std::array<std::uint8_t, 2> token) {
  std::vector<Packet> out = build(step, vars);
  // Stamped after building, so the token also replaces what a raw step may have written to these
  // two bytes.
  for (Packet& p : out) {
    p[260] = token[0];
    p[261] = token[1];
  }
  return out;
}

Expected BuildExpected(const Step& s, const Vars& vars, int ownSeat) {
  Reader r{s, vars};
  Expected e;
  const std::string m = s.name();
  std::string seatArg = r.has("seat") ? r.raw("seat") : std::string();
  e.anySeat = seatArg == "any";
  // Without seat= the own seat is expected; "any" leaves byte 6 out of the comparison.
  int seat = seatArg.empty() || e.anySeat ? ownSeat : Number(seatArg);
  // Replaces the top four bits with 2, so 0x45 is expected as 0x2045. Zero stays zero, because it
  // means that no tile is given.
  auto claimTile = [](int t) { return t == 0 ? 0 : ((t & 0xFFF) | 0x2000); };
  if (m == "login" || m == "reconnect") {
    e.bytes = header(m == "login" ? 18 : 28, 0, {0, 0, 0, 0x0100});
    putBytes(e.bytes, 16, r.text("account"), 31);
    putBytes(e.bytes, 32, r.text("credential"), 259);
    if (m == "reconnect") putLe(e.bytes, 268, static_cast<unsigned>(r.num("ticket", 0)), 4);
    // A login must carry a zero token, while a reconnect has to match the current or the previous
    // one.
    e.tokenZero = m == "login";
    e.anySeat = true;
    return e;
  }
  if (m == "keepalive") e.bytes = header(24, seat);
  else if (m == "ready") e.bytes = header(16, seat, {0, 0, 0, 1});
  else if (m == "leave") {
    e.bytes = header(16, seat);
    e.tokenZero = true;
  } else if (m == "pass") e.bytes = header(7, seat, {1, 0, 0, 0});
  else if (m == "claim") {
    std::vector<int> t = r.tiles("tiles");
    t.resize(3, 0);
    e.bytes = header(7, seat, {claimKind(r.raw("kind")), claimTile(t[0]), claimTile(t[1]), claimTile(t[2])});
  } else if (m == "discard") {
    std::string mark = r.text("mark", "plain");
    int v1 = mark == "shangtai" ? 1 : mark == "dubao" ? 2 : mark == "plain" ? 0 : Number(mark);
    // A discarded tile carries 4 in its top four bits: 0x45 is expected as 0x4045.
    e.bytes = header(2, seat, {0, v1, 0, (r.tile("tile", 0) & 0xFFF) | 0x4000});
  } else if (m == "challenge-answer") {
    e.bytes = header(26, seat, {0, r.num("step", 2), 0, r.num("yes", 0)});
  } else if (m == "kong-vote-answer") {
    e.bytes = header(27, seat, {0, 0, 0, r.num("vote")});
  } else if (m == "chat") {
    e.bytes = header(19, seat, {r.num("kind", 0), r.num("to", 0), r.num("letter", 0), r.num("phrase", 0)});
    const Arg* a = s.arg("text");
    if (a) {
      e.text = unquote(vars.resolve(a->value));
      // text~ asks only that the message contains the text, so Compare() skips the text bytes;
      // text= writes the GBK bytes into the packet for an exact match.
      e.textContains = a->op == '~';
      if (!e.textContains) putBytes(e.bytes, 16, ToGbk(e.text), 215);
    }
  } else if (m == "raw") {
    e.bytes = header(r.num("cmd"), seat, {r.num("v0", 0), r.num("v1", 0), r.num("v2", 0), r.num("v3", 0)});
  } else {
    fail("unknown expect pattern '" + m + "'");
  }
  return e;
}

// An empty result means a match; otherwise it lists the differences, such as " b9=1 (want 0)". The
// token is left out of the byte comparison and judged by its own rule at the end.
std::string Compare(const Expected& e, const Packet& got, std::array<std::uint8_t, 2> current,
                    std::array<std::uint8_t, 2> previous) {
  std::ostringstream diff;
  for (int i = 0; i < 272; ++i) {
    if (i == 260 || i == 261) continue;
    if (i == 6 && e.anySeat) continue;
    if (e.textContains && i >= 16 && i <= 215) continue;
    if (e.bytes[static_cast<std::size_t>(i)] != got[static_cast<std::size_t>(i)])
      diff << " b" << i << "=" << int(got[static_cast<std::size_t>(i)]) << " (want " << int(e.bytes[static_cast<std::size_t>(i)]) << ")";
  }
  if (e.textContains) {
    std::string body;
    for (int i = 16; i <= 215 && got[static_cast<std::size_t>(i)] != 0; ++i) body.push_back(static_cast<char>(got[static_cast<std::size_t>(i)]));
    // Converted to UTF-8 before the search, because in GBK a match could begin in the middle of a
    // two-byte character.
    if (FromGbk(body).find(e.text) == std::string::npos) diff << " text \"" << FromGbk(body) << "\" lacks \"" << e.text << "\"";
  }
  std::array<std::uint8_t, 2> tok{got[260], got[261]};
  if (e.tokenZero) {
    if (tok != std::array<std::uint8_t, 2>{0, 0}) diff << " token not 0";
  } else if (tok != current && tok != previous) {
    diff << " token " << int(tok[0]) << " " << int(tok[1]) << " is neither the current nor the previous";
  }
  return diff.str();
}

// Returns the broken rules as text, or an empty string if there are none. It needs no expectation,
// only the packet and the own seat.
std::string Lint(const Packet& p, int ownSeat) {
  std::ostringstream out;
  for (int i : {0, 1, 2, 4, 5, 7})
    if (p[static_cast<std::size_t>(i)] != 0) out << " b" << i << " not 0;";
  static const int allowed[] = {2, 7, 16, 18, 19, 24, 26, 27, 28, 45};
  bool known = false;
  for (int c : allowed) known = known || p[3] == c;
  if (!known) out << " command " << int(p[3]) << " is no client command;";
  // Seat 0 is accepted from a client, and commands 18 and 28 are exempt from the seat rule.
  if (p[6] != 0 && p[6] != ownSeat && p[3] != 18 && p[3] != 28) out << " seat " << int(p[6]) << " is not the own seat;";
  // The last byte a command may fill: 215 for chat, 259 for login and reconnect, the whole packet
  // for 45, and only the header for the others. Bytes after it must be zero.
  int bodyEnd = p[3] == 19 ? 215 : (p[3] == 18 || p[3] == 28) ? 259 : p[3] == 45 ? 271 : 15;
  for (int i = bodyEnd + 1; i < 272; ++i) {
    if (i == 260 || i == 261) continue;
    // A reconnect carries its ticket in bytes 268 to 271.
    if (p[3] == 28 && i >= 268) continue;
    if (p[static_cast<std::size_t>(i)] != 0) {
      out << " body byte " << i << " not 0;";
      // Only the first stray byte is reported, so one misplaced field does not flood the message.
      break;
    }
  }
  return out.str();
}

std::string Describe(const Packet& p) {
  std::ostringstream out;
  auto v = [&](int i) { return p[static_cast<std::size_t>(8 + 2 * i)] << 8 | p[static_cast<std::size_t>(9 + 2 * i)]; };
  char buf[64];
  std::snprintf(buf, sizeof buf, "cmd=%d seat=%d a7=%d v=%04x %04x %04x %04x tok=%02x%02x", p[3], p[6], p[7], v(0), v(1), v(2),
                v(3), p[260], p[261]);
  out << buf;
  // Prints runs of nonzero bytes with their offset and skips the zeros: "al" at byte 16 appears as
  // " b16:616c". A run stops at byte 260, because the token has already been printed with the
  // header.
  for (int i = 16; i < 272;) {
    if (p[static_cast<std::size_t>(i)] == 0 || i == 260 || i == 261) {
      ++i;
      continue;
    }
    int j = i;
    out << " b" << i << ":";
    while (j < 272 && j != 260 && p[static_cast<std::size_t>(j)] != 0) {
      std::snprintf(buf, sizeof buf, "%02x", p[static_cast<std::size_t>(j)]);
      out << buf;
      ++j;
    }
    i = j;
  }
  if (p[3] == 19) {
    std::string body;
    for (int i = 16; i <= 215 && p[static_cast<std::size_t>(i)] != 0; ++i) body.push_back(static_cast<char>(p[static_cast<std::size_t>(i)]));
    out << " \"" << FromGbk(body) << "\"";
  }
  return out.str();
}

// Scenario text is UTF-8 and packet text is GBK. In either direction, what cannot be converted
// becomes "?" and does not throw.
std::string ToGbk(const std::string& utf8) { return convert(utf8, "GBK", "UTF-8"); }
std::string FromGbk(const std::string& gbk) { return convert(gbk, "UTF-8", "GBK"); }

}  // namespace scn
