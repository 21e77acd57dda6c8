/*
 * Requests the bag earned by an achievement and takes in the reply. The cards, the next bag's type
 * and the profile are all read before the first store, so a malformed reply changes nothing.
 */
#include "net/requests/challenges_handlers.h"

#include "core/cache/user_local_data_util.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

void ChallengesRequestHandler::SendRequest(std::string_view request) {
  if (request == BAG_OPEN_ON_ACHIEVEMENT) Envelope::Send(request, DAILY_CHALLENGE_MODULE, request);
}

// A bag type that GetBagType does not recognise is taken as 0, so the bag still opens.
void ChallengesResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response != BAG_OPEN_ON_ACHIEVEMENT) return;
  auto cards = Envelope::Parse<std::vector<CardDetailsContent>>(data, CARD_DETAILS_FOR_CHALLENGE);
  const std::string nextBagType = data.GetString(BAG_TYPE_FOR_ACHIEVEMENT);
  UserDetails profile = Envelope::UnpackProfile(data);
  // The bag opened now is the one that the season's details announced; the reply names the next one.
  const int bagType = OpenBagData::GetBagType(UIData::achievementRewardBagType).value_or(0);

  UIData::nextAchievementRewardType = nextBagType;
  UIData::playerDetails = std::move(profile);
  UIData::achievementBagOpen = true;
  // The cards have to be in place before the scene that shows them is loaded.
  UIData::openBagData.SetOpenBagData(std::move(cards), OpenBagData::BagSource::ACHIEVEMENT_BAG, bagType);
  if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadBagOpenScene();
  // Runs whether or not there was a scene manager, so the new profile is kept locally in both
  // cases.
  UserLocalDataUtil::UpdateUserDetails();
}
