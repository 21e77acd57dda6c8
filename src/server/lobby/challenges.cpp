#include "server/lobby/challenges.h"

#include <algorithm>

namespace server {

const Challenge* Challenges::Offer(const std::string& challenger, const std::string& challenged,
                                   bool botFriend) {
  Prune();
  if (std::ranges::any_of(standing,
                          [&](const Challenge& open) { return open.Pairs(challenger, challenged); }))
    return nullptr;
  return &standing.emplace_back(Challenge{.key = random.Uuid(),
                                          .challenger = challenger,
                                          .challenged = challenged,
                                          .botFriend = botFriend,
                                          .until = timeline.Now() + kOfferSeconds});
}

const Challenge* Challenges::Accept(const std::string& challenger, const std::string& challenged) {
  Prune();
  const auto offer = std::ranges::find_if(standing, [&](const Challenge& open) {
    return !open.accepted && open.challenger == challenger && open.challenged == challenged;
  });
  if (offer == standing.end()) return nullptr;
  offer->accepted = true;
  offer->until = timeline.Now() + kJoinSeconds;
  return &*offer;
}

void Challenges::Withdraw(const std::string& challenger, const std::string& challenged) {
  standing.remove_if([&](const Challenge& open) {
    return !open.accepted && open.challenger == challenger && open.challenged == challenged;
  });
}

const Challenge* Challenges::Accepted(std::string_view key, std::string_view userId) {
  Prune();
  const auto challenge = std::ranges::find_if(standing, [&](const Challenge& open) {
    return open.accepted && open.key == key && (open.challenger == userId || open.challenged == userId);
  });
  return challenge == standing.end() ? nullptr : &*challenge;
}

void Challenges::Close(std::string_view key) {
  standing.remove_if([&](const Challenge& open) { return open.key == key; });
}

void Challenges::Forget(std::string_view userId) {
  standing.remove_if(
      [&](const Challenge& open) { return open.challenger == userId || open.challenged == userId; });
}

void Challenges::Prune() {
  standing.remove_if([&](const Challenge& open) { return open.until <= timeline.Now(); });
}

}  // namespace server
