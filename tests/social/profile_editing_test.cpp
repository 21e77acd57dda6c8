#include <gmock/gmock.h>

#include <zlib.h>

#include <filesystem>

#include "ads_analytics/analytics/screen_events.h"
#include "core/cache/local_data_manager.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "engine/preferences.h"
#include "platform/device/device.h"
#include "platform/device/local_device.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/settings.h"
#include "platform/sharing/local_sharing.h"
#include "social/profile/change_user_name_image.h"
#include "social/profile/profile_settings.h"
#include "social/profile/skills.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "ui/language/current_language.h"
#include "ui/language/language_data.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/loaded_sound.h"

namespace {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  out += body;
  PutBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

// A grey PNG of that size.
std::string Png(int width, int height) {
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string{8, 0, 0, 0, 0};  // Eight bits of grey, no interlace.
  std::string rows;
  for (int row = 0; row < height; ++row) rows += '\0' + std::string(width, '\x80');
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
           static_cast<uLong>(rows.size()));
  packed.resize(size);
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

// The centred square is cut before anything is scaled, so a long thin picture costs no more than its square.
TEST(ProfilePictureCrop, TheCentredSquareBecomesTheAvatar) {
  const struct {
    int width, height;
  } cases[] = {{1000, 500}, {200, 100}, {256, 256}, {1, 20000}, {20000, 1}, {3000, 4000}};
  for (const auto& [width, height] : cases) {
    const engine::Picture avatar = engine::Picture::DecodeSquare(base::AsBytes(Png(width, height)), 256);
    ASSERT_TRUE(avatar) << width << "x" << height;
    EXPECT_EQ(avatar.Size(), Vec2(256, 256)) << width << "x" << height;
  }
  const std::string notAPicture = "GIF89a";
  EXPECT_FALSE(engine::Picture::DecodeSquare(base::AsBytes(notAPicture), 256));
}

using ProfileEditing = HomeFixture;

TEST_F(ProfileEditing, TheNameNeedsThreeLettersAndReachesTheServer) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  EXPECT_EQ(LoggedEvents("user_profile_change_event").size(), 0u);
  game.Tap("nameField");
  for (int letter = 0; letter < 12; ++letter) game.PressKey('\b');
  game.Type("Jo");
  EXPECT_FALSE(game.IsShown("saveProfile"));
  game.Type("y");
  game.Tap("saveProfile");
  game.WaitUntilGone("changeProfilePanel");
  EXPECT_EQ(UIData::playerDetails.userName, "Joy");
  game.WaitUntil([&] { return ProfileOnServer(game).userName == "Joy"; });
  const auto changed = LoggedEvents("user_profile_change_event");
  ASSERT_EQ(changed.size(), 1u);
}

// A name is saved as the server stores it, with no blanks at its ends, and only when enough of it shows: the
// server refuses one that would show nothing, which this device would otherwise already show.
TEST_F(ProfileEditing, ANameIsSavedAsTheServerStoresIt) {
  Arrive();
  const std::string before = UIData::playerDetails.userName;
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Tap("nameField");
  for (int letter = 0; letter < 12; ++letter) game.PressKey('\b');
  struct Case {
    const char* typed;
    bool saves;
  };
  for (const auto& [typed, saves] :
       {Case{"   ", false}, Case{"\u200b\u200b\u200b", false}, Case{" Jo  ", false}, Case{"  Joy ", true}}) {
    SCOPED_TRACE(typed);
    game.Type(typed);
    EXPECT_EQ(game.IsShown("saveProfile"), saves);
    if (saves) break;
    for (int letter = 0; letter < 12; ++letter) game.PressKey('\b');
  }
  EXPECT_EQ(UIData::playerDetails.userName, before);
  game.Tap("saveProfile");
  game.WaitUntilGone("changeProfilePanel");
  EXPECT_EQ(UIData::playerDetails.userName, "Joy");
  game.WaitUntil([&] { return ProfileOnServer(game).userName == "Joy"; });
}

// The pencil opens the gallery; the long thin picture chosen there is cut to its square, examined and saved.
TEST_F(ProfileEditing, ThePencilTakesAPictureFromTheGallery) {
  Arrive();
  const std::string picture = Png(1, 20000);
  std::filesystem::create_directories(engine::DataFolder() / "gallery");
  base::WriteFile(engine::DataFolder() / "gallery" / "long.png", picture);
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Tap("editImageButton");
  game.Tap("GallerySheet/picture0");
  game.WaitUntilGone("GallerySheet");
  game.WaitUntil([] {
    const auto editor = engine::Find<ChangeUserNameImage>();
    return editor &&
           editor->UpdateType() == ChangeUserNameImage::UserDetailUpdateType::OnlyProfileImageUpdate;
  });
  game.Tap("saveProfile");
  game.WaitUntilGone("changeProfilePanel");
  ASSERT_TRUE(UIData::playerProfile);
  EXPECT_EQ(UIData::playerProfile.Size(), Vec2(256, 256));
}

// The editor looks again for the player's own picture while it has not come; once he has chosen another, a
// late one no longer takes its place.
TEST_F(ProfileEditing, APictureChosenStaysWhenTheOwnOneComesLate) {
  Arrive();
  std::filesystem::create_directories(engine::DataFolder() / "gallery");
  base::WriteFile(engine::DataFolder() / "gallery" / "chosen.png", Png(300, 300));
  UIData::playerProfile = {};
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Tap("editImageButton");
  game.Tap("GallerySheet/picture0");
  game.WaitUntil([] {
    const auto editor = engine::Find<ChangeUserNameImage>();
    return editor &&
           editor->UpdateType() == ChangeUserNameImage::UserDetailUpdateType::OnlyProfileImageUpdate;
  });
  const auto shown = [&] {
    return game.Find("changeProfilePanel/avatarPicture").As<engine::Image>().GetPicture();
  };
  const engine::Picture chosen = shown();
  const engine::Picture late = engine::Picture::Decode(base::AsBytes(Png(64, 64)));
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(late);
  UIData::playerProfile = late;
  game.Wait(ChangeUserNameImage::kPictureRecheck + 1);
  EXPECT_EQ(shown(), chosen);
  game.Tap("saveProfile");
  game.WaitUntilGone("changeProfilePanel");
  EXPECT_EQ(UIData::playerProfile, chosen);
}

// Until the first edit the save buttons are as the template has them: only the disabled one shows.
TEST_F(ProfileEditing, TheSaveButtonsKeepTheTemplatesStateUntilTheFirstEdit) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Wait(0.2f);
  EXPECT_FALSE(game.IsShown("saveProfile"));
  game.Tap("nameField");
  game.Type("x");
  game.WaitFor("saveProfile");
}

// A picture that moderation turns down leaves the shown one as it was, and says why, with the way to the
// terms of service, once the toast that said something went wrong has faded (the toast lies over popups);
// a tap on the picture itself opens the gallery as the pencil does.
TEST_F(ProfileEditing, ARejectedPictureShowsWhyAndTheWayToTheTerms) {
  Arrive();
  std::filesystem::create_directories(engine::DataFolder() / "gallery");
  base::WriteFile(engine::DataFolder() / "gallery" / "rude.png", Png(300, 300));
  platform::Get<platform::LocalPictureModeration>().confidenceByLabel = {{"Rude", 99}};
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.WaitFor("changeProfilePanel");
  game.Tap("pictureButton");
  game.Tap("GallerySheet/picture0");
  game.WaitForText(engine::Localise("Error"));
  EXPECT_FALSE(game.IsShown("genericPopup"));
  game.WaitFor("genericPopup");
  EXPECT_FALSE(game.IsShown("toast")) << "The popup opens only once the toast has gone";
  game.WaitForText(engine::Localise("This_image_is_violating_Please choose_another_photo"));
  EXPECT_EQ(game.TextOf("genericPopup/leftButton"), engine::Localise("TERMS_OF_SERVICE"));
  game.Tap("genericPopup/leftButton");
  EXPECT_EQ(platform::Get<platform::LocalDevice>().openedUrls, std::vector{platform::Setting("terms_url")});
  game.Tap("genericPopup/rightButton");
  game.WaitUntilGone("genericPopup");
  EXPECT_EQ(engine::Find<ChangeUserNameImage>()->UpdateType(),
            ChangeUserNameImage::UserDetailUpdateType::NoChange);
  EXPECT_FALSE(game.IsShown("saveProfile"));
}

// The info page leads to the support page, whose button opens the game's page on social media; its close
// control closes it and leaves the profile popup where it was.
TEST_F(ProfileEditing, TheSupportPageOpensTheCommunityPageAndClosesOnItsOwn) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  for (int time = 0; time < 2; ++time) {
    game.Tap("supportButton");
    game.WaitFor("supportPage");
    game.Tap("supportPage/chatWithUs");
    EXPECT_EQ(platform::Get<platform::LocalDevice>().openedUrls.size(), static_cast<std::size_t>(time + 1))
        << "One page a tap";
    game.Tap("supportPage/closeButton");
    game.WaitUntilGone("supportPage");
    game.WaitFor("settingsPage");
  }
  EXPECT_EQ(platform::Get<platform::LocalDevice>().openedUrls.back(), platform::Setting("support_page_url"));
}

// Closing the profile popup with its button makes the screen beneath the one on show again, and the top bar's
// picture opens the popup once more.
TEST_F(ProfileEditing, ClosingTheProfileReportsTheScreenBeneath) {
  Arrive();
  game.Tap("profileButton");
  game.WaitFor("profilePanel");
  ASSERT_THAT(LoggedEvents("screen_view").back(), testing::HasSubstr("Profile"));
  game.Tap("profilePanel/closeButton");
  game.WaitUntilGone("profilePanel");
  EXPECT_THAT(LoggedEvents("screen_view").back(), testing::HasSubstr("Home"));
  game.WaitUntil([&] { return game.CanTap("profileButton"); });
}

// However else the profile popup goes, the screen beneath is the one on show again, and it is the screen that
// the next events (an ad's, a landing page's) name.
TEST_F(ProfileEditing, TheProfileGoneAnyOtherWayReportsTheScreenBeneath) {
  Arrive();
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the back key", [&] { game.PressBack(); }},
      {"the language button",
       [&] {
         game.Tap("settingsTab");
         game.Tap("languageButton");
       }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    game.WaitUntil([&] { return game.CanTap("profileButton"); });
    game.Tap("profileButton");
    game.WaitFor("profilePanel");
    close();
    game.WaitUntilGone("profilePanel");
    game.Frames(2);
    EXPECT_THAT(LoggedEvents("screen_view").back(), testing::HasSubstr("Home"));
    EXPECT_EQ(FirebaseUtilsUI::ScreenEvents::CurrentScreen, "Home");
    if (game.IsShown("languageOverlay")) game.PressBack();
  }
}

// Deleting the account leaves no copy of the profile for a slow login to start from.
TEST_F(ProfileEditing, DeletingTheAccountForgetsItsCache) {
  Arrive();
  const auto cached = LocalDataManager::GetFilePath(LocalDataConstants::USER_DETAILS_DATA_JSON);
  ASSERT_TRUE(std::filesystem::exists(cached));
  game.Tap("profileButton");
  game.Tap("editUserDetailsButton");
  game.Tap("deleteAccountButton");
  game.Tap("confirmDelete");
  EXPECT_EQ(game.Server().CountRequests(DELETE_PROFILE), 0);
  game.Tap("confirmDelete");
  game.WaitUntil([&] { return game.Server().CountRequests(DELETE_PROFILE) == 1; });
  EXPECT_EQ(game.Server().Requests(DELETE_PROFILE)[0].GetString(USER_ID), kKnownUserId);
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING); });
  EXPECT_FALSE(std::filesystem::exists(cached));
  EXPECT_FALSE(game.Server()->FindPlayer(kKnownUserId));
  // A new guest, who starts by choosing his name.
  game.WaitFor("nameInput", 30);
  EXPECT_NE(UIData::playerDetails.userId, kKnownUserId);
}

// The profile's skills add the selected ball to the player's levels; a bar neither divides by an empty bar
// nor pulses past a full one.
TEST_F(ProfileEditing, TheSkillsShowLevelsAndBallAndTheirSum) {
  Arrive([](UserDetails& profile) {
    profile.userPlayingAttributes.power.playerLevel = 3;
    profile.userPlayingAttributes.accuracy.playerLevel = 0;
    profile.userPlayingAttributes.curve.playerLevel = 0;
    profile.userPlayingAttributes.goalKeeping.playerLevel = 6;
    profile.ballDetails.selectedBall.stats = {.power = 2, .accuracy = 1, .curve = 0};
  });
  game.Tap("profileButton");
  game.WaitFor("profilePage");
  EXPECT_EQ(game.TextOf("overallRating"), "12");
  const auto bars = game.Find("profilePage").GetAllInChildren<AttributeBarFill>();
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(bars[0]->StatTotal(), 5);

  const struct {
    int total, player, ball, shown;
    bool pulses;
  } cases[] = {{11, 3, 2, 5, true}, {6, 6, 0, 6, false}, {0, 0, 0, 0, false}, {11, 9, 5, 11, false}};
  for (const auto& [total, player, ball, shown, pulses] : cases) {
    bars[0]->ShowBar(total, player, ball);
    bars[0]->ShowUpgrade();
    EXPECT_EQ(bars[0]->StatTotal(), shown) << total << " " << player << " " << ball;
    EXPECT_EQ(bars[0]->GetObject().Property("pulsed").Or(-2) >= 0, pulses) << total << " " << player;
  }
}

TEST_F(ProfileEditing, TheSettingsTabKeepsTheSwitches) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  EXPECT_FALSE(game.IsShown("profilePage"));
  EXPECT_TRUE(game.Shows(kKnownUserId));
  EXPECT_EQ(engine::prefs::GetInt("music"), 1);
  game.Tap("musicToggle");
  EXPECT_EQ(engine::prefs::GetInt("music"), 0);
  EXPECT_EQ(engine::prefs::GetInt("soundEffect"), 1);
  ASSERT_EQ(LoggedEvents("setting_page_event").size(), 1u);
  game.Tap("profileTab");
  game.WaitFor("profilePage");
}

// Where no browser can take the privacy policy, the player is told so, rather than nothing happening.
TEST_F(ProfileEditing, APrivacyPolicyThatNoBrowserCanOpenSaysSo) {
  auto& device = platform::Get<platform::LocalDevice>();
  device.openInBrowser = [](std::string_view) { return false; };
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.Tap("privacyButton");
  game.WaitFor("PlatformNotice");
  EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("Browser_Unavailable"));
  EXPECT_EQ(device.openedUrls.back(), platform::Setting("privacy_policy_url"));
  device.openInBrowser = {};
}

// The account button holds challenges back while the sheet is open; a declined sheet restarts nothing, so
// it must let them start again.
TEST_F(ProfileEditing, TheAccountButtonOpensTheSheetAndADeclineLetsChallengesStart) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  EXPECT_TRUE(game.Shows(engine::Localise("Settings_Link_Account")));
  game.Tap("settingsAccountButton");
  game.WaitFor("AccountSheet");
  EXPECT_FALSE(DataManager::UIData::canEnterMatchmaking);
  game.Tap("AccountSheet/closeButton");
  game.WaitUntilGone("AccountSheet");
  game.Frames(3);
  EXPECT_TRUE(DataManager::UIData::canEnterMatchmaking);
  EXPECT_EQ(engine::prefs::GetInt("fbLogin"), 0);
  const auto events = LoggedEvents("setting_page_event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_THAT(events[0], testing::HasSubstr("FacebookButtonSelected"));
}

float KnobX(GameDriver& game, std::string_view toggle) {
  return static_cast<float>(game.Find(std::string(toggle) + "/knob").Property("anchoredX").Or(-1.0));
}

bool MusicIsMuted() {
  return AudioManager::Instance()->FindLoaded(AudioConstants::BACKGROUND_MUSIC)->FirstSource().IsMuted();
}

// A first start writes both switches on; music off is stored, silences the music and is logged as -1, and
// both knobs travel to their resting places.
TEST_F(ProfileEditing, TheSoundSwitchesStoreMuteAndLog) {
  engine::prefs::DeleteKey("music");
  engine::prefs::DeleteKey("soundEffect");
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  EXPECT_EQ(engine::prefs::GetInt("music"), 1);
  EXPECT_EQ(engine::prefs::GetInt("soundEffect"), 1);
  game.Wait(Setting::kKnobTravel + 0.1f);
  EXPECT_EQ(KnobX(game, "musicToggle"), Setting::kKnobOnX);
  EXPECT_EQ(KnobX(game, "soundToggle"), Setting::kKnobOnX);
  EXPECT_TRUE(LoggedEvents("setting_page_event").empty());

  game.Tap("musicToggle");
  EXPECT_EQ(engine::prefs::GetInt("music"), 0);
  EXPECT_EQ(engine::prefs::GetInt("soundEffect"), 1);
  EXPECT_TRUE(MusicIsMuted());
  const float halfway = KnobX(game, "musicToggle");
  EXPECT_LT(halfway, Setting::kKnobOnX);
  EXPECT_GT(halfway, Setting::kKnobOffX);
  game.Wait(Setting::kKnobTravel + 0.1f);
  EXPECT_EQ(KnobX(game, "musicToggle"), Setting::kKnobOffX);

  game.Tap("musicToggle");
  EXPECT_EQ(engine::prefs::GetInt("music"), 1);
  EXPECT_FALSE(MusicIsMuted());
  const auto events = LoggedEvents("setting_page_event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_THAT(events[0], testing::HasSubstr("MusicButtonDisabled"));
  EXPECT_THAT(events[1], testing::HasSubstr("MusicButtonEnabled"));
}

// A settings page put away goes with it, and its tab builds a new one.
TEST_F(ProfileEditing, ASettingsPagePutAwayIsGone) {
  Arrive();
  game.Tap("profileButton");
  game.Tap("settingsTab");
  const engine::Widget page = game.WaitFor("settingsPage");
  page.SetActive(false);
  game.Frames(1);
  EXPECT_FALSE(page);
  game.Tap("profileTab");
  game.Tap("settingsTab");
  EXPECT_TRUE(game.WaitFor("settingsPage"));
}

// The tab shown is left alone; the other one replaces the page and logs its screen.
TEST_F(ProfileEditing, OnlyTheOtherTabReplacesThePage) {
  Arrive();
  game.Tap("profileButton");
  const engine::Widget profilePage = game.WaitFor("profilePage");
  const auto screens = LoggedEvents("screen_view").size();
  game.Tap("profileTab");
  game.Frames(3);
  EXPECT_EQ(game.Find("profilePage"), profilePage);
  EXPECT_EQ(LoggedEvents("screen_view").size(), screens);
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  EXPECT_FALSE(game.IsShown("profilePage"));
  EXPECT_EQ(LoggedEvents("screen_view").size(), screens + 1);
}

// Each copy button puts the value its row shows on the clipboard, and says so.
TEST_F(ProfileEditing, TheCopyButtonsCopyTheShownIds) {
  Arrive();
  // The server records the device that signed in, and the page shows it.
  const std::string device = platform::Get<platform::Device>().UniqueIdentifier();
  ASSERT_FALSE(device.empty());
  EXPECT_EQ(UIData::playerDetails.deviceId, device);
  game.Tap("profileButton");
  game.Tap("settingsTab");
  game.WaitFor("settingsPage");
  const auto& clipboard = static_cast<platform::ClipboardSharing&>(platform::Get<platform::Sharing>());
  const struct {
    const char *button, *value;
    std::string shown;
  } rows[] = {{"copyPlayerId", "playerIdValue", kKnownUserId}, {"copyDeviceId", "deviceIdValue", device}};
  for (const auto& [button, value, shown] : rows) {
    EXPECT_EQ(game.TextOf(value), shown);
    game.Tap(button);
    EXPECT_EQ(clipboard.LastShared(), shown) << button;
    game.WaitForText(engine::Localise("Copied"));
    game.WaitUntil([&] { return !game.Shows(engine::Localise("Copied")); }, 5);
  }
}

// The language button closes the profile popup before the language popup shows; a second one replaces the
// popup the first left behind.
TEST_F(ProfileEditing, TheLanguageButtonClosesTheProfileFirst) {
  Arrive();
  for (int time = 0; time < 2; ++time) {
    game.Tap("profileButton");
    game.Tap("settingsTab");
    game.WaitFor("settingsPage");
    EXPECT_EQ(game.TextOf("languageButton"), LanguageData::GetLanguageName(CurrentLanguage::GetCode()));
    game.Tap("languageButton");
    game.WaitUntilGone("profilePanel");
    game.WaitFor("languageOverlay");
    EXPECT_EQ(game.BoxesOf("languageOverlay").size(), 1u);
    game.Wait(0.5f);
    game.Tap("closeButton");
    game.WaitUntil([&] { return game.CanTap("profileButton"); });
  }
  EXPECT_TRUE(LoggedEvents("setting_page_event").empty());
}

// Opened from the settings, the language popup lies over the home screen: the back key closes it, and then
// leads on as it does at home, whichever way the popup went.
TEST_F(ProfileEditing, TheLanguagePopupOfTheSettingsLeavesTheBackKeyToHome) {
  Arrive();
  for (const bool byBackKey : {true, false}) {
    game.Tap("profileButton");
    game.Tap("settingsTab");
    game.WaitFor("settingsPage");
    game.Tap("languageButton");
    game.WaitFor("languageOverlay");
    game.Wait(0.5f);
    byBackKey ? game.PressBack() : game.Tap("closeButton");
    game.WaitUntilGone("language_en", 1);
    game.Wait(0.5f);

    game.PressBack();
    game.WaitFor("quitPanel", 1);
    game.Tap("keepPlayingButton");
    game.WaitUntilGone("quitPanel");
  }
}

}  // namespace
