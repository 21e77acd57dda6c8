#include "online_match/matchmaking/player_match_making.h"

#include "ads_analytics/analytics/device_events.h"
#include "ads_analytics/analytics/matchmaking_events.h"
#include "base/log.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "social/pictures/s3_profile_image_manager.h"

REGISTER_BEHAVIOUR(PlayerMatchMaking);

using namespace DataManager;

int PlayerMatchMaking::GetMatchCost(int tier) { return UIConstants::tierCost.at(tier); }

void PlayerMatchMaking::SearchOpponent() {
  if (SFSCustom::MOCKER_GAME) return;
  FirebaseUtils::DeviceEvents::SystemInfoEvent();
  FirebaseUtils::MatchmakingTier();
  FirebaseUtils::UserMatchingStartedEvent();
  shuffleAnimation->SetState(Shuffle::State::Start);
}

void PlayerMatchMaking::SetPlayerData(bool isPlayer, std::function<void()> opponentSeq) {
  if (isPlayer) {
    SetName(UIData::playerDetails.userName);
    if (UIData::playerProfile) profile.SetPicture(UIData::playerProfile);
    return;
  }
  if (shuffleAnimation) {
    shuffleAnimation->SetSequence(std::move(opponentSeq));
    shuffleAnimation->SetState(Shuffle::State::End);
  }
  if (const auto& pictures = S3ProfileImageManager::Instance()) {
    const bool isPlainBot = GamePlayData::IsBotGame && !UIData::isAsyncBotMatch;
    // The picture is the match's and the result's as well as the card's: one that comes once the card has
    // gone with its scene is still kept for them, and the match's scoreboard takes it as it comes. One that
    // comes only once another opponent has been found is dropped: it is this one's, not the new one's.
    pictures->FetchImage(
        isPlainBot ? UIData::OName : UIData::OUserId,
        [card = engine::Ref<PlayerMatchMaking>(this),
         opponent = UIData::opponentNumber](const engine::Picture& picture) {
          if (opponent != UIData::opponentNumber) return;
          UIData::opponentProfile = picture;
          if (card) card->ShowOpponentPicture(picture);
          UIData::opponentProfileArrived.SafeInvoke();
        },
        true);
  }
  SetOpponentData();
}

void PlayerMatchMaking::SetOpponentData() {
  SetName(UIData::OName);
  if (UIData::opponentProfile) profile.SetPicture(UIData::opponentProfile);
}

void PlayerMatchMaking::ApplyImage() {
  const std::string key = "Sprites/UserImages/" + name.GetText();
  if (const auto picture = engine::Picture::Load(key)) return profile.SetPicture(picture);
  base::log::Debug("There is no picture {}", key);
  profile.SetPicture(NonRetina::defaultProfile);
}

void PlayerMatchMaking::SetName(std::string_view playerName) {
  name.SetLiteral(playerName.empty() ? "Guest_User" : playerName);
}

void PlayerMatchMaking::ShowOpponentPicture(const engine::Picture& picture) {
  UIData::opponentProfile = picture;
  profile.SetPicture(picture);
}
