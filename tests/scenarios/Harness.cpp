/*
 * Plays scenario lines in order against a client that runs in the same process. `send` only queues
 * packets in burst_; flush() delivers them, and most waiting directives call it first. Client
 * bytes take the way back through collect(), which cuts them into packets, lints them and queues
 * them in received_, where expect() takes the oldest. Virtual time moves in runFor(), in slices of
 * at most 10 ms. A failed line is noted and play goes on, but a client fault ends it.
 */
#include "Harness.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "runtime/Vb.h"
#include "scenario/Macros.h"
#include "scenario/Patterns.h"
#include "table/TileModel.h"

namespace scn {

namespace {

// Whole seconds and milliseconds: 1234567 gives "t=+1.234", with the remaining microseconds cut
// off.
std::string clockText(long long micros) {
  char b[32];
  std::snprintf(b, sizeof b, "t=+%lld.%03lld", micros / 1000000, (micros / 1000) % 1000);
  return b;
}

std::string joinTiles(const std::vector<int>& tiles) {
  std::string out;
  for (int t : tiles) out += (out.empty() ? "" : ",") + TileName(t);
  return out;
}

}  // namespace

// These are defaults: a `set` line with commandline= or screen= replaces them, and has to come
// before the line that starts the client.
Harness::Harness(std::string name, std::vector<Line> lines) : name_(std::move(name)), lines_(std::move(lines)) {
  t.c.StartOnLoad = true;
  t.v.services.command = "alice$secret$127.0.0.1$6000$Test$0$$0$$$0$$$0$0$";
  t.v.services.screenW = 1280;
  t.v.services.screenH = 1024;
}

// Null until the client has created a socket, so callers test the result.
rt::VirtualSocket* Harness::socket() {
  if (t.v.network.sockets.empty()) return nullptr;
  return &t.v.network.last();
}

void Harness::note(const std::string& dir, const std::string& text) {
  record.push_back(clockText(t.v.loop.nowMicros()) + " " + dir + " " + text);
}

void Harness::fail(const Line& l, const std::string& what) {
  std::string line = name_ + ":" + std::to_string(l.number) + ": " + what;
  failures.push_back(line);
  note("!!", line);
}

// Does nothing the second time. acceptConnection() calls it too, so a scenario may leave out
// `start`.
void Harness::start() {
  if (started_) return;
  started_ = true;
  t.v.hall.open("Pelmora");
  try {
    t.c.main();
  } catch (const rt::ProgramEnd&) {
    // A client that ends itself while loading has ended, which is not a failure in itself: a later
    // expect-close or check of "ended" can ask for it.
    t.v.loop.ended = true;
  }
}

void Harness::collect() {
  rt::VirtualSocket* s = socket();
  if (!s) return;
  partial_ += s->takeSent();
  // The socket yields a byte stream, so a packet may come in pieces. Of 300 bytes, 272 make a
  // packet and 28 wait in partial_ for the next call.
  while (partial_.size() >= 272) {
    Packet p;
    std::copy(partial_.begin(), partial_.begin() + kPacketSize, p.b.begin());
    partial_.erase(0, kPacketSize);
    note("C>S", Layout(p) + " | " + DescribeClientPacket(p));
    for (const std::string& bad : lint_.check(p, ownSeat_)) {
      std::string what = "lint: " + bad + " in " + DescribeClientPacket(p);
      // Under "strict" a broken wire rule fails the scenario; under another setting it is only
      // noted in the record.
      if (settings_.lint == "strict") {
        failures.push_back(name_ + ": " + what);
        note("!!", what);
      } else {
        note("--", what);
      }
    }
    // Ignored commands have been recorded and linted by now; they are only kept from the
    // expectations.
    if (settings_.ignore.count(p.cmd())) continue;
    received_.push_back(p);
  }
}

void Harness::runFor(long long ms) {
  const long long slice = 10;
  // 25 ms runs as 10, 10 and 5. The loop stops early once the client has ended.
  for (long long done = 0; done < ms && !t.v.loop.ended; done += slice) {
    try {
      t.v.loop.runForMs(std::min(slice, ms - done));
    } catch (const std::exception& e) {
      faulted_ = true;
      failures.push_back(name_ + ": the client faulted: " + e.what());
      note("!!", std::string("client fault: ") + e.what());
      // Marks the client as ended so that the waiting loops stop; faulted_ keeps run() from
      // playing further lines.
      t.v.loop.ended = true;
    }
    // Refreshed before collect(), so packets sent in the slice that assigned the seat are linted
    // against the new seat.
    ownSeat_ = t.c.table.Players[0].SeatBit;
    collect();
  }
  // For runFor(0) the loop body does not run, and this call alone picks up what the client has
  // already sent.
  collect();
}

// Joins the queued packets into one delivery, so the client gets them as a single burst. The queue
// is emptied even when there is no connection, and the drop is noted in the record.
void Harness::flush() {
  if (burst_.empty()) return;
  std::string bytes;
  for (const Packet& p : burst_) {
    note("S>C", Layout(p));
    lint_.serverPacket(p, ownSeat_);
    bytes.append(p.b.begin(), p.b.end());
  }
  burst_.clear();
  if (rt::VirtualSocket* s = socket(); s && s->State() == rt::sock::Connected) s->deliver(bytes);
  else note("--", "dropped: no connection");
}

void Harness::acceptConnection(long long timeoutMs) {
  start();
  for (long long waited = 0; waited <= timeoutMs && !t.v.loop.ended; waited += 10) {
    rt::VirtualSocket* s = socket();
    // Takes only a connect beyond those already accepted, and only while the socket is still
    // connecting. The state is looked at before time moves, so a connect that is already waiting
    // is accepted at once.
    if (s && s->connects.size() > acceptedConnects_ && s->State() == rt::sock::Connecting) {
      acceptedConnects_ = s->connects.size();
      s->accept();
      note("--", "accepted " + s->connects.back().host + ":" + std::to_string(s->connects.back().port));
      return;
    }
    runFor(10);
  }
  failures.push_back(name_ + ": no connection within " + std::to_string(timeoutMs) + " ms");
}

bool Harness::waitForPacket(long long timeoutMs) {
  // Returns without moving time if a packet is already queued.
  for (long long waited = 0; received_.empty() && waited <= timeoutMs && !t.v.loop.ended; waited += 10) runFor(10);
  return !received_.empty();
}

void Harness::expect(const Line& l) {
  flush();
  Eval e(l, ctx_);
  long long timeout = e.durationMs("timeout", settings_.timeoutMs);
  // Built before the wait, so it uses the seat known now and not one assigned during the wait.
  Expected want = BuildExpected(l.word, e, ownSeat_);
  e.done();
  if (!waitForPacket(timeout)) {
    fail(l, "expected " + l.word + ", nothing came" + (t.v.loop.ended ? " (the client ended)" : ""));
    return;
  }
  Packet got = received_.front();
  // The packet is used up even if it does not match; the next expectation is compared with the one
  // after it.
  received_.pop_front();
  std::string diff = Compare(want, got, token_, previousToken_);
  if (!diff.empty()) {
    fail(l, "expected " + l.word + ", got " + DescribeClientPacket(got) + ":" + diff);
    return;
  }
  // Only a matching packet becomes the "last" one that later lines can refer to.
  ctx_.last = got;
  note("ok", l.word);
}

void Harness::expectQuiet(const Line& l) {
  flush();
  Eval e(l, ctx_);
  // The duration is either the word itself or for=, with one second as the default.
  std::optional<std::int64_t> ms = l.word.empty() ? e.durationMs("for", 1000) : DurationMs(ctx_.expand(l.word, l));
  if (!ms) e.fail("expect-quiet takes a duration");
  runFor(*ms);
  // Packets queued before this line count as noise too. They stay in the queue, so a later
  // `expect` can still take them; otherwise run() reports them at the end.
  if (!received_.empty()) fail(l, "expected quiet, got " + DescribeClientPacket(received_.front()));
}

void Harness::expectClose(const Line& l) {
  flush();
  Eval e(l, ctx_);
  long long timeout = e.durationMs("timeout", settings_.timeoutMs);
  e.done();
  rt::VirtualSocket* sock = socket();
  int closesBefore = sock ? sock->closes : 0;
  for (long long waited = 0; waited <= timeout; waited += 10) {
    // The count alone would miss a close that happened during the flush above, before closesBefore
    // was taken; the Closed state covers that. A client that has ended counts as closed.
    if (t.v.loop.ended || (sock && sock->closes > closesBefore) || (sock && sock->State() == rt::sock::Closed)) {
      note("--", t.v.loop.ended ? "the client ended" : "the client closed the connection");
      return;
    }
    runFor(10);
  }
  fail(l, "the client kept the connection");
}

// Turns a check key into text read from the client's state. An unknown key throws, and run() books
// that as a failure of the line.
std::string Harness::probe(const std::string& key) {
  Client& c = t.c;
  // The seat number is masked to 0..3, so it stays within the four seats: "hand5" reads seat 1.
  auto seatOf = [&](const std::string& prefix) { return std::stoi(key.substr(prefix.size())) & 3; };
  // Demands a digit after the prefix, so that "handnumber" is not taken for "hand" with a seat.
  auto starts = [&](const std::string& prefix) {
    return key.size() > prefix.size() && key.rfind(prefix, 0) == 0 && std::isdigit(static_cast<unsigned char>(key[prefix.size()]));
  };
  MainForm& m = c.main();
  if (key == "ticker0" || key == "ticker1") {
    const rt::ListBox& l = m.Sysmsg(key.back() - '0');
    return l.ListCount() > 0 ? l.List(0) : "";
  }
  if (key == "chat") {
    std::string out;
    // Drops the first character of each chat line and joins the lines with "|". The form is read
    // only while it is loaded; otherwise the text is empty.
    if (c.Talk.isLoaded())
      for (const std::string& line : c.Talk().Text1.items()) out += (out.empty() ? "" : "|") + line.substr(line.empty() ? 0 : 1);
    return out;
  }
  if (key == "ended") return t.v.loop.ended ? "1" : "0";
  if (key == "notice") return c.frmOtherExit.isLoaded() ? c.frmOtherExit().Label1.Caption.get() : "";
  if (key == "zhuang") return m.Zhuang.Caption;
  if (key == "handnumber") return std::to_string(c.table.HandNumber);
  if (key == "names") return std::to_string(c.table.NamesReceived);
  if (key == "others") return std::to_string(c.table.OthersPresent);
  if (key == "inprogress") return std::to_string(c.table.HandInProgress);
  if (key == "kongrule") return std::to_string(c.win.DrawnKongRule);
  if (key == "restored") return std::to_string(c.table.RestoreDone);
  if (key == "front") return std::to_string(c.table.WallFront);
  if (key == "back") return std::to_string(c.table.WallBack);
  if (key == "broken") return std::to_string(c.table.TableBroken);
  if (key == "countdown") return std::to_string(c.win.CountdownSeconds);
  if (key == "wild") return TileName(c.table.WildTile);
  if (key == "indicator") return TileName(c.table.IndicatorTile.value_or(0));
  if (key == "lastdiscard") return TileName(c.table.LastDiscardTile);
  // Cuts at the first zero character; without one, find() gives npos and the whole text is kept.
  if (key == "resulttext") return c.settle.ResultText.substr(0, c.settle.ResultText.find('\0'));
  if (key == "voice") {
    // Walks backwards to the latest voice event and gives its file name, after the last slash of
    // either kind.
    for (auto it = t.v.sound.events.rbegin(); it != t.v.sound.events.rend(); ++it)
      if (it->what == "voice") return it->path.substr(it->path.find_last_of("/\\") + 1);
    return "";
  }
  if (key == "blink") return std::to_string(c.win.ChatBlinkCount);
  if (key.rfind("seen.", 0) == 0) {
    std::optional<int> code = TileCode(key.substr(5));
    if (!code) throw std::runtime_error("not a tile: " + key.substr(5));
    int tile = *code;
    // Ranks count from 1 and the columns from 0.
    return std::to_string(c.table.SeenTiles[static_cast<std::size_t>(SuitIndex(static_cast<std::int16_t>(tile)))][static_cast<std::size_t>(Rank(static_cast<std::int16_t>(tile)) - 1)]);
  }
  if (starts("bubble")) {
    const auto& box = c.SpeakBoxes[static_cast<std::size_t>(seatOf("bubble"))];
    return box && box->Visible ? box->labPhrase.Caption.get() : "";
  }
  if (starts("hand")) return std::to_string(c.table.Players[static_cast<std::size_t>(seatOf("hand"))].HandCount);
  if (starts("tiles")) {
    const PlayerRecord& p = c.table.Players[static_cast<std::size_t>(seatOf("tiles"))];
    std::vector<int> tiles;
    // Start and count come from the client's state, so the walk is clipped to the slots that
    // exist.
    for (int i = p.HandStart; i < p.HandStart + p.HandCount && i < kSlots; ++i)
      if (i >= 0) tiles.push_back(p.Slots[static_cast<std::size_t>(i)].Tile);
    return joinTiles(tiles);
  }
  if (starts("melds")) {
    const PlayerRecord& p = c.table.Players[static_cast<std::size_t>(seatOf("melds"))];
    std::vector<int> tiles;
    for (const HandSlot& s : p.Slots)
      if (s.State >= slot::Chow && s.State <= slot::AddedKongTile) tiles.push_back(s.Tile);
    return joinTiles(tiles);
  }
  if (starts("seat")) return std::to_string(c.table.Players[static_cast<std::size_t>(seatOf("seat"))].SeatBit);
  if (starts("account")) return c.table.Players[static_cast<std::size_t>(seatOf("account"))].Account;
  if (starts("dealer")) return std::to_string(c.table.Players[static_cast<std::size_t>(seatOf("dealer"))].IsDealer);
  if (starts("result")) return std::to_string(c.table.Players[static_cast<std::size_t>(seatOf("result"))].ResultAmount);
  if (starts("nick")) return c.table.PlayerInfos[static_cast<std::size_t>(seatOf("nick"))].Nickname;
  if (starts("coins")) return rt::numberText(c.table.PlayerInfos[static_cast<std::size_t>(seatOf("coins"))].Coins);
  if (starts("level")) return std::to_string(c.win.ChallengeLevel[static_cast<std::size_t>(seatOf("level"))]);
  if (starts("panel")) return m.Nid(seatOf("panel")).Caption;
  if (starts("cash")) return m.Cash(seatOf("cash")).Caption;
  if (starts("ok")) return m.OK(seatOf("ok")).Visible ? "1" : "0";
  throw std::runtime_error("unknown check '" + key + "'");
}

void Harness::check(const Line& l) {
  // Collects what was sent but moves no time and does not flush: packets queued by `send` have not
  // reached the client yet, so a flush or sleep has to come before the check.
  runFor(0);
  for (const Arg& a : l.args) {
    // Quoted values are compared as written; only unquoted ones have their variables expanded.
    std::string want = a.quoted ? a.value : ctx_.expand(a.value, l);
    std::string got = probe(a.key);
    bool ok = a.op == '~' ? got.find(want) != std::string::npos : got == want;
    if (!ok) fail(l, "check " + a.key + (a.op == '~' ? "~" : "=") + "\"" + want + "\": it is \"" + got + "\"");
    else note("ok", "check " + a.key + " \"" + got + "\"");
  }
}

void Harness::set(const Line& l) {
  Eval e(l, ctx_);
  if (e.has("token")) {
    // The token in use becomes the previous one, and expect() hands both to the comparison.
    previousToken_ = token_;
    token_ = e.token("token");
  }
  settings_.read(e);
  if (e.has("commandline")) t.v.services.command = e.str("commandline");
  if (e.has("screen")) {
    std::vector<std::int64_t> wh = e.nums("screen");
    if (wh.size() != 2) e.fail("screen= takes a width and a height");
    t.v.services.screenW = static_cast<int>(wh[0]);
    t.v.services.screenH = static_cast<int>(wh[1]);
  }
  // Pacing matters only over TCP; in-process every burst is one data event.
  if (e.has("pace")) e.durationMs("pace", 0);
  e.done();
}

void Harness::step(const Line& l) {
  const std::string& d = l.verb;
  if (d == "set") return set(l);
  if (d == "let") return ctx_.let(l);
  if (d == "start") return start();
  if (d == "accept") {
    flush();
    Eval e(l, ctx_);
    long long timeout = e.durationMs("timeout", settings_.timeoutMs);
    e.done();
    return acceptConnection(timeout);
  }
  if (d == "close") {
    flush();
    // Picks up what the client has already sent before the connection goes away.
    collect();
    if (rt::VirtualSocket* sock = socket()) sock->closeByPeer();
    note("--", "the server closed the connection");
    return;
  }
  if (d == "send") {
    Eval e(l, ctx_);
    for (Packet p : BuildPackets(l.word, e)) {
      // The token is stamped when the packet is queued, so a `set token` between send and flush
      // does not change it.
      p.setToken(token_);
      lint_.serverToken(token_);
      burst_.push_back(p);
    }
    if (burst_.size() > 64) fail(l, "a burst of more than 64 packets");
    return;
  }
  if (d == "flush") return flush();
  if (d == "sleep") {
    std::optional<std::int64_t> ms = DurationMs(ctx_.expand(l.word, l));
    if (!ms) Eval(l, ctx_).fail("sleep takes one duration");
    flush();
    return runFor(*ms);
  }
  if (d == "expect") return expect(l);
  if (d == "expect-quiet") return expectQuiet(l);
  if (d == "expect-close") return expectClose(l);
  if (d == "check") return check(l);
  if (d == "note") return note("##", l.word);
  fail(l, "unknown directive " + d);
}

bool Harness::run() {
  try {
    // The server's listening port is table-server's alone.
    CheckDirectives(lines_, {"refuse", "expect-no-connect"}, "the in-process harness (only by table-server, over TCP)");
  } catch (const ScenarioError& e) {
    failures.push_back(e.what());
    return false;
  }
  // An exception from a step fails that line alone, and the following lines are still played.
  for (const Line& l : lines_) {
    if (faulted_) break;
    try {
      step(l);
    } catch (const std::exception& e) {
      fail(l, e.what());
    }
  }
  flush();
  runFor(0);
  // A packet that no line expected is a failure, unless its command is on the ignore list.
  for (const Packet& p : received_) failures.push_back(name_ + ": unexpected client packet " + DescribeClientPacket(p));
  return failures.empty();
}

}  // namespace scn
