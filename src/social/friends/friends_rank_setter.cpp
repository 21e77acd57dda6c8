/*
 * Fills a leaderboard row from a friend's card data, then adds his availability and the state of
 * his challenge button. SetRankData passes the shared fields to the base row and ends with
 * SetStatus, while SetChallengeButton is called separately.
 */
#include "social/friends/friends_rank_setter.h"

#include "core/records/colour_pallet.h"
#include "core/records/friends.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(FriendsRankSetter);

void FriendsRankSetter::SetRankData(const FriendCardData& data, std::int64_t rank) {
  // The user id also goes in as the profile image, so the row's picture is tied to the id and not
  // to profileURL.
  RankSetter::SetRankData({.userId = data.uid,
                           .level = data.level,
                           .name = data.userName,
                           .rank = rank,
                           .profileImage = data.uid});
  SetStatus(data.onlineStatus);
}

void FriendsRankSetter::SetStatus(int status) {
  using namespace LanguageUtils;
  // Only kOnline gets the online colour. A friend in a match has the offline colour, and the text
  // below tells him apart.
  const Color colour = status == UserStatusInfo::kOnline ? UIConstants::ColourPallet::OnlineColor
                                                         : UIConstants::ColourPallet::OfflineColor;
  statusDot.SetColor(colour);
  statusText.SetColor(colour);
  statusText.SetText(status == UserStatusInfo::kInMatch  ? GetCamelLocaleString("In_Game")
                     : status == UserStatusInfo::kOnline ? GetFirstCapitalizedLocaleString("Online")
                                                         : GetFirstCapitalizedLocaleString("Offline"));
}

void FriendsRankSetter::SetChallengeButton(FriendCard::ChallengeStatus status) {
  using Status = FriendCard::ChallengeStatus;
  // Returning here leaves both the label and the interactable state as the last call set them.
  if (status == Status::WAITING) return;
  challengeButton.SetInteractable(status == Status::ENABLED);
  challengeLabel.SetText(status == Status::CHALLENGED ? LanguageUtils::GetFirstCapitalizedLocaleString("Sent")
                                                      : LanguageUtils::GetLocaleString("Play_Friend"));
}
