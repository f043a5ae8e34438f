#include "HallCommandLine.h"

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

}  // namespace

std::string BuildCommandLine(const TableLaunch& t) { return build(t, t.credential, t.proxyPassword); }

std::string MaskedCommandLine(const TableLaunch& t) {
  return build(t, t.credential.empty() ? "" : "***", t.proxyPassword.empty() ? "" : "***");
}

std::string TableCaptionOf(const TableLaunch& t) {
  if (t.hallTitle.empty() || !t.watchUserId.empty()) return "dwrx";
  return t.tableCaption.empty() ? "dwrx" : t.tableCaption;
}

}  // namespace hall
