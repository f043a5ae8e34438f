// The cost of a whole hand on the headless runtime: the client started from its command line,
// every server packet decoded and dispatched, every answer encoded and checked, on virtual time.
// Reported per packet of the hand, to set against the 50 ms main tick. The client's program
// folder is a temporary one, so the records it keeps there are written and read as in play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "Harness.h"

namespace {

std::optional<std::vector<scn::Line>> load(const std::string& file) {
  try {
    return scn::LoadScenario(std::string(DWRX_SCENARIOS) + "/" + file);
  } catch (const scn::ScenarioError&) {
    return std::nullopt;
  }
}

// A program folder of its own for one run, removed with what the client wrote there.
struct ProgramFolder {
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwrx-bench.XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ProgramFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

void playHand(benchmark::State& state, const std::string& file) {
  auto script = load(file);
  if (!script) {
    state.SkipWithError(("cannot read " + file).c_str());
    return;
  }
  std::size_t packets = 0;
  ProgramFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no temporary program folder");
    return;
  }
  for (auto _ : state) {
    scn::Harness h(file, *script);
    h.t.v.services.folder = folder.path;
    if (!h.run()) {
      state.SkipWithError(("scenario failed: " + file).c_str());
      return;
    }
    packets += h.record.size();
  }
  state.counters["per_packet"] = benchmark::Counter(static_cast<double>(packets),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WholeHandWithClaims(benchmark::State& state) { playHand(state, "02_pong_kong_win_on_discard.scn"); }
void BM_TwoHands(benchmark::State& state) { playHand(state, "14_two_hands.scn"); }
BENCHMARK(BM_WholeHandWithClaims)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
