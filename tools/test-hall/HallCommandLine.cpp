/*
 * Turns a TableLaunch into the "$"-separated line for the client, a masked copy for the log, and
 * the expected window caption. A non-empty rawLine overrides the other fields in all three.
 * Otherwise one builder makes both lines, so their layouts cannot drift apart.
 */
#include "HallCommandLine.h"

#include <cstdlib>
#include <vector>

namespace hall {

namespace {

std::string build(const TableLaunch& t, const std::string& credential, const std::string& password) {
  auto f = [](const std::string& s) { return s + "$"; };
  std::string line = f(t.account) + f(credential) + f(t.serverHost) + f(std::to_string(t.serverPort)) + f(t.location);
  if (!t.watchUserId.empty()) return line + t.watchUserId;
  bool proxy = !t.proxyHost.empty();
  bool custom = !t.hallTitle.empty();
  line += f(proxy ? "5" : "0");
  line += f(t.proxyHost) + f(proxy ? std::to_string(t.proxyPort) : "0");
  line += f(t.proxyUser) + f(password);
  line += f(custom ? "1" : "0") + f(t.hallTitle) + f(custom ? TableCaptionOf(t) : "");
  line += f("0") + f("0");  // the item plug-in stays off
  return line;
}

// The fields of a line, each ended by "$"; what follows the last "$" is the last element.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t start = 0, at;
  while ((at = line.find('$', start)) != std::string::npos) {
    f.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  // A player line ends in "$", so this adds an empty element; maskRaw needs it to restore the
  // final "$".
  f.push_back(line.substr(start));
  return f;
}

std::string maskRaw(const std::string& line) {
  std::vector<std::string> f = fields(line);
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    // Zero-based 1 and 9 are the credential and proxy password. An empty one stays empty, showing
    // in the log that none was given.
    bool secret = (i == 1 || i == 9) && i + 1 < f.size() && !f[i].empty();
    out += secret ? "***" : f[i];
    if (i + 1 < f.size()) out += "$";
  }
  return out;
}

}  // namespace

std::string BuildCommandLine(const TableLaunch& t) {
  if (!t.rawLine.empty()) return t.rawLine;
  return build(t, t.credential, t.proxyPassword);
}

std::string MaskedCommandLine(const TableLaunch& t) {
  if (!t.rawLine.empty()) return maskRaw(t.rawLine);
  return build(t, t.credential.empty() ? "" : "***", t.proxyPassword.empty() ? "" : "***");
}

std::string TableCaptionOf(const TableLaunch& t) {
  if (!t.rawLine.empty()) {
    // A custom hall (field 11 = 1) names the caption in field 13; an onlooker line has no
    // final "$".
    std::vector<std::string> f = fields(t.rawLine);
    bool player = !t.rawLine.empty() && t.rawLine.back() == '$';
    // Indexes count from zero: f[10] is the custom flag, f[12] the caption.
    if (player && f.size() > 13 && std::atoi(f[10].c_str()) == 1) return f[12];
    return "dwrx";
  }
  if (t.hallTitle.empty() || !t.watchUserId.empty()) return "dwrx";
  return t.tableCaption.empty() ? "dwrx" : t.tableCaption;
}

}  // namespace hall
