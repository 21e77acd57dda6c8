#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// One player's speech bubble, which holds a phrase or an emoji and hides itself after a while.
class SpeechBubbleSetter : public engine::Behaviour {
 public:
  enum class BubbleType { PLAYER, OPPONENT };

  // Both replace what the bubble holds; SetBubble then shows it.
  SpeechBubbleSetter& SetEmoji(std::string_view sprite);
  SpeechBubbleSetter& SetText(std::string_view phrase);
  void SetBubble(float seconds);
  void ResetBubble();

 private:
  BubbleType Type = Field("bubbleType");
  engine::Image bubble = Field("bubble");
  engine::Text text = Field("text");
  engine::Image emoji = Field("emoji");
};
