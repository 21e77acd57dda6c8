/*
 * Shows the suggested friends as cards and sends a friend request when one is tapped. The manager
 * rebuilds all cards from the shared suggestions when it is enabled and whenever they are updated,
 * then fetches their pictures in turn. Each new fill raises a pass number, which marks earlier
 * fills as out of date.
 */
#include "social/friends/friend_suggestions.h"

#include <algorithm>

#include "ads_analytics/analytics/loading_screen_events.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "social/pictures/pictures_in_turn.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(FriendSuggestedCard);
REGISTER_BEHAVIOUR(FriendSuggestCardManager);

namespace {

namespace UIData = DataManager::UIData;

}  // namespace

void AskToBeFriends(const std::string& userId) {
  // Set before sending, so that the id is in place when the request is made.
  UIData::friendRequestSentTo = userId;
  RequestHandlerManager::SendRequest(NetworkConstants::SEND_FRIEND_REQUEST);
  if (UIData::suggestedFriendsData) {
    auto& suggestions = UIData::suggestedFriendsData->friends;
    if (const auto found = std::ranges::find(suggestions, userId, &FriendInfo::userId);
        found != suggestions.end())
      suggestions.erase(found);
  }
}

void FriendSuggestedCard::SetData(const FriendInfo& info) {
  data = info;
  userName.SetLiteral(data.userName);
  // Sets only the level; the picture follows from SetImagesForAllCards.
  picture->SetLevel(data.level);
  profileButton.OnClick().Add(this, &FriendSuggestedCard::ShowProfileButton);
  cardButton.OnClick().Add(this, &FriendSuggestedCard::SendFriendRequest);
}

void FriendSuggestedCard::SendFriendRequest() {
  Sound::Play(AudioConstants::SOCIAL);
  cardButtonText.SetText(LanguageUtils::GetLocaleString("Requested"));
  cardButton.SetInteractable(false);
  AskToBeFriends(data.userId);
  // Uses the card's own copy of the data, since the shared entry has just been erased.
  FirebaseUtilsUI::LoadingScreenEvents::FirebaseSendSuggestedFriendRequest(data.userId, data.userName);
}

void FriendSuggestedCard::ShowProfileButton() {
  const auto popup = UI::DependencyManager::instance->OpenPopup<FriendProfileManager>(profilePopup, true);
  if (popup) popup->SetProfile(data);
}

void FriendSuggestCardManager::OnEnable() {
  UIData::SuggestedFriendsUpdated.Add(this, &FriendSuggestCardManager::Build);
  // Updates are not heard while disabled, so the cards are built anew here.
  Build();
}

void FriendSuggestCardManager::OnDisable() {
  UIData::SuggestedFriendsUpdated.Remove(this, &FriendSuggestCardManager::Build);
  // Makes the number of a fill still under way stale. If it began as pass 4, fillPass is now 5.
  ++fillPass;
}

void FriendSuggestCardManager::Build() {
  for (const auto& card : cards) {
    if (card) card->GetObject().Destroy();
  }
  // Emptied even when no suggestions remain, so no references to destroyed cards are left behind.
  cards.clear();
  const bool any = UIData::suggestedFriendsData && !UIData::suggestedFriendsData->friends.empty();
  heading.SetActive(any);
  if (!any) return;
  for (const FriendInfo& suggestion : UIData::suggestedFriendsData->friends) {
    const auto card = engine::Instantiate<FriendSuggestedCard>(suggestFriendCard, content);
    card->SetData(suggestion);
    cards.push_back(card);
  }
  SetImagesForAllCards(0, ++fillPass);
}

void FriendSuggestCardManager::SetImagesForAllCards(std::size_t next, int pass) {
  FetchPicturesInTurn(this, cards, next, pass, fillPass,
                      [](const auto& card) { return card.Data().profileURL; });
}
