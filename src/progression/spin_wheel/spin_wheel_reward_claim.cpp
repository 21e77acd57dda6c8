#include "progression/spin_wheel/spin_wheel_reward_claim.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "progression/spin_wheel/spin_rewards.h"
#include "progression/spin_wheel/spin_wheel_canvas_manager.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "ui/sound/sound.h"

namespace UIData = DataManager::UIData;
using State = SpinWheelRewardClaim::RewardState;
using PopUpType::PopUpTypeEnum;

SpinWheelRewardClaim::FirebaseRewardType SpinWheelRewardClaim::FirebaseTypeOf(const SpinObject& prize) {
  if (const auto* currency = std::get_if<CurrencyReward>(&prize))
    return currency->type == 1 ? FirebaseRewardType::gem : FirebaseRewardType::coin;
  return std::holds_alternative<BagReward>(prize) ? FirebaseRewardType::bag : FirebaseRewardType::virtualItem;
}

engine::Ref<RewardPopup> SpinWheelRewardClaim::ShowPopup() {
  std::optional<SpinObject> prize;
  State state = State::PreviousUnclaimedReward;
  engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvas;
  SpinWheel::PrizeLook look;
  if (const auto& wheel = SpinWheelManager::Instance) {
    prize = wheel->CurrentReward();
    look = wheel->CurrentLook();
    state = State::CurrentSpinReward;
    canvas = wheel->GetObject().Get<ZureVodor::SpinWheel::CanvasManager>();
  } else if (const auto& stored = UIData::playerDetails.unclaimedSpinRewards) {
    prize = SpinWheel::GetReward(*stored);
    if (prize) look = SpinWheel::LookOf(*prize);
  }
  if (!prize) return {};
  const std::string text = SpinWheel::CapitalizeFirstLetter(look.text);
  auto actions = std::make_shared<SpinWheelPopupActions>(canvas, state, text, FirebaseTypeOf(*prize));
  constexpr PopUpTypeEnum kType = PopUpTypeEnum::SPIN_WHEEL;
  if (std::holds_alternative<ItemReward>(*prize))
    return RewardPopUpManager::ShowVirtualItemPopup(kType, actions, look.picture, text);
  if (const auto* bag = std::get_if<BagReward>(&*prize))
    return RewardPopUpManager::ShowBagsPopup(kType, actions, look.picture, bag->type);
  const auto& currency = std::get<CurrencyReward>(*prize);
  if (currency.type == 1)
    return RewardPopUpManager::ShowGemsPopup(kType, actions, look.picture, currency.amount);
  if (currency.type == 0)
    return RewardPopUpManager::ShowCoinsPopup(kType, actions, look.picture, currency.amount);
  return {};
}

SpinWheelPopupActions::SpinWheelPopupActions(engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvasManager,
                                             State rewardState, std::string rewardText,
                                             SpinWheelRewardClaim::FirebaseRewardType firebaseType)
    : canvasManager(std::move(canvasManager)),
      rewardState(rewardState),
      rewardText(std::move(rewardText)),
      firebaseType(firebaseType) {}

void SpinWheelPopupActions::OnRewardedWatched(bool status) { UIData::IsUpgradedByRewardedAd = status; }

void SpinWheelPopupActions::ClaimButtonFunction() {
  if (rewardState == State::CurrentSpinReward) {
    if (canvasManager) canvasManager->isRewardClaimed = true;
  } else {
    // So that a refresh of the home button before the reply does not offer it again.
    UIData::playerDetails.unclaimedSpinRewards.reset();
  }
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_SPIN_REWARD);
  Sound::Play(AudioConstants::NAVIGATION);
  FirebaseUtilsUI::HomeScreenEvents::ClaimRewardButtonClicked(static_cast<int>(rewardState),
                                                              static_cast<int>(firebaseType), rewardText);
}

// The popup has closed itself; the popup queue goes on once it is gone.
void SpinWheelPopupActions::BackToHome() {
  if (rewardState == State::CurrentSpinReward && canvasManager) canvasManager->DestroySpinWheelAndGoHome();
}
