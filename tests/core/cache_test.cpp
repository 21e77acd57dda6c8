/*
 * Saves, damages and reloads the cached profile, balances, catalogues and typed save files, then
 * checks what came back. The fixture fills the global player state and SaveLogin writes it out;
 * several tests then clear or change that state before loading, so that a value found afterwards
 * must have come from disk. A profile load needs both files that SaveLogin writes, while the
 * currency file is laid over the profile when its stamp is newer.
 */
#include <gmock/gmock.h>

#include "core/cache/brellix_save.h"
#include "core/cache/catalogue_cache.h"
#include "core/cache/local_data_manager.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/byte_converter.h"
#include "core/session/data_manager.h"
#include "support/game/game_driver.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"

namespace {

using namespace DataManager::UIData;
using namespace LocalDataConstants;
using namespace UserLocalDataUtil;

class Cache : public testing::Test {
 protected:
  // The driver member is built before this body runs, so these values replace whatever it leaves
  // in the globals. user_id and the profile's userId have to agree, or the saved profile is
  // refused on load.
  Cache() {
    user_id = playerDetails.userId = "me";
    playerDetails.currentCoins = playerDetails.totalCoins = 100;
    playerDetails.bagDetails.bags.resize(2);
    bagSkipTimeInMinutes = 30;
    isTierVisible = true;
    shopDataVersion = 200;
  }

  static std::string Text(std::string_view file) {
    return base::ReadFile(LocalDataManager::GetFilePath(file)).value();
  }
  static void Overwrite(std::string_view file, std::string_view text) {
    base::WriteFile(LocalDataManager::GetFilePath(file), text);
  }
  static void SaveLogin() {
    UpdateUserDetails();
    UpdateExtraDataFromUserLogin();
  }

  GameDriver game;
};

TEST_F(Cache, AProfileMakesTheRoundTrip) {
  SaveLogin();
  AddCoins(50);  // Within the same millisecond.
  // SaveLogin ran while both balances were 100 and AddCoins then made them 150, which the load has
  // to bring back. Emptying the profile and zeroing the version keep leftovers in memory from
  // passing the test.
  const base::Json saved = base::ToJson(std::exchange(playerDetails, {}));
  shopDataVersion = 0;

  ASSERT_TRUE(LoadReadUserDetails());

  EXPECT_EQ(base::ToJson(playerDetails), saved);
  EXPECT_EQ(shopDataVersion, 200);
  EXPECT_EQ(
      Text(SERVER_EXTRA_DATA_JSON),
      R"({"Version":1,"Data":null,"OptionalData":{"brt":"30","ipma":"False","itvnu":"True","cdv":"0","sdv":"200"}})");
  // The stamp is one tick of 100 nanoseconds past noon. A balance changed in the same millisecond
  // as the login must still count as newer than the profile.
  EXPECT_EQ(
      Text(USER_CURRENCY_DATA_JSON),
      R"({"Version":1,"Data":null,"OptionalData":{"currentCoins":"150","totalCoins":"150","cash":"0","tmp1":"0",)"
      R"("update_time_in_millis":"2026-03-02T12:00:00.0000001+00:00"}})");
  EXPECT_THAT(Text(USER_DETAILS_DATA_JSON), testing::StartsWith(R"({"Version":1,"Data":{"userId":"me",)"));
}

TEST_F(Cache, BalancesOlderThanTheProfileAreIgnored) {
  // The balance of 150 is saved first and the profile with 7 coins after it, so the currency file
  // is the older of the two and must lose.
  AddCoins(50);
  playerDetails.currentCoins = 7;
  SaveLogin();

  ASSERT_TRUE(LoadReadUserDetails());

  EXPECT_EQ(playerDetails.currentCoins, 7);
  // 13:00 at +02:00 is 11:00 UTC, so the first stamp is an hour later although its text sorts
  // first. Stamps have to be compared as instants, not as strings.
  EXPECT_TRUE(CompareTime("2026-03-02T12:00:00.0000000+00:00", "2026-03-02T13:00:00.0000000+02:00"));
}

TEST_F(Cache, ABalanceIsSavedEvenWhenAHandlerOfItsEventFails) {
  SaveLogin();
  // The plus turns the lambda into a plain function pointer, one value that can be given to Add
  // and later to Remove.
  constexpr auto kBrokenCounter = +[](std::int64_t) { throw std::runtime_error("a broken counter"); };
  coinChange.Add(kBrokenCounter);
  gemChange.Add(kBrokenCounter);
  {
    const LogCapture log(LogCapture::kFaultsExpected);
    AddCoins(50);
    AddGems(7);
    // One fault comes from the coin event and one from the gem event. Both are logged and neither
    // leaves AddCoins or AddGems.
    EXPECT_EQ(log.Count("a broken counter"), 2);
  }
  coinChange.Remove(kBrokenCounter);
  gemChange.Remove(kBrokenCounter);
  playerDetails.currentCoins = playerDetails.cash = 0;

  ASSERT_TRUE(LoadReadUserDetails());

  EXPECT_EQ(playerDetails.currentCoins, 150);
  EXPECT_EQ(playerDetails.cash, 7);
}

TEST_F(Cache, DamagedFilesCountAsMissing) {
  for (const char* file : {USER_DETAILS_DATA_JSON, SERVER_EXTRA_DATA_JSON}) {
    // Writes both files afresh. Without this, the profile left broken by the first pass would make
    // the loads of the second pass fail whatever the server file held.
    SaveLogin();
    const std::string good = Text(file);
    // In order: half a file, binary bytes with an explicit length because of the embedded zero, a
    // bare null, an empty file, an array where an object belongs, and another version. The first
    // 12 characters of a good file end with the version digit, so the last text differs in that
    // digit alone.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), std::string("\xff\0garbage", 9), std::string("null"),
          std::string(), std::string(R"({"Version":1,"Data":null,"OptionalData":[]})"),
          std::string(R"({"Version":2)") + good.substr(12)}) {
      Overwrite(file, bad);
      EXPECT_FALSE(LoadReadUserDetails()) << file << ": " << bad;
    }
  }
}

TEST_F(Cache, TheGameStartsOverGarbageAndReplacesIt) {
  for (const char* file : {USER_DETAILS_DATA_JSON, SERVER_EXTRA_DATA_JSON, USER_CURRENCY_DATA_JSON,
                           CUSTOMISATION_DATA_JSON, SHOP_DATA_JSON}) {
    // The text ends inside an open string, so it cannot be parsed as JSON.
    Overwrite(file, R"({"Version":1,"Data":"H4sI)");
  }
  game.Server().DelayReplies(4);  // Late enough for the game to try its cache.
  SignUp(game);
  game.WaitFor("playButton", 60);
  // The button does not prove that the catalogue has arrived, so that gets a wait of its own.
  game.WaitUntil([] { return !customisationTable.balls.empty(); });

  EXPECT_EQ(playerDetails.userName, "Robin");
  EXPECT_TRUE(LoadReadUserDetails());
  EXPECT_TRUE(CustomLocalDataUtil::LoadCustomisationTable(customisationDataVersion));
}

TEST_F(Cache, ANullFlagTakesItsDefaultButABadOneChangesNothing) {
  const auto loadWith = [](std::string_view version) {
    Overwrite(
        SERVER_EXTRA_DATA_JSON,
        fmt::format(
            R"({{"Version":1,"OptionalData":{{"brt":null,"ipma":null,"itvnu":"false","cdv":null,"sdv":"{}"}}}})",
            version));
    return LoadExtraDataFromUserLogin();
  };
  // 256 is one past the largest version accepted here. The same text has a null brt, which would
  // give 180, so the 30 that remains shows that nothing is taken from a file with one bad value.
  EXPECT_FALSE(loadWith("256"));
  EXPECT_EQ(bagSkipTimeInMinutes, 30);

  EXPECT_TRUE(loadWith("255"));
  EXPECT_EQ(bagSkipTimeInMinutes, 180);
  EXPECT_TRUE(isPracticeModeAvaliable);
  EXPECT_FALSE(isTierVisible);
}

TEST_F(Cache, AnotherUsersProfileIsNotUsed) {
  SaveLogin();
  playerDetails = {};
  user_id = "somebody else";

  EXPECT_FALSE(LoadReadUserDetails());
  // Stays at the 0 of the emptied profile: the saved 100 must not be copied in before the user is
  // checked.
  EXPECT_EQ(playerDetails.currentCoins, 0);
}

TEST_F(Cache, ACatalogueIsKeptOnlyWhenItDecodesAndUsedOnlyAtItsVersion) {
  using namespace CustomLocalDataUtil;
  CustomisationTable table;
  table.balls.resize(3);
  // Stores version 3 with three balls. The two refused replies for version 4 must leave it in
  // place, in memory and on disk.
  ASSERT_TRUE(ReceiveCustomiseDetailsResponse({{"json", ByteConverter::Compress(table)}}, 3));
  EXPECT_FALSE(ReceiveCustomiseDetailsResponse({{"json", base::Bytes{1, 2, 3}}}, 4));
  // A ball of the catalogue goes to the player as it stands, so its numbers must be sound as his own are.
  CustomisationTable unsound = table;
  unsound.balls[1].coinsRequired = -500;
  EXPECT_FALSE(ReceiveCustomiseDetailsResponse({{"json", ByteConverter::Compress(unsound)}}, 4));
  EXPECT_EQ(customisationTable.balls[1].coinsRequired, 0);
  // Emptied so that the three balls counted below come from the file.
  customisationTable = {};

  EXPECT_FALSE(LoadCustomisationTable(4));
  EXPECT_TRUE(LoadCustomisationTable(3));
  EXPECT_EQ(customisationTable.balls.size(), 3);

  // The second text is broken JSON, so version 1 stays the stored one: asking for 1 hands its text
  // to the callback, and asking for 2 fails.
  ShopLocalDataUtil::ReceiveShopDetailsResponse({{"shopDetails", "[[]]"}}, 1);
  ShopLocalDataUtil::ReceiveShopDetailsResponse({{"shopDetails", "[["}}, 2);
  EXPECT_TRUE(ShopLocalDataUtil::LoadShopData(1, [](std::string_view json) { return json == "[[]]"; }));
  EXPECT_FALSE(ShopLocalDataUtil::LoadShopData(2));
}

TEST_F(Cache, TheSaveStoreKeepsOneFileForEachType) {
  LogCapture log;
  EXPECT_FALSE(BrellixSave::Load<BallStats>());
  ASSERT_TRUE(BrellixSave::Save(BallStats{.curve = 4}));
  ASSERT_TRUE(BrellixSave::Save(FreeRewardData{9}));
  // Breaks the file of one type. The other type must still load its 4, and the broken one gives an
  // empty result and a log line.
  base::WriteFile(BrellixSave::SaveDirectory() / "FreeRewardData.json", "{");

  EXPECT_EQ(BrellixSave::Load<BallStats>().value().curve, 4);
  EXPECT_FALSE(BrellixSave::Load<FreeRewardData>());
  EXPECT_TRUE(log.Contains("Error loading data: "));
}

}  // namespace
