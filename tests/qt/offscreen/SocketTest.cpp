// The TCP socket on QTcpSocket, against a listening socket on the loopback.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "runtime/Errors.h"
#include "runtime/qt/QtSocket.h"
#include "support/QtTestApp.h"

namespace {

struct QtSocketTest : ::testing::Test {
  QtSocketTest() {
    qttest::app();
    // Port 0 lets the system pick a free port, which the tests read back with serverPort().
    server.listen(QHostAddress::LocalHost, 0);
  }
  // Turns the loop until the condition holds or the time is up. The last check counts a condition
  // met by the final pump, even when that pump ran past the deadline.
  bool pumpUntil(const std::function<bool()>& pred, int ms = 3000) {
    std::int64_t end = loop.nowMicros() + ms * 1000;
    while (!pred() && loop.nowMicros() < end) loop.pump();
    return pred();
  }
  // Declared before net, which is built on it, and so destroyed after it.
  rtqt::QtLoop loop;
  rtqt::QtNetwork net{loop};
  QTcpServer server;
};

TEST_F(QtSocketTest, ConnectsSendsReceivesAndSeesThePeerClose) {
  std::unique_ptr<rt::Socket> s = net.createSocket();
  EXPECT_EQ(s->State(), rt::sock::Closed);
  EXPECT_THROW(s->SendData("x"), rt::RuntimeFault);
  int arrivals = 0, lastTotal = 0, closes = 0;
  s->DataArrival = [&](int total) {
    ++arrivals;
    lastTotal = total;
  };
  s->OnClose = [&] { ++closes; };
  s->RemoteHost = "127.0.0.1";
  s->RemotePort = server.serverPort();
  s->Connect();
  // Connect only starts the attempt; the state moves on while the loop is pumped.
  EXPECT_EQ(s->State(), rt::sock::Connecting);
  EXPECT_THROW(s->Connect(), rt::RuntimeFault);
  ASSERT_TRUE(pumpUntil([&] { return s->State() == rt::sock::Connected && server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();

  // Mostly zero bytes: the packet must travel by its length, not end at the first zero.
  std::string packet(272, '\0');
  packet[3] = 18;
  s->SendData(packet);
  ASSERT_TRUE(pumpUntil([&] { return peer->bytesAvailable() >= 272; }));
  EXPECT_EQ(peer->readAll().toStdString(), packet);

  peer->write("hello", 5);
  peer->flush();
  // TCP may deliver the five bytes in pieces, so the wait is for the reported total and not for a
  // number of events.
  ASSERT_TRUE(pumpUntil([&] { return lastTotal == 5; }));
  EXPECT_GE(arrivals, 1);
  EXPECT_EQ(s->GetData(), "hello");
  EXPECT_EQ(s->GetData(), "");

  peer->close();
  ASSERT_TRUE(pumpUntil([&] { return closes == 1; }));
  // The peer's close alone does not lead to Closed; that takes the socket's own Close.
  EXPECT_EQ(s->State(), rt::sock::Closing);
  s->Close();
  EXPECT_EQ(s->State(), rt::sock::Closed);
}

TEST_F(QtSocketTest, BytesNotTakenWaitInTheSocketAndMoreThanItsBufferAreNotLost) {
  std::unique_ptr<rt::Socket> s = net.createSocket();
  int arrivals = 0;
  s->DataArrival = [&](int) { ++arrivals; };
  s->RemoteHost = "127.0.0.1";
  s->RemotePort = server.serverPort();
  s->Connect();
  ASSERT_TRUE(pumpUntil([&] { return s->State() == rt::sock::Connected && server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();
  // Four megabytes, numbered: far more than the socket reads ahead.
  std::string sent;
  for (int i = 0; sent.size() < (4u << 20); ++i) sent += std::to_string(i) + ",";
  // This only queues the bytes. The peer lives in the same thread, so the pumping below drives
  // both ends.
  peer->write(sent.data(), static_cast<qint64>(sent.size()));
  ASSERT_TRUE(pumpUntil([&] { return arrivals > 0; }));
  std::string got = s->GetData(272);
  EXPECT_EQ(got.size(), 272u) << "no more than asked for";
  // Taking little at a time, with no data event needed for what waits.
  int idle = 0;
  // idle counts empty reads in a row and starts again at 0 with any data, so lost bytes end the
  // loop instead of hanging it.
  while (got.size() < sent.size() && idle < 2000) {
    loop.pump();
    std::string more = s->GetData(100000);
    idle = more.empty() ? idle + 1 : 0;
    got += more;
  }
  EXPECT_EQ(got.size(), sent.size());
  // A plain truth check keeps a failure from printing megabytes of text.
  EXPECT_TRUE(got == sent);
  EXPECT_EQ(s->BytesReceived(), 0u);
}

TEST_F(QtSocketTest, ARefusedConnectionIsAnErrorUntilClosed) {
  // Read before the close, as a server that no longer listens reports port 0.
  quint16 port = server.serverPort();
  server.close();
  std::unique_ptr<rt::Socket> s = net.createSocket();
  int closes = 0;
  s->OnClose = [&] { ++closes; };
  s->RemoteHost = "127.0.0.1";
  s->RemotePort = port;
  s->Connect();
  ASSERT_TRUE(pumpUntil([&] { return s->State() == rt::sock::Error; }));
  EXPECT_EQ(closes, 0);
  s->Close();
  EXPECT_EQ(s->State(), rt::sock::Closed);
}

}  // namespace
