#pragma once

#include <list>
#include <map>
#include <string>

#include "base/random.h"
#include "server/timeline.h"

namespace server {

// A friendly match that one friend offered another, from the offer until both have sat down in its room.
struct Challenge {
  std::string key;  // Fresh for every offer: it is what lets the two into their room.
  std::string challenger, challenged;
  bool botFriend = false;  // The challenged is a bot of the roster, who accepts at once.
  bool accepted = false;
  Moment until = 0;  // When the offer lapses, or once accepted, when the room may no longer be joined.

  bool Pairs(std::string_view one, std::string_view other) const {
    return (challenger == one && challenged == other) || (challenger == other && challenged == one);
  }
};

// The challenges that stand. They live in memory only: after a restart both players are sent home anyway.
class Challenges {
 public:
  // The challenged player's popup gives up after 30 seconds; the offer outlives it by the time that its
  // answer takes to travel.
  static constexpr double kOfferSeconds = 35;
  // Both clients load the matchmaking screen and log in to the game zone, which takes a few seconds; the
  // screen itself gives up on a search after 21.
  static constexpr double kJoinSeconds = 25;
  // A challenger may take back this many offers at once, and one more every so many seconds; while he has
  // none left, he makes no new offer. Taking each offer back as he made it, he had his friend's game told of
  // a new challenge over a hundred times a second. The game takes an offer back only as a rematch's button
  // goes, once a match.
  static constexpr double kWithdrawalsAtOnce = 4;
  static constexpr double kWithdrawalSeconds = 10;

  Challenges(const Timeline& timeline, base::Random& random) : timeline(timeline), random(random) {}

  // Null while the two have a challenge standing, either way round.
  const Challenge* Offer(const std::string& challenger, const std::string& challenged, bool botFriend);
  // Null when the challenged has no offer from him that still stands.
  const Challenge* Accept(const std::string& challenger, const std::string& challenged);
  // Drops an offer that is not yet accepted. An accepted one stands until its room is made.
  void Withdraw(const std::string& challenger, const std::string& challenged);
  // The challenger drops his own offer, as `Withdraw` does, and it counts against his next ones.
  void TakeBack(const std::string& challenger, const std::string& challenged);
  // Whether the challenger has taken back so few lately that he may offer again.
  bool MayOffer(const std::string& challenger) const;
  // An accepted challenge of the player's under this key, or null.
  const Challenge* Accepted(std::string_view key, std::string_view userId);
  // Once its room is made, or when either player goes.
  void Close(std::string_view key);
  void Forget(std::string_view userId);

 private:
  void Prune();
  double WithdrawalsLeft(const std::string& challenger) const;

  struct Withdrawals {
    double left = kWithdrawalsAtOnce;
    Moment at = 0;
  };

  const Timeline& timeline;
  base::Random& random;
  std::list<Challenge> standing;
  // Only of those who took an offer back lately.
  std::map<std::string, Withdrawals, std::less<>> withdrawals;
};

}  // namespace server
