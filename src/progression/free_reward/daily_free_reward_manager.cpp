/*
 * Offers a free reward at home or after a match, and applies it on the device when claimed.
 * AskForAnOfferOnceAnAdIsReady waits for a rewarded ad and calls ShowPopup, which rolls a reward
 * type and wraps it in a FreeRewardClaimProcessor. A FreeRewardOffer then waits, checks where the
 * player is and has the processor pick the item and open the popup. Its claim button ends in
 * FreeRewardPopupActions, which notifies the server and updates the player's details, the same
 * record that the next roll reads.
 */
#include "progression/free_reward/daily_free_reward_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ownership.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FreeRewardHomeTrigger);

namespace {

namespace UIData = DataManager::UIData;
using enum PopUpRewardTypeEnum;
using PopUpType::PopUpTypeEnum;

constexpr char kLastShownKey[] = "LastRewardedShownTime";
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss.zzz";  // In UTC.
constexpr float kHomeDelay = 0.5f, kGameEndDelay = 1, kAdLookInterval = 0.5f;
// How many draws PickBall and PickOutfit make before they give up and no popup opens.
constexpr int kAttempts = 4;

// Whether the home screen is what the player sees: not a match, matchmaking or a screen over the tabs.
bool IsAtHome() {
  const auto& home = ZureVodorDependencyManager::Instance;
  const auto& scenes = GameSceneManager::Instance();
  return home && scenes && GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START) &&
         !scenes->IsSwitching() && home->subPanel.Children().empty() &&
         home->currentPanel.IsActiveInHierarchy();
}

// The outfit items of a kind: the catalogue's and those the player's striker has.
struct OutfitKind {
  const KitProperties& catalogue;
  // Refers to the player's own record, so an id pushed here is owned at once and PickOutfit stops
  // offering it.
  SelectedAndEnabledIds& owned;
};
// Finds the kind by the first three characters of an item's id: "105" leads to the shorts, both in
// the catalogue and in the player's outfit. An unknown prefix gives nothing, which callers must
// check.
std::optional<OutfitKind> KindOf(std::string_view prefix) {
  Kits& kits = UIData::customisationTable.kits;
  PlayerKitAttributes& outfit = UIData::playerDetails.maleStriker;
  if (prefix == "102") return OutfitKind{kits.model, outfit.model};
  if (prefix == "104") return OutfitKind{kits.shirt, outfit.shirt};
  if (prefix == "105") return OutfitKind{kits.pant, outfit.pant};
  if (prefix == "106") return OutfitKind{kits.socks, outfit.socks};
  if (prefix == "107") return OutfitKind{kits.shoes, outfit.shoes};
  if (prefix == "108") return OutfitKind{kits.gloves, outfit.gloves};
  return std::nullopt;
}

// Whether the result of a match is what the player sees, with nothing over it.
bool IsAtTheResult() {
  const auto& scenes = GameSceneManager::Instance();
  const auto& popups = UI::DependencyManager::instance;
  return scenes && GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_END) && !scenes->IsSwitching() &&
         (!popups || !popups->HasPopup());
}

// Waits its moment, then shows the offer if the player is still where it was made: half a second at home,
// where it holds the popup queue meanwhile, and a second on the result.
class FreeRewardOffer : public engine::Behaviour {
 public:
  FreeRewardOffer(FreeRewardClaimProcessor processor, FreeReward::FreeRewardScene scene)
      : processor(std::move(processor)), scene(scene) {}

 private:
  void OnCreate() override { StartRoutine(Show()); }
  engine::Routine Show() {
    const bool atHome = scene == FreeReward::FreeRewardScene::HOME;
    co_await engine::Seconds(atHome ? kHomeDelay : kGameEndDelay);
    engine::Ref<RewardPopup> popup;
    // The place is checked after the wait, since the player may have moved on. The offer is then
    // dropped without a retry, and its shown time, stored by ShowPopup, still counts. The popup is
    // also empty when the processor finds no item to give.
    if (atHome ? IsAtHome() : IsAtTheResult()) popup = processor.Show();
    // The holder lives as long as the popup, and goes at once if none opened.
    if (popup) co_await engine::Until([popup] { return !popup; });
    GetObject().Destroy();
  }

  FreeRewardClaimProcessor processor;
  FreeReward::FreeRewardScene scene;
};

engine::Object MakeOffer(const FreeRewardClaimProcessor& processor, FreeReward::FreeRewardScene scene) {
  auto holder = engine::CreateObject("FreeRewardOffer");
  holder.Add<FreeRewardOffer>(processor, scene);
  return holder;
}

}  // namespace

// ---- The roll

base::TimePoint DailyFreeRewardManager::GetLastFreeRewardShownTime() {
  // A missing or unreadable time counts as the earliest possible one, so it doesn't hold an offer
  // back.
  return base::ParseTime(engine::prefs::GetString(kLastShownKey), kTimePattern)
      .value_or(base::TimePoint::min());
}

void DailyFreeRewardManager::UpdateLastFreeRewardShownTime() { StoreLastFreeRewardShownTime(engine::Now()); }

void DailyFreeRewardManager::StoreLastFreeRewardShownTime(base::TimePoint time) {
  engine::prefs::SetString(kLastShownKey, base::FormatTime(time, kTimePattern));
  // Written out at once, so the pause between offers outlasts the app being closed.
  engine::prefs::Save();
}

// Needs both a match played since the last paid reward and the end of the pause. With
// freeRewardMatches at 12, a total of 12 is refused however long the wait, and 13 passes once now
// has reached freeRewardTime.
bool DailyFreeRewardManager::WillBePaid(int totalMatches, base::TimePoint now) {
  const FreeRewardData& paid = UIData::playerDetails.freeRewardsData;
  return totalMatches > paid.freeRewardMatches && base::ToUnixSeconds(now) >= paid.freeRewardTime;
}

PopUpRewardTypeEnum DailyFreeRewardManager::GetPopUpReward(int totalMatches, FreeRewardScene scene) {
  if (totalMatches <= 0) return NO_REWARD;
  // May be TimePoint::min(), so the check below compares it with a moment in the past instead of
  // computing now - last, which would overflow.
  const base::TimePoint last = GetLastFreeRewardShownTime();
  const base::TimePoint now = engine::Now();
  // The server pays one free reward a match and keeps its own pause: an offer that it would refuse would
  // have the player watch an ad for nothing.
  if (!WillBePaid(totalMatches, now)) return NO_REWARD;
  // A stored time in the future is as good as one just now.
  if (last > now || last > now - std::chrono::seconds(popUpIntervalTimeInSecs)) return NO_REWARD;
  // The upper bound is left out, so the roll runs from 0 to 99.
  base::Random& random = engine::Rng();
  return FreeReward::RewardFor(random.Range(0, 100), totalMatches, scene, gameEndRewards, random);
}

// Makes at most one offer per call. The roll decides on the type alone; which ball, outfit or
// attribute it will be is picked later, when the popup opens, from what the player owns by then.
void DailyFreeRewardManager::ShowPopup(FreeRewardScene scene) {
  const int matches = UIData::playerDetails.totalMatchPlayed;
  const PopUpRewardTypeEnum type = GetPopUpReward(matches, scene);
  if (type == NO_REWARD) return;
  // Stored when the offer is made, not when it is seen, so a second call while this one waits in
  // the queue is refused by the interval.
  UpdateLastFreeRewardShownTime();
  FreeRewardClaimProcessor processor(type, UIData::playerDetails.level);
  // The result has no popup queue: its offer comes at once.
  if (scene == FreeRewardScene::GAME_END) {
    MakeOffer(processor, scene);
    return;
  }
  // The lambda keeps its own copy of the processor, because the queue may run it long after this
  // method has returned.
  NotificationManager::SchedulePopup(
      {.action = [processor] { return MakeOffer(processor, FreeRewardScene::HOME); },
       .priority = NotificationPriority::P1});
}

// Waits for the delay and then looks for a loaded ad every half second, with no limit on the
// number of looks. ShowPopup runs once, after which the routine ends, even if the roll gave
// nothing.
engine::Routine AskForAnOfferOnceAnAdIsReady(FreeReward::FreeRewardScene scene, float delay) {
  co_await engine::Seconds(delay);
  while (true) {
    // Fetched anew on each look, so an ad manager that appears later is still found.
    const auto& ads = AdManager::Instance();
    if (ads && ads->GetRewardedAd().IsRewardedAdLoaded()) break;
    co_await engine::Seconds(kAdLookInterval);
  }
  DailyFreeRewardManager::ShowPopup(scene);
}

// Uses the shared wait with the home delay. The offer itself waits again before it opens, so at
// least a second passes in total.
engine::Routine FreeRewardHomeTrigger::WaitForAnAd() {
  return AskForAnOfferOnceAnAdIsReady(FreeReward::FreeRewardScene::HOME, kHomeDelay);
}

// ---- The offer

FreeRewardClaimProcessor::FreeRewardClaimProcessor(PopUpRewardTypeEnum rewardTypeEnum, int level)
    : rewardTypeEnum(rewardTypeEnum), level(level) {
  // Clears what an earlier claim left behind; ClaimButtonFunction fills it again if this offer is
  // taken.
  UIData::freeRewardObject.reset();
}

// Picks the ball whose card is offered: the one in play, another the player has, or a new one,
// with equal chances. Returns nothing if four draws find no ball with room for a card.
std::optional<std::string> FreeRewardClaimProcessor::PickBall(base::Random& random) {
  const BallDetails& owned = UIData::playerDetails.ballDetails;
  const auto& catalogue = UIData::customisationTable.balls;
  std::vector<const BallDetailsContent*> notOwned;
  for (const BallDetailsContent& ball : catalogue) {
    // Balls that are on offer in the shop are left out, so the free reward doesn't give away what
    // is being sold there.
    if (std::ranges::none_of(owned.ballDetailsContent,
                             [&](const auto& mine) { return mine.id == ball.id; }) &&
        !ShopTransactionHandler::ItemOffer(ball.id))
      notOwned.push_back(&ball);
  }
  // With no new ball left the draw is between 0 and 1, which keeps the default case from picking
  // out of an empty list.
  const int choices = notOwned.empty() ? 2 : 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const BallDetailsContent* ball = nullptr;
    switch (random.Range(0, choices)) {
      case 0: ball = &owned.selectedBall; break;
      case 1:
        // Leaves the pointer null when the player has no balls listed, and the draw is spent.
        if (!owned.ballDetailsContent.empty()) ball = &random.Pick(owned.ballDetailsContent);
        break;
      default: ball = random.Pick(notOwned); break;
    }
    // A ball whose cards are complete is passed over: 9 of 10 is accepted, 10 of 10 is not.
    if (ball && !ball->id.empty() && ball->attributeCardsCount < ball->cardsRequired) return ball->id;
  }
  return std::nullopt;
}

std::optional<std::string> FreeRewardClaimProcessor::PickOutfit(base::Random& random) {
  // Shirts stand twice, which gives them 2 chances in 6 and the other kinds 1 in 6. Prefix "102"
  // is known to KindOf but isn't drawn here.
  constexpr std::array<std::string_view, 6> kPrefixes{"104", "104", "105", "106", "107", "108"};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto kind = KindOf(kPrefixes[static_cast<std::size_t>(random.Range(0, 6))]);
    if (!kind) continue;
    // Views into the catalogue's ids, so the chosen one is copied into a string before it is
    // returned.
    std::vector<std::string_view> candidates;
    for (const KitListDetail& item : kind->catalogue.listDetails) {
      // Leaves out what the player has and what the shop has on offer. A kind with nothing left
      // costs one attempt, and the next draw may land on another.
      if (std::ranges::find(kind->owned.enabledIds, item.id) == kind->owned.enabledIds.end() &&
          !ShopTransactionHandler::ItemOffer(item.id))
        candidates.push_back(item.id);
    }
    if (!candidates.empty()) return std::string(random.Pick(candidates));
  }
  return std::nullopt;
}

// Ties the popup to the exact offer it shows: the same object that set its picture and amount is
// what the claim button sends and applies.
engine::Ref<RewardPopup> FreeRewardClaimProcessor::Open(
    FreeRewardObject offer,
    const std::function<engine::Ref<RewardPopup>(std::shared_ptr<IPopUpActionsParams>)>& show) {
  return show(std::make_shared<FreeRewardPopupActions>(std::move(offer)));
}

// Picks the item for the rolled type and opens its popup. An empty result means that nothing
// suitable was found, and FreeRewardOffer then removes itself.
engine::Ref<RewardPopup> FreeRewardClaimProcessor::Show() {
  constexpr PopUpTypeEnum kType = PopUpTypeEnum::FREE_REWARDS;
  using Actions = std::shared_ptr<IPopUpActionsParams>;
  const int type = static_cast<int>(rewardTypeEnum);
  base::Random& random = engine::Rng();
  switch (rewardTypeEnum) {
    case COINS: {
      const int amount = FreeReward::CoinsFor(level);
      // The lambdas here capture locals by reference, which holds because Open calls them before
      // it returns. One kept for later would need copies.
      return Open({type, amount, "", ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowCoinsPopup(kType, actions, NonRetina::coinLarge, amount);
      });
    }
    case GEMS: {
      const int amount = FreeReward::GemsFor(level);
      return Open({type, amount, "", ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowGemsPopup(kType, actions, NonRetina::gemLarge, amount);
      });
    }
    case BASIC_BAG:
    case ADVANCE_BAG:
    case PRO_BAG: {
      // Counts from BASIC_BAG, so ADVANCE_BAG gives 1. The three bag types must stay consecutive
      // in the enum and in the order of NonRetina::bags.
      const int bag = type - static_cast<int>(BASIC_BAG);
      const std::string_view name = RewardPopup::GetBagType(rewardTypeEnum);
      return Open({type, 1, "", ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowBagsPopup(kType, actions, std::string(NonRetina::bags[bag]), name);
      });
    }
    case ATTRIBUTE_CARD: {
      const UserPlayingAttributes& attributes = UIData::playerDetails.userPlayingAttributes;
      // One index serves this list, attributesLocaliseKey and the icons below, so they must share
      // the order power, accuracy, curve, goalkeeping.
      const int cards[] = {attributes.power.cards, attributes.accuracy.cards, attributes.curve.cards,
                           attributes.goalKeeping.cards};
      const int index = FreeReward::GetRandomIndex(cards, random);
      // A negative index means that no attribute was chosen, and it must not reach the lookups
      // below.
      if (index < 0) return {};
      const std::string_view key = UIConstants::attributesLocaliseKey[static_cast<std::size_t>(index)];
      const std::array<std::string_view, 4> icons{NonRetina::powerIcon, NonRetina::accuracyIcon,
                                                  NonRetina::curveIcon, NonRetina::goalkeepingIcon};
      // The key travels with the offer as its attributeCardType, and UpdateClaimedFreeReward
      // compares it with the UIConstants names to find the attribute.
      return Open({type, 1, "", std::string(key)}, [&](Actions actions) {
        return RewardPopUpManager::ShowAttributeCardPopup(
            kType, actions, std::string(icons[index]),
            engine::LocaliseUpper(LanguageUtils::GetLocaleString(key)));
      });
    }
    case BALL_CARD: {
      const auto id = PickBall(random);
      if (!id) return {};
      // The id stands in as the name if the catalogue doesn't list the ball, which can happen for
      // one drawn from the player's own.
      std::string name = *id;
      for (const BallDetailsContent& ball : UIData::customisationTable.balls)
        if (ball.id == *id) name = LanguageUtils::GetBallName(ball.id, ball.name);
      return Open({type, 1, *id, ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowBallCardPopup(kType, actions, NonRetina::ballsFolder + *id,
                                                     engine::LocaliseUpper(name));
      });
    }
    case COSTUME_CARD: {
      const auto id = PickOutfit(random);
      if (!id) return {};
      // The prefix names both the picture's folder and the kind: an id that starts with "106" is
      // looked up under 106/ and titled as socks. Prefixes not listed below, "104" among them, are
      // titled as T-shirts.
      const std::string_view prefix = std::string_view(*id).substr(0, 3);
      const std::string_view kind = prefix == "105"   ? "SHORTS"
                                    : prefix == "106" ? "SOCKS"
                                    : prefix == "107" ? "SHOES"
                                    : prefix == "108" ? "GLOVES"
                                                      : "TSHIRTS";
      // The amount is 0 because an outfit item is owned by its id, not counted in cards; the claim
      // doesn't read the amount for this type.
      return Open({type, 0, *id, ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowVirtualItemPopup(
            kType, actions, std::string(NonRetina::outfitsFolder) + std::string(prefix) + "/" + *id,
            engine::LocaliseUpper(LanguageUtils::GetLocaleString(kind)));
      });
    }
    case SPIN_WHEEL:
      return Open({type, 1, "", ""}, [&](Actions actions) {
        return RewardPopUpManager::ShowSpinWheelCardPopup(kType, actions, NonRetina::spinWheelCardForPopup);
      });
    case NO_REWARD: break;
  }
  return {};
}

// ---- The claim

void FreeRewardPopupActions::ClaimButtonFunction() {
  // Set before the request is sent, so it is in place whenever the answer comes.
  UIData::freeRewardObject = offer;
  UIData::IsFreeRewardSpin = offer.rewardType == static_cast<int>(SPIN_WHEEL);
  // A season spin leaves its flag up until the home wheel's button; this spin is the free reward's, and the
  // server holds it as such.
  if (UIData::IsFreeRewardSpin) UIData::isSeasonRewardSpin = false;
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_FREE_REWARD);
  Sound::Play(AudioConstants::NAVIGATION);
  // Applied without waiting for the server's answer, so the player's details show the reward at
  // once.
  UpdateClaimedFreeReward(offer);
}

void FreeRewardPopupActions::UpdateClaimedFreeReward(const FreeRewardObject& offer) {
  UserDetails& player = UIData::playerDetails;
  // As the server notes it, so that no offer comes before the next one is paid.
  player.freeRewardsData.freeRewardMatches = player.totalMatchPlayed;
  // Together with the match count above, this makes WillBePaid refuse until another match is
  // played and the interval is over.
  player.freeRewardsData.freeRewardTime =
      base::ToUnixSeconds(engine::Now()) + DailyFreeRewardManager::popUpIntervalTimeInSecs;
  switch (static_cast<PopUpRewardTypeEnum>(offer.rewardType)) {
    case COSTUME_CARD:
      // An id of unknown kind is left unrecorded.
      if (const auto kind = KindOf(std::string_view(offer.cardId).substr(0, 3)))
        kind->owned.enabledIds.push_back(offer.cardId);
      return;
    case ATTRIBUTE_CARD: {
      UserPlayingAttributes& attributes = player.userPlayingAttributes;
      UserPlayingAttributesContent* attribute =
          offer.attributeCardType == UIConstants::POWER         ? &attributes.power
          : offer.attributeCardType == UIConstants::ACCURACY    ? &attributes.accuracy
          : offer.attributeCardType == UIConstants::CURVE       ? &attributes.curve
          : offer.attributeCardType == UIConstants::GOALKEEPING ? &attributes.goalKeeping
                                                                : nullptr;
      // An attribute key that matches none of the four changes nothing.
      if (attribute) attribute->cards += offer.rewardAmount;
      return;
    }
    case BALL_CARD: {
      auto& balls = player.ballDetails.ballDetailsContent;
      const auto owned = std::ranges::find(balls, offer.cardId, &BallDetailsContent::id);
      if (owned != balls.end()) {
        // Copied first, because erase invalidates the iterator. The ball returns at the end of the
        // list, so its position changes.
        BallDetailsContent ball = *owned;
        balls.erase(owned);
        // Counted before the copy into selectedBall, so both records carry the new number.
        ++ball.attributeCardsCount;
        // The ball in play is kept apart too, and its card on the Customise tab reads it: the server moves
        // both, and so does the device, or the card would count the new one only after the next login.
        if (player.ballDetails.selectedBall.id == ball.id) player.ballDetails.selectedBall = ball;
        balls.push_back(std::move(ball));
        return;
      }
      // A new ball comes with its first card, as the server grants it.
      const auto& catalogue = UIData::customisationTable.balls;
      // A ball that the catalogue doesn't list is not granted on the device.
      if (const auto known = std::ranges::find(catalogue, offer.cardId, &BallDetailsContent::id);
          known != catalogue.end()) {
        Ownership::GrantBall(player, *known);
      }
      return;
    }
    // Coins, gems, bags and spins change no balance here; for them this method just records the
    // match count and the time.
    default: return;
  }
}
