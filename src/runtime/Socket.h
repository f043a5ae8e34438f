#pragma once
// A TCP client socket with the surface the program uses: RemoteHost and RemotePort, Connect
// (asynchronous), Close, State, SendData, GetData, and the DataArrival and Close events.
#include <functional>
#include <memory>
#include <string>

namespace rt {

namespace sock {
constexpr int Closed = 0, Connecting = 6, Connected = 7, Closing = 8, Error = 9;
}

class Socket {
 public:
  virtual ~Socket() = default;
  std::string RemoteHost;
  int RemotePort = 0;

  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual int State() const = 0;
  virtual void SendData(const std::string& bytes) = 0;
  // Takes every byte received so far.
  virtual std::string GetData() = 0;

  std::function<void(int bytesTotal)> DataArrival;
  std::function<void()> OnClose;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual std::unique_ptr<Socket> createSocket() = 0;
};

}  // namespace rt
