#pragma once
// The hall's window messages and how they cross on X11: a ClientMessage of type
// PELMORA_TABLE_MSG, format 32, the message number in the first long. The client's restore and
// minimise requests come the same way as WM_SYSCOMMAND with SC_RESTORE or SC_MINIMIZE in the
// second long.
#include <cstdlib>
#include <optional>
#include <string>

namespace hall {

inline constexpr const char* kMessageType = "PELMORA_TABLE_MSG";
inline constexpr long kSysCommand = 0x0112, kScMinimize = 0xF020, kScRestore = 0xF120;

// Sent by the hall to the table.
inline constexpr long kState = 0x465, kLeave = 0x303, kIdle = 0x400, kConnect = 0x16;

// The name of a message the table posts to the hall.
inline std::string ClientMessageName(long n) {
  switch (n) {
    case 0x465: return "TableMsgState";
    case 0x400: return "TableMsgIdle";
    case 0x466: return "TableMsgConnecting";
    case 0x303: return "TableMsgLoggedIn";
    case 0x16: return "TableMsgWaiting";
    case 0x467: return "TableMsgHandStart";
    default: return "unknown";
  }
}

inline std::string HallMessageName(long n) {
  switch (n) {
    case kState: return "TableMsgState";
    case kLeave: return "TableMsgLeave";
    case kIdle: return "TableMsgIdle";
    case kConnect: return "TableMsgConnect";
    default: return "message";
  }
}

// "state", "leave", "idle", "connect" or a number (decimal or 0x hex).
inline std::optional<long> HallMessageNumber(const std::string& s) {
  if (s == "state") return kState;
  if (s == "leave") return kLeave;
  if (s == "idle") return kIdle;
  if (s == "connect") return kConnect;
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (*end) return std::nullopt;
  return v;
}

}  // namespace hall
