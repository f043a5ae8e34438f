// dwrx itself on a virtual X server: started with the hall's command line, beside a window
// standing in for the hall and a listening socket standing in for the game server.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "support/QtTestApp.h"
#include "support/TestClient.h"
#include "support/XPeer.h"

namespace {

using namespace std::chrono_literals;

// Whether the table's start step is built (it refuses an empty command line with a message).
bool hasStartStep() {
  rt::VirtualRuntime v;
  Client c(v.rt);
  try {
    c.main();
  } catch (const rt::ProgramEnd&) {
  }
  return !v.services.boxes.empty();
}

struct Listener {
  Listener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~Listener() {
    if (peer >= 0) ::close(peer);
    ::close(fd);
  }
  bool accept(int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return false;
    peer = ::accept(fd, nullptr, nullptr);
    return peer >= 0;
  }
  std::string read(std::size_t n, int ms) {
    std::string out;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (out.size() < n && std::chrono::steady_clock::now() < end) {
      pollfd p{peer, POLLIN, 0};
      if (::poll(&p, 1, 50) != 1) continue;
      char buf[512];
      ssize_t got = ::recv(peer, buf, std::min(sizeof buf, n - out.size()), 0);
      if (got <= 0) break;
      out.append(buf, static_cast<std::size_t>(got));
    }
    return out;
  }
  int fd = -1, peer = -1;
  int port = 0;
};

struct ProgramTest : ::testing::Test {
  ProgramTest() { qttest::app(); }
  void SetUp() override {
    static const bool built = hasStartStep();
    if (!built) GTEST_SKIP() << "the table's start step is not built";
  }
  ~ProgramTest() override {
    for (QProcess* p : procs) {
      p->kill();
      p->waitForFinished(2000);
      delete p;
    }
  }
  // The client with this command line; `display` other than "-" replaces DISPLAY ("" unsets
  // it). The error output is kept for errorOutput() when `keepErrors` is set.
  QProcess* start(const std::string& line, const std::string& display = "-", bool keepErrors = false) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeDir.path());  // the instance lock of this test alone
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("SDL_AUDIODRIVER", "dummy");
    if (display.empty()) env.remove("DISPLAY");
    else if (display != "-") env.insert("DISPLAY", QString::fromStdString(display));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(keepErrors ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    p->start(DWRX_BINARY, line.empty() ? QStringList{} : QStringList{QString::fromStdString(line)});
    p->waitForStarted(5000);
    procs.push_back(p);
    return p;
  }
  std::string line() const {
    return "tester$secret$127.0.0.1$" + std::to_string(server.port) + "$北京$0$$0$$$0$$$0$0$";
  }
  // Waits for a window with this title to be mapped.
  std::uint32_t waitForWindow(const std::string& title, int ms = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (std::uint32_t w = peer.find(title); w && peer.mapped(w)) return w;
      std::this_thread::sleep_for(50ms);
    }
    return 0;
  }

  QTemporaryDir runtimeDir;
  qttest::XPeer peer;
  Listener server;
  std::vector<QProcess*> procs;
};

TEST_F(ProgramTest, StartsMinimisedBesideTheHallAndConnectsToTheServerOfItsCommandLine) {
  std::uint32_t hall = peer.window("Pelmora");
  QProcess* p = start(line());
  ASSERT_TRUE(server.accept(10000)) << "no connection to the port of the command line";
  std::uint32_t table = waitForWindow("dwrx");
  ASSERT_NE(table, 0u) << "no main window";
  EXPECT_EQ(peer.initialState(table), 3);  // iconic: shown minimised
  // The hall was restored at start.
  bool restored = false;
  while (auto m = peer.next(1000))
    if (m->window == hall && m->l1 == 0xF120) restored = true;
  EXPECT_TRUE(restored);
  // The login goes out once connected: command 18 with the account.
  std::string login = server.read(272, 5000);
  ASSERT_EQ(login.size(), 272u);
  EXPECT_EQ(login[3], 18);
  EXPECT_EQ(login.substr(16, 6), "tester");
  EXPECT_EQ(p->state(), QProcess::Running);
}

// A start that cannot go on says on the error output what is missing and ends with its own
// exit status: no display, no hall window, no game server.
TEST_F(ProgramTest, AStartWithoutItsDisplayHallOrServerSaysWhatIsMissing) {
  int closedPort = 0;
  {
    Listener gone;
    closedPort = gone.port;
  }
  std::string noServer = "tester$secret$127.0.0.1$" + std::to_string(closedPort) + "$北京$0$$0$$$0$$$0$0$";
  struct Case {
    const char* what;
    std::string line, display;
    bool hall;
    int code;
    std::string message;
  } cases[] = {
      {"no DISPLAY", line(), "", true, 6, "dwrx: no X display (DISPLAY is not set)"},
      {"a display nobody serves", line(), ":4093", true, 6, "dwrx: cannot open the X display \":4093\""},
      {"no hall window", line(), "-", false, 4, "dwrx: no game hall window titled \"Pelmora\""},
      {"no game server", noServer, "-", true, 5,
       "dwrx: cannot connect to the game server 127.0.0.1:" + std::to_string(closedPort)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::uint32_t hall = k.hall ? peer.window("Pelmora") : 0;
    QProcess* p = start(k.line, k.display, true);
    ASSERT_TRUE(p->waitForFinished(15000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), k.code);
    std::string errors = p->readAllStandardError().toStdString();
    EXPECT_NE(errors.find(k.message), std::string::npos) << errors;
    if (hall) peer.destroy(hall);
  }
}

TEST_F(ProgramTest, WithoutACommandLineItShowsTheWarningThenEndsSayingSo) {
  peer.window("Pelmora");
  QProcess* p = start("", "-", true);
  std::uint32_t box = waitForWindow("警告");
  ASSERT_NE(box, 0u) << "no message box";
  peer.send(box, "WM_PROTOCOLS", peer.atom("WM_DELETE_WINDOW"), 0);
  ASSERT_TRUE(p->waitForFinished(5000));
  EXPECT_EQ(p->exitCode(), 2);
  std::string errors = p->readAllStandardError().toStdString();
  EXPECT_NE(errors.find("dwrx: no command line"), std::string::npos) << errors;
}

TEST_F(ProgramTest, ASecondStartShowsTheMessageAndEndsLeavingTheFirstRunning) {
  peer.window("Pelmora");
  QProcess* first = start(line());
  ASSERT_NE(waitForWindow("dwrx"), 0u);
  QProcess* second = start(line());
  std::uint32_t box = waitForWindow("警告");
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_FALSE(second->waitForFinished(300));  // waits for the player
  peer.send(box, "WM_PROTOCOLS", peer.atom("WM_DELETE_WINDOW"), 0);
  ASSERT_TRUE(second->waitForFinished(5000));
  EXPECT_EQ(second->exitCode(), 3);
  EXPECT_EQ(first->state(), QProcess::Running);
}

}  // namespace
