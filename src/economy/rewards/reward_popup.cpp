/*
 * Opens a reward popup from a language-dependent preset and carries the player's choice through to
 * the credited balance and back to the opener. The manager's methods fill a copy of a preset with
 * name, amount and picture, and they all end in its ShowPopup, which creates the popup and hands
 * it the parameters and the opener's actions. From then on the popup's own copy of the parameters
 * is the truth: a watched ad rewrites its amount or bag type first, and ClaimReward pays whatever
 * it then holds. Two one-way flags keep this single: claimed lets one claim through, and wentHome
 * lets one return to the opener through.
 */
#include "economy/rewards/reward_popup.h"

#include <algorithm>

#include "ads_analytics/ads/ad_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"

REGISTER_BEHAVIOUR(RewardPopup);

namespace UIData = DataManager::UIData;
using enum PopUpRewardTypeEnum;
using PopUpType::PopUpTypeEnum;

namespace {

constexpr float kSetUpDelay = 0.1f;
constexpr float kFadeIn = 0.5f;
constexpr float kBallTurn = 10;  // Degrees a second.
constexpr float kBallScale = 0.8f;

// Gives the localisation key of the title, not the text itself. The return after the switch serves
// a value outside the enumerators, which the type does not rule out.
std::string_view HeadingOf(PopUpTypeEnum type) {
  switch (type) {
    case PopUpTypeEnum::SPIN_WHEEL: return "YOU_GOT";
    case PopUpTypeEnum::DAILY_REWARDS: return "DAILY_REWARDS";
    case PopUpTypeEnum::FREE_REWARDS: return "FREE_REWARDS";
  }
  return "YOU_GOT";
}

std::string BagPicture(std::string_view bagType) {
  // A negative index is raised to 0, so that it shows the first bag's picture; cast to size_t as
  // it is, it would become a huge position.
  const int index = std::max(0, UIData::GetBagType(bagType));
  return std::string(NonRetina::bags[static_cast<std::size_t>(index)]);
}

}  // namespace

// ---- Showing

void RewardPopup::ShowPopup(PopUpRewardParams params, std::shared_ptr<IPopUpActionsParams> actions) {
  // Expects one call per popup, with actions that are not null: they are called below without a
  // check, and nothing here resets claimed or wentHome for a second reward.
  popUpRewardParams = std::move(params);
  popUpActionsParams = std::move(actions);
  base::log::Debug("Set popup size to canvas size.");
  tapToClaimButton.SetAlpha(0);
  closeButton.SetAlpha(0);
  tapToClaimButton.SetInteractable(false);
  closeButton.SetInteractable(false);
  // The main button gets its handler at once, while the other two stay invisible and dead until
  // SetUpSoon has faded them in. A claim can therefore happen before the fade is over.
  popUpButton.OnClick().Add(this, &RewardPopup::PopupButtonClicked);
  StartRoutine(SetUpSoon());

  titleText.SetText(LanguageUtils::GetLocaleString(HeadingOf(popUpRewardParams.PopUpTypeEnum)));
  rewardNameText.SetText(popUpRewardParams.RewardText);
  rewardImage.SetPicture(popUpRewardParams.RewardImage);
  // A prize that this build has no picture for comes with none, and would otherwise show a blank block.
  rewardImage.SetActive(!popUpRewardParams.RewardImage.empty());
  popupButtonText.SetText(popUpRewardParams.ButtonText);

  isFreeRewards = popUpRewardParams.PopUpTypeEnum == PopUpTypeEnum::FREE_REWARDS;
  // The icon marks a main button that plays an ad, so this condition has to stay the exact
  // opposite of the one in PopupButtonClicked that claims directly.
  buttonIcon.SetActive(isFreeRewards || popUpRewardParams.RewardedAdStatus);
  // Tap-to-claim is the way to the plain reward when the main button offers an upgraded one. A
  // free reward has no such choice, since the ad pays for the reward itself.
  tapToClaimButton.SetActive(popUpRewardParams.RewardedAdStatus && !isFreeRewards);
  popUpActionsParams->OnRewardedWatched(false);

  if (popUpRewardParams.RewardTypeEnum == BALL_CARD) {
    rewardImage.SetScale(kBallScale);
    rewardImage.SetSize(rewardImage.Size() * kBallScale);
    // The task is kept because TurnBall has no end of its own; StopBallRotation needs it.
    ballTurn = StartRoutine(TurnBall());
  }
}

engine::Routine RewardPopup::SetUpSoon() {
  co_await engine::Seconds(kSetUpDelay);
  // The alpha follows elapsed time and not a count of frames: 0.25 seconds in, it is 0.5. The loop
  // ends without having drawn a full 1, which is why both buttons are set to 1 after it.
  for (float t = 0; t < kFadeIn; t += engine::DeltaTime()) {
    const float alpha = std::clamp(t / kFadeIn, 0.0f, 1.0f);
    tapToClaimButton.SetAlpha(alpha);
    closeButton.SetAlpha(alpha);
    co_await engine::NextFrame();
  }
  tapToClaimButton.SetAlpha(1);
  closeButton.SetAlpha(1);
  // The main button may have claimed during the delay or the fade. Enabling this one regardless
  // would undo what ClaimReward switched off.
  tapToClaimButton.SetInteractable(!claimed);
  closeButton.SetInteractable(true);
  // The handlers are added only now, so neither button can act before it is fully visible.
  tapToClaimButton.OnClick().Add(this, &RewardPopup::ClaimReward);
  closeButton.OnClick().Add(this, &RewardPopup::ClosePopup);
}

engine::Routine RewardPopup::TurnBall() {
  while (true) {
    // Scaling by the frame time keeps the speed the same at any frame rate: at 10 degrees a second
    // a full turn takes 36 seconds.
    rewardImage.SetRotation(rewardImage.Rotation() + kBallTurn * engine::DeltaTime());
    co_await engine::NextFrame();
  }
}

void RewardPopup::StopBallRotation() {
  ballTurn.Stop();
  rewardImage.SetRotation(0);
}

// ---- The buttons

void RewardPopup::PopupButtonClicked() {
  // Either claims directly or starts an ad whose callback claims later. The direct way reports
  // false to the opener first, so the opener knows how the reward was earned before
  // ClaimButtonFunction runs.
  if (claimed) return;
  if (!isFreeRewards && !popUpRewardParams.RewardedAdStatus) {
    popUpActionsParams->OnRewardedWatched(false);
    return ClaimReward();
  }
  if (!AdManager::Instance()) return;
  AdManager::Instance()->GetRewardedAd().ShowRewardedAd(base::WhileAlive(this, [this] {
    // Checked a second time because the callback comes later than the click: the plain reward may
    // have been taken with another button in between, and an upgrade must not follow it.
    if (claimed) return;
    popUpActionsParams->OnRewardedWatched(true);
    // A free reward is what the ad pays for, so it is not multiplied.
    if (isFreeRewards) {
      ClaimReward();
    } else {
      UpgradeRewardAndClaim();
    }
  }));
}

// Rewrites the stored reward and then claims it like any other. It must run only while nothing is
// claimed, which the ad callback checks: later it would change the amount or bag that Params()
// reports without paying the difference.
void RewardPopup::UpgradeRewardAndClaim() {
  switch (popUpRewardParams.RewardTypeEnum) {
    case COINS:
    // With the presets' multiplier of 3, an amount of 500 becomes 1500, the same product that
    // ShowCurrency wrote on the button.
    case GEMS: popUpRewardParams.Amount *= popUpRewardParams.RewardMultiplier; break;
    case BASIC_BAG:
      // Bags rise by one step and ignore the multiplier. The picture is changed along with the
      // type, so that the popup shows the bag that will be opened.
      popUpRewardParams.RewardTypeEnum = ADVANCE_BAG;
      rewardImage.SetPicture(BagPicture(BagConstants::BagType::ADVANCE));
      break;
    case ADVANCE_BAG:
      popUpRewardParams.RewardTypeEnum = PRO_BAG;
      rewardImage.SetPicture(BagPicture(BagConstants::BagType::PRO));
      break;
    // Cards, the wheel and a pro bag have no higher form and are claimed as they are.
    default: break;
  }
  ClaimReward();
}

void RewardPopup::ClaimReward() {
  // The main button, tap-to-claim, the close button of a wheel prize and the ad callback can all
  // arrive here. Setting the flag in the same step as testing it lets the first one pay and turns
  // the rest away.
  if (std::exchange(claimed, true)) return;
  popUpButton.SetInteractable(false);
  tapToClaimButton.SetInteractable(false);
  popUpButton.Set("tone", std::string("disabled"));

  switch (const PopUpRewardTypeEnum type = popUpRewardParams.RewardTypeEnum) {
    case COINS: {
      // The old balance has to be read before the credit, because the flying coins count up from
      // it. With 1000 coins and a prize of 1500, before stays 1000 while the balance is already
      // 2500.
      const std::int64_t before = UIData::playerDetails.currentCoins;
      UIData::playerDetails.currentCoins += popUpRewardParams.Amount;
      UIData::playerDetails.totalCoins += popUpRewardParams.Amount;
      // Called after the credit, so the opener finds the new balance in playerDetails, and before
      // the flight, so the claim does not depend on the animation finishing.
      popUpActionsParams->ClaimButtonFunction();
      ClaimCurrency(before);
      break;
    }
    case GEMS: {
      const std::int64_t before = UIData::playerDetails.cash;
      UIData::playerDetails.cash += popUpRewardParams.Amount;
      popUpActionsParams->ClaimButtonFunction();
      ClaimCurrency(before);
      break;
    }
    case BASIC_BAG:
    case ADVANCE_BAG:
    case PRO_BAG:
      // The type is read after any upgrade: a basic bag improved by an ad arrives as ADVANCE_BAG
      // and is stored as 1. Type and source are both set before the opener is told of the claim.
      UIData::openBagData.SetBagType(type == BASIC_BAG ? 0 : type == ADVANCE_BAG ? 1 : 2);
      UIData::openBagData.SetBagSource(popUpRewardParams.PopUpTypeEnum == PopUpTypeEnum::SPIN_WHEEL
                                           ? OpenBagData::BagSource::SPIN_WHEEL
                                           : OpenBagData::BagSource::DEFAULT);
      popUpActionsParams->ClaimButtonFunction();
      GoHome();
      break;
    case COSTUME_CARD:
    case ATTRIBUTE_CARD:
    case BALL_CARD:
    case SPIN_WHEEL:
      popUpActionsParams->ClaimButtonFunction();
      // Without an amount to fly there is nothing to wait for, so the popup closes at once.
      GoHome();
      break;
    case NO_REWARD: break;
  }
}

void RewardPopup::ClosePopup() {
  // Closing a prize of the wheel takes the plain prize.
  if (popUpRewardParams.PopUpTypeEnum == PopUpTypeEnum::SPIN_WHEEL) {
    if (!claimed) return ClaimReward();
    // The claim already under way closes the popup itself after its pause, so a second tap on
    // close must not cut it short.
    return;
  }
  if (popUpRewardParams.RewardTypeEnum == BALL_CARD) StopBallRotation();
  GoHome();
}

std::string_view RewardPopup::GetBagType(PopUpRewardTypeEnum rewardType) {
  // A reward that has no bag type gives an empty view instead of an error.
  return BagConstants::GetBagType(rewardType).value_or("");
}

// ---- The flight home

void RewardPopup::ClaimCurrency(std::int64_t targetInitialValue) {
  const bool isCoin = popUpRewardParams.RewardTypeEnum == COINS;
  // Replaces the preset's wording with the bare number, which is the multiplied one after an ad: a
  // popup that opened with 500 now shows 1,500.
  rewardNameText.SetText(engine::LocaliseNumber(popUpRewardParams.Amount));
  // Shared ending for both ways out of this method: called directly when no coins fly, and handed
  // over as the flight's callback otherwise.
  auto goHomeSoon = base::WhileAlive(this, [this, isCoin] {
    // The bar counts on from what the flight left in the counter to the balance itself.
    if (const auto& bar = TopPanel::instance)
      bar->UpdateCurrency(isCoin ? TopPanel::kCoins : TopPanel::kGems);
    After(flightPause, [this] { GoHome(); });
  });
  const auto& bar = TopPanel::instance;
  // The wheel's screen covers the top bar: coins flown there would vanish under it while the prize counted
  // down to 0, so a prize of the wheel keeps its amount written and the bar counts it once the wheel is gone.
  const bool barInSight = popUpRewardParams.PopUpTypeEnum != PopUpTypeEnum::SPIN_WHEEL;
  // Without a flight, or while another is under way, the claim still ends the popup.
  if (!coinLerping || coinLerping->IsLerping() || !bar || !barInSight) return goHomeSoon();
  const engine::Text target = isCoin ? bar->coinsField : bar->cashField;
  // The popup's number runs from the prize down to 0 while the bar's starts at the old balance.
  // Passing the current balance instead would count the prize twice, since it has been credited
  // already.
  coinLerping->StartLerping(
      {.StartText = rewardNameText,
       .EndText = target,
       .StartVal = popUpRewardParams.Amount,
       .EndVal = 0,
       .TargetInitialVal = targetInitialValue,
       .Callback = goHomeSoon,
       .IsCoin = isCoin,
       .PoolSize = 20},
      engine::CreateObject("NormalCurrencyTextAnimation").Add<NormalCurrencyTextAnimation>(), rewardImage,
      target, CurrencyLerping::SpawnType::Circular);
}

void RewardPopup::GoHome(bool isClosing) {
  // Closing the popup can lead to OnDestroy, which calls GoHome(true). The flag is set before
  // that, so the inner call returns and BackToHome still runs once.
  if (std::exchange(wentHome, true)) return;
  // When isClosing is true the object is already being destroyed, so the popup manager is not
  // asked to close it again.
  if (UI::DependencyManager::instance && !isClosing) UI::DependencyManager::instance->ClosePopup(GetObject());
  if (popUpActionsParams) popUpActionsParams->BackToHome();
}

// ---- The manager

engine::Ref<RewardPopup> RewardPopUpManager::Show(PopUpRewardParams params, PopUpTypeEnum popUpTypeEnum,
                                                  Actions popUpActionsParams, std::string rewardSprite) {
  params.RewardImage = std::move(rewardSprite);
  params.PopUpTypeEnum = popUpTypeEnum;
  // Done last, so it overrides any button text from the preset or from ShowCurrency: the offer to
  // multiply would be wrong for a reward that the ad only unlocks.
  if (popUpTypeEnum == PopUpTypeEnum::FREE_REWARDS)
    params.ButtonText = PopUpRewardConstants::Get().FREE_REWARD_BUTTON_TEXT;
  return ShowPopup(std::move(params), std::move(popUpActionsParams));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowCurrency(PopUpRewardParams params,
                                                          PopUpTypeEnum popUpTypeEnum,
                                                          Actions popUpActionsParams,
                                                          std::string rewardSprite, int amount) {
  params.Amount = amount;
  // The name shows the plain amount and the button the multiplied one: for 2000 coins and a
  // multiplier of 3 they read 2,000 and 6,000. Amount itself stays 2000 until an ad has been
  // watched.
  params.RewardText = PopUpRewardConstants::Format(params.RewardText, engine::LocaliseNumber(amount));
  const bool coins = params.RewardTypeEnum == PopUpRewardTypeEnum::COINS;
  params.ButtonText = PopUpRewardConstants::Format(
      params.ButtonText,
      engine::LocaliseCount(coins ? "Count_Coins" : "Count_Gems", amount * params.RewardMultiplier));
  return Show(std::move(params), popUpTypeEnum, std::move(popUpActionsParams), std::move(rewardSprite));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowCoinsPopup(PopUpTypeEnum popUpTypeEnum,
                                                            Actions popUpActionsParams,
                                                            std::string rewardSprite, int amount) {
  return ShowCurrency(PopUpRewardConstants::Get().COINS_PARAMS, popUpTypeEnum, std::move(popUpActionsParams),
                      std::move(rewardSprite), amount);
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowGemsPopup(PopUpTypeEnum popUpTypeEnum,
                                                           Actions popUpActionsParams,
                                                           std::string rewardSprite, int amount) {
  return ShowCurrency(PopUpRewardConstants::Get().GEM_PARAMS, popUpTypeEnum, std::move(popUpActionsParams),
                      std::move(rewardSprite), amount);
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowBagsPopup(PopUpTypeEnum popUpTypeEnum,
                                                           Actions popUpActionsParams,
                                                           std::string rewardSprite,
                                                           std::string_view bagType) {
  const auto& presets = PopUpRewardConstants::Get();
  const PopUpRewardParams* preset = bagType == BagConstants::BagType::BASIC     ? &presets.BASIC_BAG_PARAMS
                                    : bagType == BagConstants::BagType::ADVANCE ? &presets.ADVANCE_BAG_PARAMS
                                    : bagType == BagConstants::BagType::PRO     ? &presets.PRO_BAG_PARAMS
                                                                                : nullptr;
  // The caller gets an empty reference and its actions are never called, so it must not wait for
  // BackToHome.
  if (!preset) {
    base::log::Warning("No reward popup for the bag type \"{}\"", bagType);
    return {};
  }
  return Show(*preset, popUpTypeEnum, std::move(popUpActionsParams), std::move(rewardSprite));
}

namespace {
// The name is set in capitals as the words around it are: "VOLT CARD", not "Volt CARD".
PopUpRewardParams Named(PopUpRewardParams params, std::string_view itemName) {
  params.RewardText = PopUpRewardConstants::Format(params.RewardText, engine::LocaliseUpper(itemName));
  return params;
}
}  // namespace

engine::Ref<RewardPopup> RewardPopUpManager::ShowAttributeCardPopup(PopUpTypeEnum popUpTypeEnum,
                                                                    Actions popUpActionsParams,
                                                                    std::string rewardSprite,
                                                                    std::string_view itemName) {
  return Show(Named(PopUpRewardConstants::Get().ATTRIBUTE_CARD_PARAMS, itemName), popUpTypeEnum,
              std::move(popUpActionsParams), std::move(rewardSprite));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowBallCardPopup(PopUpTypeEnum popUpTypeEnum,
                                                               Actions popUpActionsParams,
                                                               std::string rewardSprite,
                                                               std::string_view itemName) {
  return Show(Named(PopUpRewardConstants::Get().BALL_CARD_PARAMS, itemName), popUpTypeEnum,
              std::move(popUpActionsParams), std::move(rewardSprite));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowVirtualItemPopup(PopUpTypeEnum popUpTypeEnum,
                                                                  Actions popUpActionsParams,
                                                                  std::string rewardSprite,
                                                                  std::string_view itemName) {
  // Virtual items use the costume preset, so the popup treats them as COSTUME_CARD when they are
  // claimed.
  return Show(Named(PopUpRewardConstants::Get().COSTUME_CARD_PARAMS, itemName), popUpTypeEnum,
              std::move(popUpActionsParams), std::move(rewardSprite));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowSpinWheelCardPopup(PopUpTypeEnum popUpTypeEnum,
                                                                    Actions popUpActionsParams,
                                                                    std::string rewardSprite) {
  return Show(PopUpRewardConstants::Get().SPIN_WHEEL_PARAMS, popUpTypeEnum, std::move(popUpActionsParams),
              std::move(rewardSprite));
}

engine::Ref<RewardPopup> RewardPopUpManager::ShowPopup(PopUpRewardParams params, Actions actions) {
  auto& popups = UI::DependencyManager::instance;
  // Without actions the popup could not report anything, so it is not opened at all. As with an
  // unknown bag type, the caller has to test the returned reference.
  if (!popups || !actions) return {};
  // The wheel's prize is taken by its buttons only: a tap beside it would leave the wheel unclaimed and
  // locked.
  const bool canClose = params.PopUpTypeEnum != PopUpTypeEnum::SPIN_WHEEL;
  const auto popup = popups->OpenPopup<RewardPopup>(Prefabs::REWARD_POPUP_PREFAB, canClose);
  // The parameters are given away here, so anything needed from them, such as the type behind
  // canClose, must be read earlier.
  popup->ShowPopup(std::move(params), std::move(actions));
  return popup;
}
