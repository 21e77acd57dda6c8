/*
 * Makes up the player that a bot appears as. MakeBotProfile shifts the opponent's level, career
 * and rating a little, dresses the bot from the content's roster and catalogue, and lets RankFor
 * turn skill into attribute levels and a ball. The skill comes in as an argument; BotSkillFor
 * derives one from a tier.
 */
#include "server/game/bot/bot_profile.h"

namespace server {
namespace {

constexpr int kHighestAttribute = 6;
constexpr int kRatingSpread = 60;

void Dress(UserDetails& bot, const Content& content, base::Random& random) {
  const BotRoster::Body& body = random.Pick(content.bots.bodies);
  const BotRoster::Kit& kit = random.Pick(content.bots.kits);
  bot.userName = random.Pick(body.names);
  bot.selectedKitType = body.kitType;

  // Only the outfit that matches the kit type is filled; the other keeps its defaults.
  PlayerKitAttributes& outfit = body.kitType == 0 ? bot.maleStriker : bot.femaleStriker;
  outfit.model.selectedId = body.model;
  outfit.hair.selectedId = body.hair;
  outfit.shirt.selectedId = kit.shirt;
  outfit.pant.selectedId = kit.pant;
  outfit.socks.selectedId = kit.socks;
  outfit.shoes.selectedId = random.Pick(content.customisation.kits.shoes.listDetails).id;
  outfit.gloves.selectedId = random.Pick(content.customisation.kits.gloves.listDetails).id;
}

// One of `count` ranks, from 0. Equipment lags behind skill, so a beginner's bot is not better off than he
// is.
int RankFor(float skill, int count, base::Random& random) {
  // Squaring holds middling skill down. With skill 0.5 and 6 ranks, 0.25 * 5 = 1.25, and the
  // random part makes it 0.75 to 2.25, so ranks 0 to 2. The clamp needs a `count` of at least 1.
  const float rank = skill * skill * (count - 1) + random.Range(-0.5f, 1.0f);
  return std::clamp(static_cast<int>(rank), 0, count - 1);
}

}  // namespace

float BotSkillFor(const UserDetails& opponent, const Tier& tier, const MatchRules& rules) {
  return tier.botSkill * (rules.IsNewcomer(opponent.totalMatchPlayed) ? rules.newcomerBotHandicap : 1);
}

UserDetails MakeBotProfile(float skill, const UserDetails& opponent, const Content& content,
                           base::Random& random) {
  UserDetails bot;
  bot.userId = random.Uuid();
  bot.level = std::max(1, opponent.level + random.Range(-1, 3));
  bot.totalMatchPlayed = opponent.totalMatchPlayed + random.Range(1, 12);
  // An opponent rated 20 could otherwise give a bot rated -40.
  bot.rankingForMatchMaking =
      std::max(0, opponent.rankingForMatchMaking + random.Range(-kRatingSpread, kRatingSpread));
  Dress(bot, content, random);

  UserPlayingAttributes& attributes = bot.userPlayingAttributes;
  for (auto* attribute :
       {&attributes.power, &attributes.accuracy, &attributes.curve, &attributes.goalKeeping}) {
    attribute->playerLevel = 1 + RankFor(skill, kHighestAttribute, random);
  }
  // The catalogue lists the plainest ball first.
  const auto& balls = content.customisation.balls;
  bot.ballDetails.selectedBall = balls[RankFor(skill, static_cast<int>(balls.size()), random)];
  return bot;
}

}  // namespace server
