// The scenario reader that the harness and table-server share: includes, repeats, and the
// directives a player does not play.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"

namespace {

namespace fs = std::filesystem;

// A folder of scenario files, removed with them.
struct Files {
  // mkdtemp replaces the X's in the string itself with a unique ending and creates the folder, so
  // cases do not see each other's files.
  Files() {
    std::string pattern = (fs::temp_directory_path() / "dwrx-scn.XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern;
  }
  // The overload with an error code does not report a failed removal by an exception, which a
  // destructor must not let out.
  ~Files() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The stream closes at the end of its statement, so the text is on disk when the path is
  // returned.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

// Reduces lines to "verb word" and leaves out the arguments, so "send draw seat=1" becomes "send
// draw".
std::vector<std::string> verbs(const std::vector<scn::Line>& lines) {
  std::vector<std::string> out;
  for (const scn::Line& l : lines) out.push_back(l.verb + (l.word.empty() ? "" : " " + l.word));
  return out;
}

TEST(ScenarioFile, IncludesAndNestedRepeatsAreSpeltOut) {
  Files f;
  f.write("block.inc", "send draw seat=1\n");
  std::string path = f.write("a.scn",
                             "note start\n"
                             "# a comment\n"
                             "repeat 2\n"
                             "  include block.inc\n"
                             "  repeat 2\n"
                             "    flush\n"
                             "  end\n"
                             "end\n"
                             "repeat 0\n"
                             "  close\n"
                             "end\n");
  std::vector<scn::Line> lines = scn::LoadScenario(path);
  // The outer repeat gives two rounds of one included line and two flushes; `repeat 0` drops its
  // body, so no close appears.
  EXPECT_EQ(verbs(lines), (std::vector<std::string>{"note start", "send draw", "flush", "flush", "send draw", "flush", "flush"}));
  // An included line keeps its own file and number, not those of the include line.
  EXPECT_EQ(lines[1].file, (f.dir / "block.inc").string());
  EXPECT_EQ(lines[1].number, 1);
}

TEST(ScenarioFile, QuotedValuesKeepTheirTextAndEscapes) {
  // A raw literal, so the reader itself sees \x41 and \" and has to decode them. The = inside the
  // quotes must not start another argument.
  scn::Line l = scn::ParseLine(R"(check chat~"a=b \x41\"c" ticker0=x)", "f", 3);
  ASSERT_EQ(l.args.size(), 2u);
  EXPECT_EQ(l.args[0].key, "chat");
  EXPECT_EQ(l.args[0].op, '~');
  EXPECT_EQ(l.args[0].value, "a=b A\"c");
  EXPECT_TRUE(l.args[0].quoted);
  EXPECT_FALSE(l.args[1].quoted);
}

TEST(ScenarioFile, FaultsNameTheFileAndLine) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"repeat 2\nflush\n", "bad.scn:1: repeat without end"},
      {"flush\nend\n", "bad.scn:2: end without repeat"},
      {"repeat x\nend\n", "bad.scn:1: repeat takes a count"},
      {"note \"open\n", "bad.scn:1: unterminated quote"},
      {"send draw seat=1 extra\n", "bad.scn:1: word after the arguments"},
      {"include missing.inc\n", "cannot read"},
  };
  for (const Case& c : cases) {
    Files f;
    std::string path = f.write("bad.scn", c.text);
    try {
      scn::LoadScenario(path);
      ADD_FAILURE() << "no fault for " << c.text;
    } catch (const scn::ScenarioError& e) {
      // Searches within the message, since the temporary folder's path may stand before the file
      // name.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ScenarioFile, TheHarnessRefusesTheDirectivesOfTheServerOnlyBeforePlaying) {
  Files f;
  for (std::string text : {"refuse\n", "expect-no-connect 1s\n", "sleepy 1s\n"}) {
    scn::Harness h("x.scn", scn::LoadScenario(f.write("x.scn", "accept\n" + text)));
    EXPECT_FALSE(h.run());
    ASSERT_EQ(h.failures.size(), 1u);
    std::string why = h.failures[0];
    EXPECT_NE(why.find(":2: "), std::string::npos) << why;
    EXPECT_NE(why.find(text == "sleepy 1s\n" ? "unknown directive" : "only by table-server"), std::string::npos) << why;
    EXPECT_TRUE(h.record.empty());  // nothing was played
  }
}

}  // namespace
