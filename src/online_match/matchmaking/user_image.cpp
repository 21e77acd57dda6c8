/*
 * Runs a search screen on the data in DataSmartfox: a repeating task flips the stand-by pictures
 * while OnUpdate writes the seconds left. StopMatchMakingTimer sets `stop`, which freezes the
 * clock and turns the same task to the opponent's picture. His download is merely stored, and the
 * next flip puts it on screen.
 */
#include "online_match/matchmaking/user_image.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/time.h"
#include "net/connection/data_smartfox.h"
#include "platform/pictures/picture_services.h"
#include "social/pictures/profile_picture.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(UserImage);

void UserImage::OnCreate() {
  // The first one created keeps the place, and a second destroys itself without replacing it.
  if (instance) return GetObject().Destroy();
  instance = this;
}

void UserImage::OnStart() {
  constexpr float kFlipSeconds = 0.1f;
  Every(kFlipSeconds, kFlipSeconds, [this] { ChangeImage(); });
  MatchMakingDataFillUp(DataSmartfox::playerImgUrl, true);
  PlayerName.SetLiteral(DataSmartfox::playerName);
  closeButton.OnClick().Add(this, &UserImage::CloseGame);
}

void UserImage::OnUpdate() {
  if (stop) return;
  waitTime -= engine::DeltaTime();
  // The clock starts over at 60 and ends nothing. The cast below drops the fraction, so 59.9 reads
  // as 59.
  if (waitTime < 0) waitTime = kWaitSeconds;
  Timer.SetText(fmt::format("{} {}", LanguageUtils::GetLocaleString("WAITING_FOR_OPPONENT"),
                            static_cast<int>(waitTime)));
}

void UserImage::StopMatchMakingTimer() {
  stop = true;
  MatchMakingDataFillUp(DataSmartfox::oppontImgUrl, false);
}

void UserImage::MatchMakingDataFillUp(const std::string& url, bool player) {
  // The name comes before the test of the address, so an opponent without a picture is still
  // named.
  if (!player) OppontName.SetLiteral(DataSmartfox::oppontName);
  if (url.empty()) return;
  const auto keep = [this, player](platform::Download download) {
    const engine::Picture picture = ProfilePicture::Decode(download);
    if (!picture) return base::log::Warning("error fetching the data: {}", download.error);
    (player ? DataSmartfox::playerImage : DataSmartfox::oppontImage) = picture;
    if (player) PlayerImage.SetPicture(picture);
  };
  platform::Get<platform::WebPictures>().Get(url, {}, base::WhileAlive(this, keep));
}

void UserImage::ChangeImage() {
  // The task keeps running after the stop because the download may arrive later than the opponent.
  if (stop) return Opponent.SetPicture(DataSmartfox::oppontImage);
  const int count = std::ssize(userImage);
  // An empty list would make the remainder below divide by zero. With 5 pictures, a step of 3 from
  // index 4 gives 7 % 5 = 2.
  if (count == 0) return;
  // A step of less than a full round always lands on another picture, if there is another.
  shown = (shown + engine::Rng().Range(1, count)) % count;
  Opponent.SetPicture(userImage[shown]);
  Sound::Play(tickSound);
}

void UserImage::CloseGame() { engine::Quit(); }
