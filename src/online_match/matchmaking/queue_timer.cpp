/*
 * Runs two routines side by side during a search: one counts down to the cancel button, the other
 * ends the search. A cancel replaces both with a short TimeOut, so the search ends even if the
 * server doesn't answer, and MatchFound stops whatever is still running.
 */
#include "online_match/matchmaking/queue_timer.h"

#include "base/log.h"
#include "engine/assets/localisation.h"
#include "net/matchmaking/smart_fox_lobby.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(QueueTimer);

using MatchMaking::SmartFoxLobby;

namespace {

// How long the server gets to confirm a cancel, counted down to 0.
constexpr int kCancelTime = 2;

void ApologiseAtHome() {
  const auto toast = [] {
    UI::DependencyManager::instance->ShowToast(LanguageUtils::GetLocaleString("Unable_to_find_a_match"), 3);
    return engine::Object();
  };
  NotificationManager::SchedulePopup({toast, NotificationPriority::P0});
}

}  // namespace

void QueueTimer::StartTimer() {
  CancelButton.OnClick().AddSingleEvent(this, &QueueTimer::CancelFlow);
  label.SetActive(true);
  timerText.SetActive(true);
  StartRoutine(CountDown());
  StartRoutine(TimeOut(timeForQuitMatchmaking, ApologiseAtHome));
}

engine::Routine QueueTimer::CountDown() {
  // Zero is shown for a second too, so the default of 10 brings the button after 11 seconds.
  for (int left = timeForCancelButton; left >= 0; --left) {
    timerText.SetText(engine::Localise("Seconds_Left", {{"seconds", engine::LocaliseNumber(left)}}));
    co_await engine::Seconds(1);
  }
  label.SetActive(false);
  timerText.SetActive(false);
  CancelButton.SetActive(true);
}

engine::Routine QueueTimer::TimeOut(int time, std::function<void()> action) {
  // The extra second allows for a countdown that includes 0: a time of 20 waits 21 seconds, and
  // kCancelTime waits 3.
  co_await engine::Seconds(time + 1);
  if (action) action();
  SmartFoxLobby::Instance()->ForceCancelMatchmaking();
}

void QueueTimer::CancelFlow() {
  base::log::Debug("Cancelling Matchmaking");
  Sound::Play(AudioConstants::BACK);
  Sound::Stop(AudioConstants::START_SHUFFLE);
  Sound::Stop(AudioConstants::LOOP_SHUFFLE);
  CancelButton.SetInteractable(false);
  // This has to come before the new TimeOut, which it would stop as well. Left running, the old
  // one would apologise for a search that the player ended himself.
  StopAllRoutines();
  SmartFoxLobby::Instance()->CancelMatchmaking();
  StartRoutine(TimeOut(kCancelTime, {}));
}

void QueueTimer::MatchFound() {
  StopAllRoutines();
  GetObject().SetActive(false);
}
