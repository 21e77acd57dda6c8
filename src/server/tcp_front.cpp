#include "server/tcp_front.h"

#include <sys/resource.h>

#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <unordered_map>

#include "base/log.h"
#include "base/qt_strings.h"
#include "server/game_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 25ms;
constexpr auto kLongestFlush = 5s;
constexpr int kListenBacklog = 1024;
// Bounds how long one talkative client can hold up the others.
constexpr qint64 kLargestRead = 16 << 10;
// A client that lets this much pile up has stopped reading.
constexpr qint64 kLargestUnsent = 4 << 20;

// The usual soft limit on a process's open files stops at about five hundred matches.
void AllowManySockets() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

class TcpFront::Sockets : public QObject {
 public:
  Sockets(GameServer& server, const std::string& address, std::uint16_t port) : server(server) {
    const QHostAddress host(base::ToQString(address == "localhost" ? "127.0.0.1" : address));
    if (host.isNull()) throw std::runtime_error(fmt::format("\"{}\" is not an IP address", address));
    AllowManySockets();
    listener.setListenBacklogSize(kListenBacklog);
    if (!listener.listen(host, port)) {
      throw std::runtime_error(
          fmt::format("Cannot listen on {}:{}: {}", address, port, listener.errorString().toStdString()));
    }
    connect(&listener, &QTcpServer::newConnection, this, &Sockets::Accept);
    connect(&listener, &QTcpServer::acceptError, this, &Sockets::RetryAccepting);
    connect(&ticker, &QTimer::timeout, this, &Sockets::Tick);
    ticker.start(kTickPeriod);
  }

  ~Sockets() override {
    for (const auto& [id, socket] : sockets) socket->disconnect(this);
  }

  std::uint16_t Port() const { return listener.serverPort(); }

  void Tick() {
    ticker.start(kTickPeriod);
    for (const Output& output : server.Tick()) {
      const auto found = sockets.find(output.connection);
      if (found == sockets.end()) continue;
      QTcpSocket& socket = *found->second;
      socket.write(base::AsText(output.bytes).data(), std::ssize(output.bytes));
      socket.flush();
      if (output.close || socket.bytesToWrite() > kLargestUnsent) Drop(output.connection);
    }
  }

 private:
  void Accept() {
    while (QTcpSocket* const socket = listener.nextPendingConnection()) {
      const ConnectionId id = server.Connect();
      sockets[id] = socket;
      socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      socket->setReadBufferSize(kLargestRead);
      connect(socket, &QTcpSocket::readyRead, this, [=, this] { Read(id, *socket); });
      connect(socket, &QTcpSocket::disconnected, this, [=, this] {
        Read(id, *socket);
        Drop(id);
      });
    }
  }

  // Qt stops accepting after an error, such as running out of file descriptors, which may well pass.
  void RetryAccepting() {
    base::log::Error("Cannot accept a connection: {}", listener.errorString().toStdString());
    QTimer::singleShot(1s, &listener, &QTcpServer::resumeAccepting);
  }

  void Read(ConnectionId id, QTcpSocket& socket) {
    if (socket.bytesAvailable() == 0) return;
    const QByteArray bytes = socket.readAll();
    server.Receive(id, base::AsBytes({bytes.data(), static_cast<std::size_t>(bytes.size())}));
    // One tick, and so one commit, answers everything that this pass of the event loop reads.
    ticker.start(0ms);
  }

  void Drop(ConnectionId id) {
    const auto entry = sockets.extract(id);
    if (!entry) return;
    server.Disconnect(id);

    QTcpSocket* const socket = entry.mapped();
    socket->disconnect(this);
    socket->disconnectFromHost();
    const bool flushing = socket->state() == QAbstractSocket::ClosingState;
    QTimer::singleShot(flushing ? kLongestFlush : 0s, socket, &QObject::deleteLater);
  }

  GameServer& server;
  // It owns the sockets.
  QTcpServer listener;
  QTimer ticker;
  std::unordered_map<ConnectionId, QTcpSocket*> sockets;
};

TcpFront::TcpFront(GameServer& server, const std::string& address, std::uint16_t port)
    : sockets(std::make_unique<Sockets>(server, address, port)) {}

TcpFront::~TcpFront() = default;

std::uint16_t TcpFront::Port() const { return sockets->Port(); }

void TcpFront::Tick() { sockets->Tick(); }

}  // namespace server
