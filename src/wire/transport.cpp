/*
 * Carries a byte stream over a Qt socket, whose state decides what a call does. The constructor
 * only begins to connect; the event loop carries it on, while the owner polls for bytes and for
 * the end. Address::Parse turns text into the host and port that a connection needs.
 */
#include "wire/transport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpSocket>

#include "base/qt_strings.h"

namespace wire {
namespace {

constexpr std::chrono::seconds kLongestFlush{10};

class TcpTransport final : public Transport {
 public:
  explicit TcpTransport(const Address& address) {
    QObject::connect(socket, &QTcpSocket::connected, socket,
                     [opened = socket] { opened->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    socket->connectToHost(base::ToQString(address.host), address.port);
  }

  // The socket stays behind for as long as it takes to send what it holds.
  ~TcpTransport() override {
    // Null once the application has deleted its children, this socket among them; nothing is left
    // to close then.
    if (!socket) return;
    if (IsIn(QAbstractSocket::ConnectedState)) socket->disconnectFromHost();
    if (IsIn(QAbstractSocket::ClosingState)) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      // A peer that stops reading could keep the socket closing for good, so this bounds the wait.
      // With the socket as its context, the timer lapses if the socket goes first.
      QTimer::singleShot(kLongestFlush, socket, &QObject::deleteLater);
    } else {
      delete socket;
    }
  }

  void Send(base::ByteView bytes) override {
    if (IsIn(QAbstractSocket::UnconnectedState)) return;
    socket->write(base::AsText(bytes).data(), std::ssize(bytes));
    if (IsIn(QAbstractSocket::ConnectedState)) socket->flush();
  }

  base::Bytes Receive() override {
    if (socket->bytesAvailable() == 0) return {};
    const QByteArray bytes = socket->readAll();
    return {bytes.begin(), bytes.end()};
  }

  bool HasEnded() const override {
    // Bytes may remain after the peer has closed, so the end shows only once Receive has taken
    // them.
    return IsIn(QAbstractSocket::UnconnectedState) && socket->bytesAvailable() == 0;
  }

 private:
  bool IsIn(QAbstractSocket::SocketState state) const { return socket->state() == state; }

  // A child of the application, so that no socket outlives the event loop.
  QPointer<QTcpSocket> socket = new QTcpSocket(QCoreApplication::instance());
};

}  // namespace

std::optional<Address> Address::Parse(std::string_view text, std::uint16_t defaultPort) {
  QUrl url;
  url.setAuthority(base::ToQString(text), QUrl::StrictMode);
  // A missing port reads as -1 and takes the default below, while a written 0 is refused: "host"
  // passes, "host:0" does not.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0)
    return std::nullopt;
  return Address{url.host().toStdString(), static_cast<std::uint16_t>(url.port(defaultPort))};
}

std::unique_ptr<Transport> ConnectOverTcp(const Address& address) {
  return std::make_unique<TcpTransport>(address);
}

}  // namespace wire
