/*
 * Runs the opening as a state machine driven from two sides: taps start the next sequence, and
 * SetBreathingState, called when the bag or a card's timeline comes to rest, decides what the next
 * tap will do. The sequences are built once, after Init has chosen the bag's animator, sound and
 * timing, and are then fired step by step. Cards are made by the scene manager when a sequence
 * asks for one. The last sequence lays them all out, after which taps turn the pages and then
 * leave for home.
 */
#include "economy/bag_opening/bag_opening_animation.h"

#include <algorithm>

#include "economy/bag_opening/bag_open_scene_manager.h"
#include "engine/assets/localisation.h"
#include "engine/input.h"

REGISTER_BEHAVIOUR(BagOpening::BagOpeningAnimation);

namespace BagOpening {

using enum BagOpeningAnimation::BagAnimationState;

namespace {

const engine::Ref<BagOpenSceneManager>& Scene() { return BagOpenSceneManager::Instance; }

}  // namespace

void BagOpeningAnimation::OnCreate() {
  infoText.SetText("");
  cardsGotText.SetActive(false);
}

void BagOpeningAnimation::StartAnimation(int count, int bagType) {
  // IDLE alone would not be enough, since OnTap goes back to IDLE while the end sequence plays. By
  // then initialSequence is filled, which blocks a second start.
  if (state != IDLE || !initialSequence.empty()) return;
  Init(count, bagType);
  BuildSequences();
  // Set before the steps fire, because SetBreathingState ignores a bag that is still IDLE.
  state = INITIALISE;
  StartSequence(initialSequence);
}

void BagOpeningAnimation::Init(int count, int bagType) {
  iterator = 0;
  SetInfo("");
  base::log::Debug("COUNT: {}", count);
  totalCards = std::max(count, 0);
  // Three is the length of both bagAnimators and kFirstCardWait, which are indexed by the type
  // below.
  bagType = std::clamp(bagType, 0, 2);
  for (int type = 0; type < 3; ++type) {
    if (bagAnimators[type]) bagAnimators[type]->GetObject().SetActive(type == bagType);
  }
  bagAnimator = bagAnimators[bagType];
  firstCardWait = kFirstCardWait[bagType];
  if (Scene()) audio = Scene()->bagAudio;
  if (audio) audio->SetBagType(bagType);
  isBagOpen = false;
}

// Gives timeline steps access to the newest card through callbacks, since the sequences are built
// before a card exists. showCard turns on the timeline's parent, which is the card itself, and so
// undoes the hiding in SetCardData.
CardTimelines BagOpeningAnimation::Timelines() const {
  return {.latest = [] { return Scene() ? Scene()->GetCurrentPlayable() : engine::Ref<engine::Animator>(); },
          .showCard =
              [](const engine::Ref<engine::Animator>& timeline) {
                if (timeline) timeline->GetObject().Parent().SetActive(true);
              }};
}

// Fills the four sequences; the helpers append steps in the order in which StartSequence will fire
// them. Init must have run, because the steps are given bagAnimator, audio and firstCardWait as
// they stand now.
void BagOpeningAnimation::BuildSequences() {
  const auto trigger = [this](Sequence& into, const engine::Ref<engine::Animator>& animator, const char* name,
                              float delay, bool repeat) {
    into.push_back(std::make_unique<TriggerAnimation>(this, animator, name, delay, repeat));
  };
  const auto call = [this](Sequence& into, std::function<void()> action, float delay) {
    into.push_back(std::make_unique<FunctionTriggerAnimation>(this, std::move(action), delay));
  };
  const auto sound = [this](Sequence& into, BagAnimationAudio::BagAudio type, float delay) {
    into.push_back(std::make_unique<BagAudioAnimationComponent>(this, audio, type, delay));
  };
  const auto timeline = [this](Sequence& into, float delay) {
    into.push_back(std::make_unique<TimeLineAnimation>(this, Timelines(), delay, std::vector{kCardSkipTime}));
  };
  const auto nextCard = [this](Sequence& into) {
    into.push_back(std::make_unique<FunctionTriggerAnimation>(
        this,
        [] {
          if (!Scene()) return;
          Scene()->SetCardActive(false);
          Scene()->SetCardData();
        },
        0.0f));
  };
  const float wait = firstCardWait;
  using enum BagAnimationAudio::BagAudio;

  trigger(initialSequence, bagAnimator, "BagDrop", 0, true);
  trigger(initialSequence, spikes, "BagDrop", 0, true);
  trigger(initialSequence, shadow, "BagDrop", 0, true);
  sound(initialSequence, BAG_FALL, 0);

  trigger(openBagSequence, bagAnimator, "OpenBag", 0, true);
  trigger(openBagSequence, shadow, "OpenBag", 0, true);
  openBagSequence.push_back(std::make_unique<ParticleSystemAnimation>(particles));
  call(
      openBagSequence, [this] { SetInfo(""); }, 0);
  // Placed ahead of the timeline step, which looks up the latest card and must find the new one.
  // The same order holds in showCardSequence, where both have a delay of 0.
  nextCard(openBagSequence);
  // The first card's cues all shift with the bag type. For type 1 the wait is 1.65, so the
  // timeline has a delay of 1.65 s, the lightning 1.95 s and the fly-out sound 2.65 s.
  trigger(openBagSequence, Lightning, "ShowCard", wait + 0.3f, false);
  timeline(openBagSequence, wait);
  sound(openBagSequence, BAG_OPENING, 0);
  sound(openBagSequence, CARDS_FLY_OUT, wait + 1);

  nextCard(showCardSequence);
  trigger(showCardSequence, bagAnimator, "ShowCard", 0, true);
  trigger(showCardSequence, shadow, "ShowCard", 0, true);
  timeline(showCardSequence, 0);
  call(
      showCardSequence, [this] { SetInfo(""); }, 0);
  sound(showCardSequence, CARDS_FLY_OUT, 0.8f);

  trigger(endSequence, bagAnimator, "EndSequence", 0, true);
  trigger(endSequence, shadow, "EndSequence", 0, true);
  // The layout comes before the end text, because the text's step also lets taps through to
  // ShowNextPage, which needs the pages set up.
  call(
      endSequence, [this] { ShowAllCards(); }, 0.2f);
  call(
      endSequence, [this] { ShowEndText(); }, 0.955f);
  sound(endSequence, CARDS_SHOW, 0);
}

void BagOpeningAnimation::StartSequence(Sequence& sequence) {
  for (const auto& step : sequence) step->Fire();
}

void BagOpeningAnimation::StopSequence(Sequence& sequence) {
  for (const auto& step : sequence) step->Reset();
}

void BagOpeningAnimation::SetBreathingState() {
  // Only a bag in motion comes to rest. A late call from a card's timeline after the end has begun would
  // otherwise bring back the end's prompt, and a second call for the same card would count it twice.
  if (state != INITIALISE && state != OPEN_BAG && state != CARD_SHOW) return;
  base::log::Debug("BagAnimation: Set Breathing State");
  // Counts the cards shown; the rest after the drop shows none, as the bag is still closed. With 3
  // cards the rests give 0, 1, 2 and 3, and the last fails 3 < 3 and moves to END_SEQUENCE. An
  // empty bag fails 0 < 0 at the first rest, so the next tap plays the end.
  if (isBagOpen) ++iterator;
  state = iterator < totalCards ? BREATHING : END_SEQUENCE;
  SetInfo(engine::Localise(isBagOpen ? "Bag_Tap_Tap" : "Bag_Tap_To_Open"));
}

void BagOpeningAnimation::ShowAllCards() {
  const auto cards = Scene() ? Scene()->Cards3D() : std::vector<engine::Node>{};
  base::log::Debug("Show All Cards: {} cards", cards.size());
  if (bagHolder) bagHolder->SetCardPosition(cards);
  SetInfo("");
}

void BagOpeningAnimation::ShowEndText() {
  // From here on taps count again, after being ignored since the end sequence began.
  state = END_ANIMATION;
  cardsGotText.SetText(engine::Localise("Bag_Cards_Received", {{"count", std::to_string(totalCards)}}));
  cardsGotText.SetActive(true);
  SetInfo(engine::Localise("Bag_Tap_To_Continue"));
}

void BagOpeningAnimation::OnUpdate() {
  const auto touch = engine::CurrentTouch();
  // Began comes once for a touch, so a finger held down counts as a single tap.
  if (touch && touch->phase == engine::TouchPhase::Began) OnTap();
}

void BagOpeningAnimation::OnTap() {
  ++click;
  switch (state) {
    case BREATHING:
      if (!isBagOpen) {
        // The state changes before the sequence fires, so that a further tap is taken as a skip
        // and does not start the sequence again.
        state = OPEN_BAG;
        isBagOpen = true;
        StartSequence(openBagSequence);
      } else {
        state = CARD_SHOW;
        StartSequence(showCardSequence);
      }
      return;
    case OPEN_BAG:
    case CARD_SHOW:
      // A skip leaves the state alone: the opening still moves on only when SetBreathingState is
      // called, so the card is counted there as usual.
      base::log::Debug("SKIPPING");
      StopSequence(showCardSequence);
      return;
    case END_SEQUENCE:
      base::log::Debug("END SEQUENCE INITIATED");
      StopSequence(openBagSequence);
      StartSequence(endSequence);
      // IDLE makes both taps and late rest calls do nothing until ShowEndText sets END_ANIMATION.
      state = IDLE;
      return;
    case END_ANIMATION:
      // Each tap after the end used to leave again, and the home screen came up more than once.
      if (isLeaving) return;
      // A bag of more cards than one screen shows readable lays them out page by page.
      if (bagHolder && bagHolder->ShowNextPage()) return;
      isLeaving = true;
      if (Scene()) Scene()->LoadHomeScreen();
      return;
    case IDLE:
    case INITIALISE: return;
  }
}

}  // namespace BagOpening
