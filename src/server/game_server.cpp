/*
 * Runs the sessions on top of the storage so that a failure drops what is in memory and leaves
 * what was committed. Connect, Receive, Disconnect, Shed and Tick go through Parts::Run, which on
 * an exception queues the closing of the connections, rolls the database back and discards the
 * sessions; the next Run builds new ones. Tick does the regular work and hands over the queued
 * output. EditPlayer works outside Run and commits by itself.
 */
#include "server/game_server.h"

#include "server/game/game_zone.h"
#include "server/lobby/challenges.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/push_post.h"
#include "server/services.h"
#include "server/sessions/gateway.h"

namespace server {
namespace {

// How often the storage's copy is brought up to date, in seconds, when it is kept.
constexpr double kCopyPeriod = 60;

// All that lives in memory only: the connections, the searches and the matches.
struct Sessions {
  explicit Sessions(const Services& services)
      : challenges(services.timeline, services.random),
        pushes(services.config.pushFolder, services.timeline),
        game(services, challenges),
        lobby(services, game, challenges, pushes),
        gateway(services, {&lobby, &game}) {
    // New sessions hold no match, so a stake still held belongs to one that ended with the former
    // sessions or process.
    services.players.RefundStakes();
  }

  // The order matters: the game zone is built from the challenges, the lobby from the three above
  // it, and the gateway from both zones.
  Challenges challenges;
  PushPost pushes;
  GameZone game;
  LobbyZone lobby;
  Gateway gateway;
};

}  // namespace

struct GameServer::Parts {
  Parts(Config settings, const base::Clock& clock, base::Random& random)
      : config(std::move(settings)),
        content(Content::Load(config.contentFolder)),
        database(config.dataFolder,
                 config.setsDamageAside ? Database::Damage::SetAside : Database::Damage::Refuse),
        catalogues(content, database),
        players(database, content.newPlayer, random),
        boards(database),
        timeline(clock),
        services{config, content, catalogues, players, boards, timeline, random},
        sessions(std::in_place, services) {
    // Stores what the start itself changed, so that a later rollback does not undo it.
    database.Commit();
  }

  // When the storage fails, what is in memory may be ahead of it. So the server starts afresh, as after a
  // crash: nothing uncommitted is ever acknowledged, and the clients log in again. Returns whether all went
  // well.
  bool Run(const auto& step) {
    try {
      timeline.CatchUp();
      // Empty after a failure. If building them throws as well, they stay empty and the next call
      // tries again.
      if (!sessions) sessions.emplace(services);
      step(*sessions);
      return true;
    } catch (const std::exception& error) {
      const bool expected = dynamic_cast<const StorageError*>(&error) != nullptr;
      if (sessions && sessions->gateway.ConnectionCount() > 0) {
        base::log::Write(expected ? base::log::Level::Error : base::log::Level::Fault,
                         fmt::format("Dropping every connection: {}", error.what()));
        // The outputs live outside the sessions, so these outlast the reset below and leave with
        // the next tick.
        std::ranges::move(sessions->gateway.DropAll(), std::back_inserter(outputs));
      }
      database.Rollback();
      sessions.reset();
      return false;
    }
  }

  // Declared in order of dependence: the content and the database read the config, and the
  // sessions use the services, so they are destroyed before them.
  Config config;
  const Content content;
  Database database;
  const Catalogues catalogues;
  PlayerStore players;
  Boards boards;
  Timeline timeline;
  const Services services;
  std::optional<Sessions> sessions;
  std::vector<Output> outputs;
  // Kept outside the sessions, so ids go on rising when those are rebuilt, and late bytes of a
  // dropped connection cannot reach a new one.
  ConnectionId lastConnection = 0;
  Moment nextCopy = kCopyPeriod;
};

GameServer::GameServer(Config config, const base::Clock& clock, base::Random& random)
    : parts(std::make_unique<Parts>(std::move(config), clock, random)) {}

GameServer::~GameServer() = default;

ConnectionId GameServer::Connect(std::string address) {
  const ConnectionId id = ++parts->lastConnection;
  if (!parts->Run([&](Sessions& sessions) { sessions.gateway.Connect(id, std::move(address)); })) {
    // The gateway may not have taken in the new id before the failure, so its closing is queued
    // here.
    parts->outputs.push_back({.connection = id, .close = true});
  }
  return id;
}

void GameServer::Receive(ConnectionId connection, base::ByteView bytes) {
  parts->Run([&](Sessions& sessions) { sessions.gateway.Receive(connection, bytes); });
}

void GameServer::Disconnect(ConnectionId connection) {
  parts->Run([&](Sessions& sessions) { sessions.gateway.Disconnect(connection); });
}

std::vector<ConnectionId> GameServer::Shed(int count) {
  std::vector<ConnectionId> shed;
  parts->Run([&](Sessions& sessions) { shed = sessions.gateway.Shed(count); });
  return shed;
}

std::vector<Output> GameServer::Tick() {
  parts->Run([&](Sessions& sessions) {
    sessions.gateway.Serve();
    sessions.game.Tick();
    sessions.lobby.Tick();
    sessions.gateway.Tick();
    // Must stay ahead of the two steps below. If it throws, neither pushes nor replies go out for
    // changes that were not stored.
    parts->database.Commit();
    sessions.pushes.Deliver(parts->services.random);
    std::ranges::move(sessions.gateway.TakeOutput(), std::back_inserter(parts->outputs));
  });
  // A phone may end the game at any moment, with no clean stop.
  if (parts->timeline.Now() >= parts->nextCopy) {
    parts->database.KeepCopy();
    // Counted from now, so a long pause is followed by one copy and not by a series.
    parts->nextCopy = parts->timeline.Now() + kCopyPeriod;
  }
  // Also carries what failures have queued since the last tick, and leaves the list empty.
  return std::exchange(parts->outputs, {});
}

Config& GameServer::Settings() { return parts->config; }

std::optional<Player> GameServer::FindPlayer(const std::string& userId) {
  return parts->players.Find(userId);
}

void GameServer::EditPlayer(const std::string& userId, const std::function<void(Player&)>& edit) {
  // An exception here reaches the caller, and the sessions stay as they are.
  parts->players.Edit(userId, edit);
  parts->database.Commit();
}

int GameServer::ConnectionCount() const {
  // Between a failure and the next Run there are no sessions, which counts as 0.
  return parts->sessions ? parts->sessions->gateway.ConnectionCount() : 0;
}

std::int64_t GameServer::WaitingBytes() const {
  return parts->sessions ? parts->sessions->gateway.WaitingBytes() : 0;
}

int GameServer::RoomCount() const { return parts->sessions ? parts->sessions->game.RoomCount() : 0; }

}  // namespace server
