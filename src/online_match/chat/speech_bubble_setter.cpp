/*
 * Fills one bubble, pops it up with a short scaling animation and hides it when its time is up.
 * The content has to be set before SetBubble, which picks its background by whether the text is
 * active.
 */
#include "online_match/chat/speech_bubble_setter.h"

#include "core/records/asset_keys/non_retina.h"
#include "engine/animation/tween.h"

REGISTER_BEHAVIOUR(SpeechBubbleSetter);

SpeechBubbleSetter& SpeechBubbleSetter::SetEmoji(std::string_view sprite) {
  ResetBubble();
  emoji.SetPicture(sprite);
  emoji.SetActive(true);
  return *this;
}

SpeechBubbleSetter& SpeechBubbleSetter::SetText(std::string_view phrase) {
  ResetBubble();
  text.SetText(phrase);
  text.SetActive(true);
  return *this;
}

void SpeechBubbleSetter::SetBubble(float seconds) {
  const auto& sprites = text.IsActive() ? NonRetina::speechBubbles : NonRetina::emojiBubbles;
  bubble.SetPicture(sprites.at(static_cast<std::size_t>(Type)));
  bubble.SetActive(true);
  bubble.SetScale(0.3f);
  engine::ScaleTo(bubble, 1, 0.25f).SetEase(engine::Ease::OutBack);

  CancelDelayedCalls();
  After(seconds, [this] { ResetBubble(); });
}

void SpeechBubbleSetter::ResetBubble() {
  // The pending hide belongs to the old content and would otherwise cut the next message short.
  CancelDelayedCalls();
  engine::KillTweens(bubble);
  bubble.SetActive(false);
  text.SetActive(false);
  emoji.SetActive(false);
}
