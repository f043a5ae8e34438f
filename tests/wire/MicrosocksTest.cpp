// The one test over real loopback TCP: the client logs in through Debian's microsocks with a
// user name and password, to a small game server played by a thread of the test.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/Packets.h"
#include "runtime/PosixSocket.h"

// Runs a real microsocks process between the client and a game server thread, with the client's
// runtime virtual except for its network. The first test opens the game listener, starts the
// proxy, then lets the client read both ports from its command string. The server thread fills
// login and keepAlive while the test drives the client's loop, and the done flag tells that loop
// when the thread has finished. The second test needs no game server, since the proxy turns the
// client away first.
extern char** environ;

using namespace linktest;

namespace {

constexpr const char* kMicrosocks = "/usr/bin/microsocks";

// A listening socket on a free loopback port.
int ListenOnLoopback(int& port) {
  // SOCK_CLOEXEC keeps the descriptor out of the spawned microsocks process, which would otherwise
  // hold the port open after a close here.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // The port stays 0, so bind takes a free one, and getsockname below tells which.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd, 4);
  // On Linux accept obeys this receive limit too, so the server thread gets -1 after 20 seconds
  // without a client.
  timeval limit{20, 0};  // a test that goes wrong fails instead of hanging
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}

// microsocks needs its port number on the command line, so a listener is opened to learn a free
// one and closed again before the proxy starts.
int FreePort() {
  int port = 0;
  ::close(ListenOnLoopback(port));
  return port;
}

bool CanConnect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// microsocks on loopback with a user and password, stopped when the test ends.
struct Microsocks {
  // Returns once the proxy takes connections, or after 200 tries with 10 ms pauses, about two
  // seconds. started tells only that the spawn worked, so the first test probes the port once
  // more.
  Microsocks(int port, const std::string& user, const std::string& password) {
    std::string p = std::to_string(port);
    const char* argv[] = {kMicrosocks, "-i", "127.0.0.1", "-p", p.c_str(), "-u", user.c_str(), "-P", password.c_str(), nullptr};
    started = posix_spawn(&pid, kMicrosocks, nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    for (int i = 0; started && i < 200 && !CanConnect(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // waitpid after the signal reaps the child, so no zombie is left and the proxy is gone before
  // the next test.
  ~Microsocks() {
    if (!started) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  pid_t pid = 0;
  bool started = false;
};

// TCP may deliver a packet in pieces, so this loops until n bytes are in. It never asks for more
// than the rest, which leaves a following packet in the socket. False means a close, an error or
// the time limit; out then keeps the part that came, and the size checks in the test show it.
bool ReadExactly(int fd, std::string& out, std::size_t n) {
  out.clear();
  char buf[272];
  while (out.size() < n) {
    ssize_t got = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
    if (got <= 0) return false;
    out.append(buf, static_cast<std::size_t>(got));
  }
  return true;
}

TEST(Microsocks, TheClientLogsInThroughARealProxyWithUserAndPassword) {
  if (::access(kMicrosocks, X_OK) != 0) GTEST_SKIP() << "microsocks is not installed (./dev installs it)";
  int gamePort = 0;
  int listener = ListenOnLoopback(gamePort);
  int proxyPort = FreePort();
  Microsocks proxy(proxyPort, "tableuser", "proxyPw9");
  ASSERT_TRUE(proxy.started);
  ASSERT_TRUE(CanConnect(proxyPort));

  // The game server: takes the login, accepts it, then takes the first keep-alive.
  std::string login, keepAlive;
  std::atomic<bool> done{false};
  std::thread server([&] {
    int fd = ::accept(listener, nullptr, nullptr);
    timeval limit{20, 0};
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (fd >= 0 && ReadExactly(fd, login, 272)) {
      // Bytes 260 and 261 carry the session token 0x42 0x43, which the client must store and stamp
      // on its keep-alive.
      Packet272 answer = ServerPacket(18, 0, {0, 4, 0, 1}, {{260, 0x42}, {261, 0x43}});
      ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
      ReadExactly(fd, keepAlive, 272);
    }
    if (fd >= 0) ::close(fd);
    // Set on failure as well, so the test's wait for the thread ends either way.
    done = true;
  });

  rt::VirtualRuntime v;
  rt::PosixNetwork net(v.loop);
  rt::Runtime runtime{v.loop, v.services, v.sound, v.hall, &net, v.pictures};
  Client c{runtime};
  v.hall.open("Pelmora");
  v.services.command = "acc7$cred7$127.0.0.1$" + std::to_string(gamePort) + "$loc$5$127.0.0.1$" +
                       std::to_string(proxyPort) + "$tableuser$proxyPw9$0$$$0$0$";
  c.main();
  EXPECT_TRUE(v.services.boxes.empty());
  ASSERT_TRUE(v.loop.runUntil([&] { return c.table.AtTable == -1; }, 20'000'000));
  EXPECT_EQ(v.hall.posted().front(), 0x303);  // the proxy connection, then the login answer
  EXPECT_EQ(c.main().Sysmsg(0).List(0), "连接服务器成功！");
  EXPECT_EQ(c.link.SessionToken, (std::array<std::uint8_t, 2>{0x42, 0x43}));
  ASSERT_EQ(login.size(), 272u);
  EXPECT_EQ(login[3], 18);
  // The explicit length keeps the zero byte in the expected string, so the check also proves that
  // the name ends there.
  EXPECT_EQ(login.substr(16, 5), std::string("acc7\0", 5));
  EXPECT_EQ(login.substr(32, 6), std::string("cred7\0", 6));
  // The client's loop has to keep running for the keep-alive to be sent; joining the thread
  // straight away would stall it.
  ASSERT_TRUE(v.loop.runUntil([&] { return done.load(); }, 20'000'000));
  server.join();
  ::close(listener);
  ASSERT_EQ(keepAlive.size(), 272u);
  EXPECT_EQ(keepAlive[3], 24);
  EXPECT_EQ(static_cast<std::uint8_t>(keepAlive[260]), 0x42);
}

TEST(Microsocks, AWrongPasswordTakesTheAuthenticationFailure) {
  if (::access(kMicrosocks, X_OK) != 0) GTEST_SKIP() << "microsocks is not installed (./dev installs it)";
  int proxyPort = FreePort();
  Microsocks proxy(proxyPort, "tableuser", "proxyPw9");
  ASSERT_TRUE(proxy.started);
  rt::VirtualRuntime v;
  rt::PosixNetwork net(v.loop);
  rt::Runtime runtime{v.loop, v.services, v.sound, v.hall, &net, v.pictures};
  Client c{runtime};
  v.hall.open("Pelmora");
  // SOCKS5 checks the password before it takes a connect request, so nothing has to listen on game
  // port 1.
  v.services.command = "a$b$127.0.0.1$1$loc$5$127.0.0.1$" + std::to_string(proxyPort) + "$tableuser$wrong$0$$$0$0$";
  c.main();
  ASSERT_TRUE(v.loop.runUntil([&] { return !v.services.boxes.empty(); }, 10'000'000));
  EXPECT_EQ(v.services.boxes[0].text, "代理服务器用户验证失败！");
  EXPECT_EQ(c.main().Winsock1->State(), rt::sock::Closed);
}

}  // namespace
