#pragma once

#include <bitset>
#include <list>
#include <vector>

#include "server/game/room.h"

namespace server {

class Challenges;
struct Services;

// A room that is ready for its match. An empty seat goes to a bot.
struct Pairing {
  Room room;
  GameModes mode;
  std::string challengeKey;  // For a friendly room.
  std::string botFriend;     // The bot friend whom the empty seat is for, if any.
};

// Tells the player that he gets no seat, and why, then throws Refused.
[[noreturn]] void TurnAway(Session& session, const std::string& reason);

// Seats the players who search, two to a room when they want the same tier and have a mode in common.
class Matchmaker {
 public:
  Matchmaker(const Services& services, Challenges& challenges) : services(services), challenges(challenges) {}

  // A friend who has not come by then is not coming: the matchmaking screen gives up by itself after 21
  // seconds.
  static constexpr double kFriendWaitSeconds = 18;

  // What a request for a seat asks for, once it is known to be one that the player may make.
  struct Entry {
    const Tier* tier = nullptr;
    std::bitset<kGameModeCount> modes;
    std::string challengeKey;  // Empty outside a friendly match.
    std::string botFriend;
  };

  // Turns the player away when the request names no tier that is open to him and within his coins.
  Entry Admit(Session& session, const wire::Object& request) const;
  // Gives an admitted player his seat.
  void Join(Session& session, const Entry& entry);
  // The player's client has seen its seat, and can now be told of an opponent.
  void Announce(const Session& session);
  // Does nothing for a player who is not searching.
  void Leave(const Session& session);

  // Gives out the rooms whose search is over.
  std::vector<Pairing> Tick();

  // Null for a player who is not searching.
  const Room* RoomOf(const Session& session) const;
  int RoomCount() const { return static_cast<int>(searches.size()); }

 private:
  using Modes = std::bitset<kGameModeCount>;

  struct Seeker {
    Modes modes;
    Moment since = 0;
    bool announced = false;
  };

  struct Search {
    Room room;
    PerSide<Seeker> seekers;
    std::string challengeKey;
    std::string botFriend;
    Moment opened = 0;

    Modes CommonModes() const;
  };

  Modes ChosenModes(const std::vector<int>& choices, int level) const;
  // Also turns out those who never announced themselves.
  bool IsOver(Search& search) const;
  // Coins may be spent at home while a search runs: whoever can no longer pay his stake gives up his seat.
  // Returns whether everybody stays.
  bool KeepsOnlyThoseWhoPay(Search& search) const;
  GameModes PickMode(Modes modes) const;

  bool IsFriendlyOver(Search& search, int announced) const;

  const Services& services;
  Challenges& challenges;
  std::list<Search> searches;  // The oldest first.
  int lastRoomId = 0;
};

}  // namespace server
