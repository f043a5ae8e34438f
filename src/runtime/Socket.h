#pragma once
// A TCP client socket with the surface the program uses: RemoteHost and RemotePort, Connect
// (asynchronous), Close, State, SendData, GetData, BytesReceived, and the DataArrival and Close
// events.
#include <cstddef>
#include <cstdint>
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
  // Takes the bytes received so far, at most maxBytes of them; the rest waits in the socket
  // (and, past what the socket holds, in the system's buffer, which slows the sender).
  virtual std::string GetData(std::size_t maxBytes = SIZE_MAX) = 0;
  // The bytes received and not taken yet. DataArrival is not raised again for them: the
  // program takes them when it has room.
  virtual std::size_t BytesReceived() const = 0;

  std::function<void(int bytesTotal)> DataArrival;
  std::function<void()> OnClose;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual std::unique_ptr<Socket> createSocket() = 0;
};

}  // namespace rt
