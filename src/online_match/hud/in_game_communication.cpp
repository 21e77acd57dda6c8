/*
 * Plays word banners one after another from a queue whose front is the entry on screen.
 * AddFeedback shows an entry at once only if the queue was empty. After that the animator's
 * "CallBack" cue drives DequeueFeedBack, which drops the front and shows the next. Listeners of
 * IGCAction hear true on each add, and false when the queue runs out or is cleared.
 */
#include "online_match/hud/in_game_communication.h"

#include "engine/assets/localisation.h"

REGISTER_BEHAVIOUR(InGameCommunication);

using enum FEEDBACKS;

namespace {

std::string TextFor(FEEDBACKS feedback) {
  switch (feedback) {
    case COUNT_DOWN: return engine::Localise("KICKOFF");
    case DECISIVE_SHOT: return engine::Localise("DECISIVE_SHOT");
    case GOAL: return engine::Localise("GOAL");
    case SAVED: return engine::Localise("SAVED");
    case YOU_WIN: return engine::Localise("WIN");
    case YOU_LOSE: return engine::Localise("LOSE");
    case OUT: return engine::Localise("OUT");
    case TIME_OUT: return engine::Localise("TIMEOUT");
    case TOO_EARLY: return engine::Localise("TOO_EARLY");
    case TOO_LATE: return engine::Localise("TOO_LATE");
    case STOPPER: return engine::Localise("STOPPER");
    case HIT: return engine::Localise("HIT");
    case MISS: return engine::Localise("MISS");
  }
  // Reached only by a value outside the enum, since each named one returns above.
  return {};
}

}  // namespace

void InGameCommunication::OnCreate() {
  for (const engine::Text& banner : {NegativeAnimIgc, PositiveAnimIgc, CountDownIgc}) {
    // All three banners report to the same method, as only one of them is active at a time.
    banner.Get<engine::Animator>()->On("CallBack").Add(this, &InGameCommunication::DequeueFeedBack);
  }
}

void InGameCommunication::AddFeedback(FEEDBACKS feedback, bool isMyTurn) {
  IGCAction.SafeInvoke(true);
  feedbackQueue.push_back({feedback, isMyTurn});
  // With a size above one, a banner is already playing, and its cue will bring this entry up in
  // turn.
  if (feedbackQueue.size() == 1) Show(feedbackQueue.front());
}

void InGameCommunication::DequeueFeedBack() {
  // After ClearQueue, the banner left on screen still sends its cue and finds nothing to drop.
  if (feedbackQueue.empty()) return;
  feedbackQueue.pop_front();
  if (feedbackQueue.empty()) {
    IGCAction.SafeInvoke(false);
  } else {
    Show(feedbackQueue.front());
  }
}

void InGameCommunication::ClearQueue() {
  // The queue is emptied before the event goes out, so a listener that asks IGCPresent gets false.
  // Clearing an empty queue tells nobody.
  if (!std::exchange(feedbackQueue, {}).empty()) IGCAction.SafeInvoke(false);
}

const engine::Text& InGameCommunication::BannerFor(const FeedBackList& entry) const {
  switch (entry.feedback) {
    case COUNT_DOWN:
    case DECISIVE_SHOT: return CountDownIgc;
    case GOAL: return entry.turn ? PositiveAnimIgc : NegativeAnimIgc;
    // The reverse of a goal: with turn false the local player is keeping, so a save gets the
    // positive banner.
    case SAVED: return entry.turn ? NegativeAnimIgc : PositiveAnimIgc;
    case YOU_WIN:
    case HIT: return PositiveAnimIgc;
    default: return NegativeAnimIgc;
  }
}

void InGameCommunication::Show(const FeedBackList& entry) {
  const engine::Text& shown = BannerFor(entry);
  // One that ClearQueue left playing must not end this one with its cue.
  for (const engine::Text& banner : {NegativeAnimIgc, PositiveAnimIgc, CountDownIgc})
    banner.SetActive(banner == shown);
  shown.SetText(TextFor(entry.feedback));
  shown.Get<engine::Animator>()->Play("Show");
}
