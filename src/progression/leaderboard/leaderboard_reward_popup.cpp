/*
 * Queues a popup for each prize won on a finished board and turns a tap into a claim. Schedule
 * drops prizes already queued and hands the notification queue a function that opens the popup
 * later. That function passes SetPopup the rank, the board and a callback, which Collect runs
 * once. The callback fills the session's bag and claim data, sends the claim and closes the popup.
 */
#include "progression/leaderboard/leaderboard_reward_popup.h"

#include <algorithm>
#include <set>

#include "ads_analytics/analytics/leaderboard_events.h"
#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/protocol/network_constants.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"

REGISTER_BEHAVIOUR(Leaderboard::LeaderboardRewardPopup);

namespace Leaderboard {

namespace {

namespace UIData = DataManager::UIData;

// The prizes queued in this session: the server names every unclaimed one at each ask.
std::set<std::string>& Scheduled() {
  // Lives as long as the program, and nothing takes an id out: a prize whose claim is refused is
  // not queued again before a restart.
  static std::set<std::string> ids;
  return ids;
}

// The search goes on after the inserted text, so `to` may itself contain `from`. `from` must not
// be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string LeaderboardRewardPopup::GetLeaderboard(LeaderBoardState state) {
  return LanguageUtils::GetLocaleString(state == LeaderBoardState::SHOWING_WEEKLY ? "weekly" : "daily");
}

void LeaderboardRewardPopup::OnCreate() { button.OnClick().Add(this, &LeaderboardRewardPopup::Collect); }

void LeaderboardRewardPopup::SetPopup(int rank, LeaderBoardState state, std::function<void()> callBack) {
  // Clamped first, so the crown index below cannot go under 0. Ranks 1 to 3 take crowns 0 to 2,
  // and rank 250 becomes 4 and takes crown 3, like all ranks past the podium.
  const int shown = std::max(rank, 1);
  const auto& crowns = NonRetina::LeaderboardCrown;
  if (const auto& atlases = SpriteAtlasManager::Instance())
    crownImage.SetPicture(atlases->GetSprite("Leaderboard", crowns[std::min(shown, 4) - 1]).picture);
  crownRankText.SetText(engine::LocaliseNumber(shown));
  contentHeader.SetText(LanguageUtils::GetLocaleString(
      state == LeaderBoardState::SHOWING_WEEKLY ? "Leaderboard_Weekly_Rank" : "Leaderboard_Daily_Rank"));
  std::string sentence =
      LanguageUtils::GetSmartString("You_have_secured_rank", {{"rank", engine::LocaliseNumber(shown)}});
  // The board's name is a plain word in the localised sentence, not one of the smart string's
  // arguments, so it is put in by hand afterwards.
  ReplaceAll(sentence, "leaderboardType", GetLeaderboard(state));
  descriptionText.SetText(sentence);
  action = std::move(callBack);
  // A newly set popup can be collected again.
  collected = false;
}

void LeaderboardRewardPopup::Collect() {
  // One claim, however often the button is tapped before the bag opens.
  if (std::exchange(collected, true)) return;
  button.SetInteractable(false);
  if (action) action();
}

void LeaderboardRewardPopup::Schedule(const std::string& notificationId, const LeaderRewardBag& reward) {
  // The insert both tests and marks: it fails for an id already queued. A prize without an id is
  // dropped, as a claim needs one.
  if (notificationId.empty() || !Scheduled().insert(notificationId).second) return;
  // The id and the reward are captured by value, since the queue runs this after Schedule has
  // returned and its reference parameters may be gone.
  NotificationManager::SchedulePopup(
      {[notificationId, reward]() -> engine::Object {
         // The popup manager is looked up when the popup is due, not when it is queued. Without
         // it, or if the popup does not open, an empty object goes back to the queue.
         const auto popups = UI::DependencyManager::instance;
         if (!popups) return {};
         const auto popup = popups->OpenPopup<LeaderboardRewardPopup>(
             engine::Template(Prefabs::LEADERBOARD_REWARD_POPUP), false);
         if (!popup) return {};
         // Type 1 is the weekly board; any other value is shown as daily.
         const LeaderBoardState board =
             reward.leaderBoardType == 1 ? LeaderBoardState::SHOWING_WEEKLY : LeaderBoardState::SHOWING_DAILY;
         popup->SetPopup(reward.rank, board, [notificationId, reward, shown = popup->GetObject()] {
           // The bag opens with its own look and is reported as a board's prize.
           const int bagType = OpenBagData::GetBagType(reward.bagName).value_or(0);
           // The bag and the claim are written before the request is sent, since the request is
           // given only its name. A bag name that is not known counts as type 0.
           UIData::openBagData.SetBagType(bagType);
           UIData::openBagData.SetBagSource(OpenBagData::BagSource::LEADERBOARD_REWARD);
           UIData::leaderRewardClaim = UIData::LeaderRewardClaim{
               .notificationId = notificationId, .rank = reward.rank, .bagType = bagType};
           RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_LEADER_REWARD);
           // The reply opens the bag. A refused claim must not leave a popup that only waits, so it goes now;
           // the prize stays on the server until it is collected.
           if (const auto stack = UI::DependencyManager::instance) stack->ClosePopup(shown);
           FirebaseUtilsUI::LeaderboardEvents::LeaderboardRewardEvent(reward);
         });
         return popup->GetObject();
       },
       NotificationPriority::P1});
}

}  // namespace Leaderboard
