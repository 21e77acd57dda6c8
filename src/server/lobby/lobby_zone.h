#pragma once

#include <deque>
#include <set>
#include <unordered_map>

#include "server/sessions/session.h"

namespace server {

class Challenges;
class GameZone;
class PushPost;
struct Services;

// Everything outside matchmaking and the match. It answers each request under the name of its operation.
class LobbyZone final : public Zone {
 public:
  LobbyZone(const Services& services, GameZone& game, Challenges& challenges, PushPost& pushes)
      : services(services), game(game), challenges(challenges), pushes(pushes) {}

  std::string_view Name() const override { return SFSCustom::UI_ZONE; }
  void Enter(Session& session) override { sessions.insert(&session); }
  void Handle(Session& session, const wire::Extension& request) override;
  void Leave(Session& session) override { sessions.erase(&session); }

  // Reaches the player if he is in the lobby.
  void Push(std::string_view userId, std::string_view command, const wire::Object& params) const;
  bool Holds(std::string_view userId) const;
  // His account is gone: none of his connections may bring it back, and he is seen no more.
  void Retire(std::string_view userId);
  int PlayerCount() const { return static_cast<int>(sessions.size()); }
  // Those who spoke to the lobby lately, the latest first.
  const std::deque<std::string>& RecentlySeen() const { return recentlySeen; }
  // Whether the player may say one more line to his last opponent now, and counts it if so: a few at once,
  // and then one every few seconds, so that nobody can flood another's result screen.
  bool TakesChatLine(const std::string& userId);
  // Whether the player may hear of his friends' news now. If not, he hears of it at the Tick when he may,
  // all of it at once, so that however fast others befriend him and leave him he is told once a second.
  bool MayTellNow(const std::string& userId);
  void Tick();

 private:
  void See(const std::string& userId);

  const Services& services;
  GameZone& game;
  Challenges& challenges;
  PushPost& pushes;
  std::set<Session*> sessions;
  std::deque<std::string> recentlySeen;
  // By sender: the lines that he may still say at once, and when that was counted.
  struct ChatAllowance {
    double lines = 0;
    Moment at = 0;
  };
  std::unordered_map<std::string, ChatAllowance> chatAllowances;
  // By player: when he was last told of his friends' news, and whether more has come since.
  struct Telling {
    Moment at = 0;
    bool waiting = false;
  };
  std::unordered_map<std::string, Telling> tellings;
};

}  // namespace server
