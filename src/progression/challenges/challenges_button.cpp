/*
 * Drives the home button that opens the challenges panel and picks which of four looks it wears.
 * Refresh is the centre: it hides every look, waits for the season if there is none yet, drops a
 * start mark from another day, and lets StateFor choose from the shared UIData. SetButton then
 * fills in the chosen look, and the season's notifications are retimed. A click records that
 * today's challenges were started, which StateFor takes into account at the next Refresh.
 */
#include "progression/challenges/challenges_button.h"

#include "ads_analytics/analytics/season_n_challenges_events.h"
#include "base/clock.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/player_prefs_constant.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "net/session/ui_login.h"
#include "platform/notifications/local_notifications.h"
#include "platform/service.h"
#include "progression/challenges/medal_level.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ChallengesButton);

namespace {

namespace UIData = DataManager::UIData;
using namespace PlayerPrefsConstant;

constexpr Color kSeasonCompletedText = Color::FromRgb(0xFFCA6C);

// The day is compared as text, so the saved start date and this one must be formatted with the
// same pattern.
std::string Today() { return base::FormatTime(engine::Now(), base::kDatePattern); }

engine::Picture ChallengesSprite(std::string_view name) {
  const auto& atlases = SpriteAtlasManager::Instance();
  return atlases ? atlases->GetSprite("Challenges", name).picture : engine::Picture();
}

// Without a season this is 0, so the last level's index, LevelCount() - 1, becomes -1 and any
// level from 0 up counts as completed.
int LevelCount() {
  return UIData::seasonObject ? static_cast<int>(UIData::seasonObject->seasonRewards.size()) : 0;
}

engine::Picture LevelIcon(int level) {
  const auto& icons = NonRetina::rewardLevelIcons;
  return ChallengesSprite(icons[Progression::BadgeIndex(level, std::ssize(icons))]);
}

// A level past the end of the track counts as nothing to claim, so a premium track shorter than
// the season's needs no check of its own.
bool IsUnclaimed(const std::vector<SeasonRewardObject>& track, int level) {
  return level < std::ssize(track) && !track[level].rewardClaimed;
}

}  // namespace

// The order of the tests is the priority: an unclaimed level reward hides a finished challenge,
// which in turn hides plain progress.
ChallengeButtonState ChallengesButton::StateFor(bool startedToday) {
  const auto& season = UIData::seasonObject;
  if (season) {
    // Only levels that both the track and the season reach.
    const int reached = std::min<int>(UIData::seasonRewardProgress, std::ssize(season->seasonRewards) - 1);
    // Level 0 is included, so a reward can be waiting before any level has been gained. With
    // progress 7 and five rewards, reached is 4 and levels 0 to 4 are looked at; with no rewards
    // it is -1 and the loop does not run.
    for (int level = 0; level <= reached; ++level) {
      if (IsUnclaimed(season->seasonRewards, level) ||
          (season->premiumEnabled && IsUnclaimed(season->premiumRewards, level)))
        return ChallengeButtonState::ClaimReward;
    }
  }
  const bool premium = season && season->premiumEnabled;
  const auto& daily = UIData::challengesObjectList;
  // A finished premium challenge does not ask to be claimed while the season's premium track is
  // off.
  if (std::ranges::any_of(daily, [&](const ChallengeObject& challenge) {
        return challenge.GetChallengeState() == ChallengeState::Finished &&
               (!challenge.premiumChallenge || premium);
      }))
    return ChallengeButtonState::ClaimChallenge;
  // A start made today is enough for this look even if no challenge is under way, provided the
  // daily list has something in it.
  if (std::ranges::any_of(
          daily,
          [](const ChallengeObject& c) { return c.GetChallengeState() == ChallengeState::Progress; }) ||
      (startedToday && !daily.empty()))
    return ChallengeButtonState::Progress;
  return ChallengeButtonState::FirstStage;
}

void ChallengesButton::OnCreate() {
  // A second button leaves before it takes over Instance or hooks the click.
  if (Instance) return Remove();
  Instance = this;
  GetObject().As<engine::Button>().OnClick().Add(this, &ChallengesButton::ButtonLogic);
}

void ChallengesButton::OnEnable() { Refresh(); }

void ChallengesButton::OnDisable() {
  if (const auto& session = UILogin::Instance()) session->challengesDataReceived.RemoveAll(this);
}

void ChallengesButton::Refresh() {
  const bool played = UIData::playerDetails.totalMatchPlayed >= 1;
  // SetButton only ever switches a look on, so the previous one has to be cleared here or two
  // would show together.
  for (const engine::Object& look : {firstStage, progress, claimChallenge, claimReward})
    look.SetActive(false);
  GetObject().SetActive(played);
  if (!played) return;
  if (!UIData::seasonObject) {
    if (const auto& session = UILogin::Instance()) {
      // Removed before it is added, so that repeated refreshes without a season leave a single
      // handler.
      session->challengesDataReceived.RemoveAll(this);
      session->challengesDataReceived.Add(this, [this] { Refresh(); });
    }
    return;
  }
  hasChallengeStarted = engine::prefs::GetInt(HAS_CHALLENGE_STARTED_KEY) == 1;
  // Runs before StateFor, so that a start from an earlier day is not taken for one made today.
  ResetChallengeStartedStatus();
  buttonState = StateFor(hasChallengeStarted);
  UIData::ChallengesButtonState = buttonState;
  SetButton();
  UpdateExternalNotifTriggerTime();
}

// The season's end comes from the server, which may say that it has passed: an ending-soon notice a day
// before, when that is still to come, and a new-season one a day after.
void ChallengesButton::UpdateExternalNotifTriggerTime() {
  base::log::Info("[ChallengesButton] Updating Season End Notification Trigger Time.");
  if (UIData::seasonRefreshTimeLeft <= 0) return;
  auto& notifications = platform::Get<platform::LocalNotifications>();
  using std::chrono::days;
  // Despite its name the value is read as a moment in milliseconds, not as a span. If the season
  // ends in 10 hours, the ending-soon time has already gone by and only the new-season notice is
  // set, 34 hours from now.
  const base::TimePoint end{std::chrono::milliseconds(UIData::seasonRefreshTimeLeft)};
  if (end - days(1) > engine::Now())
    notifications.UpdateNotificationTriggerTime(platform::NotificationTypeEnum::Season_Ending_Soon,
                                                end - days(1));
  notifications.UpdateNotificationTriggerTime(platform::NotificationTypeEnum::New_Season_Ready,
                                              end + days(1));
}

void ChallengesButton::ResetChallengeStartedStatus() {
  if (!hasChallengeStarted) return;
  // A missing date falls back to today, so a start mark without one is kept.
  if (engine::prefs::GetString(CHALLENGE_START_DATE_KEY, Today()) == Today()) return;
  hasChallengeStarted = false;
  engine::prefs::SetInt(HAS_CHALLENGE_STARTED_KEY, 0);
}

void ChallengesButton::SetChallengeStartedStatus() {
  // The date is written only with the first start, so further clicks while the mark stands cost no
  // writes.
  if (hasChallengeStarted) return;
  hasChallengeStarted = true;
  engine::prefs::SetInt(HAS_CHALLENGE_STARTED_KEY, 1);
  engine::prefs::SetString(CHALLENGE_START_DATE_KEY, Today());
}

void ChallengesButton::SetButton() {
  switch (buttonState) {
    case ChallengeButtonState::FirstStage: firstStage.SetActive(true); break;
    case ChallengeButtonState::ClaimChallenge: claimChallenge.SetActive(true); break;
    case ChallengeButtonState::Progress: SetButtonProgress(); break;
    case ChallengeButtonState::ClaimReward: SetButtonClaimRewards(); break;
  }
  GetObject().Set("look", static_cast<int>(buttonState));
}

// Shows the level being worked towards, one above the progress count. With five levels, progress 2
// shows the number 3, while progress 4 is the last index and shows the claimed icon without a
// number.
void ChallengesButton::SetButtonProgress() {
  progress.SetActive(true);
  const int level = UIData::seasonRewardProgress;
  const bool completed = level >= LevelCount() - 1;
  progressLevel.SetActive(!completed);
  progressBadge.SetPicture(completed ? ChallengesSprite("claimed_icon") : LevelIcon(level));
  progressLevel.SetText(std::to_string(level + 1));
  progressBar.Set("tint", completed ? Color::FromRgb(0xA259FF) : Color::FromRgb(0x2F92FF));
  progressFill.SetFillAmount(Clamp01(UIData::GetSliderFill()));
  progressText.SetText(UIData::GetSliderMedalText());
  progressText.SetColor(completed ? kSeasonCompletedText : Color{});
}

// Shows the level already reached, unlike SetButtonProgress: at progress 3 of five levels the
// number is 3 and the icon is that of index 2. At progress 0 the marker stands in for the number,
// and the icon index is held at 0.
void ChallengesButton::SetButtonClaimRewards() {
  claimReward.SetActive(true);
  const int level = UIData::seasonRewardProgress;
  const bool completed = level >= LevelCount() - 1;
  rewardMarker.SetActive(level <= 0);
  rewardLevel.SetActive(level > 0 && !completed);
  if (completed) return rewardBadge.SetPicture(ChallengesSprite("claimed_icon"));
  rewardBadge.SetPicture(LevelIcon(std::max(0, level - 1)));
  rewardLevel.SetText(std::to_string(level));
}

void ChallengesButton::ButtonLogic() {
  const auto home = ZureVodorDependencyManager::Instance;
  // The panel is created inside subPanel, so a second tap finds a child there and does not open
  // another.
  if (!home || !home->subPanel.Children().empty()) return;
  Sound::Play(AudioConstants::NAVIGATION);
  SetChallengeStartedStatus();
  engine::Instantiate(challengesPanel, home->subPanel);
  // SetChallengeStartedStatus leaves buttonState alone, so the event carries the look chosen at
  // the last Refresh, not one changed by this click.
  FirebaseUtilsUI::SeasonNChallengesEvents::ChallengeButtonClicked(static_cast<int>(buttonState));
}
