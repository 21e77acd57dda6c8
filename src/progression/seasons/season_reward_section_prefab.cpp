/*
 * Draws one level of the season pass and carries out the claims made on it. SetSeasonRewards reads
 * both rewards, and SetReward stores for each side the method that will claim it, so a tap only
 * has to pass the claim rules and call the stored action. A claim changes the shared season data
 * at once, sends the request and asks SeasonsManager to refresh the next level; a spin alone is
 * left unmarked. The ad offer is a second way to the premium reward that does not go through the
 * claim rules.
 */
#include "progression/seasons/season_reward_section_prefab.h"

#include <fmt/format.h>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/season_n_challenges_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "core/ui_utils.h"
#include "engine/animation/tween.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/rich_text.h"
#include "net/requests/request_handler_manager.h"
#include "progression/challenges/medal_level.h"
#include "progression/seasons/season_claim.h"
#include "progression/seasons/season_reward_claim_pop_up.h"
#include "progression/seasons/seasons_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SeasonRewardSectionPrefab);

namespace {

namespace UIData = DataManager::UIData;
using Type = SeasonRewardType;

constexpr char kCoinStack[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large";
constexpr char kGemStack[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Gems/gem_large";

// An empty picture when the atlas manager does not exist.
engine::Picture ChallengesSprite(std::string_view name) {
  const auto& atlases = SpriteAtlasManager::Instance();
  return atlases ? atlases->GetSprite("Challenges", name).picture : engine::Picture();
}

bool PremiumEnabled() { return UIData::seasonObject && UIData::seasonObject->premiumEnabled; }

// Counted on the free track; 0 without a season, which makes the bounds checks that use it refuse.
int LevelCount() {
  return UIData::seasonObject ? static_cast<int>(UIData::seasonObject->seasonRewards.size()) : 0;
}

// The content as a count; none for one that the server got wrong, which is then not paid.
std::optional<int> Count(const SeasonRewardObject& reward) {
  const std::string& content = reward.content;
  // Nine digits at most, so the largest value, 999999999, fits an int and stoi cannot overflow.
  // Empty text, "-5" and "12a" all give none.
  const bool digits = !content.empty() && content.size() <= 9 &&
                      std::ranges::all_of(content, [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return std::nullopt;
  return std::stoi(content);
}

std::string Amount(const SeasonRewardObject& reward) {
  const auto count = Count(reward);
  return count ? engine::LocaliseNumber(*count) : std::string();
}

template <class T>
std::optional<T> ContentOf(const SeasonRewardObject& reward) {
  return base::Decode<T>(reward.content, "a season reward");
}

// The wording for the analytics event, not for the player: a content of "3" is sent as "3
// BOOSTER".
std::string_view TypeName(Type type) {
  switch (type) {
    case Type::BOOSTER: return "BOOSTER";
    case Type::SPECIAL_SHOT: return "SPECIAL_SHOT";
    case Type::SPECIAL_EFFECT: return "SPECIAL_EFFECT";
    default: return "SPECIAL_CARDS";
  }
}

// The count of cards, worded by the number: "2 Special shots".
std::string_view CardsKey(Type type) {
  switch (type) {
    case Type::BOOSTER: return "Count_Booster_Cards";
    case Type::SPECIAL_SHOT: return "Count_Special_Shots";
    case Type::SPECIAL_EFFECT: return "Count_Special_Effects";
    default: return "Count_Special_Cards";
  }
}

}  // namespace

void SeasonRewardSectionPrefab::OnCreate() {
  free.button.OnClick().Add(this, [this] { Tapped(false); });
  premium.button.OnClick().Add(this, [this] { Tapped(true); });
  // The ad button shares the premium side's handler; the offer flag decides there whether an ad is
  // shown.
  premiumRewardAdButton.OnClick().Add(this, [this] { Tapped(true); });
}

void SeasonRewardSectionPrefab::SetSeasonRewards(const SeasonRewardObject& freeRewardObject,
                                                 const SeasonRewardObject& premiumRewardObject, int level,
                                                 bool isNextRewardClaimed) {
  // Set first, because everything below, and every later claim, finds its reward by this level.
  rewardLevel = level;
  GetObject().SetName(fmt::format("level{}", level));
  // The offer needs the level reached, its free reward taken, its premium reward not taken, the
  // premium track closed, and the next reward unclaimed. That last condition moves the offer on as
  // the player advances.
  isPremiumRewardAdButtonShown = UIData::seasonRewardProgress >= rewardLevel && !isNextRewardClaimed &&
                                 !premiumRewardObject.rewardClaimed && freeRewardObject.rewardClaimed &&
                                 !PremiumEnabled();
  ShowAdOffer(isPremiumRewardAdButtonShown);
  SetReward(freeRewardObject, false);
  SetReward(premiumRewardObject, true);
  SetRewardLevel();
  GetObject().Set("premiumOpen", PremiumEnabled());
}

// Returns a reference into the season's own track, so a change made through it is what the claim
// rules see next. Callers check that there is a season before they come here; at() throws for a
// level beyond the track.
SeasonRewardObject& SeasonRewardSectionPrefab::Reward(bool isPremium) const {
  auto& track = isPremium ? UIData::seasonObject->premiumRewards : UIData::seasonObject->seasonRewards;
  return track.at(rewardLevel);
}

// Settles the side's label, picture and claim action together. The action starts as null and is
// set only once the content has been understood, so a coin reward of "abc" keeps its picture but
// pays nothing when tapped.
void SeasonRewardSectionPrefab::SetReward(const SeasonRewardObject& reward, bool isPremium) {
  Side& side = SideOf(isPremium);
  const auto type = static_cast<Type>(reward.rewardType);
  // Levels count from 0, so with 30 levels the last is 29. A bag there gets the season bag's name
  // and picture.
  const bool last = rewardLevel == LevelCount() - 1;
  std::string label;
  engine::Picture picture;
  Action action = nullptr;
  bool card = false;
  switch (type) {
    case Type::COINS:
      label = Amount(reward) + "  <sprite=0>";
      picture = engine::Picture::Load(kCoinStack);
      if (Count(reward)) action = &SeasonRewardSectionPrefab::ClaimCoinReward;
      break;
    case Type::GEMS:
      label = Amount(reward) + "  <sprite=1>";
      picture = engine::Picture::Load(kGemStack);
      if (Count(reward)) action = &SeasonRewardSectionPrefab::ClaimGemReward;
      break;
    case Type::BAG: {
      const auto bag = ContentOf<SeasonBagDetails>(reward);
      const int number = bag ? UIData::GetBagType(bag->bagType) : -1;
      // Stops before the action is set when the content does not decode or its bag type is not
      // known.
      if (number < 0) break;
      bagDetails = *bag;
      if (last) {
        label = LanguageUtils::GetLocaleString("Season_Bag");
        picture = ChallengesSprite(isPremium ? "season_bag_2" : "season_bag_1");
      } else {
        label = fmt::format(
            "{}\n<size=13>{}</size>",
            LanguageUtils::GetLocaleString(UIConstants::bagTypesLocaliseKey[number]),
            LanguageUtils::GetSmartString("Season_Bag_Tier", {{"tier", std::to_string(bag->tier)}}));
        picture = engine::Picture::Load(NonRetina::bags[number]);
      }
      action = &SeasonRewardSectionPrefab::ClaimBagReward;
      break;
    }
    case Type::SPIN:
      label = LanguageUtils::GetLocaleString("SPIN_WHEEL");
      picture = ChallengesSprite("spin");
      action = &SeasonRewardSectionPrefab::ClaimSpinReward;
      break;
    case Type::ATTRIBUTE: {
      const auto content = ContentOf<CardDetailsContent>(reward);
      if (!content) break;
      cardDetails = *content;
      label = LanguageUtils::GetSmartString("Season_Attribute_Card",
                                            {{"name", UiUtils::GetAttributeName(content->cardId)}});
      picture = UiUtils::GetAttributeSprite(content->cardId);
      action = &SeasonRewardSectionPrefab::ClaimBallAttributeRewards;
      card = true;
      break;
    }
    case Type::BALL: {
      const auto content = ContentOf<CardDetailsContent>(reward);
      if (!content) break;
      cardDetails = *content;
      label = LanguageUtils::GetLocaleString("Ball_Card");
      // A card without an id, or with one that is not found, shows the general ball picture.
      const BallDetailsContent* ball = content->cardId.empty() ? nullptr : UiUtils::FindBall(content->cardId);
      picture = ball ? engine::Picture::Load(std::string(NonRetina::ballsFolder) + ball->id)
                     : engine::Picture::Load("Sprites/Icons/ball");
      action = &SeasonRewardSectionPrefab::ClaimBallAttributeRewards;
      card = true;
      break;
    }
    case Type::BOOSTER:
    case Type::SPECIAL_SHOT:
    case Type::SPECIAL_EFFECT:
    case Type::SPECIAL_CARDS:
      // The count serves only the label here; the action is set even when the count cannot be
      // read.
      if (const auto count = Count(reward)) label = engine::LocaliseCount(CardsKey(type), *count);
      picture = ChallengesSprite("sp_cards_icon");
      action = &SeasonRewardSectionPrefab::ClaimSpecialCardReward;
      break;
    default: base::log::Warning("A season reward of unknown type {}", reward.rewardType);
  }
  // Stored even when the content was not understood, so values from an earlier reward do not stay
  // on a row that is filled again.
  actions[isPremium ? 1 : 0] = action;
  labels[isPremium ? 1 : 0] = label;
  (isPremium ? premiumPicture : freePicture) = picture;
  side.name.SetText(label);
  side.picture.SetPicture(picture);
  side.holder.Set("card", card);
  // Last, because it also draws the claimed look over the side just filled.
  SetCollectedIcon(reward, isPremium);
}

// Level 0 has no number and shows the free reward icon in its place.
void SeasonRewardSectionPrefab::SetRewardLevel() {
  freeRewardIcon.SetActive(rewardLevel == 0);
  seasonProgressText.SetActive(rewardLevel != 0);
  seasonProgressText.SetText(rewardLevel == 0 ? std::string() : std::to_string(rewardLevel));
  const auto& icons = NonRetina::rewardLevelIcons;
  // The badge of level 1 comes from index 0 and that of level 5 from index 4. The abs keeps level
  // 0 from giving -1; it uses 1.
  rewardsProgressIcon.SetPicture(
      ChallengesSprite(icons[Progression::BadgeIndex(std::abs(rewardLevel - 1), std::ssize(icons))]));
  lockedLook.SetActive(UIData::seasonRewardProgress < rewardLevel);
}

// Starts the claim animation only for a reward that can be taken now, and stops it once the reward
// is claimed. An unclaimed reward that is not ready leaves the animation as it was.
void SeasonRewardSectionPrefab::SetCollectedIcon(const SeasonRewardObject& reward, bool isPremium) {
  const Side& side = SideOf(isPremium);
  if (CheckReadyToClaimReward(reward, isPremium, false)) side.claimAnim.SetActive(true);
  side.collectedIcon.SetActive(reward.rewardClaimed);
  side.holder.As<engine::Widget>().SetAlpha(reward.rewardClaimed ? 0.7f : 1);
  if (reward.rewardClaimed) side.claimAnim.SetActive(false);
}

// The same test serves drawing and tapping: with isClaimingReward false it answers silently, and
// with true it also shows the player why the claim was refused.
bool SeasonRewardSectionPrefab::CheckReadyToClaimReward(const SeasonRewardObject& reward, bool isPremium,
                                                        bool isClaimingReward) const {
  if (!UIData::seasonObject) return false;
  // The row's own copy decides whether it is claimed: the season's may be a newer one.
  std::optional<std::string_view> refusal =
      reward.rewardClaimed
          ? std::optional<std::string_view>(SeasonClaim::kAlreadyClaimed)
          : SeasonClaim::Refusal(*UIData::seasonObject, UIData::seasonRewardProgress, rewardLevel, isPremium);
  if (!refusal) return true;
  if (isClaimingReward) {
    if (const auto popups = UI::DependencyManager::instance) {
      popups->ShowFadingFeedback({.infoText = LanguageUtils::GetLocaleString(*refusal),
                                  .isAnimating = false,
                                  .isFading = true,
                                  .initialAlpha = 1,
                                  .delay = 1,
                                  .iconSprite = ChallengesSprite("ball_icon_white")});
    }
  }
  return false;
}

void SeasonRewardSectionPrefab::Tapped(bool isPremium) {
  // The pending spin blocks both sides of the row. The other two tests must come before Reward,
  // which needs a season and a level on the track.
  if (spinClaimPending || !UIData::seasonObject || rewardLevel >= LevelCount()) return;
  const SeasonRewardObject& reward = Reward(isPremium);
  // With the offer shown, a tap on either premium button leads to the ad and skips the usual
  // rules, which would refuse a closed premium track.
  if (isPremium && isPremiumRewardAdButtonShown) {
    // The ad pays only what is still unclaimed, however the offer came to be shown.
    if (reward.rewardClaimed) return DisableRewardedAdButton();
    const auto& ads = AdManager::Instance();
    if (!ads) return;
    ads->GetRewardedAd().ShowRewardedAd(base::WhileAlive(this, [this] {
      // Checked again because the season data may have changed while the ad was on screen.
      if (!UIData::seasonObject || Reward(true).rewardClaimed) return;
      ClaimReward(true);
      // After the claim, not before: SendClaimRequest reads the offer flag to tell the server that
      // an ad was seen.
      DisableRewardedAdButton();
    }));
    return;
  }
  if (!CheckReadyToClaimReward(reward, isPremium, true)) return;
  ClaimReward(isPremium);
  if (isPremium) return;
  // Taking the free reward is what opens the ad offer for the premium one on the same level.
  ShowAdOffer(!PremiumEnabled() && !Reward(true).rewardClaimed);
  if (const auto seasons = SeasonsManager::Instance) seasons->DisableRewardedAdButton(rewardLevel + 1);
}

// A null action means that SetReward could not use the content, so nothing is paid or sent.
void SeasonRewardSectionPrefab::ClaimReward(bool isPremium) {
  const Action action = actions[isPremium ? 1 : 0];
  if (action) (this->*action)(Reward(isPremium), isPremium);
}

// Marks the season's own record, which lets the next level of that track pass the rule of claiming
// in order.
void SeasonRewardSectionPrefab::MarkClaimed(bool isPremium) {
  SeasonRewardObject& reward = Reward(isPremium);
  reward.rewardClaimed = true;
  SetCollectedIcon(reward, isPremium);
}

void SeasonRewardSectionPrefab::ClaimCoinReward(const SeasonRewardObject& reward, bool isPremium) {
  // Copied first, because the reward is a reference into the season data and the text is needed
  // after the calls below.
  const std::string content = reward.content;
  UIData::AddCoins(Count(reward).value_or(0));
  Sound::Play(AudioConstants::COIN_SHORT);
  MarkClaimed(isPremium);
  SendClaimRequest(isPremium);
  // After MarkClaimed, since the next level counts as ready only when this one is marked as
  // claimed.
  CheckNextReward(isPremium);
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent("coin " + content);
}

void SeasonRewardSectionPrefab::ClaimGemReward(const SeasonRewardObject& reward, bool isPremium) {
  const std::string content = reward.content;
  // The same steps as for coins. The action is stored only for a readable count, so the fallback
  // of 0 is a guard.
  UIData::AddGems(Count(reward).value_or(0));
  Sound::Play(AudioConstants::GEM_SHORT);
  MarkClaimed(isPremium);
  SendClaimRequest(isPremium);
  CheckNextReward(isPremium);
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent("gem " + content);
}

void SeasonRewardSectionPrefab::ClaimBagReward(const SeasonRewardObject&, bool isPremium) {
  // Works from the details that SetReward decoded, so the content is not parsed again.
  const SeasonBagDetails bag = bagDetails;
  SendClaimRequest(isPremium);
  MarkClaimed(isPremium);
  CheckNextReward(isPremium);
  const int number = UIData::GetBagType(bag.bagType);
  // The event falls back to the raw bag type when it has no number in the list of names.
  const std::string name = number >= 0 ? std::string(UIConstants::bagTypes[number]) : bag.bagType;
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent(fmt::format("{} Tier {}", name, bag.tier));
}

void SeasonRewardSectionPrefab::ClaimSpecialCardReward(const SeasonRewardObject& reward, bool isPremium) {
  // Built before the request goes out, while the reference into the season is known to be good.
  const std::string label =
      reward.content + " " + std::string(TypeName(static_cast<Type>(reward.rewardType)));
  SendClaimRequest(isPremium);
  MarkClaimed(isPremium);
  CheckNextReward(isPremium);
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent(label);
}

void SeasonRewardSectionPrefab::ClaimBallAttributeRewards(const SeasonRewardObject& reward, bool isPremium) {
  const bool isBall = reward.rewardType == static_cast<int>(Type::BALL);
  const std::string cardId = cardDetails.cardId;
  // The popup raises the player's local card count as it fills itself, so this method does not
  // touch the count.
  if (const auto popups = UI::DependencyManager::instance) {
    if (const auto popup = popups->OpenPopup<SeasonRewardClaimPopUp>(claimPopup, true))
      popup->SetPopUp(reward);
  }
  MarkClaimed(isPremium);
  SendClaimRequest(isPremium);
  CheckNextReward(isPremium);
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent((isBall ? "ball card: " : "attribute card: ") +
                                                            cardId);
}

// Unlike the other claims, this one does not mark the reward as claimed; the pending flag alone
// holds off a second tap.
void SeasonRewardSectionPrefab::ClaimSpinReward(const SeasonRewardObject&, bool isPremium) {
  UIData::isSeasonRewardSpin = true;
  spinClaimPending = true;
  SendClaimRequest(isPremium);
  CheckNextReward(isPremium);
  FirebaseUtilsUI::SeasonNChallengesEvents::SeasonPassEvent("spin");
}

void SeasonRewardSectionPrefab::SendClaimRequest(bool isPremium) {
  // The request's details travel through this shared record, so it must be filled before the
  // request is sent.
  UIData::claimSeasonRewardObject = {.rewardPremiumType = isPremium ? SeasonRewardPremiumType::PREMIUM_REWARD
                                                                    : SeasonRewardPremiumType::FREE_REWARD,
                                     .rewardLevel = rewardLevel,
                                     .isRewardedAdSeenForPremium = isPremium && isPremiumRewardAdButtonShown};
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_SEASON_REWARD);
}

void SeasonRewardSectionPrefab::CheckNextReward(bool isPremium) {
  // The last level has no next row to refresh: with 30 levels, a claim on level 29 stops here.
  if (rewardLevel >= LevelCount() - 1) return;
  if (const auto seasons = SeasonsManager::Instance)
    seasons->EnableClaimRewardAnim(rewardLevel + 1, isPremium);
}

// Only ever switches the animation on; SetCollectedIcon switches it off when the reward is
// claimed.
void SeasonRewardSectionPrefab::EnableClaimRewardAnim(bool isPremium) {
  if (!UIData::seasonObject || rewardLevel >= LevelCount()) return;
  if (CheckReadyToClaimReward(Reward(isPremium), isPremium, false))
    SideOf(isPremium).claimAnim.SetActive(true);
}

void SeasonRewardSectionPrefab::DisableRewardedAdButton() { ShowAdOffer(false); }

// Keeps the flag and the button in step. Tapped and SendClaimRequest go by the flag, so the button
// should not be shown or hidden on its own.
void SeasonRewardSectionPrefab::ShowAdOffer(bool shown) {
  isPremiumRewardAdButtonShown = shown;
  premiumRewardAdButton.SetActive(shown);
}

void SeasonRewardSectionPrefab::RewardUnclockedAnim() {
  // The badge swells at once and settles back once the ring has shone.
  rewardsProgressIcon.SetScale(1.1f);
  engine::ScaleTo(rewardsProgressIcon, 1.0f, 0.25f).SetDelay(0.75f);
  glowRing.SetActive(true);
  const auto ring = glowRing.As<engine::Widget>();
  // An earlier run leaves the ring at 0, so it is made opaque again before it fades.
  ring.SetAlpha(1);
  // Waits 0.75 and fades for 0.25, in time with the badge, then switches the ring off after one
  // second in all.
  engine::FadeTo(ring, 0, 0.25f).SetDelay(0.75f).OnComplete(this, [ring] { ring.SetActive(false); });
}
