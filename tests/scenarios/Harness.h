#pragma once
// Plays a scenario against the whole client in-process: the client starts from its command
// line on the headless runtime, the harness is the far end of its socket, time is virtual.
// Every packet both ways is recorded; every client packet must match the scenario's next
// expectation and the wire rules.
// The lines come from the scenario format's reader (tools/scenario), which table-server uses
// too; `refuse` and `expect-no-connect` are played over TCP only.
#include <deque>
#include <string>
#include <vector>

#include "scenario/Eval.h"
#include "scenario/Lint.h"
#include "scenario/Packet.h"
#include "scenario/ScenarioFile.h"
#include "support/TestClient.h"

namespace scn {

class Harness {
 public:
  // `name` is the scenario's, for the failures; `lines` as LoadScenario reads them.
  Harness(std::string name, std::vector<Line> lines);
  // Plays every line; false when anything failed (see failures).
  bool run();

  std::vector<std::string> failures;
  std::vector<std::string> record;
  TestClient t;

 private:
  void step(const Line& l);
  void set(const Line& l);
  void start();
  void acceptConnection(long long timeoutMs);
  void flush();
  // Runs the client for `ms` of virtual time, collecting what it sends.
  void runFor(long long ms);
  void collect();
  bool waitForPacket(long long timeoutMs);
  void expect(const Line& l);
  void expectQuiet(const Line& l);
  void expectClose(const Line& l);
  void check(const Line& l);
  std::string probe(const std::string& key);
  void fail(const Line& l, const std::string& what);
  void note(const std::string& dir, const std::string& text);
  rt::VirtualSocket* socket();

  std::string name_;
  std::vector<Line> lines_;
  Context ctx_;
  Lint lint_;
  std::vector<Packet> burst_;
  std::deque<Packet> received_;
  std::string partial_;
  int token_ = 0x1234, previousToken_ = 0x1234;
  Settings settings_;
  bool started_ = false;
  bool faulted_ = false;
  std::size_t acceptedConnects_ = 0;
  int ownSeat_ = 0;
};

}  // namespace scn
