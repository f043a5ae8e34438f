#pragma once
// Scenario files: one directive a line, "#" starts a comment, arguments key=value with quoted
// strings; "include FILE" pulls another file in at load time, and "repeat N" ... "end" repeats
// the lines between N times.
#include <stdexcept>
#include <string>
#include <vector>

namespace ts {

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
std::vector<Line> LoadScenario(const std::string& path);

}  // namespace ts
