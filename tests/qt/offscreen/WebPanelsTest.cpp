// The web panels on the browser module (Qt WebEngine, offscreen), against a small HTTP server
// of the test's own on the loopback: how each kind of load ends for the panel, and a module
// that cannot be loaded.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "runtime/Form.h"
#include "runtime/WebPanel.h"
#include "runtime/qt/QtLoop.h"
#include "runtime/qt/QtWebPanels.h"
#include "support/QtTestApp.h"

namespace {

constexpr int kTimedOut = static_cast<int>(0x800C000Bu - 0x100000000ull);

// Answers GET PATH with the status that answers_ holds for it (200 with a small page); a path
// it does not know is taken and never answered.
class Pages : public QObject {
 public:
  std::map<std::string, int> answers;
  std::vector<std::string> asked;
  Pages() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection())
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
    });
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

 private:
  void answer(QTcpSocket* s) {
    QByteArray request = s->readAll();
    if (!request.startsWith("GET ")) return;
    std::string path = request.mid(4, request.indexOf(' ', 4) - 4).toStdString();
    asked.push_back(path);
    auto it = answers.find(path);
    if (it == answers.end()) return;
    QByteArray body = "<html><body style='background:#00ff00'></body></html>";
    s->write("HTTP/1.1 " + QByteArray::number(it->second) + " X\r\nContent-Type: text/html\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    s->disconnectFromHost();
  }
  QTcpServer server_;
};

// The application comes before the test's widgets.
struct WithApp {
  WithApp() { qttest::app(); }
};

struct WebPanelsTest : ::testing::Test, WithApp {
  WebPanelsTest() {
    panel.DocumentComplete = [this](const std::string& url) { events.push_back("document " + url); };
    panel.NavigateError = [this](const std::string&, int status) { events.push_back("error " + std::to_string(status)); };
    panel.DownloadComplete = [this] { events.push_back("download"); };
    host.resize(82, 80);
  }
  bool pumpUntil(const std::function<bool()>& pred, int ms) {
    std::int64_t end = loop.nowMicros() + ms * 1000;
    while (!pred() && loop.nowMicros() < end) loop.pump();
    return pred();
  }
  rtqt::QtLoop loop;
  rt::Forms forms;
  rt::Form form{forms, "F"};
  rt::WebPanel panel{form, "web"};
  std::vector<std::string> events;
  QWidget host;
};

TEST_F(WebPanelsTest, WithoutTheModuleEveryPageFailsAsUnreachableAfterOneLineOnStderr) {
  rtqt::QtWebPanels web(loop, "/nonexistent/dwrx-web.so");
  panel.setEngine(&web);
  web.hostMade(panel, &host);
  testing::internal::CaptureStderr();
  panel.Navigate("http://127.0.0.1:1/ad");
  panel.Navigate("http://127.0.0.1:1/ad");
  ASSERT_TRUE(pumpUntil([&] { return events.size() >= 3; }, 2000));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(events, (std::vector<std::string>{"error " + std::to_string(rt::kWebResourceNotFound), "download",
                                               "document about:neterror"}));
  EXPECT_NE(said.find("web panels stay hidden: cannot load the browser module"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(WebPanelsTest, EachLoadEndsForThePanelAsItEndedInTheEngine) {
  if (std::string(DWRX_WEB_MODULE).empty()) GTEST_SKIP() << "built without Qt WebEngine";
  Pages pages;
  pages.answers = {{"/ad", 200}, {"/missing", 404}, {"/broken", 500}};
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/ad";
  closed.close();
  rtqt::QtWebPanels web(loop, DWRX_WEB_MODULE, 1500);
  panel.setEngine(&web);
  // A navigation before the panel has its widget waits for it.
  panel.Navigate(pages.url("/ad"));
  loop.post([&] { web.hostMade(panel, &host); });
  host.show();

  struct Case {
    std::string url;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {pages.url("/ad"), {"download", "document " + pages.url("/ad")}},
      {pages.url("/missing"), {"error 404", "download", "document about:neterror"}},
      {pages.url("/broken"), {"error 500", "download", "document about:neterror"}},
      {refused, {"error " + std::to_string(rt::kWebResourceNotFound), "download", "document about:neterror"}},
      // Never answered: given up after the time limit.
      {pages.url("/never"), {"error " + std::to_string(kTimedOut), "download", "document about:neterror"}},
      {pages.url("/ad"), {"download", "document " + pages.url("/ad")}},
      // Addresses of other schemes are not loaded at all: they fail as an unreachable page.
      {"file:///etc/passwd", {"error " + std::to_string(rt::kWebResourceNotFound), "download", "document about:neterror"}},
      {"data:text/html,<p>x", {"error " + std::to_string(rt::kWebResourceNotFound), "download", "document about:neterror"}},
      {"javascript:alert(1)", {"error " + std::to_string(rt::kWebResourceNotFound), "download", "document about:neterror"}},
      {"view-source:" + pages.url("/ad"), {"error " + std::to_string(rt::kWebResourceNotFound), "download", "document about:neterror"}},
  };
  bool first = true;
  for (const Case& c : cases) {
    events.clear();
    if (!first) panel.Navigate(c.url);
    first = false;
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= c.events.size(); }, 15000)) << c.url;
    pumpUntil([] { return false; }, 200);  // nothing more comes
    EXPECT_EQ(events, c.events) << c.url;
  }
  EXPECT_EQ(std::count(pages.asked.begin(), pages.asked.end(), "/never"), 1);
  EXPECT_EQ(std::count(pages.asked.begin(), pages.asked.end(), "/ad"), 2);  // not for the source view
  web.close();
}

}  // namespace
