#pragma once
// The TCP client socket on QTcpSocket, with the states of the original control: 0 closed,
// 6 connecting, 7 connected, 8 closing, 9 error. Its events reach the program through the loop.
// Received bytes stay in the socket until the program takes them; past a bounded buffer they
// stay in the system's, so a sender faster than the program is slowed, and nothing is lost.
#include <QTcpSocket>
#include <memory>
#include <string>

#include "runtime/Socket.h"
#include "runtime/qt/QtLoop.h"

namespace rtqt {

class QtSocket : public rt::Socket {
 public:
  explicit QtSocket(QtLoop& loop);
  ~QtSocket() override;

  // Connecting a socket that is not closed, or sending on one that is not connected, is a
  // run-time fault, as it was for the original control.
  void Connect() override;
  void Close() override;
  int State() const override;
  void SendData(const std::string& bytes) override;
  std::string GetData(std::size_t maxBytes = SIZE_MAX) override;
  std::size_t BytesReceived() const override;

 private:
  QtLoop& loop_;
  QTcpSocket socket_;
  bool error_ = false;
  bool closing_ = false;
  bool peerClosed_ = false;
};

class QtNetwork : public rt::Network {
 public:
  explicit QtNetwork(QtLoop& loop) : loop_(loop) {}
  std::unique_ptr<rt::Socket> createSocket() override { return std::make_unique<QtSocket>(loop_); }

 private:
  QtLoop& loop_;
};

}  // namespace rtqt
