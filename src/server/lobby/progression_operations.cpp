#include "core/records/bags.h"
#include "core/records/byte_converter.h"
#include "core/records/ownership.h"
#include "core/records/progression_rewards.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/operations.h"
#include "server/progression/progression.h"

namespace server {
namespace {

using namespace NetworkConstants;
namespace progress = progression;

constexpr int kLeaderboardReward = 3;  // The notification type of a board's prize.

const ProgressionRules& Rules(const Request& request) { return request.services.content.progression; }
base::TimePoint Now(const Request& request) { return request.services.timeline.Date(); }

// Loads the sender with his day's challenges dealt, and his first season begun.
Player Refreshed(const Request& request) {
  Player player = request.Sender();
  progress::Refresh(player, request.services);
  return player;
}

void Store(const Request& request, const Player& player) { request.services.players.Save(player); }

// Tells the player's lobby client which challenges moved on.
void Announce(const Request& request, const std::vector<ChallengeNotified>& news) {
  if (news.empty()) return;
  request.lobby.Push(request.session.UserId(), NOTIFY_DAILY_CHALLENGES,
                     {{TO_BE_NOTIFIED_CHALLENGE_LIST, base::Encode(news)}});
}

// The language that the client names, when it is one that the titles are written in.
void NoteLanguage(const Request& request, Player& player) {
  const std::string language = request.params.GetString(LANGUAGE_CODE);
  if (progress::Speaks(Rules(request), language)) player.profile.language = language;
}

int GemPriceOfNextSet(const Player& player, const ProgressionRules& rules) {
  return player.progress.unlocksToday < rules.unlocksPerDay ? rules.unlockGems : 0;
}

ChallengeSlot& FindSlot(std::vector<ChallengeSlot>& slots, const std::string& id) {
  const auto slot = std::ranges::find(slots, id, &ChallengeSlot::id);
  if (slot == slots.end()) throw Refused("the player has no such challenge");
  return *slot;
}

const ChallengeRule& RuleOf(const ProgressionRules& rules, const ChallengeSlot& slot) {
  const ChallengeRule* rule = progress::FindRule(rules, slot.id);
  if (!rule) throw Refused("the challenge is no longer offered");
  if (slot.parts < rule->parts) throw Refused("the challenge is not finished");
  return *rule;
}

// Takes a finished, unclaimed challenge of the day. The premium one needs the season's pass.
const ChallengeRule& Collect(const ProgressionRules& rules, ChallengeSlot& slot, const Progress& progress) {
  const ChallengeRule& rule = RuleOf(rules, slot);
  if (slot.claimed) throw Refused("the challenge was claimed already");
  if (slot.premium && !progress.premiumEnabled) throw Refused("the premium challenge needs the pass");
  slot.claimed = true;
  return rule;
}

// An achievement can be earned again: collecting it takes its parts away.
const ChallengeRule& CollectAchievement(const ProgressionRules& rules, ChallengeSlot& slot) {
  const ChallengeRule& rule = RuleOf(rules, slot);
  slot.parts -= rule.parts;
  return rule;
}

// The medals towards the next level of the season.
int MedalsIntoLevel(const Player& player, const ProgressionRules& rules) {
  return std::clamp(player.progress.seasonMedals % rules.medalsPerLevel, 0, rules.medalsPerLevel - 1);
}

// The wheel of that source that is shown and spun next: the first of them won.
std::optional<std::size_t> NextOf(const std::vector<PendingSpin>& spins, SpinSource source) {
  const auto found = std::ranges::find(spins, source, &PendingSpin::source);
  if (found == spins.end()) return std::nullopt;
  return static_cast<std::size_t>(found - spins.begin());
}

// The wheel that the player is shown now. The home one waits until it has been spun and claimed, so asking
// again shows it again; a season level or a free reward wins a wheel of its own each time, which waits behind
// those of its source that were won before and never spun (the app closed first). A wheel that was won is
// never taken away.
PendingSpin PrepareSpin(Player& player, SpinSource source, const Request& request) {
  std::vector<PendingSpin> spins = player.progress.Spins();
  if (std::ranges::any_of(spins, &PendingSpin::spun)) throw Refused("the last spin is still to be claimed");
  if (source != SpinSource::Home || !NextOf(spins, source))
    spins.push_back(progress::DrawSpin(source, Rules(request), request.services.random));
  const PendingSpin shown = spins[*NextOf(spins, source)];
  player.progress.SetSpins(std::move(spins));
  return shown;
}

std::int64_t SpinDue(const Player& player) { return player.profile.timerForSpinList; }

}  // namespace

// ---- The season and the challenges

Reply GetSeason(const Request& request) {
  Player player = Refreshed(request);
  NoteLanguage(request, player);
  Store(request, player);
  const ProgressionRules& rules = Rules(request);
  const std::string& language = player.profile.language;
  const auto challenges = progress::DescribeChallenges(player.progress.challenges, rules, language);
  const auto achievements = progress::DescribeChallenges(player.progress.achievements, rules, language);
  const SeasonObject season = progress::DescribeSeason(player, rules, Now(request));
  return wire::Object{{DAILY_CHALLENGES_FOR_TODAY, ByteConverter::Compress(challenges)},
                      {ACHIEVEMENT_LIST, base::Encode(achievements)},
                      {CURRENT_MEDALS_COUNT, MedalsIntoLevel(player, rules)},
                      {TOTAL_MEDALS_COUNT, player.medals},
                      {BAG_TYPE_FOR_ACHIEVEMENT, rules.achievementBag},
                      {GEM_FOR_NEW_CHALLENGES, GemPriceOfNextSet(player, rules)},
                      {SEASON_DETAILS_OBJECT, ByteConverter::Compress(season)},
                      {REMAINING_TIME_IN_SEASON,
                       base::ToUnixMilliseconds(progress::EndOfMonth(player.progress.seasonMonth))}};
}

Reply ClaimSeasonReward(const Request& request) {
  const int type = request.params.GetInt(SEASON_CLAIM_TYPE);
  const int level = request.params.GetInt(SEASON_CLAIM_LEVEL);
  const bool byAd = request.params.GetBool(IS_REWARD_AD_SEEN_FOR_PREMIUM);
  const ProgressionRules& rules = Rules(request);
  const bool premium = type == static_cast<int>(SeasonRewardPremiumType::PREMIUM_REWARD);
  if (type != 0 && !premium) throw Refused("there is no such track");
  if (level < 0 || level >= std::ssize(rules.freeTrack)) throw Refused("the track has no such level");

  Player player = Refreshed(request);
  const SeasonObject season = progress::DescribeSeason(player, rules, Now(request));
  std::vector<int>& claimed = premium ? player.progress.premiumClaimed : player.progress.freeClaimed;
  if (level > season.currentLevel) throw Refused("the level is not reached yet");
  if (Contains(claimed, level)) throw Refused("the reward was claimed already");
  // The screen offers a premium reward for an ad whatever came before it on the track, and pays its coins
  // and gems at once: the order holds for every other claim.
  const bool byAdOnPremium = premium && byAd;
  if (level > 0 && !Contains(claimed, level - 1) && !byAdOnPremium)
    throw Refused("the level before is unclaimed");
  if (premium && !player.progress.premiumEnabled && !byAd) throw Refused("the premium track is locked");
  claimed.push_back(level);

  const Prize& prize = (premium ? rules.premiumTrack : rules.freeTrack)[level];
  wire::Object reply{
      {SEASON_REWARD_TYPE, prize.kind}, {SEASON_CLAIM_TYPE, type}, {SEASON_CLAIM_LEVEL, level}};
  if (prize.kind == Prize::kSpin) {
    const wire::Object wheel = progress::DescribeSpin(PrepareSpin(player, SpinSource::Season, request));
    for (const auto& [key, value] : wheel.Entries()) reply.Put(key, value);
    reply.Put(CLAIMED_REWARD, "");
  } else {
    const progress::Granted granted = progress::Pay(player, prize, request.services);
    reply.Put(CLAIMED_REWARD, granted.claimedReward).Put(BAG_TYPE_FOR_REWARDS, granted.bagType);
  }
  const auto news = progress::Count(player, progress::Kind::kSeasonClaim, 1, rules);
  Store(request, player);
  Announce(request, news);
  return reply.Put(SFSCustom::JSON, player.PackedProfile());
}

// Whatever was left unclaimed of the season that ended is given up.
Reply RemovePreviousSeason(const Request& request) {
  Player player = Refreshed(request);
  const base::TimePoint now = Now(request);
  if (player.progress.seasonMonth == progress::Month(now)) throw Refused("the season has not ended");
  progress::StartNextSeason(player, now);
  Store(request, player);
  return wire::Object{
      {SEASON_DETAILS_OBJECT, base::Encode(progress::DescribeSeason(player, Rules(request), now))},
      {REMAINING_TIME_IN_SEASON,
       base::ToUnixMilliseconds(progress::EndOfMonth(player.progress.seasonMonth))}};
}

Reply ClaimChallenge(const Request& request) {
  const std::string id = request.params.GetString(DAILY_CHALLENGE_ID);
  Player player = Refreshed(request);
  const ChallengeRule& rule =
      Collect(Rules(request), FindSlot(player.progress.challenges, id), player.progress);
  player.profile.cash += rule.gems;
  progress::GainMedals(player, rule.medals, Now(request));
  Store(request, player);
  return wire::Object{{GEMS_CLAIMED, rule.gems},
                      {GEM_FOR_NEW_CHALLENGES, GemPriceOfNextSet(player, Rules(request))},
                      {CURRENT_MEDALS_COUNT, MedalsIntoLevel(player, Rules(request))}};
}

Reply NewChallengesByGem(const Request& request) {
  const ProgressionRules& rules = Rules(request);
  Player player = Refreshed(request);
  NoteLanguage(request, player);
  const int price = GemPriceOfNextSet(player, rules);
  if (price == 0) throw Refused("no more challenges today");
  if (player.profile.cash < price) throw Refused("not enough gems");
  Progress& today = player.progress;
  std::vector<ChallengeSlot> fresh = progress::DealChallenges(
      rules, fmt::format("{}/{}/{}", player.profile.userId, today.challengeDay, today.unlocksToday),
      today.challenges);
  if (fresh.empty()) throw Refused("every challenge is dealt today");
  player.profile.cash -= price;
  ++today.unlocksToday;
  std::ranges::copy(fresh, std::back_inserter(player.progress.challenges));
  Store(request, player);
  return wire::Object{{DAILY_CHALLENGES_FOR_TODAY,
                       base::Encode(progress::DescribeChallenges(fresh, rules, player.profile.language))},
                      {GEM_FOR_NEW_CHALLENGES, GemPriceOfNextSet(player, rules)}};
}

Reply OpenAchievementBag(const Request& request) {
  const std::string id = request.params.GetString(ACHIEVEMENT_ID);
  const ProgressionRules& rules = Rules(request);
  Player player = Refreshed(request);
  const ChallengeRule& rule = CollectAchievement(rules, FindSlot(player.progress.achievements, id));
  player.profile.cash += rule.gems;
  progress::GainMedals(player, rule.medals, Now(request));
  const auto cards = progress::OpenBag(player, rules.achievementBag, 1, request.services);
  Store(request, player);
  return wire::Object{{CARD_DETAILS_FOR_CHALLENGE, base::Encode(cards)},
                      {BAG_TYPE_FOR_ACHIEVEMENT, rules.achievementBag},
                      {SFSCustom::JSON, player.PackedProfile()}};
}

// ---- The league

// A move between leagues is shown once: the band that the reply shows is remembered.
Reply GetLeague(const Request& request) {
  Player player = request.Sender();
  const int rating = player.profile.rankingForMatchMaking;
  LeagueNetworkObject standing;
  for (const League& league : request.services.content.rewards.leagues) {
    if (rating >= league.fromRating)
      standing.newLeagueIndex = static_cast<int>(standing.leagueNameList.size());
    standing.leagueNameList.push_back(league.name);
    standing.colorCodeList.push_back(league.color);
  }
  const int bands = static_cast<int>(standing.leagueNameList.size());
  standing.oldLeagueIndex =
      std::clamp(player.progress.leagueShown.value_or(standing.newLeagueIndex), 0, bands - 1);
  if (player.progress.leagueShown != standing.newLeagueIndex) {
    player.progress.leagueShown = standing.newLeagueIndex;
    Store(request, player);
  }
  return wire::Object{{LEAGUE_OBJECT, base::Encode(standing)}};
}

// ---- The wheel

Reply GetSpinList(const Request& request) {
  Player player = request.Sender();
  const bool waiting = NextOf(player.progress.Spins(), SpinSource::Home).has_value();
  if (!waiting && SpinDue(player) > base::ToUnixMilliseconds(Now(request))) {
    throw Refused("the wheel is not ready");
  }
  const wire::Object wheel = progress::DescribeSpin(PrepareSpin(player, SpinSource::Home, request));
  Store(request, player);
  return wheel;
}

namespace {

SpinSource SourceOf(const Request& request) {
  if (request.params.GetBool(IS_SEASON_REWARD_SPIN)) return SpinSource::Season;
  return request.params.GetBool(IS_FREE_REWARD_SPIN) ? SpinSource::FreeReward : SpinSource::Home;
}

// Where the player's next wheel of that source stands among those he holds.
std::size_t HeldSpin(const std::vector<PendingSpin>& spins, SpinSource source) {
  const auto next = NextOf(spins, source);
  if (!next) throw Refused("there is no such spin");
  return *next;
}

}  // namespace

// The prize is the player's from here on, even if he never comes back for it. The profile holds one prize
// won and not yet claimed, so one wheel is spun at a time.
Reply StartSpin(const Request& request) {
  Player player = request.Sender();
  std::vector<PendingSpin> spins = player.progress.Spins();
  PendingSpin& spin = spins[HeldSpin(spins, SourceOf(request))];
  if (!spin.spun) {
    if (std::ranges::any_of(spins, &PendingSpin::spun)) throw Refused("another spin is still to be claimed");
    spin.spun = true;
    player.profile.unclaimedSpinRewards = progress::StoredForm(spin.wheel[spin.slot]);
    player.progress.SetSpins(std::move(spins));
    Store(request, player);
  }
  return wire::Object();
}

// The claim takes the one prize that was spun, whatever wheel the flags name: a prize left unclaimed when the
// game closed is claimed at its next start from home, with the home wheel's flags.
Reply ClaimSpinReward(const Request& request) {
  const bool upgraded = request.params.GetBool(IS_UPGRADED_BY_REWARDED_AD);
  const ProgressionRules& rules = Rules(request);
  Player player = Refreshed(request);
  std::vector<PendingSpin> spins = player.progress.Spins();
  const auto held = std::ranges::find_if(spins, &PendingSpin::spun);
  if (held == spins.end()) throw Refused("the wheel has not turned");
  const PendingSpin spin = *held;
  Prize prize = spin.wheel[spin.slot];
  // The ad that the popup offers triples coins and gems, and turns a bag into the next one up.
  if (upgraded && prize.kind == Prize::kBag) {
    prize.bag = BagConstants::NextBagUp(prize.bag);
  } else if (upgraded) {
    prize.amount *= rules.adMultiplier;
  }
  const progress::Granted granted = progress::Pay(player, prize, request.services);
  spins.erase(held);
  player.progress.SetSpins(std::move(spins));
  player.profile.unclaimedSpinRewards.reset();
  if (spin.source == SpinSource::Home) {
    player.profile.timerForSpinList =
        base::ToUnixMilliseconds(Now(request) + std::chrono::hours(rules.spinHours));
  }
  const auto news = progress::Count(player, progress::Kind::kSpin, 1, rules);
  Store(request, player);
  Announce(request, news);
  return wire::Object{{SPIN_BAG_CARD_LIST, granted.cards.empty() ? "" : base::Encode(granted.cards)},
                      {NEXT_SPIN_TIME, player.profile.timerForSpinList},
                      {SFSCustom::JSON, player.PackedProfile()}};
}

// ---- The login calendar and the free rewards

namespace {

// Today's entry of the calendar, which begins again after its seventh day. A calendar is finished only on its
// seventh day, the day of its last claim, so that day is still its own: a new calendar then would pay twice
// in one day.
int CalendarDay(Player& player, base::TimePoint now) {
  Progress& progress = player.progress;
  const auto start = base::ParseTime(progress.calendarStart, base::kDatePattern);
  int day = start ? base::CalendarDaysBetween(*start, now) : -1;
  if (day < 0 || day >= 7) {
    progress.calendarStart = progress::Day(now);
    progress.calendarClaimed.clear();
    day = 0;
  }
  return day;
}

DailyRewardContent DescribeDay(const Prize& prize) {
  switch (prize.kind) {
    case Prize::kCoins: return {DailyRewardType::COINS, prize.amount};
    case Prize::kGems: return {DailyRewardType::GEMS, prize.amount};
    case Prize::kBag: return {DailyRewardType::BAG, prize.bag};
    default: return {DailyRewardType::CONSUMABLES, prize.amount};
  }
}

}  // namespace

Reply GetDailyReward(const Request& request) {
  Player player = request.Sender();
  const int day = CalendarDay(player, Now(request));
  Store(request, player);
  if (Contains(player.progress.calendarClaimed, day)) {
    return wire::Object{
        {DAILY_REWARD_SUCCESS_CODE, static_cast<int>(DailyRewardSuccessCode::ALREADY_CLAIMED)},
        {DAILY_REWARD_DETAILS, ""}};
  }
  DailyRewardListAndIndex calendar{.index = day};
  for (int entry = 0; entry < std::ssize(Rules(request).calendar); ++entry) {
    DailyRewardObject reward{.isRewardClaimed = Contains(player.progress.calendarClaimed, entry)};
    for (const Prize& prize : Rules(request).calendar[entry])
      reward.rewardValue.push_back(DescribeDay(prize));
    reward.rewardType = reward.rewardValue.size() == 1 ? reward.rewardValue.front().rewardType
                                                       : DailyRewardType::ALL_COMBINED;
    calendar.dailyRewardObjectList.push_back(std::move(reward));
  }
  return wire::Object{{DAILY_REWARD_SUCCESS_CODE, static_cast<int>(DailyRewardSuccessCode::ACCEPTED)},
                      {DAILY_REWARD_DETAILS, base::Encode(calendar)}};
}

Reply ClaimDailyReward(const Request& request) {
  const int index = request.params.GetInt(DAILY_REWARD_INDEX);
  Player player = Refreshed(request);
  const int day = CalendarDay(player, Now(request));
  if (index != day) throw Refused("that is not today's reward");
  if (Contains(player.progress.calendarClaimed, day)) throw Refused("today's reward was claimed");
  player.progress.calendarClaimed.push_back(day);

  std::vector<ClaimDailyRewardObject> claimed;
  for (const Prize& prize : Rules(request).calendar[day]) {
    const progress::Granted granted = progress::Pay(player, prize, request.services);
    claimed.push_back({.rewardType = DescribeDay(prize).rewardType,
                       .claimedReward = granted.claimedReward,
                       .bagType = granted.bagType});
  }
  const auto news = progress::Count(player, progress::Kind::kDailyLogin, 1, Rules(request));
  Store(request, player);
  Announce(request, news);
  for (ClaimDailyRewardObject& reward : claimed) {
    if (reward.rewardType == DailyRewardType::BAG) reward.userObject = base::Encode(player.profile);
  }
  return wire::Object{{CLAIMED_DAILY_REWARD_DETAILS, base::Encode(claimed)}};
}

namespace {

// The card of a free reward, as the client grants it to itself: one attribute card, one card of a ball (a
// ball not owned yet with its first), or an outfit item of the catalogue for the male striker. What the shop
// sells is never given away.
void GrantCard(Player& player, const FreeRewardObject& offer, const Content& content) {
  const CustomisationTable& catalogue = content.customisation;
  const auto sold = [&](const std::string& id) {
    const ShopOffer* offered = FindOffer(content.shop, id);
    return offered && offered->IsItem();
  };
  UserDetails& profile = player.profile;
  const auto type = static_cast<PopUpRewardTypeEnum>(offer.rewardType);
  if (type == PopUpRewardTypeEnum::ATTRIBUTE_CARD) {
    constexpr std::array<std::string_view, 4> kNames{"POWER", "ACCURACY", "CURVE", "GOALKEEPING"};
    const std::size_t index = std::ranges::find(kNames, offer.attributeCardType) - kNames.begin();
    if (index == kNames.size()) throw Refused("there is no such attribute");
    UserPlayingAttributes& all = profile.userPlayingAttributes;
    ++std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}[index]->cards;
  } else if (type == PopUpRewardTypeEnum::BALL_CARD) {
    BallDetails& balls = profile.ballDetails;
    const auto ball = std::ranges::find(balls.ballDetailsContent, offer.cardId, &BallDetailsContent::id);
    if (ball == balls.ballDetailsContent.end()) {
      // A ball not owned yet comes with its first card, as an ad on the Customise tab gives it; one that the
      // shop sells is bought only there.
      const auto listed = std::ranges::find(catalogue.balls, offer.cardId, &BallDetailsContent::id);
      if (listed == catalogue.balls.end() || sold(offer.cardId)) {
        throw Refused("that ball is not given away");
      }
      Ownership::GrantBall(profile, *listed);
      return;
    }
    ++ball->attributeCardsCount;
    if (balls.selectedBall.id == ball->id) balls.selectedBall = *ball;
  } else if (type == PopUpRewardTypeEnum::COSTUME_CARD) {
    if (sold(offer.cardId)) throw Refused("that outfit item is not given away");
    const Kits& kits = catalogue.kits;
    PlayerKitAttributes& outfit = profile.maleStriker;
    const std::array<std::pair<const KitProperties*, SelectedAndEnabledIds*>, 6> kinds{
        {{&kits.model, &outfit.model},
         {&kits.shirt, &outfit.shirt},
         {&kits.pant, &outfit.pant},
         {&kits.socks, &outfit.socks},
         {&kits.shoes, &outfit.shoes},
         {&kits.gloves, &outfit.gloves}}};
    for (const auto& [items, owned] : kinds) {
      if (!Contains(items->listDetails, offer.cardId, &KitListDetail::id)) continue;
      if (!Contains(owned->enabledIds, offer.cardId)) owned->enabledIds.push_back(offer.cardId);
      return;
    }
    throw Refused("there is no such outfit item");
  }
}

}  // namespace

Reply ClaimFreeReward(const Request& request) {
  // A text that holds no offer is this request's fault; thrown on, it would end every connection.
  const auto read =
      base::Decode<FreeRewardObject>(request.params.GetString(FREE_REWARD_OBJECT), "a free reward");
  if (!read) throw Refused("the free reward cannot be read");
  const FreeRewardObject& offer = *read;
  const ProgressionRules& rules = Rules(request);
  if (offer.rewardType < 0 || offer.rewardType >= static_cast<int>(PopUpRewardTypeEnum::NO_REWARD)) {
    throw Refused("there is no such free reward");
  }
  Player player = request.Sender();
  const std::int64_t now = base::ToUnixMilliseconds(Now(request));
  if (now - player.progress.lastFreeReward < rules.freeRewardSeconds * std::int64_t{1000}) {
    throw Refused("a free reward was given lately");
  }
  if (player.profile.totalMatchPlayed <= player.progress.matchesAtFreeReward) {
    throw Refused("free rewards follow a match");
  }
  player.progress.lastFreeReward = now;
  player.progress.matchesAtFreeReward = player.profile.totalMatchPlayed;
  // The profile tells the client when the next one is paid, so that it offers none before, restarted or not.
  player.profile.freeRewardsData.freeRewardTime = now / 1000 + rules.freeRewardSeconds;
  player.profile.freeRewardsData.freeRewardMatches = player.profile.totalMatchPlayed;

  const auto type = static_cast<PopUpRewardTypeEnum>(offer.rewardType);
  wire::Object reply{{FREE_REWARD_TYPE, offer.rewardType}};
  const int level = player.profile.level;
  if (type == PopUpRewardTypeEnum::COINS) {
    player.Earn(rules.freeCoins.At(level));
  } else if (type == PopUpRewardTypeEnum::GEMS) {
    player.profile.cash += rules.freeGems.At(level);
  } else if (const auto bag = BagConstants::GetBagType(type)) {
    const progress::Granted granted =
        progress::Pay(player, {.kind = Prize::kBag, .bag = std::string(*bag)}, request.services);
    reply.Put(CLAIMED_REWARD, granted.claimedReward).Put(BAG_TYPE_FOR_REWARDS, granted.bagType);
  } else if (type == PopUpRewardTypeEnum::SPIN_WHEEL) {
    const wire::Object wheel = progress::DescribeSpin(PrepareSpin(player, SpinSource::FreeReward, request));
    for (const auto& [key, value] : wheel.Entries()) reply.Put(key, value);
  } else {
    GrantCard(player, offer, request.services.content);
  }
  Store(request, player);
  return reply.Put(SFSCustom::JSON, player.PackedProfile());
}

// ---- The boards

namespace {

Reply DescribeBoard(const Request& request, int board) {
  const base::TimePoint now = Now(request);
  const std::string period = board == Boards::kDaily ? progress::Day(now) : progress::Week(now);
  const base::TimePoint reset = board == Boards::kDaily ? progress::EndOfDay(now) : progress::EndOfWeek(now);
  Player player = Refreshed(request);
  const auto news = progress::Count(player, progress::Kind::kBoards, 1, Rules(request));
  Store(request, player);
  Announce(request, news);
  const progress::Standing standing =
      progress::Rank(player.profile.userId, board, period, now, request.services);
  return wire::Object{{COMMON_LEADERS, ByteConverter::Compress(standing.top)},
                      {TOTAL_PLAYERS, standing.players},
                      {LEADERBOARD_RESET_TIME, static_cast<std::int64_t>(base::SecondsBetween(now, reset))},
                      {USER_RANK, standing.rank},
                      {LEADER_USER_XP, standing.xp}};
}

// The part of a notification that its client reads.
struct BoardNotification {
  std::string userId;
  std::string notificationId;
  std::string notificationContent;
  int notificationType = kLeaderboardReward;
  std::int64_t expireTime = 0;

  RECORD_FIELDS(userId, notificationId, notificationContent, notificationType, expireTime)
};

struct RewardContent {
  std::string bagName;
  int rank = 0;
  int leaderBoardType = 0;
  int xp = 0;

  RECORD_FIELDS(bagName, rank, leaderBoardType, xp)
};

}  // namespace

Reply GetDailyBoard(const Request& request) { return DescribeBoard(request, Boards::kDaily); }
Reply GetWeeklyBoard(const Request& request) { return DescribeBoard(request, Boards::kWeekly); }

// Closed periods turn into prizes here, once each.
Reply GetNotifications(const Request& request) {
  if (request.params.GetInt(NOTIFICATION_TYPE) != kLeaderboardReward)
    return wire::Object{{GET_NOTIFICATION, "[]"}};
  Player player = request.Sender();
  progress::SettleClosedBoards(player, request.services);
  Store(request, player);
  std::vector<BoardNotification> notifications;
  for (const BoardReward& reward : player.progress.boardRewards) {
    notifications.push_back({.userId = player.profile.userId,
                             .notificationId = reward.id,
                             .notificationContent = base::Encode(
                                 RewardContent{reward.bag, reward.rank, reward.board, reward.xp})});
  }
  return wire::Object{{GET_NOTIFICATION, base::Encode(notifications)}};
}

Reply ClaimBoardReward(const Request& request) {
  const std::string id = request.params.GetString(REWARD_LEADERBOARD);
  const int rank = request.params.GetInt(USER_RANK);
  Player player = request.Sender();
  auto& rewards = player.progress.boardRewards;
  const auto reward = std::ranges::find(rewards, id, &BoardReward::id);
  if (reward == rewards.end()) throw Refused("the player has no such prize");
  if (reward->rank != rank) throw Refused("the prize was won at another rank");
  const std::string bag = reward->bag;
  rewards.erase(reward);
  const auto cards = progress::OpenBag(player, bag, 1, request.services);
  Store(request, player);
  return wire::Object{{CARD_DETAILS, base::Encode(cards)}, {SFSCustom::JSON, player.PackedProfile()}};
}

}  // namespace server
