#pragma once
// The command line the hall hands the table client: fifteen fields each ended by "$" for a
// player, or five fields and the watched user id (no final "$") for an onlooker.
#include <string>

namespace hall {

struct TableLaunch {
  std::string account = "alice";
  std::string credential = "secret";
  std::string serverHost = "127.0.0.1";
  int serverPort = 6000;
  std::string location = "Test";
  // Empty proxy host: a direct connection (mode 0); else SOCKS5 (mode 5).
  std::string proxyHost;
  int proxyPort = 0;
  std::string proxyUser;
  std::string proxyPassword;
  // A hall title other than the default one is passed with the custom-hall flag, together with
  // the table window's caption.
  std::string hallTitle;
  std::string tableCaption;
  // Non-empty: the onlooker form, watching this user id.
  std::string watchUserId;
  // Non-empty: this line as it stands, in place of the one built from the fields above.
  std::string rawLine;
};

std::string BuildCommandLine(const TableLaunch& t);
// The same line with the credential and the proxy password replaced by "***", for the log.
std::string MaskedCommandLine(const TableLaunch& t);
// The caption the client's main window takes for this launch.
std::string TableCaptionOf(const TableLaunch& t);

}  // namespace hall
