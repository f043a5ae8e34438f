#include "wire/Connection.h"

#include <charconv>

#include "state/Client.h"
#include "wire/Codec.h"
#include "wire/HallMessages.h"

namespace {

// Time limits of the proxy: its connection (shorter within a reconnection, whose attempts
// come 3 s apart) and each of its replies.
constexpr std::int64_t kProxyConnectLimitMicros = 10'000'000;
constexpr std::int64_t kProxyRedialConnectLimitMicros = 2'500'000;
constexpr std::int64_t kProxyStepLimitMicros = 5'000'000;

rt::Socket* socketOf(Client& c) { return c.main().Winsock1.get(); }

void send(Client& c, const std::string& bytes) {
  if (rt::Socket* s = socketOf(c)) s->SendData(bytes);
}

// The four numbers of a dotted IPv4 address; false for anything else.
bool parseIPv4(const std::string& host, std::uint8_t out[4]) {
  const char* p = host.data();
  const char* end = p + host.size();
  for (int i = 0; i < 4; ++i) {
    unsigned v = 256;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc{} || next == p || v > 255 || next - p > 3) return false;
    out[i] = static_cast<std::uint8_t>(v);
    p = next;
    if (i < 3) {
      if (p == end || *p != '.') return false;
      ++p;
    }
  }
  return p == end;
}

// The message of a proxy step that failed or ran out of time.
const char* stepMessage(std::uint8_t state) {
  if (state == 4) return "代理服务器用户验证失败！";
  if (state == 6) return "通过代理连接主站失败！";
  return "请求代理失败！";
}

// A failed proxy step closes the socket. Within a reconnection it is one failed attempt, and
// the reconnection shows its one message if it gives up; otherwise the step's message is shown
// once and, since the hall's connect came to nothing, the hall is restored and told that the
// table is idle again, ready for its next connect.
void proxyFailure(Client& c, const char* message) {
  LinkState& l = c.link;
  l.ProxyState = 0;
  ++l.ProxyStepSerial;
  if (rt::Socket* s = socketOf(c)) s->Close();
  c.hooks.ProxyExchangeFailed(message);
}

// The reply of the step just sent must come within its limit.
void armStepLimit(Client& c) {
  LinkState& l = c.link;
  std::int32_t serial = ++l.ProxyStepSerial;
  std::uint8_t state = l.ProxyState;
  c.rt.loop.post(
      [&c, serial, state] {
        if (c.link.ProxyStepSerial == serial && c.link.ProxyState == state) proxyFailure(c, stepMessage(state));
      },
      kProxyStepLimitMicros);
}

// The bytes the receive ring can take: one place stays free, since a write position reaching
// the read position would read as an empty ring.
std::size_t recvRingRoom(const LinkState& l) {
  return static_cast<std::size_t>(kRingSize - 1 - l.RecvRing.count());
}

// Bytes of the game stream into the receive ring; the caller hands no more than it has room
// for. The receive step waits its two passes from the arrival that gives it work; later
// arrivals do not set it back, so a steady stream does not starve it.
void appendToRecvRing(Client& c, const std::uint8_t* bytes, std::size_t n) {
  LinkState& l = c.link;
  bool hadWork = l.RecvRing.count() >= kPacketSize;
  for (std::size_t i = 0; i < n; ++i) {
    l.RecvRing.push(bytes[i]);
  }
  l.DataArrived = true;
  if (!hadWork) l.RecvTicks = 0;
}

// The length of a CONNECT reply by its address type; 0 while that is not known yet, -1 for an
// address type that does not exist.
int connectReplyLength(const LinkState& l) {
  if (l.ProxyReplyPos < 4) return 0;
  switch (l.ProxyReplyBuffer[3]) {
    case 1: return 10;
    case 4: return 22;
    case 3: return l.ProxyReplyPos < 5 ? 0 : 7 + l.ProxyReplyBuffer[4];
    default: return -1;
  }
}

void proxySuccess(Client& c) {
  LinkState& l = c.link;
  l.DirectStream = -1;
  PostToHall(c, TableMsgLoggedIn);
  c.main().Sysmsg(0).Clear();
  c.main().Sysmsg(0).AddItem("连接代理服务器成功！");
  send(c, std::string(l.LoginPacket.begin(), l.LoginPacket.end()));
  StartMainTick(c);
}

}  // namespace

void StartMainTick(Client& c) { c.main().TimerBong.setEnabled(true); c.link.TickStopRequested = false; }

void StopMainTick(Client& c) { c.main().TimerBong.setEnabled(false); c.link.TickStopRequested = true; }

void ConnectDirect(Client& c) {
  rt::Socket* s = socketOf(c);
  if (!s) return;
  s->RemoteHost = c.link.ServerHost;
  s->RemotePort = c.link.ServerPort;
  if (s->State() != rt::sock::Closed) s->Close();
  s->Connect();
  StartMainTick(c);
  c.link.LoginPending = true;
  c.link.ConnectTicks = 0;
}

void ResetProxyReply(Client& c) { c.link.ProxyReplyPos = 0; }

void ConnectViaProxy(Client& c) {
  LinkState& l = c.link;
  ResetRings(c);
  l.ProxyInUse = -1;
  l.DirectStream = 0;
  rt::Socket* s = socketOf(c);
  if (!s) return;
  if (s->State() != rt::sock::Closed) s->Close();
  s->RemoteHost = l.ProxyHost;
  s->RemotePort = l.ProxyPort;
  s->Connect();
  // The wait for the proxy ends when it answers, fails, or does not answer within the limit;
  // a proxy that cannot be reached gets the greeting step's message. The hall's messages run
  // meanwhile: one that stops the connection leaves nothing more to do here.
  std::int32_t serial = ++l.ProxyStepSerial;
  std::int64_t limit = Reconnecting(c) ? kProxyRedialConnectLimitMicros : kProxyConnectLimitMicros;
  std::int64_t start = c.rt.loop.nowMicros();
  while (s->State() == rt::sock::Connecting && c.rt.loop.nowMicros() - start < limit) c.rt.loop.pump();
  if (l.ProxyStepSerial != serial) {
    s->Close();
    return;
  }
  if (s->State() != rt::sock::Connected) {
    proxyFailure(c, "请求代理失败！");
    return;
  }
  l.Connected = -1;
  l.ProxyState = 1;
  SendProxyRequest(c);
  l.LinkWatchOn = true;
  l.LinkWatchTicks = 0;
}

void SendProxyRequest(Client& c) {
  LinkState& l = c.link;
  std::string msg;
  switch (l.ProxyState) {
    case 1:
      msg = std::string("\x05\x02\x00\x02", 4);
      l.ProxyState = 2;
      break;
    case 3:
      msg.push_back('\x01');
      msg.push_back(static_cast<char>(l.ProxyUserLen));
      msg += l.ProxyUser;
      msg.push_back(static_cast<char>(l.ProxyPasswordLen));
      msg += l.ProxyPassword;
      l.ProxyState = 4;
      break;
    case 5: {
      std::uint8_t ip[4];
      // A server address that is no dotted IPv4 address cannot be asked for.
      if (!parseIPv4(l.ServerHost, ip)) {
        proxyFailure(c, "通过代理连接主站失败！");
        return;
      }
      msg = std::string("\x05\x01\x00\x01", 4);
      for (std::uint8_t b : ip) msg.push_back(static_cast<char>(b));
      msg.push_back(static_cast<char>(l.ServerPort / 256));
      msg.push_back(static_cast<char>(l.ServerPort % 256));
      l.ProxyState = 6;
      break;
    }
    default:
      return;
  }
  ResetProxyReply(c);
  send(c, msg);
  armStepLimit(c);
}

void HandleProxyReply(Client& c) {
  LinkState& l = c.link;
  // A reply is judged once its first two bytes are in.
  if (l.ProxyReplyPos < 2) return;
  std::uint8_t b0 = l.ProxyReplyBuffer[0], b1 = l.ProxyReplyBuffer[1];
  switch (l.ProxyState) {
    case 2:
      if (b0 == 5 && (b1 == 0 || b1 == 2)) {
        l.ProxyState = b1 == 0 ? 5 : 3;
        SendProxyRequest(c);
      } else {
        proxyFailure(c, stepMessage(l.ProxyState));
      }
      return;
    case 4:
      if (b0 == 1 && b1 == 0) {
        l.ProxyState = 5;
        SendProxyRequest(c);
      } else {
        proxyFailure(c, stepMessage(l.ProxyState));
      }
      return;
    case 6: {
      int length = b0 == 5 && b1 == 0 ? connectReplyLength(l) : -1;
      if (length < 0) {
        proxyFailure(c, stepMessage(l.ProxyState));
        return;
      }
      // The whole reply is taken before the game stream begins, so no part of it reaches the
      // receive ring, however it was split; bytes after it are the server's.
      if (length == 0 || l.ProxyReplyPos < length) return;
      l.ProxyState = 0;
      std::int32_t end = l.ProxyReplyPos;
      proxySuccess(c);
      if (end > length) appendToRecvRing(c, &l.ProxyReplyBuffer[static_cast<std::size_t>(length)], static_cast<std::size_t>(end - length));
      return;
    }
    default:
      return;
  }
}

void TakeReceivedBytes(Client& c) {
  rt::Socket* s = socketOf(c);
  if (!s || !IsSet(c.link.DirectStream)) return;
  std::size_t room = recvRingRoom(c.link);
  if (room == 0 || s->BytesReceived() == 0) return;
  std::string bytes = s->GetData(room);
  appendToRecvRing(c, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void ProxyConnectionClosed(Client& c) {
  LinkState& l = c.link;
  if (!IsSet(l.DirectStream) && (l.ProxyState == 2 || l.ProxyState == 4 || l.ProxyState == 6))
    proxyFailure(c, stepMessage(l.ProxyState));
}

void Winsock1_DataArrival(Client& c, int) {
  rt::Socket* s = socketOf(c);
  if (!s) return;
  LinkState& l = c.link;
  if (IsSet(l.DirectStream)) {
    TakeReceivedBytes(c);
    return;
  }
  // The reply buffer takes what it has room for; the rest waits in the socket. No reply of the
  // exchange comes near its size (a CONNECT reply is at most 262 bytes, and the server says
  // nothing before the login that follows it), so a reply that fills it is a bad reply of the
  // step waiting for it: the step fails as with any other bad reply.
  std::string bytes = s->GetData(static_cast<std::size_t>(kProxyReplySize - l.ProxyReplyPos));
  for (char ch : bytes) l.ProxyReplyBuffer[static_cast<std::size_t>(l.ProxyReplyPos++)] = static_cast<std::uint8_t>(ch);
  if (l.ProxyReplyPos == kProxyReplySize) {
    if (l.ProxyState == 2 || l.ProxyState == 4 || l.ProxyState == 6) {
      proxyFailure(c, stepMessage(l.ProxyState));
    } else {
      ResetProxyReply(c);  // bytes no step asked for
    }
    return;
  }
  HandleProxyReply(c);
}

void StopLinkActivity(Client& c) {
  LinkState& l = c.link;
  l.SendPending = l.DataArrived = l.LoginPending = false;
  c.table.BlinkOn = 0;
  l.LinkWatchOn = false;
  c.win.TurnCountdownOn = 0;
  c.win.ReadyCountdownOn = false;
  l.LinkWatchTicks = 0;
  c.table.BubbleShown = 0;
}

bool Reconnecting(const Client& c) {
  ReconnectPhase p = c.link.Reconnect;
  return p == ReconnectPhase::WaitingToRedial || p == ReconnectPhase::DialingDirect || p == ReconnectPhase::DialingProxy;
}
