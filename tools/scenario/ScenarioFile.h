#pragma once
// Scenario files (tests/scenarios/README.md): one directive a line, "#" starts a comment,
// arguments key=value with quoted strings; "include FILE" pulls another file in at load time,
// and "repeat N" ... "end" repeats the lines between N times. Read here once for both players
// of a scenario, the in-process harness and table-server.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace scn {

struct Arg {
  std::string key;
  char op = '=';      // '=' or '~' (contains)
  std::string value;  // quotes removed, escapes decoded when quoted
  bool quoted = false;
};

struct Line {
  std::string file;
  int number = 0;
  std::string text;  // the line as written, for messages
  std::string verb;                // accept, send, expect, ...
  std::string word;                // the second word: the macro or pattern, a duration
  std::vector<std::string> words;  // every word before the first argument
  std::vector<Arg> args;

  const Arg* find(const std::string& key) const;
  std::string where() const { return file + ":" + std::to_string(number); }
};

// A fault in the scenario itself: unknown directive, bad value, missing argument.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Line ParseLine(const std::string& text, const std::string& file, int number);
// The lines of a file with its includes read in and its repeats spelt out.
std::vector<Line> LoadScenario(const std::string& path);

// Every directive of the format. A player that does not play some of them (`notPlayed`) names
// itself in `player`; a line with such a directive, or with one the format does not know, is a
// ScenarioError before anything is played.
const std::set<std::string>& Directives();
void CheckDirectives(const std::vector<Line>& lines, const std::set<std::string>& notPlayed, const std::string& player);

}  // namespace scn
