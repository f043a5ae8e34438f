#pragma once
// A TCP client socket on POSIX sockets for the headless runtime: non-blocking, polled from the
// loop (a task every millisecond of loop time), so connects, data and closes arrive as loop
// events like the real backend's. Used where a test talks to real peers over loopback.
#include <memory>
#include <string>

#include "runtime/Loop.h"
#include "runtime/Socket.h"

namespace rt {

class PosixSocket : public Socket {
 public:
  PosixSocket(Loop& loop, int realWaitMs);
  ~PosixSocket() override;

  // RemoteHost must be a numeric IPv4 address or a name the resolver knows.
  void Connect() override;
  void Close() override;
  int State() const override { return state_; }
  void SendData(const std::string& bytes) override;
  std::string GetData(std::size_t maxBytes = SIZE_MAX) override;
  std::size_t BytesReceived() const override { return inbox_.size(); }

 private:
  void schedulePoll();
  void poll();
  void finishConnect();
  void readAll();
  void flush();
  void fail();
  void closeFd();

  Loop& loop_;
  int realWaitMs_;
  int fd_ = -1;
  int state_ = sock::Closed;
  std::string inbox_, outbox_;
  // Counts connections; the poll task of an earlier one (or of a destroyed socket) stops.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

class PosixNetwork : public Network {
 public:
  // Each poll waits up to realWaitMs of real time for the socket, so loop time does not run
  // far ahead of the peers on the other side.
  explicit PosixNetwork(Loop& loop, int realWaitMs = 1) : loop_(loop), realWaitMs_(realWaitMs) {}
  std::unique_ptr<Socket> createSocket() override { return std::make_unique<PosixSocket>(loop_, realWaitMs_); }

 private:
  Loop& loop_;
  int realWaitMs_;
};

}  // namespace rt
