/*
 * Runs profile pictures through storage, fetching, upload, moderation and the social network's
 * photo, in a game already brought to the home screen. Tests put bytes in the picture store or
 * make a platform service fail, then ask the image manager for a picture and look at what comes
 * back. Answers arrive through callbacks, so the helpers run frames until one has come. The
 * manager's profile status carries over between calls within a test and decides how the player's
 * own picture is fetched.
 */
#include <gmock/gmock.h>

#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/application.h"
#include "platform/identity/local_social_login.h"
#include "platform/named_files.h"
#include "platform/pictures/local_picture_services.h"
#include "social/pictures/aws_image_rekognition.h"
#include "social/pictures/profile_picture.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"

namespace {

using engine::Picture;
using ProfileType = S3ProfileImageManager::ProfileType;
namespace UIData = DataManager::UIData;

class ProfilePictures : public testing::Test {
 protected:
  // Members are built before the constructor body runs, so the driver is ready here although it is
  // declared last.
  ProfilePictures() { ReachHome(game); }

  static Picture Drawing() { return Picture::Load("Sprites/Icons/ball"); }
  static base::Bytes Jpeg() { return ProfilePicture::Encode(Drawing()); }
  static S3ProfileImageManager& Manager() { return *S3ProfileImageManager::Instance(); }

  // Takes the full key with its folder, while Finds takes the bare id. The result of the put is
  // ignored; the two frames give it time to land before a fetch.
  void Store(const std::string& key, base::Bytes bytes) {
    platform::Get<platform::PictureStorage>().Put(key, std::move(bytes), [](auto) {});
    game.Frames(2);
  }
  // Whether a stored picture comes back, and not the default one.
  bool Finds(const std::string& key, bool botGame = false) {
    Picture fetched;
    Manager().FetchImage(
        key, [&](const Picture& picture) { fetched = picture; }, botGame);
    // A fetch that fails hands over the default picture, so this wait ends either way, and only
    // the key tells the two apart. The callback writes to a local, so the wait must come before
    // the return.
    game.WaitUntil([&] { return static_cast<bool>(fetched); });
    return fetched.Key() != Picture::Load(NonRetina::defaultProfile).Key();
  }

  // Signs in to the social network, and gives the token of the session.
  std::string SignInToTheSocialNetwork() {
    auto& network = platform::Get<platform::LocalSocialLogin>();
    const auto account = network.AddAccount("Annie");
    network.LogIn({}, [](auto) {});
    // The login has to be under way before an account can be chosen, and the token is read only
    // after the choice.
    game.Frames(2);
    network.Choose(account.userId);
    return network.AccessToken();
  }

  GameDriver game;
};

TEST_F(ProfilePictures, TheOwnStatusGovernsOnlyTheOwnPicture) {
  Store("user-profile-images/friend", Jpeg());
  Store(std::string("user-profile-images/") + kKnownUserId, Jpeg());
  EXPECT_TRUE(Finds("friend"));
  // The picture is in the store, but no upload has set the own status, so the default is shown.
  EXPECT_FALSE(Finds(kKnownUserId));
  EXPECT_EQ(game.Server().CountRequests(NetworkConstants::PROFILE_IMAGE_UPDATE), 0);
}

TEST_F(ProfilePictures, AnUploadIsAnnouncedToTheServerUntilItConfirms) {
  auto& storage = platform::Get<platform::LocalPictureStorage>().responder;
  // The failed upload leaves the status at Default. The second succeeds and is announced; the
  // third succeeds too but adds no request, since the server has confirmed by then, hence the
  // count of 1 below.
  for (const bool fails : {true, false, false}) {
    storage.fails = fails;
    Manager().UploadProfileImageToS3(Jpeg(), ProfileType::S3);
    game.Frames(6);
    EXPECT_EQ(Manager().ProfileStatus(), fails ? ProfileType::Default : ProfileType::S3);
  }
  EXPECT_TRUE(Finds(kKnownUserId));
  EXPECT_EQ(ProfileOnServer(game).profileImage, kKnownUserId);
  EXPECT_EQ(game.Server().CountRequests(NetworkConstants::PROFILE_IMAGE_UPDATE), 1);
}

TEST_F(ProfilePictures, ABotIsFoundByItsNameUnlessItStandsInForAFriend) {
  Store("bot-profile-names/Rex.jpg", Jpeg());
  DataManager::GamePlayData::IsBotGame = true;
  UIData::OName = "Rex";
  EXPECT_TRUE(Finds("anything", true));
  // The name is no longer used for the lookup, and nothing is stored under the id, so the default
  // comes back.
  UIData::isAsyncBotMatch = true;
  EXPECT_FALSE(Finds("anything", true));
}

TEST_F(ProfilePictures, AStockBotIsFoundByHisNameAsAnOpponentAndByHisIdAsAFriend) {
  DataManager::GamePlayData::IsBotGame = true;
  UIData::OName = "El Zurdo";
  EXPECT_TRUE(Finds("anything", true));
  DataManager::GamePlayData::IsBotGame = false;
  for (const char* id : {"bot-el-zurdo", "bot-sora"}) EXPECT_TRUE(Finds(id)) << id;
  EXPECT_FALSE(Finds("bot-nobody"));
}

TEST_F(ProfilePictures, KeysCannotLeaveTheStoreAndDamagedPicturesAreFailedFetches) {
  // The bytes begin as a JPEG does but hold no image, so the fetch succeeds and the decoding
  // fails.
  Store("user-profile-images/torn", {0xff, 0xd8, 0xff, 1, 2, 3});
  EXPECT_FALSE(Finds("torn"));
  const base::Path outside = engine::DataFolder() / "secret.bin";
  // The file outside holds a valid picture, so a key that reached it would be found rather than
  // fail in decoding.
  base::WriteFile(outside, base::AsText(Jpeg()));
  for (const char* key : {"../../../secret", "../../../secret.bin", outside.c_str()})
    EXPECT_FALSE(Finds(key)) << key;
}

// A picture that the install kept in its own cloud folder is still found, and a removal takes it away too.
TEST_F(ProfilePictures, AnOwnPictureKeptInTheCloudFolderIsFoundAndRemoved) {
  const base::Path former = engine::DataFolder() / "cloud" / "pictures";
  const std::string key = std::string("user-profile-images/") + kKnownUserId;
  std::filesystem::create_directories(former);
  ASSERT_TRUE(base::WriteFile(platform::FileNamed(former, key), base::AsText(Jpeg())));
  const auto stored = [&] {
    // Empty means no answer yet, which must stay distinct from an answer of false.
    std::optional<bool> found;
    platform::Get<platform::PictureStorage>().Get(
        key, [&](platform::Download got) { found = got.bytes.has_value(); });
    game.WaitUntil([&] { return found.has_value(); });
    return *found;
  };
  EXPECT_TRUE(stored());
  Manager().RemoveProfileImage();
  game.Frames(2);
  EXPECT_FALSE(stored());
  EXPECT_FALSE(std::filesystem::exists(platform::FileNamed(former, key)));
}

TEST_F(ProfilePictures, AFailedFacebookDownloadLogsNoToken) {
  const std::string token = SignInToTheSocialNetwork();
  ASSERT_FALSE(token.empty());
  LogCapture log;
  UIData::PimageUrl = "http://127.0.0.1:1/photo";
  Manager().FetchFacebookProfile();
  game.WaitUntil([&] { return log.Contains("facebook image url error"); }, 600);
  EXPECT_FALSE(log.Contains(token));
  // The status stays Facebook after the failure, which is what lets a later fetch of the own
  // picture try again.
  EXPECT_EQ(Manager().ProfileStatus(), ProfileType::Facebook);
}

// The photo's address carries no token: a take-over that the own picture's fetch starts again, after one
// that failed, needs the session's as much as the first.
TEST_F(ProfilePictures, EveryTakeOverOfTheFacebookPhotoAsksWithTheSessionsToken) {
  // Keeps the token of each request and fails at once, so that every take-over ends without a
  // photo and the next has to ask again.
  struct Photos : platform::WebPictures {
    void Get(const std::string&, const std::string& accessToken,
             std::function<void(platform::Download)> done) override {
      tokens.push_back(accessToken);
      done({.error = "offline"});
    }
    std::vector<std::string> tokens;
  };
  auto& photos = static_cast<Photos&>(platform::Install(std::make_unique<Photos>()));
  const std::string token = SignInToTheSocialNetwork();
  ASSERT_FALSE(token.empty());
  UIData::PimageUrl = "http://127.0.0.1:1/photo";
  Manager().FetchFacebookProfile();
  // Fetching the own id while the status is Facebook starts the second take-over, which gives the
  // second token expected below.
  Manager().FetchImage(
      kKnownUserId, [](const Picture&) {}, false);
  game.Frames(2);
  EXPECT_THAT(photos.tokens, testing::ElementsAre(token, token));
}

TEST_F(ProfilePictures, ModerationRejectsConfidentLabelsAndFailedChecks) {
  const auto isAccepted = [this] {
    std::optional<bool> verdict;
    AWSImageRekognition::VerifyImage(Drawing(), [&](bool accepted) { verdict = accepted; });
    game.WaitUntil([&] { return verdict.has_value(); });
    return *verdict;
  };
  auto& moderation = platform::Get<platform::LocalPictureModeration>();
  // The limit is inclusive: 89.9 passes and 90 is rejected.
  moderation.confidenceByLabel = {{"Rude", 89.9f}};
  EXPECT_TRUE(isAccepted());
  moderation.confidenceByLabel = {{"Rude", 90}};
  EXPECT_FALSE(isAccepted());
  // With no labels left, only the failed check can cause the rejection.
  moderation.confidenceByLabel.clear();
  moderation.responder.fails = true;
  EXPECT_FALSE(isAccepted());
}

}  // namespace
