/*
 * Runs the game server inside the test's process and carries bytes between it and the game through
 * pipes. Connect() makes a link with the server's end of a pipe and hands the client's end to the
 * caller. Exchange() then moves requests in and replies out, noting each extension request on the
 * way and letting onReply change what goes back. The links, the reply delay and the reachable flag
 * are the state that these calls share.
 */
#include "support/game/driven_server.h"

#include "core/records/protocol/network_constants.h"

DrivenServer::DrivenServer(const base::Clock& clock, base::Path dataFolder, std::uint64_t seed)
    : clock(clock), dataFolder(std::move(dataFolder)), random(seed) {}

server::GameServer* DrivenServer::operator->() {
  // Built on first use, so a test that never touches the server creates none; Exchange() does
  // nothing until then.
  if (!server) server.emplace(server::Config{.dataFolder = dataFolder}, clock, random);
  return &*server;
}

void DrivenServer::DelayReplies(double seconds) {
  delay = seconds;
  for (Link& link : links) link.pipe.DelayReplies(delay);
}

void DrivenServer::DropConnections() {
  for (Link& link : links) link.pipe.Cut();
}

void DrivenServer::Push(std::string command, wire::Object params) {
  if (links.empty()) throw std::runtime_error("Nobody is connected to hear " + command);
  const wire::Extension message{std::move(command), std::move(params)};
  // Connect() appends its links, so the last one is the newest.
  links.back().end->Send(wire::EncodeFrame(wire::WriteNotice(message)));
}

std::vector<wire::Object> DrivenServer::Requests(std::string_view name) const {
  std::vector<wire::Object> matching;
  for (const auto& [itsName, params] : requests) {
    if (itsName == name) matching.push_back(params);
  }
  return matching;
}

std::unique_ptr<wire::Transport> DrivenServer::Connect() {
  wire::Pipe pipe(clock);
  pipe.DelayReplies(delay);
  if (reachable) {
    links.push_back({(*this)->Connect(), pipe, pipe.ServerEnd(), wire::FrameReader()});
  } else {
    // The caller still gets a transport, but one already cut, so it meets a lost connection and
    // not a null pointer.
    pipe.Cut();
  }
  return pipe.ClientEnd();
}

void DrivenServer::Exchange() {
  if (!server) return;
  links.remove_if([this](Link& link) {
    // Bytes are taken before the end is looked at, so a request sent just before hanging up still
    // reaches the server.
    if (const base::Bytes bytes = link.end->Receive(); !bytes.empty()) {
      Record(link, bytes);
      server->Receive(link.id, bytes);
    }
    if (link.end->HasEnded()) server->Disconnect(link.id);
    return link.end->HasEnded();
  });
  for (const server::Output& output : server->Tick()) {
    const auto link = std::ranges::find(links, output.connection, &Link::id);
    // The server may still have output for a link removed above; it is dropped.
    if (link == links.end()) continue;
    link->end->Send(onReply ? Intercept(output.bytes) : output.bytes);
    if (output.close) links.erase(link);
  }
}

void DrivenServer::Record(Link& link, base::ByteView bytes) {
  // The reader belongs to the link, so a frame split over two exchanges is put together before it
  // is read.
  link.reader.Feed(bytes);
  while (const auto body = link.reader.Next()) {
    const auto request = wire::ReadRequest(*body);
    const auto* extension = request ? std::get_if<wire::Extension>(&*request) : nullptr;
    if (!extension) continue;
    const std::string operation = extension->params.GetString(NetworkConstants::DATABASE_OPERATION_TYPE);
    requests.emplace_back(operation.empty() ? extension->command : operation, extension->params);
    if (onRequest) onRequest(requests.back().first);
  }
}

base::Bytes DrivenServer::Intercept(base::ByteView frames) const {
  wire::FrameReader reader;
  reader.Feed(frames);
  base::Bytes passedOn;
  while (const auto body = reader.Next()) {
    const wire::Notice original = wire::ReadNotice(*body).value();
    wire::Notice notice = original;
    if (auto* reply = std::get_if<wire::Extension>(&notice)) onReply(*reply);
    base::Bytes frame;
    try {
      frame = wire::EncodeFrame(wire::WriteNotice(notice));
    } catch (const wire::Error&) {
      // Changed past what the protocol can carry, which no server could send: it goes as it was.
      frame = wire::EncodeFrame(wire::WriteNotice(original));
    }
    std::ranges::copy(frame, std::back_inserter(passedOn));
  }
  return passedOn;
}
