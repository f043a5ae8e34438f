/*
 * Runs a non-blocking TCP connection by polling it from loop callbacks, each posting the next with
 * a delay of 1 ms. Connect() starts the chain; a round finishes a pending connect, sends queued
 * bytes, then reads and calls the handlers. A shared generation counter, raised whenever the
 * descriptor is closed, ends callbacks that belong to an earlier connection.
 */
#include "runtime/PosixSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {
constexpr std::int64_t kPollPeriodMicros = 1000;

bool resolve(const std::string& host, int port, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(static_cast<std::uint16_t>(port));
  // A dotted address needs no lookup; other names go to getaddrinfo, which blocks the thread until
  // it answers.
  if (inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  out.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}
}  // namespace

PosixSocket::PosixSocket(Loop& loop, int realWaitMs) : loop_(loop), realWaitMs_(realWaitMs) {}

PosixSocket::~PosixSocket() { closeFd(); }

void PosixSocket::closeFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ++*generation_;
}

void PosixSocket::Connect() {
  closeFd();
  inbox_.clear();
  outbox_.clear();
  sockaddr_in addr;
  if (RemotePort <= 0 || RemotePort > 65535 || !resolve(RemoteHost, RemotePort, addr)) {
    state_ = sock::Error;
    return;
  }
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    state_ = sock::Error;
    return;
  }
  int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  state_ = sock::Connecting;
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    fail();
    return;
  }
  schedulePoll();
}

void PosixSocket::Close() {
  closeFd();
  state_ = sock::Closed;
  inbox_.clear();
  outbox_.clear();
}

void PosixSocket::SendData(const std::string& bytes) {
  if (state_ != sock::Connected) return;
  outbox_ += bytes;
  flush();
}

std::string PosixSocket::GetData(std::size_t maxBytes) {
  std::string out = inbox_.substr(0, maxBytes);
  inbox_.erase(0, out.size());
  return out;
}

void PosixSocket::schedulePoll() {
  std::weak_ptr<int> token = generation_;
  int gen = *generation_;
  loop_.post([this, token, gen] {
    // The weak pointer covers a destroyed socket, the number a closed or reconnected one; both are
    // checked before the object is touched.
    auto alive = token.lock();
    if (alive && *alive == gen) poll();
  }, kPollPeriodMicros);
}

void PosixSocket::poll() {
  if (fd_ < 0) return;
  // Writability is asked for just while something waits on it; an idle connected socket is usually
  // writable and would make poll return at once instead of waiting.
  pollfd p{fd_, static_cast<short>(POLLIN | (state_ == sock::Connecting || !outbox_.empty() ? POLLOUT : 0)), 0};
  int ready = ::poll(&p, 1, realWaitMs_);
  int gen = *generation_;
  if (ready > 0) {
    if (state_ == sock::Connecting) finishConnect();
    if (state_ == sock::Connected && (p.revents & POLLOUT)) flush();
    if (state_ == sock::Connected && (p.revents & (POLLIN | POLLHUP | POLLERR))) readAll();
  }
  // A handler may have closed or reconnected the socket meanwhile; that connection polls itself.
  if (gen == *generation_ && fd_ >= 0 && (state_ == sock::Connecting || state_ == sock::Connected)) schedulePoll();
}

void PosixSocket::finishConnect() {
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
    fail();
    return;
  }
  state_ = sock::Connected;
}

void PosixSocket::flush() {
  while (!outbox_.empty()) {
    ssize_t n = ::send(fd_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      outbox_.erase(0, static_cast<std::size_t>(n));
      continue;
    }
    // The rest stays queued, and the next poll asks for writability and continues from there.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    fail();
    return;
  }
}

void PosixSocket::readAll() {
  bool peerClosed = false;
  std::size_t before = inbox_.size();
  char buf[4096];
  for (;;) {
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n > 0) {
      inbox_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) peerClosed = true;
    else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) peerClosed = true;
    break;
  }
  int gen = *generation_;
  // The handler gets the total unread, not the newly arrived: 100 bytes left over plus 50 new give
  // 150. It runs before the close is reported, so the last bytes can still be taken.
  if (inbox_.size() > before && DataArrival) DataArrival(static_cast<int>(inbox_.size()));
  if (!peerClosed || gen != *generation_ || state_ != sock::Connected) return;
  // In this state no further poll is scheduled; the descriptor stays open until Close(), a new
  // Connect() or destruction.
  state_ = sock::Closing;
  if (OnClose) OnClose();
}

void PosixSocket::fail() {
  // The inbox is kept, so bytes received before the failure can still be read.
  closeFd();
  state_ = sock::Error;
}

}  // namespace rt
