/*
 * Checks the path from the socket to the receive ring and the SOCKS5 exchange that comes before it
 * when a proxy is used. ConnectViaProxy sends the greeting; replies then lead to the password step
 * if the proxy asks for it, to the CONNECT request and finally to the login packet, after which
 * arriving bytes count as game stream. A bad, oversized or missing reply ends the exchange with
 * the message of its step and a closed socket. During a reconnection such failures are only
 * counted, and one message comes at the end.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "wire/Codec.h"
#include "window/HallWindow.h"

using namespace linktest;

namespace {

// Built byte by byte because the messages contain zeros, at which a string made from a literal
// would stop.
std::string Bytes(std::initializer_list<int> bs) {
  std::string s;
  for (int b : bs) s.push_back(static_cast<char>(b));
  return s;
}

// A client set for the proxy, its login packet marked, the proxy reachable.
struct ProxyTable : Table {
  ProxyTable(const std::string& user = "us", const std::string& password = "pwd") {
    LinkState& l = c.link;
    l.ConnectMode = 5;
    l.ProxyHost = "10.9.9.9";
    l.ProxyPort = 1080;
    l.ProxyUser = user;
    l.ProxyPassword = password;
    // SOCKS5 sends each length in a single byte, so names and passwords here must stay within 255
    // characters.
    l.ProxyUserLen = static_cast<std::uint8_t>(user.size());
    l.ProxyPasswordLen = static_cast<std::uint8_t>(password.size());
    l.LoginPacket[3] = 18;
    l.LoginPacket[16] = 'x';
    // The network has to accept before ConnectViaProxy is called; otherwise the connection attempt
    // runs into its time limit.
    t.v.network.autoAccept = true;
  }
  // The far end answers; each piece is one data event.
  void proxySays(std::initializer_list<std::string> pieces) {
    for (const std::string& p : pieces) {
      sock->deliver(p);
      // Running the loop after each piece keeps the pieces apart; delivered together they could
      // arrive as one event.
      loop().runForMs(1);
    }
  }
  std::string login() const { return AsBytes(c.link.LoginPacket); }
};

// Version 5, then two methods on offer: 0 for no authentication and 2 for user and password.
const std::string kGreeting = Bytes({5, 2, 0, 2});
// Each text is preceded by its length: 2 for us, 3 for pwd.
const std::string kAuth = Bytes({1, 2, 'u', 's', 3, 'p', 'w', 'd'});
// Address type 1 means four IPv4 bytes; the port follows high byte first, 0x1770 = 6000.
const std::string kConnect = Bytes({5, 1, 0, 1, 10, 1, 2, 3, 0x17, 0x70});
// Ten bytes, of which the second is the result: 0 means the connection stands.
const std::string kConnectReply = Bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});

TEST(DataArrival, FiveBytesGoToTheReceiveRingInOrder) {
  Table tb;
  tb.connectDirect();
  tb.sock->deliver(Bytes({1, 2, 3, 4, 5}));
  tb.loop().runForMs(1);
  // Bytes are stored as they come; a whole packet is not needed.
  EXPECT_EQ(tb.c.link.RecvRing.write, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tb.c.link.RecvRing.bytes[static_cast<std::size_t>(i)], i + 1);
  EXPECT_TRUE(tb.c.link.DataArrived);
  EXPECT_EQ(tb.c.link.RecvTicks, 0);
}

TEST(DataArrival, AFullRingLeavesTheRestInTheSocketAndEndsNothing) {
  Table tb;
  tb.connectDirect();
  tb.sock->deliver(std::string(kRingSize - 1, 'a') + "bcd");
  tb.loop().runForMs(1);
  EXPECT_FALSE(tb.loop().ended);
  // One place stays free, because a completely full ring would have equal indices and look empty.
  EXPECT_EQ(tb.c.link.RecvRing.count(), kRingSize - 1);
  EXPECT_EQ(tb.sock->BytesReceived(), 3u) << "the bytes that do not fit wait in the socket";
  for (const auto& r : tb.t.v.hall.requests) EXPECT_NE(r.what, "restore");
}

// The server's item packets, numbered in bytes 20 and 21, as the plug-in receives them.
struct Stream : Table {
  // Shared with the client, so the test can read what was received.
  std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
  int sent = 0;
  Stream() {
    connectDirect();
    loggedIn();
    c.items.PropObject = plugin;
    c.items.PropState = 1;
  }
  Packet272 next() {
    // Counts before numbering, so the first packet is 1 and sent is also the total. Two bytes are
    // needed: the last packet, 3200, is 12 * 256 + 128.
    ++sent;
    return ServerPacket(44, 0, {}, {{20, sent / 256}, {21, sent % 256}});
  }
  // True when every packet sent so far reached the plug-in once, in order.
  bool allDispatched() const {
    // The sizes are compared first, so a lost or repeated packet shows even when the numbers so
    // far are right.
    if (plugin->received.size() != static_cast<std::size_t>(sent)) return false;
    for (std::size_t i = 0; i < plugin->received.size(); ++i)
      if (plugin->received[i][20] * 256 + plugin->received[i][21] != static_cast<int>(i + 1)) return false;
    return true;
  }
};

TEST(DataArrival, ASteadyStreamAndBurstsAreEachDispatchedOnceInOrder) {
  Stream s;
  // 200 packets at 20 a second: each arrival must not hold the receive step back.
  for (int i = 0; i < 200; ++i) {
    s.serverSends(s.next());
    s.loop().runForMs(50);
  }
  EXPECT_TRUE(s.loop().runUntil([&] { return s.allDispatched(); }, 5'000'000)) << s.plugin->received.size();
  // Three bursts of 1,000, each more than the ring holds.
  for (int burst = 0; burst < 3; ++burst) {
    std::vector<Packet272> ps;
    for (int i = 0; i < 1000; ++i) ps.push_back(s.next());
    // 1,000 packets are 272,000 bytes, almost eight times the ring. What does not fit waits in the
    // socket until decoding has made room, so order depends on the socket being read again later.
    s.serverSends(ps);
    s.loop().runForMs(1000);
  }
  EXPECT_TRUE(s.loop().runUntil([&] { return s.allDispatched(); }, 300'000'000)) << s.plugin->received.size();
  EXPECT_FALSE(s.loop().ended);
  // Nothing may be left behind once the plug-in has everything.
  EXPECT_EQ(s.sock->BytesReceived(), 0u);
}

TEST(Socks5, WithUserAndPasswordByteByByte) {
  ProxyTable tb;
  ConnectViaProxy(tb.c);
  ASSERT_EQ(tb.sock->connects.size(), 1u);
  EXPECT_EQ(tb.sock->connects[0].host, "10.9.9.9");
  EXPECT_EQ(tb.sock->connects[0].port, 1080);
  // Set as soon as the proxy is reached, before the exchange has succeeded, so it does not mean
  // that the login is out.
  EXPECT_EQ(tb.c.link.Connected, -1);
  EXPECT_TRUE(tb.c.link.LinkWatchOn);
  // takeSent also clears what it returns, so each check sees one step's bytes only.
  EXPECT_EQ(tb.sock->takeSent(), kGreeting);
  tb.proxySays({Bytes({5, 2})});
  EXPECT_EQ(tb.sock->takeSent(), kAuth);
  tb.proxySays({Bytes({1, 0})});
  EXPECT_EQ(tb.sock->takeSent(), kConnect);
  tb.proxySays({kConnectReply});
  EXPECT_EQ(tb.sock->takeSent(), tb.login());
  // From here on arriving bytes go to the ring instead of to the exchange.
  EXPECT_EQ(tb.c.link.DirectStream, -1);
  EXPECT_EQ(tb.c.link.RecvRing.write, 0);  // the rest of the reply is not game stream
  EXPECT_TRUE(tb.main().TimerBong.enabled());
  // Cleared once the login is sent, or the main tick could send it again.
  EXPECT_FALSE(tb.c.link.LoginPending);
  EXPECT_EQ(tb.t.v.hall.posted(), (std::vector<int>{TableMsgLoggedIn}));
  ASSERT_EQ(tb.main().Sysmsg(0).ListCount(), 1);
  EXPECT_EQ(tb.main().Sysmsg(0).List(0), "连接代理服务器成功！");
  // The main tick does not send the login a second time; game bytes now reach the ring.
  tb.loop().runForMs(500);
  EXPECT_TRUE(tb.sock->takeSent().empty());
  tb.sock->deliver(Bytes({9, 9}));
  tb.loop().runForMs(1);
  EXPECT_EQ(tb.c.link.RecvRing.write, 2);
}

TEST(Socks5, WithoutAuthenticationTheMethodReplySkipsToConnect) {
  ProxyTable tb;
  ConnectViaProxy(tb.c);
  tb.sock->takeSent();
  // Method 0 needs no password step, even though a user and password are set.
  tb.proxySays({Bytes({5, 0})});
  EXPECT_EQ(tb.sock->takeSent(), kConnect);
  tb.proxySays({kConnectReply});
  EXPECT_EQ(tb.sock->takeSent(), tb.login());
}

TEST(Socks5, RepliesInFragmentsAreJudgedWhole) {
  ProxyTable tb;
  ConnectViaProxy(tb.c);
  tb.sock->takeSent();
  tb.proxySays({Bytes({5})});
  EXPECT_TRUE(tb.sock->takeSent().empty());
  // Half a method reply leaves the exchange waiting for the rest in state 2.
  EXPECT_EQ(tb.c.link.ProxyState, 2);
  tb.proxySays({Bytes({2})});
  EXPECT_EQ(tb.sock->takeSent(), kAuth);
  tb.proxySays({Bytes({1}), Bytes({0})});
  EXPECT_EQ(tb.sock->takeSent(), kConnect);
  // The pieces add up to the ten bytes of the reply: 1 + 2 + 4 + 2 + 1. The login may go out only
  // after the last of them, or the tail would be taken for game data.
  std::initializer_list<std::string> pieces = {Bytes({5}), Bytes({0, 0}), Bytes({1, 0, 0, 0}), Bytes({0, 0}), Bytes({0})};
  tb.proxySays(pieces);
  EXPECT_EQ(tb.sock->takeSent(), tb.login());
  EXPECT_EQ(tb.c.link.RecvRing.write, 0);  // not one byte of the reply reached the game stream
  EXPECT_TRUE(tb.t.v.services.boxes.empty());
}

TEST(Socks5, TheConnectReplyAndGameBytesInOneEvent) {
  ProxyTable tb;
  ConnectViaProxy(tb.c);
  tb.proxySays({Bytes({5, 0})});
  tb.sock->takeSent();
  tb.proxySays({kConnectReply + Bytes({7, 8, 9})});
  EXPECT_EQ(tb.sock->takeSent(), tb.login());
  // Of the 13 bytes the first ten are the reply; the three behind them must be kept and start the
  // ring.
  EXPECT_EQ(tb.c.link.RecvRing.write, 3);
  EXPECT_EQ(tb.c.link.RecvRing.bytes[0], 7);
}

TEST(Socks5, APacketQueuedDuringTheExchangeGoesOutAfterTheLoginNotToTheProxy) {
  ProxyTable tb;
  // The tick has to run during the exchange, or the queued packet would stay back for lack of a
  // timer and the test would prove nothing.
  tb.main().TimerBong.setEnabled(true);
  ConnectViaProxy(tb.c);
  tb.proxySays({Bytes({5, 0})});
  CommandRecord keepAlive;
  keepAlive.Cmd = 24;
  SendCommand(tb.c, keepAlive);
  tb.loop().runForMs(200);
  // The queued command is held in the ring: the proxy would read its bytes as part of the
  // exchange.
  EXPECT_EQ(tb.sock->takeSent(), kGreeting + kConnect);
  tb.proxySays({kConnectReply});
  tb.loop().runForMs(200);
  std::string sent = tb.sock->takeSent();
  ASSERT_EQ(sent.size(), 2u * 272);
  EXPECT_EQ(sent.substr(0, 272), tb.login());
  EXPECT_EQ(sent[272 + 3], 24);
}

TEST(Socks5, EveryRefusedOrWrongReplyShowsItsStepsMessageAndCloses) {
  struct Case {
    std::vector<std::string> replies;
    std::string message;
  } cases[] = {
      {{Bytes({5, 0xFF})}, "请求代理失败！"},
      {{Bytes({4, 0})}, "请求代理失败！"},
      {{Bytes({5, 1})}, "请求代理失败！"},
      {{Bytes({5, 2}), Bytes({1, 1})}, "代理服务器用户验证失败！"},
      {{Bytes({5, 2}), Bytes({5, 0})}, "代理服务器用户验证失败！"},
      {{Bytes({5, 2}), Bytes({1, 0}), Bytes({5, 1, 0, 1, 0, 0, 0, 0, 0, 0})}, "通过代理连接主站失败！"},
      {{Bytes({5, 0}), Bytes({5, 5})}, "通过代理连接主站失败！"},
      {{Bytes({5, 0}), Bytes({4, 0})}, "通过代理连接主站失败！"},
  };
  for (const Case& k : cases) {
    ProxyTable tb;
    ConnectViaProxy(tb.c);
    // A reply is judged as soon as it is known to be bad: in the last two cases two of the ten
    // CONNECT bytes are enough, with no wait for the rest. Method 1 fails as well, since it was
    // not offered.
    for (const std::string& r : k.replies) tb.proxySays({r});
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u) << k.message;
    EXPECT_EQ(tb.t.v.services.boxes[0].text, k.message);
    EXPECT_EQ(tb.t.v.services.boxes[0].title, "");
    EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
    EXPECT_FALSE(tb.loop().ended);
    std::string sent = tb.sock->sentByConnection.empty() ? tb.sock->sent : tb.sock->sent;
    // The login must not reach a proxy that has refused.
    EXPECT_EQ(sent.find(tb.login()), std::string::npos);
  }
}

TEST(Socks5, AnUnreachableProxyOrAnAddressThatIsNoIPv4FailsWithoutHanging) {
  {
    ProxyTable tb;
    tb.t.v.network.autoAccept = false;
    std::int64_t start = tb.loop().nowMicros();
    ConnectViaProxy(tb.c);  // nobody answers
    // ConnectViaProxy itself waits for the connection, so the time is measured around the call and
    // the message is there when it returns.
    EXPECT_LE(tb.loop().nowMicros() - start, 31'000'000);
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u);
    EXPECT_EQ(tb.t.v.services.boxes[0].text, "请求代理失败！");
  }
  {
    ProxyTable tb;
    // The request carries four address bytes, so a host name cannot be sent. The greeting still
    // succeeds, and the failure therefore belongs to the CONNECT step.
    tb.c.link.ServerHost = "game.example.org";
    ConnectViaProxy(tb.c);
    tb.proxySays({Bytes({5, 0})});
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u);
    EXPECT_EQ(tb.t.v.services.boxes[0].text, "通过代理连接主站失败！");
    EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
  }
}

TEST(Socks5, AReplyThatFillsTheReplyBufferIsABadReplyOfItsStep) {
  // With the two reply bytes this makes 1,024, the size at which the buffer counts as full. The
  // CONNECT case gets there with 10 + 1,014.
  const std::string pad1022(1022, '\0');
  struct Case {
    std::vector<std::string> replies;  // the last one fills the buffer
    std::string message;
  } cases[] = {
      {{Bytes({5, 0}) + pad1022}, "请求代理失败！"},
      {{Bytes({5}), Bytes({0}) + std::string(1022 + 500, '\0')}, "请求代理失败！"},  // over two events
      {{Bytes({5, 2}), Bytes({1, 0}) + pad1022}, "代理服务器用户验证失败！"},
      {{Bytes({5, 0}), kConnectReply + std::string(1014, '\0')}, "通过代理连接主站失败！"},
  };
  for (const Case& k : cases) {
    ProxyTable tb;
    ConnectViaProxy(tb.c);
    for (const std::string& r : k.replies) tb.proxySays({r});
    EXPECT_FALSE(tb.loop().ended) << k.message;
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u) << k.message;
    EXPECT_EQ(tb.t.v.services.boxes[0].text, k.message);
    EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
    EXPECT_EQ(tb.sock->sent.find(tb.login()), std::string::npos) << k.message;
    // Even a good CONNECT reply with surplus behind it passes nothing on when the buffer is full.
    EXPECT_EQ(tb.c.link.RecvRing.write, 0) << k.message;
  }
  // One byte less is a greeting reply like any other: the CONNECT request follows it.
  ProxyTable tb;
  ConnectViaProxy(tb.c);
  tb.sock->takeSent();
  // 2 + 1,021 = 1,023 bytes: judged by the first two, with the surplus ignored.
  tb.proxySays({Bytes({5, 0}) + std::string(1021, '\0')});
  EXPECT_TRUE(tb.t.v.services.boxes.empty());
  EXPECT_EQ(tb.sock->takeSent(), kConnect);
}

}  // namespace

namespace {

TEST(Socks5, ASilentOrShortProxyFailsItsStepWithinTheLimitAndTheHallHearsTheTableIsIdle) {
  struct Case {
    std::vector<std::string> replies;
    bool closes;
    std::string message;
  } cases[] = {
      {{}, false, "请求代理失败！"},                                   // no answer to the greeting
      {{Bytes({5})}, true, "请求代理失败！"},                          // one byte, then closed
      {{Bytes({5, 2})}, false, "代理服务器用户验证失败！"},            // no answer to the password
      {{Bytes({5, 0}), Bytes({5})}, false, "通过代理连接主站失败！"},  // half a CONNECT reply
  };
  for (const Case& k : cases) {
    ProxyTable tb;
    ConnectViaProxy(tb.c);
    // Taken after the connection stands, so only the waiting for replies is measured.
    std::int64_t start = tb.loop().nowMicros();
    for (const std::string& r : k.replies) tb.proxySays({r});
    if (k.closes) tb.sock->closeByPeer();
    ASSERT_TRUE(tb.loop().runUntil([&] { return !tb.t.v.services.boxes.empty(); }, 6'000'000)) << k.message;
    // A silent proxy is given about 5 seconds; a closed connection is noticed at once, without
    // using up that time.
    EXPECT_LE(tb.loop().nowMicros() - start, k.closes ? 100'000 : 5'100'000) << k.message;
    // Runs well past the limit to show that no second message follows.
    tb.loop().runForMs(10'000);
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u) << k.message;
    EXPECT_EQ(tb.t.v.services.boxes[0].text, k.message);
    EXPECT_EQ(tb.sock->State(), rt::sock::Closed);
    EXPECT_FALSE(tb.loop().ended);
    ASSERT_FALSE(tb.t.v.hall.posted().empty());
    // The hall must hear this last, after anything posted earlier in the attempt.
    EXPECT_EQ(tb.t.v.hall.posted().back(), TableMsgIdle) << k.message;
  }
}

TEST(Socks5, WithinAReconnectionEveryProxyFailureIsOneFailedAttemptAndOneMessageEndsIt) {
  for (int refusal : {0xFF, 1}) {  // the method refused; then a CONNECT refused by the proxy
    ProxyTable tb;
    ConnectViaProxy(tb.c);
    // One complete login first, because the loss of a working connection is what starts a
    // reconnection.
    tb.proxySays({Bytes({5, 2}), Bytes({1, 0}), kConnectReply});
    tb.loggedIn();
    tb.sock->closeByPeer();
    ASSERT_TRUE(tb.loop().runUntil([&] { return tb.c.frmReconnect.isLoaded(); }, 2'100'000));
    std::int64_t lost = tb.loop().nowMicros();
    // Each attempt: the proxy answers the greeting with a refusal.
    std::size_t answered = 0;
    while (!tb.loop().ended && tb.loop().nowMicros() - lost < 90'000'000) {
      tb.loop().runForMs(50);
      // The loop looks every 50 ms, so the number of connections answered is remembered and each
      // attempt gets its refusal once.
      if (tb.sock->State() == rt::sock::Connected && tb.c.link.ProxyState == 2 && tb.sock->connects.size() > answered) {
        answered = tb.sock->connects.size();
        tb.proxySays({refusal == 0xFF ? Bytes({5, 0xFF}) : Bytes({5, 0})});
        // The method was accepted just before, so this refusal hits the CONNECT step instead of
        // the greeting.
        if (refusal == 1) tb.proxySays({Bytes({5, 1})});
      }
    }
    EXPECT_TRUE(tb.loop().ended);
    // All attempts together have to stay within 70 seconds; the loop above allows 90 so that an
    // overrun shows as a failed check.
    EXPECT_LE(tb.loop().nowMicros() - lost, 70'000'000);
    EXPECT_EQ(tb.c.link.ReconnectAttempts, 21);
    // Single attempts show no box of their own: the one box is the final message, and the loop has
    // ended.
    ASSERT_EQ(tb.t.v.services.boxes.size(), 1u);
    EXPECT_EQ(tb.t.v.services.boxes[0].text, "重连失败，请检查您的网络！");
  }
}

}  // namespace
