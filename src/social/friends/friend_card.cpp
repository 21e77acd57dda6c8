/*
 * Draws one friend's row and turns its buttons into challenges, gifts and an opened profile.
 * SetCard stores the data and sets the status and the challenge button from it. A press takes that
 * button from ENABLED to CHALLENGED, then through the WAITING countdown and back, with
 * challengeRoutine driving the timed steps. The gift button has its own states, set through
 * SetGiftButtonState, which also decides whether a press sends or claims.
 */
#include "social/friends/friend_card.h"

#include <stdexcept>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/colour_pallet.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "identity/notifications/permission_manager.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/gifts_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FriendCard);

namespace {

namespace UIData = DataManager::UIData;
namespace Palette = UIConstants::ColourPallet;
using namespace FirebaseUtilsUI::SocialScreenEvents;

// Statuses outside the three that the server sends read as offline, in the offline colour.
Color StatusColour(int status) {
  // Statuses count from 1 and the palette from 0: status 1 takes entry 0, while 0 or a number past
  // the last entry gives the offline colour.
  const bool known = status >= 1 && status <= static_cast<int>(Palette::UserStatus.size());
  return known ? Palette::UserStatus[status - 1] : Palette::OfflineColor;
}

}  // namespace

void FriendCard::SetCard(const FriendCardData& card) {
  data = card;
  fpiSetter->SetLevel(data.level);
  // A player's name is shown as he wrote it, never as markup.
  userNameText.SetLiteral(data.userName);
  // Being in a match goes before a running cool-down: such a friend shows a disabled button and no
  // countdown.
  if (data.onlineStatus == UserStatusInfo::kInMatch) {
    SetChallengeButton(ChallengeStatus::DISABLED);
  } else {
    SetChallengeButton(data.opponentChallenged ? ChallengeStatus::WAITING : ChallengeStatus::ENABLED);
  }
  SetStatus(data.onlineStatus);
  // SetCard may run again on the same card. Without the removal each run would add another
  // handler, and one press would send several challenges.
  challengeButton.OnClick().RemoveAll(this);
  challengeButton.OnClick().Add(this, &FriendCard::OnChallengeButtonPressed);
  cardButton.OnClick().RemoveAll(this);
  cardButton.OnClick().Add(this, &FriendCard::OpenProfile);
}

void FriendCard::SetStatus(int status) {
  base::log::Debug("_status: {}", status);
  statusDot.SetColor(StatusColour(status));
  statusText.SetColor(StatusColour(status));
  statusText.SetText(LanguageUtils::GetLocaleString(status == UserStatusInfo::kOnline    ? "Online"
                                                    : status == UserStatusInfo::kInMatch ? "In_a_Match"
                                                                                         : "Offline"));
}

void FriendCard::SetChallengeButton(ChallengeStatus status) {
  challengeStatus = status;
  // One routine at a time may drive the button. An older countdown left running would overwrite
  // the new state when it ended.
  challengeRoutine.Stop();
  const bool counting = status == ChallengeStatus::WAITING;
  challengeLabel.SetActive(!counting);
  timerText.SetActive(counting);
  switch (status) {
    case ChallengeStatus::DISABLED:
    case ChallengeStatus::ENABLED: {
      const bool enabled = status == ChallengeStatus::ENABLED;
      challengeButton.SetInteractable(enabled);
      challengeLabel.SetText(LanguageUtils::GetLocaleString("Play_Friend"));
      break;
    }
    case ChallengeStatus::CHALLENGED:
      challengeButton.SetInteractable(false);
      challengeLabel.SetText(LanguageUtils::GetLocaleString("Sent"));
      challengeRoutine = StartRoutine(ResetChallengeButton(kSentTime));
      break;
    case ChallengeStatus::WAITING:
      challengeButton.SetInteractable(false);
      // challengeButtonResetTime is the part of the cool-down already spent. If the cool-down were
      // 30 and 5 had passed, the countdown would start at 25.
      challengeRoutine = StartRoutine(StartButtonTimer(kCoolDown - data.challengeButtonResetTime));
      break;
  }
}

engine::Routine FriendCard::ResetChallengeButton(int duration) {
  co_await engine::Seconds(static_cast<float>(duration));
  // The time for which "Sent" was shown counts towards the cool-down, so WAITING starts from what
  // remains and not from the full length.
  data.challengeButtonResetTime = duration;
  SetChallengeButton(ChallengeStatus::WAITING);
}

engine::Routine FriendCard::StartButtonTimer(int duration) {
  // Zero is shown for a second as well: a duration of 3 shows 3, 2, 1 and 0, and the button
  // changes after four waits. A negative duration skips the loop and ends the wait at once.
  for (int left = duration; left >= 0; --left) {
    timerText.SetText(engine::Localise("Seconds_Left", {{"seconds", engine::LocaliseNumber(left)}}));
    co_await engine::Seconds(1);
  }
  data.opponentChallenged = false;
  // The status is read when the countdown ends, so a friend who is in a match by then leaves the
  // button disabled.
  SetChallengeButton(data.onlineStatus == UserStatusInfo::kInMatch ? ChallengeStatus::DISABLED
                                                                   : ChallengeStatus::ENABLED);
}

void FriendCard::OnChallengeButtonPressed() {
  Sound::Play(AudioConstants::NAVIGATION);
  // A friend's answer comes as a notification when the game is away: ask for them while they are off.
  if (const auto& permissions = Common::Utils::PermissionManager::Instance)
    permissions->CheckSocialPermissions();
  SendChallengeRequest();
  SocialEvent(SocialEventTypes::PLAY_REQUEST, data.userName, data.uid);
}

void FriendCard::SendChallengeRequest() {
  data.opponentChallenged = true;
  // SendRequest is given only the kind of request, so the challenged player is recorded in UIData
  // before it is called.
  UIData::challengedPlayerID = data.uid;
  UIData::challengedFriendCategory = data.friendCategory;
  // The cool-down is kept at once: a list rebuilt in this same frame must already see it.
  UIData::friendLastChallengedTime[data.uid] = engine::Now();
  RequestHandlerManager::SendRequest(NetworkConstants::FRIEND_CHALLENGED);
  SetChallengeButton(ChallengeStatus::CHALLENGED);
}

void FriendCard::SetGiftButtonState(GiftState state) {
  switch (state) {
    case GiftState::GREEN:
    case GiftState::GREY: {
      const bool canSend = state == GiftState::GREEN;
      giftButton.SetInteractable(canSend);
      giftButton.Set("tone", canSend ? "green" : "disabled");
      giftIcon.SetActive(true);
      // A gift already sent greys its icon as well as its button.
      giftIcon.SetColor(canSend ? Palette::ButtonEnabledText : Palette::ButtonDisabledText);
      giftClaimText.SetActive(false);
      // The same button sends and claims, so the handler of the earlier state goes first. GREY
      // adds none in its place.
      giftButton.OnClick().RemoveAll(this);
      if (canSend) giftButton.OnClick().Add(this, &FriendCard::SendGift);
      break;
    }
    case GiftState::PURPLE:
      giftButton.SetInteractable(true);
      giftButton.Set("tone", "purple");
      giftIcon.SetActive(false);
      giftClaimText.SetActive(true);
      giftButton.OnClick().RemoveAll(this);
      giftButton.OnClick().Add(this, &FriendCard::ClaimGift);
      break;
    // Thrown before giftState is assigned, so the field keeps the last state that was drawn.
    default: throw std::out_of_range("giftState");
  }
  giftState = state;
}

void FriendCard::SendGift() {
  if (!GiftsManager::Instance) return;
  GiftsManager::Instance->RequestSendGift(data.uid);
  // Disabled at once so that a second press cannot repeat the request. giftState is left alone,
  // and the button stays disabled until SetGiftButtonState makes it usable again.
  giftButton.SetInteractable(false);
}

void FriendCard::ClaimGift() {
  // Without a manager the press does nothing, and the button stays usable for another try.
  if (!GiftsManager::Instance) return;
  GiftsManager::Instance->RequestClaimGift(data.uid);
  giftButton.SetInteractable(false);
}

void FriendCard::OpenProfile() {
  const auto popup = UI::DependencyManager::instance->OpenPopup<FriendProfileManager>(profilePopup, true);
  // If no popup comes back, there is nothing to fill and the press has no further effect.
  if (popup) popup->SetProfile(data.uid, data.friendCategory);
}
