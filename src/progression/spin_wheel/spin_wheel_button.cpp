/*
 * Turns a due time in the player details into a home screen button that either counts down or asks
 * for a wheel. Refresh picks the state from the clock, and OnUpdate moves a waiting button to
 * ready when the time runs out. A tap while waiting shows a note that fades; a tap when ready
 * locks the button and sends the list request. OpenSpinWheelPanel then swaps the home panels for
 * the wheel screen, built from the prizes held in UIData. A prize left unclaimed takes a separate
 * path, through the popup queue.
 */
#include "progression/spin_wheel/spin_wheel_button.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "base/clock.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "platform/notifications/local_notifications.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "progression/spin_wheel/spin_wheel_reward_claim.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/home_set.h"
#include "ui/language/language_utils.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SpinWheelButton);

namespace {

namespace UIData = DataManager::UIData;
using State = SpinWheelButton::SpinWheelButtonState;

constexpr float kUnclaimedPrizeDelay = 0.5f;
constexpr float kNoteFadeDelay = 0.5f;
constexpr auto kReadyNotificationDelay = std::chrono::seconds(20);

// Holds the popup queue while the claim of an earlier prize waits its half second and is then on screen.
class UnclaimedSpinPrize : public engine::Behaviour {
 public:
  // Set before the popup is queued and cleared when the holder object is destroyed, so it covers
  // both the wait in the queue and the time on screen.
  static inline bool isQueued = false;

 private:
  void OnCreate() override { StartRoutine(Show()); }
  void OnDestroy() override { isQueued = false; }

  engine::Routine Show() {
    co_await engine::Seconds(kUnclaimedPrizeDelay);
    // Claimed meanwhile, or a wheel opened: nothing to offer now.
    engine::Ref<RewardPopup> popup;
    if (UIData::playerDetails.unclaimedSpinRewards && !SpinWheelManager::Instance)
      popup = SpinWheelRewardClaim::ShowPopup();
    // The reference turns empty once the popup is gone, and until then the holder stays alive.
    // With no popup to show, the holder is destroyed at once.
    if (popup) co_await engine::Until([popup] { return !popup; });
    GetObject().Destroy();
  }
};

}  // namespace

// Takes a Unix time in milliseconds, not a duration. A time 1500 ms ahead gives 1.5 and one
// already past gives a negative number, which is why callers test for zero or less.
float SpinWheelButton::GetTimeLeftInSeconds(std::int64_t timeInMillisec) {
  return static_cast<float>(timeInMillisec - base::ToUnixMilliseconds(engine::Now())) / 1000;
}

// Shows the two largest units: 5400 seconds give 1 hour and 30 minutes, 725 give 12 minutes and 5
// seconds, and 45 give seconds alone.
std::string SpinWheelButton::TimerText(std::int64_t secondsLeft) {
  const std::int64_t hours = secondsLeft / 3600 % 24, minutes = secondsLeft / 60 % 60,
                     seconds = secondsLeft % 60;
  if (hours > 0)
    return LanguageUtils::GetSmartString(
        "Spin_Time_Hours", {{"hours", std::to_string(hours)}, {"minutes", std::to_string(minutes)}});
  if (minutes > 0)
    return LanguageUtils::GetSmartString(
        "Spin_Time_Minutes", {{"minutes", std::to_string(minutes)}, {"seconds", std::to_string(seconds)}});
  return LanguageUtils::GetSmartString("Spin_Time_Seconds", {{"seconds", std::to_string(seconds)}});
}

void SpinWheelButton::OnCreate() {
  // The first button keeps Instance; a later one withdraws without changing it.
  if (Instance) return Remove();
  Instance = this;
  spinTimeLeftPopUp.SetActive(false);
}

void SpinWheelButton::Refresh() {
  // OnEnable leads here too, so a button that is not the Instance is stopped before it can move
  // the notification or queue a prize.
  if (!Instance || Instance.Get() != this) return;
  const float left = GetTimeLeftInSeconds(UIData::playerDetails.timerForSpinList);
  buttonState = left <= 0 ? State::Ready : State::Await;
  // No count is ever -1, so UpdateTimer writes the text again even if the same second is still
  // showing.
  shownSeconds = -1;
  ApplyLook();
  spinPanelOpenButton.SetInteractable(true);
  // Refresh runs many times in a button's life. Without the removal the handlers would pile up,
  // and one tap would send several requests.
  spinPanelOpenButton.OnClick().RemoveAll(this);
  spinPanelOpenButton.OnClick().Add(this, &SpinWheelButton::SpinButtonFunction);
  UpdateSpinWheelTimeIntoNotif();
  const bool played = UIData::playerDetails.totalMatchPlayed > 0;
  // Before the first match the button is hidden and no earlier prize is offered.
  GetObject().SetActive(played);
  if (!played) return;
  if (UIData::playerDetails.unclaimedSpinRewards) ScheduleUnclaimedPrize();
}

// Drops a note in mid-wait or mid-fade, so that it does not reappear half faded when the button is
// enabled again.
void SpinWheelButton::OnDisable() {
  noteDelay.Stop();
  noteFading = false;
  spinTimeLeftPopUp.SetActive(false);
}

void SpinWheelButton::ApplyLook() {
  const bool ready = buttonState == State::Ready;
  timer.SetActive(!ready);
  spinNow.SetActive(ready);
  GetObject().Set("ready", ready);
  UpdateTimer();
}

// The time left is read from the clock on every frame, so that it is right after a pause too.
void SpinWheelButton::OnUpdate() {
  if (buttonState == State::Await) UpdateTimer();
  if (noteFading) FadeNote();
}

void SpinWheelButton::UpdateTimer() {
  const float left = GetTimeLeftInSeconds(UIData::playerDetails.timerForSpinList);
  if (left <= 0) {
    if (buttonState == State::Await) {
      // The state must change before ApplyLook, which calls back into this method: the inner call
      // then finds Ready and returns. In the other order the two would call each other without
      // end.
      buttonState = State::Ready;
      ApplyLook();
    }
    return;
  }
  // Rounded up, so the last 0.2 seconds still read as 1 and a waiting button never shows 0.
  const auto seconds = static_cast<std::int64_t>(std::ceil(left));
  // This runs on every frame of the wait, but the text and the pulse are set only when the whole
  // second changes.
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  timerText.SetText(TimerText(seconds));
  GetObject().Set("slowPulse", seconds >= 3600);
}

void SpinWheelButton::SpinButtonFunction() {
  FirebaseUtilsUI::HomeScreenEvents::SpinTheWheelIconClicked(static_cast<int>(buttonState));
  Sound::Play(AudioConstants::NAVIGATION);
  UIData::isSeasonRewardSpin = false;
  if (buttonState != State::Ready) return ShowTimeLeftNote();
  // The home wheel is neither the season's nor a free reward's; the server keeps them apart by these flags.
  UIData::IsFreeRewardSpin = false;
  // Keeps a second tap from sending another request. Refresh makes the button tappable again.
  spinPanelOpenButton.SetInteractable(false);
  RequestHandlerManager::SendRequest(NetworkConstants::GET_SPIN_LIST);
}

void SpinWheelButton::ShowTimeLeftNote() {
  popUpBallImage.SetAlpha(1);
  popUpText.SetColor(Color{1, 1, 1, 1});
  // Ends the delay of an earlier tap, which would otherwise start the fade too soon for this one.
  noteDelay.Stop();
  noteFading = false;
  // A note tapped again darkens a little more, from no less than its own shade: one caught fading would
  // otherwise show its words, whole again, over a ground that has all but gone.
  float alpha = timeLeftPopUpInitialAlpha;
  // With the default 0.6, a second tap gives 0.7 and a third 0.8, up to 1. A note caught at 0.2
  // restarts from 0.6 and so also gives 0.7.
  if (spinTimeLeftPopUp.IsActive())
    alpha = std::min(1.0f, std::max(popUpBackdrop.GetColor().a, timeLeftPopUpInitialAlpha) + 0.1f);
  spinTimeLeftPopUp.SetActive(true);
  popUpBackdrop.SetColor(Color{0, 0, 0, alpha});
  noteStartAlpha = alpha;
  // The time on a line of its own, so that no language breaks it in two.
  popUpText.SetText(LanguageUtils::GetLocaleString("Lucky_Wheel_Opens_in") + "\n" + timerText.GetText());
  // The note stands unchanged for half a second; after that OnUpdate drives FadeNote while
  // noteFading is set.
  noteDelay = After(kNoteFadeDelay, [this] {
    noteElapsed = 0;
    noteFading = true;
  });
}

void SpinWheelButton::FadeNote() {
  noteElapsed += engine::DeltaTime();
  // Runs from 0 to 1 over the fade. With a duration of 1 second and a start alpha of 0.6, after
  // 0.25 seconds the backdrop is at 0.45 and the ball and text are at 0.75.
  const float f = std::clamp(noteElapsed / popUpFadeDuration, 0.0f, 1.0f);
  popUpBackdrop.SetColor(Color{0, 0, 0, noteStartAlpha * (1 - f)});
  popUpBallImage.SetAlpha(1 - f);
  popUpText.SetColor(Color{1, 1, 1, 1 - f});
  if (noteElapsed >= popUpFadeDuration) {
    noteFading = false;
    spinTimeLeftPopUp.SetActive(false);
  }
}

void SpinWheelButton::ScheduleUnclaimedPrize() {
  // One claim waits in the queue at a time, however often the button is set up.
  if (std::exchange(UnclaimedSpinPrize::isQueued, true)) return;
  NotificationManager::SchedulePopup({.action =
                                          [] {
                                            auto holder = engine::CreateObject("UnclaimedSpinPrize");
                                            holder.Add<UnclaimedSpinPrize>();
                                            return holder;
                                          },
                                      .priority = NotificationPriority::P0});
}

void SpinWheelButton::OpenSpinWheelPanel() {
  if (SpinWheelManager::Instance) return;
  const auto home = ZureVodorDependencyManager::Instance;
  if (!home) return;
  if (!SpinWheelManager::CanBuild()) {
    base::log::Warning("No wheel to show: {} prizes, stop at {}", UIData::spinRewards.size(),
                       UIData::spinRewardFinalIndex);
    // The tap that asked for the wheel left the button locked, so going through Refresh is what
    // lets the player try again.
    return Refresh();
  }
  home->bottomPanel.SetActive(false);
  home->currentPanel.SetActive(false);
  if (home->backgroundManager) home->backgroundManager->SetPanelBG(NonRetina::spinWheelBg);
  engine::Instantiate(spinWheelScreen, home->subPanel);
}

void SpinWheelButton::UpdateSpinWheelTimeIntoNotif() const {
  const std::int64_t due = UIData::playerDetails.timerForSpinList;
  const base::TimePoint now = engine::Now();
  // A spin that is already due gets a time 20 seconds from now instead of one in the past;
  // otherwise the notification is set for the due time itself.
  const base::TimePoint at =
      GetTimeLeftInSeconds(due) <= 0 ? now + kReadyNotificationDelay : base::FromUnixMilliseconds(due);
  platform::Get<platform::LocalNotifications>().UpdateNotificationTriggerTime(
      platform::NotificationTypeEnum::Spin_wheel_available, at);
}
