/*
 * Turns scenario scripts into starting states for fuzz inputs and drives the client from there.
 * Initialize has to run before StartAt, which picks a script from the shared list by the input's
 * first byte; the seed writer uses the same indices, so a seed leads back to its own script and
 * cut. PlayRecords then alternates Deliver, NoteReached and CheckLedger for each record. The tally
 * runs beside this: BeginInput opens an input, NoteReached raises its flags, and the next
 * BeginInput or the exit handler adds them up.
 */
#include "FuzzStates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "moves/TileInvariant.h"
#include "scenario/Macros.h"
#include "settlement/ScoreForm.h"
#include "state/MainForm.h"

namespace fuzzing {

namespace {

namespace fs = std::filesystem;

// The scenario files, includes and repeats spelt out, so that each can be cut at any line.
struct Script {
  std::string name;
  std::vector<scn::Line> lines;
};
std::vector<Script> gScripts;

// The tally of DWRX_FUZZ_COUNT: inputs run, and how many of them reached each state.
struct Tally {
  bool on = false;
  bool open = false;  // an input is being run
  long inputs = 0, seated = 0, hand = 0, claim = 0, restore = 0, settlement = 0;
  // Flags of the current input only; they stay raised once set, so an input counts once per state
  // however many packets it spends there.
  bool inSeated = false, inHand = false, inClaim = false, inRestore = false, inSettlement = false;

  // Adds each flag as 0 or 1. The open check makes a second call harmless and keeps a run without
  // inputs at zero.
  void close() {
    if (!open) return;
    open = false;
    ++inputs;
    seated += inSeated;
    hand += inHand;
    claim += inClaim;
    restore += inRestore;
    settlement += inSettlement;
  }
};
Tally gTally;

void printTally() {
  // The last input has no BeginInput after it, so it is added here.
  gTally.close();
  std::fprintf(stderr,
               "DWRX_FUZZ_COUNT inputs=%ld seated=%ld hand=%ld claim=%ld restore=%ld settlement=%ld\n",
               gTally.inputs, gTally.seated, gTally.hand, gTally.claim, gTally.restore, gTally.settlement);
}

void loadScripts() {
  fs::path folder = DWRX_SCENARIO_DIR;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".scn") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps a seed's first byte pointing at the same script
  // while the set of files stays the same.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    try {
      // A file that fails to load takes no index, so the scripts after it move up by one.
      gScripts.push_back({f.filename().string(), scn::LoadScenario(f.string())});
    } catch (const scn::ScenarioError&) {
    }
  }
  if (gScripts.empty()) {
    std::fprintf(stderr, "no scenario files in %s\n", folder.c_str());
    std::abort();
  }
}

// Rounds down to whole 50 ms units and caps at one byte: 120 ms gives 2, and anything from 12750
// ms on gives 255.
std::uint8_t waitUnits(long long ms) { return static_cast<std::uint8_t>(std::clamp<long long>(ms / 50, 0, 255)); }

// The records that the server side of lines [from, end) sends, with its waits.
std::string recordsFrom(const Script& script, std::size_t from) {
  scn::Context ctx;
  int token = 0x1234;
  std::string out;
  long long pendingWait = 0;
  auto addWait = [&](long long ms) {
    // A wait belongs to the record before it, so waits ahead of the first record are dropped.
    if (out.empty()) return;
    std::size_t at = out.size() - kRecordSize;
    // Adds to the wait already stored: a byte of 2 (100 ms) followed by a 300 ms sleep becomes 400
    // / 50 = 8.
    out[at] = static_cast<char>(waitUnits(static_cast<std::uint8_t>(out[at]) * 50LL + ms));
  };
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    const scn::Line& l = script.lines[i];
    const std::string& d = l.verb;
    try {
      if (d == "let") {
        ctx.let(l);
      } else if (d == "set" && l.find("token")) {
        scn::Eval e(l, ctx);
        token = e.token("token");
      }
      // Lines before the cut still set variables and the token, which later packets may need, but
      // send nothing: StartAt replays them.
      if (i < from) continue;
      if (d == "send") {
        scn::Eval e(l, ctx);
        for (scn::Packet p : scn::BuildPackets(l.word, e)) {
          if (out.size() / kRecordSize >= kMaxRecords) return out;
          p.setToken(token);
          out.push_back(static_cast<char>(waitUnits(100 + pendingWait)));
          out.append(p.b.begin(), p.b.end());
          pendingWait = 0;
        }
      } else if (d == "sleep") {
        addWait(scn::DurationMs(ctx.expand(l.word, l)).value_or(0));
      } else if (d.rfind("expect", 0) == 0) {
        // The client's answer is not awaited here; a fixed 200 ms, 4 units, stands in for it.
        addWait(200);
      }
    } catch (const std::exception&) {
      // A packet built from the client's own answer ($last) is left out.
    }
  }
  return out;
}

// The packets alone of a seed's records.
std::string packetsOf(const std::string& records) {
  std::string out;
  for (std::size_t at = 0; at + kRecordSize <= records.size(); at += kRecordSize) out += records.substr(at + 1, kRecordSize - 1);
  return out;
}

void writeSeeds(const char* dir, bool raw) {
  fs::create_directories(dir);
  int written = 0;
  // Script and line indices must each fit in one byte of the seed, hence both limits of 256.
  for (std::size_t si = 0; si < gScripts.size() && si < 256; ++si) {
    const Script& script = gScripts[si];
    for (std::size_t k = 0; k < script.lines.size() && k < 256; ++k) {
      // Only the first of consecutive sends starts a seed: for expect, send, send, expect, send
      // the cuts are 1 and 4.
      bool burstStart = script.lines[k].verb == "send" && (k == 0 || script.lines[k - 1].verb != "send");
      if (!burstStart) continue;
      std::string records = recordsFrom(script, k);
      if (records.empty()) continue;
      std::string seed = raw ? packetsOf(records) : std::string{static_cast<char>(si), static_cast<char>(k)} + records;
      std::ofstream(fs::path(dir) / ("seed-" + std::to_string(si) + "-" + std::to_string(k)), std::ios::binary) << seed;
      ++written;
    }
  }
  std::fprintf(stderr, "%d seeds written to %s\n", written, dir);
}

}  // namespace

void Initialize(bool rawSeeds) {
  if (!gScripts.empty()) return;
  loadScripts();
  if (const char* dir = std::getenv("DWRX_FUZZ_SEEDS")) {
    writeSeeds(dir, rawSeeds);
    std::exit(0);
  }
  if (const char* count = std::getenv("DWRX_FUZZ_COUNT"); count && *count == '1') {
    gTally.on = true;
    std::atexit(printTally);
  }
}

std::unique_ptr<Session> StartAt(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return nullptr;
  const Script& full = gScripts[data[0] % gScripts.size()];
  // The extra one makes the full script reachable: with 10 lines, byte 10 plays them all and byte
  // 11 wraps to none.
  std::size_t cut = data[1] % (full.lines.size() + 1);
  auto s = std::make_unique<Session>();
  s->harness = std::make_unique<scn::Harness>(
      full.name, std::vector<scn::Line>(full.lines.begin(), full.lines.begin() + static_cast<std::ptrdiff_t>(cut)));
  // A scenario played only in part leaves expectations unmet: that is no fault of the client.
  s->harness->run();
  return s;
}

bool Deliver(Session& s, const std::uint8_t* packet, std::size_t waitMs) {
  rt::VirtualRuntime& v = s.harness->t.v;
  if (v.loop.ended || v.network.sockets.empty()) return false;
  rt::VirtualSocket& sock = v.network.last();
  if (sock.State() != rt::sock::Connected) return false;
  // Reads 272 bytes whatever the packet holds, so the caller must supply a full one.
  sock.deliver(std::string(reinterpret_cast<const char*>(packet), 272));
  v.loop.runForMs(static_cast<std::int64_t>(waitMs));
  // Looked up again because the run may have changed the socket list.
  if (!v.network.sockets.empty()) v.network.last().takeSent();
  return !v.loop.ended;
}

void CheckLedger(const Client& c, const char* when) {
  // Between hands the records keep what the last hand left; the ledger holds from the deal on.
  if (c.table.HandInProgress == 0) return;
  std::string err = movestest::TileLedger::checkShape(c);
  if (err.empty()) return;
  std::fprintf(stderr, "tile ledger broken %s: %s\n", when, err.c_str());
  std::abort();
}

void BeginInput() {
  if (!gTally.on) return;
  gTally.close();
  gTally.open = true;
  gTally.inSeated = gTally.inHand = gTally.inClaim = gTally.inRestore = gTally.inSettlement = false;
}

void NoteReached(Client& c, const std::uint8_t* packet) {
  if (packet && std::getenv("DWRX_FUZZ_TRACE")) {
    std::fprintf(stderr, "packet cmd %d seat %d b4 %d v %d %d %d %d | own %d+%d front %d back %d\n", packet[2] << 8 | packet[3],
                 packet[6], packet[7], packet[8] << 8 | packet[9], packet[10] << 8 | packet[11], packet[12] << 8 | packet[13],
                 packet[14] << 8 | packet[15], c.table.Players[0].HandStart, c.table.Players[0].HandCount, c.table.WallFront,
                 c.table.WallBack);
  }
  if (!gTally.on) return;
  MainForm* m = c.MainForm.loaded();
  bool seated = c.table.AtTable != 0 && c.table.Players[0].SeatBit != 0 && m && m->MJ_Image.exists(135);
  gTally.inSeated = gTally.inSeated || seated;
  gTally.inHand = gTally.inHand || (seated && c.table.HandInProgress != 0);
  gTally.inClaim = gTally.inClaim || (seated && c.table.OwnPromptOpen != 0);
  // The command is stored high byte first: bytes 0 and 40 give 40. Without a packet it is 0, which
  // matches neither restore command.
  int cmd = packet ? (packet[2] << 8 | packet[3]) : 0;
  gTally.inRestore = gTally.inRestore || (seated && (cmd == 40 || cmd == 41 || c.table.RestoreDone != 0));
  ScoreForm* score = c.Score.loaded();
  gTally.inSettlement = gTally.inSettlement || (score && score->Visible);
}

void PlayRecords(Session& s, const std::uint8_t* data, std::size_t size, std::size_t at) {
  Client& c = s.client();
  // Counts the starting state too, even when no record follows.
  NoteReached(c, nullptr);
  CheckLedger(c, "at the start");
  for (std::size_t n = 0; at < size && n < kMaxRecords; at += kRecordSize, ++n) {
    std::uint8_t record[kRecordSize] = {};
    // The zeroed buffer pads a short tail: with 100 bytes left, the other 173 stay zero.
    std::copy(data + at, data + std::min(size, at + kRecordSize), record);
    bool alive = Deliver(s, record + 1, 50u * record[0]);
    NoteReached(c, record + 1);
    CheckLedger(c, "after a packet");
    // Leaves only after the checks, so the packet that ended the client is still tallied and
    // verified.
    if (!alive) return;
  }
}

}  // namespace fuzzing
