#include "server/game/bot/bot.h"

#include <gmock/gmock.h>

#include "server/game/bot/bot_profile.h"
#include "server/game/scoreboard.h"

namespace server {
namespace {

// A beginner, modelled apart from the bot: he aims roughly at one side and ignores wind and wall, and in goal
// he mostly sees where the ball goes, but dives after a human reaction time.
struct Newcomer {
  StrikerInputValues Strike() {
    const float side = random.Chance(0.5f) ? 1 : -1;
    const Vec3 aim{side * random.Range(0.5f, 3.2f), random.Range(0.3f, 2.4f), Constants::GoalZPlane};
    return {.drawSpeed = random.Range(1.2f, 3.0f), .ballFinalPos = aim, .shotType = SHOT_TYPES::MID_AIR};
  }

  KeeperSwipe Keep(const StrikerOutputValues& shot) {
    const float towardsBall = std::copysign(30.0f, -shot.ballKeeperPlanePosition.x);
    return {.start = {},
            .end = {random.Chance(0.75f) ? towardsBall : -towardsBall, random.Range(-8.0f, 25.0f)},
            .swipeTime = random.Range(0.2f, 0.7f)};
  }

  base::Random& random;
};

// What happened in many Classic matches between a newcomer and bots.
struct Tally {
  float winRate = 0;  // The newcomer's.
  float botGoalRate = 0;
  float botMissRate = 0;
  float botSaveRate = 0;  // Of the shots that reached it.
  float botLeftRate = 0;  // Of its shots, those that cross the goal line left of the middle.
};

class ServerBot : public testing::Test {
 protected:
  Tally Measure(const Tier& tier, float skill) {
    constexpr int kMatches = 500;
    constexpr Side kPerson = Side::First, kBot = Side::Second;
    const UserDetails& profile = content.newPlayer.profile;
    Newcomer person{random};
    const Bot bot(skill, random);
    float wins = 0, botShots = 0, botGoals = 0, botMisses = 0, onTarget = 0, botSaves = 0, botLeft = 0;

    for (int match = 0; match < kMatches; ++match) {
      const UserDetails botProfile = MakeBotProfile(skill, profile, content, random);
      const Referee personShoots(content, profile, botProfile), botShoots(content, botProfile, profile);
      Scoreboard board(GameModes::CLASSIC);
      while (!board.Winner()) {
        const Conditions conditions = DrawConditions(tier, tier.conditions, random);
        StrikerOutputValues shot = personShoots.Shoot(person.Strike(), {}, conditions, random);
        Verdict verdict = personShoots.Judge(shot, bot.Keep(shot, personShoots.SaveRules(shot)), conditions);
        botSaves += verdict.save.save == SaveType::SAVE;
        onTarget += verdict.save.save == SaveType::SAVE || verdict.scored;
        board.Record(kPerson, verdict.scored);
        if (board.Winner()) break;

        shot = botShoots.Shoot(bot.Strike(conditions, content.tuning), {}, conditions, random);
        EXPECT_TRUE(shot.IsPlayable());
        verdict = botShoots.Judge(shot, person.Keep(shot), conditions);
        ++botShots;
        botLeft += shot.ballFinalPosition.x < 0;
        botGoals += verdict.scored;
        botMisses += verdict.save.save == SaveType::OUT;
        board.Record(kBot, verdict.scored);
      }
      wins += board.Winner() == kPerson;
    }
    const Tally tally{wins / kMatches, botGoals / botShots, botMisses / botShots, botSaves / onTarget,
                      botLeft / botShots};
    base::log::Info(
        "Tier {}, skill {:.2f}: a newcomer wins {:.2f}; the bot scores {:.2f}, misses {:.2f}, saves {:.2f}",
        tier.number, skill, tally.winRate, tally.botGoalRate, tally.botMissRate, tally.botSaveRate);
    return tally;
  }

  const Content content = Content::Load(Config().contentFolder);
  const std::vector<Tier>& tiers = content.matches.tiers;
  base::Random random{3};
};

TEST_F(ServerBot, IsBeatableByANewcomerAtTierOneAndHarderAtEachTier) {
  const Tally first = Measure(tiers[0], BotSkillFor(content.newPlayer.profile, tiers[0], content.matches));
  EXPECT_GT(first.winRate, 0.65);
  EXPECT_LT(first.winRate, 0.95);

  Tally easier = first;
  for (const Tier& tier : tiers) {
    const Tally tally = Measure(tier, tier.botSkill);
    EXPECT_TRUE(tier.number > 1 || tally.winRate > 0.5);
    EXPECT_LT(tally.winRate, easier.winRate) << tier.number;
    EXPECT_GT(tally.botSaveRate, easier.botSaveRate) << tier.number;
    EXPECT_LT(tally.botSaveRate, 0.85) << tier.number;
    EXPECT_GT(tally.botMissRate, 0.01) << tier.number;
    // A bot that favours a side is soon read, however well it shoots.
    EXPECT_NEAR(tally.botLeftRate, 0.5, 0.15) << tier.number;
    easier = tally;
  }
}

TEST_F(ServerBot, TheEndsOfItsSkillAreCertain) {
  const Tally hopeless = Measure(tiers[0], 0);
  EXPECT_EQ(hopeless.botGoalRate, 0);
  EXPECT_EQ(hopeless.botSaveRate, 0);
  EXPECT_EQ(Measure(tiers[0], 1).botSaveRate, 1);
}

}  // namespace
}  // namespace server
