/*
 * Builds the server packets that a scenario's send line asks for. BuildPackets finds the macro by
 * name and runs its builder, which reads the arguments through Eval and writes them at fixed
 * offsets of a packet. After the builder, done() rejects arguments that were not read. The
 * builders share no state, and they report bad input through Eval::fail, which throws, so no
 * packet is returned for a faulty line.
 */
#include "scenario/Macros.h"

#include <cmath>
#include <functional>
#include <map>

namespace scn {

namespace {

const std::map<std::string, int> kMarks = {{"plain", 0}, {"shangtai", 1}, {"dubao", 2}};
// Each kind is a single bit, and a claim carries one of them; the prompt's option bits below can
// be combined.
const std::map<std::string, int> kClaimKinds = {{"pass", 1},   {"winvoice", 2}, {"chow", 4},  {"pong", 8},
                                                {"mkong", 16}, {"ckong", 32},   {"akong", 64}, {"win", 128}};
const std::map<std::string, int> kSteps = {{"offer", 1}, {"kick-offer", 5}, {"declared", 0}, {"dealer-answer", 7}};
const std::map<std::string, int> kVoteStates = {{"open", 0}, {"void", 1}, {"count", 2}};
const std::map<std::string, int> kOptionBits = {{"none", 0}, {"pass", 0x01},  {"chow", 0x04},  {"pong", 0x08}, {"mkong", 0x10},
                                                {"ckong", 0x20}, {"akong", 0x40}, {"win", 0x80}};

Packet make(int cmd) {
  Packet p;
  p.setCmd(cmd);
  return p;
}

// A double-byte text field: the GBK bytes, cut at a whole character.
void setGbkField(Packet& p, std::size_t at, const std::string& gbk, std::size_t limit) {
  std::size_t n = 0;
  while (n < gbk.size()) {
    // A byte of 0x80 or more starts a two-byte character. With a limit of 5 and three such
    // characters, n goes to 2 and 4, then 4 + 2 passes the limit and 4 bytes are kept, so no half
    // character is sent.
    std::size_t step = static_cast<unsigned char>(gbk[n]) >= 0x80 ? 2 : 1;
    if (n + step > limit) break;
    n += step;
  }
  p.setBytes(at, gbk.substr(0, n), limit);
}

// Joins the names with OR: "chow,pong" gives 0x04 | 0x08 = 0x0c. Plain numbers may be mixed in,
// and "none" or a missing opts= gives 0.
int options(Eval& e) {
  int bits = 0;
  for (const std::string& item : ListItems(e.str("opts", ""))) {
    if (auto it = kOptionBits.find(item); it != kOptionBits.end()) {
      bits |= it->second;
    } else {
      char* end = nullptr;
      long v = std::strtol(item.c_str(), &end, 0);
      // ListItems leaves no empty items, so text after the number is the one thing left to refuse.
      if (*end) e.fail("unknown option " + item);
      bits |= static_cast<int>(v);
    }
  }
  return bits;
}

std::vector<Packet> loginAnswer(Eval& e) {
  Packet p = make(18);
  p.setValue(3, static_cast<int>(e.num("verdict", 1)));
  p.setValue(0, static_cast<int>(e.num("limit", 0)));
  // The packet carries half of turn=: the default 8 is sent as 4, and an odd value is rounded
  // down.
  p.setValue(1, static_cast<int>(e.num("turn", 8) / 2));
  p.setBytes(16, e.str("ad", ""), 100);
  return {p};
}

std::vector<Packet> reconnectAnswer(Eval& e) {
  Packet p = make(29);
  p.setValue(3, static_cast<int>(e.num("verdict", 1)));
  return {p};
}

// The offsets and widths are the wire layout. Several fields touch, such as userid in 226 to 233
// and wealth in 234 to 237, so a wider write would spill into the next one.
std::vector<Packet> profile(Eval& e) {
  Packet p = make(20);
  p.setSeat(static_cast<int>(e.required("seat")));
  setGbkField(p, 16, e.gbk("nick", ""), 32);
  p.setBytes(48, e.str("face", "m1"), 16);
  p.setByte(64, static_cast<int>(e.num("sex", 1)));
  setGbkField(p, 72, e.gbk("region", ""), 8);
  p.setLE(80, static_cast<std::uint64_t>(e.num("points", 0)), 8);
  p.setLE(88, static_cast<std::uint64_t>(e.num("credit", 0)), 8);
  p.setLE(96, static_cast<std::uint64_t>(e.num("coins", 0)), 8);
  setGbkField(p, 112, e.gbk("level", ""), 16);
  p.setLE(152, static_cast<std::uint64_t>(e.num("logins", 0)), 4);
  p.setLE(156, static_cast<std::uint64_t>(e.num("disconnects", 0)), 4);
  p.setLE(160, static_cast<std::uint64_t>(e.num("wins", 0)), 4);
  p.setLE(164, static_cast<std::uint64_t>(e.num("losses", 0)), 4);
  // str() would give an empty name for a missing account, so its presence is tested apart.
  if (!e.has("account")) e.fail("missing account=");
  p.setBytes(168, e.str("account"), 16);
  setGbkField(p, 184, e.gbk("title", ""), 24);
  p.setByte(208, static_cast<int>(e.num("ready", 0)));
  p.setBytes(210, e.str("dialect", "27"), 8);
  p.setBytes(218, e.str("vkind", "10"), 8);
  p.setLE(226, static_cast<std::uint64_t>(e.num("userid", 0)), 8);
  // The cast wraps a negative wealth to 32 bits: -1 goes out as 0xFFFFFFFF.
  p.setLE(234, static_cast<std::uint32_t>(e.num("wealth", 0)), 4);
  p.setByte(238, static_cast<int>(e.num("dicedouble", 0)));
  p.setByte(255, static_cast<int>(e.num("noplugin", 1)));
  return {p};
}

std::vector<Packet> names(Eval& e) {
  Packet p = make(3);
  p.setSeat(static_cast<int>(e.required("seat")));
  if (!e.has("account")) e.fail("missing account=");
  p.setBytes(16, e.str("account"), 16);
  return {p};
}

// The player is named by account here; the seat is not set.
std::vector<Packet> playerReady(Eval& e) {
  Packet p = make(23);
  if (!e.has("account")) e.fail("missing account=");
  p.setBytes(16, e.str("account"), 16);
  p.setValue(3, static_cast<int>(e.num("ready", 1)));
  return {p};
}

// Command 16 serves four macros, told apart by V3: it is not set here, 1 in playersGone, 2 in
// nextDealer and 3 by default in coinsOut.
std::vector<Packet> tableStatus(Eval& e) {
  Packet p = make(16);
  p.setValue(1, static_cast<int>(e.num("cycle", 2)));
  p.setValue(2, static_cast<int>(e.num("shuffle", 0)));
  p.setLE(16, static_cast<std::uint32_t>(e.num("wealth", 0)), 4);
  return {p};
}

std::vector<Packet> playersGone(Eval& e) {
  Packet p = make(16);
  p.setSeat(static_cast<int>(e.required("present")));
  p.setValue(3, 1);
  return {p};
}

std::vector<Packet> nextDealer(Eval& e) {
  Packet p = make(16);
  p.setSeat(static_cast<int>(e.required("dealer")));
  p.setValue(3, 2);
  // The ticket takes the last four bytes of the 272-byte packet, 268 to 271.
  p.setLE(268, static_cast<std::uint32_t>(e.num("ticket", 0)), 4);
  return {p};
}

std::vector<Packet> coinsOut(Eval& e) {
  Packet p = make(16);
  p.setSeat(static_cast<int>(e.required("stay")));
  p.setValue(1, static_cast<int>(e.num("room", 0)));
  p.setValue(3, static_cast<int>(e.num("kind", 3)));
  return {p};
}

// A missing key gives an empty list and fails the same count, so dice= is required wherever this
// is used.
std::vector<std::int64_t> exactly(Eval& e, const std::string& key, std::size_t n) {
  std::vector<std::int64_t> v = e.nums(key);
  if (v.size() != n) e.fail(key + "= takes " + std::to_string(n) + " values");
  return v;
}

// The two dice of dice= in V0 and V1, then a special tile and its indicator in V2 and V3.
void setDiceAndWild(Packet& p, Eval& e, const std::string& wildKey) {
  std::vector<std::int64_t> d = exactly(e, "dice", 2);
  p.setValue(0, static_cast<int>(d[0]));
  p.setValue(1, static_cast<int>(d[1]));
  // Both tiles may be left out and are then sent as 0. The key differs by caller: wild= for wild,
  // special= for restoreHeader.
  p.setValue(2, e.tile(wildKey, 0));
  p.setValue(3, e.tile("indicator", 0));
}

std::vector<Packet> handStart(Eval& e) {
  Packet p = make(4);
  p.setSeat(static_cast<int>(e.required("dealer")));
  std::vector<std::int64_t> d = exactly(e, "dice", 4);
  for (int i = 0; i < 4; ++i) p.setValue(i, static_cast<int>(d[static_cast<std::size_t>(i)]));
  p.setByte(18, static_cast<int>(e.num("doubling", 0)));
  return {p};
}

std::vector<Packet> wild(Eval& e) {
  Packet p = make(14);
  setDiceAndWild(p, e, "wild");
  return {p};
}

std::vector<Packet> deal(Eval& e) {
  Packet p = make(1);
  std::vector<int> t = e.tiles("tiles");
  if (t.size() > 12) e.fail("deal takes at most 12 tiles");
  p.setSeat(static_cast<int>(e.num("seat", 0)));
  // count= is independent of tiles=: without it the packet says 12, however many tiles are listed.
  p.setValue(1, static_cast<int>(e.num("count", 12)));
  for (std::size_t i = 0; i < t.size(); ++i) {
    // A tile takes two bytes, a zero and then its code, so the twelfth ends at byte 39.
    p.setByte(16 + 2 * i, 0);
    p.setByte(17 + 2 * i, t[i]);
  }
  return {p};
}

std::vector<Packet> draw(Eval& e) {
  Packet p = make(5);
  p.setSeat(static_cast<int>(e.required("seat")));
  p.setValue(3, e.tile("tile", 0));
  return {p};
}

std::vector<Packet> discard(Eval& e) {
  Packet p = make(2);
  p.setSeat(static_cast<int>(e.required("seat")));
  p.setValue(3, e.tile("tile", 0));
  p.setValue(1, static_cast<int>(e.named("mark", kMarks, 0)));
  // chan= is a switch: any value but 0 puts 3 in V0, whatever the number.
  if (e.num("chan", 0)) p.setValue(0, 3);
  return {p};
}

std::vector<Packet> prompt(Eval& e) {
  Packet p = make(6);
  p.setSeat(static_cast<int>(e.required("seat")));
  p.setValue(0, options(e));
  p.setValue(2, static_cast<int>(e.num("shangtai", 0)));
  std::vector<int> dubao = e.tiles("dubao");
  if (dubao.size() > 14) e.fail("at most 14 dubao tiles");
  // V3 announces the list, byte 16 holds its length and the tiles follow from byte 17, so 14 of
  // them end at byte 30. Without dubao tiles none of these are written.
  if (!dubao.empty()) {
    p.setValue(3, 1);
    p.setByte(16, static_cast<int>(dubao.size()));
    for (std::size_t i = 0; i < dubao.size(); ++i) p.setByte(17 + i, dubao[i]);
  }
  p.setByte(100, static_cast<int>(e.num("secs", 8)));
  return {p};
}

std::vector<Packet> claim(Eval& e) {
  Packet p = make(7);
  p.setSeat(static_cast<int>(e.required("seat")));
  // Without this test a missing kind would go out as 0, which is none of the named kinds.
  if (!e.has("kind")) e.fail("missing kind=");
  p.setValue(0, static_cast<int>(e.named("kind", kClaimKinds, 0)));
  std::vector<int> t = e.tiles("tiles");
  if (t.size() > 3) e.fail("at most 3 tiles");
  // The tiles go into V1 to V3, since V0 holds the kind; this is why three is the limit.
  for (std::size_t i = 0; i < t.size(); ++i) p.setValue(1 + static_cast<int>(i), t[i]);
  std::vector<std::int64_t> hand = e.nums("hand");
  if (hand.size() > 4) e.fail("hand= takes at most 4 bytes");
  for (std::size_t i = 0; i < hand.size(); ++i) p.setByte(16 + i, static_cast<int>(hand[i]));
  return {p};
}

std::vector<Packet> result(Eval& e) {
  Packet p = make(9);
  p.setSeat(static_cast<int>(e.required("seat")));
  p.setValue(1, static_cast<int>(e.num("winner", 0)));
  p.setLE(16, static_cast<std::uint64_t>(e.num("amount", 0)), 8);
  p.setByte(25, static_cast<int>(e.num("capped", 0)));
  p.setByte(26, static_cast<int>(e.num("percent", 0)));
  // The text has 20 bytes, 27 to 46, and is cut at a whole GBK character.
  setGbkField(p, 27, e.gbk("text", ""), 20);
  return {p};
}

// Spreads the tiles over packets of four, so this is the one builder that can return several. 14
// tiles give packets of 4, 4, 4 and 2, and the last one sets just V3 and V2.
std::vector<Packet> reveal(Eval& e) {
  int seat = static_cast<int>(e.required("seat"));
  std::vector<int> t = e.tiles("tiles");
  if (t.empty()) e.fail("missing tiles=");
  std::vector<Packet> out;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    Packet p = make(15);
    p.setSeat(seat);
    // The first tile of a packet goes into V3, then V2, V1, V0.
    for (std::size_t k = 0; k < 4 && i + k < t.size(); ++k) p.setValue(3 - static_cast<int>(k), t[i + k]);
    out.push_back(p);
  }
  return out;
}

std::vector<Packet> score(Eval& e) {
  Packet p = make(17);
  p.setSeat(static_cast<int>(e.required("seat")));
  std::int64_t base = e.required("base");
  // The base is split into a high and a low byte: 300 goes as 1 in V0 and 44 in V1. mult= is split
  // the same way into bytes 32 and 33.
  p.setValue(0, static_cast<int>((base >> 8) & 0xFF));
  p.setValue(1, static_cast<int>(base & 0xFF));
  p.setValue(3, static_cast<int>(e.num("currency", 1)));
  std::vector<std::int64_t> hand = e.nums("hand");
  if (hand.size() > 4) e.fail("hand= takes rows 3 to 6");
  for (std::size_t i = 0; i < hand.size(); ++i) p.setByte(17 + i, static_cast<int>(hand[i]));
  p.setByte(21, static_cast<int>(e.num("shangtai", 0)));
  p.setByte(22, static_cast<int>(e.num("dubao", 0)));
  p.setByte(31, static_cast<int>(e.num("role", 0)));
  std::int64_t mult = e.num("mult", 0);
  p.setByte(32, static_cast<int>((mult >> 8) & 0xFF));
  p.setByte(33, static_cast<int>(mult & 0xFF));
  std::int64_t fin = e.num("final", 0);
  // The amount goes as a magnitude with the sign apart: -50 puts 50 in bytes 36 to 43 and 2 in
  // byte 44.
  p.setLE(36, static_cast<std::uint64_t>(fin < 0 ? -fin : fin), 8);
  if (fin < 0) p.setByte(44, 2);
  setGbkField(p, 45, e.gbk("title", ""), 16);
  p.setByte(65, static_cast<int>(e.num("special", 0)));
  // Row N is byte N + 14, so row2= writes byte 16 and row52= byte 66. This loop runs last, so a
  // row wins over a named argument for the same byte: row3= replaces the first value of hand=, and
  // row7= replaces shangtai=.
  for (const std::string& k : e.keys()) {
    if (k.rfind("row", 0) != 0) continue;
    int row = std::atoi(k.c_str() + 3);
    // atoi gives 0 for a key without a number, so a bare row= is refused here too.
    if (row < 2 || row > 52) e.fail("rows are 2 to 52");
    p.setByte(static_cast<std::size_t>(row + 14), static_cast<int>(e.num(k)));
  }
  return {p};
}

std::vector<Packet> challenge(Eval& e) {
  Packet p = make(26);
  p.setSeat(static_cast<int>(e.required("seat")));
  // "declared" is itself 0, so a missing step could not be told from it by the value.
  if (!e.has("step")) e.fail("missing step=");
  p.setValue(1, static_cast<int>(e.named("step", kSteps, 0)));
  p.setValue(3, static_cast<int>(e.num("yes", 0)));
  return {p};
}

std::vector<Packet> kongVote(Eval& e) {
  Packet p = make(27);
  // "open" is 0, so a forgotten state has to be caught by its absence.
  if (!e.has("state")) e.fail("missing state=");
  p.setValue(3, static_cast<int>(e.named("state", kVoteStates, 0)));
  return {p};
}

std::vector<Packet> chat(Eval& e) {
  Packet p = make(19);
  p.setSeat(static_cast<int>(e.num("seat", 0)));
  p.setValue(0, static_cast<int>(e.num("kind", 0)));
  p.setValue(1, static_cast<int>(e.num("to", 0)));
  p.setValue(2, static_cast<int>(e.num("letter", 0)));
  p.setValue(3, static_cast<int>(e.num("phrase", 0)));
  if (!e.has("text")) e.fail("missing text=");
  // 200 bytes from 16 end at 215, just before the part of a chat packet that Lint wants to be
  // zero.
  setGbkField(p, 16, e.gbk("text"), 200);
  return {p};
}

std::vector<Packet> playerLeft(Eval& e) {
  Packet p = make(21);
  p.setSeat(static_cast<int>(e.num("seat", 0)));
  p.setValue(1, static_cast<int>(e.num("short", 0)));
  if (!e.has("account")) e.fail("missing account=");
  // An empty name skips the shift below, as it has no first character to change.
  std::string name = e.str("account");
  // The flag in byte 8 tells the client that the first character was sent one code higher.
  if (e.num("plus1", 0) && !name.empty()) {
    p.setByte(8, 1);
    // With plus1=1 the name "bob" is sent as "cob".
    name[0] = static_cast<char>(name[0] + 1);
  }
  p.setBytes(16, name, 16);
  return {p};
}

std::vector<Packet> abort(Eval& e) {
  Packet p = make(22);
  setGbkField(p, 16, e.gbk("text", ""), 200);
  return {p};
}

std::vector<Packet> restoreHeader(Eval& e) {
  Packet p = make(41);
  p.setSeat(static_cast<int>(e.required("dealer")));
  setDiceAndWild(p, e, "special");
  return {p};
}

std::vector<Packet> restoreSeat(Eval& e) {
  Packet p = make(40);
  p.setSeat(static_cast<int>(e.required("seat")));
  p.setByte(7, static_cast<int>(e.num("discards", 0)));
  p.setValue(1, static_cast<int>(e.required("front")));
  p.setValue(3, static_cast<int>(e.num("back", 0)));
  std::vector<int> exposed = e.tiles("exposed");
  std::vector<int> concealed = e.tiles("concealed");
  // Two bytes per tile from byte 16 on, so 24 tiles fill bytes 16 to 63.
  if (exposed.size() + concealed.size() > 24) e.fail("at most 24 tiles in a restore packet");
  std::size_t k = 0;
  // Exposed tiles come first, marked 0x20, then concealed ones, marked 0x10. k runs on through
  // both loops: one exposed and two concealed tiles put their marks at bytes 16, 18 and 20.
  for (int t : exposed) {
    p.setByte(16 + 2 * k, 0x20);
    p.setByte(17 + 2 * k, t);
    ++k;
  }
  for (int t : concealed) {
    p.setByte(16 + 2 * k, 0x10);
    p.setByte(17 + 2 * k, t);
    ++k;
  }
  return {p};
}

// Serves own-coins as command 91 and other-coins as 92, which also names the account.
std::vector<Packet> coins(Eval& e, bool other) {
  Packet p = make(other ? 92 : 91);
  std::int64_t delta = e.required("delta");
  // Sign and magnitude again, but with 1 for a negative value and the sign in front: delta=-50
  // gives 1 in byte 16 and 50 in bytes 17 to 24.
  p.setByte(16, delta < 0 ? 1 : 0);
  p.setLE(17, static_cast<std::uint64_t>(delta < 0 ? -delta : delta), 8);
  if (other) {
    if (!e.has("account")) e.fail("missing account=");
    setGbkField(p, 25, e.gbk("account"), 17);
  }
  return {p};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes the header values first and then the atN= and textN= fields in line order, so a later
// field overwrites an earlier one where they overlap.
std::vector<Packet> raw(Eval& e) {
  Packet p = make(static_cast<int>(e.required("cmd")));
  p.setSeat(static_cast<int>(e.num("seat", 0)));
  p.setByte(5, static_cast<int>(e.num("a5", 0)));
  p.setByte(7, static_cast<int>(e.num("a7", 0)));
  for (int i = 0; i < 4; ++i) p.setValue(i, static_cast<int>(e.num("v" + std::to_string(i), 0)));
  for (const std::string& k : e.keys()) {
    bool at = k.rfind("at", 0) == 0, text = k.rfind("text", 0) == 0;
    if (!at && !text) continue;
    // The offset is the number in the key: at16= and text16= both start at byte 16.
    std::size_t off = static_cast<std::size_t>(std::atoi(k.c_str() + (at ? 2 : 4)));
    // A negative offset becomes a huge std::size_t in the cast, so this one test refuses it as
    // well.
    if (off >= kPacketSize) e.fail("offset past the packet");
    if (text) {
      setGbkField(p, off, e.gbk(k), kPacketSize - off);
      continue;
    }
    std::string hex = e.str(k);
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
      if (hex[i] == ' ') {
        // Going back one makes the loop's step of 2 a step of 1, just past the space. In "12 34"
        // the pair at 0 is read, the space at 2 moves i to 3, and the next pair is 34.
        --i;
        continue;
      }
      int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) e.fail("not hex: " + hex);
      bytes.push_back(static_cast<char>(hi * 16 + lo));
    }
    p.setBytes(off, bytes, kPacketSize - off);
  }
  return {p};
}

}  // namespace

// An unknown macro name ends in fail(), which throws, so the iterator is never used at the map's
// end.
std::vector<Packet> BuildPackets(const std::string& macro, Eval& e) {
  static const std::map<std::string, std::function<std::vector<Packet>(Eval&)>> kMacros = {
      {"login-answer", loginAnswer},
      {"reconnect-answer", reconnectAnswer},
      {"profile", profile},
      {"names", names},
      {"player-ready", playerReady},
      {"table-status", tableStatus},
      {"players-gone", playersGone},
      {"next-dealer", nextDealer},
      {"coins-out", coinsOut},
      {"hand-start", handStart},
      {"wild", wild},
      {"deal", deal},
      {"draw", draw},
      {"discard", discard},
      {"prompt", prompt},
      {"claim", claim},
      {"result", result},
      {"reveal", reveal},
      {"score", score},
      {"challenge", challenge},
      {"kong-vote", kongVote},
      {"chat", chat},
      {"player-left", playerLeft},
      {"abort", abort},
      {"restore-header", restoreHeader},
      {"restore-seat", restoreSeat},
      {"own-coins", [](Eval& e) { return coins(e, false); }},
      {"other-coins", [](Eval& e) { return coins(e, true); }},
      {"raw", raw},
  };
  auto it = kMacros.find(macro);
  if (it == kMacros.end()) e.fail("unknown send macro \"" + macro + "\"");
  std::vector<Packet> packets = it->second(e);
  // Must follow the builder, because its reads are what mark the arguments as used; before it,
  // every argument would look unknown.
  e.done();
  return packets;
}

}  // namespace scn
