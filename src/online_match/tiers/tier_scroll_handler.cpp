#include <cmath>
#include <optional>

#include "ads_analytics/analytics/screen_events.h"
#include "engine/input.h"
#include "online_match/tiers/tier_setter.h"

// The carousel of tiers: the card in the middle grows, and one that the bar runs into draws the bar to
// itself. The bar runs from 0 at the first card to 1 at the last.
class TierScrollHandler : public engine::Behaviour {
  enum class ScrollState { SCROLL, FOCUSED, IDLE };
  static constexpr float MinDistance = 0.02f;
  static constexpr float kSideScale = 0.8f;

  void OnStart() override { StartRoutine(SetUp()); }

  engine::Routine SetUp() {
    // The cards are dealt in this frame.
    co_await engine::NextFrame();
    cards = GetObject().GetAllInChildren<TierSetter>();
    for (const auto& card : cards) card->playButton.OnClick().Add(this, &TierScrollHandler::SwitchState);
    Scrollbar.SetProgress({0, 0});
  }

  void SwitchState() { state = ScrollState::FOCUSED; }

  void OnUpdate() override {
    if (cards.size() < 2) return;
    if (state == ScrollState::SCROLL && FollowFinger()) return;
    if (state == ScrollState::IDLE) currentTier = 1;

    if (const auto card = CardAt(scrollPos)) {
      if (card != currentTier) Scrollbar.SetProgress({Lerp(Bar(), *card * Distance(), LerpRate), 0});
      Emphasise(*card);
    }
    if (hoveredTier != std::exchange(reportedTier, hoveredTier)) {
      FirebaseUtilsUI::TierScreenEvents::TierSwipeEvent(*hoveredTier);
    }
    state = ScrollState::SCROLL;
  }

  // True while the finger is down.
  bool FollowFinger() {
    scrollPos = Bar();
    const auto card = CardAt(scrollPos);
    if (card) {
      Emphasise(*card);
      hoveredTier = card;
    }
    const auto touch = engine::CurrentTouch();
    if (!touch) return false;
    if (touch->phase == engine::TouchPhase::Began) startPos = scrollPos;
    if (touch->phase != engine::TouchPhase::Ended) return true;
    if (card && std::abs(scrollPos - startPos) > MinDistance) currentTier = *card;
    return false;
  }

  void Emphasise(int centred) {
    for (int i = 0; i < std::ssize(cards); ++i) {
      const auto card = cards[i]->GetObject().As<engine::Widget>();
      card.SetScale(Lerp(card.Scale().x, i == centred ? 1.0f : kSideScale, LerpRate));
    }
  }

  // Nothing exactly between two cards, or beyond the ends.
  std::optional<int> CardAt(float bar) const {
    for (int i = 0; i < std::ssize(cards); ++i) {
      if (std::abs(bar - i * Distance()) < Distance() / 2) return i;
    }
    return std::nullopt;
  }

  float Bar() const { return Scrollbar.Progress().x; }
  float Distance() const { return 1.0f / (cards.size() - 1); }

  engine::ScrollView Scrollbar = GetObject().As<engine::ScrollView>();
  float LerpRate = Field("lerpRate").Or(0.2f);
  std::vector<engine::Ref<TierSetter>> cards;
  ScrollState state = ScrollState::IDLE;
  float scrollPos = 0;
  float startPos = 0;  // Of the bar, at the last press.
  int currentTier = 0;
  std::optional<int> hoveredTier, reportedTier;
};

REGISTER_BEHAVIOUR(TierScrollHandler);
