#include "server/tcp_front.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <cerrno>
#include <cstring>
#include <set>
#include <unordered_map>

#include "base/log.h"
#include "base/qt_strings.h"
#include "server/game_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 25ms;
constexpr auto kLongestFlush = 5s;
constexpr auto kAcceptBackOff = 1s;
constexpr int kListenBacklog = 1024;
// Bounds how long one talkative client can hold up the others.
constexpr qint64 kLargestRead = 16 << 10;
// Bounds how long a crowd arriving at once can hold up those already here.
constexpr int kMostAcceptsAtOnce = 64;
// Connections given up at a time when descriptors run out.
constexpr int kShedAtOnce = 16;

// The usual soft limit on a process's open files stops at about five hundred matches.
void AllowManySockets() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

bool IsOutOfDescriptors(int error) { return error == EMFILE || error == ENFILE; }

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
    // Qt retries a failed accept at once and for ever, so this accepts by itself, and can tell why it failed.
    listener.pauseAccepting();
    arrivals.emplace(listener.socketDescriptor(), QSocketNotifier::Read);
    connect(&*arrivals, &QSocketNotifier::activated, this, &Sockets::Accept);
    connect(&ticker, &QTimer::timeout, this, &Sockets::Tick);
    ticker.start(kTickPeriod);
  }

  ~Sockets() override {
    for (const auto& [id, socket] : sockets) socket->disconnect(this);
    for (QTcpSocket* const socket : flushing) socket->disconnect(this);
  }

  std::uint16_t Port() const { return listener.serverPort(); }

  void Tick() {
    ticker.start(kTickPeriod);
    const qint64 mostUnsent = server.Settings().limits.mostUnsentBytes;
    for (const Output& output : server.Tick()) {
      const auto found = sockets.find(output.connection);
      if (found == sockets.end()) continue;
      QTcpSocket& socket = *found->second;
      socket.write(base::AsText(output.bytes).data(), std::ssize(output.bytes));
      socket.flush();
      if (output.close) {
        Drop(output.connection);
      } else if (socket.bytesToWrite() > mostUnsent) {
        base::log::Warning("Closing connection {}: it does not read what it is sent", output.connection);
        Drop(output.connection, Flush::No);
      }
    }
  }

 private:
  enum class Flush { Yes, No };

  void Accept() {
    for (int accepted = 0; accepted < kMostAcceptsAtOnce; ++accepted) {
      const int descriptor =
          accept4(listener.socketDescriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (descriptor >= 0) {
        Adopt(descriptor);
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return;
      } else if (IsOutOfDescriptors(errno) && MakeRoom()) {
        continue;
      } else if (errno != EINTR && errno != ECONNABORTED) {
        return BackOff(errno);
      }
    }
  }

  void Adopt(int descriptor) {
    auto* const socket = new QTcpSocket(&listener);
    if (!socket->setSocketDescriptor(descriptor)) {
      base::log::Warning("Cannot take a connection: {}", socket->errorString().toStdString());
      ::close(descriptor);
      delete socket;
      return;
    }
    const ConnectionId id = server.Connect(socket->peerAddress().toString().toStdString());
    sockets[id] = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(kLargestRead);
    connect(socket, &QTcpSocket::readyRead, this, [=, this] { Read(id, *socket); });
    connect(socket, &QTcpSocket::disconnected, this, [=, this] {
      Read(id, *socket);
      Drop(id);
    });
  }

  // Closes, for good and at once, the sockets that are only being flushed, and then the connections that the
  // server can best do without. Returns whether that freed any descriptor.
  bool MakeRoom() {
    bool freed = !flushing.empty();
    for (QTcpSocket* const socket : std::exchange(flushing, {})) {
      socket->abort();
      socket->deleteLater();
    }
    for (const ConnectionId id : server.Shed(kShedAtOnce)) {
      freed = true;
      const auto entry = sockets.extract(id);
      if (!entry) continue;
      entry.mapped()->disconnect(this);
      entry.mapped()->abort();
      entry.mapped()->deleteLater();
    }
    return freed;
  }

  // Such an error may well pass, as when other connections end; the clients wait in the listen queue.
  void BackOff(int error) {
    base::log::Error("Cannot accept a connection: {}", std::strerror(error));
    arrivals->setEnabled(false);
    QTimer::singleShot(kAcceptBackOff, this, [this] {
      arrivals->setEnabled(true);
      Accept();
    });
  }

  void Read(ConnectionId id, QTcpSocket& socket) {
    if (socket.bytesAvailable() == 0) return;
    const QByteArray bytes = socket.readAll();
    server.Receive(id, base::AsBytes({bytes.data(), static_cast<std::size_t>(bytes.size())}));
    // One tick, and so one commit, answers everything that this pass of the event loop reads.
    ticker.start(0ms);
  }

  void Drop(ConnectionId id, Flush flush = Flush::Yes) {
    const auto entry = sockets.extract(id);
    if (!entry) return;
    server.Disconnect(id);

    QTcpSocket* const socket = entry.mapped();
    socket->disconnect(this);
    if (flush == Flush::No) {
      socket->abort();
      socket->deleteLater();
      return;
    }
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::ClosingState) return socket->deleteLater();
    flushing.insert(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] { flushing.erase(socket); });
    QTimer::singleShot(kLongestFlush, socket, &QObject::deleteLater);
  }

  GameServer& server;
  // It owns the sockets.
  QTcpServer listener;
  std::optional<QSocketNotifier> arrivals;
  QTimer ticker;
  std::unordered_map<ConnectionId, QTcpSocket*> sockets;
  // Those that are closed but still sending what they were given.
  std::set<QTcpSocket*> flushing;
};

TcpFront::TcpFront(GameServer& server, const std::string& address, std::uint16_t port)
    : sockets(std::make_unique<Sockets>(server, address, port)) {}

TcpFront::~TcpFront() = default;

std::uint16_t TcpFront::Port() const { return sockets->Port(); }

void TcpFront::Tick() { sockets->Tick(); }

}  // namespace server
