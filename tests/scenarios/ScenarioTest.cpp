// Plays every scenario file of this folder against the whole client, in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"

namespace {

namespace fs = std::filesystem;

// The folder comes from the path the compiler recorded for this source, so the scenarios must
// still be at that path when the test program runs.
fs::path scenarioFolder() { return fs::path(__FILE__).parent_path(); }

std::vector<std::string> scenarioFiles() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(scenarioFolder()))
    if (e.path().extension() == ".scn") out.push_back(e.path().filename().string());
  // Directory iteration has no specified order; sorting keeps the order of the test cases the same
  // on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Passes) {
  std::vector<scn::Line> lines;
  try {
    lines = scn::LoadScenario((scenarioFolder() / GetParam()).string());
  } catch (const scn::ScenarioError& e) {
    // FAIL returns from the test body, so a scenario that does not load never reaches the harness.
    FAIL() << e.what();
  }
  scn::Harness h(GetParam(), std::move(lines));
  bool passed = h.run();
  // The record of both directions, next to the test binary.
  fs::create_directories("scenario-records");
  // Written before the verdict is checked, so a passing run leaves a record too.
  std::ofstream out(fs::path("scenario-records") / (GetParam() + ".record"));
  for (const std::string& line : h.record) out << line << "\n";
  std::string failures;
  for (const std::string& f : h.failures) failures += f + "\n";
  EXPECT_TRUE(passed) << failures << "record: scenario-records/" << GetParam() << ".record";
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, ::testing::ValuesIn(scenarioFiles()), [](const auto& info) {
  // Drops the four characters of ".scn" and replaces what GoogleTest does not accept in a test
  // name: "deal-1.scn" becomes "deal_1". Names that differ only in such characters would collide.
  std::string n = info.param.substr(0, info.param.size() - 4);
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
