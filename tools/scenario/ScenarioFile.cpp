/*
 * Reads scenario files into a flat list of directives. Each text line is split into tokens, then
 * into words and arguments; loadLines puts the lines of an included file in place of the include,
 * and expandRepeats afterwards unrolls the blocks. Every Line keeps its own file and number
 * through this copying, so an error found later still names the place where it was written. Faults
 * are reported by throwing ScenarioError.
 */
#include "scenario/ScenarioFile.h"

#include <cstdlib>
#include <fstream>

namespace scn {

namespace {

// Once quotes and escapes are removed, an "=" from inside a string looks like any other. keyEnd
// preserves the boundary that ParseLine needs to tell them apart.
struct Token {
  std::string text;
  bool quoted = false;                      // the value part was quoted
  std::size_t keyEnd = std::string::npos;  // where the first quote began: no key after it
};

[[noreturn]] void fail(const std::string& file, int number, const std::string& why) {
  throw ScenarioError(file + ":" + std::to_string(number) + ": " + why);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits at blanks outside quotes and stops at a "#" outside quotes. Inside quotes \" \\ \n
// and \xNN are decoded.
std::vector<Token> tokens(const std::string& s, const std::string& file, int number) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    // A "#" is looked for only where a token begins, so a#b stays one token.
    if (i >= s.size() || s[i] == '#') break;
    Token t;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') {
      if (s[i] == '"') {
        // Only the first quote counts; later ones in the same token leave keyEnd alone.
        if (!t.quoted) t.keyEnd = t.text.size();
        t.quoted = true;
        ++i;
        while (i < s.size() && s[i] != '"') {
          if (s[i] == '\\' && i + 1 < s.size()) {
            char e = s[i + 1];
            // Without two hex digits after it, \x is treated like any other escape and yields a
            // plain "x".
            if (e == 'x' && i + 3 < s.size() && hexDigit(s[i + 2]) >= 0 && hexDigit(s[i + 3]) >= 0) {
              t.text.push_back(static_cast<char>(hexDigit(s[i + 2]) * 16 + hexDigit(s[i + 3])));
              i += 4;
              continue;
            }
            t.text.push_back(e == 'n' ? '\n' : e);
            i += 2;
            continue;
          }
          t.text.push_back(s[i++]);
        }
        if (i >= s.size()) fail(file, number, "unterminated quote");
        ++i;
        // The closing quote does not end the token: "a b"c is the single token a bc.
        continue;
      }
      t.text.push_back(s[i++]);
    }
    out.push_back(t);
  }
  return out;
}

// Returns the raw remainder after the given number of words, with inner spacing, quotes and "#"
// untouched: for "note a  b" and 1 it is "a  b".
std::string rest(const std::string& text, std::size_t afterWords) {
  std::size_t i = 0;
  for (std::size_t w = 0; w < afterWords; ++w) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
  }
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string r = text.substr(i);
  while (!r.empty() && (r.back() == '\r' || r.back() == ' ')) r.pop_back();
  return r;
}

}  // namespace

// With a repeated key the first one wins. The pointer is into args and lasts only as long as that
// vector is left unchanged.
const Arg* Line::find(const std::string& key) const {
  for (const Arg& a : args)
    if (a.key == key) return &a;
  return nullptr;
}

Line ParseLine(const std::string& text, const std::string& file, int number) {
  Line l;
  l.file = file;
  l.number = number;
  l.text = text;
  while (!l.text.empty() && (l.text.back() == '\r' || l.text.back() == ' ')) l.text.pop_back();
  std::vector<Token> t = tokens(text, file, number);
  // A blank or comment line comes back with an empty verb, which loadLines uses to drop it.
  if (t.empty()) return l;
  for (const Token& tok : t) {
    // The key ends at the first "=" or "~" before any quote: key="value", text~"part".
    std::size_t eq = std::string::npos;
    // In text~"a=b" the scan stops at "~", and in "a=b" it finds no key at all because keyEnd is
    // 0.
    for (std::size_t i = 0; i < tok.text.size() && i < tok.keyEnd; ++i) {
      if (tok.text[i] == '=' || tok.text[i] == '~') {
        eq = i;
        break;
      }
    }
    if (l.words.empty() && eq != std::string::npos) fail(file, number, "no directive");
    if (eq == std::string::npos || eq == 0) {
      // For let and note such trailing words are accepted but not stored in words; they remain
      // available in l.text.
      if (!l.args.empty() && l.words.front() != "let" && l.words.front() != "note")
        fail(file, number, "word after the arguments: " + tok.text);
      if (l.args.empty()) l.words.push_back(tok.text);
      continue;
    }
    Arg a;
    a.key = tok.text.substr(0, eq);
    a.op = tok.text[eq];
    a.value = tok.text.substr(eq + 1);
    a.quoted = tok.quoted;
    l.args.push_back(a);
  }
  if (l.words.empty()) fail(file, number, "no directive");
  l.verb = l.words[0];
  if (l.words.size() > 1) l.word = l.words[1];
  // These two take the rest of the line as written. It has still passed through tokens(), so an
  // unclosed quote in a note is an error.
  if (l.verb == "note" || l.verb == "include") l.word = rest(l.text, 1);
  return l;
}

namespace {

std::vector<Line> loadLines(const std::string& path);

// "repeat N" ... "end": the lines between, N times over (blocks may nest). `opened` is the
// "repeat" line of the block being read, which must close with its "end".
std::vector<Line> expandRepeats(const std::vector<Line>& in, std::size_t& at, const Line* opened) {
  std::vector<Line> out;
  while (at < in.size()) {
    // `at` is shared with the nested calls, so after an inner block returns, reading goes on
    // behind that block's "end".
    const Line& l = in[at++];
    if (l.verb == "end") {
      if (!opened) throw ScenarioError(l.where() + ": end without repeat");
      return out;
    }
    if (l.verb != "repeat") {
      out.push_back(l);
      continue;
    }
    char* stop = nullptr;
    long n = std::strtol(l.word.c_str(), &stop, 10);
    // The stop check rejects counts like "3x". The limit holds for each block on its own; nested
    // counts multiply.
    if (l.word.empty() || *stop != '\0' || n < 0 || n > 100000 || !l.args.empty())
      throw ScenarioError(l.where() + ": repeat takes a count from 0 to 100000");
    // The body is read even when the count is 0, since that is what moves `at` past its "end". A
    // block of 2 holding one line and a block of 3 with one line yields 2 * (1 + 3) = 8 lines.
    std::vector<Line> body = expandRepeats(in, at, &l);
    for (long k = 0; k < n; ++k) out.insert(out.end(), body.begin(), body.end());
  }
  if (opened) throw ScenarioError(opened->where() + ": repeat without end");
  return out;
}

std::vector<Line> loadLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ScenarioError("cannot read " + path);
  std::string dir;
  std::size_t slash = path.rfind('/');
  // Relative includes are resolved against the directory of the including file, not the working
  // directory.
  if (slash != std::string::npos) dir = path.substr(0, slash + 1);
  std::vector<Line> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    Line l = ParseLine(text, path, number);
    if (l.verb.empty()) continue;
    if (l.verb == "include") {
      std::string name = l.word;
      // The word is raw text here, so its quotes have to be taken off by hand; escapes stay
      // undecoded.
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
      std::vector<Line> inner = loadLines(!name.empty() && name[0] == '/' ? name : dir + name);
      lines.insert(lines.end(), inner.begin(), inner.end());
      continue;
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace

std::vector<Line> LoadScenario(const std::string& path) {
  std::size_t at = 0;
  // Includes are resolved before repeats, so a block may hold an include or even end in another
  // file.
  return expandRepeats(loadLines(path), at, nullptr);
}

const std::set<std::string>& Directives() {
  // repeat, end and include are absent because LoadScenario has already consumed them.
  static const std::set<std::string> kDirectives = {
      "set",    "let",    "start", "accept", "close",        "refuse",       "send",         "flush",
      "sleep",  "expect", "note",  "check",  "expect-quiet", "expect-close", "expect-no-connect"};
  return kDirectives;
}

void CheckDirectives(const std::vector<Line>& lines, const std::set<std::string>& notPlayed, const std::string& player) {
  for (const Line& l : lines) {
    if (!Directives().count(l.verb)) throw ScenarioError(l.where() + ": unknown directive \"" + l.verb + "\"");
    if (notPlayed.count(l.verb))
      throw ScenarioError(l.where() + ": the directive \"" + l.verb + "\" is not played by " + player);
  }
}

}  // namespace scn
