/*
 * Fills the rows of a ranked list and the line counting the players it leaves out. SetRankData
 * stores the player's details first, and the highlight of the player's own row, the friend button
 * and the taps all work from that stored copy. The board on show and the friend states come from
 * the shared LeaderboardManager, which may be absent, so each use checks for it. While a row is
 * enabled, the manager's RefreshPendingRequest event sets its friend button again.
 */
#include "progression/leaderboard/rank_setter.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/leaderboard_events.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "progression/leaderboard/leaderboard_manager.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(Leaderboard::RankSetter);
REGISTER_BEHAVIOUR(Leaderboard::LeaderboardRankSetter);
REGISTER_BEHAVIOUR(Leaderboard::PlayerCountSetter);

namespace Leaderboard {

namespace {

namespace UIData = DataManager::UIData;

constexpr Color kPodiumNumber = Color::FromRgb(0xFFFFFF);
constexpr Color kRankNumber = Color::FromRgb(0x665466);
constexpr Color kOwnText = Color::FromRgb(0x365FCA);
constexpr Color kOtherText = Color::FromRgb(0xFFFFFF);
constexpr Color kEnabledLabel = Color::FromRgb(0x0A1238);
constexpr Color kDisabledLabel = Color::FromRgb(0x8698D6);
// Indexed by the value of FriendType, so the order must follow the enum: REQUESTED is 1 and takes
// Leaderboard_Request_Sent.
constexpr std::string_view kFriendKeys[] = {"Leaderboard_Add_Friend", "Leaderboard_Request_Sent",
                                            "Leaderboard_Friends"};

LeaderBoardState ShownBoard() {
  return LeaderboardManager::Instance ? LeaderboardManager::Instance->GetState()
                                      : LeaderBoardState::LOADING_DATA;
}

// The test is on the player's own rank, not the row's: at 100 other players' rows may still offer
// the button, at 101 RefreshFriendButton hides it on all of them.
bool OwnRankWinsFriends() {
  return LeaderboardManager::Instance &&
         LeaderboardManager::Instance->GetLeaderboardContent().UserRank <= 100;
}

}  // namespace

void RankSetter::SetRankData(const LeaderDetails& data) {
  details = data;
  levelText.SetText(std::to_string(data.level));
  SetRank(data.rank);
  nameText.SetLiteral(data.name);
  // Tests and the monkey find a row by its player.
  GetObject().SetName(data.userId);
}

void RankSetter::SetRank(std::int64_t rank) {
  rankBorder.SetPicture(RankBorder(rank));
  rankText.SetText(engine::LocaliseNumber(rank));
  rankText.SetColor(IsPodium(rank) ? kPodiumNumber : kRankNumber);
  GetObject().Set("podium", IsPodium(rank));
}

// An empty picture changes nothing, so the one already on the row stays.
void RankSetter::SetImageProfile(const engine::Picture& fetched) {
  if (fetched) picture.SetPicture(fetched);
}

// Before SetRankData has run the stored id is empty; the first test keeps such a row from matching
// a user id that is empty too.
bool LeaderboardRankSetter::IsOwn() const {
  return !details.userId.empty() && details.userId == UIData::user_id;
}

void LeaderboardRankSetter::OnCreate() {
  button.OnClick().Add(this, &LeaderboardRankSetter::RowTapped);
  friendButton.OnClick().Add(this, &LeaderboardRankSetter::FriendTapped);
}

void LeaderboardRankSetter::OnEnable() {
  if (const auto manager = LeaderboardManager::Instance)
    manager->RefreshPendingRequest.Add(this, &LeaderboardRankSetter::RefreshFriendButton);
}

// Pairs with OnEnable, so a disabled row gets no refreshes and enabling it again doesn't subscribe
// it twice.
void LeaderboardRankSetter::OnDisable() {
  if (const auto manager = LeaderboardManager::Instance)
    manager->RefreshPendingRequest.Remove(this, &LeaderboardRankSetter::RefreshFriendButton);
}

void LeaderboardRankSetter::SetRankData(const LeaderDetails& data) {
  // This has to come first: IsOwn and RefreshFriendButton below read the details it stores.
  RankSetter::SetRankData(data);
  const LeaderBoardState board = ShownBoard();
  // Only the daily board scores by xp; any other state, including the LOADING_DATA that stands in
  // for an absent manager, uses weeklyXp.
  const int score = board == LeaderBoardState::SHOWING_DAILY ? data.xp : data.weeklyXp;
  xpText.SetText(engine::LocaliseNumber(score) + " <sprite=4>");
  const bool own = IsOwn();
  GetObject().Set("own", own);
  nameText.SetColor(own ? kOwnText : kOtherText);
  xpText.SetColor(own ? kOwnText : kOtherText);
  const std::string_view prize = PrizeIcon(board, data.rank);
  // Set both ways, because a row filled again may have shown a prize for its previous player.
  rewardIcon.SetActive(!prize.empty());
  if (const auto& atlases = SpriteAtlasManager::Instance(); atlases && !prize.empty())
    rewardIcon.SetPicture(atlases->GetSprite("Leaderboard", prize).picture);
  RefreshFriendButton();
}

void LeaderboardRankSetter::RefreshFriendButton() {
  const auto manager = LeaderboardManager::Instance;
  if (IsOwn() || !OwnRankWinsFriends() || !manager) {
    friendButton.SetInteractable(false);
    friendButton.SetActive(false);
    return;
  }
  SetFriendButton(manager->FriendRequestType(details.userId));
}

// No type means no button. REQUESTED, for example, leaves it visible but not tappable, with "sent"
// on and the label in the disabled colour; only CAN_SEND accepts a tap.
void LeaderboardRankSetter::SetFriendButton(std::optional<FriendType> type) const {
  if (IsOwn() || !type) return friendButton.SetActive(false);
  friendButton.SetActive(true);
  friendButton.SetInteractable(*type == FriendType::CAN_SEND);
  GetObject().Set("sent", *type != FriendType::CAN_SEND);
  friendLabel.SetColor(*type == FriendType::CAN_SEND ? kEnabledLabel : kDisabledLabel);
  friendLabel.SetText(LanguageUtils::GetLocaleString(kFriendKeys[static_cast<int>(*type)]));
}

void LeaderboardRankSetter::RowTapped() {
  const auto manager = LeaderboardManager::Instance;
  if (!manager) return;
  manager->RequestProfile(details.userId);
  FirebaseUtilsUI::LeaderboardEvents::SetProfileRank(details.rank);
}

void LeaderboardRankSetter::FriendTapped() {
  const auto manager = LeaderboardManager::Instance;
  if (!manager) return;
  manager->FriendRequest(details.userId);
  // Shows the request as sent at once, which also blocks a second tap. A later
  // RefreshPendingRequest sets the button from the manager's own state again.
  SetFriendButton(FriendType::REQUESTED);
  FirebaseUtilsUI::LeaderboardEvents::LeaderboardFriendEvent(details, manager->GetLeaderboardContent(), 0);
  Sound::Play(AudioConstants::SOCIAL);
}

void PlayerCountSetter::SetPlayerCount(std::int64_t count, PlayerCountType type) const {
  playerCountText.SetText(PlayersText(count));
  const bool down = type == PlayerCountType::BOTTOM_PLAYERS;
  // The glyph points up; turns are anticlockwise. Over a gap in the board the arrows point out to either
  // side, as an ellipsis would, and below the player's row both point down, to where those players are.
  constexpr float kLeft = 90, kRight = -90, kDown = 180;
  leftArrow.SetRotation(down ? kDown : kLeft);
  rightArrow.SetRotation(down ? kDown : kRight);
}

}  // namespace Leaderboard
