#pragma once
// Plays one scenario against the client over TCP: listens on 127.0.0.1, accepts the client
// (and again after a drop), sends the scripted packets, checks what the client sends against
// the expectations and the wire rules, and records both directions.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenario/Eval.h"
#include "scenario/Lint.h"
#include "scenario/Packet.h"
#include "scenario/ScenarioFile.h"

namespace ts {

// The scenario format's lines, values and packets (tools/scenario).
using namespace scn;

enum ExitCode { kPassed = 0, kExpectFailed = 1, kLintFailed = 2, kScenarioFault = 3, kSocketFault = 4 };
enum class LintMode { Strict, Warn, Off };

struct ServerOptions {
  int port = 6000;
  std::string portFile;  // the port actually bound is written here (for --port 0)
  std::string scenario;
  std::string record;
  std::int64_t paceMs = -1;  // unset: the scenario's own, else 0
  std::string lint;          // unset: strict (warn in the demo)
  bool demo = false;         // paced, lint warns, failed expectations are logged and passed over
  std::map<std::string, std::string> vars;
};

// Lines with the time since start and the wall clock, to the record file and, for the notes
// that matter, to standard output.
class Recorder {
 public:
  explicit Recorder(const std::string& path);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  void line(const std::string& text, bool alsoStdout = false);
  void packet(const char* direction, int number, const Packet& p, const std::string& what);

 private:
  std::FILE* file_ = nullptr;
  std::int64_t startMs_;
};

struct Failure {
  int code;
  std::string why;
};

class Server {
 public:
  Server(ServerOptions options, std::vector<Line> lines);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  int run();

 private:
  void listenOn();
  void step(const Line& l);
  void set(const Line& l);
  void let(const Line& l);
  void accept(const Line& l);
  void closeConnection();
  void refuse();
  void expectNoConnect(const Line& l);
  void send(const Line& l);
  void flush();
  void expect(const Line& l);
  void expectQuiet(const Line& l);
  void expectClose(const Line& l);
  void sleepFor(std::int64_t ms);
  // Receives until `done` holds or the deadline passes (steady milliseconds).
  void pump(std::int64_t deadline, const std::function<bool()>& done);
  void readable();
  void onClientPacket(const Packet& p);
  void writeAll(const std::vector<Packet>& packets);
  void expectFailed(const Line& l, const std::string& why);
  int ownSeat() const { return ownSeat_; }
  void followSeat(const Packet& p);
  void notOverTcp(const Line& l, const std::string& what);

  ServerOptions o_;
  std::vector<Line> lines_;
  Recorder rec_;
  Context ctx_;
  Lint lint_;
  LintMode lintMode_ = LintMode::Strict;
  Settings settings_;
  std::int64_t paceMs_ = 0;
  int token_ = 0x1234, previousToken_ = 0x1234;
  // The client's own seat bit as the packets sent so far set it (the 4th seat-order packet
  // fixes it, a player leaving voids it); the default seat of every expectation.
  int ownSeat_ = 0, namesSent_ = 0, seatCandidate_ = 0;
  std::string loginAccount_;
  // An onlooker's command line names the user it watches: its seat is the own seat.
  double watchedUserId_ = 0;
  int listenFd_ = -1, connFd_ = -1;
  bool peerClosed_ = false;
  std::string inbuf_;
  std::deque<Packet> received_;
  std::vector<Packet> burst_;
  int sentCount_ = 0, receivedCount_ = 0, warnings_ = 0, demoMisses_ = 0;
  const Line* current_ = nullptr;
};

std::int64_t NowMs();

}  // namespace ts
