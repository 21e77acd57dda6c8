/*
 * Colours the gift buttons of the friend cards and carries sends and claims to the server and
 * back. Two id lists, gifts sent and gifts received, decide the colours, and ApplyStates puts them
 * on the cards whenever the lists or the cards are replaced, so either may arrive first. A request
 * stores its friend in requestInfo and sends a message; the matching Response method then changes
 * the lists and the one card concerned.
 */
#include "social/friends/gifts_manager.h"

#include <algorithm>
#include <array>

#include "ads_analytics/analytics/social_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/canvas/rich_text.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"

REGISTER_BEHAVIOUR(GiftsManager);

namespace {

namespace UIData = DataManager::UIData;
constexpr char kGiftIcon[] = "Sprites/Icons/gift";

// The names of the consumables that a gift may be, from consumable id 2 on.
constexpr int kFirstGiftId = 2;
// The order matters, since the index is the consumable id less kFirstGiftId: id 2 is the first
// entry and id 11 the last.
constexpr std::array<std::string_view, 10> giftNamesLocaliseKey{
    "Consumable_rabona",     "Consumable_shoe_lace",  "Consumable_switch",        "Consumable_hologram",
    "Consumable_camouflage", "Consumable_power_shot", "Consumable_accuracy_shot", "Consumable_curve_shot",
    "Consumable_smoke",      "Consumable_wall"};

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

void ShowToast(const std::string& text) {
  if (const auto popups = UI::DependencyManager::instance)
    popups->ShowFadingFeedback(
        {.infoText = text, .delay = 1, .iconSprite = engine::Picture::Load(kGiftIcon)});
}

}  // namespace

void GiftsManager::OnCreate() {
  // The newer manager wins here: the older one is removed and Instance moves on. The test in
  // OnDestroy keeps the older one from clearing the new reference if it goes later.
  if (Instance && Instance.Get() != this) Instance->Remove();
  Instance = this;
}

void GiftsManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void GiftsManager::SetRequestList(std::vector<std::string> sentRequest,
                                  std::vector<std::string> receivedRequest) {
  giftedList = std::move(sentRequest);
  giftReceived = std::move(receivedRequest);
  ApplyStates();
}

void GiftsManager::SetGiftButton(const std::vector<engine::Ref<FriendCard>>& friendCards) {
  // An empty list leaves the cards of the last build in place.
  if (friendCards.empty()) return;
  cards = friendCards;
  ApplyStates();
}

void GiftsManager::ApplyStates() {
  for (const auto& card : cards) {
    // The references can outlive their cards, which FriendsManager destroys at each rebuild.
    if (!card) continue;
    card->SetGiftButtonState(Lists(giftedList, card->GetFriendInfo().uid) ? FriendCard::GiftState::GREY
                                                                          : FriendCard::GiftState::GREEN);
  }
  // Received gifts come second so that they win: a friend in both lists turns grey in the first
  // loop and ends purple, ready to claim.
  for (const std::string& uid : giftReceived) {
    if (const auto card = TryGetFriendCard(uid)) card->SetGiftButtonState(FriendCard::GiftState::PURPLE);
  }
}

std::optional<FriendInfo> GiftsManager::TryGetFriendInfo(const std::string& uid) {
  if (UIData::friendsData) {
    const auto& friends = UIData::friendsData->friends;
    const auto found = std::ranges::find(friends, uid, &FriendInfo::userId);
    // The record is returned as a copy, so it stays valid when the session's friends list is
    // replaced.
    if (found != friends.end()) return *found;
  }
  base::log::Warning("Could not find FriendInfo");
  return std::nullopt;
}

engine::Ref<FriendCard> GiftsManager::TryGetFriendCard(const std::string& uid) const {
  for (const auto& card : cards) {
    if (card && card->GetFriendInfo().uid == uid) return card;
  }
  return {};
}

void GiftsManager::RequestSendGift(const std::string& uid) {
  const auto info = TryGetFriendInfo(uid);
  if (!info) return;
  // SendRequest gets only the message name, so the friend has to be stored before it for
  // RequestInfo to give the right one.
  requestInfo = *info;
  RequestHandlerManager::SendRequest(NetworkConstants::SEND_GIFT);
}

void GiftsManager::RequestClaimGift(const std::string& uid) {
  const auto info = TryGetFriendInfo(uid);
  if (!info) return;
  // Sends and claims share this one record, so a new request of either kind overwrites the friend
  // of the one before.
  requestInfo = *info;
  RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_GIFT);
}

// The toast is markup: the friend's name goes in as he wrote it.
void GiftsManager::ShowGiftSent(const std::string& name) {
  ShowToast(LanguageUtils::GetLocaleString("Gift_Sent_to") + "\n '" + engine::EscapeRichText(name) + "'");
}

void GiftsManager::ResponseSendGift(const std::string& uid, bool success) {
  const auto card = TryGetFriendCard(uid);
  // Without a card for the friend the whole answer is dropped, and the lists stay as they were.
  if (!card) return;
  // The lists follow the answer, so that the next build of the list shows it too.
  if (success && !Lists(giftedList, uid)) giftedList.push_back(uid);
  // A refused send turns the button green again, so the player can try later.
  card->SetGiftButtonState(success ? FriendCard::GiftState::GREY : FriendCard::GiftState::GREEN);
  if (!success) return ShowToast(LanguageUtils::GetLocaleString("You_have_reached_the_maximum_limit"));
  ShowGiftSent(card->GetFriendInfo().userName);
  if (const auto info = TryGetFriendInfo(uid)) FirebaseUtilsUI::SocialScreenEvents::SendGiftEvent(*info);
}

void GiftsManager::ResponseClaimGift(const std::string& uid, bool isReturn, const ConsumableObject& gift) {
  const auto card = TryGetFriendCard(uid);
  if (!card) return;
  // The gift leaves the received list first; otherwise the next ApplyStates would turn the button
  // purple again.
  std::erase(giftReceived, uid);
  // A claim can also send a gift back, and then the friend joins the sent list as after a plain
  // send, but no more than once.
  if (isReturn && !Lists(giftedList, uid)) giftedList.push_back(uid);
  card->SetGiftButtonState(FriendCard::GiftState::GREY);
  // A gift that the table does not name is claimed all the same, without its toast.
  const int named = gift.consumableId - kFirstGiftId;
  // Ids outside the table fall out at both ends: id 1 gives -1 and id 12 gives 10, one past the
  // last name.
  if (named >= 0 && named < std::ssize(giftNamesLocaliseKey) && NotificationManager::Instance) {
    const std::string_view picture = NonRetina::GetConsumableImage(gift.consumableId);
    NotificationManager::Instance->ShowItemNotification(
        {.ItemName = LanguageUtils::GetLocaleString(giftNamesLocaliseKey[named]),
         .ItemSprite = picture.empty() ? engine::Picture() : engine::Picture::Load(picture),
         .ItemCount = gift.consumableCount});
  }
  if (isReturn) ShowGiftSent(card->GetFriendInfo().userName);
  if (const auto info = TryGetFriendInfo(uid))
    FirebaseUtilsUI::SocialScreenEvents::ClaimGiftEvent(*info, gift);
}
