#pragma once

#include <string>

#include "ui/animations/loading_animation.h"

// A toast: a short message with an optional icon, or a spinner with a word and running dots.
class FadingFeedback : public engine::Behaviour {
 public:
  struct Values {
    // The word beside the spinner.
    std::string animText;
    std::string infoText;
    bool isAnimating = false;
    // A toast that does not fade stays until it is replaced.
    bool isFading = true;
    float initialAlpha = 1;
    // Seconds before the fade.
    float delay = 1;
    engine::Picture iconSprite;
  };

  // Shows the toast, starting over if it is showing.
  void SetValues(const Values& values);

  // Raised when it has faded and deactivated itself.
  engine::Event<> faded;

 private:
  engine::Routine Fade(float delay);

  engine::Widget popUpCanvasGroup = GetObject().As<engine::Widget>();
  engine::Text infoText = Field("infoText");
  engine::Image iconImage = Field("iconImage");
  engine::Ref<LoadingAnimation> loadingAnimation = Field("loadingAnimation");
  engine::Picture spinner = iconImage.GetPicture();
};
