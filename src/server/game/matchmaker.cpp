/*
 * Brings players who want the same thing into one room and hands the room over once its search has
 * ended. Admit checks a request without changing anything, Join turns the resulting entry into a
 * seat, and Announce marks that the client knows of it. Tick then decides for each search whether
 * it is over, checks the coins once more and gives out a pairing. All of them share the list of
 * searches, in which a player is found by the seat of his session.
 */
#include "server/game/matchmaker.h"

#include "server/lobby/challenges.h"
#include "server/services.h"

namespace server {
namespace {

using namespace NetworkConstants;

// The protocol's own codes say nothing of tiers and stakes.
constexpr std::int16_t kNotAdmitted = 21;

}  // namespace

void TurnAway(Session& session, const std::string& reason) {
  session.Notify(wire::JoinRefused{{kNotAdmitted, {reason}}});
  throw Refused(reason);
}

// TurnAway throws, so whatever follows a check may rely on it having passed.
Matchmaker::Entry Matchmaker::Admit(Session& session, const wire::Object& request) const {
  const auto& tiers = services.content.matches.tiers;
  if (request.GetString(GROUP_ID) == FRIENDLY_GROUP) {
    const std::string key = request.Contains(CHALLENGE_KEY) ? request.GetString(CHALLENGE_KEY) : "";
    const Challenge* const challenge = challenges.Accepted(key, session.UserId());
    if (!challenge) TurnAway(session, "there is no such tier, and no accepted challenge under that key");
    // A room needs a tier even when nothing is at stake, so a friendly match borrows the first
    // one, without a look at level or coins. An empty choice of modes comes out as CLASSIC.
    return {.tier = &tiers.front(),
            .modes = ChosenModes({}, 0),
            .challengeKey = key,
            .botFriend = challenge->botFriend ? challenge->challenged : ""};
  }
  const auto tier = std::ranges::find(tiers, request.GetString(GROUP_ID), &Tier::GroupId);
  if (tier == tiers.end()) TurnAway(session, "there is no such tier");
  const UserDetails profile = services.players.Load(session.UserId()).profile;
  if (profile.level < tier->unlockLevel) TurnAway(session, "the tier is locked");
  if (profile.currentCoins < tier->Stake()) TurnAway(session, "the coins do not cover the stake");
  return {&*tier, ChosenModes(request.GetInts(SELECTED_GAME_MODES), profile.level)};
}

void Matchmaker::Join(Session& session, const Entry& entry) {
  const Tier* const tier = entry.tier;
  const Modes modes = entry.modes;
  // Tiers are compared by address, which works because each entry points into the same content.
  // The key is empty for public searches, so these never mix with friendly ones, nor do friends
  // with another pair.
  auto search = std::ranges::find_if(searches, [&](const Search& open) {
    return &open.room.GetTier() == &*tier && open.room.Headcount() == 1 &&
           (open.CommonModes() & modes).any() && open.challengeKey == entry.challengeKey;
  });
  if (search == searches.end()) {
    const bool friendly = !entry.challengeKey.empty();
    // Inserted at the end, which keeps the oldest search in front and lets it be filled first.
    search = searches.insert(search, {.room = Room(++lastRoomId, *tier, friendly),
                                      .challengeKey = entry.challengeKey,
                                      .botFriend = entry.botFriend,
                                      .opened = services.timeline.Now()});
  }
  // The first seat may be the free one, if its player left and the second stayed.
  const Side side = search->room.At(Side::First) ? Side::Second : Side::First;
  // A fresh seeker clears what a former holder of the seat left behind, above all his
  // announcement.
  search->seekers[side] = {modes, services.timeline.Now()};
  search->room.Seat(side, session);
}

void Matchmaker::Announce(const Session& session) {
  for (Search& search : searches) {
    if (const auto side = search.room.SideOf(session)) search.seekers[*side].announced = true;
  }
}

void Matchmaker::Leave(const Session& session) {
  for (Search& search : searches) {
    if (const auto side = search.room.SideOf(session)) search.room.Vacate(*side);
  }
  searches.remove_if([](const Search& search) { return search.room.Headcount() == 0; });
}

std::vector<Pairing> Matchmaker::Tick() {
  std::vector<Pairing> pairings;
  for (auto search = searches.begin(); search != searches.end();) {
    // One who gives up his seat leaves a search that is looked at again in the next tick.
    if (!IsOver(*search) || !KeepsOnlyThoseWhoPay(*search)) {
      ++search;
      continue;
    }
    // A search may also end with nobody left in it; it is then erased without a pairing.
    if (search->room.Headcount() > 0) {
      pairings.push_back(
          {search->room, PickMode(search->CommonModes()), search->challengeKey, search->botFriend});
    }
    search = searches.erase(search);
  }
  return pairings;
}

const Room* Matchmaker::RoomOf(const Session& session) const {
  const auto search = std::ranges::find_if(
      searches, [&](const Search& open) { return open.room.SideOf(session).has_value(); });
  return search == searches.end() ? nullptr : &search->room;
}

Matchmaker::Modes Matchmaker::Search::CommonModes() const {
  // Starts with every mode and narrows it by each taken seat: 011 and 110 leave 010. An empty seat
  // is skipped, since its seeker may be out of date.
  Modes common = Modes().set();
  for (const Side side : kSides) {
    if (room.At(side)) common &= seekers[side].modes;
  }
  return common;
}

Matchmaker::Modes Matchmaker::ChosenModes(const std::vector<int>& choices, int level) const {
  Modes modes;
  // Choices go by position, and 1 means chosen. With 0, 1, 1 and a third mode that is still
  // locked, only the second remains. If nothing remains at all, CLASSIC steps in, so the result is
  // never empty.
  for (std::size_t mode = 0; mode < std::min(modes.size(), choices.size()); ++mode) {
    modes[mode] = choices[mode] == 1 && level >= services.content.matches.modeUnlockLevels[mode];
  }
  return modes.any() ? modes : modes.set(static_cast<int>(GameModes::CLASSIC));
}

bool Matchmaker::IsOver(Search& search) const {
  const Pacing& pacing = services.content.matches.pacing;
  int announced = 0;
  bool botIsDue = false;
  for (const Side side : kSides) {
    if (!search.room.At(side)) continue;
    const Seeker& seeker = search.seekers[side];
    const double waited = services.timeline.Now() - seeker.since;
    if (seeker.announced) {
      ++announced;
      // Only matters when a single player is seated, so it does no harm that the second side
      // overwrites the first.
      botIsDue = waited >= services.config.botWaitSeconds.value_or(pacing.botWait);
    } else if (waited > pacing.announce) {
      search.room.Vacate(side);
    }
  }
  if (!search.challengeKey.empty()) return IsFriendlyOver(search, announced);
  // Counted after the loop, which may have emptied seats. Two players must both have announced
  // themselves, one alone must also have waited for his bot, and an empty room is over at once.
  const int headcount = search.room.Headcount();
  return announced == headcount && (headcount != 1 || botIsDue);
}

bool Matchmaker::KeepsOnlyThoseWhoPay(Search& search) const {
  if (search.room.IsFriendly()) return true;
  bool everybodyStays = true;
  for (const Side side : kSides) {
    Session* const session = search.room.At(side);
    if (!session) continue;
    const std::optional<Player> player = services.players.Find(session->UserId());
    if (player && player->profile.currentCoins >= search.room.GetTier().Stake()) continue;
    // Whoever can pay keeps his seat and his waiting time, and his search goes on.
    search.room.Vacate(side);
    session->Notify(wire::JoinRefused{{kNotAdmitted, {"the coins do not cover the stake"}}});
    everybodyStays = false;
  }
  return everybodyStays;
}

// Both friends are there, or the one who challenged a bot; or the friend never came, and the other is sent
// home.
bool Matchmaker::IsFriendlyOver(Search& search, int announced) const {
  const int headcount = search.room.Headcount();
  if (headcount == 0) return true;
  // Somebody has a seat that his client has not confirmed yet, so even a full room waits.
  if (announced < headcount) return false;
  if (headcount == 2 || !search.botFriend.empty()) return true;
  if (services.timeline.Now() - search.opened < kFriendWaitSeconds) return false;
  challenges.Close(search.challengeKey);
  for (const Side side : kSides) {
    if (search.room.At(side)) {
      // Sent while he still has the seat, because the message is addressed to the side. Vacating
      // it then leaves an empty room, which Tick erases without a match.
      search.room.Send(side, FRIEND_DID_NOT_JOIN, {});
      search.room.Vacate(side);
    }
  }
  return true;
}

GameModes Matchmaker::PickMode(Modes modes) const {
  std::vector<GameModes> candidates;
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    if (modes[mode]) candidates.push_back(static_cast<GameModes>(mode));
  }
  // There is at least one candidate: ChosenModes never returns an empty set, and Join seats two
  // together only if they share a mode.
  return services.random.Pick(candidates);
}

}  // namespace server
