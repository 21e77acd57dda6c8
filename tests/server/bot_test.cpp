#include "server/game/bot/bot.h"

#include <gmock/gmock.h>

#include "server/game/bot/bot_profile.h"
#include "server/game/scoreboard.h"

namespace server {
namespace {

// A beginner, modelled apart from the bot: he aims roughly at one side and ignores wind and wall. In goal he
// waits until the ball is visibly on its way, then swipes towards it after a human's reaction time, at an
// angle he judges roughly, and now and then on the wrong side.
struct Newcomer {
  // Until the ball has left the boot by a few metres, nobody can tell where it goes.
  static constexpr float kSeesItGo = 0.12f;
  static constexpr float kReaction = 0.27f, kReactionSpread = 0.06f;
  static constexpr float kShortestStroke = 0.07f, kLongestStroke = 0.16f;
  static constexpr float kWrongSide = 0.15f;
  static constexpr float kAngleSpread = 16;  // Degrees.
  // He swipes from his hips towards the ball.
  static constexpr float kHips = 0.6f;

  StrikerInputValues Strike() {
    const float side = random.Chance(0.5f) ? 1 : -1;
    const Vec3 aim{side * random.Range(0.5f, 3.2f), random.Range(0.3f, 2.4f), Constants::GoalZPlane};
    return {.drawSpeed = random.Range(1.2f, 3.0f), .ballFinalPos = aim, .shotType = SHOT_TYPES::MID_AIR};
  }

  KeeperSwipe Keep(const StrikerOutputValues& shot) {
    const Vec3 ball = shot.ballKeeperPlanePosition;
    // The keeper faces the striker, so a ball on the striker's left is on the right of his screen.
    float degrees = glm::degrees(std::atan2(ball.y - kHips, std::abs(ball.x))) + kAngleSpread * Bell();
    if (ball.x > 0 != random.Chance(kWrongSide)) degrees = 180 - degrees;
    const float reaction = std::max(0.15f, kReaction + kReactionSpread * Bell());
    const float angle = glm::radians(degrees);
    return {.start = {},
            .end = Vec2{std::cos(angle), std::sin(angle)} * 30.0f,
            .swipeTime = kSeesItGo + reaction + random.Range(kShortestStroke, kLongestStroke)};
  }

  // Bell-shaped around 0, with a standard deviation of about 1.
  float Bell() {
    float sum = 0;
    for (int draw = 0; draw < 4; ++draw) sum += random.Range(-1.0f, 1.0f);
    return sum * 0.866f;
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
  // The newcomer's dives at the bot's shots that would score or be saved.
  float saveRate = 0;
  float earlyRate = 0;
  float lateRate = 0;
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
    float faced = 0, saves = 0, early = 0, late = 0, flight = 0;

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
        const SaveType dive = verdict.save.save;
        if (dive != SaveType::OUT && dive != SaveType::STOPPER) {
          ++faced;
          flight += shot.keeperShotDuration;
          saves += dive == SaveType::SAVE;
          early += dive == SaveType::TOO_EARLY;
          late += dive == SaveType::TOO_LATE;
        }
        botLeft += shot.ballFinalPosition.x < 0;
        botGoals += verdict.scored;
        botMisses += verdict.save.save == SaveType::OUT;
        board.Record(kBot, verdict.scored);
      }
      wins += board.Winner() == kPerson;
    }
    const Tally tally{wins / kMatches,
                      botGoals / botShots,
                      botMisses / botShots,
                      botSaves / onTarget,
                      botLeft / botShots,
                      saves / std::max(faced, 1.0f),
                      early / std::max(faced, 1.0f),
                      late / std::max(faced, 1.0f)};
    // A row of the table in the server's documentation.
    std::printf(
        "| Tier %d, skill %.2f | %.0f%% | %.0f%% | %.0f%% / %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.2f s |\n",
        tier.number, skill, 100 * tally.winRate, 100 * tally.saveRate, 100 * tally.earlyRate,
        100 * tally.lateRate, 100 * tally.botGoalRate, 100 * tally.botMissRate, 100 * tally.botSaveRate,
        flight / std::max(faced, 1.0f));
    return tally;
  }

  const Content content = Content::Load(Config().contentFolder);
  const std::vector<Tier>& tiers = content.matches.tiers;
  base::Random random{3};
};

TEST_F(ServerBot, IsBeatableByANewcomerAtTierOneAndHarderAtEachTier) {
  std::printf(
      "| Bot | Newcomer wins | Newcomer saves | Too early / too late | Bot scores | Bot shoots wide "
      "| Bot saves | Flight to the keeper |\n");
  const Tally first = Measure(tiers[0], BotSkillFor(content.newPlayer.profile, tiers[0], content.matches));
  EXPECT_GT(first.winRate, 0.55);
  EXPECT_LT(first.winRate, 0.9);

  Tally easier = first;
  for (const Tier& tier : tiers) {
    const Tally tally = Measure(tier, tier.botSkill);
    if (tier.number == 1) {
      // He wins about half his matches, and saves about one shot in four.
      EXPECT_NEAR(tally.winRate, 0.5, 0.12);
      EXPECT_NEAR(tally.saveRate, 0.25, 0.07);
    }
    EXPECT_LT(tally.winRate, easier.winRate) << tier.number;
    EXPECT_LT(tally.saveRate, easier.saveRate) << tier.number;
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
