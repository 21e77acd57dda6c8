#include <gmock/gmock.h>

#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "identity/country/user_country.h"
#include "platform/device/local_geolocation.h"
#include "social/profile/profile_controls.h"
#include "social/profile/profile_settings.h"
#include "support/game/game_driver.h"
#include "support/game/home_fixture.h"
#include "support/game/login_flows.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_manager.h"

namespace {

using testing::FloatNear;

// The developers' bench shows what no screen of the game does: the inline name editor, the older settings
// panel, which reads a missing setting as off, a panel inset in its frame, a marker placed by a tab's easing,
// and the settings page's info rows relabelled and showing a given id.
TEST(ProfileBench, TheControlsThatNoScreenShowsWorkByTap) {
  GameDriver game({.scene = "profile_bench"});
  game.WaitFor("ProfileBench");
  EXPECT_EQ(game.TextOf("username"), "Robin");
  EXPECT_FALSE(game.IsShown("changeField"));
  game.Tap("editButton");
  EXPECT_TRUE(game.IsShown("changeField"));
  EXPECT_FALSE(game.IsShown("username"));
  game.Tap("editButton");
  EXPECT_TRUE(game.IsShown("username"));

  EXPECT_FALSE(engine::prefs::HasKey(PlayerPrefsConstant::Music));
  game.Tap("oldMusicToggle");
  EXPECT_EQ(engine::prefs::GetInt(PlayerPrefsConstant::Music), 1);
  game.Tap("oldMusicToggle");
  EXPECT_EQ(engine::prefs::GetInt(PlayerPrefsConstant::Music), 0);
  EXPECT_FALSE(engine::prefs::HasKey(PlayerPrefsConstant::SoundEffect)) << "Only what changed is stored";

  const auto frame = game.BoxesOf("insetFrame").at(0);
  const auto panel = game.BoxesOf("insetPanel").at(0);
  const Vec2 size = frame.max - frame.min;
  EXPECT_THAT((panel.max.x - panel.min.x) / size.x, FloatNear(0.8f, 0.01f));
  EXPECT_THAT((panel.max.y - panel.min.y) / size.y, FloatNear(0.7f, 0.01f));
  EXPECT_THAT((frame.max.y - panel.max.y) / size.y, FloatNear(0.1f, 0.01f)) << "From the top";
  EXPECT_THAT((panel.min.x - frame.min.x) / size.x, FloatNear(0.1f, 0.01f));

  // A tab starts by easing into its unchosen look, which brings the marker home.
  game.Wait(0.45f);
  const auto track = game.BoxesOf("tabTrack").at(0);
  const auto marker = [&] { return game.BoxesOf("tabMarker").at(0); };
  const auto markerX = [&] { return marker().min.x - track.min.x; };
  const float travel = (track.max.x - track.min.x) - (marker().max.x - marker().min.x);
  EXPECT_LT(markerX() / travel, 0.15f);
  game.Tap("benchTab");
  game.Wait(0.15f);
  EXPECT_THAT(markerX() / travel, FloatNear(0.5f, 0.2f)) << "Halfway through the tab's easing";
  game.Wait(0.3f);
  EXPECT_GT(markerX() / travel, 0.85f);
  game.Tap("benchTab");
  game.Wait(0.45f);
  EXPECT_LT(markerX() / travel, 0.15f) << "Back as the tab lets go";

  using LanguageUtils::GetLocaleString;
  game.Tap("infoRowsButton");
  EXPECT_EQ(game.TextOf("playerIdValue"), "BRX-0042") << "Where its copy button reads it";
  EXPECT_TRUE(game.Shows(GetLocaleString("Bench_Player_Code")));
  EXPECT_EQ(game.TextOf("privacyButton"), GetLocaleString("Bench_Data_Use"));
  EXPECT_EQ(game.TextOf("termsButton"), GetLocaleString("Bench_Rules"));
  EXPECT_EQ(game.TextOf("settingsDeleteAccount"), GetLocaleString("Bench_Close_Account"));
}

// A tab told to settle mid-way takes the look that it was heading for at once, and so does the marker that
// follows it; the settings page shown over the bench goes again at its close button.
TEST(ProfileBench, ATabSettlesAtOnceAndThePageGoesAtItsClose) {
  GameDriver game({.scene = "profile_bench"});
  game.WaitFor("ProfileBench");
  game.Wait(0.45f);
  const auto track = game.BoxesOf("tabTrack").at(0);
  const auto marker = [&] { return game.BoxesOf("tabMarker").at(0); };
  const float travel = (track.max.x - track.min.x) - (marker().max.x - marker().min.x);
  const auto markerX = [&] { return (marker().min.x - track.min.x) / travel; };
  const auto tab = engine::Find<ProfileSettingToggle>();
  ASSERT_TRUE(tab);
  game.Tap("benchTab");
  game.Wait(0.05f);
  ASSERT_EQ(tab->State(), ToggleAnimations::AnimationState::SELECTED);
  ASSERT_LT(markerX(), 0.7f);
  game.Tap("settleButton");
  EXPECT_EQ(tab->State(), ToggleAnimations::AnimationState::DEFAULT);
  EXPECT_FLOAT_EQ(game.Find("benchTab").Size().y, 48) << "The chosen tab's height";
  EXPECT_GT(markerX(), 0.98f);
  game.Wait(0.4f);
  EXPECT_GT(markerX(), 0.98f) << "Nothing eases on after it";

  game.Tap("infoRowsButton");
  game.WaitFor("playerIdValue");
  game.Tap("benchPageClose");
  game.Frames(2);
  EXPECT_FALSE(game.IsShown("playerIdValue"));
  EXPECT_FALSE(game.IsShown("benchPageCover"));
  game.Tap("infoRowsButton");
  EXPECT_EQ(game.TextOf("playerIdValue"), "BRX-0042") << "Shown again";
}

using InfoPage = HomeFixture;

// The info page's Delete is the sound of the page going, as the bench's close button plays it.
TEST_F(InfoPage, DeletePlaysTheBackSound) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  const auto back = AudioManager::Instance()->FindLoaded(AudioConstants::BACK);
  ASSERT_TRUE(back);
  ASSERT_FALSE(back->IsPlaying());
  const auto page = engine::Find<Info>();
  ASSERT_TRUE(page);
  page->Delete();
  EXPECT_TRUE(back->IsPlaying());
}

using UserCountryLookup = HomeFixture;

// The place found from the device's address reaches the server, once the lookup has answered; a lookup that
// fails sends nothing.
TEST_F(UserCountryLookup, ThePlaceOfTheDevicesAddressReachesTheServer) {
  Arrive();
  auto& lookup = platform::Get<platform::LocalGeolocation>();
  lookup.responder.fails = true;
  UserCountry::Instance()->SetCountry();
  game.Wait(0.5f);
  EXPECT_EQ(game.Server().CountRequests(NetworkConstants::COUNTRY_NAME_UPDATE), 0);
  EXPECT_FALSE(engine::prefs::HasKey(UserCountry::kCountryUpdated));

  lookup.responder.fails = false;
  std::string record;
  lookup.Locate("127.0.0.1/json/", [&](std::string found) { record = std::move(found); });
  game.WaitUntil([&] { return !record.empty(); });
  player.city = "Nowhere";
  UserCountry::Instance()->SetCountry();
  game.WaitUntil([&] { return game.Server().CountRequests(NetworkConstants::COUNTRY_NAME_UPDATE) == 1; });
  const auto place = base::Json::parse(record);
  game.WaitUntil([&] { return !ProfileOnServer(game).country.empty() || place["country_name"] == ""; });
  const UserDetails stored = ProfileOnServer(game);
  EXPECT_EQ(stored.country, place["country_name"].get<std::string>());
  EXPECT_EQ(stored.countryCode, place["country"].get<std::string>());
  EXPECT_EQ(stored.city, place["city"].get<std::string>());
  EXPECT_EQ(stored.continent, place["continent_code"].get<std::string>());
  EXPECT_EQ(player.city, stored.city);
  EXPECT_EQ(engine::prefs::GetInt(UserCountry::kCountryUpdated), 1);
}

}  // namespace
