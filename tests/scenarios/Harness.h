#pragma once
// Plays a scenario against the whole client in-process: the client starts from its command
// line on the headless runtime, the harness is the far end of its socket, time is virtual.
// Every packet both ways is recorded; every client packet must match the scenario's next
// expectation and the wire rules.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScenarioFormat.h"
#include "support/TestClient.h"

namespace scn {

class Harness {
 public:
  explicit Harness(const Script& script);
  // Plays the whole script; false when anything failed (see failures).
  bool run();

  // Reads a file that an `include` names (relative to the scenario's folder).
  std::function<std::optional<Script>(const std::string&)> includer;

  std::vector<std::string> failures;
  std::vector<std::string> record;
  TestClient t;

 private:
  void step(const Step& s);
  void runSteps(const Script& script);
  void start();
  void acceptConnection(long long timeoutMs);
  void flush();
  // Runs the client for `ms` of virtual time, collecting what it sends.
  void runFor(long long ms);
  void collect();
  bool waitForPacket(long long timeoutMs);
  void expect(const Step& s);
  void expectQuiet(const Step& s);
  void expectClose(const Step& s);
  void check(const Step& s);
  std::string probe(const std::string& key);
  void fail(const Step& s, const std::string& what);
  void note(const std::string& dir, const std::string& text);
  rt::VirtualSocket* socket();

  const Script& script_;
  Vars vars_;
  std::vector<Packet> burst_;
  std::deque<Packet> received_;
  std::string partial_;
  std::array<std::uint8_t, 2> token_{0x12, 0x34}, previousToken_{0x12, 0x34};
  std::vector<int> ignore_{24};
  long long defaultTimeoutMs_ = 15000;
  bool lintStrict_ = true;
  bool started_ = false;
  bool faulted_ = false;
  std::size_t acceptedConnects_ = 0;
  int ownSeat_ = 0;
};

}  // namespace scn
