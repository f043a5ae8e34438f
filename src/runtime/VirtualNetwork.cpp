/*
 * Plays both ends of a connection in memory. Actions of the far end are posted to the loop and
 * take effect only if the socket is still in the state they need, except refuse, which acts at
 * once. Connect and Close raise the generation number, which cancels everything posted before
 * them.
 */
#include "runtime/VirtualNetwork.h"

namespace rt {

std::unique_ptr<Socket> VirtualNetwork::createSocket() {
  auto s = std::make_unique<VirtualSocket>(*this);
  sockets.push_back(s.get());
  return s;
}

VirtualSocket::~VirtualSocket() { std::erase(net_.sockets, this); }

void VirtualSocket::later(void (VirtualSocket::*fn)(std::string), std::string arg, std::int64_t delay) {
  // The weak pointer expires with the socket, so the raw this is used only while the socket lives;
  // the number copied beside it detects a later Connect or Close.
  std::weak_ptr<int> token = generation_;
  int gen = *generation_;
  net_.loop().post([this, fn, token, gen, arg = std::move(arg)] {
    auto alive = token.lock();
    if (alive && *alive == gen) (this->*fn)(arg);
  }, delay);
}

void VirtualSocket::Connect() {
  // This implicit Close is counted in closes too.
  if (state_ != sock::Closed) Close();
  ++*generation_;
  // Adds an entry for each earlier Connect, even an empty one, so the indexes match connects.
  // Bytes already removed by takeSent are not in it.
  if (!sent.empty() || !sentByConnection.empty() || !connects.empty()) sentByConnection.push_back(sent);
  sent.clear();
  inbox_.clear();
  connects.push_back({RemoteHost, RemotePort, net_.loop().nowMicros()});
  state_ = sock::Connecting;
  if (net_.autoAccept) later(&VirtualSocket::connected, {}, net_.acceptDelayMicros);
}

void VirtualSocket::Close() {
  ++closes;
  ++*generation_;
  state_ = sock::Closed;
  inbox_.clear();
}

void VirtualSocket::SendData(const std::string& bytes) {
  if (state_ == sock::Connected) sent += bytes;
}

std::string VirtualSocket::GetData(std::size_t maxBytes) {
  std::string out = inbox_.substr(0, maxBytes);
  inbox_.erase(0, out.size());
  return out;
}

void VirtualSocket::accept() { later(&VirtualSocket::connected); }

void VirtualSocket::refuse() {
  if (state_ == sock::Connecting) state_ = sock::Error;
}

void VirtualSocket::deliver(const std::string& bytes) { later(&VirtualSocket::arrive, bytes); }

void VirtualSocket::closeByPeer() { later(&VirtualSocket::peerClosed); }

std::string VirtualSocket::takeSent() {
  std::string out;
  out.swap(sent);
  return out;
}

void VirtualSocket::connected(std::string) {
  if (state_ == sock::Connecting) state_ = sock::Connected;
}

void VirtualSocket::arrive(std::string bytes) {
  if (state_ != sock::Connected) return;
  inbox_ += bytes;
  // Reports everything waiting, not just the new bytes: 10 left over plus 5 arriving gives 15.
  if (DataArrival) DataArrival(static_cast<int>(inbox_.size()));
}

void VirtualSocket::peerClosed(std::string) {
  if (state_ != sock::Connected) return;
  // Bytes already received can still be taken with GetData after this.
  state_ = sock::Closing;
  if (OnClose) OnClose();
}

}  // namespace rt
