/*
 * Finds the prize to claim, shows it, and sends the claim to the server. An open wheel's prize
 * comes before one stored in the player details, and the reward state records which of the two it
 * was. ShowPopup hands the claim to the shared reward popup through SpinWheelPopupActions, while
 * SpinRewardClaimPopUp is a panel that claims and updates the balance by itself. On both paths a
 * claim either marks the canvas manager as claimed or clears the stored prize, before the request
 * goes out.
 */
#include "progression/spin_wheel/spin_wheel_reward_claim.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "base/log.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "progression/spin_wheel/spin_rewards.h"
#include "progression/spin_wheel/spin_wheel_canvas_manager.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SpinRewardClaimPopUp);

namespace UIData = DataManager::UIData;
using State = SpinWheelRewardClaim::RewardState;
using PopUpType::PopUpTypeEnum;

// Currency of type 1 counts as gems and any other currency as coins.
SpinWheelRewardClaim::FirebaseRewardType SpinWheelRewardClaim::FirebaseTypeOf(const SpinObject& prize) {
  if (const auto* currency = std::get_if<CurrencyReward>(&prize))
    return currency->type == 1 ? FirebaseRewardType::gem : FirebaseRewardType::coin;
  return std::holds_alternative<BagReward>(prize) ? FirebaseRewardType::bag : FirebaseRewardType::virtualItem;
}

engine::Ref<RewardPopup> SpinWheelRewardClaim::ShowPopup() {
  std::optional<SpinObject> prize;
  State state = State::PreviousUnclaimedReward;
  // Stays empty for a prize won earlier, which has no wheel screen behind it; the popup actions
  // check for that.
  engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvas;
  SpinWheel::PrizeLook look;
  if (const auto& wheel = SpinWheelManager::Instance) {
    prize = wheel->CurrentReward();
    look = wheel->CurrentLook();
    state = State::CurrentSpinReward;
    canvas = wheel->GetObject().Get<ZureVodor::SpinWheel::CanvasManager>();
  } else if (const auto& stored = UIData::playerDetails.unclaimedSpinRewards) {
    // The stored form may not translate into a prize, in which case nothing is shown.
    prize = SpinWheel::GetReward(*stored);
    if (prize) look = SpinWheel::LookOf(*prize);
  }
  if (!prize) return {};
  UIData::spinRewardState = static_cast<int>(state);
  UIData::firebaseRewardType = static_cast<int>(FirebaseTypeOf(*prize));
  const std::string text = SpinWheel::CapitalizeFirstLetter(look.text);
  auto actions = std::make_shared<SpinWheelPopupActions>(canvas, state, text, FirebaseTypeOf(*prize));
  constexpr PopUpTypeEnum kType = PopUpTypeEnum::SPIN_WHEEL;
  // The item and bag cases must return before the std::get below, which throws if the prize holds
  // another kind.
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
    // Opens the way back: until this is set, the canvas manager ignores its back button once the
    // spin has started.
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
  // A prize won earlier was claimed over the home screen, so there is no wheel to close.
  if (rewardState == State::CurrentSpinReward && canvasManager) canvasManager->DestroySpinWheelAndGoHome();
}

// ---- The prize card's sound

std::optional<std::string_view> RewardCardSound::SoundFor(const SpinObject& prize) {
  if (const auto* item = std::get_if<ItemReward>(&prize)) {
    // The first three characters decide the sound: an id starting with 107 or 108 gets the gloves
    // and boots card, and any other three digits the shirt card. An id such as "12" or "a07" is
    // logged and gets none.
    const std::string_view kind = std::string_view(item->id).substr(0, 3);
    if (kind.size() < 3 || kind.find_first_not_of("0123456789") != std::string_view::npos) {
      base::log::Error("string format incorrect");
      return std::nullopt;
    }
    return kind == "107" || kind == "108" ? AudioConstants::GLOVES_BOOTS_CARD
                                          : AudioConstants::SHIRT_SHORT_SOCKS_CARD;
  }
  if (std::holds_alternative<BagReward>(prize)) return AudioConstants::BAG_DROP;
  return std::get<CurrencyReward>(prize).type == 1 ? AudioConstants::GEMS_CARD : AudioConstants::COINS_CARD;
}

void RewardCardSound::PlayRewardAudio() {
  const auto& audio = AudioManager::Instance();
  if (!audio) return;
  // Done before the wheel is looked up, so the music volume is reset even when there is no prize
  // sound to play.
  audio->ResetBackgroundMusicVolume(2);
  if (const auto& wheel = SpinWheelManager::Instance) {
    if (const auto sound = SoundFor(wheel->CurrentReward())) audio->Play(*sound);
  }
}

// ---- The panel that claims by itself

namespace {

constexpr float kCountDownSeconds = 1.5f, kLingerSeconds = 1;

}  // namespace

engine::Ref<SpinRewardClaimPopUp> SpinRewardClaimPopUp::Open() {
  const auto popups = UI::DependencyManager::instance;
  // Checks that a wheel or a stored prize exists, not that the stored one can be read; OnCreate
  // finds that out and leaves by itself.
  if (!popups || (!SpinWheelManager::Instance && !UIData::playerDetails.unclaimedSpinRewards)) return {};
  return popups->OpenPopup<SpinRewardClaimPopUp>(engine::Template(Prefabs::claimRewardPopUp), false);
}

// Makes the same choice as ShowPopup, the open wheel first. The reward state keeps its default of
// an earlier prize unless a wheel is found.
void SpinRewardClaimPopUp::OnCreate() {
  SpinWheel::PrizeLook look;
  if (const auto& wheel = SpinWheelManager::Instance) {
    currentReward = wheel->CurrentReward();
    look = wheel->CurrentLook();
    rewardState = RewardState::CurrentSpinReward;
    canvasManager = wheel->GetObject().Get<ZureVodor::SpinWheel::CanvasManager>();
  } else if (const auto& stored = UIData::playerDetails.unclaimedSpinRewards) {
    currentReward = SpinWheel::GetReward(*stored);
    if (currentReward) look = SpinWheel::LookOf(*currentReward);
  }
  // Nothing to claim: nothing to wait for.
  if (!currentReward) return Leave();
  rewardName = SpinWheel::CapitalizeFirstLetter(look.text);
  rewardText.SetText(rewardName);
  if (!look.picture.empty()) rewardImage.SetPicture(look.picture);
  claimButton.OnClick().Add(this, &SpinRewardClaimPopUp::ClaimButtonFunction);
}

void SpinRewardClaimPopUp::ClaimButtonFunction() {
  // A repeated tap stops here, so the request goes out once and the balance grows once. Without a
  // prize the test ends before isClaimed is set.
  if (!currentReward || std::exchange(isClaimed, true)) return;
  if (rewardState == RewardState::CurrentSpinReward) {
    // Has to be set before Leave runs, since Leave closes the wheel screen of a started spin only
    // if its prize is claimed.
    if (canvasManager) canvasManager->isRewardClaimed = true;
  } else {
    UIData::playerDetails.unclaimedSpinRewards.reset();
  }
  claimButton.SetInteractable(false);
  claimLabel.SetActive(false);
  // No ad upgrades a prize taken here, whatever an earlier reward popup's ad left behind.
  UIData::IsUpgradedByRewardedAd = false;
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_SPIN_REWARD);
  Sound::Play(AudioConstants::NAVIGATION);
  // Captures this but is called only within this method, so it does not outlive the panel.
  const auto report = [this] {
    FirebaseUtilsUI::HomeScreenEvents::ClaimRewardButtonClicked(
        static_cast<int>(rewardState), static_cast<int>(SpinWheelRewardClaim::FirebaseTypeOf(*currentReward)),
        rewardName);
  };
  if (const auto* bag = std::get_if<BagReward>(&*currentReward)) {
    // The claim's reply opens the bag.
    if (const auto type = OpenBagData::GetBagType(bag->type)) UIData::openBagData.SetBagType(*type);
    UIData::openBagData.SetBagSource(OpenBagData::BagSource::SPIN_WHEEL);
    return;
  }
  if (std::holds_alternative<ItemReward>(*currentReward)) {
    report();
    return Leave();
  }
  const auto& currency = std::get<CurrencyReward>(*currentReward);
  if (currency.type == 1) {
    // The balance takes the full amount at once; the countdown that follows is for show.
    UIData::AddGems(currency.amount);
    Sound::Play(AudioConstants::GEM_LERP);
  } else {
    UIData::AddCoins(currency.amount);
    Sound::Play(AudioConstants::COIN_LERP);
  }
  UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
  if (const auto& top = TopPanel::instance) top->UpdateCurrency(currency.type == 1 ? 1 : 0);
  report();
  StartRoutine(CountDown(currency.amount));
}

// Runs the shown amount down to zero by game time, so a slow frame skips numbers instead of
// stretching the count. For 200 coins, 0.75 of the 1.5 seconds leaves a factor of 0.5 and shows
// 100.
engine::Routine SpinRewardClaimPopUp::CountDown(int amount) {
  const double start = engine::GameTime();
  for (float elapsed = 0; elapsed < kCountDownSeconds;
       elapsed = static_cast<float>(engine::GameTime() - start)) {
    const float left = 1 - std::clamp(elapsed / kCountDownSeconds, 0.f, 1.f);
    rewardText.SetText(engine::LocaliseNumber(static_cast<std::int64_t>(amount * left)));
    co_await engine::NextFrame();
  }
  // The loop ends as soon as the time is up, with the last frame's remainder still on show, so the
  // zero is written here.
  rewardText.SetText(engine::LocaliseNumber(0));
  // Zero stays in view for a second before the panel closes.
  co_await engine::Seconds(kLingerSeconds);
  Leave();
}

// Closes the panel first and then, for the wheel's own prize, the screen beneath it. An earlier
// prize, or a wheel without a canvas manager, ends with the panel.
void SpinRewardClaimPopUp::Leave() {
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
  if (rewardState != RewardState::CurrentSpinReward || !canvasManager) return;
  // The same test as the back button's: a spin that has started keeps its screen until the prize
  // is claimed.
  if (!canvasManager->hasSpinStarted || canvasManager->isRewardClaimed)
    canvasManager->DestroySpinWheelAndGoHome();
}
