#pragma once
// The headless network: in-memory sockets whose far end a test plays byte by byte. Connects,
// data and closes reach the program as events on the virtual loop, as a real socket's would.
#include <memory>
#include <string>
#include <vector>

#include "runtime/Loop.h"
#include "runtime/Socket.h"

namespace rt {

class VirtualNetwork;

class VirtualSocket : public Socket {
 public:
  explicit VirtualSocket(VirtualNetwork& net) : net_(net) {}
  ~VirtualSocket() override;

  void Connect() override;
  void Close() override;
  int State() const override { return state_; }
  // Bytes sent while not connected are lost, as on a closed connection.
  void SendData(const std::string& bytes) override;
  std::string GetData(std::size_t maxBytes = SIZE_MAX) override;
  std::size_t BytesReceived() const override { return inbox_.size(); }

  // The far end, for tests.
  struct Attempt {
    std::string host;
    int port;
    std::int64_t atMicros;  // loop time of the Connect
  };
  // Completes the pending connect (the state becomes connected on the loop's next pump).
  void accept();
  // Fails the pending connect (error state).
  void refuse();
  // Bytes the far end sends: one data event with all of them.
  void deliver(const std::string& bytes);
  // The far end closes the connection: the Close event runs.
  void closeByPeer();
  // Takes what the program has sent on the current connection since the last call.
  std::string takeSent();

  std::vector<Attempt> connects;  // every Connect, in order
  std::string sent;               // sent on the current connection, not yet taken
  std::vector<std::string> sentByConnection;  // what every earlier connection received, in order
  int closes = 0;                 // Close calls by the program

 private:
  // Runs fn on the loop unless the connection it belongs to has been closed meanwhile.
  void later(void (VirtualSocket::*fn)(std::string), std::string arg = {}, std::int64_t delay = 0);
  void arrive(std::string bytes);
  void connected(std::string);
  void peerClosed(std::string);

  VirtualNetwork& net_;
  int state_ = sock::Closed;
  // Counts connections; events of an earlier one (or of a destroyed socket) are dropped.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
  std::string inbox_;
};

class VirtualNetwork : public Network {
 public:
  explicit VirtualNetwork(Loop& loop) : loop_(loop) {}
  std::unique_ptr<Socket> createSocket() override;

  // When set, every connect succeeds by itself after `acceptDelayMicros`.
  bool autoAccept = false;
  std::int64_t acceptDelayMicros = 20000;
  // The sockets made so far (owned by the program).
  std::vector<VirtualSocket*> sockets;
  VirtualSocket& last() { return *sockets.back(); }

  Loop& loop() { return loop_; }

 private:
  Loop& loop_;
};

}  // namespace rt
