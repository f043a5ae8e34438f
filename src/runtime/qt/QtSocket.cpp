/*
 * Carries the program's socket over a QTcpSocket, turning Qt's signals into DataArrival and
 * OnClose calls run through the loop's guard. Two flags, for an error and for a close by the peer,
 * override Qt's own state until Close or Connect clears them. A further flag silences the signals
 * that the socket's own abort raises.
 */
#include "runtime/qt/QtSocket.h"

#include <algorithm>

#include "runtime/Errors.h"

namespace rtqt {

namespace {

// The most bytes the socket reads ahead of the program.
constexpr qint64 kReadAhead = 256 * 1024;

}  // namespace

QtSocket::QtSocket(QtLoop& loop) : loop_(loop) {
  socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  // With the buffer full Qt stops reading, so a slow program holds the sender back instead of
  // growing memory.
  socket_.setReadBufferSize(kReadAhead);
  // Raised once per arrival of new bytes, not again for bytes still waiting.
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
    int total = static_cast<int>(socket_.bytesAvailable());
    if (total == 0) return;
    loop_.guarded([this, total] {
      if (DataArrival) DataArrival(total);
    });
  });
  QObject::connect(&socket_, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError e) {
    if (closing_) return;
    if (e == QAbstractSocket::RemoteHostClosedError) return;  // reported as the close below
    error_ = true;
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
    if (closing_) return;
    peerClosed_ = true;
    // The flag is set first, so State already gives Closing inside OnClose, unless an error came
    // before; the handler must call Close before it can Connect again.
    loop_.guarded([this] {
      if (OnClose) OnClose();
    });
  });
}

QtSocket::~QtSocket() {
  // abort can emit disconnected at once, which would call OnClose during destruction.
  closing_ = true;
  socket_.abort();
}

// Returns at once; the outcome shows later through State.
void QtSocket::Connect() {
  if (State() != rt::sock::Closed) throw rt::RuntimeFault("socket: Connect while not closed");
  error_ = peerClosed_ = false;
  socket_.connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

void QtSocket::Close() {
  closing_ = true;
  socket_.abort();
  closing_ = false;
  error_ = peerClosed_ = false;
}

int QtSocket::State() const {
  if (error_) return rt::sock::Error;
  if (peerClosed_) return rt::sock::Closing;  // the peer closed; Close() makes it closed
  switch (socket_.state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
      return rt::sock::Connecting;
    case QAbstractSocket::ConnectedState:
      return rt::sock::Connected;
    case QAbstractSocket::ClosingState:
      return rt::sock::Closing;
    default:
      return rt::sock::Closed;
  }
}

void QtSocket::SendData(const std::string& bytes) {
  if (State() != rt::sock::Connected) throw rt::RuntimeFault("socket: SendData while not connected");
  socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket_.flush();
}

std::string QtSocket::GetData(std::size_t maxBytes) {
  // The inner limit keeps a huge maxBytes from turning negative in the cast. With 5000 bytes
  // waiting and a maxBytes of 2048, 2048 are returned and 2952 stay for the next call.
  qint64 n = std::min<qint64>(socket_.bytesAvailable(), static_cast<qint64>(std::min<std::size_t>(maxBytes, INT32_MAX)));
  if (n <= 0) return {};
  QByteArray bytes = socket_.read(n);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Bytes still unread, not a running total.
std::size_t QtSocket::BytesReceived() const { return static_cast<std::size_t>(socket_.bytesAvailable()); }

}  // namespace rtqt
