/*
 * Fills a panel from two server answers, the profile's viewers and the friend requests already
 * sent, which arrive through UIData events in either order. Each answer is stored and leads to
 * CheckAndUpdateList, which does nothing until both are in and then picks the panel's state. The
 * visible state builds the cards, each asking the panel which button it should show, and then
 * fetches their pictures one after another. fillPass ties a chain of pictures to the fill that
 * began it, so a late picture cannot reach newer cards.
 */
#include "social/friends/profile_viewer.h"

#include <algorithm>
#include <array>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/social_events.h"
#include "base/text.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "identity/sign_in/facebook_login.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friend_suggestions.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ProfileViewerCard);
REGISTER_BEHAVIOUR(ProfileViewer);

namespace {

namespace UIData = DataManager::UIData;
namespace SocialEvents = FirebaseUtilsUI::SocialScreenEvents;

constexpr Color kEnabledLabel = Color::FromRgb(0xFFFFFF);
constexpr Color kDisabledLabel = Color::FromRgb(0x686F7E);
// By `ProfileViewerCard::ButtonState`.
constexpr std::array<std::string_view, 3> viewerButtonLocaliseKey{"Add_Friend", "Requested",
                                                                  "Leaderboard_Friends"};

// A missing friends list counts as having no friends.
bool IsFriend(const std::string& userId) {
  return UIData::friendsData && std::ranges::count(UIData::friendsData->friends, userId, &FriendInfo::userId);
}

}  // namespace

// ---- A card

void ProfileViewerCard::SetData(const FriendInfo& info, ProfileViewer& owner) {
  data = info;
  manager = &owner;
  userName.SetLiteral(data.userName);
  picture->SetLevel(data.level);
  // Old handlers go first, so setting a card twice does not make one tap act twice.
  profileButton.OnClick().RemoveAll(this);
  profileButton.OnClick().Add(this, &ProfileViewerCard::ShowProfileButton);
  cardButton.OnClick().RemoveAll(this);
  cardButton.OnClick().Add(this, &ProfileViewerCard::SendFriendRequest);
  // Friendship is tested before the sent requests: a player found in both lists shows as a friend,
  // not as requested.
  if (IsFriend(data.userId)) {
    SetButtonState(ButtonState::FRIENDS);
  } else if (owner.HasSentFriendRequest(data.userId)) {
    SetButtonState(ButtonState::REQUESTED);
  } else {
    SetButtonState(ButtonState::ADD_FRIEND);
  }
}

void ProfileViewerCard::SetButtonState(ButtonState state) {
  const auto index = static_cast<std::size_t>(state);
  // Checked before anything changes, so a bad state leaves the card as it was. A negative value
  // turns into a huge index and is caught here too.
  if (index >= viewerButtonLocaliseKey.size()) throw std::out_of_range("state");
  buttonState = state;
  const bool canAsk = state == ButtonState::ADD_FRIEND;
  cardButton.SetInteractable(canAsk);
  cardButtonText.SetText(LanguageUtils::GetLocaleString(viewerButtonLocaliseKey[index]));
  cardButtonText.SetColor(canAsk ? kEnabledLabel : kDisabledLabel);
}

// The button goes to REQUESTED at once, without waiting for an answer. That also makes it
// untappable, so a second tap does not ask again.
void ProfileViewerCard::SendFriendRequest() {
  Sound::Play(AudioConstants::SOCIAL);
  AskToBeFriends(data.userId);
  SetButtonState(ButtonState::REQUESTED);
  SocialEvents::FbViewRequestEvent(data.userId, data.userName, data.profileURL);
}

void ProfileViewerCard::ShowProfileButton() {
  const auto popup = UI::DependencyManager::instance->OpenPopup<FriendProfileManager>(profilePopup, true);
  if (popup) popup->SetProfile(data);
}

// ---- The panel

void ProfileViewer::OnStart() {
  linkButton.OnClick().Add(this, &ProfileViewer::LinkAccount);
  SetDisabledState(true);
  state = ProfileViewerState::DISABLED;
  requestCount = 0;
  RequestHandlerManager::SendRequest(NetworkConstants::GET_PENDING_SENT_REQUEST);
  RequestHandlerManager::SendRequest(NetworkConstants::GET_VIEWED_USER_LIST);
}

void ProfileViewer::OnEnable() {
  UIData::ProfileViewedListUpdated.Add(this, &ProfileViewer::SetProfileViewer);
  UIData::PendingSentRequest.Add(this, &ProfileViewer::UpdatePendingList);
}

void ProfileViewer::OnDisable() {
  UIData::ProfileViewedListUpdated.Remove(this, &ProfileViewer::SetProfileViewer);
  UIData::PendingSentRequest.Remove(this, &ProfileViewer::UpdatePendingList);
  // Ends a picture chain still under way: its next picture finds a different pass number and
  // stops. Enabling the panel does not resume it; the next change to VISIBLE starts a new chain.
  ++fillPass;
}

// An empty list is still an answer: profiles then holds a value, so this half of the waiting is
// over.
void ProfileViewer::SetProfileViewer(const std::vector<FriendInfo>& list) {
  profiles = list;
  ++requestCount;
  CheckAndUpdateList();
}

void ProfileViewer::UpdatePendingList(const std::vector<std::string>& list) {
  pendingSentFriendRequestList = list;
  ++requestCount;
  CheckAndUpdateList();
}

bool ProfileViewer::HasSentFriendRequest(const std::string& id) const {
  return pendingSentFriendRequestList && std::ranges::count(*pendingSentFriendRequestList, id) > 0;
}

// Only once both answers are in. A later answer of either kind chooses again.
void ProfileViewer::CheckAndUpdateList() {
  if (IsWaiting()) return;
  if (profiles && !profiles->empty()) {
    const bool linked = engine::prefs::GetInt(PlayerPrefsConstant::FBLogin) == 1;
    return SetState(linked ? ProfileViewerState::VISIBLE : ProfileViewerState::HIDDEN);
  }
  SetDisabledState(true);
  state = ProfileViewerState::DISABLED;
}

// While it waits, the panel shows its spinner; with nobody to show, a line that says so.
void ProfileViewer::SetDisabledState(bool isDisabled) {
  // These two are never on together, as each needs the opposite answer from IsWaiting, and both go
  // off when the content shows.
  loadingScreen.SetActive(isDisabled && IsWaiting());
  emptyText.SetActive(isDisabled && !IsWaiting());
  contentParent.SetActive(!isDisabled);
}

// VISIBLE needs profiles to hold a list, since it is dereferenced on the way; CheckAndUpdateList
// tests that before it calls. The member is set last, so an unknown value throws and leaves it
// unchanged.
void ProfileViewer::SetState(ProfileViewerState newState) {
  switch (newState) {
    case ProfileViewerState::VISIBLE:
      SetDisabledState(false);
      hiddenPanel.SetActive(false);
      displayPanel.SetActive(true);
      SetVisibleState();
      backgroundImage.SetColor(DisplayColor);
      // The cards must exist by now, as the chain walks visibleCards. Raising fillPass in the same
      // call retires any earlier chain.
      SetAllImages(0, ++fillPass);
      SocialEvents::FbViewProfileEvent(*profiles, Limit);
      break;
    case ProfileViewerState::HIDDEN:
      SetDisabledState(false);
      hiddenPanel.SetActive(true);
      displayPanel.SetActive(false);
      SetCountText();
      backgroundImage.SetColor(HiddenColor);
      break;
    case ProfileViewerState::DISABLED: SetDisabledState(true); break;
    default: throw std::out_of_range("set");
  }
  state = newState;
}

// With 3 viewers the text gives the real count, 3; with 4 or more it gives the limit, 3, in the
// other wording.
void ProfileViewer::SetCountText() {
  if (!profiles) return;
  const auto count = profiles->size();
  countText.SetText(
      count <= static_cast<std::size_t>(Limit)
          ? LanguageUtils::GetSmartString("People_viewed", {{"count", std::to_string(count)}})
          : LanguageUtils::GetSmartString("Limit_people_viewed", {{"limit", std::to_string(Limit)}}));
}

// The cards of a pass still fetching are gone, and that pass ends without touching the new ones.
void ProfileViewer::SetVisibleState() {
  for (const auto& card : visibleCards) {
    if (card) card->GetObject().Destroy();
  }
  visibleCards.clear();
  // Two viewers give two cards, ten give three.
  const auto shown = std::min<std::size_t>(profiles->size(), Limit);
  for (std::size_t index = 0; index < shown; ++index) {
    const auto card = engine::Instantiate<ProfileViewerCard>(cardTemplate, cardRow);
    card->SetData((*profiles)[index], *this);
    visibleCards.push_back(card);
  }
}

// Starting a fetch leaves the loop, and its callback goes on from the next index. With real keys
// on cards 0 and 2 and "default" on card 1, the first callback starts at 1, skips it and fetches
// for 2; the second starts at 3 and the chain ends.
void ProfileViewer::SetAllImages(std::size_t next, int pass) {
  for (; next < visibleCards.size(); ++next) {
    const auto& card = visibleCards[next];
    if (!card) continue;
    const std::string key = card->GetProfileUrl();
    if (key.empty() || key == "default") continue;
    base::log::Debug("Fetching Sprite for ID: {}", key);
    const auto show = [this, next, pass, card](const engine::Picture& picture) {
      if (pass != fillPass) return;
      // An empty picture leaves the card as it is, but the chain still goes on to the next one.
      if (card && picture) card->SetImage(picture);
      SetAllImages(next + 1, pass);
    };
    return S3ProfileImageManager::Instance()->FetchImageLeaderboard(key, base::WhileAlive(this, show));
  }
}

// As the settings page's account button does.
void ProfileViewer::LinkAccount() {
  if (const auto& ads = AdManager::Instance()) ads->fbButtonPressed = true;
  UIData::canEnterMatchmaking = false;
  FacebookLogin::Instance().FBlogin([](bool success) { SocialEvents::FbLoginInProfileViewEvent(success); });
}
