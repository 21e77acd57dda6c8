#include "net/requests/challenges_handlers.h"

#include "core/cache/user_local_data_util.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

void ChallengesRequestHandler::SendRequest(std::string_view request) {
  if (request == BAG_OPEN_ON_ACHIEVEMENT) Envelope::Send(request, DAILY_CHALLENGE_MODULE, request);
}

void ChallengesResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response != BAG_OPEN_ON_ACHIEVEMENT) return;
  const std::string nextBagType = data.GetString(BAG_TYPE_FOR_ACHIEVEMENT);
  UIData::playerDetails = Envelope::UnpackProfile(data);
  UIData::nextAchievementRewardType = nextBagType;
  UIData::achievementBagOpen = true;
  UserLocalDataUtil::UpdateUserDetails();
}
