/*
 * Draws one challenge card and carries out its taps. SetChallenge copies a record into the card,
 * works out its state, shows the matching group and adds the premium dress last; SetLockedState
 * draws the offer instead. A claim changes both the card's copy and the shared list in UIData,
 * then goes to the session. A daily claim also queues the card's id, by which the manager finds
 * the card to redraw.
 */
#include "progression/challenges/challenges_prefab.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/season_n_challenges_events.h"
#include "base/text.h"
#include "core/records/ui_constants.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "core/ui_utils.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/canvas/rich_text.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "progression/challenges/challenges_animation_manager.h"
#include "progression/challenges/challenges_manager.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ChallengesPrefab);

namespace {

namespace UIData = DataManager::UIData;

constexpr char kAtlas[] = "Challenges";
constexpr char kBox[] = "challenge_box_prefab", kPremiumBox[] = "yellow_challenge_box";
constexpr char kMedalColour[] = "#DF8E23", kGemColour[] = "#068E2E";
constexpr Color kPremiumHeading = Color::FromRgb(0x936328);
constexpr Color kPremiumDescription = Color::FromRgb(0x9B6E33);
constexpr int kGemCurrency = 4;

// Gives an empty picture when there is no atlas manager, which SetIcon tests before it touches the
// image.
engine::Picture AtlasPicture(std::string_view name) {
  const auto& atlases = SpriteAtlasManager::Instance();
  return atlases ? atlases->GetSprite(kAtlas, name).picture : engine::Picture();
}

// A premium challenge also needs a loaded season with its premium track on, so with no season it
// cannot be claimed.
bool IsClaimable(const ChallengeObject& challenge) {
  return !challenge.premiumChallenge || (UIData::seasonObject && UIData::seasonObject->premiumEnabled);
}

// A reward list may be shorter than the card expects: with only {10}, index 0 gives 10 and index 1
// gives 0.
int Reward(const ChallengeObject& challenge, std::size_t index) {
  return index < challenge.rewards.size() ? challenge.rewards[index] : 0;
}

// Nothing when it only says the heading again, as the server's challenges do.
std::string Description(const ChallengeObject& challenge) {
  if (base::Trim(challenge.description) == base::Trim(challenge.challengeHeading)) return {};
  return engine::EscapeRichText(challenge.description);
}

}  // namespace

void ChallengesPrefab::OnCreate() {
  claimButton.OnClick().Add(this, &ChallengesPrefab::ClaimTapped);
  unlockButton.OnClick().Add(this, &ChallengesPrefab::UnlockButtonFunction);
}

// The manager redraws a card by passing it its own Challenge(), so `challenge` may be the very
// record assigned to here. What such a call brings is the state, worked out afresh from the
// record.
void ChallengesPrefab::SetChallenge(const ChallengeObject& challenge, bool isAchievement) {
  achievementChallenge = isAchievement;
  challengeObject = challenge;
  challengeState = challengeObject.GetChallengeState();
  // Tests and the monkey find a card by its challenge.
  GetObject().SetName(challengeObject.challengeId);
  SetChallenge();
}

void ChallengesPrefab::SetChallenge() {
  switch (challengeState) {
    case ChallengeState::NotStarted:
    case ChallengeState::Progress: DrawProgress(); break;
    case ChallengeState::Finished: DrawFinished(); break;
    case ChallengeState::Claimed: DrawClaimed(); break;
  }
  // Comes after the group is drawn, and in every state, since the background and badge lie outside
  // the four groups.
  SetPremiumChallenge();
}

// `group` must be one of the card's own four; with any other object all of them would be hidden.
void ChallengesPrefab::ShowGroup(const engine::Object& group) {
  for (const engine::Object& each : {progressState, finishedState, claimedState, lockedState})
    each.SetActive(each == group);
  GetObject().Set("group", group.Name());
}

void ChallengesPrefab::SetIcon(const engine::Image& image) const {
  const engine::Picture icon = AtlasPicture(challengeObject.subCategory);
  // An icon that the game does not have leaves the card's own, rather than a blank.
  if (icon) image.SetPicture(icon);
}

// An achievement shows its bag, or nothing while no bag type is known; a daily challenge shows
// reward 0 as medals over reward 1 as gems.
void ChallengesPrefab::SetRewardArea(const engine::Text& rewardText, const engine::Image& bagImage) const {
  rewardText.SetActive(!achievementChallenge);
  bagImage.SetActive(achievementChallenge && !UIData::achievementRewardBagType.empty());
  if (achievementChallenge) {
    if (!UIData::achievementRewardBagType.empty())
      bagImage.SetPicture(UiUtils::GetBagSprite(UIData::achievementRewardBagType));
    return;
  }
  rewardText.SetText(fmt::format("<sprite=3><color={}>  {}</color>\n<sprite=1><color={}>  {}</color>",
                                 kMedalColour, engine::LocaliseNumber(Reward(challengeObject, 0)), kGemColour,
                                 engine::LocaliseNumber(Reward(challengeObject, 1))));
}

void ChallengesPrefab::DrawProgress() {
  ShowGroup(progressState);
  SetIcon(progressIcon);
  // The heading is escaped because the label reads rich text: a "<" in it could otherwise be taken
  // for the start of a tag.
  progressTitle.SetText(engine::EscapeRichText(challengeObject.challengeHeading));
  progressDescription.SetText(Description(challengeObject));
  progressText.SetText(challengeObject.GetProgress());
  progressFill.SetFillAmount(challengeObject.GetSliderProgress());
  SetRewardArea(progressReward, progressBag);
}

void ChallengesPrefab::DrawFinished() {
  ShowGroup(finishedState);
  SetIcon(finishedIcon);
  finishedTitle.SetText(engine::EscapeRichText(challengeObject.challengeHeading));
  SetRewardArea(finishedReward, finishedBag);
  claimButton.SetInteractable(true);
  claimShown = true;
  // Arms the card for another claim: an achievement with enough parts left over can be drawn as
  // finished again.
  tapped = false;
}

void ChallengesPrefab::DrawClaimed() {
  ShowGroup(claimedState);
  SetIcon(claimedIcon);
  claimedTitle.SetText(engine::EscapeRichText(challengeObject.challengeHeading));
  claimedDescription.SetText(Description(challengeObject));
}

void ChallengesPrefab::SetPremiumChallenge() {
  const bool premium = challengeObject.premiumChallenge;
  background.SetPicture(AtlasPicture(premium ? kPremiumBox : kBox));
  premiumBadge.SetActive(premium);
  // A plain card stops here and keeps the text colours it already has.
  if (!premium) return;
  for (const engine::Text& title : {progressTitle, finishedTitle, claimedTitle})
    title.SetColor(kPremiumHeading);
  for (const engine::Text& text : {progressDescription, claimedDescription})
    text.SetColor(kPremiumDescription);
  for (const engine::Text& label : {progressReward, finishedReward}) label.SetColor(kPremiumHeading);
}

// Leaves the challenge record and state alone. The price is read at this moment, so a new price
// shows only after another call, which also makes the button live again.
void ChallengesPrefab::SetLockedState() {
  ShowGroup(lockedState);
  premiumBadge.SetActive(false);
  background.SetPicture(AtlasPicture(kBox));
  GetObject().SetName("lockedChallenges");
  unlockText.SetText(fmt::format("{}\n{} <sprite=1>", LanguageUtils::GetLocaleString("Unlock"),
                                 engine::LocaliseNumber(UIData::unlockChallengesGemCount)));
  unlockButton.SetInteractable(true);
}

void ChallengesPrefab::ClaimTapped() {
  // The button's handler stays attached for the card's whole life, so the state decides here
  // whether a tap counts.
  if (challengeState != ChallengeState::Finished) return;
  // Achievements are exempt from the premium rule. A refused premium tap leaves the button live,
  // so the player can try again once the track is on.
  const bool claimable = achievementChallenge || IsClaimable(challengeObject);
  if (claimable) claimButton.SetInteractable(false);
  Sound::Play(AudioConstants::NAVIGATION);
  if (achievementChallenge) return ClaimAchievement();
  // A premium challenge waits for the premium track; the tap only says so.
  if (claimable) ClaimDaily();
  // Reached by daily challenges only, a refused premium tap included. After a claim that went
  // through, the record passed here already reads as claimed.
  FirebaseUtilsUI::SeasonNChallengesEvents::ChallengeClaimRewardClickEvent(challengeObject);
}

void ChallengesPrefab::ClaimDaily() {
  const auto animations = ChallengesAnimationManager::Instance;
  if (!animations) return;
  // The list holds its own copies of the records, and cards built later are drawn from it, so the
  // claim is marked there as well as on this card.
  for (ChallengeObject& shared : UIData::challengesObjectList) {
    if (shared.challengeId == challengeObject.challengeId) shared.rewardClaimed = true;
  }
  challengeObject.rewardClaimed = true;
  // From here a second tap fails the state test in ClaimTapped, though the card still looks
  // finished until the manager redraws it.
  challengeState = challengeObject.GetChallengeState();
  UIData::challengeFinishId = challengeObject.challengeId;
  // UpdateChallenges compares cards with the head of this queue and redraws from the card's own
  // record, which is why that record is marked first.
  UIData::challengeRefreshQueue.push_back(challengeObject.challengeId);
  Sound::Play(AudioConstants::HISS);
  animations->ClaimStarted();
  animations->ChallengeCompleteAnimation(this, Reward(challengeObject, 0));
  if (const auto& session = UILogin::Instance()) session->ClaimReward();
}

// An achievement pays a bag, and counts on from what its claim leaves over.
void ChallengesPrefab::ClaimAchievement() {
  // The state is not worked out again here and stays Finished, so this flag is what stops a second
  // tap from spending the parts twice.
  if (std::exchange(tapped, true)) return;
  const int parts = challengeObject.totalParts;
  const auto spend = [&](ChallengeObject& achievement) {
    // With 7 parts done of 5, the claim leaves 2 towards the next bag; the floor of 0 covers a
    // record that holds fewer than it needs.
    achievement.partCompleted = std::max(0, achievement.partCompleted - parts);
  };
  spend(challengeObject);
  for (ChallengeObject& shared : UIData::achievementObjectList) {
    if (shared.challengeId == challengeObject.challengeId) spend(shared);
  }
  if (const auto& session = UILogin::Instance())
    session->GetAchievementBag(challengeObject.challengeId, parts);
}

void ChallengesPrefab::UnlockButtonFunction() {
  const int price = UIData::unlockChallengesGemCount;
  // A price of 0 means that nothing is on offer, which is also how a purchase leaves it.
  if (price <= 0) return;
  // Having exactly the price is enough: 50 gems buy an offer of 50, while 49 lead to the shop's
  // notice and leave the price and the balance as they were.
  if (UIData::playerDetails.cash < price) {
    UIData::currentCurrencyUsedType = kGemCurrency;
    ShopTransactionHandler::ShowNotEnoughMoneyPopUp();
    RequestHandlerManager::SendRequest(NetworkConstants::SECONDARY_DEALS_FOR_LESS_CURRENCY);
    UIData::isNotEnoughMoneyTransaction = true;
    UIData::notEnoughMoneyLocation = "Challenges";
    FirebaseUtilsUI::SeasonNChallengesEvents::ChallengeUnlockWithGemButtonClicked(0, false);
    return;
  }
  unlockButton.SetInteractable(false);
  UIData::AddGems(-price);
  Sound::Play(AudioConstants::GEM_SHORT);
  FirebaseUtilsUI::SeasonNChallengesEvents::ChallengeUnlockWithGemButtonClicked(price, true);
  // Cleared only after the balance and the event have used the price. The manager reads 0 as no
  // offer, unless the offer's card already exists.
  UIData::unlockChallengesGemCount = 0;
  // The animation manager is given this card before the request for the new challenges goes out.
  if (const auto animations = ChallengesAnimationManager::Instance) animations->lockedStatePrefab = this;
  RequestHandlerManager::SendRequest(NetworkConstants::GET_NEW_CHALLENGES_BY_GEM);
}
