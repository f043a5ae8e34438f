#include "runtime/qt/QtSocket.h"

#include "runtime/Errors.h"

namespace rtqt {

QtSocket::QtSocket(QtLoop& loop) : loop_(loop) {
  socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
    QByteArray bytes = socket_.readAll();
    if (bytes.isEmpty()) return;
    received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    int total = static_cast<int>(received_.size());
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
    loop_.guarded([this] {
      if (OnClose) OnClose();
    });
  });
}

QtSocket::~QtSocket() {
  closing_ = true;
  socket_.abort();
}

void QtSocket::Connect() {
  if (State() != rt::sock::Closed) throw rt::RuntimeFault("socket: Connect while not closed");
  error_ = peerClosed_ = false;
  received_.clear();
  socket_.connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

void QtSocket::Close() {
  closing_ = true;
  socket_.abort();
  closing_ = false;
  error_ = peerClosed_ = false;
  received_.clear();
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

std::string QtSocket::GetData() {
  std::string out;
  out.swap(received_);
  return out;
}

}  // namespace rtqt
