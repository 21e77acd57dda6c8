/*
 * Keeps the offers between friends and a separate allowance for taking offers back. An offer goes
 * in through Offer, gets a new deadline in Accept, is looked up by its key through Accepted and is
 * removed by Close. No timer runs here: the methods that look an offer up drop the lapsed ones
 * first. The returned pointers lead into the list itself, so one holds until its own entry is
 * removed, whatever else comes or goes.
 */
#include "server/lobby/challenges.h"

#include <algorithm>

namespace server {

const Challenge* Challenges::Offer(const std::string& challenger, const std::string& challenged,
                                   bool botFriend) {
  // A lapsed offer must go before the search, or it would still block a new one between the same
  // two.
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
  // The joining time counts from the acceptance, not from the offer: made at 100, an offer lapses
  // at 135, but accepted at 120 it stands until 145.
  offer->until = timeline.Now() + kJoinSeconds;
  return &*offer;
}

void Challenges::Withdraw(const std::string& challenger, const std::string& challenged) {
  standing.remove_if([&](const Challenge& open) {
    return !open.accepted && open.challenger == challenger && open.challenged == challenged;
  });
}

void Challenges::TakeBack(const std::string& challenger, const std::string& challenged) {
  // Withdraw reports nothing, so the size tells whether an offer really went. One already accepted
  // or lapsed away costs the challenger nothing.
  const std::size_t before = standing.size();
  Withdraw(challenger, challenged);
  if (standing.size() == before) return;
  // Those who have all of theirs again are as those who never took one back.
  std::erase_if(withdrawals,
                [&](const auto& entry) { return WithdrawalsLeft(entry.first) >= kWithdrawalsAtOnce; });
  // The balance may fall below zero, since offers to several friends can stand together. Six taken
  // back at one moment leave 4 - 6 = -2, and it takes 30 seconds to reach the 1 that MayOffer asks
  // for.
  const double left = WithdrawalsLeft(challenger);
  withdrawals[challenger] = {.left = left - 1, .at = timeline.Now()};
}

bool Challenges::MayOffer(const std::string& challenger) const { return WithdrawalsLeft(challenger) >= 1; }

double Challenges::WithdrawalsLeft(const std::string& challenger) const {
  const auto entry = withdrawals.find(challenger);
  if (entry == withdrawals.end()) return kWithdrawalsAtOnce;
  const Withdrawals& spent = entry->second;
  // The refill is worked out on reading, in fractions: 2 left and 15 seconds gone give 3.5, and
  // the cap holds it at 4.
  return std::min(kWithdrawalsAtOnce, spent.left + (timeline.Now() - spent.at) / kWithdrawalSeconds);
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
  if (const auto entry = withdrawals.find(userId); entry != withdrawals.end()) withdrawals.erase(entry);
}

void Challenges::Prune() {
  // The deadline itself is already too late: an offer until 135 is gone at 135.
  standing.remove_if([&](const Challenge& open) { return open.until <= timeline.Now(); });
}

}  // namespace server
