/*
 * Decodes records from short JSON texts or builds them by hand, then checks what they fall back
 * on: defaults for absent or null keys, white for bad colours, stock assets for unknown ids, and
 * an empty result for bad packed data. States and bars of challenges are worked out from their
 * counts. The tests share no data, so their order does not matter.
 */
#include <gmock/gmock.h>

#include "core/records/asset_keys/character_assets.h"
#include "core/records/byte_converter.h"
#include "core/records/challenges.h"
#include "core/records/customisation_table.h"
#include "core/records/ui_constants.h"
#include "core/records/user_details.h"
#include "support/log_capture.h"

namespace {

TEST(Records, AProfileToleratesMissingNullAndUnknownKeys) {
  // 3000000000 does not fit a signed 32-bit integer, so the coins need a wider type. A null for a
  // plain field leaves its default, and an unknown key is passed over.
  const auto user = base::Decode<UserDetails>(
      R"({"userName": null, "bagDetails": null, "later": 1, "currentCoins": 3000000000,
          "unclaimedSpinRewards": {"rewardJson": "{}", "type": 2}})",
      "a profile");

  ASSERT_TRUE(user);
  EXPECT_EQ(user->currentCoins, 3'000'000'000);
  EXPECT_EQ(user->unclaimedSpinRewards->type, 2);
  EXPECT_FALSE(user->potentialSpinRewards);
  // Pins the number of top-level keys written, so a field added to or dropped from the output
  // shows up here.
  EXPECT_EQ(base::ToJson(*user).size(), 47);
}

TEST(Records, ADrinkTellsNoGoalkeepingFromZero) {
  const auto table =
      base::Decode<CustomisationTable>(R"({"drinksList": [{}, {"goalKeeping": 0}]})", "a table");
  // An absent key gives -1, which keeps a drink without the property apart from one whose value
  // really is 0.
  EXPECT_EQ(table->drinksList[0].goalKeeping, -1);
  EXPECT_EQ(table->drinksList[1].goalKeeping, 0);
}

TEST(Records, AChallengesStateAndBarFollowItsParts) {
  // With no part done the state is NotStarted, even if the reward is marked claimed. After that a
  // claim wins over the count: 2 of 5 is Claimed, with the bar still at 2 / 5 = 0.4. A total of 0
  // must not be divided by: 1 of 0 gives a full bar and 0 of 0 an empty one.
  const struct {
    int done, total;
    bool claimed;
    ChallengeState state;
    float bar;
  } cases[] = {
      {0, 3, false, ChallengeState::NotStarted, 0},  {0, 3, true, ChallengeState::NotStarted, 0},
      {2, 5, false, ChallengeState::Progress, 0.4f}, {2, 5, true, ChallengeState::Claimed, 0.4f},
      {3, 3, false, ChallengeState::Finished, 1},    {0, 0, false, ChallengeState::NotStarted, 0},
      {1, 0, false, ChallengeState::Finished, 1},
  };
  for (const auto& c : cases) {
    ChallengeObject challenge;
    challenge.partCompleted = c.done;
    challenge.totalParts = c.total;
    challenge.rewardClaimed = c.claimed;
    SCOPED_TRACE(challenge.GetProgress());
    EXPECT_EQ(challenge.GetChallengeState(), c.state);
    EXPECT_FLOAT_EQ(challenge.GetSliderProgress(), c.bar);
  }
}

TEST(Records, ColoursAreParsedOrWhite) {
  EXPECT_EQ(Constants::ColorFromHex("#FF3375"), Constants::rabona);
  // Eight digits carry the alpha in the last pair, and three digits are the short form, where f00
  // means ff0000. Letters may be of either case.
  EXPECT_EQ(Constants::ColorFromHex("#ff337500"), Constants::rabona.WithAlpha(0));
  EXPECT_EQ(Constants::ColorFromHex("#f00"), Constants::ColorFromHex("Red"));
  // "#-10000" has the right length, but a number parser that takes a sign would accept it, so the
  // digits themselves must be checked.
  for (const char* text : {"", "#", "#12345", "#GG0000", "#-10000", "FF3375"}) {
    EXPECT_EQ(Constants::ColorFromHex(text), Color{}) << text;
  }
}

TEST(Records, UnknownIdsGetDefaultAssets) {
  LogCapture log;
  EXPECT_THAT(ModelTextureAssets::GetHairModelAddress("../../x"),
              testing::EndsWith("HairModels/101eb3hb4el99"));
  EXPECT_EQ(ModelTextureAssets::GetBlendShapeTuple("102iqs3ijpwsd").size(), 10);
  EXPECT_EQ(ModelTextureAssets::GetSkinColor("102iqs3ijpwsd"),
            ModelTextureAssets::GetSkinColor("10252u81v5c00"));
  // The lookups above leave one such message between them. The count is taken before GetAddress
  // runs, so that call has no part in it.
  EXPECT_EQ(log.Count("has been provided with uid"), 1);
  EXPECT_NO_THROW(ModelTextureAssets::GetAddress("1"));
  for (const int id : {-1, 0, 12}) EXPECT_EQ(NonRetina::GetConsumableImage(id), "");
}

TEST(Records, PackedPayloadsAreBounded) {
  using ByteConverter::Compress, ByteConverter::TryDecompress;
  EXPECT_EQ(TryDecompress<std::string>(Compress(std::string("small")), "a text"), "small");
  // A run of one letter packs into very little, so the limit has to be applied to the unpacked
  // size. A text of exactly this length is already refused.
  EXPECT_FALSE(
      TryDecompress<std::string>(Compress(std::string(ByteConverter::kMaxUnpackedSize, 'a')), "a text"));
  EXPECT_FALSE(TryDecompress<std::string>(base::AsBytes("not packed"), "a text"));
}

}  // namespace
